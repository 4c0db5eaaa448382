/*
 * Describes the Yselmar board for the generator: fixed pin tables for each component group, the
 * rows the configuration page shows, and the board picture. The page's rows point into a
 * YSELMAR_CONFIG through byte offsets, so the check boxes and combos edit the same record that
 * BuildYselmarBoard later reads. BuildYselmarBoard checks that the record belongs to this board
 * and has this size, sets the device data, and adds one connector for each group whose condition
 * holds. The groups follow the order of its table. The oscillator rows and the picture are built
 * on first use, and the board description is registered while the program's statics are
 * initialized.
 */
#include "generator/boards/stratix5/CONFIG_YSELMAR.h"

#include <utility>
#include <vector>

#include "generator/boards/BoardPinTable.h"
#include "generator/core/BoardDescription.h"
#include "platform/base/Assert.h"

namespace {
using R = YSELMAR_CONFIG;
using enum TPartKind;

// ------------------------------------------------------------ pin tables

const BoardPinRow kKey[] = {
    {"BUTTON[0..3]", PIN_DIR_INPUT, "AJ13 AE13 BB15 AR9", nullptr, 0, IO_STD_1V5},
    {"CPU_RESET_n", PIN_DIR_INPUT, "AP24", nullptr, 0, IO_STD_1V8},
};
// The five 50 MHz clock inputs, which carry their frequency text in the fourth field. They become
// the CLOCK connector while bOSC is set.
const BoardPinRow kClock[] = {
    {"CLK_50_B2J", PIN_DIR_INPUT, "W36", "50.0 MHz", 0, IO_STD_1V8},
    {"CLK_50_B2L", PIN_DIR_INPUT, "H32", "50.0 MHz", 0, IO_STD_1V8},
    {"CLK_50_B3D", PIN_DIR_INPUT, "AN7", "50.0 MHz", 0, IO_STD_1V8},
    {"CLK_50_B3F", PIN_DIR_INPUT, "G12", "50.0 MHz", 0, IO_STD_1V8},
    {"CLK_50_B3H", PIN_DIR_INPUT, "D21", "50.0 MHz", 0, IO_STD_1V8},
};
// A name such as "DDR3A_A[0..15]" takes one space-separated pin per bit, listed from the lowest
// index up. The adjacent string literals join into one string, so the address row lists 13 + 3 =
// 16 pins. The reference clock's 266.667 MHz text matches the "266.667" item of the first Si5340B
// combo.
const BoardPinRow kDdr3A[] = {
    {"DDR3A_A[0..15]", PIN_DIR_OUTPUT,
     "AW34 AY34 AV31 AW31 BA37 BB37 AY36 AY37 AY32 AY33 AW35 AW36 AU34 " "AT31 AT32 AU32", nullptr, 0, IO_STD_SSTL15_I},
    {"DDR3A_BA[0..2]", PIN_DIR_OUTPUT, "AR32 AP33 AR33", nullptr, 0, IO_STD_SSTL15_I},
    {"DDR3A_CAS_n", PIN_DIR_OUTPUT, "AR31", nullptr, 0, IO_STD_SSTL15_I},
    {"DDR3A_CK[0..1]", PIN_DIR_OUTPUT, "BA34 BA35", nullptr, 0, IO_STD_DIFF_SSTL15_I},
    {"DDR3A_CKE[0..1]", PIN_DIR_OUTPUT, "BD33 BD34", nullptr, 0, IO_STD_SSTL15_I},
    {"DDR3A_CK_n[0..1]", PIN_DIR_OUTPUT, "BB35 BA36", nullptr, 0, IO_STD_DIFF_SSTL15_I},
    {"DDR3A_CS_n[0..1]", PIN_DIR_OUTPUT, "BB33 BB34", nullptr, 0, IO_STD_SSTL15_I},
    {"DDR3A_DM[0..7]", PIN_DIR_OUTPUT, "AN33 AP35 AT37 AP36 AP30 BA31 BD31 AU30", nullptr, 0, IO_STD_SSTL15_I},
    {"DDR3A_DQ[0..63]", PIN_DIR_INOUT,
     "AN31 AP31 AM32 AJ33 AN32 AL31 AK33 AM33 AN35 AP34 AM35 AL35 AM37 AT34 AL36 AK36 AU35 AT36 AU37 "
     "AV37 AV35 AV36 AT39 AU39 AR36 AN36 AN38 AN37 AM38 AM39 AR37 AR39 AL30 AM30 AP28 AN28 AN30 AN27 "
     "AM28 AM29 BB32 BA32 BB30 BC31 AY29 AY31 AW29 AW28 BC30 BD30 BB29 BB28 BD28 BD29 BC27 BB27 AT27 "
     "AU27 AT30 AR28 AU29 AV28 AT29 AR27", nullptr, 0, IO_STD_SSTL15_I},
    {"DDR3A_DQS[0..7]", PIN_DIR_INOUT, "AK32 AL34 AU38 AP38 AP29 BA29 BA26 AV30", nullptr, 0, IO_STD_DIFF_SSTL15_I},
    {"DDR3A_DQS_n[0..7]", PIN_DIR_INOUT, "AK31 AM34 AV38 AR38 AR29 BA30 BA27 AW30", nullptr, 0, IO_STD_DIFF_SSTL15_I},
    {"DDR3A_EVENT_n", PIN_DIR_INPUT, "AR34", nullptr, 0, IO_STD_1V5},
    {"DDR3A_ODT[0..1]", PIN_DIR_OUTPUT, "BC32 BC33", nullptr, 0, IO_STD_SSTL15_I},
    {"DDR3A_RAS_n", PIN_DIR_OUTPUT, "AV32", nullptr, 0, IO_STD_SSTL15_I},
    {"DDR3A_REFCLK_p", PIN_DIR_INPUT, "AV33", "266.667 MHz", 0, IO_STD_LVDS},
    {"DDR3A_RESET_n", PIN_DIR_OUTPUT, "BD35", nullptr, 0, IO_STD_SSTL15_I},
    {"DDR3A_SCL", PIN_DIR_OUTPUT, "AT35", nullptr, 0, IO_STD_1V5},
    {"DDR3A_SDA", PIN_DIR_INOUT, "AL32", nullptr, 0, IO_STD_1V5},
    {"DDR3A_WE_n", PIN_DIR_OUTPUT, "BC35", nullptr, 0, IO_STD_SSTL15_I},
};
// Has the same signal set and standards as kDdr3A, for the second SODIMM. It becomes the DDR3B
// connector while bDDR3_1 is set.
const BoardPinRow kDdr3B[] = {
    {"DDR3B_A[0..15]", PIN_DIR_OUTPUT,
     "AW15 AW14 AW13 AY13 AY14 BA14 BA12 BB12 AU13 AV13 AY11 BA11 AK14 " "AM13 AN13 AL14", nullptr, 0, IO_STD_SSTL15_I},
    {"DDR3B_BA[0..2]", PIN_DIR_OUTPUT, "AU14 AP13 AR13", nullptr, 0, IO_STD_SSTL15_I},
    {"DDR3B_CAS_n", PIN_DIR_OUTPUT, "AT14", nullptr, 0, IO_STD_SSTL15_I},
    {"DDR3B_CK[0..1]", PIN_DIR_OUTPUT, "BA10 BB9", nullptr, 0, IO_STD_DIFF_SSTL15_I},
    {"DDR3B_CKE[0..1]", PIN_DIR_OUTPUT, "BC10 BD10", nullptr, 0, IO_STD_SSTL15_I},
    {"DDR3B_CK_n[0..1]", PIN_DIR_OUTPUT, "BB10 BB8", nullptr, 0, IO_STD_DIFF_SSTL15_I},
    {"DDR3B_CS_n[0..1]", PIN_DIR_OUTPUT, "BC13 BC12", nullptr, 0, IO_STD_SSTL15_I},
    {"DDR3B_DM[0..7]", PIN_DIR_OUTPUT, "AT19 AY18 BC17 AV11 AN10 AL12 AU17 AF14", nullptr, 0, IO_STD_SSTL15_I},
    {"DDR3B_DQ[0..63]", PIN_DIR_INOUT,
     "AR19 AU19 AP19 AM19 AM20 AR18 AM18 AM17 AY17 BA17 AY16 AV15 AW18 AV17 AW16 AU15 BB17 BD16 BD15 "
     "BC15 BD18 BC18 BC16 BB18 AU12 AV12 AY9 BA9 AY12 AW8 AV10 AY8 AU8 AV8 AU9 AT6 AU7 AT7 AT9 AP10 "
     "AK12 AK13 AG13 AH13 AM12 AN12 AF12 AE12 AM15 AN15 AN16 AR16 AP15 AT17 AN17 AR17 AC11 AC12 AB13 "
     "AD13 AE14 AG14 AB14 AD14", nullptr, 0, IO_STD_SSTL15_I},
    {"DDR3B_DQS[0..7]", PIN_DIR_INOUT, "AV18 BA15 BD13 AW10 AV7 AG12 AT15 AC13", nullptr, 0, IO_STD_DIFF_SSTL15_I},
    {"DDR3B_DQS_n[0..7]", PIN_DIR_INOUT, "AU18 BA16 BD14 AW9 AV6 AH12 AT16 AB12", nullptr, 0, IO_STD_DIFF_SSTL15_I},
    {"DDR3B_EVENT_n", PIN_DIR_INPUT, "AP18", nullptr, 0, IO_STD_1V5},
    {"DDR3B_ODT[0..1]", PIN_DIR_OUTPUT, "BC11 BD11", nullptr, 0, IO_STD_SSTL15_I},
    {"DDR3B_RAS_n", PIN_DIR_OUTPUT, "AM14", nullptr, 0, IO_STD_SSTL15_I},
    {"DDR3B_REFCLK_p", PIN_DIR_INPUT, "AP14", "266.667 MHz", 0, IO_STD_LVDS},
    {"DDR3B_RESET_n", PIN_DIR_OUTPUT, "BB13", nullptr, 0, IO_STD_SSTL15_I},
    {"DDR3B_SCL", PIN_DIR_OUTPUT, "AP16", nullptr, 0, IO_STD_1V5},
    {"DDR3B_SDA", PIN_DIR_INOUT, "AW11", nullptr, 0, IO_STD_1V5},
    {"DDR3B_WE_n", PIN_DIR_OUTPUT, "BB14", nullptr, 0, IO_STD_SSTL15_I},
};
// Alert and I2C pins of the fan control. They are added while bFan is set.
const BoardPinRow kFan[] = {
    {"FAN_ALERT_n", PIN_DIR_INPUT, "AG34", nullptr, 0, IO_STD_1V5},
    {"FAN_I2C_SCL", PIN_DIR_OUTPUT, "AH32", nullptr, 0, IO_STD_1V5},
    {"FAN_I2C_SDA", PIN_DIR_INOUT, "AH33", nullptr, 0, IO_STD_1V5},
};
// The address bus starts at index 1, so "FLASH_A[1..26]" lists 26 pins. Data has 32 pins, and chip
// enable and ready/busy each have two.
const BoardPinRow kFlash[] = {
    {"FLASH_A[1..26]", PIN_DIR_OUTPUT,
     "K11 J11 F6 F7 H7 G7 J10 H10 G9 G8 J8 H8 H6 J18 C16 C17 B17 B18 E18 D18 A16 A17 A15 A14 B15 B14",
     nullptr, 0, IO_STD_1V8},
    {"FLASH_ADV_n", PIN_DIR_OUTPUT, "N17", nullptr, 0, IO_STD_1V8},
    {"FLASH_CE_n[0..1]", PIN_DIR_OUTPUT, "P15 N16", nullptr, 0, IO_STD_1V8},
    {"FLASH_CLK", PIN_DIR_OUTPUT, "T9", nullptr, 0, IO_STD_1V8},
    {"FLASH_D[0..31]", PIN_DIR_INOUT,
     "B34 B35 C35 C36 C32 C33 A34 A35 B33 B32 A32 A31 C25 C26 E24 B24 H36 H35 K33 J33 K34 J34 J38 J39 "
     "H37 H38 J35 J36 AB32 AA31 Y31 AA32", nullptr, 0, IO_STD_1V8},
    {"FLASH_OE_n", PIN_DIR_INOUT, "U12", nullptr, 0, IO_STD_1V8},
    {"FLASH_RDY_BSY_n[0..1]", PIN_DIR_INPUT, "H26 L36", nullptr, 0, IO_STD_1V8},
    {"FLASH_RESET_n", PIN_DIR_OUTPUT, "U10", nullptr, 0, IO_STD_1V8},
    {"FLASH_WE_n", PIN_DIR_OUTPUT, "T12", nullptr, 0, IO_STD_1V8},
};
// Two digits, each with seven segment pins plus a decimal point. This matches the "7-Segment x 2"
// row.
const BoardPinRow kSeg7[] = {
    {"HEX0_D[0..6]", PIN_DIR_OUTPUT, "AN11 AP11 AR11 AT11 AR12 AT12 AT10", nullptr, 0, IO_STD_1V5},
    {"HEX0_DP", PIN_DIR_OUTPUT, "AU10", nullptr, 0, IO_STD_1V5},
    {"HEX1_D[0..6]", PIN_DIR_OUTPUT, "AH36 AH35 AJ35 AJ36 AJ34 AK34 AK37", nullptr, 0, IO_STD_1V5},
    {"HEX1_DP", PIN_DIR_OUTPUT, "AL37", nullptr, 0, IO_STD_1V5},
};
// The LED pins. They are added while bLED is set.
const BoardPinRow kLed[] = {
    {"LED[0..3]", PIN_DIR_OUTPUT, "T11 R11 N15 M15", nullptr, 0, IO_STD_1V8},
};
// Only the p side of each of the eight receive and transmit lanes is listed, which matches the
// "PCIe x 8" label of the picture. The reference clock uses HCSL.
const BoardPinRow kPcie[] = {
    {"PCIE_PERST_n", PIN_DIR_INPUT, "AT25", nullptr, 0, IO_STD_1V8},
    {"PCIE_REFCLK_p", PIN_DIR_INPUT, "AH40", nullptr, 0, IO_STD_HCSL},
    {"PCIE_RX_p[0..7]", PIN_DIR_INPUT, "AU42 AR42 AN42 AL42 AJ42 AG42 AE42 AC42", nullptr, 0, IO_STD_PCML_1V4},
    {"PCIE_SMBCLK", PIN_DIR_INPUT, "AM25", nullptr, 0, IO_STD_1V8},
    {"PCIE_SMBDAT", PIN_DIR_INOUT, "AR24", nullptr, 0, IO_STD_1V8},
    {"PCIE_TX_p[0..7]", PIN_DIR_OUTPUT, "AV44 AT44 AP44 AM44 AK44 AH44 AF44 AD44", nullptr, 0, IO_STD_PCML_1V4},
    {"PCIE_WAKE_n", PIN_DIR_OUTPUT, "AN26", nullptr, 0, IO_STD_1V8},
};
// Pins of the power monitor. Its page row has no frame or picture of its own, and the picture
// shows the chip as a separate "PWR MON" part.
const BoardPinRow kPowerMonitor[] = {
    {"POWER_MONITOR_ALERT", PIN_DIR_INPUT, "BD23", nullptr, 0, IO_STD_1V8},
    {"POWER_MONITOR_I2C_SCL", PIN_DIR_OUTPUT, "AT26", nullptr, 0, IO_STD_1V8},
    {"POWER_MONITOR_I2C_SDA", PIN_DIR_INOUT, "AP25", nullptr, 0, IO_STD_1V8},
};
// The first of four QDRII+ tables of the same shape: 22 address bits, 18 data bits in each
// direction, and a 250 MHz LVDS reference clock. That frequency matches the "250" item of the
// second Si5340B combo.
const BoardPinRow kQdrIIA[] = {
    {"QDRIIA_A[0..21]", PIN_DIR_OUTPUT,
     "V12 V13 N10 M10 P11 N11 M9 M8 N7 N8 P10 P9 N6 M7 L10 L7 K7 K8 J9 " "L6 K6 J6", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIA_BWS_n[0..1]", PIN_DIR_OUTPUT, "C11 B13", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIA_CQ_n", PIN_DIR_INPUT, "H13", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIA_CQ_p", PIN_DIR_INPUT, "J13", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIA_D[0..17]", PIN_DIR_OUTPUT, "E8 E9 D8 E11 D9 C8 D10 C10 D11 C13 C12 B12 A12 D13 A11 A10 E13 " "B10",
     nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIA_DOFF_n", PIN_DIR_OUTPUT, "R9", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIA_K_n", PIN_DIR_OUTPUT, "E12", nullptr, 0, IO_STD_DIFF_HSTL18_I},
    {"QDRIIA_K_p", PIN_DIR_OUTPUT, "F12", nullptr, 0, IO_STD_DIFF_HSTL18_I},
    {"QDRIIA_ODT", PIN_DIR_OUTPUT, "T10", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIA_Q[0..17]", PIN_DIR_INPUT, "R12 R14 N12 M13 M12 M14 L12 K12 G10 H12 H11 J14 K14 K13 L14 N13 " "P13 R13",
     nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIA_QVLD", PIN_DIR_INPUT, "T14", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIA_REFCLK_p", PIN_DIR_INPUT, "L9", "250.0 MHz", 0, IO_STD_LVDS},
    {"QDRIIA_RPS_n", PIN_DIR_OUTPUT, "U9", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIA_WPS_n", PIN_DIR_OUTPUT, "U8", nullptr, 0, IO_STD_HSTL18_I},
};
// The second QDRII+ SRAM, in the same layout as kQdrIIA. It is added while bQdrB is set.
const BoardPinRow kQdrIIB[] = {
    {"QDRIIB_A[0..21]", PIN_DIR_OUTPUT,
     "L16 L15 E14 D14 G14 F14 D15 C15 F15 F16 H15 G15 E16 D16 E17 G17 G18 L17 K17 H17 H18 K18",
     nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIB_BWS_n[0..1]", PIN_DIR_OUTPUT, "G20 H20", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIB_CQ_n", PIN_DIR_INPUT, "C23", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIB_CQ_p", PIN_DIR_INPUT, "D23", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIB_D[0..17]", PIN_DIR_OUTPUT, "G19 F19 E19 D19 C18 B19 B20 C20 F20 L20 J20 N20 L19 L21 K19 J19 " "M20 M19",
     nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIB_DOFF_n", PIN_DIR_OUTPUT, "H16", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIB_K_n", PIN_DIR_OUTPUT, "J21", nullptr, 0, IO_STD_DIFF_HSTL18_I},
    {"QDRIIB_K_p", PIN_DIR_OUTPUT, "K21", nullptr, 0, IO_STD_DIFF_HSTL18_I},
    {"QDRIIB_ODT", PIN_DIR_OUTPUT, "M17", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIB_Q[0..17]", PIN_DIR_INPUT, "L22 K23 J23 H23 H21 H22 G23 F21 E23 A22 B22 C22 B23 A21 C21 E22 " "F22 G22",
     nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIB_QVLD", PIN_DIR_INPUT, "K22", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIB_REFCLK_p", PIN_DIR_INPUT, "N18", "250.0 MHz", 0, IO_STD_LVDS},
    {"QDRIIB_RPS_n", PIN_DIR_OUTPUT, "J16", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIB_WPS_n", PIN_DIR_OUTPUT, "K16", nullptr, 0, IO_STD_HSTL18_I},
};
// The third QDRII+ SRAM, in the same layout. It is added while bQdrC is set.
const BoardPinRow kQdrIIC[] = {
    {"QDRIIC_A[0..21]", PIN_DIR_OUTPUT,
     "D25 D26 A26 A27 A29 A30 B27 B28 C27 C28 B29 B30 C30 C31 L25 K24 J24 G25 F25 J25 H25 J26",
     nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIC_BWS_n[0..1]", PIN_DIR_OUTPUT, "AB35 AD35", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIC_CQ_n", PIN_DIR_INPUT, "AC36", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIC_CQ_p", PIN_DIR_INPUT, "AD36", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIC_D[0..17]", PIN_DIR_OUTPUT,
     "AD33 AC33 AB33 AB34 AA34 Y34 W34 AC35 AA35 AF36 AE36 AD34 AE34 AE33 AE32 AE31 AF32 AF31",
     nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIC_DOFF_n", PIN_DIR_OUTPUT, "D24", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIC_K_n", PIN_DIR_OUTPUT, "AF35", nullptr, 0, IO_STD_DIFF_HSTL18_I},
    {"QDRIIC_K_p", PIN_DIR_OUTPUT, "AF34", nullptr, 0, IO_STD_DIFF_HSTL18_I},
    {"QDRIIC_ODT", PIN_DIR_OUTPUT, "B25", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIC_Q[0..17]", PIN_DIR_INPUT, "T36 R36 P35 N36 N37 M38 M39 N38 P36 Y36 M37 M35 T34 N35 T35 U35 " "V35 W35",
     nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIC_QVLD", PIN_DIR_INPUT, "U34", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIC_REFCLK_p", PIN_DIR_INPUT, "G24", "250.0 MHz", 0, IO_STD_LVDS},
    {"QDRIIC_RPS_n", PIN_DIR_OUTPUT, "E26", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIIC_WPS_n", PIN_DIR_OUTPUT, "F26", nullptr, 0, IO_STD_HSTL18_I},
};
// The fourth QDRII+ SRAM, in the same layout. It is added while bQdrD is set.
const BoardPinRow kQdrIID[] = {
    {"QDRIID_A[0..21]", PIN_DIR_OUTPUT,
     "Y32 W33 P34 P33 L32 K32 R34 R33 T32 R32 N32 M32 T31 R31 K38 L37 K36 N33 M33 L39 K39 L35",
     nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIID_BWS_n[0..1]", PIN_DIR_OUTPUT, "F37 E34", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIID_CQ_n", PIN_DIR_INPUT, "F35", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIID_CQ_p", PIN_DIR_INPUT, "G35", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIID_D[0..17]", PIN_DIR_OUTPUT, "D34 D35 F36 E36 D36 E37 C37 G39 F39 F34 D33 E33 E31 F31 F30 G30 " "G29 H30",
     nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIID_DOFF_n", PIN_DIR_OUTPUT, "W31", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIID_K_n", PIN_DIR_OUTPUT, "E32", nullptr, 0, IO_STD_DIFF_HSTL18_I},
    {"QDRIID_K_p", PIN_DIR_OUTPUT, "F32", nullptr, 0, IO_STD_DIFF_HSTL18_I},
    {"QDRIID_ODT", PIN_DIR_OUTPUT, "Y33", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIID_Q[0..17]", PIN_DIR_INPUT, "L29 N30 K29 J29 M30 J30 N31 P31 H33 G34 G33 L31 J31 K31 L30 M29 " "M28 N28",
     nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIID_QVLD", PIN_DIR_INPUT, "P28", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIID_REFCLK_p", PIN_DIR_INPUT, "M34", "250.0 MHz", 0, IO_STD_LVDS},
    {"QDRIID_RPS_n", PIN_DIR_OUTPUT, "V33", nullptr, 0, IO_STD_HSTL18_I},
    {"QDRIID_WPS_n", PIN_DIR_OUTPUT, "V32", nullptr, 0, IO_STD_HSTL18_I},
};
// The first of four QSFP+ tables of the same shape, with four lanes each way plus control pins.
// The reference clock row has no frequency text, because its frequency is chosen on the QSFPA row
// of the Si5340A combos.
const BoardPinRow kQsfpA[] = {
    {"QSFPA_INTERRUPT_n", PIN_DIR_INPUT, "AB10", nullptr, 0, IO_STD_1V8},
    {"QSFPA_LED", PIN_DIR_OUTPUT, "AF10", nullptr, 0, IO_STD_1V8},
    {"QSFPA_LP_MODE", PIN_DIR_INPUT, "AA9", nullptr, 0, IO_STD_1V8},
    {"QSFPA_MOD_PRS_n", PIN_DIR_OUTPUT, "AG10", nullptr, 0, IO_STD_1V8},
    {"QSFPA_MOD_SEL_n", PIN_DIR_OUTPUT, "AC10", nullptr, 0, IO_STD_1V8},
    {"QSFPA_REFCLK_p", PIN_DIR_INPUT, "AH5", nullptr, 0, IO_STD_LVDS},
    {"QSFPA_RST_n", PIN_DIR_OUTPUT, "AB9", nullptr, 0, IO_STD_1V8},
    {"QSFPA_RX_p[0..3]", PIN_DIR_INPUT, "BB5 AY5 AW3 AU3", nullptr, 0, IO_STD_PCML_1V4},
    {"QSFPA_SCL", PIN_DIR_OUTPUT, "AA10", nullptr, 0, IO_STD_1V8},
    {"QSFPA_SDA", PIN_DIR_INOUT, "Y9", nullptr, 0, IO_STD_1V8},
    {"QSFPA_TX_p[0..3]", PIN_DIR_OUTPUT, "BD5 BC3 AY1 AV1", nullptr, 0, IO_STD_PCML_1V4},
};
// The second QSFP+ cage, in the same layout as kQsfpA.
const BoardPinRow kQsfpB[] = {
    {"QSFPB_INTERRUPT_n", PIN_DIR_INPUT, "AL11", nullptr, 0, IO_STD_1V8},
    {"QSFPB_LED", PIN_DIR_OUTPUT, "AF9", nullptr, 0, IO_STD_1V8},
    {"QSFPB_LP_MODE", PIN_DIR_INPUT, "AK11", nullptr, 0, IO_STD_1V8},
    {"QSFPB_MOD_PRS_n", PIN_DIR_OUTPUT, "AH10", nullptr, 0, IO_STD_1V8},
    {"QSFPB_MOD_SEL_n", PIN_DIR_OUTPUT, "AJ9", nullptr, 0, IO_STD_1V8},
    {"QSFPB_REFCLK_p", PIN_DIR_INPUT, "AD5", nullptr, 0, IO_STD_LVDS},
    {"QSFPB_RST_n", PIN_DIR_OUTPUT, "AK9", nullptr, 0, IO_STD_1V8},
    {"QSFPB_RX_p[0..3]", PIN_DIR_INPUT, "AN3 AL3 AG3 AE3", nullptr, 0, IO_STD_PCML_1V4},
    {"QSFPB_SCL", PIN_DIR_OUTPUT, "AD10", nullptr, 0, IO_STD_1V8},
    {"QSFPB_SDA", PIN_DIR_INOUT, "AD11", nullptr, 0, IO_STD_1V8},
    {"QSFPB_TX_p[0..3]", PIN_DIR_OUTPUT, "AP1 AM1 AH1 AF1", nullptr, 0, IO_STD_PCML_1V4},
};
// The third QSFP+ cage, in the same layout as kQsfpA.
const BoardPinRow kQsfpC[] = {
    {"QSFPC_INTERRUPT_n", PIN_DIR_INPUT, "AM8", nullptr, 0, IO_STD_1V8},
    {"QSFPC_LED", PIN_DIR_OUTPUT, "Y13", nullptr, 0, IO_STD_1V8},
    {"QSFPC_LP_MODE", PIN_DIR_INPUT, "AM10", nullptr, 0, IO_STD_1V8},
    {"QSFPC_MOD_PRS_n", PIN_DIR_OUTPUT, "AM7", nullptr, 0, IO_STD_1V8},
    {"QSFPC_MOD_SEL_n", PIN_DIR_OUTPUT, "AL9", nullptr, 0, IO_STD_1V8},
    {"QSFPC_REFCLK_p", PIN_DIR_INPUT, "Y5", nullptr, 0, IO_STD_LVDS},
    {"QSFPC_RST_n", PIN_DIR_OUTPUT, "AP6", nullptr, 0, IO_STD_1V8},
    {"QSFPC_RX_p[0..3]", PIN_DIR_INPUT, "AA3 W3 R3 N3", nullptr, 0, IO_STD_PCML_1V4},
    {"QSFPC_SCL", PIN_DIR_OUTPUT, "AR6", nullptr, 0, IO_STD_1V8},
    {"QSFPC_SDA", PIN_DIR_INOUT, "AL10", nullptr, 0, IO_STD_1V8},
    {"QSFPC_TX_p[0..3]", PIN_DIR_OUTPUT, "AB1 Y1 T1 P1", nullptr, 0, IO_STD_PCML_1V4},
};
// The fourth QSFP+ cage, in the same layout as kQsfpA.
const BoardPinRow kQsfpD[] = {
    {"QSFPD_INTERRUPT_n", PIN_DIR_INPUT, "AA12", nullptr, 0, IO_STD_1V8},
    {"QSFPD_LED", PIN_DIR_OUTPUT, "W11", nullptr, 0, IO_STD_1V8},
    {"QSFPD_LP_MODE", PIN_DIR_INPUT, "W10", nullptr, 0, IO_STD_1V8},
    {"QSFPD_MOD_PRS_n", PIN_DIR_OUTPUT, "Y12", nullptr, 0, IO_STD_1V8},
    {"QSFPD_MOD_SEL_n", PIN_DIR_OUTPUT, "W13", nullptr, 0, IO_STD_1V8},
    {"QSFPD_REFCLK_p", PIN_DIR_INPUT, "T5", nullptr, 0, IO_STD_LVDS},
    {"QSFPD_RST_n", PIN_DIR_OUTPUT, "Y11", nullptr, 0, IO_STD_1V8},
    {"QSFPD_RX_p[0..3]", PIN_DIR_INPUT, "J3 G3 D5 C3", nullptr, 0, IO_STD_PCML_1V4},
    {"QSFPD_SCL", PIN_DIR_OUTPUT, "AA11", nullptr, 0, IO_STD_1V8},
    {"QSFPD_SDA", PIN_DIR_INOUT, "W9", nullptr, 0, IO_STD_1V8},
    {"QSFPD_TX_p[0..3]", PIN_DIR_OUTPUT, "K1 H1 D1 B1", nullptr, 0, IO_STD_PCML_1V4},
};
// The calibration resistor pins of all six memories. BuildYselmarBoard adds this whole table once
// any of the two DDR3 or four QDRII+ flags is set, even if only one memory uses it.
const BoardPinRow kRzq[] = {
    {"RZQ_DDR3_A", PIN_DIR_INPUT, "AP39", nullptr, 0, IO_STD_1V5},
    {"RZQ_DDR3_B", PIN_DIR_INPUT, "AJ14", nullptr, 0, IO_STD_1V5},
    {"RZQ_QDRII_A", PIN_DIR_INPUT, "L11", nullptr, 0, IO_STD_1V8},
    {"RZQ_QDRII_B", PIN_DIR_INPUT, "F17", nullptr, 0, IO_STD_1V8},
    {"RZQ_QDRII_C", PIN_DIR_INPUT, "L24", nullptr, 0, IO_STD_1V8},
    {"RZQ_QDRII_D", PIN_DIR_INPUT, "K37", nullptr, 0, IO_STD_1V8},
};
// Control pins of the Si5340A. They are added as soon as any of the four nSi5340ARow entries is
// not 0, so one QSFP+ frequency choice is enough.
const BoardPinRow kSi5340A[] = {
    {"SI5340A_I2C_SCL", PIN_DIR_OUTPUT, "AJ11", nullptr, 0, IO_STD_1V8},
    {"SI5340A_I2C_SDA", PIN_DIR_INOUT, "AN8", nullptr, 0, IO_STD_1V8},
    {"SI5340A_INTR", PIN_DIR_INPUT, "AM6", nullptr, 0, IO_STD_1V8},
    {"SI5340A_RST", PIN_DIR_OUTPUT, "AN6", nullptr, 0, IO_STD_1V8},
};
// Control pins of the Si5340B. They are added when any of the four nSi5340BRow entries is not 0,
// including the fourth entry, which has no combo on the page.
const BoardPinRow kSi5340B[] = {
    {"SI5340B_I2C_SCL", PIN_DIR_OUTPUT, "G37", nullptr, 0, IO_STD_1V8},
    {"SI5340B_I2C_SDA", PIN_DIR_INOUT, "H31", nullptr, 0, IO_STD_1V8},
    {"SI5340B_INTR", PIN_DIR_INPUT, "G32", nullptr, 0, IO_STD_1V8},
    {"SI5340B_RST", PIN_DIR_OUTPUT, "G38", nullptr, 0, IO_STD_1V8},
};
// The SMA in and out pins. The SMA page row defaults to unticked.
const BoardPinRow kSma[] = {
    {"SMA_CLKIN", PIN_DIR_INPUT, "AC32", nullptr, 0, IO_STD_1V8},
    {"SMA_CLKOUT", PIN_DIR_OUTPUT, "AA36", nullptr, 0, IO_STD_1V8},
};
// The two slide switch inputs.
const BoardPinRow kSw[] = {
    {"SW[0..1]", PIN_DIR_INPUT, "AY28 AU28", nullptr, 0, IO_STD_1V5},
};
// I2C pins and the two alert inputs of the temperature sensor.
const BoardPinRow kTemperature[] = {
    {"TEMP_I2C_SCL", PIN_DIR_OUTPUT, "AR8", nullptr, 0, IO_STD_1V5},
    {"TEMP_I2C_SDA", PIN_DIR_INOUT, "AR7", nullptr, 0, IO_STD_1V5},
    {"TEMP_INT_n", PIN_DIR_INPUT, "AP8", nullptr, 0, IO_STD_1V5},
    {"TEMP_OVERT_n", PIN_DIR_INPUT, "AP9", nullptr, 0, IO_STD_1V5},
};


// ------------------------------------------------------------ the page's rows

const TComponentRow kComponents[] = {
    {"OSC", "CLOCK ", offsetof(R, bOSC), 1, kBoxLeft, BoxRow(0), {FrameAround(130, 100, 16, 12)}, {Osc}},
    {.Key = "LED", .Caption = "LED x  8", .Flag = offsetof(R, bLED), .Default = 1, .BoxLeft = kBoxLeft,
     .BoxTop = BoxRow(1), .Frames = {FrameAround(20, 120, 40, 8)}, .Picture = {Leds, "", 4},
     .NamedFrames = {{"ShapeRJ45LED", FrameAround(70, 120, 26, 8), {Leds, "", 2}},
                     {"ShapeBracketLED", FrameAround(20, 136, 56, 8), {Leds, "", 4}}}},
    {"Seg7", "7-Segment x 2", offsetof(R, bSeg7), 1, kBoxLeft, BoxRow(2), {FrameAround(20, 156, 40, 26)},
     {Seg7, "", 2}},
    {"Button", "Button x 4", offsetof(R, bButton), 1, kBoxLeft, BoxRow(3), {FrameAround(70, 180, 56, 14)},
     {Keys, "", 4}},
    {"Switch", "Switch x 2", offsetof(R, bSwitch), 1, kBoxLeft, BoxRow(4), {FrameAround(70, 156, 30, 14)},
     {Switches, "", 2}},
    {"Sma", "SMA", offsetof(R, bSma), 0, kBoxLeft, BoxRow(5), {FrameAround(130, 134, 14, 14)}, {Sma, "SMA"}},
    {"Temp", "Temperature Sensor", offsetof(R, bTemp), 1, kBoxLeft, BoxRow(6), {FrameAround(290, 140, 20, 16)},
     {Chip, "TEMP"}},
    {"Power", "Power Monitor", offsetof(R, bPowerMonitor), 0, kBoxLeft, BoxRow(7)},
    {"DDR3_0", "DDR3 SODIMM_A", offsetof(R, bDDR3_0), 0, kBoxLeft, BoxRow(8), {FrameAround(14, 12, 170, 22)},
     {Sodimm, "DDR3 SODIMM A"}},
    {"DDR3_1", "DDR3 SODIMM_B", offsetof(R, bDDR3_1), 0, kBoxLeft, BoxRow(9), {FrameAround(14, 40, 170, 22)},
     {Sodimm, "DDR3 SODIMM B"}},
    NamedFrameRow("QdrA", "QDRII+ SRAM A", offsetof(R, bQdrA), kBoxLeft, BoxRow(10), "ShapeQDRII_A",
        FrameAround(200, 12, 40, 26), {Chip, "QDRII+ A"}),
    NamedFrameRow("QdrB", "QDRII+ SRAM B", offsetof(R, bQdrB), kBoxRight, BoxRow(0), "ShapeQDRII_B",
        FrameAround(246, 12, 40, 26), {Chip, "QDRII+ B"}),
    NamedFrameRow("QdrC", "QDRII+ SRAM C", offsetof(R, bQdrC), kBoxRight, BoxRow(1), "ShapeQDRII_C",
        FrameAround(200, 46, 40, 26), {Chip, "QDRII+ C"}),
    NamedFrameRow("QdrD", "QDRII+ SRAM D", offsetof(R, bQdrD), kBoxRight, BoxRow(2), "ShapeQDRII_D",
        FrameAround(246, 46, 40, 26), {Chip, "QDRII+ D"}),
    NamedFrameRow("QsfpA", "QSFP+ A", offsetof(R, bQsfpA), kBoxRight, BoxRow(3), "ShapeQsfp_A",
        FrameAround(334, 12, 52, 22), {Ethernet}),
    NamedFrameRow("QsfpB", "QSFP+ B", offsetof(R, bQsfpB), kBoxRight, BoxRow(4), "ShapeQsfp_B",
        FrameAround(334, 44, 52, 22), {Ethernet}),
    NamedFrameRow("QsfpC", "QSFP+ C", offsetof(R, bQsfpC), kBoxRight, BoxRow(5), "ShapeQsfp_C",
        FrameAround(334, 76, 52, 22), {Ethernet}),
    NamedFrameRow("QsfpD", "QSFP+ D", offsetof(R, bQsfpD), kBoxRight, BoxRow(6), "ShapeQsfp_D",
        FrameAround(334, 108, 52, 22), {Ethernet, "QSFP+"}),
    {"PCIe", "PCIe", offsetof(R, bPCIe), 0, kBoxRight, BoxRow(7), {FrameAround(150, 250, 140, 12)}, {Gpio, "PCIe x 8"}},
    {"Fan", "Fan Control", offsetof(R, bFan), 1, kBoxRight, BoxRow(8), {FrameAround(320, 136, 24, 24)}, {Fan, "FAN"}},
    {"Flash", "Flash (256MB)", offsetof(R, bFlash), 1, kBoxRight, BoxRow(9), {FrameAround(20, 80, 40, 24)},
     {Chip, "FLASH"}},
};

// The Si5340A outputs feed the QSFP+ cages, the Si5340B outputs the memories
// and PCIe; row 0 leaves an output unused. Every output is in use while a
// QSFP+ cage is ticked, and then shows the row of the record last shown.
TOscillatorRow Output(const char* Key, std::size_t Offset, std::vector<const char*> Items, const char* Parent, int Top)
{
    // Bytes is 4 because each combo writes one int32_t of nSi5340ARow or nSi5340BRow. Default and
    // UnusedRow are both 0, which is the "Not Use" item at the top of every list. Each combo sits
    // at x 190 and is 120 wide, so only Top tells the rows apart.
    return {.Field = {.Key = Key, .Offset = Offset, .Bytes = 4, .Items = std::move(Items), .Default = 0,
                      .Combo = {190, Top, 120, 0}, .Parent = Parent},
            .UnusedRow = 0,
            .InUseWith = {offsetof(R, bQsfpA), offsetof(R, bQsfpB), offsetof(R, bQsfpC), offsetof(R, bQsfpD)},
            .RemembersUsersRow = false};
}

// Made on first use, as the page's rows may be wanted while the program starts.
std::span<const TOscillatorRow> Oscillators()
{
    // One list shared by the four Si5340A combos. Output takes its vector by value, so each row
    // gets its own copy. The stored row number is an index into the list: for example, 2 selects
    // "322.265625".
    const std::vector<const char*> qsfp = {"Not Use", "644.53125", "322.265625", "156.25"};
    // A function-local static is built once, on the first call, and that build is thread-safe. The
    // seven rows cover nSi5340ARow[0..3] and nSi5340BRow[0..2]; nSi5340BRow[3] gets no combo. Each
    // Si5340B list has two items, which matches kSi5340BRows.
    static const TOscillatorRow rows[] = {
        Output("Si570", offsetof(R, nSi5340ARow[0]), qsfp, "GroupBoxSI5340A", 24),
        Output("1", offsetof(R, nSi5340ARow[1]), qsfp, "GroupBoxSI5340A", 56),
        Output("2", offsetof(R, nSi5340ARow[2]), qsfp, "GroupBoxSI5340A", 88),
        Output("3", offsetof(R, nSi5340ARow[3]), qsfp, "GroupBoxSI5340A", 120),
        Output("4", offsetof(R, nSi5340BRow[0]), {"Not Use", "266.667"}, "GroupBoxSI5340B", 24),
        Output("5", offsetof(R, nSi5340BRow[1]), {"Not Use", "250"}, "GroupBoxSI5340B", 56),
        Output("6", offsetof(R, nSi5340BRow[2]), {"Not Use", "100"}, "GroupBoxSI5340B", 88),
    };
    // The span points at the static array, so it stays valid for the rest of the program.
    return rows;
}

// Labels sit at x 16, to the left of the combos. The "MHz" texts sit at 318, which is 190 + 120 +
// 8, just to the right of the combos. Each text's top is its combo's top plus 4: for example, 24
// becomes 28.
const TTextRow kTexts[] = {
    {"LabelQsfpA", "QSFPA_REFCLK_p/n:", "GroupBoxSI5340A", 16, 28},
    {"LabelQsfpB", "QSFPB_REFCLK_p/n:", "GroupBoxSI5340A", 16, 60},
    {"LabelQsfpC", "QSFPC_REFCLK_p/n:", "GroupBoxSI5340A", 16, 92},
    {"LabelQsfpD", "QSFPD_REFCLK_p/n:", "GroupBoxSI5340A", 16, 124},
    {"LabelQsfpAMHz", "MHz", "GroupBoxSI5340A", 318, 28},
    {"LabelQsfpBMHz", "MHz", "GroupBoxSI5340A", 318, 60},
    {"LabelQsfpCMHz", "MHz", "GroupBoxSI5340A", 318, 92},
    {"LabelQsfpDMHz", "MHz", "GroupBoxSI5340A", 318, 124},
    {"LabelDdr3", "DDR3_REFCLK_p/n:", "GroupBoxSI5340B", 16, 28},
    {"LabelQdr", "QDRII_REFCLK_p/n:", "GroupBoxSI5340B", 16, 60},
    {"LabelPcie", "PCIE_REFCLK_p/n:", "GroupBoxSI5340B", 16, 92},
    {"LabelDdr3MHz", "MHz", "GroupBoxSI5340B", 318, 28},
    {"LabelQdrMHz", "MHz", "GroupBoxSI5340B", 318, 60},
    {"LabelPcieMHz", "MHz", "GroupBoxSI5340B", 318, 92},
};

// Built on first use, like the oscillator rows. The parts are drawn at fixed rectangles inside the
// 400 × 284 picture and are not tied to any record flag.
const TBoardPicture& Picture()
{
    static const TBoardPicture picture = {
        .Resource = "YSELMAR_BITMAP", .Title = "YSELMAR", .Mask = 0x14505A, .Width = 400, .Height = 284,
        .Outline = {2, 2, 396, 280}, .Left = 8, .Top = 40,
        .Parts = {{{170, 90, 84, 84}, {Fpga, "ARRIA 10 GX"}},
                  {{270, 190, 30, 16}, {Chip, "5340A"}},
                  {{306, 190, 30, 16}, {Chip, "5340B"}},
                  {{287, 166, 36, 14}, {Chip, "PWR MON"}},
                  {{346, 200, 22, 22}, {Power}}},
    };
    // Returns a reference to the static, which stays valid after the call.
    return picture;
}
}  // namespace

// Reads only flags and combo rows from Config. Each group's condition is evaluated once while the
// local table is built, then the connectors are added in table order.
void BuildYselmarBoard(TMainBoard* pBoard, const YSELMAR_CONFIG& Config)
{
    pBoard->m_BoardId = Config.BoardId;
    // Both checks abort through ASSERT_ALWAYS. Size must equal sizeof(YSELMAR_CONFIG), which the
    // header pins at 192.
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_YSELMAR);
    ASSERT_ALWAYS(Config.Size == sizeof(YSELMAR_CONFIG));
    // Starts from an empty list, so the result depends only on this record and not on connectors
    // added before.
    pBoard->ClearConnectors();

    // Fixed device data. The record never changes these values.
    pBoard->m_Family = "Arria 10";
    pBoard->m_Device = "10AX115N3F45I2SGES";
    pBoard->m_nPinCount = 1932;
    pBoard->m_Package = "FBGA";
    pBoard->m_SpeedGrade = "C2";

    // Takes exactly four int32_t and is true when any of them is not 0, including negative values.
    // For example, {0, 0, 3, 0} gives true.
    auto used = [](const int32_t (&Rows)[4]) { return Rows[0] || Rows[1] || Rows[2] || Rows[3]; };
    // Each entry pairs a condition with a connector name and a pin table. Reordering the entries
    // changes the order of the connectors on the board. The names are passed as written, for
    // example "POWER Monitor" and "Temperature".
    const struct {
        bool When;
        const char* Name;
        BoardPinTable Pins;
    } groups[] = {
        {bool(Config.bButton), "KEY", kKey},
        {bool(Config.bOSC), "CLOCK", kClock},
        {bool(Config.bDDR3_0), "DDR3A", kDdr3A},
        {bool(Config.bDDR3_1), "DDR3B", kDdr3B},
        {bool(Config.bFan), "FAN", kFan},
        {bool(Config.bFlash), "FLASH", kFlash},
        {bool(Config.bSeg7), "SEG7", kSeg7},
        {bool(Config.bLED), "LED", kLed},
        {bool(Config.bPCIe), "PCIE", kPcie},
        {bool(Config.bPowerMonitor), "POWER Monitor", kPowerMonitor},
        {bool(Config.bQdrA), "QDRIIA", kQdrIIA},
        {bool(Config.bQdrB), "QDRIIB", kQdrIIB},
        {bool(Config.bQdrC), "QDRIIC", kQdrIIC},
        {bool(Config.bQdrD), "QDRIID", kQdrIID},
        {bool(Config.bQsfpA), "QSFPA", kQsfpA},
        {bool(Config.bQsfpB), "QSFPB", kQsfpB},
        {bool(Config.bQsfpC), "QSFPC", kQsfpC},
        {bool(Config.bQsfpD), "QSFPD", kQsfpD},
        {Config.bDDR3_0 || Config.bDDR3_1 || Config.bQdrA || Config.bQdrB || Config.bQdrC || Config.bQdrD, "RZQ",
         kRzq},
        {used(Config.nSi5340ARow), "SI5340A", kSi5340A},
        {used(Config.nSi5340BRow), "SI5340B", kSi5340B},
        {bool(Config.bSma), "SMA", kSma},
        {bool(Config.bSwitch), "SW", kSw},
        {bool(Config.bTemp), "Temperature", kTemperature},
    };
    // Every group gets the same third argument, while each pin row still carries its own I/O
    // standard. Groups whose condition is false add nothing.
    for (const auto& group : groups)
        if (group.When)
            pBoard->AddConnector(BuildComponentConnector(group.Name, group.Pins, IO_STD_1V8));
}

// kComponents is a namespace-scope array, so the span is valid from static initialization onward.
std::span<const TComponentRow> YselmarComponents() { return kComponents; }
// Calling this builds the oscillator rows if no earlier call has.
std::span<const TOscillatorRow> YselmarOscillators() { return Oscillators(); }
// Spans the fixed label table.
std::span<const TTextRow> YselmarTexts() { return kTexts; }
// Calling this builds the picture if no earlier call has.
const TBoardPicture& YselmarPicture() { return Picture(); }

namespace {
// Initializing this constant runs RegisterBoardDescription during this file's static
// initialization, before main, so the board is known without any explicit call.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_YSELMAR,
    .DisplayName = "Yselmar",
    .GlobalAssignments = NoGlobalAssignments,
});
}  // namespace
