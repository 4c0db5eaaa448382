/*
 * Describes the Ormisk board for the generator: tables of signal names, directions and FPGA pin
 * locations for each on-board part, a component table that ties each record flag (by its offset)
 * to those rows and to a place on the page and picture, two header slots, and the picture itself.
 * BuildOrmiskBoard reads an ORMISK_CONFIG, sets the device facts, and then adds connectors for the
 * component rows. The I2C bus shared by the audio codec and both TV decoders is placed after the
 * audio row and named by OrmiskI2cName. It adds the GPIO header masters last. The page reads the
 * same tables through OrmiskComponents, OrmiskSlots and OrmiskPicture. A board description
 * registered at startup writes the extra settings line when location AD25 is in use.
 */
#include "generator/boards/cyclone2_4/CONFIG_ORMISK.h"

#include "generator/boards/BoardPinTable.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "generator/core/SettingsLines.h"
#include "platform/base/Assert.h"

namespace {
// Each ClockPeriod matches the frequency in the signal's name, read as nanoseconds: 1000 / 50 = 20
// for the four 50 MHz inputs, and 1000 / 28 = 35.7, which is kept here as 35.
const BoardPinRow kClock[] = {
    {.Signal = "CLOCK_50", .Direction = PIN_DIR_INPUT, .Locations = "AD15", .ClockPeriod = 20},
    {.Signal = "CLOCK_50_2", .Direction = PIN_DIR_INPUT, .Locations = "D16", .ClockPeriod = 20},
    {.Signal = "CLOCK_50_3", .Direction = PIN_DIR_INPUT, .Locations = "R28", .ClockPeriod = 20},
    {.Signal = "CLOCK_50_4", .Direction = PIN_DIR_INPUT, .Locations = "R3", .ClockPeriod = 20},
    {.Signal = "CLOCK_28", .Direction = PIN_DIR_INPUT, .Locations = "E16", .ClockPeriod = 35},
};

// A single row without a clock period, so the external clock input gets no period of its own from
// this table.
const BoardPinRow kSma[] = {
    {"EXT_CLOCK", PIN_DIR_INPUT, "R29"},
};

// A bus row lists one location for each bit of its range, separated by spaces. LEDR[0..17] has 18
// locations and LEDG[0..8] has 9, 27 in all, which matches the "LED x 27" label. Adding or
// removing a location without changing the range breaks that match.
const BoardPinRow kLed[] = {
    {"LEDR[0..17]", PIN_DIR_OUTPUT,
     "AJ6 AK5 AJ5 AJ4 AK3 AH4 AJ3 AJ2 AH3 AD14 AC13 AB13 AC12 AB12 AC11 AD9 AD8 AJ7"},
    {"LEDG[0..8]", PIN_DIR_OUTPUT, "W27 W25 W23 Y27 Y24 Y23 AA27 AA24 AC14"},
};

// Four locations for BUTTON[0..3]. The row name "BUTTON" is the connector name that the Button
// component row refers to.
const BoardPinRow kButton[] = {
    {"BUTTON[0..3]", PIN_DIR_INPUT, "T29 T28 U30 U29"},
};

// 18 locations for SW[0..17]. Location AD25, the one the settings hook tests, is the eighth of
// them, SW[7].
const BoardPinRow kSwitch[] = {
    {"SW[0..17]", PIN_DIR_INPUT, "AA23 AB26 AB25 AC27 AC26 AC24 AC23 AD25 AD24 AE27 W5 V10 U9 T9 L5 L4 L7 L8"},
};

// The eight decimal-point rows come first, one location each, followed by the eight 7-location
// segment buses. That gives 8 + 56 = 64 locations under the one SEG7 connector.
const BoardPinRow kSeg7[] = {
    {"HEX0_DP", PIN_DIR_OUTPUT, "AF12"},
    {"HEX1_DP", PIN_DIR_OUTPUT, "AC17"},
    {"HEX2_DP", PIN_DIR_OUTPUT, "AC19"},
    {"HEX3_DP", PIN_DIR_OUTPUT, "M4"},
    {"HEX4_DP", PIN_DIR_OUTPUT, "L6"},
    {"HEX5_DP", PIN_DIR_OUTPUT, "K6"},
    {"HEX6_DP", PIN_DIR_OUTPUT, "K2"},
    {"HEX7_DP", PIN_DIR_OUTPUT, "G2"},
    {"HEX0_D[0..6]", PIN_DIR_OUTPUT, "AE8 AF9 AH9 AD10 AF10 AD11 AD12"},
    {"HEX1_D[0..6]", PIN_DIR_OUTPUT, "AG13 AE16 AF16 AG16 AE17 AF17 AD17"},
    {"HEX2_D[0..6]", PIN_DIR_OUTPUT, "AE7 AF7 AH5 AG4 AB18 AB19 AE19"},
    {"HEX3_D[0..6]", PIN_DIR_OUTPUT, "P6 P4 N10 N7 M8 M7 M6"},
    {"HEX4_D[0..6]", PIN_DIR_OUTPUT, "P1 P2 P3 N2 N3 M1 M2"},
    {"HEX5_D[0..6]", PIN_DIR_OUTPUT, "M3 L1 L2 L3 K1 K4 K5"},
    {"HEX6_D[0..6]", PIN_DIR_OUTPUT, "H6 H4 H7 H8 G4 F4 E4"},
    {"HEX7_D[0..6]", PIN_DIR_OUTPUT, "K3 J1 J2 H1 H2 H3 G1"},
};

// The eight data lines are inout while the five control lines are outputs only.
const BoardPinRow kLcd[] = {
    {"LCD_DATA[0..7]", PIN_DIR_INOUT, "E1 E3 D2 D3 C1 C2 C3 B2"},
    {"LCD_BLON", PIN_DIR_OUTPUT, "G3"},
    {"LCD_RW", PIN_DIR_OUTPUT, "F3"},
    {"LCD_EN", PIN_DIR_OUTPUT, "E2"},
    {"LCD_RS", PIN_DIR_OUTPUT, "F2"},
    {"LCD_ON", PIN_DIR_OUTPUT, "F1"},
};

// Of the four UART lines, CTS is declared an output and RTS an input.
const BoardPinRow kRs232[] = {
    {"UART_TXD", PIN_DIR_OUTPUT, "E21"},
    {"UART_RXD", PIN_DIR_INPUT, "D21"},
    {"UART_CTS", PIN_DIR_OUTPUT, "G22"},
    {"UART_RTS", PIN_DIR_INPUT, "F23"},
};

// Keyboard and mouse each have their own clock and data pair, and all four lines are inout.
const BoardPinRow kPs2[] = {
    {"PS2_KBCLK", PIN_DIR_INOUT, "F24"},
    {"PS2_KBDAT", PIN_DIR_INOUT, "E24"},
    {"PS2_MSCLK", PIN_DIR_INOUT, "D26"},
    {"PS2_MSDAT", PIN_DIR_INOUT, "D25"},
};

// The card uses one data line plus DAT3, and only the clock is output-only.
const BoardPinRow kSdCard[] = {
    {"SD_CMD", PIN_DIR_INOUT, "W28"},
    {"SD_CLK", PIN_DIR_OUTPUT, "T26"},
    {"SD_DAT", PIN_DIR_INOUT, "W29"},
    {"SD_DAT3", PIN_DIR_INOUT, "Y30"},
};

// The three colour buses have 10 locations each, and the five sync and blanking lines are single
// outputs.
const BoardPinRow kVga[] = {
    {"VGA_HS", PIN_DIR_OUTPUT, "J19"},
    {"VGA_VS", PIN_DIR_OUTPUT, "H19"},
    {"VGA_SYNC", PIN_DIR_OUTPUT, "B15"},
    {"VGA_CLK", PIN_DIR_OUTPUT, "D24"},
    {"VGA_BLANK_N", PIN_DIR_OUTPUT, "C15"},
    {"VGA_R[0..9]", PIN_DIR_OUTPUT, "D23 E23 E22 D22 H21 G21 H20 F20 E20 G20"},
    {"VGA_G[0..9]", PIN_DIR_OUTPUT, "A10 B11 A11 C12 B12 A12 C13 B13 B14 A14"},
    {"VGA_B[0..9]", PIN_DIR_OUTPUT, "B16 C16 A17 B17 C18 B18 B19 A19 C19 D19"},
};

// The LR clocks and the bit clock are inout, while ADC data is input and DAC data is output.
const BoardPinRow kAudio[] = {
    {"AUD_ADCLRCK", PIN_DIR_INOUT, "F19"},
    {"AUD_ADCDAT", PIN_DIR_INPUT, "E19"},
    {"AUD_DACLRCK", PIN_DIR_INOUT, "G18"},
    {"AUD_DACDAT", PIN_DIR_OUTPUT, "F18"},
    {"AUD_XCK", PIN_DIR_OUTPUT, "D17"},
    {"AUD_BCLK", PIN_DIR_INOUT, "E17"},
};

// These rows are not in kComponents. They are handed to AddComponentsWithSharedBus on their own,
// together with a name that is empty when none of Audio, TV Decoder 1 and TV Decoder 2 is ticked.
const BoardPinRow kI2c[] = {
    {"I2C_SCLK", PIN_DIR_OUTPUT, "J18"},
    {"I2C_SDAT", PIN_DIR_INOUT, "H18"},
};

// ENET_DATA[0..15] has 16 locations, and the control lines other than the interrupt input are
// outputs.
const BoardPinRow kEthernet[] = {
    {"ENET_CLK", PIN_DIR_OUTPUT, "D27"},
    {"ENET_CMD", PIN_DIR_OUTPUT, "B27"},
    {"ENET_CS_N", PIN_DIR_OUTPUT, "C28"},
    {"ENET_INT", PIN_DIR_INPUT, "C27"},
    {"ENET_RD_N", PIN_DIR_OUTPUT, "A28"},
    {"ENET_WR_N", PIN_DIR_OUTPUT, "B28"},
    {"ENET_RST_N", PIN_DIR_OUTPUT, "B29"},
    {"ENET_DATA[0..15]", PIN_DIR_INOUT, "A23 C22 B22 A22 B21 A21 B20 A20 B26 A26 B25 A25 C24 B24 A24 B23"},
};

// The decoders' 27 MHz outputs are ordinary inputs here, without a clock
// constraint; the second decoder's data bus is inout.
const BoardPinRow kTvDecoder1[] = {
    {"TD_HS", PIN_DIR_INPUT, "E13"},
    {"TD_VS", PIN_DIR_INPUT, "E14"},
    {"TD_CLK27", PIN_DIR_INPUT, "G15"},
    {"TD_RESET_N", PIN_DIR_OUTPUT, "D14"},
    {"TD_DATA[0..7]", PIN_DIR_INPUT, "A6 B6 A5 B5 B4 C4 A3 B3"},
};

// Same signals as the first decoder under the TD2_ prefix, but with its own locations.
const BoardPinRow kTvDecoder2[] = {
    {"TD2_HS", PIN_DIR_INPUT, "E15"},
    {"TD2_VS", PIN_DIR_INPUT, "D15"},
    {"TD2_CLK27", PIN_DIR_INPUT, "H15"},
    {"TD2_RESET_N", PIN_DIR_OUTPUT, "B10"},
    {"TD2_DATA[0..7]", PIN_DIR_INOUT, "C10 A9 B9 C9 A8 B8 A7 B7"},
};

// The two-bit fields (ADDR, INT, DACK_N, DREQ) list two locations each, and OTG_DATA lists 16.
const BoardPinRow kUsb[] = {
    {"OTG_ADDR[0..1]", PIN_DIR_OUTPUT, "E9 D8"},
    {"OTG_CS_N", PIN_DIR_OUTPUT, "E10"},
    {"OTG_RD_N", PIN_DIR_OUTPUT, "D10"},
    {"OTG_WR_N", PIN_DIR_OUTPUT, "E11"},
    {"OTG_RST_N", PIN_DIR_OUTPUT, "H14"},
    {"OTG_INT[0..1]", PIN_DIR_INPUT, "F13 J13"},
    {"OTG_DACK_N[0..1]", PIN_DIR_OUTPUT, "D12 E12"},
    {"OTG_DREQ[0..1]", PIN_DIR_INPUT, "G12 F12"},
    {"OTG_FSPEED", PIN_DIR_INOUT, "F7"},
    {"OTG_LSPEED", PIN_DIR_INOUT, "F8"},
    {"OTG_DATA[0..15]", PIN_DIR_INOUT, "H10 G9 G11 F11 J12 H12 H13 G13 D4 D5 D6 E7 D7 E8 D9 G10"},
};

// One transmit output and one receive input.
const BoardPinRow kIr[] = {
    {"IRDA_TXD", PIN_DIR_OUTPUT, "W21"},
    {"IRDA_RXD", PIN_DIR_INPUT, "W22"},
};

// Pins of the chip the component table calls SDRAM_1, under the connector name SDRAM0. ADDR[0..12]
// has 13 locations and DQ[0..15] has 16.
const BoardPinRow kSdram0[] = {
    {"DRAM0_BA[0..1]", PIN_DIR_OUTPUT, "AA9 AA10"},
    {"DRAM0_LDQM", PIN_DIR_OUTPUT, "V9"},
    {"DRAM0_UDQM", PIN_DIR_OUTPUT, "AB6"},
    {"DRAM0_RAS_N", PIN_DIR_OUTPUT, "Y9"},
    {"DRAM0_CAS_N", PIN_DIR_OUTPUT, "W10"},
    {"DRAM0_CKE", PIN_DIR_OUTPUT, "AA8"},
    {"DRAM0_CLK", PIN_DIR_OUTPUT, "AD6"},
    {"DRAM0_WE_N", PIN_DIR_OUTPUT, "W9"},
    {"DRAM0_CS_N", PIN_DIR_OUTPUT, "Y10"},
    {"DRAM0_DQ[0..15]", PIN_DIR_INOUT, "AC1 AC2 AC3 AD1 AD2 AD3 AE1 AE2 AE3 AF1 AF2 AF3 AG2 AG3 AH1 AH2"},
    {"DRAM0_ADDR[0..12]", PIN_DIR_OUTPUT, "AA4 AA5 AA6 AB5 AB7 AC4 AC5 AC6 AD4 AC7 Y8 AE4 AF4"},
};

// Pins of SDRAM_2, under the connector name SDRAM1, laid out the same way as kSdram0.
const BoardPinRow kSdram1[] = {
    {"DRAM1_BA[0..1]", PIN_DIR_OUTPUT, "T7 T8"},
    {"DRAM1_LDQM", PIN_DIR_OUTPUT, "M10"},
    {"DRAM1_UDQM", PIN_DIR_OUTPUT, "U8"},
    {"DRAM1_RAS_N", PIN_DIR_OUTPUT, "N9"},
    {"DRAM1_CAS_N", PIN_DIR_OUTPUT, "N8"},
    {"DRAM1_CKE", PIN_DIR_OUTPUT, "L10"},
    {"DRAM1_CLK", PIN_DIR_OUTPUT, "G5"},
    {"DRAM1_WE_N", PIN_DIR_OUTPUT, "M9"},
    {"DRAM1_CS_N", PIN_DIR_OUTPUT, "P9"},
    {"DRAM1_DQ[0..15]", PIN_DIR_INOUT, "U1 U2 U3 V2 V3 W1 W2 W3 Y1 Y2 Y3 AA1 AA2 AA3 AB1 AB2"},
    {"DRAM1_ADDR[0..12]", PIN_DIR_OUTPUT, "T5 T6 U4 U6 U7 V7 V8 W4 W7 W8 T4 Y4 Y7"},
};

// Long location lists are split into adjacent literals that the compiler joins. Each piece must
// end with a space ("AK23 "), or two locations would run together and the 32-location count for
// SRAM_DQ[0..31] would break.
const BoardPinRow kSsram[] = {
    {"SRAM_ADDR[0..18]", PIN_DIR_OUTPUT,
     "AG8 AF8 AH7 AG7 AG6 AG5 AE12 AG12 AD13 AE13 AF14 AG14 AE15 AF15 AC16 AF20 AG20 AE11 AF11"},
    {"SRAM_DQ[0..31]", PIN_DIR_INOUT,
     "AH10 AJ10 AK10 AJ11 AK11 AH12 AJ12 AH16 AK17 AJ17 AH17 AJ18 AH18 AK19 AJ19 AK23 "
     "AJ20 AK21 AJ21 AK22 AJ22 AH15 AJ15 AJ16 AK14 AJ14 AJ13 AH13 AK12 AK7 AJ8 AK8"},
    {"SRAM_ADSC_N", PIN_DIR_OUTPUT, "AG17"},
    {"SRAM_ADSP_N", PIN_DIR_OUTPUT, "AC18"},
    {"SRAM_ADV_N", PIN_DIR_OUTPUT, "AD16"},
    {"SRAM_BE_N[0..3]", PIN_DIR_OUTPUT, "AC21 AC20 AD20 AH20"},
    {"SRAM_CE1_N", PIN_DIR_OUTPUT, "AH19"},
    {"SRAM_CE2", PIN_DIR_OUTPUT, "AG19"},
    {"SRAM_CE3_N", PIN_DIR_OUTPUT, "AD22"},
    {"SRAM_CLK", PIN_DIR_OUTPUT, "AD7"},
    {"SRAM_DPA[0..3]", PIN_DIR_INOUT, "AK9 AJ23 AK20 AJ9"},
    {"SRAM_GW_N", PIN_DIR_OUTPUT, "AG18"},
    {"SRAM_OE_N", PIN_DIR_OUTPUT, "AD18"},
    {"SRAM_WE_N", PIN_DIR_OUTPUT, "AF18"},
};

// Only DQ bits 0 to 14 are a bus here, with 15 locations. Bit 15 shares its line with
// FLASH_DQ15_AM1, which is declared as a separate output. FLASH_ADDR's 22 locations are split
// across two literals, joined by the trailing space.
const BoardPinRow kFlash[] = {
    {"FLASH_ADDR[0..21]", PIN_DIR_OUTPUT,
     "AF24 AG24 AE23 AG23 AF23 AG22 AH22 AF22 AH27 AJ27 AH26 AJ26 AK26 AJ25 AK25 AH24 AG25 AF21 AD21 AK28 AJ28 "
     "AE20"},
    {"FLASH_DQ[0..14]", PIN_DIR_INOUT, "AF29 AE28 AE30 AD30 AC29 AB29 AA29 Y28 AF30 AE29 AD29 AC28 AC30 AB30 AA30"},
    {"FLASH_DQ15_AM1", PIN_DIR_OUTPUT, "AE24"},
    {"FLASH_BYTE_N", PIN_DIR_OUTPUT, "Y29"},
    {"FLASH_CE_N", PIN_DIR_OUTPUT, "AG28"},
    {"FLASH_OE_N", PIN_DIR_OUTPUT, "AG29"},
    {"FLASH_RESET_N", PIN_DIR_OUTPUT, "AH28"},
    {"FLASH_RY", PIN_DIR_OUTPUT, "AH30"},
    {"FLASH_WE_N", PIN_DIR_OUTPUT, "AJ29"},
    {"FLASH_WP_N", PIN_DIR_OUTPUT, "AH29"},
};

using R = ORMISK_CONFIG;
using enum TPartKind;

// The on-board components in the order the board adds their connectors; the
// shared I2C bus follows the audio codec's.
const TComponentRow kComponents[] = {
    {"OSC", "CLOCK", offsetof(R, bOSC), 1, 16, 91, {{268, 162, 22, 17}}, {Osc}, "CLOCK", kClock},
    {"Sma", "SMA", offsetof(R, bSma), 1, 184, 244, {{386, 314, 13, 13}}, {Sma}, "Sma", kSma},
    {"LED", "LED x 27", offsetof(R, bLED), 1, 16, 112, {{32, 304, 353, 17}}, {Leds, "", 26}, "LED", kLed, {},
     // The ninth green LED, set among the 7-segment digits.
     {{"ShapeLEDG8", {115, 282, 12, 12}, {Leds, "", 1}}}},
    {"Button", "Button x 4", offsetof(R, bButton), 1, 16, 134, {{286, 322, 100, 25}}, {Keys, "", 4}, "BUTTON",
     kButton},
    {"Switch", "Switch x 18", offsetof(R, bSwitch), 1, 184, 134, {{32, 322, 249, 23}}, {Switches, "", 18}, "SW",
     kSwitch},
    {"Seg7", "7-Segment x 8", offsetof(R, bSeg7), 1, 184, 112, {{30, 272, 163, 30}}, {Seg7, "", 8}, "SEG7", kSeg7},
    {"LCD", "LCD", offsetof(R, bLCD), 1, 184, 178, {{32, 192, 161, 70}}, {Lcd}, "LCD", kLcd},
    {"RS232", "RS232", offsetof(R, bRS232), 1, 184, 91, {{328, 56, 61, 41}}, {Vga, "RS232"}, "RS232", kRs232},
    {"PS2", "PS2", offsetof(R, bPS2), 1, 16, 156, {{380, 94, 26, 27}}, {Ps2}, "PS2", kPs2},
    {"SDCARD", "SDCARD", offsetof(R, bSDCARD), 1, 184, 156, {{352, 224, 49, 49}}, {SdCard, "SD"}, "SDCARD",
     kSdCard},
    {"VGA", "VGA", offsetof(R, bVGA), 1, 16, 178, {{240, 56, 49, 41}}, {Vga, "VGA"}, "VGA", kVga},
    {"Audio", "Audio", offsetof(R, bAudio), 1, 16, 244, {{120, 56, 60, 41}}, {Audio, "", 3}, "Audio", kAudio},
    {"Ethernet", "Ethernet", offsetof(R, bEthernet), 1, 184, 266, {{296, 56, 30, 50}}, {Ethernet}, "Ethernet",
     kEthernet},
    {"TvDecode1", "TV Decoder 1", offsetof(R, bTvDecode1), 1, 16, 288, {{180, 56, 25, 41}}, {Jack},
     "TV Decoder 1", kTvDecoder1},
    {"TvDecode2", "TV Decoder 2", offsetof(R, bTvDecode2), 1, 184, 288, {{208, 56, 25, 41}}, {Jack},
     "TV Decoder 2", kTvDecoder2},
    {"USB", "USB", offsetof(R, bUSB), 1, 16, 266, {{58, 64, 58, 33}}, {Usb, "USB"}, "USB OTG", kUsb},
    {"IR", "IR", offsetof(R, bIR), 1, 16, 312, {{386, 298, 13, 20}}, {Chip}, "IR", kIr},
    {"SDRAM1", "SDRAM_1, 32MB", offsetof(R, bSDRAM1), 1, 16, 200, {{196, 208, 45, 26}}, {Chip, "SDRAM"}, "SDRAM0",
     kSdram0},
    {"SDRAM2", "SDRAM_2, 32MB", offsetof(R, bSDRAM2), 1, 184, 200, {{196, 238, 45, 26}}, {Chip, "SDRAM"},
     "SDRAM1", kSdram1},
    {"SSRAM", "SSRAM, 2MB", offsetof(R, bSSRAM), 1, 16, 222, {{258, 266, 46, 34}}, {Chip, "SSRAM"}, "SSRAM",
     kSsram},
    {"Flash", "FLASH, 8MB", offsetof(R, bFlash), 1, 184, 222, {{316, 268, 37, 30}}, {Chip, "FLASH"}, "Flash",
     kFlash},
};

// The header slots in the template's columns, 24 pixels lower.
const std::array<TSlotRow, 2> kSlots =
    TemplateGpioPair(offsetof(R, nGpioDaughterId), offsetof(R, szGpioPrefixName),
                     {{344, 124, 26, 101}, {380, 124, 26, 101}}, 24);

// The picture is registered while the program starts, so it is made on first use.
// The board's name is printed where no part lies: the corner of the title
// holds the keys.
const TBoardPicture& Picture()
{
    // A function-local static is built once, on the first call, and then lives until exit. This
    // lets Picture hand out a reference that stays valid.
    static const TBoardPicture picture = {
        .Resource = "ORMISK_400_BITMAP", .Title = "", .Mask = 0x206E38, .Width = 391, .Height = 300,
        .Outline = {1, 1, 389, 298}, .Left = 16, .Top = 56,
        .Parts = {{{44, 104, 120, 14}, {Silk, "ORMISK"}},
                  {{176, 48, 66, 66}, {Fpga, "FPGA"}},
                  {{14, 60, 24, 30}, {Chip, "EPCS"}},
                  {{8, 8, 20, 20}, {Power, ""}}},
    };
    return picture;
}

// FPGA locations of header positions 1 to 40; positions 11, 12, 29 and 30
// carry power and ground.
const char* const kGpioHeaders[2] = {
    "T25 C30 T24 C29 E28 D29 E27 D28 E29 G25 - - E30 G26 F29 G29 F30 G30 H23 H29 "
    "G24 H30 J29 H25 J30 H24 J25 K24 - - J24 K25 L22 M21 L21 M22 N22 N25 N21 N24",
    "AH14 G27 AG15 G28 H27 L24 H28 L25 K27 L28 - - K28 L27 K29 M25 K30 M24 AF27 L29 "
    "AF28 L30 P26 P28 P25 P27 M29 R26 - - M30 R27 P24 N28 P23 N29 R23 P29 R22 P30",
};
}  // namespace

