/*
 * Runs the 7-segment page, registered as PAGE_SEG7. InitUi loads sixteen digit bitmaps, creates
 * two step buttons per digit and fixes each digit's place. A mouse release maps the button id to a
 * digit and a direction and steps that digit modulo 16. It then redraws the digits and sends the
 * whole six-digit word under the board's lock. Digits start at 8, and the buttons are disabled
 * until Activate finds an open link.
 */
#include "panel/Unitseg7.h"

#include "panel/BitmapManager.h"
#include "panel/Board.h"
#include "panel/Buttonmanager.h"
#include "platform/base/Format.h"

namespace {
// For example, value 10 loads bitmap HEX_a as key 11.
constexpr int kBackground = 0;  // digit value v is key v + 1
constexpr int kValues = 16;

const bool seg7PageRegistered =
    RegisterPage(PAGE_SEG7, [](TComponent* Owner) -> TFormPage* { return new TFormSeg7(Owner); });
}  // namespace

TFormSeg7::TFormSeg7(TComponent* Owner) : TFormPage(Owner)
{
    SetCaption("Segement 7");
    OnPaint = Event(&TFormSeg7::FormPaint);
    MouseEvents(&TFormSeg7::FormMouseDown, &TFormSeg7::FormMouseMove, &TFormSeg7::FormMouseUp);
    InitUi();
    EnableControls(false);
}

TFormSeg7::~TFormSeg7()
{
    delete m_pBitmaps;
    delete m_pButtons;
}

void TFormSeg7::InitUi()
{
    m_pBitmaps = MakePageBitmaps("TAB_DLG_BK");
    for (int v = 0; v < kValues; ++v)
        m_pBitmaps->Add(v + 1, Format("HEX_%x", v), true);

    // HEX0 is the rightmost; digits are 55 pixels apart.
    m_pButtons = new TButtonManager(Handle(), Canvas(), BUTTON_MODE_PUSH);
    for (int k = 0; k < SEG7_DIGITS; ++k) {
        // For k = 0: up button at x 330, down at 308, digit at 300. For k = 5: up at 55, down at
        // 33, digit at 25.
        m_pButtons->Add(2 * k, "", "RIGHT_BTN", 330 - 55 * k, 170);
        m_pButtons->Add(2 * k + 1, "", "LEFT_BTN", 308 - 55 * k, 170);
        m_Places[k] = TPoint{300 - 55 * k, 85};
    }
    DrawDigits();
}

void TFormSeg7::Activate(TBoard* board)
{
    ShowInfo("", COLOR_SUCCESS);
    m_pBoard = board;
    EnableControls(m_pBoard && m_pBoard->IsOpen());
}

void TFormSeg7::Deactivate()
{
    m_pBoard = nullptr;
    EnableControls(false);
}

void TFormSeg7::EnableControls(bool enable)
{
    for (int id = 0; id < 2 * SEG7_DIGITS; ++id)
        m_pButtons->SetEnabled(id, enable);
    // Repaints at once, so the new enabled state shows without waiting for a paint event.
    m_pButtons->PaintAll();
}

void TFormSeg7::FormPaint(TObject*)
{
    m_pBitmaps->Draw(kBackground, 0, 0);
    m_pButtons->PaintAll();
    DrawDigits();
}

void TFormSeg7::DrawDigits()
{
    TCanvas* canvas = Canvas();
    canvas->Brush.Style = bsClear;
    canvas->Font.Name = Font().Name;
    canvas->Font.Color = kPageCaptionColor;
    canvas->SetFontSize(10);
    for (int k = 0; k < SEG7_DIGITS; ++k) {
        const TPoint& at = m_Places[k];
        m_pBitmaps->Draw(m_Digits[k] + 1, at.X + 8, at.Y + 20);
        canvas->TextOut(at.X + 11, at.Y, Format("HEX%d", k));
    }
}

void TFormSeg7::FormMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) { m_pButtons->MouseDown(X, Y); }

void TFormSeg7::FormMouseMove(TObject*, TShiftState, int X, int Y) { m_pButtons->MouseMove(X, Y, true); }

void TFormSeg7::FormMouseUp(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    int id = m_pButtons->MouseUp(X, Y);
    // Ids outside the step buttons' range, negative ones included, are ignored.
    if (id < 0 || id >= 2 * SEG7_DIGITS)
        return;
    int32_t& digit = m_Digits[id / 2];
    // Stepping wraps: up from 15 gives 16 % 16 = 0, and down from 0 gives (0 + 15) % 16 = 15.
    digit = (id % 2 == 0 ? digit + 1 : digit + kValues - 1) % kValues;
    DrawDigits();
    SendDigits();
}

uint32_t TFormSeg7::DigitWord() const
{
    uint32_t word = 0;
    // HEX5 is shifted in first and ends up highest. With HEX0 to HEX5 set to 1 through 6, the word
    // is 0x654321; the initial digits give 0x888888.
    for (int k = SEG7_DIGITS - 1; k >= 0; --k)
        word = (word << 4) | (static_cast<uint32_t>(m_Digits[k]) & 0xF);
    return word;
}

void TFormSeg7::SendDigits()
{
    if (!m_pBoard)
        return;
    // The lock covers both the IsOpen check and the send.
    m_pBoard->m_pLock->Acquire();
    bool ok = false;
    if (m_pBoard->IsOpen())
        ok = m_pBoard->SetSeg7(DigitWord(), 0);
    m_pBoard->m_pLock->Release();
    // A closed link counts as a failure here.
    if (!ok)
        ReportLinkLost();
}
