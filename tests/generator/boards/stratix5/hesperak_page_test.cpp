// The Hesperak page (and the empty Hesperak II page) driven through their
// controls, with scripted dialogs.
#include <clocale>
#include <cstring>

#include "generator/boards/stratix5/Ui_hesperak.h"
#include "generator/boards/stratix5/Ui_hesperak2.h"
#include "tests/generator/boards/stratix5/S5PageTest.h"

namespace {
// The exact text of the SFP question box. Boxes() is compared whole against it, so the page's
// message and this string must match character for character.
const char* const kHesperakSfpQuestion =
    "?QSP interface is enabled, but the associated programmable oscillator SI570 or CDCM61001 is not "
    "enalbed.\r\nDo you want to continued?";

// Each test opens its own Hesperak page under the main form through the shared S5PageTest fixture.
class HesperakPage : public S5PageTest {
protected:
    TFormHesperak* Open() { return S5PageTest::Open<TFormHesperak>(MAINBOARD_HESPERAK); }
};

// The user's locale writes decimal commas; the page and the project do not.
class CommaLocale {
public:
    // The current locale name is queried without changing it (setlocale with nullptr) and copied
    // into m_old before switching, because the returned buffer may be overwritten by the next
    // setlocale call. If "de_DE.UTF-8" is not installed, the switch returns null and the test runs
    // in the old locale.
    CommaLocale() : m_old(std::setlocale(LC_ALL, nullptr)) { std::setlocale(LC_ALL, "de_DE.UTF-8"); }
    // Restoring on scope exit limits the comma locale to the one test body, so later tests see the
    // original locale.
    ~CommaLocale() { std::setlocale(LC_ALL, m_old.c_str()); }

private:
    std::string m_old;
};
}  // namespace

TEST_F(HesperakPage, OscillatorListsFollowTheirInterfacesAndKeepTheUsersRow)
{
    // Declared before Open so that building and driving the page both happen under decimal commas;
    // the lists below must still show decimal points.
    CommaLocale comma;
    TFormHesperak* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(FormMain->ClientWidth(), 832);
    EXPECT_EQ(FormMain->ClientHeight(), 499);
    EXPECT_EQ(Items(Combo(page, "Si570")), (std::vector<std::string>{"Not Use", "100.0000", "125.0000", "156.2500",
                                                                     "250.0000", "312.5000", "322.2650", "644.5312"}));
    // Both CDCM lists share these 13 rows: row 0 is "Unchanged", row 1 "Not Use", and the
    // frequencies run from row 2 ("62.50") to row 12 ("625.00").
    const std::vector<std::string> cdcm = {"Unchanged", "Not Use", "62.50",  "75.00",  "100.00", "125.00", "150.00",
                                           "156.25",    "187.50",  "200.00", "250.00", "312.50", "625.00"};
    EXPECT_EQ(Items(Combo(page, "Cdcm61001")), cdcm);
    EXPECT_EQ(Items(Combo(page, "Cdcm61004")), cdcm);
    // A comparable snapshot of one oscillator. The defaulted operator== lets EXPECT_EQ compare
    // row, enabled state and frame in one check.
    struct Shown {
        int row;
        bool enabled, frame;
        bool operator==(const Shown&) const = default;
    };
    // Reads the combo's row and enabled state, and the visibility of the shape named "Shape" plus
    // the same key.
    auto shown = [&](const char* key) {
        return Shown{Combo(page, key)->ItemIndex(), Combo(page, key)->Enabled(),
                     ControlOf<TShape>(page, std::string("Shape") + key)->Visible()};
    };
    // An oscillator's frame shows while its row is not 0: "Not Use" of the
    // CDCM lists (row 1) shows it, "Unchanged" (row 0) does not.
    EXPECT_EQ(shown("Si570"), (Shown{0, false, false}));
    // Row 1 of a CDCM list is "Not Use", which is not row 0, so its frame shows even while the
    // combo is disabled.
    EXPECT_EQ(shown("Cdcm61001"), (Shown{1, false, true}));
    EXPECT_EQ(shown("Cdcm61004"), (Shown{1, false, true}));

    // SfpA enables the Si570 and the Cdcm61001 but leaves the Cdcm61004 disabled; only the SATA
    // box at the end of this test enables it.
    Tick(page, "SfpA");
    EXPECT_EQ(shown("Si570"), (Shown{0, true, false}));
    EXPECT_EQ(shown("Cdcm61001"), (Shown{1, true, true}));
    EXPECT_EQ(shown("Cdcm61004"), (Shown{1, false, true}));
    // Row 7 is the last Si570 row, "644.5312", and shows the frame; row 0 of the Cdcm61001 is
    // "Unchanged" and hides it.
    Pick(page, "Si570", 7);
    Pick(page, "Cdcm61001", 0);
    EXPECT_EQ(shown("Si570"), (Shown{7, true, true}));
    EXPECT_EQ(shown("Cdcm61001"), (Shown{0, true, false}));
    Tick(page, "SfpA", false);
    EXPECT_EQ(shown("Si570"), (Shown{0, false, false}));
    EXPECT_EQ(shown("Cdcm61001"), (Shown{1, false, true}));
    // While no cage uses the Si570, the saved record holds row 0, even though the page still
    // remembers row 7.
    EXPECT_EQ(Saved<HESPERAK_CONFIG>(page).nSi570Index, 0);
    // A different SFP cage brings back the rows picked under SfpA, 7 and 0, so the user's row
    // survives being disabled.
    Tick(page, "SfpD");
    EXPECT_EQ(shown("Si570"), (Shown{7, true, true}));
    EXPECT_EQ(shown("Cdcm61001"), (Shown{0, true, false}));
    Tick(page, "Sata_3");
    EXPECT_EQ(shown("Cdcm61004"), (Shown{1, true, true}));
}

