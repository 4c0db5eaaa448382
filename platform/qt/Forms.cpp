/*
 * Implements forms, the application object and posted messages on Qt. Each TForm owns a FormWidget
 * that hands posted messages to WndProc, turns the window's close request into UserClose and turns
 * Enter into the default button's click. A form without a parent is a top-level window whose Qt
 * flags follow its border style and icons. A form placed inside another form is a plain child
 * widget, and a bordered one gets a separate frame widget drawn behind it in the parent. ShowModal
 * runs a nested event loop and keeps a stack of modal forms; SetModalResult or the destructor ends
 * that loop.
 */
#include "platform/qt/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Exception.h"
#include "platform/base/Paths.h"
#include "platform/base/System.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/StdCtrls.h"

TApplication* Application = nullptr;
namespace {
TScreen g_screen;
// The forms in ShowModal, innermost last. ShowModal pushes and pops them, and the destructor
// removes a form wherever it sits.
std::vector<TForm*> g_modalForms;

// A type number reserved once with Qt, so FormWidget::event can tell posted messages apart from
// Qt's own events.
const QEvent::Type kPostedMessage = static_cast<QEvent::Type>(QEvent::registerEventType());

class PostedMessageEvent : public QEvent {
public:
    explicit PostedMessageEvent(const TMessage& message) : QEvent(kPostedMessage), message(message) {}
    TMessage message;
};

// The Qt application: an exception that escapes an event handler is shown
// by the exception display, and the program goes on.
class NorvaleQApplication : public QApplication {
public:
    NorvaleQApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override
    {
        bool result = false;
        // If delivery throws, CallEvent shows the exception and result stays false, as if the
        // event had not been handled.
        CallEvent([&] { result = QApplication::notify(receiver, event); });
        return result;
    }
};

// Tracks the Ctrl keys by their native codes, so that the left one and the
// right one are told apart (keysyms on X11, key codes elsewhere).
class KeyStateFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only presses and releases of the Ctrl keys change the tracked state.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            int vk = NativeControlKey(key->nativeVirtualKey(), key->nativeScanCode());
            if (vk)
                SetKeyDown(vk, event->type() == QEvent::KeyPress);
        } else if (event->type() == QEvent::ApplicationDeactivate) {
            // Key releases are not seen while another program has the focus.
            SetKeyDown(VK_LCONTROL, false);
            SetKeyDown(VK_RCONTROL, false);
        }
        // The base filter returns false, so no event is swallowed here.
        return QObject::eventFilter(watched, event);
    }

private:
    static int NativeControlKey(quint32 keysym, quint32 scanCode)
    {
        if (keysym == 0xffe3) return VK_LCONTROL;  // XK_Control_L
        if (keysym == 0xffe4) return VK_RCONTROL;  // XK_Control_R
        // When no keysym is given, the scan code decides; any other key gives 0, which leaves the
        // key state alone.
        if (keysym == 0 && scanCode == 37) return VK_LCONTROL;
        if (keysym == 0 && scanCode == 105) return VK_RCONTROL;
        return 0;
    }
};

QtDialogs& InteractiveDialogs()
{
    // Created on the first call and kept until the program ends.
    static QtDialogs dialogs;
    return dialogs;
}
}  // namespace

TScreen* Screen = &g_screen;

int TScreen::Width() const
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // Gives 0 when Qt reports no primary screen.
    return screen ? screen->geometry().width() : 0;
}

int TScreen::Height() const
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

bool PostMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // A null window, or one whose widget is gone, gets nothing posted and false back.
    if (!window || !window->Widget())
        return false;
    TMessage message;
    message.Msg = msg;
    message.WParam = wParam;
    message.LParam = lParam;
    // Qt takes the event and delivers it later from the event loop, so the message reaches WndProc
    // after PostMessage has returned.
    QCoreApplication::postEvent(window->Widget(), new PostedMessageEvent(message));
    return true;
}

// The innermost running modal form, or nullptr when none is running.
TForm* ActiveModalForm() { return g_modalForms.empty() ? nullptr : g_modalForms.back(); }

