#include "panel/Unitbutton.h"

#include "panel/BitmapManager.h"
#include "panel/Board.h"
#include "platform/base/Format.h"

namespace {
// Bitmap keys: BK is drawn as the background in FormPaint, and the other four are added in InitUi.
enum : int { BK = 0, SW_UP = 1, SW_DOWN = 2, BUTTON_UP = 3, BUTTON_DOWN = 4 };
constexpr int kKeyCount = 4;
constexpr int kSwitchCount = 10;
constexpr TColor kTitleColor = 0xFFEA00;

// Initialising this constant calls RegisterPage during static initialisation, handing it a factory
// for this page.
const bool buttonPageRegistered =
    RegisterPage(PAGE_BUTTON, [](TComponent* Owner) -> TFormPage* { return new TFormButton(Owner); });
}  // namespace

TFormButton::TFormButton(TComponent* Owner) : TFormPage(Owner)
{
    SetCaption("Button");
    TimerPolling = new TTimer(this);
    TimerPolling->SetName("TimerPolling");
    TimerPolling->SetEnabled(false);
    TimerPolling->SetInterval(KEY_SW_POLL_MS);
    TimerPolling->OnTimer = Event(&TFormButton::TimerPollingTimer);
    OnPaint = Event(&TFormButton::FormPaint);
    InitUi();
}

TFormButton::~TFormButton()
{
    TimerPolling->SetEnabled(false);
    delete m_pBitmaps;
}

void TFormButton::InitUi()
{
    m_pBitmaps = MakePageBitmaps("BT_DLG_BK");
    m_pBitmaps->Add(SW_UP, "SW_UP", true);
    m_pBitmaps->Add(SW_DOWN, "SW_DOWN", true);
    m_pBitmaps->Add(BUTTON_UP, "BUTTON_UP", true);
    m_pBitmaps->Add(BUTTON_DOWN, "BUTTON_DOWN", true);
}

void TFormButton::Activate(TBoard* board)
{
    ShowInfo("", COLOR_SUCCESS);
    m_pBoard = board;
    if (m_pBoard && m_pBoard->IsOpen()) {
        EnablePolling(true);
        ShowInfo("Monitor Switches and Pushbuttons...", COLOR_WORK);
    }
}

void TFormButton::Deactivate()
{
    ShowInfo("", COLOR_WORK);
    EnablePolling(false);
    m_pBoard = nullptr;
}

// Always disables first, so turning polling on restarts a full interval and turning it off leaves
// the timer stopped.
void TFormButton::EnablePolling(bool on)
{
    TimerPolling->SetEnabled(false);
    if (on) {
        TimerPolling->SetInterval(KEY_SW_POLL_MS);
        TimerPolling->SetEnabled(true);
    }
}

void TFormButton::FormPaint(TObject*)
{
    m_pBitmaps->Draw(BK, 0, 0);
    DrawState(Canvas());
}

void TFormButton::DrawState(TCanvas* canvas)
{
    canvas->Brush.Style = bsClear;
    canvas->Font.Name = "Arial";
    canvas->SetFontSize(8);
    canvas->Font.Color = clWhite;
    // KEY0 and SW0 are the rightmost.
    for (int i = 0; i < kKeyCount; ++i) {
        // Keys run right to left 48 pixels apart: KEY0 at x 223, KEY3 at 223 - 144 = 79; each
        // label is centred on left + 22.
        int left = 223 - 48 * i;
        m_pBitmaps->Draw((m_State >> i) & 1 ? BUTTON_DOWN : BUTTON_UP, left, 50);
        std::string label = Format("KEY%d", i);
        canvas->TextOut(left + 22 - canvas->TextWidth(label) / 2, 98, label);
    }
    for (int j = 0; j < kSwitchCount; ++j) {
        // Switches run right to left 32 pixels apart: SW0 at 332, SW9 at 44. SWj reads bit 4 + j,
        // so SW2 is bit 6.
        int left = 332 - 32 * j;
        m_pBitmaps->Draw((m_State >> (kKeyCount + j)) & 1 ? SW_DOWN : SW_UP, left, 190);
        std::string label = Format("SW%d", j);
        canvas->TextOut(left + 10 - canvas->TextWidth(label) / 2, 254, label);
    }
    canvas->Brush.Style = bsClear;
    canvas->Font.Name = "Arial";
    canvas->SetFontSize(10);
    canvas->Font.Color = kTitleColor;
    canvas->TextOut(20, 25, "Keys");
    canvas->TextOut(20, 165, "Switches");
}

bool TFormButton::PollBoard()
{
    if (!m_pBoard)
        return false;
    // The lock is held across both the IsOpen check and the read, so the link cannot close between
    // them.
    m_pBoard->m_pLock->Acquire();
    bool result = false;
    if (m_pBoard->IsOpen()) {
        int32_t value = 0;
        result = m_pBoard->ReadKeysSwitches(value);
        if (result) {
            m_State = static_cast<uint32_t>(value);
            // Redraws only on a change. The pictures are drawn over what is already there, without
            // repainting the background.
            if (m_State != m_DrawnState) {
                m_DrawnState = m_State;
                DrawState(Canvas());
            }
        }
    }
    m_pBoard->m_pLock->Release();
    return result;
}

void TFormButton::TimerPollingTimer(TObject*)
{
    // The timer is stopped while polling, so a slow poll cannot queue further ticks. It is
    // re-armed only after a successful poll.
    TimerPolling->SetEnabled(false);
    bool ok = PollBoard();
    // A null board means Deactivate ran during the poll. The timer then stays off and no loss is
    // reported.
    if (!m_pBoard)
        return;  // deactivated meanwhile
    if (ok) {
        TimerPolling->SetInterval(KEY_SW_POLL_MS);
        TimerPolling->SetEnabled(true);
    } else {
        ReportLinkLost();
    }
}
