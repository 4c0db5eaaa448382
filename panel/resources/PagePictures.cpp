// Pictures of the keys-and-switches, 7-segment and SD card pages: the page
// backgrounds, the push button and slide switch in both positions, the
// sixteen hexadecimal digits and the step buttons.
//
// The keys, switches and digits are drawn transparent (their bottom-left
// colour, magenta here, is left out) straight over the picture they replace,
// without clearing it first. So every picture of one family has the same
// outline: the same pixels are transparent in all of them and every other
// pixel is opaque (an unlit segment is drawn dim, not left out), and nothing
// of the old picture stays visible.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "panel/resources/Pictures.h"
#include "platform/qt/Graphics.h"

namespace {
const QColor kKey(255, 0, 255);  // the transparent colour
const QColor kAccent(0, 234, 255);
const QColor kEdge(70, 86, 108);

// A picture of a family: the outline is filled without antialiasing (so its
// edge is the same in every member), then the face is drawn clipped to it.
QImage Outlined(int width, int height, const QPainterPath& outline, QColor fill,
                const std::function<void(QPainter&)>& face)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kKey);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(outline);
    p.setClipPath(outline);
    p.setRenderHint(QPainter::Antialiasing);
    face(p);
    p.end();
    // Antialiased edges of the face may have touched pixels outside the
    // outline: they become transparent again, as in every other member.
    QImage outside = image.copy();
    outside.fill(kKey);
    QPainter o(&outside);
    o.setPen(Qt::NoPen);
    o.setBrush(Qt::black);
    o.drawPath(outline);
    o.end();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (outside.pixel(x, y) == kKey.rgb())
                image.setPixel(x, y, kKey.rgb());
    return image;
}

QPainterPath RoundedOutline(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// ------------------------------------------------------------- push buttons

// A tactile push button seen from above, 44 x 44: a metal body with four
// corner pegs and a round cap, sunk and lit when pressed.
QImage PushButton(bool down)
{
    return Outlined(44, 44, RoundedOutline(QRectF(0, 0, 44, 44), 7), MetalColor().darker(160), [down](QPainter& p) {
        QLinearGradient body(0, 0, 44, 44);
        body.setColorAt(0, MetalColor());
        body.setColorAt(1, MetalColor().darker(150));
        p.setPen(QPen(QColor(60, 64, 70), 1));
        p.setBrush(body);
        p.drawRoundedRect(QRectF(1.5, 1.5, 41, 41), 6, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 84, 92));
        for (QPointF c : {QPointF(7, 7), QPointF(37, 7), QPointF(7, 37), QPointF(37, 37)})
            p.drawEllipse(c, 2.5, 2.5);
        QPointF centre(22, down ? 23 : 21.5);
        if (down) {
            QRadialGradient glow(centre, 17);
            glow.setColorAt(0.6, QColor(0, 234, 255, 150));
            glow.setColorAt(1, QColor(0, 234, 255, 0));
            p.setBrush(glow);
            p.drawEllipse(centre, 17, 17);
        }
        QRadialGradient cap(centre - QPointF(4, 4), 16);
        cap.setColorAt(0, down ? QColor(40, 40, 44) : QColor(110, 110, 118));
        cap.setColorAt(1, down ? QColor(12, 12, 14) : QColor(28, 28, 32));
        p.setPen(QPen(down ? kAccent : QColor(20, 20, 22), down ? 2 : 1));
        p.setBrush(cap);
        p.drawEllipse(centre, down ? 12 : 13, down ? 12 : 13);
    });
}

// ------------------------------------------------------------ slide switches

