#include "generator/resources/pictures/BoardPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QFontMetrics>
#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/qt/Graphics.h"

// Each picture is a plain drawing of a board seen from above: the board
// outline in its solder-mask colour, mounting holes, the FPGA in the middle,
// memories beside it, expansion connectors at the edges, the I/O jacks along
// the top and the user controls (LEDs, 7-segment digits, switches, keys) at
// the bottom left. A board's picture follows from its parts list, so boards
// with different parts look different. The background is white, the colour
// the selector treats as transparent.
namespace {
using Kind = TPartKind;
using enum TPartKind;

struct Part {
    Kind kind;
    int x, y, w, h;
    const char* label = "";
    int count = 0;  // LEDs, digits, switches, keys, pins
    bool on = false;  // DIP switches: levers up
    // On the board's underside or not fitted (under a dotted frame): drawn
    // as seen through the board, an outline under the other parts.
    bool seeThrough = false;
};

// A frame the page draws over the picture: its place, the width of its pen,
// the part kind its control names and the parts drawn under it.
struct Frame {
    QRect place;
    int pen = 4;
    Kind kind = None;
    std::vector<int> parts = {};
};

struct Board {
    const char* title;
    QColor mask;
    QSize size;  // picture size
    QRect outline;  // the board's edge within the picture
    std::vector<Part> parts;
    bool closeUp = false;  // a piece of a board: no mounting holes, no title
    QRect titlePlace;  // empty: along the bottom edge, in the right corner
    // The frames the page draws over the picture.
    std::vector<Frame> frames;
};

const QColor kCopper(214, 178, 92);
const QColor kChip(38, 38, 42);
const QColor kMetal(190, 194, 200);
const QColor kHeader(30, 30, 30);
const QColor kSilk(245, 245, 240);

void DrawChip(QPainter& p, const QRect& r, bool pins)
{
    if (pins) {
        p.setPen(Qt::NoPen);
        p.setBrush(kMetal);
        for (int i = r.left() + 4; i < r.right() - 2; i += 4) {
            p.drawRect(i, r.top() - 3, 2, 3);
            p.drawRect(i, r.bottom() + 1, 2, 3);
        }
        for (int i = r.top() + 4; i < r.bottom() - 2; i += 4) {
            p.drawRect(r.left() - 3, i, 3, 2);
            p.drawRect(r.right() + 1, i, 3, 2);
        }
    }
    p.setPen(QPen(QColor(70, 70, 76), 1));
    p.setBrush(kChip);
    p.drawRect(r);
}

void DrawPins(QPainter& p, const QRect& r, bool vertical)
{
    // A two-row pin header or connector body with its pins.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kHeader);
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(kCopper);
    int length = vertical ? r.height() : r.width();
    for (int i = 3; i + 2 < length; i += 5) {
        if (vertical) {
            p.drawRect(r.left() + 2, r.top() + i, 2, 2);
            p.drawRect(r.right() - 3, r.top() + i, 2, 2);
        } else {
            p.drawRect(r.left() + i, r.top() + 2, 2, 2);
            p.drawRect(r.left() + i, r.bottom() - 3, 2, 2);
        }
    }
}


void DrawPart(QPainter& p, const Part& part)
{
    QRect r(part.x, part.y, part.w, part.h);
    bool vertical = r.height() > r.width();
    switch (part.kind) {
    case Fpga:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(r.adjusted(-3, -3, 3, 3));
        DrawChip(p, r, false);
        p.setBrush(QColor(90, 90, 96));
        p.drawEllipse(r.left() + 4, r.top() + 4, 5, 5);
        break;
    case Chip:
        DrawChip(p, r, true);
        break;
    case Osc:
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.setBrush(kMetal);
        p.drawRoundedRect(r, 3, 3);
        break;
    case Sodimm:
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(232, 228, 215));
        p.drawRect(r);
        p.setBrush(QColor(40, 110, 60));
        p.drawRect(r.adjusted(4, 4, -4, -4));
        break;
    case Gpio:
    case Kobrenn:
        DrawPins(p, r, vertical);
        break;
    case Hsmc:
    case Fmc:
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(part.kind == Hsmc ? QColor(235, 235, 235) : QColor(60, 60, 60));
        p.drawRect(r);
        p.setBrush(part.kind == Hsmc ? QColor(70, 70, 70) : QColor(200, 180, 90));
        p.drawRect(r.adjusted(3, r.height() / 3, -3, -r.height() / 3));
        break;
    case Leds:
        for (int i = 0; i < part.count; ++i) {
            int step = part.w / std::max(part.count, 1);
            p.setPen(Qt::NoPen);
            p.setBrush(i % 3 == 0 ? QColor(230, 60, 50) : QColor(120, 210, 90));
            p.drawRect(r.left() + i * step + 1, r.top(), std::max(step - 3, 2), r.height());
        }
        break;
    case Seg7: {
        int step = part.w / std::max(part.count, 1);
        QFont f = p.font();
        f.setPixelSize(std::max(r.height() - 6, 8));
        f.setBold(true);
        for (int i = 0; i < part.count; ++i) {
            QRect d(r.left() + i * step, r.top(), step - 2, r.height());
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(25, 25, 25));
            p.drawRect(d);
            p.setPen(QColor(235, 70, 60));
            p.setFont(f);
            p.drawText(d, Qt::AlignCenter, "8");
        }
        break;
    }
    case Switches:
    case Keys: {
        int step = part.w / std::max(part.count, 1);
        for (int i = 0; i < part.count; ++i) {
            QRect s(r.left() + i * step + 1, r.top(), std::max(step - 3, 3), r.height());
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(part.kind == Keys ? QColor(60, 60, 60) : QColor(30, 30, 30));
            p.drawRect(s);
            p.setBrush(part.kind == Keys ? QColor(210, 210, 210) : QColor(235, 235, 235));
            if (part.kind == Keys)
                p.drawEllipse(s.adjusted(2, 2, -2, -2));
            else
                p.drawRect(s.left() + 1, s.top() + 1, s.width() - 2, s.height() / 2);
        }
        break;
    }
    case Lcd:
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(20, 20, 20));
        p.drawRect(r);
        p.setBrush(QColor(120, 170, 80));
        p.drawRect(r.adjusted(4, 4, -4, -4));
        break;
    case Jack:
    case Power:
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(25, 25, 25));
        p.drawRect(r);
        p.setBrush(QColor(90, 90, 90));
        p.drawEllipse(r.center(), r.width() / 4, r.width() / 4);
        break;
    case Usb:
    case Ethernet:
    case Hdmi:
    case Vga:
    case Ps2:
    case SdCard:
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(part.kind == Vga ? QColor(40, 70, 160) : part.kind == Ps2 ? QColor(120, 70, 150) : kMetal);
        p.drawRect(r);
        p.setBrush(part.kind == Ethernet ? QColor(60, 60, 60) : QColor(30, 30, 30));
        p.drawRect(r.adjusted(r.width() / 5, r.height() / 4, -r.width() / 5, -r.height() / 4));
        break;
    case Audio:
        for (int i = 0; i < std::max(part.count, 1); ++i) {
            QRect j(r.left() + i * (r.width() / std::max(part.count, 1)), r.top(), r.width() / std::max(part.count, 1) - 2, r.height());
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(i == 0 ? QColor(90, 160, 220) : i == 1 ? QColor(120, 200, 100) : QColor(230, 140, 170));
            p.drawRect(j);
            p.setBrush(QColor(30, 30, 30));
            p.drawEllipse(j.center(), 3, 3);
        }
        break;
    case Sma:
        p.setPen(QPen(QColor(120, 100, 40), 1));
        p.setBrush(QColor(220, 190, 90));
        p.drawEllipse(r);
        break;
    case Fan:
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(45, 45, 50));
        p.drawRect(r);
        p.setBrush(QColor(80, 80, 88));
        p.drawEllipse(r.adjusted(3, 3, -3, -3));
        break;
    case Jumper: {
        // Shunt positions of two pins each, side by side along the longer edge.
        const int count = std::max(part.count, 1);
        const int step = (vertical ? r.height() : r.width()) / count;
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(kHeader);
        p.drawRect(r);
        p.setPen(Qt::NoPen);
        p.setBrush(kCopper);
        for (int i = 0; i < count; ++i) {
            const QRect cell = vertical ? QRect(r.left(), r.top() + i * step, r.width(), step)
                                        : QRect(r.left() + i * step, r.top(), step, r.height());
            const int pin = std::max(std::min(cell.width(), cell.height()) / 4, 2);
            const QPoint c = cell.center();
            const QPoint across = vertical ? QPoint(cell.width() / 4, 0) : QPoint(0, cell.height() / 4);
            for (const QPoint& at : {c - across, c + across})
                p.drawRect(at.x() - pin / 2, at.y() - pin / 2, pin, pin);
        }
        break;
    }
    case DipSwitch: {
        // A red body with a white slide per switch, the slide up when on.
        const int count = std::max(part.count, 1);
        const int step = r.width() / count;
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(200, 40, 40));
        p.drawRect(r);
        for (int i = 0; i < count; ++i) {
            const QRect slot(r.left() + i * step + step / 4, r.top() + 3, std::max(step / 2, 3), r.height() - 6);
            p.setBrush(QColor(60, 20, 20));
            p.drawRect(slot);
            p.setBrush(Qt::white);
            const int h = slot.height() / 2;
            p.drawRect(slot.left(), part.on ? slot.top() : slot.bottom() - h, slot.width(), h);
        }
        break;
    }
    case Plate:
        p.setPen(Qt::NoPen);
        p.setBrush(kSilk);
        p.drawRect(r);
        break;
    case Silk:
    case None:
        break;
    }
}

