#pragma once
// The daughter-card catalogue and TDaughterBoard.
//
// Catalogue: free functions answering every question about a card by its id
// (DAUGHTER_ID): names, description, connector type, whether the card lists
// offer it, transceiver need, voltage class, I/O standard of the voltage
// variants and the name of its picture resource.
//
// TDaughterBoard: a TConnector holding one card's pins. Build() fills it from
// the card's pin map (generator/cards/) with the settings that depend on the
// main board; UpdateMasterConnector() merges it onto a main-board master
// connector position by position, prefixing the signal names.
#include <cstdint>
#include <string>

#include "generator/core/Connector.h"
#include "generator/core/MainBoardId.h"

enum DAUGHTER_ID : uint8_t {
    DAUGHTER_NONE = 0,
    DAUGHTER_GPIO_DEFAULT = 1,
    DAUGHTER_HSMC_DEFAULT = 2,
    DAUGHTER_HSMC_DEFAULT_XCVR = 3,
    DAUGHTER_HSMC_LVDS_DEFAULT = 4,
    DAUGHTER_KOBRENN_DEFAULT = 5,
    DAUGHTER_DVI = 6,
    DAUGHTER_NET = 7,
    DAUGHTER_WOLVARI = 8,
    DAUGHTER_DDR2_SODIMM = 9,
    DAUGHTER_BIRROCK_HSMC = 10,
    DAUGHTER_BIRROCK_GPIO = 11,
    DAUGHTER_FERRISK = 12,
    DAUGHTER_HUDREXA = 13,
    DAUGHTER_ULSPRIN = 14,
    DAUGHTER_HDMI = 15,
    DAUGHTER_PRELLUM_KOBRENN = 16,
    DAUGHTER_PRELLUM_HSMC = 17,
    DAUGHTER_HSMC_DEBUG = 18,
    DAUGHTER_HSMC_LOOPBACK = 19,
    DAUGHTER_KOBRENN_LOOPBACK = 20,
    DAUGHTER_SFP = 21,
    DAUGHTER_SDI = 22,
    DAUGHTER_SATA = 23,
    DAUGHTER_ORVIMMO = 24,
    DAUGHTER_ORVIMMO_NATIVE = 25,
    DAUGHTER_GENDROWE = 26,
    DAUGHTER_FYLLWORT = 27,
    DAUGHTER_KETTRISK = 28,
    DAUGHTER_VARNOSK = 29,
    DAUGHTER_QUOMBREL = 30,
    DAUGHTER_HDMI_TX = 31,
    DAUGHTER_HDMI_RX = 32,
    DAUGHTER_UPPALEY = 33,
    DAUGHTER_DROVELLIN = 34,
    DAUGHTER_MISTRELL = 35,
    DAUGHTER_VARNOSK2 = 36,
    DAUGHTER_HSMC_LOOPBACK_XCVR = 37,
    DAUGHTER_DDR3_SODIMM = 38,
    DAUGHTER_FMC_HPC_DEFAULT = 39,
    DAUGHTER_FMC_HPC_LVDS_DEFAULT = 40,
    DAUGHTER_FMC_HPC_LOOPBACK = 41,
    DAUGHTER_FMC_HPC_HSMC = 42,
    DAUGHTER_FMC_HPC_KOBRENN = 43,
    DAUGHTER_QUIVVEL = 44,
    DAUGHTER_DRISSOLK = 45,
    DAUGHTER_PRELLUM_FERRISK_J2 = 46,
    DAUGHTER_PRELLUM_FERRISK_J3 = 47,
    DAUGHTER_PRELLUM_FERRISK_BOTH = 48,
    DAUGHTER_NESSAQUIN = 49,
    DAUGHTER_WYSTRANE = 50,
    DAUGHTER_QUIVVEL2 = 51,
    DAUGHTER_ARDUINO_DIGITAL = 52,
    // 53 names no card
    DAUGHTER_GPIO_DEFAULT_2V5 = 54,
    DAUGHTER_GPIO_DEFAULT_1V8 = 55,
    DAUGHTER_GPIO_DEFAULT_1V5 = 56,
    DAUGHTER_HSMC_DEFAULT_3V3 = 57,
    DAUGHTER_HSMC_DEFAULT_1V8 = 58,
    DAUGHTER_HSMC_DEFAULT_1V5 = 59,
    DAUGHTER_HSMC_DEFAULT_3V3_XCVR = 60,
    DAUGHTER_HSMC_DEFAULT_3V0_XCVR = 61,
    DAUGHTER_HSMC_DEFAULT_1V8_XCVR = 62,
    DAUGHTER_HSMC_DEFAULT_1V5_XCVR = 63,
    // 64 names no card
    DAUGHTER_HSMC_DEFAULT_3V0 = 65,
};

