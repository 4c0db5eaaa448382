/*
 * Checks that BuildZorlithBoard turns a ZORLITH_CONFIG into the Cyclone IV E device and its
 * connector rows, the clock periods, the order of the Ethernet pins, the VGA pins without a
 * location, the audio I2C connector's place after the EEPROM's, the GPIO and HSMC masters with
 * their missing and placeholder positions, and the board-id and size checks. Record builds a valid
 * record with one value in every flag from bOSC to bLCD and the two card ids given. Each test
 * builds a fresh TMainBoard.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generator/boards/cyclone2_4/CONFIG_ZORLITH.h"
#include "generator/core/DaughterBoard.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"
#include "tests/support/BoardExpectations.h"

namespace {
ZORLITH_CONFIG Record(uint8_t flags, uint8_t gpio = 0, uint8_t hsmc = 0)
{
    // Value-initialised, so the prefix and every field not set below start at zero.
    ZORLITH_CONFIG c{};
    c.BoardId = MAINBOARD_ZORLITH;
    c.Size = sizeof c;
    std::strcpy(c.szProjectName, "ZORLITH");
    // Sets every byte from bOSC through bLCD inclusive to flags, relying on those flags being
    // consecutive single-byte fields.
    std::memset(&c.bOSC, flags, &c.bLCD - &c.bOSC + 1);
    c.nGpioDaughterId = gpio;
    c.nHSMCDaughterId = hsmc;
    return c;
}

using ZorlithBoard = BoardDefinitionTest;
}  // namespace

TEST_F(ZorlithBoard, EveryComponentInConnectorOrder)
{
    TMainBoard board;
    BuildZorlithBoard(&board, Record(1));
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_ZORLITH);
    EXPECT_EQ(board.GetFamily(), "Cyclone IV E");
    EXPECT_EQ(board.GetDevice(), "EP4CE40F29C7");
    EXPECT_EQ(board.GetPinCount(), 0);  // no pin-count filter
    EXPECT_EQ(board.GetPackage(), "FBGA");
    EXPECT_EQ(board.GetSpeedGrade(), "");
    EXPECT_EQ(board.GetSpeedGradeNumber(), 7);
    const int lvttl = IO_STD_3V3_LVTTL, v25 = IO_STD_2V5;
    ASSERT_EQ(board.GetConnectorCount(), 18);
    // All 18 rows appear with every flag set; the standard is given per row where the rows carry
    // one.
    ExpectConnectorRows(board, {
        {"CLOCK", 3, "CLOCK_50", "Y2", "CLOCK_27", "AG15", lvttl},
        {"SMA", 1, "SMA_CLKIN", "AH14", "SMA_CLKIN", "AH14", lvttl},
        {"LED", 18, "LEDR[0]", "G19", "LEDG[7]", "G21", v25},
        {"KEY", 4, "KEY[0]", "M23", "KEY[3]", "R24", v25},
        {"SW", 10, "SW[0]", "AB28", "SW[9]", "AB25", v25},
        {"SEG7", 32, "HEX0_DP", "AF12", "HEX3[6]", "Y19", v25},
        {"RS232", 4, "UART_TXD", "G9", "UART_RTS", "J13", lvttl},
        {"PS2 for Keyboard and Mouse", 4, "PS2_KBDAT", "G6", "PS2_MSCLK", "F5", lvttl},
        {"SDCARD", 7, "SD_CMD", "AD14", "SD_DAT[3]", "AC14", lvttl},
        {"VGA", 35, "VGA_HS", "G13", "VGA_B[9]", "D12", lvttl},
        {"Audio", 6, "AUD_ADCLRCK", "C2", "AUD_BCLK", "F2", lvttl},
        {"I2C for EEPROM", 2, "EEP_I2C_CLK", "D14", "EEP_I2C_SDA", "E14", lvttl},
        {"I2C for Audio", 2, "I2C_SCLK", "B7", "I2C_SDAT", "A8", lvttl},
        {"Gigabit Ethernet", 23, "NET_CLK_25", "A14", "NET_LINK100", "C14", v25},
        {"SDRAM", 39, "DRAM_BA[0]", "U7", "DRAM_ADDR[12]", "Y7", lvttl},
        {"SRAM", 41, "SRAM_ADDR[0]", "AB7", "SRAM_WE_N", "AE8", lvttl},
        {"Flash", 37, "FL_ADDR[0]", "AG12", "FL_WP_N", "AE12", lvttl},
        {"LCD", 13, "LCD_DATA[0]", "L3", "LCD_ON", "L5", lvttl},
    });
    // Clocks by whole-nanosecond period, 1000 / MHz rounded down.
    const TConnector* clock = board.GetConnector(0);
    // Pins 0 and 1 run at 50 MHz (1000 / 50 = 20); pin 2, CLOCK_27, gives 1000 / 27 ≈ 37.04, kept
    // as 37. None of them has a frequency text.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(clock->GetPin(i)->GetClock(), 1);
        EXPECT_EQ(clock->GetPin(i)->GetClockFrequency(), "");
        EXPECT_EQ(clock->GetPin(i)->GetClockPeriod(), i == 2 ? 37 : 20);
    }
    // SMA_CLKIN is not marked as a clock, although it sits next to the clock pins.
    EXPECT_EQ(board.GetConnector(1)->GetPin(0)->GetClock(), 0);  // SMA_CLKIN
    // Ethernet: transmit and receive data alternate.
    const TConnector* net = board.GetConnector(13);
    // After NET_CLK_25 at index 0, TX_DATA[k] is at index 2k + 1 and RX_DATA[k] at 2k + 2, so
    // RX_DATA[3] is index 8.
    EXPECT_EQ(net->GetPin(1)->GetName(), "NET_TX_DATA[0]");
    EXPECT_EQ(net->GetPin(2)->GetName(), "NET_RX_DATA[0]");
    EXPECT_EQ(net->GetPin(2)->GetDirection(), PIN_DIR_INPUT);
    EXPECT_EQ(net->GetPin(8)->GetLocation(), "D21");  // NET_RX_DATA[3]
}

// The two lowest bits of each VGA colour reach no FPGA pin: ports without a
// location.
TEST_F(ZorlithBoard, VgaBitsWithoutLocation)
{
    // Only VGA is ticked, so it is the single connector at index 0.
    ZORLITH_CONFIG config = Record(0);
    config.bVGA = 1;
    TMainBoard board;
    BuildZorlithBoard(&board, config);
    ASSERT_EQ(board.GetConnectorCount(), 1);
    const TConnector* vga = board.GetConnector(0);
    ASSERT_EQ(vga->GetPinCount(), 35);
    std::vector<std::string> unplaced;
    for (int i = 0; i < vga->GetPinCount(); ++i)
        if (vga->GetPin(i)->GetLocation().empty())
            unplaced.push_back(vga->GetPin(i)->GetName());
    // Exactly these six VGA pins have no location, in row order; VGA_R[2] at index 7 is the first
    // placed red bit.
    EXPECT_EQ(unplaced, (std::vector<std::string>{"VGA_R[0]", "VGA_R[1]", "VGA_G[0]", "VGA_G[1]", "VGA_B[0]",
                                                  "VGA_B[1]"}));
    EXPECT_EQ(vga->GetPin(7)->GetName(), "VGA_R[2]");
    EXPECT_EQ(vga->GetPin(7)->GetLocation(), "E12");
}

// The audio codec brings its own I2C connector, which follows the EEPROM's.
TEST_F(ZorlithBoard, AudioI2cFollowsTheEeprom)
{
    // Audio alone brings its own I2C connector; the EEPROM alone brings only its I2C; with both,
    // the EEPROM's I2C sits between Audio and the audio I2C.
    const struct {
        uint8_t audio, eeprom;
        std::vector<std::string> names;
    } cases[] = {
        {1, 0, {"Audio", "I2C for Audio"}},
        {1, 1, {"Audio", "I2C for EEPROM", "I2C for Audio"}},
        {0, 1, {"I2C for EEPROM"}},
        {0, 0, {}},
    };
    for (const auto& c : cases) {
        ZORLITH_CONFIG config = Record(0);
        config.bAudio = c.audio;
        config.bEEPROM = c.eeprom;
        TMainBoard board;
        BuildZorlithBoard(&board, config);
        EXPECT_EQ(ConnectorNames(board), c.names);
    }
}

TEST_F(ZorlithBoard, MastersOfTheHeaderAndTheHsmcConnector)
{
    TMainBoard board;
    // GPIO card 13 and HSMC card 2, with every component flag clear.
    BuildZorlithBoard(&board, Record(0, 13, 2));
    ASSERT_EQ(board.GetConnectorCount(), 2);
    const TConnector* gpio = board.GetConnector(0);
    ExpectMaster(gpio, "GPIO", BoardName(13), CONNECTOR_GPIO40, MASTER_GPIO_0, 40, 36);
    EXPECT_EQ(gpio->GetPin(0)->GetLocation(), "AB22");
    EXPECT_EQ(gpio->GetPin(39)->GetLocation(), "AG26");
    // Positions are 1-based, so position p is pin p - 1; these positions have no pin.
    for (int p : {11, 12, 29, 30})
        EXPECT_EQ(gpio->GetPin(p - 1), nullptr) << p;

    const TConnector* hsmc = board.GetConnector(1);
    // The HSMC master has its own list of missing positions.
    ExpectMaster(hsmc, "HSMC", BoardName(2), CONNECTOR_HSMC, MASTER_HSMC, 160, 82);
    for (int p : {1, 33, 34, 38, 45, 46, 153, 154, 159, 160})
        EXPECT_EQ(hsmc->GetPin(p - 1), nullptr) << p;
    // These positions have a location but keep the slot direction and standard.
    const struct {
        int position;
        const char* location;
    } wired[] = {{39, "AD28"}, {44, "AF27"}, {47, "D27"}, {86, "L24"}, {155, "V23"}, {158, "Y28"}};
    for (const auto& w : wired) {
        const TPin* pin = hsmc->GetPin(w.position - 1);
        ASSERT_NE(pin, nullptr) << w.position;
        EXPECT_EQ(pin->GetLocation(), w.location);
        EXPECT_EQ(pin->GetDirection(), PIN_DIR_SLOT);
        EXPECT_EQ(pin->GetIOStandard(), IO_STD_SLOT);
    }

    TMainBoard hsmcOnly;
    // An HSMC card alone gives only the HSMC connector.
    BuildZorlithBoard(&hsmcOnly, Record(0, 0, 17));
    EXPECT_EQ(ConnectorNames(hsmcOnly), std::vector<std::string>{"HSMC"});
}

TEST_F(ZorlithBoard, RecordsOfAnotherBoardOrSizeFailTheirChecks)
{
    TMainBoard board;
    ZORLITH_CONFIG other = Record(1);
    // The id of another board trips the board-id check.
    other.BoardId = MAINBOARD_YARNOLT;
    ExpectConsistencyFailure([&] { BuildZorlithBoard(&board, other); }, "Config.BoardId == MAINBOARD_ZORLITH");
    ZORLITH_CONFIG size = Record(1);
    // Any size other than sizeof(ZORLITH_CONFIG) trips the size check.
    size.Size = 404;
    ExpectConsistencyFailure([&] { BuildZorlithBoard(&board, size); }, "Config.Size == sizeof(ZORLITH_CONFIG)");
}
