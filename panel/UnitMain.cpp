/*
 * Runs the main window: it paints its own background and buttons, creates the six pages once as
 * hidden children, and shows either one page or the welcome animation. Shortly after start-up a
 * timer posts a message that runs the connect sequence. That sequence may first wait for the link
 * to fall quiet, then opens the link and checks the board's name; when that fails, it downloads
 * the design and tries again. The board, the current page, the animation flag and the progress
 * timing are kept in the form across these steps. A page reports a lost link back here; the link
 * is then closed and the page stays shown.
 */
#include "panel/UnitMain.h"

#include <QWidget>
#include <algorithm>

#include "panel/BitmapManager.h"
#include "panel/Buttonmanager.h"
#include "panel/Download.h"
#include "panel/Quartusinfo.h"
#include "panel/Unitabout.h"
#include "panel/resources/Pictures.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Environment.h"
#include "platform/base/Format.h"
#include "platform/base/Paths.h"
#include "platform/base/System.h"

// Set by the constructor; the destructor clears it only while it still points at that form.
TFormMain* FormMain = nullptr;

namespace {
const char* const kCaption = "Norvale Tressolin Tapdeck V1.0.1";
const char* const kBoardName = "RALVESK";
const char* const kDevice = "EP3C120/EP4CE115";
const char* const kDesignFile = "Tapdeck.sof";
const char* const kConfigureFpga = "Configure FPGA";
constexpr TColor kStatusStart = 0x30FF00;
constexpr int kPageLeft = 204;
constexpr int kPageTop = 288;
constexpr uint32_t kNameQueryMs = 3000;
constexpr int kDownloadTimeoutMs = 20000;
constexpr uint32_t kConnectProgressMs = 5000;
constexpr uint32_t kDownloadProgressMs = 10000;
const char* const kWaitingForQuiet = "Waiting for the board to fall quiet...";
// The wait for a quiet link looks at it this often, and gives up on a link
// that keeps bringing bytes after this long: the sequence then goes on, its
// exchanges fail, and the design is downloaded anew.
constexpr uint32_t kQuietLookMs = 50;
// Measured from m_QuietWaitStart on every TimerQuiet tick.
constexpr uint32_t kQuietWaitCapMs = 2 * LATE_REPLY_LIMIT_MS;

struct TabPlace {
    const char* caption;
    int left, top;
};
// Two columns 98 pixels apart, rows 63 pixels apart.
const TabPlace kTabs[PAGE_COUNT] = {
    {"LED", 8, 310}, {"7-SEG", 8, 373}, {"Switches", 8, 436},
    {"Memory", 106, 310}, {"SD Card", 106, 373}, {"VGA", 106, 436},
};

TPen FramePen() { return TPen{clYellow, 2, psSolid}; }

void SetFontColor(TControl* control, TColor color)
{
    // The font is taken as a value, changed and set back, so the new colour takes effect only
    // through SetFont.
    TFont font = control->Font();
    font.Color = color;
    control->SetFont(font);
}

}  // namespace

// ---------------------------------------------------------------- construction

