/*
 * Tests BuildFeluvraBoard with FELUVRA_CONFIG records. The tests cover the device and the board's
 * byte-for-byte copy of the record, the component connectors in the board's order, the IO
 * standards, banks and clock periods that differ per pin, the single GPIO header master, and the
 * id and size checks. Record gives all thirteen component flags the same byte, sets HPS on its own
 * and places a card only on the first header. The record's second card byte and second prefix are
 * left for the tests that show they are copied but build nothing.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generator/boards/cyclone5/CONFIG_FELUVRA.h"
#include "tests/generator/boards/cyclone5/BoardTestSupport.h"

namespace {
// hps is set apart from the other flags, so Record(1) gives every component except HPS. card fills
// only nGpioDaughterId[0].
FELUVRA_CONFIG Record(uint8_t flags, uint8_t hps = 0, uint8_t card = 0)
{
    FELUVRA_CONFIG c{};
    c.BoardId = MAINBOARD_FELUVRA;
    c.Size = sizeof(FELUVRA_CONFIG);
    for (uint8_t* flag : {&c.bOSC, &c.bLED, &c.bButton, &c.bSwitch, &c.bVGA, &c.bHDMI, &c.bDDR3, &c.bAudio,
                          &c.bVideoIn, &c.bADC, &c.bSeg7, &c.bIR, &c.bPS2})
        *flag = flags;
    c.bHPS = hps;
    c.nGpioDaughterId[0] = card;
    return c;
}

using FeluvraBoard = BoardDefinitionTest;
}  // namespace

TEST_F(FeluvraBoard, DeviceAndRecordCopyWithReservedBytes)
{
    TMainBoard board;
    FELUVRA_CONFIG config = Record(0);
    // Sets the second card id and one byte inside the second prefix to non-zero values. The memcmp
    // below shows the board keeps them unchanged, even though no connector results from them.
    config.nGpioDaughterId[1] = 0x77;
    config.szGpioPrefixName[1][5] = 'x';
    BuildFeluvraBoard(&board, config);
    EXPECT_EQ(board.GetConnectorCount(), 0);
    ExpectDevice(board, "Cyclone V", "5CSEMA6F31C6", 896, "6", MAINBOARD_FELUVRA);
    // Compares all sizeof config bytes, so any field the builder changed in its copy would fail
    // here.
    EXPECT_EQ(std::memcmp(&board.m_FeluvraConfig, &config, sizeof config), 0);
}

TEST_F(FeluvraBoard, EveryComponentInTheBoardsOrder)
{
    TMainBoard board;
    // Record(1, 1) also ticks HPS, giving 15 connectors. The list follows the board's order, not
    // the alphabet: CLOCK comes before ADC.
    BuildFeluvraBoard(&board, Record(1, 1));
    ExpectConnectors(board, {
        {"CLOCK", 4, "CLOCK_50", "AF14", "CLOCK4_50", "K14"},
        {"ADC", 4, "ADC_CONVST", "AH2", "ADC_SCLK", "AJ1"},
        {"Audio", 6, "AUD_ADCDAT", "K7", "AUD_XCK", "G7"},
        {"I2C for Audio and Video-In", 2, "FPGA_I2C_SCLK", "J12", "FPGA_I2C_SDAT", "K12"},
        {"HDMI", 33, "HDMI_I2S0", "W22", "HDMI_TX_VS", "C8"},
        {"SEG7", 42, "HEX0[0]", "AK28", "HEX5[6]", "AG7"},
        {"DDR3", 72, "FPGA_DDR3_ADDR[0]", "AJ14", "FPGA_DDR3_WE_N", "AJ6"},
        {"HPS", 134, "HPS_CONV_USB_N", "", "HPS_USB_STP", ""},
        {"IR", 2, "IRDA_RXD", "AA30", "IRDA_TXD", "AB30"},
        {"KEY", 4, "KEY[0]", "AA13", "KEY[3]", "Y16"},
        {"LED", 10, "LEDR[0]", "AA12", "LEDR[9]", "AD9"},
        {"PS2", 4, "PS2_CLK", "AG2", "PS2_DAT2", "AH4"},
        {"SW", 10, "SW[0]", "AG11", "SW[9]", "AK2"},
        {"Video-In", 12, "TD_CLK27", "H15", "TD_VS", "A3"},
        {"VGA", 29, "VGA_B[0]", "B13", "VGA_VS", "D11"},
    });
}

// The standards that differ from 3.3-V LVTTL: pins in the 1.5 V banks, the
// clocks of two banks, the memories' SSTL pins.
TEST_F(FeluvraBoard, IOStandardsPerPin)
{
    TMainBoard board;
    BuildFeluvraBoard(&board, Record(1, 1));
    // Finds a connector by name, so the checks below do not depend on the order. An unknown name
    // records a failure and falls back to connector 0 so the test can go on.
    auto connector = [&](const std::string& name) {
        for (int i = 0; i < board.GetConnectorCount(); ++i)
            if (board.GetConnector(i)->GetName() == name)
                return board.GetConnector(i);
        ADD_FAILURE() << name;
        return board.GetConnector(0);
    };
    const TConnector* seg7 = connector("SEG7");
    for (int i = 0; i < 42; ++i) {
        // Index 0 is HEX0[0]. Indices 7 to 27 are HEX1 through HEX3, seven segments each, so 3 × 7
        // = 21 pins. That makes 22 of the 42 segment pins 1.5 V and the other 20 3.3-V LVTTL.
        const bool low = i == 0 || (i >= 7 && i < 28);  // HEX0[0], HEX1 to HEX3
        EXPECT_EQ(seg7->GetPin(i)->GetIOStandard(), low ? IO_STD_1V5 : IO_STD_3V3_LVTTL) << seg7->GetPin(i)->GetName();
    }
    // Every KEY pin and every SW pin uses the 1.5 V standard.
    for (const char* name : {"KEY", "SW"})
        for (int i = 0; i < connector(name)->GetPinCount(); ++i)
            EXPECT_EQ(connector(name)->GetPin(i)->GetIOStandard(), IO_STD_1V5) << name;
    const TConnector* clock = connector("CLOCK");
    // The four clock pins, in order, sit in banks 3B, 4A, 5B and 8A. The first two are 1.5 V and
    // the last two LVTTL, and all four have period 20.
    const uint8_t standards[] = {IO_STD_1V5, IO_STD_1V5, IO_STD_3V3_LVTTL, IO_STD_3V3_LVTTL};
    const char* banks[] = {"BANK 3B", "BANK 4A", "BANK 5B", "BANK 8A"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(clock->GetPin(i)->GetIOStandard(), standards[i]);
        EXPECT_EQ(clock->GetPin(i)->GetClockPeriod(), 20);
        EXPECT_EQ(clock->GetPin(i)->GetBank(), banks[i]);
    }
    const TConnector* ddr3 = connector("DDR3");
    // On DDR3, the clock pin is a differential output, the data pin a single-ended inout and the
    // strobe a differential inout.
    ExpectPin(ddr3, 20, "FPGA_DDR3_CK_N", PIN_DIR_OUTPUT, IO_STD_DIFF_SSTL15_I);
    ExpectPin(ddr3, 27, "FPGA_DDR3_DQ[0]", PIN_DIR_INOUT, IO_STD_SSTL15_I);
    ExpectPin(ddr3, 63, "FPGA_DDR3_DQS_P[0]", PIN_DIR_INOUT, IO_STD_DIFF_SSTL15_I);
    const TConnector* hps = connector("HPS");
    // As on the other boards, no HPS pin carries a location.
    for (int i = 0; i < hps->GetPinCount(); ++i)
        EXPECT_EQ(hps->GetPin(i)->GetLocation(), "") << hps->GetPin(i)->GetName();
    ExpectPin(hps, 1, "HPS_DDR3_ADDR[0]", PIN_DIR_OUTPUT, IO_STD_SSTL15_I);
    ExpectPin(hps, 101, "HPS_LCM_BK", PIN_DIR_INOUT, IO_STD_3V3_LVTTL);
    ExpectPin(hps, 107, "HPS_SPIM0_MISO", PIN_DIR_INPUT, IO_STD_3V3_LVTTL);
}

TEST_F(FeluvraBoard, TheHeaderMasterWhileACardIsChosen)
{
    TMainBoard board;
    // With no components and only a first-header card, the master is the board's only connector.
    // It is described as "GPIO connect to <card>", with no header number.
    BuildFeluvraBoard(&board, Record(0, 0, DAUGHTER_QUIVVEL));
    ASSERT_EQ(ConnectorNames(board), std::vector<std::string>{"GPIO"});
    const TConnector* m = board.GetConnector(0);
    EXPECT_EQ(m->GetDescription(), "GPIO connect to " + BoardName(DAUGHTER_QUIVVEL));
    EXPECT_EQ(m->GetType(), CONNECTOR_GPIO40);
    EXPECT_EQ(m->GetConnectorId(), MASTER_GPIO_0);
    EXPECT_EQ(m->IsMaster(), 1);
    ASSERT_EQ(m->GetPinCount(), 40);
    // 36 of the 40 positions are active, because positions 11, 12, 29 and 30 (indices 10, 11, 28
    // and 29) have no pin.
    EXPECT_EQ(m->GetActivePinCount(), 36);
    EXPECT_EQ(m->GetPin(0)->GetLocation(), "AA26");
    EXPECT_EQ(m->GetPin(39)->GetLocation(), "AF28");
    for (int p : {11, 12, 29, 30})
        EXPECT_EQ(m->GetPin(p - 1), nullptr) << p;

    // The reserved second card byte makes no master.
    FELUVRA_CONFIG reserved = Record(0);
    // A card in nGpioDaughterId[1] alone builds nothing, because the builder makes a master from
    // the first card byte only.
    reserved.nGpioDaughterId[1] = DAUGHTER_QUIVVEL;
    TMainBoard none;
    BuildFeluvraBoard(&none, reserved);
    EXPECT_EQ(none.GetConnectorCount(), 0);
}

TEST_F(FeluvraBoard, InconsistentRecordsFailTheirChecks)
{
    // Each mutation breaks either the board id or the size of an otherwise valid record, and the
    // quoted condition is the check expected to fail.
    ExpectConsistencyFailures<FELUVRA_CONFIG>(BuildFeluvraBoard, Record(1), "CONFIG_FELUVRA",
                                              {{"other board", [](FELUVRA_CONFIG& c) { c.BoardId = 21; },
                                                "Config.BoardId == MAINBOARD_FELUVRA"},
                                               {"other size", [](FELUVRA_CONFIG& c) { c.Size = 404; },
                                                "Config.Size == sizeof(FELUVRA_CONFIG)"}});
}