// ----------------------------------------------------------------- FormWidget

class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm* form) : m_form(form) {}

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == kPostedMessage) {
            TMessage message = static_cast<PostedMessageEvent*>(event)->message;
            // WndProc gets a copy, so changes it makes to the message go nowhere.
            CallEvent([&] { m_form->WndProc(message); });
            return true;
        }
        return QWidget::event(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        // The window's close box (or the window manager's close command).
        // The form decides; Qt never closes it by itself.
        event->ignore();
        CallEvent([&] { m_form->UserClose(); });
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            m_form->EnterPressed();
        // The key still goes to QWidget after the default button's click.
        QWidget::keyPressEvent(event);
    }

private:
    TForm* m_form;
};

// ------------------------------------------------------------ ChildFrameWidget

namespace {
// The window frame of a bordered form shown inside another form: a raised
// edge of kFrameEdge pixels and, above the client area, a caption bar of
// kCaptionBar pixels with the form's caption, as a classic dialog frame.
constexpr int kFrameEdge = 3;
constexpr int kCaptionBar = 22;

class ChildFrameWidget : public QWidget {
public:
    ChildFrameWidget(QWidget* parent, const TForm* form) : QWidget(parent), m_form(form)
    {
        // Clicks on the frame reach whatever widget lies beneath it in the parent.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect();
        p.fillRect(r, QColor(212, 208, 200));
        // A raised edge: light top and left, dark bottom and right.
        p.setPen(QColor(255, 255, 255));
        p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
        p.setPen(QColor(64, 64, 64));
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        p.setPen(QColor(128, 128, 128));
        p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
        // Example: a 200 by 100 client gives a 206 by 128 frame and a caption bar at (3, 3) of 200
        // by 21.
        const QRect caption(kFrameEdge, kFrameEdge, width() - 2 * kFrameEdge, kCaptionBar - 1);
        QLinearGradient shade(caption.topLeft(), caption.topRight());
        shade.setColorAt(0, QColor(10, 36, 106));
        shade.setColorAt(1, QColor(166, 202, 240));
        p.fillRect(caption, shade);
        QFont font = ToQFont(TFont{"Tahoma", -11, fsBold});
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(caption.adjusted(5, 0, -5, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   QString::fromStdString(m_form->Caption()));
    }

private:
    const TForm* m_form;
};
}  // namespace

// ---------------------------------------------------------------------- TForm

TForm::TForm(TComponent* owner) : TControl(owner)
{
    SetWidget(new FormWidget(this));
    // Forms start hidden; this flag is what Visible reports until Show.
    SetVisibleFlag(false);
    // The form gets a font of its own, so controls on it that set none report this one.
    SetFont(TFont{});
    ApplyWindowFlags();
}

TForm::~TForm()
{
    // Ends a running ShowModal's loop so that its exec returns.
    if (m_modalLoop)
        m_modalLoop->quit();
    g_modalForms.erase(std::remove(g_modalForms.begin(), g_modalForms.end(), this), g_modalForms.end());
    if (Application && Application->m_mainForm == this)
        Application->m_mainForm = nullptr;
    // The frame is a child of the parent form's widget, not of this form's, so it is deleted here
    // explicitly.
    delete m_childFrame.data();
}

std::string TForm::Caption() const { return Widget()->windowTitle().toStdString(); }
void TForm::SetCaption(const std::string& caption)
{
    Widget()->setWindowTitle(QString::fromStdString(caption));
    // The child frame paints the caption, so it repaints when the caption changes.
    if (m_childFrame)
        m_childFrame->update();
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    m_borderStyle = style;
    ApplyWindowFlags();
}

void TForm::SetBorderIcons(unsigned icons)
{
    m_borderIcons = icons;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags()
{
    QWidget* w = Widget();
    // Inside another form the window flags play no part; only the child frame follows the border
    // style.
    if (Parent()) {
        w->setWindowFlags(Qt::Widget);
        PlaceChildFrame(Left(), Top());
        return;
    }
    PlaceChildFrame(0, 0);
    // Qt hides a widget whose window flags change, so the visibility is saved here and restored
    // below.
    bool wasVisible = w->isVisible();
    Qt::WindowFlags flags = m_borderStyle == bsDialog ? Qt::Dialog : Qt::Window;
    if (m_borderStyle == bsNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (m_borderIcons & biSystemMenu)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        // Dialogs never get a minimize button, and a maximize button needs a sizeable border.
        if (m_borderStyle != bsDialog && (m_borderIcons & biMinimize))
            flags |= Qt::WindowMinimizeButtonHint;
        if (m_borderStyle == bsSizeable && (m_borderIcons & biMaximize))
            flags |= Qt::WindowMaximizeButtonHint;
    }
    w->setWindowFlags(flags);
    if (m_borderStyle == bsSizeable) {
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        // A non-sizeable window is pinned at its current size.
        w->setFixedSize(w->size());
    }
    if (wasVisible)
        w->show();
}

void TForm::SetClientWidth(int width) { ResizeClient(width, Widget()->height()); }
void TForm::SetClientHeight(int height) { ResizeClient(Widget()->width(), height); }

void TForm::ResizeClient(int width, int height)
{
    QWidget* w = Widget();
    // The limits are lifted first because a fixed size would stop the resize; a non-sizeable form
    // is pinned again at its new size.
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->resize(width, height);
    if (m_borderStyle != bsSizeable)
        w->setFixedSize(w->size());
    if (m_childFrame)
        PlaceChildFrame(Left(), Top());
}

void TForm::PlaceChildFrame(int left, int top)
{
    QWidget* w = Widget();
    const bool framed = Parent() && m_borderStyle != bsNone;
    // An existing frame goes when the form has no parent, has no border, or its frame lives in
    // another parent's widget.
    if (m_childFrame && (!framed || m_childFrame->parentWidget() != Parent()->Widget()))
        delete m_childFrame.data();
    if (!framed)
        return;
    if (!m_childFrame)
        m_childFrame = new ChildFrameWidget(Parent()->Widget(), this);
    // The frame encloses the form widget: an edge on each side plus the caption bar above.
    m_childFrame->setGeometry(left, top, w->width() + 2 * kFrameEdge, w->height() + kCaptionBar + 2 * kFrameEdge);
    w->move(left + kFrameEdge, top + kFrameEdge + kCaptionBar);
    m_childFrame->setVisible(Visible());
    // The frame lies just under the form widget, which stays on top of it.
    m_childFrame->stackUnder(w);
    m_childFrame->update();
}

int TForm::Left() const
{
    // With a frame, the frame's position counts; a top-level form reports its window frame,
    // decorations included, rather than the client widget.
    return m_childFrame ? m_childFrame->x() : Parent() ? TControl::Left() : Widget()->frameGeometry().x();
}
int TForm::Top() const
{
    return m_childFrame ? m_childFrame->y() : Parent() ? TControl::Top() : Widget()->frameGeometry().y();
}
int TForm::Width() const
{
    return m_childFrame ? m_childFrame->width() : Parent() ? TControl::Width() : Widget()->frameGeometry().width();
}
int TForm::Height() const
{
    return m_childFrame ? m_childFrame->height() : Parent() ? TControl::Height() : Widget()->frameGeometry().height();
}

void TForm::SetLeft(int left)
{
    // With a frame, the frame and the form widget move together through PlaceChildFrame.
    if (m_childFrame)
        PlaceChildFrame(left, Top());
    else
        TControl::SetLeft(left);
}

void TForm::SetTop(int top)
{
    if (m_childFrame)
        PlaceChildFrame(Left(), top);
    else
        TControl::SetTop(top);
}

void TForm::SetParent(TControl* parent)
{
    // The position from before the reparenting is restored after it and after the flag change.
    QPoint pos = Widget()->pos();
    TControl::SetParent(parent);
    ApplyWindowFlags();
    Widget()->move(pos);
    PlaceChildFrame(pos.x(), pos.y());
    // setWindowFlags hid the widget, so a visible form is shown again in its new parent.
    if (parent && Visible())
        Widget()->show();
}

void TForm::SetVisible(bool visible)
{
    // Centring happens only when a hidden top-level form is shown, so a form already on screen
    // keeps its place.
    if (visible && !Parent() && !Widget()->isVisible())
        PlaceOnShow();
    if (m_childFrame)
        m_childFrame->setVisible(visible);
    TControl::SetVisible(visible);
    // On the offscreen platform the form is neither raised nor activated.
    if (visible && !Parent() && QGuiApplication::platformName() != "offscreen") {
        Widget()->raise();
        Widget()->activateWindow();
    }
}

void TForm::PlaceOnShow()
{
    QRect area;
    if (m_position == poScreenCenter) {
        area = QRect(0, 0, Screen->Width(), Screen->Height());
    } else if (m_position == poMainFormCenter || m_position == poOwnerFormCenter) {
        // Centred on the main form (or the owner form); before the main form
        // exists, on the screen.
        auto* owner = dynamic_cast<TForm*>(Owner());
        TForm* centre = Application ? Application->MainForm() : nullptr;
        if (m_position == poOwnerFormCenter && owner)
            centre = owner;
        if (centre && centre != this)
            area = centre->Widget()->frameGeometry();
        else
            area = QRect(0, 0, Screen->Width(), Screen->Height());
    }
    // For any other position the area stays an invalid rectangle and the form keeps its place.
    // Example: a 1920 by 1080 screen and a 400 by 300 window give a position of (760, 390).
    if (area.isValid()) {
        QSize size = Widget()->frameGeometry().size();
        Widget()->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
    }
}

void TForm::Close()
{
    // A modal form closes through its modal result; OnClose then runs in SetModalResult, not here.
    if (Modal()) {
        SetModalResult(mrCancel);
        return;
    }
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == caNone)
        return;
    // Closing the main form ends the program whatever action OnClose chose, except caNone.
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    switch (action) {
    case caMinimize: Widget()->showMinimized(); break;
    case caFree: {
        QPointer<QWidget> guard = Widget();
        // The delete runs from the event loop after Close returns; the guard skips it when the
        // widget is gone by then.
        QTimer::singleShot(0, [this, guard] {
            if (guard)
                delete this;
        });
        Hide();
        break;
    }
    default: Hide(); break;
    }
}

bool TForm::UserClose()
{
    // A form without a close box cannot be closed from its window frame.
    if (m_borderStyle == bsNone || !(m_borderIcons & biSystemMenu))
        return false;
    Close();
    return true;
}

void TForm::EnterPressed()
{
    // Only components the form owns are searched, in creation order; the first default button that
    // is enabled and visible takes the click.
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* button = dynamic_cast<TButton*>(Components(i));
        if (button && button->Default() && button->Enabled() && button->Widget()->isVisible()) {
            button->Click();
            return;
        }
    }
}

