/*
 * Describes one main board for the generator: its device, the pin rows of each on-board component,
 * and the FPGA locations behind its GPIO header and HSMC connector. It also holds the picture,
 * slot and voltage-field data that the board page draws from. BuildHalvenorBoard checks that the
 * record belongs to this board and works out the two switchable banks' I/O standards from the
 * voltage choices. It then adds the component connectors in kComponents order, making the shared
 * I2C bus and the Ethernet PHYs itself between the EEPROM row and the TV decoder row, and ends
 * with the two card masters. The accessors hand the same static tables to the page, and kDescribed
 * registers the board's settings-file lines during static initialisation.
 */
#include "generator/boards/cyclone2_4/CONFIG_HALVENOR.h"

#include <cstddef>
#include <string>
#include <vector>

#include "generator/boards/BoardPinTable.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "generator/core/SettingsLines.h"
#include "platform/base/Assert.h"
#include "platform/base/Format.h"

namespace {
// Pins in the GPIO header's bank (G) and in the HSMC connector's (H) take the
// standard of their bank's voltage.
constexpr int G = IoStdOfBank(0), H = IoStdOfBank(1);

// CLOCK_50 and CLOCK2_50 give no standard of their own; CLOCK3_50 sits in the GPIO header's bank
// and so takes G, the first entry of the banks array built in BuildHalvenorBoard.
const BoardPinRow kClock[] = {
    {"CLOCK_50", PIN_DIR_INPUT, "Y2", nullptr, 20},
    {"CLOCK2_50", PIN_DIR_INPUT, "AG14", nullptr, 20},
    {"CLOCK3_50", PIN_DIR_INPUT, "AG15", nullptr, 20, G},
};

// SMA_CLKOUT shares the GPIO header's bank, so its standard follows the GPIO voltage choice;
// SMA_CLKIN gives none.
const BoardPinRow kSma[] = {
    {"SMA_CLKIN", PIN_DIR_INPUT, "AH14"},
    {.Signal = "SMA_CLKOUT", .Direction = PIN_DIR_OUTPUT, .Locations = "AE23", .IOStandard = G},
};

// 18 red and 9 green outputs, 27 in all, the count the LED component's caption shows; each list
// holds one location per bit, e.g. LEDR[0..17] has 18.
const BoardPinRow kLed[] = {
    {"LEDR[0..17]", PIN_DIR_OUTPUT, "G19 F19 E19 F21 F18 E18 J19 H19 J17 G17 J15 H16 J16 H17 F15 G15 G16 H15"},
    {"LEDG[0..8]", PIN_DIR_OUTPUT, "E21 E22 E25 E24 H21 G20 G22 G21 F17"},
};

// The four keys sit in the HSMC connector's bank, so their standard is 3.3 V LVTTL unless the HSMC
// connector is in use (see hsmcInUse).
const BoardPinRow kKey[] = {
    {.Signal = "KEY[0..3]", .Direction = PIN_DIR_INPUT, .Locations = "M23 M21 N21 R24", .IOStandard = H},
};

const BoardPinRow kExIo[] = {
    {"EX_IO[0..6]", PIN_DIR_INOUT, "J10 J14 H13 H14 F14 E10 D9"},
};

// All 18 switches are in the HSMC bank as well and follow hsmcBank in the same way.
const BoardPinRow kSwitch[] = {
    {.Signal = "SW[0..17]", .Direction = PIN_DIR_INPUT,
     .Locations = "AB28 AC28 AC27 AD27 AB27 AC26 AD26 AB26 AC25 AB25 AC24 AB24 AB23 AA24 AA23 AA22 Y24 Y23",
     .IOStandard = H},
};

// The 56 segment outputs (8 digits of 7) span three standards. HEX0[0..2] is fixed at 2.5 V.
// HEX0[3..6] through HEX3[0..1] sit in the HSMC bank, HEX3[2..6] through HEX7[0..5] sit in the
// GPIO bank, and HEX7[6] gives none of its own. A digit's bits are split into separate rows
// wherever the bank changes.
const BoardPinRow kSeg7[] = {
    {.Signal = "HEX0[0..2]", .Direction = PIN_DIR_OUTPUT, .Locations = "G18 F22 E17", .IOStandard = IO_STD_2V5},
    {.Signal = "HEX0[3..6]", .Direction = PIN_DIR_OUTPUT, .Locations = "L26 L25 J22 H22", .IOStandard = H},
    {.Signal = "HEX1[0..6]", .Direction = PIN_DIR_OUTPUT, .Locations = "M24 Y22 W21 W22 W25 U23 U24", .IOStandard = H},
    {.Signal = "HEX2[0..6]", .Direction = PIN_DIR_OUTPUT, .Locations = "AA25 AA26 Y25 W26 Y26 W27 W28",
     .IOStandard = H},
    {.Signal = "HEX3[0..1]", .Direction = PIN_DIR_OUTPUT, .Locations = "V21 U21", .IOStandard = H},
    {.Signal = "HEX3[2..6]", .Direction = PIN_DIR_OUTPUT, .Locations = "AB20 AA21 AD24 AF23 Y19", .IOStandard = G},
    {.Signal = "HEX4[0..6]", .Direction = PIN_DIR_OUTPUT, .Locations = "AB19 AA19 AG21 AH21 AE19 AF19 AE18",
     .IOStandard = G},
    {.Signal = "HEX5[0..6]", .Direction = PIN_DIR_OUTPUT, .Locations = "AD18 AC18 AB18 AH19 AG19 AF18 AH18",
     .IOStandard = G},
    {.Signal = "HEX6[0..6]", .Direction = PIN_DIR_OUTPUT, .Locations = "AA17 AB16 AA16 AB17 AB15 AA15 AC17",
     .IOStandard = G},
    {.Signal = "HEX7[0..5]", .Direction = PIN_DIR_OUTPUT, .Locations = "AD17 AE17 AG17 AH17 AF17 AG18",
     .IOStandard = G},
    {"HEX7[6]", PIN_DIR_OUTPUT, "AA14"},
};

const BoardPinRow kLcd[] = {
    {"LCD_DATA[0..7]", PIN_DIR_INOUT, "L3 L1 L2 K7 K1 K2 M3 M5"},
    {"LCD_BLON", PIN_DIR_OUTPUT, "L6"},
    {"LCD_RW", PIN_DIR_OUTPUT, "M1"},
    {"LCD_EN", PIN_DIR_OUTPUT, "L4"},
    {"LCD_RS", PIN_DIR_OUTPUT, "M2"},
    {"LCD_ON", PIN_DIR_OUTPUT, "L5"},
};

const BoardPinRow kRs232[] = {
    {"UART_TXD", PIN_DIR_OUTPUT, "G9"},
    {"UART_RXD", PIN_DIR_INPUT, "G12"},
    {"UART_RTS", PIN_DIR_OUTPUT, "G14"},
    {"UART_CTS", PIN_DIR_INPUT, "J13"},
};

const BoardPinRow kPs2[] = {
    {"PS2_CLK", PIN_DIR_INOUT, "G6"},
    {"PS2_DAT", PIN_DIR_INOUT, "H5"},
    {"PS2_CLK2", PIN_DIR_INOUT, "G5"},
    {"PS2_DAT2", PIN_DIR_INOUT, "F5"},
};

const BoardPinRow kSdCard[] = {
    {"SD_CMD", PIN_DIR_INOUT, "AD14"},
    {"SD_CLK", PIN_DIR_OUTPUT, "AE13"},
    {"SD_WP_N", PIN_DIR_INPUT, "AF14"},
    {"SD_DAT[0..3]", PIN_DIR_INOUT, "AE14 AF13 AB14 AC14"},
};

const BoardPinRow kVga[] = {
    {"VGA_HS", PIN_DIR_OUTPUT, "G13"},
    {"VGA_VS", PIN_DIR_OUTPUT, "C13"},
    {"VGA_SYNC_N", PIN_DIR_OUTPUT, "C10"},
    {"VGA_CLK", PIN_DIR_OUTPUT, "A12"},
    {"VGA_BLANK_N", PIN_DIR_OUTPUT, "F11"},
    {"VGA_R[0..7]", PIN_DIR_OUTPUT, "E12 E11 D10 F12 G10 J12 H8 H10"},
    {"VGA_G[0..7]", PIN_DIR_OUTPUT, "G8 G11 F8 H12 C8 B8 F10 C9"},
    {"VGA_B[0..7]", PIN_DIR_OUTPUT, "B10 A10 C11 B11 A11 C12 D11 D12"},
};

const BoardPinRow kAudio[] = {
    {"AUD_ADCLRCK", PIN_DIR_INOUT, "C2"},
    {"AUD_ADCDAT", PIN_DIR_INPUT, "D2"},
    {"AUD_DACLRCK", PIN_DIR_INOUT, "E3"},
    {"AUD_DACDAT", PIN_DIR_OUTPUT, "D1"},
    {"AUD_XCK", PIN_DIR_OUTPUT, "E1"},
    {"AUD_BCLK", PIN_DIR_INOUT, "F2"},
};

const BoardPinRow kEeprom[] = {
    {"EEP_I2C_SCLK", PIN_DIR_OUTPUT, "D14"},
    {"EEP_I2C_SDAT", PIN_DIR_INOUT, "E14"},
};

// The I2C bus of the audio codec, the TV decoder and the HSMC connector.
const BoardPinRow kSharedI2c[] = {
    {"I2C_SCLK", PIN_DIR_OUTPUT, "B7"},
    {"I2C_SDAT", PIN_DIR_INOUT, "A8"},
};

// The first Ethernet connector made begins with the PHYs' common clock.
const BoardPinRow kEnetClock[] = {
    {"ENETCLK_25", PIN_DIR_INPUT, "A14"},
};

// Every pin of both PHYs carries E except the two ENETn_LINK100 rows, which give no standard.
constexpr int E = IO_STD_2V5;  // the PHYs' data and control pins
// Row n holds the pins of PHY n and is picked by n in BuildHalvenorBoard. The bound of 22 must
// equal the rows given, because a shorter list would leave zero-filled rows that the build loop
// still copies.
const BoardPinRow kEnet[2][22] = {
    {
        {"ENET0_TX_DATA[0]", PIN_DIR_OUTPUT, "C18", nullptr, 0, E},
        {"ENET0_RX_DATA[0]", PIN_DIR_INPUT, "C16", nullptr, 0, E},
        {"ENET0_TX_DATA[1]", PIN_DIR_OUTPUT, "D19", nullptr, 0, E},
        {"ENET0_RX_DATA[1]", PIN_DIR_INPUT, "D16", nullptr, 0, E},
        {"ENET0_TX_DATA[2]", PIN_DIR_OUTPUT, "A19", nullptr, 0, E},
        {"ENET0_RX_DATA[2]", PIN_DIR_INPUT, "D17", nullptr, 0, E},
        {"ENET0_TX_DATA[3]", PIN_DIR_OUTPUT, "B19", nullptr, 0, E},
        {"ENET0_RX_DATA[3]", PIN_DIR_INPUT, "C15", nullptr, 0, E},
        {"ENET0_GTX_CLK", PIN_DIR_OUTPUT, "A17", nullptr, 0, E},
        {"ENET0_TX_EN", PIN_DIR_OUTPUT, "A18", nullptr, 0, E},
        {"ENET0_TX_ER", PIN_DIR_OUTPUT, "B18", nullptr, 0, E},
        {"ENET0_INT_N", PIN_DIR_INPUT, "A21", nullptr, 0, E},
        {"ENET0_RST_N", PIN_DIR_OUTPUT, "C19", nullptr, 0, E},
        {"ENET0_RX_DV", PIN_DIR_INPUT, "C17", nullptr, 0, E},
        {"ENET0_RX_ER", PIN_DIR_INPUT, "D18", nullptr, 0, E},
        {"ENET0_RX_CRS", PIN_DIR_INPUT, "D15", nullptr, 0, E},
        {"ENET0_RX_COL", PIN_DIR_INPUT, "E15", nullptr, 0, E},
        {"ENET0_RX_CLK", PIN_DIR_INPUT, "A15", nullptr, 0, E},
        {"ENET0_TX_CLK", PIN_DIR_INPUT, "B17", nullptr, 0, E},
        {"ENET0_MDC", PIN_DIR_OUTPUT, "C20", nullptr, 0, E},
        {"ENET0_MDIO", PIN_DIR_INOUT, "B21", nullptr, 0, E},
        {"ENET0_LINK100", PIN_DIR_INPUT, "C14"},
    },
    {
        {"ENET1_TX_DATA[0]", PIN_DIR_OUTPUT, "C25", nullptr, 0, E},
        {"ENET1_RX_DATA[0]", PIN_DIR_INPUT, "B23", nullptr, 0, E},
        {"ENET1_TX_DATA[1]", PIN_DIR_OUTPUT, "A26", nullptr, 0, E},
        {"ENET1_RX_DATA[1]", PIN_DIR_INPUT, "C21", nullptr, 0, E},
        {"ENET1_TX_DATA[2]", PIN_DIR_OUTPUT, "B26", nullptr, 0, E},
        {"ENET1_RX_DATA[2]", PIN_DIR_INPUT, "A23", nullptr, 0, E},
        {"ENET1_TX_DATA[3]", PIN_DIR_OUTPUT, "C26", nullptr, 0, E},
        {"ENET1_RX_DATA[3]", PIN_DIR_INPUT, "D21", nullptr, 0, E},
        {"ENET1_GTX_CLK", PIN_DIR_OUTPUT, "C23", nullptr, 0, E},
        {"ENET1_TX_EN", PIN_DIR_OUTPUT, "B25", nullptr, 0, E},
        {"ENET1_TX_ER", PIN_DIR_OUTPUT, "A25", nullptr, 0, E},
        {"ENET1_INT_N", PIN_DIR_INPUT, "D24", nullptr, 0, E},
        {"ENET1_RST_N", PIN_DIR_OUTPUT, "D22", nullptr, 0, E},
        {"ENET1_RX_DV", PIN_DIR_INPUT, "A22", nullptr, 0, E},
        {"ENET1_RX_ER", PIN_DIR_INPUT, "C24", nullptr, 0, E},
        {"ENET1_RX_CRS", PIN_DIR_INPUT, "D20", nullptr, 0, E},
        {"ENET1_RX_COL", PIN_DIR_INPUT, "B22", nullptr, 0, E},
        {"ENET1_RX_CLK", PIN_DIR_INPUT, "B15", nullptr, 0, E},
        {"ENET1_TX_CLK", PIN_DIR_INPUT, "C22", nullptr, 0, E},
        {"ENET1_MDC", PIN_DIR_OUTPUT, "D23", nullptr, 0, E},
        {"ENET1_MDIO", PIN_DIR_INOUT, "D25", nullptr, 0, E},
        {"ENET1_LINK100", PIN_DIR_INPUT, "D13"},
    },
};

const BoardPinRow kTvDecoder[] = {
    {"TD_HS", PIN_DIR_INPUT, "E5"},
    {"TD_VS", PIN_DIR_INPUT, "E4"},
    {"TD_CLK27", PIN_DIR_INPUT, "B14"},
    {"TD_RESET_N", PIN_DIR_OUTPUT, "G7"},
    {"TD_DATA[0..7]", PIN_DIR_INPUT, "E8 A7 D8 C7 D7 D6 E7 F7"},
};

const BoardPinRow kUsb[] = {
    {"OTG_DATA[0..15]", PIN_DIR_INOUT, "J6 K4 J5 K3 J4 J3 J7 H6 H3 H4 G1 G2 G3 F1 F3 G4"},
    {"OTG_ADDR[0]", PIN_DIR_OUTPUT, "H7"},
    {"OTG_ADDR[1]", PIN_DIR_OUTPUT, "C3"},
    {"OTG_INT", PIN_DIR_INPUT, "D5"},
    {"OTG_RST_N", PIN_DIR_OUTPUT, "C5"},
    {"OTG_CS_N", PIN_DIR_OUTPUT, "A3"},
    {"OTG_RD_N", PIN_DIR_OUTPUT, "B3"},
    {"OTG_WE_N", PIN_DIR_OUTPUT, "A4"},
};

const BoardPinRow kIr[] = {
    {"IRDA_RXD", PIN_DIR_INPUT, "Y15"},
};

// 32 data lines, 13 address lines and one DQM line per byte lane of the data bus (4).
const BoardPinRow kSdram[] = {
    {"DRAM_BA[0]", PIN_DIR_OUTPUT, "U7"},
    {"DRAM_BA[1]", PIN_DIR_OUTPUT, "R4"},
    {"DRAM_DQM[0..3]", PIN_DIR_OUTPUT, "U2 W4 K8 N8"},
    {"DRAM_RAS_N", PIN_DIR_OUTPUT, "U6"},
    {"DRAM_CAS_N", PIN_DIR_OUTPUT, "V7"},
    {"DRAM_CKE", PIN_DIR_OUTPUT, "AA6"},
    {"DRAM_CLK", PIN_DIR_OUTPUT, "AE5"},
    {"DRAM_WE_N", PIN_DIR_OUTPUT, "V6"},
    {"DRAM_CS_N", PIN_DIR_OUTPUT, "T4"},
    {"DRAM_DQ[0..31]", PIN_DIR_INOUT,
     "W3 W2 V4 W1 V3 V2 V1 U3 Y3 Y4 AB1 AA3 AB2 AC1 AB3 AC2 M8 L8 P2 N3 N4 M4 M7 L7 U5 R7 R1 R2 R3 T3 U4 U1"},
    {"DRAM_ADDR[0..12]", PIN_DIR_OUTPUT, "R6 V8 U8 P1 V5 W8 W7 AA7 Y5 Y6 R5 AA5 Y7"},
};

const BoardPinRow kSram[] = {
    {"SRAM_ADDR[0..19]", PIN_DIR_OUTPUT,
     "AB7 AD7 AE7 AC7 AB6 AE6 AB5 AC5 AF5 T7 AF2 AD3 AB4 AC3 AA4 AB11 AC11 AB9 AB8 T8"},
    {"SRAM_DQ[0..15]", PIN_DIR_INOUT, "AH3 AF4 AG4 AH4 AF6 AG6 AH6 AF7 AD1 AD2 AE2 AE1 AE3 AE4 AF3 AG3"},
    {"SRAM_UB_N", PIN_DIR_OUTPUT, "AC4"},
    {"SRAM_LB_N", PIN_DIR_OUTPUT, "AD4"},
    {"SRAM_CE_N", PIN_DIR_OUTPUT, "AF8"},
    {"SRAM_OE_N", PIN_DIR_OUTPUT, "AD5"},
    {"SRAM_WE_N", PIN_DIR_OUTPUT, "AE8"},
};

const BoardPinRow kFlash[] = {
    {"FL_ADDR[0..22]", PIN_DIR_OUTPUT,
     "AG12 AH7 Y13 Y14 Y12 AA13 AA12 AB13 AB12 AB10 AE9 AF9 AA10 AD8 AC8 Y10 AA8 AH12 AC12 AD12 AE10 AD10 AD11"},
    {"FL_DQ[0..7]", PIN_DIR_INOUT, "AH8 AF10 AG10 AH10 AF11 AG11 AH11 AF12"},
    {"FL_CE_N", PIN_DIR_OUTPUT, "AG7"},
    {"FL_OE_N", PIN_DIR_OUTPUT, "AG8"},
    {"FL_RST_N", PIN_DIR_OUTPUT, "AE11"},
    {"FL_RY", PIN_DIR_INPUT, "Y1"},
    {"FL_WE_N", PIN_DIR_OUTPUT, "AC10"},
    {"FL_WP_N", PIN_DIR_OUTPUT, "AE12"},
};

// FPGA locations of the header positions 1 to 40.
const char* const kGpio =
    "AB22 AC15 AB21 Y17 AC21 Y16 AD21 AE16 AD15 AE15 - - AC19 AF16 AD19 AF15 AF24 AE21 AF25 AC22 "
    "AE22 AF21 AF22 AD22 AG25 AD25 AH25 AE25 - - AG22 AE24 AH22 AF26 AE20 AG23 AF20 AH26 AH23 AG26";

// FPGA locations of the HSMC positions 1 to 160; position 40 is an input-only
// pin in the connector's bank.
const char* const kHsmc =
    "- - - - - - - - - - "
    "- - - - - - - - - - "
    "- - - - - - - - - - "
    "- - - - - - - - AD28 AH15 "
    "AE26 AE28 AE27 AF27 - - D27 F24 D28 F25 "
    "- - E27 D26 E28 C27 - - F27 F26 "
    "F28 E26 - - G27 G25 G28 G26 - - "
    "K27 H25 K28 H26 - - M27 K25 M28 K26 "
    "- - K21 L23 K22 L24 - - H23 M25 "
    "H24 M26 - - G23 J27 G24 J28 - - "
    "J23 R25 J24 R26 - - P27 T25 P28 T26 "
    "- - J25 U25 J26 U26 - - L27 L21 "
    "L28 L22 - - V25 N25 V26 N26 - - "
    "R27 P25 R28 P26 - - U27 P21 U28 R21 "
    "- - V27 R22 V28 R23 - - U22 T21 "
    "V22 T22 - - V23 Y27 V24 Y28 - -";
// Position 40 of kHsmc is the tenth entry of its fourth group of ten, AH15; BuildHalvenorBoard
// fixes it as an input in hsmcBank's standard.
constexpr int kHsmcInputPosition = 40;

using R = HALVENOR_CONFIG;
using enum TPartKind;

// The board picture lies at 8, 40 of the panel; a frame keeps 4 pixels around
// the part (picture pixels) it marks.
constexpr TPlace Over(int Left, int Top, int Width, int Height)
{
    // For example Over(120, 64, 16, 12), the oscillator, gives {124, 100, 24, 20}: the place is
    // shifted by the picture's origin less the 4-pixel margin and widened by 4 on each side.
    return {Left + 8 - 4, Top + 40 - 4, Width + 8, Height + 8};
}

// The components in the order the definition adds their connectors: CLOCK to
// the EEPROM, then the shared I2C bus and the Ethernet PHYs (made here), then
// the TV decoder to the flash memory.
const TComponentRow kComponents[] = {
    {"OSC", "CLOCK", offsetof(R, bOSC), 1, 16, 96, {Over(120, 64, 16, 12)}, {Osc}, "CLOCK", kClock},
    {"Sma", "SMA", offsetof(R, bSma), 1, 16, 250, {Over(334, 10, 22, 20)}, {Sma, "SMA"}, "Sma", kSma},
    {.Key = "LED", .Caption = "LED x 27", .Flag = offsetof(R, bLED), .BoxLeft = 16, .BoxTop = 118,
     .Frames = {Over(10, 218, 184, 6)}, .Picture = {Leds, "", 18}, .Connector = "LED", .Pins = kLed,
     .NamedFrames = {{"ShapeLEDG8", Over(200, 218, 66, 6), {Leds, "", 9}}}, .IOStandard = IO_STD_2V5},
    {.Key = "Button", .Caption = "Button x 4", .Flag = offsetof(R, bButton), .BoxLeft = 16, .BoxTop = 140,
     .Frames = {Over(200, 232, 66, 20)}, .Picture = {Keys, "", 4}, .Connector = "KEY", .Pins = kKey},
    {"EJTAG", "EX_IO", offsetof(R, bEJTAG), 1, 184, 316, {Over(10, 132, 60, 10)}, {Gpio, "EX_IO"}, "EX_IO", kExIo},
    {.Key = "Switch", .Caption = "Switch x 18", .Flag = offsetof(R, bSwitch), .BoxLeft = 184, .BoxTop = 118,
     .Frames = {Over(10, 232, 184, 20)}, .Picture = {Switches, "", 18}, .Connector = "SW", .Pins = kSwitch},
    {"Seg7", "7-Segment x 8", offsetof(R, bSeg7), 1, 184, 96, {Over(10, 186, 184, 24)}, {Seg7, "", 8}, "SEG7",
     kSeg7},
    {"LCD", "LCD", offsetof(R, bLCD), 1, 184, 184, {Over(10, 44, 96, 34)}, {Lcd}, "LCD", kLcd},
    {"RS232", "RS-232", offsetof(R, bRS232), 1, 16, 228, {Over(288, 8, 36, 24)}, {Usb, "RS-232"}, "RS232", kRs232},
    {"PS2", "PS2", offsetof(R, bPS2), 1, 16, 162, {Over(256, 8, 22, 24)}, {Ps2, "PS2"}, "PS2 for Keyboard and Mouse",
     kPs2},
    {"SDCARD", "SD CARD", offsetof(R, bSdCard), 1, 184, 162, {Over(10, 90, 34, 30)}, {SdCard, "SD"}, "SDCARD",
     kSdCard},
    {"VGA", "VGA", offsetof(R, bVGA), 1, 16, 184, {Over(142, 8, 44, 24)}, {Vga, "VGA"}, "VGA", kVga},
    {"Audio", "Audio", offsetof(R, bAudio), 1, 184, 250, {Over(192, 8, 54, 24)}, {Audio, "AUDIO", 3}, "Audio",
     kAudio},
    {"EEPROM", "EEPROM, 32Kb", offsetof(R, bEEPROM), 1, 184, 140, {Over(52, 96, 26, 18)}, {Chip, "EEPROM"},
     "I2C for EEPROM", kEeprom},
    {"Ethernet0", "Ethernet 1", offsetof(R, bEthernet0), 1, 16, 294, {Over(70, 6, 30, 28)}, {Ethernet, "ETH 1"}},
    {"Ethernet1", "Ethernet 2", offsetof(R, bEthernet1), 1, 184, 294, {Over(106, 6, 30, 28)}, {Ethernet, "ETH 2"}},
    {"TvDecode", "TV Decoder", offsetof(R, bTvDecode), 1, 16, 316, {Over(254, 70, 44, 30)}, {Chip, "TV DEC"},
     "TV Decoder", kTvDecoder},
    {"USB", "USB, Cypress", offsetof(R, bUSB), 1, 184, 272, {Over(34, 8, 30, 24)}, {Usb, "USB"},
     "USB 2.0 OTG (Cypress CY7C67200)", kUsb},
    {"IR", "IR Receiver", offsetof(R, bIR), 1, 16, 272, {Over(364, 10, 18, 14)}, {Chip, "IR"}, "IR Receiver", kIr},
    {"SDRAM", "SDRAM, 128MB", offsetof(R, bSDRAM), 1, 16, 206, {Over(90, 90, 46, 40)}, {Chip, "SDRAM"}, "SDRAM",
     kSdram},
    {"SRAM", "SRAM, 2MB", offsetof(R, bSRAM), 1, 184, 228, {Over(90, 140, 46, 30)}, {Chip, "SRAM"}, "SRAM", kSram},
    {"Flash", "FLASH, 8MB", offsetof(R, bFlash), 1, 184, 206, {Over(254, 110, 44, 28)}, {Chip, "FLASH"}, "Flash",
     kFlash},
};
// The first 14 rows end at EEPROM. Adding or removing a row before it needs this count changed, or
// the I2C and Ethernet connectors land elsewhere in the order. The Ethernet rows that follow carry
// no connector name or pins, because BuildHalvenorBoard makes those connectors itself.
constexpr std::size_t kUpToEeprom = 14;  // CLOCK .. I2C for EEPROM

// Only the HSMC slot sets a kind, standard, voltage, prefix check and default prefix; the GPIO
// slot keeps TSlotRow's defaults for all of those.
const TSlotRow kSlots[] = {
    {.Key = "Gpio", .Label = "GPIO", .IdOffset = offsetof(R, nGpioDaughterId),
     .PrefixOffset = offsetof(R, szGpioPrefixName), .MasterId = MASTER_GPIO_0, .ListType = CONNECTOR_GPIO40,
     .Frame = Over(366, 40, 20, 124), .Picture = {Gpio, "GPIO"}, .TitleName = "Label1", .Title = "GPIO Header",
     .TitleLeft = 16, .TitleTop = 348, .ComboLeft = 16, .ComboTop = 404, .ComboWidth = 240, .ImageLeft = 262,
     .ImageTop = 348, .PrefixLabelName = "Label4", .PrefixLabelLeft = 16, .PrefixLabelTop = 438,
     .PrefixEdit = {120, 434, 136, 28}},
    {.Key = "HSMC", .Label = "HSMC", .IdOffset = offsetof(R, nHSMCDaughterId),
     .PrefixOffset = offsetof(R, szHSMCPrefixName), .MasterId = MASTER_HSMC, .Kind = TSlotKind::Hsmc,
     .IOStandard = IO_STD_2V5, .ListType = CONNECTOR_HSMC, .Voltage = VOLTAGE_2V5, .Check = TPrefixCheck::Hsmc,
     .Frame = Over(360, 176, 28, 90), .Picture = {Hsmc, "HSMC"}, .TitleName = "Label2", .Title = "HSMC",
     .TitleLeft = 16, .TitleTop = 476, .ComboLeft = 16, .ComboTop = 532, .ComboWidth = 240, .ImageLeft = 262,
     .ImageTop = 476, .PrefixLabelName = "Label5", .PrefixLabelLeft = 16, .PrefixLabelTop = 566,
     .PrefixEdit = {120, 562, 136, 28}, .DefaultPrefix = "HSMC_", .DefaultPrefixCards = {DAUGHTER_HSMC_DEFAULT}},
};

// The jumper close-up below the board picture, at 8, 352 of the panel: JP6
// (GPIO header) on the left, JP7 (HSMC) on the right, each with its shunt
// positions 3.3 V, 2.5 V, 1.8 V and 1.5 V.
constexpr int kCloseUpLeft = 8, kCloseUpTop = 352;
// Positions run left to right in steps of 44 within the close-up; e.g. JP7's third row (1.8 V)
// starts at 214 + 2 * 44 = 302.
constexpr int kPositionTop = 22, kPositionWidth = 24, kPositionHeight = 34, kPositionStep = 44;
constexpr int kJp6Left = 24, kJp7Left = 214;

// Gives the place of one shunt position in the close-up's own coordinates; Row 0 to 3 stands for
// 3.3 V, 2.5 V, 1.8 V and 1.5 V.
TPlace PositionPlace(int BlockLeft, int Row)
{
    return {BlockLeft + Row * kPositionStep, kPositionTop, kPositionWidth, kPositionHeight};
}

// Works like Over but for the close-up: JP6 row 1 has place {68, 22, 24, 34} and frame {8 + 68 -
// 4, 352 + 22 - 4, 32, 42} = {72, 370, 32, 42} in panel coordinates.
TPlace PositionFrame(int BlockLeft, int Row)
{
    const TPlace p = PositionPlace(BlockLeft, Row);
    return {kCloseUpLeft + p.Left - 4, kCloseUpTop + p.Top - 4, p.Width + 8, p.Height + 8};
}

const char* const kVoltageLabels[] = {"3.3V", "2.5V", "1.8V", "1.5V"};

// Makes one frame per voltage row, keyed by Keys[row], so the key order must follow the voltage
// order of the combo items.
std::vector<TRowFrame> JumperFrames(int BlockLeft, const char* const (&Keys)[4])
{
    std::vector<TRowFrame> frames;
    for (int row = 0; row < 4; ++row)
        frames.push_back({Keys[row], PositionFrame(BlockLeft, row)});
    return frames;
}

const char* const kGpioFrameKeys[] = {"Gpio3V3", "Gpio2V5", "Gpio1V8", "Gpio1V5"};
const char* const kHsmcFrameKeys[] = {"Hsmc3V3", "Hsmc2V5", "Hsmc1V8", "Hsmc1V5"};

// Built once, on first use: the two silk labels come first, then JP6's four positions and JP7's
// four, each labelled from kVoltageLabels, for 10 parts in all.
const TBoardPicture& JumperPicture()
{
    static const TBoardPicture picture = [] {
        TBoardPicture p = {.Resource = "HALVENOR_JUMPER_BITMAP", .Title = "", .Mask = 0x5A3278, .Width = 400,
                           .Height = 80, .Outline = {1, 1, 398, 78}, .Left = kCloseUpLeft, .Top = kCloseUpTop,
                           .Parts = {{{kJp6Left, 4, 170, 12}, {Silk, "JP6  GPIO header"}},
                                     {{kJp7Left, 4, 170, 12}, {Silk, "JP7  HSMC"}}}};
        for (int block : {kJp6Left, kJp7Left})
            for (int row = 0; row < 4; ++row)
                p.Parts.push_back({PositionPlace(block, row), {Jumper, kVoltageLabels[row], 1}});
        return p;
    }();
    return picture;
}

// GpioVol carries the close-up picture and its place, which cover both blocks, while HsmcVol adds
// only its own frames and names HSMC in VoltageOf. The item order matches JumperVoltageRows, so a
// stored value is the row index that BankStandard takes.
const std::vector<TFieldRow>& Fields()
{
    // The vector is static so that HalvenorFields can return a span over it that stays valid;
    // JumperFrames and JumperPicture run on the first call.
    static const std::vector<TFieldRow> fields = {
        {.Key = "GpioVol", .Offset = offsetof(R, nGpioVoltage), .Bytes = 4,
         .Items = {"3.3 V (Default)", "2.5 V", "1.8 V", "1.5 V"}, .Default = 0, .Combo = {120, 370, 136, 0},
         .LabelName = "Label7", .Label = "IO Voltage:", .LabelLeft = 16, .LabelTop = 374,
         .RowFrames = JumperFrames(kJp6Left, kGpioFrameKeys), .RowPictureName = "Image1",
         .RowPicturePlace = {kCloseUpLeft, kCloseUpTop, 400, 80}, .RowPicture = JumperPicture().Resource},
        {.Key = "HsmcVol", .Offset = offsetof(R, nHSMCVoltage), .Bytes = 4,
         .Items = {"3.3 V", "2.5 V (Default)", "1.8 V", "1.5 V"}, .Default = 1, .Combo = {120, 498, 136, 0},
         .LabelName = "Label8", .Label = "IO Voltage:", .LabelLeft = 16, .LabelTop = 502, .VoltageOf = "HSMC",
         .Voltages = JumperVoltageRows(), .RowFrames = JumperFrames(kJp7Left, kHsmcFrameKeys)},
    };
    return fields;
}

// The picture is registered while the program starts, so it is made on first use.
const TBoardPicture& Picture()
{
    static const TBoardPicture picture = {
        .Resource = "HALVENOR_400_BITMAP", .Title = "HALVENOR", .Mask = 0x5A3278, .Width = 400, .Height = 300,
        .Outline = {2, 2, 396, 296}, .Left = 8, .Top = 40,
        .Parts = {{{150, 76, 92, 92}, {Fpga, "FPGA"}},
                  {{10, 8, 18, 20}, {Power, "PWR"}},
                  {{322, 130, 32, 9}, {Jumper, "JP6", 4}},
                  {{322, 196, 32, 9}, {Jumper, "JP7", 4}}},
        // Left of the page's voltage line down the right side.
        .TitlePlace = {180, 272, 128, 14},
    };
    return picture;
}

// The standard of a bank whose voltage row is Row (3.3 V, 2.5 V, 1.8 V, 1.5 V).
uint8_t BankStandard(int32_t Row)
{
    // The stored voltage value is the row index: 0 is 3.3 V and 1 is 2.5 V. A value outside the
    // rows fails the assertion before rows is indexed.
    const std::vector<TVoltageRow> rows = JumperVoltageRows();
    if (Row < 0 || Row >= static_cast<int32_t>(rows.size()))
        ASSERT_ALWAYS(0);
    return rows[static_cast<std::size_t>(Row)].IOStandard;
}
}  // namespace

