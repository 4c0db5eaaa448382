/*
 * Checks the board definition that BuildPenvarraBoard builds from a PENVARRA_CONFIG record, with
 * no page or dialogs involved. Record fills a record whose component flags all share one value and
 * adds an optional HSMC card. Build hands that record to BuildPenvarraBoard on a fresh TMainBoard.
 * The tests read the connectors back in order: names, pin counts, device, clock periods and I/O
 * standards, the reference clock a card with transceivers adds, and the HSMC master connector. The
 * last test changes one field at a time and expects each change to fail a named consistency check.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generator/boards/cyclone5/CONFIG_PENVARRA.h"
#include "generator/core/DaughterBoard.h"
#include "tests/generator/boards/cyclone5/BoardTestSupport.h"

namespace {
// Flags goes to all ten listed component flags, so Record(1) turns them all on and Record(0) all
// off; every other field stays zeroed by the value initialisation.
PENVARRA_CONFIG Record(uint8_t flags, uint8_t card = 0)
{
    PENVARRA_CONFIG c{};
    c.BoardId = MAINBOARD_PENVARRA;
    // BoardId and Size must match the board, or BuildPenvarraBoard fails the checks that the last
    // test names.
    c.Size = sizeof(PENVARRA_CONFIG);
    for (uint8_t* flag : {&c.bOSC, &c.bLED, &c.bButton, &c.bSwitch, &c.bVGA, &c.bDDR3, &c.bAudio, &c.bIR,
                          &c.bSi5338, &c.bTemperature})
        *flag = flags;
    // Row 1 is a valid HSMC voltage row; rows outside 0 to 3 fail an assertion.
    c.nHsmcVoltage = 1;
    c.nHsmcDaughterId = card;
    return c;
}

// Each call builds onto a new board owned by the returned unique_ptr, so no test case sees
// connectors left by another.
std::unique_ptr<TMainBoard> Build(const PENVARRA_CONFIG& Config)
{
    auto board = std::make_unique<TMainBoard>();
    BuildPenvarraBoard(board.get(), Config);
    return board;
}

using PenvarraBoard = BoardDefinitionTest;
}  // namespace

TEST_F(PenvarraBoard, NoComponentsNoCardStillSetsTheDevice)
{
    const auto board = Build(Record(0));
    EXPECT_EQ(board->GetConnectorCount(), 0);
    ExpectDevice(*board, "Cyclone V", "5CSXFC6D6F31C8ES", 896, "8_H6", MAINBOARD_PENVARRA);
}

TEST_F(PenvarraBoard, EveryComponentInTheBoardsOrder)
{
    const auto board = Build(Record(1));
    // Each row gives a connector's name and pin count, then its first pin's name and location and
    // its last pin's; the row order is the order of GetConnector indices.
    ExpectConnectors(*board, {
        {"CLOCK", 4, "OSC_50_B3B", "AF14", "OSC_50_B8A", "K14"},
        {"LED", 4, "LED[0]", "AF10", "LED[3]", "AD7"},
        {"KEY", 5, "KEY[0]", "AE9", "RESET_n", "AD27"},
        {"SW", 4, "SW[0]", "W25", "SW[3]", "AC29"},
        {"Si5338", 2, "SI5338_SCL", "AE26", "SI5338_SDA", "AJ29"},
        {"Temperature", 4, "TEMP_CS_n", "AF8", "TEMP_SCLK", "AF9"},
        {"VGA", 29, "VGA_HS", "AD12", "VGA_B[7]", "AF29"},
        {"Audio", 7, "AUD_ADCLRCK", "AG30", "AUD_MUTE", "AD26"},
        {"I2C for Audio ", 2, "AUD_I2C_SCLK", "AH30", "AUD_I2C_SDAT", "AF30"},
        {"IR Receiver", 1, "IRDA_RXD", "AH2", "IRDA_RXD", "AH2"},
        {"SDRAM", 72, "DDR3_CK_p", "AA14", "DDR3_A[14]", "AG12"},
    });
    // Clocks by period; the standards that differ from 3.3-V LVTTL.
    const TConnector* clock = board->GetConnector(0);
    // All four CLOCK pins are clocks with period 20; the first two use 1.5 V and the other two 2.5
    // V.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(clock->GetPin(i)->GetClock(), 1);
        EXPECT_EQ(clock->GetPin(i)->GetClockPeriod(), 20);
        EXPECT_EQ(clock->GetPin(i)->GetIOStandard(), i < 2 ? IO_STD_1V5 : IO_STD_2V5);
    }
    // Connector 3 is SW, whose pins use 2.5 V, while connector 1, LED, keeps 3.3-V LVTTL.
    EXPECT_EQ(board->GetConnector(3)->GetPin(0)->GetIOStandard(), IO_STD_2V5);
    EXPECT_EQ(board->GetConnector(1)->GetPin(0)->GetIOStandard(), IO_STD_3V3_LVTTL);
    // Connector 10 is SDRAM; the four positions checked each have their own direction and
    // standard, from the differential strobe to a data line.
    const TConnector* ddr3 = board->GetConnector(10);
    ExpectPin(ddr3, 9, "DDR3_DQS_n[3]", PIN_DIR_INOUT, IO_STD_DIFF_SSTL15_I);
    ExpectPin(ddr3, 10, "DDR3_CKE", PIN_DIR_OUTPUT, IO_STD_SSTL15_I);
    ExpectPin(ddr3, 24, "DDR3_RZQ", PIN_DIR_INPUT, IO_STD_1V5);
    ExpectPin(ddr3, 25, "DDR3_DQ[0]", PIN_DIR_INOUT, IO_STD_SSTL15_I);
}

TEST_F(PenvarraBoard, ReferenceClockOnlyForACardWithTransceivers)
{
    const struct {
        const char* what;
        uint8_t osc, card;
        bool referenceClock;
    } cases[] = {
        {"default card with transceivers", 1, DAUGHTER_HSMC_DEFAULT_XCVR, true},
        {"default card", 1, DAUGHTER_HSMC_DEFAULT, false},
        {"no clock component", 0, DAUGHTER_HSMC_DEFAULT_XCVR, false},
    };
    // HSMC_REF_CLK_p needs both the clock flag and DAUGHTER_HSMC_DEFAULT_XCVR; it then joins CLOCK
    // as a fifth pin.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PENVARRA_CONFIG config = Record(0, c.card);
        config.bOSC = c.osc;
        const auto board = Build(config);
        const TConnector* clock = board->GetConnector(0);
        // With OSC off no CLOCK connector exists, so connector 0 is the card's HSMC connector and
        // there is no clock to inspect.
        ASSERT_EQ(clock->GetName(), c.osc ? "CLOCK" : "HSMC");
        if (!c.osc)
            continue;
        ASSERT_EQ(clock->GetPinCount(), c.referenceClock ? 5 : 4);
        if (c.referenceClock) {
            ExpectPin(clock, 4, "HSMC_REF_CLK_p", PIN_DIR_INPUT, 35);  // HCSL
            EXPECT_EQ(clock->GetPin(4)->GetLocation(), "P9");
            EXPECT_EQ(clock->GetPin(4)->GetClockPeriod(), 10);
        }
    }
}

TEST_F(PenvarraBoard, HsmcMasterLastWith116WiredPositions)
{
    const auto board = Build(Record(1, DAUGHTER_HSMC_DEFAULT));
    // HSMC is added after every component connector, so it is the last index.
    const TConnector* hsmc = board->GetConnector(board->GetConnectorCount() - 1);
    EXPECT_EQ(hsmc->GetName(), "HSMC");
    EXPECT_EQ(hsmc->GetDescription(), "HSMC connect to " + BoardName(DAUGHTER_HSMC_DEFAULT));
    EXPECT_EQ(hsmc->GetType(), CONNECTOR_HSMC);
    EXPECT_EQ(hsmc->GetConnectorId(), MASTER_HSMC);
    // The connector has one entry per HSMC position, 160 in all, but only 116 hold pins.
    ASSERT_EQ(hsmc->GetPinCount(), 160);
    EXPECT_EQ(hsmc->GetActivePinCount(), 116);
    const std::vector<std::pair<int, const char*>> wired = {{1, "H4"}, {34, "AA28"}, {39, "AD29"}, {40, "J14"},
                                                            {96, "AA26"}, {158, "G15"}};
    // Positions are 1-based and pin indices 0-based. For example, position 158 is pin 157 at G15,
    // a slot pin with an empty name.
    for (const auto& [position, location] : wired) {
        ExpectPin(hsmc, position - 1, "", PIN_DIR_SLOT, IO_STD_SLOT);
        EXPECT_EQ(hsmc->GetPin(position - 1)->GetLocation(), location) << position;
    }
    // Unwired positions have no pin at all: GetPin returns nullptr for them, not an empty pin.
    for (int position : {35, 38, 45, 46, 51, 52, 159, 160})
        EXPECT_EQ(hsmc->GetPin(position - 1), nullptr) << position;
}

TEST_F(PenvarraBoard, RecordsThatAreNotTheBoardsFailTheirChecks)
{
    // Each case changes one field of Record(1) and expects the named check in CONFIG_PENVARRA to
    // fail; voltage rows 4 and -1 reach a bare assertion rather than a named condition.
    ExpectConsistencyFailures<PENVARRA_CONFIG>(
        BuildPenvarraBoard, Record(1), "CONFIG_PENVARRA",
        {
            {"other board", [](PENVARRA_CONFIG& c) { c.BoardId = MAINBOARD_RALVESK; },
             "Config.BoardId == MAINBOARD_PENVARRA"},
            {"other size", [](PENVARRA_CONFIG& c) { c.Size = 408; }, "Config.Size == sizeof(PENVARRA_CONFIG)"},
            {"voltage row 4", [](PENVARRA_CONFIG& c) { c.nHsmcVoltage = 4; }, "Assertion failed: 0,"},
            {"voltage row -1", [](PENVARRA_CONFIG& c) { c.nHsmcVoltage = -1; }, "Assertion failed: 0,"},
        });
}
