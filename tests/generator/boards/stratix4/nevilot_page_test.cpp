// The Nevilot page driven through its controls: it never reads or writes
// default.cfg, three check boxes keep nothing, the HSMC prefix check, and
// its projects (no box after a successful Generate).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generator/boards/stratix4/Ui_nevilot.h"
#include "generator/core/DaughterBoard.h"
#include "tests/support/BoardPageFixture.h"
#include "tests/generator/boards/stratix4/ProjectGoldens.h"

namespace {
// Compared verbatim with the page's message text, so any change in its wording fails the prefix
// test.
const char* const kHsmcClash =
    "HSMC-A and HSMC-B cannot have the same prefix name when both connect to the same type of daughter boards.";

class NevilotPage : public BoardPageFixture<TFormNevilot> {
protected:
    // Answers the save dialog with saved.cfg before clicking Save, then returns the file's bytes
    // so two saves can be compared byte for byte.
    std::string Saved()
    {
        script->AnswerFile(dir + "saved.cfg");
        page->ButtonSave->Click();
        return ReadFile(dir + "saved.cfg");
    }
    // Looks the check box up by its control name and sets its state.
    void Tick(const char* Box, bool Ticked) { ControlOf<TCheckBox>(page, Box)->SetChecked(Ticked); }
};
}  // namespace

TEST_F(NevilotPage, NeverReadsOrWritesDefaultCfg)
{
    // A Nevilot record in default.cfg is not shown at start...
    NEVILOT_CONFIG record{};
    record.BoardId = MAINBOARD_NEVILOT;
    record.Size = sizeof record;
    std::strcpy(record.szProjectName, "FROM_FILE");
    // The file holds the record's raw bytes, so any difference after the page closes would show
    // that the page wrote to it.
    const std::string file(reinterpret_cast<const char*>(&record), sizeof record);
    WriteFile(dir + "default.cfg", file);
    // The constructor leaves the new window in FormMain, which the following lines use without
    // assigning it.
    new TFormMain(nullptr);
    FormMain->OpenBoard(MAINBOARD_NEVILOT);
    page = dynamic_cast<TFormNevilot*>(FormMain->OpenPage());
    ASSERT_NE(page, nullptr);
    // The page shows its own project name rather than FROM_FILE, so the record in the file was not
    // read.
    EXPECT_EQ(page->EditProjectName->Text(), "NEVILOT");
    EXPECT_EQ(page->Color(), TColor(clBtnFace));
    EXPECT_EQ(FormMain->ClientWidth(), 806);
    EXPECT_EQ(FormMain->ClientHeight(), 474);
    EXPECT_EQ(page->ButtonMainBoardSelect->Name(), "Button1");
    EXPECT_EQ(page->ButtonMainBoardSelect->Parent(), page->Panel1);
    EXPECT_EQ(page->ButtonDefaultSetting, nullptr);

    // ... nor written when the page goes, whichever way.
    page->EditProjectName->SetText("CHANGED");
    // With an edited name, the page is left by Exit, by reopening the same board, by switching to
    // another board and by deleting the main window; none of these rewrites the file.
    page->ButtonExit->Click();
    FormMain->OpenBoard(MAINBOARD_NEVILOT);
    FormMain->OpenBoard(MAINBOARD_TRESSOLIN);
    delete FormMain;
    EXPECT_EQ(ReadFile(dir + "default.cfg"), file);
    DeleteFile(dir + "default.cfg");
    Open(MAINBOARD_NEVILOT);
    delete FormMain;
    // With no default.cfg present, opening and closing the page must not create one either.
    EXPECT_FALSE(FileExists(dir + "default.cfg"));
}

