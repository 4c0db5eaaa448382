#pragma once
// Forms, the application object and posted messages, on Qt.
//
// A form class derives from TForm and describes its components in code with
// BuildComponents: one TComponentDesc per component, giving the member that
// receives it (its kind is the member's type), its name, its place in the
// parent's client area, and optionally the parent by name, caption, font,
// cursor and events:
//
//   BuildComponents({
//       TComponentDesc(ButtonOK, "ButtonOK", 16, 295, 150, 35)
//           .Caption("OK").Cursor(crHandPoint).OnClick(Event(&TFormX::ButtonOKClick)),
//       TComponentDesc(ImageBoard, "ImageBoard", 9, 32).Parent("PanelImage"),
//   });
//
// A width or height of 0 keeps the kind's own size (labels fit their text).
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/base/Dialogs.h"
#include "platform/qt/Controls.h"

class QApplication;
class TForm;

// ----------------------------------------------------------- posted messages

using UINT = unsigned;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using HWND = TForm*;  // a form's window handle is the form itself
enum : UINT { WM_USER = 0x0400 };

struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

// Queues the message for the form's window procedure (TForm::WndProc); it is
// handled after the current event handler has returned. A message for a form
// deleted in the meantime is dropped.
bool PostMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

// ------------------------------------------------------------ form description

class TComponentDesc {
public:
    template <class T>
    TComponentDesc(T*& field, const char* name, int left, int top, int width = 0, int height = 0)
        : m_name(name), m_left(left), m_top(top), m_width(width), m_height(height)
    {
        m_create = [&field](TComponent* owner) -> TControl* {
            field = new T(owner);
            return field;
        };
    }

    TComponentDesc& Parent(const char* name) { m_parent = name; return *this; }
    TComponentDesc& Caption(const std::string& caption) { m_caption = caption; m_hasCaption = true; return *this; }
    TComponentDesc& Font(const TFont& font) { m_font = font; m_hasFont = true; return *this; }
    TComponentDesc& Cursor(TCursor cursor) { m_cursor = cursor; return *this; }
    TComponentDesc& OnClick(TNotifyEvent event) { m_onClick = std::move(event); return *this; }
    TComponentDesc& OnDblClick(TNotifyEvent event) { m_onDblClick = std::move(event); return *this; }
    TComponentDesc& OnChange(TNotifyEvent event) { m_onChange = std::move(event); return *this; }

private:
    friend class TForm;
    std::function<TControl*(TComponent*)> m_create;
    std::string m_name;
    std::string m_parent;
    int m_left, m_top, m_width, m_height;
    std::string m_caption;
    bool m_hasCaption = false;
    TFont m_font;
    bool m_hasFont = false;
    TCursor m_cursor = crDefault;
    TNotifyEvent m_onClick, m_onDblClick, m_onChange;
};

// ---------------------------------------------------------------------- TForm

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };  // border icons
enum TPosition { poDesigned, poScreenCenter, poMainFormCenter, poOwnerFormCenter };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

class TForm : public TControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    HWND Handle() { return this; }

    std::string Caption() const override;
    void SetCaption(const std::string& caption) override;
    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    unsigned BorderIcons() const { return m_borderIcons; }
    void SetBorderIcons(unsigned icons);
    void SetPosition(TPosition position) { m_position = position; }
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    // A top-level form measures its window frame; a form placed in another
    // form (SetParent) measures as a control, together with the window frame
    // it keeps there when it has a border.
    int Left() const override;
    int Top() const override;
    int Width() const override;
    int Height() const override;
    void SetLeft(int left) override;
    void SetTop(int top) override;
    // Makes the form a child window of parent (nullptr: a window again). A
    // form with a border keeps it inside parent: a drawn window frame with
    // the caption, around the client area.
    void SetParent(TControl* parent) override;
    void SetVisible(bool visible) override;

    // Runs OnClose (default action caHide); then hides the form (caHide),
    // ends the program (the main form), or deletes it later (caFree). A modal
    // form gets the modal result mrCancel instead.
    void Close();
    TCloseEvent OnClose;

    // Shows the form modally and runs until ModalResult becomes non-zero;
    // returns it.
    int ShowModal();
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result);
    bool Modal() const { return m_modalLoop != nullptr; }

    // The window procedure: posted messages arrive here.
    virtual void WndProc(TMessage& Message);

protected:
    void BuildComponents(std::initializer_list<TComponentDesc> components);

    // An event that calls a member function of the derived form.
    template <class F>
    TNotifyEvent Event(void (F::*handler)(TObject*))
    {
        return [this, handler](TObject* sender) { (static_cast<F*>(this)->*handler)(sender); };
    }

private:
    friend class FormWidget;
    void ApplyWindowFlags();
    void ResizeClient(int width, int height);
    // The drawn frame of a bordered child form: made, placed around the
    // client area at (left, top) of the parent, or removed.
    void PlaceChildFrame(int left, int top);
    void PlaceOnShow();
    bool UserClose();  // the window's close box; true when the form closed
    void EnterPressed();

    TFormBorderStyle m_borderStyle = bsSizeable;
    unsigned m_borderIcons = biSystemMenu | biMinimize | biMaximize;
    TPosition m_position = poDesigned;
    int m_modalResult = 0;
    class QEventLoop* m_modalLoop = nullptr;
    QPointer<QWidget> m_childFrame;
};

// The innermost form running ShowModal, or nullptr.
TForm* ActiveModalForm();

// -------------------------------------------------------------- TApplication

class TApplication : public TComponent {
public:
    // interactiveDialogs: install the Qt message boxes and file dialogs as the
    // dialog backend (the programs do; tests keep their scripted dialogs).
    TApplication(int& argc, char** argv, bool interactiveDialogs = true);
    ~TApplication() override;

    void Initialize() {}
    // Creates a form owned by the application; the first becomes the main form.
    template <class T>
    void CreateForm(T*& reference)
    {
        reference = new T(this);
        if (!m_mainForm)
            m_mainForm = reference;
    }
    TForm* MainForm() const { return m_mainForm; }
    // Runs the message loop until the main form closes.
    void Run();
    void Terminate();
    bool Terminated() const { return m_terminated; }
    // Handles the events waiting in the queue (posted messages included).
    void ProcessMessages();

    std::string ExeName() const;
    std::string Title() const;
    // The standard exception display (through the dialog seam).
    void ShowException(const std::string& message);

private:
    friend class TForm;
    QApplication* m_qt = nullptr;
    bool m_ownsQt = false;
    TForm* m_mainForm = nullptr;
    bool m_terminated = false;
};

extern TApplication* Application;

// For tests: the application object, created on first use without the
// interactive dialogs.
TApplication* EnsureApplication();

// The primary screen.
struct TScreen {
    int Width() const;
    int Height() const;
};
extern TScreen* Screen;
