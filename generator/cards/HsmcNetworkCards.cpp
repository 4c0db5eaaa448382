// The network cards for the HSMC connector: the dual-port Ethernet card and
// the eight-port SFP card.
#include "generator/cards/CardMaps.h"
#include "generator/cards/HsmcCardTable.h"

namespace {
// Ports NET0_ and NET1_. Only the pair at 33 and 34 takes the caller's
// standard.
const CardPinRow kNet[] = {
    {"NET_HSMC_SDA", "33", "inout", "i2cIoStd"},
    {"NET_HSMC_SCL", "34", "output", "i2cIoStd"},
    {"NET1_S_RX_P, NET1_S_RX_N", "42, 44", "input", "2.5V"},
    {"NET1_RX_CRS, NET1_RX_D[7]", "47, 49", "input", "2.5V"},
    {"NET1_S_TX_P, NET1_S_TX_N", "48, 50", "output", "2.5V"},
    {"NET1_RX_D[1], NET1_RX_D[5], NET1_RX_D[2]", "53, 55-56", "input", "2.5V"},
    {"NET1_RX_D[6], NET1_RX_D[0], NET1_RX_D[3], NET1_RX_D[4]", "59-62", "input", "2.5V"},
    {"NET1_RX_COL, NET1_RX_DV, NET1_LINK1000, NET1_RX_CLK", "65-68", "input", "2.5V"},
    {"NET1_TX_D[1], NET1_TX_D[5]", "71, 73", "output", "2.5V"},
    {"NET1_TX_CLK, NET1_RX_ER", "72, 74", "input", "2.5V"},
    {"NET1_TX_ER, NET1_TX_D[6], NET1_TX_EN, NET1_TX_D[7]", "77-80", "output", "2.5V"},
    {"NET1_TX_D[0], NET1_RESETN, NET1_TX_D[4], NET1_MDC", "83-86", "output", "2.5V"},
    {"NET1_MDIO", "89", "inout", "2.5V"},
    {"NET1_TX_D[2], NET1_TX_D[3]", "90, 92", "output", "2.5V"},
    {"NET1_INTN", "91", "input", "2.5V"},
    {"NET1_GTX_CLK, NET0_GTX_CLK", "95, 97", "output", "2.5V"},
    {"NET0_S_CLKP, NET0_S_CLKN", "96, 98", "input", "2.5V"},
    {"NET0_RX_D[2], NET0_LINK1000, NET0_RX_D[0], NET0_RX_CRS", "101-104", "input", "2.5V"},
    {"NET0_RX_DV, NET0_RX_D[7], NET0_RX_D[4]", "107-108, 110", "input", "2.5V"},
    {"NET0_TX_D[5]", "109", "output", "2.5V"},
    {"NET0_TX_D[7]", "113", "output", "2.5V"},
    {"NET0_RX_COL, NET0_RX_ER, NET0_RX_D[6]", "114-116", "input", "2.5V"},
    {"NET0_TX_ER, NET0_TX_EN", "119, 121", "output", "2.5V"},
    {"NET0_RX_D[5], NET0_RX_D[3]", "120, 122", "input", "2.5V"},
    {"NET0_TX_D[0], NET0_TX_D[4]", "125, 127", "output", "2.5V"},
    {"NET0_RX_D[1], NET0_RX_CLK", "126, 128", "input", "2.5V"},
    {"NET0_TX_D[6], NET0_TX_D[1]", "131, 134", "output", "2.5V"},
    {"NET0_TX_CLK", "132", "input", "2.5V"},
    {"NET0_MDIO", "133", "inout", "2.5V"},
    {"NET0_MDC, NET0_TX_D[2], NET0_TX_D[3]", "137-138, 140", "output", "2.5V"},
    {"NET0_INTN", "139", "input", "2.5V"},
    {"NET0_RESETN", "146", "output", "2.5V"},
    {"NET0_S_RX_P, NET0_S_RX_N", "149, 151", "input", "2.5V"},
    {"NET0_S_TX_P, NET0_S_TX_N", "155, 157", "output", "2.5V"},
    {"NET1_S_CLKP, NET1_S_CLKN", "156, 158", "input", "2.5V"},
};

// Ports 0 to 3 and one more pair on transceiver lanes (the caller's
// standard), ports 4 to 7 and two clocks on LVDS lanes.
const CardPinRow kSfp[] = {
    {"XCVR_TX4p, SFP_TD_XCVRp[3]..SFP_TD_XCVRp[0]", "13-29/4", "output", "xcvrIoStd"},
    {"XCVR_RX4p, SFP_RD_XCVRp[3]..SFP_RD_XCVRp[0]", "14-30/4", "input", "xcvrIoStd"},
    {"SFP_TD_LVDSp[4]..SFP_TD_LVDSp[7]", "89, 113, 125, 143", "output", "LVDS"},
    {"SFP_RD_LVDSp[4]..SFP_RD_LVDSp[7]", "90, 114, 126, 144", "input", "LVDS"},
    {"SFP_CLKp[1], SFP_CLKp[2]", "96, 156", "input", "LVDS"},
    // Clocks, selects, and the control and status lines of every port.
    {"CLK_IN", "39", "output", "2.5V"},
    {"CLK1", "40", "input", "2.5V"},
    {"SEL[0]..SEL[3]", "41-44", "inout", "2.5V"},
    {"SFP_TXFAULT[3]", "47", "input", "2.5V"},
    {"SFP_TXDISABLE[3], SFP_MOD1_SCL[3]", "48, 50", "output", "2.5V"},
    {"SFP_MOD2_SDA[3]", "49", "inout", "2.5V"},
    {"SFP_MOD0_PRSNT_N[3], SFP_LOS[3], SFP_TXFAULT[2]", "53, 55-56", "input", "2.5V"},
    {"SFP_RATESEL[3]", "54", "output", "2.5V"},
    {"SFP_TXDISABLE[2], SFP_MOD1_SCL[2]", "59, 61", "output", "2.5V"},
    {"SFP_MOD2_SDA[2]", "60", "inout", "2.5V"},
    {"SFP_MOD0_PRSNT_N[2]", "62", "input", "2.5V"},
    {"SFP_RATESEL[2], SFP_TXDISABLE[1]", "65, 68", "output", "2.5V"},
    {"SFP_LOS[2], SFP_TXFAULT[1]", "66-67", "input", "2.5V"},
    {"SFP_MOD2_SDA[1]", "71", "inout", "2.5V"},
    {"SFP_MOD1_SCL[1], SFP_RATESEL[1]", "72, 74", "output", "2.5V"},
    {"SFP_MOD0_PRSNT_N[1]", "73", "input", "2.5V"},
    {"SFP_LOS[1], SFP_TXFAULT[0]", "77-78", "input", "2.5V"},
    {"SFP_TXDISABLE[0]", "79", "output", "2.5V"},
    {"SFP_MOD2_SDA[0]", "80", "inout", "2.5V"},
    {"SFP_MOD1_SCL[0], SFP_RATESEL[0]", "83, 85", "output", "2.5V"},
    {"SFP_MOD0_PRSNT_N[0], SFP_LOS[0]", "84, 86", "input", "2.5V"},
    {"SFP_TXFAULT[4]", "95", "input", "2.5V"},
    {"SFP_TXDISABLE[4]", "97", "output", "2.5V"},
    {"SFP_MOD2_SDA[4]", "101", "inout", "2.5V"},
    {"SFP_MOD1_SCL[4], SFP_RATESEL[4]", "102, 104", "output", "2.5V"},
    {"SFP_MOD0_PRSNT_N[4]", "103", "input", "2.5V"},
    {"SFP_LOS[4], SFP_TXFAULT[5]", "107-108", "input", "2.5V"},
    {"SFP_TXDISABLE[5]", "109", "output", "2.5V"},
    {"SFP_MOD2_SDA[5]", "110", "inout", "2.5V"},
    {"SFP_MOD1_SCL[5], SFP_RATESEL[5]", "119, 121", "output", "2.5V"},
    {"SFP_MOD0_PRSNT_N[5], SFP_LOS[5]", "120, 122", "input", "2.5V"},
    {"SFP_TXFAULT[6]", "131", "input", "2.5V"},
    {"SFP_TXDISABLE[6], SFP_MOD1_SCL[6]", "132, 134", "output", "2.5V"},
    {"SFP_MOD2_SDA[6]", "133", "inout", "2.5V"},
    {"SFP_MOD0_PRSNT_N[6], SFP_LOS[6], SFP_TXFAULT[7]", "137, 139-140", "input", "2.5V"},
    {"SFP_RATESEL[6]", "138", "output", "2.5V"},
    {"SFP_TXDISABLE[7], SFP_MOD1_SCL[7]", "149, 151", "output", "2.5V"},
    {"SFP_MOD2_SDA[7]", "150", "inout", "2.5V"},
    {"SFP_MOD0_PRSNT_N[7]", "152", "input", "2.5V"},
    {"SFP_RATESEL[7]", "155", "output", "2.5V"},
    {"SFP_LOS[7], SFP_PSNTn", "157, 160", "input", "2.5V"},
};
}  // namespace

