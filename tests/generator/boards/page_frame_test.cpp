// The page frame's policy table: one row per page built on the frame, and
// every such page that is registered takes its policies from the table and
// shows them (colour, Default Setting button).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "generator/boards/PageFrame.h"
#include "generator/core/MainBoardId.h"
#include "generator/core/UnitMain.h"
#include "tests/support/MainFormFixture.h"

namespace {
using enum TSavePolicy;
using enum TRecordHeader;

// The frame's columns of a page's settings.
auto FrameColumns(const TBoardPageSettings& s)
{
    // Packing the twelve policy columns into one tuple lets a single == compare a whole row, so a
    // field that is not listed here goes unchecked by both tests that use it.
    return std::tuple(s.Save, s.ReadsDefaultFile, s.LightGrey, s.LoadFailureBox, s.DefaultSettingButton,
                      s.ChangeBoardPosts, s.GenerateFromCopy, s.Header, s.WarningsBox, s.SuccessBox, s.BoardFolder,
                      s.DefaultProjectName);
}

// Named booleans make the table rows readable: LightGrey and ButtonFace fill the colour column,
// Posts and NoAction the change-board column, Copy and Config the generate-from column.
constexpr bool LightGrey = true, ButtonFace = false, Posts = true, NoAction = false, Copy = true, Config = false;

// One expected row, with its fields in the same order as FrameColumns after the board id.
struct FrameCase {
    int id;
    TSavePolicy saves;
    bool readsDefaultFile;
    bool colour;
    bool loadBox;
    bool defaultSetting;
    bool changeBoard;
    bool from;
    TRecordHeader header;
    bool warnings, success;
    const char* folder;
    const char* project;
};

// One row per board built on the frame; the first test requires these ids to match FramePages()
// exactly. A new frame page without a row fails that test, and so does a row for a board the frame
// no longer has.
const FrameCase kFrame[] = {
    {MAINBOARD_HALVENOR, OnClose, true, LightGrey, false, false, Posts, Copy, BoardIdAndSize, false, true,
     "HALVENOR", "HALVENOR"},
    {MAINBOARD_BRUNIQA, InDestructor, true, ButtonFace, false, false, Posts, Copy, BoardIdAndSize, false, false,
     "BRUNIQA", "BRUNIQA"},
    {MAINBOARD_FENNORAL_X2, InDestructor, true, ButtonFace, true, false, Posts, Config, BoardIdAndSize, false,
     false, "FENNORAL_X2", "F%d_FENNORAL"},
    {MAINBOARD_FENNORAL_X1, InDestructor, true, LightGrey, true, true, Posts, Config, None, true, false, "FENNORAL",
     "FENNORAL"},
    {MAINBOARD_GILVARRA, InDestructor, true, LightGrey, true, true, Posts, Config, None, true, false, "GILVARRA",
     "GILVARRA"},
    {MAINBOARD_LURVETTA, InDestructor, true, LightGrey, false, false, Posts, Copy, BoardIdAndSize, false, false,
     "LURVETTA", "LURVETTA"},
    {MAINBOARD_USKOVAL, OnClose, true, LightGrey, true, true, Posts, Config, None, true, true, "USKOVAL", "USKOVAL"},
    {MAINBOARD_ZORLITH, OnClose, true, LightGrey, false, true, Posts, Copy, BoardIdAndSize, false, true, "ZORLITH",
     "ZORLITH"},
    {MAINBOARD_YARNOLT, OnClose, true, LightGrey, false, false, Posts, Copy, BoardIdAndSize, true, true, "YARNOLT",
     "YARNOLT"},
    {MAINBOARD_OBRISCA, OnClose, true, LightGrey, true, true, NoAction, Config, SizeOnly, true, true, "OBRISCA",
     "OBRISCA"},
    {MAINBOARD_HESPERAK, OnClose, true, LightGrey, true, true, NoAction, Config, SizeOnly, true, true, "S5", "S5"},
    {MAINBOARD_ILVENOR, OnClose, true, LightGrey, true, true, NoAction, Config, SizeOnly, true, true, "ILVENOR",
     "ILVENOR"},
    {MAINBOARD_YSELMAR, OnClose, true, LightGrey, true, true, NoAction, Config, SizeOnly, true, true, "S5", "S5"},
    {MAINBOARD_NEVILOT, Never, false, ButtonFace, true, false, Posts, Copy, BoardIdAndSize, false, false, "NEVILOT",
     "NEVILOT"},
};
}  // namespace

