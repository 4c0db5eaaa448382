// The Tressolin page driven through its controls, with scripted dialogs.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "generator/boards/cyclone5/CONFIG_TRESSOLIN.h"
#include "generator/boards/cyclone5/Ui_tressolin.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/UnitMain.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Paths.h"
#include "platform/base/System.h"
#include "platform/qt/Forms.h"
#include "tests/support/GeneratedProjects.h"
#include "tests/support/BoardPageFixture.h"
#include "tests/support/PageControls.h"
#include "tests/support/TestFiles.h"

namespace {
// Short names of the eight card rows in combo order. The first-start test checks them against
// BoardShortName, and the batch names its folders TRESSOLIN_GPIO_ plus the name.
const char* const kOffered[] = {"None", "GPIO_Default", "BIRROCK", "FERRISK", "HUDREXA", "QUIVVEL", "WYSTRANE",
                                "QUIVVEL2"};

// Unlike the other pages' tests, this fixture starts the main form itself and points the program's
// location at a temporary folder, so default.cfg, the INI file and generated projects all land
// there.
class TressolinPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureApplication();
        dir = tmp.Path();
        // The program's folder becomes dir, which is where the tests read default.cfg and
        // Pinwright.INI.
        SetExeNameForTesting(dir + "Pinwright");
        // Assertions throw, so a failed check surfaces as an exception rather than ending the
        // program.
        SetAssertionThrows(true);
        // Both Ctrl keys start released, so no test begins in batch mode.
        SetKeyDown(VK_LCONTROL, false);
        SetKeyDown(VK_RCONTROL, false);
    }
    void TearDown() override
    {
        // The main form is deleted while the test's program folder is still set, so whatever it
        // writes on closing goes into the temporary folder.
        delete FormMain;
        SetKeyDown(VK_LCONTROL, false);
        SetKeyDown(VK_RCONTROL, false);
        SetAssertionThrows(false);
        SetExeNameForTesting("");
    }

    // Starts the program's main form, which opens the page.
    TFormTressolin* Open()
    {
        // Constructing the main form opens the Tressolin page, which the test reaches through the
        // global FormTressolin; the form itself is freed in TearDown.
        new TFormMain(nullptr);
        EXPECT_NE(FormTressolin, nullptr);
        return FormTressolin;
    }
    // The user picks the row of a card.
    static void Pick(TComboBox* combo, uint8_t card)
    {
        // The card's row is found by searching the eight ids; a card not in the list fails the
        // test, and FAIL also returns from this void helper.
        for (int row = 0; row < 8; ++row) {
            if (kTressolinCardIds[row] == card) {
                combo->SetItemIndex(row);
                combo->Click();
                return;
            }
        }
        FAIL() << "card " << int(card) << " not offered";
    }
    // The combo's row is mapped back to a card id; ItemIndex must lie in 0..7.
    static uint8_t Card(TComboBox* combo) { return kTressolinCardIds[combo->ItemIndex()]; }

    std::string ProjectFolder(const std::string& name = "TRESSOLIN") const
    {
        // Projects go to dir/CodeGenerated/TRESSOLIN/<name>/.
        return dir + "CodeGenerated/TRESSOLIN/" + name + "/";
    }
    // Generate with the proposed file confirmed; the boxes it showed.
    std::vector<std::string> Generate(TFormTressolin* page, const std::string& name = "TRESSOLIN")
    {
        // The log is cleared and the .qpf answer queued before the click, because the file dialog
        // opens inside the click; the texts of the boxes shown are returned.
        script.Clear();
        script.AnswerFile(ProjectFolder(name) + name + ".qpf");
        page->ButtonGen->Click();
        return script.MessageTexts();
    }

    // Only LED is ticked, so OSC and the other components load unticked. strcpy does no length
    // check, so each prefix must fit its field.
    static TRESSOLIN_CONFIG Record(uint8_t card0, uint8_t card1, const char* prefix0 = "", const char* prefix1 = "")
    {
        TRESSOLIN_CONFIG c{};
        c.BoardId = MAINBOARD_TRESSOLIN;
        c.Size = sizeof c;
        std::strcpy(c.szProjectName, "LOADED");
        c.bLED = 1;
        c.nGpioDaughterId[0] = card0;
        c.nGpioDaughterId[1] = card1;
        std::strcpy(c.szGpioPrefixName[0], prefix0);
        std::strcpy(c.szGpioPrefixName[1], prefix1);
        return c;
    }
    void WriteRecord(const std::string& path, const TRESSOLIN_CONFIG& c)
    {
        // The record is written as its raw bytes, the same layout Save produces.
        WriteFile(path, std::string(reinterpret_cast<const char*>(&c), sizeof c));
    }
    void Load(TFormTressolin* page, const std::string& path)
    {
        // The answer is queued first, because the open dialog appears during the click.
        script.AnswerFile(path);
        page->ButtonLoad->Click();
    }

    TempFolder tmp;  // the program folder
    std::string dir;
    ScopedDialogScript script;
};

