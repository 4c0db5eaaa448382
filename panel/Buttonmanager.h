#pragma once
// TButtonManager: the drawn buttons of one form, in the order added (it owns
// them). It follows the pointer from the form's mouse events: the button
// under it shows its hover frame (or the pressed frame while the button is
// held), a release reports the button under the pointer, and the mouse is
// captured while the pointer is over a button so that leaving it is seen.
// Disabled buttons take no part: they are never hit.
//
// Modes: radio (a release checks that button and unchecks the others), push
// (checked states stay), toggle (a release inverts that button's state).
#include <cstdint>
#include <string>
#include <vector>

#include "panel/CustomButton.h"
#include "platform/qt/Forms.h"

class TCanvas;

enum : uint8_t { BUTTON_MODE_RADIO = 0, BUTTON_MODE_PUSH = 1, BUTTON_MODE_TOGGLE = 2 };

class TButtonManager {
public:
    TButtonManager(HWND hWnd, TCanvas* canvas, uint8_t mode);
    ~TButtonManager();
    TButtonManager(const TButtonManager&) = delete;
    TButtonManager& operator=(const TButtonManager&) = delete;

    // A new enabled, unchecked button with a transparent bitmap.
    TCustomButton* Add(int id, const std::string& caption, const std::string& resName, int left, int top);
    int Count() const { return static_cast<int>(m_buttons.size()); }
    TCustomButton* Items(int index) const { return m_buttons[static_cast<size_t>(index)]; }

    void PaintAll();
    // True when the pointer is over a button.
    bool MouseMove(int x, int y, bool resetCursor);
    // True when the press hit a button.
    bool MouseDown(int x, int y);
    // The id of the button released on, or -1.
    int MouseUp(int x, int y);

    // The first enabled button holding the point, or nullptr.
    TCustomButton* ButtonAt(int x, int y) const;
    bool IsOverButton(int x, int y) const { return ButtonAt(x, y) != nullptr; }
    TCustomButton* Find(int id) const;

    // By id; an id that no button has does nothing (IsChecked: false).
    void SetEnabled(int id, bool enabled);
    void SetChecked(int id, bool checked);
    bool IsChecked(int id) const;
    void SetBitmap(int id, const std::string& resName);
    void SetCaption(int id, const std::string& caption);
    void Redraw(int id);
    void UncheckAll();

    int HoverId() const { return m_hoverId; }
    bool IsMouseDown() const { return m_mouseDown != 0; }

private:
    std::vector<TCustomButton*> m_buttons;
    int m_hoverId = -1;
    HWND m_hWnd;
    TCanvas* m_pCanvas;
    uint8_t m_mode;
    uint8_t m_mouseDown = 0;
};
