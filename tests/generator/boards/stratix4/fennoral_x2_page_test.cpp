// The Fennoral X2 page driven through its controls: one page, two FPGAs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generator/boards/stratix4/Ui_fennoral_x2.h"
#include "generator/core/DaughterBoard.h"
#include "tests/generator/boards/stratix4/ProjectGoldens.h"
#include "tests/generator/boards/stratix4/RecordPageFixture.h"

namespace {
class FennoralX2Page : public RecordPageFixture<TFormFennoral_X2, FENNORAL_X2_CONFIG> {
protected:
    void SetUp() override
    {
        RecordPageFixture::SetUp();
        Open(MAINBOARD_FENNORAL_X2);
    }
    void ShowFpga(int f)
    {
        page->ComboBoxFPGA->SetItemIndex(f);
        page->ComboBoxFPGA->Click();
    }
    TCheckBox* Box(const char* Key) { return ControlOf<TCheckBox>(page, std::string("CheckBox") + Key); }
};
}  // namespace

// The page keeps its dialog frame and caption inside the main window, which
// takes the page's size with the frame.
TEST_F(FennoralX2Page, ShownInItsOwnFrame)
{
    EXPECT_EQ(page->BorderStyle(), bsDialog);
    EXPECT_EQ(page->Caption(), "FormFennoral_X2");
    EXPECT_EQ(page->ClientWidth(), 789);
    EXPECT_EQ(page->ClientHeight(), 723);
    EXPECT_GT(page->Width(), 789);
    EXPECT_GT(page->Height(), 723 + 10);  // the caption bar
    EXPECT_EQ(FormMain->ClientWidth(), page->Width());
    EXPECT_EQ(FormMain->ClientHeight(), page->Height());
    EXPECT_EQ(page->Left(), 0);
    EXPECT_EQ(page->Top(), 0);
    EXPECT_EQ(page->Color(), clBtnFace);
    EXPECT_EQ(page->ButtonMainBoardSelect->Parent(), page->Panel1);
    EXPECT_EQ(page->ButtonDefaultSetting, nullptr);
    ExpectAPartUnderEveryFrame();
}

TEST_F(FennoralX2Page, EachFpgaKeepsItsOwnConfiguration)
{
    EXPECT_EQ(page->EditProjectName->Text(), "F1_FENNORAL");
    Box("LED")->SetChecked(false);
    ShowFpga(1);
    EXPECT_EQ(page->CurrentFpgaIndex(), 1);
    EXPECT_EQ(page->EditProjectName->Text(), "F2_FENNORAL");
    EXPECT_TRUE(Box("LED")->Checked());
    Box("DDR2")->SetChecked(true);
    Pick("ComboBoxHSMC_C", DAUGHTER_DVI);
    page->Slots()[2].Prefix->SetText("DVI_");
    ShowFpga(0);
    EXPECT_FALSE(Box("LED")->Checked());
    EXPECT_FALSE(Box("DDR2")->Checked());
    EXPECT_EQ(Card("ComboBoxHSMC_C"), 0);

    const FENNORAL_X2_CONFIG saved = Saved();
    EXPECT_EQ(saved.F[0].bLED, 0);
    EXPECT_EQ(saved.F[1].bLED, 1);
    EXPECT_EQ(saved.F[1].bDDR2, 1);
    EXPECT_EQ(saved.F[1].nHSMCDaughterId[2], DAUGHTER_DVI);
    EXPECT_STREQ(saved.F[1].szHSMCPrefixName[2], "DVI_");
    EXPECT_STREQ(saved.F[1].szProjectName, "F2_FENNORAL");

    // A file loaded while FPGA 2 is shown shows FPGA 2's part of it.
    FENNORAL_X2_CONFIG other = saved;
    other.F[1].bSma = 0;
    std::strcpy(other.F[1].szProjectName, "SECOND");
    ShowFpga(1);
    LoadRecord(other);
    EXPECT_TRUE(script->MessageTexts().empty());
    EXPECT_EQ(page->EditProjectName->Text(), "SECOND");
    EXPECT_FALSE(Box("Sma")->Checked());
    EXPECT_EQ(Card("ComboBoxHSMC_C"), DAUGHTER_DVI);

    // Closing the page keeps both configurations, the one shown with its
    // last changes.
    Box("Fan")->SetChecked(false);
    FormMain->DestroyBoardForms();
    FENNORAL_X2_CONFIG kept{};
    const std::string bytes = ReadFile(dir + "default.cfg");
    ASSERT_EQ(bytes.size(), sizeof kept);
    std::memcpy(&kept, bytes.data(), sizeof kept);
    EXPECT_STREQ(kept.F[1].szProjectName, "SECOND");
    EXPECT_EQ(kept.F[1].bFan, 0);
    EXPECT_EQ(kept.F[0].bFan, 1);
    EXPECT_EQ(kept.F[0].bLED, 0);
}

// The board gives the temperature sensor's clock, the LCD's power and
// backlight and the shared I2C bus one pin; those components are ticked by
// default.
const char* const kSharedP4 =
    "PIN_P4 is assigned to TEMP_CLK, LCD_PWR_ON, LCD_BL_ON, I2C_SDA and I2C_SCL. Quartus will not fit this "
    "project until each pin has one signal: untick one of the components or choose another card.";