// Requires a record whose header names this board and whose size matches HALVENOR_CONFIG.
// Connectors from an earlier build are cleared first, so calling it again on the same board does
// not duplicate them.
void BuildHalvenorBoard(TMainBoard* pBoard, const HALVENOR_CONFIG& Config)
{
    pBoard->m_BoardId = MAINBOARD_HALVENOR;
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_HALVENOR);
    ASSERT_ALWAYS(Config.Size == sizeof(HALVENOR_CONFIG));
    pBoard->ClearConnectors();

    pBoard->m_Family = "Cyclone IV E";
    pBoard->m_Device = "EP4CE115F29C7";
    pBoard->m_nPinCount = 780;
    pBoard->m_Package = "FBGA";
    pBoard->m_nSpeedGrade = 7;

    // The HSMC bank takes its voltage's standard only while the connector is
    // in use (a card, or a voltage other than the default); otherwise 3.3 V.
    const uint8_t gpioBank = BankStandard(Config.nGpioVoltage);
    // For example, nHSMCVoltage 1 with no card gives 3.3 V LVTTL, while nHSMCVoltage 2 gives
    // BankStandard(2), the 1.8 V row's standard, with or without a card.
    const bool hsmcInUse = Config.nHSMCVoltage != 1 || Config.nHSMCDaughterId != 0;
    const uint8_t hsmcBank = hsmcInUse ? BankStandard(Config.nHSMCVoltage) : uint8_t{IO_STD_3V3_LVTTL};
    // Indexed by the G and H constants (IoStdOfBank(0) and IoStdOfBank(1)), so the GPIO bank must
    // come first and the HSMC bank second.
    const uint8_t banks[] = {gpioBank, hsmcBank};

    const std::span<const TComponentRow> rows = kComponents;
    AddComponentConnectors(pBoard, rows.first(kUpToEeprom), &Config, IO_STD_3V3_LVTTL, banks);

    // One connector serves every user of the bus, and its name lists each of them; e.g. audio plus
    // an HSMC card gives "I2C for Audio HSMC ".
    if (Config.bAudio || Config.bTvDecode || Config.nHSMCDaughterId != 0) {
        std::string name = "I2C for ";
        if (Config.bAudio)
            name += "Audio ";
        if (Config.bTvDecode)
            name += "Tv-Decoder ";
        if (Config.nHSMCDaughterId != 0)
            name += "HSMC ";
        pBoard->AddConnector(BuildComponentConnector(name, kSharedI2c, IO_STD_3V3_LVTTL));
    }
    // ENETCLK_25 goes only into the first Ethernet connector made, so if only the second PHY is
    // chosen, its connector carries the clock. Names come from n, giving "Ethernet 0" or "Ethernet
    // 1".
    bool first = true;
    for (int n : {0, 1}) {
        if (!(n == 0 ? Config.bEthernet0 : Config.bEthernet1))
            continue;
        std::vector<BoardPinRow> pins;
        if (first)
            pins.assign(std::begin(kEnetClock), std::end(kEnetClock));
        pins.insert(pins.end(), std::begin(kEnet[n]), std::end(kEnet[n]));
        pBoard->AddConnector(BuildComponentConnector(Format("Ethernet %d", n), pins, IO_STD_3V3_LVTTL));
        first = false;
    }
    // Adds the remaining rows, from the Ethernet rows through the flash memory.
    AddComponentConnectors(pBoard, rows.subspan(kUpToEeprom), &Config, IO_STD_3V3_LVTTL, banks);

    AddCardMaster(pBoard, Config.nGpioDaughterId, "GPIO", CONNECTOR_GPIO40, MASTER_GPIO_0, GPIO_PIN_NUM, kGpio);
    // Position 40 is fixed as an input with the HSMC bank's standard, so it follows the same
    // in-use rule as the keys and switches.
    const FixedPosition input[] = {{kHsmcInputPosition, PIN_DIR_INPUT, hsmcBank}};
    AddCardMaster(pBoard, Config.nHSMCDaughterId, "HSMC", CONNECTOR_HSMC, MASTER_HSMC, 160, kHsmc, input);
}

// Each accessor returns a view of static data, so the spans and references stay valid for the
// whole program.
std::span<const TComponentRow> HalvenorComponents() { return kComponents; }
std::span<const TSlotRow> HalvenorSlots() { return kSlots; }
std::span<const TFieldRow> HalvenorFields() { return Fields(); }
const TBoardPicture& HalvenorPicture() { return Picture(); }
const TBoardPicture& HalvenorJumperPicture() { return JumperPicture(); }

namespace {
// The board's lines of the settings file.
void HalvenorGlobalAssignments(TMainBoard& Board, std::string& Text)
{
    Text += SettingsLines::IoStandard("3.3-V LVTTL");
    // P28 appears among this file's locations only in kHsmc, so the line follows from a connector
    // using that HSMC position.
    if (Board.IsPinLocationUsed("P28"))
        Text += SettingsLines::Nceo();
}

// As a namespace-scope initialiser, the registration runs during static initialisation; kDescribed
// itself is never read.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_HALVENOR,
    .DisplayName = "Halvenor FPGA Board",
    .GlobalAssignments = HalvenorGlobalAssignments,
    .Cards = {.UpperCaseHsmc = true},
});
}  // namespace
