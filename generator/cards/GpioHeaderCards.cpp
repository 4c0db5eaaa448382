// The ADC/DAC card spanning both 40-pin headers, the camera module and the
// touch LCD panel for one header. Positions 41-80 of the 80-position card are
// pins 1-40 of the second header.
#include "generator/cards/CardBuilder.h"
#include "generator/cards/CardMaps.h"

namespace {
// Each row pairs its names with its positions in order, so ADC_OTR_A goes to 1, ADC_DB[0] to 2,
// and ADC_DB[4] to 6 before ADC_DB[3] at 7. The bits follow the card's wiring, not bit order.
// Positions 41-80 continue onto the second header, so DAC_DA[13] at 42 is its pin 2. Positions
// 11-12, 29-30, 39, 51-52, 63 and 69-70 carry no pin.
const CardPinRow kBirrockGpio[] = {
    {"ADC_OTR_A, ADC_DB[0], ADC_OTR_B, ADC_DB[1], ADC_DB[2], ADC_DB[4], ADC_DB[3], ADC_DB[5], ADC_DB[6], ADC_DB[8]",
     "1-10", "input", "ioStd"},
    {"ADC_DB[7], ADC_DB[9], ADC_DB[10], ADC_DB[12], ADC_DB[11], ADC_DB[13]", "13-18", "input", "ioStd"},
    {"ADC_CLK_A", "19", "output", "ioStd"},
    {"ADC_DA[0]", "20", "input", "ioStd"},
    {"ADC_CLK_B", "21", "output", "ioStd"},
    {"ADC_DA[1], ADC_DA[2], ADC_DA[4], ADC_DA[3], ADC_DA[5], ADC_DA[6], ADC_DA[8]", "22-28", "input", "ioStd"},
    {"ADC_DA[7], ADC_DA[9], ADC_DA[10], ADC_DA[12], ADC_DA[11], ADC_DA[13]", "31-36", "input", "ioStd"},
    {"POWER_ON, ADC_OEB_B", "37-38", "output", "ioStd"},
    {"ADC_OEB_A", "40", "output", "ioStd"},
    {"SMA_DAC4", "41", "input", "ioStd"},
    {"DAC_DA[13]", "42", "output", "ioStd"},
    {"OSC_SMA_ADC4", "43", "input", "ioStd"},
    {"DAC_DA[12], DAC_DA[11], DAC_DA[9], DAC_DA[10], DAC_DA[8], DAC_DA[7], DAC_DA[5]", "44-50", "output", "ioStd"},
    {"DAC_DA[6], DAC_DA[4], DAC_DA[3], DAC_DA[1], DAC_DA[2], DAC_DA[0], DAC_CLK_A, DAC_WRT_A, DAC_CLK_B, DAC_DB[13]",
     "53-62", "output", "ioStd"},
    {"DAC_DB[12], DAC_DB[11], DAC_DB[9], DAC_DB[10], DAC_DB[8]", "64-68", "output", "ioStd"},
    {"DAC_DB[5], DAC_DB[7], DAC_DB[4], DAC_DB[6], DAC_DB[1], DAC_DB[3], DAC_DB[0], DAC_DB[2], DAC_WRT_B, DAC_MODE",
     "71-80", "output", "ioStd"},
};

// D[11] sits at 2. The rest of the bus runs downward from D[10] at 4 to D[0] at 16. Positions 3,
// 11-12, 17-18, 21 and 28-40 carry no pin.
const CardPinRow kFerrisk[] = {
    {"FERRISK_PIXCLK, FERRISK_D[11]", "1-2", "input", "ioStd"},
    {"FERRISK_D[10]..FERRISK_D[4]", "4-10", "input", "ioStd"},
    {"FERRISK_D[3]..FERRISK_D[0]", "13-16", "input", "ioStd"},
    {"FERRISK_XCLKIN, FERRISK_RESET_N", "19-20", "output", "ioStd"},
    {"FERRISK_TRIGGER", "22", "output", "ioStd"},
    {"FERRISK_STROBE, FERRISK_LVAL, FERRISK_FVAL", "23-25", "input", "ioStd"},
    {"FERRISK_SDATA", "26", "inout", "ioStd"},
    {"FERRISK_SCLK", "27", "output", "ioStd"},
};

// Blue is split: B[3]..B[0] run downward over 6-9 and B[4]..B[7] run upward over 16-19. R[0] at 28
// and R[1] at 31 sit on either side of the empty 29-30.
const CardPinRow kHudrexa[] = {
    {"HUDREXA_ADC_PENIRQ_n, HUDREXA_ADC_DOUT, HUDREXA_ADC_BUSY", "1-3", "input", "ioStd"},
    {"HUDREXA_ADC_DIN, HUDREXA_ADC_DCLK, HUDREXA_B[3]..HUDREXA_B[0], HUDREXA_NCLK", "4-10", "output", "ioStd"},
    {"HUDREXA_DEN, HUDREXA_HD, HUDREXA_VD, HUDREXA_B[4]..HUDREXA_B[7], HUDREXA_G[0]..HUDREXA_G[7], HUDREXA_R[0]",
     "13-28", "output", "ioStd"},
    {"HUDREXA_R[1]..HUDREXA_R[7], HUDREXA_GREST, HUDREXA_SCEN", "31-39", "output", "ioStd"},
    {"HUDREXA_SDA", "40", "inout", "ioStd"},
};
}  // namespace

// This card uses the 80-position connector because its table reaches position 80. Every row names
// the ioStd key, so this one value sets every line on both headers.
void BuildBirrockGpioCard(TConnector* pConnector, uint8_t ioStd)
{
    BuildCardFromTable(pConnector, CONNECTOR_GPIO80, {kBirrockGpio}, CardParameters().Standard("ioStd", ioStd));
}

// Both builders below take a single caller standard for the whole card, because each row of their
// tables names ioStd.
void BuildFerriskCard(TConnector* pConnector, uint8_t ioStd)
{
    BuildCardFromTable(pConnector, CONNECTOR_GPIO40, {kFerrisk}, CardParameters().Standard("ioStd", ioStd));
}

void BuildHudrexaCard(TConnector* pConnector, uint8_t ioStd)
{
    BuildCardFromTable(pConnector, CONNECTOR_GPIO40, {kHudrexa}, CardParameters().Standard("ioStd", ioStd));
}
