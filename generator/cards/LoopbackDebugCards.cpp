// The test cards: the HSMC loopback card, whose signals come in pairs (L_ on
// an odd position, R_ on the next even one), the HSMC debug card, and the
// loopback card of the Kobrenn connector.
#include "generator/cards/CardMaps.h"
#include "generator/cards/DviCardTable.h"
#include "generator/cards/HsmcCardTable.h"
#include "generator/core/MainBoardId.h"

namespace {
// The transceiver loop, placed only on the card with transceivers.
const CardPinRow kLoopbackXcvr[] = {
    {"L_P[7]..L_P[0]", "1-29/4", "output", "xcvrIoStd"},
    {"R_P[7]..R_P[0]", "2-30/4", "input", "xcvrIoStd"},
};
// Every other loop member is inout, clocks included.
const CardPinRow kLoopback[] = {
    {"L_CLK0, R_CLK0", "39, 40", "inout", "2.5V"},
    {"L_D[0]..L_D[1]", "41, 43", "inout", "2.5V"},
    {"R_D[0]..R_D[1]", "42, 44", "inout", "2.5V"},
    {"L_D_P[0]..L_D_P[16]", "47-89/6, 101-149/6", "inout", "2.5V"},
    {"R_D_P[0]..R_D_P[16]", "48-90/6, 102-150/6", "inout", "2.5V"},
    {"L_D_N[0]..L_D_N[16]", "49-91/6, 103-151/6", "inout", "2.5V"},
    {"R_D_N[0]..R_D_N[16]", "50-92/6, 104-152/6", "inout", "2.5V"},
    {"L_CLK_P1, R_CLK_P1, L_CLK_N1, R_CLK_N1", "95-98", "inout", "2.5V"},
    {"L_CLK_P2, R_CLK_P2, L_CLK_N2, R_CLK_N2", "155-158", "inout", "2.5V"},
    {"PSNTn", "160", "input", "2.5V"},
};

// A data bus and an LED bus over the HSMC data positions. The LED bus starts
// at index 40: there is no HSM_D[38] or HSM_D[39].
const CardPinRow kDebug[] = {
    {"HSM_CLKCOUT0, HSM_CLKIN0", "39, 40", "inout", "2.5V"},
    {"HSM_D[0]..HSM_D[36]", "41-44, 47-50, 53-56, 59-62, 65-68, 71-74, 77-80, 83-86, 89-92, 95", "inout", "2.5V"},
    {"HSM_D_LED[40]..HSM_D_LED[79]",
     "101-104, 107-110, 113-116, 119-122, 125-128, 131-134, 137-140, 143-146, 149-152, 155-158", "inout", "2.5V"},
    {"HSM_PSNTn", "160", "input", "2.5V"},
};
// Position 96, an input of its own on the Fennoral X1 and the Gilvarra.
const CardPinRow kDebugD37[] = {{"HSM_D[37]", "96", "inout", "2.5V"}};
const CardPinRow kDebugD37In[] = {{"HSM_D_IN[37]", "96", "input", "2.5V"}};
}  // namespace

void BuildHsmcLoopbackCard(TConnector* pConnector, uint8_t withXcvr, uint8_t xcvrIoStd)
{
    BuildHsmcCardFromTable(pConnector, {withXcvr ? CardTable(kLoopbackXcvr) : CardTable(), kLoopback},
                           CardParameters().Standard("xcvrIoStd", xcvrIoStd));
}

void BuildHsmcDebugCard(TConnector* pConnector, int MainBoardId)
{
    const bool inputAt96 = MainBoardId == MAINBOARD_FENNORAL_X1 || MainBoardId == MAINBOARD_GILVARRA;
    BuildHsmcCardFromTable(pConnector, {kDebug, inputAt96 ? CardTable(kDebugD37In) : CardTable(kDebugD37)});
}

// The Kobrenn loopback card carries the DVI card's signals on positions
// 1-160, all at 2.5 V, over the 180 positions of its connector.
void BuildKobrennLoopbackCard(TConnector* pConnector)
{
    BuildCardFromTable(pConnector, CONNECTOR_KOBRENN, {DviCardTable()},
                       CardParameters().Standard("2.5V", IO_STD_2V5).Standard("i2cIoStd", IO_STD_2V5));
}
