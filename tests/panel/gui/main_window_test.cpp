// The main window and its connect sequence against the simulated board.
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>

#include "panel/Buttonmanager.h"
#include "panel/UnitLED.h"
#include "platform/base/System.h"
#include "tests/panel/gui/TapdeckFixture.h"

namespace {
// Client points of the tabs (centre of each) and of the background.
TPoint TabPoint(int page)
{
    // Tabs sit in a grid of three rows filled column by column: page 4 is column 1, row 1, so its
    // centre is (8 + 98 + 46, 310 + 63 + 19) = (152, 392).
    int column = page / 3, row = page % 3;
    return TPoint{8 + 98 * column + 46, 310 + 63 * row + 19};
}
// A client point with no button under it, used to drag the window and to move the mouse off a tab.
const TPoint kBackground{300, 10};

// Move, press and release at one client point of any canvas form, each with the screen point from
// ClientToScreen.
void Click(TCanvasForm* form, TPoint p)
{
    TPoint screen = form->ClientToScreen(p);
    form->MouseMoveAt(0, p.X, p.Y, screen);
    form->MouseDownAt(mbLeft, ssLeft, p.X, p.Y, screen);
    form->MouseUpAt(mbLeft, 0, p.X, p.Y, screen);
}

// The contrast ratio of two colours from their relative luminance, as the
// web's accessibility guidelines define both.
double ContrastRatio(const QColor& text, const QColor& back)
{
    // Each channel is scaled to 0..1 and made linear, with a straight part below 0.04045 and a
    // power of 2.4 above it, before the weighted sum; green counts most.
    auto luminance = [](const QColor& c) {
        auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
    };
    const double a = luminance(text), b = luminance(back);
    // The lighter colour always goes on top, so the order of the arguments does not matter: white
    // on black gives (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The order of the shapes here fixes the meaning of each entry in the vectors compared below:
// 7-segment, LED, switches, keys, SD card, SDRAM, VGA.
std::vector<bool> ShapesShown(TFormMain* m)
{
    std::vector<bool> shown;
    for (TShape* s : {m->ShapeSegDisp, m->ShapeLed, m->ShapeButtonSw, m->ShapeButton, m->ShapeSDCARD, m->ShapeSDRAM,
                      m->ShapeVGA})
        shown.push_back(s->Visible());
    return shown;
}
}  // namespace

TEST_F(TapdeckTest, ConnectsToARunningDesignWithoutDownloadAndShowsTheLedPage)
{
    TFormMain* main = MakeMain();
    EXPECT_EQ(PAGE_WELCOME, main->CurrentPage());
    EXPECT_TRUE(main->AnimateWelcome->Visible());
    EXPECT_TRUE(main->AnimateWelcome->Active());
    EXPECT_EQ("", StatusText(main));
    // Before any attempt the status text is empty, yet its colour is already the failure colour.
    EXPECT_EQ(TColor(COLOR_FAILURE), StatusColor(main));

    ASSERT_TRUE(Connect());
    EXPECT_EQ(0u, m_sim->State().downloads);
    EXPECT_EQ("Connected", StatusText(main));
    EXPECT_EQ(ShownOnInfoBar(COLOR_SUCCESS), StatusColor(main));
    EXPECT_EQ("", main->LabelInfo->Caption());
    EXPECT_EQ("Disconnect", main->ButtonConnect->Caption());
    EXPECT_EQ("EP3C120/EP4CE115", main->Device());
    EXPECT_EQ(PAGE_LED, main->CurrentPage());
    EXPECT_TRUE(main->Page(PAGE_LED)->Visible());
    EXPECT_FALSE(main->AnimateWelcome->Visible());
    EXPECT_TRUE(main->TabButtons()->IsChecked(PAGE_LED));
    // Only entry 1, ShapeLed, is shown, the frame of the LED page the sequence ends on.
    EXPECT_EQ((std::vector<bool>{false, true, false, false, false, false, false}), ShapesShown(main));
    EXPECT_FALSE(main->CGaugeConfig->Visible());
    EXPECT_FALSE(main->AnimationAllowed());
    for (int id : {BTN_CLOSE, BTN_CONNECT})
        EXPECT_TRUE(main->WindowButtons()->Find(id)->IsEnabled());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(crDefault, ScreenCursor());
}

TEST_F(TapdeckTest, StartUpTimerPostsTheConnectRequest)
{
    TFormMain* main = MakeMain();
    main->TimerRun->SetEnabled(true);
    EXPECT_EQ(300u, main->TimerRun->Interval());
    // The handler is called straight away, not after the 300 ms interval.
    main->TimerRunTimer(main);
    EXPECT_FALSE(main->TimerRun->Enabled());
    EXPECT_FALSE(main->Board().IsOpen());  // posted, not run yet
    // Running the message loop once carries out the posted request, which opens the board and
    // shows the LED page.
    QCoreApplication::processEvents();
    EXPECT_TRUE(main->Board().IsOpen());
    EXPECT_EQ(PAGE_LED, main->CurrentPage());
}

TEST_F(TapdeckTest, UnconfiguredBoardGetsTheDesignDownloaded)
{
    m_sim->Unconfigure();
    TFormMain* main = MakeMain();
    ASSERT_TRUE(Connect());
    // An unconfigured board gets exactly one download before the sequence goes on to connect.
    EXPECT_EQ(1u, m_sim->State().downloads);
    EXPECT_EQ("Connected", StatusText(main));
    EXPECT_EQ(PAGE_LED, main->CurrentPage());
    EXPECT_TRUE(Boxes().empty());
}

// Every failed attempt: the texts on the info line and in message boxes.
struct FailureCase {
    // Names the test case and is all PrintTo writes for it.
    const char* name;
    // Runs before the main window is made, so the window meets the fault from the start.
    std::function<void(TapdeckTest*, TBoardSim*)> prepare;
    // The text expected on the info line after the attempt.
    std::string info;
    std::vector<std::string> boxes;  // "<program>" stands for the program folder
};

// A failing case names itself, not the bytes of its row.
void PrintTo(const FailureCase& Case, std::ostream* Out) { *Out << Case.name; }

// Each FailureCase row runs the same test body.
class ConnectFailureTest : public TapdeckTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ConnectFailureTest, ReportsAndEndsDisconnected)
{
    const FailureCase& c = GetParam();
    // Changes to the simulator and the program folder are made first; MakeMain then sees them.
    c.prepare(this, m_sim);
    TFormMain* main = MakeMain();
    m_dialogs.Clear();  // the start-up's own messages are not the attempt's
    EXPECT_FALSE(Connect());
    std::vector<std::string> boxes;
    // Only the first "<program>" in a text is replaced; 9 is its length.
    for (std::string text : c.boxes) {
        if (auto at = text.find("<program>"); at != std::string::npos)
            text.replace(at, 9, m_program);
        boxes.push_back(text);
    }
    // The whole list is compared, so count and order count: JtagLibraryMissing expects the same
    // library message twice before the connect failure.
    EXPECT_EQ(boxes, Boxes());
    EXPECT_EQ(c.info, main->LabelInfo->Caption());
    EXPECT_EQ(TColor(COLOR_FAILURE), InfoColor(main));
    EXPECT_EQ("Disconnected", StatusText(main));
    EXPECT_EQ(TColor(COLOR_FAILURE), StatusColor(main));
    EXPECT_EQ("", main->Device());
    EXPECT_FALSE(main->Board().IsOpen());
    EXPECT_EQ("Connect", main->ButtonConnect->Caption());
    EXPECT_FALSE(main->CGaugeConfig->Visible());
    // The welcome animation stands still; everything can be pressed again.
    EXPECT_EQ(PAGE_WELCOME, main->CurrentPage());
    EXPECT_TRUE(main->AnimateWelcome->Visible());
    // Unlike a failed attempt, a successful one was not checked for this; after failure the
    // animation is visible but not running.
    EXPECT_FALSE(main->AnimateWelcome->Active());
    for (int page = 0; page < PAGE_COUNT; ++page)
        EXPECT_TRUE(main->TabButtons()->Find(page)->IsEnabled());
    for (int id : {BTN_CLOSE, BTN_CONNECT})
        EXPECT_TRUE(main->WindowButtons()->Find(id)->IsEnabled());
    EXPECT_TRUE(main->ButtonConnect->Enabled());
}

