/*
 * Defines the Hesperak board: pin tables for each on-board part, the rows its configuration page
 * shows, and BuildHesperakBoard, which turns a HESPERAK_CONFIG record into connectors on a
 * TMainBoard. The build reads the record's component flags and its three oscillator rows. Each
 * ticked part adds a connector built from its table. SATA and SFP+ also get reference-clock pins
 * whose frequency comes from the oscillator rows, and the CDCM control bus is added when a CDCM
 * oscillator serves a ticked interface. Oscillators() and Picture() are function-local statics
 * made on first call, and the board registers itself at static initialisation with callbacks that
 * read the record copy kept on the board.
 */
#include "generator/boards/stratix5/CONFIG_HESPERAK.h"

#include <cstddef>
#include <iterator>
#include <vector>

#include "generator/boards/BoardPinTable.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/MainBoard.h"
#include "generator/core/OscillatorControllers.h"
#include "platform/base/Assert.h"
#include "platform/base/Format.h"

namespace {
using R = HESPERAK_CONFIG;
using enum TPartKind;

// ------------------------------------------------------------ pin tables

const BoardPinRow kClock[] = {
    {"OSC_50_B3B", PIN_DIR_INPUT, "AW35", nullptr, 20, IO_STD_2V5},
    {"OSC_50_B3D", PIN_DIR_INPUT, "BC28", nullptr, 20, IO_STD_1V8},
    {"OSC_50_B4A", PIN_DIR_INPUT, "AP10", nullptr, 20, IO_STD_1V8},
    {"OSC_50_B4D", PIN_DIR_INPUT, "AY18", nullptr, 20, IO_STD_1V8},
    {"OSC_50_B7A", PIN_DIR_INPUT, "M8", nullptr, 20, IO_STD_1V5},
    {"OSC_50_B7D", PIN_DIR_INPUT, "J18", nullptr, 20, IO_STD_1V5},
    {"OSC_50_B8A", PIN_DIR_INPUT, "R36", nullptr, 20, IO_STD_1V5},
    {"OSC_50_B8D", PIN_DIR_INPUT, "R25", nullptr, 20, IO_STD_1V8},
};
// The clock of the oscillator controllers when CLOCK is not ticked.
const std::span<const BoardPinRow> kControllerClock{kClock, 1};

const BoardPinRow kSma[] = {
    {"SMA_CLKIN", PIN_DIR_INPUT, "BB33"},
    {"SMA_CLKOUT", PIN_DIR_OUTPUT, "AV34"},
};

// These four rows give ten pins (4 + 4 + 1 + 1), which matches the "LED x 10" connector name. A
// bus row such as LED[0..3] lists one location per bit, in bit order.
const BoardPinRow kLed[] = {
    {"LED[0..3]", PIN_DIR_OUTPUT, "AW37 AV37 BB36 BB39"},
    {"LED_BRACKET[0..3]", PIN_DIR_OUTPUT, "AH15 AH13 AJ13 AJ14"},
    {"LED_RJ45_L", PIN_DIR_OUTPUT, "AG15"},
    {"LED_RJ45_R", PIN_DIR_OUTPUT, "AG16"},
};

// CPU_RESET_n must stay the second row, because kControllerReset points at kButton + 1.
const BoardPinRow kButton[] = {
    {"BUTTON[0..3]", PIN_DIR_INPUT, "AK15 AK14 AL14 AL15"},
    {"CPU_RESET_n", PIN_DIR_INPUT, "BC37"},
};
// The reset of the oscillator controllers when the buttons are not ticked.
const std::span<const BoardPinRow> kControllerReset{kButton + 1, 1};

const BoardPinRow kSwitch[] = {
    {"SW[0..3]", PIN_DIR_INPUT, "B25 A25 B23 A23", nullptr, 0, IO_STD_1V8},
};

// Each digit has seven segment pins plus a decimal point, so the connector has 16 pins.
const BoardPinRow kSeg7[] = {
    {"HEX0_D[0..6]", PIN_DIR_OUTPUT, "G8 H8 J9 K10 K8 K9 N8", nullptr, 0, IO_STD_1V5},
    {"HEX0_DP", PIN_DIR_OUTPUT, "P8", nullptr, 0, IO_STD_1V5},
    {"HEX1_D[0..6]", PIN_DIR_OUTPUT, "H18 G16 F16 A7 B7 C9 D10", nullptr, 0, IO_STD_1V5},
    {"HEX1_DP", PIN_DIR_OUTPUT, "E9", nullptr, 0, IO_STD_1V5},
};

// The temperature sensor's two-wire clock and data, plus its alert and overtemperature inputs.
const BoardPinRow kTemp[] = {
    {"TEMP_CLK", PIN_DIR_OUTPUT, "D21"},
    {"TEMP_DATA", PIN_DIR_INOUT, "D20"},
    {"TEMP_INT_n", PIN_DIR_INPUT, "C21"},
    {"TEMP_OVERT_n", PIN_DIR_INPUT, "C22"},
};

const BoardPinRow kFan[] = {
    {"FAN_CTRL", PIN_DIR_INOUT, "AR32"},
};

const BoardPinRow kRs422[] = {
    {"RS422_DE", PIN_DIR_OUTPUT, "AG14"},
    {"RS422_DIN", PIN_DIR_INPUT, "AE18"},
    {"RS422_DOUT", PIN_DIR_OUTPUT, "AE17"},
    {"RS422_RE_n", PIN_DIR_OUTPUT, "AF17"},
    {"RS422_TE", PIN_DIR_OUTPUT, "AF16"},
};

// The bus has 32 data locations and 27 address locations, counted across the two concatenated
// literals of each row. A location added or lost would shift every later bit.
const BoardPinRow kFlashBus[] = {
    {"FSM_D[0..31]", PIN_DIR_INOUT,
     "AG26 AD33 AE34 AF31 AG28 AG30 AF29 AE29 AG25 AF34 AE33 AE31 AF28 AE30 AG29 AG27 AP28 AN28 AU31 "
     "AW32 BD32 AY31 BA30 BB30 AM29 AR29 AV31 AV32 BC31 AW30 BC32 BD31"},
    {"FSM_A[0..26]", PIN_DIR_OUTPUT,
     "AU32 AH30 AJ30 AH31 AK30 AJ32 AG33 AL30 AK33 AJ33 AN30 AH33 AK32 AM32 AM31 AL31 AN33 AP33 AT32 "
     "AT29 AP31 AR30 AU30 AJ31 AP30 AN31 AT30"},
};

// The rows with two bits have two locations each, one for each flash device.
const BoardPinRow kFlashControl[] = {
    {"FLASH_ADV_n", PIN_DIR_OUTPUT, "AK29"},
    {"FLASH_CE_n[0..1]", PIN_DIR_OUTPUT, "AE27 BA31"},
    {"FLASH_CLK", PIN_DIR_OUTPUT, "AL29"},
    {"FLASH_OE_n", PIN_DIR_OUTPUT, "AY30"},
    {"FLASH_RDY_BSY_n[0..1]", PIN_DIR_INPUT, "BA29 BB32"},
    {"FLASH_RESET_n", PIN_DIR_OUTPUT, "AE28"},
    {"FLASH_WE_n", PIN_DIR_OUTPUT, "AR31"},
};

// The data pins of each SATA port (host 0, host 1, device 0, device 1).
const BoardPinRow kSataPorts[4][2] = {
    {{"SATA_HOST_RX_p[0]", PIN_DIR_INPUT, "K2", nullptr, 0, IO_STD_PCML_1V5},
     {"SATA_HOST_TX_p[0]", PIN_DIR_OUTPUT, "K6", nullptr, 0, IO_STD_PCML_1V5}},
    {{"SATA_HOST_RX_p[1]", PIN_DIR_INPUT, "H2", nullptr, 0, IO_STD_PCML_1V5},
     {"SATA_HOST_TX_p[1]", PIN_DIR_OUTPUT, "H6", nullptr, 0, IO_STD_PCML_1V5}},
    {{"SATA_DEVICE_RX_p[0]", PIN_DIR_INPUT, "K43", nullptr, 0, IO_STD_PCML_1V5},
     {"SATA_DEVICE_TX_p[0]", PIN_DIR_OUTPUT, "K39", nullptr, 0, IO_STD_PCML_1V5}},
    {{"SATA_DEVICE_RX_p[1]", PIN_DIR_INPUT, "H43", nullptr, 0, IO_STD_PCML_1V5},
     {"SATA_DEVICE_TX_p[1]", PIN_DIR_OUTPUT, "H39", nullptr, 0, IO_STD_PCML_1V5}},
};

// Added as a single connector whenever any DDR3 slot or QDRII+ bank is ticked (see the RZQ call in
// BuildHesperakBoard).
const BoardPinRow kRzq[] = {
    {"RZQ_0", PIN_DIR_INPUT, "BA36"},
    {"RZQ_1", PIN_DIR_INPUT, "AR8", nullptr, 0, IO_STD_1V8},
    {"RZQ_4", PIN_DIR_INPUT, "H9", nullptr, 0, IO_STD_1V5},
    {"RZQ_5", PIN_DIR_INPUT, "P35", nullptr, 0, IO_STD_1V5},
};

// A, D, Q, BWS_n, then K_p, K_n, CQ_p, CQ_n, DOFF_n, ODT, QVLD, RPS_n, WPS_n.
const char* const kQdrLocations[4] = {
    "AU29 BA28 AP27 AK27 AN27 AM28 AV28 AY27 BC29 AU28 AW27 AY28 BD28 AV29 AW29 BB29 BD29 AL27 AR27 AL28 AR28 "
    "AH28 AH27 AH25 AJ28 AJ27 AJ26 AJ25 AL25 AH24 AN25 AM26 AM25 AL26 AK26 AU27 AU26 AV26 AW26 "
    "AK23 BB26 BD26 BA24 AL23 AJ23 AL21 AK21 AJ22 AW24 BC26 AY25 AU24 AV25 AU25 AR25 AP24 AL24 "
    "AJ24 AT27 AP25 AR26 AH22 BA25 AR23 AN23 AM23 AT26 AK24",
    "AR24 BB23 AK20 AJ19 AL20 AG19 AT23 AU23 AV23 AM22 AJ20 AG20 AW23 BB24 AY24 BD23 BC23 AG21 AM20 AK18 AN22 "
    "BB21 BD20 BC20 AR22 BB20 AU22 BA21 AY21 AW21 AT21 AR21 AP21 BD22 BC22 BA22 AV22 AY22 AW22 "
    "AR19 AM19 AL19 AM17 AL18 AN19 AU18 AK17 AL17 AG17 AJ18 AJ17 AG18 AU19 AW19 AV19 AP19 AN20 "
    "AV20 AU21 AR20 AT20 AJ15 AP18 AH19 AH18 AJ16 AW20 AU20",
    "AV16 AW16 AP16 AW9 BD7 BC7 AR17 AR18 AT17 BB9 AH21 AU17 AU16 BB8 AT18 AW17 AV17 AU8 AT9 AV8 AN17 "
    "AG9 AG10 AG12 AG11 AV10 AH12 AK12 AL12 AJ12 AN12 AM13 AR12 AR13 AU9 AU10 AU11 AV11 AT12 "
    "BA12 AF14 AE13 AD14 AE12 AF11 AE11 AE10 AE9 BB11 AW11 AF10 AY12 AW10 AY10 BB12 BC10 BA10 "
    "AJ11 AJ10 AP12 AP13 BC11 AF13 AE14 BD10 BD11 AH10 AL11",
    "N26 P28 N28 L26 K27 L27 U26 T26 T27 V27 U27 R27 P27 V25 V26 T25 P26 M27 M28 P29 D29 "
    "H25 H24 H23 J25 J24 K25 D26 F25 G25 N23 P24 P23 L24 R24 U23 U24 T24 T23 "
    "C27 A26 B26 F26 G26 C28 A29 A28 B28 G28 F28 D27 G29 F29 H28 K28 J28 H29 "
    "E26 K26 L23 K24 E29 H27 E27 H26 J27 F24 M23",
};

// FPGA locations of the SODIMM positions 1 to 204 of slots A and B.
const char* const kSodimm[2] = {
    "- - - B32 A35 D35 A34 - - B34 C36 C34 - - D36 D33 C33 E33 - - "
    "A32 B29 A31 E30 - - B31 E32 C31 H33 - - C30 F31 D30 G31 - - F35 F34 "
    "G34 E35 - - G35 H34 H35 - - J31 J33 K31 J34 - - R34 P34 T34 R33 - "
    "- T35 L32 U35 - - M34 W34 L33 V35 - - E36 B35 - - - B38 J36 K34 "
    "- - K36 C37 K37 K35 - - K32 D37 K29 H36 - - L36 N38 L35 M39 - - "
    "G37 J37 F36 H37 - - M38 P39 M37 P38 - - N37 P36 M36 V36 - - M33 W35 "
    "R28 - - - - - - - P33 N31 P32 M31 - - T32 N32 T33 - - U32 "
    "V33 U33 V34 - - T31 R31 Y32 W31 - - R30 W32 T30 - - U30 T29 P31 P30 "
    "- - H32 F32 H31 G32 - - H30 K30 J30 - - M30 L30 N29 L29 - - V30 "
    "U29 V29 V28 - - Y29 T28 Y30 - - Y28 W28 W29 Y27 - - - K19 - P15 "
    "- C15 - - ",
    "- - - V13 Y17 V16 W17 - - W16 R15 Y16 - - V15 W14 T15 U15 - - "
    "T17 N16 T16 M15 - - U17 K15 V17 T20 - - R16 M14 P16 L14 - - T14 U12 "
    "U14 R13 - - N14 V12 P14 - - P13 U11 N13 T13 - - N11 K12 M11 J12 - "
    "- L11 G10 K11 - - J10 H10 H12 H11 - - P17 V18 - - - R19 M20 T19 "
    "- - K18 R18 J19 T18 - - H17 M17 H16 N19 - - F19 N17 F17 G17 - - "
    "B16 E17 A16 D17 - - C19 G19 C18 H19 - - D18 B19 A17 M18 - - E18 A19 "
    "B17 - - - - - - - T10 V10 R10 V9 - - T9 T12 U9 - - R12 "
    "M12 P12 L12 - - E14 D14 F14 C13 - - D15 C16 E15 - - B14 A14 B13 A13 "
    "- - K13 J13 K16 J16 - - K14 H15 L15 - - G13 H13 F13 H14 - - G11 "
    "D11 F11 C10 - - C12 B11 D12 - - A10 E11 B10 E12 - - - K17 - P19 "
    "- P18 - - ",
};

// TX_p, RX_p, RATESEL[0..1], LOS, MOD0_PRSNT_n, MOD1_SCL, MOD2_SDA, TXDISABLE, TXFAULT.
const char* const kSfpLocations[4] = {
    "AG4 AK2 E20 G22 F22 E21 B20 A20 B22 A22",
    "AL4 AP2 R21 T22 R22 K22 K21 K20 H22 H20",
    "AT6 AW4 J22 P21 L21 J21 H21 G20 F21 F20",
    "AY6 BB2 V21 M22 N22 V20 U21 V19 U20 T21",
};

// Passed with the Si570's clock group, so these control pins appear only when that group is built.
const BoardPinRow kSi570Control[] = {
    {"CLOCK_SCL", PIN_DIR_OUTPUT, "AE15"},
    {"CLOCK_SDA", PIN_DIR_INOUT, "AE16"},
};

// The 2-wire bus of the CDCM61001/CDCM61004 controller.
const BoardPinRow kPllBus[] = {
    {"PLL_SCL", PIN_DIR_OUTPUT, "AF32"},
    {"PLL_SDA", PIN_DIR_INOUT, "AG32"},
};

// ------------------------------------------------------------ the page's rows

const TComponentRow kComponents[] = {
    {"OSC", "CLOCK ", offsetof(R, bOSC), 1, kBoxLeft, BoxRow(0), {FrameAround(124, 142, 16, 12)}, {Osc}},
    {.Key = "LED", .Caption = "LED x  10", .Flag = offsetof(R, bLED), .Default = 1, .BoxLeft = kBoxLeft,
     .BoxTop = BoxRow(1), .Frames = {FrameAround(14, 146, 56, 8)}, .Picture = {Leds, "", 4},
     .NamedFrames = {{"ShapeRJ45LED", FrameAround(82, 214, 26, 8), {Leds, "", 2}},
                     {"ShapeBracketLED", FrameAround(14, 214, 56, 8), {Leds, "", 4}}}},
    {"Seg7", "7-Segment x 2", offsetof(R, bSeg7), 1, kBoxLeft, BoxRow(2), {FrameAround(14, 164, 40, 26)},
     {Seg7, "", 2}},
    {"Button", "Button x 4", offsetof(R, bButton), 1, kBoxLeft, BoxRow(3), {FrameAround(62, 188, 56, 14)},
     {Keys, "", 4}},
    {"Switch", "Switch x 4", offsetof(R, bSwitch), 1, kBoxLeft, BoxRow(4), {FrameAround(62, 164, 48, 14)},
     {Switches, "", 4}},
    {"Sata_0", "Sata Host 0", offsetof(R, bSata_0), 0, kBoxLeft, BoxRow(5), {FrameAround(262, 12, 56, 12)}, {Usb}},
    {"Sata_1", "Sata Host 1", offsetof(R, bSata_1), 0, kBoxLeft, BoxRow(6), {FrameAround(262, 34, 56, 12)}, {Usb}},
    {"Sata_2", "Sata Device 0", offsetof(R, bSata_2), 0, kBoxLeft, BoxRow(7), {FrameAround(262, 56, 56, 12)}, {Usb}},
    {"Sata_3", "Sata Device 1", offsetof(R, bSata_3), 0, kBoxLeft, BoxRow(8), {FrameAround(262, 78, 56, 12)},
     {Usb, "SATA"}},
    {"Sma", "SMA", offsetof(R, bSma), 0, kBoxLeft, BoxRow(9), {FrameAround(128, 200, 14, 14)}, {Sma, "SMA"}},
    {"Temp", "Temperature", offsetof(R, bTemp), 1, kBoxLeft, BoxRow(10), {FrameAround(244, 104, 20, 16)},
     {Chip, "TEMP"}},
    {"DDR3_0", "DDR3 SODIMM_A", offsetof(R, bDDR3_0), 0, kBoxLeft, BoxRow(11), {FrameAround(14, 12, 160, 22)},
     {Sodimm, "DDR3 SODIMM A"}, nullptr, {}, {TModuleKind::Ddr3, MASTER_DDR3_SODIMM_A, 1, 0, 0, "DDR3A_"}},
    {"DDR3_1", "DDR3 SODIMM_B", offsetof(R, bDDR3_1), 0, kBoxLeft, BoxRow(12), {FrameAround(14, 38, 160, 22)},
     {Sodimm, "DDR3 SODIMM B"}, nullptr, {}, {TModuleKind::Ddr3, MASTER_DDR3_SODIMM_B, 1, 0, 0, "DDR3B_"}},
    {.Key = "QdrA", .Caption = "QDRII+ SRAM A", .Flag = offsetof(R, bQdrA), .Default = 0, .BoxLeft = kBoxRight,
     .BoxTop = BoxRow(0), .NamedFrames = {{"ShapeQDRII_A", FrameAround(14, 70, 40, 28), {Chip, "QDRII+ A"}}}},
    {.Key = "QdrB", .Caption = "QDRII+ SRAM B", .Flag = offsetof(R, bQdrB), .Default = 0, .BoxLeft = kBoxRight,
     .BoxTop = BoxRow(1), .NamedFrames = {{"ShapeQDRII_B", FrameAround(58, 70, 40, 28), {Chip, "QDRII+ B"}}}},
    {.Key = "QdrC", .Caption = "QDRII+ SRAM C", .Flag = offsetof(R, bQdrC), .Default = 0, .BoxLeft = kBoxRight,
     .BoxTop = BoxRow(2), .NamedFrames = {{"ShapeQDRII_C", FrameAround(14, 106, 40, 28), {Chip, "QDRII+ C"}}}},
    {.Key = "QdrD", .Caption = "QDRII+ SRAM D", .Flag = offsetof(R, bQdrD), .Default = 0, .BoxLeft = kBoxRight,
     .BoxTop = BoxRow(3), .NamedFrames = {{"ShapeQDRII_D", FrameAround(58, 106, 40, 28), {Chip, "QDRII+ D"}}}},
    {.Key = "SfpA", .Caption = "SFP+ A", .Flag = offsetof(R, bSfpA), .Default = 0, .BoxLeft = kBoxRight,
     .BoxTop = BoxRow(4), .NamedFrames = {{"ShapeSfp_A", FrameAround(330, 12, 56, 18), {Ethernet}}}},
    {.Key = "SfpB", .Caption = "SFP+ B", .Flag = offsetof(R, bSfpB), .Default = 0, .BoxLeft = kBoxRight,
     .BoxTop = BoxRow(5), .NamedFrames = {{"ShapeSfp_B", FrameAround(330, 40, 56, 18), {Ethernet}}}},
    {.Key = "SfpC", .Caption = "SFP+ C", .Flag = offsetof(R, bSfpC), .Default = 0, .BoxLeft = kBoxRight,
     .BoxTop = BoxRow(6), .NamedFrames = {{"ShapeSfp_C", FrameAround(330, 68, 56, 18), {Ethernet}}}},
    {.Key = "SfpD", .Caption = "SFP+ D", .Flag = offsetof(R, bSfpD), .Default = 0, .BoxLeft = kBoxRight,
     .BoxTop = BoxRow(7), .NamedFrames = {{"ShapeSfp_D", FrameAround(330, 96, 56, 18), {Ethernet, "SFP+"}}}},
    {"PCIe", "PCIe", offsetof(R, bPCIe), 0, kBoxRight, BoxRow(8), {FrameAround(150, 210, 140, 12)}, {Gpio, "PCIe x 8"}},
    {"Fan", "Fan Control", offsetof(R, bFan), 1, kBoxRight, BoxRow(9), {FrameAround(282, 96, 24, 24)}, {Fan, "FAN"}},
    {"Flash", "Flash (256MB)", offsetof(R, bFlash), 1, kBoxRight, BoxRow(10), {FrameAround(102, 70, 40, 24)},
     {Chip, "FLASH"}},
    {"Rs422", "RS-422", offsetof(R, bRs422), 1, kBoxRight, BoxRow(11), {FrameAround(102, 102, 40, 18)},
     {Chip, "RS-422"}},
};

// The oscillator group: a row per oscillator, its heading and labels on the
// left, the combo and "MHz" on the right.
const char* const kOscGroup = "GroupBox2";
// Made on first use: the picture, which is registered while the program
// starts, draws the oscillators too.
std::span<const TOscillatorRow> Oscillators()
{
    // The Si570 uses row 0 ("Not Use") as its unused row. Both CDCM combos put "Unchanged" at row
    // 0 and "Not Use" at row 1, default to row 1 and treat only row 1 as unused, so choosing
    // "Unchanged" still counts as using the oscillator. InUseWith ties the Si570 and CDCM61001 to
    // the four SFP+ cages and the CDCM61004 to the four SATA ports, the same pairing
    // BuildHesperakBoard uses when it adds their clocks.
    static const TOscillatorRow rows[] = {
        {.Field = {.Key = "Si570", .Offset = offsetof(R, nSi570Index), .Bytes = 4,
                   .Items = FrequencyRows({"Not Use"}, Si570Frequency, 7, 4), .Default = 0,
                   .Combo = {200, 22, 120, 0}, .Parent = kOscGroup},
         .UnusedRow = 0,
         .InUseWith = {offsetof(R, bSfpA), offsetof(R, bSfpB), offsetof(R, bSfpC), offsetof(R, bSfpD)},
         .Frame = FrameAround(244, 130, 30, 16), .Picture = {Chip, "Si570"}},
        {.Field = {.Key = "Cdcm61001", .Offset = offsetof(R, nCdcm61001Index), .Bytes = 4,
                   .Items = FrequencyRows({"Unchanged", "Not Use"}, Cdcm61004Frequency2, 12, 2), .Default = 1,
                   .Combo = {200, 58, 120, 0}, .DropDownCount = 12, .Parent = kOscGroup},
         .UnusedRow = 1,
         .InUseWith = {offsetof(R, bSfpA), offsetof(R, bSfpB), offsetof(R, bSfpC), offsetof(R, bSfpD)},
         .Frame = FrameAround(244, 154, 30, 16), .Picture = {Chip, "61001"}},
        {.Field = {.Key = "Cdcm61004", .Offset = offsetof(R, nCdcm61004Index), .Bytes = 4,
                   .Items = FrequencyRows({"Unchanged", "Not Use"}, Cdcm61004Frequency2, 12, 2), .Default = 1,
                   .Combo = {200, 94, 120, 0}, .DropDownCount = 12, .Parent = kOscGroup},
         .UnusedRow = 1,
         .InUseWith = {offsetof(R, bSata_0), offsetof(R, bSata_1), offsetof(R, bSata_2), offsetof(R, bSata_3)},
         .Frame = FrameAround(280, 154, 30, 16), .Picture = {Chip, "61004"}},
    };
    // The span points at the one static array, so the page and the picture see the same rows on
    // every call.
    return rows;
}

// Each oscillator's heading sits at its combo's top (22, 58, 94), and its "MHz" label sits 6
// pixels lower to line up with the combo text. The trailing true marks the three heading rows.
const TTextRow kTexts[] = {
    {"LabelSi570", "Si570", kOscGroup, 10, 22, true},
    {"LabelSi570Pin", "SFP_REFCLK_p/n:", kOscGroup, 10, 38},
    {"LabelSi570MHz", "MHz", kOscGroup, 326, 28},
    {"LabelCdcm61001", "CDCM61001", kOscGroup, 10, 58, true},
    {"LabelCdcm61001Pin", "SFP1G_REFCLK_p/n:", kOscGroup, 10, 74},
    {"LabelCdcm61001MHz", "MHz", kOscGroup, 326, 64},
    {"LabelCdcm61004", "CDCM61004", kOscGroup, 10, 94, true},
    {"LabelCdcm61004Pin", "SATA_HOST_REFCLK_p/n:", kOscGroup, 10, 110},
    {"LabelCdcm61004Pin2", "SATA_DEVICE_REFCLK_p/n:", kOscGroup, 10, 125},
    {"LabelCdcm61004MHz", "MHz", kOscGroup, 326, 100},
};

// The picture is registered while the program starts, so it is made on first use.
const TBoardPicture& Picture()
{
    // The lambda runs once, on the first call. Calling Oscillators() inside it builds those rows
    // first, whatever order the static initialisers run in.
    static const TBoardPicture picture = [] {
        // The base picture holds only the FPGA and the power part; the oscillator chips are
        // appended next from their rows.
        TBoardPicture p{.Resource = "HESPERAK_BITMAP", .Title = "HESPERAK", .Mask = 0x18285A, .Width = 400,
                        .Height = 244, .Outline = {2, 2, 396, 240}, .Left = 8, .Top = 40,
                        .Parts = {{{150, 74, 84, 84}, {Fpga, "STRATIX V GX"}}, {{330, 130, 22, 22}, {Power}}}};
        AddOscillatorParts(p, Oscillators());
        return p;
    }();
    return picture;
}
}  // namespace