TFormMain::TFormMain(TComponent* Owner) : TCanvasForm(Owner)
{
    FormMain = this;
    SetBorderStyle(bsNone);
    SetPosition(poScreenCenter);
    SetFont(TFont{"Arial", -16});
    SetCaption(kCaption);
    BuildComponents({
        TComponentDesc(ImageBackground, "ImageBackground", 0, 0, 620, 600),
        TComponentDesc(LabelConnectStatus, "LabelConnectStatus", 30, 522, 92, 22).Font(TFont{"Arial", -13}),
        TComponentDesc(ShapeSegDisp, "ShapeSegDisp", 191, 196, 115, 31),
        TComponentDesc(ShapeLed, "ShapeLed", 190, 229, 120, 11),
        TComponentDesc(ShapeButtonSw, "ShapeButtonSw", 191, 244, 120, 21),
        TComponentDesc(ShapeButton, "ShapeButton", 319, 247, 74, 20),
        TComponentDesc(ShapeSDCARD, "ShapeSDCARD", 402, 56, 36, 37),
        TComponentDesc(ShapeSDRAM, "ShapeSDRAM", 312, 204, 54, 25),
        TComponentDesc(ShapeVGA, "ShapeVGA", 280, 34, 73, 52),
        TComponentDesc(CGaugeConfig, "CGaugeConfig", 32, 520, 92, 21),
        TComponentDesc(LabelInfo, "LabelInfo", 245, 562, 329, 16).Font(TFont{"Arial", -11}),
        TComponentDesc(ImageInfo, "ImageInfo", 227, 564),
        TComponentDesc(LabelCaption, "LabelCaption", 164, 8, 292, 16).Font(TFont{"Arial", -13, 0, clLime}),
        TComponentDesc(ButtonConnect, "ButtonConnect", 29, 568).Caption("Connect")
            .OnClick(Event(&TFormMain::ButtonConnectClick)),
        TComponentDesc(ButtonClose, "ButtonClose", 559, 19).Caption("X"),
        TComponentDesc(ButtonAbout, "ButtonAbout", 481, 19).Caption("?").OnClick(Event(&TFormMain::ButtonAboutClick)),
        TComponentDesc(ButtonMini, "ButtonMini", 520, 19).Caption("_").OnClick(Event(&TFormMain::ButtonMiniClick)),
        TComponentDesc(AnimateWelcome, "AnimateWelcome", 204, 288, 387, 296),
    });
    // Every timer starts disabled: TimerRun is armed in FormCreate, TimerProgress by StartProgress
    // and TimerQuiet by BeginQuietWait.
    TimerRun = new TTimer(this);
    TimerRun->SetName("TimerRun");
    TimerRun->SetEnabled(false);
    TimerRun->OnTimer = Event(&TFormMain::TimerRunTimer);
    TimerProgress = new TTimer(this);
    TimerProgress->SetName("TimerProgress");
    TimerProgress->SetEnabled(false);
    TimerProgress->OnTimer = Event(&TFormMain::TimerProgressTimer);
    TimerQuiet = new TTimer(this);
    TimerQuiet->SetName("TimerQuiet");
    TimerQuiet->SetEnabled(false);
    TimerQuiet->SetInterval(kQuietLookMs);
    TimerQuiet->OnTimer = Event(&TFormMain::TimerQuietTimer);
    // Closing the window during the quiet wait ends the wait first, which stops its timer and
    // closes the link it opened.
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };

    // The designed controls mostly lend positions: the form paints its own picture and buttons, so
    // the image, shapes, gauge and real buttons start hidden.
    ImageBackground->Hide();
    LabelConnectStatus->SetAlignment(taCenter);
    for (TShape* shape : {ShapeSegDisp, ShapeLed, ShapeButtonSw, ShapeButton, ShapeSDCARD, ShapeSDRAM, ShapeVGA}) {
        shape->SetPen(FramePen());
        shape->SetBrush(TBrush{clWhite, bsClear});
        shape->Hide();
    }
    CGaugeConfig->SetBorderStyle(gbsNone);
    CGaugeConfig->Hide();
    LabelInfo->Hide();
    ImageInfo->SetAutoSize(true);
    ImageInfo->SetTransparent(true);
    ImageInfo->Picture()->Bitmap()->LoadFromResourceName("INFO_ICON");
    ImageInfo->Hide();
    LabelCaption->SetAlignment(taCenter);
    for (TButton* button : {ButtonConnect, ButtonClose, ButtonAbout, ButtonMini})
        button->Hide();
    AnimateWelcome->Hide();
    OnPaint = Event(&TFormMain::FormPaint);
    MouseEvents(&TFormMain::FormMouseDown, &TFormMain::FormMouseMove, &TFormMain::FormMouseUp);
    // From here on, ShowInfo from any page reaches this form's info line; the destructor removes
    // the sink again.
    SetInfoSink([this](const std::string& text, TColor color) { SetInfo(text, color); });

    // The form as created: no page yet, the welcome animation playing.
    WriteSystemLog("system.log");
    LabelCaption->SetCaption(Caption());
    BuildUi();
    // The status is set before the caption is cleared, so the label ends empty but keeps the
    // failure colour in its font.
    SetStatus("Disconnected", COLOR_FAILURE);
    LabelConnectStatus->SetCaption("");
    CGaugeConfig->Hide();
    CGaugeConfig->SetForeColor(kStatusStart);
    // FormCreate runs last: it creates the pages and arms TimerRun, whose first tick starts the
    // connect sequence 300 ms later.
    FormCreate(this);
}

