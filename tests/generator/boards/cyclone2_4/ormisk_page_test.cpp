// The Ormisk page's own layout and frames; what it shares with the other
// pages of the older template is tested in older_page_test.cpp.
#include <gtest/gtest.h>

#include "generator/boards/cyclone2_4/Ui_ormisk.h"
#include "tests/generator/boards/cyclone2_4/OlderPageTest.h"

namespace {
// Adds nothing to OlderPageTest; it only gives the Ormisk page tests their own suite name.
class OrmiskPage : public OlderPageTest {};

TEST_F(OrmiskPage, LooksAsTheBoardsPage)
{
    // Opening the board id must give the Ormisk form itself, not a copy.
    TBoardPage* page = Open(MAINBOARD_ORMISK);
    EXPECT_EQ(page, FormOrmisk);
    EXPECT_EQ(page->Caption(), "Ormisk");
    EXPECT_EQ(page->LabelBoardName->Caption(), "Ormisk FPGA Board");
    // The main window's client area is sized to this page.
    EXPECT_EQ(FormMain->ClientWidth(), 792);
    EXPECT_EQ(FormMain->ClientHeight(), 553);
    // Each row gives a control's name, then its left and top, then its width and height where
    // listed.
    ExpectPlaces(page, {{"ImageAltera", 10, 7},
                        {"ImageNorvale", 128, 11},
                        {"Panel1", 8, 72, 417, 369},
                        {"ImageBoard", 16, 56, 391, 300},
                        {"ButtonGen", 224, 455, 190, 35},
                        {"ButtonMainBoardSelect", 232, 22, 185, 35},
                        {"GroupBox1", 432, 1, 353, 544},
                        {"CheckBoxSDRAM2", 184, 200, 160, 17},
                        {"CheckBoxIR", 16, 312, 160, 17},
                        {"ComboBoxGpio1", 16, 464, 240},
                        {"ImageGpio1", 262, 448, 80, 80},
                        {"EditPrefixGpio0", 120, 392, 136, 28},
                        {"ShapeLEDG8", 115, 282, 12, 12},
                        {"ShapeTvDecode2", 208, 56, 25, 41}});
}

// The LED box shows both LED frames; "SDRAM_2, 32MB" alone is the second
// chip, connector "SDRAM1".
TEST_F(OrmiskPage, LedFramesAndTheSecondSdram)
{
    TBoardPage* page = Open(MAINBOARD_ORMISK);
    // Ticks CheckBoxSDRAM2 and unticks every other check box on the page, the LED one included, so
    // both LED frames must hide.
    for (int i = 0; i < page->ComponentCount(); ++i)
        if (auto* box = dynamic_cast<TCheckBox*>(page->Components(i)))
            box->SetChecked(box->Name() == "CheckBoxSDRAM2");
    EXPECT_FALSE(ControlOf<TShape>(page, "ShapeLED")->Visible());
    EXPECT_FALSE(ControlOf<TShape>(page, "ShapeLEDG8")->Visible());
    EXPECT_TRUE(ControlOf<TShape>(page, "ShapeSDRAM2")->Visible());
    EXPECT_FALSE(ControlOf<TShape>(page, "ShapeSDRAM1")->Visible());
    // Generation must return nothing, and only then is the .qsf output read.
    EXPECT_TRUE(Generate(page).empty());
    const std::string qsf = Generated(page, ".qsf");
    // The .qsf uses CRLF line ends. The section and the T7 location are those of the second chip's
    // "SDRAM1" connector.
    EXPECT_NE(qsf.find("# SDRAM1\r\n"), std::string::npos);
    EXPECT_NE(qsf.find("PIN_T7 -to DRAM1_BA[0]\r\n"), std::string::npos);
    // No pin or section of the first chip may appear.
    EXPECT_EQ(qsf.find("DRAM0_"), std::string::npos);
    EXPECT_EQ(qsf.find("# SDRAM0"), std::string::npos);
}
}  // namespace