// I/O voltage class of a card.
enum VOLTAGE_CLASS : uint8_t {
    VOLTAGE_1V5 = 0,
    VOLTAGE_1V8 = 1,
    VOLTAGE_2V5 = 2,
    VOLTAGE_3V0 = 3,
    VOLTAGE_3V3 = 4,
};

// Catalogue. Ids 53, 64 and above 65 name no card: BoardName, BoardShortName
// and BoardDescription fail a consistency check for them; every other function
// answers every id.
std::string BoardName(uint8_t BoardId);
std::string BoardShortName(uint8_t BoardId);
std::string BoardDescription(uint8_t BoardId);
uint8_t BoardConnectorType(uint8_t BoardId);
bool BoardListed(uint8_t BoardId);
bool BoardNeedTransceiver(uint8_t BoardId);
uint8_t BoardVoltage(uint8_t BoardId);
bool BoardAnyVoltage(uint8_t BoardId);
uint8_t BoardIOStandard(int BoardId);
// Name of the card's picture resource (80 x 80 bitmap), empty when it has none.
std::string DaughterBitmapName(uint8_t DaughterId);

// Settings of a card build that depend on the main board (and, for the GPIO
// cards, on the caller's I/O standard).
struct DaughterBuildSettings {
    uint8_t xcvrIoStd;   // transceiver pins: 34, or 33 on boards 7, 8, 12
    uint8_t gpioIoStd;   // GPIO cards: the caller's standard, or 37 on boards 7, 8, 9, 12
    uint8_t hsmcIoStd;   // HSMC cards taking the board's standard: 6, or 3 on board 8
    uint8_t lvdsNaming;  // paired naming of the HSMC LVDS card: boards 8, 12
    uint8_t gpioNaming;  // GPIO[n] naming: all boards but 1, 2, 4, 6
    uint8_t upperCase;   // upper-case default HSMC cards: boards 5, 13, 14, 19, 20
};
DaughterBuildSettings DaughterBuildSettingsFor(uint8_t MainBoardId, uint8_t IOStandard);

class TDaughterBoard : public TConnector {
public:
    TDaughterBoard();

    // Builds the pin list of card BoardId as mounted on main board MainBoardId
    // and sets name, description and type from the catalogue. Port is the HSMC
    // connector number the card sits on; IOStandard the standard of the GPIO
    // cards' signals; GpioName the header name for card 1 (empty: none).
    // A card without a pin map is a consistency failure. Returns false when
    // the card's map refuses its arguments (a header name too long for the
    // pin names), with no pins built.
    bool Build(uint8_t BoardId, uint8_t MainBoardId, int Port, uint8_t IOStandard,
               const std::string& GpioName = std::string());
    // Memory modules (cards 9 and 38).
    void BuildDdr2Sodimm(uint8_t Differential, uint8_t IOStandard, uint8_t IOStandard2);
    void BuildDdr3Sodimm(uint8_t Differential, uint8_t IOStandard, uint8_t IOStandard2);
    void BuildDdr3SodimmLowerCase(uint8_t Differential, uint8_t IOStandard, uint8_t IOStandard2);

    // Maps this card onto the master connector: same-type connectors position
    // by position, an HSMC card on a Kobrenn master through KobrennToHsmcPin.
    // PrefixName (may be empty) goes in front of every merged name. Returns
    // true on success; other pairs of types fail a consistency check.
    bool UpdateMasterConnector(TConnector* pMasterConn, const std::string& PrefixName);

private:
    using MemoryModuleMap = void (*)(TConnector*, uint8_t, uint8_t, uint8_t);
    void BuildMemoryModule(uint8_t BoardId, MemoryModuleMap Map, uint8_t Differential, uint8_t IOStandard,
                           uint8_t IOStandard2);
    void MergePin(const TPin& Card, TPin& Master, const std::string& PrefixName) const;
};

// False for the cards that the catalogue lists and some pages offer but that
// have no pin map (5 and the FMC cards 40 to 43): they cannot be attached, so
// a page refuses to generate with one before it writes anything.
bool CardHasPinMap(uint8_t DaughterId);

// Called by the pin-map slots of cards whose map is not part of the program:
// fails the consistency check of a card without a map.
[[noreturn]] void MissingPinMap();

// The pin map of card 5, which has no pins: a consistency failure.
void BuildKobrennDefaultCard(TConnector* pConnector);