TEST(PageFrame, PoliciesOfEveryPage)
{
    // Comparing sets checks membership both ways but not duplicates, so a board listed twice in
    // FramePages() would still pass.
    std::set<int> table;
    for (const TFramePage& page : FramePages())
        table.insert(page.BoardId);
    std::set<int> expected;
    for (const FrameCase& c : kFrame)
        expected.insert(c.id);
    EXPECT_EQ(table, expected);

    for (const FrameCase& c : kFrame) {
        SCOPED_TRACE(c.id);
        // The expected settings are filled in from the row, and only the columns that FrameColumns
        // reads take part in the comparison.
        TBoardPageSettings s;
        s.Save = c.saves;
        s.ReadsDefaultFile = c.readsDefaultFile;
        s.LightGrey = c.colour;
        s.LoadFailureBox = c.loadBox;
        s.DefaultSettingButton = c.defaultSetting;
        s.ChangeBoardPosts = c.changeBoard;
        s.GenerateFromCopy = c.from;
        s.Header = c.header;
        s.WarningsBox = c.warnings;
        s.SuccessBox = c.success;
        s.BoardFolder = c.folder;
        s.DefaultProjectName = c.project;
        // The int id is narrowed to uint8_t for the FrameSettings lookup.
        EXPECT_TRUE(FrameColumns(FrameSettings(static_cast<uint8_t>(c.id))) == FrameColumns(s));
    }
}

TEST(PageFrame, ABoardOffTheFrameIsAConsistencyFailure)
{
    // Assertions must throw for EXPECT_THROW to catch them. EXPECT does not return early, so the
    // reset below still runs even if no exception is thrown.
    SetAssertionThrows(true);
    ScopedDialogScript dialogs;
    EXPECT_THROW(FrameSettings(MAINBOARD_TRESSOLIN), AssertionFailure);
    SetAssertionThrows(false);
}

// Every registered page of the frame takes its policies from the table, and
// shows its colour and its Default Setting button accordingly.
class FramePages : public GuiTest {
protected:
    // Each test creates the main form with new, so it is deleted here before the base fixture
    // tears down.
    void TearDown() override
    {
        delete FormMain;
        GuiTest::TearDown();
    }
};

TEST_F(FramePages, RegisteredPagesTakeTheirPoliciesFromTheTable)
{
    new TFormMain(nullptr);
    // The leading :: picks the free function, because inside this fixture the plain name
    // FramePages means the class.
    for (const TFramePage& frame : ::FramePages()) {
        // Unregistered pages are skipped here, and only their table row is checked, by the test
        // above.
        if (!IsBoardPageRegistered(frame.BoardId))
            continue;
        SCOPED_TRACE(int(frame.BoardId));
        FormMain->OpenBoard(frame.BoardId);
        // A null cast means the opened page is not a frame page, and ASSERT stops the test there.
        auto* page = dynamic_cast<TBoardPage*>(FormMain->OpenPage());
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(FrameColumns(page->Settings()) == FrameColumns(frame.Settings));
        // The colour follows the LightGrey policy, and the button exists only when
        // DefaultSettingButton is set.
        EXPECT_EQ(page->Color(), frame.Settings.LightGrey ? kPageLightGrey : clBtnFace);
        EXPECT_EQ(page->ButtonDefaultSetting != nullptr, frame.Settings.DefaultSettingButton);
    }
}