// What a part covers when drawn: chips with their pins, the FPGA with its rim.
QRect Extent(const Part& part)
{
    const QRect r(part.x, part.y, part.w, part.h);
    return part.kind == Fpga || part.kind == Chip ? r.adjusted(-3, -3, 3, 3) : r;
}

// The mounting holes in the corners of a board (none on a close-up), but
// where a part sits in a corner: the board has no hole under it.
std::vector<QRect> Holes(const Board& board)
{
    if (board.closeUp)
        return {};
    const QRect& o = board.outline;
    std::vector<QRect> holes;
    for (QPoint c : {QPoint(o.left() + 9, o.top() + 9), QPoint(o.right() - 9, o.top() + 9),
                     QPoint(o.left() + 9, o.bottom() - 9), QPoint(o.right() - 9, o.bottom() - 9)}) {
        const QRect hole(c.x() - 5, c.y() - 5, 11, 11);
        if (std::none_of(board.parts.begin(), board.parts.end(), [&](const Part& part) {
                return part.kind != Silk && !part.seeThrough && Extent(part).intersects(hole);
            }))
            holes.push_back(hole);
    }
    return holes;
}

// A part seen through the board: its shadow, a shade lighter than the
// solder mask, in a dashed outline.
void DrawSeeThrough(QPainter& p, const Part& part, const QColor& mask)
{
    p.setPen(QPen(mask.lighter(180), 1, Qt::DashLine));
    p.setBrush(mask.lighter(125));
    p.drawRect(part.x, part.y, part.w - 1, part.h - 1);
}

// The board with its parts, without labels.
QImage DrawParts(const Board& board)
{
    QImage image(board.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Board edge and solder mask.
    p.setPen(QPen(board.mask.darker(160), 2));
    p.setBrush(board.mask);
    p.drawRoundedRect(board.outline, 8, 8);
    if (!board.closeUp) {
        // Mounting holes.
        p.setPen(QPen(kCopper, 2));
        p.setBrush(Qt::white);
        for (const QRect& hole : Holes(board))
            p.drawEllipse(hole.center(), 4, 4);
    }
    // Parts seen through the board first: the others lie over them.
    for (const Part& part : board.parts)
        if (part.seeThrough)
            DrawSeeThrough(p, part, board.mask);
    for (const Part& part : board.parts)
        if (!part.seeThrough)
            DrawPart(p, part);
    return image;
}

// A text printed on the picture: a part's label or the board's name.
struct Label {
    QString text;
    QRect place;  // the letters' box
    QFont font;
    QColor colour;
    int flags = Qt::AlignCenter;
    int part = -1;  // -1: the board's name
    bool inside = false;
    bool upward = false;  // read from the bottom up: along a tall part
};

QFont SilkFont(int pixels, bool bold = false)
{
    return ToQFont(TFont{"Arial", -pixels, bold ? unsigned(fsBold) : 0u});
}


// How far a label beside its part may stand from the part's frame.
constexpr int kBeside = 6;

// How far apart two rectangles lie: the larger of the gaps across and down
// (0 when they touch or overlap).
int Gap(const QRect& a, const QRect& b)
{
    const int across = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int down = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return std::max(across, down);
}

// How far the point P lies from the rectangle R (0 on it), R's pixels taken
// as unit squares.
double Distance(const QPointF& p, const QRect& r)
{
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - (r.right() + 1)});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - (r.bottom() + 1)});
    return std::hypot(dx, dy);
}

