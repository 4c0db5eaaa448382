/*
 * Draws the main window with its board, the window, link and LED buttons, the about picture and
 * the info icon, and defines the shared picture helpers that the other picture files also use.
 * Every button is a FourFrameButton: four frames of one height stacked vertically, each drawn by a
 * face function clipped to its own frame, most of them built on DrawButtonFace. Each picture is
 * registered under its resource name by passing RegisterPicture a function that draws it, during
 * static initialisation of this file. All positions in DrawBoard and MainUi are absolute pixels of
 * the 620 x 600 main window.
 */
#include "panel/resources/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "platform/qt/Graphics.h"

namespace {
// Colours of the main window and the board; kPanel is also the base that PanelColor darkens for
// the pages and buttons.
const QColor kWindow(22, 30, 40);
const QColor kPanel(28, 36, 48);
const QColor kPanelEdge(70, 86, 108);
const QColor kMask(24, 66, 120);      // the board's solder mask
const QColor kMaskEdge(60, 110, 170);
const QColor kSilk(226, 232, 240);
const QColor kCopper(206, 170, 90);
const QColor kChip(30, 30, 34);

// Draws the pins first, 2 px wide every 4 px just above and below r, then the body and a centred
// label of the given pixel height over them. For r at x 196 and 80 wide, r.right() is 275, so the
// pins run x = 199, 203, ..., 271. An empty label leaves only the body.
void Chip(QPainter& p, const QRect& r, const char* label, int pixels)
{
    p.setPen(Qt::NoPen);
    p.setBrush(MetalColor());
    for (int x = r.left() + 3; x < r.right() - 1; x += 4) {
        p.drawRect(x, r.top() - 3, 2, 3);
        p.drawRect(x, r.bottom() + 1, 2, 3);
    }
    p.setPen(QPen(QColor(80, 80, 88), 1));
    p.setBrush(kChip);
    p.drawRect(r);
    p.setPen(QColor(190, 190, 196));
    p.setFont(PictureFont(pixels));
    p.drawText(r, Qt::AlignCenter, label);
}

// A black strip with two rows of 2 x 2 copper pads every 5 px along its length, starting 3 px in
// and continuing while i + 2 < length; a 160-high header gets i = 3, 8, ..., 153, which is 31 pads
// per row.
void Header(QPainter& p, const QRect& r, bool vertical)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(20, 20, 20));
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

// The point is the text's baseline, so y is the bottom of the letters, not their top.
void Silk(QPainter& p, int x, int y, const char* text, int pixels = 8)
{
    p.setPen(kSilk);
    p.setFont(PictureFont(pixels, true));
    p.drawText(x, y, text);
}

// One 7-segment digit showing 8 with its point, in a cell of 18 x 27.
void SegmentDigit(QPainter& p, int x, int y)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    const int w = 10, t = 2;
    p.drawRect(x + 3, y + 2, w, t);          // a
    p.drawRect(x + 3 + w, y + 4, t, 9);      // b
    p.drawRect(x + 3 + w, y + 15, t, 9);     // c
    p.drawRect(x + 3, y + 24, w, t);         // d
    p.drawRect(x + 1, y + 15, t, 9);         // e
    p.drawRect(x + 1, y + 4, t, 9);          // f
    p.drawRect(x + 3, y + 13, w, t);         // g
    p.drawRect(x + 15, y + 24, 2, 2);        // point
}

