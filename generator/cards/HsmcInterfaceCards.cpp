// HSMC cards that bring one interface each: SDI video, SATA/SAS, transceivers
// to SMA and the Santa Cruz adaptor. Only the transceiver positions and the
// I2C pair take their standard from the caller.
#include "generator/cards/CardMaps.h"
#include "generator/cards/HsmcCardTable.h"

namespace {
// Two SDI channels on transceiver lanes 1 and 2; the present pin is driven.
const CardPinRow kSdi[] = {
    {"SDI_TX_P[2]..SDI_TX_P[1]", "25, 29", "output", "xcvrIoStd"},
    {"SDI_EQOUT_P[2]..SDI_EQOUT_P[1]", "26, 30", "input", "xcvrIoStd"},
    {"SDI_TX_N[2]..SDI_TX_N[1]", "27, 31", "output", "xcvrIoStd"},
    {"SDI_EQOUT_N[2]..SDI_EQOUT_N[1]", "28, 32", "input", "xcvrIoStd"},
    {"SDI_LED_TX_R[1]..SDI_LED_TX_R[2]", "41, 43", "output", "2.5V"},
    {"SDI_LED_TX_G[1]..SDI_LED_TX_G[2]", "47, 49", "output", "2.5V"},
    {"SDI_LED_RX_R[2]..SDI_LED_RX_R[1]", "53, 59", "output", "2.5V"},
    {"SDI_LED_RX_G[2]..SDI_LED_RX_G[1]", "55, 61", "output", "2.5V"},
    {"SDI_RATE_SEL[1]..SDI_RATE_SEL[2]", "71, 73", "output", "2.5V"},
    {"SDI_BYPASS[1]..SDI_BYPASS[2]", "77, 79", "output", "2.5V"},
    {"AES_CLK_S[0]..AES_CLK_S[2], AES_CLK_PDTSn", "83, 85, 89, 91", "output", "2.5V"},
    {"AES_CLK", "96", "input", "2.5V"},
    {"AES_OUT[1]..AES_OUT[2]", "101, 103", "output", "2.5V"},
    {"AES_IN[1]..AES_IN[2]", "102, 104", "input", "2.5V"},
    {"AES_VCXO_UP, AES_VCXO_DN, SDI_CLK_SEL, SDI_XTAL_SEL", "107, 109, 113, 115", "output", "2.5V"},
    {"SDI_CLK_BP[0]..SDI_CLK_BP[1]", "119, 121", "output", "2.5V"},
    {"SDI_CLK_N[0]..SDI_CLK_N[1]", "127, 131", "output", "2.5V"},
    {"SDI_CLK_V[0]..SDI_CLK_V[3]", "133, 137, 139, 143", "output", "2.5V"},
    {"ODDEVEN, VFORMAT, VSYNC, HSYNC", "144, 146, 150, 152", "input", "2.5V"},
    {"SDI_CLK_MLTF, SDI_CLK_RST, SDI_CLK_OE, SDI_HSMC_CLK", "145, 149, 151, 155", "output", "2.5V"},
    {"SDI_HSMC_CLK_P, SDI_HSMC_CLK_N", "156, 158", "input", "LVDS"},
    {"SDI_PSNTn", "160", "output", "2.5V"},
};

// The TX LED pairs of channel 3 break the six-position step.
const CardPinRow kSata[] = {
    {"SATA_HSM_TX_P[7]..SATA_HSM_TX_P[0]", "1-29/4", "output", "xcvrIoStd"},
    {"SATA_HSM_RX_P[7]..SATA_HSM_RX_P[0]", "2-30/4", "input", "xcvrIoStd"},
    {"SATA_HSM_TX_N[7]..SATA_HSM_TX_N[0]", "3-31/4", "output", "xcvrIoStd"},
    {"SATA_HSM_RX_N[7]..SATA_HSM_RX_N[0]", "4-32/4", "input", "xcvrIoStd"},
    {"SATA_HSM_SDA", "33", "inout", "i2cIoStd"},
    {"SATA_HSM_SCL", "34", "output", "i2cIoStd"},
    {"SATA_RX_LED_R[7]..SATA_RX_LED_R[0]", "41-83/6", "output", "2.5V"},
    {"SATA_USER_DIPSW[7]..SATA_USER_DIPSW[0]", "42, 44, 48, 50, 54, 56, 60, 62", "input", "2.5V"},
    {"SATA_RX_LED_G[7]..SATA_RX_LED_G[0]", "43-85/6", "output", "2.5V"},
    {"SAS_SIDEBAND[0]..SAS_SIDEBAND[5]", "84, 86, 90, 92, 96, 98", "input", "2.5V"},
    {"SATA_TX_LED_R[7]..SATA_TX_LED_R[0]", "89-107/6, 111, 119-131/6", "output", "2.5V"},
    {"SATA_TX_LED_G[7]..SATA_TX_LED_G[0]", "91-109/6, 113, 121-133/6", "output", "2.5V"},
    {"SATA_CLK_OE, SATA_CLK_FS", "137, 139", "output", "2.5V"},
    {"SATA_CLK_P, SATA_CLK_N", "156, 158", "input", "LVDS"},
    {"SATA_HSM_PSNTn", "160", "input", "2.5V"},
};

// Only the p legs of the transceiver and clock pairs are pins.
const CardPinRow kGendrowe[] = {
    {"TX_P[3]..TX_P[0]", "17-29/4", "output", "xcvrIoStd"},
    {"RX_P[3]..RX_P[0]", "18-30/4", "input", "xcvrIoStd"},
    {"CLKOUT0", "39", "output", "2.5V"},
    {"CLKIN0", "40", "input", "2.5V"},
    {"CLKOUT_P[1]..CLKOUT_P[2]", "95, 155", "output", "LVDS"},
    {"CLKIN_P[1]..CLKIN_P[2]", "96, 156", "input", "LVDS"},
    {"SFP_PSNTn", "160", "input", "2.5V"},
};

// The HSPROTO_IO and MICTOR_D buses do not follow the position order.
const CardPinRow kKettrisk[] = {
    {"KETTRISK_SDA", "33", "inout", "i2cIoStd"},
    {"KETTRISK_SCL", "34", "output", "i2cIoStd"},
    {"KETTRISK_SD_DAT[0]..KETTRISK_SD_DAT[3]", "41, 39, 44, 42", "inout", "2.5V"},
    {"KETTRISK_SD_WPn", "40", "input", "2.5V"},
    {"KETTRISK_SD_CLK", "43", "output", "2.5V"},
    {"KETTRISK_SD_CMD", "47", "inout", "2.5V"},
    {"HSPROTO_RESET", "48", "output", "2.5V"},
    {"HSPROTO_IO[40]..HSPROTO_IO[0]",
     "49, 79, 83, 73, 77, 67, 71, 61, 65, 59, 55, 53, 152, 146, 144, 140, 138, 134, 155, 151, 149, 145, 143, 91, 89, "
     "85, 92, 90, 86, 84, 80, 78, 74, 72, 68, 66, 62, 60, 56, 54, 50",
     "inout", "2.5V"},
    {"OSC", "95", "output", "2.5V"},
    {"EXT_CLK, CLK1, CLK2", "96-98", "input", "2.5V"},
    {"MICTOR_D[0]..MICTOR_D[24]",
     "101, 103, 113, 115, 107, 109, 119, 139, 137, 133, 131, 127, 125, 121, 102, 104, 108, 110, 114, 116, 120, 122, "
     "126, 128, 132",
     "inout", "2.5V"},
    {"HSPROTO_CARDSEL", "150", "output", "2.5V"},
    {"MICTOR_CLK", "156", "input", "2.5V"},
    {"TR_CLK", "157", "output", "2.5V"},
};
}  // namespace