// Component controls in the record's flag order.
const char* const kKeys[] = {"OSC", "LED", "Button", "Switch", "VGA", "SDRAM", "Seg7", "PS2", "SdCard"};
// Boxes and Frames follow kKeys, so index i pairs a component's box with its frame.
std::vector<TCheckBox*> Boxes(TFormTressolin* p)
{
    std::vector<TCheckBox*> boxes;
    for (const char* key : kKeys)
        boxes.push_back(ControlOf<TCheckBox>(p, std::string("CheckBox") + key));
    return boxes;
}
std::vector<TShape*> Frames(TFormTressolin* p)
{
    std::vector<TShape*> frames;
    for (const char* key : kKeys)
        frames.push_back(ControlOf<TShape>(p, std::string("Shape") + key));
    return frames;
}
}  // namespace

TEST_F(TressolinPage, FirstStartWithoutDefaultCfgThenExit)
{
    TFormTressolin* page = Open();
    EXPECT_EQ(FormMain->Caption(), "Tressolin V1.0.0");
    EXPECT_EQ(FormMain->ClientWidth(), 793);
    EXPECT_EQ(FormMain->ClientHeight(), 536);
    EXPECT_EQ(page->Color(), 0xEDE9EBu);
    EXPECT_FALSE(page->ButtonMainBoardSelect->Visible());
    EXPECT_EQ(page->EditProjectName->Text(), "TRESSOLIN");
    // The project name and prefix edits accept at most 127 characters.
    EXPECT_EQ(page->EditProjectName->MaxLength(), 127);
    EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixGpio0")->MaxLength(), 127);
    for (TCheckBox* box : Boxes(page))
        EXPECT_TRUE(box->Checked()) << box->Name();
    for (TShape* frame : Frames(page))
        EXPECT_TRUE(frame->Visible()) << frame->Name();
    for (const char* name : {"ComboBoxGpio0", "ComboBoxGpio1"}) {
        TComboBox* combo = ControlOf<TComboBox>(page, name);
        EXPECT_EQ(combo->ItemIndex(), 0);
        EXPECT_EQ(combo->DropDownCount(), 8);
        ASSERT_EQ(combo->Items()->Count(), 8);
        for (int row = 0; row < 8; ++row) {
            // The page's card list equals kTressolinCardIds row by row, and each combo row shows
            // the card's full board name.
            EXPECT_EQ(page->Config.m_DaughterId[row], kTressolinCardIds[row]);
            EXPECT_EQ(BoardShortName(kTressolinCardIds[row]), kOffered[row]);
            EXPECT_EQ(combo->Items()->Strings(row), BoardName(kTressolinCardIds[row]));
        }
    }
    // With no card on GPIO_0, its frame and picture are hidden.
    EXPECT_FALSE(ControlOf<TShape>(page, "ShapeGpio0")->Visible());
    EXPECT_FALSE(ControlOf<TImage>(page, "ImageGpio0")->Visible());
    // The last folder starts as the program folder.
    EXPECT_EQ(page->Config.m_LastDir, dir);

    // Exit saves default.cfg in the program folder as a 404-byte record that holds the page's
    // defaults.
    page->ButtonExit->Click();
    const std::string saved = ReadFile(dir + "default.cfg");
    ASSERT_EQ(saved.size(), 404u);
    TRESSOLIN_CONFIG record;
    std::memcpy(&record, saved.data(), sizeof record);
    EXPECT_EQ(record.BoardId, 24);
    EXPECT_EQ(record.Size, 404);
    EXPECT_STREQ(record.szProjectName, "TRESSOLIN");
    EXPECT_EQ(record.bSdCard, 1);
    delete FormMain;
    // Deleting the main form writes the INI with the board id also stored in the record.
    EXPECT_EQ(ReadFile(dir + "Pinwright.INI"), "[Pinwright]\r\nMainBoard=24\r\n");
    // The whole first run shows no dialog at all.
    EXPECT_TRUE(script.Log().empty());
}

