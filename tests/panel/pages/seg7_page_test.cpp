// The 7-segment page against the simulated board.
#include "panel/Board.h"
#include "panel/Buttonmanager.h"
#include "panel/Unitseg7.h"
#include "platform/base/Format.h"
#include "tests/panel/pages/PagesFixture.h"

namespace {
class Seg7PageTest : public OnePageTest<TFormSeg7> {
protected:
    // Unlike the SD card fixture, this keeps the info lines from activation, so cases can check
    // them.
    void Connect()
    {
        OpenBoard();
        m_page->Activate(&m_board);
    }
    // Clicks the up (or down) button of digit k.
    void Step(int k, bool up)
    {
        // Button ids come in pairs per digit: 2k is up and 2k+1 is down, so HEX5's down button is
        // id 11.
        const TCustomButton* button = m_page->StepButtons()->Find(2 * k + (up ? 0 : 1));
        // Clicks 10 right of and 8 below the button's corner, a point inside the button.
        Click(m_page.get(), button->Left() + 10, button->Top() + 8);
    }
    bool ShowsDigit(int k, int value) const
    {
        // Looks for the value's HEX picture with its corner 8 right of and 20 below DigitPlace(k).
        TPoint at = m_page->DigitPlace(k);
        return Shows(m_page.get(), at.X + 8, at.Y + 20, Format("HEX_%X", value));
    }
};
}  // namespace

TEST_F(Seg7PageTest, FreshPageShowsEightsWithItsButtonsDisabled)
{
    EXPECT_EQ(m_page->ClientWidth(), 387);
    EXPECT_EQ(m_page->ClientHeight(), 276);
    for (int k = 0; k < SEG7_DIGITS; ++k) {
        EXPECT_EQ(m_page->Digit(k), 8);
        EXPECT_TRUE(ShowsDigit(k, 8)) << k;
        // Digits run right to left: HEX0 sits at x 300, each next one 55 pixels further left, so
        // HEX5 is at 25.
        EXPECT_EQ(m_page->DigitPlace(k).X, 300 - 55 * k);
    }
    for (int id = 0; id < 12; ++id)
        EXPECT_FALSE(m_page->StepButtons()->Find(id)->IsEnabled()) << id;
    // HEX0 is the rightmost: its up button at (330, 170), down at (308, 170).
    EXPECT_EQ(m_page->StepButtons()->Find(0)->Left(), 330);
    // HEX5's down button sits at 308 - 275 = 33.
    EXPECT_EQ(m_page->StepButtons()->Find(11)->Left(), 308 - 55 * 5);
}

TEST_F(Seg7PageTest, ActivatingEnablesTheButtonsAndSendsNothing)
{
    Connect();
    for (int id = 0; id < 12; ++id)
        EXPECT_TRUE(m_page->StepButtons()->Find(id)->IsEnabled()) << id;
    // Activation must not push the shown digits to the board.
    EXPECT_EQ(m_sim->CommandCount(CMD_SET_SEG7), 0u);
    EXPECT_EQ(m_info, (std::vector<std::pair<std::string, TColor>>{{"", COLOR_SUCCESS}}));
}

TEST_F(Seg7PageTest, EachStepSendsAllSixDigits)
{
    struct Case {
        int digit;
        bool up;
        uint32_t word;
    };
    // From 888888: HEX0 up, HEX5 up, HEX0 back down twice, HEX3 down.
    const Case steps[] = {
        {0, true, 0x888889}, {5, true, 0x988889}, {0, false, 0x988888}, {0, false, 0x988887}, {3, false, 0x987887},
    };
    Connect();
    for (const Case& c : steps) {
        Step(c.digit, c.up);
        // Every step sends the whole six-digit word, one hex digit per nibble with HEX0 lowest,
        // and never any dots.
        EXPECT_EQ(m_sim->Digits(), c.word) << Format("%X", c.word);
        EXPECT_EQ(m_sim->Dots(), 0u);
        EXPECT_EQ(m_page->DigitWord(), c.word);
    }
    EXPECT_TRUE(ShowsDigit(0, 7));
    EXPECT_TRUE(ShowsDigit(3, 7));
    EXPECT_TRUE(ShowsDigit(5, 9));
    EXPECT_TRUE(m_lost.empty());
    // Five steps give exactly five CMD_SET_SEG7 requests, with no extra or repeated sends.
    EXPECT_EQ(m_sim->CommandCount(CMD_SET_SEG7), 5u);
}

TEST_F(Seg7PageTest, SteppingHexFiveUpFromAFreshPage)
{
    Connect();
    Step(5, true);
    EXPECT_EQ(m_sim->Digits(), 0x988888u);
}

TEST_F(Seg7PageTest, DigitsWrapBothWays)
{
    Connect();
    // Eight steps down take HEX0 from 8 to 0.
    for (int i = 0; i < 8; ++i)
        Step(0, false);
    EXPECT_EQ(m_sim->Digits(), 0x888880u);
    Step(0, false);  // 0 down gives F
    EXPECT_EQ(m_sim->Digits(), 0x88888Fu);
    EXPECT_TRUE(ShowsDigit(0, 0xF));
    Step(0, true);  // F up gives 0
    EXPECT_EQ(m_sim->Digits(), 0x888880u);
    EXPECT_TRUE(ShowsDigit(0, 0));
}

TEST_F(Seg7PageTest, ClosedLinkAtActivationLeavesTheButtonsDead)
{
    m_page->Activate(&m_board);
    Step(0, true);
    EXPECT_EQ(m_page->Digit(0), 8);
    EXPECT_TRUE(m_lost.empty());
    for (int id = 0; id < 12; ++id)
        EXPECT_FALSE(m_page->StepButtons()->Find(id)->IsEnabled()) << id;
}

TEST_F(Seg7PageTest, AfterALostLinkEveryStepStillCountsAndReportsAgain)
{
    Connect();
    // A status fault on the next CMD_SET_SEG7 reply makes the first step report a lost link.
    m_sim->InjectFault(SIM_FAULT_STATUS, 1, CMD_SET_SEG7);
    Step(2, true);
    EXPECT_EQ(m_lost, std::vector<TObject*>{m_page.get()});
    // The main window closes the link; the page stays shown with its buttons.
    m_board.Close();
    Step(2, true);
    Step(2, true);
    // All three steps count even though the last two meet a closed link: 8 + 3 gives 0xB, and each
    // step reports the lost link again.
    EXPECT_EQ(m_page->Digit(2), 0xB);
    EXPECT_TRUE(ShowsDigit(2, 0xB));
    EXPECT_EQ(m_lost.size(), 3u);
}

TEST_F(Seg7PageTest, DeactivatingDisablesTheButtons)
{
    Connect();
    // A second Deactivate must leave the same state as the first.
    m_page->Deactivate();
    m_page->Deactivate();
    EXPECT_EQ(m_page->Board(), nullptr);
    for (int id = 0; id < 12; ++id)
        EXPECT_FALSE(m_page->StepButtons()->Find(id)->IsEnabled()) << id;
    // With the buttons disabled the click does nothing, so digit 1 stays 8.
    Step(1, true);
    EXPECT_EQ(m_page->Digit(1), 8);
}
