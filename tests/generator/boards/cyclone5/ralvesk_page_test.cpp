// The Ralvesk page driven through its controls, with scripted dialogs: the
// displays that follow the GPIO card, the notice after Generate and the
// two-loop batch.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "generator/boards/cyclone5/Ui_ralvesk.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/Ui_selector.h"
#include "platform/base/Format.h"
#include "platform/qt/Graphics.h"
#include "tests/support/BoardPageFixture.h"

namespace {
using RalveskPage = BoardPageFixture<TFormRalvesk>;

// The second box Generate shows when a GPIO card is chosen; it is compared byte for byte, CR LF
// line ends included.
const char* const kNotice =
    "Please note that the 2x20 GPIO header share FPGA pins with HEX2/HEX3.\r\n"
    "Before you use the GPIO header, be sure to follow the procedures listed\r\n"
    "below to avoid any hardware damage.\r\n"
    "1. Erase the default code.\r\n"
    "2. Switch the S1/S2 dip switch to the OFF position.\r\n";

// A valid record named LOADED with only SEG7 ticked, the given GPIO and HSMC cards, and the
// prefixes G_ and H_.
RALVESK_CONFIG Record(uint8_t gpio, uint8_t hsmc)
{
    RALVESK_CONFIG c{};
    c.BoardId = MAINBOARD_RALVESK;
    c.Size = sizeof c;
    std::strcpy(c.szProjectName, "LOADED");
    c.bSeg7 = 1;
    c.nGpioDaughterId = gpio;
    std::strcpy(c.szGpioPrefixName, "G_");
    c.nHsmcDaughterId = hsmc;
    std::strcpy(c.szHSMCPrefixName, "H_");
    return c;
}
}  // namespace

class RalveskDisplays : public RalveskPage {
protected:
    // Caption, frames and switch picture show Displays (4 or 2) 7-segment displays.
    void ExpectDisplays(int Displays)
    {
        EXPECT_EQ(ControlOf<TCheckBox>(page, "CheckBoxSeg7")->Caption(), Format("7-Segment x %d", Displays));
        // IsAllHexAvailable is true only when all four displays can be used.
        EXPECT_EQ(page->IsAllHexAvailable(), Displays == 4);
        const bool ticked = ControlOf<TCheckBox>(page, "CheckBoxSeg7")->Checked();
        // Each display count has its own frame. Only the frame for the current count shows, and
        // only while SEG7 is ticked; unticked, both are hidden.
        EXPECT_EQ(ControlOf<TShape>(page, "ShapeSeg7")->Visible(), ticked && Displays == 4);
        EXPECT_EQ(ControlOf<TShape>(page, "ShapeSeg7_x2")->Visible(), ticked && Displays == 2);
        const QImage shown = page->ImageHex->Picture()->Bitmap()->Image();
        // QImage equality compares the pixels, so the picture must be exactly the resource bitmap
        // for that count.
        EXPECT_TRUE(shown == LoadResourceImage(Displays == 4 ? "RALVESK_HEX_x4_BITMAP" : "RALVESK_HEX_x2_BITMAP"));
    }
};

TEST_F(RalveskDisplays, FirstStartWithFourDisplays)
{
    Open(MAINBOARD_RALVESK);
    EXPECT_EQ(FormMain->ClientWidth(), 796);
    EXPECT_EQ(FormMain->ClientHeight(), 529);
    EXPECT_EQ(page->EditProjectName->Text(), "RALVESK");
    EXPECT_FALSE(ControlOf<TCheckBox>(page, "CheckBoxXcvrSma")->Checked());
    EXPECT_FALSE(ControlOf<TCheckBox>(page, "CheckBoxSi5338_I2C")->Checked());
    EXPECT_TRUE(ControlOf<TCheckBox>(page, "CheckBoxADC")->Checked());
    EXPECT_FALSE(ControlOf<TShape>(page, "ShapeXcvrSma2")->Visible());
    // Both card combos start on row 0; GPIO offers 7 rows and HSMC 24.
    EXPECT_EQ(Card("ComboBoxGpio"), 0);
    EXPECT_EQ(Card("ComboBoxHSMC"), 0);
    EXPECT_EQ(ControlOf<TComboBox>(page, "ComboBoxGpio")->Items()->Count(), 7);
    EXPECT_EQ(ControlOf<TComboBox>(page, "ComboBoxHSMC")->Items()->Count(), 24);
    ExpectDisplays(4);
    for (const char* mark : {"ShapeKOBRENN23", "Shape1", "Shape2"})
        EXPECT_TRUE(ControlOf<TShape>(page, mark)->Visible()) << mark;
}

