// The memory page in Tapdeck's main window: while a transfer runs, the tabs
// and the Connect, Close and About buttons do nothing.
#include <QCoreApplication>
#include <QTimer>

#include "panel/Buttonmanager.h"
#include "panel/UnitMain.h"
#include "panel/UnitMemory.h"
#include "panel/Unitprogress.h"
#include "tests/panel/gui/TapdeckFixture.h"

namespace {
// The tab and window buttons whose state a transfer holds.
struct Held {
    TButtonManager* manager;
    int id;
};

class MemoryInMainWindowTest : public TapdeckTest {
protected:
    void SetUp() override
    {
        TapdeckTest::SetUp();
        MakeMain(true);
        ASSERT_TRUE(Connect());
        ClickTab(PAGE_MEMORY);
        ASSERT_EQ(PAGE_MEMORY, m_main->CurrentPage());
        m_page = dynamic_cast<TFormMemory*>(m_main->Page(PAGE_MEMORY));
        ASSERT_NE(nullptr, m_page);
    }

    void ClickTab(int page)
    {
        TCustomButton* tab = m_main->TabButtons()->Find(page);
        int x = tab->Left() + 10, y = tab->Top() + 10;
        TPoint screen = m_main->ClientToScreen(TPoint{x, y});
        m_main->MouseDownAt(mbLeft, 0, x, y, screen);
        m_main->MouseUpAt(mbLeft, 0, x, y, screen);
    }

    std::vector<Held> HeldButtons() const
    {
        std::vector<Held> held;
        for (int page = 0; page < PAGE_COUNT; ++page)
            held.push_back({m_main->TabButtons(), page});
        for (int id : {BTN_CLOSE, BTN_ABOUT, BTN_CONNECT})
            held.push_back({m_main->WindowButtons(), id});
        return held;
    }

    TFormMemory* m_page = nullptr;
};
}  // namespace

TEST_F(MemoryInMainWindowTest, TabClickDuringATransferDoesNothing)
{
    // Tab 5 is disabled beforehand: it stays so afterwards.
    m_main->TabButtons()->SetEnabled(PAGE_VGA, false);
    int calls = 0;
    bool anyEnabled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [&] {
        ++calls;
        anyEnabled = m_main->ButtonConnect->Enabled();
        for (const Held& b : HeldButtons())
            anyEnabled = anyEnabled || b.manager->Find(b.id)->IsEnabled();
        ClickTab(PAGE_LED);
        ASSERT_NE(nullptr, m_page->Progress());
    });
    m_page->CheckBoxMemReadEntireMem->SetChecked(false);
    m_page->EditMemReadAddr->SetText("0");
    m_page->EditMemReadLen->SetText("1000");
    ScriptedDialogs& dialogs = m_dialogs;
    dialogs.AnswerFile(m_dir + "/out.bin");
    m_page->ButtonMemRead2FileClick(m_page);

    EXPECT_EQ(1, calls);
    EXPECT_FALSE(anyEnabled);
    EXPECT_EQ(PAGE_MEMORY, m_main->CurrentPage());
    EXPECT_TRUE(m_page->Visible());
    EXPECT_EQ("Load SDRAM Content to a File Success. (", m_main->LabelInfo->Caption().substr(0, 39));
    EXPECT_EQ(0x2000u, ReadFileText(m_dir + "/out.bin").size());
    // Everything is back as it was.
    for (const Held& b : HeldButtons())
        EXPECT_EQ(b.id != PAGE_VGA || b.manager != m_main->TabButtons(), b.manager->Find(b.id)->IsEnabled())
            << b.id;
    EXPECT_TRUE(m_main->ButtonConnect->Enabled());
    ClickTab(PAGE_LED);
    EXPECT_EQ(PAGE_LED, m_main->CurrentPage());
}

TEST_F(MemoryInMainWindowTest, LinkLostDuringAWriteClosesTheLink)
{
    WriteFileText(m_dir + "/w.bin", std::string(100000, 'w'));
    m_page->CheckBoxMemWriteFileLen->SetChecked(true);
    m_page->EditMemWriteAddr->SetText("0");
    m_sim->LoseLinkAfter(2);
    m_dialogs.AnswerFile(m_dir + "/w.bin");
    m_page->ButtonMemWrite2FMemClick(m_page);

    EXPECT_FALSE(m_main->Board().IsOpen());
    EXPECT_EQ("Disconnected", m_main->LabelConnectStatus->Caption());
    // The lost link wins over the state the transfer gives back: the tabs
    // stay disabled until the next connect; Close and Connect work.
    for (int page = 0; page < PAGE_COUNT; ++page)
        EXPECT_FALSE(m_main->TabButtons()->Find(page)->IsEnabled()) << page;
    EXPECT_TRUE(m_main->WindowButtons()->Find(BTN_CLOSE)->IsEnabled());
    EXPECT_TRUE(m_main->WindowButtons()->Find(BTN_CONNECT)->IsEnabled());
    EXPECT_EQ(PAGE_MEMORY, m_main->CurrentPage());
    // The SDRAM frame marks the page.
    EXPECT_TRUE(m_main->ShapeSDRAM->Visible());
}
