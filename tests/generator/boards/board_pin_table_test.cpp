/*
 * Tests BuildComponentConnector and BuildMasterConnector: bus signals expand into one pin per
 * index in the order written, locations pair with those pins in turn, and faulty rows or fixed
 * positions throw AssertionFailure. The fixture makes assertions throw for each test and turns
 * that off again afterwards, so a failed check can be caught as an exception.
 */
#include <gtest/gtest.h>

#include <string>

#include "generator/boards/BoardPinTable.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"

namespace {
class BoardPinTableTest : public ::testing::Test {
protected:
    void SetUp() override { SetAssertionThrows(true); }
    void TearDown() override { SetAssertionThrows(false); }
    ScopedDialogScript dialogs;
};
}  // namespace

TEST_F(BoardPinTableTest, RowsGiveStandardsClocksBanksAndPinsWithoutLocation)
{
    const BoardPinRow rows[] = {
        {"CLK_A", PIN_DIR_INPUT, "M9", "50.0 MHz"},
        {.Signal = "CLK_B", .Direction = PIN_DIR_INPUT, .Locations = "A1", .ClockPeriod = 8},
        {.Signal = "HEX0[0]", .Direction = PIN_DIR_OUTPUT, .Locations = "W17", .IOStandard = IO_STD_1V5},
        {"HEX0[2..1]", PIN_DIR_OUTPUT, "V18 AG17"},
        {.Signal = "HPS_D[0..2]", .Direction = PIN_DIR_INOUT, .Locations = nullptr, .Bank = "6A"},
    };
    // Rows that give no standard take the default passed here, so only HEX0[0] keeps IO_STD_1V5 in
    // the expectations.
    const auto c = BuildComponentConnector("MIX", rows, IO_STD_3V3_LVTTL);
    // Eight pins come from 1 + 1 + 1 + 2 + 3: each range yields one pin per index.
    ASSERT_EQ(c->GetPinCount(), 8);
    struct Expected {
        const char* name;
        const char* location;
        uint8_t standard;
        uint8_t clock;
        const char* frequency;
        int period;
        const char* bank;
    };
    // HEX0[2..1] counts down, taking V18 for index 2 and AG17 for index 1; a null Locations gives
    // empty locations, and either a frequency or a period on its own marks a clock.
    const Expected expected[] = {
        {"CLK_A", "M9", IO_STD_3V3_LVTTL, 1, "50.0 MHz", 0, ""},
        {"CLK_B", "A1", IO_STD_3V3_LVTTL, 1, "", 8, ""},
        {"HEX0[0]", "W17", IO_STD_1V5, 0, "", 0, ""},
        {"HEX0[2]", "V18", IO_STD_3V3_LVTTL, 0, "", 0, ""},
        {"HEX0[1]", "AG17", IO_STD_3V3_LVTTL, 0, "", 0, ""},
        {"HPS_D[0]", "", IO_STD_3V3_LVTTL, 0, "", 0, "6A"},
        {"HPS_D[1]", "", IO_STD_3V3_LVTTL, 0, "", 0, "6A"},
        {"HPS_D[2]", "", IO_STD_3V3_LVTTL, 0, "", 0, "6A"},
    };
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const TPin* pin = c->GetPin(i);
        EXPECT_EQ(pin->GetName(), expected[i].name);
        EXPECT_EQ(pin->GetLocation(), expected[i].location);
        EXPECT_EQ(pin->GetIOStandard(), expected[i].standard);
        EXPECT_EQ(pin->GetClock(), expected[i].clock);
        EXPECT_EQ(pin->GetClockFrequency(), expected[i].frequency);
        EXPECT_EQ(pin->GetClockPeriod(), expected[i].period);
        EXPECT_EQ(pin->GetBank(), expected[i].bank);
    }
}

TEST_F(BoardPinTableTest, AFaultyRowIsNamedInTheFailure)
{
    struct Case {
        BoardPinRow row;
        const char* problem;
    };
    // Each problem text must appear in the failure together with "{" and the signal, so the
    // message names the faulty row; LEDR[0..3] has four pins but only three locations.
    const Case cases[] = {
        {{"LEDR[0..3]", PIN_DIR_OUTPUT, "A1 A2 A3"}, "3 locations for 4 pins"},
        {{"LEDR[0..x]", PIN_DIR_OUTPUT, "A1"}, "bad bus"},
        {{"LEDR0..3]", PIN_DIR_OUTPUT, "A1"}, "bad bus"},
        {{"", PIN_DIR_OUTPUT, "A1"}, "empty signal name"},
        {{"CLK", PIN_DIR_INPUT, "A1", "50.0 MHz", 20}, "not both"},
        {{.Signal = "X", .Direction = PIN_DIR_INPUT, .Locations = "A1", .IOStandard = 49}, "bad I/O standard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        try {
            // One row per call, so any throw belongs to that row.
            BuildComponentConnector("BAD", std::span(&c.row, 1), IO_STD_3V3_LVTTL);
            ADD_FAILURE() << "accepted";
        } catch (const AssertionFailure& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find(std::string("{") + c.row.Signal), std::string::npos) << text;
            EXPECT_NE(text.find(c.problem), std::string::npos) << text;
        }
    }
}

TEST_F(BoardPinTableTest, FixedHeaderPositionsKeepTheirDirectionAndStandard)
{
    const FixedPosition fixed[] = {{1, PIN_DIR_INPUT, IO_STD_3V3_LVTTL}, {4, PIN_DIR_INPUT, IO_STD_1V5}};
    // Five positions come from "A1 B1 - C1 D1", and the "-" leaves position 3 without a pin. Fixed
    // positions are 1-based, so 1 and 4 map to pins 0 and 3, and the rest stay slot placeholders.
    const auto c = BuildMasterConnector("H", "H connect to X", CONNECTOR_GPIO40, MASTER_GPIO_0, 5, {"A1 B1 - C1 D1"},
                                        fixed);
    EXPECT_EQ(c->GetPin(0)->GetDirection(), PIN_DIR_INPUT);
    EXPECT_EQ(c->GetPin(0)->GetIOStandard(), IO_STD_3V3_LVTTL);
    EXPECT_EQ(c->GetPin(1)->GetDirection(), PIN_DIR_SLOT);
    EXPECT_EQ(c->GetPin(1)->GetIOStandard(), IO_STD_SLOT);
    EXPECT_EQ(c->GetPin(2), nullptr);
    EXPECT_EQ(c->GetPin(3)->GetDirection(), PIN_DIR_INPUT);
    EXPECT_EQ(c->GetPin(3)->GetIOStandard(), IO_STD_1V5);
    EXPECT_EQ(c->GetPin(3)->GetLocation(), "C1");

    // Position 0, position 3 (the dash), and position 6 (beyond the five positions) are each
    // rejected.
    for (int position : {0, 3, 6}) {
        const FixedPosition bad[] = {{position, PIN_DIR_INPUT, IO_STD_1V5}};
        EXPECT_THROW(BuildMasterConnector("H", "", CONNECTOR_GPIO40, MASTER_GPIO_0, 5, {"A1 B1 - C1 D1"}, bad),
                     AssertionFailure)
            << position;
    }
}
