// The Pallivan page's own layout and frames; what it shares with the other
// pages of the older template is tested in older_page_test.cpp.
#include <gtest/gtest.h>

#include "generator/boards/cyclone2_4/Ui_pallivan.h"
#include "tests/generator/boards/cyclone2_4/OlderPageTest.h"

namespace {
class PallivanPage : public OlderPageTest {};

TEST_F(PallivanPage, LooksAsTheBoardsPage)
{
    TBoardPage* page = Open(MAINBOARD_PALLIVAN);
    EXPECT_EQ(page, FormPallivan);
    EXPECT_EQ(page->Caption(), "Pallivan");
    EXPECT_EQ(page->LabelBoardName->Caption(), "Pallivan FPGA Board");
    EXPECT_EQ(FormMain->ClientWidth(), 793);
    EXPECT_EQ(FormMain->ClientHeight(), 554);
    ExpectPlaces(page, {{"ImageAltera", 10, 15},
                        {"Panel1", 8, 80, 417, 361},
                        {"ImageBoard", 16, 48, 391, 300},
                        {"ButtonLoad", 16, 503, 190, 35},
                        {"ButtonMainBoardSelect", 232, 30, 185, 35},
                        {"GroupBox1", 432, 1, 353, 544},
                        {"CheckBoxIR", 16, 312, 160, 17},
                        {"CheckBoxTvDecode", 184, 288, 160, 17},
                        {"ComboBoxGpio0", 16, 360, 240},
                        {"ImageGpio0", 262, 360, 80, 80},
                        {"EditPrefixGpio1", 120, 496, 136, 28},
                        {"ShapeLEDG8", 115, 274, 12, 12},
                        {"ShapeGpio1", 374, 116, 26, 101}});
}

// The LED box shows both LED frames; the I2C bus stays in the project while
// the TV decoder uses it.
TEST_F(PallivanPage, LedFramesAndTheSharedI2cBus)
{
    TBoardPage* page = Open(MAINBOARD_PALLIVAN);
    auto* led = ControlOf<TCheckBox>(page, "CheckBoxLED");
    led->SetChecked(false);
    EXPECT_FALSE(ControlOf<TShape>(page, "ShapeLED")->Visible());
    EXPECT_FALSE(ControlOf<TShape>(page, "ShapeLEDG8")->Visible());
    led->SetChecked(true);
    EXPECT_TRUE(ControlOf<TShape>(page, "ShapeLEDG8")->Visible());

    ControlOf<TCheckBox>(page, "CheckBoxAudio")->SetChecked(false);
    EXPECT_TRUE(Generate(page).empty());
    const std::string qsf = Generated(page, ".qsf");
    EXPECT_NE(qsf.find("# I2C for Tv-Decode\r\n"), std::string::npos);
    EXPECT_NE(qsf.find("PIN_A6 -to I2C_SCLK\r\n"), std::string::npos);
    EXPECT_EQ(qsf.find("AUD_XCK"), std::string::npos);
}
}  // namespace
