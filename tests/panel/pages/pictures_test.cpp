// The pictures of the keys-and-switches, 7-segment and SD card pages.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "platform/base/Format.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Forms.h"

namespace {
// A family of pictures that share one size and are drawn in the same place, so each one must fully
// cover the others.
struct Family {
    const char* what;
    std::vector<std::string> names;
    int width, height;
};

std::vector<Family> Families()
{
    std::vector<std::string> digits;
    for (int v = 0; v < 16; ++v)
        digits.push_back(Format("HEX_%x", v));  // lower case finds HEX_A to HEX_F
    return {
        {"keys", {"BUTTON_UP", "BUTTON_DOWN"}, 44, 44},
        {"switches", {"SW_UP", "SW_DOWN"}, 19, 63},
        {"digits", digits, 40, 59},
    };
}

// Loads the named resource and marks it transparent, so drawing it skips its key colour and leaves
// the background showing.
TBitmap Transparent(const std::string& name)
{
    TBitmap bitmap;
    bitmap.LoadFromResourceName(name);
    bitmap.SetTransparent(true);
    return bitmap;
}
}  // namespace

// Checks each family member against its family's size, then the two page backgrounds and the
// step-button strips.
TEST(PagePictures, SizesAndFrames)
{
    EnsureApplication();
    for (const Family& family : Families())
        for (const std::string& name : family.names) {
            QImage image = LoadResourceImage(name);
            EXPECT_EQ(image.size(), QSize(family.width, family.height)) << name;
        }
    for (const char* name : {"BT_DLG_BK", "SDCARD_DLG_BK"})
        EXPECT_EQ(LoadResourceImage(name).size(), QSize(387, 296)) << name;
    // Step buttons: four frames of 17 pixels.
    for (const char* name : {"RIGHT_BTN", "LEFT_BTN"})
        EXPECT_EQ(LoadResourceImage(name).size(), QSize(20, 68)) << name;
}

// A picture drawn over any picture of its family, without clearing, leaves
// exactly what it leaves on an empty place: nothing of the old one shows.
TEST(PagePictures, DrawnOverASiblingNothingOfItStays)
{
    EnsureApplication();
    for (const Family& family : Families()) {
        for (const std::string& newer : family.names) {
            TBitmap top = Transparent(newer);
            // The reference: the newer picture drawn alone over a dark green fill, so each of its
            // transparent pixels shows green.
            QImage alone(family.width, family.height, QImage::Format_RGB32);
            alone.fill(Qt::darkGreen);
            TCanvas(&alone).Draw(0, 0, top);
            for (const std::string& older : family.names) {
                if (older == newer)
                    continue;
                QImage over(family.width, family.height, QImage::Format_RGB32);
                over.fill(Qt::darkGreen);
                TCanvas canvas(&over);
                // The older sibling is drawn first and the newer one over it without clearing.
                // Equality with the reference requires the older one to be transparent wherever
                // the newer one is.
                canvas.Draw(0, 0, Transparent(older));
                canvas.Draw(0, 0, top);
                EXPECT_EQ(over, alone) << family.what << ": " << newer << " over " << older;
            }
        }
    }
}

TEST(PagePictures, EveryDigitLooksDifferent)
{
    EnsureApplication();
    std::vector<QImage> seen;
    // Upper-case %X names are used here, unlike Families, so both spellings of HEX_A to HEX_F are
    // loaded across the two tests.
    for (int v = 0; v < 16; ++v) {
        QImage image = LoadResourceImage(Format("HEX_%X", v));
        // Each digit is compared with every earlier one, so 16 digits make 120 pairwise checks.
        for (size_t other = 0; other < seen.size(); ++other)
            EXPECT_NE(image, seen[other]) << v << " and " << other;
        seen.push_back(image);
    }
    EXPECT_NE(LoadResourceImage("BUTTON_UP"), LoadResourceImage("BUTTON_DOWN"));
    EXPECT_NE(LoadResourceImage("SW_UP"), LoadResourceImage("SW_DOWN"));
}