// The Tressolin board as seen from above, placed so that its parts lie under
// the main window's highlight frames.
void DrawBoard(QPainter& p)
{
    // Each part that a frame of the main window marks, as noted in the comments below, is drawn a
    // few pixels inside that frame; for example the VGA body at 283,36 67x47 lies within the frame
    // 280,34 73x52.
    QRect outline(28, 44, 564, 238);
    QPainterPath path;
    path.addRoundedRect(outline, 10, 10);
    QLinearGradient mask(outline.topLeft(), outline.bottomLeft());
    mask.setColorAt(0, kMask.lighter(112));
    mask.setColorAt(1, kMask.darker(115));
    p.setPen(QPen(kMaskEdge, 2));
    p.setBrush(mask);
    p.drawPath(path);
    // Mounting holes.
    p.setPen(QPen(kCopper, 2));
    p.setBrush(kWindow);
    // The holes are filled with the window colour so the background seems to show through; their
    // centres are 12 px in from the outline's corners (28 + 12 = 40).
    for (QPoint c : {QPoint(40, 56), QPoint(580, 56), QPoint(40, 270), QPoint(580, 270)})
        p.drawEllipse(c, 5, 5);
    // Traces.
    p.setPen(QPen(kMask.lighter(135), 1));
    // Three fans of eight lines, each a slightly lighter mask colour than the board.
    for (int i = 0; i < 8; ++i) {
        p.drawLine(250, 120 + 6 * i, 312 - 2 * i, 210 + 2 * i);
        p.drawLine(210 + 6 * i, 182, 200 + 12 * i, 196);
        p.drawLine(300, 112 + 5 * i, 520, 112 + 5 * i);
    }

    // Top edge: USB-Blaster port, power, audio, VGA, SD card, Ethernet.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(MetalColor());
    p.drawRect(48, 36, 34, 26);  // USB
    Silk(p, 46, 74, "USB BLASTER", 7);
    p.setBrush(QColor(20, 20, 20));
    p.drawRect(100, 34, 28, 30);  // power jack
    p.setBrush(MetalColor().darker(130));
    p.drawEllipse(QPoint(114, 49), 7, 7);
    Silk(p, 100, 76, "DC 12V", 7);
    for (int i = 0; i < 3; ++i) {  // audio jacks
        // One jack per colour: i = 0 gives (200, 110, 70), i = 1 gives (60, 170, 70), i = 2 gives
        // (60, 110, 200).
        p.setBrush(QColor(i == 0 ? 200 : 60, i == 1 ? 170 : 110, i == 2 ? 200 : 70));
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(150 + 36 * i, 36, 28, 24);
        p.setBrush(Qt::black);
        p.drawEllipse(QPoint(164 + 36 * i, 48), 5, 5);
    }
    Silk(p, 150, 72, "LINE OUT   MIC   LINE IN", 7);
    // VGA connector (under ShapeVGA 280,34 73x52).
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(MetalColor());
    p.drawRect(283, 36, 67, 47);
    QPainterPath dsub;
    dsub.moveTo(292, 46);
    dsub.lineTo(341, 46);
    dsub.lineTo(337, 68);
    dsub.lineTo(296, 68);
    dsub.closeSubpath();
    p.setBrush(QColor(40, 70, 170));
    p.drawPath(dsub);
    p.setBrush(QColor(230, 230, 230));
    // Three rows of pins 8 px apart; the middle row is shifted 3 px to the right.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5 - (row == 1 ? 0 : 0); ++col)
            p.drawEllipse(QPoint(301 + 8 * col + (row == 1 ? 3 : 0), 51 + 7 * row), 1, 1);
    p.setBrush(MetalColor().darker(140));
    p.drawEllipse(QPoint(287, 57), 3, 3);
    p.drawEllipse(QPoint(346, 57), 3, 3);
    Silk(p, 304, 80, "VGA", 7);
    // Ethernet.
    p.setBrush(MetalColor());
    p.drawRect(360, 36, 34, 36);
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(368, 50, 18, 14);
    // SD card socket (under ShapeSDCARD 402,56 36x37).
    p.setBrush(MetalColor());
    p.drawRect(404, 58, 32, 33);
    p.setBrush(QColor(40, 40, 46));
    p.drawRect(408, 62, 24, 24);
    p.setBrush(kCopper);
    for (int i = 0; i < 5; ++i)
        p.drawRect(411 + 4 * i, 64, 2, 6);
    Silk(p, 404, 102, "SD CARD", 7);

    // FPGA, configuration flash, oscillators, SDRAM.
    Chip(p, QRect(196, 94, 80, 80), "FPGA", 13);
    Silk(p, 200, 188, "CYCLONE", 7);
    Chip(p, QRect(120, 110, 40, 28), "EPCS", 8);
    // An unlabelled 18 x 12 package; the 50MHz silk beneath it names it.
    Chip(p, QRect(300, 140, 18, 12), "", 7);
    Silk(p, 296, 164, "50MHz", 7);
    // SDRAM (under ShapeSDRAM 312,204 54x25).
    Chip(p, QRect(315, 207, 48, 19), "SDRAM", 8);

    // GPIO headers and the expansion connector on the right.
    Header(p, QRect(544, 74, 14, 160), true);
    Header(p, QRect(564, 74, 14, 160), true);
    Silk(p, 536, 248, "GPIO 0  1", 7);
    Header(p, QRect(440, 112, 84, 20), false);
    Silk(p, 452, 146, "EXPANSION", 7);

    // 7-segment display (under ShapeSegDisp 191,196 115x31).
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 12, 12));
    p.drawRect(193, 198, 111, 27);
    // Six cells 18 px apart from x 194; the last one ends at 194 + 5 * 18 + 18 = 302, inside the
    // dark window that spans 193 to 304.
    for (int d = 0; d < 6; ++d)
        SegmentDigit(p, 194 + 18 * d, 198);
    // Red LEDs (under ShapeLed 190,229 120x11).
    for (int i = 0; i < 10; ++i) {
        p.setBrush(QColor(150, 20, 20));
        p.drawRect(193 + 12 * i, 231, 7, 7);
        p.setBrush(QColor(235, 70, 70));
        p.drawRect(194 + 12 * i, 232, 3, 3);
    }
    // Slide switches (under ShapeButtonSw 191,244 120x21).
    for (int i = 0; i < 10; ++i) {
        // Each switch is a dark slot with a light lever filling its lower half (y 255 to 262 of
        // 246 to 263).
        p.setBrush(QColor(20, 20, 20));
        p.drawRect(193 + 12 * i, 246, 8, 17);
        p.setBrush(QColor(225, 225, 225));
        p.drawRect(194 + 12 * i, 255, 6, 7);
    }
    // Push buttons (under ShapeButton 319,247 74x20).
    for (int i = 0; i < 4; ++i) {
        p.setBrush(MetalColor());
        p.drawRect(322 + 18 * i, 249, 15, 16);
        p.setBrush(QColor(40, 40, 40));
        p.drawEllipse(QPoint(329 + 18 * i, 257), 5, 5);
    }
    Silk(p, 196, 278, "LEDR9-0     SW9-0", 7);
    Silk(p, 328, 278, "KEY3-0", 7);
    Silk(p, 44, 246, "TRESSOLIN", 14);
    Silk(p, 44, 262, "Norvale development board", 7);
}

