/*
 * Turns a Tressolin configuration record into the board model and supplies the rows, slots and
 * picture its page shows. The pin tables feed kComponents, whose rows also carry the offset of
 * each component's flag in the record. kSlots places the two GPIO header controls and names the
 * record entries they edit. BuildTressolinBoard copies the record into the board, checks it, sets
 * the device data, then adds the component connectors and the GPIO header masters built from
 * kGpioHeaders. A board description registered while the program starts adds the VGA clock block
 * to the timing file when the record ticks VGA.
 */
#include "generator/boards/cyclone5/CONFIG_TRESSOLIN.h"

#include <cstddef>

#include "generator/boards/BoardPinTable.h"
#include "generator/boards/cyclone5/SocTimingLines.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "platform/base/Assert.h"

namespace {
// Each row gives the signal, its direction, its FPGA locations separated by spaces and, for the
// clocks, a frequency note; CLOCK4_50 alone is declared bidirectional.
const BoardPinRow kClock[] = {
    {"CLOCK_50", PIN_DIR_INPUT, "M9", "50.0 MHz"},
    {"CLOCK2_50", PIN_DIR_INPUT, "H13", "50.0 MHz"},
    {"CLOCK3_50", PIN_DIR_INPUT, "E10", "50.0 MHz"},
    {"CLOCK4_50", PIN_DIR_INOUT, "V15", "50.0 MHz"},
};

// A bus name carries its bit range and one location per bit: DRAM_ADDR[0..12] lists 13 locations
// and DRAM_DQ[0..15] lists 16.
const BoardPinRow kSdram[] = {
    {"DRAM_ADDR[0..12]", PIN_DIR_OUTPUT, "W8 T8 U11 Y10 N6 AB10 P12 P7 P8 R5 U8 P6 R7"},
    {"DRAM_BA[0..1]", PIN_DIR_OUTPUT, "T7 AB7"},
    {"DRAM_CAS_N", PIN_DIR_OUTPUT, "V6"},
    {"DRAM_CKE", PIN_DIR_OUTPUT, "R6"},
    {"DRAM_CLK", PIN_DIR_OUTPUT, "AB11"},
    {"DRAM_CS_N", PIN_DIR_OUTPUT, "U6"},
    {"DRAM_DQ[0..15]", PIN_DIR_INOUT, "Y9 T10 R9 Y11 R10 R11 R12 AA12 AA9 AB8 AA8 AA7 V10 V9 U10 T9"},
    {"DRAM_LDQM", PIN_DIR_OUTPUT, "U12"},
    {"DRAM_RAS_N", PIN_DIR_OUTPUT, "AB6"},
    {"DRAM_UDQM", PIN_DIR_OUTPUT, "N8"},
    {"DRAM_WE_N", PIN_DIR_OUTPUT, "AB5"},
};

const BoardPinRow kSeg7[] = {
    {"HEX0[0..6]", PIN_DIR_OUTPUT, "U21 V21 W22 W21 Y22 Y21 AA22"},
    {"HEX1[0..6]", PIN_DIR_OUTPUT, "AA20 AB20 AA19 AA18 AB18 AA17 U22"},
    {"HEX2[0..6]", PIN_DIR_OUTPUT, "Y19 AB17 AA10 Y14 V14 AB22 AB21"},
    {"HEX3[0..6]", PIN_DIR_OUTPUT, "Y16 W16 Y17 V16 U17 V18 V19"},
    {"HEX4[0..6]", PIN_DIR_OUTPUT, "U20 Y20 V20 U16 U15 Y15 P9"},
    {"HEX5[0..6]", PIN_DIR_OUTPUT, "N9 M8 T14 P14 C1 C2 W19"},
};

// RESET_N is part of the KEY connector, so ticking Button adds five inputs although the row shows
// four buttons.
const BoardPinRow kKey[] = {
    {"KEY[0..3]", PIN_DIR_INPUT, "U7 W9 M7 M6"},
    {"RESET_N", PIN_DIR_INPUT, "P22"},
};

const BoardPinRow kLed[] = {
    {"LEDR[0..9]", PIN_DIR_OUTPUT, "AA2 AA1 W2 Y3 N2 N1 U2 U1 L2 L1"},
};

const BoardPinRow kPs2[] = {
    {"PS2_CLK", PIN_DIR_INOUT, "D3"},
    {"PS2_CLK2", PIN_DIR_INOUT, "E2"},
    {"PS2_DAT", PIN_DIR_INOUT, "G2"},
    {"PS2_DAT2", PIN_DIR_INOUT, "G1"},
};

const BoardPinRow kSdCard[] = {
    {"SD_CLK", PIN_DIR_OUTPUT, "H11"},
    {"SD_CMD", PIN_DIR_INOUT, "B11"},
    {"SD_DATA[0..3]", PIN_DIR_INOUT, "K9 D12 E12 C11"},
};

const BoardPinRow kSwitch[] = {
    {"SW[0..9]", PIN_DIR_INPUT, "U13 V13 T13 T12 AA15 AB15 AA14 AA13 AB13 AB12"},
};

const BoardPinRow kVga[] = {
    {"VGA_B[0..3]", PIN_DIR_OUTPUT, "B6 B7 A8 A7"},
    {"VGA_G[0..3]", PIN_DIR_OUTPUT, "L7 K7 J7 J8"},
    {"VGA_HS", PIN_DIR_OUTPUT, "H8"},
    {"VGA_R[0..3]", PIN_DIR_OUTPUT, "A9 B10 C9 A5"},
    {"VGA_VS", PIN_DIR_OUTPUT, "G8"},
};

using R = TRESSOLIN_CONFIG;
using enum TPartKind;

// The on-board components in the order the board lists them.
const TComponentRow kComponents[] = {
    {"OSC", "CLOCK", offsetof(R, bOSC), 1, 16, 104, {{161, 119, 27, 19}}, {Osc}, "CLOCK", kClock},
    {"SDRAM", "SDRAM, 64MB", offsetof(R, bSDRAM), 1, 184, 210, {{203, 265, 73, 33}}, {Chip, "SDRAM"}, "SDRAM", kSdram},
    {"Seg7", "7-Segment x 6", offsetof(R, bSeg7), 1, 184, 104, {{47, 254, 154, 43}}, {Seg7, "", 6}, "SEG7", kSeg7},
    {"Button", "Button x 4", offsetof(R, bButton), 1, 16, 175, {{212, 319, 102, 29}}, {Keys, "", 4}, "KEY", kKey},
    {"LED", "LED x 10", offsetof(R, bLED), 1, 16, 139, {{47, 298, 154, 16}}, {Leds, "", 10}, "LED", kLed},
    {"PS2", "PS2", offsetof(R, bPS2), 1, 184, 174, {{270, 55, 45, 41}}, {Ps2, "PS2"}, "PS2", kPs2},
    {"SdCard", "microSD Card", offsetof(R, bSdCard), 1, 16, 246, {{327, 73, 46, 48}}, {SdCard, "microSD"},
     "microSD Card", kSdCard},
    {"Switch", "Switch x 10", offsetof(R, bSwitch), 1, 184, 139, {{48, 317, 157, 31}}, {Switches, "", 10}, "SW",
     kSwitch},
    {"VGA", "VGA", offsetof(R, bVGA), 1, 16, 210, {{164, 41, 96, 72}}, {Vga, "VGA"}, "VGA", kVga},
};

// Each slot edits its own entry of the record's per-header arrays, indexed by GPIO_0 or GPIO_1;
// the GPIO-1 title, combo and prefix edit sit 104 pixels below those of GPIO-0 (312 to 416, 336 to
// 440, 368 to 472).
const TSlotRow kSlots[] = {
    {.Key = "Gpio0", .Label = "GPIO-0", .IdOffset = offsetof(R, nGpioDaughterId[GPIO_0]),
     .PrefixOffset = offsetof(R, szGpioPrefixName[GPIO_0]), .MasterId = MASTER_GPIO_0, .ListType = CONNECTOR_GPIO80,
     .HeaderName = "GPIO_0", .BatchPrefix = "GPIO_0_", .Frame = {312, 128, 24, 174}, .Picture = {Gpio, "GPIO 0"},
     .TitleName = "Label1", .Title = "GPIO-0 Header", .TitleLeft = 16, .TitleTop = 312, .ComboLeft = 16,
     .ComboTop = 336, .ComboWidth = 240, .ImageLeft = 262, .ImageTop = 336, .PrefixLabelName = "Label4",
     .PrefixLabelLeft = 16, .PrefixLabelTop = 368, .PrefixEdit = {120, 368, 136, 28}},
    {.Key = "Gpio1", .Label = "GPIO-1", .IdOffset = offsetof(R, nGpioDaughterId[GPIO_1]),
     .PrefixOffset = offsetof(R, szGpioPrefixName[GPIO_1]), .MasterId = MASTER_GPIO_1, .ListType = CONNECTOR_GPIO80,
     .HeaderName = "GPIO_1", .BatchPrefix = "GPIO_1_", .Frame = {372, 128, 24, 174}, .Picture = {Gpio, "GPIO 1"},
     .TitleName = "Label2", .Title = "GPIO-1 Header", .TitleLeft = 16, .TitleTop = 416, .ComboLeft = 16,
     .ComboTop = 440, .ComboWidth = 240, .ImageLeft = 262, .ImageTop = 424, .PrefixLabelName = "Label5",
     .PrefixLabelLeft = 16, .PrefixLabelTop = 472, .PrefixEdit = {120, 472, 136, 28}},
};

// The picture is registered while the program starts, so it is made on first use.
const TBoardPicture& Picture()
{
    // The outline leaves a 2-pixel margin inside the 400 by 313 bitmap (2 + 396 = 398, 2 + 309 =
    // 311); Parts marks the FPGA, configuration chip, power and USB areas, which no component row
    // covers.
    static const TBoardPicture picture = {
        .Resource = "TRESSOLIN_BITMAP", .Title = "TRESSOLIN", .Mask = 0x1C5096, .Width = 400, .Height = 313,
        .Outline = {2, 2, 396, 309}, .Left = 8, .Top = 40,
        .Parts = {{{190, 96, 88, 88}, {Fpga, "FPGA"}}, {{40, 100, 60, 30}, {Chip, "CONFIG"}},
                  {{16, 14, 20, 24}, {Power, "PWR"}}, {{60, 14, 24, 20}, {Usb, "USB"}}},
    };
    // A function-local static is built once, on the first call, so every caller gets the same
    // object.
    return picture;
}

// FPGA locations of header positions 1 to 40; positions 11, 12, 29 and 30
// carry power and ground.
const char* const kGpioHeaders[2] = {
    "N16 B16 M16 C16 D17 K20 K21 K22 M20 M21 - - N21 R22 R21 T22 N20 N19 M22 P19 "
    "L22 P17 P16 M18 L18 L17 L19 K17 - - K19 P18 R15 R17 R16 T20 T19 T18 T17 T15",
    "H16 A12 H15 B12 A13 B13 C13 D13 G18 G17 - - H18 J18 J19 G11 H10 J11 H14 A15 "
    "J13 L8 A14 B15 C15 E14 E15 E16 - - F14 F15 F13 F12 G16 G15 G13 G12 J17 K16",
};
}  // namespace

