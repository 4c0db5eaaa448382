/*
 * Draws the class library's canvas calls on an off-screen QImage and shows it on a Qt widget. Each
 * TCanvas call paints with its own QPainter on the target image and reports the rectangle it
 * touched through the changed callback; TCanvasForm owns the surface, gathers those rectangles in
 * m_drawn and asks the widget to update them. On a paint event the form runs OnPaint, clipped,
 * only for what the system asks for beyond those drawn parts, then copies the surface to the
 * screen. Mouse events reach the form through an event filter, which turns presses on the caption
 * into window drags. Mouse capture and the screen cursor are process-wide state kept here.
 */
#include "platform/qt/Canvas.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/qt/QtStrings.h"

namespace {
// One form at a time holds the capture.
TCanvasForm* g_capture = nullptr;
// Remembers the override in force, so that each restore matches one earlier set.
TCursor g_screenCursor = crDefault;

Qt::CursorShape CursorShape(TCursor cursor)
{
    switch (cursor) {
    case crHandPoint: return Qt::PointingHandCursor;
    case crHourGlass: return Qt::WaitCursor;
    default: return Qt::ArrowCursor;
    }
}

// The buttons reported are those held during the event, not the one that changed.
TShiftState ShiftOf(const QMouseEvent* event)
{
    TShiftState shift = 0;
    Qt::KeyboardModifiers mods = event->modifiers();
    if (mods & Qt::ShiftModifier) shift |= ssShift;
    if (mods & Qt::AltModifier) shift |= ssAlt;
    if (mods & Qt::ControlModifier) shift |= ssCtrl;
    Qt::MouseButtons buttons = event->buttons();
    if (buttons & Qt::LeftButton) shift |= ssLeft;
    if (buttons & Qt::RightButton) shift |= ssRight;
    if (buttons & Qt::MiddleButton) shift |= ssMiddle;
    return shift;
}

// Any other button, including none on a move, counts as the left one.
TMouseButton ButtonOf(const QMouseEvent* event)
{
    switch (event->button()) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return mbLeft;
    }
}
}  // namespace

// Points to pixels at 96 per inch, rounded: 10 points gives (960 + 36) / 72 = 13.
int FontHeightOfSize(int points) { return (points * 96 + 36) / 72; }

// -------------------------------------------------------------------- TCanvas

TCanvas::TCanvas(QImage* target, std::function<void(const TRect&)> changed)
    : m_target(target), m_changed(std::move(changed))
{
    Font.Color = clBlack;
}

TCanvas::~TCanvas() = default;

// The region is copied, so the caller's may go away afterwards.
void TCanvas::SetClipRegion(const QRegion* region)
{
    if (region)
        m_clip = std::make_unique<QRegion>(*region);
    else
        m_clip.reset();
}

// The clip region, when set, limits every drawing call to the area being painted.
void TCanvas::BeginPaint(QPainter& painter) const
{
    painter.begin(m_target);
    if (m_clip)
        painter.setClipRegion(*m_clip);
}

// Empty or inverted rectangles are not reported; right and bottom lie just outside the touched
// area.
void TCanvas::Changed(int left, int top, int right, int bottom)
{
    if (m_changed && right > left && bottom > top)
        m_changed(TRect{left, top, right, bottom});
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap)
{
    if (bitmap.Empty())
        return;
    const QImage& image = bitmap.Image();
    QPainter painter;
    BeginPaint(painter);
    if (bitmap.Transparent()) {
        painter.drawImage(x, y, TransparentByBottomLeft(image));
    } else {
        painter.drawImage(x, y, image);
    }
    painter.end();
    Changed(x, y, x + image.width(), y + image.height());
}

void TCanvas::CopyRect(const TRect& dest, const TBitmap& source, const TRect& src)
{
    if (source.Empty())
        return;
    QPainter painter;
    BeginPaint(painter);
    // Source mode copies the pixels as they are instead of blending them over the target; a source
    // rectangle of another size is scaled to the destination.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(dest.Left, dest.Top, dest.Width(), dest.Height()), source.Image(),
                      QRect(src.Left, src.Top, src.Width(), src.Height()));
    painter.end();
    Changed(dest.Left, dest.Top, dest.Right, dest.Bottom);
}