TEST_F(NevilotPage, BoxesWithoutAFieldKeepNothingAndStoredOnlyFlagsAddNoGroup)
{
    Open(MAINBOARD_NEVILOT);
    const std::string defaults = Saved();
    // These three boxes have no field in the record, so ticking them leaves the saved bytes equal
    // to the defaults.
    for (const char* box : {"CheckBox2", "CheckBoxProgSoc", "CheckBox6"})
        Tick(box, true);
    EXPECT_EQ(Saved(), defaults);

    Tick("CheckBoxDDR3", true);
    Tick("CheckBoxEthernet", true);
    const std::string saved = Saved();
    // The saved file is the record laid out byte for byte, so a field's offset indexes its flag in
    // the string.
    EXPECT_EQ(saved[offsetof(NEVILOT_CONFIG, bDDR3)], 1);
    EXPECT_EQ(saved[offsetof(NEVILOT_CONFIG, bEthernet)], 1);
    // Generate returns the texts of the boxes it showed; an empty list means it succeeded without
    // any box.
    EXPECT_TRUE(Generate("NEVILOT").empty());  // no box after success
    ExpectProjectAsGolden(ProjectFolder("NEVILOT"), "NEVILOT", false);
}

TEST_F(NevilotPage, SameCardOnBothPortsNeedsDifferentPrefixes)
{
    // Each case picks cards for both ports and sets their prefixes; an empty message means
    // validation must pass.
    const struct {
        uint8_t a;
        const char* prefixA;
        uint8_t b;
        const char* prefixB;
        const char* message;  // empty: passes
    } cases[] = {
        {DAUGHTER_DVI, "", DAUGHTER_DVI, "", kHsmcClash},
        {DAUGHTER_HSMC_DEFAULT_XCVR, "P_", DAUGHTER_HSMC_DEFAULT_XCVR, "P_", kHsmcClash},
        {DAUGHTER_DVI, "A_", DAUGHTER_DVI, "B_", ""},
        {DAUGHTER_DVI, "P_", DAUGHTER_NET, "P_", ""},
    };
    Open(MAINBOARD_NEVILOT);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Cleared for each case so the logged messages belong to this case alone.
        script->Clear();
        Pick("ComboBoxPortA", c.a);
        Pick("ComboBoxPortB", c.b);
        ControlOf<TEdit>(page, "EditPrefixPortA")->SetText(c.prefixA);
        ControlOf<TEdit>(page, "EditPrefixPortB")->SetText(c.prefixB);
        // !*c.message is true for an empty message, so validation must succeed exactly when no
        // message is expected.
        EXPECT_EQ(page->ValidateInput(true), !*c.message);
        EXPECT_EQ(script->MessageTexts(), *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

TEST_F(NevilotPage, ProjectWithTheDdr2ModuleAndCardsOnBothPorts)
{
    Open(MAINBOARD_NEVILOT);
    Tick("CheckBoxDDR2", true);
    Tick("CheckBoxPciBus", true);
    Pick("ComboBoxPortA", DAUGHTER_HSMC_DEFAULT_XCVR);
    ControlOf<TEdit>(page, "EditPrefixPortA")->SetText("A_");
    Pick("ComboBoxPortB", DAUGHTER_DVI);
    // The memory socket and port B share four FPGA pins.
    EXPECT_EQ(Generate("NEVILOT_CARDS"),
              std::vector<std::string>{"PIN_C6 is assigned to mem_a[15] and DVI_TX_ISEL.\r\n"
                                       "PIN_AF24 is assigned to mem_dq[51] and DVI_RX_D[23].\r\n"
                                       "PIN_AF25 is assigned to mem_dm[7] and DVI_RX_HS.\r\n"
                                       "PIN_AE21 is assigned to mem_dq[58] and DVI_RX_D[21].\r\n"
                                       "Quartus will not fit this project until each pin has one signal: untick one "
                                       "of the components or choose another card."});
    // The project is still written after the clash message and must match its golden files.
    ExpectProjectAsGolden(ProjectFolder("NEVILOT_CARDS"), "NEVILOT_CARDS", false);
    // The module's pins on the socket, the port-B card without a prefix.
    const std::string qsf = Qsf("NEVILOT_CARDS");
    EXPECT_NE(qsf.find("-to mem_dq[0]"), std::string::npos);
    // Port A's card pins carry the A_ prefix; port B's DVI card has none, so its names start with
    // DVI_.
    EXPECT_NE(qsf.find("-to A_CLKIN0\r\n"), std::string::npos);
    EXPECT_NE(qsf.find("-to DVI_"), std::string::npos);
}
