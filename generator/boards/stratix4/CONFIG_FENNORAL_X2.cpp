/*
 * Builds the board model for one FPGA of the Fennoral X2 and supplies the rows its configuration
 * page is drawn from. Pin tables list each component's signals with their FPGA locations, and the
 * component and slot rows point at F[0]'s flag, card-id and prefix fields in the record.
 * BuildFennoralX2Board walks the component rows group by group, reading each flag through F[f].
 * Between groups it adds the connectors that have no row of their own: the LCD, the shared I2C bus
 * and the flash/SSRAM bus. It then adds the DDR2 socket, the four HSMC card masters and, when any
 * card is chosen, their I2C lines. A static initializer registers the board's description when the
 * program starts.
 */
#include "generator/boards/stratix4/CONFIG_FENNORAL_X2.h"

#include <string>

#include "generator/boards/BoardPinTable.h"
#include "generator/boards/stratix4/StratixIvGxDevice.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "platform/base/Assert.h"
#include "platform/base/Format.h"

namespace {
// Passed as the I/O standard of the PCIe and bridge reference-clock rows through RowOfStandard, in
// place of a named IO_STD_ constant.
constexpr int kHcsl = 35;  // "HCSL", the reference clocks of the transceivers

// Oscillators of banks 2 to 7 (banks 0 and 1 have none); no pin of this
// board is marked as a clock.
const BoardPinRow kClock[] = {
    {"OSC_B[2..7]", PIN_DIR_INPUT, "AC35 AW22 AW19 AC6 AB6 A19"},
    {"CPU_RESET_n", PIN_DIR_INPUT, "V34"},
};

// These rows carry no standard of their own; the SMA component row gives the connector
// IO_STD_LVDS. The two transceiver clock inputs are indexed [0] and [1], each as a p/n pair.
const BoardPinRow kSma[] = {
    {"SMA_CLKIN_p", PIN_DIR_INPUT, "B23"},
    {"SMA_CLKIN_n", PIN_DIR_INPUT, "A22"},
    {"SMA_CLKOUT_p", PIN_DIR_OUTPUT, "M20"},
    {"SMA_CLKOUT_n", PIN_DIR_OUTPUT, "L20"},
    {"SMA_GXBCLK_p[0]", PIN_DIR_INPUT, "G38"},
    {"SMA_GXBCLK_n[0]", PIN_DIR_INPUT, "G39"},
    {"SMA_GXBCLK_p[1]", PIN_DIR_INPUT, "W2"},
    {"SMA_GXBCLK_n[1]", PIN_DIR_INPUT, "W1"},
};

// Each bracketed range is followed by the same number of locations, eight here, in index order.
const BoardPinRow kLed[] = {{"LED[0..7]", PIN_DIR_OUTPUT, "AG30 AE30 AE31 AL34 AL35 AH32 AH33 AB10"}};
const BoardPinRow kButton[] = {{"BUTTON[0..7]", PIN_DIR_INPUT, "AB13 AB12 AB9 AC8 AH6 AH5 L7 K7"}};
const BoardPinRow kSwitch[] = {{"SW[0..7]", PIN_DIR_INPUT, "J7 K6 K5 J6 J5 M27 K27 J27"}};

// The LCD, the temperature sensor and the I2C bus they share with the EEPROM
// are reached through the same location P4.
const BoardPinRow kTemp[] = {
    {"TEMP_CLK", PIN_DIR_OUTPUT, "P4"},
    {"TEMP_DATA", PIN_DIR_INOUT, "P1"},
    {"TEMP_INT_n", PIN_DIR_INPUT, "N2"},
};
const BoardPinRow kLcd[] = {
    {"LCD_PWR_ON", PIN_DIR_OUTPUT, "P4"},
    {"LCD_BL_ON", PIN_DIR_OUTPUT, "P4"},
};
const BoardPinRow kI2c[] = {
    {"I2C_SDA", PIN_DIR_INOUT, "P4"},
    {"I2C_SCL", PIN_DIR_OUTPUT, "P4"},
};

const BoardPinRow kFan[] = {{"FAN_PWR_ON", PIN_DIR_OUTPUT, "AP20"}};

// USB_RESET_n has no location, unlike the other USB rows.
const BoardPinRow kUsb[] = {
    {"USB_D[0..7]", PIN_DIR_INOUT, "AD19 AG19 AG18 AE18 AT17 AW18 AT18 AU18"},
    {"USB_RXF_n", PIN_DIR_INPUT, "AE19"},
    {"USB_TXE_n", PIN_DIR_INPUT, "AF19"},
    {"USB_CLKOUT", PIN_DIR_INPUT, "AV19"},
    {"USB_RD_n", PIN_DIR_OUTPUT, "AU17"},
    {"USB_WR_n", PIN_DIR_OUTPUT, "AV17"},
    {"USB_OE_n", PIN_DIR_OUTPUT, "AN19"},
    {"USB_SIWU_n", PIN_DIR_OUTPUT, "AM19"},
    {"USB_RESET_n", PIN_DIR_OUTPUT, nullptr},
};

const BoardPinRow kSdCard[] = {
    {"SD_CMD", PIN_DIR_INOUT, "AV20"},
    {"SD_CLK", PIN_DIR_OUTPUT, "AT19"},
    {"SD_WP_n", PIN_DIR_INPUT, "AH18"},
    {"SD_DAT[0..3]", PIN_DIR_INOUT, "AR20 AT20 AU19 AU20"},
};

// Expands to four rows for one port, and #P turns the port number into the index text. For
// example, ETH_PORT(0, "N33", ...) yields "ETH_RX_p[0]" as an input at N33, then RX_n, TX_p and
// TX_n.
#define ETH_PORT(P, RXP, RXN, TXP, TXN)                                                                          \
    {"ETH_RX_p[" #P "]", PIN_DIR_INPUT, RXP}, {"ETH_RX_n[" #P "]", PIN_DIR_INPUT, RXN},                          \
        {"ETH_TX_p[" #P "]", PIN_DIR_OUTPUT, TXP}, {"ETH_TX_n[" #P "]", PIN_DIR_OUTPUT, TXN}
// Four ports of four rows each come first, then the shared management and interrupt pins. The
// macro is undefined right after, so its name is free for the rest of the file.
const BoardPinRow kEthernet[] = {
    ETH_PORT(0, "N33", "N34", "M32", "L32"),
    ETH_PORT(1, "J34", "J35", "P31", "P32"),
    ETH_PORT(2, "K34", "K35", "T30", "T31"),
    ETH_PORT(3, "U31", "V31", "R32", "R33"),
    {"ETH_INT", PIN_DIR_INPUT, "M34"},
    {"ETH_MDIO", PIN_DIR_INOUT, "M33"},
    {"ETH_MDC", PIN_DIR_OUTPUT, "R30"},
    {"ETH_RST_n", PIN_DIR_OUTPUT, nullptr},
};
#undef ETH_PORT

// A transceiver lane: its receiver, then its transmitter.
#define LANE(NAME, L, RX, TX)                                                       \
    RowOfStandard(IO_STD_PCML_1V4, NAME "_RX_p[" #L "]", PIN_DIR_INPUT, RX),       \
        RowOfStandard(IO_STD_PCML_1V4, NAME "_TX_p[" #L "]", PIN_DIR_OUTPUT, TX)
// Each LANE gives two rows in IO_STD_PCML_1V4, and only the _p side is listed. LANE("PCIE", 0,
// "AU38", "AT36") becomes PCIE_RX_p[0] at AU38 and PCIE_TX_p[0] at AT36, so the eight lanes give
// 16 rows. The HCSL clock pair and four sideband rows without locations follow.
const BoardPinRow kPcie[] = {
    LANE("PCIE", 0, "AU38", "AT36"), LANE("PCIE", 1, "AR38", "AP36"), LANE("PCIE", 2, "AJ38", "AH36"),
    LANE("PCIE", 3, "AG38", "AF36"), LANE("PCIE", 4, "AE38", "AD36"), LANE("PCIE", 5, "AC38", "AB36"),
    LANE("PCIE", 6, "U38", "T36"),   LANE("PCIE", 7, "R38", "P36"),
    RowOfStandard(kHcsl, "PCIE_REFCLKI_p", PIN_DIR_INPUT, "AN38"),
    RowOfStandard(kHcsl, "PCIE_REFCLKI_n", PIN_DIR_INPUT, "AN39"),
    {"PCIE_RESET_n", PIN_DIR_OUTPUT, nullptr},
    {"PCIE_PREST_n", PIN_DIR_INPUT, nullptr},
    {"PCIE_PWRON", PIN_DIR_INPUT, nullptr},
    {"PCIE_WAKE_n", PIN_DIR_OUTPUT, nullptr},
};
// Eight transceiver lanes in the same form as PCIe, but the reference clock here is a single _p
// row.
const BoardPinRow kBridge[] = {
    LANE("FPGA", 0, "AE2", "AD4"), LANE("FPGA", 1, "AC2", "AB4"), LANE("FPGA", 2, "U2", "T4"),
    LANE("FPGA", 3, "R2", "P4"),   LANE("FPGA", 4, "N2", "M4"),   LANE("FPGA", 5, "L2", "K4"),
    LANE("FPGA", 6, "E2", "D4"),   LANE("FPGA", 7, "C2", "B4"),
    RowOfStandard(kHcsl, "FPGA_REFCLK_p", PIN_DIR_INPUT, "AA22"),
};
#undef LANE

// The address lines above FSM_A[20] serve the flash alone.
const BoardPinRow kShareBus[] = {
    {"FSM_D[0..15]", PIN_DIR_INOUT, "J25 M24 K24 J24 M23 N22 P22 R22 L23 K23 P23 N23 D25 G25 G24 F24"},
    {"FSM_A[1..20]", PIN_DIR_OUTPUT, "M21 R20 N21 M22 G22 K22 J22 H22 D24 C24 J23 H23 E22 D22 G23 F23 E23 D23 D21 C22"},
    {"FSM_A[21..25]", PIN_DIR_OUTPUT, "A25 A24 B25 C25 D26"},
};

// The flash's control lines only; its address and data lines are in kShareBus, which the builder
// adds separately.
const BoardPinRow kFlash[] = {
    {"FLASH_RYBY_n", PIN_DIR_INPUT, "L35"},
    {"FLASH_CLK", PIN_DIR_OUTPUT, "A26"},
    {"FLASH_RST_n", PIN_DIR_OUTPUT, "W28"},
    {"FLASH_OE_n", PIN_DIR_OUTPUT, nullptr},
    {"FLASH_WE_n", PIN_DIR_OUTPUT, nullptr},
    {"FLASH_ADV_n", PIN_DIR_OUTPUT, "L34"},
    {"FLASH_CS_n", PIN_DIR_OUTPUT, "V28"},
};

const BoardPinRow kSsram[] = {
    {"SSRAM_BWA_n", PIN_DIR_OUTPUT, nullptr}, {"SSRAM_BWB_n", PIN_DIR_OUTPUT, nullptr},
    {"SSRAM_CLK", PIN_DIR_OUTPUT, "N20"},     {"SSRAM_OE_n", PIN_DIR_OUTPUT, "P20"},
    {"SSRAM_WE_n", PIN_DIR_OUTPUT, nullptr},  {"SSRAM_CKE_n", PIN_DIR_OUTPUT, nullptr},
    {"SSRAM_CE_n", PIN_DIR_OUTPUT, nullptr},  {"SSRAM_ADV", PIN_DIR_OUTPUT, "E25"},
};

// Data and control in SSTL-15, strobes and clock differential.
const BoardPinRow kDdr3[] = {
    {"DDR3_ba[0..2]", PIN_DIR_OUTPUT, "J18 L14 K14"},
    {"DDR3_dm[0..3]", PIN_DIR_OUTPUT, "H13 B11 N16 G16"},
    RowOfStandard(IO_STD_DIFF_SSTL15_I, "DDR3_dqs[0]", PIN_DIR_INOUT, "F13"),
    RowOfStandard(IO_STD_DIFF_SSTL15_I, "DDR3_dqsn[0]", PIN_DIR_INOUT, "E13"),
    RowOfStandard(IO_STD_DIFF_SSTL15_I, "DDR3_dqs[1]", PIN_DIR_INOUT, "D14"),
    RowOfStandard(IO_STD_DIFF_SSTL15_I, "DDR3_dqsn[1]", PIN_DIR_INOUT, "C14"),
    RowOfStandard(IO_STD_DIFF_SSTL15_I, "DDR3_dqs[2]", PIN_DIR_INOUT, "K16"),
    RowOfStandard(IO_STD_DIFF_SSTL15_I, "DDR3_dqsn[2]", PIN_DIR_INOUT, "J16"),
    RowOfStandard(IO_STD_DIFF_SSTL15_I, "DDR3_dqs[3]", PIN_DIR_INOUT, "D15"),
    RowOfStandard(IO_STD_DIFF_SSTL15_I, "DDR3_dqsn[3]", PIN_DIR_INOUT, "C15"),
    {"DDR3_cke[0]", PIN_DIR_OUTPUT, "A16"},
    RowOfStandard(IO_STD_DIFF_SSTL15_I, "DDR3_clk[0]", PIN_DIR_INOUT, "L13"),
    RowOfStandard(IO_STD_DIFF_SSTL15_I, "DDR3_clk_n[0]", PIN_DIR_INOUT, "K13"),
    {"DDR3_cs_n", PIN_DIR_OUTPUT, "F17"},
    {"DDR3_we_n", PIN_DIR_OUTPUT, "C17"},
    {"DDR3_ras_n", PIN_DIR_OUTPUT, "D18"},
    {"DDR3_cas_n", PIN_DIR_OUTPUT, "C18"},
    {"DDR3_reset_n", PIN_DIR_OUTPUT, "F20"},
    {"DDR3_odt", PIN_DIR_OUTPUT, "G20"},
    {"DDR3_dq[0..31]", PIN_DIR_INOUT,
     "E14 G13 J13 F14 G14 F12 H14 J12 B13 B10 A13 D11 C13 C11 A11 C12 "
     "K17 L16 P17 M16 M17 H17 N17 J17 E16 G15 C16 G17 B16 D16 F16 F15"},
    {"DDR3_addr[0..14]", PIN_DIR_OUTPUT, "N15 K12 R18 A10 K15 D13 M14 A14 N13 M13 J15 R14 P16 B14 P18"},
};

// ----------------------------------------------------------------- masters

const char* const kDdr2Sodimm =
    "- - - AW34 AV32 AW33 AV31 - - AW31 AW30 - AV29 AW28 - AW27 AW29 - AV28 AM25 "
    "- AN24 AP25 - AR25 AN25 - - AU26 AP28 AT26 AR28 - - AU25 AV26 AT25 AW26 - - "
    "- - AN23 AM23 AP23 AU23 - - AU24 - AT24 AM22 - - AT23 AL22 AR23 AL21 - - "
    "AJ22 AK24 AH23 AJ23 - - AH22 AL23 - AK23 - - AE22 AF23 AE23 AF22 - - AT28 AN27 "
    "- - - AT29 AU27 AU29 - - AP26 AU28 AN26 AT27 AW23 AP27 - - AL27 AV23 AM26 AL25 "
    "AK27 AJ26 - - AK26 AE25 AK25 AE21 AJ25 AG21 - - AH26 AG20 AE24 AD21 - - AD25 - "
    "- - AT14 AW12 AU14 AW11 - - AW13 AU11 AV13 - - AT12 AV14 AU12 AW14 - - AN13 "
    "AP13 AL15 AN14 - - AT13 AL13 AR13 - - AP14 AL14 AR14 AM14 - - AN16 AW16 AN17 AT16 "
    "- - - AE20 - AF20 AR16 - AP16 AU16 - - AP17 AU15 AR17 AT15 - - AJ16 AH17 "
    "AM17 AE17 - - AF17 AL16 - AK16 AK17 - AL17 AH16 - AG16 AG24 AH24 - AV25 - AW25";

// Positions 1 to 38 of HSMC-C and HSMC-D (their transceiver and JTAG pins)
// reach no FPGA pin.
#define NO_TRANSCEIVERS "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - "
// One string per connector, HSMC-A to HSMC-D, with space-separated positions and "-" where no FPGA
// pin is wired. Each is read as 160 positions. For C and D, adjacent-literal concatenation puts
// NO_TRANSCEIVERS in front of the rest of the string.
const char* const kHsmcHeaders[FENNORAL_X2_HSMC_NUM] = {
    "- - - - - - - - - - - - - - - - M36 N38 M37 N39 "
    "K36 L38 K37 L39 D36 E38 D37 E39 B36 C38 B37 C39 - - - - - - L8 AA5 "
    "T13 G5 T12 F5 - - H7 F7 G7 E7 - - R13 G6 P13 F6 - - R12 F10 "
    "R11 E10 - - N11 G9 N10 F9 - - M10 D7 L10 C7 - - V12 W8 V11 W7 "
    "- - U10 V6 T9 U5 - - V10 R6 V9 R5 - - N9 R7 P8 P6 - - "
    "T10 N6 R10 N5 - - R9 K6 R8 L5 - - K9 D9 J9 C9 - - K8 D8 "
    "J8 C8 - - M11 D5 L11 C5 - - N12 D10 M12 C10 - - K10 G8 J10 F8 "
    "- - H10 D6 G10 C6 - - M8 N8 M7 N7 - - W12 W6 W11 W5 - -",
    "- - - - - - - - - - - - - - - - AT4 AU2 AT3 AU1 "
    "AP4 AR2 AP3 AR1 AH4 AJ2 AH3 AJ1 AF4 AG2 AF3 AG1 - - - - - - AB11 AC5 "
    "AN10 AV10 AP10 AW10 - - AH11 AV8 AJ11 AW8 - - AG12 AT10 AH12 AU10 - - AF13 AP8 "
    "AG13 AR8 - - AN9 AT9 AP9 AU9 - - AN7 AT8 AP7 AU8 - - AH9 AN6 AH8 AN5 "
    "- - AK8 AP6 AK7 AP5 - - AE11 AM6 AE10 AM5 - - AF11 AJ6 AF10 AJ5 - - "
    "AG10 AL6 AG9 AL5 - - AD10 AK6 AD9 AK5 - - AK9 AV5 AL9 AW4 - - AL8 AT7 "
    "AM8 AU7 - - AH10 AT6 AJ10 AU6 - - AE13 AR5 AE12 AT5 - - AD13 AV7 AD12 AW7 "
    "- - AL10 AW6 AM10 AW5 - - AG8 AG6 AG7 AG5 - - AC11 AF6 AC10 AE5 - -",
    NO_TRANSCEIVERS
    "AF29 AC34 AC26 AT34 AD26 AR34 - - AD27 AN33 AE27 AP34 - - AJ31 AT33 AH30 AU33 - - AK32 AP32 "
    "AL32 AR32 - - AG29 AP35 AH29 AR35 - - AK31 AN30 AL31 AP30 - - AB30 AU34 AB31 AV34 "
    "- - AB27 AC31 AB28 AC32 - - AC28 AJ34 AC29 AJ35 - - AG31 AH34 AG32 AH35 - - "
    "AD28 AK35 AD29 AK34 - - AE29 AT31 AE28 AU31 - - AE26 AM31 AF26 AN31 - - AK30 AR31 "
    "AL30 AT30 - - AG28 AT32 AH28 AU32 - - AG27 AN32 AH27 AP33 - - AL29 AM34 AM29 AM35 "
    "- - AJ29 AJ32 AK29 AK33 - - AD30 AN34 AD31 AN35 - - AG34 AF34 AG35 AE35 - -",
    NO_TRANSCEIVERS
    "W32 AB34 K30 C32 J30 B32 - - N28 D31 M28 C31 - - J32 D35 H32 C35 - - N31 F31 "
    "M31 E31 - - N30 D33 M30 C33 - - N29 H31 M29 G31 - - L31 D34 K31 C34 "
    "- - T28 G35 R28 F35 - - T27 F32 R27 E32 - - K32 F34 J33 E34 - - "
    "R29 G33 P29 F33 - - L29 H34 K29 H35 - - C27 A28 D27 A27 - - B31 C28 "
    "A31 B28 - - C29 B29 C30 A29 - - D28 F28 F27 E28 - - G27 E29 H26 D29 "
    "- - J26 H28 G29 G28 - - L25 L26 K28 K26 - - M25 W34 N25 W35 - -",
};
#undef NO_TRANSCEIVERS

// Added once, at 2.5 V, when at least one HSMC slot holds a card.
const BoardPinRow kHsmcI2c[] = {
    {"HSMC_SCL", PIN_DIR_OUTPUT, "G26"},
    {"HSMC_SDA", PIN_DIR_INOUT, "F26"},
};

// ------------------------------------------------------------ page rows

using R = FENNORAL_X2_CONFIG;
using enum TPartKind;

// The picture lies at (8, 40) of the board panel; parts in picture pixels.
constexpr TPlace Over(int x, int y, int w, int h) { return FrameOverPart(8, 40, {x, y, w, h}); }
// Check boxes: two columns of nine in the configuration group, in record order.
constexpr int BoxLeft(int i) { return i < 9 ? 16 : 180; }
// A box's index is its place in the record. For example, i = 12 gives column 180 and top 160 + 19
// × 3 = 217, and i = 5 gives (16, 255).
constexpr int BoxTop(int i) { return 160 + 19 * (i % 9); }
// C++ forbids mixing positional and designated initializers in one braced list. BOX therefore
// serves the positional rows and BOX_AT the designated ones.
#define BOX(i) BoxLeft(i), BoxTop(i)
#define BOX_AT(i) .BoxLeft = BoxLeft(i), .BoxTop = BoxTop(i)
// The offset is taken in the whole record and includes the 8-byte header, so it is F[0]'s field.
// The builder adds FennoralX2Element(f) to reach F[f]: for example, bEEPROM gives 8 + 147 = 155,
// and for f = 1 that becomes 155 + 664 = 819, which is 672 + 147.
#define FLAG(field) offsetof(R, F[0].field)

// Rows in the order the definition adds their groups (the LCD and I2C groups
// and the shared bus it adds itself); the board is 3.3 V LVTTL unless a pin
// row says otherwise.
const TComponentRow kComponents[] = {
    {"OSC", "CLOCK ", FLAG(bOSC), 1, BOX(0), {Over(80, 70, 14, 10)}, {Osc}, "CLOCK", kClock},
    {.Key = "Sma", .Caption = "SMA", .Flag = FLAG(bSma), .Default = 1, BOX_AT(5), .Frames = {Over(222, 10, 14, 14)},
     .Picture = {Sma, ""}, .Connector = "SMA", .Pins = kSma, .IOStandard = IO_STD_LVDS},
    {"LED", "LED x  8", FLAG(bLED), 1, BOX(1), {Over(40, 226, 48, 6)}, {Leds, "", 8}, "LED x 8", kLed},
    {"Button", "Button x 8", FLAG(bButton), 1, BOX(2), {Over(40, 242, 96, 10)}, {Keys, "", 8}, "BUTTON x 8",
     kButton},
    {"Switch", "Switch x 8", FLAG(bSwitch), 1, BOX(3), {Over(100, 220, 48, 12)}, {DipSwitch, "", 8}, "SWITCH x 8",
     kSwitch},
    {"Temp", "Temperature", FLAG(bTemp), 1, BOX(7), {Over(178, 78, 12, 10)}, {Chip, ""}, "Temperature", kTemp},
    {"Fan", "Fan Control", FLAG(bFan), 1, BOX(12), {Over(60, 112, 26, 26)}, {Fan}, "Fan", kFan},
    {"LCD", "LCD", FLAG(bLCD), 1, BOX(15), {Over(250, 172, 90, 34)}, {Lcd}},
    {"EEPROM", "EEPROM (?)", FLAG(bEEPROM), 1, BOX(17), {Over(198, 78, 12, 10)}, {Chip, ""}},
    {"USB", "USB FIFO", FLAG(bUSB), 1, BOX(6), {Over(150, 8, 22, 20)}, {Usb, "USB"}, "High-Speed USB-FIFO", kUsb},
    {"SDCARD", "SDCARD", FLAG(bSdCard), 1, BOX(4), {Over(182, 8, 30, 26)}, {SdCard, "SD"}, "SDCARD", kSdCard},
    {"Ethernet", "Ethernet x 4", FLAG(bEthernet), 1, BOX(16), {Over(40, 8, 100, 24)}, {Ethernet, "ETH x 4"},
     "Ethernet x 4", kEthernet},
    {"PCIe", "PCIe", FLAG(bPCIe), 0, BOX(10), {Over(372, 60, 14, 110)}, {Fmc, "PCIe"}, "PCIe x 8", kPcie},
    {"FPGABridge", "FPGA Bridge (!)", FLAG(bFPGABridge), 0, BOX(11), {Over(176, 118, 68, 12)}, {Gpio, "BRIDGE"},
     "FPGA Bridge (Transceiver x 8)", kBridge},
    {"Flash", "Flash (64MB)", FLAG(bFlash), 1, BOX(14), {Over(330, 88, 30, 24)}, {Chip, "FLASH"}, "Flash Control",
     kFlash},
    {"SSRAM", "SSRAM (2MB)", FLAG(bSSRAM), 1, BOX(13), {Over(330, 60, 30, 20)}, {Chip, "SSRAM"}, "SSRAM Control",
     kSsram},
    {.Key = "DDR3", .Caption = "DDR3 (256MB)", .Flag = FLAG(bDDR3), .Default = 0, BOX_AT(9),
     .Frames = {Over(100, 172, 44, 20)}, .Picture = {Chip, "DDR3"}, .Connector = "DDR3", .Pins = kDdr3,
     .IOStandard = IO_STD_SSTL15_I},
    {"DDR2", "DDR2 SODIMM", FLAG(bDDR2), 0, BOX(8), {Over(10, 40, 18, 200)}, {Sodimm, ""}, nullptr, {},
     {TModuleKind::Ddr2, MASTER_DDR2_SODIMM, 1, IO_STD_1V8, IO_STD_1V8, "mem_"}},
};
#undef BOX
#undef BOX_AT

// The four HSMC connectors in the configuration group, one above the other.
TSlotRow HsmcSlot(int Port)
{
    // Every name table has four entries, so Port must be 0 to 3.
    static const char* const kKeys[] = {"HSMC_A", "HSMC_B", "HSMC_C", "HSMC_D"};
    static const char* const kLabels[] = {"HSMC-A", "HSMC-B", "HSMC-C", "HSMC-D"};
    static const char* const kEdits[] = {"EditHSMC_A", "EditHSMC_B", "EditHSMC_C", "EditHSMC_D"};
    static const char* const kTitles[] = {"LabelHsmcA", "LabelHsmcB", "LabelHsmcC", "LabelHsmcD"};
    static const char* const kPrefixLabels[] = {"LabelHsmcAPrefix", "LabelHsmcBPrefix", "LabelHsmcCPrefix",
                                                "LabelHsmcDPrefix"};
    // Slots are stacked 88 pixels apart. Port 2 gives top 516, with the combo at 538, the prefix
    // label at 572 and the prefix edit at 568.
    const int top = 340 + 88 * Port;
    // The id and prefix offsets are F[0]'s, like the component flags, with one byte per port for
    // the id and one prefix field per port. Each slot builds its card as port 0, while the master
    // id is MASTER_HSMC + Port and the picture frame moves right 58 pixels per port.
    return {.Key = kKeys[Port], .Label = kLabels[Port], .IdOffset = FLAG(nHSMCDaughterId) + Port,
            .PrefixOffset = FLAG(szHSMCPrefixName) + sizeof(FENNORAL_X2_FPGA::szHSMCPrefixName[0]) * Port,
            .MasterId = MASTER_HSMC + Port, .Kind = TSlotKind::Hsmc, .Port = 0, .IOStandard = IO_STD_2V5,
            .ListType = CONNECTOR_HSMC, .Check = TPrefixCheck::Hsmc, .Frame = Over(150 + 58 * Port, 232, 52, 20),
            .Picture = {Hsmc, kLabels[Port]}, .TitleName = kTitles[Port], .Title = kLabels[Port], .TitleLeft = 16,
            .TitleTop = top, .ComboLeft = 16, .ComboTop = top + 22, .ComboWidth = 210, .ImageLeft = 240,
            .ImageTop = top + 2, .PrefixLabelName = kPrefixLabels[Port], .PrefixLabelLeft = 16,
            .PrefixLabelTop = top + 56, .PrefixEdit = {116, top + 52, 110, 24}, .PrefixEditName = kEdits[Port]};
}
#undef FLAG

// The table is built during static initialization, in the order HSMC-A to HSMC-D, which is the
// page's top-to-bottom order.
const TSlotRow kSlots[] = {HsmcSlot(0), HsmcSlot(1), HsmcSlot(2), HsmcSlot(3)};

// The function-local static is built on the first call, and that call and later ones return the
// same object.
const TBoardPicture& Picture()
{
    // The parts list adds the two FPGAs and the power mark to the component and slot frames drawn
    // from the row tables.
    static const TBoardPicture picture = {
        .Resource = "FENNORAL_X2_400_BITMAP", .Title = "FENNORAL X2", .Mask = 0x3A2A52, .Width = 400,
        .Height = 285, .Outline = {2, 2, 396, 281}, .Left = 8, .Top = 40,
        .Parts = {{{100, 92, 70, 70}, {Fpga, "FPGA 1"}}, {{250, 92, 70, 70}, {Fpga, "FPGA 2"}},
                  {{372, 8, 20, 20}, {Power, "PWR"}}},
    };
    return picture;
}

// "LCD+Temperatur+EEPROM I2C Shared Bus" with the parts that use the bus.
std::string I2cBusName(const FENNORAL_X2_FPGA& E)
{
    // Parts are joined with "+" in the fixed order LCD, Temperatur, EEPROM. For example, with bLCD
    // = 1, bTemp = 0 and bEEPROM = 1, the name becomes "LCD+EEPROM I2C Shared Bus".
    std::string name;
    for (const auto& [used, part] : {std::pair{E.bLCD, "LCD"}, {E.bTemp, "Temperatur"}, {E.bEEPROM, "EEPROM"}}) {
        if (!used)
            continue;
        // The separator goes only between parts, so a single part gets none.
        if (!name.empty())
            name += "+";
        name += part;
    }
    return name + " I2C Shared Bus";
}
}  // namespace

// f selects the FPGA and indexes Config->F directly, so it must be 0 or 1.
void BuildFennoralX2Board(TMainBoard* pBoard, const FENNORAL_X2_CONFIG* Config, int f)
{
    const FENNORAL_X2_FPGA& E = Config->F[f];
    // The id is stored before the record's id and size are checked.
    pBoard->m_BoardId = MAINBOARD_FENNORAL_X2;
    ASSERT_ALWAYS(Config->BoardId == MAINBOARD_FENNORAL_X2);
    ASSERT_ALWAYS(Config->Size == sizeof(FENNORAL_X2_CONFIG));
    // Clearing first makes a second build for the other FPGA replace the connectors rather than
    // add to them.
    pBoard->ClearConnectors();

    SetStratixIvGxDevice(pBoard, Config->BoardType);  // another variant sets no device

    // The rows' flags are those of F[0]: read them from F[f].
    const uint8_t* element = reinterpret_cast<const uint8_t*>(Config) + FennoralX2Element(f);
    // The row keys passed to RowsFromTo below choose inclusive ranges in table order, so
    // reordering kComponents changes which rows each call adds.
    const std::span<const TComponentRow> rows = kComponents;
    // Adds OSC, Sma, LED, Button, Switch, Temp and Fan, each only if its flag in F[f] is set.
    AddComponentConnectors(pBoard, RowsFromTo(rows, "OSC", "Fan"), element, IO_STD_3V3_LVTTL);
    // The LCD and EEPROM rows have no connector of their own, so the character-LCD pins are added
    // here.
    if (E.bLCD || E.bEEPROM)
        pBoard->AddConnector(BuildComponentConnector("16x2 Character LCD", kLcd, IO_STD_3V3_LVTTL));
    // Added when any of the three parts is chosen, named after those parts by I2cBusName.
    if (E.bLCD || E.bTemp || E.bEEPROM)
        pBoard->AddConnector(BuildComponentConnector(I2cBusName(E), kI2c, IO_STD_3V3_LVTTL));
    // Adds USB, SDCARD, Ethernet, PCIe and FPGABridge.
    AddComponentConnectors(pBoard, RowsFromTo(rows, "USB", "FPGABridge"), element, IO_STD_3V3_LVTTL);
    if (E.bFlash || E.bSSRAM)
        pBoard->AddConnector(BuildComponentConnector("Flash and SRAM Address/Data Share Bus",
                                                     BoardPinTable(kShareBus).first(E.bFlash ? 3 : 2),
                                                     IO_STD_3V3_LVTTL));
    // The flash and SSRAM control groups come after their shared bus.
    AddComponentConnectors(pBoard, RowsFromTo(rows, "Flash", "SSRAM"), element, IO_STD_3V3_LVTTL);
    // bMax2 has no control on the page and must be 0 in the chosen FPGA's configuration.
    ASSERT_ALWAYS(!Config->F[f].bMax2);
    // The DDR3 row names its own standard, IO_STD_SSTL15_I, and its strobe and clock rows name the
    // differential one.
    AddComponentConnectors(pBoard, RowsFromTo(rows, "DDR3", "DDR3"), element, IO_STD_3V3_LVTTL);

    // The socket is built here from kDdr2Sodimm, not through the module entry that the DDR2 row
    // carries.
    if (E.bDDR2) {
        auto master = BuildMasterConnector("DDR2 SODIMM", "DDR2 SODIMM", CONNECTOR_DDR2_SODIMM, MASTER_DDR2_SODIMM,
                                           200, {kDdr2Sodimm});
        // 124 is the number of the socket's 200 positions that name an FPGA pin, so a table with a
        // position added or lost fails here.
        ASSERT_ALWAYS(master->GetActivePinCount() == 124);
        pBoard->AddConnector(std::move(master));
    }
    // AddCardMaster is called for every slot, whatever its daughter id, and anyHsmc records
    // whether any id is non-zero.
    bool anyHsmc = false;
    for (int i = 0; i < FENNORAL_X2_HSMC_NUM; ++i) {
        // 'A' + i gives the labels "HSMC-A" to "HSMC-D", matching kLabels in HsmcSlot.
        AddCardMaster(pBoard, E.nHSMCDaughterId[i], Format("HSMC-%c", 'A' + i).c_str(), CONNECTOR_HSMC,
                      MASTER_HSMC + i, 160, kHsmcHeaders[i]);
        anyHsmc = anyHsmc || E.nHSMCDaughterId[i] != 0;
    }
    if (anyHsmc)
        pBoard->AddConnector(BuildComponentConnector("HSMC I2C", kHsmcI2c, IO_STD_2V5));
}

// Both FPGAs share these rows; a caller reads them through F[f] by adding FennoralX2Element(f) to
// each offset.
std::span<const TComponentRow> FennoralX2Components() { return kComponents; }
std::span<const TSlotRow> FennoralX2Slots() { return kSlots; }
const TBoardPicture& FennoralX2Picture() { return Picture(); }

namespace {
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_FENNORAL_X2,
    .DisplayName = "Fennoral_X2 FPGA Board",
    .GlobalAssignments = NoGlobalAssignments,
    .Cards = {.XcvrIoStd = IO_STD_PCML_1V4, .GpioIoStd = IO_STD_PCIX_3V0},
});
}  // namespace
