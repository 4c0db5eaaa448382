/*
 * Builds the board model of the single-FPGA Gilvarra board and supplies the rows its configuration
 * page is drawn from. BuildGilvarraBoard checks the record, sets a fixed Stratix IV E device and
 * adds the component connectors in table order. It puts the flash/SSRAM shared bus after the first
 * eight rows, using AddComponentsWithSharedBus. It then adds the DDR3 socket with its OCT pins,
 * two HSMC and four FMC card masters, and FMC I2C lines chosen by which FMC pairs hold cards. Slot
 * rows place HSMC-A and B in one group and each FMC slot in a group of its own. A static
 * initializer registers the board's description with a global 1.5 V I/O standard line.
 */
#include "generator/boards/stratix4/CONFIG_GILVARRA.h"

#include <iterator>

#include "generator/boards/BoardPinTable.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "generator/core/SettingsLines.h"
#include "platform/base/Assert.h"
#include "platform/base/Format.h"

namespace {
// The oscillators of banks 1, 4 and 5 are not fitted.
const BoardPinRow kClock[] = {
    {.Signal = "OSC_50_BANK2", .Direction = PIN_DIR_INPUT, .Locations = "AB41", .ClockPeriod = 20},
    {.Signal = "OSC_50_BANK3", .Direction = PIN_DIR_INPUT, .Locations = "AW22", .ClockPeriod = 20},
    {.Signal = "OSC_50_BANK6", .Direction = PIN_DIR_INPUT, .Locations = "C2", .ClockPeriod = 20},
    {.Signal = "OSC_50_BANK7", .Direction = PIN_DIR_INPUT, .Locations = "D21", .ClockPeriod = 20},
    {.Signal = "OSC_50_BANK8", .Direction = PIN_DIR_INPUT, .Locations = "B22", .ClockPeriod = 20,
     .IOStandard = IO_STD_1V5},
};
// Plain rows; the whole component list is built at IO_STD_2V5 unless a row names its own standard.
const BoardPinRow kSma[] = {
    {"SMA_CLKIN_p", PIN_DIR_INPUT, "AB4"},
    {"SMA_CLKIN_n", PIN_DIR_INPUT, "AB3"},
    {"SMA_CLKOUT_p", PIN_DIR_OUTPUT, "F21"},
    {"SMA_CLKOUT_n", PIN_DIR_OUTPUT, "E21"},
};
const BoardPinRow kLed[] = {
    {"LED[0..7]", PIN_DIR_OUTPUT, "N37 M38 N38 N39 M39 L39 M40 L40"},
};
// CPU_RESET_n is part of the button group, and the connector name says so.
const BoardPinRow kButton[] = {
    {"BUTTON[0..3]", PIN_DIR_INPUT, "AD35 AD36 AD37 AD38"},
    {"CPU_RESET_n", PIN_DIR_INPUT, "W39"},
};
const BoardPinRow kSwitch[] = {
    {"SW[0..7]", PIN_DIR_INPUT, "AD32 AD33 AE33 AE34 AF36 AE36 AF37 AE37"},
};
// The seven-segment display has no segment pins here, only a chip select and an I2C pair.
const BoardPinRow kSeg7[] = {
    {"MAX2_CS_n", PIN_DIR_OUTPUT, "W40"},
    {"MAX2_I2C_SCL", PIN_DIR_OUTPUT, "Y30"},
    {"MAX2_I2C_SDA", PIN_DIR_INOUT, "W38"},
};
// The temperature sensor and the fan sit in 1.5 V banks.
const BoardPinRow kTemperature[] = {
    {.Signal = "TEMP_CLK", .Direction = PIN_DIR_OUTPUT, .Locations = "M30", .IOStandard = IO_STD_1V5},
    {.Signal = "TEMP_DATA", .Direction = PIN_DIR_INOUT, .Locations = "G23", .IOStandard = IO_STD_1V5},
    {.Signal = "TEMP_INT_n", .Direction = PIN_DIR_INPUT, .Locations = "G32", .IOStandard = IO_STD_1V5},
    {.Signal = "TEMP_OVERT_n", .Direction = PIN_DIR_INPUT, .Locations = "C25", .IOStandard = IO_STD_1V5},
};
// Like the temperature sensor, both fan pins name IO_STD_1V5 themselves.
const BoardPinRow kFan[] = {
    {.Signal = "FAN_CTRL", .Direction = PIN_DIR_OUTPUT, .Locations = "G24", .IOStandard = IO_STD_1V5},
    {.Signal = "FAN_SPEED", .Direction = PIN_DIR_INPUT, .Locations = "A23", .IOStandard = IO_STD_1V5},
};
// The flash and the SSRAM share data and address lines; the SSRAM uses
// address lines 1 to 20 only (the first two rows).
const BoardPinRow kSharedBus[] = {
    {"FSM_D[0..15]", PIN_DIR_INOUT, "M42 M41 K41 K42 N42 P36 R38 R37 T38 AA38 Y39 T39 P42 P37 N41 N40"},
    {"FSM_A[1..20]", PIN_DIR_OUTPUT, "U40 Y42 Y40 V37 V38 U39 T40 U42 T41 T42 P40 P39 R42 R41 R40 T35 R35 R34 U37 R36"},
    {"FSM_A[21..25]", PIN_DIR_OUTPUT, "W42 T37 T34 R33 U36"},
};
// With SSRAM alone, only FSM_D[0..15] and FSM_A[1..20] are taken; the third row is added only when
// the flash is on.
constexpr std::size_t kSsramBusRows = 2;
// The flash's control lines, added through its component row after the shared bus.
const BoardPinRow kFlashControl[] = {
    {"FLASH_RDY_BSY_n", PIN_DIR_INPUT, "Y36"},
    {"FLASH_CLK", PIN_DIR_OUTPUT, "V34"},
    {"FLASH_RESET_n", PIN_DIR_OUTPUT, "AA37"},
    {"FLASH_OE_n", PIN_DIR_OUTPUT, "W33"},
    {"FLASH_WE_n", PIN_DIR_OUTPUT, "AA32"},
    {"FLASH_ADV_n", PIN_DIR_OUTPUT, "W34"},
    {"FLASH_CE_n", PIN_DIR_OUTPUT, "W37"},
    {"FLASH_WP_n", PIN_DIR_OUTPUT, "AA36"},
};
// The SSRAM's control lines; its data and address lines come from kSharedBus.
const BoardPinRow kSsramControl[] = {
    {"SSRAM_BWA_n", PIN_DIR_OUTPUT, "AA31"},
    {"SSRAM_BWB_n", PIN_DIR_OUTPUT, "V31"},
    {"SSRAM_CLK", PIN_DIR_OUTPUT, "U31"},
    {"SSRAM_OE_n", PIN_DIR_OUTPUT, "W31"},
    {"SSRAM_WE_n", PIN_DIR_OUTPUT, "W30"},
    {"SSRAM_GW_n", PIN_DIR_OUTPUT, "V32"},
    {"SSRAM_CE1_n", PIN_DIR_OUTPUT, "T31"},
    {"SSRAM_ADSC_n", PIN_DIR_OUTPUT, "U33"},
    {"SSRAM_ADSP_n", PIN_DIR_OUTPUT, "V33"},
    {"SSRAM_ADV_n", PIN_DIR_OUTPUT, "T33"},
    {"SSRAM_MODE", PIN_DIR_OUTPUT, "U30"},
    {"SSRAM_ZZ", PIN_DIR_OUTPUT, "T32"},
};
// Added only together with the DDR3 socket, as the calibration pins of its memory controller, at
// 1.5 V.
const BoardPinRow kOct[] = {
    {.Signal = "mem_oct_rdn", .Direction = PIN_DIR_INPUT, .Locations = "J32", .IOStandard = IO_STD_1V5},
    {.Signal = "mem_oct_rup", .Direction = PIN_DIR_INPUT, .Locations = "K32", .IOStandard = IO_STD_1V5},
};
// The I2C lines FMC-A and B share, then those of FMC-C and D.
const BoardPinRow kFmcI2c[] = {
    {"FMAB_CLK", PIN_DIR_OUTPUT, "AD30"},
    {"FMAB_SDA", PIN_DIR_INOUT, "AG38"},
    {"FMCD_CLK", PIN_DIR_OUTPUT, "AG37"},
    {"FMCD_SDA", PIN_DIR_INOUT, "AD31"},
};

using R = GILVARRA_CONFIG;
using enum TPartKind;

// In the order of the board's connectors: those before the bus the flash
// and the SSRAM share, then their control groups; the DDR3 socket adds its
// master connector.
const TComponentRow kComponents[] = {
    {.Key = "OSC", .Caption = "CLOCK ", .Flag = offsetof(R, bOSC), .BoxLeft = 16, .BoxTop = 96,
     .Frames = {{124, 150, 22, 16}}, .Picture = {Osc}, .Connector = "CLOCK", .Pins = kClock},
    {.Key = "Sma", .Caption = "SMA", .Flag = offsetof(R, bSma), .BoxLeft = 16, .BoxTop = 216,
     .Frames = {{290, 48, 50, 26}}, .Picture = {Sma, "SMA"}, .Connector = "SMA", .Pins = kSma},
    {.Key = "LED", .Caption = "LED x  8", .Flag = offsetof(R, bLED), .BoxLeft = 16, .BoxTop = 120,
     .Frames = {{60, 234, 100, 14}}, .Picture = {Leds, "LED", 8}, .Connector = "LED x 8", .Pins = kLed},
    {.Key = "Button", .Caption = "Button x 4", .Flag = offsetof(R, bButton), .BoxLeft = 16, .BoxTop = 168,
     .Frames = {{170, 234, 64, 24}}, .Picture = {Keys, "KEY", 4}, .Connector = "BUTTON x 4 and CPU_RESET_n",
     .Pins = kButton},
    {.Key = "Switch", .Caption = "Slide Switch x 8", .Flag = offsetof(R, bSwitch), .BoxLeft = 16, .BoxTop = 192,
     .Frames = {{170, 262, 92, 22}}, .Picture = {Switches, "SW", 8}, .Connector = "SLIDE SWITCH x 8",
     .Pins = kSwitch},
    {.Key = "Seg7", .Caption = "7-Segment x 4", .Flag = offsetof(R, bSeg7), .BoxLeft = 16, .BoxTop = 144,
     .Frames = {{60, 254, 84, 28}}, .Picture = {Seg7, "", 4}, .Connector = "I2C 7-Segment", .Pins = kSeg7},
    {.Key = "Temp", .Caption = "Temperature", .Flag = offsetof(R, bTemp), .BoxLeft = 200, .BoxTop = 96,
     .Frames = {{300, 116, 28, 28}}, .Picture = {Chip, "T"}, .Connector = "Temperature (Addresss 0011000b)",
     .Pins = kTemperature},
    {.Key = "Fan", .Caption = "Fan Control", .Flag = offsetof(R, bFan), .BoxLeft = 200, .BoxTop = 144,
     .Frames = {{296, 156, 40, 40}}, .Picture = {Fan}, .Connector = "Fan", .Pins = kFan},
    {.Key = "Flash", .Caption = "Flash (64MB)", .Flag = offsetof(R, bFlash), .BoxLeft = 200, .BoxTop = 192,
     .Frames = {{270, 270, 52, 28}}, .Picture = {Chip, "FLASH"}, .Connector = "Flash Control",
     .Pins = kFlashControl},
    {.Key = "SSRAM", .Caption = "SSRAM (2MB)", .Flag = offsetof(R, bSSRAM), .BoxLeft = 200, .BoxTop = 168,
     .Frames = {{270, 236, 48, 28}}, .Picture = {Chip, "SSRAM"}, .Connector = "SSRAM Control",
     .Pins = kSsramControl},
    {.Key = "DDR3", .Caption = "DDR3 SODIMM", .Flag = offsetof(R, bDDR3), .Default = 0, .BoxLeft = 200,
     .BoxTop = 120, .Frames = {{110, 46, 150, 32}}, .Picture = {Sodimm, "DDR3 SODIMM"},
     .Module = {.Kind = TModuleKind::Ddr3LowerCase, .MasterId = MASTER_DDR3_SODIMM, .Differential = 1,
                .IOStandard = IO_STD_1V5, .IOStandard2 = IO_STD_1V5}},
};
// The rows OSC, Sma, LED, Button, Switch, Seg7, Temp and Fan, which come before the shared bus.
// Flash, SSRAM and DDR3 follow it, so inserting a row above Flash means changing this count.
constexpr std::size_t kBeforeSharedBus = 8;

// HSMC-A and B in the "HSMC Expansion" group: their cards are built for their
// own port, at 2.5 V; the default HSMC cards without a prefix take one.
TSlotRow HsmcSlot(int Index, TPlace Frame)
{
    // The name tables have two entries each, so Index must be 0 or 1.
    static const char* const keys[] = {"HSMC_A", "HSMC_B"};
    static const char* const labels[] = {"HSMC-A", "HSMC-B"};
    static const char* const titles[] = {"LabelHSMC_A", "LabelHSMC_B"};
    static const char* const prefixLabels[] = {"LabelPreHSMC_A", "LabelPreHSMC_B"};
    static const char* const edits[] = {"EditHSMC_A", "EditHSMC_B"};
    // Used as the prefix of the two default HSMC cards listed in DefaultPrefixCards when the
    // prefix field is empty.
    static const char* const defaults[] = {"HSMA_", "HSMB_"};
    // Slots are 78 pixels apart. Index 1 gives top 108, with the combo at 128, the prefix label at
    // 162 and the edit at 158.
    const int top = 30 + 78 * Index;
    // Unlike FMC, Port is the slot's own index. The prefix field of slot i starts 128 × i bytes
    // after szHSMCPrefixName, and the id is one byte per slot.
    return TSlotRow{.Key = keys[Index], .Label = labels[Index], .IdOffset = offsetof(R, nHSMCDaughterId) + Index,
                    .PrefixOffset = offsetof(R, szHSMCPrefixName) + 128 * Index, .MasterId = MASTER_HSMC + Index,
                    .Kind = TSlotKind::Hsmc, .Port = Index, .IOStandard = IO_STD_2V5, .ListType = CONNECTOR_HSMC,
                    .Voltage = VOLTAGE_2V5, .Check = TPrefixCheck::Hsmc, .Frame = Frame,
                    .Picture = {Hsmc, labels[Index]}, .TitleName = titles[Index], .Title = labels[Index],
                    .TitleLeft = 16, .TitleTop = top, .ComboLeft = 16, .ComboTop = top + 20, .ComboWidth = 240,
                    .ImageLeft = 296, .ImageTop = top, .PrefixLabelName = prefixLabels[Index],
                    .PrefixLabelLeft = 16, .PrefixLabelTop = top + 54, .PrefixEdit = {120, top + 50, 136, 26},
                    .PrefixEditName = edits[Index], .DefaultPrefix = defaults[Index],
                    .DefaultPrefixCards = {DAUGHTER_HSMC_DEFAULT, DAUGHTER_HSMC_DEFAULT_XCVR},
                    .Parent = "GroupBoxHSMC"};
}

// FMC-A .. D, each in a group of its own; their cards are built as port 0.
// The FMC cards have no pictures, so the card picture stays hidden. Only
// FMC-A gives the default card a prefix of its own.
TSlotRow FmcSlot(int Index, TPlace Frame)
{
    // Four entries each, so Index must be 0 to 3.
    static const char* const keys[] = {"FMC_A", "FMC_B", "FMC_C", "FMC_D"};
    static const char* const labels[] = {"FMC-A", "FMC-B", "FMC-C", "FMC-D"};
    static const char* const titles[] = {"LabelFMC_A", "LabelFMC_B", "LabelFMC_C", "LabelFMC_D"};
    static const char* const prefixLabels[] = {"LabelPreFMC_A", "LabelPreFMC_B", "LabelPreFMC_C", "LabelPreFMC_D"};
    static const char* const edits[] = {"EditFMC_A", "EditFMC_B", "EditFMC_C", "EditFMC_D"};
    static const char* const groups[] = {"GroupBoxFMC_A", "GroupBoxFMC_B", "GroupBoxFMC_C", "GroupBoxFMC_D"};
    // Port is left out, so the card is built as port 0. The title is empty because each slot has a
    // group of its own, and all positions are relative to that group.
    TSlotRow row{.Key = keys[Index], .Label = labels[Index], .IdOffset = offsetof(R, nFMCDaughterId) + Index,
                 .PrefixOffset = offsetof(R, szFMCPrefixName) + 128 * Index, .MasterId = MASTER_FMC + Index,
                 .Kind = TSlotKind::Fmc, .ListType = CONNECTOR_FMC_HPC, .Voltage = VOLTAGE_2V5,
                 .Check = TPrefixCheck::None, .Frame = Frame, .Picture = {Fmc, labels[Index]},
                 .TitleName = titles[Index], .Title = "", .TitleLeft = 8, .TitleTop = 4, .ComboLeft = 8,
                 .ComboTop = 26, .ComboWidth = 170, .ImageLeft = 300, .ImageTop = 0,
                 .PrefixLabelName = prefixLabels[Index], .PrefixLabelLeft = 186, .PrefixLabelTop = 30,
                 .PrefixEdit = {290, 26, 92, 26}, .PrefixEditName = edits[Index], .Parent = groups[Index]};
    // Only FMC-A gets a default prefix, and only for the first default-card entry; FMC-B to D keep
    // the row's defaults.
    if (Index == 0) {
        row.DefaultPrefix = "FMA_";
        row.DefaultPrefixCards[0] = DAUGHTER_FMC_HPC_DEFAULT;
    }
    return row;
}

// HSMC-A and B sit side by side at the bottom of the picture; FMC-A and B are in the left column
// and FMC-C and D in the right, one above the other.
const TSlotRow kSlots[] = {
    HsmcSlot(0, {96, 308, 112, 28}), HsmcSlot(1, {222, 308, 112, 28}),
    FmcSlot(0, {18, 60, 30, 120}),   FmcSlot(1, {18, 196, 30, 120}),
    FmcSlot(2, {370, 60, 30, 120}),  FmcSlot(3, {370, 196, 30, 120}),
};

// The picture is registered while the program starts, so it is made on first use.
const TBoardPicture& Picture()
{
    // The function-local static is built on the first call rather than during static
    // initialization, when the picture is registered.
    static const TBoardPicture picture = {
        .Resource = "GILVARRA_400_BITMAP", .Title = "GILVARRA", .Mask = 0x146E6E, .Width = 400, .Height = 310,
        .Outline = {2, 2, 396, 306}, .Left = 8, .Top = 40,
        .Parts = {{{150, 70, 110, 110}, {Fpga, "STRATIX IV E"}}, {{258, 10, 18, 18}, {Power}}},
    };
    // Every call returns the same object, which lives until the program ends.
    return picture;
}

// FPGA locations of the connectors' positions, "-" where a position carries
// no FPGA signal.
const char* const kDdr3Socket =
    "- - - C28 L24 B27 K24 - - A28 M24 B28 - - K25 A26 J25 A27 - - "
    "H27 G28 G27 H28 - - C29 G29 D29 C26 - - F28 E28 D28 D30 - - L28 D31 "
    "J28 C32 - - D33 J29 E33 - - D32 K28 C34 H30 - - A32 E30 A33 F30 - "
    "- A34 E31 B34 - - F31 A35 G31 B33 - - D25 H24 - - - F24 D26 F23 "
    "- - D24 F25 E25 E24 - - G26 F26 F27 C39 - - H25 D38 J27 C38 - - "
    "B25 B24 A25 A24 - - M27 K33 K29 H33 - - G30 F37 L31 E37 - - J33 D37 "
    "K31 - - - - - - - M25 A29 M26 A30 - - B31 N26 C31 - - A31 "
    "K27 B30 L27 - - D35 K30 F35 L30 - - E36 N29 F36 - - M29 C36 N28 D36 "
    "- - J34 A38 H34 B39 - - A40 G33 B40 - - A39 G34 A41 G35 - - H31 "
    "B36 F33 A36 - - B37 F32 C37 - - A37 C35 F34 E34 - - - J24 - D23 "
    "- C23 - -";
// HSMC-A, then HSMC-B, each read as kHsmcPositions positions with "-" where no FPGA pin is wired.
const char* const kHsmc[2] = {
    "- - - - - - - - - - - - - - - - - - - - "
    "- - - - - - - - - - - - D20 A19 - - - - M19 D22 "
    "L12 A3 M12 A2 - - K12 D5 J12 C5 - - K10 C4 J9 B4 - - J10 B7 "
    "H9 A7 - - F6 D6 E6 C6 - - B3 B6 A4 A6 - - F7 F9 D8 F8 "
    "- - C8 E7 A5 D7 - - G11 E9 F11 D9 - - G10 B21 F10 A21 - - "
    "M13 G9 N14 G8 - - M14 A17 M15 A16 - - F17 C15 F16 B15 - - A15 K11 "
    "B16 J11 - - G17 C18 G18 B18 - - E19 E18 D19 D18 - - F19 D17 G19 C17 "
    "- - L18 L13 K18 K13 - - L19 E16 K19 D16 - - H21 J18 G21 H18 - -",
    "- - - - - - - - - - - - - - - - - - - - "
    "- - - - - - - - - - - - D14 A10 - - - - B10 C22 "
    "M18 L16 N17 L15 - - V13 P4 V12 P3 - - V11 R5 U10 R4 - - T10 N4 "
    "R9 N3 - - T8 N1 T7 P1 - - R8 N6 R7 N5 - - P7 L4 P6 L3 "
    "- - R10 L1 P9 M1 - - T12 M3 T11 M2 - - M16 AA41 M17 AA42 - - "
    "U13 M5 U12 M4 - - K17 E10 G16 D10 - - K15 F12 K14 E12 - - H16 C12 "
    "J16 B12 - - H13 D11 G12 C11 - - G13 A9 G14 A8 - - F14 H15 D13 G15 "
    "- - C9 F13 D12 E13 - - B9 J14 A11 J13 - - A12 AA39 A14 AA40 - -",
};
// FMC-A to FMC-D, each read as kFmcPositions positions; each string opens with dash-only rows,
// which are positions without an FPGA pin.
const char* const kFmc[4] = {
    "- - - - - - - - - - - - - - - - - - - - "
    "- - - - - - - - - - - - - - - - - - - - "
    "- - - - - - - - - - - - - - - - - - - - "
    "- - - - - - - - - - - - - - - - - - - - "
    "- - - - - - - - - G3 G2 - - D2 D1 - - T6 T5 - "
    "- AH2 AH1 - - AK1 AJ1 - - - - - - - - - - - - - "
    "- - - - - - - J2 J1 - F4 F3 - E1 F1 - K2 K1 - AF4 "
    "AF3 - U1 V1 - V3 V2 - - - - - - - - - - - - - "
    "- AC10 AC9 - - Y13 Y12 - AE10 AE9 - Y7 Y6 - AE7 AE6 - AH8 AH7 - "
    "G5 G4 - L7 L6 - M9 M8 - W12 W11 - V8 V7 - AG2 AG1 - - - "
    "- - - AD10 AD9 - AA12 AA11 - AG9 AG8 - AA6 AA5 - AF7 AF6 - AJ7 AJ6 "
    "- J6 J5 - M7 M6 - N9 N8 - R12 R11 - U7 U6 - Y10 W9 - - "
    "- AA2 AA1 - - J4 J3 - E4 E3 - G1 H1 - T4 T3 - T2 T1 - "
    "W4 W3 - AL1 AM1 - W1 Y1 - AL5 AL4 - AG4 AG3 - AK4 AK3 - - - "
    "- - - AB2 AB1 - H4 H3 - C3 D3 - V5 V4 - U4 U3 - AM4 AM3 "
    "- R2 R1 - AN2 AN1 - Y4 Y3 - AH5 AH4 - AJ4 AJ3 - AL3 AL2 - - "
    "- K4 K3 - - AC13 AC12 - AD12 AD11 - AB6 AB5 - AG6 AG5 - AH10 AH9 - "
    "AE12 AE11 - K6 K5 - N11 N10 - P13 P12 - V10 V9 - W6 W5 - - - "
    "- - - AA4 AA3 - AD14 AD13 - AD8 AD7 - AK6 AK5 - AF10 AF9 - AG11 AG10 "
    "- AF12 AG12 - J8 J7 - AA8 AA7 - R14 R13 - W8 W7 - AB8 AB7 - -",
    "- - - - - - - - - - - - - - - - - - - - "
    "- - - - - - - - - - - - - - - - - - - - "
    "- - - - - - - - - - - - - - - - - - - - "
    "- - - - - - - - - - - - - - - - - - - - "
    "- - - - - - - - - AN12 AP12 - - AV7 AW7 - - AY9 BA9 - "
    "- AW14 AY14 - - BA24 BB24 - - - - - - - - - - - - - "
    "- - - - - - - AM13 AN13 - AR9 AT9 - AU13 AV13 - AW5 AY5 - BB8 "
    "BB9 - AV24 AW24 - BA13 BB13 - - - - - - - - - - - - - "
    "- AL13 AK14 - - AT15 AN17 - AT11 AN11 - AR15 AT14 - AV15 AW15 - BB7 AY8 - "
    "AN6 AN5 - AL7 AL6 - AK11 AJ10 - AR1 AT1 - AU3 AU2 - AW3 AY3 - - - "
    "- - - AL14 AK15 - AR12 AM12 - AP14 AR13 - AU8 AW8 - AY10 AW12 - AP16 AN16 "
    "- AM7 AM6 - AK8 AK7 - AL12 AL11 - AJ13 AJ12 - AW2 AW1 - AV4 AV3 - - "
    "- BB5 BB6 - - AL16 AM16 - AN10 AP10 - AR16 AT16 - AY4 BA4 - AW10 AW11 - "
    "AP24 AR24 - AW23 AY23 - AY25 BA25 - AY28 BA28 - AU1 AV1 - AU5 AU4 - - - "
    "- - - AY2 AY1 - AN15 AN14 - AW6 AY6 - AU12 AV12 - BB2 BB3 - BA10 BB10 "
    "- AY12 BA12 - AV25 AW25 - BA27 BB27 - AV27 AW27 - AP4 AP3 - AT4 AT3 - - "
    "- AV9 AW9 - - AM15 AK17 - AP9 AR10 - AT8 AU7 - AU11 AU10 - AT13 AU14 - "
    "AY11 BB11 - AK10 AK9 - AH12 AH11 - AH14 AH13 - AP2 AP1 - AR4 AR3 - - - "
    "- - - BA6 BA7 - AL18 AL17 - AT10 AU9 - AU6 AV6 - BA3 BB4 - AU15 AW13 "
    "- BB14 BB12 - AP6 AP5 - AR22 AT22 - AK13 AK12 - AN4 AN3 - AU22 AV22 - -",
    "- - - - - - - - - - - - - - - - - - - - "
    "- - - - - - - - - - - - - - - - - - - - "
    "- - - - - - - - - - - - - - - - - - - - "
    "- - - - - - - - - - - - - - - - - - - - "
    "- - - - - - - - - AR19 AP20 - - AM25 AN25 - - BB18 BB20 - "
    "- AL28 AK29 - - AN31 AR31 - - - - - - - - - - - - - "
    "- - - - - - - AR21 AT21 - AN18 AN19 - BB15 BA16 - AN20 AT20 - AL23 "
    "AL24 - AL25 AL26 - AL29 AL30 - - - - - - - - - - - - - "
    "- AU21 AV21 - - AR27 AT27 - BB16 BB17 - BA30 BB30 - AT31 AU31 - BA33 BB33 - "
    "AU34 AV34 - AV33 AW33 - AW36 AY36 - AK26 AL27 - AW31 AY33 - AW35 AU35 - - - "
    "- - - AP18 AR18 - AY15 BA15 - AW29 AY29 - AT19 AU19 - AM30 AN30 - AY31 BA31 "
    "- BA36 BB36 - AU36 AV36 - AY39 BA39 - AW30 AV28 - AT29 AV31 - AW37 AV37 - - "
    "- BA21 BB21 - - AL20 AL21 - BB23 BB25 - AM18 AM19 - AU16 AU18 - BB31 BB29 - "
    "AM28 AN28 - AU23 AT24 - AL31 AM31 - AP25 AR25 - AW34 AU32 - AP29 AN29 - - - "
    "- - - BA22 BB22 - AU17 AT17 - AV18 AV19 - AU24 AT23 - BB26 BB28 - AY26 AW26 "
    "- AW28 AU28 - AN24 AM24 - AU26 AT26 - AU29 AR28 - BB37 AY35 - AU33 AT32 - - "
    "- AY18 BA18 - - AV16 AW16 - AW18 AW19 - AW20 AY20 - AM27 AN27 - AU30 AV30 - "
    "BB34 BB35 - BB40 BB41 - AT37 AU37 - AT28 AP27 - BB32 BA34 - AR34 AR33 - - - "
    "- - - AW21 AY21 - AW17 AY17 - BA19 BB19 - AT25 AU25 - AR30 AT30 - AN32 AP32 "
    "- AW32 AY32 - AT34 AT35 - AY37 BA37 - AW38 AY38 - BB39 BA40 - AP34 AP33 - -",
    "- - - - - - - - - - - - - - - - - - - - "
    "- - - - - - - - - - - - - - - - - - - - "
    "- - - - - - - - - - - - - - - - - - - - "
    "- - - - - - - - - - - - - - - - - - - - "
    "- - - - - - - - - AG35 AG36 - - AF33 AF34 - - AG31 AG32 - "
    "- G37 G38 - - K37 K38 - - - - - - - - - - - - - "
    "- - - - - - - AH33 AH34 - AF30 AF31 - AJ30 AJ31 - AC36 AC37 - AB32 "
    "AB33 - AH29 AH30 - K35 K36 - - - - - - - - - - - - - "
    "- AN41 AN42 - - AJ39 AJ40 - AF42 AE42 - AM42 AL42 - AP39 AP40 - AK42 AJ42 - "
    "AF39 AF40 - AE40 AE41 - J39 J40 - F38 F39 - R31 R32 - M36 M37 - - - "
    "- - - AK37 AK38 - AG39 AG40 - AD42 AC42 - AM39 AM40 - AT42 AR42 - AU40 AU41 "
    "- AD39 AD40 - AH38 AH39 - H39 H40 - J41 J42 - F42 E42 - N33 N34 - - "
    "- AL40 AL41 - - AK32 AJ33 - AJ36 AJ37 - AH31 AH32 - AM36 AM37 - AK30 AK31 - "
    "AL36 AL37 - AP37 AP38 - J37 J38 - AC30 AC31 - P30 P31 - N35 N36 - - - "
    "- - - AB39 AB40 - AK33 AK34 - AH36 AH37 - AG33 AG34 - AE30 AE31 - AP35 AP36 "
    "- AN37 AN38 - AR36 AR37 - AC33 AC34 - R29 R30 - N31 N32 - M31 M32 - - "
    "- AY41 AY42 - - AL38 AL39 - AB37 AB38 - AV42 AU42 - AR39 AR40 - AP41 AP42 - "
    "AW41 AW42 - AG41 AG42 - AC39 AC40 - G39 G40 - F40 F41 - D40 C40 - - - "
    "- - - C41 C42 - AN39 AN40 - AE38 AE39 - AY40 AW40 - AV39 AV40 - AT39 AT40 "
    "- AK39 AK40 - AH41 AH42 - K39 K40 - G41 G42 - D41 D42 - E39 E40 - -",
};
// The position counts with which the DDR3, HSMC and FMC strings are read, passed to
// BuildMasterConnector and AddCardMaster.
constexpr int kHsmcPositions = 160, kFmcPositions = 400, kDdr3Positions = 204;
// HSMC positions whose FPGA pin fixes a direction or standard of its own.
const FixedPosition kHsmcFixed[] = {
    {33, PIN_DIR_SLOT, IO_STD_2V5},   {34, PIN_DIR_SLOT, IO_STD_2V5}, {40, PIN_DIR_INPUT, IO_STD_1V5},
    {96, PIN_DIR_INPUT, IO_STD_SLOT}, {98, PIN_DIR_INPUT, IO_STD_SLOT},
};
}  // namespace

