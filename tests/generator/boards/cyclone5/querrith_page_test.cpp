// The Querrith page driven through its controls, with scripted dialogs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generator/boards/cyclone5/Ui_querrith.h"
#include "tests/support/BoardPageFixture.h"

namespace {
using QuerrithPage = BoardPageFixture<TFormQuerrith>;

QUERRITH_CONFIG Record(uint8_t bbb, const char* prefix = "")
{
    QUERRITH_CONFIG c{};
    c.BoardId = MAINBOARD_QUERRITH;
    c.Size = sizeof c;
    std::strcpy(c.szProjectName, "LOADED");
    c.bLED = 1;
    c.nBBBMode = bbb;
    std::strcpy(c.szBBBPrefixName, prefix);
    return c;
}
}  // namespace

// Opening the page with no saved record shows its built-in defaults: seventeen component boxes
// ticked, MIPI and DDR3 unticked, and BBB on "None" with both header frames hidden and an empty
// prefix.
TEST_F(QuerrithPage, FirstStartShowsTheDefaults)
{
    Open(MAINBOARD_QUERRITH);
    EXPECT_EQ(FormMain->ClientWidth(), 794);
    EXPECT_EQ(FormMain->ClientHeight(), 517);
    EXPECT_TRUE(page->ButtonMainBoardSelect->Visible());
    EXPECT_EQ(page->EditProjectName->Text(), "QUERRITH");
    // Each box is looked up by "CheckBox" plus its key, and the key is streamed into the failure
    // so a wrong default names its control.
    for (const char* key : {"OSC", "LED", "Button", "CapButton", "Switch", "HdmiTx", "TempSensor", "GSensor", "Usb",
                            "Ethernet", "SdCard", "Flash", "Audio", "SmaADC", "LightSensor", "HumiditySensor",
                            "PowerMonitor"})
        EXPECT_TRUE(ControlOf<TCheckBox>(page, std::string("CheckBox") + key)->Checked()) << key;
    for (const char* key : {"MIPI", "DDR3"})
        EXPECT_FALSE(ControlOf<TCheckBox>(page, std::string("CheckBox") + key)->Checked()) << key;
    for (const char* frame : {"ShapeGsensor", "ShapeSMA_ADC", "ShapeSdCard", "ShapeLightSensor", "ShapeKOBRENN23"})
        EXPECT_TRUE(ControlOf<TShape>(page, frame)->Visible()) << frame;
    TComboBox* bbb = ControlOf<TComboBox>(page, "ComboBoxBBB");
    // The BBB list has ten rows; only the first two and the last are checked by text, and row 0
    // ("None") is the starting choice.
    ASSERT_EQ(bbb->Items()->Count(), 10);
    EXPECT_EQ(bbb->Items()->Strings(0), "None");
    EXPECT_EQ(bbb->Items()->Strings(1), "Default");
    EXPECT_EQ(bbb->Items()->Strings(9), "BBB Mode 7");
    EXPECT_EQ(bbb->ItemIndex(), 0);
    EXPECT_FALSE(ControlOf<TShape>(page, "ShapeBBB_P8")->Visible());
    EXPECT_FALSE(ControlOf<TShape>(page, "ShapeBBB_P9")->Visible());
    EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixBBB")->Text(), "");
    ExpectAPartUnderEveryFrame();
}

