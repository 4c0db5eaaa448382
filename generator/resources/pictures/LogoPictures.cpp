/*
 * Draws two badge images in code with QPainter and registers each drawing function as a picture
 * resource under its own name, so a badge is drawn only when its resource is loaded.
 * RegisterLogoPictures keeps a static flag, so only its first call registers anything.
 */
#include "generator/resources/pictures/LogoPictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "platform/qt/Graphics.h"

// Plain badges of our own: a rounded plate with a simple mark and a word.
// The corners are white, the colour the pages treat as transparent.
namespace {
// The plate is inset 1 px on every side (1 + 101 + 1 = 103 wide). Four pins per side are spaced 7
// px apart down the left (x 8) and right (x 34) edges of the chip body, and 6 px apart along its
// top (y 7) and bottom (y 39) edges.
QImage FpgaBadge()
{
    QImage image(103, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 110));
    p.drawRoundedRect(QRectF(1, 1, 101, 48), 8, 8);
    // A chip with pins on its sides.
    p.setBrush(QColor(220, 225, 235));
    for (int i = 0; i < 4; ++i) {
        p.drawRect(QRectF(8, 13 + i * 7, 4, 3));
        p.drawRect(QRectF(34, 13 + i * 7, 4, 3));
        p.drawRect(QRectF(14 + i * 6, 7, 3, 4));
        p.drawRect(QRectF(14 + i * 6, 39, 3, 4));
    }
    // The body is drawn after the pins, so its 1.5-px outline lies across their inner ends, which
    // touch the body's edges.
    p.setBrush(QColor(20, 30, 60));
    p.setPen(QPen(QColor(220, 225, 235), 1.5));
    p.drawRect(QRectF(12, 11, 22, 28));
    QFont font("Sans Serif");
    font.setBold(true);
    font.setPixelSize(17);
    p.setFont(font);
    p.setPen(Qt::white);
    // The word fills the upper 28 px of the column right of the chip, and the smaller word the 16
    // px below it.
    p.drawText(QRectF(40, 4, 60, 28), Qt::AlignCenter, "FPGA");
    font.setBold(false);
    font.setPixelSize(9);
    p.setFont(font);
    p.setPen(QColor(190, 205, 235));
    p.drawText(QRectF(40, 28, 60, 16), Qt::AlignCenter, "device");
    return image;
}

QImage MakerBadge()
{
    QImage image(93, 46, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 110, 80), 2));
    p.setBrush(QColor(235, 245, 238));
    // The 1.5-px inset with a 2-px pen keeps the stroke inside the image: it reaches from 0.5 to
    // 92.5 across 93 px.
    p.drawRoundedRect(QRectF(1.5, 1.5, 90, 43), 10, 10);
    // A wave under the name.
    QPainterPath wave;
    wave.moveTo(10, 34);
    wave.cubicTo(25, 26, 40, 42, 55, 34);
    wave.cubicTo(65, 29, 75, 38, 83, 33);
    // Without clearing the brush, the open wave path would be filled as well as stroked.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 110, 80), 2.5));
    p.drawPath(wave);
    QFont font("Sans Serif");
    font.setBold(true);
    font.setPixelSize(15);
    p.setFont(font);
    p.setPen(QColor(20, 80, 60));
    p.drawText(QRectF(2, 4, 89, 24), Qt::AlignCenter, "Norvale");
    return image;
}
}  // namespace

void RegisterLogoPictures()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterPicture("VENDOR_LOGO_BITMAP", FpgaBadge);
    RegisterPicture("NORVALE_LOGO_BITMAP", MakerBadge);
}
