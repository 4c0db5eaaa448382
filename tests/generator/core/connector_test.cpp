/*
 * Tests TConnector's pin list and the two free functions about connectors. A connector stores pin
 * pointers by zero-based index, null entries included, and range-checks access with an Exception.
 * ConnectorTypeName turns the type codes 1..8 into display names. KobrennToHsmcPin maps 1-based
 * Kobrenn positions onto HSMC positions, returning -1 where there is none.
 */
#include "generator/core/Connector.h"

#include <set>

#include "platform/base/Exception.h"
#include "tests/generator/core/CoreTestSupport.h"

using ConnectorTest = CoreTest;

TEST_F(ConnectorTest, CountsPositionsAndUsedPins)
{
    // A fresh connector has no pins, is not a master and has daughter type 0.
    TConnector connector("GPIO_0", "", CONNECTOR_GPIO40);
    EXPECT_EQ(connector.GetPinCount(), 0);
    EXPECT_EQ(connector.GetActivePinCount(), 0);
    EXPECT_EQ(connector.IsMaster(), 0);
    EXPECT_EQ(connector.GetDaughterType(), 0);

    connector.AddPin(nullptr);
    connector.AddPin(new TPin("", "A1", PIN_DIR_SLOT, IO_STD_SLOT));
    connector.AddPin(new TPin("X", "A2", PIN_DIR_NONE, 8));
    connector.AddPin(new TPin("Y", "A3", PIN_DIR_INPUT, 8));
    // GetPinCount counts every entry, the null one included, while GetActivePinCount reports only
    // 2 of these 4.
    EXPECT_EQ(connector.GetPinCount(), 4);
    EXPECT_EQ(connector.GetActivePinCount(), 2);
    // GetPin is zero-based. A null entry comes back as nullptr, but an index outside 0..count-1 on
    // either side throws.
    EXPECT_EQ(connector.GetPin(0), nullptr);
    EXPECT_EQ(connector.GetPin(3)->GetName(), "Y");
    EXPECT_THROW(connector.GetPin(4), Exception);
    EXPECT_THROW(connector.GetPin(-1), Exception);

    // ClearPins empties the list, so both counts return to 0.
    connector.ClearPins();
    EXPECT_EQ(connector.GetPinCount(), 0);
    EXPECT_EQ(connector.GetActivePinCount(), 0);
}

TEST_F(ConnectorTest, TypeNames)
{
    const struct {
        uint8_t type;
        const char* name;
    } cases[] = {
        {1, "HSMC"}, {2, "KOBRENN"}, {3, "GPIO"}, {4, "GPIO"}, {5, "DDR2 SODIMM"},
        {6, "DDR3 SODIMM"}, {7, "FMC HPC"}, {8, "FMC LPC"},
    };
    // Codes 3 and 4 share the name "GPIO". Codes outside 1..8 fail the "Connector" consistency
    // check instead of returning text.
    for (const auto& c : cases)
        EXPECT_EQ(ConnectorTypeName(c.type), c.name) << int(c.type);
    EXPECT_CONSISTENCY_FAILURE(ConnectorTypeName(0), "Connector");
    EXPECT_CONSISTENCY_FAILURE(ConnectorTypeName(9), "Connector");
}

TEST_F(ConnectorTest, KobrennToHsmcPositions)
{
    const struct {
        int kobrenn, hsmc;
    } cases[] = {
        {1, -1}, {2, 160}, {3, 157}, {4, 158}, {5, 155}, {6, 156}, {7, -1}, {8, -1}, {9, 151}, {12, 150},
        {117, 43}, {118, 44}, {119, 41}, {120, 42}, {121, -1}, {122, -1}, {123, -1}, {130, -1},
        {131, 33}, {132, 34}, {133, -1}, {180, -1}, {0, -1}, {181, -1}, {-5, -1},
    };
    // Adjacent Kobrenn pairs land on swapped HSMC pairs: 3 gives 157 and 4 gives 158, while 5
    // gives 155. Positions outside 1..180, and some inside it, give -1.
    for (const auto& c : cases)
        EXPECT_EQ(KobrennToHsmcPin(c.kobrenn), c.hsmc) << c.kobrenn;

    // 83 positions reach HSMC 33, 34, 160 and the first four of every group of
    // six from 41 to 160, each exactly once.
    std::multiset<int> reached;
    for (int p = 1; p <= 180; ++p) {
        if (KobrennToHsmcPin(p) > 0)
            reached.insert(KobrennToHsmcPin(p));
    }
    // The groups start at 41, 47, ..., 155, which is 20 groups of four, making 80 positions.
    // Adding 33, 34 and 160 gives 83.
    std::multiset<int> expected = {33, 34, 160};
    for (int group = 41; group <= 155; group += 6) {
        for (int k = 0; k < 4; ++k)
            expected.insert(group + k);
    }
    // Comparing multisets, not sets, proves no HSMC position is reached by two Kobrenn positions.
    EXPECT_EQ(reached.size(), 83u);
    EXPECT_EQ(reached, expected);
}
