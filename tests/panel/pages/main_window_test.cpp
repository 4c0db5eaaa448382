// The four pages in Tapdeck's main window: entered through their tabs after a
// connect, left for another page, a Disconnect, and a link lost inside a page.
#include "panel/Buttonmanager.h"
#include "panel/UnitVGA.h"
#include "panel/Unitbutton.h"
#include "panel/Unitsdcard.h"
#include "panel/Unitseg7.h"
#include "tests/panel/gui/TapdeckFixture.h"

namespace {
// Each case starts with a main window made by MakeMain(true) and a connected board; setup fails
// the case at once if Connect does not succeed.
class PagesInMainTest : public TapdeckTest {
protected:
    void SetUp() override
    {
        TapdeckTest::SetUp();
        m_window = MakeMain(true);
        ASSERT_TRUE(Connect());
    }
    // Unlike PageTest::Click, this sends only a press and a release with no move first, at client
    // coordinates converted to screen ones.
    void ClickAt(TCanvasForm* form, int x, int y)
    {
        TPoint screen = form->ClientToScreen(TPoint{x, y});
        form->MouseDownAt(mbLeft, ssLeft, x, y, screen);
        form->MouseUpAt(mbLeft, 0, x, y, screen);
    }
    // Tabs: two columns 98 pixels apart, rows 63 apart.
    void Enter(uint8_t page) { ClickAt(m_window, 8 + 98 * (page / 3) + 40, 310 + 63 * (page % 3) + 15); }
    // Returns null when the window's page in that slot is not a T, so callers check it with
    // ASSERT_NE before use.
    template <class T>
    T* PageOf(uint8_t page) const
    {
        return dynamic_cast<T*>(m_window->Page(page));
    }
    // Only the LED tab's enabled state is read, taken as the state of the whole tab row.
    bool TabsEnabled() const { return m_window->TabButtons()->Find(PAGE_LED)->IsEnabled(); }

    TFormMain* m_window = nullptr;
};
}  // namespace

// The tabs are visited in turn, so each Enter also leaves the previous page: the 7-segment page
// loses its board, and key polling stops once the SD card page is entered.
TEST_F(PagesInMainTest, TheTabsShowTheFourPages)
{
    Enter(PAGE_SEG7);
    auto* seg7 = PageOf<TFormSeg7>(PAGE_SEG7);
    ASSERT_NE(seg7, nullptr);
    EXPECT_TRUE(seg7->Visible());
    EXPECT_TRUE(seg7->StepButtons()->Find(0)->IsEnabled());
    EXPECT_TRUE(m_window->ShapeSegDisp->Visible());

    Enter(PAGE_BUTTON);
    auto* keys = PageOf<TFormButton>(PAGE_BUTTON);
    ASSERT_NE(keys, nullptr);
    EXPECT_FALSE(seg7->Visible());
    EXPECT_EQ(seg7->Board(), nullptr);
    EXPECT_TRUE(keys->TimerPolling->Enabled());
    EXPECT_EQ(m_window->LabelInfo->Caption(), "Monitor Switches and Pushbuttons...");
    EXPECT_TRUE(m_window->ShapeButtonSw->Visible() && m_window->ShapeButton->Visible());

    Enter(PAGE_SDCARD);
    EXPECT_FALSE(keys->TimerPolling->Enabled());
    ASSERT_NE(PageOf<TFormSDCARD>(PAGE_SDCARD), nullptr);
    EXPECT_TRUE(PageOf<TFormSDCARD>(PAGE_SDCARD)->Buttons()->Find(SDCARD_BUTTON_READ)->IsEnabled());
    EXPECT_EQ(m_window->LabelInfo->Caption(), "");
    EXPECT_TRUE(m_window->ShapeSDCARD->Visible());

    // The simulator's pattern is preset to 4, so the later expected 0 shows that the VGA page sent
    // its own selected pattern on entry.
    m_sim->State().vgaPattern = 4;
    Enter(PAGE_VGA);
    ASSERT_NE(PageOf<TFormVGA>(PAGE_VGA), nullptr);
    EXPECT_EQ(m_sim->VgaPattern(), 0u);
    EXPECT_EQ(m_window->LabelInfo->Caption(), "Set VGA-OUT Success");
    EXPECT_TRUE(m_window->ShapeVGA->Visible());
}

// A good poll comes first (key 3 sets bit 3, giving 0x8). A silence fault injected with -1 then
// makes the next poll fail, and the window must close the link with no message box while the page
// stays shown.
TEST_F(PagesInMainTest, ALostPollClosesTheLinkAndThePageStaysShown)
{
    Enter(PAGE_BUTTON);
    auto* keys = PageOf<TFormButton>(PAGE_BUTTON);
    m_sim->SetKey(3, true);
    keys->TimerPollingTimer(keys->TimerPolling);
    EXPECT_EQ(keys->State(), 0x8u);
    m_sim->InjectFault(SIM_FAULT_SILENCE, -1);
    keys->TimerPollingTimer(keys->TimerPolling);
    EXPECT_FALSE(m_window->Board().IsOpen());
    EXPECT_EQ(StatusText(m_window), "Disconnected");
    EXPECT_FALSE(TabsEnabled());
    EXPECT_TRUE(keys->Visible());
    EXPECT_FALSE(keys->TimerPolling->Enabled());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(PagesInMainTest, DisconnectDeactivatesTheShownPage)
{
    Enter(PAGE_SEG7);
    auto* seg7 = PageOf<TFormSeg7>(PAGE_SEG7);
    // While the link is open, the connect button acts as Disconnect.
    m_window->ButtonConnectClick(m_window);
    EXPECT_FALSE(m_window->Board().IsOpen());
    EXPECT_TRUE(seg7->Visible());
    EXPECT_EQ(seg7->Board(), nullptr);
    EXPECT_FALSE(seg7->StepButtons()->Find(0)->IsEnabled());
}

TEST_F(PagesInMainTest, ALostStepOnTheSevenSegmentPage)
{
    Enter(PAGE_SEG7);
    auto* seg7 = PageOf<TFormSeg7>(PAGE_SEG7);
    // With the link lost after zero exchanges, the up click still takes HEX0 from 8 to 9 on the
    // page, and the window then closes the link.
    m_sim->LoseLinkAfter(0);
    const TCustomButton* up = seg7->StepButtons()->Find(0);
    ClickAt(seg7, up->Left() + 5, up->Top() + 5);
    EXPECT_EQ(seg7->Digit(0), 9);
    EXPECT_FALSE(m_window->Board().IsOpen());
    EXPECT_EQ(StatusText(m_window), "Disconnected");
    EXPECT_FALSE(TabsEnabled());
}