// Worked example: Audio and TV Decoder 2 ticked with TV Decoder 1 not ticked gives "I2C for Audio
// and Tv-Decode 2".
std::string OrmiskI2cName(const ORMISK_CONFIG& Config)
{
    // The flag bytes are converted to bool, so any nonzero value counts as ticked.
    const bool audio = Config.bAudio, first = Config.bTvDecode1, second = Config.bTvDecode2;
    // With none of the three ticked, the bus gets no name, which is the empty-string case the
    // shared-bus call receives.
    if (!audio && !first && !second)
        return std::string();
    std::string name = "I2C for ";
    // "and " is appended only when a decoder name will follow, so a lone "Audio" has nothing
    // trailing after it.
    if (audio)
        name += first || second ? "Audio and " : "Audio";
    // Both decoders are merged into one phrase, "Tv-Decode 1 and 2", instead of listing the number
    // twice.
    if (first && second)
        name += "Tv-Decode 1 and 2";
    else if (first || second)
        name += first ? "Tv-Decode 1" : "Tv-Decode 2";
    // Returns, for example, "I2C for Tv-Decode 1" when only the first decoder is ticked.
    return name;
}

void BuildOrmiskBoard(TMainBoard* pBoard, const ORMISK_CONFIG& Config)
{
    // The id is taken from the constant, not copied from Config, so it is set before the record is
    // checked.
    pBoard->m_BoardId = MAINBOARD_ORMISK;
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_ORMISK);
    ASSERT_ALWAYS(Config.Size == sizeof(ORMISK_CONFIG));
    // Empties the connector list so the adds below start from nothing.
    pBoard->ClearConnectors();

    pBoard->m_Family = "Cyclone II";
    pBoard->m_Device = "EP2C70F896C6";
    // 896 repeats the pin count in the device name EP2C70F896C6, so it must change together with
    // m_Device.
    pBoard->m_nPinCount = 896;
    pBoard->m_Package = "FBGA";
    // The trailing 6 of the device name. It must also change together with m_Device.
    pBoard->m_nSpeedGrade = 6;

    // Counts the rows from OSC to Audio from the table itself, so this position follows the Audio
    // row if the table is reordered. It tells the shared-bus call where the I2C connector belongs.
    const std::size_t upToAudio = RowsFromTo(kComponents, "OSC", "Audio").size();
    // Every component row uses the 3.3 V LVTTL standard, and the record is passed as a pointer so
    // each row can find its flag by offset.
    AddComponentsWithSharedBus(pBoard, kComponents, &Config, IO_STD_3V3_LVTTL, upToAudio, OrmiskI2cName(Config),
                               kI2c);

    // The ids are checked only when GPIO_0 holds a CONNECTOR_GPIO80 card. For any other connector
    // type, a zero id on either header passes.
    if (BoardConnectorType(Config.nGpioDaughterId[GPIO_0]) == CONNECTOR_GPIO80) {
        ASSERT_ALWAYS(Config.nGpioDaughterId[GPIO_0]);
        ASSERT_ALWAYS(Config.nGpioDaughterId[GPIO_1]);
    }
    // Each header id is paired with the location string at the same index in kGpioHeaders, where
    // "-" marks the power and ground positions.
    AddGpioHeaderMasters(pBoard, Config.nGpioDaughterId, kGpioHeaders);
}

// The span covers a file-scope array, so it stays valid for the whole program.
std::span<const TComponentRow> OrmiskComponents() { return kComponents; }
std::span<const TSlotRow> OrmiskSlots() { return kSlots; }
// The first call here is the one that builds the picture.
const TBoardPicture& OrmiskPicture() { return Picture(); }

namespace {
// The board's lines of the settings file.
void OrmiskGlobalAssignments(TMainBoard& Board, std::string& Text)
{
    // AD25 is SW[7] in kSwitch, so this line is written whenever that location is used, by the
    // switches or by anything else placed on it.
    if (Board.IsPinLocationUsed("AD25"))
        Text += SettingsLines::NceoWithoutLineEnd();
}

// The bool is initialised during static initialisation, so the description is registered before
// main runs. PlainGpioNaming is turned on for this board's cards.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_ORMISK,
    .DisplayName = "Ormisk FPGA Board",
    .GlobalAssignments = OrmiskGlobalAssignments,
    .Cards = {.PlainGpioNaming = true},
});
}  // namespace
