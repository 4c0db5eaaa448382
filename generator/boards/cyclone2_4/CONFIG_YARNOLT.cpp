/*
 * Defines the Yarnolt board (Cyclone IV GX) from its YARNOLT_CONFIG record: pin tables with
 * per-row I/O standards, component rows, a GPIO and an HSMC slot, the picture, and the board's
 * settings-file and structural-code text. BuildYarnoltBoard copies the record into the board, then
 * adds connectors in a fixed order: the first 17 components, the flash and SSRAM shared bus, the
 * PCIe group, the remaining components, the GPIO and HSMC masters, and always the fan.
 * GlobalAssignmentsYarnolt later reads that stored copy, so it depends on the build having run
 * first. A registered description routes the settings and structural-code hooks to the two
 * TMainBoard members.
 */
#include "generator/boards/cyclone2_4/CONFIG_YARNOLT.h"

#include <cstddef>
#include <cstring>
#include <iterator>

#include "generator/boards/BoardPinTable.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "generator/core/SettingsLines.h"
#include "platform/base/Assert.h"
#include "platform/base/Format.h"

namespace {
// Short names for the direction values, so the rows below stay on one line.
constexpr uint8_t kIn = PIN_DIR_INPUT, kOut = PIN_DIR_OUTPUT, kInout = PIN_DIR_INOUT;

const BoardPinRow kClock[] = {
    {.Signal = "CLOCK_50", .Direction = kIn, .Locations = "AJ16", .ClockPeriod = 20, .Bank = "BANK 4"},
    {.Signal = "CLOCK2_50", .Direction = kIn, .Locations = "A15", .ClockPeriod = 20, .Bank = "BANK 7"},
    {.Signal = "CLOCK3_50", .Direction = kIn, .Locations = "V11", .ClockPeriod = 20, .IOStandard = IO_STD_2V5,
     .Bank = "BANK 3A"},
};

// The SMA clock input and output.
const BoardPinRow kSma[] = {
    {"SMA_CLKIN", kIn, "AK16"},
    {"SMA_CLKOUT", kOut, "AF25"},
};

// 18 red and 9 green LEDs make the 27 of the "LED x 27" caption; all are 2.5 V.
const BoardPinRow kLed[] = {
    RowOfStandard(IO_STD_2V5, "LEDR[0..17]", kOut,
                  "T23 T24 V27 W25 T21 T26 R25 T27 P25 R24 P21 N24 N21 M25 K24 L25 M21 M22"),
    RowOfStandard(IO_STD_2V5, "LEDG[0..8]", kOut, "AA25 AB25 F27 F26 W26 Y22 Y25 AA22 J25"),
};

// The four keys, at 2.5 V.
const BoardPinRow kKey[] = {
    RowOfStandard(IO_STD_2V5, "KEY[0..3]", kIn, "AA26 AE25 AF30 AE26"),
};

// Eighteen switches, at 2.5 V.
const BoardPinRow kSwitch[] = {
    RowOfStandard(IO_STD_2V5, "SW[0..17]", kIn,
                  "V28 U30 V21 C2 AB30 U21 T28 R30 P30 R29 R26 N26 M26 N25 J26 K25 C30 H25"),
};

// No decimal points.
const BoardPinRow kSeg7[] = {
    RowOfStandard(IO_STD_2V5, "HEX0[0..6]", kOut, "E15 E12 G11 F11 F16 D16 F14"),
    RowOfStandard(IO_STD_2V5, "HEX1[0..6]", kOut, "G14 B13 G13 F12 G12 J9 G10"),
    RowOfStandard(IO_STD_2V5, "HEX2[0..6]", kOut, "G8 G7 F7 AG30 F6 F4 F10"),
    RowOfStandard(IO_STD_2V5, "HEX3[0..6]", kOut, "D10 D7 E6 E4 E3 D5 D4"),
    RowOfStandard(IO_STD_2V5, "HEX4[0..6]", kOut, "A14 A13 C7 C6 C5 C4 C3"),
    RowOfStandard(IO_STD_2V5, "HEX5[0..6]", kOut, "D3 A10 A9 A7 A6 A11 B6"),
    RowOfStandard(IO_STD_2V5, "HEX6[0..6]", kOut, "B9 B10 C8 C9 D8 D9 E9"),
    RowOfStandard(IO_STD_2V5, "HEX7[0..6]", kOut, "E10 F8 F9 C10 C11 C12 D12"),
};

// The data and control lines take the default standard; only LCD_ON is 2.5 V.
const BoardPinRow kLcd[] = {
    {"LCD_DATA[0..7]", kInout, "AG4 AF3 AH3 AE5 AH2 AE3 AH4 AE4"},
    {"LCD_RW", kOut, "AJ3"},
    {"LCD_EN", kOut, "AF4"},
    {"LCD_RS", kOut, "AG3"},
    RowOfStandard(IO_STD_2V5, "LCD_ON", kOut, "AF27"),
};

// The UART with RTS and CTS handshake lines.
const BoardPinRow kRs232[] = {
    {"UART_TXD", kOut, "H24"},
    {"UART_RXD", kIn, "B27"},
    {"UART_RTS", kOut, "A29"},
    {"UART_CTS", kIn, "D26"},
};

// Four-bit SD mode plus a write-protect input.
const BoardPinRow kSdCard[] = {
    {"SD_CMD", kInout, "AF18"},
    {"SD_CLK", kOut, "AH25"},
    {"SD_WP_N", kIn, "AJ27"},
    {"SD_DAT[0..3]", kInout, "AH27 AJ28 AD24 AE18"},
};

// Eight bits for each color, plus sync, blank and pixel clock outputs.
const BoardPinRow kVga[] = {
    {"VGA_HS", kOut, "B24"},
    {"VGA_VS", kOut, "A24"},
    {"VGA_SYNC_N", kOut, "AH20"},
    {"VGA_CLK", kOut, "D27"},
    {"VGA_BLANK_N", kOut, "F25"},
    {"VGA_R[0..7]", kOut, "A17 C18 B18 A18 E18 E19 B19 C19"},
    {"VGA_G[0..7]", kOut, "D20 C20 A20 K19 A21 F21 A22 B22"},
    {"VGA_B[0..7]", kOut, "E24 C24 B25 C23 F24 A23 G25 C22"},
};

// This I2C bus has its own pins, apart from the TV decoder's I2C_SCLK and I2C_SDAT.
const BoardPinRow kEeprom[] = {
    {"EEP_I2C_SCLK", kOut, "AG27"},
    {"EEP_I2C_SDAT", kInout, "AG25"},
};

// One row per data bit, transmit and receive interleaved; every Ethernet pin is 2.5 V.
const BoardPinRow kEthernet[] = {
    RowOfStandard(IO_STD_2V5, "ENET_TX_DATA[0]", kOut, "B12"),
    RowOfStandard(IO_STD_2V5, "ENET_RX_DATA[0]", kIn, "F15"),
    RowOfStandard(IO_STD_2V5, "ENET_TX_DATA[1]", kOut, "E7"),
    RowOfStandard(IO_STD_2V5, "ENET_RX_DATA[1]", kIn, "E13"),
    RowOfStandard(IO_STD_2V5, "ENET_TX_DATA[2]", kOut, "C13"),
    RowOfStandard(IO_STD_2V5, "ENET_RX_DATA[2]", kIn, "A5"),
    RowOfStandard(IO_STD_2V5, "ENET_TX_DATA[3]", kOut, "D15"),
    RowOfStandard(IO_STD_2V5, "ENET_RX_DATA[3]", kIn, "B7"),
    RowOfStandard(IO_STD_2V5, "ENET_GTX_CLK", kOut, "A12"),
    RowOfStandard(IO_STD_2V5, "ENET_TX_EN", kOut, "D14"),
    RowOfStandard(IO_STD_2V5, "ENET_TX_ER", kOut, "D13"),
    RowOfStandard(IO_STD_2V5, "ENET_INT_N", kIn, "E16"),
    RowOfStandard(IO_STD_2V5, "ENET_RST_N", kOut, "C14"),
    RowOfStandard(IO_STD_2V5, "ENET_RX_DV", kIn, "A8"),
    RowOfStandard(IO_STD_2V5, "ENET_RX_ER", kIn, "D11"),
    RowOfStandard(IO_STD_2V5, "ENET_RX_COL", kIn, "G15"),
    RowOfStandard(IO_STD_2V5, "ENET_RX_CRS", kIn, "D6"),
    RowOfStandard(IO_STD_2V5, "ENET_RX_CLK", kIn, "L15"),
    RowOfStandard(IO_STD_2V5, "ENET_TX_CLK", kIn, "F13"),
    RowOfStandard(IO_STD_2V5, "ENET_MDC", kOut, "C16"),
    RowOfStandard(IO_STD_2V5, "ENET_MDIO", kInout, "C15"),
    RowOfStandard(IO_STD_2V5, "ENET_LINK100", kIn, "F5"),
};

// The decoder's group includes the I2C pair at C27 and G21, so ticking TvDecode claims them.
const BoardPinRow kTvDecoder[] = {
    {"TD_HS", kIn, "C28"},
    {"TD_VS", kIn, "E22"},
    {"TD_CLK27", kIn, "B15"},
    {"TD_RESET_N", kOut, "E25"},
    {"I2C_SCLK", kOut, "C27"},
    {"I2C_SDAT", kInout, "G21"},
    {"TD_DATA[0..7]", kIn, "C17 D17 A16 B16 G18 G17 K18 K17"},
};

// The infrared receiver's single input.
const BoardPinRow kIr[] = {
    {"IRDA_RXD", kIn, "AH28"},
};

// A 32-bit SDRAM: 32 data lines, four byte masks and a 13-bit address.
const BoardPinRow kSdram[] = {
    {"DRAM_BA[0..1]", kOut, "AH5 AG6"},
    {"DRAM_DQM[0..3]", kOut, "AF10 AB14 AH15 AH10"},
    {"DRAM_RAS_N", kOut, "AK4"},
    {"DRAM_CAS_N", kOut, "AJ4"},
    {"DRAM_CKE", kOut, "AD6"},
    {"DRAM_CLK", kOut, "AE6"},
    {"DRAM_WE_N", kOut, "AK3"},
    {"DRAM_CS_N", kOut, "AG5"},
    {"DRAM_DQ[0..31]", kInout,
     "AD10 AD9 AE9 AE8 AE7 AF7 AF6 AF9 AB13 AF13 AF12 AG9 AA13 AB11 AA12 AA15 "
     "AH11 AG11 AH12 AG12 AH13 AG13 AG14 AH14 AH9 AK8 AG10 AK7 AH7 AK6 AJ6 AK5"},
    {"DRAM_ADDR[0..12]", kOut, "AG7 AJ7 AG8 AH8 AE16 AF16 AE14 AE15 AE13 AE12 AH6 AE11 AE10"},
};

// The SSRAM's control lines only; its address and data come from kSharedBus.
const BoardPinRow kSsram[] = {
    {"SSRAM0_CE_N", kOut, "AJ21"},
    {"SSRAM1_CE_N", kOut, "AG23"},
    {"SSRAM_ADSC_N", kOut, "AK25"},
    {"SSRAM_ADSP_N", kOut, "AJ25"},
    {"SSRAM_ADV_N", kOut, "AH26"},
    {"SSRAM_BE[0..3]", kOut, "AF22 AK22 AJ22 AF21"},
    {"SSRAM_CLK", kOut, "AF24"},
    {"SSRAM_GW_N", kOut, "AK23"},
    {"SSRAM_OE_N", kOut, "AG24"},
    {"SSRAM_WE_N", kOut, "AK24"},
};

// The flash's control lines only; like the SSRAM it uses kSharedBus for address and data.
const BoardPinRow kFlash[] = {
    {"FL_CE_N", kOut, "AG19"},
    {"FL_OE_N", kOut, "AJ19"},
    {"FL_RESET_N", kOut, "AG18"},
    {"FL_RY", kIn, "AF19"},
    {"FL_WE_N", kOut, "AG17"},
    {"FL_WP_N", kOut, "AK18"},
};

// The bus starts at bit 1: FS_ADDR[0] reaches no FPGA pin.
const BoardPinRow kSharedBus[] = {
    {"FS_ADDR[1..26]", kOut,
     "AB22 AH19 AK19 AJ18 AA18 AH18 AK17 Y20 AK21 AH21 AG21 AG22 AD22 AE24 AD23 AB21 AH17 AE17 AG20 AK20 AE19 "
     "AA16 AF15 AG15 Y17 AB16"},
    {"FS_DQ[0..31]", kInout,
     "AK29 AE23 AH24 AH23 AA21 AE20 Y19 AA17 AB17 Y18 AA20 AE21 AH22 AJ24 AE22 AK28 "
     "AK9 AJ10 AK11 AK12 AJ13 AK15 AC16 AH16 AG16 AD16 AJ15 AK14 AK13 AJ12 AK10 AJ9"},
};

// The PCIe group: its first three rows with the soft IP, all with the hard
// IP's transceiver lanes.
const BoardPinRow kPcie[] = {
    RowOfStandard(IO_STD_HCSL, "PCIE_REFCLK_P", kIn, "V15"),
    RowOfStandard(IO_STD_2V5, "PCIE_WAKE_N", kOut, "C29"),
    RowOfStandard(IO_STD_2V5, "PCIE_PERST_N", kIn, "A4"),
    RowOfStandard(IO_STD_PCML_1V5, "PCIE_TX_P[0]", kOut, "AB4"),
    RowOfStandard(IO_STD_PCML_1V5, "PCIE_RX_P[0]", kIn, "AC2"),
    RowOfStandard(IO_STD_PCML_1V5, "PCIE_TX_P[1]", kOut, "Y4"),
    RowOfStandard(IO_STD_PCML_1V5, "PCIE_RX_P[1]", kIn, "AA2"),
};
// The number of leading kPcie rows used when only the soft IP is ticked: REFCLK, WAKE_N and
// PERST_N.
constexpr std::size_t kPcieWithoutLanes = 3;

// The accelerometer's I2C pair and its 2.5-V interrupt input.
const BoardPinRow kGSensor[] = {
    {"G_SENSOR_SDAT", kInout, "AK26"},
    {"G_SENSOR_SCLK", kOut, "AK27"},
    RowOfStandard(IO_STD_2V5, "G_SENSOR_INT1", kIn, "AC30"),
};

// Not tied to any check box: BuildYarnoltBoard adds this connector for every record.
const BoardPinRow kFan[] = {
    RowOfStandard(IO_STD_2V5, "FAN_CTRL", kInout, "AF28"),
};

using R = YARNOLT_CONFIG;
using enum TPartKind;

// Check-box places: two columns, one row every 26 pixels.
constexpr int kLeft = 16, kRight = 184;
// Boxes are placed 24 pixels apart from 96: Row(0) is 96, Row(3) is 168, Row(9) is 312.
constexpr int Row(int n) { return 96 + 24 * n; }

// The components in the order of their connectors. The flash and SSRAM bus
// and the PCIe group (either PCIe box) follow the flash (kBeforeSharedBus
// rows); the PCIe rows add nothing of their own.
constexpr std::size_t kBeforeSharedBus = 17;
// Counting from OSC, Flash is the 17th row, which is why kBeforeSharedBus is 17. The two PCIe rows
// default to 0 (unticked) while all others default to 1, and they name no connector or pins;
// PCIeSoftIP also has no picture. Box positions use kLeft or kRight and Row(n) and do not follow
// the row order.
const TComponentRow kComponents[] = {
    {"OSC", "CLOCK", offsetof(R, bOSC), 1, kLeft, Row(0), {{154, 228, 22, 18}}, {Osc}, "CLOCK", kClock},
    {"Sma", "SMA", offsetof(R, bSma), 1, kLeft, Row(7), {{234, 46, 38, 20}}, {Sma, "SMA"}, "SMA", kSma},
    // The ninth green LED sits apart from the others, by the 7-segment digits.
    {.Key = "LED", .Caption = "LED x 27", .Flag = offsetof(R, bLED), .Default = 1, .BoxLeft = kRight,
     .BoxTop = Row(0), .Frames = {{24, 156, 142, 14}}, .Picture = {Leds, "", 26}, .Connector = "LED (High Active)",
     .Pins = kLed, .NamedFrames = {{"ShapeLEDG8", {140, 128, 16, 16}, {Leds, "", 1}}}},
    {"Button", "KEY x 4", offsetof(R, bButton), 1, kRight, Row(1), {{24, 206, 72, 26}}, {Keys, "KEY", 4},
     "KEY (Active Low)", kKey},
    {"Switch", "Switch x 18", offsetof(R, bSwitch), 1, kLeft, Row(2), {{24, 176, 152, 22}}, {Switches, "", 18}, "SW",
     kSwitch},
    {"Seg7", "7-Segment x 8", offsetof(R, bSeg7), 1, kLeft, Row(1), {{24, 122, 112, 28}}, {Seg7, "", 8},
     "SEG7 (Low Active)", kSeg7},
    {"LCD", "LCD", offsetof(R, bLCD), 1, kLeft, Row(4), {{24, 78, 104, 38}}, {Lcd}, "LCD", kLcd},
    {"RS232", "RS-232", offsetof(R, bRS232), 1, kRight, Row(5), {{152, 44, 44, 30}}, {Vga, "RS-232"}, "RS232",
     kRs232},
    {"SDCARD", "SD CARD", offsetof(R, bSdCard), 1, kLeft, Row(3), {{320, 160, 38, 36}}, {SdCard, "SD"}, "SDCARD",
     kSdCard},
    {"VGA", "VGA", offsetof(R, bVGA), 1, kRight, Row(3), {{100, 44, 48, 30}}, {Vga, "VGA"}, "VGA", kVga},
    {"EEPROM", "EEPROM, 32Kb", offsetof(R, bEEPROM), 1, kRight, Row(2), {{320, 90, 40, 22}}, {Chip, "EEPROM"},
     "I2C for EEPROM (I2C ADDRESS W/R = 0xA0/0xA1)", kEeprom},
    {"Ethernet", "Ethernet", offsetof(R, bEthernet), 1, kLeft, Row(8), {{60, 44, 36, 30}}, {Ethernet, "ETH"},
     "Ethernet", kEthernet},
    {"TvDecode", "TV Decoder", offsetof(R, bTvDecode), 1, kRight, Row(8), {{200, 44, 30, 30}}, {Jack, "TV"},
     "TV Decoder (I2C ADDRESS W/R = 0x40/0x41)", kTvDecoder},
    {"IR", "IR Receiver", offsetof(R, bIR), 1, kRight, Row(7), {{276, 46, 24, 20}}, {Chip, "IR"}, "IR Receiver",
     kIr},
    {"SDRAM", "SDRAM, 128MB", offsetof(R, bSDRAM), 1, kRight, Row(4), {{266, 90, 52, 30}}, {Chip, "SDRAM"}, "SDRAM",
     kSdram},
    {"SSRAM", "SSRAM", offsetof(R, bSSRAM), 1, kRight, Row(6), {{266, 126, 52, 30}}, {Chip, "SSRAM"}, "SSRAM",
     kSsram},
    {"Flash", "FLASH, 64MB", offsetof(R, bFlash), 1, kLeft, Row(5), {{266, 162, 52, 30}}, {Chip, "FLASH"}, "Flash",
     kFlash},
    {"PCIeHardIP", "PCIe Hard IP", offsetof(R, bPCIeHardIP), 0, kLeft, Row(9), {{44, 314, 158, 22}},
     {Fmc, "PCIe"}},
    {"PCIeSoftIP", "PCIe Soft IP", offsetof(R, bPCIeSoftIP), 0, kRight, Row(9), {{39, 309, 168, 32}}},
    {"Accelerometer", "Accelerometer", offsetof(R, bAccelerometer), 1, kLeft, Row(6), {{320, 120, 32, 32}},
     {Chip, "ACC"}, "G-Sensor", kGSensor},
};

// The HSMC slot uses 2.5 V, checks its prefix as an HSMC prefix and defaults it to "HSMC_" for
// DAUGHTER_HSMC_DEFAULT cards; GlobalAssignmentsYarnolt falls back to the same "HSMC_" when the
// stored prefix is empty.
const TSlotRow kSlots[] = {
    SlotControlsAt({.Key = "Gpio", .Label = "GPIO", .IdOffset = offsetof(R, nGpioDaughterId),
                    .PrefixOffset = offsetof(R, szGpioPrefixName), .MasterId = MASTER_GPIO_0,
                    .ListType = CONNECTOR_GPIO40, .Frame = {378, 84, 22, 158}, .Picture = {Gpio, "GPIO"},
                    .TitleName = "Label1", .Title = "GPIO Header", .PrefixLabelName = "Label4"},
                   344),
    SlotControlsAt({.Key = "HSMC", .Label = "HSMC", .IdOffset = offsetof(R, nHSMCDaughterId),
                    .PrefixOffset = offsetof(R, szHSMCPrefixName), .MasterId = MASTER_HSMC, .Kind = TSlotKind::Hsmc,
                    .IOStandard = IO_STD_2V5, .ListType = CONNECTOR_HSMC, .Check = TPrefixCheck::Hsmc,
                    .Frame = {224, 298, 158, 28}, .Picture = {Hsmc, "HSMC"}, .TitleName = "Label2", .Title = "HSMC",
                    .PrefixLabelName = "Label5", .DefaultPrefix = "HSMC_",
                    .DefaultPrefixCards = {DAUGHTER_HSMC_DEFAULT}},
                   448),
};

// The same once-built picture as on the other boards, here with a mark as well as parts.
const TBoardPicture& Picture()
{
    // Initialized on the first call only; later calls return the same object.
    static const TBoardPicture picture = {
        .Resource = "YARNOLT_BITMAP", .Title = "YARNOLT", .Mask = 0x1C5096, .Width = 400, .Height = 313,
        .Outline = {2, 2, 396, 309}, .Left = 8, .Top = 40,
        .Parts = {{{170, 110, 76, 76}, {Fpga, "FPGA"}}, {{10, 8, 16, 20}, {Power, "PWR"}},
                  {{32, 8, 18, 20}, {Usb, "USB"}}},
        // The ninth green LED belongs to the LED row.
        .Marks = {{"Shape1", {147, 144, 2, 12}}},
    };
    // The reference stays valid because the object is a function-local static.
    return picture;
}

// FPGA locations of the header's positions 1 to 40 (11, 12, 29 and 30 carry
// power and ground) and of the HSMC connector's positions 1 to 160.
const char kGpioHeader[] =
    "G16 F17 D18 F18 D19 K21 F19 K22 B21 C21 - - D22 D21 D23 D24 B28 C25 C26 D28 "
    "D25 F20 E21 F23 G20 F22 G22 G24 - - G23 A25 A26 A19 A28 A27 B30 AG28 AG26 Y21";
// Space-separated locations of positions 1 to 160, "-" where the position has no FPGA location;
// the end-of-line comments give the position range of each piece.
const char kHsmc[] =
    "- - - - - - - - - - - - - - - - - - - - "                                             // 1-20
    "- - - - - - - - - - - - AD25 AD26 - - - - G6 K15 "                                   // 21-40
    "AC25 E27 AB26 E28 - - J28 G26 H28 G27 - - F28 G28 F29 G29 - - D29 J27 "              // 41-60
    "D30 H27 - - F30 K28 E30 K29 - - H30 L27 G30 L28 - - J29 M27 J30 M28 "                // 61-80
    "- - K26 N29 K27 N30 - - L30 P27 K30 P28 - - AB27 V29 AB28 V30 - - "                  // 81-100
    "U25 R27 T25 R28 - - N27 U27 N28 U28 - - V25 W27 V26 W28 - - AA30 W29 "               // 101-120
    "Y30 W30 - - AC27 M29 AC28 M30 - - AD29 AA27 AD30 Y27 - - AE29 AB29 AE30 AA29 "       // 121-140
    "- - AJ30 AD27 AH30 AD28 - - AH29 AE27 AG29 AE28 - - AA28 T29 Y28 T30 - -";           // 141-160
// Position 40 is an input-only FPGA pin.
const FixedPosition kHsmcInputOnly[] = {
    {40, PIN_DIR_INPUT, IO_STD_2V5},
};
}  // namespace