// Only an outline is drawn; the brush is cleared so that whatever lies inside stays visible.
void DrawFrameAround(QPainter& p, const QRect& r, const QColor& edge)
{
    p.setPen(QPen(edge, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 6, 6);
}

// The main window, 620 x 600.
QImage MainUi()
{
    // The gradient fill covers the whole image, so it needs no clearing first.
    QImage image(620, 600, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, 600);
    back.setColorAt(0, kWindow.lighter(125));
    back.setColorAt(1, kWindow);
    p.fillRect(image.rect(), back);
    // Title bar strip.
    p.fillRect(QRect(0, 0, 620, 34), QColor(14, 20, 28));
    p.setPen(QPen(kPanelEdge, 1));
    p.drawLine(0, 34, 620, 34);
    DrawBoard(p);
    // Lower part: the tab panel, the status box and the page area.
    p.setBrush(kPanel);
    p.setPen(QPen(kPanelEdge, 1));
    p.drawRoundedRect(QRect(3, 296, 196, 186), 8, 8);
    p.drawRoundedRect(QRect(3, 488, 196, 108), 8, 8);
    p.setBrush(InfoBarColor());
    p.drawRoundedRect(QRect(26, 516, 100, 30), 5, 5);
    p.setPen(QColor(150, 165, 185));
    p.setFont(PictureFont(10, true));
    p.drawText(QRect(26, 498, 100, 16), Qt::AlignCenter, "LINK STATUS");
    p.drawText(QRect(12, 300, 180, 10), Qt::AlignCenter, "");
    p.setBrush(kPanel);
    p.setPen(QPen(kPanelEdge, 1));
    // The page area's inner fill at 204,288 is exactly the 387 x 296 page size, which leaves a 4
    // px border of this frame on every side.
    p.drawRoundedRect(QRect(200, 284, 395, 304), 8, 8);
    p.fillRect(QRect(204, 288, 387, 296), InfoBarColor());
    // The info strip below the pages.
    p.fillRect(QRect(222, 559, 366, 22), InfoBarColor());
    return image;
}

// A frame face in the style of small window buttons, with a symbol.
QImage WindowButton(char symbol)
{
    // Frames are 37 x 12. 'x' gets a red face and every other symbol a blue one; any symbol other
    // than 'x' or '_' draws a "?". In the pressed frame the symbol moves 1 px right and down, so
    // it seems pushed in.
    return FourFrameButton(37, 12, [symbol](QPainter& p, const QRect& r, int frame) {
        DrawButtonFace(p, r, frame, symbol == 'x' ? QColor(170, 40, 40) : QColor(60, 90, 130));
        QColor ink = frame == 1 ? QColor(150, 150, 150) : Qt::white;
        p.setPen(QPen(ink, 1.5));
        QPoint c = r.center() + QPoint(frame == 3 ? 1 : 0, frame == 3 ? 1 : 0);
        if (symbol == 'x') {
            p.drawLine(c + QPoint(-3, -3), c + QPoint(3, 3));
            p.drawLine(c + QPoint(-3, 3), c + QPoint(3, -3));
        } else if (symbol == '_') {
            p.drawLine(c + QPoint(-4, 3), c + QPoint(4, 3));
        } else {
            p.setFont(PictureFont(10, true));
            p.drawText(r.translated(frame == 3 ? 1 : 0, frame == 3 ? 1 : 0), Qt::AlignCenter, "?");
        }
    });
}

// The Connect / Disconnect button, 79 x 77 per frame: a round plug symbol
// and its word.
QImage LinkButton(bool connected)
{
    // This button fills its frame with kPanel and does not use DrawButtonFace. Disabled frames are
    // grey; otherwise the button is red while connected and green while not, lightened by 130 on
    // hover and darkened by 130 when pressed. The centre sits 30 px below the top of each frame's
    // own rectangle.
    return FourFrameButton(79, 77, [connected](QPainter& p, const QRect& r, int frame) {
        p.fillRect(r, kPanel);
        QColor base = frame == 1 ? QColor(90, 90, 90) : connected ? QColor(200, 60, 40) : QColor(30, 150, 70);
        if (frame == 2)
            base = base.lighter(130);
        if (frame == 3)
            base = base.darker(130);
        QPoint c(r.center().x() + 1, r.top() + 30);
        QRadialGradient glow(c, 28);
        glow.setColorAt(0, base.lighter(150));
        glow.setColorAt(1, base.darker(150));
        p.setPen(QPen(frame == 3 ? AccentColor() : base.lighter(170), 2));
        p.setBrush(glow);
        p.drawEllipse(c, 24, 24);
        // A power symbol.
        p.setPen(QPen(frame == 1 ? QColor(170, 170, 170) : Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree: starting at 120 degrees and spanning 300
        // leaves a 60 degree gap at the top, centred on 90, where the vertical stroke drawn next
        // stands.
        p.drawArc(QRect(c.x() - 11, c.y() - 10, 22, 22), 120 * 16, 300 * 16);
        p.drawLine(c + QPoint(0, -13), c + QPoint(0, -1));
        p.setPen(frame == 1 ? QColor(150, 150, 150) : Qt::white);
        p.setFont(PictureFont(11, true));
        p.drawText(QRect(r.left(), r.top() + 57, r.width(), 16), Qt::AlignCenter,
                   connected ? "Disconnect" : "Connect");
    });
}

// Frames are 22 x 36. The lit body is bright red and the unlit one dark; the disabled frame swaps
// it for a grey of either state, while hover and pressed lighten or darken it.
QImage LedButton(bool lit)
{
    return FourFrameButton(22, 36, [lit](QPainter& p, const QRect& r, int frame) {
        p.fillRect(r, PanelColor());
        QColor body = lit ? QColor(255, 40, 30) : QColor(90, 16, 14);
        if (frame == 1)
            body = lit ? QColor(130, 90, 90) : QColor(70, 60, 60);
        if (frame == 2)
            body = body.lighter(125);
        if (frame == 3)
            body = body.darker(125);
        QRect dome(r.left() + 4, r.top() + 3, 14, 22);
        // The halo is drawn only for a lit LED in frames other than the disabled one.
        if (lit && frame != 1) {
            QRadialGradient halo(dome.center(), 13);
            halo.setColorAt(0, QColor(255, 80, 60, 160));
            halo.setColorAt(1, QColor(255, 80, 60, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(halo);
            p.drawEllipse(dome.center(), 11, 15);
        }
        QPainterPath led;
        led.addRoundedRect(dome, 7, 7);
        // Shaded from left to right, with a lighter left edge; a lit body is lightened by 150, an
        // unlit one by 120.
        QLinearGradient g(dome.topLeft(), dome.topRight());
        g.setColorAt(0, body.lighter(lit ? 150 : 120));
        g.setColorAt(1, body);
        p.setPen(QPen(frame == 2 || frame == 3 ? AccentColor() : body.darker(160), 1));
        p.setBrush(g);
        p.drawPath(led);
        // Legs.
        p.setPen(QPen(MetalColor().darker(frame == 1 ? 150 : 110), 1));
        p.drawLine(r.left() + 8, r.top() + 26, r.left() + 8, r.top() + 33);
        p.drawLine(r.left() + 14, r.top() + 26, r.left() + 14, r.top() + 33);
    });
}

// The about picture is 380 x 380: a board, a chip with traces and LEDs, the name and a logo.
QImage AboutBackground()
{
    QImage image(380, 380, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, 380);
    back.setColorAt(0, QColor(24, 60, 110));
    back.setColorAt(1, QColor(10, 16, 26));
    p.fillRect(image.rect(), back);
    // A small board with a glowing chip.
    QRect board(40, 40, 300, 180);
    p.setPen(QPen(kMaskEdge, 2));
    p.setBrush(kMask);
    p.drawRoundedRect(board, 12, 12);
    Chip(p, QRect(150, 90, 80, 80), "FPGA", 14);
    p.setPen(QPen(kMask.lighter(150), 2));
    // The traces end at x 146 and start at x 234, just outside the chip's sides at 150 and 230, so
    // they seem to run into its pins.
    for (int i = 0; i < 6; ++i) {
        p.drawLine(60, 70 + 22 * i, 146, 100 + 12 * i);
        p.drawLine(234, 100 + 12 * i, 320, 70 + 22 * i);
    }
    for (int i = 0; i < 10; ++i) {
        p.setPen(Qt::NoPen);
        // i = 0, 3, 6 and 9 are lit, which is four of the ten.
        p.setBrush(i % 3 == 0 ? QColor(255, 60, 40) : QColor(110, 20, 16));
        p.drawEllipse(QPoint(92 + 22 * i, 196), 5, 5);
    }
    p.setPen(AccentColor());
    p.setFont(PictureFont(30, true));
    p.drawText(QRect(0, 226, 380, 40), Qt::AlignCenter, "Tapdeck");
    // A logo beside the labels.
    p.setPen(QPen(AccentColor(), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRect(40, 284, 80, 64), 10, 10);
    p.setFont(PictureFont(22, true));
    p.drawText(QRect(40, 284, 80, 64), Qt::AlignCenter, "N");
    return image;
}

// A 14 x 14 info mark: a blue disc with a white outline, a white dot and a white stem.
QImage InfoIcon()
{
    // Magenta is the transparent colour (the bottom-left pixel).
    QImage image(14, 14, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter p(&image);
    p.setPen(QPen(QColor(255, 255, 255), 1));
    p.setBrush(QColor(30, 120, 220));
    p.drawEllipse(QRect(1, 1, 11, 11));
    p.fillRect(QRect(6, 3, 2, 2), Qt::white);
    p.fillRect(QRect(6, 6, 2, 5), Qt::white);
    return image;
}

// Runs once when this file's statics are initialised. CONNECT_BTN is the green "Connect" face
// (LinkButton(false)); DISCONNECT_BTN is the red one.
const bool mainPicturesRegistered = [] {
    RegisterPicture("MAIN_UI", MainUi);
    RegisterPicture("TAB_BUTTON", [] { return PlainButton(93, 38, QColor(44, 84, 140)); });
    RegisterPicture("CLOSE_BTN", [] { return WindowButton('x'); });
    RegisterPicture("MINI_BTN", [] { return WindowButton('_'); });
    RegisterPicture("ABOUT_BTN", [] { return WindowButton('?'); });
    RegisterPicture("CONNECT_BTN", [] { return LinkButton(false); });
    RegisterPicture("DISCONNECT_BTN", [] { return LinkButton(true); });
    RegisterPicture("NORMAL_BTN", [] { return PlainButton(64, 17, QColor(44, 84, 140)); });
    RegisterPicture("TAB_DLG_BK", [] { return PageBackground(387, 296); });
    RegisterPicture("LEDR_LIGHT_BTN", [] { return LedButton(true); });
    RegisterPicture("LEDR_UNLIGHT_BTN", [] { return LedButton(false); });
    RegisterPicture("ABOUT_BK", AboutBackground);
    RegisterPicture("INFO_ICON", InfoIcon);
    return true;
}();
}  // namespace

// The families are tried in the listed order. The size is set in pixels, not points, so text keeps
// its height in the pictures' pixel layout.
QFont PictureFont(int pixels, bool bold)
{
    QFont font;
    font.setFamilies({"Liberation Sans", "Arimo", "DejaVu Sans", "Sans Serif"});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QColor PanelColor() { return kPanel.darker(125); }

QColor InfoBarColor() { return QColor(10, 14, 20); }

QColor AccentColor() { return QColor(0, 234, 255); }

QColor MetalColor() { return QColor(186, 192, 200); }

// Grid lines every 24 px, starting at 12. The frame from (3, 3) is height - 27 high, so it stops
// about 24 rows above the bottom, for 296 at about y 272. A title is drawn only when one is given.
QImage PageBackground(int width, int height, const char* title)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), PanelColor());
    // A faint grid, like a bench mat.
    p.setPen(QPen(PanelColor().lighter(118), 1));
    for (int x = 12; x < width; x += 24)
        p.drawLine(x, 0, x, height);
    for (int y = 12; y < height; y += 24)
        p.drawLine(0, y, width, y);
    DrawFrameAround(p, QRect(3, 3, width - 7, height - 27), kPanelEdge);
    if (title) {
        p.setPen(AccentColor());
        p.setFont(PictureFont(13, true));
        p.drawText(QRect(12, 8, width - 24, 18), Qt::AlignLeft | Qt::AlignVCenter, title);
    }
    return image;
}

// The image is 4 * frameHeight high; frame 2 of a 17-high button occupies rows 34 to 50. Filling
// with the panel colour first makes any pixel a face leaves unpainted match the page. save and
// restore keep one face's clip and pen or brush from carrying into the next frame.
QImage FourFrameButton(int width, int frameHeight, const FrameFace& face)
{
    QImage image(width, frameHeight * 4, QImage::Format_RGB32);
    image.fill(PanelColor());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int frame = 0; frame < 4; ++frame) {
        QRect rect(0, frame * frameHeight, width, frameHeight);
        p.save();
        p.setClipRect(rect);
        face(p, rect, frame);
        p.restore();
    }
    return image;
}

// Normal frames shade from lighter to darker. Disabled frames use fixed greys whatever the base
// is. Hover brightens the top, and pressed darkens the top below the bottom for a sunken look;
// both get an accent edge. Frame numbers outside 1 to 3 draw as normal. The face is inset by 1 px
// and its radius is capped at half its height: a 17-high frame gives min(7.5, 6) = 6 and a 12-high
// one gives 5.
void DrawButtonFace(QPainter& p, const QRect& rect, int frame, QColor base)
{
    p.fillRect(rect, PanelColor());
    QColor top = base.lighter(135), bottom = base.darker(130), edge = base.lighter(170);
    if (frame == 1) {
        top = QColor(78, 82, 88);
        bottom = QColor(58, 60, 64);
        edge = QColor(96, 100, 106);
    } else if (frame == 2) {
        top = base.lighter(165);
        bottom = base;
        edge = AccentColor();
    } else if (frame == 3) {
        top = base.darker(150);
        bottom = base.darker(110);
        edge = AccentColor();
    }
    QRectF r = QRectF(rect).adjusted(1, 1, -1, -1);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(edge, 1));
    p.setBrush(g);
    double radius = std::min(r.height() / 2.0, 6.0);
    p.drawRoundedRect(r, radius, radius);
}

// A four-frame button of DrawButtonFace faces with nothing drawn over them.
QImage PlainButton(int width, int frameHeight, QColor base)
{
    return FourFrameButton(width, frameHeight,
                           [base](QPainter& p, const QRect& r, int frame) { DrawButtonFace(p, r, frame, base); });
}