TFormMain::~TFormMain()
{
    // The timers are stopped and the sink removed before anything is deleted, so no tick and no
    // ShowInfo reaches a form being torn down.
    TimerRun->SetEnabled(false);
    TimerProgress->SetEnabled(false);
    TimerQuiet->SetEnabled(false);
    SetInfoSink(nullptr);
    delete m_pBitmaps;
    delete m_pTabButtons;
    delete m_pWindowButtons;
    m_pBitmaps = nullptr;
    m_pTabButtons = m_pWindowButtons = nullptr;
    // The pages are deleted before the board is closed, keeping the rule that the board outlives
    // every page.
    DestroyPages();
    m_Board.Close();
    if (FormMain == this)
        FormMain = nullptr;
}

void TFormMain::BuildUi()
{
    SetFontColor(LabelConnectStatus, kStatusStart);
    m_pBitmaps = new TBitmapManager(Canvas());
    // The window takes the exact size of the main picture; every pixel position in this file is
    // placed on it.
    m_pBitmaps->Add(0, "MAIN_UI", false);
    TBitmapSize size = m_pBitmaps->GetSize(0);
    SetClientWidth(size.Width);
    SetClientHeight(size.Height);

    m_pTabButtons = new TButtonManager(Handle(), Canvas(), BUTTON_MODE_RADIO);
    for (int page = 0; page < PAGE_COUNT; ++page)
        m_pTabButtons->Add(page, kTabs[page].caption, "TAB_BUTTON", kTabs[page].left, kTabs[page].top);

    m_pWindowButtons = new TButtonManager(Handle(), Canvas(), BUTTON_MODE_PUSH);
    PlaceWindowButton(BTN_CLOSE, "CLOSE_BTN", ButtonClose);
    PlaceWindowButton(BTN_MINI, "MINI_BTN", ButtonMini);
    PlaceWindowButton(BTN_ABOUT, "ABOUT_BTN", ButtonAbout);
    m_pWindowButtons->Add(BTN_CONNECT, "", "CONNECT_BTN", 124, 492);

    AnimateWelcome->SetLeft(kPageLeft);
    AnimateWelcome->SetTop(kPageTop);
    AnimateWelcome->SetResName("WELCOME_AVI");
    AnimateWelcome->SetStopFrame(160);
    AnimateWelcome->Show();
    AnimateWelcome->SetActive(true);
}

void TFormMain::PlaceWindowButton(int id, const char* resName, const TButton* anchor)
{
    m_pWindowButtons->Add(id, "", resName, anchor->Left(), anchor->Top());
}

void TFormMain::FormCreate(TObject*)
{
    CreatePages();
    TimerRun->SetInterval(300);
    TimerRun->SetEnabled(true);
}

void TFormMain::CreatePages()
{
    for (uint8_t page = 0; page < PAGE_COUNT; ++page) {
        PageFactory factory = PageFor(page);
        // The assertion fails for any page number 0 to 5 that has no registered factory.
        ASSERT_ALWAYS(factory);  // every page unit registers its class
        TFormPage* form = factory(this);
        // Each page is parented to the main window at (204, 288), the same place as the welcome
        // animation.
        form->SetParent(this);
        form->SetLeft(kPageLeft);
        form->SetTop(kPageTop);
        form->Hide();
        m_pPages[page] = form;
    }
}

void TFormMain::DestroyPages()
{
    for (TFormPage*& page : m_pPages) {
        delete page;
        page = nullptr;
    }
}

// ------------------------------------------------------------- status lines

TColor ShownOnInfoBar(TColor color)
{
    const QColor asked = ToQColor(color);
    QColor shown = asked;
    // Each step starts again from the asked colour, moving every channel n/20 of the way to 255:
    // red (255,0,0) becomes (255,12,12) at step 1 and white at step 20. The first step with a
    // contrast of at least 4.5 against InfoBarColor is kept.
    for (int step = 1; step <= 20 && Contrast(shown, InfoBarColor()) < 4.5; ++step) {
        auto toWhite = [step](int v) { return v + (255 - v) * step / 20; };
        shown = QColor(toWhite(asked.red()), toWhite(asked.green()), toWhite(asked.blue()));
    }
    // Packed back as 0x00BBGGRR, the layout of the status colours.
    return TColor(shown.red() | shown.green() << 8 | shown.blue() << 16);
}

void TFormMain::SetStatus(const std::string& text, TColor color)
{
    SetFontColor(LabelConnectStatus, ShownOnInfoBar(color));
    LabelConnectStatus->SetCaption(text);
}

