// The industrial communication card (RS-232, RS-485, CAN, GPIO and PIO ports)
// and the LVDS crossover card. The I2C pair at 33 and 34 takes the caller's
// standard; everything else is fixed.
#include "generator/cards/CardMaps.h"
#include "generator/cards/HsmcCardTable.h"

namespace {
const CardPinRow kFyllwort[] = {
    {"FYLLWORT_SDA", "33", "inout", "i2cIoStd"},
    {"FYLLWORT_SCL", "34", "output", "i2cIoStd"},
    {"HSMC_TCK, HSMC_TDO", "35, 37", "inout", "2.5V"},
    {"HSMC_TMS, HSMC_TDI", "36, 38", "output", "2.5V"},
    {"GPIO_DATA[35]..GPIO_DATA[0]",
     "43, 41-42, 44, 91, 89, 85, 83, 92, 90, 86, 84, 79, 77, 73, 71, 80, 78, 74, 72, 67, 65, 61, 59, 68, 66, 62, 60, "
     "55, 53, 49, 47, 56, 54, 50, 48",
     "inout", "2.5V"},
    {"RS232_RI, RS232_CTS", "95, 97", "output", "2.5V"},
    {"RS232_RTS, RS232_DTR", "96, 98", "input", "2.5V"},
    {"PIO1_DATA[0]..PIO1_DATA[3]", "101, 103, 107, 109", "inout", "2.5V"},
    {"PIO0_DATA[0]..PIO0_DATA[3]", "102, 104, 108, 110", "inout", "2.5V"},
    {"PIO3_DATA[0]..PIO3_DATA[3]", "113, 115, 119, 121", "inout", "2.5V"},
    {"PIO2_DATA[0]..PIO2_DATA[3]", "114, 116, 120, 122", "inout", "2.5V"},
    {"RS485_2_RXD, RS485_0_RXD, RS485_3_RXD, RS485_1_RXD", "125, 126, 133, 134", "input", "2.5V"},
    {"RS485_2_TXD, RS485_0_TXD, RS485_2_RTS, RS485_0_RTS", "127, 128, 131, 132", "output", "2.5V"},
    {"RS485_3_TXD, RS485_1_TXD, RS485_3_RTS, RS485_1_RTS", "137-140", "output", "2.5V"},
    {"RS232_DSR, POWER_VALID, RS232_TXD, RS232_DCD", "143-146", "output", "2.5V"},
    {"CAN1_T, CAN0_T", "149-150", "output", "2.5V"},
    {"CAN1_R, CAN0_R, RS232_RXD", "151, 152, 156", "input", "2.5V"},
};

// Each leg of each lane is a signal of its own (LVDS_RX_p0, not a bus); lane k
// sits at 47+6k to 50+6k (k < 8) or 101+6(k-8) to 104+6(k-8) as RX p, TX p,
// RX n, TX n, and the clock pairs take the same pattern at 95-98 and 155-158.
const CardPinRow kLvdsCrossover[] = {
    {"SDA, SCL", "33-34", "inout", "i2cIoStd"},
    {"CLKIN0", "39", "input", "2.5V"},
    {"CLKOUT0", "40", "output", "2.5V"},
    {"DATA_RX[0]..DATA_RX[1]", "41, 43", "input", "2.5V"},
    {"DATA_TX[0]..DATA_TX[1]", "42, 44", "output", "2.5V"},
    {"LVDS_RX_p0..LVDS_RX_p16", "47-89/6, 101-149/6", "input", "LVDS"},
    {"LVDS_TX_p0..LVDS_TX_p16", "48-90/6, 102-150/6", "output", "LVDS"},
    {"LVDS_RX_n0..LVDS_RX_n16", "49-91/6, 103-151/6", "input", "LVDS"},
    {"LVDS_TX_n0..LVDS_TX_n16", "50-92/6, 104-152/6", "output", "LVDS"},
    {"CLK_IN_p1, CLK_IN_n1, CLK_IN_p2, CLK_IN_n2", "95, 97, 155, 157", "input", "LVDS"},
    {"CLK_OUT_p1, CLK_OUT_n1, CLK_OUT_p2, CLK_OUT_n2", "96, 98, 156, 158", "output", "LVDS"},
};
}  // namespace

void BuildFyllwortCard(TConnector* pConnector, uint8_t i2cIoStd)
{
    BuildHsmcCardFromTable(pConnector, {kFyllwort}, CardParameters().Standard("i2cIoStd", i2cIoStd));
}

void BuildLvdsCrossoverCard(TConnector* pConnector, uint8_t i2cIoStd)
{
    BuildHsmcCardFromTable(pConnector, {kLvdsCrossover}, CardParameters().Standard("i2cIoStd", i2cIoStd));
}