// Every BBB row but "None" shows both frames and writes the same pins; the
// BBB prefix names none of them, and "SMA ADC" changes no file.
TEST_F(QuerrithPage, BbbModesPrefixAndSmaAdc)
{
    Open(MAINBOARD_QUERRITH);
    TComboBox* bbb = ControlOf<TComboBox>(page, "ComboBoxBBB");
    // The prefix is typed before any mode is picked; it has to survive every later pick and still
    // appear nowhere in the generated .qsf.
    ControlOf<TEdit>(page, "EditPrefixBBB")->SetText("CAPE_");
    std::string first;
    // Rows 1, 2 and 9 cover "Default", the row after it and the last row. Each pass regenerates
    // "BBB" into the same folder, so the files of one pass overwrite those of the one before.
    for (int row : {1, 2, 9}) {
        SCOPED_TRACE(row);
        bbb->SetItemIndex(row);
        // The test follows each SetItemIndex with Click, the way a user's pick reaches the page,
        // and only then checks the frames.
        bbb->Click();
        EXPECT_TRUE(ControlOf<TShape>(page, "ShapeBBB_P8")->Visible());
        EXPECT_TRUE(ControlOf<TShape>(page, "ShapeBBB_P9")->Visible());
        ASSERT_EQ(Generate("BBB").size(), 1u);
        const std::string qsf = Qsf("BBB");
        // The pair PIN_W18 and GPIO0_D[0] is one sample of the BBB pin assignments, expected in
        // every mode.
        EXPECT_NE(qsf.find("PIN_W18 -to GPIO0_D[0]"), std::string::npos);
        EXPECT_EQ(qsf.find("CAPE_"), std::string::npos);
        // first is filled only on the first pass (row 1), so row 1 is compared with itself and
        // rows 2 and 9 must write the same .v as row 1.
        if (first.empty())
            first = ReadFile(ProjectFolder("BBB") + "BBB.v");
        EXPECT_EQ(ReadFile(ProjectFolder("BBB") + "BBB.v"), first);
    }
    // Changing the mode never clears or rewrites the prefix edit.
    EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixBBB")->Text(), "CAPE_");
    bbb->SetItemIndex(0);
    bbb->Click();
    EXPECT_FALSE(ControlOf<TShape>(page, "ShapeBBB_P8")->Visible());
    ASSERT_EQ(Generate("NOBBB").size(), 1u);
    // Without a BBB mode no GPIO0_D pin is assigned at all.
    EXPECT_EQ(Qsf("NOBBB").find("GPIO0_D"), std::string::npos);

    // files joins the .qsf, .v, .sdc and .htm of NOBBB, each passed through MaskDates, into one
    // string; the .qpf is not part of the comparison.
    auto files = [&] {
        std::string all;
        for (const char* ext : {".qsf", ".v", ".sdc", ".htm"})
            all += MaskDates(ReadFile(ProjectFolder("NOBBB") + "NOBBB" + ext));
        return all;
    };
    const std::string withSma = files();
    TCheckBox* sma = ControlOf<TCheckBox>(page, "CheckBoxSmaADC");
    // Unticking SMA ADC hides its frame, yet regenerating must give exactly the files made with it
    // ticked.
    sma->SetChecked(false);
    EXPECT_FALSE(ControlOf<TShape>(page, "ShapeSMA_ADC")->Visible());
    ASSERT_EQ(Generate("NOBBB").size(), 1u);
    EXPECT_EQ(files(), withSma);
}

// Loading keeps the record's BBB prefix, but the edit shows it only when the loaded mode is not 0.
// Saving afterwards writes what the edit holds together with the mode of the last loaded record.
TEST_F(QuerrithPage, BbbPrefixIsKeptAndShownOnlyWithABbbMode)
{
    Open(MAINBOARD_QUERRITH);
    // Both records carry "KEPT_"; mode 3 shows it, while mode 0 leaves the edit empty.
    const struct {
        uint8_t bbb;
        const char* shown;
    } cases[] = {{3, "KEPT_"}, {0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.bbb));
        LoadRecord(Record(c.bbb, "KEPT_"));
        // A record with a valid mode loads without any message box.
        EXPECT_TRUE(script->MessageTexts().empty());
        // The combo row equals the stored mode byte, so mode 3 selects row 3.
        EXPECT_EQ(ControlOf<TComboBox>(page, "ComboBoxBBB")->ItemIndex(), c.bbb);
        EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixBBB")->Text(), c.shown);
        EXPECT_EQ(ControlOf<TShape>(page, "ShapeBBB_P9")->Visible(), c.bbb != 0);
    }
    // After the mode-0 load, a prefix typed by hand is saved even though no BBB mode is chosen.
    ControlOf<TEdit>(page, "EditPrefixBBB")->SetText("SAVED_");
    script->AnswerFile(dir + "saved.cfg");
    page->ButtonSave->Click();
    QUERRITH_CONFIG saved;
    const std::string bytes = ReadFile(dir + "saved.cfg");
    // The saved file is the raw structure, exactly sizeof(QUERRITH_CONFIG) bytes, so copying it
    // back field for field reads the record.
    ASSERT_EQ(bytes.size(), sizeof saved);
    std::memcpy(&saved, bytes.data(), sizeof saved);
    EXPECT_STREQ(saved.szBBBPrefixName, "SAVED_");
    EXPECT_EQ(saved.nBBBMode, 0);
}

