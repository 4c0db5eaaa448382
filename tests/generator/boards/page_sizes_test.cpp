// What the boards' forms fix about their pages' looks: the client area, the
// size of a control, how many rows an open list shows, and the order the Tab
// key walks the configuration group in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "generator/core/MainBoardId.h"
#include "generator/core/UnitMain.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "tests/support/MainFormFixture.h"
#include "tests/support/PageControls.h"

namespace {
// Fixture for the look tests: each test opens pages through Open, and TearDown deletes the main
// form so the next test starts without one.
class PageLooks : public GuiTest {
protected:
    void TearDown() override
    {
        // The form is deleted before the base class tears down, so it goes while the base's state
        // is still in place.
        delete FormMain;
        GuiTest::TearDown();
    }

    // Builds the main form only when FormMain is null, so every Open call within a test reuses the
    // same window. The pointer returned by new is not kept here; the calls that follow reach the
    // form only through FormMain.
    TForm* Open(uint8_t BoardId)
    {
        if (!FormMain)
            new TFormMain(nullptr);
        // The loops below open several boards in turn on the same main form, so the previous
        // board's forms go first and only the chosen board's page is left.
        FormMain->DestroyBoardForms();
        FormMain->OpenBoard(BoardId);
        TForm* page = FormMain->OpenPage();
        // EXPECT rather than ASSERT, because gtest's fatal assertions work only in functions that
        // return void. The board id is streamed so a failure names it, and callers ASSERT on the
        // returned pointer.
        EXPECT_NE(page, nullptr) << int(BoardId);
        return page;
    }
};
}  // namespace

// The page takes the client area of its form, and every control of it lies
// inside that area.
TEST_F(PageLooks, ClientAreas)
{
    // The client width and height each board's page must have.
    const struct {
        uint8_t board;
        int width, height;
    } cases[] = {
        {MAINBOARD_HALVENOR, 788, 613},
        {MAINBOARD_LURVETTA, 793, 469},
        {MAINBOARD_ZORLITH, 789, 569},
        {MAINBOARD_YARNOLT, 792, 564},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.board));
        TForm* page = Open(c.board);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->ClientWidth(), c.width);
        EXPECT_EQ(page->ClientHeight(), c.height);
        // Only visible controls whose parent is the page itself are checked. A nested control's
        // Left and Top are relative to its own parent, so comparing them with the page's area
        // would mean nothing.
        for (int i = 0; i < page->ComponentCount(); ++i) {
            auto* control = dynamic_cast<TControl*>(page->Components(i));
            if (!control || control->Parent() != page || !control->Visible())
                continue;
            // The right edge is Left + Width. On Zorlith, a control at Left 700 with Width 89 ends
            // at 789 and passes; with Width 90 it ends at 790 and fails.
            EXPECT_LE(control->Left() + control->Width(), c.width) << control->Name();
            EXPECT_LE(control->Top() + control->Height(), c.height) << control->Name();
        }
    }
}

// Fixes the pixel size of named controls. The same check box names are 160 by 20 on Ralvesk but
// 320 by 21 on Sorvilan.
TEST_F(PageLooks, ControlSizes)
{
    const struct {
        uint8_t board;
        const char* control;
        int width, height;
    } cases[] = {
        {MAINBOARD_RALVESK, "CheckBoxOSC", 160, 20},
        {MAINBOARD_RALVESK, "CheckBoxXcvrSma", 160, 20},
        {MAINBOARD_SORVILAN, "CheckBoxOSC", 320, 21},
        {MAINBOARD_SORVILAN, "CheckBoxSDRAM", 320, 21},
        {MAINBOARD_KELMORA, "ComboBoxGpio0", 240, 28},
        {MAINBOARD_KELMORA, "ComboBoxGpio1", 240, 28},
        {MAINBOARD_PALLIVAN, "ComboBoxGpio0", 240, 28},
        {MAINBOARD_PALLIVAN, "ComboBoxGpio1", 240, 28},
        {MAINBOARD_MUSKAREL, "ComboBoxKobrenn23", 240, 28},
        {MAINBOARD_MUSKAREL, "ComboBoxKobrenn1", 240, 28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.board) + " " + c.control);
        TForm* page = Open(c.board);
        ASSERT_NE(page, nullptr);
        // ASSERT ends the case when no control has that name, before Width would be called through
        // a null pointer.
        const auto* control = ControlOf<TControl>(page, c.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Width(), c.width);
        EXPECT_EQ(control->Height(), c.height);
    }
}

