// The video and multimedia cards for the HSMC connector: the DVI receiver
// and transmitter, and the multimedia card whose signals all begin with "HC_".
// The pair at 33 and 34 takes its standard from the caller; every other line
// is 2.5 V.
#include "generator/cards/CardMaps.h"
#include "generator/cards/DviCardTable.h"
#include "generator/cards/HsmcCardTable.h"

namespace {
// 77 pins; the daughter board checks that count.
const CardPinRow kDvi[] = {
    {"DVI_HSMC_SDA", "33", "inout", "i2cIoStd"},
    {"DVI_HSMC_SCL", "34", "output", "i2cIoStd"},
    {"DVI_RX_D[0], DVI_RX_D[14], DVI_RX_D[1], DVI_RX_D[15]", "41-44", "input", "2.5V"},
    {"DVI_RX_D[2], DVI_RX_D[13], DVI_RX_D[3], DVI_RX_D[12]", "47-50", "input", "2.5V"},
    {"DVI_RX_D[4], DVI_RX_D[11], DVI_RX_D[5], DVI_RX_D[10]", "53-56", "input", "2.5V"},
    {"DVI_RX_D[6], DVI_RX_D[9], DVI_RX_D[7], DVI_RX_D[8]", "59-62", "input", "2.5V"},
    {"DVI_RX_CTL[1], DVI_RX_D[23], DVI_RX_HS, DVI_RX_D[22]", "65-68", "input", "2.5V"},
    {"DVI_RX_VS, DVI_RX_D[21], DVI_RX_DE, DVI_RX_D[20]", "71-74", "input", "2.5V"},
    {"DVI_RX_CTL[3], DVI_RX_D[19], DVI_RX_CTL[2], DVI_RX_D[18]", "77-80", "input", "2.5V"},
    {"DVI_RX_DDCSDA, DVI_RX_DDCSCL", "83, 85", "inout", "2.5V"},
    {"DVI_RX_D[17], DVI_RX_D[16]", "84, 86", "input", "2.5V"},
    {"DVI_EDID_WP, DVI_TX_D[17]", "89, 92", "output", "2.5V"},
    {"DVI_RX_SCDT", "90", "input", "2.5V"},
    {"DVI_TX_D[16]", "95", "output", "2.5V"},
    {"DVI_RX_CLK", "96", "input", "2.5V"},
    {"DVI_TX_D[12], DVI_TX_D[18], DVI_TX_D[13], DVI_TX_D[19]", "101-104", "output", "2.5V"},
    {"DVI_TX_D[14], DVI_TX_D[20], DVI_TX_D[15], DVI_TX_D[21]", "107-110", "output", "2.5V"},
    {"DVI_TX_D[11], DVI_TX_D[22], DVI_TX_D[10], DVI_TX_D[23]", "113-116", "output", "2.5V"},
    {"DVI_TX_D[9], DVI_TX_DKEN, DVI_TX_D[8], DVI_TX_HS", "119-122", "output", "2.5V"},
    {"DVI_TX_D[7], DVI_TX_VS, DVI_TX_D[6], DVI_TX_CTL[3]", "125-128", "output", "2.5V"},
    {"DVI_TX_D[5], DVI_TX_CTL[2], DVI_TX_D[4], DVI_TX_CTL[1]", "131-134", "output", "2.5V"},
    {"DVI_TX_D[3], DVI_TX_HTPLG, DVI_TX_D[2], DVI_TX_PD_N", "137-140", "output", "2.5V"},
    {"DVI_TX_D[1], DVI_TX_MSEN, DVI_TX_D[0], DVI_TX_ISEL", "143-146", "output", "2.5V"},
    {"DVI_TX_DE, DVI_TX_SCL", "149, 152", "output", "2.5V"},
    {"DVI_TX_SDA, DVI_TX_DDCSDA", "150-151", "inout", "2.5V"},
    {"DVI_TX_CLK", "155", "output", "2.5V"},
    {"DVI_TX_DDCSCL", "157", "inout", "2.5V"},
};

// Audio, PS/2, SD card, VGA, video decoder (HC_TD_), Ethernet, UART, LCD and
// touch ADC. Both I2C pairs carry the I2C flag; only the one at 33/34 takes
// the caller's standard.
const CardPinRow kUlsprin[] = {
    {"HC_I2C_SDAT", "33", "inout", "i2cIoStd (I2C)"},
    {"HC_I2C_SCLK", "34", "output", "i2cIoStd (I2C)"},
    {"HC_AUD_XCK", "39", "output", "2.5V"},
    {"HC_AUD_ADCDAT", "40", "input", "2.5V"},
    {"HC_ID_I2CSCL", "41", "output", "2.5V (I2C)"},
    {"HC_ID_I2CDAT", "42", "inout", "2.5V (I2C)"},
    {"HC_PS2_CLK", "43", "output", "2.5V"},
    {"HC_SD_CMD", "44", "inout", "2.5V"},
    {"HC_PS2_DAT, HC_SD_DAT, HC_MDIO, HC_SDA", "47-50", "inout", "2.5V"},
    {"HC_SD_DAT3", "53", "inout", "2.5V"},
    {"HC_VGA_HS, HC_VGA_VS", "54-55", "output", "2.5V"},
    {"HC_TD_D[0]", "56", "input", "2.5V"},
    {"HC_VGA_BLANK, HC_VGA_SYNC", "59, 61", "output", "2.5V"},
    {"HC_TD_D[1], HC_TD_D[2]", "60, 62", "input", "2.5V"},
    {"HC_VGA_DATA[0], HC_VGA_DATA[1]", "65, 67", "output", "2.5V"},
    {"HC_TD_D[3], HC_TD_D[4]", "66, 68", "input", "2.5V"},
    {"HC_VGA_DATA[2], HC_VGA_DATA[3]", "71, 73", "output", "2.5V"},
    {"HC_TD_D[5], HC_TD_D[6]", "72, 74", "input", "2.5V"},
    {"HC_VGA_DATA[4], HC_VGA_DATA[5], HC_TD_RESET", "77, 79-80", "output", "2.5V"},
    {"HC_TD_D[7]", "78", "input", "2.5V"},
    {"HC_VGA_DATA[6], HC_VGA_DATA[7]", "83, 85", "output", "2.5V"},
    {"HC_TD_VS, HC_TD_HS", "84, 86", "input", "2.5V"},
    {"HC_VGA_DATA[8], HC_VGA_DATA[9]", "89, 91", "output", "2.5V"},
    {"HC_RX_ERR, HC_RX_CRS", "90, 92", "input", "2.5V"},
    {"HC_NCLK, HC_VGA_CLOCK", "95, 97", "output", "2.5V"},
    {"HC_RX_CLK, HC_TD_27MHZ", "96, 98", "input", "2.5V"},
    {"HC_SD_CLK, HC_AUD_ADCLRCK", "101, 103", "output", "2.5V"},
    {"HC_RXD[0], HC_RXD[1]", "102, 104", "input", "2.5V"},
    {"HC_AUD_DACLRCK, HC_AUD_DACDAT", "107, 109", "output", "2.5V"},
    {"HC_RXD[2], HC_RXD[3]", "108, 110", "input", "2.5V"},
    {"HC_AUD_BCLK", "113", "output", "2.5V"},
    {"HC_RX_COL, HC_UART_RXD, HC_RX_DV", "114-116", "input", "2.5V"},
    {"HC_UART_TXD, HC_ETH_RESET_N", "119, 121", "output", "2.5V"},
    {"HC_ADC_BUSY, HC_ADC_DOUT", "120, 122", "input", "2.5V"},
    {"HC_TX_EN, HC_LCD_DATA[3], HC_TXD[0], HC_LCD_DATA[4]", "125-128", "output", "2.5V"},
    {"HC_TXD[1], HC_VD, HC_TXD[2], HC_HD", "131-134", "output", "2.5V"},
    {"HC_TXD[3], HC_DEN, HC_MDC, HC_GRESET", "137-140", "output", "2.5V"},
    {"HC_ADC_CS_n, HC_SCEN, HC_LCD_DATA[0], HC_LCD_DATA[5]", "143-146", "output", "2.5V"},
    {"HC_LCD_DATA[1], HC_LCD_DATA[6], HC_LCD_DATA[2], HC_LCD_DATA[7]", "149-152", "output", "2.5V"},
    {"HC_ADC_DIN, HC_ADC_DCLK", "155, 157", "output", "2.5V"},
    {"HC_ADC_PENIRQ_n, HC_TX_CLK", "156, 158", "input", "2.5V"},
};
}  // namespace

