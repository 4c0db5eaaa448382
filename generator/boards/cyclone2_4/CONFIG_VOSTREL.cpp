/*
 * Defines the Vostrel board's pin tables, its component rows, its two GPIO header slots and its
 * picture, and builds the board model from a VOSTREL_CONFIG record. Each component row ties a flag
 * byte of the record (by its offsetof) to a check box, a frame on the picture, a connector name
 * and one pin table. BuildVostrelBoard checks the record, sets the Cyclone II device, adds the
 * component connectors with 3.3-V LVTTL as the standard, then the two header masters. A
 * description registered while the program starts gives the board its display name and its
 * settings-file lines.
 */
#include "generator/boards/cyclone2_4/CONFIG_VOSTREL.h"

#include "generator/boards/BoardPinTable.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "generator/core/SettingsLines.h"
#include "platform/base/Assert.h"

namespace {
// Whole nanoseconds: 50 MHz, 27 MHz and 24 MHz (41, not 42).
const BoardPinRow kClock[] = {
    {.Signal = "CLOCK_50", .Direction = PIN_DIR_INPUT, .Locations = "L1", .ClockPeriod = 20},
    {.Signal = "CLOCK_27[0..1]", .Direction = PIN_DIR_INPUT, .Locations = "D12 E12", .ClockPeriod = 37},
    {.Signal = "CLOCK_24[0..1]", .Direction = PIN_DIR_INPUT, .Locations = "B12 A12", .ClockPeriod = 41},
};

// One plain input with no ClockPeriod, unlike the rows of kClock.
const BoardPinRow kSma[] = {
    {"EXT_CLOCK", PIN_DIR_INPUT, "M21"},
};

// Ten red and eight green rows make the 18 LEDs that the "LED x 18" caption counts.
const BoardPinRow kLed[] = {
    {"LEDR[0..9]", PIN_DIR_OUTPUT, "R20 R19 U19 Y19 T18 V19 Y18 U18 R18 R17"},
    {"LEDG[0..7]", PIN_DIR_OUTPUT, "U22 U21 V22 V21 W22 W21 Y22 Y21"},
};

const BoardPinRow kKey[] = {
    {"KEY[0..3]", PIN_DIR_INPUT, "R22 R21 T22 T21"},
};

const BoardPinRow kSwitch[] = {
    {"SW[0..9]", PIN_DIR_INPUT, "L22 L21 M22 V12 W12 U12 U11 M2 M1 L2"},
};

// Four digits of seven segments each, so 28 locations, one per segment bit.
const BoardPinRow kSeg7[] = {
    {"HEX0[0..6]", PIN_DIR_OUTPUT, "J2 J1 H2 H1 F2 F1 E2"},
    {"HEX1[0..6]", PIN_DIR_OUTPUT, "E1 H6 H5 H4 G3 D2 D1"},
    {"HEX2[0..6]", PIN_DIR_OUTPUT, "G5 G6 C2 C1 E3 E4 D3"},
    {"HEX3[0..6]", PIN_DIR_OUTPUT, "F4 D5 D6 J4 L8 F3 D4"},
};

const BoardPinRow kRs232[] = {
    {"UART_TXD", PIN_DIR_OUTPUT, "G12"},
    {"UART_RXD", PIN_DIR_INPUT, "F14"},
};

const BoardPinRow kPs2[] = {
    {"PS2_CLK", PIN_DIR_INOUT, "H15"},
    {"PS2_DAT", PIN_DIR_INOUT, "J14"},
};

const BoardPinRow kVga[] = {
    {"VGA_HS", PIN_DIR_OUTPUT, "A11"},
    {"VGA_VS", PIN_DIR_OUTPUT, "B11"},
    {"VGA_R[0..3]", PIN_DIR_OUTPUT, "D9 C9 A7 B7"},
    {"VGA_G[0..3]", PIN_DIR_OUTPUT, "B8 C10 B9 A8"},
    {"VGA_B[0..3]", PIN_DIR_OUTPUT, "A9 D11 A10 B10"},
};

// The codec's I2C clock and data come with the audio group, so ticking Audio also claims A3 and
// B3.
const BoardPinRow kAudio[] = {
    {"AUD_ADCLRCK", PIN_DIR_INOUT, "A6"},
    {"AUD_ADCDAT", PIN_DIR_INPUT, "B6"},
    {"AUD_DACLRCK", PIN_DIR_INOUT, "A5"},
    {"AUD_DACDAT", PIN_DIR_OUTPUT, "B5"},
    {"AUD_XCK", PIN_DIR_OUTPUT, "B4"},
    {"AUD_BCLK", PIN_DIR_INOUT, "A4"},
    {"I2C_SCLK", PIN_DIR_OUTPUT, "A3"},
    {"I2C_SDAT", PIN_DIR_INOUT, "B3"},
};

// Single-bit SD mode: SD_DAT and SD_DAT3 are separate rows, not a bus.
const BoardPinRow kSdCard[] = {
    {"SD_CMD", PIN_DIR_INOUT, "Y20"},
    {"SD_CLK", PIN_DIR_OUTPUT, "V20"},
    {"SD_DAT", PIN_DIR_INOUT, "W20"},
    {"SD_DAT3", PIN_DIR_INOUT, "U20"},
};

// A 12-bit address and a 16-bit data bus, with separate low and high byte masks.
const BoardPinRow kSdram[] = {
    {"DRAM_ADDR[0..11]", PIN_DIR_OUTPUT, "W4 W5 Y3 Y4 R6 R5 P6 P5 P3 N4 W3 N6"},
    {"DRAM_DQ[0..15]", PIN_DIR_INOUT, "U1 U2 V1 V2 W1 W2 Y1 Y2 N1 N2 P1 P2 R1 R2 T1 T2"},
    {"DRAM_BA[0..1]", PIN_DIR_OUTPUT, "U3 V4"},
    {"DRAM_LDQM", PIN_DIR_OUTPUT, "R7"},
    {"DRAM_UDQM", PIN_DIR_OUTPUT, "M5"},
    {"DRAM_RAS_N", PIN_DIR_OUTPUT, "T5"},
    {"DRAM_CAS_N", PIN_DIR_OUTPUT, "T3"},
    {"DRAM_CKE", PIN_DIR_OUTPUT, "N3"},
    {"DRAM_CLK", PIN_DIR_OUTPUT, "U4"},
    {"DRAM_WE_N", PIN_DIR_OUTPUT, "R8"},
    {"DRAM_CS_N", PIN_DIR_OUTPUT, "T6"},
};

const BoardPinRow kSram[] = {
    {"SRAM_ADDR[0..17]", PIN_DIR_OUTPUT, "AA3 AB3 AA4 AB4 AA5 AB10 AA11 AB11 V11 W11 R11 T11 Y10 U10 R10 T7 Y6 Y5"},
    {"SRAM_DQ[0..15]", PIN_DIR_INOUT, "AA6 AB6 AA7 AB7 AA8 AB8 AA9 AB9 Y9 W9 V9 U9 R9 W8 V8 U8"},
    {"SRAM_WE_N", PIN_DIR_OUTPUT, "AA10"},
    {"SRAM_OE_N", PIN_DIR_OUTPUT, "T8"},
    {"SRAM_UB_N", PIN_DIR_OUTPUT, "W7"},
    {"SRAM_LB_N", PIN_DIR_OUTPUT, "Y7"},
    {"SRAM_CE_N", PIN_DIR_OUTPUT, "AB5"},
};

// Flash has 22 address bits and an 8-bit data bus.
const BoardPinRow kFlash[] = {
    {"FL_ADDR[0..21]", PIN_DIR_OUTPUT,
     "AB20 AA14 Y16 R15 T15 U15 V15 W15 R14 Y13 R12 T12 AB14 AA13 AB13 AA12 AB12 AA20 U14 V14 U13 R13"},
    {"FL_DQ[0..7]", PIN_DIR_INOUT, "AB16 AA16 AB17 AA17 AB18 AA18 AB19 AA19"},
    {"FL_OE_N", PIN_DIR_OUTPUT, "AA15"},
    {"FL_RST_N", PIN_DIR_OUTPUT, "W14"},
    {"FL_WE_N", PIN_DIR_OUTPUT, "Y14"},
    {"FL_CE_N", PIN_DIR_OUTPUT, "AB15"},
};

using R = VOSTREL_CONFIG;
using enum TPartKind;

// The on-board components in the order the board adds their connectors.
const TComponentRow kComponents[] = {
    {"OSC", "CLOCK", offsetof(R, bOSC), 1, 16, 96, {{142, 142, 51, 20}}, {Osc}, "CLOCK", kClock},
    {"Sma", "SMA", offsetof(R, bSma), 1, 184, 264, {{338, 302, 13, 13}}, {Sma}, "Sma", kSma},
    {"LED", "LED x 18", offsetof(R, bLED), 1, 16, 124, {{88, 290, 241, 17}}, {Leds, "", 18}, "LED", kLed},
    {"Button", "Button x 4", offsetof(R, bButton), 1, 16, 152, {{232, 310, 95, 25}}, {Keys, "", 4}, "KEY", kKey},
    {"Switch", "Switch x 10", offsetof(R, bSwitch), 1, 184, 152, {{86, 310, 139, 23}}, {Switches, "", 10}, "SW",
     kSwitch},
    {"Seg7", "7-Segment x 4", offsetof(R, bSeg7), 1, 184, 124, {{88, 262, 59, 25}}, {Seg7, "", 4}, "SEG7", kSeg7},
    {"RS232", "RS232", offsetof(R, bRS232), 1, 184, 96, {{262, 40, 64, 41}}, {Vga, "RS232"}, "RS232", kRs232},
    {"PS2", "PS2", offsetof(R, bPS2), 1, 16, 180, {{328, 78, 25, 25}}, {Ps2}, "PS2", kPs2},
    {"VGA", "VGA", offsetof(R, bVGA), 1, 16, 208, {{192, 40, 64, 41}}, {Vga, "VGA"}, "VGA", kVga},
    {"Audio", "Audio", offsetof(R, bAudio), 1, 16, 264, {{128, 40, 57, 49}}, {Audio, "", 3}, "Audio", kAudio},
    {"SDCARD", "SDCARD", offsetof(R, bSDCARD), 1, 184, 180, {{304, 218, 49, 52}}, {SdCard, "SD"}, "SDCARD",
     kSdCard},
    {"SDRAM", "SDRAM, 8MB", offsetof(R, bSDRAM), 1, 16, 236, {{156, 200, 44, 28}}, {Chip, "SDRAM"}, "SDRAM",
     kSdram},
    {"SRAM", "SRAM, 512KB", offsetof(R, bSRAM), 1, 184, 208, {{164, 234, 37, 29}}, {Chip, "SRAM"}, "SRAM", kSram},
    {"Flash", "FLASH, 4MB", offsetof(R, bFlash), 1, 184, 236, {{222, 234, 42, 28}}, {Chip, "FLASH"}, "Flash",
     kFlash},
};

// The header slots in the template's columns, 16 pixels higher.
const std::array<TSlotRow, 2> kSlots =
    TemplateGpioPair(offsetof(R, nGpioDaughterId), offsetof(R, szGpioPrefixName),
                     {{290, 108, 26, 110}, {326, 108, 26, 110}}, -16);

// The picture is registered while the program starts, so it is made on first use.
// The board's name is printed where no part lies: the corner of the title
// holds the keys.
const TBoardPicture& Picture()
{
    // Built once, on the first call, and kept for the program's life; every later call returns the
    // same object.
    static const TBoardPicture picture = {
        .Resource = "VOSTREL_400_BITMAP", .Title = "", .Mask = 0x962428, .Width = 292, .Height = 300,
        .Outline = {1, 1, 290, 298}, .Left = 64, .Top = 40,
        .Parts = {{{10, 190, 70, 14}, {Silk, "VOSTREL"}},
                  {{140, 72, 60, 60}, {Fpga, "FPGA"}},
                  {{20, 130, 40, 30}, {Chip, "EPCS"}},
                  {{8, 8, 20, 20}, {Power, ""}},
                  {{36, 8, 22, 18}, {Usb, "USB"}}},
    };
    // The reference stays valid because the object is a function-local static.
    return picture;
}

// FPGA locations of header positions 1 to 40; positions 11, 12, 29 and 30
// carry power and ground.
const char* const kGpioHeaders[2] = {
    "A13 B13 A14 B14 A15 B15 A16 B16 A17 B17 - - A18 B18 A19 B19 A20 B20 C21 C22 "
    "D21 D22 E21 E22 F21 F22 G21 G22 - - J21 J22 K21 K22 J19 J20 J18 K20 L19 L18",
    "H12 H13 H14 G15 E14 E15 F15 G16 F12 F13 - - C14 D14 D15 D16 C17 C18 C19 C20 "
    "D19 D20 E20 F20 E19 E18 G20 G18 - - G17 H17 J15 H18 N22 N21 P15 N15 P17 P18",
};
}  // namespace

