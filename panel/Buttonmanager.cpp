/*
 * Implements the button manager: it keeps the owned buttons in a vector, searches it in order for
 * hit tests and id lookups, and repaints a button through the shared canvas after each change of
 * state. Mouse events drive it in turn: MouseMove tracks the hovered id and captures the mouse
 * over a button, MouseDown sets the held flag that makes hover draw the pressed frame, and MouseUp
 * applies the mode's checking rule, clears the flag and releases capture. m_hoverId is -1 while no
 * button is hovered.
 */
#include "panel/Buttonmanager.h"

#include "platform/qt/Canvas.h"

TButtonManager::TButtonManager(HWND hWnd, TCanvas* canvas, uint8_t mode) : m_hWnd(hWnd), m_pCanvas(canvas), m_mode(mode)
{
}

TButtonManager::~TButtonManager()
{
    // Every button added is deleted here, so pointers returned by Add, Find or Items must not
    // outlive the manager.
    for (TCustomButton* button : m_buttons)
        delete button;
}

TCustomButton* TButtonManager::Add(int id, const std::string& caption, const std::string& resName, int left, int top)
{
    // If loading the bitmap throws, the exception passes on before push_back, so no button is
    // added.
    auto* button = new TCustomButton(id, caption, resName, left, top, true);
    m_buttons.push_back(button);
    return button;
}

void TButtonManager::PaintAll()
{
    for (TCustomButton* button : m_buttons)
        button->Paint(m_pCanvas);
}

TCustomButton* TButtonManager::ButtonAt(int x, int y) const
{
    // Buttons are tried in the order added, so where two overlap the earlier one wins.
    for (TCustomButton* button : m_buttons)
        if (button->IsEnabled() && button->HitTest(x, y))
            return button;
    return nullptr;
}

TCustomButton* TButtonManager::Find(int id) const
{
    for (TCustomButton* button : m_buttons)
        if (button->Id() == id)
            return button;
    return nullptr;
}

bool TButtonManager::MouseMove(int x, int y, bool resetCursor)
{
    TCustomButton* button = ButtonAt(x, y);
    if (button) {
        SetScreenCursor(crHandPoint);
        // While the mouse is held the pressed frame is drawn instead of the hover frame, so
        // dragging back onto a button after pressing shows it pressed again.
        button->DrawFrame(m_pCanvas, m_mouseDown ? FRAME_PRESSED : FRAME_HOVER);
        // Moving straight from one button onto another repaints the previous one in its plain
        // frame before the new id is recorded.
        if (button->Id() != m_hoverId && m_hoverId >= 0)
            Redraw(m_hoverId);
        m_hoverId = button->Id();
        // Capture keeps moves arriving after the pointer leaves the form, so the last hovered
        // button is always repainted.
        SetCapture(m_hWnd);
        return true;
    }
    if (resetCursor)
        SetScreenCursor(crDefault);
    // The pointer is over no button: the last hovered one gets its plain frame back and is
    // forgotten.
    if (m_hoverId >= 0) {
        Redraw(m_hoverId);
        m_hoverId = -1;
    }
    ReleaseCapture();
    return false;
}

bool TButtonManager::MouseDown(int x, int y)
{
    TCustomButton* button = ButtonAt(x, y);
    if (!button)
        return false;
    button->DrawFrame(m_pCanvas, FRAME_PRESSED);
    m_mouseDown = 1;
    return true;
}

int TButtonManager::MouseUp(int x, int y)
{
    TCustomButton* button = ButtonAt(x, y);
    // A release over no button still clears the held flag and capture and returns -1; in push mode
    // the released button is only repainted.
    int id = button ? button->Id() : -1;
    if (button) {
        // Radio mode unchecks and repaints every button first, then checks the released one: with
        // buttons 1, 2, 3 and 2 checked, a release on 3 leaves only 3 checked.
        if (m_mode == BUTTON_MODE_RADIO) {
            UncheckAll();
            button->SetChecked(true);
        } else if (m_mode == BUTTON_MODE_TOGGLE) {
            button->SetChecked(!button->IsChecked());
        }
        button->Paint(m_pCanvas);
    }
    m_mouseDown = 0;
    ReleaseCapture();
    return id;
}

void TButtonManager::SetEnabled(int id, bool enabled)
{
    // Each setter repaints at once, so the change shows without PaintAll.
    if (TCustomButton* button = Find(id)) {
        button->SetEnabled(enabled);
        button->Paint(m_pCanvas);
    }
}

void TButtonManager::SetChecked(int id, bool checked)
{
    if (TCustomButton* button = Find(id)) {
        button->SetChecked(checked);
        button->Paint(m_pCanvas);
    }
}

bool TButtonManager::IsChecked(int id) const
{
    TCustomButton* button = Find(id);
    return button && button->IsChecked();
}

void TButtonManager::SetBitmap(int id, const std::string& resName)
{
    if (TCustomButton* button = Find(id)) {
        button->SetBitmap(resName);
        button->Paint(m_pCanvas);
    }
}

void TButtonManager::SetCaption(int id, const std::string& caption)
{
    if (TCustomButton* button = Find(id)) {
        button->SetCaption(caption);
        button->Paint(m_pCanvas);
    }
}

void TButtonManager::Redraw(int id)
{
    if (TCustomButton* button = Find(id))
        button->Paint(m_pCanvas);
}

void TButtonManager::UncheckAll()
{
    for (TCustomButton* button : m_buttons) {
        button->SetChecked(false);
        button->Paint(m_pCanvas);
    }
}