void TFormMain::SetInfo(const std::string& text, TColor color)
{
    // The icon shows only with text, but the label always becomes visible, so an empty text leaves
    // a blank label.
    ImageInfo->SetVisible(!text.empty());
    LabelInfo->Show();
    // The font is rebuilt keeping only its height, with the colour made readable on the bar.
    LabelInfo->SetFont(TFont{"Arial", LabelInfo->Font().Height, 0, ShownOnInfoBar(color)});
    LabelInfo->SetCaption(text);
    // At once: the caller may go on working on the GUI thread.
    for (TControl* control : {static_cast<TControl*>(ImageInfo), static_cast<TControl*>(LabelInfo)})
        if (control->Widget()->isVisible())
            control->Widget()->repaint();
}

// -------------------------------------------------------------------- painting

void TFormMain::FormPaint(TObject*)
{
    m_pBitmaps->Draw(0, 0, 0);
    m_pTabButtons->PaintAll();
    m_pWindowButtons->PaintAll();
}

void TFormMain::FormMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    // The tabs get the press first; the window buttons get it only when no tab took it.
    if (!m_pTabButtons->MouseDown(X, Y))
        m_pWindowButtons->MouseDown(X, Y);
}

void TFormMain::FormMouseMove(TObject*, TShiftState, int X, int Y)
{
    if (!m_pTabButtons->MouseMove(X, Y, false))
        m_pWindowButtons->MouseMove(X, Y, true);
}

void TFormMain::FormMouseUp(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    int tab = m_pTabButtons->MouseUp(X, Y);
    if (tab >= 0) {
        // Clicking the tab that is already shown does nothing.
        if (tab != m_CurrentPage)
            SwitchPage(static_cast<uint8_t>(tab));
        return;
    }
    switch (m_pWindowButtons->MouseUp(X, Y)) {
    case BTN_CLOSE: Close(); break;
    case BTN_ABOUT: ButtonAboutClick(this); break;
    case BTN_MINI: ButtonMiniClick(this); break;
    case BTN_CONNECT: ButtonConnectClick(this); break;
    default: break;
    }
}

bool TFormMain::IsOverNoButton(int x, int y) const
{
    return !m_pTabButtons->IsOverButton(x, y) && !m_pWindowButtons->IsOverButton(x, y);
}

void TFormMain::WndProc(TMessage& Message)
{
    // TimerRunTimer posts this message, so the start-up connect runs from the message loop once
    // the window exists.
    if (Message.Msg == WM_USER + 1) {
        ButtonConnectClick(this);
        return;
    }
    if (Message.Msg == WM_NCHITTEST) {
        TPoint point = ScreenToClient(LParamToPoint(Message.LParam));
        // Anywhere off the painted buttons counts as the caption, so the borderless window can be
        // dragged by its body; the hand cursor marks such places.
        if (IsOverNoButton(point.X, point.Y)) {
            Message.Result = HTCAPTION;
            SetScreenCursor(crHandPoint);
            return;
        }
    }
    TCanvasForm::WndProc(Message);
}

void TFormMain::ButtonAboutClick(TObject*)
{
    auto* about = new TFormAbout(this);
    // The dialog is modal, so it can be deleted as soon as ShowModal returns.
    about->ShowModal();
    delete about;
}

void TFormMain::ButtonMiniClick(TObject*) { Widget()->showMinimized(); }

// ---------------------------------------------------------------------- pages

void TFormMain::SwitchPage(uint8_t page)
{
    // A repeated call returns here, so a page is never deactivated and activated again without
    // cause.
    if (page == m_CurrentPage)
        return;
    // The old page is deactivated before it is hidden, and the new one is shown before it is
    // activated.
    if (m_CurrentPage == PAGE_WELCOME) {
        ShowWelcome(false);
    } else {
        ActivatePage(m_CurrentPage, false);
        m_pPages[m_CurrentPage]->Hide();
    }
    m_CurrentPage = page;
    if (page == PAGE_WELCOME) {
        ShowWelcome(true);
    } else {
        m_pPages[page]->Show();
        ActivatePage(page, true);
    }
}

void TFormMain::ActivatePage(uint8_t page, bool activate)
{
    HighlightComponent(page);
    TFormPage* form = Page(page);
    // When Page gives null, only the component frame changes.
    if (!form)
        return;
    // The handlers are set before every Activate and every Deactivate, as the page contract
    // requires.
    form->OnLinkLost = Event(&TFormMain::OnLinkLost);
    if (page == PAGE_MEMORY)
        form->OnUpdateTestArea = Event(&TFormMain::OnMemoryTypeChanged);
    if (activate)
        form->Activate(&m_Board);
    else
        form->Deactivate();
}

