// The welcome animation WELCOME_AVI (387 x 270, 161 frames; it leaves the
// info line below it free): a PC and the
// board joined by the JTAG cable, packets travelling along it, the board's
// LEDs running and its display counting, under the program's name.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "panel/resources/Pictures.h"
#include "platform/qt/Animate.h"

namespace {
constexpr int kWidth = 387;
constexpr int kHeight = 270;
constexpr int kFrames = 161;

void DrawPc(QPainter& p)
{
    p.setPen(QPen(QColor(140, 160, 185), 2));
    p.setBrush(QColor(16, 24, 34));
    p.drawRoundedRect(QRect(24, 110, 86, 62), 5, 5);
    p.fillRect(QRect(30, 116, 74, 50), QColor(20, 60, 110));
    p.setBrush(QColor(140, 160, 185));
    p.drawRect(60, 173, 14, 8);
    p.drawRoundedRect(QRect(40, 181, 54, 6), 3, 3);
}

void DrawBoard(QPainter& p, int frame)
{
    QRect board(250, 98, 116, 92);
    p.setPen(QPen(QColor(60, 110, 170), 2));
    p.setBrush(QColor(24, 66, 120));
    p.drawRoundedRect(board, 6, 6);
    p.setPen(QPen(QColor(80, 80, 88), 1));
    p.setBrush(QColor(30, 30, 34));
    p.drawRect(QRect(276, 108, 34, 34));
    p.setPen(QColor(190, 190, 196));
    p.setFont(PictureFont(8, false));
    p.drawText(QRect(276, 108, 34, 34), Qt::AlignCenter, "FPGA");
    // Ten LEDs with a light running back and forth.
    int run = frame % 18;
    int lit = run < 10 ? run : 18 - run;
    for (int i = 0; i < 10; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i == lit ? QColor(255, 60, 40) : QColor(100, 18, 14));
        p.drawEllipse(QPoint(262 + 10 * i, 176), 3, 3);
    }
    // A display counting in hexadecimal.
    p.fillRect(QRect(318, 110, 42, 16), Qt::black);
    p.setPen(QColor(230, 40, 30));
    p.setFont(PictureFont(12, true));
    p.drawText(QRect(318, 110, 42, 16), Qt::AlignCenter, QString("%1").arg(frame / 4, 3, 16, QChar('0')).toUpper());
}

QImage Frame(int frame)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, kHeight);
    back.setColorAt(0, PanelColor().lighter(130));
    back.setColorAt(1, PanelColor());
    p.fillRect(image.rect(), back);

    // The name fades in during the first second.
    int alpha = std::min(255, frame * 16);
    p.setPen(QColor(AccentColor().red(), AccentColor().green(), AccentColor().blue(), alpha));
    p.setFont(PictureFont(26, true));
    p.drawText(QRect(0, 22, kWidth, 34), Qt::AlignCenter, "Tapdeck");
    p.setPen(QColor(200, 210, 225, alpha));
    p.setFont(PictureFont(12, false));
    p.drawText(QRect(0, 56, kWidth, 18), Qt::AlignCenter, "Board panel for the Tressolin board");

    DrawPc(p);
    DrawBoard(p, frame);
    // The cable and the packets on it.
    QPainterPath cable;
    cable.moveTo(110, 150);
    cable.cubicTo(160, 210, 200, 90, 250, 150);
    p.setPen(QPen(QColor(120, 130, 140), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);
    for (int k = 0; k < 3; ++k) {
        double t = std::fmod(frame / 40.0 + k / 3.0, 1.0);
        QPointF at = cable.pointAtPercent(t);
        p.setPen(Qt::NoPen);
        p.setBrush(AccentColor());
        p.drawRoundedRect(QRectF(at.x() - 5, at.y() - 4, 10, 8), 2, 2);
    }
    p.setPen(QColor(150, 165, 185));
    p.setFont(PictureFont(10, false));
    p.drawText(QRect(110, 196, 140, 14), Qt::AlignCenter, "JTAG");

    // A row of dots that fills up over the whole loop.
    for (int i = 0; i < 20; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i <= frame * 20 / kFrames ? AccentColor() : QColor(60, 70, 84));
        p.drawEllipse(QPoint(98 + 10 * i, 240), 3, 3);
    }
    return image;
}

const bool welcomeRegistered = RegisterAnimation("WELCOME_AVI", TAnimation{kFrames, 60, kWidth, kHeight, Frame});
}  // namespace