void BuildTressolinBoard(TMainBoard* pBoard, const TRESSOLIN_CONFIG& Config)
{
    // The record is copied before the checks, and TressolinBoardClocks later reads bVGA from this
    // copy, not from Config.
    pBoard->m_TressolinConfig = Config;
    pBoard->m_BoardId = Config.BoardId;
    // A record of another board, or whose Size field disagrees with sizeof(TRESSOLIN_CONFIG),
    // fails here before any connector is built.
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_TRESSOLIN);
    ASSERT_ALWAYS(Config.Size == sizeof(TRESSOLIN_CONFIG));
    // The connector list starts empty so that it holds only what this build adds.
    pBoard->ClearConnectors();

    pBoard->m_Family = "Cyclone V";
    // A 484-pin FBGA part; the speed grade is stored as text.
    pBoard->m_Device = "5CEBA4F23C7";
    pBoard->m_nPinCount = 484;
    pBoard->m_Package = "FBGA";
    pBoard->m_SpeedGrade = "7";

    // Only components whose flag in the record is set get a connector, each with the 3.3-V LVTTL
    // standard.
    AddComponentConnectors(pBoard, kComponents, &Config, IO_STD_3V3_LVTTL);

    // An 80-pin card on GPIO_0 takes both headers, so when GPIO_0's id maps to that type, the id
    // must be nonzero and GPIO_1 must hold a card too.
    if (BoardConnectorType(Config.nGpioDaughterId[GPIO_0]) == CONNECTOR_GPIO80) {
        ASSERT_ALWAYS(Config.nGpioDaughterId[GPIO_0]);
        ASSERT_ALWAYS(Config.nGpioDaughterId[GPIO_1]);
    }
    // Each kGpioHeaders string lists positions 1 to 40 of one header, with "-" at positions 11,
    // 12, 29 and 30; both ids are passed at once.
    AddGpioHeaderMasters(pBoard, Config.nGpioDaughterId, kGpioHeaders);
}

// The arrays are namespace-scope statics, so the spans stay valid for the whole run.
std::span<const TComponentRow> TressolinComponents() { return kComponents; }
std::span<const TSlotRow> TressolinSlots() { return kSlots; }
const TBoardPicture& TressolinPicture() { return Picture(); }

namespace {
// The board clock block of the timing file.
void TressolinBoardClocks(TMainBoard& Board, std::string& Text)
{
    // Only the VGA flag adds clock lines; with VGA unticked this board writes no clock block.
    if (Board.m_TressolinConfig.bVGA)
        Text += SocTimingLines::VgaBlock;
}

// The registration runs while the program starts, as kDescribed is initialised; the Tressolin
// board adds no global assignments.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_TRESSOLIN,
    .DisplayName = "Tressolin Board",
    .GlobalAssignments = NoGlobalAssignments,
    .SdcBoardClocks = TressolinBoardClocks,
});
}  // namespace
