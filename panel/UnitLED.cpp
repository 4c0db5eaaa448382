/*
 * Draws the LED page on its own canvas: a background picture, ten toggle buttons and two push
 * buttons, all kept by button managers, with hidden real buttons lending their places and enabled
 * state. Presses and hovers reach the managers only while the board link is open. A released
 * toggle, or an all-on or all-off click, redraws the toggles and sends the whole ten-bit mask
 * under the board lock. A failed send is reported through ReportLinkLost only after that lock is
 * released.
 */
#include "panel/UnitLED.h"

#include "panel/BitmapManager.h"
#include "panel/Board.h"
#include "panel/Buttonmanager.h"
#include "platform/base/Format.h"

namespace {
const char* const kLit = "LEDR_LIGHT_BTN";
const char* const kUnlit = "LEDR_UNLIGHT_BTN";
constexpr TColor kLabelColor = 255;

// The registration runs during static initialisation; the flag only gives the call a place to run.
const bool ledPageRegistered =
    RegisterPage(PAGE_LED, [](TComponent* Owner) -> TFormPage* { return new TFormLED(Owner); });
}  // namespace

TFormLED::TFormLED(TComponent* Owner) : TFormPage(Owner)
{
    SetCaption("LED");
    BuildComponents({
        TComponentDesc(ButtonLedLightAll, "ButtonLedLightAll", 106, 243).Caption("Light All")
            .OnClick(Event(&TFormLED::ButtonLedLightAllClick)),
        TComponentDesc(ButtonLedUnlightAll, "ButtonLedUnlightAll", 218, 243).Caption("Unlight All")
            .OnClick(Event(&TFormLED::ButtonLedUnlightAllClick)),
    });
    ButtonLedLightAll->Hide();
    ButtonLedUnlightAll->Hide();
    OnPaint = Event(&TFormLED::FormPaint);
    MouseEvents(&TFormLED::FormMouseDown, &TFormLED::FormMouseMove, &TFormLED::FormMouseUp);
    InitUi();
    EnableControls(false);
}

TFormLED::~TFormLED()
{
    delete m_pBitmaps;
    delete m_pToggles;
    delete m_pPushButtons;
}

void TFormLED::InitUi()
{
    m_pBitmaps = MakePageBitmaps("TAB_DLG_BK");

    // LEDR0 is the rightmost; all start lit.
    m_pToggles = new TButtonManager(Handle(), Canvas(), BUTTON_MODE_TOGGLE);
    // Each LED sits 33 pixels left of the one before it: LEDR0 at x=332, LEDR9 at x=35.
    for (int i = 0; i < LED_COUNT; ++i)
        m_pToggles->Add(i, "", kLit, 332 - 33 * i, 115)->SetChecked(true);

    m_pPushButtons = new TButtonManager(Handle(), Canvas(), BUTTON_MODE_PUSH);
    m_pPushButtons->Add(LED_BUTTON_LIGHT_ALL, "Light All", "NORMAL_BTN", ButtonLedLightAll->Left(),
                        ButtonLedLightAll->Top());
    m_pPushButtons->Add(LED_BUTTON_UNLIGHT_ALL, "Unlight All", "NORMAL_BTN", ButtonLedUnlightAll->Left(),
                        ButtonLedUnlightAll->Top());
}

void TFormLED::Activate(TBoard* board)
{
    ShowInfo("", COLOR_SUCCESS);
    m_pBoard = board;
    // The link's open state decides the controls, so a page activated on a closed link stays
    // disabled.
    EnableControls(m_pBoard->IsOpen());
}

void TFormLED::Deactivate()
{
    m_pBoard = nullptr;
    EnableControls(false);
}

void TFormLED::EnableControls(bool enable)
{
    ButtonLedLightAll->SetEnabled(enable);
    ButtonLedUnlightAll->SetEnabled(enable);
    m_pPushButtons->SetEnabled(LED_BUTTON_LIGHT_ALL, enable);
    m_pPushButtons->SetEnabled(LED_BUTTON_UNLIGHT_ALL, enable);
    for (int i = 0; i < LED_COUNT; ++i)
        m_pToggles->SetEnabled(i, enable);
}

bool TFormLED::HasOpenBoard() const { return m_pBoard && m_pBoard->IsOpen(); }

void TFormLED::FormPaint(TObject*)
{
    m_pBitmaps->Draw(0, 0, 0);
    m_pToggles->PaintAll();
    m_pPushButtons->PaintAll();
    TCanvas* canvas = Canvas();
    canvas->Brush.Style = bsClear;
    canvas->Font.Name = "Arial";
    canvas->SetFontSize(7);
    canvas->Font.Color = kLabelColor;
    for (int i = 0; i < LED_COUNT; ++i) {
        std::string label = Format("RLED%d", i);
        // Each label is centred 12 pixels right of its toggle's left edge: RLED0 is centred on
        // x=344, under the toggle placed at 332.
        canvas->TextOut(344 - 33 * i - canvas->TextWidth(label) / 2, 155, label);
    }
}

void TFormLED::FormMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    // Presses and hovers are ignored without an open board; FormMouseUp has no such check and
    // passes every release to the managers.
    if (!HasOpenBoard())
        return;
    m_pToggles->MouseDown(X, Y);
    m_pPushButtons->MouseDown(X, Y);
}

void TFormLED::FormMouseMove(TObject*, TShiftState, int X, int Y)
{
    if (!HasOpenBoard())
        return;
    // The push buttons get the move only when no toggle took it.
    if (!m_pToggles->MouseMove(X, Y, true))
        m_pPushButtons->MouseMove(X, Y, true);
}

void TFormLED::FormMouseUp(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    int id = m_pToggles->MouseUp(X, Y);
    if (id >= 0) {
        // The manager has inverted the button already.
        m_pToggles->SetBitmap(id, m_pToggles->IsChecked(id) ? kLit : kUnlit);
        m_pToggles->PaintAll();
        SendLeds();
        return;
    }
    switch (m_pPushButtons->MouseUp(X, Y)) {
    case LED_BUTTON_LIGHT_ALL: ButtonLedLightAllClick(this); break;
    case LED_BUTTON_UNLIGHT_ALL: ButtonLedUnlightAllClick(this); break;
    default: break;
    }
}

void TFormLED::SetAll(bool lit)
{
    for (int i = 0; i < LED_COUNT; ++i) {
        m_pToggles->SetBitmap(i, lit ? kLit : kUnlit);
        m_pToggles->SetChecked(i, lit);
    }
    m_pToggles->PaintAll();
    SendLeds();
}

void TFormLED::ButtonLedLightAllClick(TObject*) { SetAll(true); }
void TFormLED::ButtonLedUnlightAllClick(TObject*) { SetAll(false); }

uint32_t TFormLED::LedMask() const
{
    uint32_t mask = 0;
    for (int i = 0; i < LED_COUNT; ++i)
        if (m_pToggles->IsChecked(i))
            mask |= 1u << i;
    // With all ten lit the mask is 0x3FF; with only LEDR0 and LEDR9 lit it is 0x201.
    return mask;
}

void TFormLED::SendLeds()
{
    if (!m_pBoard)
        return;
    // The lock is taken before IsOpen, so the open check and the exchange come under one hold; a
    // closed link counts as success, so nothing is reported.
    m_pBoard->m_pLock->Acquire();
    bool ok = true;
    if (m_pBoard->IsOpen())
        ok = m_pBoard->SetLeds(LedMask());
    m_pBoard->m_pLock->Release();
    // Reported after Release, as the page contract requires, because the handler closes the link.
    if (!ok)
        ReportLinkLost();
}