void TCanvas::FillRect(const TRect& rect)
{
    // A clear brush draws nothing and reports nothing.
    if (Brush.Style == bsClear)
        return;
    QPainter painter;
    BeginPaint(painter);
    painter.fillRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), ToQColor(Brush.Color));
    painter.end();
    Changed(rect.Left, rect.Top, rect.Right, rect.Bottom);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    QPainter painter;
    BeginPaint(painter);
    if (Brush.Style != bsClear)
        painter.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(Brush.Color));
    if (Pen.Width > 0) {
        // The outline lies inside the rectangle, as the class library draws it.
        QPen pen(ToQColor(Pen.Color));
        pen.setWidth(1);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Example: pen width 2 on (0,0,10,10) draws rings at (0,0) size 9 and at (1,1) size 7, so
        // the outline covers columns 0 to 9; rings stop once they would collapse.
        for (int i = 0; i < Pen.Width && left + i < right - 1 - i && top + i < bottom - 1 - i; ++i)
            painter.drawRect(left + i, top + i, right - left - 1 - 2 * i, bottom - top - 1 - 2 * i);
    }
    painter.end();
    Changed(left, top, right, bottom);
}

void TCanvas::MoveTo(int x, int y) { m_penPos = TPoint{x, y}; }

void TCanvas::LineTo(int x, int y)
{
    QPainter painter;
    BeginPaint(painter);
    QPen pen(ToQColor(Pen.Color));
    pen.setWidth(std::max(1, Pen.Width));
    painter.setPen(pen);
    painter.drawLine(m_penPos.X, m_penPos.Y, x, y);
    painter.end();
    // The reported rectangle is widened by the pen width, plus one for the end pixel: a 1-pixel
    // line from (0,0) to (10,0) reports (-1,-1,12,2).
    int grow = std::max(1, Pen.Width);
    Changed(std::min(m_penPos.X, x) - grow, std::min(m_penPos.Y, y) - grow, std::max(m_penPos.X, x) + grow + 1,
            std::max(m_penPos.Y, y) + grow + 1);
    m_penPos = TPoint{x, y};
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    QFont font = ToQFont(Font);
    QFontMetrics metrics(font);
    QString q = Q(text);
    int width = metrics.horizontalAdvance(q);
    QPainter painter;
    BeginPaint(painter);
    if (Brush.Style != bsClear)
        painter.fillRect(QRect(x, y, width, metrics.height()), ToQColor(Brush.Color));
    painter.setFont(font);
    painter.setPen(ToQColor(Font.Color));
    // Qt places text by its baseline, so the ascent is added to keep y as the top of the text.
    painter.drawText(x, y + metrics.ascent(), q);
    painter.end();
    // The report reaches one pixel left and two right of the advance width.
    Changed(x - 1, y, x + width + 2, y + metrics.height());
}

int TCanvas::TextWidth(const std::string& text) const
{
    return QFontMetrics(ToQFont(Font)).horizontalAdvance(Q(text));
}

// The height comes from the font alone, whatever the text.
int TCanvas::TextHeight(const std::string&) const { return QFontMetrics(ToQFont(Font)).height(); }

// ------------------------------------------------------------ mouse capture

TCanvasForm* GetCapture() { return g_capture; }

// A window that is not a TCanvasForm casts to null and so only releases the capture. A hidden form
// is still recorded as capturing, without a grab.
void SetCapture(HWND window)
{
    auto* form = dynamic_cast<TCanvasForm*>(window);
    if (form == g_capture)
        return;
    ReleaseCapture();
    g_capture = form;
    if (form && form->Widget()->isVisible())
        form->Widget()->grabMouse();
}

void ReleaseCapture()
{
    if (!g_capture)
        return;
    QWidget* widget = g_capture->Widget();
    g_capture = nullptr;
    // The grab is released only if that widget still holds it.
    if (widget && QWidget::mouseGrabber() == widget)
        widget->releaseMouse();
}

void SetScreenCursor(TCursor cursor)
{
    if (cursor == g_screenCursor)
        return;
    // Outside a GUI application no cursor is set, but the state is still tracked. Restoring before
    // setting keeps at most one override on Qt's stack.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (g_screenCursor != crDefault)
            QGuiApplication::restoreOverrideCursor();
        if (cursor != crDefault)
            QGuiApplication::setOverrideCursor(QCursor(CursorShape(cursor)));
    }
    g_screenCursor = cursor;
}

