/*
 * Describes the Pallivan board for the generator: tables of signal names, directions and FPGA pin
 * locations for each on-board part, a component table tying each PALLIVAN_CONFIG flag (by offset)
 * to its rows and its place on the page and picture, two header slots, and the picture itself.
 * BuildPallivanBoard checks the record and sets the device facts. It then adds the component
 * connectors, with the I2C bus shared by the audio codec and the single TV decoder placed after
 * the audio row and named by PallivanI2cName, and adds the GPIO header masters last. A board
 * description registered at startup writes the extra settings line when location AE24 is in use.
 */
#include "generator/boards/cyclone2_4/CONFIG_PALLIVAN.h"

#include "generator/boards/BoardPinTable.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "generator/core/SettingsLines.h"
#include "platform/base/Assert.h"

namespace {
// ClockPeriod matches the named frequency read as nanoseconds: 1000 / 50 = 20, and 1000 / 27 =
// 37.04, kept as 37.
const BoardPinRow kClock[] = {
    {.Signal = "CLOCK_50", .Direction = PIN_DIR_INPUT, .Locations = "N2", .ClockPeriod = 20},
    {.Signal = "CLOCK_27", .Direction = PIN_DIR_INPUT, .Locations = "D13", .ClockPeriod = 37},
};

// A single external clock input with no period given.
const BoardPinRow kSma[] = {
    {"EXT_CLOCK", PIN_DIR_INPUT, "P26"},
};

// 18 red and 9 green locations, one per bit, 27 in all, matching the "LED x 27" label.
const BoardPinRow kLed[] = {
    {"LEDR[0..17]", PIN_DIR_OUTPUT,
     "AE23 AF23 AB21 AC22 AD22 AD23 AD21 AC21 AA14 Y13 AA13 AC14 AD15 AE15 AF13 AE13 AE12 AD12"},
    {"LEDG[0..8]", PIN_DIR_OUTPUT, "AE22 AF22 W19 V18 U18 U17 AA20 Y18 Y12"},
};

// The pins are named KEY, and "KEY" is the connector name that the Button component row refers to.
const BoardPinRow kKey[] = {
    {"KEY[0..3]", PIN_DIR_INPUT, "G26 N23 P23 W26"},
};

// One location per switch, 18 for SW[0..17].
const BoardPinRow kSwitch[] = {
    {"SW[0..17]", PIN_DIR_INPUT, "N25 N26 P25 AE14 AF14 AD13 AC13 C13 B13 A13 N1 P1 P2 T7 U3 U4 V1 V2"},
};

// Only the segment buses are listed, eight of them with 7 locations each. No decimal-point rows
// exist on this board.
const BoardPinRow kSeg7[] = {
    {"HEX0_D[0..6]", PIN_DIR_OUTPUT, "AF10 AB12 AC12 AD11 AE11 V14 V13"},
    {"HEX1_D[0..6]", PIN_DIR_OUTPUT, "V20 V21 W21 Y22 AA24 AA23 AB24"},
    {"HEX2_D[0..6]", PIN_DIR_OUTPUT, "AB23 V22 AC25 AC26 AB26 AB25 Y24"},
    {"HEX3_D[0..6]", PIN_DIR_OUTPUT, "Y23 AA25 AA26 Y26 Y25 U22 W24"},
    {"HEX4_D[0..6]", PIN_DIR_OUTPUT, "U9 U1 U2 T4 R7 R6 T3"},
    {"HEX5_D[0..6]", PIN_DIR_OUTPUT, "T2 P6 P7 T9 R5 R4 R3"},
    {"HEX6_D[0..6]", PIN_DIR_OUTPUT, "R2 P4 P3 M2 M3 M5 M4"},
    {"HEX7_D[0..6]", PIN_DIR_OUTPUT, "L3 L2 L9 L6 L7 P9 N9"},
};

// The data lines are inout and the five control lines are outputs.
const BoardPinRow kLcd[] = {
    {"LCD_DATA[0..7]", PIN_DIR_INOUT, "J1 J2 H1 H2 J4 J3 H4 H3"},
    {"LCD_BLON", PIN_DIR_OUTPUT, "K2"},
    {"LCD_RW", PIN_DIR_OUTPUT, "K4"},
    {"LCD_EN", PIN_DIR_OUTPUT, "K3"},
    {"LCD_RS", PIN_DIR_OUTPUT, "K1"},
    {"LCD_ON", PIN_DIR_OUTPUT, "L4"},
};

// Only transmit and receive, with no handshake lines.
const BoardPinRow kRs232[] = {
    {"UART_TXD", PIN_DIR_OUTPUT, "B25"},
    {"UART_RXD", PIN_DIR_INPUT, "C25"},
};

// A single PS/2 clock and data pair, both inout.
const BoardPinRow kPs2[] = {
    {"PS2_CLK", PIN_DIR_INOUT, "D26"},
    {"PS2_DAT", PIN_DIR_INOUT, "C24"},
};

// One data line plus DAT3, with the clock as the only output.
const BoardPinRow kSdCard[] = {
    {"SD_CMD", PIN_DIR_INOUT, "Y21"},
    {"SD_CLK", PIN_DIR_OUTPUT, "AD25"},
    {"SD_DAT", PIN_DIR_INOUT, "AD24"},
    {"SD_DAT3", PIN_DIR_INOUT, "AC23"},
};

// Ten locations per colour bus. The blanking line is named VGA_BLANK, without an _N suffix.
const BoardPinRow kVga[] = {
    {"VGA_HS", PIN_DIR_OUTPUT, "A7"},
    {"VGA_VS", PIN_DIR_OUTPUT, "D8"},
    {"VGA_SYNC", PIN_DIR_OUTPUT, "B7"},
    {"VGA_CLK", PIN_DIR_OUTPUT, "B8"},
    {"VGA_BLANK", PIN_DIR_OUTPUT, "D6"},
    {"VGA_R[0..9]", PIN_DIR_OUTPUT, "C8 F10 G10 D9 C9 A8 H11 H12 F11 E10"},
    {"VGA_G[0..9]", PIN_DIR_OUTPUT, "B9 A9 C10 D10 B10 A10 G11 D11 E12 D12"},
    {"VGA_B[0..9]", PIN_DIR_OUTPUT, "J13 J14 F12 G12 J10 J11 C11 B11 C12 B12"},
};

// The LR clocks and the bit clock are inout, while ADC data is input and DAC data is output.
const BoardPinRow kAudio[] = {
    {"AUD_ADCLRCK", PIN_DIR_INOUT, "C5"},
    {"AUD_ADCDAT", PIN_DIR_INPUT, "B5"},
    {"AUD_DACLRCK", PIN_DIR_INOUT, "C6"},
    {"AUD_DACDAT", PIN_DIR_OUTPUT, "A4"},
    {"AUD_XCK", PIN_DIR_OUTPUT, "A5"},
    {"AUD_BCLK", PIN_DIR_INOUT, "B4"},
};

// Kept out of kComponents and handed to AddComponentsWithSharedBus with a name that is empty
// unless Audio or TV Decoder is ticked.
const BoardPinRow kI2c[] = {
    {"I2C_SCLK", PIN_DIR_OUTPUT, "A6"},
    {"I2C_SDAT", PIN_DIR_INOUT, "B6"},
};

// 16 data locations, and every control line except the interrupt input is an output.
const BoardPinRow kEthernet[] = {
    {"ENET_CLK", PIN_DIR_OUTPUT, "B24"},
    {"ENET_CMD", PIN_DIR_OUTPUT, "A21"},
    {"ENET_CS_N", PIN_DIR_OUTPUT, "A23"},
    {"ENET_INT", PIN_DIR_INPUT, "B21"},
    {"ENET_RD_N", PIN_DIR_OUTPUT, "A22"},
    {"ENET_WR_N", PIN_DIR_OUTPUT, "B22"},
    {"ENET_RST_N", PIN_DIR_OUTPUT, "B23"},
    {"ENET_DATA[0..15]", PIN_DIR_INOUT, "D17 C17 B18 A18 B17 A17 B16 B15 B20 A20 C19 D19 B19 A19 E18 D18"},
};

// The decoder's 27 MHz output is an ordinary input here, without a clock constraint.
const BoardPinRow kTvDecoder[] = {
    {"TD_HS", PIN_DIR_INPUT, "D5"},
    {"TD_VS", PIN_DIR_INPUT, "K9"},
    {"TD_CLK27", PIN_DIR_INPUT, "C16"},
    {"TD_RESET", PIN_DIR_OUTPUT, "C4"},
    {"TD_DATA[0..7]", PIN_DIR_INPUT, "J9 E8 H8 H10 G9 F9 D7 C7"},
};

// The two-bit fields list two locations each, and OTG_DATA lists 16.
const BoardPinRow kUsb[] = {
    {"OTG_ADDR[0..1]", PIN_DIR_OUTPUT, "K7 F2"},
    {"OTG_CS_N", PIN_DIR_OUTPUT, "F1"},
    {"OTG_RD_N", PIN_DIR_OUTPUT, "G2"},
    {"OTG_WR_N", PIN_DIR_OUTPUT, "G1"},
    {"OTG_RST_N", PIN_DIR_OUTPUT, "G5"},
    {"OTG_INT[0..1]", PIN_DIR_INPUT, "B3 C3"},
    {"OTG_DACK_N[0..1]", PIN_DIR_OUTPUT, "C2 B2"},
    {"OTG_DREQ[0..1]", PIN_DIR_INPUT, "F6 E5"},
    {"OTG_FSPEED", PIN_DIR_INOUT, "F3"},
    {"OTG_LSPEED", PIN_DIR_INOUT, "G6"},
    {"OTG_DATA[0..15]", PIN_DIR_INOUT, "F4 D2 D1 F7 J5 J8 J7 H6 E2 E1 K6 K5 G4 G3 J6 K8"},
};

// AE24, the transmit location, is the one the settings hook tests.
const BoardPinRow kIr[] = {
    {"IRDA_TXD", PIN_DIR_OUTPUT, "AE24"},
    {"IRDA_RXD", PIN_DIR_INPUT, "AE25"},
};

// ADDR[0..11] has 12 locations and DQ[0..15] has 16. The single chip uses the unprefixed DRAM_
// names.
const BoardPinRow kSdram[] = {
    {"DRAM_BA[0..1]", PIN_DIR_OUTPUT, "AE2 AE3"},
    {"DRAM_LDQM", PIN_DIR_OUTPUT, "AD2"},
    {"DRAM_UDQM", PIN_DIR_OUTPUT, "Y5"},
    {"DRAM_RAS_N", PIN_DIR_OUTPUT, "AB4"},
    {"DRAM_CAS_N", PIN_DIR_OUTPUT, "AB3"},
    {"DRAM_CKE", PIN_DIR_OUTPUT, "AA6"},
    {"DRAM_CLK", PIN_DIR_OUTPUT, "AA7"},
    {"DRAM_WE_N", PIN_DIR_OUTPUT, "AD3"},
    {"DRAM_CS_N", PIN_DIR_OUTPUT, "AC3"},
    {"DRAM_DQ[0..15]", PIN_DIR_INOUT, "V6 AA2 AA1 Y3 Y4 R8 T8 V7 W6 AB2 AB1 AA4 AA3 AC2 AC1 AA5"},
    {"DRAM_ADDR[0..11]", PIN_DIR_OUTPUT, "T6 V4 V3 W2 W1 U6 U7 U5 W4 W3 Y1 V5"},
};

// An asynchronous layout: 18 address bits, a 16-bit data bus with upper and lower byte enables,
// and one chip enable.
const BoardPinRow kSram[] = {
    {"SRAM_ADDR[0..17]", PIN_DIR_OUTPUT,
     "AE4 AF4 AC5 AC6 AD4 AD5 AE5 AF5 AD6 AD7 V10 V9 AC7 W8 W10 Y10 AB8 AC8"},
    {"SRAM_DQ[0..15]", PIN_DIR_INOUT, "AD8 AE6 AF6 AA9 AA10 AB10 AA11 Y11 AE7 AF7 AE8 AF8 W11 W12 AC9 AC10"},
    {"SRAM_WE_N", PIN_DIR_OUTPUT, "AE10"},
    {"SRAM_OE_N", PIN_DIR_OUTPUT, "AD10"},
    {"SRAM_UB_N", PIN_DIR_OUTPUT, "AF9"},
    {"SRAM_LB_N", PIN_DIR_OUTPUT, "AE9"},
    {"SRAM_CE_N", PIN_DIR_OUTPUT, "AC11"},
};

// FL_ADDR[0..21] has 22 locations on one line and the data bus is 8 bits wide.
const BoardPinRow kFlash[] = {
    {"FL_ADDR[0..21]", PIN_DIR_OUTPUT,
     "AC18 AB18 AE19 AF19 AE18 AF18 Y16 AA16 AD17 AC17 AE17 AF17 W16 W15 AC16 AD16 AE16 AC15 AB15 AA15 Y15 Y14"},
    {"FL_DQ[0..7]", PIN_DIR_INOUT, "AD19 AC19 AF20 AE20 AB20 AC20 AF21 AE21"},
    {"FL_CE_N", PIN_DIR_OUTPUT, "V17"},
    {"FL_OE_N", PIN_DIR_OUTPUT, "W17"},
    {"FL_RST_N", PIN_DIR_OUTPUT, "AA18"},
    {"FL_WE_N", PIN_DIR_OUTPUT, "AA17"},
};

using R = PALLIVAN_CONFIG;
using enum TPartKind;

// The on-board components in the order the board adds their connectors; the
// shared I2C bus follows the audio codec's.
const TComponentRow kComponents[] = {
    {"OSC", "CLOCK", offsetof(R, bOSC), 1, 16, 99, {{222, 192, 22, 17}}, {Osc}, "CLOCK", kClock},
    {"Sma", "SMA", offsetof(R, bSma), 1, 184, 240, {{390, 309, 13, 15}}, {Sma}, "Sma", kSma},
    {"LED", "LED x 27", offsetof(R, bLED), 1, 16, 122, {{40, 296, 345, 17}}, {Leds, "", 26}, "LED", kLed, {},
     // The ninth green LED, set among the 7-segment digits.
     {{"ShapeLEDG8", {115, 274, 12, 12}, {Leds, "", 1}}}},
    {"Button", "Button x 4", offsetof(R, bButton), 1, 16, 146, {{288, 314, 95, 25}}, {Keys, "", 4}, "KEY", kKey},
    {"Switch", "Switch x 18", offsetof(R, bSwitch), 1, 184, 146, {{32, 314, 233, 23}}, {Switches, "", 18}, "SW",
     kSwitch},
    {"Seg7", "7-Segment x 8", offsetof(R, bSeg7), 1, 184, 122, {{38, 264, 155, 30}}, {Seg7, "", 8}, "SEG7", kSeg7},
    {"LCD", "LCD", offsetof(R, bLCD), 1, 184, 193, {{40, 188, 153, 69}}, {Lcd}, "LCD", kLcd},
    {"RS232", "RS232", offsetof(R, bRS232), 1, 184, 99, {{330, 48, 55, 41}}, {Vga, "RS232"}, "RS232", kRs232},
    {"PS2", "PS2", offsetof(R, bPS2), 1, 16, 169, {{382, 86, 23, 23}}, {Ps2}, "PS2", kPs2},
    {"SDCARD", "SDCARD", offsetof(R, bSDCARD), 1, 184, 169, {{354, 224, 49, 49}}, {SdCard, "SD"}, "SDCARD",
     kSdCard},
    {"VGA", "VGA", offsetof(R, bVGA), 1, 16, 193, {{238, 48, 49, 41}}, {Vga, "VGA"}, "VGA", kVga},
    {"Audio", "Audio", offsetof(R, bAudio), 1, 16, 240, {{144, 48, 60, 41}}, {Audio, "", 3}, "Audio", kAudio},
    {"Ethernet", "Ethernet", offsetof(R, bEthernet), 1, 184, 264, {{294, 48, 30, 50}}, {Ethernet}, "Ethernet",
     kEthernet},
    {"TvDecode", "TV Decoder", offsetof(R, bTvDecode), 1, 184, 288, {{208, 48, 25, 41}}, {Jack}, "TV Decoder",
     kTvDecoder},
    {"USB", "USB", offsetof(R, bUSB), 1, 16, 288, {{80, 56, 65, 33}}, {Usb, "USB"}, "USB OTG", kUsb},
    {"IR", "IR", offsetof(R, bIR), 1, 16, 312, {{390, 290, 13, 20}}, {Chip}, "IR", kIr},
    {"SDRAM", "SDRAM, 8MB", offsetof(R, bSDRAM), 1, 16, 217, {{204, 212, 45, 29}}, {Chip, "SDRAM"}, "SDRAM",
     kSdram},
    {"SRAM", "SRAM, 512K", offsetof(R, bSRAM), 1, 16, 264, {{212, 244, 37, 29}}, {Chip, "SRAM"}, "SRAM", kSram},
    {"Flash", "FLASH, 4MB", offsetof(R, bFlash), 1, 184, 217, {{276, 244, 37, 30}}, {Chip, "FLASH"}, "Flash",
     kFlash},
};

// The header slots in the template's columns, 24 pixels lower, the card combos 28 high.
const std::array<TSlotRow, 2> kSlots =
    TemplateGpioPair(offsetof(R, nGpioDaughterId), offsetof(R, szGpioPrefixName),
                     {{338, 116, 26, 101}, {374, 116, 26, 101}}, 24, 28);

// The picture is registered while the program starts, so it is made on first use.
// The board's name is printed where no part lies: the corner of the title
// holds the keys.
const TBoardPicture& Picture()
{
    // Built once on the first call, then kept until exit, so the returned reference remains valid.
    static const TBoardPicture picture = {
        .Resource = "PALLIVAN_400_BITMAP", .Title = "", .Mask = 0x1C5096, .Width = 391, .Height = 300,
        .Outline = {1, 1, 389, 298}, .Left = 16, .Top = 48,
        .Parts = {{{70, 110, 110, 14}, {Silk, "PALLIVAN"}},
                  {{220, 60, 70, 70}, {Fpga, "FPGA"}},
                  {{20, 70, 36, 30}, {Chip, "EPCS"}},
                  {{8, 8, 20, 20}, {Power, ""}},
                  {{34, 10, 22, 18}, {Usb, ""}}},
    };
    return picture;
}

// FPGA locations of header positions 1 to 40; positions 11, 12, 29 and 30
// carry power and ground.
const char* const kGpioHeaders[2] = {
    "D25 J22 E26 E25 F24 F23 J21 J20 F25 F26 - - N18 P18 G23 G24 K22 G25 H23 H24 "
    "J23 J24 H25 H26 H19 K18 K19 K21 - - K23 K24 L21 L20 J25 J26 L23 L24 L25 L19",
    "K25 K26 M22 M23 M19 M20 N20 M21 M24 M25 - - N24 P24 R25 R24 R20 T22 T23 T24 "
    "T25 T18 T21 T20 U26 U25 U23 U24 - - R19 T19 U20 U21 V26 V25 V24 V23 W25 W23",
};
}  // namespace

