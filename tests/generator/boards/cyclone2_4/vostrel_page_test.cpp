// The Vostrel page's own layout; what it shares with the other pages of the
// older template is tested in older_page_test.cpp.
#include <gtest/gtest.h>

#include "generator/boards/cyclone2_4/Ui_vostrel.h"
#include "tests/generator/boards/cyclone2_4/OlderPageTest.h"

namespace {
// Uses the fixture shared by the pages of the older template; Open chooses the page by board id.
class VostrelPage : public OlderPageTest {};

TEST_F(VostrelPage, LooksAsTheBoardsPage)
{
    TBoardPage* page = Open(MAINBOARD_VOSTREL);
    // Opening the board must return the global FormVostrel, the same form that the shared tests
    // drive.
    EXPECT_EQ(page, FormVostrel);
    EXPECT_EQ(page->Caption(), "Vostrel FPGA Board");
    EXPECT_EQ(FormMain->ClientWidth(), 793);
    EXPECT_EQ(FormMain->ClientHeight(), 517);
    // Each entry names a control and gives its left and top, and for most of them also its size.
    ExpectPlaces(page, {{"Panel1", 8, 64, 417, 345},
                        {"ImageBoard", 64, 40},
                        {"ButtonSave", 16, 423, 190, 35},
                        {"ButtonExit", 224, 471, 190, 35},
                        {"ButtonMainBoardSelect", 224, 22, 185, 35},
                        {"GroupBox1", 432, 1, 353, 504},
                        {"CheckBoxAudio", 16, 264, 160, 17},
                        {"CheckBoxSma", 184, 264, 160, 17},
                        {"ComboBoxGpio0", 16, 320, 240},
                        {"EditPrefixGpio0", 120, 352, 136, 28},
                        {"ImageGpio1", 262, 408, 80, 80},
                        {"ComboBoxGpio1", 16, 424, 240},
                        {"ShapeSma", 338, 302, 13, 13},
                        {"ShapeGpio0", 290, 108, 26, 110}});
    // The SRAM box's caption must state the memory size.
    EXPECT_EQ(ControlOf<TCheckBox>(page, "CheckBoxSRAM")->Caption(), "SRAM, 512KB");
}
}  // namespace