// Whether the span [From, From + Length) lies within [Outer, Outer +
// OuterLength), or, where it is longer, holds all of it and is centred on it
// to within 2 pixels.
bool Spans(int from, int length, int outer, int outerLength)
{
    if (length <= outerLength)
        return from >= outer && from + length <= outer + outerLength;
    return from <= outer && from + length >= outer + outerLength &&
           std::abs((2 * from + length) - (2 * outer + outerLength)) <= 4;
}

// The colours of the letters: silkscreen white on the board and dark parts,
// near black on light ones.
const QColor kInk(24, 24, 28);
// Letters stand out from what lies behind them by at least this contrast.
constexpr double kLegible = 4.5;

// Where a label may be printed: on the board, a pixel clear of the pens of
// the frames the page draws over the picture, of the other parts and of the
// labels placed before it, where its letters can stand out from what lies
// behind them. A label beside its part stays off the other frames; placed
// near, it also reads as the name of its part.
class LabelRoom {
public:
    LabelRoom(const Board& board, const QImage& bare)
        : m_board(board.outline.adjusted(2, 2, -2, -2)), m_frames(board.frames), m_bareRect(bare.rect())
    {
        // The luminance of every pixel behind the labels, once: many places
        // are tried for each label.
        float linear[256];  // a grey's luminance is the linear value of its channels
        for (int v = 0; v < 256; ++v)
            linear[v] = float(Luminance(QColor(v, v, v)));
        const QImage rgb = bare.convertToFormat(QImage::Format_RGB32);
        m_luminance.resize(std::size_t(rgb.width()) * std::size_t(rgb.height()));
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x)
                m_luminance[std::size_t(y) * std::size_t(rgb.width()) + std::size_t(x)] =
                    0.2126f * linear[qRed(line[x])] + 0.7152f * linear[qGreen(line[x])] +
                    0.0722f * linear[qBlue(line[x])];
        }
        for (std::size_t i = 0; i < board.parts.size(); ++i)
            if (board.parts[i].kind != Silk)
                m_bodies.push_back({Extent(board.parts[i]), int(i)});
        for (const QRect& hole : Holes(board))
            m_bodies.push_back({hole, -2});
        m_areas.resize(board.parts.size());
        m_kin.resize(board.parts.size());
        for (std::size_t i = 0; i < board.parts.size(); ++i) {
            for (const Frame& frame : board.frames)
                if (std::find(frame.parts.begin(), frame.parts.end(), int(i)) != frame.parts.end()) {
                    m_areas[i] = m_areas[i].united(frame.place);
                    m_kin[i].insert(m_kin[i].end(), frame.parts.begin(), frame.parts.end());
                }
            if (m_areas[i].isNull())
                m_areas[i] = Extent(board.parts[i]);
            m_kin[i].push_back(int(i));
        }
    }

    // Whether Text may go there; Own: the part it names, Inside: printed on
    // it; Margin: the room kept left and right of the letters' advance.
    bool Free(const QRect& text, int own, bool inside, int margin = 2) const
    {
        if (!m_board.contains(text))
            return false;
        const QRect box = text.adjusted(-margin, -1, margin, 1);
        for (const auto& [body, part] : m_bodies)
            if (!(inside && part == own) && body.intersects(box))
                return false;
        for (const Frame& frame : m_frames) {
            if (!box.intersects(frame.place))
                continue;
            const int pen = frame.pen;
            if (!frame.place.adjusted(pen, pen, -pen, -pen).contains(box))
                return false;
            if (!inside && own >= 0 && !Encloses(frame.place, m_areas[std::size_t(own)]))
                return false;
        }
        // Two labels side by side keep a space apart, so they do not read as one word.
        for (const QRect& taken : m_taken)
            if (taken.adjusted(-4, 0, 4, 0).intersects(box))
                return false;
        return Ink(text, kSilk).has_value();
    }

    // Whether Text beside part Own reads as its name: close to the part's
    // frame (or the part where it has none) and nearer to it than to any
    // other frame; its centre nearer to the part's body (the part, its
    // frames, what lies under them) than to any other part or frame; under
    // or over the part within its width, beside it within its height.
    bool Near(const QRect& text, int own) const
    {
        const QRect& area = m_areas[std::size_t(own)];
        const int gap = Gap(text, area);
        if (gap > kBeside)
            return false;
        for (const Frame& frame : m_frames)
            if (!Encloses(frame.place, area) && !area.contains(frame.place) && !OverPositions(frame, area) &&
                Gap(text, frame.place) <= gap)
                return false;
        const std::vector<int>& kin = m_kin[std::size_t(own)];
        const QPointF centre = QRectF(text).center();
        double mine = 1e9, other = 1e9;
        for (const auto& [body, part] : m_bodies) {
            double& d = std::find(kin.begin(), kin.end(), part) != kin.end() ? mine : other;
            d = std::min(d, Distance(centre, body));
        }
        for (const Frame& frame : m_frames)
            if (!Encloses(frame.place, area)) {
                const bool holds = std::find(frame.parts.begin(), frame.parts.end(), own) != frame.parts.end();
                double& d = holds || area.contains(frame.place) || OverPositions(frame, area) ? mine : other;
                d = std::min(d, Distance(centre, frame.place));
            }
        if (mine >= other)
            return false;
        if (centre.y() <= area.top() || centre.y() >= area.top() + area.height())
            return Spans(text.left(), text.width(), area.left(), area.width());
        if (centre.x() <= area.left() || centre.x() >= area.left() + area.width())
            return Spans(text.top(), text.height(), area.top(), area.height());
        return true;
    }

    // The colour letters at Text are printed in: Preferred where it stands
    // out from every pixel behind them (a glyph may reach a pixel past the
    // letters' advance), else the one of silkscreen white and near black
    // that does; none where neither does.
    std::optional<QColor> Ink(const QRect& text, const QColor& preferred) const
    {
        const QRect box = text.adjusted(-1, 0, 1, 0).intersected(m_bareRect);
        double darkest = 1, lightest = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const double l = m_luminance[std::size_t(y) * std::size_t(m_bareRect.width()) + std::size_t(x)];
                darkest = std::min(darkest, l);
                lightest = std::max(lightest, l);
            }
        for (const QColor& ink : {preferred, kSilk, kInk}) {
            const double l = Luminance(ink);
            if ((l + 0.05) / (lightest + 0.05) >= kLegible || (darkest + 0.05) / (l + 0.05) >= kLegible)
                return ink;
        }
        return std::nullopt;
    }

    void Take(const QRect& text) { m_taken.push_back(text); }
    const QRect& BoardArea() const { return m_board; }