TEST_F(TressolinPage, TickingShowsTheFrameAndUntickedPinsAreLeftOut)
{
    TFormTressolin* page = Open();
    const auto boxes = Boxes(page);
    const auto frames = Frames(page);
    // Each box toggles its own frame off and back on.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->SetChecked(false);
        EXPECT_FALSE(frames[i]->Visible()) << frames[i]->Name();
        boxes[i]->SetChecked(true);
        EXPECT_TRUE(frames[i]->Visible()) << frames[i]->Name();
    }
    ControlOf<TCheckBox>(page, "CheckBoxLED")->SetChecked(false);
    // A card on GPIO_1 shows GPIO_1's frame and picture and leaves GPIO_0's hidden.
    Pick(ControlOf<TComboBox>(page, "ComboBoxGpio1"), DAUGHTER_FERRISK);
    EXPECT_TRUE(ControlOf<TShape>(page, "ShapeGpio1")->Visible());
    EXPECT_TRUE(ControlOf<TImage>(page, "ImageGpio1")->Visible());
    EXPECT_FALSE(ControlOf<TShape>(page, "ShapeGpio0")->Visible());
    ASSERT_EQ(Generate(page).size(), 1u);
    const std::string qsf = ReadFile(ProjectFolder() + "TRESSOLIN.qsf");
    // Unticked LEDs leave every LEDR pin out of the .qsf, while the card's signals appear under
    // its own name.
    EXPECT_EQ(qsf.find("LEDR"), std::string::npos);
    EXPECT_NE(qsf.find("FERRISK_D[10]"), std::string::npos);
}

TEST_F(TressolinPage, EightyPinCardCouplesTheHeadersBothWays)
{
    TFormTressolin* page = Open();
    struct Side {
        TComboBox* combo;
        TEdit* prefix;
    };
    const Side sides[2] = {
        {ControlOf<TComboBox>(page, "ComboBoxGpio0"), ControlOf<TEdit>(page, "EditPrefixGpio0")},
        {ControlOf<TComboBox>(page, "ComboBoxGpio1"), ControlOf<TEdit>(page, "EditPrefixGpio1")},
    };
    // The same steps are run from each header, a being the header picked on and b the other.
    for (int from : {0, 1}) {
        SCOPED_TRACE(from);
        const Side& a = sides[from];
        const Side& b = sides[1 - from];
        a.prefix->SetText("P_");
        // Picking the 80-pin card on one header puts it on the other too, copies the prefix and
        // locks the other combo and prefix; the header picked on stays editable.
        Pick(a.combo, DAUGHTER_BIRROCK_GPIO);
        EXPECT_EQ(Card(b.combo), DAUGHTER_BIRROCK_GPIO);
        EXPECT_EQ(b.prefix->Text(), "P_");
        EXPECT_FALSE(b.combo->Enabled());
        EXPECT_FALSE(b.prefix->Enabled());
        EXPECT_TRUE(a.combo->Enabled());
        EXPECT_TRUE(ControlOf<TShape>(page, "ShapeGpio0")->Visible());
        EXPECT_TRUE(ControlOf<TShape>(page, "ShapeGpio1")->Visible());
        // Later edits of the prefix are shown on the coupled header too.
        a.prefix->SetText("Q_");
        EXPECT_EQ(b.prefix->Text(), "Q_");
        // Picking a 40-pin card releases the coupled header: no card, empty prefix, and its
        // controls enabled again.
        Pick(a.combo, DAUGHTER_HUDREXA);
        EXPECT_EQ(Card(b.combo), 0);
        EXPECT_EQ(b.prefix->Text(), "");
        EXPECT_TRUE(b.combo->Enabled());
        EXPECT_TRUE(b.prefix->Enabled());
        // "None" clears the other header the same way.
        Pick(a.combo, DAUGHTER_BIRROCK_GPIO);
        Pick(a.combo, 0);
        EXPECT_EQ(Card(b.combo), 0);
        EXPECT_TRUE(b.combo->Enabled());
        // A 40-pin card on the other header stays when this one changes.
        Pick(b.combo, DAUGHTER_QUIVVEL);
        Pick(a.combo, DAUGHTER_WYSTRANE);
        EXPECT_EQ(Card(b.combo), DAUGHTER_QUIVVEL);
        // Both headers and the prefix are cleared so the next pass starts from the defaults.
        Pick(a.combo, 0);
        Pick(b.combo, 0);
        a.prefix->SetText("");
    }
    // The spanning card is generated once, on the combined connector, with
    // the prefix shown, also when it was chosen on GPIO-1 and its prefix
    // edited afterwards.
    for (int from : {0, 1}) {
        SCOPED_TRACE(from);
        Pick(sides[from].combo, DAUGHTER_BIRROCK_GPIO);
        sides[from].prefix->SetText("AD_");
        ASSERT_EQ(Generate(page).size(), 1u);
        const std::string qsf = ReadFile(ProjectFolder() + "TRESSOLIN.qsf");
        // H16 holds one sample signal of the card with the AD_ prefix.
        EXPECT_NE(qsf.find("PIN_H16 -to AD_SMA_DAC4"), std::string::npos);
        Pick(sides[from].combo, 0);
        sides[from].prefix->SetText("");
    }
}

