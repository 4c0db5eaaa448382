// The high-speed USB card for one 40-pin header, in its two wirings: the
// synchronous FIFO with one data bus, and the native wiring with the four
// 8-bit ports of the two USB channels.
#include "generator/cards/CardBuilder.h"
#include "generator/cards/CardMaps.h"

namespace {
const CardPinRow kOrvimmoFifo[] = {
    {"USB_FIFO_D[0]..USB_FIFO_D[7]", "1-9/2, 13-17/2", "inout", "ioStd"},
    {"USB_FIFO_RXF_n, USB_FIFO_TXE_n", "19, 21", "input", "ioStd"},
    {"USB_FIFO_RD_n, USB_FIFO_WR_n, USB_FIFO_SIWU_n", "23-27/2", "output", "ioStd"},
    {"USB_FIFO_CLKOUT", "31", "input", "ioStd"},
    {"USB_FIFO_PWRSAV_n, USB_FIFO_OE_n", "32-33", "output", "ioStd"},
    {"USB_FIFO_PWREN_n, USB_FIFO_SUSPEND_n", "34, 36", "input", "ioStd"},
    {"USB_FIFO_RESET_n", "38", "output", "ioStd"},
};

// BDBUS[0] and BDBUS[1] sit at 37 and 39, apart from the rest of their port.
const CardPinRow kOrvimmoNative[] = {
    {"ADBUS[0]..ADBUS[7]", "1-11/2, 15, 17", "inout", "ioStd"},
    {"BDBUS[0]..BDBUS[7]", "37, 39, 2-12/2", "inout", "ioStd"},
    {"BCBUS[0]..BCBUS[7]", "16-28/2, 32", "inout", "ioStd"},
    {"ACBUS[0]..ACBUS[7]", "19-27/2, 31-35/2", "inout", "ioStd"},
    {"PWREN_n, SUSPEND_n", "34, 36", "input", "ioStd"},
    {"RESET_n", "38", "output", "ioStd"},
};

void BuildOrvimmoCard(TConnector* pConnector, CardTable Table, uint8_t ioStd)
{
    BuildCardFromTable(pConnector, CONNECTOR_GPIO40, {Table}, CardParameters().Standard("ioStd", ioStd));
}
}  // namespace

void BuildOrvimmoFifoCard(TConnector* pConnector, uint8_t ioStd) { BuildOrvimmoCard(pConnector, kOrvimmoFifo, ioStd); }
void BuildOrvimmoNativeCard(TConnector* pConnector, uint8_t ioStd)
{
    BuildOrvimmoCard(pConnector, kOrvimmoNative, ioStd);
}
