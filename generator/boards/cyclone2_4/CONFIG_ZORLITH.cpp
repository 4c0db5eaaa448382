/*
 * Describes the Zorlith board to the generator: per-component pin tables, the check-box rows that
 * tie each table to a byte of ZORLITH_CONFIG, the two card slots, the board picture, and the pin
 * strings of the 40-pin header and the HSMC connector. BuildZorlithBoard checks the record, sets
 * the FPGA device data and adds connectors for ticked components in the order of kComponents,
 * putting the audio codec's I2C bus in after the EEPROM's, then the two card masters. The page
 * reads the same tables through ZorlithComponents, ZorlithSlots and ZorlithPicture, and a static
 * initializer registers the board's description.
 */
#include "generator/boards/cyclone2_4/CONFIG_ZORLITH.h"

#include <cstddef>

#include "generator/boards/BoardPinTable.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "platform/base/Assert.h"

namespace {
// Short aliases so each pin row fits on one line; every row's Direction holds one of these three
// PIN_DIR values.
constexpr uint8_t kIn = PIN_DIR_INPUT, kOut = PIN_DIR_OUTPUT, kInout = PIN_DIR_INOUT;

// Clock periods in whole nanoseconds: 1000 / MHz, rounded down.
const BoardPinRow kClock[] = {
    {.Signal = "CLOCK_50", .Direction = kIn, .Locations = "Y2", .ClockPeriod = 20},
    {.Signal = "CLOCK2_50", .Direction = kIn, .Locations = "AG14", .ClockPeriod = 20},
    {.Signal = "CLOCK_27", .Direction = kIn, .Locations = "AG15", .ClockPeriod = 37},
};

// Rows written positionally fill Signal, Direction and Locations in that order and leave the other
// fields at their defaults, unlike the rows built with RowOfStandard, which also name IO_STD_2V5.
const BoardPinRow kSma[] = {
    {"SMA_CLKIN", kIn, "AH14"},
};

const BoardPinRow kLed[] = {
    RowOfStandard(IO_STD_2V5, "LEDR[0..9]", kOut, "G19 F19 E19 F21 F18 E18 J19 H19 J17 G17"),
    RowOfStandard(IO_STD_2V5, "LEDG[0..7]", kOut, "E21 E22 E25 E24 H21 G20 G22 G21"),
};

const BoardPinRow kKey[] = {
    RowOfStandard(IO_STD_2V5, "KEY[0..3]", kIn, "M23 M21 N21 R24"),
};

const BoardPinRow kSwitch[] = {
    RowOfStandard(IO_STD_2V5, "SW[0..9]", kIn, "AB28 AC28 AC27 AD27 AB27 AC26 AD26 AB26 AC25 AB25"),
};

const BoardPinRow kSeg7[] = {
    RowOfStandard(IO_STD_2V5, "HEX0_DP", kOut, "AF12"),
    RowOfStandard(IO_STD_2V5, "HEX1_DP", kOut, "AC17"),
    RowOfStandard(IO_STD_2V5, "HEX2_DP", kOut, "AC19"),
    RowOfStandard(IO_STD_2V5, "HEX3_DP", kOut, "M4"),
    RowOfStandard(IO_STD_2V5, "HEX0[0..6]", kOut, "G18 F22 E17 L26 L25 J22 H22"),
    RowOfStandard(IO_STD_2V5, "HEX1[0..6]", kOut, "M24 Y22 W21 W22 W25 U23 U24"),
    RowOfStandard(IO_STD_2V5, "HEX2[0..6]", kOut, "AA25 AA26 Y25 W26 Y26 W27 W28"),
    RowOfStandard(IO_STD_2V5, "HEX3[0..6]", kOut, "V21 U21 AB20 AA21 AD24 AF23 Y19"),
};

const BoardPinRow kRs232[] = {
    {"UART_TXD", kOut, "G9"},
    {"UART_RXD", kIn, "G12"},
    {"UART_CTS", kOut, "G14"},
    {"UART_RTS", kIn, "J13"},
};

const BoardPinRow kPs2[] = {
    {"PS2_KBDAT", kInout, "G6"},
    {"PS2_KBCLK", kInout, "H5"},
    {"PS2_MSDAT", kInout, "G5"},
    {"PS2_MSCLK", kInout, "F5"},
};

const BoardPinRow kSdCard[] = {
    {"SD_CMD", kInout, "AD14"},
    {"SD_CLK", kOut, "AE13"},
    {"SD_WP_N", kIn, "AF14"},
    {"SD_DAT[0..3]", kInout, "AE14 AF13 AB14 AC14"},
};

// Bits 0 and 1 of each colour reach no FPGA pin: ports without a location.
const BoardPinRow kVga[] = {
    {"VGA_HS", kOut, "G13"},
    {"VGA_VS", kOut, "C13"},
    {"VGA_SYNC_N", kOut, "C10"},
    {"VGA_CLK", kOut, "A12"},
    {"VGA_BLANK_N", kOut, "F11"},
    {"VGA_R[0..1]", kOut, nullptr},
    {"VGA_R[2..9]", kOut, "E12 E11 D10 F12 G10 J12 H8 H10"},
    {"VGA_G[0..1]", kOut, nullptr},
    {"VGA_G[2..9]", kOut, "G8 G11 F8 H12 C8 B8 F10 C9"},
    {"VGA_B[0..1]", kOut, nullptr},
    {"VGA_B[2..9]", kOut, "B10 A10 C11 B11 A11 C12 D11 D12"},
};

const BoardPinRow kAudio[] = {
    {"AUD_ADCLRCK", kInout, "C2"},
    {"AUD_ADCDAT", kIn, "D2"},
    {"AUD_DACLRCK", kInout, "E3"},
    {"AUD_DACDAT", kOut, "D1"},
    {"AUD_XCK", kOut, "E1"},
    {"AUD_BCLK", kInout, "F2"},
};

const BoardPinRow kEepromI2c[] = {
    {"EEP_I2C_CLK", kOut, "D14"},
    {"EEP_I2C_SDA", kInout, "E14"},
};

const BoardPinRow kAudioI2c[] = {
    {"I2C_SCLK", kOut, "B7"},
    {"I2C_SDAT", kInout, "A8"},
};

const BoardPinRow kEthernet[] = {
    RowOfStandard(IO_STD_2V5, "NET_CLK_25", kIn, "A14"),
    RowOfStandard(IO_STD_2V5, "NET_TX_DATA[0]", kOut, "C25"),
    RowOfStandard(IO_STD_2V5, "NET_RX_DATA[0]", kIn, "B23"),
    RowOfStandard(IO_STD_2V5, "NET_TX_DATA[1]", kOut, "A26"),
    RowOfStandard(IO_STD_2V5, "NET_RX_DATA[1]", kIn, "C21"),
    RowOfStandard(IO_STD_2V5, "NET_TX_DATA[2]", kOut, "B26"),
    RowOfStandard(IO_STD_2V5, "NET_RX_DATA[2]", kIn, "A23"),
    RowOfStandard(IO_STD_2V5, "NET_TX_DATA[3]", kOut, "C26"),
    RowOfStandard(IO_STD_2V5, "NET_RX_DATA[3]", kIn, "D21"),
    RowOfStandard(IO_STD_2V5, "NET_GTX_CLK", kOut, "A17"),
    RowOfStandard(IO_STD_2V5, "NET_TX_EN", kOut, "A18"),
    RowOfStandard(IO_STD_2V5, "NET_TX_ER", kOut, "B18"),
    RowOfStandard(IO_STD_2V5, "NET_INT_N", kIn, "A21"),
    RowOfStandard(IO_STD_2V5, "NET_RESET_N", kOut, "C19"),
    RowOfStandard(IO_STD_2V5, "NET_RX_DV", kIn, "C17"),
    RowOfStandard(IO_STD_2V5, "NET_RX_ER", kIn, "D18"),
    RowOfStandard(IO_STD_2V5, "NET_RX_CRS", kIn, "D15"),
    RowOfStandard(IO_STD_2V5, "NET_RX_COL", kIn, "E15"),
    RowOfStandard(IO_STD_2V5, "NET_RX_CLK", kIn, "A15"),
    RowOfStandard(IO_STD_2V5, "NET_TX_CLK", kIn, "B17"),
    RowOfStandard(IO_STD_2V5, "NET_MDC", kOut, "C20"),
    RowOfStandard(IO_STD_2V5, "NET_MDIO", kInout, "B21"),
    RowOfStandard(IO_STD_2V5, "NET_LINK100", kIn, "C14"),
};

// Where a signal names a bit range, Locations lists one space-separated location per bit:
// DRAM_ADDR[0..12] has 13 locations and DRAM_DQ[0..15] has 16, so a range and its list must change
// together.
const BoardPinRow kSdram[] = {
    {"DRAM_BA[0..1]", kOut, "U7 R4"},
    {"DRAM_DQM[0..1]", kOut, "U2 W4"},
    {"DRAM_RAS_N", kOut, "U6"},
    {"DRAM_CAS_N", kOut, "V7"},
    {"DRAM_CKE", kOut, "AA6"},
    {"DRAM_CLK", kOut, "AE5"},
    {"DRAM_WE_N", kOut, "V6"},
    {"DRAM_CS_N", kOut, "T4"},
    {"DRAM_DQ[0..15]", kInout, "W3 W2 V4 W1 V3 V2 V1 U3 Y3 Y4 AB1 AA3 AB2 AC1 AB3 AC2"},
    {"DRAM_ADDR[0..12]", kOut, "R6 V8 U8 P1 V5 W8 W7 AA7 Y5 Y6 R5 AA5 Y7"},
};

const BoardPinRow kSram[] = {
    {"SRAM_ADDR[0..19]", kOut, "AB7 AD7 AE7 AC7 AB6 AE6 AB5 AC5 AF5 T7 AF2 AD3 AB4 AC3 AA4 AB11 AC11 AB9 AB8 T8"},
    {"SRAM_DQ[0..15]", kInout, "AH3 AF4 AG4 AH4 AF6 AG6 AH6 AF7 AD1 AD2 AE2 AE1 AE3 AE4 AF3 AG3"},
    {"SRAM_UB_N", kOut, "AC4"},
    {"SRAM_LB_N", kOut, "AD4"},
    {"SRAM_CE_N", kOut, "AF8"},
    {"SRAM_OE_N", kOut, "AD5"},
    {"SRAM_WE_N", kOut, "AE8"},
};

// FL_ADDR[0..22] spans 23 locations, which with the 8-bit FL_DQ bus addresses 2^23 bytes, the 8MB
// named in the Flash component row.
const BoardPinRow kFlash[] = {
    {"FL_ADDR[0..22]", kOut,
     "AG12 AH7 Y13 Y14 Y12 AA13 AA12 AB13 AB12 AB10 AE9 AF9 AA10 AD8 AC8 Y10 AA8 AH12 AC12 AD12 AE10 AD10 AD11"},
    {"FL_DQ[0..7]", kInout, "AH8 AF10 AG10 AH10 AF11 AG11 AH11 AF12"},
    {"FL_CE_N", kOut, "AG7"},
    {"FL_OE_N", kOut, "AG8"},
    {"FL_RESET_N", kOut, "AE11"},
    {"FL_RY", kIn, "Y1"},
    {"FL_WE_N", kOut, "AC10"},
    {"FL_WP_N", kOut, "AE12"},
};

const BoardPinRow kLcd[] = {
    {"LCD_DATA[0..7]", kInout, "L3 L1 L2 K7 K1 K2 M3 M5"},
    {"LCD_BLON", kOut, "L6"},
    {"LCD_RW", kOut, "M1"},
    {"LCD_EN", kOut, "L4"},
    {"LCD_RS", kOut, "M2"},
    {"LCD_ON", kOut, "L5"},
};

using R = ZORLITH_CONFIG;
using enum TPartKind;

// Check-box places: two columns, one row every 26 pixels.
constexpr int kLeft = 16, kRight = 184;
// Gives the y of check-box row n, 24 pixels apart starting at 96: Row(0) is 96 and Row(8), the
// LCD's, is 288; kLeft and kRight give the two columns' x.
constexpr int Row(int n) { return 96 + 24 * n; }

// The components in the order of their connectors; the audio codec's I2C bus
// follows the EEPROM's (kBeforeAudioI2c rows).
constexpr std::size_t kBeforeAudioI2c = 12;
// Each row names the record byte that ticks it by its offsetof into ZORLITH_CONFIG, its check-box
// column and row, a frame on the picture, the connector title and its pin table. The array order
// sets the connector order while kLeft, kRight and Row() set the page layout, so Sma is the second
// connector though its box sits at right row 6. Rows 0 to 11 run from OSC to EEPROM, which is why
// kBeforeAudioI2c is 12; inserting a row before EEPROM needs that count raised.
const TComponentRow kComponents[] = {
    {"OSC", "CLOCK", offsetof(R, bOSC), 1, kLeft, Row(0), {{144, 150, 22, 18}}, {Osc}, "CLOCK", kClock},
    {"Sma", "SMA", offsetof(R, bSma), 1, kRight, Row(6), {{302, 48, 22, 22}}, {Sma, "SMA"}, "SMA", kSma},
    {"LED", "LED x 18", offsetof(R, bLED), 1, kRight, Row(0), {{24, 178, 134, 16}}, {Leds, "", 18}, "LED", kLed},
    {"Button", "Button x 4", offsetof(R, bButton), 1, kRight, Row(1), {{24, 232, 72, 26}}, {Keys, "KEY", 4}, "KEY",
     kKey},
    {"Switch", "Switch x 10", offsetof(R, bSwitch), 1, kLeft, Row(2), {{24, 202, 128, 24}}, {Switches, "", 10}, "SW",
     kSwitch},
    {"Seg7", "7-Segment x 4", offsetof(R, bSeg7), 1, kLeft, Row(1), {{24, 140, 72, 32}}, {Seg7, "", 4}, "SEG7",
     kSeg7},
    {"RS232", "RS-232", offsetof(R, bRS232), 1, kRight, Row(5), {{194, 46, 44, 30}}, {Vga, "RS-232"}, "RS232",
     kRs232},
    {"PS2", "PS2", offsetof(R, bPS2), 1, kLeft, Row(3), {{160, 46, 30, 30}}, {Ps2, "PS2"},
     "PS2 for Keyboard and Mouse", kPs2},
    {"SDCARD", "SD CARD", offsetof(R, bSdCard), 1, kRight, Row(3), {{314, 232, 38, 36}}, {SdCard, "SD"}, "SDCARD",
     kSdCard},
    {"VGA", "VGA", offsetof(R, bVGA), 1, kLeft, Row(4), {{108, 46, 48, 30}}, {Vga, "VGA"}, "VGA", kVga},
    {"Audio", "Audio", offsetof(R, bAudio), 1, kLeft, Row(7), {{242, 46, 56, 30}}, {Audio, "AUDIO", 3}, "Audio",
     kAudio},
    {"EEPROM", "EEPROM", offsetof(R, bEEPROM), 1, kRight, Row(2), {{314, 92, 44, 22}}, {Chip, "EEPROM"},
     "I2C for EEPROM", kEepromI2c},
    {"Ethernet", "Ethernet", offsetof(R, bEthernet), 1, kRight, Row(7), {{68, 46, 36, 30}}, {Ethernet, "ETH"},
     "Gigabit Ethernet", kEthernet},
    {"SDRAM", "SDRAM, 64MB", offsetof(R, bSDRAM), 1, kRight, Row(4), {{260, 92, 52, 30}}, {Chip, "SDRAM"}, "SDRAM",
     kSdram},
    {"SRAM", "SRAM, 2MB", offsetof(R, bSRAM), 1, kLeft, Row(6), {{260, 128, 52, 30}}, {Chip, "SRAM"}, "SRAM", kSram},
    {"Flash", "FLASH, 8MB", offsetof(R, bFlash), 1, kLeft, Row(5), {{260, 164, 52, 30}}, {Chip, "FLASH"}, "Flash",
     kFlash},
    {"LCD", "LCD (Option)", offsetof(R, bLCD), 0, kLeft, Row(8), {{24, 92, 108, 42}}, {Lcd}, "LCD", kLcd},
};

// The GPIO slot leaves Kind, IOStandard and Check at their defaults; the HSMC slot sets 2.5 V I/O,
// the HSMC prefix check and the default prefix HSMC_ for DAUGHTER_HSMC_DEFAULT cards. IdOffset and
// PrefixOffset point at each slot's card id and prefix name in the record.
const TSlotRow kSlots[] = {
    SlotControlsAt({.Key = "Gpio", .Label = "GPIO", .IdOffset = offsetof(R, nGpioDaughterId),
                    .PrefixOffset = offsetof(R, szGpioPrefixName), .MasterId = MASTER_GPIO_0,
                    .ListType = CONNECTOR_GPIO40, .Frame = {378, 86, 22, 158}, .Picture = {Gpio, "GPIO"},
                    .TitleName = "Label1", .Title = "GPIO Header", .PrefixLabelName = "Label4"},
                   320),
    SlotControlsAt({.Key = "HSMC", .Label = "HSMC", .IdOffset = offsetof(R, nHSMCDaughterId),
                    .PrefixOffset = offsetof(R, szHSMCPrefixName), .MasterId = MASTER_HSMC, .Kind = TSlotKind::Hsmc,
                    .IOStandard = IO_STD_2V5, .ListType = CONNECTOR_HSMC, .Check = TPrefixCheck::Hsmc,
                    .Frame = {194, 310, 158, 28}, .Picture = {Hsmc, "HSMC"}, .TitleName = "Label2", .Title = "HSMC",
                    .PrefixLabelName = "Label5", .DefaultPrefix = "HSMC_",
                    .DefaultPrefixCards = {DAUGHTER_HSMC_DEFAULT}},
                   424),
};

// Builds the picture once, on the first call, in a function-local static and hands back a
// reference to it, so ZorlithPicture's callers may keep that reference.
const TBoardPicture& Picture()
{
    static const TBoardPicture picture = {
        .Resource = "ZORLITH_400_BITMAP", .Title = "ZORLITH", .Mask = 0x962428, .Width = 400, .Height = 313,
        .Outline = {2, 2, 396, 309}, .Left = 8, .Top = 40,
        .Parts = {{{160, 110, 72, 72}, {Fpga, "FPGA"}}, {{12, 10, 18, 20}, {Power, "PWR"}},
                  {{36, 10, 20, 20}, {Usb, "USB"}}},
        // Where the optional LCD module sits.
        .Marks = {{"Shape1", {20, 88, 116, 50}}},
    };
    return picture;
}

// FPGA locations of the header's positions 1 to 40 (11, 12, 29 and 30 carry
// power and ground) and of the HSMC connector's positions 1 to 160.
const char kGpioHeader[] =
    "AB22 AC15 AB21 Y17 AC21 Y16 AD21 AE16 AD15 AE15 - - AC19 AF16 AD19 AF15 AF24 AE21 AF25 AC22 "
    "AE22 AF21 AF22 AD22 AG25 AD25 AH25 AE25 - - AG22 AE24 AH22 AF26 AE20 AG23 AF20 AH26 AH23 AG26";
// One space-separated token per connector position, in position order, with - where no FPGA pin is
// given; positions 1 to 38 have none. BuildZorlithBoard passes 160 with this string, so the token
// count must stay at 160.
const char kHsmc[] =
    "- - - - - - - - - - - - - - - - - - - - "                                             // 1-20
    "- - - - - - - - - - - - - - - - - - AD28 AH15 "                                       // 21-40
    "AE26 AE28 AE27 AF27 - - D27 F24 D28 F25 - - E27 D26 E28 C27 - - F27 F26 "            // 41-60
    "F28 E26 - - G27 G25 G28 G26 - - K27 H25 K28 H26 - - M27 K25 M28 K26 "                // 61-80
    "- - K21 L23 K22 L24 - - H23 M25 H24 M26 - - G23 J27 G24 J28 - - "                    // 81-100
    "J23 R25 J24 R26 - - P27 T25 P28 T26 - - J25 U25 J26 U26 - - L27 L21 "                // 101-120
    "L28 L22 - - V25 N25 V26 N26 - - R27 P25 R28 P26 - - U27 P21 U28 R21 "                // 121-140
    "- - V27 R22 V28 R23 - - U22 T21 V22 T22 - - V23 Y27 V24 Y28 - -";                    // 141-160
}  // namespace