TEST_F(TressolinPage, LoadingCardsAndPrefixes)
{
    TFormTressolin* page = Open();
    const struct {
        const char* what;
        TRESSOLIN_CONFIG record;
        uint8_t card0, card1;
        const char *prefix0, *prefix1;
        bool enabled1;
    } cases[] = {
        {"80-pin card on GPIO_0 only", Record(11, 0, "X_"), 11, 11, "X_", "X_", false},
        {"80-pin card on GPIO_1 only", Record(0, 11, "", "Y_"), 0, 0, "", "", true},
        {"prefix without a card", Record(0, 13, "Z_", "W_"), 0, 13, "", "W_", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteRecord(dir + "x.cfg", c.record);
        Load(page, dir + "x.cfg");
        EXPECT_EQ(page->EditProjectName->Text(), "LOADED");
        EXPECT_TRUE(ControlOf<TCheckBox>(page, "CheckBoxLED")->Checked());
        EXPECT_FALSE(ControlOf<TCheckBox>(page, "CheckBoxOSC")->Checked());
        EXPECT_FALSE(ControlOf<TShape>(page, "ShapeOSC")->Visible());
        EXPECT_EQ(Card(ControlOf<TComboBox>(page, "ComboBoxGpio0")), c.card0);
        EXPECT_EQ(Card(ControlOf<TComboBox>(page, "ComboBoxGpio1")), c.card1);
        EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixGpio0")->Text(), c.prefix0);
        EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixGpio1")->Text(), c.prefix1);
        EXPECT_EQ(ControlOf<TComboBox>(page, "ComboBoxGpio1")->Enabled(), c.enabled1);
        // Loading from the program folder leaves the last folder there.
        EXPECT_EQ(page->Config.m_LastDir, dir);
    }
    // None of the three loads showed a box.
    EXPECT_TRUE(script.MessageTexts().empty());

    // A card the page does not offer leaves its header on the card it
    // showed; the rest of the file is shown.
    WriteRecord(dir + "x.cfg", Record(30, 12, "V_"));
    Load(page, dir + "x.cfg");
    EXPECT_TRUE(script.MessageTexts().empty());
    EXPECT_EQ(Card(ControlOf<TComboBox>(page, "ComboBoxGpio0")), 0);
    EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixGpio0")->Text(), "");
    EXPECT_EQ(Card(ControlOf<TComboBox>(page, "ComboBoxGpio1")), 12);
    EXPECT_EQ(page->Config.Config.nGpioDaughterId[GPIO_1], 12);
}

TEST_F(TressolinPage, SaveAndLoadSettingRoundTrip)
{
    TFormTressolin* page = Open();
    page->EditProjectName->SetText("MY_TOP");
    ControlOf<TCheckBox>(page, "CheckBoxPS2")->SetChecked(false);
    ControlOf<TEdit>(page, "EditPrefixGpio1")->SetText("CAM_");
    Pick(ControlOf<TComboBox>(page, "ComboBoxGpio1"), DAUGHTER_FERRISK);
    std::filesystem::create_directories(dir + "settings");
    script.AnswerFile(dir + "settings/mine.cfg");
    // The handler is called directly with a null sender, just as a click would.
    page->ButtonSaveClick(nullptr);
    ASSERT_GE(script.Log().size(), 1u);
    // The first log entry is the save dialog's request: starting folder, .cfg filter, filter index
    // 1 and default extension.
    const FileDialogRequest& request = script.Log()[0].file;
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.initialDir, dir);
    EXPECT_EQ(request.filter, "Board Configuration Files (*.cfg)|*.CFG");
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.defaultExt, "cfg");
    EXPECT_EQ(ReadFile(dir + "settings/mine.cfg").size(), 404u);
    // The last folder becomes the folder of the saved file, with a trailing slash.
    EXPECT_EQ(page->Config.m_LastDir, dir + "settings/");

    page->EditProjectName->SetText("OTHER");
    ControlOf<TCheckBox>(page, "CheckBoxPS2")->SetChecked(true);
    Pick(ControlOf<TComboBox>(page, "ComboBoxGpio1"), 0);
    script.Clear();
    Load(page, dir + "settings/mine.cfg");
    // The next load dialog starts in that remembered folder.
    EXPECT_EQ(script.Log()[0].file.initialDir, dir + "settings/");
    EXPECT_EQ(page->EditProjectName->Text(), "MY_TOP");
    EXPECT_FALSE(ControlOf<TCheckBox>(page, "CheckBoxPS2")->Checked());
    EXPECT_FALSE(ControlOf<TShape>(page, "ShapePS2")->Visible());
    // The page shows the saved card and prefix again, and the frame follows the card.
    EXPECT_EQ(Card(ControlOf<TComboBox>(page, "ComboBoxGpio1")), DAUGHTER_FERRISK);
    EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixGpio1")->Text(), "CAM_");
    EXPECT_TRUE(ControlOf<TShape>(page, "ShapeGpio1")->Visible());

    // A cancelled dialog changes nothing.
    script.CancelFile();
    page->ButtonLoad->Click();
    EXPECT_EQ(page->EditProjectName->Text(), "MY_TOP");
    EXPECT_EQ(script.MessageTexts().size(), 0u);
}