private:
    static bool Encloses(const QRect& outer, const QRect& inner) { return outer != inner && outer.contains(inner); }
    // A frame of no part of its own over a part marks one of its positions
    // (a jumper's shunt places): it goes with the part.
    static bool OverPositions(const Frame& frame, const QRect& area)
    {
        return frame.parts.empty() && frame.place.intersects(area);
    }

    QRect m_board;
    std::vector<std::pair<QRect, int>> m_bodies;
    std::vector<Frame> m_frames;
    QRect m_bareRect;              // the picture without labels: its size
    std::vector<float> m_luminance;  // and the luminance of its pixels, row by row
    std::vector<QRect> m_areas;  // by part: the frames over it, else its extent
    std::vector<std::vector<int>> m_kin;  // by part: itself and the parts under its frames
    std::vector<QRect> m_taken;
};

// Offsets 0, 1, -1, 2, -2, ... up to Reach.
std::vector<int> Shifts(int reach)
{
    std::vector<int> shifts{0};
    for (int s = 1; s <= reach; ++s) {
        shifts.push_back(s);
        shifts.push_back(-s);
    }
    return shifts;
}

// The first free place for a text of Size beside the part at R: below it,
// above it, right or left of it, as close as can be, then sliding along;
// with Near, only where it lies nearer to its part than to any other.
std::optional<QRect> PlaceBeside(const LabelRoom& room, const QRect& r, QSize size, int own, bool near)
{
    const std::vector<int> slide = Shifts(std::max(size.width(), size.height()) / 2 + 24);
    for (int gap = 1; gap <= 40; ++gap)
        for (int shift : slide) {
            const int x = r.center().x() - size.width() / 2 + shift, y = r.center().y() - size.height() / 2 + shift;
            for (QRect text : {QRect(QPoint(x, r.bottom() + 1 + gap), size),
                               QRect(QPoint(x, r.top() - gap - size.height()), size),
                               QRect(QPoint(r.right() + 1 + gap, y), size),
                               QRect(QPoint(r.left() - gap - size.width(), y), size)})
                if (room.Free(text, own, false) && (!near || room.Near(text, own)))
                    return text;
        }
    return std::nullopt;
}

// The first free place for a text of Size within Area, from its centre out.
std::optional<QRect> PlaceWithin(const LabelRoom& room, const QRect& area, QSize size, int own, int margin = 2)
{
    if (size.width() > area.width() || size.height() > area.height())
        return std::nullopt;
    const QPoint centre(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2);
    for (int dy : Shifts((area.height() - size.height()) / 2 + 1))
        for (int dx : Shifts((area.width() - size.width()) / 2 + 1)) {
            const QRect text(centre + QPoint(dx, dy), size);
            if (area.contains(text) && room.Free(text, own, true, margin))
                return text;
        }
    return std::nullopt;
}