// Rows an open list shows at once; the control's own count is 8.
TEST_F(PageLooks, DropDownCounts)
{
    // Here rows is the number of items, and count is how many the open list shows at once.
    // Cdcm61001 has 13 items but shows 12, so its list scrolls by one. BBB has 10 items over 8
    // rows, and Si570's 8 items all fit.
    const struct {
        uint8_t board;
        const char* combo;
        int rows, count;
    } cases[] = {
        {MAINBOARD_HESPERAK, "ComboBoxSi570", 8, 8},
        {MAINBOARD_HESPERAK, "ComboBoxCdcm61001", 13, 12},
        {MAINBOARD_HESPERAK, "ComboBoxCdcm61004", 13, 12},
        {MAINBOARD_QUERRITH, "ComboBoxBBB", 10, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.board) + " " + c.combo);
        TForm* page = Open(c.board);
        ASSERT_NE(page, nullptr);
        auto* combo = ControlOf<TComboBox>(page, c.combo);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->Items()->Count(), c.rows);
        EXPECT_EQ(combo->DropDownCount(), c.count);
    }
}

// Collects the controls placed directly in GroupBox1 with their tab stops, sorts them, and
// compares the names in that order.
TEST_F(PageLooks, TabOrderOfTheConfigurationGroup)
{
    // Kelmora's 17 stops. Pallivan walks the same 17 first and then 7 more check boxes, 24 in all.
    const std::vector<std::string> kelmora = {
        "CheckBoxLED",     "CheckBoxButton",  "CheckBoxSeg7",   "CheckBoxPS2",    "CheckBoxSDCARD", "ComboBoxGpio0",
        "ComboBoxGpio1",   "EditProjectName", "EditPrefixGpio0", "EditPrefixGpio1", "CheckBoxOSC",  "CheckBoxSwitch",
        "CheckBoxSDRAM",   "CheckBoxFlash",   "CheckBoxRS232",  "CheckBoxLCD",    "CheckBoxVGA"};
    std::vector<std::string> pallivan = kelmora;
    for (const char* box : {"CheckBoxSma", "CheckBoxAudio", "CheckBoxSRAM", "CheckBoxUSB", "CheckBoxEthernet",
                            "CheckBoxTvDecode", "CheckBoxIR"})
        pallivan.push_back(box);
    const std::pair<uint8_t, std::vector<std::string>> cases[] = {
        {MAINBOARD_KELMORA, kelmora},
        {MAINBOARD_PALLIVAN, pallivan},
    };
    for (const auto& [board, expected] : cases) {
        SCOPED_TRACE(int(board));
        TForm* page = Open(board);
        ASSERT_NE(page, nullptr);
        const auto* group = ControlOf<TControl>(page, "GroupBox1");
        std::vector<std::pair<int, std::string>> stops;
        for (int i = 0; i < page->ComponentCount(); ++i) {
            auto* control = dynamic_cast<TControl*>(page->Components(i));
            // Only controls with a TabOrder of 0 or more are collected; a negative value keeps a
            // control out of the walk.
            if (control && control->Parent() == group && control->TabOrder() >= 0)
                stops.emplace_back(control->TabOrder(), control->Name());
        }
        // std::pair sorts by TabOrder first and then by name, so two controls with the same
        // TabOrder still come out in a fixed order.
        std::sort(stops.begin(), stops.end());
        std::vector<std::string> order;
        for (const auto& stop : stops)
            order.push_back(stop.second);
        EXPECT_EQ(order, expected);
    }
}