// Builds in a fixed order, so the connectors appear in the same sequence as the check boxes'
// groups: components up to Flash, shared bus, PCIe, the rest, both masters, and the fan last.
void BuildYarnoltBoard(TMainBoard* pBoard, const YARNOLT_CONFIG& Config)
{
    // Stores the record before the checks; GlobalAssignmentsYarnolt reads flags, the HSMC id and
    // its prefix from this copy, not from the page.
    pBoard->m_YarnoltConfig = Config;
    pBoard->m_BoardId = MAINBOARD_YARNOLT;
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_YARNOLT);
    ASSERT_ALWAYS(Config.Size == sizeof(YARNOLT_CONFIG));
    pBoard->ClearConnectors();

    pBoard->m_Family = "Cyclone IV GX";
    pBoard->m_Device = "EP4CGX150DF31C7";
    pBoard->m_nPinCount = 896;
    pBoard->m_Package = "FBGA";
    pBoard->m_nSpeedGrade = 7;

    // Viewing kComponents as a span lets the rows be split at kBeforeSharedBus into two calls,
    // with the extra connectors in between.
    const std::span<const TComponentRow> rows = kComponents;
    AddComponentConnectors(pBoard, rows.first(kBeforeSharedBus), &Config, IO_STD_3V3_LVTTL);
    // Added once whenever either memory is ticked: flash alone, SSRAM alone or both give the same
    // single shared-bus connector.
    if (Config.bFlash || Config.bSSRAM)
        pBoard->AddConnector(
            BuildComponentConnector("Data and Address bus shared by Flash & SSRAM", kSharedBus, IO_STD_3V3_LVTTL));
    // With the hard IP ticked all seven rows are used, including the four transceiver lanes; with
    // only the soft IP the first kPcieWithoutLanes, that is 3 rows. Both ticked gives all seven.
    if (Config.bPCIeHardIP || Config.bPCIeSoftIP)
        pBoard->AddConnector(BuildComponentConnector(
            "PCIe", BoardPinTable(kPcie).first(Config.bPCIeHardIP ? std::size(kPcie) : kPcieWithoutLanes),
            IO_STD_3V3_LVTTL));
    // Adds the rows from PCIeHardIP on; the PCIe rows name no connector, and the header comment
    // says they add nothing, so in practice this adds the accelerometer.
    AddComponentConnectors(pBoard, rows.subspan(kBeforeSharedBus), &Config, IO_STD_3V3_LVTTL);

    // The GPIO id goes in unchanged, with GPIO_PIN_NUM positions read from kGpioHeader.
    AddCardMaster(pBoard, Config.nGpioDaughterId, "GPIO", CONNECTOR_GPIO40, MASTER_GPIO_0, GPIO_PIN_NUM, kGpioHeader);
    // All 160 positions, with kHsmcInputOnly making position 40 a 2.5-V input.
    AddCardMaster(pBoard, Config.nHSMCDaughterId, "HSMC", CONNECTOR_HSMC, MASTER_HSMC, 160, kHsmc, kHsmcInputOnly);

    // Added for every record, matching the fixed FAN_CTRL lines emitted below.
    pBoard->AddConnector(BuildComponentConnector("Fan Control", kFan, IO_STD_3V3_LVTTL));
}

