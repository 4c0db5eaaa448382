// The default card of a 40-pin GPIO header and its voltage variants.
#include "generator/cards/CardBuilder.h"
#include "generator/cards/CardMaps.h"

namespace {
// Positions 11, 12 (5 V, ground) and 29, 30 (3.3 V, ground) carry no signal.
const CardPinRow kNamedHeader[] = {
    {"{baseName}[0]..{baseName}[35]", "1-10, 13-28, 31-40", "inout", "ioStd"},
};

const CardPinRow kClockHeader[] = {
    {"GPIO_CLKIN[0]..GPIO_CLKIN[1]", "1, 3", "input", "ioStd"},
    {"GPIO_D[0]..GPIO_D[31]", "2, 4-10, 13-18, 20, 22-28, 31-40", "inout", "ioStd"},
    {"GPIO_CLKOUT[0]..GPIO_CLKOUT[1]", "19, 21", "output", "ioStd"},
};

// The longest index suffix is "[35]": four characters.
constexpr std::size_t kMaxBaseName = TPin::MaxTextLength - 4;
}  // namespace

void BuildGpioDefaultCard(TConnector* pConnector, uint8_t gpioNaming, uint8_t ioStd)
{
    if (gpioNaming)
        BuildNamedGpioDefaultCard(pConnector, "GPIO", ioStd);
    else
        BuildCardFromTable(pConnector, CONNECTOR_GPIO40, {kClockHeader}, CardParameters().Standard("ioStd", ioStd));
}

bool BuildNamedGpioDefaultCard(TConnector* pConnector, const std::string& baseName, uint8_t ioStd)
{
    if (baseName.size() > kMaxBaseName)
        return false;
    BuildCardFromTable(pConnector, CONNECTOR_GPIO40, {kNamedHeader},
                       CardParameters().Standard("ioStd", ioStd).Text("baseName", baseName));
    return true;
}
