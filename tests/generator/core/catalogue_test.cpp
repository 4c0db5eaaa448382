/*
 * Checks the daughter-card catalogue over every one-byte id, 0 to 255. The first test gives each
 * lookup as the set of ids that carry a non-default value, then compares every id against that
 * set. The default case therefore also covers the ids that have no card, including every id above
 * 65. The second test pins the exact texts and picture names of cards that don't follow the common
 * pattern. Text lookups on ids with no card must fail the "Daughter" consistency check.
 */
#include <set>

#include "generator/core/DaughterBoard.h"
#include "tests/generator/core/CoreTestSupport.h"

using CatalogueTest = CoreTest;

namespace {
// Set membership helper, used so each column can be written as a literal set of ids.
bool In(const std::set<int>& ids, int id) { return ids.count(id) != 0; }
// Ids 53 and 64 lie inside 0..65 but have no card. Id 64 still has a picture, as the last check of
// the file shows.
const std::set<int> kNoCard = {53, 64};
}  // namespace

// Each column is stated by the ids that have a value, and checked over all ids.
TEST_F(CatalogueTest, ColumnsByIdSets)
{
    const std::set<int> gpio40 = {1, 12, 13, 24, 25, 30, 34, 44, 50, 51, 52, 54, 55, 56};
    const std::set<int> kobrenn = {5, 15, 16, 20};
    const std::set<int> fmc = {39, 40, 41, 42, 43};
    const std::set<int> transceiver = {3, 21, 22, 23, 26, 37, 60, 61, 62, 63};
    const std::set<int> unlisted = {4, 16, 24, 25, 30, 34, 45, 49, 52};
    const std::set<int> noPicture = {0, 9, 38, 39, 40, 41, 42, 43, 53};
    const std::set<int> noDescription = {31, 32, 33, 34, 35, 39, 40, 41, 42, 43, 44, 45, 50, 51};
    // The loop runs over the whole uint8_t range, so ids far past the last card (66..255) must
    // also give the defaults.
    for (int id = 0; id <= 255; ++id) {
        const uint8_t b = static_cast<uint8_t>(id);
        // Id 0 counts as a card here because it has texts ("None"), even though its connector type
        // is 0.
        const bool card = id <= 65 && !In(kNoCard, id);
        // Type 1 is the fallback for any card not named below. For example, id 2 gives 1, id 12
        // gives 3 (gpio40) and id 20 gives 2 (kobrenn). The type sets don't overlap, so the order
        // of the chain only matters for the !card test.
        int type = 1;
        if (!card || id == 0)
            type = 0;
        else if (In(gpio40, id))
            type = 3;
        else if (In(kobrenn, id))
            type = 2;
        else if (In(fmc, id))
            type = 7;
        else if (id == 9)
            type = 5;
        else if (id == 11)
            type = 4;
        else if (id == 38)
            type = 6;
        EXPECT_EQ(BoardConnectorType(b), type) << id;
        EXPECT_EQ(BoardNeedTransceiver(b), In(transceiver, id)) << id;
        // Only the nine ids in unlisted are unlisted. Ids with no card, such as 53 or 200, are
        // expected to be listed.
        EXPECT_EQ(BoardListed(b), !In(unlisted, id)) << id;
        EXPECT_EQ(BoardAnyVoltage(b), id == 17) << id;

        // Every id not named below falls back to VOLTAGE_2V5, including ids with no card.
        int voltage = VOLTAGE_2V5;
        if (In({1, 12, 13, 34, 44, 46, 47, 48, 51, 57, 60}, id))
            voltage = VOLTAGE_3V3;
        else if (In({61, 64, 65}, id))
            voltage = VOLTAGE_3V0;
        else if (In({55, 58, 62}, id))
            voltage = VOLTAGE_1V8;
        else if (In({56, 59, 63}, id))
            voltage = VOLTAGE_1V5;
        EXPECT_EQ(BoardVoltage(b), voltage) << id;

        // BoardIOStandard takes the plain int id, not the uint8_t. The standard codes agree with
        // the voltages above: 57/60 are 3V3 and use code 8 ("3.3-V LVTTL" in IOStandardName),
        // 58/62 are 1V8 and use 3 ("1.8 V"), 59/63 are 1V5 and use 0 ("1.5 V"). The default 6 is
        // "2.5 V", matching the VOLTAGE_2V5 default.
        int standard = 6;
        if (id == 57 || id == 60)
            standard = 8;
        else if (id == 58 || id == 62)
            standard = 3;
        else if (id == 59 || id == 63)
            standard = 0;
        else if (id == 61 || id == 65)
            standard = 37;
        EXPECT_EQ(BoardIOStandard(id), standard) << id;

        // A picture exists for ids 0..65 except the noPicture set. This includes 64, which has no
        // card, so picture and card are tested separately.
        const bool picture = (id <= 65 && !In(noPicture, id));
        EXPECT_EQ(!DaughterBitmapName(b).empty(), picture) << id;

        if (card) {
            EXPECT_FALSE(BoardName(b).empty()) << id;
            EXPECT_FALSE(BoardShortName(b).empty()) << id;
            // Name and short name are never empty for a card, but the description may be. It is
            // empty exactly for the noDescription ids.
            EXPECT_EQ(BoardDescription(b).empty(), In(noDescription, id)) << id;
        } else {
            // Each text lookup on an id with no card (53, 64 and 66..255) must raise its own
            // "Daughter" consistency failure.
            EXPECT_CONSISTENCY_FAILURE(BoardName(b), "Daughter");
            EXPECT_CONSISTENCY_FAILURE(BoardShortName(b), "Daughter");
            EXPECT_CONSISTENCY_FAILURE(BoardDescription(b), "Daughter");
        }
    }
}