std::span<const TComponentRow> YarnoltComponents() { return kComponents; }
std::span<const TSlotRow> YarnoltSlots() { return kSlots; }
const TBoardPicture& YarnoltPicture() { return Picture(); }

// Reads m_YarnoltConfig, so it depends on BuildYarnoltBoard having stored the record.
void TMainBoard::GlobalAssignmentsYarnolt(std::string& Text)
{
    using namespace SettingsLines;
    const YARNOLT_CONFIG& Config = m_YarnoltConfig;
    // AE7 is DRAM_DQ[4] in kSdram, so this line is added when the SDRAM group, or anything else at
    // AE7, uses that pin.
    if (IsPinLocationUsed("AE7"))
        Text += Nceo();
    // kSharedBus begins at FS_ADDR[1], so bit 0 is declared a virtual pin here, only when Flash is
    // ticked.
    if (Config.bFlash)
        Text += "set_instance_assignment -name VIRTUAL_PIN ON -to FS_ADDR[0]\r\n";
    // With any other HSMC id, including 0 (no card), nothing below is written.
    if (Config.nHSMCDaughterId != 4)  // the HSMC LVDS card
        return;
    // The note is framed by a banner line above and below.
    Text += Banner() +
            "# When Yarnolt HSMC is configued as LVDS, configure the following pins to avoid compile error.\r\n" +
            Banner();
    // Each loop bound matches its table: KEY 0 to 3, SW 0 to 17, LEDG 0 to 8 and LEDR 0 to 17.
    // Every fixed-board signal given a toggle rate here is one the tables above put at 2.5 V.
    if (Config.bButton)
        for (int i = 0; i <= 3; i++)
            Text += ToggleRate(Format("KEY[%d]", i));
    if (Config.bSwitch)
        for (int i = 0; i <= 17; i++)
            Text += ToggleRate(Format("SW[%d]", i));
    if (Config.bLED) {
        for (int i = 0; i <= 8; i++)
            Text += ToggleRate(Format(" LEDG[%d]", i));
        for (int i = 0; i <= 17; i++)
            Text += ToggleRate(Format(" LEDR[%d]", i));
    }
    // Only one segment, HEX2[3], is listed, not the whole display.
    if (Config.bSeg7)
        Text += ToggleRate("HEX2[3]");
    if (Config.bLCD)
        Text += ToggleRate("LCD_ON");
    if (Config.bAccelerometer)
        Text += ToggleRate("G_SENSOR_INT1");
    if (Config.bPCIeHardIP || Config.bPCIeSoftIP)
        Text += ToggleRate("PCIE_WAKE_N");
    // strnlen stops at the array size, so a prefix filling all 128 bytes without a terminating NUL
    // is still read within bounds.
    const std::string Prefix(Config.szHSMCPrefixName, strnlen(Config.szHSMCPrefixName, sizeof Config.szHSMCPrefixName));
    // An empty prefix becomes "HSMC_", so the next lines give HSMC_D[1] and HSMC_D[3]; a prefix
    // "X_" gives X_D[1] and X_D[3].
    const std::string Base = Prefix.empty() ? std::string("HSMC_") : Prefix;
    Text += ToggleRate(Base + "D[1]");
    Text += ToggleRate(Base + "D[3]");
    // Always added once a card id of 4 is present, since the fan connector is part of every build.
    Text += ToggleRate("FAN_CTRL");
}

// Replaces Text rather than appending: the result is a heading line naming "FAN Control", the
// assignment of high impedance to FAN_CTRL, and two line ends.
void TMainBoard::StructuralCodeYarnolt(std::string& Text)
{
    ASSERT_ALWAYS(m_BoardId == MAINBOARD_YARNOLT);
    Text = Format("\r\n\t//////////// %s //////////\r\n", "FAN Control");
    Text += "assign FAN_CTRL = 1'bz; // turn on FAN";
    Text += "\r\n";
    Text += "\r\n";
}

namespace {
// Registered during static initialization; the two lambdas forward to the member functions above,
// and the bool itself is not read.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_YARNOLT,
    .DisplayName = "Yarnolt Board",
    .GlobalAssignments = [](TMainBoard& Board, std::string& Text) { Board.GlobalAssignmentsYarnolt(Text); },
    .Cards = {.UpperCaseHsmc = true},
    .StructuralCode = [](TMainBoard& Board, std::string& Text) { Board.StructuralCodeYarnolt(Text); },
});
}  // namespace
