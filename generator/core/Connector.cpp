/*
 * Gives the connector type names, maps Kobrenn positions onto HSMC positions, and keeps
 * TConnector's pin list. Each pin is held by a unique_ptr, so ClearPins and destruction delete it.
 * GetPin hands out a plain pointer that the caller does not own; it stays valid only until
 * ClearPins runs or the connector is destroyed.
 */
#include "generator/core/Connector.h"

#include "platform/base/Assert.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"

std::string ConnectorTypeName(uint8_t Type)
{
    switch (Type) {
    case CONNECTOR_HSMC:
        return "HSMC";
    case CONNECTOR_KOBRENN:
        return "KOBRENN";
    case CONNECTOR_GPIO40:
    case CONNECTOR_GPIO80:
        return "GPIO";
    case CONNECTOR_DDR2_SODIMM:
        return "DDR2 SODIMM";
    case CONNECTOR_DDR3_SODIMM:
        return "DDR3 SODIMM";
    case CONNECTOR_FMC_HPC:
        return "FMC HPC";
    case CONNECTOR_FMC_LPC:
        return "FMC LPC";
    default:
        // Any other type is a consistency failure. The empty string is only what a caller gets if
        // execution carries on past the assertion.
        ASSERT_ALWAYS(0);
        return std::string();
    }
}

int KobrennToHsmcPin(int Position)
{
    // Position 2 carries HSMC 160; then twenty groups of six positions from 3
    // on, each giving four HSMC positions (two pairs, the second pair first)
    // and two without a counterpart; positions 131 and 132 carry HSMC 33, 34.
    if (Position == 2)
        return 160;
    if (Position >= 3 && Position <= 122) {
        // For example, position 9 gives group 1 and offset 0, so 157 - 6 = 151. Position 7 falls
        // on offset 4 and gives -1. The last group, positions 117 to 122, gives 43, 44, 41, 42,
        // -1, -1.
        const int group = (Position - 3) / 6;
        const int offset = (Position - 3) % 6;
        static const int kInGroup[6] = {157, 158, 155, 156, -1, -1};
        return kInGroup[offset] < 0 ? -1 : kInGroup[offset] - 6 * group;
    }
    if (Position == 131)
        return 33;
    if (Position == 132)
        return 34;
    return -1;
}

TConnector::TConnector(const std::string& Name, const std::string& Description, uint8_t Type)
    : m_Name(Name), m_Description(Description), m_Type(Type)
{
}

TConnector::~TConnector()
{
    // Destruction deletes every pin through the same path as ClearPins.
    ClearPins();
}

void TConnector::AddPin(TPin* pPin)
{
    // The raw pointer is wrapped at once, so the connector now deletes it and the caller must not.
    // A null is kept as an empty position.
    m_pPinList.emplace_back(pPin);
}

void TConnector::AddPin(std::unique_ptr<TPin> pPin)
{
    m_pPinList.push_back(std::move(pPin));
}

int TConnector::GetActivePinCount() const
{
    int count = 0;
    for (const auto& pin : m_pPinList) {
        // Empty positions are skipped. A pin counts only when IsUsed reports it.
        if (pin && pin->IsUsed())
            ++count;
    }
    return count;
}

TPin* TConnector::GetPin(int Index) const
{
    // Both bounds are checked before indexing, so a negative index throws instead of wrapping
    // around through the size_t cast.
    if (Index < 0 || Index >= GetPinCount())
        throw Exception(Format("List index out of bounds (%d)", Index));
    return m_pPinList[static_cast<std::size_t>(Index)].get();
}

void TConnector::ClearPins()
{
    m_pPinList.clear();
}

void TConnector::SetName(const std::string& Name)
{
    m_Name = Name;
}

void TConnector::SetDescription(const std::string& Description)
{
    m_Description = Description;
}

void TConnector::SetType(uint8_t Type)
{
    m_Type = Type;
}

void TConnector::SetDaughterType(uint8_t Type)
{
    m_DaughterType = Type;
}

void TConnector::SetMaster(int Master)
{
    m_Master = Master;
}

void TConnector::SetConnectorId(int ConnectorId)
{
    m_ConnectorId = ConnectorId;
}
