#pragma once
// Tapdeck's pictures are drawn in code and registered under their resource
// names (RegisterPicture). These helpers give every page the same look:
// a page background and buttons of four frames (normal, disabled, hover,
// pressed) stacked vertically, whose corners blend into the page colour.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <functional>

class QPainter;

// The sans-serif font of the pictures, of a pixel height.
QFont PictureFont(int pixels, bool bold = false);

// The colour of the panels that pages and buttons sit on.
QColor PanelColor();

// The cyan of the pictures' accents and the grey of their metal parts.
QColor AccentColor();
QColor MetalColor();

// The near-black of the page area, the link status box and the info strip
// of the main window.
QColor InfoBarColor();

// A page background (387 x 296 for the pages): a dark panel with a thin
// frame and an optional title strip at the top.
QImage PageBackground(int width, int height, const char* title = nullptr);

// A button bitmap of four frames of width x frameHeight; face draws one
// frame into its rectangle (frame 0 normal, 1 disabled, 2 hover, 3 pressed).
using FrameFace = std::function<void(QPainter& painter, const QRect& rect, int frame)>;
QImage FourFrameButton(int width, int frameHeight, const FrameFace& face);

// The standard rounded button face of a base colour; captions are drawn by
// the button itself.
void DrawButtonFace(QPainter& painter, const QRect& rect, int frame, QColor base);
QImage PlainButton(int width, int frameHeight, QColor base);