// Worked example: Audio and TV Decoder both ticked gives "I2C for Audio and Tv-Decode", and TV
// Decoder alone gives "I2C for Tv-Decode".
std::string PallivanI2cName(const PALLIVAN_CONFIG& Config)
{
    // Any nonzero flag byte counts as ticked. With neither ticked, the bus gets no name.
    if (!Config.bAudio && !Config.bTvDecode)
        return std::string();
    std::string name = "I2C for ";
    // "and " is added only when the decoder name follows it.
    if (Config.bAudio)
        name += Config.bTvDecode ? "Audio and " : "Audio";
    if (Config.bTvDecode)
        name += "Tv-Decode";
    return name;
}

// Fills pBoard from a PALLIVAN_CONFIG that is only read, never changed.
void BuildPallivanBoard(TMainBoard* pBoard, const PALLIVAN_CONFIG& Config)
{
    // The id comes from the constant, so it is set before the record is checked.
    pBoard->m_BoardId = MAINBOARD_PALLIVAN;
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_PALLIVAN);
    // Size must equal this build's record size exactly, so a record of any other length stops
    // here.
    ASSERT_ALWAYS(Config.Size == sizeof(PALLIVAN_CONFIG));
    // Starts the connector list empty before anything is added.
    pBoard->ClearConnectors();

    pBoard->m_Family = "Cyclone II";
    pBoard->m_Device = "EP2C35F672C6";
    // 672 repeats the pin count in EP2C35F672C6, so it must change together with m_Device.
    pBoard->m_nPinCount = 672;
    pBoard->m_Package = "FBGA";
    pBoard->m_nSpeedGrade = 6;

    // The number of rows from OSC to Audio, taken from the table so it follows the Audio row if
    // the table is reordered. It places the shared I2C connector.
    const std::size_t upToAudio = RowsFromTo(kComponents, "OSC", "Audio").size();
    AddComponentsWithSharedBus(pBoard, kComponents, &Config, IO_STD_3V3_LVTTL, upToAudio, PallivanI2cName(Config),
                               kI2c);

    // The ids are checked only when GPIO_0 holds a CONNECTOR_GPIO80 card. Otherwise a zero id on
    // either header is accepted.
    if (BoardConnectorType(Config.nGpioDaughterId[GPIO_0]) == CONNECTOR_GPIO80) {
        ASSERT_ALWAYS(Config.nGpioDaughterId[GPIO_0]);
        ASSERT_ALWAYS(Config.nGpioDaughterId[GPIO_1]);
    }
    // Header ids are matched by index to the two 40-position location strings, where "-" marks
    // power and ground.
    AddGpioHeaderMasters(pBoard, Config.nGpioDaughterId, kGpioHeaders);
}

// The span covers a file-scope array and stays valid for the whole program.
std::span<const TComponentRow> PallivanComponents() { return kComponents; }
std::span<const TSlotRow> PallivanSlots() { return kSlots; }
// The first call here builds the picture.
const TBoardPicture& PallivanPicture() { return Picture(); }

namespace {
// The board's lines of the settings file.
void PallivanGlobalAssignments(TMainBoard& Board, std::string& Text)
{
    // AE24 is IRDA_TXD in kIr, so this line is written whenever that location is in use.
    if (Board.IsPinLocationUsed("AE24"))
        Text += SettingsLines::NceoWithoutLineEnd();
}

// Registered during static initialisation, before main. Cards keeps its default here, unlike a
// description that sets PlainGpioNaming.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_PALLIVAN,
    .DisplayName = "Pallivan FPGA Board",
    .GlobalAssignments = PallivanGlobalAssignments,
});
}  // namespace