TCursor ScreenCursor() { return g_screenCursor; }

// x goes in the low 16 bits and y in the high 16, each as signed 16-bit: (-1, 2) packs to
// 0x0002FFFF and unpacks to (-1, 2); values beyond the 16-bit range wrap.
LPARAM PointToLParam(int x, int y)
{
    return static_cast<LPARAM>((static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) | static_cast<uint16_t>(x));
}

TPoint LParamToPoint(LPARAM lParam)
{
    auto value = static_cast<uint32_t>(lParam);
    return TPoint{static_cast<int16_t>(value & 0xFFFF), static_cast<int16_t>(value >> 16)};
}

// ---------------------------------------------------------------- TCanvasForm

class TCanvasForm::Filter : public QObject {
public:
    explicit Filter(TCanvasForm* form) : m_form(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only events of this form's own widget are handled.
        if (watched != m_form->Widget())
            return false;
        switch (event->type()) {
        case QEvent::Paint:
            // Returning true keeps the widget's own paint handling from running after the form's.
            m_form->PaintEvent(static_cast<QPaintEvent*>(event)->region());
            return true;
        case QEvent::Resize:
            // The resize goes on to the widget; the surface only grows or crops to match.
            m_form->ResizeSurface();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Positions are taken before the call so the handlers get widget and screen
            // coordinates of this event.
            QPoint pos = mouse->position().toPoint();
            QPoint global = mouse->globalPosition().toPoint();
            TPoint screen{global.x(), global.y()};
            CallEvent([&] {
                if (event->type() == QEvent::MouseMove)
                    m_form->MouseMoveAt(ShiftOf(mouse), pos.x(), pos.y(), screen);
                else if (event->type() == QEvent::MouseButtonRelease)
                    m_form->MouseUpAt(ButtonOf(mouse), ShiftOf(mouse), pos.x(), pos.y(), screen);
                else
                    m_form->MouseDownAt(ButtonOf(mouse), ShiftOf(mouse), pos.x(), pos.y(), screen);
            });
            mouse->accept();
            return true;
        }
        default:
            return false;
        }
    }

private:
    TCanvasForm* m_form;
};

TCanvasForm::TCanvasForm(TComponent* owner)
    : TForm(owner), m_surface(std::make_unique<QImage>()), m_drawn(std::make_unique<QRegion>())
{
    m_canvas = std::make_unique<TCanvas>(m_surface.get(), [this](const TRect& r) {
        // Drawing during a paint lies inside the asked region, which that paint shows; recording
        // it in m_drawn would make the next system paint of that area skip OnPaint.
        if (m_inPaint)
            return;
        QRect rect(r.Left, r.Top, r.Width(), r.Height());
        *m_drawn += rect;
        Widget()->update(rect);
    });
    QWidget* w = Widget();
    w->setMouseTracking(true);
    // No background is erased before painting, since the surface covers the whole widget.
    w->setAttribute(Qt::WA_OpaquePaintEvent);
    m_filter = new Filter(this);
    w->installEventFilter(m_filter);
    // Sizes the surface to the widget from the start.
    ResizeSurface();
}

TCanvasForm::~TCanvasForm()
{
    // Releasing here keeps g_capture from pointing at a destroyed form.
    if (g_capture == this)
        ReleaseCapture();
    // The filter is removed before it is deleted.
    if (Widget())
        Widget()->removeEventFilter(m_filter);
    delete m_filter;
}

const QImage& TCanvasForm::Surface() const { return *m_surface; }

void TCanvasForm::ResizeSurface()
{
    // At least 1 by 1, so the surface is never a null image once sized.
    QSize size = Widget()->size().expandedTo(QSize(1, 1));
    if (m_surface->size() == size)
        return;
    QImage surface(size, QImage::Format_RGB32);
    // New area takes the form's colour; old contents stay at the top left, and a smaller size
    // crops them.
    surface.fill(ToQColor(Color()));
    if (!m_surface->isNull()) {
        QPainter painter(&surface);
        painter.drawImage(0, 0, *m_surface);
    }
    *m_surface = surface;
}

