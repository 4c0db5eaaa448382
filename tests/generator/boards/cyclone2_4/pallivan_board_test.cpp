/*
 * Checks the Pallivan board definition that BuildPallivanBoard builds from a PALLIVAN_CONFIG
 * record, using the shared header_pair helpers. It follows the Ormisk tests but has one TV
 * decoder. So the shared I2C bus has just two possible users, and only CLOCK_50 and CLOCK_27 count
 * as clocks. The tests cover the device-only case, the full connector list in board order with
 * chosen pin directions, the bus naming, the header masters and the record's consistency checks.
 */
#include <gtest/gtest.h>

#include "generator/boards/cyclone2_4/CONFIG_PALLIVAN.h"
#include "tests/generator/boards/cyclone2_4/HeaderPairBoards.h"

namespace {
using namespace header_pair;
using R = PALLIVAN_CONFIG;

// Adds nothing to HeaderPairBoard; it only gives the Pallivan tests their own suite name.
class PallivanBoard : public HeaderPairBoard {};

TEST_F(PallivanBoard, NoComponentsNoCardsStillSetsTheDevice)
{
    // 672 pins and speed grade 6, matching the "F672" and "C6" in the part name.
    ExpectDeviceOnly<R>(BuildPallivanBoard, {"Cyclone II", "EP2C35F672C6", 672, 6});
}

// The connectors come in the board's order, not in the record's; only the two
// board clocks are clocks (EXT_CLOCK and TD_CLK27 are plain inputs).
TEST_F(PallivanBoard, EveryComponentInTheBoardsOrder)
{
    // Rows as in the other header-pair tests: flag offset, connector name, pin count, and the
    // first and last pin with their locations. The I2C row shares bAudio's offset, so it appears
    // only when Audio is ticked in this full record.
    const Connector expected[] = {
        {offsetof(R, bOSC), {"CLOCK", 2, "CLOCK_50", "N2", "CLOCK_27", "D13"}},
        {offsetof(R, bSma), {"Sma", 1, "EXT_CLOCK", "P26", "EXT_CLOCK", "P26"}},
        {offsetof(R, bLED), {"LED", 27, "LEDR[0]", "AE23", "LEDG[8]", "Y12"}},
        {offsetof(R, bButton), {"KEY", 4, "KEY[0]", "G26", "KEY[3]", "W26"}},
        {offsetof(R, bSwitch), {"SW", 18, "SW[0]", "N25", "SW[17]", "V2"}},
        {offsetof(R, bSeg7), {"SEG7", 56, "HEX0_D[0]", "AF10", "HEX7_D[6]", "N9"}},
        {offsetof(R, bLCD), {"LCD", 13, "LCD_DATA[0]", "J1", "LCD_ON", "L4"}},
        {offsetof(R, bRS232), {"RS232", 2, "UART_TXD", "B25", "UART_RXD", "C25"}},
        {offsetof(R, bPS2), {"PS2", 2, "PS2_CLK", "D26", "PS2_DAT", "C24"}},
        {offsetof(R, bSDCARD), {"SDCARD", 4, "SD_CMD", "Y21", "SD_DAT3", "AC23"}},
        {offsetof(R, bVGA), {"VGA", 35, "VGA_HS", "A7", "VGA_B[9]", "B12"}},
        {offsetof(R, bAudio), {"Audio", 6, "AUD_ADCLRCK", "C5", "AUD_BCLK", "B4"}},
        {offsetof(R, bAudio), {"I2C for Audio and Tv-Decode", 2, "I2C_SCLK", "A6", "I2C_SDAT", "B6"}},
        {offsetof(R, bEthernet), {"Ethernet", 23, "ENET_CLK", "B24", "ENET_DATA[15]", "D18"}},
        {offsetof(R, bTvDecode), {"TV Decoder", 12, "TD_HS", "D5", "TD_DATA[7]", "C7"}},
        {offsetof(R, bUSB), {"USB OTG", 30, "OTG_ADDR[0]", "K7", "OTG_DATA[15]", "K8"}},
        {offsetof(R, bIR), {"IR", 2, "IRDA_TXD", "AE24", "IRDA_RXD", "AE25"}},
        {offsetof(R, bSDRAM), {"SDRAM", 38, "DRAM_BA[0]", "AE2", "DRAM_ADDR[11]", "V5"}},
        {offsetof(R, bSRAM), {"SRAM", 39, "SRAM_ADDR[0]", "AE4", "SRAM_CE_N", "AC11"}},
        {offsetof(R, bFlash), {"Flash", 34, "FL_ADDR[0]", "AC18", "FL_WE_N", "AA17"}},
    };
    // 350 is the sum of the 20 rows' pin counts (2+1+27+4+18+56+...+38+39+34).
    ExpectConnectors<R>(BuildPallivanBoard, expected, 350, {{"CLOCK_50", 20}, {"CLOCK_27", 37}});
    // The directions listed include TD_RESET as an output, and the LCD data, the I2C data and
    // OTG_LSPEED as inout.
    ExpectDirections<R>(BuildPallivanBoard, {{"EXT_CLOCK", PIN_DIR_INPUT},
                                             {"TD_CLK27", PIN_DIR_INPUT},
                                             {"TD_RESET", PIN_DIR_OUTPUT},
                                             {"TD_DATA[0]", PIN_DIR_INPUT},
                                             {"ENET_INT", PIN_DIR_INPUT},
                                             {"OTG_DREQ[1]", PIN_DIR_INPUT},
                                             {"OTG_LSPEED", PIN_DIR_INOUT},
                                             {"LCD_DATA[7]", PIN_DIR_INOUT},
                                             {"I2C_SDAT", PIN_DIR_INOUT},
                                             {"VGA_BLANK", PIN_DIR_OUTPUT}});
}

// The audio codec and the TV decoder share one I2C bus, named after those of
// them that are ticked, in the audio codec's place.
TEST_F(PallivanBoard, SharedI2cBusIsNamedAfterItsUsers)
{
    // All four combinations of the audio and TV decoder flags, each with the connector names
    // expected in order.
    const struct {
        uint8_t audio, tv;
        std::vector<std::string> names;
    } cases[] = {
        {0, 0, {"VGA", "Ethernet"}},
        {1, 0, {"VGA", "Audio", "I2C for Audio", "Ethernet"}},
        {0, 1, {"VGA", "I2C for Tv-Decode", "Ethernet", "TV Decoder"}},
        {1, 1, {"VGA", "Audio", "I2C for Audio and Tv-Decode", "Ethernet", "TV Decoder"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.audio) << int(c.tv));
        // VGA and Ethernet bracket the bus, which sits in Audio's place. With only the TV decoder
        // ticked, the bus still comes before Ethernet while "TV Decoder" comes after it.
        R record = Record<R>(0);
        record.bVGA = record.bEthernet = 1;
        record.bAudio = c.audio;
        record.bTvDecode = c.tv;
        EXPECT_EQ(Names<R>(BuildPallivanBoard, record), c.names);
    }
}

TEST_F(PallivanBoard, HeaderMasters)
{
    // Two header masters, each given by a pair of locations.
    ExpectHeaderMasters<R>(BuildPallivanBoard, {{"D25", "L19"}, {"K25", "W23"}});
}

TEST_F(PallivanBoard, InconsistentRecordsFailTheirChecks)
{
    // The check texts for a foreign board id and for a wrong size.
    ExpectConsistencyFailures<R>(BuildPallivanBoard, "CONFIG_PALLIVAN", "Config.BoardId == MAINBOARD_PALLIVAN",
                                 "Config.Size == sizeof(PALLIVAN_CONFIG)");
}
}  // namespace