// A card on the header takes HEX2 and HEX3: the page offers two displays and
// tells after Generate how to prepare the board.
TEST_F(RalveskDisplays, GpioCardLeavesTwoDisplaysAndBringsTheNotice)
{
    Open(MAINBOARD_RALVESK);
    // A GPIO card takes HEX2 and HEX3, so caption, picture and frame switch to two displays.
    Pick("ComboBoxGpio", DAUGHTER_FERRISK);
    ExpectDisplays(2);
    // Unticking SEG7 keeps the count at two; only the frames are hidden.
    ControlOf<TCheckBox>(page, "CheckBoxSeg7")->SetChecked(false);
    ExpectDisplays(2);
    ControlOf<TCheckBox>(page, "CheckBoxSeg7")->SetChecked(true);
    const auto shown = Generate("WITH_GPIO");
    // Two boxes: the success box, then the notice.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], kNotice);
    const std::string qsf = Qsf("WITH_GPIO");
    // HEX1 is still assigned, while HEX2 and HEX3 are not.
    EXPECT_NE(qsf.find("-to HEX1[6]"), std::string::npos);
    EXPECT_EQ(qsf.find("-to HEX2[0]"), std::string::npos);

    // Going back to no card restores four displays, and Generate shows only the success box again.
    Pick("ComboBoxGpio", 0);
    ExpectDisplays(4);
    EXPECT_EQ(Generate("WITHOUT_GPIO").size(), 1u);
    EXPECT_NE(Qsf("WITHOUT_GPIO").find("-to HEX3[6]"), std::string::npos);

    // A loaded card and the defaults set the displays as well.
    LoadRecord(Record(DAUGHTER_HUDREXA, DAUGHTER_HSMC_DEFAULT));
    // A loaded record sets the card and both prefixes, and the displays follow the loaded card
    // just as they follow a pick.
    EXPECT_EQ(Card("ComboBoxGpio"), DAUGHTER_HUDREXA);
    EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixGpio")->Text(), "G_");
    EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixHSMC")->Text(), "H_");
    ExpectDisplays(2);
    // Default Setting clears the GPIO card, which brings the four displays back.
    page->ButtonDefaultSetting->Click();
    EXPECT_EQ(Card("ComboBoxGpio"), 0);
    ExpectDisplays(4);
}

