/*
 * Checks the pin maps of GPIO header cards: how many positions each has, which positions are
 * empty, and that every filled pin has the right index, I/O standard, cleared I2C, clock and
 * location fields, and sampled names and directions. Cases() holds one row per card builder;
 * CardMap gives every builder the same signature, with lambdas dropping the standard for builders
 * that take none. A second test compares the two Quivvel builders. A third builds cards through
 * TDaughterBoard and merges them onto a master connector with a name prefix.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "generator/cards/CardMaps.h"
#include "generator/core/DaughterBoard.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"

namespace {
using CardMap = std::function<void(TConnector*, uint8_t)>;

// One checked pin: its 1-based position on the header, expected name and direction.
struct Sample {
    int position;
    const char* name;
    uint8_t direction;
};

struct CardCase {
    const char* card;
    CardMap build;
    // positions counts every slot the connector reports, empty ones included; pins counts only the
    // filled ones.
    int positions;
    int pins;
    std::vector<int> empty;  // every empty position
    std::vector<Sample> samples;
    bool takesStandard;  // false: always "3.3-V LVTTL"
};

// Inclusive at both ends: Range(28, 40) gives 13 positions, and first > last gives none.
std::vector<int> Range(int first, int last)
{
    std::vector<int> v;
    for (int p = first; p <= last; ++p)
        v.push_back(p);
    return v;
}

// Concatenates in order and keeps duplicates, which the empty-position count check would then
// catch.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> v;
    for (const auto& part : parts)
        v.insert(v.end(), part.begin(), part.end());
    return v;
}

const std::vector<CardCase>& Cases()
{
    // Built once on first call. Each empty list must have exactly positions minus pins entries;
    // for example Ferrisk has 40 − 21 = 19, which is 6 listed positions plus Range(28, 40).
    static const std::vector<CardCase> cases = {
        {"Birrock", BuildBirrockGpioCard, 80, 70, {11, 12, 29, 30, 39, 51, 52, 63, 69, 70},
         {{1, "ADC_OTR_A", PIN_DIR_INPUT}, {6, "ADC_DB[4]", PIN_DIR_INPUT}, {7, "ADC_DB[3]", PIN_DIR_INPUT},
          {19, "ADC_CLK_A", PIN_DIR_OUTPUT}, {20, "ADC_DA[0]", PIN_DIR_INPUT}, {36, "ADC_DA[13]", PIN_DIR_INPUT},
          {37, "POWER_ON", PIN_DIR_OUTPUT}, {40, "ADC_OEB_A", PIN_DIR_OUTPUT}, {41, "SMA_DAC4", PIN_DIR_INPUT},
          {43, "OSC_SMA_ADC4", PIN_DIR_INPUT}, {62, "DAC_DB[13]", PIN_DIR_OUTPUT},
          {77, "DAC_DB[0]", PIN_DIR_OUTPUT}, {80, "DAC_MODE", PIN_DIR_OUTPUT}},
         true},
        {"Ferrisk", BuildFerriskCard, 40, 21, Join({{3, 11, 12, 17, 18, 21}, Range(28, 40)}),
         {{1, "FERRISK_PIXCLK", PIN_DIR_INPUT}, {2, "FERRISK_D[11]", PIN_DIR_INPUT}, {4, "FERRISK_D[10]", PIN_DIR_INPUT},
          {16, "FERRISK_D[0]", PIN_DIR_INPUT}, {20, "FERRISK_RESET_N", PIN_DIR_OUTPUT},
          {26, "FERRISK_SDATA", PIN_DIR_INOUT}, {27, "FERRISK_SCLK", PIN_DIR_OUTPUT}},
         true},
        {"Hudrexa", BuildHudrexaCard, 40, 36, {11, 12, 29, 30},
         {{1, "HUDREXA_ADC_PENIRQ_n", PIN_DIR_INPUT}, {6, "HUDREXA_B[3]", PIN_DIR_OUTPUT},
          {9, "HUDREXA_B[0]", PIN_DIR_OUTPUT}, {16, "HUDREXA_B[4]", PIN_DIR_OUTPUT},
          {28, "HUDREXA_R[0]", PIN_DIR_OUTPUT}, {39, "HUDREXA_SCEN", PIN_DIR_OUTPUT},
          {40, "HUDREXA_SDA", PIN_DIR_INOUT}},
         true},
        {"Quivvel", BuildQuivvelCard, 40, 30, Join({{1, 3, 11, 12, 19, 20, 29, 30, 34, 40}}),
         {{2, "QUIVVEL_DCLK", PIN_DIR_OUTPUT}, {13, "QUIVVEL_R[7]", PIN_DIR_OUTPUT}, {24, "QUIVVEL_G[7]", PIN_DIR_OUTPUT},
          {23, "QUIVVEL_B[0]", PIN_DIR_OUTPUT}, {33, "QUIVVEL_B[7]", PIN_DIR_OUTPUT},
          {37, "QUIVVEL_TOUCH_I2C_SCL", PIN_DIR_OUTPUT}, {38, "QUIVVEL_TOUCH_I2C_SDA", PIN_DIR_INOUT},
          {39, "QUIVVEL_TOUCH_INT_n", PIN_DIR_INPUT}},
         true},
        {"Wystrane", [](TConnector* c, uint8_t) { BuildWystraneCard(c); }, 40, 28,
         Join({{10, 11, 12}, Range(29, 37)}),
         {{1, "WYSTRANE_ADC_PENIRQ_N", PIN_DIR_INPUT}, {5, "WYSTRANE_ADC_DCLK", PIN_DIR_OUTPUT},
          {9, "WYSTRANE_D[0]", PIN_DIR_OUTPUT}, {6, "WYSTRANE_D[3]", PIN_DIR_OUTPUT},
          {16, "WYSTRANE_D[4]", PIN_DIR_OUTPUT}, {27, "WYSTRANE_D[15]", PIN_DIR_OUTPUT},
          {15, "WYSTRANE_RS", PIN_DIR_OUTPUT}, {28, "WYSTRANE_CS_N", PIN_DIR_OUTPUT},
          {40, "WYSTRANE_LCD_ON", PIN_DIR_OUTPUT}},
         false},
        {"Quombrel", BuildQuombrelCard, 40, 33, {11, 12, 13, 14, 16, 29, 30},
         {{4, "G_SDA_SDI_SDIO", PIN_DIR_INOUT}, {15, "LCD_R[0]", PIN_DIR_OUTPUT}, {22, "LCD_R[5]", PIN_DIR_OUTPUT},
          {19, "LCD_R[4]", PIN_DIR_OUTPUT}, {20, "LCD_R[3]", PIN_DIR_OUTPUT}, {21, "DIM", PIN_DIR_OUTPUT}, {25, "LCD_G[0]", PIN_DIR_OUTPUT},
          {26, "G_CS_n", PIN_DIR_OUTPUT}, {33, "LCD_B[0]", PIN_DIR_OUTPUT}, {40, "LCD_B[5]", PIN_DIR_OUTPUT},
          {39, "LCD_DEN", PIN_DIR_OUTPUT}},
         true},
        {"Drovellin", [](TConnector* c, uint8_t) { BuildDrovellinCard(c); }, 40, 21,
         Join({Range(1, 5), Range(7, 14), {29, 30, 33, 36, 38, 40}}),
         {{6, "BEEP_OUT", PIN_DIR_OUTPUT}, {17, "INT1_A_OUT", PIN_DIR_INPUT}, {18, "INT2_A_OUT", PIN_DIR_INPUT},
          {25, "DRDY_M_OUT", PIN_DIR_OUTPUT}, {34, "L_ADDR_SEL", PIN_DIR_OUTPUT}, {39, "TEMP_SDA", PIN_DIR_INOUT}},
         false},
        {"Arduino", [](TConnector* c, uint8_t) { BuildArduinoDigitalCard(c); }, 40, 16,
         Join({{1, 2, 3, 11, 12}, Range(22, 40)}),
         {{4, "Arduino_IO[0]", PIN_DIR_INOUT}, {10, "Arduino_IO[6]", PIN_DIR_INOUT},
          {13, "Arduino_IO[7]", PIN_DIR_INOUT}, {21, "Arduino_IO[15]", PIN_DIR_INOUT}},
         false},
        {"Lurvetta default", [](TConnector* c, uint8_t) { BuildLurvettaGpioDefaultCard(c); }, 40, 36,
         {11, 12, 29, 30},
         {{1, "_IN[0]", PIN_DIR_INPUT}, {3, "_IN[1]", PIN_DIR_INPUT}, {2, "[0]", PIN_DIR_INOUT},
          {4, "[1]", PIN_DIR_INOUT}, {40, "[33]", PIN_DIR_INOUT}},
         false},
    };
    return cases;
}
}  // namespace

TEST(GpioCards, PositionsPinsAndSignals)
{
    for (const CardCase& c : Cases()) {
        SCOPED_TRACE(c.card);
        TConnector card("", "", CONNECTOR_NONE);
        // 37 is passed to check that the standard argument is carried onto the pins. Builders that
        // drop it must give every pin 3.3-V LVTTL instead.
        c.build(&card, 37);
        ASSERT_EQ(card.GetPinCount(), c.positions);
        EXPECT_EQ(card.GetActivePinCount(), c.pins);
        const std::set<int> empty(c.empty.begin(), c.empty.end());
        // The set removes duplicates, so this also fails if a position is listed twice.
        EXPECT_EQ(static_cast<int>(empty.size()), c.positions - c.pins) << "the case lists every empty position";
        for (int p = 1; p <= c.positions; ++p) {
            // Positions are 1-based but GetPin is 0-based; an empty position has no pin object.
            const TPin* pin = card.GetPin(p - 1);
            EXPECT_EQ(pin == nullptr, empty.count(p) == 1) << "position " << p;
            if (!pin)
                continue;
            // Each pin records its own 1-based header position.
            EXPECT_EQ(pin->GetPinIndex(), p);
            EXPECT_EQ(pin->GetIOStandard(), c.takesStandard ? 37 : IO_STD_3V3_LVTTL) << p;
            EXPECT_EQ(pin->GetI2CFlag(), 0) << p;
            EXPECT_EQ(pin->GetClock(), 0) << p;
            EXPECT_EQ(pin->GetLocation(), "") << p;
        }
        for (const Sample& s : c.samples) {
            const TPin* pin = card.GetPin(s.position - 1);
            ASSERT_NE(pin, nullptr) << s.position;
            EXPECT_EQ(pin->GetName(), s.name) << s.position;
            EXPECT_EQ(pin->GetDirection(), s.direction) << s.position;
        }
    }
}

TEST(GpioCards, BothQuivvelVersionsShareThePinoutAndOnlyTheStandardChanges)
{
    TConnector first("", "", CONNECTOR_NONE), second("", "", CONNECTOR_NONE), other("", "", CONNECTOR_NONE);
    BuildQuivvelCard(&first, 8);
    BuildQuivvel2Card(&second, 8);
    // The third map differs only in the standard passed, 6, to show that only the standard
    // changes.
    BuildQuivvel2Card(&other, 6);
    ASSERT_EQ(first.GetPinCount(), second.GetPinCount());
    for (int i = 0; i < first.GetPinCount(); ++i) {
        const TPin* a = first.GetPin(i);
        const TPin* b = second.GetPin(i);
        const TPin* c = other.GetPin(i);
        // Empty positions must match between the two builders.
        ASSERT_EQ(a == nullptr, b == nullptr) << i;
        if (!a)
            continue;
        EXPECT_EQ(a->GetName(), b->GetName());
        EXPECT_EQ(a->GetDirection(), b->GetDirection());
        EXPECT_EQ(b->GetName(), c->GetName());
        EXPECT_EQ(c->GetIOStandard(), 6);
    }
}

TEST(GpioCards, BuiltThroughTheDaughterBoardAndMappedWithAPrefix)
{
    // Dialogs are scripted and assertions throw for the daughter-board builds below.
    ScopedDialogScript dialogs;
    SetAssertionThrows(true);
    // The catalogue's connector type decides the master's size.
    const struct {
        uint8_t card;
        int positions;
        int pins;
    } cards[] = {{DAUGHTER_BIRROCK_GPIO, 80, 70}, {DAUGHTER_FERRISK, 40, 21}, {DAUGHTER_HUDREXA, 40, 36},
                 {DAUGHTER_QUIVVEL, 40, 30},      {DAUGHTER_WYSTRANE, 40, 28}, {DAUGHTER_QUIVVEL2, 40, 30},
                 {DAUGHTER_QUOMBREL, 40, 33},     {DAUGHTER_DROVELLIN, 40, 21}, {DAUGHTER_ARDUINO_DIGITAL, 40, 16}};
    for (const auto& c : cards) {
        SCOPED_TRACE(int(c.card));
        TDaughterBoard card;
        // Each card is built for MAINBOARD_TRESSOLIN with index 0 and the LVTTL standard.
        ASSERT_TRUE(card.Build(c.card, MAINBOARD_TRESSOLIN, 0, IO_STD_3V3_LVTTL));
        EXPECT_EQ(card.GetPinCount(), c.positions);
        EXPECT_EQ(card.GetActivePinCount(), c.pins);
        // 80-position cards report the GPIO80 type and all others GPIO40, which sizes the master
        // below.
        EXPECT_EQ(card.GetType(), c.positions == 80 ? CONNECTOR_GPIO80 : CONNECTOR_GPIO40);

        // The master gets one slot pin per position, with locations "L1" through "Ln", so the
        // merge can be checked position by position.
        TConnector master("M", "", card.GetType());
        for (int p = 1; p <= c.positions; ++p)
            master.AddPin(new TPin("", "L" + std::to_string(p), PIN_DIR_SLOT, IO_STD_SLOT));
        master.SetMaster(1);
        // Merges the card onto the master with the prefix "X_".
        ASSERT_TRUE(card.UpdateMasterConnector(&master, "X_"));
        for (int p = 1; p <= c.positions; ++p) {
            const TPin* cardPin = card.GetPin(p - 1);
            const TPin* merged = master.GetPin(p - 1);
            // Every position keeps the master's location.
            EXPECT_EQ(merged->GetLocation(), "L" + std::to_string(p));
            if (cardPin) {
                // Filled positions take the card's name with the prefix in front; empty positions
                // end with direction PIN_DIR_NONE.
                EXPECT_EQ(merged->GetName(), "X_" + cardPin->GetName()) << p;
            } else {
                EXPECT_EQ(merged->GetDirection(), PIN_DIR_NONE) << p;
            }
        }
        if (c.card == DAUGHTER_FERRISK) {
            // Ferrisk position 4, index 3, matches the sampled FERRISK_D[10] with the prefix
            // added.
            EXPECT_EQ(master.GetPin(3)->GetName(), "X_FERRISK_D[10]");
        }
    }
    // On the boards that use the PCI-X standard the header cards take it.
    TDaughterBoard onBoard9;
    // On MAINBOARD_GILVARRA the card takes the PCI-X standard even though LVTTL was requested.
    ASSERT_TRUE(onBoard9.Build(DAUGHTER_HUDREXA, MAINBOARD_GILVARRA, 0, IO_STD_3V3_LVTTL));
    EXPECT_EQ(onBoard9.GetPin(0)->GetIOStandard(), IO_STD_PCIX_3V0);
    SetAssertionThrows(false);
}
