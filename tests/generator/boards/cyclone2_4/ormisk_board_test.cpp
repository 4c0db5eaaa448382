/*
 * Checks the Ormisk board definition that BuildOrmiskBoard builds from an ORMISK_CONFIG record,
 * using the header_pair helpers shared with other two-header boards. With nothing ticked, only the
 * device is set. With everything ticked, the connectors follow the board's own order: each one is
 * tied to the record flag that enables it by that flag's offset, and a chosen set of pins must
 * have fixed directions. The audio codec and both TV decoders share one I2C bus whose connector
 * name lists whichever of them are ticked. The header masters and the record's board-id and size
 * checks are tested last.
 */
#include <gtest/gtest.h>

#include "generator/boards/cyclone2_4/CONFIG_ORMISK.h"
#include "tests/generator/boards/cyclone2_4/HeaderPairBoards.h"

namespace {
using namespace header_pair;
using R = ORMISK_CONFIG;

// Adds nothing to HeaderPairBoard; it only gives the Ormisk tests their own suite name.
class OrmiskBoard : public HeaderPairBoard {};

TEST_F(OrmiskBoard, NoComponentsNoCardsStillSetsTheDevice)
{
    // Family, device, pin count and speed grade number; 896 and 6 match the "F896" and "C6" in the
    // part name.
    ExpectDeviceOnly<R>(BuildOrmiskBoard, {"Cyclone II", "EP2C70F896C6", 896, 6});
}

// The connectors come in the board's order, not in the record's (the SDRAM
// chips after IR); only the five board clocks are clocks.
TEST_F(OrmiskBoard, EveryComponentInTheBoardsOrder)
{
    // Each row ties a flag, by its offset in the record, to the connector expected from it: its
    // name, its pin count, and the first and last pin each with its location. A one-pin connector
    // such as Sma repeats the same pin. The I2C row uses bAudio's offset, so the bus comes with
    // the audio flag, and with every flag set its name lists all three users.
    const Connector expected[] = {
        {offsetof(R, bOSC), {"CLOCK", 5, "CLOCK_50", "AD15", "CLOCK_28", "E16"}},
        {offsetof(R, bSma), {"Sma", 1, "EXT_CLOCK", "R29", "EXT_CLOCK", "R29"}},
        {offsetof(R, bLED), {"LED", 27, "LEDR[0]", "AJ6", "LEDG[8]", "AC14"}},
        {offsetof(R, bButton), {"BUTTON", 4, "BUTTON[0]", "T29", "BUTTON[3]", "U29"}},
        {offsetof(R, bSwitch), {"SW", 18, "SW[0]", "AA23", "SW[17]", "L8"}},
        {offsetof(R, bSeg7), {"SEG7", 64, "HEX0_DP", "AF12", "HEX7_D[6]", "G1"}},
        {offsetof(R, bLCD), {"LCD", 13, "LCD_DATA[0]", "E1", "LCD_ON", "F1"}},
        {offsetof(R, bRS232), {"RS232", 4, "UART_TXD", "E21", "UART_RTS", "F23"}},
        {offsetof(R, bPS2), {"PS2", 4, "PS2_KBCLK", "F24", "PS2_MSDAT", "D25"}},
        {offsetof(R, bSDCARD), {"SDCARD", 4, "SD_CMD", "W28", "SD_DAT3", "Y30"}},
        {offsetof(R, bVGA), {"VGA", 35, "VGA_HS", "J19", "VGA_B[9]", "D19"}},
        {offsetof(R, bAudio), {"Audio", 6, "AUD_ADCLRCK", "F19", "AUD_BCLK", "E17"}},
        {offsetof(R, bAudio), {"I2C for Audio and Tv-Decode 1 and 2", 2, "I2C_SCLK", "J18", "I2C_SDAT", "H18"}},
        {offsetof(R, bEthernet), {"Ethernet", 23, "ENET_CLK", "D27", "ENET_DATA[15]", "B23"}},
        {offsetof(R, bTvDecode1), {"TV Decoder 1", 12, "TD_HS", "E13", "TD_DATA[7]", "B3"}},
        {offsetof(R, bTvDecode2), {"TV Decoder 2", 12, "TD2_HS", "E15", "TD2_DATA[7]", "B7"}},
        {offsetof(R, bUSB), {"USB OTG", 30, "OTG_ADDR[0]", "E9", "OTG_DATA[15]", "G10"}},
        {offsetof(R, bIR), {"IR", 2, "IRDA_TXD", "W21", "IRDA_RXD", "W22"}},
        {offsetof(R, bSDRAM1), {"SDRAM0", 39, "DRAM0_BA[0]", "AA9", "DRAM0_ADDR[12]", "AF4"}},
        {offsetof(R, bSDRAM2), {"SDRAM1", 39, "DRAM1_BA[0]", "T7", "DRAM1_ADDR[12]", "Y7"}},
        {offsetof(R, bSSRAM), {"SSRAM", 69, "SRAM_ADDR[0]", "AG8", "SRAM_WE_N", "AF18"}},
        {offsetof(R, bFlash), {"Flash", 45, "FLASH_ADDR[0]", "AF24", "FLASH_WP_N", "AH29"}},
    };
    // 458 is the sum of the 22 rows' pin counts (5+1+27+4+18+64+...+39+69+45). The list names the
    // only pins expected to be clocks, each with the number checked for it.
    ExpectConnectors<R>(BuildOrmiskBoard, expected, 458,
                        {{"CLOCK_50", 20}, {"CLOCK_50_2", 20}, {"CLOCK_50_3", 20}, {"CLOCK_50_4", 20},
                         {"CLOCK_28", 35}});
    // EXT_CLOCK and both TV decoder clock pins are plain inputs, not clocks. The two decoders'
    // data pins are expected to differ: TD_DATA[0] is input, TD2_DATA[0] is inout.
    ExpectDirections<R>(BuildOrmiskBoard, {{"EXT_CLOCK", PIN_DIR_INPUT},
                                           {"TD_CLK27", PIN_DIR_INPUT},
                                           {"TD2_CLK27", PIN_DIR_INPUT},
                                           {"TD_DATA[0]", PIN_DIR_INPUT},
                                           {"TD2_DATA[0]", PIN_DIR_INOUT},
                                           {"TD2_RESET_N", PIN_DIR_OUTPUT},
                                           {"VGA_BLANK_N", PIN_DIR_OUTPUT},
                                           {"SRAM_DPA[3]", PIN_DIR_INOUT},
                                           {"SRAM_BE_N[3]", PIN_DIR_OUTPUT},
                                           {"UART_RTS", PIN_DIR_INPUT},
                                           {"PS2_MSDAT", PIN_DIR_INOUT}});
}

// The audio codec and the two TV decoders share one I2C bus, named after
// those of them that are ticked, in the audio codec's place.
TEST_F(OrmiskBoard, SharedI2cBusIsNamedAfterItsUsers)
{
    // One case per combination of the three bus users' flags, with the connector names expected in
    // order.
    const struct {
        uint8_t audio, tv1, tv2;
        std::vector<std::string> names;
    } cases[] = {
        {0, 0, 0, {"VGA", "Ethernet"}},
        {1, 0, 0, {"VGA", "Audio", "I2C for Audio", "Ethernet"}},
        {0, 1, 0, {"VGA", "I2C for Tv-Decode 1", "Ethernet", "TV Decoder 1"}},
        {0, 0, 1, {"VGA", "I2C for Tv-Decode 2", "Ethernet", "TV Decoder 2"}},
        {0, 1, 1, {"VGA", "I2C for Tv-Decode 1 and 2", "Ethernet", "TV Decoder 1", "TV Decoder 2"}},
        {1, 1, 0, {"VGA", "Audio", "I2C for Audio and Tv-Decode 1", "Ethernet", "TV Decoder 1"}},
        {1, 0, 1, {"VGA", "Audio", "I2C for Audio and Tv-Decode 2", "Ethernet", "TV Decoder 2"}},
        {1, 1, 1,
         {"VGA", "Audio", "I2C for Audio and Tv-Decode 1 and 2", "Ethernet", "TV Decoder 1", "TV Decoder 2"}},
    };
    for (const auto& c : cases) {
        // Labels a failure with the three flags as digits, e.g. audio 1, tv1 1, tv2 0 gives "110".
        SCOPED_TRACE(testing::Message() << int(c.audio) << int(c.tv1) << int(c.tv2));
        R record = Record<R>(0);
        // VGA and Ethernet are ticked in every case to bracket the bus. It always lands after
        // Audio and before Ethernet, even when only a TV decoder, listed after Ethernet, uses it.
        // With all three off, no bus appears.
        record.bVGA = record.bEthernet = 1;
        record.bAudio = c.audio;
        record.bTvDecode1 = c.tv1;
        record.bTvDecode2 = c.tv2;
        EXPECT_EQ(Names<R>(BuildOrmiskBoard, record), c.names);
    }
}

TEST_F(OrmiskBoard, HeaderMasters)
{
    // Two header masters are expected, each given by a pair of locations.
    ExpectHeaderMasters<R>(BuildOrmiskBoard, {{"T25", "N24"}, {"AH14", "P30"}});
}

TEST_F(OrmiskBoard, InconsistentRecordsFailTheirChecks)
{
    // The record's name and the two check texts the builder must fail on: one for a foreign board
    // id, one for a wrong size.
    ExpectConsistencyFailures<R>(BuildOrmiskBoard, "CONFIG_ORMISK", "Config.BoardId == MAINBOARD_ORMISK",
                                 "Config.Size == sizeof(ORMISK_CONFIG)");
}
}  // namespace