// Hands out the same table BuildDviCard builds from, so a count or lookup made on it matches the
// built card. An edit to kDvi changes both at once.
CardTable DviCardTable()
{
    // The array converts to a CardTable, as it does in the braced table lists of the builders.
    return kDvi;
}

// Receiver data interleaves low and high bits in each group of four: DVI_RX_D[0] at 41,
// DVI_RX_D[14] at 42, DVI_RX_D[1] at 43 and DVI_RX_D[15] at 44. The transmitter does the same,
// starting with DVI_TX_D[12] at 101 and DVI_TX_D[18] at 102. Each row holds one direction, so
// DVI_RX_SCDT at 90 has a row apart from DVI_EDID_WP and DVI_TX_D[17] at 89 and 92.
void BuildDviCard(TConnector* pConnector, uint8_t i2cIoStd)
{
    // i2cIoStd reaches only DVI_HSMC_SDA and DVI_HSMC_SCL. The DDC lines at 83, 85, 151 and 157
    // stay on the fixed 2.5V key.
    BuildHsmcCardFromTable(pConnector, {kDvi}, CardParameters().Standard("i2cIoStd", i2cIoStd));
}

// From 59 to 86 the VGA lines take the odd positions and the HC_TD_ lines the even ones, so
// HC_VGA_DATA[0] is at 65 and HC_TD_D[3] at 66. Rows split by direction, which is why HC_TD_D[7]
// at 78 has a row of its own between the output row holding 77 and 79-80.
void BuildUlsprinCard(TConnector* pConnector, uint8_t i2cIoStd)
{
    // HC_RXD[0]..[3] sit at 102, 104, 108 and 110, and HC_TXD[0]..[3] at 127, 131, 133 and 137.
    // Both buses are interleaved with audio, LCD and touch-ADC lines.
    BuildHsmcCardFromTable(pConnector, {kUlsprin}, CardParameters().Standard("i2cIoStd", i2cIoStd));
}
