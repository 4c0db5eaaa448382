// The ADC/DAC cards for the HSMC connector. Only the serial-bus pair at 33
// and 34 takes its standard from the caller; every other line is 2.5 V.
#include "generator/cards/CardMaps.h"
#include "generator/cards/HsmcCardTable.h"

namespace {
// Two 14-bit ADC channels, two 14-bit DAC channels and an audio codec.
const CardPinRow kWolvari[] = {
    {"SDA", "33", "inout", "i2cIoStd"},
    {"SCL", "34", "output", "i2cIoStd"},
    {"CLKOUT0", "39", "output", "2.5V"},
    {"CLKIN1", "40", "input", "2.5V"},
    {"ADA_D[13], ADB_D[13], ADA_D[12], ADB_D[12]", "41-44", "input", "2.5V"},
    {"ADA_D[11], ADB_D[11], ADA_D[10], ADB_D[10]", "47-50", "input", "2.5V"},
    {"ADA_D[9], ADB_D[9], ADA_D[8], ADB_D[8]", "53-56", "input", "2.5V"},
    {"ADA_D[7], ADB_D[7], ADA_D[6], ADB_D[6]", "59-62", "input", "2.5V"},
    {"ADA_D[5], ADB_D[5], ADA_D[4], ADB_D[4]", "65-68", "input", "2.5V"},
    {"ADA_D[3], ADB_D[3], ADA_D[2], ADB_D[2]", "71-74", "input", "2.5V"},
    {"ADA_D[1], ADB_D[1], ADA_D[0], ADB_D[0]", "77-80", "input", "2.5V"},
    {"ADA_OR, ADB_OR", "83-84", "input", "2.5V"},
    {"ADA_OE, ADB_OE", "85-86", "output", "2.5V"},
    {"ADA_SPI_CS, ADB_SPI_CS", "89-90", "output", "2.5V"},
    {"AD_SDIO, AD_SCLK", "91-92", "inout", "2.5V"},
    {"FPGA_CLK_A_P, FPGA_CLK_A_N", "95, 97", "inout", "2.5V"},
    {"XT_IN_P, XT_IN_N", "96, 98", "input", "2.5V"},
    {"DA[13], DB[13], DA[12], DB[12]", "101-104", "output", "2.5V"},
    {"DA[11], DB[11], DA[10], DB[10]", "107-110", "output", "2.5V"},
    {"DA[9], DB[9], DA[8], DB[8]", "113-116", "output", "2.5V"},
    {"DA[7], DB[7], DA[6], DB[6]", "119-122", "output", "2.5V"},
    {"DA[5], DB[5], DA[4], DB[4]", "125-128", "output", "2.5V"},
    {"DA[3], DB[3], DA[2], DB[2]", "131-134", "output", "2.5V"},
    {"DA[1], DB[1], DA[0], DB[0]", "137-140", "output", "2.5V"},
    {"AIC_DIN", "143", "output", "2.5V"},
    {"AIC_DOUT", "144", "input", "2.5V"},
    {"AIC_LRCIN, AIC_LRCOUT", "145-146", "inout", "2.5V"},
    {"AIC_BCLK, J1_152", "149, 152", "inout", "2.5V"},
    {"AIC_XCLK, AIC_SPI_CS", "150-151", "output", "2.5V"},
    {"FPGA_CLK_B_P, FPGA_CLK_B_N", "155, 157", "inout", "2.5V"},
    {"ADA_DCO, ADB_DCO", "156, 158", "input", "2.5V"},
};

// The same converters as the card for both GPIO headers, on a pinout of its own.
const CardPinRow kBirrockHsmc[] = {
    {"ADA_SDA", "33", "inout", "i2cIoStd"},
    {"ADA_SCL", "34", "output", "i2cIoStd"},
    {"DAC_DA[0], DAC_DB[0], DAC_DA[1], DAC_DB[1]", "47-50", "output", "2.5V"},
    {"DAC_DA[2], DAC_DB[2], DAC_DA[3], DAC_DB[3]", "53-56", "output", "2.5V"},
    {"DAC_DA[4], DAC_DB[4], DAC_DA[5], DAC_DB[5]", "59-62", "output", "2.5V"},
    {"DAC_DA[6], DAC_DB[6], DAC_DA[7], DAC_DB[7]", "65-68", "output", "2.5V"},
    {"DAC_DA[8], DAC_DB[8], DAC_DA[9], DAC_DB[9]", "71-74", "output", "2.5V"},
    {"DAC_DA[10], DAC_DB[10], DAC_DA[11], DAC_DB[11]", "77-80", "output", "2.5V"},
    {"DAC_DA[12], DAC_DB[12], DAC_DA[13], DAC_DB[13]", "83-86", "output", "2.5V"},
    {"DAC_WRT_A, DAC_WRT_B, DAC_MODE", "89-91", "output", "2.5V"},
    {"DAC_CLK_A, DAC_CLK_B", "95, 97", "output", "2.5V"},
    {"OSC_SMA_ADC4, SMA_DAC4", "96, 98", "input", "2.5V"},
    {"ADC_OEB_A, ADC_OEB_B", "108, 110", "output", "2.5V"},
    {"ADC_DB[13], ADC_DA[13], ADC_DB[12], ADC_DA[12]", "113-116", "input", "2.5V"},
    {"ADC_DB[11], ADC_DA[11], ADC_DB[10], ADC_DA[10]", "119-122", "input", "2.5V"},
    {"ADC_DB[9], ADC_DA[9], ADC_DB[8], ADC_DA[8]", "125-128", "input", "2.5V"},
    {"ADC_DB[7], ADC_DA[7], ADC_DB[6], ADC_DA[6]", "131-134", "input", "2.5V"},
    {"ADC_DB[5], ADC_DA[5], ADC_DB[4], ADC_DA[4]", "137-140", "input", "2.5V"},
    {"ADC_DB[3], ADC_DA[3], ADC_DB[2], ADC_DA[2]", "143-146", "input", "2.5V"},
    {"ADC_DB[1], ADC_DA[1], ADC_DB[0], ADC_DA[0]", "149-152", "input", "2.5V"},
    {"ADC_CLK_B, ADC_CLK_A", "155, 157", "output", "2.5V"},
    {"ADC_OTR_B, ADC_OTR_A", "156, 158", "input", "2.5V"},
};
}  // namespace