// Builds the dual-port Ethernet card by handing kNet to the shared HSMC table builder, with the
// caller's i2cIoStd bound under the key "i2cIoStd". The key string must stay spelled exactly as
// the standard column of the rows at 33 and 34 spells it, or those two rows lose the caller's
// value. Every other row names the fixed "2.5V" standard, so the argument affects only the SDA/SCL
// pair.
void BuildNetCard(TConnector* pConnector, uint8_t i2cIoStd)
{
    // The table is passed as a one-element list; a card built from several tables, such as the
    // Varnosk 2, lists them the same way. Names and positions in a row pair up in order. For
    // example, "53, 55-56" gives three positions for NET1_RX_D[1], NET1_RX_D[5] and NET1_RX_D[2].
    BuildHsmcCardFromTable(pConnector, {kNet}, CardParameters().Standard("i2cIoStd", i2cIoStd));
}

// Builds the eight-port SFP card from kSfp, binding the caller's xcvrIoStd under the key
// "xcvrIoStd". That key appears only in the first two rows, so it sets the standard of the
// transceiver lanes and nothing else. The LVDS rows and the control and status rows keep their
// fixed standards whatever the caller passes.
void BuildSfpCard(TConnector* pConnector, uint8_t xcvrIoStd)
{
    // Position specs with a step read as range/step. For example, "13-29/4" gives 13, 17, 21, 25
    // and 29, five positions for the five transmit names XCVR_TX4p, then SFP_TD_XCVRp[3] down to
    // SFP_TD_XCVRp[0]. "14-30/4" does the same for the receive side one position higher.
    BuildHsmcCardFromTable(pConnector, {kSfp}, CardParameters().Standard("xcvrIoStd", xcvrIoStd));
}