TEST_F(TressolinPage, SettingsDialogsAfterGenerateStartWithTheirOwnNameAndFilter)
{
    TFormTressolin* page = Open();
    // Generate's own dialog starts in a project folder; Save and Load afterwards must still start
    // in the program folder, with no file name.
    ASSERT_EQ(Generate(page).size(), 1u);
    script.Clear();
    script.CancelFile();
    page->ButtonSave->Click();
    script.CancelFile();
    page->ButtonLoad->Click();
    ASSERT_EQ(script.Log().size(), 2u);
    for (const auto& shown : script.Log()) {
        EXPECT_EQ(shown.file.initialDir, dir);
        EXPECT_EQ(shown.file.fileName, "");
        EXPECT_EQ(shown.file.filter, "Board Configuration Files (*.cfg)|*.CFG");
        EXPECT_EQ(shown.file.defaultExt, "cfg");
    }
    EXPECT_TRUE(script.Log()[0].file.save);
    EXPECT_FALSE(script.Log()[1].file.save);
}

TEST_F(TressolinPage, RecordsOfAnotherBoardOrSizeAreRefusedWithABox)
{
    // default.cfg of another board with the same size: the defaults are shown,
    // without a box.
    TRESSOLIN_CONFIG other = Record(12, 13);
    // default.cfg has the right size but another board's id.
    other.BoardId = MAINBOARD_LURVETTA;
    WriteRecord(dir + "default.cfg", other);
    TFormTressolin* page = Open();
    // That file is ignored at start: the defaults are shown and no box appears.
    EXPECT_EQ(page->EditProjectName->Text(), "TRESSOLIN");
    EXPECT_EQ(Card(ControlOf<TComboBox>(page, "ComboBoxGpio0")), 0);
    EXPECT_TRUE(script.Log().empty());

    // Load Setting tells of every refused file, and the page stays as it was.
    page->EditProjectName->SetText("KEPT");
    Pick(ControlOf<TComboBox>(page, "ComboBoxGpio1"), DAUGHTER_QUIVVEL);
    // Files of 403 and 405 bytes, one each side of the 404-byte record.
    WriteFile(dir + "short.cfg", std::string(403, '\x18'));
    WriteFile(dir + "long.cfg", std::string(405, '\x18'));
    // Every file is refused: another board, too short, too long and missing.
    for (const std::string file : {"default.cfg", "short.cfg", "long.cfg", "missing.cfg"}) {
        SCOPED_TRACE(file);
        script.Clear();
        Load(page, dir + file);
        // Exactly one error box with only an OK button.
        ASSERT_EQ(script.MessageTexts(), std::vector<std::string>{"Failed to load setting"});
        EXPECT_EQ(script.Log().back().type, mtError);
        EXPECT_EQ(script.Log().back().buttons, unsigned(mbOK));
        EXPECT_EQ(page->EditProjectName->Text(), "KEPT");
        EXPECT_EQ(Card(ControlOf<TComboBox>(page, "ComboBoxGpio1")), DAUGHTER_QUIVVEL);
        // The stored record still holds the default name, so neither the typed name nor any
        // refused file reached it.
        EXPECT_STREQ(page->Config.Config.szProjectName, "TRESSOLIN");
    }
    // A cancelled dialog is no refusal.
    script.Clear();
    script.CancelFile();
    page->ButtonLoad->Click();
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(TressolinPage, DefaultCfgOfThisBoardIsShownAtStart)
{
    // Card 11 on both headers: the start shows the coupled 80-pin card, GPIO_1 locked and GPIO_0's
    // picture visible.
    WriteRecord(dir + "default.cfg", Record(11, 11, "AD_"));
    TFormTressolin* page = Open();
    EXPECT_EQ(page->EditProjectName->Text(), "LOADED");
    EXPECT_EQ(Card(ControlOf<TComboBox>(page, "ComboBoxGpio1")), DAUGHTER_BIRROCK_GPIO);
    EXPECT_FALSE(ControlOf<TComboBox>(page, "ComboBoxGpio1")->Enabled());
    EXPECT_TRUE(ControlOf<TImage>(page, "ImageGpio0")->Visible());
}

TEST_F(TressolinPage, DefaultPairIsNamedAfterTheHeaders)
{
    TFormTressolin* page = Open();
    Pick(ControlOf<TComboBox>(page, "ComboBoxGpio0"), DAUGHTER_GPIO_DEFAULT);
    Pick(ControlOf<TComboBox>(page, "ComboBoxGpio1"), DAUGHTER_GPIO_DEFAULT);
    // The default card on both headers with no prefixes counts as the default pair, whose pins are
    // named GPIO_0[..] and GPIO_1[..].
    EXPECT_TRUE(page->IsDefaultGpioPair());
    ASSERT_EQ(Generate(page).size(), 1u);
    std::string qsf = ReadFile(ProjectFolder() + "TRESSOLIN.qsf");
    EXPECT_NE(qsf.find("PIN_N16 -to GPIO_0[0]\r\n"), std::string::npos);
    EXPECT_NE(qsf.find("PIN_K16 -to GPIO_1[35]\r\n"), std::string::npos);

    ControlOf<TEdit>(page, "EditPrefixGpio0")->SetText("A_");
    // A prefix on one header ends the pair; both headers then use GPIO[..], and only GPIO_0
    // carries A_.
    EXPECT_FALSE(page->IsDefaultGpioPair());
    ASSERT_EQ(Generate(page).size(), 1u);
    qsf = ReadFile(ProjectFolder() + "TRESSOLIN.qsf");
    EXPECT_NE(qsf.find("PIN_N16 -to A_GPIO[0]\r\n"), std::string::npos);
    EXPECT_NE(qsf.find("PIN_K16 -to GPIO[35]\r\n"), std::string::npos);
    EXPECT_EQ(qsf.find("GPIO_0["), std::string::npos);
}

TEST_F(TressolinPage, InputChecksRefuseSaveAndGenerate)
{
    const struct {
        const char* what;
        const char* project;
        uint8_t card0, card1;
        const char *prefix0, *prefix1;
        const char* message;
    } cases[] = {
        {"empty name", "", 0, 0, "", "", "Project Name cannot be empty."},
        {"blanks", "   ", 0, 0, "", "",
         kBadProjectName},
        {"path", "../up", 0, 0, "", "",
         kBadProjectName},
        {"leading digit", "1st", 0, 0, "", "",
         kBadProjectName},
        {"Verilog keyword", "module", 0, 0, "", "", kBadProjectName},
        {"Verilog-2005 keyword", "wire", 0, 0, "", "", kBadProjectName},
        {"SystemVerilog keyword", "logic", 0, 0, "", "", kBadProjectName},
        {"same 40-pin card, same prefix", "P", 12, 12, "C_", "C_",
         "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of daughter boards."},
        {"same 40-pin card, no prefixes", "P", 44, 44, "", "",
         "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of daughter boards."},
        {"prefix with a dash", "P", 0, 13, "", "A-B",
         "GPIO-1 prefix name must start with a letter or underscore and contain only letters, digits and underscores."},
        {"prefix with a slash", "P", 12, 0, "x/", "",
         "GPIO-0 prefix name must start with a letter or underscore and contain only letters, digits and underscores."},
        {"prefix with a leading digit", "P", 12, 0, "1X_", "",
         "GPIO-0 prefix name must start with a letter or underscore and contain only letters, digits and underscores."},
        {"prefix that is a digit", "P", 0, 13, "", "9_",
         "GPIO-1 prefix name must start with a letter or underscore and contain only letters, digits and underscores."},
    };
    TFormTressolin* page = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pick(ControlOf<TComboBox>(page, "ComboBoxGpio0"), c.card0);
        Pick(ControlOf<TComboBox>(page, "ComboBoxGpio1"), c.card1);
        page->EditProjectName->SetText(c.project);
        ControlOf<TEdit>(page, "EditPrefixGpio0")->SetText(c.prefix0);
        ControlOf<TEdit>(page, "EditPrefixGpio1")->SetText(c.prefix1);
        // Save and Generate check the same input. Each must show only the error box, so the log
        // has one entry and no file dialog was opened.
        for (TButton* button : {page->ButtonSave, page->ButtonGen}) {
            script.Clear();
            button->Click();
            ASSERT_EQ(script.Log().size(), 1u) << "no dialog after the error box";
            EXPECT_EQ(script.Log()[0].type, mtError);
            EXPECT_EQ(script.Log()[0].text, c.message);
        }
    }
    // No check that failed made the CodeGenerated folder.
    EXPECT_FALSE(DirectoryExists(dir + "CodeGenerated"));
    // Equal prefixes pass with different cards.
    Pick(ControlOf<TComboBox>(page, "ComboBoxGpio0"), 12);
    Pick(ControlOf<TComboBox>(page, "ComboBoxGpio1"), 13);
    // _1 passes as a prefix: a leading underscore followed by a digit is allowed.
    ControlOf<TEdit>(page, "EditPrefixGpio0")->SetText("_1");
    ControlOf<TEdit>(page, "EditPrefixGpio1")->SetText("");
    page->EditProjectName->SetText("_ok_1");
    EXPECT_EQ(Generate(page, "_ok_1").size(), 1u);
    EXPECT_TRUE(FileExists(ProjectFolder("_ok_1") + "_ok_1.v"));
    // Keywords are reserved as Verilog spells them: upper case is a name.
    page->EditProjectName->SetText("MODULE");
    EXPECT_EQ(Generate(page, "MODULE").size(), 1u);
    // The upper-case name is accepted and becomes the module name in the .v.
    EXPECT_NE(ReadFile(ProjectFolder("MODULE") + "MODULE.v").find("module MODULE(\r\n"), std::string::npos);
}

