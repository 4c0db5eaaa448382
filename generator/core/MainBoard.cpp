#include "generator/core/MainBoard.h"

#include <strings.h>

#include "platform/base/Assert.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"

TMainBoard::TMainBoard() = default;

TMainBoard::~TMainBoard()
{
    ClearConnectors();
}

void TMainBoard::AddConnector(TConnector* pConnector)
{
    m_pConnectorList.emplace_back(pConnector);
}

void TMainBoard::AddConnector(std::unique_ptr<TConnector> pConnector)
{
    m_pConnectorList.push_back(std::move(pConnector));
}

void TMainBoard::ClearConnectors()
{
    m_pConnectorList.clear();
}

TConnector* TMainBoard::GetConnector(int Index) const
{
    if (Index < 0 || Index >= GetConnectorCount())
        throw Exception(Format("List index out of bounds (%d)", Index));
    return m_pConnectorList[static_cast<std::size_t>(Index)].get();
}

TConnector* TMainBoard::FindMasterConnector(int ConnectorId) const
{
    for (const auto& connector : m_pConnectorList) {
        if (connector->IsMaster() == 1 && connector->GetConnectorId() == ConnectorId)
            return connector.get();
    }
    return nullptr;
}

bool TMainBoard::IsPinLocationUsed(const std::string& Location) const
{
    for (const auto& connector : m_pConnectorList) {
        for (int i = 0; i < connector->GetPinCount(); ++i) {
            const TPin* pin = connector->GetPin(i);
            if (pin && pin->IsUsed() && strcasecmp(pin->GetLocation().c_str(), Location.c_str()) == 0)
                return true;
        }
    }
    return false;
}

std::string TMainBoard::GetDisplayName() const
{
    switch (m_BoardId) {
    case MAINBOARD_KELMORA: return "Kelmora FPGA Board";
    case MAINBOARD_VOSTREL: return "Vostrel FPGA Board";
    case MAINBOARD_PALLIVAN: return "Pallivan FPGA Board";
    case MAINBOARD_ORMISK: return "Ormisk FPGA Board";
    case MAINBOARD_HALVENOR: return "Halvenor FPGA Board";
    case MAINBOARD_BRUNIQA: return "Bruniqa FPGA Board";
    case MAINBOARD_FENNORAL_X2: return "Fennoral_X2 FPGA Board";
    case MAINBOARD_FENNORAL_X1: return "Fennoral FPGA Board";
    case MAINBOARD_GILVARRA: return "Gilvarra FPGA Board";
    case MAINBOARD_LURVETTA: return "Lurvetta FPGA Board";
    case MAINBOARD_MUSKAREL: return "Muskarel FPGA Board";
    case MAINBOARD_USKOVAL: return "Uskoval FPGA Board";
    case MAINBOARD_ZORLITH: return "Zorlith FPGA Board";
    case MAINBOARD_YARNOLT: return "Yarnolt Board";
    case MAINBOARD_OBRISCA: return "Obrisca";
    case MAINBOARD_HESPERAK: return "Hesperak";
    case MAINBOARD_HESPERAK2: return "Hesperak II";
    case MAINBOARD_ILVENOR: return "Ilvenor";
    case MAINBOARD_PENVARRA: return "Penvarra FPGA Board";
    case MAINBOARD_RALVESK: return "Ralvesk Kit";
    case MAINBOARD_ONQUEREL: return "Onquerel Board";
    case MAINBOARD_FELUVRA: return "Feluvra Board";
    case MAINBOARD_AMBRIVEL: return "Ambrivel Board";
    case MAINBOARD_TRESSOLIN: return "Tressolin Board";
    case MAINBOARD_QUERRITH: return "Querrith Board";
    case MAINBOARD_YSELMAR: return "Yselmar";
    case MAINBOARD_SORVILAN: return "Sorvilan FPGA Board";
    case MAINBOARD_NEVILOT: return "Nevilot FPGA Board";
    case MAINBOARD_KRAVENAU: return "Kravenau FPGA Board";
    default:
        ASSERT_ALWAYS(0);
        return std::string();
    }
}

TPin* TMainBoard::GetHsmcPin(int Hsmc, int PinIndex) const
{
    int hsmcCount = 0;
    for (const auto& connector : m_pConnectorList) {
        if (connector->GetType() != CONNECTOR_HSMC)
            continue;
        if (hsmcCount == Hsmc) {
            const int PinCount = connector->GetPinCount();
            ASSERT_ALWAYS(PinIndex <= PinCount);
            return connector->GetPin(PinIndex - 1);
        }
        ++hsmcCount;
    }
    return nullptr;
}

const TPin* TMainBoard::FindOverlongPinText() const
{
    for (const auto& connector : m_pConnectorList) {
        for (int i = 0; i < connector->GetPinCount(); ++i) {
            const TPin* pin = connector->GetPin(i);
            if (pin && !pin->TextsFit())
                return pin;
        }
    }
    return nullptr;
}

std::string TMainBoard::OverlongPinTextMessage(const TPin& Pin)
{
    const bool nameTooLong = Pin.GetName().size() > TPin::MaxTextLength;
    return Format("The pin %s \"%s\" is longer than %d characters. Please use a shorter prefix name.",
                  nameTooLong ? "name" : "location", nameTooLong ? Pin.GetName().c_str() : Pin.GetLocation().c_str(),
                  static_cast<int>(TPin::MaxTextLength));
}