QSize TextSize(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

// The labels of Board, placed on Bare, the board drawn without them.
std::vector<Label> PlaceLabels(const Board& board, const QImage& bare)
{
    LabelRoom room(board, bare);
    std::vector<Label> labels;
    auto put = [&](Label label) {
        room.Take(label.place);
        label.colour = room.Ink(label.place, label.colour).value_or(label.colour);
        labels.push_back(std::move(label));
    };
    // Markings on chips and modules first: they stay on their part where it
    // has room for them.
    std::vector<int> outside;
    for (std::size_t i = 0; i < board.parts.size(); ++i) {
        const Part& part = board.parts[i];
        if (!*part.label)
            continue;
        const QRect r(part.x, part.y, part.w, part.h);
        const QString text = QString::fromUtf8(part.label);
        std::optional<QRect> place;
        if (part.kind == Fpga || part.kind == Chip) {
            for (int pixels = std::clamp(r.height() / 4, 7, 12); pixels >= 7 && !place; --pixels) {
                const QFont font = SilkFont(pixels);
                if ((place = PlaceWithin(room, r.adjusted(1, 1, -1, -1), TextSize(font, text), int(i))))
                    put({text, *place, font, QColor(200, 200, 205), Qt::AlignCenter, int(i), true});
            }
        } else if (part.kind == Sodimm || part.kind == Silk) {
            const QRect area = part.kind == Sodimm ? r.adjusted(4, 4, -4, -4) : r;
            if ((place = PlaceWithin(room, area, TextSize(SilkFont(9), text), int(i))))
                put({text, *place, SilkFont(9), kSilk, Qt::AlignCenter, int(i), true});
        }
        if (!place)
            outside.push_back(int(i));
    }
    for (int i : outside) {
        const Part& part = board.parts[std::size_t(i)];
        const QRect r(part.x, part.y, part.w, part.h);
        const QString text = QString::fromUtf8(part.label);
        // Close beside the part, in smaller letters where the board is
        // crowded; else on the part itself, along it where the part is tall
        // and narrow; else beside it further off.
        std::optional<QRect> place;
        int pixels = 9;
        for (pixels = 9; pixels >= 7 && !place; --pixels)
            place = PlaceBeside(room, r, TextSize(SilkFont(pixels), text), i, true);
        if (!place)
            for (pixels = 9; pixels >= 7 && !place; --pixels)
                place = PlaceWithin(room, r, TextSize(SilkFont(pixels), text), i);
        if (!place && r.height() > 2 * r.width()) {
            const QSize size = TextSize(SilkFont(7), text);
            if ((place = PlaceWithin(room, r, size.transposed(), i))) {
                put({text, *place, SilkFont(7), kSilk, Qt::AlignCenter, i, false, true});
                continue;
            }
        }
        // A part too small for its label and crowded round gets it on itself
        // in the smallest letters, kept one pixel (not two) from its edges,
        // which is still clear of the pen of a frame round the part.
        if (!place) {
            const QFont font = SilkFont(6);
            if ((place = PlaceWithin(room, r, TextSize(font, text), i, 1))) {
                put({text, *place, font, part.kind == Chip ? QColor(200, 200, 205) : kSilk, Qt::AlignCenter, i,
                     part.kind == Chip});
                continue;
            }
        }
        if (!place)
            for (pixels = 9; pixels >= 7 && !place; --pixels)
                place = PlaceBeside(room, r, TextSize(SilkFont(pixels), text), i, false);
        if (place) {
            put({text, *place, SilkFont(pixels + 1), kSilk, Qt::AlignCenter, i, false});
            continue;
        }
        // Without a free place the label goes under its part all the same.
        const QSize size = TextSize(SilkFont(9), text);
        put({text, QRect(QPoint(r.center().x() - size.width() / 2, r.bottom() + 2), size), SilkFont(9), kSilk,
             Qt::AlignCenter, i, false});
    }
    if (board.closeUp)
        return labels;
    // The board's name: where the board says, else along the bottom edge in
    // the right corner; moved left, then up, until it lies free.
    const QString title = QString::fromUtf8(board.title);
    const QFont font = SilkFont(11, true);
    const QSize size = TextSize(font, title);
    const QRect& o = board.outline;
    const QRect first = board.titlePlace.isEmpty() ? QRect(o.left() + 18, o.bottom() - 18, o.width() - 36, 14)
                                                   : board.titlePlace;
    const QRect preferred(QPoint(first.right() + 1 - size.width(), first.center().y() - size.height() / 2), size);
    std::optional<QRect> place;
    for (int y = preferred.top(); y >= o.top() && !place; y -= 2)
        for (int x = preferred.left(); x >= o.left() && !place; x -= 2)
            if (room.Free(QRect(QPoint(x, y), size), -1, false))
                place = QRect(QPoint(x, y), size);
    for (int y = preferred.top() + 2; y + size.height() <= o.bottom() && !place; y += 2)
        for (int x = preferred.left(); x >= o.left() && !place; x -= 2)
            if (room.Free(QRect(QPoint(x, y), size), -1, false))
                place = QRect(QPoint(x, y), size);
    put({title, place.value_or(preferred), font, kSilk, Qt::AlignCenter, -1, false});
    return labels;
}

// The board with its parts, or with their labels too.
QImage DrawBoard(const Board& board, bool labels = true)
{
    QImage image = DrawParts(board);
    if (!labels)
        return image;
    const std::vector<Label> placed = PlaceLabels(board, image);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const Label& label : placed) {
        p.setFont(label.font);
        p.setPen(label.colour);
        // The letters' box is their advance: a glyph may reach a pixel past it.
        if (label.upward) {
            p.save();
            p.translate(label.place.left(), label.place.bottom() + 1);
            p.rotate(-90);
            p.drawText(QRect(0, 0, label.place.height(), label.place.width()), label.flags | Qt::TextDontClip,
                       label.text);
            p.restore();
        } else {
            p.drawText(label.place, label.flags | Qt::TextDontClip, label.text);
        }
    }
    return image;
}

// What a board carries; the layout below turns it into parts.
struct Features {
    const char* title;
    QColor mask;
    const char* fpga;
    int fpgaSize;
    int gpio;  // 40-pin headers on the right edge
    int hsmc;  // HSMC connectors along the bottom edge (and the top when more than 3)
    int fmc;
    int kobrenn;
    int sodimm;
    int memChips;
    int leds, seg7, switches, keys;
    bool lcd, vga, hdmi, usb, audio, sd, ps2, sma, fan;
    int ethernet;
};

