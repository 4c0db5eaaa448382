/*
 * Checks that BuildVostrelBoard turns a VOSTREL_CONFIG record into the device, the connectors, the
 * clock periods, chosen pin directions and the header masters, through the header-pair helpers
 * with R as the record type. Each expected connector row is paired with the offset of the record
 * flag that brings it, and the rows must appear in the listed board order. A record with a wrong
 * board id or a wrong size must trip the check whose text is named.
 */
#include <gtest/gtest.h>

#include "generator/boards/cyclone2_4/CONFIG_VOSTREL.h"
#include "tests/generator/boards/cyclone2_4/HeaderPairBoards.h"

namespace {
using namespace header_pair;
using R = VOSTREL_CONFIG;

class VostrelBoard : public HeaderPairBoard {};

TEST_F(VostrelBoard, NoComponentsNoCardsStillSetsTheDevice)
{
    // An empty record still gives the family, device, pin count and speed grade listed.
    ExpectDeviceOnly<R>(BuildVostrelBoard, {"Cyclone II", "EP2C20F484C7", 484, 7});
}

// The connectors come in the board's order, not in the record's; the clocks
// have whole-nanosecond periods (41 for 24 MHz).
TEST_F(VostrelBoard, EveryComponentInTheBoardsOrder)
{
    // Each row gives the flag's offset, then the connector's name and pin count, and its first and
    // last signals with their locations.
    const Connector expected[] = {
        {offsetof(R, bOSC), {"CLOCK", 5, "CLOCK_50", "L1", "CLOCK_24[1]", "A12"}},
        {offsetof(R, bSma), {"Sma", 1, "EXT_CLOCK", "M21", "EXT_CLOCK", "M21"}},
        {offsetof(R, bLED), {"LED", 18, "LEDR[0]", "R20", "LEDG[7]", "Y21"}},
        {offsetof(R, bButton), {"KEY", 4, "KEY[0]", "R22", "KEY[3]", "T21"}},
        {offsetof(R, bSwitch), {"SW", 10, "SW[0]", "L22", "SW[9]", "L2"}},
        {offsetof(R, bSeg7), {"SEG7", 28, "HEX0[0]", "J2", "HEX3[6]", "D4"}},
        {offsetof(R, bRS232), {"RS232", 2, "UART_TXD", "G12", "UART_RXD", "F14"}},
        {offsetof(R, bPS2), {"PS2", 2, "PS2_CLK", "H15", "PS2_DAT", "J14"}},
        {offsetof(R, bVGA), {"VGA", 14, "VGA_HS", "A11", "VGA_B[3]", "B10"}},
        {offsetof(R, bAudio), {"Audio", 8, "AUD_ADCLRCK", "A6", "I2C_SDAT", "B3"}},
        {offsetof(R, bSDCARD), {"SDCARD", 4, "SD_CMD", "Y20", "SD_DAT3", "U20"}},
        {offsetof(R, bSDRAM), {"SDRAM", 38, "DRAM_ADDR[0]", "W4", "DRAM_CS_N", "T6"}},
        {offsetof(R, bSRAM), {"SRAM", 39, "SRAM_ADDR[0]", "AA3", "SRAM_CE_N", "AB5"}},
        {offsetof(R, bFlash), {"Flash", 34, "FL_ADDR[0]", "AB20", "FL_CE_N", "AB15"}},
    };
    // The row counts add up to 207 (5+1+18+4+10+28+2+2+14+8+4+38+39+34); periods are 1000 / MHz
    // rounded down, so 50 MHz gives 20, 27 MHz gives 37, and 24 MHz gives 41.
    ExpectConnectors<R>(BuildVostrelBoard, expected, 207,
                        {{"CLOCK_50", 20}, {"CLOCK_27[0]", 37}, {"CLOCK_27[1]", 37}, {"CLOCK_24[0]", 41},
                         {"CLOCK_24[1]", 41}});
    ExpectDirections<R>(BuildVostrelBoard, {{"EXT_CLOCK", PIN_DIR_INPUT},
                                            {"AUD_ADCDAT", PIN_DIR_INPUT},
                                            {"AUD_BCLK", PIN_DIR_INOUT},
                                            {"I2C_SCLK", PIN_DIR_OUTPUT},
                                            {"SD_DAT", PIN_DIR_INOUT},
                                            {"SRAM_DQ[15]", PIN_DIR_INOUT},
                                            {"FL_DQ[7]", PIN_DIR_INOUT},
                                            {"FL_RST_N", PIN_DIR_OUTPUT}});
}

TEST_F(VostrelBoard, HeaderMasters)
{
    // One pair of locations for each of the two headers.
    ExpectHeaderMasters<R>(BuildVostrelBoard, {{"A13", "L18"}, {"H12", "P18"}});
}

TEST_F(VostrelBoard, InconsistentRecordsFailTheirChecks)
{
    // Each failure is matched by the text of its check.
    ExpectConsistencyFailures<R>(BuildVostrelBoard, "CONFIG_VOSTREL", "Config.BoardId == MAINBOARD_VOSTREL",
                                 "Config.Size == sizeof(VOSTREL_CONFIG)");
}
}  // namespace
