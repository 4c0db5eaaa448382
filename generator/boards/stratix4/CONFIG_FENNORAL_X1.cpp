/*
 * Builds the Fennoral X1 board model from its configuration record and supplies the rows its page
 * and picture show. Pin tables name each component's FPGA pins, and position strings give the pins
 * of the GPIO header, HSMC and DDR2 SODIMM masters. BuildFennoralX1Board stores the record, checks
 * it, sets the device and adds connectors in a fixed order, with the helpers filling in groups
 * whose rows hang on more than one flag. The settings lines and the structural code are registered
 * once at static initialisation. StructuralCodeFennoralX1 reads the record that the build stored,
 * so the build must run first.
 */
#include "generator/boards/stratix4/CONFIG_FENNORAL_X1.h"

#include <cstddef>
#include <vector>

#include "generator/boards/BoardPinTable.h"
#include "generator/boards/stratix4/StratixIvGxDevice.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "generator/core/OscillatorControllers.h"
#include "generator/core/SettingsLines.h"
#include "platform/base/Assert.h"
#include "platform/base/Format.h"

namespace {
constexpr int kClockPeriod = 20;  // the 50 MHz oscillators
constexpr int kHcsl = 35;         // "HCSL", the PCI Express reference clock

// Clocks of banks 2 to 7 (banks 0 and 1 have none), then the clock pins.
const BoardPinRow kClock[] = {
    {.Signal = "OSC_50_BANK2", .Direction = PIN_DIR_INPUT, .Locations = "AC35", .ClockPeriod = kClockPeriod,
     .IOStandard = IO_STD_2V5},
    {.Signal = "OSC_50_BANK3", .Direction = PIN_DIR_INPUT, .Locations = "AV22", .ClockPeriod = kClockPeriod,
     .IOStandard = IO_STD_1V8},
    {.Signal = "OSC_50_BANK4", .Direction = PIN_DIR_INPUT, .Locations = "AV19", .ClockPeriod = kClockPeriod,
     .IOStandard = IO_STD_1V8},
    {.Signal = "OSC_50_BANK5", .Direction = PIN_DIR_INPUT, .Locations = "AC6", .ClockPeriod = kClockPeriod,
     .IOStandard = IO_STD_PCIX_3V0},
    {.Signal = "OSC_50_BANK6", .Direction = PIN_DIR_INPUT, .Locations = "AB6", .ClockPeriod = kClockPeriod,
     .IOStandard = IO_STD_2V5},
    {.Signal = "OSC_50_BANK7", .Direction = PIN_DIR_INPUT, .Locations = "A19", .ClockPeriod = kClockPeriod,
     .IOStandard = IO_STD_1V8},
    RowOfStandard(IO_STD_1V8, "GCLKOUT_FPGA", PIN_DIR_OUTPUT, "AH19"),
    RowOfStandard(IO_STD_1V8, "GCLKIN", PIN_DIR_INPUT, "A21"),
    RowOfStandard(IO_STD_LVDS, "PLL_CLKIN_p", PIN_DIR_INPUT, "B22"),
};

// Control pins of the programmable PLL. The rows give no standard, so the ExtPLL component row
// sets the group to 1.8 V.
const BoardPinRow kExtPll[] = {
    {"MAX_I2C_SCLK", PIN_DIR_OUTPUT, "AP24"},
    {"MAX_I2C_SDAT", PIN_DIR_INOUT, "AN22"},
};

// The SMA component row sets this group to LVDS.
const BoardPinRow kSma[] = {
    {"SMA_CLKIN_p", PIN_DIR_INPUT, "B23"},
    {"SMA_CLKOUT_p", PIN_DIR_OUTPUT, "M20"},
    {"SMA_GXBCLK_p", PIN_DIR_INPUT, "W2"},
};

// Eight locations, matching the eight bits of LED[0..7].
const BoardPinRow kLed[] = {{"LED[0..7]", PIN_DIR_OUTPUT, "V28 W28 R29 P29 N29 M29 M30 N30"}};

// CPU_RESET_n must stay the last row. When the buttons are off but the external PLL is on,
// AddClockAndReset keeps only last(1), so moving the row would hand the PLL a button pin instead.
const BoardPinRow kButton[] = {
    {"BUTTON[0..3]", PIN_DIR_INPUT, "AH5 AG5 AG7 AG8"},
    {"EXT_IO", PIN_DIR_INOUT, "AC11"},
    RowOfStandard(IO_STD_2V5, "CPU_RESET_n", PIN_DIR_INPUT, "V34"),
};

// The DIP switch component row sets this group to 3.0 V.
const BoardPinRow kDipSwitch[] = {{"SW[0..7]", PIN_DIR_INPUT, "AB13 AB12 AB11 AB10 AB9 AC8 AH6 AG6"}};

// SLIDE_SW[2] sits on its own 3.0 V row, which splits the bus into three rows. The other bits take
// the group's default 2.5 V because the SlideSwitch component row names no standard.
const BoardPinRow kSlideSwitch[] = {
    {"SLIDE_SW[0..1]", PIN_DIR_INPUT, "J7 K7"},
    RowOfStandard(IO_STD_PCIX_3V0, "SLIDE_SW[2]", PIN_DIR_INPUT, "AK6"),
    {"SLIDE_SW[3]", PIN_DIR_INPUT, "L7"},
};

// Each digit has seven segment pins plus a separate decimal point row.
const BoardPinRow kSeg7[] = {
    {"SEG0_D[0..6]", PIN_DIR_OUTPUT, "L34 M34 M33 H31 J33 L35 K32"},
    {"SEG0_DP", PIN_DIR_OUTPUT, "AL34"},
    {"SEG1_D[0..6]", PIN_DIR_OUTPUT, "E31 F31 G31 C34 C33 D33 D34"},
    {"SEG1_DP", PIN_DIR_OUTPUT, "AL35"},
};

// 1.8 V, set by the Temp component row.
const BoardPinRow kTemp[] = {
    {"TEMP_SMCLK", PIN_DIR_OUTPUT, "AN18"},
    {"TEMP_SMDAT", PIN_DIR_INOUT, "AP18"},
    {"TEMP_INT_n", PIN_DIR_INPUT, "AP19"},
};

// Two chip selects share one clock and one data-in/data-out pair; the Current row sets 1.8 V.
const BoardPinRow kCurrent[] = {
    {"CSENSE_SCK", PIN_DIR_OUTPUT, "AH13"},
    {"CSENSE_SDI", PIN_DIR_OUTPUT, "AJ13"},
    {"CSENSE_SDO", PIN_DIR_INPUT, "AK14"},
    {"CSENSE_ADC_FO", PIN_DIR_OUTPUT, "AK13"},
    {"CSENSE_CS_n[0..1]", PIN_DIR_OUTPUT, "AG14 AG15"},
};

// A single output, taken as 1.8 V from the Fan component row.
const BoardPinRow kFan[] = {{"FAN_CTRL", PIN_DIR_OUTPUT, "AP20"}};

// The EEPROM component row names no standard, so this group is 2.5 V.
const BoardPinRow kEeprom[] = {
    {"EEP_SCL", PIN_DIR_OUTPUT, "G33"},
    {"EEP_SDA", PIN_DIR_INOUT, "F33"},
};

// 1.8 V, set by the SDCARD component row.
const BoardPinRow kSdCard[] = {
    {"SD_CMD", PIN_DIR_INOUT, "AV20"},
    {"SD_CLK", PIN_DIR_OUTPUT, "AT19"},
    {"SD_WP_n", PIN_DIR_INPUT, "AH18"},
    {"SD_DAT[0..3]", PIN_DIR_INOUT, "AR20 AT20 AU19 AU20"},
};

// RS-232 pins at the default 2.5 V.
const BoardPinRow kRs232[] = {
    {"UART_RXD", PIN_DIR_INPUT, "AH32"},
    {"UART_RTS", PIN_DIR_INPUT, "AH33"},
    {"UART_TXD", PIN_DIR_OUTPUT, "AN34"},
    {"UART_CTS", PIN_DIR_OUTPUT, "AN35"},
};

// Five pins per port: the transceiver pair, then management and interrupt.
#define ETH_PORT(P, RX, TX, MDIO, MDC, INT, INT_STD)                                 \
    RowOfStandard(IO_STD_LVDS, "ETH_RX_p[" #P "]", PIN_DIR_INPUT, RX),               \
        RowOfStandard(IO_STD_LVDS, "ETH_TX_p[" #P "]", PIN_DIR_OUTPUT, TX),          \
        RowOfStandard(IO_STD_2V5, "ETH_MDIO[" #P "]", PIN_DIR_INOUT, MDIO),          \
        RowOfStandard(IO_STD_2V5, "ETH_MDC[" #P "]", PIN_DIR_OUTPUT, MDC),           \
        RowOfStandard(INT_STD, "ETH_INT_n[" #P "]", PIN_DIR_INPUT, INT)
// Four ports of five rows each plus the shared reset, 21 rows in all. Port 0's interrupt is passed
// 1.8 V and the other three are passed 2.5 V through the macro's last argument.
const BoardPinRow kEthernet[] = {
    ETH_PORT(0, "U31", "T30", "W32", "R30", "B20", IO_STD_1V8),
    ETH_PORT(1, "N33", "R32", "J5", "J6", "AG30", IO_STD_2V5),
    ETH_PORT(2, "K34", "M32", "K5", "K6", "AE30", IO_STD_2V5),
    ETH_PORT(3, "J34", "P31", "N8", "N7", "AE31", IO_STD_2V5),
    RowOfStandard(IO_STD_2V5, "ETH_RST_n", PIN_DIR_OUTPUT, "V29"),
};
#undef ETH_PORT

// Each lane's receiver, then its transmitter.
#define PCIE_LANE(L, RX, TX)                                                          \
    RowOfStandard(IO_STD_PCML_1V4, "PCIE_RX_p[" #L "]", PIN_DIR_INPUT, RX),          \
        RowOfStandard(IO_STD_PCML_1V4, "PCIE_TX_p[" #L "]", PIN_DIR_OUTPUT, TX)
// Eight lanes of two rows each give 16 rows, followed by the reference clock and four sideband
// rows. The reference clock uses kHcsl as its standard.
const BoardPinRow kPcie[] = {
    PCIE_LANE(0, "AU38", "AT36"), PCIE_LANE(1, "AR38", "AP36"), PCIE_LANE(2, "AJ38", "AH36"),
    PCIE_LANE(3, "AG38", "AF36"), PCIE_LANE(4, "AE38", "AD36"), PCIE_LANE(5, "AC38", "AB36"),
    PCIE_LANE(6, "U38", "T36"),   PCIE_LANE(7, "R38", "P36"),
    RowOfStandard(kHcsl, "PCIE_REFCLK_p", PIN_DIR_INPUT, "AN38"),
    RowOfStandard(IO_STD_2V5, "PCIE_PREST_n", PIN_DIR_INPUT, "V30"),
    RowOfStandard(IO_STD_2V5, "PCIE_WAKE_n", PIN_DIR_OUTPUT, "U35"),
    RowOfStandard(IO_STD_2V5, "PCIE_SMBCLK", PIN_DIR_INPUT, "R31"),
    RowOfStandard(IO_STD_2V5, "PCIE_SMBDAT", PIN_DIR_INOUT, "W33"),
};
#undef PCIE_LANE

// The address lines above FSM_A[20] serve the flash alone.
const BoardPinRow kShareBus[] = {
    {"FSM_D[0..15]", PIN_DIR_INOUT, "K29 J30 K30 L29 K31 E32 F32 H32 B32 C32 C35 D35 M22 M28 C31 D31"},
    {"FSM_A[1..20]", PIN_DIR_OUTPUT, "G22 G23 A25 H22 H23 J22 K22 M21 J23 F34 G35 E34 J32 F35 C24 A24 D23 D24 T27 T28"},
    {"FSM_A[21..25]", PIN_DIR_OUTPUT, "D22 E23 N20 P20 C22"},
};

// Control pins only. The flash's address and data lines come from kShareBus, which the build adds
// just before the Flash row.
const BoardPinRow kFlash[] = {
    {"FLASH_RYBY_n", PIN_DIR_INPUT, "G21"},
    {"FLASH_CLK", PIN_DIR_OUTPUT, "E22"},
    {"FLASH_RESET_n", PIN_DIR_OUTPUT, "D21"},
    {"FLASH_OE_n", PIN_DIR_OUTPUT, "N21"},
    {"FLASH_WE_n", PIN_DIR_OUTPUT, "R20"},
    {"FLASH_ADV_n", PIN_DIR_OUTPUT, "F21"},
    {"FLASH_CE_n", PIN_DIR_OUTPUT, "F23"},
};

// SSRAM control pins. Its address and data also come from the first two rows of kShareBus.
const BoardPinRow kSsram[] = {
    {"SSRAM_BWA_n", PIN_DIR_OUTPUT, "R27"}, {"SSRAM_BWB_n", PIN_DIR_OUTPUT, "N31"},
    {"SSRAM_CLK", PIN_DIR_OUTPUT, "M31"},   {"SSRAM_OE_n", PIN_DIR_OUTPUT, "H34"},
    {"SSRAM_WE_n", PIN_DIR_OUTPUT, "L31"},  {"SSRAM_CKE_n", PIN_DIR_OUTPUT, "N28"},
    {"SSRAM_CE_n", PIN_DIR_OUTPUT, "R28"},  {"SSRAM_ADV", PIN_DIR_OUTPUT, "H35"},
};

// 32 data and 17 address locations, matching OTG_D[0..31] and OTG_A[1..17]; the component row sets
// 1.8 V.
const BoardPinRow kUsbOtg[] = {
    {"OTG_D[0..31]", PIN_DIR_INOUT,
     "AF16 AJ14 AD15 AE15 AE16 AH14 AM13 AN15 AP15 AG18 AG19 AM19 AN19 AV16 AT17 AV17 "
     "AU17 AW18 AT18 AU18 AR19 AW20 AW21 AF19 AE19 AE18 AD19 G13 M16 M27 K27 L26"},
    {"OTG_A[1..17]", PIN_DIR_OUTPUT, "K26 P25 N25 R24 P24 M25 L25 N23 K28 A29 J27 G26 F26 G28 B26 D17 F16"},
    {"OTG_CS_n", PIN_DIR_OUTPUT, "P19"},
    {"OTG_DC_DACK", PIN_DIR_OUTPUT, "AH20"},
    {"OTG_DC_DREQ", PIN_DIR_INPUT, "AP21"},
    {"OTG_DC_IRQ", PIN_DIR_INPUT, "AT22"},
    {"OTG_HC_DACK", PIN_DIR_OUTPUT, "AT21"},
    {"OTG_HC_DREQ", PIN_DIR_INPUT, "AN21"},
    {"OTG_HC_IRQ", PIN_DIR_INPUT, "AJ20"},
    {"OTG_OE_n", PIN_DIR_OUTPUT, "N19"},
    {"OTG_RESET_n", PIN_DIR_OUTPUT, "AU22"},
    {"OTG_WE_n", PIN_DIR_OUTPUT, "AR22"},
};

// The transceiver pair of each SATA port, then the reference clock.
const BoardPinRow kSataPorts[4][2] = {
    {{"SATA_HOST_RX_p[0]", PIN_DIR_INPUT, "AR2"}, {"SATA_HOST_TX_p[0]", PIN_DIR_OUTPUT, "AP4"}},
    {{"SATA_HOST_RX_p[1]", PIN_DIR_INPUT, "AG2"}, {"SATA_HOST_TX_p[1]", PIN_DIR_OUTPUT, "AF4"}},
    {{"SATA_DEVICE_RX_p[0]", PIN_DIR_INPUT, "AU2"}, {"SATA_DEVICE_TX_p[0]", PIN_DIR_OUTPUT, "AT4"}},
    {{"SATA_DEVICE_RX_p[1]", PIN_DIR_INPUT, "AJ2"}, {"SATA_DEVICE_TX_p[1]", PIN_DIR_OUTPUT, "AH4"}},
};
// Added once, after the pairs of whichever SATA ports are ticked, and only if at least one is.
const BoardPinRow kSataRefClock = {"SATA_REFCLK_p", PIN_DIR_INPUT, "AN2"};

// The on-die termination inputs of each memory module.
const BoardPinRow kDdr2Termination[2][2] = {
    {{"M1_DDR2_oct_rup", PIN_DIR_INPUT, "AF25"}, {"M1_DDR2_oct_rdn", PIN_DIR_INPUT, "AG25"}},
    {{"M2_DDR2_oct_rup", PIN_DIR_INPUT, "P14"}, {"M2_DDR2_oct_rdn", PIN_DIR_INPUT, "N14"}},
};

// ----------------------------------------------------------------- masters

// FPGA locations of positions 1 to 40; 11-12 and 29-30 carry power.
const char* const kGpioHeaders[2] = {
    "AF6 AU9 AE5 AR8 AN9 AP9 AV5 AW6 AV7 AW7 - - AT5 AT8 AP5 AP7 AN5 AN10 AM5 AM10 "
    "AL10 AM8 AL8 AK8 AJ11 AK7 AJ5 AH12 - - AG10 AG13 AG9 AF11 AT9 AF10 AD10 AD9 AD12 AD13",
    "AW5 AW8 AW4 AV10 AV8 AW10 AU10 AU8 AP8 AT10 - - AU6 AT6 AU7 AR5 AP6 AT7 AN7 AN6 "
    "AL6 AM6 AL5 AL9 AK9 AJ6 AJ10 AH11 - - AH8 AH9 AG12 AH10 AF13 AE13 AE10 AP10 AE12 AE11",
};

// One string per HSMC connector, indexed by the same port number as HsmcSlot and the AddCardMaster
// loop. A '-' marks a position with no FPGA location, as in the GPIO strings where the power
// positions are dashes.
const char* const kHsmcHeaders[FENNORAL_X1_HSMC_NUM] = {
    // HSMC-A: transceiver lanes 0 to 3 only.
    "- - - - - - - - - - - - - - - - B36 C38 B37 C39 "
    "D36 E38 D37 E39 K36 L38 K37 L39 M36 N38 M37 N39 - - - - - F30 AF29 AC34 "
    "AC26 AC31 AD26 AC32 - - AB27 AJ32 AB28 AK33 - - AB30 AH34 AB31 AH35 - - AD27 AJ34 "
    "AE27 AJ35 - - AD28 AK34 AD29 AK35 - - AE28 AN30 AE29 AP30 - - AE26 AM34 AF26 AM35 "
    "- - AG31 AM31 AG32 AN31 - - AG29 AN33 AH29 AP34 - - AG28 AB34 AH28 AA35 - - "
    "AC28 AP32 AC29 AR32 - - AJ29 AR31 AK29 AT30 - - AD30 AT33 AD31 AU33 - - AK32 AU34 "
    "AL32 AV34 - - AG27 AT32 AH27 AU32 - - AK31 AT31 AL31 AU31 - - AJ31 AP35 AH30 AR35 "
    "- - AL29 AN32 AM29 AP33 - - AK30 AT34 AL30 AR34 - - AG34 AF34 AG35 AE35 - -",
    // HSMC-B: transceiver lanes 0 to 7.
    "B4 C2 B3 C1 D4 E2 D3 E1 K4 L2 K3 L1 M4 N2 M3 N1 P4 R2 P3 R1 "
    "T4 U2 T3 U1 AB4 AC2 AB3 AC1 AD4 AE2 AD3 AE1 - - - - - - L8 AA5 "
    "H10 D6 G10 C6 - - K9 D5 J9 C5 - - K10 D10 J10 C10 - - N11 D9 "
    "N10 C9 - - N12 D8 M12 C8 - - R12 D7 R11 C7 - - T13 F10 T12 E10 "
    "- - R13 G5 P13 F5 - - H7 G6 G7 F6 - - K8 W34 J8 W35 - - "
    "M10 F7 L10 E7 - - M8 G8 M7 F8 - - M11 G9 L11 F9 - - N9 N6 "
    "P8 N5 - - R9 M6 R8 L5 - - U10 R6 T9 R5 - - V10 R7 V9 P6 "
    "- - T10 V6 R10 U5 - - V12 W8 V11 W7 - - W12 W6 W11 W5 - -",
};
// Clock inputs behind positions 40, 96 and 98 of both HSMC connectors.
const FixedPosition kHsmcInputs[] = {
    {40, PIN_DIR_INPUT, IO_STD_SLOT}, {96, PIN_DIR_INPUT, IO_STD_SLOT}, {98, PIN_DIR_INPUT, IO_STD_SLOT}};
// Shared by both HSMC connectors, so the build adds it once when either slot holds a card.
const BoardPinRow kHsmcI2c[] = {
    {"HSMC_SCL", PIN_DIR_OUTPUT, "L19"},
    {"HSMC_SDA", PIN_DIR_INOUT, "M19"},
};

// One string per SODIMM socket, read as 200 positions. The build asserts that 124 of them are
// active, so a location added or dropped here stops the build.
const char* const kDdr2Sodimm[2] = {
    "- - - AW34 AV32 AW33 AV31 - - AW31 AW30 - AV29 AW28 - AW27 AW29 - AV28 AM25 "
    "- AN25 AP25 - AV26 AW26 - - AU26 AP28 AT26 AR28 - - AU25 AR25 AT25 AN24 - - "
    "- - AN23 AM23 AP23 AR23 - - AU24 - AT24 AU23 - - AL22 AT23 AM22 AL21 - - "
    "AJ22 AK24 AH23 AJ23 - - AH22 AL23 - AK23 - - AF22 AF23 AE23 AE22 - - AT28 AK27 "
    "- - - AT29 AP27 AU29 - - AP26 AU28 AN27 AT27 AL27 AU27 - - AK26 AN26 AM26 AW23 "
    "AL25 AV23 - - AJ26 AD25 AH26 AE21 AK25 AG21 - - AJ25 AG20 AE25 AD21 - - AE24 - "
    "- - AK17 AG16 AM17 AH17 - - AL16 AL17 AK16 - - AF17 AH16 AE17 AJ16 - - AN17 "
    "AR17 AP17 AN16 - - AR16 AT16 AP16 - - AU16 AU15 AW16 AT15 - - AW11 AW14 AW12 AV14 "
    "- - - AE20 - AF20 AW13 - AV13 AU14 - - AT14 AU11 AU12 AT12 - - AP13 AR14 "
    "AN14 AP14 - - AN13 AT13 - AR13 AL15 - AM14 AL14 - AL13 AG24 - AH24 AV25 - AW25",
    "- - - J12 F12 J13 H13 - - H14 E13 - F13 G14 - D13 E14 - F14 P16 "
    "- N16 P17 - N17 M17 - - J16 L13 K16 K13 - - L16 J17 K17 H17 - - "
    "- - B16 C16 A16 E16 - - C15 - D15 G15 - - F15 G16 D16 G17 - - "
    "C17 C18 E17 D18 - - F17 F18 - G18 - - F19 F20 G19 G20 - - D11 K12 "
    "- - - M13 B10 K14 - - N15 L14 M14 N13 A10 A11 - - C11 C13 R14 D14 "
    "B11 B14 - - R18 C14 C12 J18 P18 H19 - - A13 D19 B13 C19 - - A14 - "
    "- - N22 R22 M23 P22 - - K23 P23 L23 - - M24 K24 J24 J25 - - G24 "
    "G25 F24 C25 - - E25 B25 F25 - - A26 D25 C26 D26 - - F27 H26 G27 J26 "
    "- - - B17 - A17 D29 - E29 D28 - - F28 E28 H28 G29 - - C29 A27 "
    "A31 A28 - - C30 B28 - C28 C27 - D27 B29 - B31 J15 - K15 A18 - B19",
};

// ------------------------------------------------------------ page rows

using R = FENNORAL_X1_CONFIG;
using enum TPartKind;

// The picture lies at (8, 40) of the board panel; parts in picture pixels.
constexpr TPlace Over(int x, int y, int w, int h) { return FrameOverPart(8, 40, {x, y, w, h}); }
// Check boxes: two columns in the configuration group, in record order.
constexpr int BoxLeft(int i) { return i < 13 ? 16 : 200; }
// Thirteen boxes per column, 19 pixels apart. For example, i = 0 gives (16, 128), i = 13 starts
// the second column at (200, 128), and i = 23 gives (200, 128 + 19 * 10) = (200, 318).
constexpr int BoxTop(int i) { return 128 + 19 * (i % 13); }
// BOX fills the two positional box fields. BOX_AT is for rows written with designated
// initialisers, which cannot mix in positional values.
#define BOX(i) BoxLeft(i), BoxTop(i)
#define BOX_AT(i) .BoxLeft = BoxLeft(i), .BoxTop = BoxTop(i)

// A memory module on its socket's master, with its pin-name prefix.
constexpr TMemoryModule Ddr2Module(int MasterId, const char* Prefix)
{
    // Both I/O standards of the module are 1.8 V. The prefix must match the names in
    // kDdr2Termination, "M1_DDR2_" for socket 0 and "M2_DDR2_" for socket 1.
    return {TModuleKind::Ddr2, MasterId, 1, IO_STD_1V8, IO_STD_1V8, Prefix};
}

// Rows in the order the definition adds their groups; the rows without a
// connector are added by the definition itself. Groups are 2.5 V unless the
// row says otherwise.
const TComponentRow kComponents[] = {
    {"OSC", "CLOCK ", offsetof(R, bOSC), 1, BOX(0), {Over(140, 70, 14, 10)}, {Osc}},
    {.Key = "ExtPLL", .Caption = "Programmable PLL", .Flag = offsetof(R, bExtPLL), .Default = 1,
     .BoxLeft = BoxLeft(23), .BoxTop = BoxTop(23), .Connector = "External PLL", .Pins = kExtPll,
     .NamedFrames = {{"ShapeExtPLL0", Over(155, 228, 14, 14), {Chip, ""}},
                     {"ShapeExtPLL1", Over(255, 228, 14, 14), {Chip, ""}},
                     {"ShapeExtPLL2", Over(300, 42, 14, 14), {Chip, ""}}},
     .IOStandard = IO_STD_1V8},
    {.Key = "Sma", .Caption = "SMA", .Flag = offsetof(R, bSma), .Default = 0, BOX_AT(12),
     .Frames = {Over(372, 62, 16, 16)}, .Picture = {Sma, ""}, .Connector = "SMA", .Pins = kSma,
     .IOStandard = IO_STD_LVDS},
    {"LED", "LED x  8", offsetof(R, bLED), 1, BOX(1), {Over(100, 176, 48, 6)}, {Leds, "", 8}, "LED x 8", kLed},
    {"Button", "Button x 4", offsetof(R, bButton), 1, BOX(3), {Over(62, 222, 48, 12)}, {Keys, "", 4}},
    {.Key = "Switch", .Caption = "DIP Switch x 8", .Flag = offsetof(R, bSwitch), .Default = 1, BOX_AT(4),
     .Frames = {Over(100, 192, 56, 12)}, .Picture = {DipSwitch, "", 8}, .Connector = "DIP SWITCH x 8",
     .Pins = kDipSwitch, .IOStandard = IO_STD_PCIX_3V0},
    {"SlideSwitch", "Slide Switch x 4", offsetof(R, bSlideSwitch), 1, BOX(5), {Over(120, 222, 30, 12)},
     {Switches, "", 4}, "SLIDE SWITCH x 4", kSlideSwitch},
    {"Seg7", "7-Segment x 2", offsetof(R, bSeg7), 1, BOX(2), {Over(62, 170, 30, 20)}, {Seg7, "", 2}, "SEG7", kSeg7},
    {.Key = "Temp", .Caption = "Temperature", .Flag = offsetof(R, bTemp), .Default = 1, BOX_AT(15),
     .Frames = {Over(162, 172, 12, 10)}, .Picture = {Chip, ""}, .Connector = "Temperature", .Pins = kTemp,
     .IOStandard = IO_STD_1V8},
    {.Key = "Current", .Caption = "Power Measurement", .Flag = offsetof(R, bCurrent), .Default = 1, BOX_AT(14),
     .Frames = {Over(62, 200, 24, 14)}, .Picture = {Chip, ""}, .Connector = "Current", .Pins = kCurrent,
     .IOStandard = IO_STD_1V8},
    {.Key = "Fan", .Caption = "Fan Control", .Flag = offsetof(R, bFan), .Default = 1, BOX_AT(19),
     .Frames = {Over(250, 95, 26, 26)}, .Picture = {Fan}, .Connector = "Fan", .Pins = kFan, .IOStandard = IO_STD_1V8},
    {"EEPROM", "EEPROM", offsetof(R, bEEPROM), 1, BOX(22), {Over(256, 142, 16, 10)}, {Chip, ""}, "EEPROM", kEeprom},
    {.Key = "SDCARD", .Caption = "SD CARD", .Flag = offsetof(R, bSdCard), .Default = 1, BOX_AT(11),
     .Frames = {Over(230, 8, 30, 26)}, .Picture = {SdCard, "SD"}, .Connector = "SDCARD", .Pins = kSdCard,
     .IOStandard = IO_STD_1V8},
    {"Rs232", "RS-232", offsetof(R, bRS232), 1, BOX(24), {Over(182, 8, 38, 22)}, {Vga, "RS232"}, "RS232", kRs232},
    {"Ethernet", "Ethernet x 4", offsetof(R, bEthernet), 1, BOX(10), {Over(40, 8, 100, 24)}, {Ethernet, "ETH x 4"},
     "Ethernet x 4", kEthernet},
    {"PCIe", "PCIe", offsetof(R, bPCIe), 0, BOX(18), {Over(280, 236, 100, 12)}, {Gpio, "PCIe x8"}, "PCIe x 8", kPcie},
    {"Flash", "Flash (64MB)", offsetof(R, bFlash), 1, BOX(21), {Over(290, 125, 30, 26)}, {Chip, "FLASH"},
     "Flash Control", kFlash},
    {"SSRAM", "SSRAM (2MB)", offsetof(R, bSSRAM), 1, BOX(20), {Over(290, 90, 30, 22)}, {Chip, "SSRAM"},
     "SSRAM Control", kSsram},
    {.Key = "UsbOTG", .Caption = "USB OTG", .Flag = offsetof(R, bUsbOTG), .Default = 1, BOX_AT(13),
     .Frames = {Over(150, 8, 22, 20)}, .Picture = {Usb, "OTG"}, .Connector = "3-Ports High-Speed USB OTG",
     .Pins = kUsbOtg, .IOStandard = IO_STD_1V8},
    {"Sata_0", "Sata Host 0", offsetof(R, bSata_0), 0, BOX(6), {Over(272, 8, 20, 12)}, {Usb, "H0"}},
    {"Sata_1", "Sata Host 1", offsetof(R, bSata_1), 0, BOX(7), {Over(296, 8, 20, 12)}, {Usb, "H1"}},
    {"Sata_2", "Sata Device 0", offsetof(R, bSata_2), 0, BOX(8), {Over(320, 8, 20, 12)}, {Usb, "D0"}},
    {"Sata_3", "Sata Device 1", offsetof(R, bSata_3), 0, BOX(9), {Over(344, 8, 20, 12)}, {Usb, "D1"}},
    {"DDR2_0", "DDR2 SODIMM_1", offsetof(R, bDDR2_0), 0, BOX(16), {Over(10, 42, 18, 186)}, {Sodimm, ""},
     nullptr, {}, Ddr2Module(MASTER_DDR2_SODIMM_0, "M1_DDR2_")},
    {"DDR2_1", "DDR2 SODIMM_2", offsetof(R, bDDR2_1), 0, BOX(17), {Over(36, 42, 18, 186)}, {Sodimm, ""},
     nullptr, {}, Ddr2Module(MASTER_DDR2_SODIMM_1, "M2_DDR2_")},
};
#undef BOX
#undef BOX_AT
}  // namespace

namespace {
// The GPIO headers side by side in their group, the HSMC connectors one
// above the other in theirs.
TSlotRow GpioSlot(int Header)
{
    // Places the two header groups side by side: header index 0 starts at x = 10 and index 1 at x
    // = 200. The combo box, image and prefix edit all move with it.
    const int left = 10 + 190 * Header;
    // Every text, frame and master id below is chosen on this one flag, so only GPIO_0 and GPIO_1
    // are meaningful arguments.
    const bool first = Header == GPIO_0;
    // IdOffset and PrefixOffset are byte offsets into the record. The id is offset by Header
    // bytes, and the prefix by Header times the size of one prefix buffer, so the page reads and
    // writes the same fields the build uses.
    return {.Key = first ? "Gpio0" : "Gpio1", .Label = first ? "GPIO-0" : "GPIO-1",
            .IdOffset = offsetof(R, nGpioDaughterId) + Header,
            .PrefixOffset = offsetof(R, szGpioPrefixName) + sizeof(R::szGpioPrefixName[0]) * Header,
            .MasterId = first ? MASTER_GPIO_0 : MASTER_GPIO_1, .ListType = CONNECTOR_GPIO80,
            .Frame = first ? Over(330, 60, 12, 130) : Over(350, 60, 12, 130),
            .Picture = {Gpio, first ? "GPIO" : ""}, .TitleName = first ? "LabelGpio0" : "LabelGpio1",
            .Title = first ? "GPIO-0 Header" : "GPIO-1 Header", .TitleLeft = left, .TitleTop = 22,
            .ComboLeft = left, .ComboTop = 46, .ComboWidth = 180, .ImageLeft = left + 98, .ImageTop = 78,
            .PrefixLabelName = first ? "LabelGpio0Prefix" : "LabelGpio1Prefix", .PrefixLabelLeft = left,
            .PrefixLabelTop = 82, .PrefixEdit = {left, 106, 90, 26}, .Parent = "GroupBoxGpio"};
}

TSlotRow HsmcSlot(int Port)
{
    // Stacks the two HSMC groups 95 pixels apart: port 0 has its title at y = 22 and its combo at
    // 46, while port 1 has them at 117 and 141.
    const int top = 22 + 95 * Port;
    const bool first = Port == 0;
    // MasterId is MASTER_HSMC + Port, the same id AddCardMaster receives for that port, so a card
    // chosen on the page lands on the master the build creates. The default prefixes "HSMA_" and
    // "HSMB_" apply only to the two default card ids listed.
    return {.Key = first ? "HSMC_A" : "HSMC_B", .Label = first ? "HSMC-A" : "HSMC-B",
            .IdOffset = offsetof(R, nHSMCDaughterId) + Port,
            .PrefixOffset = offsetof(R, szHSMCPrefixName) + sizeof(R::szHSMCPrefixName[0]) * Port,
            .MasterId = MASTER_HSMC + Port, .Kind = TSlotKind::Hsmc, .Port = 0, .IOStandard = IO_STD_2V5,
            .ListType = CONNECTOR_HSMC, .AllowTransceiver = true, .Check = TPrefixCheck::Hsmc,
            .Frame = first ? Over(60, 248, 90, 20) : Over(160, 248, 90, 20),
            .Picture = {Hsmc, first ? "HSMC-A" : "HSMC-B"}, .TitleName = first ? "LabelHsmcA" : "LabelHsmcB",
            .Title = first ? "HSMC-A (Transceiver x 4)" : "HSMC-B (Transceiver x 8)", .TitleLeft = 10,
            .TitleTop = top, .ComboLeft = 10, .ComboTop = top + 24, .ComboWidth = 250, .ImageLeft = 272,
            .ImageTop = top + 6, .PrefixLabelName = first ? "LabelHsmcAPrefix" : "LabelHsmcBPrefix",
            .PrefixLabelLeft = 10, .PrefixLabelTop = top + 60, .PrefixEdit = {110, top + 56, 150, 26},
            .PrefixEditName = first ? "EditHSMC_A" : "EditHSMC_B", .DefaultPrefix = first ? "HSMA_" : "HSMB_",
            .DefaultPrefixCards = {DAUGHTER_HSMC_DEFAULT, DAUGHTER_HSMC_DEFAULT_XCVR}, .Parent = "GroupBoxHsmc"};
}

// Slot order on the page: GPIO_0, GPIO_1, HSMC-A, HSMC-B.
const TSlotRow kSlots[] = {GpioSlot(GPIO_0), GpioSlot(GPIO_1), HsmcSlot(0), HsmcSlot(1)};

// A function-local static, built on the first call. Every later call returns a reference to the
// same object.
const TBoardPicture& Picture()
{
    static const TBoardPicture picture = {
        .Resource = "FENNORAL_X1_400_BITMAP", .Title = "FENNORAL", .Mask = 0x18285A, .Width = 400, .Height = 285,
        .Outline = {2, 2, 396, 281}, .Left = 8, .Top = 40,
        .Parts = {{{160, 85, 80, 80}, {Fpga, "STRATIX IV GX"}}, {{10, 8, 20, 20}, {Power, "PWR"}},
                  {{196, 176, 40, 20}, {Chip, "MAX II"}}},
    };
    // Left 8 and Top 40 match the offset that Over adds, so part frames and highlight frames share
    // one origin.
    return picture;
}

// Without the CLOCK group the external PLL still gets its clock, and without
// the buttons its reset: the first clock, the last button row.
void AddClockAndReset(TMainBoard* pBoard, const FENNORAL_X1_CONFIG& Config, bool Clock)
{
    // The first call comes before the ExtPLL to LED rows and the second after them. This places
    // CLOCK first and the button group between the LED and Switch rows, since the OSC and Button
    // rows in kComponents carry no pins of their own.
    if (Clock) {
        // With OSC ticked, all nine clock rows are added under a 1.8 V group, and rows with their
        // own standard keep it. Without OSC but with the PLL, only OSC_50_BANK2 is kept, under 2.5
        // V. That is one of the names StructuralCodeFennoralX1 passes to ExtPllRowsText.
        if (Config.bOSC)
            pBoard->AddConnector(BuildComponentConnector("CLOCK", kClock, IO_STD_1V8));
        else if (Config.bExtPLL)
            pBoard->AddConnector(BuildComponentConnector("CLOCK", BoardPinTable(kClock).first(1), IO_STD_2V5));
        // Returning here means the clock call never adds any button rows.
        return;
    }
    // The button group is 3.0 V. In the PLL-only case, CPU_RESET_n is added alone under 2.5 V, the
    // standard its own row already gives.
    if (Config.bButton)
        pBoard->AddConnector(BuildComponentConnector("BUTTON x 4, EXT_IO and CPU_RESET_n", kButton, IO_STD_PCIX_3V0));
    else if (Config.bExtPLL)
        pBoard->AddConnector(BuildComponentConnector("CPU_RESET_n", BoardPinTable(kButton).last(1), IO_STD_2V5));
}

void AddSata(TMainBoard* pBoard, const FENNORAL_X1_CONFIG& Config)
{
    // Same order as kSataPorts: host 0, host 1, device 0, device 1.
    const uint8_t ports[4] = {Config.bSata_0, Config.bSata_1, Config.bSata_2, Config.bSata_3};
    std::vector<BoardPinRow> rows;
    // For example, with bSata_0 and bSata_3 set, rows holds host 0 RX and TX, then device 1 RX and
    // TX. The reference clock then makes five rows in one SATA connector.
    for (int port = 0; port < 4; ++port)
        if (ports[port])
            rows.insert(rows.end(), std::begin(kSataPorts[port]), std::end(kSataPorts[port]));
    // With no port ticked, neither a SATA connector nor the reference clock is added.
    if (rows.empty())
        return;
    rows.push_back(kSataRefClock);
    pBoard->AddConnector(BuildComponentConnector("SATA", rows, IO_STD_PCML_1V4));
}
}  // namespace

void BuildFennoralX1Board(TMainBoard* pBoard, const FENNORAL_X1_CONFIG& Config)
{
    // The record is copied before any check because StructuralCodeFennoralX1 later reads
    // m_FennoralX1Config rather than a record passed to it.
    pBoard->m_FennoralX1Config = Config;
    pBoard->m_BoardId = Config.BoardId;
    // A record of another board or of a different size is a consistency failure, not a recoverable
    // error.
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_FENNORAL_X1);
    ASSERT_ALWAYS(Config.Size == sizeof(FENNORAL_X1_CONFIG));
    // Clearing first keeps a reused board from holding connectors from an earlier build.
    pBoard->ClearConnectors();

    // A board type the device setter rejects is treated as a consistency failure.
    if (!SetStratixIvGxDevice(pBoard, Config.BoardType))
        ASSERT_ALWAYS(0);

    // RowsFromTo selects runs of kComponents by key, so those keys and their order in the table
    // fix which rows each call adds.
    const std::span<const TComponentRow> rows = kComponents;
    AddClockAndReset(pBoard, Config, true);
    AddComponentConnectors(pBoard, RowsFromTo(rows, "ExtPLL", "LED"), &Config, IO_STD_2V5);
    AddClockAndReset(pBoard, Config, false);
    AddComponentConnectors(pBoard, RowsFromTo(rows, "Switch", "PCIe"), &Config, IO_STD_2V5);
    // The flash uses all three bus rows, including FSM_A[21..25], while the SSRAM alone takes only
    // the first two. For example, bFlash = 0 and bSSRAM = 1 adds the data bus and FSM_A[1..20].
    if (Config.bFlash || Config.bSSRAM)
        pBoard->AddConnector(BuildComponentConnector("Flash and SRAM Address/Data Share Bus",
                                                     BoardPinTable(kShareBus).first(Config.bFlash ? 3 : 2),
                                                     IO_STD_2V5));
    // Added after the share bus, so the control rows follow the bus they drive.
    AddComponentConnectors(pBoard, RowsFromTo(rows, "Flash", "UsbOTG"), &Config, IO_STD_2V5);
    AddSata(pBoard, Config);
    // This definition has no connector for the bMax2 option, so a record with it set fails here.
    ASSERT_ALWAYS(!Config.bMax2);

    // Each ticked socket gets its master, then its pair of 1.8 V termination pins. Socket 0 is
    // added before socket 1.
    const uint8_t modules[2] = {Config.bDDR2_0, Config.bDDR2_1};
    for (int m = 0; m < 2; ++m) {
        if (!modules[m])
            continue;
        auto master = BuildMasterConnector("DDR2 SODIMM", Format("DDR2 SODIMM_%d", m), CONNECTOR_DDR2_SODIMM,
                                           m == 0 ? MASTER_DDR2_SODIMM_0 : MASTER_DDR2_SODIMM_1, 200,
                                           {kDdr2Sodimm[m]});
        // Guards kDdr2Sodimm: the string must yield exactly 124 active positions out of the 200.
        ASSERT_ALWAYS(master->GetActivePinCount() == 124);
        pBoard->AddConnector(std::move(master));
        pBoard->AddConnector(
            BuildComponentConnector(Format("DDR2 SODIMM_%d RUP/RDN", m), kDdr2Termination[m], IO_STD_1V8));
    }

    // When GPIO_0 holds an 80-pin card, both header ids must be nonzero before the masters are
    // built.
    if (BoardConnectorType(Config.nGpioDaughterId[GPIO_0]) == CONNECTOR_GPIO80) {
        ASSERT_ALWAYS(Config.nGpioDaughterId[GPIO_0]);
        ASSERT_ALWAYS(Config.nGpioDaughterId[GPIO_1]);
    }
    // The helper receives both daughter ids and both location strings, indexed by GPIO_0 and
    // GPIO_1.
    AddGpioHeaderMasters(pBoard, Config.nGpioDaughterId, kGpioHeaders);

    // Builds HSMC-A and HSMC-B from 'A' + i, with 160 positions each. kHsmcInputs forces positions
    // 40, 96 and 98 to inputs on both connectors.
    for (int i = 0; i < FENNORAL_X1_HSMC_NUM; ++i)
        AddCardMaster(pBoard, Config.nHSMCDaughterId[i], Format("HSMC-%c", 'A' + i).c_str(), CONNECTOR_HSMC,
                      MASTER_HSMC + i, 160, kHsmcHeaders[i], kHsmcInputs);
    // Added at most once, whichever HSMC slot holds the card.
    if (Config.nHSMCDaughterId[0] || Config.nHSMCDaughterId[1])
        pBoard->AddConnector(BuildComponentConnector("HSMC I2C", kHsmcI2c, IO_STD_1V8));
}

// These accessors let the page read the same tables the build uses.
std::span<const TComponentRow> FennoralX1Components() { return kComponents; }
std::span<const TSlotRow> FennoralX1Slots() { return kSlots; }
const TBoardPicture& FennoralX1Picture() { return Picture(); }

namespace {
// The board's lines of the settings file.
void FennoralX1GlobalAssignments(TMainBoard& Board, std::string& Text)
{
    (void)Board;
    // The default standard is written first. The two lines after it place the termination block on
    // AF25 and AG25, the same locations as M1_DDR2_oct_rup and M1_DDR2_oct_rdn, and they are
    // written whether or not either DDR2 option is ticked.
    Text += SettingsLines::IoStandard("2.5 V");
    Text += "set_location_assignment PIN_AF25 -to termination_blk0~_rup_pad\r\n";
    Text += "set_location_assignment PIN_AG25 -to termination_blk0~_rdn_pad\r\n";
}
}  // namespace

void TMainBoard::StructuralCodeFennoralX1(std::string& Text)
{
    // Only valid after BuildFennoralX1Board has stored a Fennoral X1 record on this board.
    ASSERT_ALWAYS(m_BoardId == MAINBOARD_FENNORAL_X1);
    Text.clear();
    // Without the external PLL the text stays empty.
    if (!m_FennoralX1Config.bExtPLL)
        return;
    // nExtPllRow picks the row. The signal names passed here are the ones the connectors above
    // keep, OSC_50_BANK2 and CPU_RESET_n among them, including in the PLL-only cases of
    // AddClockAndReset.
    Text = ExtPllRowsText(m_FennoralX1Config.nExtPllRow, "CPU_RESET_n", "OSC_50_BANK2", "HSMB_REFCLK", "PLL_CLKIN/SATA_REFCLK", "MAX_I2C_SCLK", "MAX_I2C_SDAT");
}

namespace {
// Registration happens while this constant is initialised at static initialisation. The bool is
// not otherwise used, and UsesExtPllController returns true for any board passed to it.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_FENNORAL_X1,
    .DisplayName = "Fennoral FPGA Board",
    .GlobalAssignments = FennoralX1GlobalAssignments,
    .Cards = {.XcvrIoStd = IO_STD_PCML_1V4, .GpioIoStd = IO_STD_PCIX_3V0, .HsmcIoStd = IO_STD_1V8, .PairedLvdsNaming = true},
    .StructuralCode = [](TMainBoard& Board, std::string& Text) { Board.StructuralCodeFennoralX1(Text); },
    .UsesExtPllController = [](const TMainBoard&) { return true; },
});
}  // namespace
