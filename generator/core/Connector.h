#pragma once
// TConnector: a named, ordered list of pin positions that owns its pins.
// Position k (1-based) is entry k-1; a null entry is an empty position. Used as
// an on-board component group (type CONNECTOR_NONE), as a master connector (an
// expansion connector of the main board that accepts a card, found by its
// MASTER_CONNECTOR_ID) and, through TDaughterBoard, as a card's own pin list.
//
// Also: CONNECTOR_TYPE, MASTER_CONNECTOR_ID, ConnectorTypeName and the position
// table between the Kobrenn connector and HSMC (KobrennToHsmcPin).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "generator/core/Pin.h"

enum CONNECTOR_TYPE : uint8_t {
    CONNECTOR_NONE = 0,          // on-board component group
    CONNECTOR_HSMC = 1,          // 160 positions
    CONNECTOR_KOBRENN = 2,       // 180 positions
    CONNECTOR_GPIO40 = 3,        // one 40-pin header
    CONNECTOR_GPIO80 = 4,        // both 40-pin headers as one connector
    CONNECTOR_DDR2_SODIMM = 5,   // 200 positions
    CONNECTOR_DDR3_SODIMM = 6,   // 204 positions
    CONNECTOR_FMC_HPC = 7,       // 400 positions
    CONNECTOR_FMC_LPC = 8,       // no board or card uses it
};

// Ids of the master connectors (a board uses each at most once).
enum MASTER_CONNECTOR_ID : int {
    MASTER_DDR2_SODIMM = 1,
    MASTER_DDR2_SODIMM_0 = 2,
    MASTER_DDR2_SODIMM_1 = 3,
    MASTER_KOBRENN_1 = 6,
    MASTER_KOBRENN_23 = 7,
    MASTER_HSMC = 8,          // + port (0 .. 5)
    MASTER_KOBRENN_A = 12,    // + port (0 .. 3); never on a board with HSMC
    MASTER_GPIO_0 = 16,
    MASTER_GPIO_1 = 17,
    MASTER_GPIO_0_1 = 18,     // both headers as one 80-position connector
    MASTER_DDR3_SODIMM = 19,
    MASTER_FMC = 20,          // + port
    MASTER_DDR3_SODIMM_A = 24,
    MASTER_DDR3_SODIMM_B = 25,
};

// "HSMC", "KOBRENN", "GPIO" (types 3 and 4), "DDR2 SODIMM", "DDR3 SODIMM",
// "FMC HPC", "FMC LPC"; type 0 or above 8 is a consistency failure.
std::string ConnectorTypeName(uint8_t Type);

// The 1-based HSMC position that carries the signal of Kobrenn position
// Position (1-based), or -1 when no HSMC position does (also for positions
// outside 1 to 180).
int KobrennToHsmcPin(int Position);

class TConnector {
public:
    TConnector(const std::string& Name, const std::string& Description, uint8_t Type);
    ~TConnector();
    TConnector(const TConnector&) = delete;
    TConnector& operator=(const TConnector&) = delete;

    // Appends one position; the connector owns the pin. Null = empty position.
    void AddPin(TPin* pPin);
    void AddPin(std::unique_ptr<TPin> pPin);
    int GetPinCount() const { return static_cast<int>(m_pPinList.size()); }
    // Positions holding a pin whose direction is not 0 (placeholders count).
    int GetActivePinCount() const;
    // Entry at 0-based Index, null for an empty position. An index outside the
    // list raises Exception("List index out of bounds (%d)").
    TPin* GetPin(int Index) const;
    // Deletes every pin and empties the list.
    void ClearPins();

    void SetName(const std::string& Name);
    const std::string& GetName() const { return m_Name; }
    void SetDescription(const std::string& Description);
    const std::string& GetDescription() const { return m_Description; }
    void SetType(uint8_t Type);
    uint8_t GetType() const { return m_Type; }
    void SetDaughterType(uint8_t Type);
    uint8_t GetDaughterType() const { return m_DaughterType; }
    void SetMaster(int Master);
    int IsMaster() const { return m_Master; }
    void SetConnectorId(int ConnectorId);
    int GetConnectorId() const { return m_ConnectorId; }

private:
    std::vector<std::unique_ptr<TPin>> m_pPinList;
    std::string m_Name;
    std::string m_Description;
    uint8_t m_Type = CONNECTOR_NONE;
    uint8_t m_DaughterType = CONNECTOR_NONE;
    int32_t m_Master = 0;
    int32_t m_ConnectorId = 0;
};
