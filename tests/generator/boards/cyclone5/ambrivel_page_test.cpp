// The Ambrivel page driven through its controls, with scripted dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/boards/cyclone5/HpsBoardPage.h"
#include "generator/boards/cyclone5/Ui_ambrivel.h"
#include "generator/core/DaughterBoard.h"
#include "tests/support/BoardPageFixture.h"

namespace {
using AmbrivelPage = BoardPageFixture<TFormAmbrivel>;
}  // namespace

// With no saved record the page opens on its defaults: every component box is ticked except HPS.
TEST_F(AmbrivelPage, FirstStartAndTheArduinoFrames)
{
    Open(MAINBOARD_AMBRIVEL);
    EXPECT_EQ(FormMain->ClientWidth(), 789);
    EXPECT_EQ(FormMain->ClientHeight(), 520);
    EXPECT_TRUE(page->ButtonMainBoardSelect->Visible());
    EXPECT_EQ(page->EditProjectName->Text(), "AMBRIVEL");
    for (const char* key : {"OSC", "LED", "Button", "Switch", "ADC", "Arduino"})
        EXPECT_TRUE(ControlOf<TCheckBox>(page, std::string("CheckBox") + key)->Checked()) << key;
    EXPECT_FALSE(ControlOf<TCheckBox>(page, "CheckBoxHPS")->Checked());
    ExpectAPartUnderEveryFrame();
    EXPECT_TRUE(ControlOf<TShape>(page, "ShapeEPCS")->Visible());
    TCheckBox* arduino = ControlOf<TCheckBox>(page, "CheckBoxArduino");
    // Unticking and then ticking the Arduino box hides and then shows both Arduino frames.
    for (bool ticked : {false, true}) {
        arduino->SetChecked(ticked);
        EXPECT_EQ(ControlOf<TShape>(page, "ShapeArduino_0")->Visible(), ticked);
        EXPECT_EQ(ControlOf<TShape>(page, "ShapeArduino_1")->Visible(), ticked);
    }
}

TEST_F(AmbrivelPage, HpsNoticeAndEightyPinCard)
{
    Open(MAINBOARD_AMBRIVEL);
    ControlOf<TCheckBox>(page, "CheckBoxHPS")->SetChecked(true);
    ControlOf<TEdit>(page, "EditPrefixGpio0")->SetText("AD_");
    // Picking this card on GPIO_0 also makes GPIO_1 show it and disables GPIO_1's prefix. The
    // second header's pins therefore take the GPIO_0 prefix "AD_".
    Pick("ComboBoxGpio0", DAUGHTER_BIRROCK_GPIO);
    EXPECT_EQ(Card("ComboBoxGpio1"), DAUGHTER_BIRROCK_GPIO);
    EXPECT_FALSE(ControlOf<TEdit>(page, "EditPrefixGpio1")->Enabled());
    SetKeyDown(VK_LCONTROL, true);  // no batch on this page
    // Even with left Ctrl held, Generate makes a single project here. Because HPS is ticked, the
    // second of its two messages is the HPS notice.
    const auto shown = Generate("EIGHTY");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], kHpsNotice);
    // Position 41, the GPIO-1 header's first, carries the card's pin with the GPIO-0 prefix.
    EXPECT_NE(Qsf("EIGHTY").find("PIN_Y15 -to AD_SMA_DAC4"), std::string::npos);
}

TEST_F(AmbrivelPage, GeneratedProjectsMatchTheGoldenFiles)
{
    Open(MAINBOARD_AMBRIVEL);
    // Each golden project is generated from the page's state at that moment. HPS, ticked for the
    // Quivvel project, stays ticked for the Birrock one.
    GenerateAndCompare("AMBRIVEL");
    Pick("ComboBoxGpio1", DAUGHTER_QUIVVEL);
    ControlOf<TCheckBox>(page, "CheckBoxHPS")->SetChecked(true);
    GenerateAndCompare("AMBRIVEL_QUIVVEL_HPS");
    Pick("ComboBoxGpio1", DAUGHTER_BIRROCK_GPIO);
    GenerateAndCompare("AMBRIVEL_BIRROCK");
}