void TForm::SetModalResult(int result)
{
    m_modalResult = result;
    // With mrNone, or on a form not in ShowModal, the value is only stored.
    if (result == mrNone || !m_modalLoop)
        return;
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    // An OnClose answer of caNone keeps the modal loop running and resets the result.
    if (action == caNone)
        m_modalResult = mrNone;
    else
        m_modalLoop->quit();
}

int TForm::ShowModal()
{
    // A form cannot start ShowModal while its own ShowModal is still running.
    ASSERT_ALWAYS(!m_modalLoop);
    m_modalResult = mrNone;
    QWidget* w = Widget();
    // The form is application-modal while its loop runs and becomes non-modal again afterwards.
    w->setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop loop;
    m_modalLoop = &loop;
    g_modalForms.push_back(this);
    // Returns once SetModalResult or the destructor quits this loop.
    loop.exec();
    g_modalForms.pop_back();
    m_modalLoop = nullptr;
    Hide();
    w->setWindowModality(Qt::NonModal);
    return m_modalResult;
}

void TForm::WndProc(TMessage&) {}

void TForm::BuildComponents(std::initializer_list<TComponentDesc> components)
{
    for (const TComponentDesc& d : components) {
        // Each control is owned by the form. A named parent must come earlier in the list, since
        // only components already created are found.
        TControl* control = d.m_create(this);
        control->SetName(d.m_name);
        TControl* parent = this;
        if (!d.m_parent.empty())
            parent = dynamic_cast<TControl*>(FindComponent(d.m_parent));
        ASSERT_ALWAYS(parent != nullptr);
        control->SetParent(parent);
        if (d.m_hasFont)
            control->SetFont(d.m_font);
        auto* label = dynamic_cast<TLabel*>(control);
        // A label given an explicit size stops auto-sizing before its caption is set, so the
        // caption does not change that size.
        if (label && d.m_width > 0 && d.m_height > 0)
            label->SetAutoSize(false);
        if (d.m_hasCaption)
            control->SetCaption(d.m_caption);
        // The size is read after the caption is set, so a width or height of 0 keeps the size the
        // caption produced.
        QSize size = control->Widget()->size();
        int width = d.m_width > 0 ? d.m_width : size.width();
        int height = d.m_height > 0 ? d.m_height : size.height();
        // A combo box without a given height takes Qt's suggested height.
        if (d.m_height <= 0 && !label && dynamic_cast<TComboBox*>(control))
            height = control->Widget()->sizeHint().height();
        control->SetBounds(d.m_left, d.m_top, width, height);
        if (d.m_cursor != crDefault)
            control->SetCursor(d.m_cursor);
        if (d.m_onClick)
            control->OnClick = d.m_onClick;
        if (d.m_onDblClick)
            control->OnDblClick = d.m_onDblClick;
        if (d.m_onChange)
            control->OnChange = d.m_onChange;
    }
}

