/*
 * Describes the Bruniqa Stratix III board. It gives the pin rows of each on-board component, the
 * component and slot tables that both the page and the picture use, the board-type field, and the
 * FPGA location strings of the DDR2 socket, the two GPIO headers and the four Kobrenn connectors.
 * BuildBruniqaBoard turns one BRUNIQA_CONFIG record into connectors in a fixed order: device,
 * components, DDR2, GPIO headers, then Kobrenn-A to D. The record's flags decide which ones are
 * added, and a connector whose pins are shared with a ticked one is added with card id 0.
 */
#include "generator/boards/stratix4/CONFIG_BRUNIQA.h"

#include <iterator>

#include "generator/boards/BoardPinTable.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "platform/base/Assert.h"
#include "platform/base/Format.h"

namespace {
// Only the oscillator rows carry a ClockPeriod; the two external clock rows leave it out.
const BoardPinRow kClock[] = {
    {.Signal = "OSC1_50", .Direction = PIN_DIR_INPUT, .Locations = "T33", .ClockPeriod = 20},
    {.Signal = "OSC2_50", .Direction = PIN_DIR_INPUT, .Locations = "W2", .ClockPeriod = 20},
    {.Signal = "OSC_BA", .Direction = PIN_DIR_INPUT, .Locations = "AN18", .ClockPeriod = 20},
    {.Signal = "OSC_BB", .Direction = PIN_DIR_INPUT, .Locations = "AN16", .ClockPeriod = 20},
    {.Signal = "OSC_BC", .Direction = PIN_DIR_INPUT, .Locations = "B17", .ClockPeriod = 20},
    {.Signal = "OSC_BD", .Direction = PIN_DIR_INPUT, .Locations = "B19", .ClockPeriod = 20},
    {"EXT_CLK_OUT", PIN_DIR_OUTPUT, "V10"},
    {"EXT_CLK_IN", PIN_DIR_INPUT, "U2"},
};
// A bus row lists one location per bit, in bit order. For example, LEDR[0] is at AD1 and LEDR[7]
// at AB3, giving eight locations for eight bits.
const BoardPinRow kLed[] = {
    {"LEDR[0..7]", PIN_DIR_OUTPUT, "AD1 AC1 AC2 AB2 AC4 AB4 AA3 AB3"},
    {"LEDG[0..7]", PIN_DIR_OUTPUT, "AB1 AA1 Y1 Y2 Y3 W3 AA4 Y4"},
    {"LEDB[0..7]", PIN_DIR_OUTPUT, "AB5 AB6 AA6 AA7 Y7 Y8 Y9 Y10"},
};
const BoardPinRow kButton[] = {
    {"BUTTON[0..3]", PIN_DIR_INPUT, "K1 K2 M4 M3"},
};
// Four switches, whatever the check box says.
const BoardPinRow kSwitch[] = {
    {"SW[0..3]", PIN_DIR_INPUT, "W5 W6 W9 W11"},
};
const BoardPinRow kDip[] = {
    {"DIP_SW[0..7]", PIN_DIR_INPUT, "R12 P5 R4 R3 P2 R1 T2 T1"},
};
// TEMP_DATA is the only bidirectional pin of the temperature sensor.
const BoardPinRow kTemperature[] = {
    {"TEMP_CLK", PIN_DIR_OUTPUT, "P4"},
    {"TEMP_DATA", PIN_DIR_INOUT, "P1"},
    {"TEMP_INTn", PIN_DIR_INPUT, "N2"},
};
// The decimal points come first.
const BoardPinRow kSeg7[] = {
    {"HEX0_DP", PIN_DIR_OUTPUT, "W12"},
    {"HEX1_DP", PIN_DIR_OUTPUT, "P3"},
    {"HEX0_D[0..6]", PIN_DIR_OUTPUT, "Y11 W10 W8 W7 Y5 Y6 V3"},
    {"HEX1_D[0..6]", PIN_DIR_OUTPUT, "N4 N3 N1 M1 L1 L2 V4"},
};
// The address bus counts from 1.
const BoardPinRow kUsbOtg[] = {
    {"OTG_D[0..31]", PIN_DIR_INOUT,
     "Y25 AA27 Y26 AA30 AB29 AA28 Y31 AA31 Y32 Y34 AB31 AA32 AA33 AD34 AA34 AC34 "
     "AB30 AB33 AD33 AB34 AB32 V24 W26 V25 W30 W27 W31 W24 Y23 Y29 Y28 AA29"},
    {"OTG_A[1..17]", PIN_DIR_OUTPUT, "N32 L24 M31 N33 M33 M34 N34 N31 P34 P31 P32 R34 R33 R32 T32 U32 R31"},
    {"OTG_CS_n", PIN_DIR_OUTPUT, "P28"},
    {"OTG_WE_n", PIN_DIR_OUTPUT, "N29"},
    {"OTG_OE_n", PIN_DIR_OUTPUT, "N30"},
    {"OTG_HC_IRQ", PIN_DIR_INPUT, "P29"},
    {"OTG_DC_IRQ", PIN_DIR_INPUT, "R27"},
    {"OTG_RESET_n", PIN_DIR_OUTPUT, "T23"},
    {"OTG_HC_DREQ", PIN_DIR_INPUT, "R28"},
    {"OTG_HC_DACK", PIN_DIR_OUTPUT, "R25"},
    {"OTG_DC_DREQ", PIN_DIR_INPUT, "R26"},
    {"OTG_DC_DACK", PIN_DIR_OUTPUT, "R24"},
};
// Five separate rows, with the data lines SD_DAT and SD_DAT3 named singly rather than as a bus.
const BoardPinRow kSdCard[] = {
    {"SD_CMD", PIN_DIR_INOUT, "R10"},
    {"SD_CLK", PIN_DIR_OUTPUT, "P8"},
    {"SD_WPn", PIN_DIR_INPUT, "N5"},
    {"SD_DAT", PIN_DIR_INOUT, "P7"},
    {"SD_DAT3", PIN_DIR_INOUT, "R9"},
};

using R = BRUNIQA_CONFIG;
using enum TPartKind;

// In the order of the board's connectors; SMA, the GPIO headers and the
// DDR2 socket add no component group.
const TComponentRow kComponents[] = {
    {.Key = "OSC", .Caption = "CLOCK", .Flag = offsetof(R, bOSC), .BoxLeft = 16, .BoxTop = 124,
     .Frames = {{124, 150, 22, 16}}, .Picture = {Osc}, .Connector = "CLOCK", .Pins = kClock},
    {.Key = "LED", .Caption = "LED x 24", .Flag = offsetof(R, bLED), .BoxLeft = 16, .BoxTop = 148,
     .Frames = {{170, 266, 190, 14}}, .Picture = {Leds, "LED", 24}, .Connector = "LED", .Pins = kLed},
    {.Key = "Button", .Caption = "Button x 4", .Flag = offsetof(R, bButton), .BoxLeft = 16, .BoxTop = 172,
     .Frames = {{280, 304, 64, 24}}, .Picture = {Keys, "KEY", 4}, .Connector = "BUTTON", .Pins = kButton},
    {.Key = "Switch", .Caption = "Switch x 18", .Flag = offsetof(R, bSwitch), .BoxLeft = 184, .BoxTop = 148,
     .Frames = {{210, 304, 60, 24}}, .Picture = {Switches, "SW", 4}, .Connector = "SWITCH", .Pins = kSwitch},
    {.Key = "DIP", .Caption = "DIP Switch x 8", .Flag = offsetof(R, bDIP), .BoxLeft = 16, .BoxTop = 196,
     .Frames = {{100, 304, 100, 24}}, .Picture = {DipSwitch, "DIP", 8}, .Connector = "DIP SWITCH", .Pins = kDip},
    {.Key = "Temp", .Caption = "Temperature", .Flag = offsetof(R, bTemp), .BoxLeft = 184, .BoxTop = 220,
     .Frames = {{290, 140, 26, 26}}, .Picture = {Chip, "T"}, .Connector = "Temperature", .Pins = kTemperature},
    {.Key = "Seg7", .Caption = "7-Segment x 2", .Flag = offsetof(R, bSeg7), .BoxLeft = 184, .BoxTop = 124,
     .Frames = {{100, 260, 56, 34}}, .Picture = {Seg7, "", 2}, .Connector = "SEG7", .Pins = kSeg7},
    {.Key = "USB", .Caption = "USB", .Flag = offsetof(R, bUSB), .BoxLeft = 16, .BoxTop = 220,
     .Frames = {{110, 48, 44, 30}}, .Picture = {Usb, "USB"}, .Connector = "USB OTG", .Pins = kUsbOtg},
    {.Key = "SDCARD", .Caption = "SDCARD", .Flag = offsetof(R, bSdCard), .BoxLeft = 184, .BoxTop = 172,
     .Frames = {{300, 46, 40, 34}}, .Picture = {SdCard, "SD"}, .Connector = "SDCARD", .Pins = kSdCard},
    {.Key = "Sma", .Caption = "SMA", .Flag = offsetof(R, bSma), .BoxLeft = 184, .BoxTop = 196,
     .Frames = {{200, 50, 44, 24}}, .Picture = {Sma, "SMA"}},
    {.Key = "GPIO", .Caption = "GPIO Header", .Flag = offsetof(R, bGpioHeader), .Default = 0, .BoxLeft = 16,
     .BoxTop = 244},
    {.Key = "DDR2", .Caption = "DDR2 SODIMM", .Flag = offsetof(R, bDDR2), .Default = 0, .BoxLeft = 184,
     .BoxTop = 244, .Frames = {{50, 196, 34, 120}}, .Picture = {Sodimm, "DDR2"},
     .Module = {.Kind = TModuleKind::Ddr2, .MasterId = MASTER_DDR2_SODIMM, .Differential = 1,
                .IOStandard = IO_STD_3V3_LVTTL, .IOStandard2 = IO_STD_3V3_LVTTL}},
};

// The names of Kobrenn-A .. D's controls and picture part.
const struct {
    // Key and Label name the slot, Title names the title label's control, PrefixLabel and
    // PrefixEdit name the prefix controls, and Picture is the text of the connector's picture
    // part.
    const char *Key, *Label, *Title, *PrefixLabel, *PrefixEdit, *Picture;
} kKobrennNames[4] = {
    {"Kobrenn_A", "Kobrenn-A", "LabelKobrenn_A", "LabelPreKobrenn_A", "EditKobrenn_A", "KOBRENN A"},
    {"Kobrenn_B", "Kobrenn-B", "LabelKobrenn_B", "LabelPreKobrenn_B", "EditKobrenn_B", "KOBRENN B"},
    {"Kobrenn_C", "Kobrenn-C", "LabelKobrenn_C", "LabelPreKobrenn_C", "EditKobrenn_C", "KOBRENN C"},
    {"Kobrenn_D", "Kobrenn-D", "LabelKobrenn_D", "LabelPreKobrenn_D", "EditKobrenn_D", "KOBRENN D"},
};

// The slots' controls stand in blocks of the configuration group: GPIO-0
// above Kobrenn-A, then Kobrenn-A to D. GPIO-1 takes Kobrenn-A's controls'
// places (Kobrenn-A's title names it then).
constexpr int kGpioTop = 268, kKobrennTop = 352, kBlock = 84;

// Places slot Index one block below the previous one: top = 352 + Index × 84. For example, Index 2
// gives a title at 520, a combo at 538, an image at 522 and a prefix edit at 568. The offsets
// count bytes, so the record's id array must hold one-byte elements and its prefix rows must be
// 128 bytes each. An InUseFlag of -1 means the slot depends on no flag.
TSlotRow KobrennSlot(int Index, TPlace Frame, int InUseFlag = -1)
{
    const auto& n = kKobrennNames[Index];
    const int top = kKobrennTop + Index * kBlock;
    return TSlotRow{.Key = n.Key, .Label = n.Label, .IdOffset = offsetof(R, nKobrennDaughterId) + Index,
                    .PrefixOffset = offsetof(R, szKobrennPrefixName) + 128 * Index,
                    .MasterId = MASTER_KOBRENN_A + Index, .Kind = TSlotKind::Kobrenn, .ListType = CONNECTOR_KOBRENN,
                    .Check = TPrefixCheck::Kobrenn, .Frame = Frame, .Picture = {Kobrenn, n.Picture},
                    .TitleName = n.Title, .Title = n.Label, .TitleLeft = 16, .TitleTop = top, .ComboLeft = 16,
                    .ComboTop = top + 18, .ComboWidth = 240, .ImageLeft = 262, .ImageTop = top + 2,
                    .PrefixLabelName = n.PrefixLabel, .PrefixLabelLeft = 16, .PrefixLabelTop = top + 50,
                    .PrefixEdit = {120, top + 48, 136, 26}, .PrefixEditName = n.PrefixEdit, .InUseFlag = InUseFlag};
}

// Kobrenn-A is out of use while the GPIO headers are ticked, Kobrenn-B while
// the DDR2 socket is; the headers only while they are ticked.
const TSlotRow kSlots[] = {
    {.Key = "GPIO_0", .Label = "GPIO-0", .IdOffset = offsetof(R, nGpioDaughterId[GPIO_0]),
     .PrefixOffset = offsetof(R, szGpioPrefixName[GPIO_0]), .MasterId = MASTER_GPIO_0, .ListType = CONNECTOR_GPIO80,
     .Frame = {50, 60, 18, 62}, .Picture = {Gpio, "GPIO"}, .TitleName = "LabelGPIO", .Title = "GPIO-0",
     .TitleLeft = 16, .TitleTop = kGpioTop, .ComboLeft = 16, .ComboTop = kGpioTop + 18, .ComboWidth = 240,
     .ImageLeft = 262, .ImageTop = kGpioTop + 2, .PrefixLabelName = "LabelPreGPIO_0", .PrefixLabelLeft = 16,
     .PrefixLabelTop = kGpioTop + 50, .PrefixEdit = {120, kGpioTop + 48, 136, 26}, .PrefixEditName = "EditGPIO_0",
     .ImageName = "ImageGPIO", .InUseFlag = offsetof(R, bGpioHeader), .InUseValue = 1},
    {.Key = "GPIO_1", .Label = "GPIO-1", .IdOffset = offsetof(R, nGpioDaughterId[GPIO_1]),
     .PrefixOffset = offsetof(R, szGpioPrefixName[GPIO_1]), .MasterId = MASTER_GPIO_1, .ListType = CONNECTOR_GPIO80,
     .Frame = {50, 128, 18, 62}, .Picture = {Gpio}, .TitleName = "LabelGPIO_1", .Title = "",
     .TitleLeft = 16, .TitleTop = kKobrennTop, .ComboLeft = 16, .ComboTop = kKobrennTop + 18, .ComboWidth = 240,
     .ImageLeft = 262, .ImageTop = kKobrennTop + 2, .PrefixLabelName = "LabelPreGPIO_1", .PrefixLabelLeft = 16,
     .PrefixLabelTop = kKobrennTop + 50, .PrefixEdit = {120, kKobrennTop + 48, 136, 26},
     .PrefixEditName = "EditGPIO_1", .ImageName = "ImageGPIO_1", .InUseFlag = offsetof(R, bGpioHeader),
     .InUseValue = 1},
    KobrennSlot(0, {18, 60, 26, 130}, offsetof(R, bGpioHeader)),
    KobrennSlot(1, {18, 196, 26, 120}, offsetof(R, bDDR2)),
    KobrennSlot(2, {372, 60, 26, 130}),
    KobrennSlot(3, {372, 196, 26, 120}),
};

// The item order is the BoardType value and indexes kDevices. For example, row 3, "Bruniqa 340C3",
// gives EP3SL340H1152C3 with speed grade 3. Adding an item needs a matching kDevices row.
const TFieldRow kFields[] = {
    {.Key = "Board", .Offset = offsetof(R, BoardType),
     .Items = {"Bruniqa 150", "Bruniqa 260", "Bruniqa 340C2", "Bruniqa 340C3", "Bruniqa 150ES"},
     .Combo = {112, 92, 224, 0}, .LabelName = "Label6", .Label = "Board Type: ", .LabelLeft = 16, .LabelTop = 96},
};

// The device of each board type; the -C3 parts keep speed grade 2, as the
// board's projects always had.
const struct {
    // Device is written to the board's m_Device, and SpeedGrade replaces the default of 2.
    const char* Device;
    int SpeedGrade;
} kDevices[] = {
    {"EP3SL150F1152C3", 2}, {"EP3SE260F1152C2", 2}, {"EP3SL340H1152C2", 2}, {"EP3SL340H1152C3", 3},
    {"EP3SL150F1152C3", 2},
};

// The picture is registered while the program starts, so it is made on first use.
const TBoardPicture& Picture()
{
    // A function-local static is built on its first call, so it is ready even when registration
    // during static start-up reaches it before other globals are set.
    static const TBoardPicture picture = {
        .Resource = "BRUNIQA_400_BITMAP", .Title = "BRUNIQA", .Mask = 0x1F3050, .Width = 400, .Height = 310,
        .Outline = {2, 2, 396, 306}, .Left = 8, .Top = 40,
        .Parts = {{{150, 80, 100, 100}, {Fpga, "STRATIX III"}}, {{262, 10, 18, 18}, {Power}}},
    };
    return picture;
}

// FPGA locations of the connectors' positions, "-" where a position carries
// no FPGA signal.
const char* const kDdr2Socket =
    "- - - AE7 AM1 AE8 AM2 - - AF5 AJ3 - AJ4 AC8 - AC9 AL1 - AL2 AE5 "
    "- AE6 AG3 - AG4 AB10 - - AK1 - AJ2 AE3 - - AJ1 AD6 AH2 AD7 - - "
    "- - AF3 AC7 AF4 AB8 - - AH1 - AG1 AB9 - - AF1 AC5 AF2 AC6 - - "
    "AJ15 AK15 AH15 AG15 - - AN13 AJ14 - AH14 - - AP12 AP13 AN12 AM12 - - AF6 AC11 "
    "- - - AA10 AP14 AE15 - - AM8 AJ10 AK7 AM6 AJ7 AK6 - - AM14 AJ6 AL14 AF10 "
    "AD12 AE10 - - AC12 AE12 AM17 AL13 AL17 AM16 - - AD13 AM15 AL16 AL15 - - AJ16 - "
    "- - AP10 AP11 AN10 AP9 - - AN9 AF15 AM9 - - AE14 AF14 AE13 AF13 - - AM11 "
    "AL12 AK10 AK12 - - AL11 AP8 AL10 - - AP7 AM7 AN7 AP6 - - AJ12 AJ13 AH12 AG12 "
    "- - - AE11 - AF11 AJ11 - AH11 AL8 - - AL9 AJ9 AK9 AL7 - - AP4 AP5 "
    "AN4 AP2 - - AN6 AP3 - AN3 AM5 - AL5 AM4 - AL4 - - - - U6 U7";
// Forty positions each, in header order. Positions 11–12 and 29–30 are "-" on both headers. GPIO-0
// shares locations with Kobrenn-A (for example AE32 and AL33), which is why Kobrenn-A is out of
// use while the headers are ticked.
const char* const kGpioHeaders[2] = {
    "AE32 AL33 AE31 AL32 AL34 AH31 AM34 AH30 AK34 AJ32 - - AK33 AJ31 AH34 AG32 AJ34 AG31 AE19 AF32 "
    "AD19 AF31 AP21 AG34 AN21 AH33 AL21 AP22 - - AK21 AN22 AP25 AP24 AN25 AN24 AM23 AG21 AL23 AF21",
    "AP19 AC26 AN19 AC25 AE28 AD27 AE27 AD26 AD29 AF29 - - AD28 AF28 AB27 AE30 AB26 AE29 AE18 AB25 "
    "AD18 AB24 AM21 AD31 AP20 AD30 AL22 AJ20 - - AM22 AJ21 AD21 AP26 AE20 AP23 AK24 AE22 AL25 AE21",
};
// One string of 180 positions per connector, A to D. Kobrenn-B reuses DDR2 socket locations such
// as AE7 and AM1, so it is given card 0 while the DDR2 socket is ticked.
const char* const kKobrenn[4] = {
    "- - AE19 AE32 AD19 AE31 - - AC26 AL33 AC25 AL32 - - AD27 AH31 AD26 AH30 - - "
    "AE28 AL34 AE27 AM34 - - AF29 AJ32 AF28 AJ31 - - AD29 AK34 AD28 AK33 - - AE30 AG32 "
    "AE29 AG31 - - AB27 AH34 AB26 AJ34 - - AB25 AF32 AB24 AF31 - - AD31 AG34 AD30 AH33 "
    "- - AE18 AP19 AD18 AN19 - - AM21 AP21 AP20 AN21 - - AJ20 AP22 AJ21 AN22 - - "
    "AL22 AL21 AM22 AK21 - - AP26 AP24 AP23 AN24 - - AD21 AP25 AE20 AN25 - - AE22 AG21 "
    "AE21 AF21 - - AK24 AM23 AL25 AL23 - - AJ23 AM24 AK22 AL24 - - AH23 AJ22 AJ24 AH22 "
    "- - AA24 AP18 - - - - - - - - AM28 AP27 AP29 AN27 AK25 AP28 AM26 AN28 "
    "AK27 AL27 AL28 AL26 AP32 AP31 AP30 AN31 AH25 AP33 AF23 AN33 AH26 AH24 AF24 AG24 AH27 AN30 AJ27 AM30 "
    "AJ29 AM32 AJ26 AM31 AL29 AM19 AM29 AL19 AE24 AD22 AE23 AC22 AL20 AK19 AM18 AJ19 AK18 AF20 AL18 AF19",
    "- - AD16 AE3 AD15 AE4 - - AE7 AM1 AE8 AM2 - - AF5 AJ3 AF6 AJ4 - - "
    "AC8 AL1 AC9 AL2 - - AE5 AG3 AE6 AG4 - - AB10 AK1 AC11 AJ2 - - AD6 AJ1 "
    "AD7 AH2 - - AC7 AF3 AB8 AF4 - - AB9 AH1 AA10 AG1 - - AC5 AF1 AC6 AF2 "
    "- - AF16 AP15 AE16 AN15 - - AK15 AJ15 AG15 AH15 - - AN13 AJ14 AP14 AH14 - - "
    "AP13 AP12 AM12 AN12 - - AP11 AP10 AP9 AN10 - - AF15 AN9 AE15 AM9 - - AE14 AF14 "
    "AE13 AF13 - - AM11 AL12 AK10 AK12 - - AP8 AL11 AM8 AL10 - - AM7 AP7 AP6 AN7 "
    "- - AD4 AP16 - - - - - - T9 T8 AJ13 AJ12 AG12 AH12 AL8 AJ11 AJ10 AH11 "
    "AJ9 AL9 AL7 AK9 AP5 AP4 AP2 AN4 AN6 AP3 AM6 AN3 AM4 AM5 AL4 AL5 AK6 AK7 AJ6 AJ7 "
    "AF11 AJ8 AE11 AH8 AF10 AM14 AE10 AL14 AD13 AD12 AE12 AC12 AL13 AM17 AK13 AL17 AM15 AK16 AL15 AJ16",
    "- - L16 K3 K16 K4 - - L8 D2 L9 D3 - - M9 D1 M10 C1 - - "
    "K7 G4 K8 G5 - - J6 F3 J7 F4 - - N10 E1 N11 E2 - - K5 H3 "
    "K6 H4 - - N8 G1 N9 F1 - - L6 J3 L7 J4 - - L4 H1 L5 G2 "
    "- - K17 A16 L17 B16 - - A15 A14 C14 B14 - - F15 A13 D15 B13 - - "
    "D14 E14 E13 F14 - - A12 A11 A9 B11 - - K15 A10 L14 B10 - - K14 H14 "
    "K13 J14 - - D13 C12 D10 D12 - - G13 C11 E11 D11 - - G12 F12 F11 F13 "
    "- - P11 A17 - - - - - - T5 T4 A6 A8 C7 B8 E10 A7 D8 B7 "
    "D7 C9 E8 D9 A5 A4 A3 B4 J12 A2 G10 B2 J11 G11 G9 H11 C6 B5 D6 C5 "
    "F9 C3 G8 C4 F8 C16 F6 D16 M13 K11 L13 K12 C17 E16 C15 F16 D17 J16 E17 J15",
    "- - L20 J34 L19 J33 - - J30 F32 J29 F31 - - K28 C34 K27 C33 - - "
    "N25 H32 M24 H31 - - M27 D34 M26 D33 - - K30 J32 K29 J31 - - L29 E34 "
    "L28 F33 - - M28 F34 N27 G33 - - N26 K32 P25 K31 - - L32 G34 L31 H34 "
    "- - J19 A20 K19 B20 - - H20 F20 E20 G20 - - A21 F21 A22 G21 - - "
    "C23 A23 B22 B23 - - A26 A25 A24 B25 - - J20 B26 K20 C26 - - K22 J21 "
    "K21 J22 - - E25 D24 C24 D25 - - C27 D23 A27 E23 - - A29 A28 C28 B28 "
    "- - M29 A19 - - - - - - R30 R29 H23 F23 F22 G23 D27 F24 F25 G24 "
    "D28 D26 F26 E26 A33 A31 A30 B31 B29 A32 C29 B32 D31 C30 C31 D30 G27 E28 F27 F28 "
    "K24 E29 J24 F29 K25 C21 J25 D21 K23 L23 L22 M23 E22 C18 D22 D18 D20 E19 C20 F19",
};
// The position count each Kobrenn string must fill, passed to AddCardMaster.
constexpr int kKobrennPositions = 180;
}  // namespace