// Generate writes the project of the FPGA shown, under its own name; no box
// follows but the shared pin's. FPGA 2 carries a card and the memory module.
TEST_F(FennoralX2Page, GenerateWritesTheShownFpgasProject)
{
    EXPECT_EQ(Generate("F1_FENNORAL"), std::vector<std::string>{kSharedP4});
    ExpectProjectAsGolden(ProjectFolder("F1_FENNORAL"), "F1_FENNORAL", false);

    ShowFpga(1);
    Pick("ComboBoxHSMC_C", DAUGHTER_DVI);
    Pick("ComboBoxHSMC_D", DAUGHTER_DVI);
    page->Slots()[3].Prefix->SetText("D_");
    Box("DDR2")->SetChecked(true);
    Box("DDR2")->Click();
    EXPECT_EQ(Generate("F2_FENNORAL"), std::vector<std::string>{kSharedP4});
    EXPECT_EQ(ProjectFolder("F2_FENNORAL"), dir + "CodeGenerated/FENNORAL_X2/F2_FENNORAL/");
    ExpectProjectAsGolden(ProjectFolder("F2_FENNORAL"), "F2_FENNORAL", false);
    const std::string qsf = Qsf("F2_FENNORAL");
    EXPECT_NE(qsf.find("-to mem_"), std::string::npos);
    EXPECT_NE(qsf.find("-to D_"), std::string::npos);
    // FPGA 1's project was not touched by FPGA 2's choices.
    EXPECT_EQ(Saved().F[0].bDDR2, 0);
}

TEST_F(FennoralX2Page, SameCardsNeedDifferentPrefixes)
{
    Pick("ComboBoxHSMC_B", DAUGHTER_DVI);
    Pick("ComboBoxHSMC_D", DAUGHTER_DVI);
    Generate("CLASH");
    EXPECT_EQ(script->MessageTexts(), (std::vector<std::string>{"HSMC-B and HSMC-D cannot have the same prefix name "
                                                                "when both connect to the same type of daughter "
                                                                "boards."}));
    page->Slots()[3].Prefix->SetText("D_");
    EXPECT_EQ(Generate("CLASH"), std::vector<std::string>{kSharedP4});
}

TEST_F(FennoralX2Page, RecordsWithTheReservedFlagSetAreRefused)
{
    const FENNORAL_X2_CONFIG good = Saved();
    for (int f : {0, 1}) {
        SCOPED_TRACE(f);
        FENNORAL_X2_CONFIG bad = good;
        std::strcpy(bad.F[0].szProjectName, "REFUSED");
        bad.F[f].bMax2 = 1;
        LoadRecord(bad);
        EXPECT_EQ(script->MessageTexts(), (std::vector<std::string>{"Failed to load setting"}));
        EXPECT_EQ(page->EditProjectName->Text(), "F1_FENNORAL");
    }
}

// A board type the one-row combo cannot show is generated as the device of
// the row it shows, and saved so; cards the list does not offer leave each
// FPGA's combos on the cards shown.
TEST_F(FennoralX2Page, ABoardTypeAndCardsItCannotShowAreShownAsTheControlsStand)
{
    Pick("ComboBoxHSMC_A", DAUGHTER_DVI);
    FENNORAL_X2_CONFIG record = Saved();
    std::strcpy(record.F[0].szProjectName, "ODD");
    record.BoardType = 1;
    record.F[0].nHSMCDaughterId[0] = 200;
    record.F[1].nHSMCDaughterId[0] = DAUGHTER_SFP;
    LoadRecord(record);
    EXPECT_TRUE(script->MessageTexts().empty());
    EXPECT_EQ(page->EditProjectName->Text(), "ODD");
    EXPECT_EQ(Card("ComboBoxHSMC_A"), DAUGHTER_DVI);
    ShowFpga(1);
    EXPECT_EQ(Card("ComboBoxHSMC_A"), DAUGHTER_DVI);
    ShowFpga(0);
    Generate("ODD");
    EXPECT_NE(Qsf("ODD").find("DEVICE EP4SGX230KF40C2\r\n"), std::string::npos);
    const FENNORAL_X2_CONFIG saved = Saved();
    EXPECT_EQ(saved.BoardType, 0);
    EXPECT_EQ(saved.F[0].nHSMCDaughterId[0], DAUGHTER_DVI);
    EXPECT_EQ(saved.F[1].nHSMCDaughterId[0], DAUGHTER_DVI);
}

// A component ticked from the keyboard or by an assistive tool shows or
// hides its frame on the picture, as a click does.
TEST_F(FennoralX2Page, FramesFollowBoxesTickedWithoutTheMouse)
{
    auto shown = [&](const char* name) { return ControlOf<TControl>(page, name)->Visible(); };
    ASSERT_TRUE(Box("LED")->Checked());
    ASSERT_TRUE(shown("ShapeLED"));
    ToggleByAssistiveTool(Box("LED"));
    EXPECT_FALSE(Box("LED")->Checked());
    EXPECT_FALSE(shown("ShapeLED"));
    PressSpace(Box("LED"));
    EXPECT_TRUE(shown("ShapeLED"));
    ASSERT_FALSE(Box("DDR2")->Checked());
    PressSpace(Box("DDR2"));
    EXPECT_TRUE(shown("ShapeDDR2"));
    ToggleByAssistiveTool(Box("DDR2"));
    EXPECT_FALSE(shown("ShapeDDR2"));
}
