// Connecting again after a reply came too late: the window goes on working
// while the link falls quiet, and the wait can be ended.
#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <functional>
#include <thread>

#include "panel/Buttonmanager.h"
#include "platform/base/System.h"
#include "tests/panel/gui/TapdeckFixture.h"

namespace {
const char* const kWaiting = "Waiting for the board to fall quiet...";

// Runs the message loop for ms of real time, or until done() holds.
void Pump(int ms, const std::function<bool()>& done = nullptr)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end && !(done && done())) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void ClickWindowButton(TFormMain* main, int id)
{
    TCustomButton* button = main->WindowButtons()->Find(id);
    TPoint p{button->Left() + button->Width() / 2, button->Top() + button->FrameHeight() / 2};
    TPoint screen = main->ClientToScreen(p);
    main->MouseMoveAt(0, p.X, p.Y, screen);
    main->MouseDownAt(mbLeft, ssLeft, p.X, p.Y, screen);
    main->MouseUpAt(mbLeft, 0, p.X, p.Y, screen);
}
}  // namespace

class LateReplyTest : public TapdeckTest {
protected:
    // Connected, then a ping whose reply comes late (after its time-out,
    // which passes at once on the stepping clock): the page reports the
    // lost link. From then on the clock moves 1 ms a reading, so that the
    // quiet time passes only when the test moves it on.
    TFormMain* ConnectAndLoseStep()
    {
        TFormMain* main = MakeMain();
        main->Show();
        EXPECT_TRUE(Connect());
        m_sim->InjectFault(SIM_FAULT_LATE, 1, CMD_PING, 60000);
        EXPECT_FALSE(main->Board().Ping());
        main->OnLinkLost(main);
        EXPECT_FALSE(main->Board().InStep());
        UseSteppingClock(1);
        m_dialogs.Clear();
        m_written = m_sim->Exchanges();
        return main;
    }

    // The attempt ended without success and stays so once the quiet time is over.
    void ExpectEndedDisconnected(TFormMain* main)
    {
        EXPECT_FALSE(main->Board().IsOpen());
        EXPECT_EQ("Disconnected", StatusText(main));
        EXPECT_EQ("Connect", main->ButtonConnect->Caption());
        EXPECT_NE(kWaiting, main->LabelInfo->Caption());
        EXPECT_FALSE(main->CGaugeConfig->Visible());
        EXPECT_EQ(PAGE_WELCOME, main->CurrentPage());
        EXPECT_EQ(crDefault, ScreenCursor());
        m_now += 2 * LATE_REPLY_LIMIT_MS;
        Pump(200);
        EXPECT_FALSE(main->Board().IsOpen());
        EXPECT_EQ("Disconnected", StatusText(main));
        EXPECT_EQ(m_written, m_sim->Exchanges());
        EXPECT_TRUE(Boxes().empty());
    }

    uint64_t m_written = 0;  // requests the board had seen when the wait began
};