// Order matters: the id is set and the record checked before anything is added, and
// ClearConnectors runs before the components and the header masters so that the board holds only
// what this record asks for.
void BuildVostrelBoard(TMainBoard* pBoard, const VOSTREL_CONFIG& Config)
{
    pBoard->m_BoardId = MAINBOARD_VOSTREL;
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_VOSTREL);
    ASSERT_ALWAYS(Config.Size == sizeof(VOSTREL_CONFIG));
    // Empties the connector list so that a board built again from another record keeps nothing
    // from before.
    pBoard->ClearConnectors();

    pBoard->m_Family = "Cyclone II";
    pBoard->m_Device = "EP2C20F484C7";
    pBoard->m_nPinCount = 484;
    pBoard->m_Package = "FBGA";
    pBoard->m_nSpeedGrade = 7;

    // Each row's Flag is an offset into Config, so the whole record is passed along with the rows;
    // rows carry no standard of their own here, so all their pins get 3.3-V LVTTL.
    AddComponentConnectors(pBoard, kComponents, &Config, IO_STD_3V3_LVTTL);

    // For example, an 80-pin card id in GPIO_0 with GPIO_1 at 0 passes the first check and fails
    // the second, stopping the build.
    if (BoardConnectorType(Config.nGpioDaughterId[GPIO_0]) == CONNECTOR_GPIO80) {
        ASSERT_ALWAYS(Config.nGpioDaughterId[GPIO_0]);
        ASSERT_ALWAYS(Config.nGpioDaughterId[GPIO_1]);
    }
    // Adds the masters from both ids and kGpioHeaders, GPIO_0 with the first string and GPIO_1
    // with the second.
    AddGpioHeaderMasters(pBoard, Config.nGpioDaughterId, kGpioHeaders);
}

// These spans view the static tables directly; kSlots, a std::array, converts to a span of its two
// rows.
std::span<const TComponentRow> VostrelComponents() { return kComponents; }
std::span<const TSlotRow> VostrelSlots() { return kSlots; }
const TBoardPicture& VostrelPicture() { return Picture(); }

namespace {
// The board's lines of the settings file.
void VostrelGlobalAssignments(TMainBoard& Board, std::string& Text)
{
    // W20 is SD_DAT's location in kSdCard, so this line is added when the SD card group, or
    // anything else placed at W20, uses that pin.
    if (Board.IsPinLocationUsed("W20"))
        Text += SettingsLines::NceoWithoutLineEnd();
}

// The initializer runs before main and registers the description; the bool itself is not read.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_VOSTREL,
    .DisplayName = "Vostrel FPGA Board",
    .GlobalAssignments = VostrelGlobalAssignments,
    .Cards = {.PlainGpioNaming = true},
});
}  // namespace
