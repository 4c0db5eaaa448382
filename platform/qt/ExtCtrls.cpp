/*
 * Implements the panel, image and shape controls, each on a widget created in its constructor and
 * given a default size there. The image keeps a pixmap built from its picture's bitmap and paints
 * it unscaled. That pixmap is rebuilt whenever the bitmap's OnChange fires or AutoSize or
 * Transparent changes. The shape's widget reads the pen and brush of its TShape at every paint, so
 * the setters only store them and schedule a repaint.
 */
#include "platform/qt/ExtCtrls.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {
class ImageWidget : public QWidget {
public:
    QPixmap pixmap;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // An empty picture paints nothing, so whatever lies under the widget shows through.
        if (pixmap.isNull())
            return;
        QPainter painter(this);
        painter.drawPixmap(0, 0, pixmap);
    }
};
}  // namespace

// -------------------------------------------------------------------- TPanel

TPanel::TPanel(TComponent* owner) : TControl(owner)
{
    auto* frame = new QFrame;
    SetWidget(frame);
    frame->resize(185, 41);
    SetBevelOuter(bvRaised);
    SetColor(clBtnFace);
}

void TPanel::SetCaption(const std::string& caption)
{
    TControl::SetCaption(caption);
    // The caption label is created on first use and found again by its object name, so repeated
    // calls reuse one label.
    auto* label = Widget()->findChild<QLabel*>("caption", Qt::FindDirectChildrenOnly);
    if (!label) {
        label = new QLabel(Widget());
        label->setObjectName("caption");
        label->setAlignment(Qt::AlignCenter);
        // The label is lowered under the panel's other children, so controls placed on the panel
        // stay above the caption.
        label->lower();
    }
    label->setText(QString::fromStdString(caption));
    label->setGeometry(Widget()->rect());
    label->show();
}

void TPanel::SetBevelOuter(TPanelBevel bevel)
{
    auto* frame = static_cast<QFrame*>(Widget());
    // bvNone drops the frame; bvLowered and bvRaised both draw a one-pixel panel, sunken or
    // raised.
    frame->setFrameShape(bevel == bvNone ? QFrame::NoFrame : QFrame::Panel);
    frame->setFrameShadow(bevel == bvLowered ? QFrame::Sunken : QFrame::Raised);
    frame->setLineWidth(1);
}

// -------------------------------------------------------------------- TImage

TImage::TImage(TComponent* owner) : TControl(owner)
{
    auto* widget = new ImageWidget;
    SetWidget(widget);
    widget->resize(105, 105);
    // Any change to the bitmap rebuilds the shown pixmap through PictureChanged.
    m_picture.Bitmap()->OnChange = [this] { PictureChanged(); };
}

void TImage::SetAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    PictureChanged();
}

void TImage::SetTransparent(bool transparent)
{
    m_transparent = transparent;
    PictureChanged();
}

void TImage::PictureChanged()
{
    auto* widget = static_cast<ImageWidget*>(Widget());
    const QImage& image = m_picture.Bitmap()->Image();
    // The stored bitmap is only read here; the shown pixmap is built from
    // TransparentByBottomLeft's result when transparency is on.
    QImage shown = m_transparent && !image.isNull() ? TransparentByBottomLeft(image) : image;
    widget->pixmap = QPixmap::fromImage(std::move(shown));
    // An empty picture never resizes an auto-sized control.
    if (m_autoSize && !image.isNull())
        widget->resize(image.size());
    widget->update();
}

// -------------------------------------------------------------------- TShape

class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(TShape* shape) : m_shape(shape) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const TPen& pen = m_shape->m_pen;
        const TBrush& brush = m_shape->m_brush;
        QPen qpen(ToQColor(pen.Color));
        qpen.setWidth(pen.Width);
        qpen.setJoinStyle(Qt::MiterJoin);
        qpen.setStyle(pen.Style == psDot ? Qt::DotLine : pen.Style == psDash ? Qt::DashLine : Qt::SolidLine);
        // A pen width of 0 or less draws no outline, leaving only the fill.
        painter.setPen(pen.Width > 0 ? qpen : QPen(Qt::NoPen));
        painter.setBrush(brush.Style == bsClear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.Color)));
        // The pen is centred on the outline, which lies half a pen inside
        // the control's edge, so the whole frame stays within the control.
        double half = pen.Width / 2.0;
        // Example: a 65 by 65 shape with a 2-pixel pen draws the rectangle from (1, 1), sized 63
        // by 63, and the stroke reaches from 0 to 65 on each axis.
        painter.drawRect(QRectF(half, half, width() - pen.Width, height() - pen.Width));
    }

private:
    TShape* m_shape;
};

TShape::TShape(TComponent* owner) : TControl(owner)
{
    auto* widget = new ShapeWidget(this);
    SetWidget(widget);
    widget->resize(65, 65);
    // Mouse events go to whatever widget lies beneath the shape.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::SetPen(const TPen& pen)
{
    m_pen = pen;
    Widget()->update();
}

void TShape::SetBrush(const TBrush& brush)
{
    m_brush = brush;
    Widget()->update();
}