Board Layout(const Features& f)
{
    Board b;
    b.title = f.title;
    b.mask = f.mask;
    b.size = QSize(400, 300);
    b.outline = QRect(6, 6, 388, 288);
    auto add = [&b](Kind kind, int x, int y, int w, int h, const char* label = "", int count = 0) {
        b.parts.push_back(Part{kind, x, y, w, h, label, count});
    };

    // I/O jacks along the top edge, left to right.
    int x = 22;
    add(Power, x, 8, 18, 20, "PWR");
    x += 26;
    auto jack = [&](Kind kind, int w, const char* label, int count = 0) {
        if (x + w > 300)
            return;
        add(kind, x, 8, w, 22, label, count);
        x += w + 8;
    };
    if (f.usb) jack(Usb, 20, "USB");
    for (int i = 0; i < f.ethernet; ++i) jack(Ethernet, 26, i == 0 ? "ETH" : "");
    if (f.vga) jack(Vga, 38, "VGA");
    if (f.hdmi) jack(Hdmi, 28, "HDMI");
    if (f.ps2) jack(Ps2, 20, "PS2");
    if (f.audio) jack(Audio, 42, "AUDIO", 3);
    if (f.sma) {
        add(Sma, x, 10, 12, 12);
        add(Sma, x + 16, 10, 12, 12, "");
        x += 36;
    }

    // The FPGA in the middle, memories around it; a second row of HSMC
    // connectors along the top pushes them down a little.
    int down = f.hsmc > 3 ? 12 : 0;
    int fx = 150 + (80 - f.fpgaSize) / 2;
    int fy = 70 + down + (80 - f.fpgaSize) / 2;
    add(Fpga, fx, fy, f.fpgaSize, f.fpgaSize, f.fpga);
    add(Osc, fx - 22, fy + 4, 14, 10);
    for (int i = 0; i < f.memChips; ++i)
        add(Chip, 250 + (i % 2) * 30, 60 + down + (i / 2) * 32, 24, 24, "");
    for (int i = 0; i < f.sodimm; ++i)
        add(Sodimm, 20 + i * 22, 52, 16, 120, "");
    if (f.fan)
        add(Fan, fx + f.fpgaSize / 2 - 14, fy + f.fpgaSize / 2 - 14, 28, 28);

    // Expansion connectors: 40-pin headers on the right edge, HSMC and FMC
    // along the bottom (and the top), the maker's connectors on the left.
    for (int i = 0; i < f.gpio; ++i)
        add(Gpio, 360 - i * 30, 48, 14, 150, i == 0 ? "GPIO" : "");
    int bottomCount = std::min(f.hsmc, 3) + f.fmc;
    int step = bottomCount > 2 ? 252 / bottomCount : 90;
    int width = step - 8;
    int bottom = 0;
    for (int i = 0; i < f.hsmc && i < 3; ++i, ++bottom)
        add(Hsmc, 120 + bottom * step, 244, width, 20, "HSMC");
    for (int i = 3; i < f.hsmc; ++i)
        add(Hsmc, 120 + (i - 3) * step, 40, width, 14);
    for (int i = 0; i < f.fmc; ++i, ++bottom)
        add(Fmc, 120 + bottom * step, 244, width, 20, "FMC");
    for (int i = 0; i < f.kobrenn; ++i)
        add(Kobrenn, 20 + f.sodimm * 22 + i * 22, 60, 12, 100, i == 0 ? "KBR" : "");
    if (f.sd)
        add(SdCard, 300, 196, 30, 28, "SD");

    // User controls stacked up from the bottom left corner: keys, switches,
    // LEDs, 7-segment digits, then the LCD.
    int y = 270;
    auto stack = [&](Kind kind, int count, int unit, int height, const char* label) {
        if (!count)
            return;
        y -= height + (*label ? 11 : 0);
        add(kind, 22, y, std::min(count * unit, 96), height, label, count);
        y -= 5;
    };
    stack(Keys, f.keys, 12, 12, "KEY");
    stack(Switches, f.switches, 7, 12, "");
    stack(Leds, f.leds, 6, 5, "LED");
    stack(Seg7, f.seg7, 12, 20, "");
    if (f.lcd)
        stack(Lcd, 1, 90, 34, "");
    return b;
}

// The neutral picture of a board without one of its own.
QImage NoPicture()
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(QColor(170, 170, 170), 2, Qt::DashLine));
    p.setBrush(QColor(238, 238, 238));
    p.drawRoundedRect(QRect(20, 20, 360, 260), 10, 10);
    QFont f = p.font();
    f.setPixelSize(18);
    p.setFont(f);
    p.setPen(QColor(120, 120, 120));
    p.drawText(QRect(20, 20, 360, 260), Qt::AlignCenter, "No picture");
    return image;
}

const QColor kGreen(32, 110, 56), kBlue(28, 80, 150), kRed(150, 36, 40), kBlack(38, 38, 42),
    kPurple(90, 50, 120), kTeal(20, 110, 110), kBrown(110, 70, 40), kNavy(24, 40, 90);

// title, mask, FPGA text, FPGA size, gpio, hsmc, fmc, kobrenn, sodimm, memory
// chips, leds, 7-seg digits, switches, keys, lcd, vga, hdmi, usb, audio, sd,
// ps2, sma, fan, ethernet ports
const struct Named {
    const char* name;
    Features features;
} kBoards[] = {
    {"KELMORA_400_BITMAP", {"KELMORA", kBlue, "FPGA", 60, 2, 0, 0, 0, 0, 3, 18, 8, 18, 4, true, true, false, true, true, true, true, false, false, 0}},
    {"VOSTREL_400_BITMAP", {"VOSTREL", kRed, "FPGA", 56, 2, 0, 0, 0, 0, 2, 10, 4, 10, 4, false, true, false, true, true, true, true, false, false, 0}},
    {"PALLIVAN_400_BITMAP", {"PALLIVAN", kBlue, "FPGA", 62, 1, 1, 0, 0, 0, 4, 18, 8, 18, 4, true, true, false, true, true, true, true, false, false, 1}},
    {"ORMISK_400_BITMAP", {"ORMISK", kGreen, "FPGA", 66, 1, 1, 0, 0, 0, 5, 18, 8, 18, 4, true, true, false, true, true, true, true, false, false, 2}},
    {"HALVENOR_400_BITMAP", {"HALVENOR", kPurple, "FPGA", 70, 2, 2, 0, 0, 0, 4, 9, 0, 4, 4, false, true, false, true, true, true, false, false, false, 1}},
    {"BRUNIQA_400_BITMAP", {"BRUNIQA", kBlack, "FPGA", 80, 0, 2, 0, 4, 1, 2, 8, 2, 8, 4, false, false, false, true, false, true, false, true, true, 1}},
    {"FENNORAL_X2_400_BITMAP", {"FENNORAL X2", kBlack, "FPGA", 84, 0, 2, 0, 0, 2, 4, 8, 0, 8, 4, false, false, false, true, false, true, false, true, true, 1}},
    {"FENNORAL_X1_400_BITMAP", {"FENNORAL", kNavy, "FPGA", 78, 0, 2, 0, 0, 1, 2, 8, 0, 4, 4, false, false, false, true, false, true, false, true, false, 1}},
    {"GILVARRA_400_BITMAP", {"GILVARRA", kTeal, "FPGA", 82, 0, 2, 2, 0, 0, 4, 4, 0, 4, 4, false, false, false, true, false, false, false, true, true, 1}},
    {"LURVETTA_400_BITMAP", {"LURVETTA", kGreen, "FPGA", 40, 2, 0, 0, 0, 0, 1, 8, 0, 4, 2, false, false, false, true, false, false, false, false, false, 0}},
    {"MUSKAREL_400_BITMAP", {"MUSKAREL", kBrown, "FPGA", 50, 2, 0, 0, 2, 1, 1, 8, 4, 4, 2, false, true, false, true, false, true, false, false, false, 0}},
    {"USKOVAL_400_BITMAP", {"USKOVAL", kBlack, "FPGA", 86, 0, 6, 0, 0, 0, 2, 4, 0, 4, 4, false, false, false, true, false, false, false, true, true, 1}},
    {"ZORLITH_400_BITMAP", {"ZORLITH", kRed, "FPGA", 48, 2, 0, 0, 0, 0, 1, 8, 0, 8, 4, false, false, false, true, false, false, false, false, false, 0}},
    {"YARNOLT_BITMAP", {"YARNOLT", kBlue, "FPGA", 64, 1, 1, 0, 0, 0, 3, 18, 8, 18, 4, true, true, false, true, true, true, false, false, false, 2}},
    {"HESPERAK_BITMAP", {"HESPERAK", kNavy, "FPGA", 88, 0, 1, 1, 0, 2, 2, 4, 0, 4, 4, false, false, false, true, false, false, false, true, true, 1}},
    {"ILVENOR_BITMAP", {"ILVENOR", kPurple, "FPGA", 84, 0, 2, 1, 0, 1, 2, 4, 0, 4, 4, false, false, false, true, false, false, false, true, true, 2}},
    {"RALVESK_BITMAP", {"RALVESK", kGreen, "FPGA", 64, 1, 1, 0, 0, 0, 2, 18, 4, 10, 4, false, false, true, true, true, true, false, true, false, 0}},
    {"ONQUEREL_BITMAP", {"ONQUEREL", kBlue, "SoC", 66, 2, 0, 0, 0, 0, 4, 10, 6, 10, 4, false, true, false, true, true, true, true, false, false, 1}},
    {"FELUVRA_BITMAP", {"FELUVRA", kTeal, "SoC", 58, 2, 0, 0, 0, 0, 2, 8, 0, 4, 2, false, false, true, true, false, true, false, false, false, 1}},
    {"AMBRIVEL_BITMAP", {"AMBRIVEL", kRed, "SoC", 62, 2, 1, 0, 0, 0, 4, 10, 0, 4, 4, true, false, false, true, false, true, false, false, false, 2}},
    {"SORVILAN_400_BITMAP", {"SORVILAN", kBrown, "FPGA", 52, 2, 0, 0, 0, 0, 2, 8, 4, 8, 2, false, true, false, true, false, true, false, false, false, 0}},
    {"NEVILOT_400_BITMAP", {"NEVILOT", kNavy, "FPGA", 76, 0, 2, 0, 0, 1, 3, 8, 0, 4, 4, false, false, false, true, false, true, false, true, false, 2}},
    {"KRAVENAU_400_BITMAP", {"KRAVENAU", kGreen, "FPGA", 72, 0, 1, 0, 0, 0, 2, 4, 0, 4, 2, false, false, false, true, false, false, false, true, false, 1}},
};
}  // namespace