bool HesperakUsesOscillators(const HESPERAK_CONFIG& Config)
{
    // The page's defaults (Si570 row 0, both CDCM rows 1) give false. Picking "Unchanged" (row 0)
    // on either CDCM, or any frequency on either oscillator, gives true.
    return Config.nCdcm61001Index != 1 || Config.nCdcm61004Index != 1 || Config.nSi570Index != 0;
}

void BuildHesperakBoard(TMainBoard* pBoard, const HESPERAK_CONFIG& Config)
{
    // The copy is stored first: the registered callbacks and the structural-code writer later read
    // m_HesperakConfig, not the caller's record.
    pBoard->m_HesperakConfig = Config;
    pBoard->m_BoardId = Config.BoardId;
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_HESPERAK);
    ASSERT_ALWAYS(Config.Size == sizeof(HESPERAK_CONFIG));
    // The connector list starts empty, so every connector below comes from this record alone.
    pBoard->ClearConnectors();

    pBoard->m_Family = "Stratix V";
    pBoard->m_nPinCount = 1932;
    pBoard->m_Package = "FBGA";
    pBoard->m_SpeedGrade = "2_H2";
    pBoard->m_Device = "5SGXEA7N2F45C2";

    // Builds a connector from a table only when When is true. Every connector built this way
    // receives IO_STD_2V5 as its standard argument.
    auto add = [&](bool When, const char* Name, BoardPinTable Pins) {
        if (When)
            pBoard->AddConnector(BuildComponentConnector(Name, Pins, IO_STD_2V5));
    };
    const bool oscillators = HesperakUsesOscillators(Config);
    // With CLOCK ticked, all eight oscillators are added. Without it, only OSC_50_B3B is added,
    // and only when an oscillator controller needs it.
    add(Config.bOSC || oscillators, "CLOCK", Config.bOSC ? BoardPinTable(kClock) : kControllerClock);
    add(Config.bSma, "SMA", kSma);
    add(Config.bLED, "LED x 10", kLed);
    add(Config.bButton, "BUTTON x 4 and CPU_RESET_n", kButton);
    // When the buttons are ticked, CPU_RESET_n already comes with kButton, so the lone reset pin
    // is added only in the other case.
    add(!Config.bButton && oscillators, "CPU_RESET_n", kControllerReset);
    add(Config.bSwitch, "SWITCH x 4", kSwitch);
    add(Config.bSeg7, "7-Segement", kSeg7);
    add(Config.bTemp, "Temperature", kTemp);
    add(Config.bFan, "Fan", kFan);
    add(Config.bRs422, "RS232", kRs422);
    if (Config.bPCIe)
        pBoard->AddConnector(BuildPcieX8("BB43 BA41 AW41 AY43 AT43 AP43 AM43 AK43",
                                         "AY39 AV39 AT39 AU41 AN41 AL41 AJ41 AG41", "AK38", "AU33 BD35 BD34 AT33"));
    // Flash adds two connectors, the shared address/data bus and the control lines, both under the
    // one flag.
    add(Config.bFlash, "Flash/MAX Address/Data Share Bus", kFlashBus);
    add(Config.bFlash, "Flash Control", kFlashControl);

    // SATA: the data pins of each ticked port, then the reference clock of
    // the host pair and of the device pair, clocks while the CDCM61004 runs.
    const uint8_t sata[4] = {Config.bSata_0, Config.bSata_1, Config.bSata_2, Config.bSata_3};
    // One reference clock serves both host ports and one serves both device ports, so each is
    // added when either port of its pair is ticked.
    const bool host = sata[0] || sata[1], device = sata[2] || sata[3];
    if (host || device) {
        // Each ticked port adds its RX and TX rows in port order, and the reference-clock rows
        // come last.
        std::vector<BoardPinRow> rows;
        for (int port = 0; port < 4; ++port)
            if (sata[port])
                rows.insert(rows.end(), std::begin(kSataPorts[port]), std::end(kSataPorts[port]));
        if (host)
            rows.push_back({"SATA_HOST_REFCLK_p", PIN_DIR_INPUT, "V6", nullptr, 0, IO_STD_HCSL});
        if (device)
            rows.push_back({"SATA_DEVICE_REFCLK_p", PIN_DIR_INPUT, "V39", nullptr, 0, IO_STD_HCSL});
        auto pSata = BuildComponentConnector("SATA", rows, IO_STD_2V5);
        // The frequency of the CDCM61004's row is looked up once and applied to both SATA
        // reference clocks.
        const double cdcm61004 = Cdcm61004Frequency2(static_cast<char>(Config.nCdcm61004Index));
        // The bools count as 0 or 1, so the loop covers exactly the trailing clock pins. For
        // example, with ports 0 and 2 ticked there are four data pins and two clocks, six pins in
        // all, and i runs over 4 and 5.
        for (int i = pSata->GetPinCount() - (host + device); i < pSata->GetPinCount(); ++i)
            SetClockIfRunning(pSata->GetPin(i), cdcm61004, 2);
        pBoard->AddConnector(std::move(pSata));
    }

    add(Config.bDDR3_0 || Config.bDDR3_1 || Config.bQdrA || Config.bQdrB || Config.bQdrC || Config.bQdrD, "RZQ",
        kRzq);
    // Bank 2 gives the letter 'C' and the third location string. Each ticked bank is its own
    // connector.
    const uint8_t qdr[4] = {Config.bQdrA, Config.bQdrB, Config.bQdrC, Config.bQdrD};
    for (int bank = 0; bank < 4; ++bank)
        if (qdr[bank])
            pBoard->AddConnector(BuildQdrSram(static_cast<char>('A' + bank), kQdrLocations[bank]));

    const uint8_t slots[2] = {Config.bDDR3_0, Config.bDDR3_1};
    for (int slot = 0; slot < 2; ++slot) {
        if (!slots[slot])
            continue;
        // Slot 1 gives "DDR3 SODIMM_B" and master id MASTER_DDR3_SODIMM_A + 1, so the two slot ids
        // must be consecutive. The location string covers the 204 positions, with "-" where no
        // FPGA location is given.
        auto pMaster = BuildMasterConnector("DDR3 SODIMM", Format("DDR3 SODIMM_%c", 'A' + slot),
                                            CONNECTOR_DDR3_SODIMM, MASTER_DDR3_SODIMM_A + slot, 204, {kSodimm[slot]});
        pMaster->SetMaster(1);
        pBoard->AddConnector(std::move(pMaster));
    }

    // SFP+: the cages, then the reference clocks of the oscillators that
    // serve them.
    const uint8_t sfp[4] = {Config.bSfpA, Config.bSfpB, Config.bSfpC, Config.bSfpD};
    // The oscillator clock groups below are added only when at least one cage is ticked, even if
    // an oscillator row is set.
    const bool anySfp = sfp[0] || sfp[1] || sfp[2] || sfp[3];
    for (int cage = 0; cage < 4; ++cage)
        if (sfp[cage])
            pBoard->AddConnector(BuildSfpCage(static_cast<char>('A' + cage), kSfpLocations[cage]));
    // The Si570 group carries its SFP_REFCLK_p pin and the Si570 control bus, so those control
    // pins appear only here.
    if (anySfp && Config.nSi570Index != 0)
        pBoard->AddConnector(BuildReferenceClockGroup(
            "SFP+ 10G Referece Clock and Programmalbe Oscillator Si570",
            {"SFP_REFCLK_p", PIN_DIR_INPUT, "AK7", nullptr, 0, IO_STD_HCSL},
            Si570Frequency(static_cast<char>(Config.nSi570Index)), 4, kSi570Control));
    // The CDCM61001 uses the same frequency table as the CDCM61004, matching its combo items. Row
    // 0 ("Unchanged") also adds this group.
    if (anySfp && Config.nCdcm61001Index != 1)
        pBoard->AddConnector(BuildReferenceClockGroup(
            "SFP+ 1G Referece Clock", {"SFP1G_REFCLK_p", PIN_DIR_INPUT, "AH6", nullptr, 0, IO_STD_HCSL},
            Cdcm61004Frequency2(static_cast<char>(Config.nCdcm61001Index)), 2));

    // The 2-wire bus of the CDCM oscillators' controller.
    const bool forSfp = anySfp && Config.nCdcm61001Index != 1;
    const bool forSata = (host || device) && Config.nCdcm61004Index != 1;
    // One bus connector serves both CDCM chips, and its name says which interfaces use it. For
    // example, a ticked cage with the CDCM61001 on row 3 and no SATA port gives the "CDCM61001 for
    // SPF1G" name.
    if (forSfp || forSata) {
        const char* name = forSfp && forSata ? "Programmalbe Oscillator CDCM61001/CDCM61004 for SPF1G/SATA"
                           : forSfp          ? "Programmalbe Oscillator CDCM61001 for SPF1G"
                                             : "Programmalbe Oscillator CDCM61004 for SATA";
        add(true, name, kPllBus);
    }
}

// These accessors expose the static tables as spans; the oscillator rows and the picture are built
// on the first call.
std::span<const TComponentRow> HesperakComponents() { return kComponents; }
std::span<const TOscillatorRow> HesperakOscillators() { return Oscillators(); }
std::span<const TTextRow> HesperakTexts() { return kTexts; }
const TBoardPicture& HesperakPicture() { return Picture(); }

namespace {
// The initialiser of this constant runs the registration at static initialisation; the bool only
// holds its result.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_HESPERAK,
    .DisplayName = "Hesperak",
    .GlobalAssignments = NoGlobalAssignments,
    .StructuralCode = [](TMainBoard& Board, std::string& Text) { Board.StructuralCodeHesperak(Text); },
    .UsesExtPllController =
        [](const TMainBoard& Board) {
            // True unless both CDCM rows are 1 ("Not Use"). Unlike HesperakUsesOscillators, this
            // test does not look at the Si570.
            return !(Board.m_HesperakConfig.nCdcm61004Index == 1 && Board.m_HesperakConfig.nCdcm61001Index == 1);
        },
    .Si570Row = [](const TMainBoard& Board) { return static_cast<int>(Board.m_HesperakConfig.nSi570Index); },
});
}  // namespace