void TFormMain::DeactivateCurrentPage()
{
    ActivatePage(m_CurrentPage, false);
    SetInfo("", COLOR_WORK);
}

void TFormMain::HighlightComponent(uint8_t page)
{
    for (TShape* shape : {ShapeSegDisp, ShapeLed, ShapeButtonSw, ShapeButton, ShapeSDCARD, ShapeSDRAM, ShapeVGA})
        shape->Hide();
    switch (page) {
    case PAGE_LED: ShapeLed->Show(); break;
    case PAGE_SEG7: ShapeSegDisp->Show(); break;
    case PAGE_BUTTON:
        ShapeButtonSw->Show();
        ShapeButton->Show();
        break;
    case PAGE_MEMORY:
        // The memory page is framed only while its type index is 0, the SDRAM; OnMemoryTypeChanged
        // runs this again whenever the type changes.
        if (m_pPages[PAGE_MEMORY] && m_pPages[PAGE_MEMORY]->MemoryTypeIndex() == 0)
            ShapeSDRAM->Show();
        break;
    case PAGE_SDCARD: ShapeSDCARD->Show(); break;
    case PAGE_VGA: ShapeVGA->Show(); break;
    default: break;
    }
}

void TFormMain::OnMemoryTypeChanged(TObject*) { HighlightComponent(m_CurrentPage); }

void TFormMain::ShowWelcome(bool show)
{
    AnimateWelcome->SetVisible(show);
    // The animation plays only while m_AnimationAllowed is set, that is, during a connect; at
    // other times it is shown but does not play.
    AnimateWelcome->SetActive(show && m_AnimationAllowed);
}

// ------------------------------------------------------------ connect sequence

void TFormMain::TimerRunTimer(TObject*)
{
    // One-shot: the timer is disabled before posting, so the connect sequence starts only once.
    TimerRun->SetEnabled(false);
    PostMessage(Handle(), WM_USER + 1, 0, 0);
}

void TFormMain::ButtonConnectClick(TObject*)
{
    // During the quiet wait this button reads Disconnect, and pressing it cancels the wait.
    if (WaitingForQuiet()) {  // Disconnect during the wait
        EndQuietWait(false);
        return;
    }
    EnableButtons(false, TAB_ALL);
    SetScreenCursor(crHourGlass);
    // An open link makes this a Disconnect: the page is deactivated before the link closes, so it
    // stops using the board first.
    if (m_Board.IsOpen()) {
        DeactivateCurrentPage();
        CloseLink();
    } else {
        m_AnimationAllowed = 1;
        // Only page numbers below PAGE_COUNT have a tab, so nothing is unchecked while the welcome
        // page shows.
        if (m_CurrentPage < PAGE_COUNT)
            m_pTabButtons->SetChecked(m_CurrentPage, false);
        SwitchPage(PAGE_WELCOME);
        // A reply given up on may still come: the sequence waits until the
        // link has been quiet long enough, and goes on from TimerQuietTimer.
        if (!m_Board.InStep() && BeginQuietWait())
            return;
        // Reached when InStep holds, or when BeginQuietWait could not open the link.
        ConnectAndShowPage();
    }
    // A started wait has already returned above; it leaves the cursor and the buttons to
    // EndQuietWait.
    SetScreenCursor(crDefault);
    EnableButtons(true, TAB_ALL);
}

void TFormMain::ConnectAndShowPage()
{
    bool ok = ConnectBoard();
    // The animation stops whether or not the connect worked; after a failure the welcome page
    // stays shown without playing.
    m_AnimationAllowed = 0;
    if (ok) {
        m_pTabButtons->SetChecked(PAGE_LED, true);
        SwitchPage(PAGE_LED);
    } else {
        ShowWelcome(true);
    }
}

bool TFormMain::BeginQuietWait()
{
    std::string error;
    // The link is opened only to watch for stray bytes; EndQuietWait closes it before the sequence
    // opens its own.
    if (!m_Board.Open(error, 0))
        return false;
    SetStatus("", COLOR_WORK);
    CGaugeConfig->Show();
    SetGauge(0);
    SetInfo(kWaitingForQuiet, COLOR_WORK);
    // Only Disconnect and Close work meanwhile; About would stop the window
    // in its own dialog.
    SetConnectButton(true);
    ButtonConnect->SetEnabled(true);
    m_pWindowButtons->SetEnabled(BTN_CONNECT, true);
    m_pWindowButtons->SetEnabled(BTN_CLOSE, true);
    m_pWindowButtons->SetEnabled(BTN_ABOUT, false);
    SetScreenCursor(crDefault);
    // The start tick is compared with kQuietWaitCapMs on every TimerQuiet tick.
    m_QuietWaitStart = GetTickCount();
    TimerQuiet->SetEnabled(true);
    return true;
}

