#include "panel/Unitprogress.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QMouseEvent>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace {
// The longest Show waits for the system to put the dialog on screen.
constexpr int kOnScreenWaitMs = 1000;
}  // namespace

// Mouse moves over the Abort button (which the form itself would not see).
class TFormProgress::AbortHover : public QObject {
public:
    explicit AbortHover(TFormProgress* form) : m_form(form) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseMove)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        QPoint pos = mouse->position().toPoint();
        CallEvent([&] { m_form->ButtonAbortMouseMove(m_form->ButtonAbort, 0, pos.x(), pos.y()); });
        return true;
    }

private:
    TFormProgress* m_form;
};

TFormProgress::TFormProgress(TComponent* Owner) : TCanvasForm(Owner)
{
    SetCaption("Progress");
    SetBorderStyle(bsDialog);
    SetBorderIcons(0);
    SetPosition(poMainFormCenter);
    SetClientWidth(348);
    SetClientHeight(152);
    BuildComponents({
        TComponentDesc(LabelStatus, "LabelStatus", 24, 16, 305, 49).Font(TFont{"Arial", -13, fsBold}),
        TComponentDesc(ProgressBar, "ProgressBar", 24, 72, 300, 25),
        TComponentDesc(ButtonAbort, "ButtonAbort", 136, 112, 75, 25).Caption("Abort").Cursor(crHandPoint)
            .OnClick(Event(&TFormProgress::ButtonAbortClick)),
    });
    ProgressBar->SetRange(0, 100);
    Widget()->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    m_pAbortHover = new AbortHover(this);
    ButtonAbort->Widget()->setMouseTracking(true);
    ButtonAbort->Widget()->installEventFilter(m_pAbortHover);
    OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { FormMouseMove(s, sh, x, y); };
}

TFormProgress::~TFormProgress()
{
    ButtonAbort->Widget()->removeEventFilter(m_pAbortHover);
    delete m_pAbortHover;
    // The dialog set the screen cursor while the pointer was over it.
    SetScreenCursor(crDefault);
}

void TFormProgress::SetVisible(bool visible)
{
    bool showing = visible && !Visible();
    if (showing)
        FormShow(this);
    TCanvasForm::SetVisible(visible);
    if (showing)
        AwaitOnScreen();
}

void TFormProgress::AwaitOnScreen()
{
    // A window just shown is on screen only once the system has exposed it;
    // until then a repaint is dropped, and the caller blocks in its first
    // step right after Show, so the place would keep what was there before
    // (the closed file dialog) until that step ends. Let the system's events
    // in now (input stays queued for the transfer's own message-loop turns),
    // which also repaints what the closed file dialog covered, then paint.
    QWidget* widget = Widget();
    QWindow* window = widget->windowHandle();
    QDeadlineTimer deadline(kOnScreenWaitMs);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!widget->isVisible() || !window || window->isExposed() || deadline.hasExpired())
            break;
        QThread::msleep(1);
    }
    widget->repaint();
}

void TFormProgress::FormShow(TObject*)
{
    LabelStatus->SetCaption("");
    ProgressBar->SetPosition(0);
}

void TFormProgress::SetProgress(int position) { ProgressBar->SetPosition(position); }

void TFormProgress::SetStatus(const std::string& text)
{
    LabelStatus->SetCaption(text);
    // Synchronous: the caller goes on blocking the message loop.
    if (Widget()->isVisible())
        Widget()->repaint();
}

void TFormProgress::ButtonAbortClick(TObject*) { m_Aborted = 1; }
void TFormProgress::ButtonAbortMouseMove(TObject*, TShiftState, int, int) { SetScreenCursor(crHandPoint); }
void TFormProgress::FormMouseMove(TObject*, TShiftState, int, int) { SetScreenCursor(crHourGlass); }