// The record's id and size must match this board; otherwise ASSERT_ALWAYS fails.
void BuildGilvarraBoard(TMainBoard* pBoard, const GILVARRA_CONFIG& Config)
{
    // The id is copied from the record before it is checked.
    pBoard->m_BoardId = Config.BoardId;
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_GILVARRA);
    ASSERT_ALWAYS(Config.Size == sizeof(GILVARRA_CONFIG));
    // Clearing first lets a rebuild replace the connectors instead of adding to them.
    pBoard->ClearConnectors();

    // The device is fixed for this board and does not depend on BoardType.
    pBoard->m_Family = "Stratix IV";
    pBoard->m_nPinCount = 1760;
    pBoard->m_Package = "FBGA";
    pBoard->m_nSpeedGrade = 2;
    pBoard->m_Device = "EP4SE820F43C3";

    // The bus connector gets a name only when the flash or the SSRAM is chosen.
    const bool bus = Config.bFlash || Config.bSSRAM;
    // Rows 0 to 7 come before the bus and the rest after it. The span holds 3 rows when the flash
    // is on, 41 pins, and otherwise kSsramBusRows, 36 pins: 16 data and 20 address lines.
    AddComponentsWithSharedBus(pBoard, kComponents, &Config, IO_STD_2V5, kBeforeSharedBus,
                               bus ? "Flash and SSRAM Address/Data Share Bus" : "",
                               std::span(kSharedBus).first(Config.bFlash ? std::size(kSharedBus) : kSsramBusRows));

    // The socket is added here and not by the DDR3 row's module entry.
    if (Config.bDDR3) {
        auto pCon = BuildMasterConnector("DDR3 SODIMM", "", CONNECTOR_DDR3_SODIMM, MASTER_DDR3_SODIMM, kDdr3Positions,
                                         {kDdr3Socket});
        // 124 of the 204 positions name an FPGA pin, so a table with a position added or lost
        // stops the build.
        ASSERT_ALWAYS(pCon->GetActivePinCount() == 124);
        pBoard->AddConnector(std::move(pCon));
        // The OCT pins are added only with the socket, at 1.5 V.
        pBoard->AddConnector(
            BuildComponentConnector("OCT RUP/RDN for Altera DDR3 NewPHY Controller", kOct, IO_STD_1V5));
    }
    // Every HSMC slot is passed on, whatever its id. kHsmcFixed gives positions 33, 34, 40, 96 and
    // 98 a direction or standard of their own.
    for (int i = 0; i < 2; ++i)
        AddCardMaster(pBoard, Config.nHSMCDaughterId[i], Format("HSMC-%c", 'A' + i).c_str(), CONNECTOR_HSMC,
                      MASTER_HSMC + i, kHsmcPositions, kHsmc[i], kHsmcFixed);
    // FMC slots have no fixed positions, and all four are passed on as HPC connectors.
    for (int i = 0; i < 4; ++i)
        AddCardMaster(pBoard, Config.nFMCDaughterId[i], Format("FMC-%c", 'A' + i).c_str(), CONNECTOR_FMC_HPC,
                      MASTER_FMC + i, kFmcPositions, kFmc[i]);
    // FMC-A and B share one pair of I2C lines, and FMC-C and D the other.
    const bool ab = Config.nFMCDaughterId[0] || Config.nFMCDaughterId[1];
    const bool cd = Config.nFMCDaughterId[2] || Config.nFMCDaughterId[3];
    // With a card only on FMC-C, cd alone is true and last(2) adds FMCD_CLK and FMCD_SDA. With
    // cards in both pairs, all four rows are added.
    if (ab || cd) {
        const std::span<const BoardPinRow> i2c = kFmcI2c;
        pBoard->AddConnector(
            BuildComponentConnector("FMC I2C", ab && cd ? i2c : ab ? i2c.first(2) : i2c.last(2), IO_STD_2V5));
    }
}

// The page reads these tables; the offsets in them are the record's own, since the board has a
// single configuration.
std::span<const TComponentRow> GilvarraComponents() { return kComponents; }
std::span<const TSlotRow> GilvarraSlots() { return kSlots; }
const TBoardPicture& GilvarraPicture() { return Picture(); }

namespace {
// The board's lines of the settings file.
void GilvarraGlobalAssignments(TMainBoard& Board, std::string& Text)
{
    (void)Board;
    // The board's whole contribution to the settings file is a 1.5 V I/O standard line; the board
    // itself is not read.
    Text += SettingsLines::IoStandard("1.5 V");
}

// Registration runs during static initialization, and the bool only exists to make that call.
// Cards use PCI-X 3.0 V for GPIO; no transceiver standard is given.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_GILVARRA,
    .DisplayName = "Gilvarra FPGA Board",
    .GlobalAssignments = GilvarraGlobalAssignments,
    .Cards = {.GpioIoStd = IO_STD_PCIX_3V0},
});
}  // namespace