// The record must belong to this board and have this board's size, or the asserts stop the build.
// Connectors are cleared first, so calling this again on the same board rebuilds it instead of
// adding to it.
void BuildBruniqaBoard(TMainBoard* pBoard, const BRUNIQA_CONFIG& Config)
{
    pBoard->m_BoardId = MAINBOARD_BRUNIQA;
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_BRUNIQA);
    ASSERT_ALWAYS(Config.Size == sizeof(BRUNIQA_CONFIG));
    pBoard->ClearConnectors();

    pBoard->m_Family = "Stratix III";
    pBoard->m_nPinCount = 1152;
    pBoard->m_Package = "FBGA";
    // A BoardType outside kDevices keeps speed grade 2 and leaves m_Device untouched.
    pBoard->m_nSpeedGrade = 2;
    if (Config.BoardType < std::size(kDevices)) {
        pBoard->m_Device = kDevices[Config.BoardType].Device;
        pBoard->m_nSpeedGrade = kDevices[Config.BoardType].SpeedGrade;
    }

    // Adds the component connectors from kComponents according to the record's flags, using 3.3 V
    // LVTTL as the I/O standard.
    AddComponentConnectors(pBoard, kComponents, &Config, IO_STD_3V3_LVTTL);

    if (Config.bDDR2) {
        auto pCon = BuildMasterConnector("DDR2 SODIMM", "DDR2 SODIMM", CONNECTOR_DDR2_SODIMM, MASTER_DDR2_SODIMM, 200,
                                         {kDdr2Socket});
        // The socket string has 200 positions, and exactly 121 of them must carry an FPGA
        // location.
        ASSERT_ALWAYS(pCon->GetActivePinCount() == 121);
        pBoard->AddConnector(std::move(pCon));
    }
    if (Config.bGpioHeader) {
        // A GPIO80 card on GPIO-0 spans both headers, so the record must give GPIO-1 the same card
        // id.
        if (BoardConnectorType(Config.nGpioDaughterId[GPIO_0]) == CONNECTOR_GPIO80)
            ASSERT_ALWAYS(Config.nGpioDaughterId[GPIO_1] == Config.nGpioDaughterId[GPIO_0]);
        AddGpioHeaderMasters(pBoard, Config.nGpioDaughterId, kGpioHeaders);
    }
    for (int i = 0; i < 4; ++i) {
        // Matches the slots' InUseFlag rules. For example, with bDDR2 set, Kobrenn-B gets card 0
        // whatever id the record holds, while C and D always use their own ids. 'A' + i names the
        // connectors Kobrenn-A to Kobrenn-D.
        const bool taken = (i == 0 && Config.bGpioHeader) || (i == 1 && Config.bDDR2);
        AddCardMaster(pBoard, taken ? 0 : Config.nKobrennDaughterId[i], Format("Kobrenn-%c", 'A' + i).c_str(),
                      CONNECTOR_KOBRENN, MASTER_KOBRENN_A + i, kKobrennPositions, kKobrenn[i]);
    }
}

// These four accessors let the page and the picture code read the tables in this file.
std::span<const TComponentRow> BruniqaComponents() { return kComponents; }
std::span<const TSlotRow> BruniqaSlots() { return kSlots; }
std::span<const TFieldRow> BruniqaFields() { return kFields; }
const TBoardPicture& BruniqaPicture() { return Picture(); }

namespace {
// Registers the board's description while the program starts, with no global assignments and plain
// GPIO card naming.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_BRUNIQA,
    .DisplayName = "Bruniqa FPGA Board",
    .GlobalAssignments = NoGlobalAssignments,
    .Cards = {.PlainGpioNaming = true},
});
}  // namespace