TEST_F(CatalogueTest, TextsOfTheCardsWithQuirks)
{
    // Each case lists the cards whose short name, description or picture does not follow from the
    // card name. Examples are the empty descriptions of 33 and 35, and the picture names of 14, 29
    // and 46..48 that use another base.
    const struct {
        int id;
        const char* name;
        const char* shortName;
        const char* description;
        const char* bitmap;
    } cases[] = {
        {0, "None", "None", "None", ""},
        {1, "GPIO Default", "GPIO_Default", "GPIO Default Pin Name", "GPIO_80_BITMAP"},
        {10, "Birrock - High Speed ADC/DAC", "BIRROCK", "HSMC 65MSPS-ADC and 125MSPS-DAC", "BIRROCK_HSMC_80_BITMAP"},
        {11, "Birrock - High Speed ADC/DAC", "BIRROCK", "GPIO 65MSPS-ADC and 125MSPS-DAC", "BIRROCK_GPIO_80_BITMAP"},
        {13, "Hudrexa - 4.3\" LCD and Touch", "HUDREXA", "PIO Touch LCD", "HUDREXA_80_BITMAP"},
        {14, "Ulsprin - Multimedia Card", "ULSPRIN", "HSMC Multimedia", "JESSILK_80_BITMAP"},
        {29, "Varnosk - 8\" LCD/Touch/Camera", "VARNOSK", "HSMC Varnosk - 8\" LCD/Touch/Camera", "HSMC_ERMINTOR_80_BITMAP"},
        {33, "Camera Link Receiver", "UPPALEY", "", "HSMC_UPPALEY_80_BITMAP"},
        {35, "Mistrell-Aptina Headboard Adaptor", "MISTRELL", "", "HSMC_MISTRELL_80_BITMAP"},
        {38, "DDR3 SODIMM", "DDR3_SODIMM", "DDR3 SODIMM", ""},
        {39, "FMC HPC Default", "FMC HPC Default", "", ""},
        {42, "FMC HPC <-> HSMC", "FMC HPC <-> HSMC", "", ""},
        {46, "Prellum - J2-Ferrisk", "PRELLUM_FERRISK", "HSMC to PIO with Ferrisk", "IBBENOR_FERRISK_J2_80_BITMAP"},
        {47, "Prellum - J3-Ferrisk", "PRELLUM_FERRISK", "HSMC to PIO with Ferrisk", "IBBENOR_FERRISK_J3_80_BITMAP"},
        {48, "Prellum - Both Ferrisk", "PRELLUM_FERRISK", "HSMC to PIO with Ferrisk", "IBBENOR_FERRISK_x2_80_BITMAP"},
        {49, "Nessaquin -Multi-Touch/LCD/Camera", "NESSAQUIN", "HSMC Nessaquin - Multi-Touch LCD and Camera", "HSMC_NESSAQUIN_80_BITMAP"},
        {52, "Arduino Digital", "Arduino Digital", "Arduino Digital", "ARDUINO_80_BITMAP"},
        {60, "HSMC Default-3.3V w/ Transceiver", "HSMC Default-3.3V w/ Transceiver", "HSMC Default - 3.3V (With Transceiver)", "HSMC_3V3_DEFAULT_XCVR_80_BITMAP"},
        {65, "HSMC Default - 3.0V", "HSMC Default - 3.0V", "HSMC Default - 3.0V", "HSMC_3V0_DEFAULT_80_BITMAP"},
    };
    // The id goes through uint8_t, as in the first test, so the same overloads are exercised.
    for (const auto& c : cases) {
        const uint8_t b = static_cast<uint8_t>(c.id);
        EXPECT_EQ(BoardName(b), c.name) << c.id;
        EXPECT_EQ(BoardShortName(b), c.shortName) << c.id;
        EXPECT_EQ(BoardDescription(b), c.description) << c.id;
        EXPECT_EQ(DaughterBitmapName(b), c.bitmap) << c.id;
    }
    EXPECT_EQ(DaughterBitmapName(64), "GPIO_80_3V0_BITMAP");  // a picture without a card
}