TEST_F(HesperakPage, QuestionsBeforeGeneratingAndNoWritesNothing)
{
    TFormHesperak* page = Open();
    ASSERT_NE(page, nullptr);
    Tick(page, "SfpA");
    Tick(page, "Sata_2");
    // Scripts one No. Generate still returns the project path, which lets the test check that
    // nothing was written there.
    const std::string qpf = Generate(page, {mrNo});
    // The No to the SFP question stops generation before the SATA question, before the file dialog
    // and before any folder is made.
    EXPECT_EQ(Boxes(), std::vector<std::string>{kHesperakSfpQuestion});
    EXPECT_FALSE(DialogShown());
    EXPECT_FALSE(FileExists(qpf));
    EXPECT_FALSE(DirectoryExists(dir + "CodeGenerated"));

    // Yes to the SFP question and No to the SATA question: both questions are asked, in that
    // order, and still no file is written.
    Generate(page, {mrYes, mrNo});
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kHesperakSfpQuestion, kSataQuestion}));
    EXPECT_FALSE(FileExists(qpf));

    // "Unchanged" counts as a choice: only the SATA question is left.
    Pick(page, "Cdcm61001", 0);
    // With "Unchanged" picked, only the SATA question is asked. Its Yes lets generation continue
    // to the transceiver warning and at least one later box.
    Generate(page, {mrYes});
    const std::vector<std::string> boxes = Boxes();
    // Guards the indexing below, so fewer boxes fail here instead of reading past the end.
    ASSERT_GE(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], kSataQuestion);
    EXPECT_EQ(boxes[1], TransceiverIpWarning("SATA/SFP+"));
    // CheckWithTools returns an empty string when the project passes the tools.
    EXPECT_EQ(CheckWithTools(qpf), "");
}

// The highest and the lowest frequency rows of every oscillator, with both
// memory slots, generate projects whose controllers compile with the top
// level; the frequencies are written with a decimal point whatever the locale.
TEST_F(HesperakPage, OscillatorProjectsPassTheTools)
{
    // The comma locale is active while the .sdc frequencies are written, so the "644.5312 MHz"
    // style strings below also check the decimal point.
    CommaLocale comma;
    TFormHesperak* page = Open();
    ASSERT_NE(page, nullptr);
    // These boxes produce the memory and transceiver groups named together in the warning checked
    // below.
    for (const char* box : {"SfpB", "Sata_0", "PCIe", "DDR3_1", "QdrA"})
        Tick(page, box);
    // Each case picks one row in each of the three combos and lists clock strings that must appear
    // in the .sdc. For example, Si570 row 7 gives "644.5312 MHz" and Cdcm61004 row 2 gives "62.50
    // MHz"; in the second case, rows 1 and 12 give "100.0000 MHz" and "625.00 MHz".
    const struct {
        int si570, cdcm61001, cdcm61004;
        const char* sdc[2];
    } cases[] = {
        {7, 12, 2, {"644.5312 MHz", "62.50 MHz"}},
        {1, 2, 12, {"100.0000 MHz", "625.00 MHz"}},
    };
    for (const auto& c : cases) {
        // Labels any failure with the Si570 row, which tells the two cases apart.
        SCOPED_TRACE(c.si570);
        Pick(page, "Si570", c.si570);
        Pick(page, "Cdcm61001", c.cdcm61001);
        Pick(page, "Cdcm61004", c.cdcm61004);
        const std::string qpf = Generate(page);
        ASSERT_EQ(Boxes().size(), 2u);
        EXPECT_EQ(Boxes()[0], MemoryIpWarning("DDR3-SDRAM/QDRII+ SRAM") + TransceiverIpWarning("SATA/PCIe/SFP+"));
        const std::string top = ReadFile(ChangeFileExt(qpf, ".v"));
        EXPECT_NE(top.find("ext_pll_ctrl ext_pll_ctrl_Inst("), std::string::npos);
        EXPECT_NE(top.find("si570_controller si570_controller_inst("), std::string::npos);
        // With only DDR3_1 ticked, the top level carries DDR3B pins and none for DDR3A.
        EXPECT_NE(top.find("DDR3B_"), std::string::npos);
        EXPECT_EQ(top.find("DDR3A_"), std::string::npos);
        const std::string sdc = ReadFile(ChangeFileExt(qpf, ".sdc"));
        for (const char* clock : c.sdc)
            EXPECT_NE(sdc.find(clock), std::string::npos) << clock;
        // The controllers' Verilog sources are placed next to the .qpf so the top level compiles
        // with them.
        EXPECT_TRUE(FileExists(ExtractFilePath(qpf) + "EXT_PLL_CTRL.v"));
        EXPECT_TRUE(FileExists(ExtractFilePath(qpf) + "si570_controller.v"));
        EXPECT_EQ(CheckWithTools(qpf), "");
    }
}