void RegisterBoardPictures()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // A board whose folder describes its picture keeps that one.
    for (const Named& board : kBoards) {
        Features features = board.features;
        if (!IsPictureRegistered(board.name))
            RegisterPicture(board.name, [features] { return DrawBoard(Layout(features)); });
    }
    for (const char* name : {"PENVARRA_BITMAP", "QUERRITH_BITMAP", "YSELMAR_BITMAP"})
        if (!IsPictureRegistered(name))
            RegisterPicture(name, NoPicture);
}

namespace {
// A picture's frame: title, colour, size and outline.
Board BoardOf(const TBoardPicture& Picture, std::span<const TFieldRow> Fields)
{
    Board b;
    b.title = Picture.Title;
    b.mask = QColor((Picture.Mask >> 16) & 0xFF, (Picture.Mask >> 8) & 0xFF, Picture.Mask & 0xFF);
    b.size = QSize(Picture.Width, Picture.Height);
    b.outline = QRect(Picture.Outline.Left, Picture.Outline.Top, Picture.Outline.Width, Picture.Outline.Height);
    const TPlace& t = Picture.TitlePlace;
    b.titlePlace = QRect(t.Left, t.Top, t.Width, t.Height);
    const QRect area(Picture.Left, Picture.Top, Picture.Width, Picture.Height);
    for (const TPlace& frame : Picture.PageFrames)
        b.frames.push_back({QRect(frame.Left, frame.Top, frame.Width, frame.Height).translated(-area.topLeft()), 4});
    // The jumper frames of field rows that lie over the picture.
    for (const TFieldRow& field : Fields)
        for (const TRowFrame& frame : field.RowFrames) {
            const QRect place(frame.Place.Left, frame.Place.Top, frame.Place.Width, frame.Place.Height);
            if (place.intersects(area))
                b.frames.push_back({place.translated(-area.topLeft()), 4});
        }
    return b;
}
}  // namespace

namespace {
// How each drawn picture is made up, by resource name.
std::map<std::string, std::function<Board()>>& Boards()
{
    static std::map<std::string, std::function<Board()>> boards;
    return boards;
}

// The layouts of the pictures that pages draw by themselves, by resource name.
std::map<std::string, std::function<TPictureLayout()>>& PageLayouts()
{
    static std::map<std::string, std::function<TPictureLayout()>> layouts;
    return layouts;
}

// Rows of units (digits, LEDs, switches, keys) make room for the part of a
// frame that lies among them, such as a single LED set between two groups
// of digits: they are drawn as two groups of units of one size, half of
// them close left and half close right of that frame (all on one side when
// the other has no room).
void MakeRoomAmongUnits(Board& b)
{
    for (std::size_t f = 0; f < b.frames.size(); ++f)
        for (std::size_t g = 0; g < b.frames.size(); ++g) {
            const QRect inner = b.frames[g].place;
            const QRect outer = b.frames[f].place;
            if (f == g || inner == outer || !outer.contains(inner) || b.frames[g].parts.empty())
                continue;
            const std::vector<int> parts = b.frames[f].parts;
            for (int i : parts) {
                Part& part = b.parts[std::size_t(i)];
                const QRect r(part.x, part.y, part.w, part.h);
                if ((part.kind != Seg7 && part.kind != Leds && part.kind != Switches && part.kind != Keys) ||
                    !r.intersects(inner))
                    continue;
                const int leftWidth = std::max(inner.left() - 1 - r.left(), 0);
                const int rightWidth = std::max(r.right() - inner.right() - 1, 0);
                if (leftWidth + rightWidth == 0)
                    continue;
                const int leftCount = leftWidth == 0 ? 0 : rightWidth == 0 ? part.count : part.count / 2;
                const int rightCount = part.count - leftCount;
                int step = std::max(leftWidth, rightWidth);
                if (leftCount > 0)
                    step = std::min(step, leftWidth / leftCount);
                if (rightCount > 0)
                    step = std::min(step, rightWidth / rightCount);
                Part right = part;
                right.x = inner.right() + 2;
                right.w = step * rightCount;
                right.count = rightCount;
                right.label = "";
                part.x = inner.left() - 1 - step * leftCount;
                part.w = step * leftCount;
                part.count = leftCount;
                b.parts.push_back(right);
                b.frames[f].parts.push_back(int(b.parts.size()) - 1);
            }
        }
}

bool Register(const char* Resource, std::function<Board()> make)
{
    Boards()[Resource] = make;
    return RegisterPicture(Resource, [make] { return DrawBoard(make()); });
}
}  // namespace