TEST_F(TressolinPage, NamesAreCheckedAsAsciiUnderAnyLocale)
{
    // In a Latin-1 locale both bytes of the UTF-8 "\xC3\xAA" count as letters.
    const std::string saved = std::setlocale(LC_CTYPE, nullptr);
    // Without de_DE the test is skipped, since the C locale would not show the fault.
    if (!std::setlocale(LC_CTYPE, "de_DE"))
        GTEST_SKIP() << "locale de_DE is not installed";
    TFormTressolin* page = Open();
    Pick(ControlOf<TComboBox>(page, "ComboBoxGpio0"), 12);
    ControlOf<TEdit>(page, "EditPrefixGpio0")->SetText("");
    page->EditProjectName->SetText("t\xC3\xAAst");
    script.Clear();
    page->ButtonSave->Click();
    page->EditProjectName->SetText("P");
    ControlOf<TEdit>(page, "EditPrefixGpio0")->SetText("\xC3\xAA");
    page->ButtonSave->Click();
    // The locale is restored before any ASSERT, because a failing ASSERT returns early and would
    // otherwise leave de_DE set for later tests.
    std::setlocale(LC_CTYPE, saved.c_str());
    // Both names are refused: the project name first, then GPIO_0's prefix.
    ASSERT_EQ(script.Log().size(), 2u);
    EXPECT_EQ(script.Log()[0].text, kBadProjectName);
    EXPECT_EQ(script.Log()[1].text, "GPIO-0 prefix name must start with a letter or underscore and contain only "
                                    "letters, digits and underscores.");
}

