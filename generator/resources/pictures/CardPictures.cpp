#include "generator/resources/pictures/CardPictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <set>
#include <string>

#include "generator/core/DaughterBoard.h"
#include "platform/qt/Graphics.h"

namespace {

constexpr int kSize = 80;

// The card drawn for id: a board of the colour of its connector family, the
// connector along its edge, and its short name as the label.
QImage DrawCard(uint8_t DaughterId, int Height)
{
    // Id 64 has a picture of a 3.0-V header card but no card.
    const uint8_t type = DaughterId == 64 ? uint8_t(CONNECTOR_GPIO40) : BoardConnectorType(DaughterId);
    QColor board(0x1f, 0x6f, 0x3a);   // GPIO cards: green
    if (type == CONNECTOR_HSMC)
        board = QColor(0x1d, 0x4f, 0x91);
    else if (type == CONNECTOR_KOBRENN)
        board = QColor(0x8c, 0x24, 0x2e);

    QImage image(kSize, Height, QImage::Format_RGB32);
    image.fill(QColor(0xf0, 0xf0, 0xf0));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(board.darker(150), 1));
    painter.setBrush(board);
    painter.drawRoundedRect(QRectF(2.5, 2.5, kSize - 5, Height - 5), 5, 5);

    // The connector: a gold strip along the bottom (HSMC, Kobrenn) or a
    // double row of header pins down the left side (GPIO).
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xd4, 0xa5, 0x2a));
    QRectF label(8, 6, kSize - 14, Height - 20);
    if (type == CONNECTOR_GPIO40 || type == CONNECTOR_GPIO80) {
        painter.setBrush(QColor(0x20, 0x20, 0x20));
        painter.drawRect(QRectF(6, 8, 10, Height - 16));
        painter.setBrush(QColor(0xd4, 0xa5, 0x2a));
        for (int y = 10; y < Height - 10; y += 4) {
            painter.drawRect(QRectF(7.5, y, 2, 2));
            painter.drawRect(QRectF(12, y, 2, 2));
        }
        label = QRectF(20, 6, kSize - 26, Height - 12);
    } else {
        painter.drawRect(QRectF(12, Height - 12, kSize - 24, 6));
    }

    const std::string name = DaughterId == 64 ? "GPIO 3.0V" : BoardShortName(DaughterId);
    QString text = QString::fromStdString(name);
    text.replace('_', ' ');
    // The largest font that fits the label area.
    QFont font("Sans Serif");
    font.setBold(true);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    for (int pixels = 11; pixels >= 6; --pixels) {
        font.setPixelSize(pixels);
        painter.setFont(font);
        const QRectF needed = painter.boundingRect(label, flags, text);
        bool wordsFit = true;
        for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
            wordsFit = wordsFit && painter.fontMetrics().horizontalAdvance(word) <= label.width();
        if (wordsFit && needed.height() <= label.height())
            break;
    }
    painter.setPen(Qt::white);
    painter.drawText(label, flags, text);
    return image;
}

bool RegisterAll()
{
    // Cards that share a picture get the first one's.
    std::set<std::string> names;
    for (int id = 0; id <= 65; ++id) {
        const uint8_t card = static_cast<uint8_t>(id);
        const std::string name = DaughterBitmapName(card);
        if (name.empty() || !names.insert(name).second)
            continue;
        // The Arduino shield is the one wide card: 80 x 55.
        const int height = card == DAUGHTER_ARDUINO_DIGITAL ? 55 : kSize;
        RegisterPicture(name, [card, height] { return DrawCard(card, height); });
    }
    return true;
}

const bool cardPicturesRegistered = RegisterAll();

}  // namespace

void RegisterCardPictures()
{
    RegisterAll();
}