// The name generator uses each row's name, so a failing run is reported by its case name rather
// than by its index.
INSTANTIATE_TEST_SUITE_P(
    Table, ConnectFailureTest,
    ::testing::Values(
        FailureCase{"NoBoard", [](TapdeckTest*, TBoardSim* sim) { sim->SetCable(false); }, "Configure FPGA fail",
                    {"download SOPC file (Tapdeck.sof) fail!"}},
        FailureCase{"OtherBoardName",
                    [](TapdeckTest* t, TBoardSim* sim) {
                        // The simulator reports the board name "OTHER", and ProgramFiles is called
                        // with ALL and that same name.
                        sim->Configure("OTHER");
                        t->ProgramFiles(TapdeckTest::ALL, "OTHER");
                    },
                    "Invalid Board Name", {"Invalid Board Name"}},
        FailureCase{"NameNeverAnswered",
                    [](TapdeckTest*, TBoardSim* sim) { sim->InjectFault(SIM_FAULT_SILENCE, -1, CMD_QUERY_BOARD_NAME); },
                    "Failed to query board name.", {"Failed to query board name."}},
        FailureCase{"DownloadLibraryMissing",
                    [](TapdeckTest* t, TBoardSim* sim) {
                        // Unconfigured, so the download path runs; only the JTAG library and the
                        // design file are present, not the download library.
                        sim->Unconfigure();
                        t->ProgramFiles(TapdeckTest::JTAG | TapdeckTest::DESIGN);
                    },
                    "Configure FPGA fail",
                    {"fail to load dll - <program>NORVALE_DOWNLOAD.DLL", "Download tool not found."}},
        FailureCase{"DesignFileMissing",
                    [](TapdeckTest* t, TBoardSim* sim) {
                        // The download library is present but the design file is not, so only the
                        // missing-file box is expected.
                        sim->Unconfigure();
                        t->ProgramFiles(TapdeckTest::JTAG | TapdeckTest::DOWNLOAD);
                    },
                    "Configure FPGA fail", {"Can not find the file: Tapdeck.sof"}},
        FailureCase{"JtagLibraryMissing",
                    [](TapdeckTest* t, TBoardSim*) {
                        // The board stays configured, so no download is tried; the JTAG library is
                        // the one missing.
                        t->ProgramFiles(TapdeckTest::DOWNLOAD | TapdeckTest::DESIGN);
                    },
                    "Fail to connect FPGA borad.",
                    {"fail to load dll - <program>NORVALE_JTAG.DLL", "fail to load dll - <program>NORVALE_JTAG.DLL",
                     "Fail to connect FPGA borad."}}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(TapdeckTest, WithoutQuartusInTheRegistryWarnsAndGoesOn)
{
    m_sim->Unconfigure();
    // The warning comes out, yet the download still happens and the connect succeeds.
    NoQuartusInRegistry();
    MakeMain();
    ASSERT_TRUE(Connect());
    // Exactly one box is logged, the warning, with nothing else from the attempt.
    ASSERT_EQ(1u, m_dialogs.Log().size());
    EXPECT_EQ(mtWarning, m_dialogs.Log()[0].type);
    EXPECT_EQ("Please make sure Quartus has been installed properly!", m_dialogs.Log()[0].text);
    EXPECT_EQ(1u, m_sim->State().downloads);
}

TEST_F(TapdeckTest, FailureBoxesAreErrorsWithOneOkButton)
{
    m_sim->SetCable(false);
    MakeMain();
    Connect();
    ASSERT_EQ(1u, m_dialogs.Log().size());
    EXPECT_EQ(mtError, m_dialogs.Log()[0].type);
    // mbOK is compared as unsigned because that is how the dialog log stores the buttons.
    EXPECT_EQ(unsigned(mbOK), m_dialogs.Log()[0].buttons);
}

TEST_F(TapdeckTest, DisconnectDeactivatesThePageBeforeClosingTheLink)
{
    TFormMain* main = MakeMain();
    ASSERT_TRUE(Connect());
    Click(main, TabPoint(PAGE_SEG7));
    TFormRecordingPage* page = Recorder(PAGE_SEG7);
    ASSERT_EQ(&main->Board(), page->board);
    main->ButtonConnectClick(main);
    // Disconnect deactivates the page, which then holds no board, before the link is closed; the
    // page stays shown and every tab is enabled again.
    EXPECT_EQ((std::vector<std::string>{"Activate", "Deactivate"}), page->calls);
    EXPECT_EQ(nullptr, page->board);
    EXPECT_FALSE(main->Board().IsOpen());
    EXPECT_EQ("Disconnected", StatusText(main));
    EXPECT_EQ("Connect", main->ButtonConnect->Caption());
    EXPECT_EQ(PAGE_SEG7, main->CurrentPage());
    EXPECT_TRUE(page->Visible());
    for (int tab = 0; tab < PAGE_COUNT; ++tab)
        EXPECT_TRUE(main->TabButtons()->Find(tab)->IsEnabled());

    // Connecting again leaves the page for the welcome screen first.
    ASSERT_TRUE(Connect());
    // A second Deactivate comes from leaving the page for the welcome screen when the next attempt
    // starts, and the attempt ends on the LED page.
    EXPECT_EQ((std::vector<std::string>{"Activate", "Deactivate", "Deactivate"}), page->calls);
    EXPECT_EQ(PAGE_LED, main->CurrentPage());
}

TEST_F(TapdeckTest, LinkLostInAPageClosesTheLinkAndKeepsThePageShown)
{
    TFormMain* main = MakeMain();
    ASSERT_TRUE(Connect());
    Click(main, TabPoint(PAGE_SDCARD));
    TFormRecordingPage* page = Recorder(PAGE_SDCARD);
    // The page reports a lost link: the link is closed, but the page is not deactivated, so its
    // calls stay at one Activate.
    page->LoseLink();
    EXPECT_FALSE(main->Board().IsOpen());
    EXPECT_EQ("Disconnected", StatusText(main));
    EXPECT_EQ(TColor(COLOR_FAILURE), StatusColor(main));
    EXPECT_EQ("Connect", main->ButtonConnect->Caption());
    EXPECT_EQ(PAGE_SDCARD, main->CurrentPage());
    EXPECT_TRUE(page->Visible());
    EXPECT_EQ((std::vector<std::string>{"Activate"}), page->calls);
    // The tabs stay disabled until the next attempt; Close and Connect work.
    for (int tab = 0; tab < PAGE_COUNT; ++tab)
        EXPECT_FALSE(main->TabButtons()->Find(tab)->IsEnabled());
    EXPECT_TRUE(main->WindowButtons()->Find(BTN_CLOSE)->IsEnabled());
    EXPECT_TRUE(main->WindowButtons()->Find(BTN_CONNECT)->IsEnabled());
    EXPECT_TRUE(main->ButtonConnect->Enabled());
}

TEST_F(TapdeckTest, LedPageFailureReachesTheMainWindow)
{
    TFormMain* main = MakeMain();
    ASSERT_TRUE(Connect());
    m_sim->InjectFault(SIM_FAULT_STATUS, 1, CMD_SET_LED);
    auto* led = dynamic_cast<TFormLED*>(main->Page(PAGE_LED));
    ASSERT_NE(nullptr, led);
    // LED 0 of the LED page, the same point as LedPoint(0) in the LED page tests.
    Click(led, TPoint{332 + 11, 115 + 18});  // LEDR0
    EXPECT_FALSE(main->Board().IsOpen());
    EXPECT_EQ("Disconnected", StatusText(main));
    EXPECT_EQ(PAGE_LED, main->CurrentPage());
}

TEST_F(TapdeckTest, TabsSwitchPagesAndFrameTheirBoardParts)
{
    TFormMain* main = MakeMain();
    ASSERT_TRUE(Connect());
    // Rows are indexed by page number, and each row is in the order of ShapesShown; switches and
    // keys share the page with index 2 and turn on two shapes.
    const std::vector<std::vector<bool>> frames = {
        {false, true, false, false, false, false, false},  // LED
        {true, false, false, false, false, false, false},  // 7-segment
        {false, false, true, true, false, false, false},   // switches and keys
        {false, false, false, false, false, true, false},  // SDRAM
        {false, false, false, false, true, false, false},  // SD card
        {false, false, false, false, false, false, true},  // VGA
    };
    // Page 0 comes last so every page is both entered and left, and the walk ends on the LED page.
    for (int page : {1, 2, 3, 4, 5, 0}) {
        SCOPED_TRACE(page);
        Click(main, TabPoint(page));
        EXPECT_EQ(page, main->CurrentPage());
        for (int other = 0; other < PAGE_COUNT; ++other) {
            EXPECT_EQ(other == page, main->Page(other)->Visible());
            EXPECT_EQ(other == page, main->TabButtons()->IsChecked(other));
        }
        EXPECT_EQ(frames[page], ShapesShown(main));
    }
    // VGA was activated when its tab was clicked and deactivated when page 0 took over.
    EXPECT_EQ((std::vector<std::string>{"Activate", "Deactivate"}), Recorder(PAGE_VGA)->calls);

    // The tab of the page shown changes nothing.
    Click(main, TabPoint(PAGE_VGA));
    Click(main, TabPoint(PAGE_VGA));
    // Of the two clicks only the first activates VGA; the second, on the page already shown, adds
    // no call.
    EXPECT_EQ((std::vector<std::string>{"Activate", "Deactivate", "Activate"}), Recorder(PAGE_VGA)->calls);
    EXPECT_TRUE(main->TabButtons()->IsChecked(PAGE_VGA));

    // The SDRAM frame only while the memory page shows memory type 0.
    Recorder(PAGE_MEMORY)->memoryType = 1;
    // With memory type 1 the memory page is shown but the SDRAM frame is not.
    Click(main, TabPoint(PAGE_MEMORY));
    EXPECT_FALSE(main->ShapeSDRAM->Visible());
    Recorder(PAGE_MEMORY)->memoryType = 0;
    ASSERT_TRUE(Recorder(PAGE_MEMORY)->OnUpdateTestArea);
    // Firing the page's update callback after the type changes to 0 brings the SDRAM frame back
    // without switching pages.
    Recorder(PAGE_MEMORY)->OnUpdateTestArea(Recorder(PAGE_MEMORY));
    EXPECT_TRUE(main->ShapeSDRAM->Visible());
}

TEST_F(TapdeckTest, AfterAFailedAttemptATabShowsItsPageWithAClosedLink)
{
    m_sim->SetCable(false);
    TFormMain* main = MakeMain(true);
    EXPECT_FALSE(Connect());
    Click(main, TabPoint(PAGE_LED));
    EXPECT_EQ(PAGE_LED, main->CurrentPage());
    EXPECT_FALSE(main->AnimateWelcome->Visible());
    auto* led = dynamic_cast<TFormLED*>(main->Page(PAGE_LED));
    ASSERT_NE(nullptr, led);
    // The LED page is shown with a closed link, so its toggles are disabled.
    EXPECT_FALSE(led->Toggles()->Find(0)->IsEnabled());
    // The frame of the last page stays while the welcome screen is back.
    main->SwitchPage(PAGE_WELCOME);
    EXPECT_TRUE(main->ShapeLed->Visible());
    EXPECT_TRUE(main->AnimateWelcome->Visible());
    EXPECT_FALSE(main->AnimateWelcome->Active());
}

TEST_F(TapdeckTest, BackgroundDragsTheWindowButtonsDoNot)
{
    TFormMain* main = MakeMain();
    // Sends WM_NCHITTEST with the screen point packed in lParam and returns what the window
    // answers; HTCAPTION means the press drags the window, HTCLIENT that it goes to the control.
    auto hit = [main](TPoint client) {
        TPoint screen = main->ClientToScreen(client);
        TMessage message{WM_NCHITTEST, 0, PointToLParam(screen.X, screen.Y), HTCLIENT};
        main->WndProc(message);
        return message.Result;
    };
    // Also with the window partly left of and above the screen.
    for (TPoint at : {TPoint{100, 80}, TPoint{-300, -200}}) {
        // The answers must not depend on where the window stands, even at negative screen
        // coordinates.
        main->Widget()->move(at.X, at.Y);
        EXPECT_EQ(HTCAPTION, hit(kBackground));
        EXPECT_EQ(HTCLIENT, hit(TabPoint(PAGE_MEMORY)));
        EXPECT_EQ(HTCLIENT, hit(TPoint{124 + 40, 492 + 30}));  // Connect
        EXPECT_EQ(HTCLIENT, hit(TPoint{559 + 5, 19 + 5}));     // Close
    }
    // A disabled button does not stop the drag.
    main->EnableTab(TAB_ALL, false);
    // With every tab disabled, a press on a tab counts as background and drags.
    EXPECT_EQ(HTCAPTION, hit(TabPoint(PAGE_MEMORY)));
    main->EnableTab(TAB_ALL, true);

    main->Widget()->move(100, 80);
    TPoint start = main->ClientToScreen(kBackground);
    main->MouseDownAt(mbLeft, ssLeft, kBackground.X, kBackground.Y, start);
    EXPECT_TRUE(main->Dragging());
    main->MouseMoveAt(ssLeft, 0, 0, TPoint{start.X + 30, start.Y + 20});
    main->MouseUpAt(mbLeft, 0, 0, 0, TPoint{start.X + 30, start.Y + 20});
    // A press on the background followed by a move of (30, 20) moves the window from (100, 80) to
    // (130, 100).
    EXPECT_EQ(130, main->Widget()->x());
    EXPECT_EQ(100, main->Widget()->y());

    // Pressing on a tab does not move the window.
    TPoint tab = TabPoint(PAGE_VGA);
    // A press on a tab starts no drag, so the window stays at x 130.
    main->MouseDownAt(mbLeft, ssLeft, tab.X, tab.Y, main->ClientToScreen(tab));
    EXPECT_FALSE(main->Dragging());
    main->MouseUpAt(mbLeft, 0, tab.X, tab.Y, main->ClientToScreen(tab));
    EXPECT_EQ(130, main->Widget()->x());
}

TEST_F(TapdeckTest, GaugeClimbsLinearlyAndStopsAtItsEnd)
{
    uint32_t now = 1000;
    SetTickSource([&now] { return now; });
    TFormMain* main = MakeMain();
    // From 0 to 5 over 5000 ms of ticks; the tick source is the local now, so only the test moves
    // time.
    main->StartProgress(5000, 0, 5);
    EXPECT_TRUE(main->CGaugeConfig->Visible());
    EXPECT_TRUE(main->TimerProgress->Enabled());
    EXPECT_EQ(50u, main->TimerProgress->Interval());
    EXPECT_EQ(0, main->CGaugeConfig->Progress());
    now += 2500;
    main->TimerProgressTimer(main);
    // Halfway, 0 + 5 × 2500 / 5000 = 2.5, shown as 2, so the fraction is dropped.
    EXPECT_EQ(2, main->CGaugeConfig->Progress());
    now += 2500;
    main->TimerProgressTimer(main);
    EXPECT_EQ(5, main->CGaugeConfig->Progress());
    now += 60000;
    main->TimerProgressTimer(main);
    // Far past its end the gauge stays at 5, and the timer keeps running until it is paused or
    // stopped.
    EXPECT_EQ(5, main->CGaugeConfig->Progress());
    EXPECT_TRUE(main->TimerProgress->Enabled());
    main->PauseProgress();
    EXPECT_FALSE(main->TimerProgress->Enabled());
    EXPECT_TRUE(main->CGaugeConfig->Visible());
    main->StartProgress(10000, 5, 95);
    // 10000 ms gives an interval of 100 ms, where 5000 ms gave 50 ms.
    EXPECT_EQ(100u, main->TimerProgress->Interval());
    now += 5000;
    main->TimerProgressTimer(main);
    // Halfway from 5 to 95 is 5 + 90 × 5000 / 10000 = 50.
    EXPECT_EQ(50, main->CGaugeConfig->Progress());
    main->StopProgress();
    // StopProgress hides the gauge, where PauseProgress only stopped its timer.
    EXPECT_FALSE(main->CGaugeConfig->Visible());
    EXPECT_FALSE(main->TimerProgress->Enabled());
}

TEST_F(TapdeckTest, InfoLineShowsItsIconOnlyWithText)
{
    TFormMain* main = MakeMain();
    ShowInfo("Check board ID...", COLOR_WORK);
    EXPECT_TRUE(main->LabelInfo->Visible());
    EXPECT_TRUE(main->ImageInfo->Visible());
    EXPECT_EQ("Check board ID...", main->LabelInfo->Caption());
    EXPECT_EQ(TColor(COLOR_WORK), InfoColor(main));
    EXPECT_EQ("Arial", main->LabelInfo->Font().Name);
    // With empty text the icon goes but the label stays visible.
    ShowInfo("", COLOR_SUCCESS);
    EXPECT_FALSE(main->ImageInfo->Visible());
    EXPECT_TRUE(main->LabelInfo->Visible());
}

// The info and status texts keep their meaning by colour (green success,
// red failure, yellow work) and can be read on the strip under them: a
// contrast ratio of at least 4.5:1.
TEST_F(TapdeckTest, InfoAndStatusColoursCanBeReadOnTheirStrips)
{
    TFormMain* main = MakeMain();
    // The window's background picture, from which the strip behind each label is read.
    const QImage window = LoadResourceImage("MAIN_UI");
    struct Case {
        TColor asked;
        std::function<bool(const QColor&)> meaning;
    };
    // Each colour must keep its sense: the named channel beats the others, and work is red and
    // green above blue.
    const Case cases[] = {
        {COLOR_SUCCESS, [](const QColor& c) { return c.green() > c.red() && c.green() > c.blue(); }},
        {COLOR_FAILURE, [](const QColor& c) { return c.red() > c.green() && c.red() > c.blue(); }},
        {COLOR_WORK, [](const QColor& c) { return c.red() > c.blue() && c.green() > c.blue(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        ShowInfo("Set VGA-OUT Success", c.asked);
        main->SetStatus("Connected", c.asked);
        for (const TControl* label : {static_cast<const TControl*>(main->LabelInfo),
                                      static_cast<const TControl*>(main->LabelConnectStatus)}) {
            const QColor text = ToQColor(label->Font().Color);
            // The strip colour is taken 2 pixels right of the label's left edge, halfway down,
            // from the background picture rather than the drawn window.
            const QColor back = window.pixelColor(label->Left() + 2, label->Top() + label->Height() / 2);
            EXPECT_GE(ContrastRatio(text, back), 4.5)
                << label->Name() << " " << text.name().toStdString() << " on " << back.name().toStdString();
            EXPECT_TRUE(c.meaning(text)) << label->Name() << " " << text.name().toStdString();
        }
    }
}

// The gauge's percentage can be read wherever it stands: its letters reach
// a contrast of 4.5:1 with what is behind them, white where the bar has not
// reached and the bar's green where it has.
TEST_F(TapdeckTest, GaugeTextCanBeReadOnTheBarAndBesideIt)
{
    TFormMain* main = MakeMain();
    TCGauge* gauge = main->CGaugeConfig;
    // The test takes the bar's colour as red 0x00, green 0xFF, blue 0x30.
    EXPECT_EQ(0x30FF00u, gauge->ForeColor());
    const QColor bar(0x00, 0xFF, 0x30), white(Qt::white);
    gauge->Show();
    for (int percent : {0, 50, 100}) {
        SCOPED_TRACE(percent);
        main->SetGauge(percent);
        const QImage image = gauge->Widget()->grab().toImage();
        // Columns left of done lie on the bar: a 200-pixel-wide gauge at 50 percent has columns
        // 0..99 on it.
        const int done = image.width() * percent / 100;
        // Per part (0 beside the bar, 1 on it): how many pixels the text
        // covers and the most contrast one of them has with the part.
        int letters[2] = {0, 0};
        double best[2] = {0, 0};
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int part = x < done ? 1 : 0;
                const QColor back = part ? bar : white;
                const QColor pixel = image.pixelColor(x, y);
                // Any pixel that differs from its part's background counts as text; the best
                // contrast only needs one pixel to reach 4.5 for the part to pass.
                if (pixel.rgb() == back.rgb())
                    continue;
                ++letters[part];
                best[part] = std::max(best[part], ContrastRatio(pixel, back));
            }
        }
        // At 100 percent no text lies beside the bar and at 0 none lies on it; between, the text
        // must touch both parts.
        EXPECT_EQ(percent < 100, letters[0] > 0);
        EXPECT_EQ(percent > 0, letters[1] > 0);
        for (int part : {0, 1}) {
            if (letters[part] > 0) {
                EXPECT_GE(best[part], 4.5) << (part ? "on the bar" : "beside the bar");
            }
        }
    }
}

TEST_F(TapdeckTest, WindowIsDrawnFromItsPictures)
{
    TFormMain* main = MakeMain();
    EXPECT_EQ(620, main->ClientWidth());
    EXPECT_EQ(600, main->ClientHeight());
    EXPECT_EQ("Norvale Tressolin Tapdeck V1.0.1", main->LabelCaption->Caption());
    main->Repaint();
    // The hover frame of a tab differs from its normal frame.
    TPoint tab = TabPoint(PAGE_SDCARD);
    // Sampled 30 pixels left of the tab's centre, compared before, during and after the hover.
    uint32_t normal = PixelAt(main, tab.X - 30, tab.Y);
    main->MouseMoveAt(0, tab.X, tab.Y, main->ClientToScreen(tab));
    EXPECT_NE(normal, PixelAt(main, tab.X - 30, tab.Y));
    EXPECT_EQ(PAGE_SDCARD, main->TabButtons()->HoverId());
    EXPECT_EQ(crHandPoint, ScreenCursor());
    // Moving to the background ends the hover, so HoverId goes back to -1 and the tab's normal
    // picture returns.
    main->MouseMoveAt(0, kBackground.X, kBackground.Y, main->ClientToScreen(kBackground));
    EXPECT_EQ(normal, PixelAt(main, tab.X - 30, tab.Y));
    EXPECT_EQ(-1, main->TabButtons()->HoverId());
}
