/*
 * Tests BuildCardFromTable, which expands rows into pins on a connector. Each row has a signal
 * list, a position list, a direction word and a standard. The connector type alone fixes the
 * number of positions, and only the positions named by some row get a pin. CardParameters supply
 * named standard codes and name text. A faulty table or set of tables raises a consistency failure
 * and leaves the connector with no positions at all.
 */
#include "generator/cards/CardBuilder.h"

#include "tests/generator/core/CoreTestSupport.h"

using CardBuilderTest = CoreTest;

namespace {
// One pin's expected name, direction, standard code and I2C flag at a 1-based position.
struct Expected {
    int position;
    const char* name;
    uint8_t direction;
    uint8_t standard;
    uint8_t i2c;
};

// Also checks that each pin reports its own position and has an empty location.
void ExpectPins(const TConnector& card, std::initializer_list<Expected> pins)
{
    for (const Expected& e : pins) {
        const TPin* pin = card.GetPin(e.position - 1);
        ASSERT_NE(pin, nullptr) << e.position;
        EXPECT_EQ(pin->GetName(), e.name) << e.position;
        EXPECT_EQ(pin->GetDirection(), e.direction) << e.position;
        EXPECT_EQ(pin->GetIOStandard(), e.standard) << e.position;
        EXPECT_EQ(pin->GetI2CFlag(), e.i2c) << e.position;
        EXPECT_EQ(pin->GetPinIndex(), e.position);
        EXPECT_EQ(pin->GetLocation(), "");
    }
}
}  // namespace

TEST_F(CardBuilderTest, ExpandsTheNotation)
{
    // "1-29/4" steps by 4: 1, 5, ..., 29 gives eight positions, with L_P[7] at 1 and L_P[0] at 29.
    // "40-38" runs downward: 40, 39, 38. A trailing "(I2C)" sets the flag. "100, 102-106/2" gives
    // 100, 102, 104, 106, matched in order with CLK, D[0], D[1] and E.
    const CardPinRow rows[] = {
        {"L_P[7]..L_P[0]", "1-29/4", "output", "xcvrIoStd"},
        {"GPIO1_0..GPIO1_2", "40-38", "inout", "8"},
        {"SDA, SCL", "33, 34", "inout", "i2cIoStd (I2C)"},
        {"CLK, D[0]..D[1], E", "100, 102-106/2", "input", "20"},
    };
    TConnector card("", "", CONNECTOR_NONE);
    // {rows} is a list of tables. The named standards resolve "xcvrIoStd" to 34 and "i2cIoStd" to
    // 3.
    BuildCardFromTable(&card, CONNECTOR_HSMC, {rows}, CardParameters().Standard("xcvrIoStd", 34).Standard("i2cIoStd", 3));

    ASSERT_EQ(card.GetPinCount(), 160);
    // Each signal becomes one active pin: 17 in all.
    EXPECT_EQ(card.GetActivePinCount(), 8 + 3 + 2 + 4);
    ExpectPins(card, {
                         {1, "L_P[7]", PIN_DIR_OUTPUT, 34, 0},
                         {5, "L_P[6]", PIN_DIR_OUTPUT, 34, 0},
                         {29, "L_P[0]", PIN_DIR_OUTPUT, 34, 0},
                         {40, "GPIO1_0", PIN_DIR_INOUT, 8, 0},
                         {38, "GPIO1_2", PIN_DIR_INOUT, 8, 0},
                         {33, "SDA", PIN_DIR_INOUT, 3, 1},
                         {34, "SCL", PIN_DIR_INOUT, 3, 1},
                         {100, "CLK", PIN_DIR_INPUT, 20, 0},
                         {102, "D[0]", PIN_DIR_INPUT, 20, 0},
                         {104, "D[1]", PIN_DIR_INPUT, 20, 0},
                         {106, "E", PIN_DIR_INPUT, 20, 0},
                     });
    // 2 lies between steps, 30 is past 29, 101 and 103 are skipped by the step of 2, and 160 is
    // the last HSMC position.
    for (int position : {2, 30, 101, 103, 160})  // named by no row
        EXPECT_EQ(card.GetPin(position - 1), nullptr) << position;
}

