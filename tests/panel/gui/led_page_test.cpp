// The LED page against the simulated board.
#include "panel/Buttonmanager.h"
#include "panel/UnitLED.h"
#include "tests/panel/gui/TapdeckFixture.h"

namespace {
// Client point of LED i, 33 pixels apart with LED 0 furthest right: i = 0 gives (343, 133) and i =
// 3 gives (244, 133). Bit i of the mask belongs to LED i.
TPoint LedPoint(int i) { return TPoint{332 - 33 * i + 11, 115 + 18}; }
// Client points of the two buttons that set every LED; the tests below show kUnlightAll clearing
// the mask to 0 and kLightAll setting it back to 0x3FF.
const TPoint kLightAll{106 + 32, 243 + 8};
const TPoint kUnlightAll{218 + 32, 243 + 8};

// A TFormLED alone, without the main window, so each test drives it against the fixture's board
// and simulator; every link-lost report is kept in lost.
class LedPageTest : public TapdeckTest {
protected:
    void SetUp() override
    {
        TapdeckTest::SetUp();
        page = std::make_unique<TFormLED>(nullptr);
        // Keeping each sender lets the tests check both how many reports came and which form sent
        // them.
        page->OnLinkLost = [this](TObject* sender) { lost.push_back(sender); };
        // Drawn once up front so the surface already holds a picture before any pixel is read or
        // compared.
        page->Repaint();
    }
    void TearDown() override
    {
        // The page goes before the base fixture's TearDown runs.
        page.reset();
        TapdeckTest::TearDown();
    }
    // Move, press and release at one client point, each given its screen point, as a real click
    // would arrive.
    void Click(TPoint p)
    {
        TPoint screen = page->ClientToScreen(p);
        page->MouseMoveAt(0, p.X, p.Y, screen);
        page->MouseDownAt(mbLeft, ssLeft, p.X, p.Y, screen);
        page->MouseUpAt(mbLeft, 0, p.X, p.Y, screen);
    }
    // Counts only CMD_SET_LED requests the simulator has received, so other traffic does not
    // affect the checks.
    uint64_t LedCommands() const { return m_sim->CommandCount(CMD_SET_LED); }

    std::unique_ptr<TFormLED> page;
    std::vector<TObject*> lost;
};
}  // namespace

TEST_F(LedPageTest, ClicksSendTheWholeMask)
{
    EXPECT_EQ(387, page->ClientWidth());
    EXPECT_EQ(276, page->ClientHeight());
    EXPECT_EQ(0x3FFu, page->LedMask());  // all lit at first
    OpenBoard();
    page->Activate(&m_board);
    EXPECT_EQ(0u, LedCommands());  // activating sends nothing

    // LED 3 is bit 3 (0x8): 0x3FF with it cleared is 0x3F7, and a second click sets it again.
    Click(LedPoint(3));
    EXPECT_EQ(0x3F7u, m_sim->Leds());
    Click(LedPoint(3));
    EXPECT_EQ(0x3FFu, m_sim->Leds());
    Click(LedPoint(9));
    Click(LedPoint(0));
    // Clearing bit 9 (0x200) and bit 0 (0x1) from 0x3FF leaves 0x1FE.
    EXPECT_EQ(0x1FEu, m_sim->Leds());
    Click(kUnlightAll);
    EXPECT_EQ(0u, m_sim->Leds());
    for (int i = 0; i < LED_COUNT; ++i)
        EXPECT_FALSE(page->Toggles()->IsChecked(i));
    Click(kLightAll);
    EXPECT_EQ(0x3FFu, m_sim->Leds());
    // Six clicks gave six CMD_SET_LED requests, one for each click.
    EXPECT_EQ(6u, LedCommands());
    EXPECT_TRUE(lost.empty());
}

TEST_F(LedPageTest, LitAndUnlitPicturesFollowTheState)
{
    OpenBoard();
    page->Activate(&m_board);
    TPoint p = LedPoint(5);
    // Read 6 pixels above the LED's click point, inside its picture.
    uint32_t lit = PixelAt(page.get(), p.X, p.Y - 6);
    Click(p);
    uint32_t unlit = PixelAt(page.get(), p.X, p.Y - 6);
    EXPECT_NE(lit, unlit);
    Click(kLightAll);
    EXPECT_EQ(lit, PixelAt(page.get(), p.X, p.Y - 6));
}

TEST_F(LedPageTest, WithTheLinkClosedEverythingIsDisabledAndDrawsNothing)
{
    page->Activate(&m_board);  // closed
    for (int i = 0; i < LED_COUNT; ++i)
        EXPECT_FALSE(page->Toggles()->Find(i)->IsEnabled());
    EXPECT_FALSE(page->PushButtons()->Find(LED_BUTTON_LIGHT_ALL)->IsEnabled());
    EXPECT_FALSE(page->PushButtons()->Find(LED_BUTTON_UNLIGHT_ALL)->IsEnabled());
    EXPECT_FALSE(page->ButtonLedLightAll->Enabled());
    // A copy taken now, so the clicks below can be shown to leave the surface unchanged.
    QImage before = page->Surface().copy();
    Click(LedPoint(4));
    Click(kUnlightAll);
    EXPECT_EQ(before, page->Surface());
    EXPECT_EQ(0x3FFu, page->LedMask());
    EXPECT_EQ(0u, LedCommands());
    EXPECT_TRUE(lost.empty());
}

TEST_F(LedPageTest, FailedExchangeReportsTheLinkLostOnce)
{
    OpenBoard();
    page->Activate(&m_board);
    // Only the next CMD_SET_LED fails, with a status fault.
    m_sim->InjectFault(SIM_FAULT_STATUS, 1, CMD_SET_LED);
    Click(LedPoint(1));
    ASSERT_EQ(1u, lost.size());
    EXPECT_EQ(page.get(), lost[0]);
    EXPECT_FALSE(page->Toggles()->IsChecked(1));  // the user's choice stays
}

TEST_F(LedPageTest, AfterTheLinkIsLostTogglesStillFlipButNothingIsSent)
{
    OpenBoard();
    page->Activate(&m_board);
    m_board.Close();  // what the main window does on a lost link
    Click(LedPoint(2));
    // LED 2 starts lit in the 0x3FF mask, so the click unchecks it although nothing reaches the
    // board.
    EXPECT_FALSE(page->Toggles()->IsChecked(2));
    EXPECT_EQ(0u, LedCommands());
    EXPECT_TRUE(lost.empty());
}

TEST_F(LedPageTest, StateSurvivesDeactivation)
{
    OpenBoard();
    page->Activate(&m_board);
    Click(LedPoint(7));
    page->Deactivate();
    page->Deactivate();  // harmless twice
    EXPECT_EQ(nullptr, page->Board());
    EXPECT_FALSE(page->Toggles()->Find(0)->IsEnabled());
    page->Activate(&m_board);
    // Clicking LED 7 cleared bit 7 (0x80) from 0x3FF, giving 0x37F, and the mask survives both
    // Deactivate calls.
    EXPECT_EQ(0x37Fu, page->LedMask());
    EXPECT_TRUE(page->Toggles()->Find(0)->IsEnabled());
}