// --------------------------------------------------------------- TApplication

TApplication::TApplication(int& argc, char** argv, bool interactiveDialogs) : TComponent(nullptr)
{
    // An existing QApplication is adopted and not deleted later; only one created here is owned.
    if (QApplication::instance()) {
        m_qt = static_cast<QApplication*>(QApplication::instance());
    } else {
        m_qt = new NorvaleQApplication(argc, argv);
        m_ownsQt = true;
    }
    Application = this;
    // The filter is parented to the Qt application and is deleted with it.
    m_qt->installEventFilter(new KeyStateFilter(m_qt));
    SetBeepHook([](unsigned) { QApplication::beep(); });
    if (interactiveDialogs)
        SetDialogBackend(&InteractiveDialogs());
}

TApplication::~TApplication()
{
    // Owned components go first, while the Qt application still exists.
    DestroyComponents();
    SetBeepHook(nullptr);
    // Only the backend this constructor installed is reset; any other backend set since then
    // stays.
    if (&CurrentDialogs() == &InteractiveDialogs())
        SetDialogBackend(nullptr);
    Application = nullptr;
    if (m_ownsQt)
        delete m_qt;
}

void TApplication::Run()
{
    // If Terminate was called before Run, both the show and the event loop are skipped.
    if (m_mainForm && !m_terminated)
        m_mainForm->Show();
    if (!m_terminated)
        m_qt->exec();
}

void TApplication::Terminate()
{
    m_terminated = true;
    // exit, not quit: quit asks every window to close first, and a form
    // decides about its own closing, so the request would be refused.
    QCoreApplication::exit(0);
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

std::string TApplication::ExeName() const { return ::ExeName(); }

std::string TApplication::Title() const
{
    std::string name = ExtractFileName(::ExeName());
    // The executable's file name, with an empty extension in place of its own.
    return ChangeFileExt(name, "");
}

void TApplication::ShowException(const std::string& message) { ::ShowException(message); }

TApplication* EnsureApplication()
{
    // These are static because Qt keeps the argc reference and argv after its constructor returns.
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    if (!Application)
        new TApplication(argc, argv, false);  // lives until the program ends
    return Application;
}