void TCanvasForm::PaintEvent(const QRegion& region)
{
    // Catches a size change not yet seen through a resize event.
    ResizeSurface();
    // The parts the system asks for are painted by the form; the parts only
    // drawn on since the last paint are shown as they are.
    QRegion asked = region.subtracted(*m_drawn);
    *m_drawn = QRegion();
    // Example: if the system asks for region R and D was drawn since the last paint, only R minus
    // D is erased or repainted; when D covers all of R, OnPaint does not run and the surface is
    // copied as it is.
    if (!asked.isEmpty() && !OnPaint) {
        // A form that paints nothing of its own (a dialog of controls only)
        // shows its colour, as the system erases a window with it.
        QPainter erase(m_surface.get());
        erase.setClipRegion(asked);
        erase.fillRect(m_surface->rect(), ToQColor(Color()));
    }
    if (!asked.isEmpty() && OnPaint) {
        m_inPaint = true;
        m_canvas->SetClipRegion(&asked);
        CallEvent(OnPaint, this);
        m_canvas->SetClipRegion(nullptr);
        m_inPaint = false;
    }
    // The whole asked region is copied, including the parts drawn since the last paint.
    QPainter painter(Widget());
    painter.setClipRegion(region);
    painter.drawImage(0, 0, *m_surface);
}

void TCanvasForm::Repaint()
{
    *m_drawn = QRegion();
    QWindow* window = Widget()->window()->windowHandle();
    if (Widget()->isVisible() && window && window->isExposed()) {
        // repaint paints at once, before returning.
        Widget()->repaint();
        return;
    }
    // Not on screen (yet): paint the surface; the screen follows when shown.
    m_inPaint = true;
    // With no clip set, OnPaint draws on the whole surface.
    CallEvent(OnPaint, this);
    m_inPaint = false;
}

void TCanvasForm::Invalidate()
{
    *m_drawn = QRegion();
    Widget()->update();
}

TPoint TCanvasForm::ScreenToClient(TPoint point) const
{
    QPoint p = Widget()->mapFromGlobal(QPoint(point.X, point.Y));
    return TPoint{p.x(), p.y()};
}

TPoint TCanvasForm::ClientToScreen(TPoint point) const
{
    QPoint p = Widget()->mapToGlobal(QPoint(point.X, point.Y));
    return TPoint{p.x(), p.y()};
}

// Asks the form's WndProc with WM_NCHITTEST at that screen point, starting from HTCLIENT; only a
// handler that answers HTCAPTION makes the point a caption.
bool TCanvasForm::IsCaptionAt(TPoint screen)
{
    TMessage message;
    message.Msg = WM_NCHITTEST;
    message.LParam = PointToLParam(screen.X, screen.Y);
    message.Result = HTCLIENT;
    WndProc(message);
    return message.Result == HTCAPTION;
}

void TCanvasForm::MouseDownAt(TMouseButton button, TShiftState shift, int x, int y, TPoint screen)
{
    // Under capture the caption test is skipped. A caption press with another button is swallowed;
    // only the left one starts a drag.
    if (!GetCapture() && IsCaptionAt(screen)) {
        if (button == mbLeft) {
            QWidget* window = Widget()->window();
            m_dragging = true;
            m_dragStart = screen;
            m_dragWindowStart = TPoint{window->x(), window->y()};
        }
        return;
    }
    // Marks a press begun in the client area, so moves and the release reach the handlers even
    // over the caption.
    m_clientPress = true;
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
}

void TCanvasForm::MouseMoveAt(TShiftState shift, int x, int y, TPoint screen)
{
    // Example: window at (100,50), press at screen (300,200), mouse now at (310,195): the window
    // moves to (110,45).
    if (m_dragging) {
        Widget()->window()->move(m_dragWindowStart.X + screen.X - m_dragStart.X,
                                 m_dragWindowStart.Y + screen.Y - m_dragStart.Y);
        return;
    }
    // Moves over the caption are not reported without a capture or a client press.
    if (!GetCapture() && !m_clientPress && IsCaptionAt(screen))
        return;
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
}

void TCanvasForm::MouseUpAt(TMouseButton button, TShiftState shift, int x, int y, TPoint screen)
{
    // The release that ends a drag is not reported.
    if (m_dragging) {
        m_dragging = false;
        return;
    }
    // The release is reported under capture, after a client press, or away from the caption; the
    // client press ends here either way.
    bool client = GetCapture() || m_clientPress || !IsCaptionAt(screen);
    m_clientPress = false;
    if (client && OnMouseUp)
        OnMouseUp(this, button, shift, x, y);
}