void TFormMain::TimerQuietTimer(TObject*)
{
    // The wait goes on while bytes still arrive and the cap has not passed. The gauge shows how
    // much of the late-reply limit has already stayed quiet: with a quarter of the limit left it
    // shows 75.
    if (!m_Board.PollQuiet() && GetTickCount() - m_QuietWaitStart < kQuietWaitCapMs) {
        SetGauge(static_cast<int>((LATE_REPLY_LIMIT_MS - m_Board.QuietTimeLeft()) * 100 / LATE_REPLY_LIMIT_MS));
        return;
    }
    EndQuietWait(true);
}

void TFormMain::EndQuietWait(bool goOn)
{
    // The timer stops first, so no later tick can run the sequence a second time.
    TimerQuiet->SetEnabled(false);
    // The sequence opens the link itself.
    m_Board.Close();
    m_pWindowButtons->SetEnabled(BTN_ABOUT, true);
    if (goOn) {
        ConnectAndShowPage();
    } else {
        // A cancel leaves the welcome page shown but still, hides the gauge and puts the window
        // into its disconnected state through CloseLink.
        m_AnimationAllowed = 0;
        ShowWelcome(true);
        StopProgress();
        CloseLink();
    }
    SetScreenCursor(crDefault);
    EnableButtons(true, TAB_ALL);
}

void TFormMain::FormClose(TObject*, TCloseAction&)
{
    if (WaitingForQuiet())
        EndQuietWait(false);
}

void TFormMain::SetConnectButton(bool connected)
{
    ButtonConnect->SetCaption(connected ? "Disconnect" : "Connect");
    m_pWindowButtons->SetBitmap(BTN_CONNECT, connected ? "DISCONNECT_BTN" : "CONNECT_BTN");
}

bool TFormMain::ConnectBoard()
{
    EnableButtons(false, TAB_ALL);
    SetScreenCursor(crHourGlass);
    SetStatus("", COLOR_WORK);
    // The bar runs from 0 to 5 percent over the connect time scaled by m_TimeScale; a download
    // then carries it from 5 to 95.
    StartProgress(static_cast<uint32_t>(kConnectProgressMs * m_TimeScale), 0, 5);
    // A design that answers already is used without a download.
    bool ok = OpenLink(false);
    if (!ok) {
        // Bytes left over from the failed try are dropped before the download and on both sides of
        // the second try.
        m_Board.Drain();
        if (IsConfigurableBoardType(m_BoardType)) {
            ok = ConfigureFpga(m_BoardType);
            if (ok) {
                m_Board.Drain();
                ok = OpenLink(true);
                m_Board.Drain();
                if (ok) {
                    // The pages work on a freshly opened port.
                    std::string error;
                    m_Board.Close();
                    ok = m_Board.Open(error, 0);
                }
            }
        }
    }
    if (!ok) {
        // Clearing the device makes the next OpenLink detect it again.
        m_Device.clear();
        SetStatus("Disconnected", COLOR_FAILURE);
    }
    StopProgress();
    if (ok)
        SetInfo("", COLOR_WORK);
    // The button reads Disconnect only after a success.
    SetConnectButton(ok);
    SetScreenCursor(crDefault);
    EnableButtons(true, TAB_ALL);
    return ok;
}