// A slide switch seen from above, 19 x 63: a black housing with a slot and a
// light lever at the top (up, off) or at the bottom (down, on).
QImage SlideSwitch(bool down)
{
    return Outlined(19, 63, RoundedOutline(QRectF(0, 0, 19, 63), 3), QColor(18, 18, 20), [down](QPainter& p) {
        p.setPen(QPen(QColor(70, 70, 76), 1));
        p.setBrush(QColor(26, 26, 30));
        p.drawRoundedRect(QRectF(0.5, 0.5, 18, 62), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(6, 6, 8));
        p.drawRoundedRect(QRectF(5, 5, 9, 53), 2, 2);
        QRectF lever(3, down ? 33 : 6, 13, 24);
        QLinearGradient g(lever.topLeft(), lever.bottomLeft());
        g.setColorAt(0, QColor(245, 245, 245));
        g.setColorAt(1, QColor(170, 172, 178));
        p.setPen(QPen(down ? kAccent : QColor(120, 120, 126), 1));
        p.setBrush(g);
        p.drawRoundedRect(lever, 2, 2);
        p.setPen(QPen(QColor(130, 130, 136), 1));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(5, lever.top() + 7 + 3 * i), QPointF(14, lever.top() + 7 + 3 * i));
    });
}

// ------------------------------------------------------------------ digits

// Segments a to g of the hexadecimal digits, bit 0 = a.
constexpr uint8_t kSegments[16] = {
    0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07,  // 0-7
    0x7F, 0x6F, 0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71,  // 8-9, A, b, C, d, E, F
};

// One segment as a hexagon along a line from (x0, y0) to (x1, y1).
QPainterPath Segment(double x0, double y0, double x1, double y1, double half)
{
    QPainterPath path;
    if (y0 == y1) {
        path.moveTo(x0, y0);
        path.lineTo(x0 + half, y0 - half);
        path.lineTo(x1 - half, y1 - half);
        path.lineTo(x1, y1);
        path.lineTo(x1 - half, y1 + half);
        path.lineTo(x0 + half, y0 + half);
    } else {
        path.moveTo(x0, y0);
        path.lineTo(x0 + half, y0 + half);
        path.lineTo(x1 + half, y1 - half);
        path.lineTo(x1, y1);
        path.lineTo(x1 - half, y1 - half);
        path.lineTo(x0 - half, y0 + half);
    }
    path.closeSubpath();
    return path;
}

// A digit of the display, 40 x 59: a dark window with seven segments and the
// point; lit segments glow red, unlit ones stay dim.
QImage Digit(int value)
{
    return Outlined(40, 59, RoundedOutline(QRectF(0, 0, 40, 59), 4), QColor(14, 8, 8), [value](QPainter& p) {
        p.setPen(QPen(QColor(60, 40, 40), 1));
        p.setBrush(QColor(20, 10, 10));
        p.drawRoundedRect(QRectF(0.5, 0.5, 39, 58), 4, 4);
        const double l = 8, r = 30, t = 7, m = 29, b = 51, h = 2.6;
        const QPainterPath segments[7] = {
            Segment(l + 1, t, r - 1, t, h), Segment(r, t + 1, r, m - 1, h), Segment(r, m + 1, r, b - 1, h),
            Segment(l + 1, b, r - 1, b, h), Segment(l, m + 1, l, b - 1, h), Segment(l, t + 1, l, m - 1, h),
            Segment(l + 1, m, r - 1, m, h),
        };
        const QColor lit(255, 40, 24), unlit(58, 22, 20);
        for (int s = 0; s < 7; ++s) {
            bool on = (kSegments[value] >> s) & 1;
            if (on) {
                p.setPen(QPen(QColor(255, 40, 24, 70), 4));
                p.setBrush(Qt::NoBrush);
                p.drawPath(segments[s]);
            }
            p.setPen(Qt::NoPen);
            p.setBrush(on ? lit : unlit);
            p.drawPath(segments[s]);
        }
        p.setBrush(unlit);
        p.drawEllipse(QPointF(34.5, 52), 2, 2);
    });
}

// ------------------------------------------------------------ step buttons

// The 7-segment page's step buttons, 20 x 17 per frame: a triangle pointing
// right (up) or left (down).
QImage StepButton(bool right)
{
    return FourFrameButton(20, 17, [right](QPainter& p, const QRect& r, int frame) {
        DrawButtonFace(p, r, frame, QColor(44, 84, 140));
        QPointF c = QRectF(r).center() + (frame == 3 ? QPointF(0.5, 0.5) : QPointF(0, 0));
        double d = right ? 1 : -1;
        QPainterPath arrow;
        arrow.moveTo(c + QPointF(4 * d, 0));
        arrow.lineTo(c + QPointF(-3 * d, -4.5));
        arrow.lineTo(c + QPointF(-3 * d, 4.5));
        arrow.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(frame == 1 ? QColor(150, 150, 150) : frame == 2 || frame == 3 ? kAccent : QColor(Qt::white));
        p.drawPath(arrow);
    });
}