bool RegisterBoardPicture(const TBoardPicture& Picture, std::span<const TComponentRow> Components,
                          std::span<const TSlotRow> Slots, std::span<const TFieldRow> Fields)
{
    return Register(Picture.Resource, [&Picture, Components, Slots, Fields] {
        Board b = BoardOf(Picture, Fields);
        auto add = [&](const TPlace& place, const TPicturePart& part) {
            if (part.Kind == None)
                return -1;
            b.parts.push_back({part.Kind, place.Left, place.Top, place.Width, place.Height, part.Label, part.Count,
                               part.On});
            return int(b.parts.size()) - 1;
        };
        // A page draws its frames with a pen of up to 4 pixels. Kind: what
        // the frame's control names. The part under a dotted frame of one
        // pixel is on the underside or not fitted: seen through the board.
        auto frame = [&](const TPlace& place, int pen, Kind kind, const TPicturePart& part, bool dotted = false) {
            const int drawn = add(PartUnderFrame(Picture, place), part);
            if (drawn >= 0)
                b.parts[std::size_t(drawn)].seeThrough = dotted && pen == 1;
            b.frames.push_back({QRect(place.Left - Picture.Left, place.Top - Picture.Top, place.Width, place.Height),
                                pen, kind, drawn < 0 ? std::vector<int>{} : std::vector<int>{drawn}});
        };
        for (const TComponentRow& row : Components) {
            const int pen = row.DottedFrames ? 1 : 4;
            for (const TPlace& place : row.Frames)
                frame(place, pen, row.Picture.Kind, row.Picture, row.DottedFrames);
            for (const TNamedFrame& named : row.NamedFrames)
                frame(named.Place, pen, named.Picture.Kind != None ? named.Picture.Kind : row.Picture.Kind,
                      named.Picture, row.DottedFrames);
        }
        for (const TMarkRow& mark : Picture.Marks)
            frame(mark.Place, mark.Pen, mark.Picture.Kind, mark.Picture, true);
        for (const TSlotRow& slot : Slots)
            if (slot.Frame.Width > 0)
                frame(slot.Frame, 4, slot.Picture.Kind, slot.Picture);
        for (const TPlacedPart& part : Picture.Parts)
            add(part.Place, part.Part);
        MakeRoomAmongUnits(b);
        return b;
    });
}

bool RegisterCloseUpPicture(const TBoardPicture& Picture, std::span<const TFieldRow> Fields)
{
    return Register(Picture.Resource, [&Picture, Fields] {
        Board b = BoardOf(Picture, Fields);
        b.closeUp = true;
        for (const TPlacedPart& part : Picture.Parts)
            b.parts.push_back({part.Part.Kind, part.Place.Left, part.Place.Top, part.Place.Width, part.Place.Height,
                               part.Part.Label, part.Part.Count, part.Part.On});
        return b;
    });
}

bool RegisterPictureLayout(const std::string& Resource, std::function<TPictureLayout()> Layout)
{
    PageLayouts()[Resource] = std::move(Layout);
    return true;
}

std::vector<std::string> DrawnPictureNames()
{
    std::vector<std::string> names;
    for (const auto& [name, make] : Boards())
        names.push_back(name);
    for (const auto& [name, make] : PageLayouts())
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

namespace {
// Where a label's letters are drawn: their advance in the label's font,
// centred on its place (the place they were measured for, in the font that
// was tried there).
QRect Letters(const Label& label)
{
    QSize size = TextSize(label.font, label.text);
    if (label.upward)
        size.transpose();
    const QRect& r = label.place;
    return QRect(r.left() + (r.width() - size.width()) / 2, r.top() + (r.height() - size.height()) / 2,
                 size.width(), size.height());
}
}  // namespace

bool DrawnPictureLayout(const std::string& Resource, TPictureLayout& Layout)
{
    if (const auto page = PageLayouts().find(Resource); page != PageLayouts().end()) {
        Layout = page->second();
        return true;
    }
    const auto found = Boards().find(Resource);
    if (found == Boards().end())
        return false;
    const Board board = found->second();
    auto place = [](const QRect& r) { return TPlace{r.left(), r.top(), r.width(), r.height()}; };
    Layout = TPictureLayout{board.size.width(), board.size.height(), place(board.outline), {}, {}, {}, {}};
    for (const Part& part : board.parts) {
        if (part.seeThrough)
            Layout.SeeThrough.push_back(int(Layout.Parts.size()));
        Layout.Parts.push_back({place(Extent(part)), {part.kind, part.label, part.count, part.on}});
    }
    for (const QRect& hole : Holes(board))
        Layout.Parts.push_back({place(hole), {}});
    for (const Label& label : PlaceLabels(board, DrawParts(board)))
        Layout.Labels.push_back({label.text.toStdString(), place(Letters(label)), label.part, label.inside,
                                 uint32_t(label.colour.rgb() & 0xFFFFFF)});
    for (const Frame& frame : board.frames)
        Layout.Frames.push_back({place(frame.place), frame.pen, frame.kind, frame.parts});
    return true;
}

bool DrawnPictureImages(const std::string& Resource, QImage& Drawn, QImage& Bare)
{
    const auto found = Boards().find(Resource);
    if (found == Boards().end())
        return false;
    const Board board = found->second();
    Drawn = DrawBoard(board);
    Bare = DrawBoard(board, false);
    return true;
}