bool TFormMain::OpenLink(bool showDialogs)
{
    std::string error;
    bool ok = true;
    SetInfo("Connecting Board...", COLOR_WORK);
    if (!m_Board.IsOpen()) {
        SetInfo("Detect board type...", COLOR_WORK);
        // The device is detected once and kept until CloseLink or a failed connect clears it.
        if (m_Device.empty())
            m_Device = DetectDevice();
        m_BoardType = BoardTypeOfDevice(m_Device);
        // Only the configurable board type opens the port; any other type fails and shows the
        // generic "Connect NG!".
        ok = m_BoardType == BOARD_TYPE_CONFIGURABLE && m_Board.Open(error, 0);
        if (ok) {
            SetInfo("Check board ID...", COLOR_WORK);
            std::string name;
            bool answered = false;
            uint32_t first = GetTickCount();
            // The name is asked for again and again until an answer comes or 3 seconds have passed
            // since the first try; an attempt still running at the deadline is allowed to finish.
            for (;;) {
                answered = m_Board.QueryBoardName(name);
                if (answered || GetTickCount() - first >= kNameQueryMs)
                    break;
            }
            if (!answered)
                error = "Failed to query board name.";
            else if (name != kBoardName)
                error = "Invalid Board Name";
            // A missing answer and a wrong name both close the link, leaving the error text for
            // the info line.
            ok = answered && name == kBoardName;
            if (!ok)
                m_Board.Close();
        }
    }
    // A link that is already open counts as success without any check.
    if (ok) {
        SetStatus("Connected", COLOR_SUCCESS);
        SetConnectButton(true);
        return true;
    }
    if (error.empty())
        error = "Connect NG!";
    SetInfo(error, COLOR_FAILURE);
    // Dialogs appear only on the retry after a download, so the first probe of a board without the
    // design fails quietly.
    if (showDialogs)
        MessageDlg(error, mtError, mbOK);
    return false;
}

bool TFormMain::ConfigureFpga(uint8_t)
{
    TDownload download;
    bool ok = true;
    std::string error;
    if (!download.IsLoaded()) {
        error = "Download tool not found.";
        ok = false;
    }
    // This is only a warning: the download is still tried when neither registry view gives a
    // version.
    if (QuartusVersionFromRegistry32() == 0 && QuartusVersionFromRegistry64() == 0)
        MessageDlg("Please make sure Quartus has been installed properly!", mtWarning, mbOK);
    std::string file = ProgramFolder() + kDesignFile;
    SetInfo(Format("%s...", kConfigureFpga), COLOR_WORK);
    SetCurrentDirectory(ProgramFolder());
    // When the download library is missing, ok is already false, so its error is the one shown,
    // not a missing-file error.
    if (ok && !FileExists(file)) {
        error = Format("Can not find the file: %s", ExtractFileName(file).c_str());
        ok = false;
    }
    if (ok) {
        if (m_Board.IsOpen())
            m_Board.Close();
        SetStatus("Disconnected", COLOR_FAILURE);
        StartProgress(static_cast<uint32_t>(kDownloadProgressMs * m_TimeScale), 5, 95);
        SetInfo(Format("%s...", kConfigureFpga), COLOR_WORK);
        ok = download.JtagDownload(file, kDownloadTimeoutMs, false, 0, 0, false, true);
        if (ok)
            m_Board.DesignRestarted();  // no late reply of the old design can come
        else
            error = Format("download SOPC file (%s) fail!", ExtractFileName(file).c_str());
    }
    if (!ok) {
        // The bar freezes where it stands while the error dialog is up.
        PauseProgress();
        MessageDlg(error, mtError, mbOK);
    }
    SetInfo(Format("%s %s", kConfigureFpga, ok ? "success" : "fail"), ok ? COLOR_SUCCESS : COLOR_FAILURE);
    return ok;
}

std::string TFormMain::DetectDevice() const { return kDevice; }

uint8_t TFormMain::BoardTypeOfDevice(const std::string& device)
{
    // Only the one supported device text counts as configurable; an empty text means no device was
    // found, and any other text is unsupported.
    if (device == kDevice)
        return BOARD_TYPE_CONFIGURABLE;
    return device.empty() ? BOARD_TYPE_NONE : BOARD_TYPE_UNSUPPORTED;
}

bool TFormMain::IsConfigurableBoardType(uint8_t boardType) { return boardType == BOARD_TYPE_CONFIGURABLE; }

void TFormMain::CloseLink()
{
    // Afterwards only Close and Connect are enabled; the tabs stay off until a connect succeeds.
    m_Board.Close();
    m_Device.clear();
    SetConnectButton(false);
    SetInfo("", COLOR_WORK);
    SetStatus("Disconnected", COLOR_FAILURE);
    EnableButtons(false, TAB_ALL);
    m_pWindowButtons->SetEnabled(BTN_CLOSE, true);
    ButtonConnect->SetEnabled(true);
    m_pWindowButtons->SetEnabled(BTN_CONNECT, true);
}

void TFormMain::OnLinkLost(TObject*)
{
    // The page stays shown and activated, and its next exchanges fail on the closed link.
    CloseLink();
    SetStatus("Disconnected", COLOR_FAILURE);
}

void TFormMain::EnableButtons(bool enable, uint8_t tabs)
{
    ButtonConnect->SetEnabled(enable);
    m_pWindowButtons->SetEnabled(BTN_CONNECT, enable);
    m_pWindowButtons->SetEnabled(BTN_CLOSE, enable);
    EnableTab(tabs, enable);
}