// ------------------------------------------------------------- backgrounds

void Inset(QPainter& p, const QRect& r)
{
    p.setPen(QPen(kEdge, 1));
    p.setBrush(PanelColor().darker(130));
    p.drawRoundedRect(r, 5, 5);
}

// The keys-and-switches page: a strip for the keys and one for the switches,
// under the titles the page writes at (20, 25) and (20, 165).
QImage SwitchPageBackground()
{
    QImage image = PageBackground(387, 296);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Inset(p, QRect(12, 18, 363, 100));
    Inset(p, QRect(12, 158, 363, 112));
    return image;
}

// The SD card page: insets behind the three texts and an SD card on the right.
QImage SdCardPageBackground()
{
    QImage image(387, 296, QImage::Format_RGB32);
    image.fill(QColor(6, 8, 12));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kEdge, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRect(3, 3, 380, 269), 6, 6);
    p.setBrush(QColor(14, 18, 26));
    p.setPen(QPen(QColor(40, 50, 64), 1));
    p.drawRoundedRect(QRect(26, 22, 290, 92), 4, 4);
    p.drawRoundedRect(QRect(26, 130, 290, 88), 4, 4);
    p.drawRoundedRect(QRect(26, 236, 200, 26), 4, 4);
    // The card: a cut corner, the label and the contacts.
    QPainterPath card;
    card.moveTo(330, 26);
    card.lineTo(366, 26);
    card.lineTo(366, 102);
    card.lineTo(318, 102);
    card.lineTo(318, 38);
    card.closeSubpath();
    QLinearGradient body(318, 26, 366, 102);
    body.setColorAt(0, QColor(60, 66, 78));
    body.setColorAt(1, QColor(28, 32, 40));
    p.setPen(QPen(QColor(150, 160, 176), 1.5));
    p.setBrush(body);
    p.drawPath(card);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(206, 170, 90));
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(328 + 6 * i, 30, 3.5, 10));
    p.setBrush(QColor(230, 234, 240));
    p.drawRoundedRect(QRectF(323, 52, 38, 36), 3, 3);
    p.setPen(QColor(24, 60, 120));
    p.setFont(PictureFont(14, true));
    p.drawText(QRectF(323, 52, 38, 22), Qt::AlignCenter, "SD");
    p.setFont(PictureFont(8, true));
    p.drawText(QRectF(323, 70, 38, 14), Qt::AlignCenter, "HC");
    return image;
}

const char* const kDigitNames[16] = {
    "HEX_0", "HEX_1", "HEX_2", "HEX_3", "HEX_4", "HEX_5", "HEX_6", "HEX_7",
    "HEX_8", "HEX_9", "HEX_A", "HEX_B", "HEX_C", "HEX_D", "HEX_E", "HEX_F",
};

const bool pagePicturesRegistered = [] {
    RegisterPicture("BT_DLG_BK", SwitchPageBackground);
    RegisterPicture("BUTTON_UP", [] { return PushButton(false); });
    RegisterPicture("BUTTON_DOWN", [] { return PushButton(true); });
    RegisterPicture("SW_UP", [] { return SlideSwitch(false); });
    RegisterPicture("SW_DOWN", [] { return SlideSwitch(true); });
    for (int v = 0; v < 16; ++v)
        RegisterPicture(kDigitNames[v], [v] { return Digit(v); });
    RegisterPicture("RIGHT_BTN", [] { return StepButton(true); });
    RegisterPicture("LEFT_BTN", [] { return StepButton(false); });
    RegisterPicture("SDCARD_DLG_BK", SdCardPageBackground);
    return true;
}();
}  // namespace