// A file whose oscillator row is outside its list is refused whole.
TEST_F(HesperakPage, RowsOutsideTheListsRefuseTheFile)
{
    TFormHesperak* page = Open();
    ASSERT_NE(page, nullptr);
    // Starts from the page's own record with SfpA set, so a record that is taken shows up as a
    // checked SfpA box.
    HESPERAK_CONFIG record = page->Config.Config;
    record.bSfpA = 1;
    const struct {
        // A pointer to member selects which row field each case overwrites in the copied record.
        int32_t HESPERAK_CONFIG::*row;
        int32_t value;
        bool taken;
    } cases[] = {
        {&HESPERAK_CONFIG::nSi570Index, 7, true},      {&HESPERAK_CONFIG::nSi570Index, 8, false},
        {&HESPERAK_CONFIG::nCdcm61001Index, 12, true}, {&HESPERAK_CONFIG::nCdcm61001Index, 13, false},
        {&HESPERAK_CONFIG::nCdcm61004Index, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        HESPERAK_CONFIG loaded = record;
        loaded.*c.row = c.value;
        // Reset to defaults before each load, so a refused record leaves SfpA unchecked and a
        // taken one shows it checked.
        page->ButtonDefaultSettingClick(nullptr);
        Load(page, loaded);
        // A refused file gives exactly one message, and none of its fields reach the page.
        EXPECT_EQ(script->MessageTexts(), c.taken ? std::vector<std::string>{}
                                                  : std::vector<std::string>{"Failed to load setting"});
        EXPECT_EQ(ControlOf<TCheckBox>(page, "CheckBoxSfpA")->Checked(), c.taken);
    }
}

TEST_F(HesperakPage, GoldenProjects)
{
    TFormHesperak* page = Open();
    ASSERT_NE(page, nullptr);
    // The project name also names the golden project it is compared against.
    page->EditProjectName->SetText("HESPERAK");
    std::string qpf = Generate(page);
    EXPECT_EQ(GoldenDifferences(qpf, "HESPERAK"), "");
    // The DDR3 SODIMM module in slot A.
    Tick(page, "DDR3_0");
    page->EditProjectName->SetText("HESPERAK_DDR3_SODIMM");
    qpf = Generate(page);
    EXPECT_EQ(GoldenDifferences(qpf, "HESPERAK_DDR3_SODIMM"), "");
    EXPECT_EQ(CheckWithTools(qpf), "");
}

TEST_F(HesperakPage, HesperakTwoIsAnEmptyFormThatSavesNothing)
{
    auto* page = S5PageTest::Open<TFormHesperak2>(MAINBOARD_HESPERAK2);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Caption(), "FormHesperak2");
    // The page has no components at all, so there is nothing to save.
    EXPECT_EQ(page->ComponentCount(), 0);
    EXPECT_EQ(FormMain->ClientWidth(), 870);
    EXPECT_EQ(FormMain->ClientHeight(), 640);
    // Deleting the main form closes the page. It writes no default.cfg, and the ini file holds
    // only the main board entry.
    delete FormMain;
    EXPECT_FALSE(FileExists(dir + "default.cfg"));
    EXPECT_EQ(IniText(), "[Pinwright]\r\nMainBoard=17\r\n");
}
