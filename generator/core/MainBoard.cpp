/*
 * Holds the board's connectors in a vector of unique_ptr, so the board owns them and destroying or
 * clearing it frees every connector. Lookups walk that list in insertion order: by index, by
 * master id, by pin location, by HSMC ordinal, and for the first pin whose texts are too long. The
 * display name comes from the board-description table entry for m_BoardId.
 */
#include "generator/core/MainBoard.h"

#include <strings.h>

#include "generator/core/BoardDescription.h"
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
    // The unique_ptr built here takes the raw pointer, so the caller must not delete it or add it
    // a second time.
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
        // Only connectors whose IsMaster() equals 1 are candidates, and the first match in list
        // order wins.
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
            // Null and unused positions are skipped, and strcasecmp makes "a5" match "A5".
            if (pin && pin->IsUsed() && strcasecmp(pin->GetLocation().c_str(), Location.c_str()) == 0)
                return true;
        }
    }
    return false;
}

std::string TMainBoard::GetDisplayName() const
{
    const TBoardDescription* Description = FindBoardDescription(m_BoardId);
    if (!Description || !Description->DisplayName) {
        ASSERT_ALWAYS(0);
        return std::string();
    }
    return Description->DisplayName;
}

TPin* TMainBoard::GetHsmcPin(int Hsmc, int PinIndex) const
{
    int hsmcCount = 0;
    for (const auto& connector : m_pConnectorList) {
        // hsmcCount counts HSMC connectors only: with Hsmc 1 and PinIndex 3, the second HSMC
        // connector in the list answers with its pin at 0-based position 2.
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
    // FindOverlongPinText only yields pins that fail TextsFit, so when the name fits, the location
    // must be the long text.
    const bool nameTooLong = Pin.GetName().size() > TPin::MaxTextLength;
    return Format("The pin %s \"%s\" is longer than %d characters. Please use a shorter prefix name.",
                  nameTooLong ? "name" : "location", nameTooLong ? Pin.GetName().c_str() : Pin.GetLocation().c_str(),
                  static_cast<int>(TPin::MaxTextLength));
}
