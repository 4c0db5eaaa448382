#pragma once
// Colours, fonts, cursors and bitmaps of the class library, on Qt.
//
// Pictures are found by resource name without regard to case: first a BITMAP
// resource (an embedded image file, see cmake/EmbedResources.cmake), then a
// picture drawn in code and registered here with RegisterPicture, drawn when
// it is first asked for and kept (registering the name again draws anew). A
// name that is neither raises EResNotFound.
#include <QImage>
#include <cstdint>
#include <functional>
#include <string>

class QColor;
class QFont;

// 0x00BBGGRR, as the class library stores colours; system colours have the
// high byte 0x80.
using TColor = uint32_t;
enum : TColor {
    clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clNavy = 0x800000,
    clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF, clBlue = 0xFF0000,
    clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF, clGray = 0x808080,
    clSilver = 0xC0C0C0,
    clBtnFace = 0x8000000F, clWindow = 0x80000005, clWindowText = 0x80000008,
};
QColor ToQColor(TColor color);
// Relative luminance (0 black to 1 white) and the contrast ratio of two
// colours (1:1 to 21:1), as the web's accessibility guidelines define them.
double Luminance(const QColor& color);
double Contrast(const QColor& a, const QColor& b);
// The picture with every pixel of its bottom-left pixel's colour made
// transparent, as the class library draws a transparent bitmap; premultiplied
// (Format_ARGB32_Premultiplied), the format a pixmap shows without converting.
QImage TransparentByBottomLeft(const QImage& image);

enum TCursor { crDefault, crHandPoint, crHourGlass };

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4 };

// Height < 0: character height in pixels (what form descriptions give);
// height > 0: cell height including internal leading.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -13;
    unsigned Style = 0;
    TColor Color = clWindowText;
};
// "MS Sans Serif", "Arial" and "Tahoma" map to Liberation Sans (Arial's widths)
// of the same pixel height; other names are tried first, with Liberation Sans
// behind them.
QFont ToQFont(const TFont& font);

// Pictures drawn in code, registered under a resource name.
using PictureFunction = std::function<QImage()>;
bool RegisterPicture(const std::string& name, PictureFunction draw);
bool IsPictureRegistered(const std::string& name);
// The picture of a resource name (see above); raises EResNotFound.
QImage LoadResourceImage(const std::string& name);

class TBitmap {
public:
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    bool Empty() const { return m_image.isNull(); }
    void LoadFromResourceName(const std::string& name);
    void SetImage(const QImage& image);
    const QImage& Image() const { return m_image; }
    // The resource name the picture was loaded from; empty for one set otherwise.
    const std::string& ResourceName() const { return m_resource; }
    std::function<void()> OnChange;
    // A transparent bitmap is drawn without the pixels of its bottom-left
    // colour (TCanvas::Draw).
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool transparent) { m_transparent = transparent; }

private:
    QImage m_image;
    std::string m_resource;
    bool m_transparent = false;
};

class TPicture {
public:
    TBitmap* Bitmap() { return &m_bitmap; }
    int Width() const { return m_bitmap.Width(); }
    int Height() const { return m_bitmap.Height(); }

private:
    TBitmap m_bitmap;
};