TEST_F(TressolinPage, GenerateWritesTheProjectAndReportsTheFolder)
{
    TFormTressolin* page = Open();
    const auto texts = Generate(page);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(script.Log().back().type, mtInformation);
    // The success box is kSuccess followed by the project folder.
    EXPECT_EQ(texts[0], kSuccess + ProjectFolder());
    for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
        EXPECT_TRUE(FileExists(ProjectFolder() + "TRESSOLIN" + ext)) << ext;
    // Generating never changes the page's record.
    EXPECT_EQ(page->Config.Config.nGpioDaughterId[0], 0);

    // Cancelled: nothing is shown, and the folder made for the dialog is
    // removed again.
    script.Clear();
    script.CancelFile();
    page->EditProjectName->SetText("CANCELLED");
    page->ButtonGen->Click();
    EXPECT_TRUE(script.MessageTexts().empty());
    // The cancelled dialog opened in CANCELLED's folder, which is removed again, while the earlier
    // project folder stays.
    EXPECT_EQ(script.Log().at(0).file.initialDir, ProjectFolder("CANCELLED"));
    EXPECT_FALSE(DirectoryExists(ProjectFolder("CANCELLED")));
    EXPECT_TRUE(DirectoryExists(ProjectFolder()));

    // A folder that cannot take the files.
    page->EditProjectName->SetText("BLOCKED");
    // A directory with the .qpf's name keeps the file from being written, and Generate ends with
    // an error box.
    std::filesystem::create_directories(ProjectFolder("BLOCKED") + "BLOCKED.qpf");
    const auto failure = Generate(page, "BLOCKED");
    ASSERT_FALSE(failure.empty());
    EXPECT_EQ(failure.back(), "Failed to generate Quartus project: BLOCKED.qpf.");
    EXPECT_EQ(script.Log().back().type, mtError);
}

TEST_F(TressolinPage, RightCtrlIsAnOrdinaryGenerate)
{
    TFormTressolin* page = Open();
    SetKeyDown(VK_RCONTROL, true);
    const unsigned beeps = BeepCount();
    EXPECT_EQ(Generate(page).size(), 1u);
    // Right Ctrl neither beeps nor starts the batch, so only the normal project is made.
    EXPECT_EQ(BeepCount(), beeps);
    EXPECT_TRUE(FileExists(ProjectFolder() + "TRESSOLIN.v"));
    EXPECT_FALSE(DirectoryExists(ProjectFolder() + "TRESSOLIN_GPIO_BIRROCK"));
}