// Config is only read, through the offsets in kComponents and its card-id fields.
void BuildZorlithBoard(TMainBoard* pBoard, const ZORLITH_CONFIG& Config)
{
    pBoard->m_BoardId = MAINBOARD_ZORLITH;
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_ZORLITH);
    ASSERT_ALWAYS(Config.Size == sizeof(ZORLITH_CONFIG));
    // Starting from an empty connector list makes the result depend only on Config, even if pBoard
    // already held connectors.
    pBoard->ClearConnectors();

    // No pin count: the settings file gets no pin-count filter.
    pBoard->m_Family = "Cyclone IV E";
    // The speed grade set below, 7, is the one the device name ends in (C7).
    pBoard->m_Device = "EP4CE40F29C7";
    pBoard->m_Package = "FBGA";
    pBoard->m_nSpeedGrade = 7;

    const std::span<const TComponentRow> rows = kComponents;
    // The first 12 rows, OSC to EEPROM, go in first with 3.3 V LVTTL passed as their standard; the
    // rows built with RowOfStandard carry IO_STD_2V5 of their own.
    AddComponentConnectors(pBoard, rows.first(kBeforeAudioI2c), &Config, IO_STD_3V3_LVTTL);
    // The audio codec's I2C bus has no check box of its own: it follows bAudio and lands between
    // the EEPROM's I2C connector and the Ethernet one.
    if (Config.bAudio)
        pBoard->AddConnector(BuildComponentConnector("I2C for Audio", kAudioI2c, IO_STD_3V3_LVTTL));
    // Ethernet, SDRAM, SRAM, Flash and LCD follow, each still subject to its own byte in Config.
    AddComponentConnectors(pBoard, rows.subspan(kBeforeAudioI2c), &Config, IO_STD_3V3_LVTTL);

    // Card masters come after every component connector; each gets its slot's daughter id from
    // Config, its connector type, master id, position count and the location string read position
    // by position.
    AddCardMaster(pBoard, Config.nGpioDaughterId, "GPIO", CONNECTOR_GPIO40, MASTER_GPIO_0, GPIO_PIN_NUM, kGpioHeader);
    AddCardMaster(pBoard, Config.nHSMCDaughterId, "HSMC", CONNECTOR_HSMC, MASTER_HSMC, 160, kHsmc);
}

// The spans view the namespace-scope arrays, so they stay valid for the whole program.
std::span<const TComponentRow> ZorlithComponents() { return kComponents; }
std::span<const TSlotRow> ZorlithSlots() { return kSlots; }
const TBoardPicture& ZorlithPicture() { return Picture(); }

namespace {
// Runs RegisterBoardDescription during static initialization; the bool only gives the call a place
// to run and is not read here.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_ZORLITH,
    .DisplayName = "Zorlith FPGA Board",
    .GlobalAssignments = NoGlobalAssignments,
    .Cards = {.UpperCaseHsmc = true},
});
}  // namespace
