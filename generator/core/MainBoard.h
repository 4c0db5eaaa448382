#pragma once
// TMainBoard: the board being generated, for one Generate request. A board
// definition function fills it (device data, board id, one connector per
// ticked component, one master connector per expansion connector that carries
// a card, and for some boards a copy of the page's configuration record); the
// card-attach steps map cards onto its masters; the project writers read it.
// It owns its connectors, which own their pins.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "generator/core/BoardRecords.h"
#include "generator/core/Connector.h"
#include "generator/core/MainBoardId.h"
#include "generator/core/Pin.h"

class TPinParsing;

class TMainBoard {
public:
    TMainBoard();
    ~TMainBoard();
    TMainBoard(const TMainBoard&) = delete;
    TMainBoard& operator=(const TMainBoard&) = delete;

    // Appends the connector; the board owns it from then on.
    void AddConnector(TConnector* pConnector);
    void AddConnector(std::unique_ptr<TConnector> pConnector);
    // Deletes every connector (with its pins) and empties the list.
    void ClearConnectors();
    int GetConnectorCount() const { return static_cast<int>(m_pConnectorList.size()); }
    // 0-based; an index outside the list raises Exception("List index out of bounds (%d)").
    TConnector* GetConnector(int Index) const;

    const std::string& GetFamily() const { return m_Family; }
    const std::string& GetDevice() const { return m_Device; }
    const std::string& GetPackage() const { return m_Package; }
    const std::string& GetSpeedGrade() const { return m_SpeedGrade; }
    int GetPinCount() const { return m_nPinCount; }
    int GetSpeedGradeNumber() const { return m_nSpeedGrade; }
    int GetBoardId() const { return m_BoardId; }
    uint8_t GetBoardIdByte() const { return m_BoardId; }

    // First connector in list order that is a master with this id; null when none.
    TConnector* FindMasterConnector(int ConnectorId) const;
    // True when a used pin of any connector has this location (letter case ignored).
    bool IsPinLocationUsed(const std::string& Location) const;
    // The board's display name (title of the pin report); an unknown id is a
    // consistency failure.
    std::string GetDisplayName() const;
    // Position PinIndex (1-based) of the Hsmc-th (0-based) connector of type
    // CONNECTOR_HSMC; null when there are not that many HSMC connectors or the
    // position is empty.
    TPin* GetHsmcPin(int Hsmc, int PinIndex) const;

    // The first pin (in file order) whose name or location is longer than
    // TPin::MaxTextLength, or null. The generate step calls it before writing
    // anything and refuses the request when it finds one (a long prefix in
    // front of a card signal can give such a name).
    const TPin* FindOverlongPinText() const;
    // The error text the generate step shows for that pin.
    static std::string OverlongPinTextMessage(const TPin& Pin);

    // Writer-side members, implemented with the project writers.
    void GetPortList(std::string& Text);
    // The same from ports already parsed: one entry per connector, in order.
    void GetPortList(std::string& Text, const std::vector<std::unique_ptr<TPinParsing>>& Ports);
    void GetGlobalAssignments(std::string& Text);
    void GlobalAssignmentsYarnolt(std::string& Text);
    void GetStructuralCode(std::string& Text);
    void StructuralCodeFennoralX1(std::string& Text);
    void StructuralCodeUskoval(std::string& Text);
    void StructuralCodeYarnolt(std::string& Text);
    void StructuralCodeHesperak(std::string& Text);
    void StructuralCodeObrisca(std::string& Text);
    void StructuralCodeIlvenor(std::string& Text);

    // Device data and board id, assigned directly by the board definitions.
    int32_t m_nPinCount = 0;
    int32_t m_nSpeedGrade = 0;
    std::string m_Family;
    std::string m_Device;
    std::string m_Package;
    std::string m_SpeedGrade;
    uint8_t m_BoardId = MAINBOARD_NONE;

    // Record copies: filled by the board definition of their board, read only
    // when m_BoardId names that board (zero until then).
    FENNORAL_X1_CONFIG m_FennoralX1Config{};
    USKOVAL_CONFIG m_UskovalConfig{};
    ILVENOR_CONFIG m_IlvenorConfig{};
    HESPERAK_CONFIG m_HesperakConfig{};
    OBRISCA_CONFIG m_ObriscaConfig{};
    YARNOLT_CONFIG m_YarnoltConfig{};
    ONQUEREL_CONFIG m_OnquerelConfig{};
    FELUVRA_CONFIG m_FeluvraConfig{};
    TRESSOLIN_CONFIG m_TressolinConfig{};

private:
    std::vector<std::unique_ptr<TConnector>> m_pConnectorList;
};