// The transceiver legs take xcvrIoStd. Channel 2 sits at 25-28 and channel 1 at 29-32, each in the
// order TX p, EQOUT p, TX n, EQOUT n. The board-side buses run both ways: SDI_LED_TX_R[1] is at 41
// and [2] at 43, while SDI_LED_RX_R[2] is at 53 and [1] at 59. The table has no row at 33-34, so
// no I2C standard is asked for.
void BuildSdiCard(TConnector* pConnector, uint8_t xcvrIoStd)
{
    // The clock input pair at 156 and 158 uses the LVDS key, and every other board-side line uses
    // the 2.5V key. BuildHsmcCardFromTable adds both keys.
    BuildHsmcCardFromTable(pConnector, {kSdi}, CardParameters().Standard("xcvrIoStd", xcvrIoStd));
}

// The stepped ranges include both ends: 1-29/4 gives 1, 5, ..., 29, so TX_P[7] is at 1 and TX_P[0]
// at 29. The TX LED lists mix a step of six with single positions: SATA_TX_LED_R[7]..[4] sit at
// 89, 95, 101 and 107, then [3] at 111, and [2]..[0] at 119, 125 and 131.
void BuildSataCard(TConnector* pConnector, uint8_t xcvrIoStd, uint8_t i2cIoStd)
{
    // xcvrIoStd covers positions 1-32 and i2cIoStd the pair at 33-34. SATA_CLK_P/N at 156 and 158
    // use the fixed LVDS standard.
    BuildHsmcCardFromTable(pConnector, {kSata},
                           CardParameters().Standard("xcvrIoStd", xcvrIoStd).Standard("i2cIoStd", i2cIoStd));
}

// Only four transceiver channels come out, from TX_P[3] at 17 down to TX_P[0] at 29, with RX_P at
// 18-30. Positions 1-16 and every n leg carry no pin.
void BuildGendroweCard(TConnector* pConnector, uint8_t xcvrIoStd)
{
    BuildHsmcCardFromTable(pConnector, {kGendrowe}, CardParameters().Standard("xcvrIoStd", xcvrIoStd));
}

// Names and positions pair in list order. So SD_DAT[1] sits at 39, below SD_DAT[0] at 41.
// HSPROTO_IO[40] is at 49 and HSPROTO_IO[0] at 50, and MICTOR_D[0] is at 101 and MICTOR_D[24] at
// 132. Editing either list of a row moves its signals to other positions.
void BuildKettriskCard(TConnector* pConnector, uint8_t i2cIoStd)
{
    // Only i2cIoStd is chosen by the caller. Every other row uses the fixed 2.5V key, including
    // OSC at 95 and the clock inputs at 96-98 and 156.
    BuildHsmcCardFromTable(pConnector, {kKettrisk}, CardParameters().Standard("i2cIoStd", i2cIoStd));
}
