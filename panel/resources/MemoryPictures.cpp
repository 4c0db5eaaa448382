// Pictures of the memory page: its background, with a line between its
// sections and a small memory chip beside the memory type list, and its two
// wider buttons.
#include <QPainter>

#include "panel/resources/Pictures.h"
#include "platform/qt/Graphics.h"

namespace {
const QColor kButtonBase(44, 84, 140);  // as the page's narrow buttons

QImage MemoryBackground()
{
    QImage image = PageBackground(387, 296);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Lines above the Random Access, Sequential Write and Sequential Read sections.
    p.setPen(QPen(QColor(70, 86, 108), 1));
    for (int y : {38, 111, 182})
        p.drawLine(12, y, 374, y);

    // The chip: a dark package with pins on both long sides.
    QRect chip(348, 13, 26, 17);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(186, 192, 200));
    for (int x = chip.left() + 3; x < chip.right() - 1; x += 4) {
        p.drawRect(x, chip.top() - 3, 2, 3);
        p.drawRect(x, chip.bottom() + 1, 2, 3);
    }
    p.setPen(QPen(QColor(80, 80, 88), 1));
    p.setBrush(QColor(30, 30, 34));
    p.drawRect(chip);
    p.setBrush(QColor(90, 90, 96));
    p.drawEllipse(QPoint(chip.left() + 5, chip.bottom() - 4), 2, 2);
    return image;
}

const bool memoryPicturesRegistered = [] {
    RegisterPicture("MEMORY_DLG_BK", MemoryBackground);
    RegisterPicture("MIDDLE_BTN", [] { return PlainButton(122, 17, kButtonBase); });
    RegisterPicture("LONG_BTN", [] { return PlainButton(189, 17, kButtonBase); });
    return true;
}();
}  // namespace
