// The cards of the Kobrenn connector (180 positions, position k = connector
// pin k): the HDMI receiver/transmitter card and the adaptor that brings
// every signal of the connector out under the connector's own names. Both
// are 3.3-V LVTTL throughout.
#include "generator/cards/CardBuilder.h"
#include "generator/cards/CardMaps.h"

namespace {
// Positions 1-2 are empty; 3-122 come in rows of six whose last two are
// empty, 123-132 in rows of five, 133-180 in rows of four.
const CardPinRow kHdmi[] = {
    // Receiver.
    {"HDMI_RX_I2S[3], HDMI_RX_SCK, HDMI_RX_WS, HDMI_RX_MCLK, "
     "HDMI_RX_RD[0], HDMI_RX_GD[10], HDMI_RX_GD[11], HDMI_RX_GD[9], "
     "HDMI_RX_RD[2], HDMI_RX_GD[8], HDMI_RX_RD[1], HDMI_RX_GD[7]",
     "3-6, 9-12, 15-18", "input", "ioStd"},
    {"HDMI_RX_RD[4], HDMI_RX_RD[3], HDMI_RX_I2S[1], HDMI_RX_I2S[2], HDMI_RX_SCDT", "21, 23, 27, 29, 30", "input",
     "ioStd"},
    {"HDMI_RX_SPDIF, HDMI_RX_INT_N, HDMI_RX_I2S[0], HDMI_RX_RD[11], "
     "HDMI_RX_MUTE, HDMI_RX_RD[10], HDMI_RX_DSD, HDMI_RX_RD[9], "
     "HDMI_RX_RD[8], HDMI_RX_RD[7], HDMI_RX_RD[6], HDMI_RX_RD[5], HDMI_RX_GD[3]",
     "33-36, 39-42, 45, 46, 48, 52, 54", "input", "ioStd"},
    {"HDMI_RX_GD[1], HDMI_RX_GD[5], HDMI_RX_GD[2], HDMI_RX_GD[6], "
     "HDMI_RX_GD[0], HDMI_RX_GD[4], HDMI_RX_BD[10], HDMI_RX_PCLK, "
     "HDMI_RX_BD[8], HDMI_RX_BD[11], HDMI_RX_BD[9], HDMI_RX_BD[3], "
     "HDMI_RX_BD[2], HDMI_RX_BD[1], HDMI_RX_DE, HDMI_RX_BD[0]",
     "57-60, 63-66, 69-72, 75-78", "input", "ioStd"},
    {"HDMI_RX_HS, HDMI_RX_BD[4], HDMI_RX_EVENODD, HDMI_RX_VS, HDMI_RX_BD[5], HDMI_RX_BD[6], HDMI_RX_BD[7]",
     "82, 83, 88, 90, 94, 96, 100", "input", "ioStd"},
    {"HDMI_RX_HPD_N[1], HDMI_RX_RST_N, HDMI_EDID_WP, HDMI_RX_PCSCL, HDMI_RX_HPD_N[0]", "22, 28, 53, 84, 99",
     "output", "ioStd"},
    {"HDMI_RX_CEC[1], HDMI_RX_PCSDA, HDMI_RX_DDC_SDA[1], HDMI_RX_DDC_SCL[1], HDMI_RX_DDC_SDA[0], "
     "HDMI_RX_DDC_SCL[0], HDMI_RX_CEC[0]",
     "24, 81, 87, 89, 93, 95, 102", "inout", "ioStd"},
    // Transmitter.
    {"HDMI_TX_GD[8], "
     "HDMI_TX_GD[9], HDMI_TX_GD[10], HDMI_TX_RD[0], HDMI_TX_GD[11], "
     "HDMI_TX_RD[3], HDMI_TX_RD[1], HDMI_TX_RD[6], HDMI_TX_RD[2], "
     "HDMI_TX_RD[8], HDMI_TX_RD[4], HDMI_TX_RD[9], HDMI_TX_RD[5], "
     "HDMI_TX_RD[7]",
     "101, 105-108, 111-114, 117-120, 123", "output", "ioStd"},
    {"HDMI_TX_RD[11], HDMI_TX_GD[6], HDMI_TX_RD[10], HDMI_TX_GD[5], "
     "HDMI_TX_GD[7], HDMI_TX_GD[4], HDMI_TX_PCSCL, "
     "HDMI_TX_RST_N, HDMI_TX_GD[3]",
     "133-139, 141, 142", "output", "ioStd"},
    {"HDMI_TX_PCSDA", "140", "inout", "ioStd"},
    {"HDMI_TX_INT_N", "143", "input", "ioStd"},
    {"HDMI_TX_GD[2], "
     "HDMI_TX_DSD_L[3], HDMI_TX_GD[1], HDMI_TX_DSD_R[3], HDMI_TX_GD[0], "
     "HDMI_TX_DSD_L[2], HDMI_TX_BD[11], HDMI_TX_DSD_R[2], HDMI_TX_BD[10], "
     "HDMI_TX_DSD_L[1], HDMI_TX_BD[9], HDMI_TX_DSD_R[1], HDMI_TX_PCLK, "
     "HDMI_TX_DSD_L[0], HDMI_TX_BD[8], HDMI_TX_DSD_R[0], HDMI_TX_BD[7], "
     "HDMI_TX_DCLK, HDMI_TX_BD[6], HDMI_TX_SCK, HDMI_TX_BD[5], "
     "HDMI_TX_WS, HDMI_TX_BD[4], HDMI_TX_MCLK, HDMI_TX_BD[3], "
     "HDMI_TX_I2S[0], HDMI_TX_BD[2], HDMI_TX_I2S[1], HDMI_TX_BD[1], "
     "HDMI_TX_I2S[2], HDMI_TX_BD[0], HDMI_TX_I2S[3], HDMI_TX_DE, "
     "HDMI_TX_VS, HDMI_TX_HS, HDMI_TX_SPDIF",
     "144-179", "output", "ioStd"},
    {"HDMI_TX_CEC", "180", "inout", "ioStd"},
    // The card's own I2C bus.
    {"HDMI_SDA", "131", "inout", "ioStd (I2C)"},
    {"HDMI_SCL", "132", "output", "ioStd (I2C)"},
};

// Lanes 0-8 in rows of six from 9, lanes 9-17 in rows of six from 69, lanes
// 18-29 in rows of four from 133; every pin inout.
const CardPinRow kPrellumKobrenn[] = {
    {"KOBRENN_CLKOUT_n[0], KOBRENN_CLKIN_n[0], KOBRENN_CLKOUT_p[0], KOBRENN_CLKIN_p[0]", "3-6", "inout", "ioStd"},
    {"KOBRENN_CLKOUT_n[1], KOBRENN_CLKIN_n[1], KOBRENN_CLKOUT_p[1], KOBRENN_CLKIN_p[1]", "63-66", "inout", "ioStd"},
    {"KOBRENN_TX_n[0]..KOBRENN_TX_n[29]", "9-57/6, 69-117/6, 133-177/4", "inout", "ioStd"},
    {"KOBRENN_RX_n[0]..KOBRENN_RX_n[29]", "10-58/6, 70-118/6, 134-178/4", "inout", "ioStd"},
    {"KOBRENN_TX_p[0]..KOBRENN_TX_p[29]", "11-59/6, 71-119/6, 135-179/4", "inout", "ioStd"},
    {"KOBRENN_RX_p[0]..KOBRENN_RX_p[29]", "12-60/6, 72-120/6, 136-180/4", "inout", "ioStd"},
    {"KOBRENN_POWER_ON", "121", "inout", "ioStd"},
    {"KOBRENN_CLKOUT_2, KOBRENN_CLKIN_2, KOBRENN_TDO, KOBRENN_TDI", "123-126", "inout", "ioStd"},
    {"KOBRENN_TCK, KOBRENN_TMS, KOBRENN_SDA, KOBRENN_SCL", "129-132", "inout", "ioStd"},
};

void BuildKobrennCard(TConnector* pConnector, CardTable Table)
{
    BuildCardFromTable(pConnector, CONNECTOR_KOBRENN, {Table}, CardParameters().Standard("ioStd", IO_STD_3V3_LVTTL));
}
}  // namespace

void BuildHdmiCard(TConnector* pConnector) { BuildKobrennCard(pConnector, kHdmi); }
void BuildPrellumKobrennCard(TConnector* pConnector) { BuildKobrennCard(pConnector, kPrellumKobrenn); }
