#include "platform/qt/Graphics.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/base/Exception.h"
#include "platform/base/Resources.h"
#include "platform/base/Text.h"

namespace {
std::map<std::string, PictureFunction>& Pictures()
{
    static std::map<std::string, PictureFunction> pictures;
    return pictures;
}

// Pictures already drawn, by the same key: each is drawn on first use only.
std::map<std::string, QImage>& DrawnPictures()
{
    static std::map<std::string, QImage> drawn;
    return drawn;
}
}  // namespace

QImage TransparentByBottomLeft(const QImage& image)
{
    if (image.isNull())
        return QImage();
    // One pass from the picture's own pixels to the premultiplied format the
    // screen's pixmaps use, so a picture shown on a form is taken as it is,
    // without another conversion. Colours are compared unpremultiplied.
    const bool direct = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    const QImage source = direct ? image : image.convertToFormat(QImage::Format_ARGB32);
    QImage keyed(source.size(), QImage::Format_ARGB32_Premultiplied);
    if (keyed.isNull())
        return keyed;
    keyed.setDevicePixelRatio(source.devicePixelRatio());
    keyed.setDotsPerMeterX(source.dotsPerMeterX());
    keyed.setDotsPerMeterY(source.dotsPerMeterY());
    const QRgb key = image.pixel(0, image.height() - 1) | 0xFF000000u;
    const int width = keyed.width();
    const int height = keyed.height();
    for (int row = 0; row < height; ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        auto* out = reinterpret_cast<QRgb*>(keyed.scanLine(row));
        for (int col = 0; col < width; ++col)
            out[col] = (in[col] | 0xFF000000u) == key ? 0 : qPremultiply(in[col]);
    }
    return keyed;
}

QColor ToQColor(TColor color)
{
    if (color & 0x80000000u) {
        QPalette palette = QApplication::palette();
        switch (color) {
        case clWindow: return palette.color(QPalette::Base);
        case clWindowText: return palette.color(QPalette::WindowText);
        default: return palette.color(QPalette::Button);
        }
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

double Luminance(const QColor& color)
{
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) + 0.0722 * linear(color.blue());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QFont ToQFont(const TFont& font)
{
    QFont f;
    QStringList families;
    if (font.Name != "MS Sans Serif" && font.Name != "Tahoma" && font.Name != "Arial")
        families << QString::fromStdString(font.Name);
    // The Windows sans-serif faces are shown in Liberation Sans (Debian's
    // fonts-liberation, installed by scripts/install-deps.sh): it has Arial's
    // advance widths, so texts take the room they take on Windows. Arimo is
    // the same design under another name, Nimbus Sans has Helvetica's (nearly
    // Arial's) widths; DejaVu Sans, wider, is the last resort.
    families << "Liberation Sans" << "Arimo" << "Nimbus Sans" << "DejaVu Sans" << "Sans Serif";
    f.setFamilies(families);
    f.setStyleHint(QFont::SansSerif);
    int pixels = font.Height < 0 ? -font.Height : (font.Height * 4 + 2) / 5;
    f.setPixelSize(pixels > 0 ? pixels : 13);
    f.setBold(font.Style & fsBold);
    f.setItalic(font.Style & fsItalic);
    f.setUnderline(font.Style & fsUnderline);
    return f;
}

bool RegisterPicture(const std::string& name, PictureFunction draw)
{
    const std::string key = UpperCase(name);
    Pictures()[key] = std::move(draw);
    DrawnPictures().erase(key);
    return true;
}

bool IsPictureRegistered(const std::string& name) { return Pictures().count(UpperCase(name)) != 0; }

QImage LoadResourceImage(const std::string& name)
{
    if (HasResource(ResourceKind::BITMAP, name)) {
        ResourceData data = FindResourceData(ResourceKind::BITMAP, name);
        QImage image = QImage::fromData(data.data, static_cast<int>(data.size));
        if (image.isNull())
            throw EResNotFound("Resource " + name + " is no picture");
        return image;
    }
    const std::string key = UpperCase(name);
    auto drawn = DrawnPictures().find(key);
    if (drawn != DrawnPictures().end())
        return drawn->second;
    auto it = Pictures().find(key);
    if (it == Pictures().end())
        throw EResNotFound("Resource " + name + " not found");
    QImage image = it->second();
    DrawnPictures().emplace(key, image);
    return image;
}

void TBitmap::LoadFromResourceName(const std::string& name)
{
    SetImage(LoadResourceImage(name));
    m_resource = name;
}

void TBitmap::SetImage(const QImage& image)
{
    m_image = image;
    m_resource.clear();
    if (OnChange)
        OnChange();
}
