/*
 * Checks the Kelmora board definition by passing BuildKelmoraBoard to the shared header-pair
 * helpers, with R naming the KELMORA_CONFIG record they fill. One test covers the device alone,
 * with no components and no cards. Another covers the twelve component connectors in the board's
 * order, their 180-pin total, the two 20-period clocks and sample pin directions. The rest cover
 * the two header masters and the board-id and size consistency checks. The fixture adds nothing to
 * HeaderPairBoard, so each test's behaviour comes from the helper it calls.
 */
#include <gtest/gtest.h>

#include "generator/boards/cyclone2_4/CONFIG_KELMORA.h"
#include "tests/generator/boards/cyclone2_4/HeaderPairBoards.h"

namespace {
using namespace header_pair;
using R = KELMORA_CONFIG;

class KelmoraBoard : public HeaderPairBoard {};

TEST_F(KelmoraBoard, NoComponentsNoCardsStillSetsTheDevice)
{
    // The four values are checked as family, device, pin count and speed-grade number, the same
    // fields the Lurvetta test reads one by one.
    ExpectDeviceOnly<R>(BuildKelmoraBoard, {"Cyclone III", "EP3C16F484C6", 484, 6});
}

// The connectors come in the board's order, not in the record's.
TEST_F(KelmoraBoard, EveryComponentInTheBoardsOrder)
{
    // Each row pairs the offsetof of the record's flag byte with the connector's name, pin count,
    // and the name and location of its first and last pins.
    const Connector expected[] = {
        {offsetof(R, bOSC), {"CLOCK", 2, "CLOCK_50", "G21", "CLOCK_50_2", "B12"}},
        {offsetof(R, bLED), {"LED", 10, "LED[0]", "J1", "LED[9]", "B1"}},
        {offsetof(R, bButton), {"BUTTON", 3, "BUTTON[0]", "H2", "BUTTON[2]", "F1"}},
        {offsetof(R, bSwitch), {"SW", 10, "SW[0]", "J6", "SW[9]", "D2"}},
        {offsetof(R, bSeg7), {"SEG7", 32, "HEX0_DP", "D13", "HEX3_D[6]", "G15"}},
        {offsetof(R, bRS232), {"RS232", 4, "UART_TXD", "U21", "UART_RTS", "V22"}},
        {offsetof(R, bPS2), {"PS2", 4, "PS2_KBDAT", "P21", "PS2_MSCLK", "R21"}},
        {offsetof(R, bSDCARD), {"SDCARD", 5, "SD_CMD", "Y22", "SD_DAT3", "W21"}},
        {offsetof(R, bLCD), {"LCD", 12, "LCD_DATA[0]", "D22", "LCD_RS", "F22"}},
        {offsetof(R, bVGA), {"VGA", 14, "VGA_HS", "L21", "VGA_B[3]", "K18"}},
        {offsetof(R, bSDRAM), {"SDRAM", 39, "DRAM_BA[0]", "B5", "DRAM_ADDR[12]", "C8"}},
        {offsetof(R, bFlash), {"Flash", 45, "FLASH_ADDR[0]", "P7", "FLASH_WP_N", "T3"}},
    };
    // 180 is the sum of the twelve pin counts above: 2+10+3+10+32+4+4+5+12+14+39+45; both clock
    // pins carry period 20.
    ExpectConnectors<R>(BuildKelmoraBoard, expected, 180, {{"CLOCK_50", 20}, {"CLOCK_50_2", 20}});
    // Spot checks of pins inside the connectors, including the two UART flow pins, which get
    // opposite directions, and FLASH_DQ15_AM1, which is an output although the other flash data
    // pins are inout.
    ExpectDirections<R>(BuildKelmoraBoard, {{"UART_RXD", PIN_DIR_INPUT},
                                            {"UART_CTS", PIN_DIR_OUTPUT},
                                            {"SD_WPn", PIN_DIR_INPUT},
                                            {"SD_DAT", PIN_DIR_INOUT},
                                            {"LCD_DATA[7]", PIN_DIR_INOUT},
                                            {"DRAM_DQ[15]", PIN_DIR_INOUT},
                                            {"FLASH_DQ[14]", PIN_DIR_INOUT},
                                            {"FLASH_DQ15_AM1", PIN_DIR_OUTPUT}});
}

TEST_F(KelmoraBoard, HeaderMasters)
{
    // One pair per header, each beginning with the FPGA location that the older page test gives
    // for that header's position 1.
    ExpectHeaderMasters<R>(BuildKelmoraBoard, {{"AB12", "U7"}, {"AB11", "V7"}});
}

TEST_F(KelmoraBoard, InconsistentRecordsFailTheirChecks)
{
    // Both the board-id and the size condition must be reported, each as a failure naming
    // CONFIG_KELMORA.
    ExpectConsistencyFailures<R>(BuildKelmoraBoard, "CONFIG_KELMORA", "Config.BoardId == MAINBOARD_KELMORA",
                                 "Config.Size == sizeof(KELMORA_CONFIG)");
}
}  // namespace