// Each group of four positions holds one bit of each channel, alternating A and B: ADA_D[13] at
// 41, ADB_D[13] at 42, ADA_D[12] at 43 and ADB_D[12] at 44. Groups step by six, which leaves
// 45-46, 51-52 and the like empty. The DAC bits follow the same plan at 101-140. FPGA_CLK_A and
// FPGA_CLK_B are single-ended inout lines on the 2.5V key, and the table has no LVDS row.
void BuildWolvariCard(TConnector* pConnector, uint8_t i2cIoStd)
{
    // Only i2cIoStd is set here. BuildHsmcCardFromTable adds the 2.5V key that every other row of
    // the table names.
    BuildHsmcCardFromTable(pConnector, {kWolvari}, CardParameters().Standard("i2cIoStd", i2cIoStd));
}

// The signal names are those of the card for both GPIO headers, without POWER_ON and with the
// ADA_SDA/ADA_SCL pair added, so port names match between the two. The DAC bits climb from bit 0
// at 47, A before B in each group. The ADC bits fall from bit 13 at 113 with B first: ADC_DB[13]
// at 113, then ADC_DA[13] at 114.
void BuildBirrockHsmcCard(TConnector* pConnector, uint8_t i2cIoStd)
{
    // As on the other converter card, i2cIoStd reaches only 33 and 34. Positions 35-46 carry no
    // pin here.
    BuildHsmcCardFromTable(pConnector, {kBirrockHsmc}, CardParameters().Standard("i2cIoStd", i2cIoStd));
}