void TFormMain::EnableTab(uint8_t tab, bool enable)
{
    // TAB_ALL covers pages 0 to 5; any other value names a single tab.
    if (tab == TAB_ALL) {
        for (int page = 0; page < PAGE_COUNT; ++page)
            m_pTabButtons->SetEnabled(page, enable);
    } else {
        m_pTabButtons->SetEnabled(tab, enable);
    }
}

void TFormMain::HoldForTransfer(bool hold)
{
    // The tabs, then the window buttons; the hidden Connect button follows
    // window button 12.
    const std::pair<TButtonManager*, int> held[] = {
        {m_pTabButtons, PAGE_LED},     {m_pTabButtons, PAGE_SEG7},   {m_pTabButtons, PAGE_BUTTON},
        {m_pTabButtons, PAGE_MEMORY},  {m_pTabButtons, PAGE_SDCARD}, {m_pTabButtons, PAGE_VGA},
        {m_pWindowButtons, BTN_CLOSE}, {m_pWindowButtons, BTN_ABOUT}, {m_pWindowButtons, BTN_CONNECT},
    };
    // Hold records the enabled state of the nine buttons in table order and disables them. Release
    // restores them only when exactly nine were recorded, so a release without a hold does
    // nothing.
    if (hold) {
        m_HeldEnabled.clear();
        for (auto [manager, id] : held) {
            m_HeldEnabled.push_back(manager->Find(id)->IsEnabled());
            manager->SetEnabled(id, false);
        }
        ButtonConnect->SetEnabled(false);
        return;
    }
    if (m_HeldEnabled.size() != std::size(held))
        return;
    for (size_t i = 0; i < m_HeldEnabled.size(); ++i)
        held[i].first->SetEnabled(held[i].second, m_HeldEnabled[i]);
    // The hidden Connect button takes the restored state of the painted button BTN_CONNECT.
    ButtonConnect->SetEnabled(m_pWindowButtons->Find(BTN_CONNECT)->IsEnabled());
    // Clearing the record makes a second release do nothing.
    m_HeldEnabled.clear();
}

// ----------------------------------------------------------------------- gauge

void TFormMain::SetGauge(int percent)
{
    CGaugeConfig->SetProgress(percent);
    // At once, like the info line: the sequence blocks between its steps.
    if (CGaugeConfig->Widget()->isVisible())
        CGaugeConfig->Widget()->repaint();
}

void TFormMain::StartProgress(uint32_t durationMs, int startPercent, int endPercent)
{
    // Elapsed time is mapped onto startPercent to endPercent over durationMs, and the timer ticks
    // about 100 times in that span.
    m_ProgressStart = startPercent;
    m_ProgressEnd = endPercent;
    m_ProgressDuration = durationMs;
    m_ProgressStartTick = GetTickCount();
    SetInfo("", COLOR_WORK);
    CGaugeConfig->Show();
    // The gauge starts at 0 even when startPercent is 5; the first tick lifts it.
    SetGauge(0);
    TimerProgress->SetEnabled(false);
    TimerProgress->SetInterval(durationMs / 100);
    TimerProgress->SetEnabled(true);
}

void TFormMain::TimerProgressTimer(TObject*)
{
    TimerProgress->SetEnabled(false);
    int64_t elapsed = GetTickCount() - m_ProgressStartTick;
    // The value rises linearly from start to end and is capped at end: going from 5 to 95 over
    // 10000 ms, 5000 ms in gives 5 + 5000*90/10000 = 50. A zero duration goes straight to the end.
    int64_t value = m_ProgressDuration == 0
                        ? m_ProgressEnd
                        : m_ProgressStart + elapsed * (m_ProgressEnd - m_ProgressStart) / int64_t(m_ProgressDuration);
    if (value > m_ProgressEnd)
        value = m_ProgressEnd;
    SetGauge(static_cast<int>(value));
    // The timer keeps ticking after the end is reached, holding the gauge there until StopProgress
    // or PauseProgress.
    TimerProgress->SetEnabled(true);
}

void TFormMain::PauseProgress() { TimerProgress->SetEnabled(false); }

void TFormMain::StopProgress()
{
    TimerProgress->SetEnabled(false);
    // Stopping also hides the gauge, while PauseProgress leaves it visible at its last value.
    CGaugeConfig->Hide();
}