TEST_F(CardBuilderTest, YieldsOneEntryPerPositionOfTheConnectorType)
{
    const CardPinRow oneSignal[] = {{"A", "1", "inout", "8"}};
    const struct {
        uint8_t type;
        int count;
    } cases[] = {{CONNECTOR_GPIO40, 40}, {CONNECTOR_GPIO80, 80}, {CONNECTOR_HSMC, 160}, {CONNECTOR_KOBRENN, 180},
                 {CONNECTOR_DDR2_SODIMM, 200}, {CONNECTOR_DDR3_SODIMM, 204}, {CONNECTOR_FMC_HPC, 400}};
    // One signal at position 1 must still give the type's full number of positions, all but one of
    // them empty.
    for (const auto& c : cases) {
        TConnector card("", "", CONNECTOR_NONE);
        BuildCardFromTable(&card, c.type, {oneSignal});
        EXPECT_EQ(card.GetPinCount(), c.count) << int(c.type);
        EXPECT_EQ(card.GetActivePinCount(), 1) << int(c.type);
    }
}

TEST_F(CardBuilderTest, NameParametersAreInsertedAsTheyStand)
{
    const CardPinRow rows[] = {{"{base}[0]..{base}[1]", "1-2", "inout", "8"}};
    TConnector card("", "", CONNECTOR_NONE);
    // The text value is inserted verbatim: its braces and ".." are not expanded again.
    BuildCardFromTable(&card, CONNECTOR_GPIO40, {rows}, CardParameters().Text("base", "X{y}..Z[9]"));
    EXPECT_EQ(card.GetPin(0)->GetName(), "X{y}..Z[9][0]");
    EXPECT_EQ(card.GetPin(1)->GetName(), "X{y}..Z[9][1]");
}

TEST_F(CardBuilderTest, RefusesFaultyTables)
{
    const CardPinRow good = {"A", "1", "inout", "8"};
    const CardPinRow faulty[] = {
        {"B", "1", "inout", "8"},                   // position 1 placed twice (with the good row)
        {"B[0]..B[3]", "2-4", "inout", "8"},        // four signals on three positions
        {"B, C", "2", "inout", "8"},                // two signals on one position
        {"B", "41", "inout", "8"},                  // outside the header
        {"B", "0", "inout", "8"},                   // positions count from 1
        {"B", "2", "both", "8"},                    // no such direction
        {"B", "2", "inout", "ioStd"},               // no value given for the standard
        {"B", "2", "inout", "300"},                 // not an 8-bit code
        {"B", "2-9/3", "inout", "8"},               // the step does not reach 9
        {"B[0]..C[3]", "2-5", "inout", "8"},        // a bus needs one base name
        {"B", "2-", "inout", "8"},                  // half a range
        {"{base}", "2", "inout", "8"},              // no value for the name
        {"B, , C", "2-4", "inout", "8"},            // an empty name
    };
    // Each faulty row is paired with the good row, so the first row alone would build.
    for (const CardPinRow& row : faulty) {
        const CardPinRow table[] = {good, row};
        TConnector card("", "", CONNECTOR_NONE);
        EXPECT_CONSISTENCY_FAILURE(BuildCardFromTable(&card, CONNECTOR_GPIO40, {table}), "CardBuilder");
        // A refused table leaves the connector without any positions, not with a partial card.
        EXPECT_EQ(card.GetPinCount(), 0) << row.Signals << " | " << row.Positions;
    }
    // A doubled position across two tables taken together.
    const CardPinRow first[] = {{"A", "7", "inout", "8"}};
    const CardPinRow second[] = {{"B", "7", "input", "8"}};
    TConnector card("", "", CONNECTOR_NONE);
    // Positions are checked across all tables together, not per table.
    EXPECT_CONSISTENCY_FAILURE(BuildCardFromTable(&card, CONNECTOR_GPIO40, {first, second}), "CardBuilder");
    EXPECT_EQ(card.GetPinCount(), 0);
}