TEST_F(LateReplyTest, ReconnectWaitsForAQuietLinkWhileTheWindowWorks)
{
    TFormMain* main = ConnectAndLoseStep();
    int paints = 0;
    TNotifyEvent paint = main->OnPaint;
    main->OnPaint = [&paints, paint](TObject* sender) {
        ++paints;
        paint(sender);
    };
    // A timer started now fires while the wait lasts, and a paint asked for
    // then is done.
    std::string infoWhenFired;
    bool connectedWhenFired = true;
    QTimer::singleShot(0, [&] {
        infoWhenFired = main->LabelInfo->Caption();
        connectedWhenFired = StatusText(main) == "Connected";
        paints = 0;
        main->Invalidate();
    });
    main->ButtonConnectClick(main);
    Pump(150);
    EXPECT_EQ(kWaiting, infoWhenFired);
    EXPECT_FALSE(connectedWhenFired);
    EXPECT_GT(paints, 0);

    EXPECT_EQ(kWaiting, main->LabelInfo->Caption());
    EXPECT_NE("Connected", StatusText(main));
    EXPECT_TRUE(main->CGaugeConfig->Visible());
    EXPECT_EQ(PAGE_WELCOME, main->CurrentPage());
    EXPECT_TRUE(main->AnimateWelcome->Active());
    // Disconnect and Close can be used; the tabs cannot.
    EXPECT_EQ("Disconnect", main->ButtonConnect->Caption());
    EXPECT_TRUE(main->ButtonConnect->Enabled());
    for (int id : {BTN_CONNECT, BTN_CLOSE})
        EXPECT_TRUE(main->WindowButtons()->Find(id)->IsEnabled()) << id;
    for (int tab = 0; tab < PAGE_COUNT; ++tab)
        EXPECT_FALSE(main->TabButtons()->Find(tab)->IsEnabled()) << tab;

    // The gauge follows the quiet time; nothing is written meanwhile.
    int first = main->CGaugeConfig->Progress();
    m_now += LATE_REPLY_LIMIT_MS / 2;
    Pump(150);
    int half = main->CGaugeConfig->Progress();
    EXPECT_GE(half, 45);
    EXPECT_LT(first, half);
    EXPECT_EQ(kWaiting, main->LabelInfo->Caption());
    EXPECT_FALSE(main->Board().IsOpen() && StatusText(main) == "Connected");
    EXPECT_EQ(m_written, m_sim->Exchanges());

    // Once the link has been quiet long enough, the sequence goes on and
    // connects to the running design without a download.
    m_now += LATE_REPLY_LIMIT_MS / 2 + 100;
    Pump(3000, [&] { return main->CurrentPage() == PAGE_LED; });
    EXPECT_TRUE(main->Board().IsOpen());
    EXPECT_TRUE(main->Board().InStep());
    EXPECT_EQ("Connected", StatusText(main));
    EXPECT_EQ(PAGE_LED, main->CurrentPage());
    EXPECT_EQ("", main->LabelInfo->Caption());
    EXPECT_FALSE(main->CGaugeConfig->Visible());
    EXPECT_EQ(0u, m_sim->State().downloads);
    EXPECT_GT(m_sim->Exchanges(), m_written);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(crDefault, ScreenCursor());
    EXPECT_TRUE(main->WindowButtons()->Find(BTN_ABOUT)->IsEnabled());
}

TEST_F(LateReplyTest, DisconnectEndsTheWaitWithoutSuccess)
{
    TFormMain* main = ConnectAndLoseStep();
    main->ButtonConnectClick(main);
    Pump(100);
    ASSERT_EQ(kWaiting, main->LabelInfo->Caption());
    ClickWindowButton(main, BTN_CONNECT);
    ExpectEndedDisconnected(main);
    for (int tab = 0; tab < PAGE_COUNT; ++tab)
        EXPECT_TRUE(main->TabButtons()->Find(tab)->IsEnabled()) << tab;

    // The link has been quiet since: the next attempt connects at once.
    ASSERT_TRUE(Connect());
    EXPECT_EQ("Connected", StatusText(main));
    EXPECT_EQ(PAGE_LED, main->CurrentPage());
}

TEST_F(LateReplyTest, ClosingTheWindowEndsTheWait)
{
    TFormMain* main = ConnectAndLoseStep();
    main->ButtonConnectClick(main);
    Pump(100);
    ASSERT_EQ(kWaiting, main->LabelInfo->Caption());
    ClickWindowButton(main, BTN_CLOSE);
    EXPECT_FALSE(main->Visible());
    ExpectEndedDisconnected(main);
}

TEST_F(LateReplyTest, TheWindowMayGoWhileItWaits)
{
    TFormMain* main = ConnectAndLoseStep();
    main->ButtonConnectClick(main);
    Pump(100);
    ASSERT_EQ(kWaiting, main->LabelInfo->Caption());
    m_main.reset();  // nothing of the wait may run on after this
    m_now += 2 * LATE_REPLY_LIMIT_MS;
    Pump(300);
    EXPECT_EQ(m_written, m_sim->Exchanges());
}
