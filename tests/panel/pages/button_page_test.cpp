// The keys and switches page against the simulated board.
#include <QTest>

#include "panel/Board.h"
#include "panel/Unitbutton.h"
#include "platform/base/Format.h"
#include "tests/panel/pages/PagesFixture.h"

namespace {
class ButtonPageTest : public OnePageTest<TFormButton> {
protected:
    // Keys and switches as the simulator holds them, from a page state.
    void SetBoard(uint32_t state)
    {
        for (unsigned i = 0; i < 4; ++i)
            m_sim->SetKey(i, (state >> i) & 1);
        for (unsigned j = 0; j < 10; ++j)
            m_sim->SetSwitch(j, (state >> (4 + j)) & 1);
    }
    // Whether every key and switch picture on the page shows the state.
    bool ShowsState(uint32_t state) const
    {
        for (int i = 0; i < 4; ++i)
            if (!Shows(m_page.get(), 223 - 48 * i, 50, (state >> i) & 1 ? "BUTTON_DOWN" : "BUTTON_UP"))
                return false;
        for (int j = 0; j < 10; ++j)
            if (!Shows(m_page.get(), 332 - 32 * j, 190, (state >> (4 + j)) & 1 ? "SW_DOWN" : "SW_UP"))
                return false;
        return true;
    }
    void Tick() { m_page->TimerPollingTimer(m_page->TimerPolling); }
};
}  // namespace

TEST_F(ButtonPageTest, FreshPageShowsEverythingReleasedAndDoesNotPoll)
{
    EXPECT_EQ(m_page->ClientWidth(), 387);
    EXPECT_EQ(m_page->ClientHeight(), 276);
    EXPECT_TRUE(ShowsState(0));
    EXPECT_FALSE(m_page->TimerPolling->Enabled());
}

TEST_F(ButtonPageTest, ActivatingWithOpenLinkStartsPolling)
{
    OpenBoard();
    m_page->Activate(&m_board);
    EXPECT_TRUE(m_page->TimerPolling->Enabled());
    EXPECT_EQ(m_page->TimerPolling->Interval(), 100u);
    using Info = std::pair<std::string, TColor>;
    EXPECT_EQ(m_info, (std::vector<Info>{{"", COLOR_SUCCESS}, {"Monitor Switches and Pushbuttons...", COLOR_WORK}}));
}

TEST_F(ButtonPageTest, ActivatingWithClosedLinkOnlyClearsTheInfoLine)
{
    m_page->Activate(&m_board);
    EXPECT_FALSE(m_page->TimerPolling->Enabled());
    EXPECT_EQ(m_info, (std::vector<std::pair<std::string, TColor>>{{"", COLOR_SUCCESS}}));
    Tick();
    EXPECT_EQ(m_sim->CommandCount(CMD_READ_KEY_SW), 0u);
}

TEST_F(ButtonPageTest, EachPollDrawsWhatTheBoardHolds)
{
    OpenBoard();
    m_page->Activate(&m_board);
    // KEY2 pressed; SW9 down; everything pressed and down; back to nothing.
    for (uint32_t state : {0x4u, 0x2000u, 0x3FFFu, 0x15u | (0x201u << 4), 0u}) {
        SetBoard(state);
        Tick();
        EXPECT_EQ(m_page->State(), state);
        EXPECT_TRUE(ShowsState(state)) << Format("%X", state);
        EXPECT_TRUE(m_page->TimerPolling->Enabled());
    }
    EXPECT_TRUE(m_lost.empty());
    // A repaint draws the last state too.
    SetBoard(0x3u);
    Tick();
    m_page->Repaint();
    EXPECT_TRUE(ShowsState(0x3u));
}

TEST_F(ButtonPageTest, AnUnchangedStateIsNotRedrawn)
{
    OpenBoard();
    m_page->Activate(&m_board);
    QImage before = m_page->Surface();
    Tick();  // state 0, as drawn by the first paint
    EXPECT_EQ(m_page->Surface(), before);
    EXPECT_EQ(m_sim->CommandCount(CMD_READ_KEY_SW), 1u);
}

// The real timer: a key pressed on the board shows at the next poll, and the
// timer stays armed with the polling period. The waits are generous, as a
// loaded machine may hold a timer back; the period is the timer's interval.
TEST_F(ButtonPageTest, KeyPressShowsWithinThePollingPeriod)
{
    OpenBoard();
    m_page->Activate(&m_board);
    m_sim->SetKey(1, true);
    uint64_t polls = m_sim->CommandCount(CMD_READ_KEY_SW);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_sim->CommandCount(CMD_READ_KEY_SW) > polls; }, 10000));
    EXPECT_EQ(m_page->State(), 0x2u);
    EXPECT_TRUE(ShowsState(0x2));
    EXPECT_TRUE(m_page->TimerPolling->Enabled());
    EXPECT_EQ(m_page->TimerPolling->Interval(), 100u);
    m_sim->SetSwitch(0, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_page->State() == 0x12; }, 10000));
    EXPECT_TRUE(ShowsState(0x12));
}

TEST_F(ButtonPageTest, OneFailedPollReportsTheLostLinkAndStopsPolling)
{
    struct Case {
        SimFault fault;
        const char* what;
    };
    for (Case c : {Case{SIM_FAULT_SILENCE, "silence"}, Case{SIM_FAULT_BAD_SUM, "bad sum"},
                   Case{SIM_FAULT_STATUS, "status"}, Case{SIM_FAULT_BAD_LENGTH, "length"}}) {
        m_lost.clear();
        OpenBoard();
        m_page->Activate(&m_board);
        Tick();
        m_sim->InjectFault(c.fault, -1, CMD_READ_KEY_SW);
        uint64_t before = m_sim->CommandCount(CMD_READ_KEY_SW);
        Tick();
        EXPECT_EQ(m_lost, std::vector<TObject*>{m_page.get()}) << c.what;
        EXPECT_FALSE(m_page->TimerPolling->Enabled()) << c.what;
        EXPECT_EQ(m_sim->CommandCount(CMD_READ_KEY_SW), before + 1) << c.what;
        m_sim->ClearFaults();
        m_page->Deactivate();
        m_board.Close();
    }
}

TEST_F(ButtonPageTest, DeactivatingStopsPollingAndALateTickDoesNothing)
{
    OpenBoard();
    m_page->Activate(&m_board);
    m_info.clear();
    m_page->Deactivate();
    m_page->Deactivate();  // twice in a row is harmless
    EXPECT_FALSE(m_page->TimerPolling->Enabled());
    EXPECT_EQ(m_page->Board(), nullptr);
    EXPECT_EQ(m_info.front(), std::make_pair(std::string(), TColor(COLOR_WORK)));
    Tick();
    EXPECT_FALSE(m_page->TimerPolling->Enabled());
    EXPECT_TRUE(m_lost.empty());
    EXPECT_EQ(m_sim->CommandCount(CMD_READ_KEY_SW), 0u);
}

TEST_F(ButtonPageTest, StateSurvivesAReconnectAndRedrawsOnlyOnChange)
{
    OpenBoard();
    m_page->Activate(&m_board);
    SetBoard(0x5);
    Tick();
    m_page->Deactivate();
    m_board.Close();
    OpenBoard();
    m_page->Activate(&m_board);
    EXPECT_EQ(m_page->State(), 0x5u);
    QImage before = m_page->Surface();
    Tick();
    EXPECT_EQ(m_page->Surface(), before);
    SetBoard(0x100);
    Tick();
    EXPECT_TRUE(ShowsState(0x100));
}
