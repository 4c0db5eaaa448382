// Display, sensor and adaptor cards for one 40-pin header, and the header map
// of the default card on the board whose prefix completes the names.
#include "generator/cards/CardBuilder.h"
#include "generator/cards/CardMaps.h"

namespace {
// The multi-touch LCD panels (both versions share the pinout).
const CardPinRow kQuivvel[] = {
    {"QUIVVEL_DCLK", "2", "output", "ioStd"},
    {"QUIVVEL_R[0]..QUIVVEL_R[7]", "4-10, 13", "output", "ioStd"},
    {"QUIVVEL_G[0]..QUIVVEL_G[7]", "14-18, 21-22, 24", "output", "ioStd"},
    {"QUIVVEL_B[0]..QUIVVEL_B[7]", "23, 25-28, 31-33", "output", "ioStd"},
    {"QUIVVEL_HSD, QUIVVEL_VSD, QUIVVEL_TOUCH_I2C_SCL", "35-37", "output", "ioStd"},
    {"QUIVVEL_TOUCH_I2C_SDA", "38", "inout", "ioStd"},
    {"QUIVVEL_TOUCH_INT_n", "39", "input", "ioStd"},
};

// The 2.4-inch LCD and touch module. Its data bus is output only.
const CardPinRow kWystrane[] = {
    {"WYSTRANE_ADC_PENIRQ_N, WYSTRANE_ADC_DOUT, WYSTRANE_ADC_BUSY", "1-3", "input", "8"},
    {"WYSTRANE_ADC_DIN, WYSTRANE_ADC_DCLK", "4-5", "output", "8"},
    {"WYSTRANE_D[0]..WYSTRANE_D[15]", "9-6, 16-27", "output", "8"},
    {"WYSTRANE_RD_N, WYSTRANE_WR_N, WYSTRANE_RS", "13-15", "output", "8"},
    {"WYSTRANE_CS_N", "28", "output", "8"},
    {"WYSTRANE_RESET_N, WYSTRANE_ADC_CS_N, WYSTRANE_LCD_ON", "38-40", "output", "8"},
};

// The 8-inch LCD and touch card with its accelerometer.
const CardPinRow kQuombrel[] = {
    {"G_SENSOR_INT1", "1", "input", "ioStd"},
    {"G_SCL_SCLK", "2", "output", "ioStd"},
    {"G_SENSOR_INT2", "3", "input", "ioStd"},
    {"G_SDA_SDI_SDIO", "4", "inout", "ioStd"},
    {"TOUCH_DCLK", "5", "output", "ioStd"},
    {"TOUCH_PENIRQ_n, TOUCH_DOUT, TOUCH_BUSY", "6-8", "input", "ioStd"},
    {"TOUCH_DIN, TOUCH_CS_n", "9-10", "output", "ioStd"},
    {"LCD_R[5]..LCD_R[0]", "22, 19-20, 17-18, 15", "output", "ioStd"},
    {"DIM, LCD_NCLK, G_ALT_ADDR", "21, 23, 24", "output", "ioStd"},
    {"LCD_G[5]..LCD_G[0]", "34, 31-32, 27-28, 25", "output", "ioStd"},
    {"G_CS_n", "26", "output", "ioStd"},
    {"LCD_B[5]..LCD_B[0]", "40, 37-38, 35-36, 33", "output", "ioStd"},
    {"LCD_DEN", "39", "output", "ioStd"},
};

// The interactive sensor board. DRDY_M_OUT is driven by the FPGA.
const CardPinRow kDrovellin[] = {
    {"BEEP_OUT", "6", "output", "8"},
    {"SCL_A_OUT", "15", "output", "8"},
    {"SDA_A_OUT", "16", "inout", "8"},
    {"INT1_A_OUT, INT2_A_OUT, G_INT2, G_INT1", "17-20", "input", "8"},
    {"G_SDA_SDI_SDIO", "21", "inout", "8"},
    {"G_SDO_ALT_ADDRESS, SCL_M_OUT", "22-23", "output", "8"},
    {"SDA_M_OUT", "24", "inout", "8"},
    {"DRDY_M_OUT, G_SCL_SCLK, G_CS_n", "25-27", "output", "8"},
    {"L_INT", "28", "input", "8"},
    {"L_SDA", "31", "inout", "8"},
    {"L_SCL, L_ADDR_SEL", "32, 34", "output", "8"},
    {"TEMP_OS", "35", "input", "8"},
    {"TEMP_SCL", "37", "output", "8"},
    {"TEMP_SDA", "39", "inout", "8"},
};

const CardPinRow kArduinoDigital[] = {
    {"Arduino_IO[0]..Arduino_IO[15]", "4-10, 13-21", "inout", "8"},
};

// Name suffixes: the page's prefix ("GPIO" when the user gives none) makes
// them GPIO_IN[0], GPIO_IN[1] and GPIO[0] .. GPIO[33].
const CardPinRow kLurvettaGpioDefault[] = {
    {"_IN[0].._IN[1]", "1, 3", "input", "8"},
    {"[0]..[33]", "2, 4-10, 13-28, 31-40", "inout", "8"},
};

void BuildHeaderCard(TConnector* pConnector, CardTable Table, uint8_t ioStd = IO_STD_3V3_LVTTL)
{
    BuildCardFromTable(pConnector, CONNECTOR_GPIO40, {Table}, CardParameters().Standard("ioStd", ioStd));
}
}  // namespace

void BuildQuivvelCard(TConnector* pConnector, uint8_t ioStd) { BuildHeaderCard(pConnector, kQuivvel, ioStd); }
void BuildQuivvel2Card(TConnector* pConnector, uint8_t ioStd) { BuildHeaderCard(pConnector, kQuivvel, ioStd); }
void BuildWystraneCard(TConnector* pConnector) { BuildHeaderCard(pConnector, kWystrane); }
void BuildQuombrelCard(TConnector* pConnector, uint8_t ioStd) { BuildHeaderCard(pConnector, kQuombrel, ioStd); }
void BuildDrovellinCard(TConnector* pConnector) { BuildHeaderCard(pConnector, kDrovellin); }
void BuildArduinoDigitalCard(TConnector* pConnector) { BuildHeaderCard(pConnector, kArduinoDigital); }
void BuildLurvettaGpioDefaultCard(TConnector* pConnector) { BuildHeaderCard(pConnector, kLurvettaGpioDefault); }