// A BBB mode outside the ten rows refuses the file whole: nothing of it is
// shown and Generate afterwards works on what the page showed.
TEST_F(QuerrithPage, BbbModeOutsideTheRowsIsRefused)
{
    Open(MAINBOARD_QUERRITH);
    // 10 is one past the last row index (9), and 255 is the largest byte; both must be refused.
    for (uint8_t mode : {uint8_t(10), uint8_t(255)}) {
        SCOPED_TRACE(int(mode));
        LoadRecord(Record(mode, "BAD_"));
        // Exactly one box, the load-failure text, and nothing from the record reaches the page.
        EXPECT_EQ(script->MessageTexts(), std::vector<std::string>{"Failed to load setting"});
        EXPECT_EQ(page->EditProjectName->Text(), "QUERRITH");
        EXPECT_EQ(ControlOf<TComboBox>(page, "ComboBoxBBB")->ItemIndex(), 0);
        // The page's stored record keeps mode 0 as well, not only the combo.
        EXPECT_EQ(page->Config.Config.nBBBMode, 0);
    }
    EXPECT_EQ(Generate("AFTER").size(), 1u);
    // The last box of that Generate is an information box, so generation succeeded after the
    // refused loads.
    EXPECT_EQ(script->Log().back().type, mtInformation);
}

// The page has no card list to batch over: left Ctrl makes the ordinary
// project, with its success box.
TEST_F(QuerrithPage, LeftCtrlIsAnOrdinaryGenerate)
{
    Open(MAINBOARD_QUERRITH);
    // Left Ctrl is held only around Generate and released before the checks.
    SetKeyDown(VK_LCONTROL, true);
    const unsigned beeps = BeepCount();
    const auto shown = Generate("CTRL");
    SetKeyDown(VK_LCONTROL, false);
    // The beep count is unchanged; on the Ralvesk page a left-Ctrl batch beeps once.
    EXPECT_EQ(BeepCount(), beeps);
    ASSERT_EQ(shown.size(), 1u);
    // One box: kSuccess followed by the project folder.
    EXPECT_EQ(shown[0], kSuccess + ProjectFolder("CTRL"));
    EXPECT_TRUE(FileExists(ProjectFolder("CTRL") + "CTRL.v"));
}

// Two golden projects: the defaults, then the "Default" BBB row with DDR3 and MIPI both ticked.
TEST_F(QuerrithPage, GeneratedProjectsMatchTheGoldenFiles)
{
    Open(MAINBOARD_QUERRITH);
    GenerateAndCompare("QUERRITH");
    TComboBox* bbb = ControlOf<TComboBox>(page, "ComboBoxBBB");
    bbb->SetItemIndex(1);
    bbb->Click();
    ControlOf<TCheckBox>(page, "CheckBoxDDR3")->SetChecked(true);
    ControlOf<TCheckBox>(page, "CheckBoxMIPI")->SetChecked(true);
    GenerateAndCompare("QUERRITH_BBB_ALL");
}