TEST_F(RalveskPage, DefaultCardsOfTheHsmcConnectorTakeTheDefaultPrefix)
{
    Open(MAINBOARD_RALVESK);
    const struct {
        uint8_t card;
        const char* prefix;
        const char* signal;
    } cases[] = {
        {DAUGHTER_HSMC_DEFAULT, "", "-to HSMC_CLKIN0\r\n"},
        {DAUGHTER_HSMC_DEFAULT_XCVR, "", "-to HSMC_CLKIN0\r\n"},
        {DAUGHTER_HSMC_DEFAULT, "MY_", "-to MY_CLKIN0\r\n"},
        {DAUGHTER_HSMC_DEBUG, "", "-to HSM_CLKIN0\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signal);
        Pick("ComboBoxHSMC", c.card);
        ControlOf<TEdit>(page, "EditPrefixHSMC")->SetText(c.prefix);
        ASSERT_EQ(Generate("PREFIX").size(), 1u);
        EXPECT_NE(Qsf("PREFIX").find(c.signal), std::string::npos);
    }
}

// Change Main Board runs the board selector (its button is bound).
TEST_F(RalveskPage, ChangeMainBoardRunsTheSelector)
{
    Open(MAINBOARD_RALVESK);
    bool selector = false;
    // WhenModal runs the lambda on the modal form that opens; it records whether that form is the
    // board selector and cancels it.
    WhenModal([&](TForm* modal) {
        selector = dynamic_cast<TFormBoardSelector*>(modal) != nullptr;
        static_cast<TFormBoardSelector*>(modal)->ButtonCancel->Click();
    });
    page->ButtonMainBoardSelect->Click();
    // ProcessMessages lets the queued modal and its handler run before the checks. After Cancel,
    // the Ralvesk page is still the open page.
    Application->ProcessMessages();
    EXPECT_TRUE(selector);
    EXPECT_EQ(FormMain->OpenPage(), page);
}

// Left Ctrl: one project per HSMC card, the first without one, each with the
// user's GPIO card; then one per GPIO card without an HSMC card. The page is
// as before afterwards.
TEST_F(RalveskPage, BatchMakesTheHsmcProjectsThenTheGpioProjects)
{
    Open(MAINBOARD_RALVESK);
    // The user's own choices and GPIO prefix, which the batch must use for its HSMC projects and
    // restore afterwards.
    Pick("ComboBoxGpio", DAUGHTER_WYSTRANE);
    Pick("ComboBoxHSMC", DAUGHTER_DVI);
    ControlOf<TEdit>(page, "EditPrefixGpio")->SetText("W_");
    SetKeyDown(VK_LCONTROL, true);
    const unsigned beeps = BeepCount();
    // The batch shows no box; it only beeps once when done.
    EXPECT_TRUE(Generate("MINE").empty());
    EXPECT_EQ(BeepCount(), beeps + 1);

    // Every entry in the MINE folder, by file name, is one project folder the batch made.
    std::set<std::string> made;
    for (const auto& entry : std::filesystem::directory_iterator(ProjectFolder("MINE")))
        made.insert(entry.path().filename().string());
    std::set<std::string> expected;
    // The expected names come from each slot's list: HSMC rows from 0, so "None" is included, and
    // GPIO rows from 1. 24 HSMC rows plus 6 GPIO cards give the 30 checked below.
    for (const TCardSlot& slot : page->Slots())
        for (int row = slot.Combo->Name() == "ComboBoxHSMC" ? 0 : 1; row < *slot.List->Count; ++row)
            expected.insert(Format(slot.Combo->Name() == "ComboBoxHSMC" ? "RALVESK_HSMC_%s" : "RALVESK_GPIO_%s",
                                   BoardShortName(slot.List->Ids[row]).c_str()));
    EXPECT_EQ(made.size(), 30u);
    EXPECT_EQ(made, expected);

    auto qsf = [&](const std::string& name) { return ReadFile(ProjectFolder("MINE") + name + "/" + name + ".qsf"); };
    // The HSMC project without a card keeps the user's GPIO card and W_ prefix and has no HSMC
    // section.
    const std::string none = qsf("RALVESK_HSMC_None");
    EXPECT_NE(none.find("# GPIO, GPIO connect to " + BoardName(DAUGHTER_WYSTRANE)), std::string::npos);
    EXPECT_NE(none.find("-to W_"), std::string::npos);
    EXPECT_EQ(none.find("# HSMC"), std::string::npos);
    // A GPIO project carries its own card and no HSMC card, even though the user had DVI chosen.
    const std::string gpio = qsf("RALVESK_GPIO_FERRISK");
    EXPECT_NE(gpio.find("# GPIO, GPIO connect to " + BoardName(DAUGHTER_FERRISK)), std::string::npos);
    EXPECT_EQ(gpio.find("# HSMC"), std::string::npos);
    // In the batch, the default HSMC card still takes the default HSMC_ prefix.
    EXPECT_NE(qsf("RALVESK_HSMC_HSMC_Default").find("-to HSMC_CLKIN0"), std::string::npos);

    // The page shows the user's name, cards and prefix again after the batch.
    EXPECT_EQ(page->EditProjectName->Text(), "MINE");
    EXPECT_EQ(Card("ComboBoxGpio"), DAUGHTER_WYSTRANE);
    EXPECT_EQ(Card("ComboBoxHSMC"), DAUGHTER_DVI);
    EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixGpio")->Text(), "W_");
}

// A failed project is told and ends the batch: no later HSMC project and no
// GPIO project is made.
TEST_F(RalveskPage, BatchReportsTheProjectThatFailedAndStops)
{
    Open(MAINBOARD_RALVESK);
    // A plain file named like the DVI project's folder makes that project fail.
    std::filesystem::create_directories(ProjectFolder("RALVESK"));
    WriteFile(ProjectFolder("RALVESK") + "RALVESK_HSMC_DVI", "x");
    SetKeyDown(VK_LCONTROL, true);
    const auto shown = Generate("RALVESK");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "Failed to generate Quartus project: RALVESK_HSMC_DVI.qpf.");
    // The "None" project, made before DVI, exists; NET and the GPIO projects were never made.
    EXPECT_TRUE(FileExists(ProjectFolder("RALVESK") + "RALVESK_HSMC_None/RALVESK_HSMC_None.v"));
    EXPECT_FALSE(DirectoryExists(ProjectFolder("RALVESK") + "RALVESK_HSMC_NET"));
    EXPECT_FALSE(DirectoryExists(ProjectFolder("RALVESK") + "RALVESK_GPIO_GPIO_Default"));
    // The project name shown is restored even after a failed batch.
    EXPECT_EQ(page->EditProjectName->Text(), "RALVESK");
}

// The default project and one with a card on each connector against their
// golden files.
TEST_F(RalveskPage, GeneratedProjectsMatchTheGoldenFiles)
{
    Open(MAINBOARD_RALVESK);
    // Three golden projects: the defaults, the default GPIO card alone and the default HSMC card
    // alone.
    GenerateAndCompare("RALVESK");
    Pick("ComboBoxGpio", DAUGHTER_GPIO_DEFAULT);
    GenerateAndCompare("RALVESK_GPIO");
    Pick("ComboBoxGpio", 0);
    Pick("ComboBoxHSMC", DAUGHTER_HSMC_DEFAULT);
    GenerateAndCompare("RALVESK_HSMC");
}
