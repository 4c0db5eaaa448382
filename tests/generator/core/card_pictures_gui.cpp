/*
 * Checks that every card picture name the catalogue gives out loads from the registered resources
 * at the expected size, and that the pictures are mostly distinct. The suite creates one Qt GUI
 * application and registers the pictures once, before any test runs.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <set>

#include "generator/core/DaughterBoard.h"
#include "generator/resources/pictures/CardPictures.h"
#include "platform/qt/Graphics.h"

namespace {
class CardPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Static because QGuiApplication needs argc and argv to stay valid for its whole lifetime.
        static int argc = 1;
        static char name[] = "card_pictures";
        static char* argv[] = {name, nullptr};
        // Created only if none exists and never deleted, so it lives until the process ends.
        if (!QGuiApplication::instance())
            new QGuiApplication(argc, argv);
        RegisterCardPictures();
    }
};
}  // namespace

TEST_F(CardPictures, EveryPictureNameOfTheCatalogueLoads)
{
    std::set<size_t> distinct;
    int pictures = 0;
    // Ids 0 to 65 are scanned; an empty name means that id has no picture.
    for (int id = 0; id <= 65; ++id) {
        const std::string name = DaughterBitmapName(static_cast<uint8_t>(id));
        if (name.empty())
            continue;
        const QImage image = LoadResourceImage(name);
        EXPECT_EQ(image.width(), 80) << name;
        // One card's picture is 80 by 55; every other picture is 80 by 80.
        EXPECT_EQ(image.height(), id == DAUGHTER_ARDUINO_DIGITAL ? 55 : 80) << name;
        // Hashes the raw pixel bytes, so identical images collapse into one entry.
        distinct.insert(qHash(QByteArray(reinterpret_cast<const char*>(image.constBits()),
                                         static_cast<qsizetype>(image.sizeInBytes()))));
        ++pictures;
    }
    EXPECT_EQ(pictures, 57);
    EXPECT_GE(distinct.size(), 50u);  // the cards are told apart by their labels
    // Names are found without regard to case.
    EXPECT_EQ(LoadResourceImage("gpio_80_bitmap").width(), 80);
}