TEST_F(TressolinPage, LeftCtrlMakesOneProjectPerCardAndLeavesThePageAsItWas)
{
    TFormTressolin* page = Open();
    Pick(ControlOf<TComboBox>(page, "ComboBoxGpio1"), DAUGHTER_HUDREXA);
    ControlOf<TEdit>(page, "EditPrefixGpio1")->SetText("LCD_");
    page->EditProjectName->SetText("MINE");
    SetKeyDown(VK_LCONTROL, true);
    const unsigned beeps = BeepCount();
    // The left-Ctrl batch shows no box and beeps once.
    EXPECT_TRUE(Generate(page, "MINE").empty());
    EXPECT_EQ(BeepCount(), beeps + 1);
    // Rows 1 to 7 each give a TRESSOLIN_GPIO_<short name> project; row 0, "None", gives none.
    for (int row = 1; row < 8; ++row) {
        const std::string name = std::string("TRESSOLIN_GPIO_") + kOffered[row];
        EXPECT_TRUE(FileExists(ProjectFolder("MINE") + name + "/" + name + ".htm")) << name;
    }
    // The project named on the page is not made by the batch.
    EXPECT_FALSE(FileExists(ProjectFolder("MINE") + "MINE.qpf"));
    EXPECT_EQ(page->EditProjectName->Text(), "MINE");
    // The page shows its name, cards, prefixes and enabled state as they were before the batch.
    EXPECT_EQ(Card(ControlOf<TComboBox>(page, "ComboBoxGpio0")), 0);
    EXPECT_EQ(Card(ControlOf<TComboBox>(page, "ComboBoxGpio1")), DAUGHTER_HUDREXA);
    EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixGpio0")->Text(), "");
    EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixGpio1")->Text(), "LCD_");
    EXPECT_TRUE(ControlOf<TComboBox>(page, "ComboBoxGpio1")->Enabled());

    // Cancelled: nothing is generated.
    script.Clear();
    script.CancelFile();
    page->EditProjectName->SetText("NONE");
    page->ButtonGen->Click();
    // A cancelled batch makes not even the first card's project.
    EXPECT_FALSE(DirectoryExists(ProjectFolder("NONE") + "TRESSOLIN_GPIO_GPIO_Default"));
}

TEST_F(TressolinPage, BatchReportsTheProjectThatFailedAndStops)
{
    TFormTressolin* page = Open();
    // The third project's folder is taken by a plain file.
    std::filesystem::create_directories(ProjectFolder());
    // Rows 1 and 2 (GPIO_Default and BIRROCK) come before FERRISK.
    WriteFile(ProjectFolder() + "TRESSOLIN_GPIO_FERRISK", "x");
    SetKeyDown(VK_LCONTROL, true);
    const auto texts = Generate(page);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "Failed to generate Quartus project: TRESSOLIN_GPIO_FERRISK.qpf.");
    // BIRROCK was made before the failure; HUDREXA, the next row, was not.
    EXPECT_TRUE(FileExists(ProjectFolder() + "TRESSOLIN_GPIO_BIRROCK/TRESSOLIN_GPIO_BIRROCK.v"));
    EXPECT_FALSE(DirectoryExists(ProjectFolder() + "TRESSOLIN_GPIO_HUDREXA"));
    // The shown name is restored even after a failed batch.
    EXPECT_EQ(page->EditProjectName->Text(), "TRESSOLIN");
}

// The projects of the default settings and of every offered card (the batch
// makes one per card) against the golden files, and through the outside tools.
TEST_F(TressolinPage, GeneratedProjectsMatchTheGoldenFilesAndPassTheTools)
{
    TFormTressolin* page = Open();
    ASSERT_EQ(Generate(page).size(), 1u);
    std::vector<std::pair<std::string, std::string>> projects = {{ProjectFolder(), "TRESSOLIN"}};
    SetKeyDown(VK_LCONTROL, true);
    // The batch run adds the seven card projects to the default one.
    EXPECT_TRUE(Generate(page).empty());
    for (int row = 1; row < 8; ++row) {
        const std::string name = std::string("TRESSOLIN_GPIO_") + kOffered[row];
        projects.push_back({ProjectFolder() + name + "/", name});
    }
    for (const auto& [folder, name] : projects) {
        SCOPED_TRACE(name);
        for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"}) {
            const std::string golden = "generator/boards/cyclone5/golden/" + name + "/" + name + ext;
            const std::string diff = CompareWithGolden(folder + name + ext, golden);
            EXPECT_TRUE(diff.empty()) << diff;
        }
        // Each project's .qpf is also run through CheckWithTools, which must report nothing.
        const std::string tools = CheckWithTools(folder + name + ".qpf");
        EXPECT_TRUE(tools.empty()) << tools;
    }
}
