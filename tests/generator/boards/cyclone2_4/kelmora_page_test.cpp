// The Kelmora page's own layout; what it shares with the other pages of the
// older template is tested in older_page_test.cpp.
#include <gtest/gtest.h>

#include "generator/boards/cyclone2_4/Ui_kelmora.h"
#include "tests/generator/boards/cyclone2_4/OlderPageTest.h"

namespace {
class KelmoraPage : public OlderPageTest {};

TEST_F(KelmoraPage, LooksAsTheBoardsPage)
{
    // Opening by board id must yield the global FormKelmora, so the main window reuses that form
    // rather than a new page object.
    TBoardPage* page = Open(MAINBOARD_KELMORA);
    EXPECT_EQ(page, FormKelmora);
    EXPECT_EQ(page->Caption(), "Norvale Kelmora FPGA Board");
    EXPECT_EQ(page->LabelBoardName->Caption(), "Kelmora FPGA Board");
    EXPECT_EQ(FormMain->ClientWidth(), 793);
    EXPECT_EQ(FormMain->ClientHeight(), 469);
    // Each entry gives as many of left, top, width and height as are checked, so two numbers check
    // only the position.
    ExpectPlaces(page, {{"ImageAltera", 10, 15},
                        {"ImageNorvale", 120, 19},
                        {"Panel1", 8, 80, 417, 281},
                        {"ImageBoard", 64, 40, 280, 227},
                        {"ButtonSave", 16, 375, 190, 35},
                        {"ButtonExit", 224, 423, 190, 35},
                        {"ButtonMainBoardSelect", 240, 30, 185, 35},
                        {"GroupBox1", 432, 1, 353, 457},
                        {"CheckBoxOSC", 16, 96, 160, 17},
                        {"CheckBoxFlash", 184, 216, 160, 17},
                        {"ComboBoxGpio0", 16, 272, 240},
                        {"EditPrefixGpio0", 120, 304, 136, 28},
                        {"ImageGpio1", 262, 360, 80, 80},
                        {"EditPrefixGpio1", 120, 408, 136, 28},
                        {"ShapeLCD", 72, 132, 129, 53},
                        {"ShapeGpio1", 318, 116, 26, 125}});
    // The optional LCD's frame is dotted.
    EXPECT_EQ(ControlOf<TShape>(page, "ShapeLCD")->Pen().Style, psDot);
    // Unlike the optional LCD, the VGA frame is drawn with a solid pen.
    EXPECT_EQ(ControlOf<TShape>(page, "ShapeVGA")->Pen().Style, psSolid);
    // The caption is checked as it stands on the page, independent of the LED connector's pin
    // count.
    EXPECT_EQ(ControlOf<TCheckBox>(page, "CheckBoxLED")->Caption(), "LED x 8");
}
}  // namespace
