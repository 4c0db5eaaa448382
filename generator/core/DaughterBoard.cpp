/*
 * Builds a card's pin list from its card id and the main board's card settings, then merges that
 * list into a master connector of the board. Build resolves the settings from the board
 * description and clears the old pins. It then runs the card map for the id, and only on success
 * sets the name, description and type from the card tables. Memory modules take BuildMemoryModule
 * instead. UpdateMasterConnector must come after a build, because the card type set there chooses
 * how pins are merged: position for position, or through KobrennToHsmcPin for an HSMC card on a
 * Kobrenn connector.
 */
#include "generator/core/DaughterBoard.h"

#include "generator/cards/CardMaps.h"
#include "generator/core/BoardDescription.h"
#include "platform/base/Assert.h"

DaughterBuildSettings DaughterBuildSettingsFor(uint8_t MainBoardId, uint8_t IOStandard)
{
    // These values apply to any board without a description. A description replaces each I/O
    // standard only when it gives one. Its flags only move the naming one way: paired LVDS on,
    // plain GPIO naming (gpioNaming 0), upper-case HSMC on.
    DaughterBuildSettings s{IO_STD_PCML_1V5, IOStandard, IO_STD_2V5, 0, 1, 0};
    const TBoardDescription* Description = FindBoardDescription(MainBoardId);
    if (!Description)
        return s;
    const TBoardCardSettings& Cards = Description->Cards;
    s.xcvrIoStd = Cards.XcvrIoStd.value_or(s.xcvrIoStd);
    s.gpioIoStd = Cards.GpioIoStd.value_or(s.gpioIoStd);
    s.hsmcIoStd = Cards.HsmcIoStd.value_or(s.hsmcIoStd);
    if (Cards.PairedLvdsNaming)
        s.lvdsNaming = 1;
    if (Cards.PlainGpioNaming)
        s.gpioNaming = 0;
    if (Cards.UpperCaseHsmc)
        s.upperCase = 1;
    return s;
}

namespace {
// The board's own GPIO default card, or null.
void (*BoardGpioDefaultCard(uint8_t MainBoardId))(TConnector*)
{
    // Null both for an unknown board and for a board without its own GPIO card.
    const TBoardDescription* Description = FindBoardDescription(MainBoardId);
    return Description ? Description->Cards.GpioDefaultCard : nullptr;
}
}  // namespace

void MissingPinMap()
{
    // The throw keeps the build from going on with an empty pin list, even if the assertion
    // returns.
    ASSERT_ALWAYS(0);
    throw AssertionFailure("unreachable");
}

void BuildKobrennDefaultCard(TConnector*)
{
    MissingPinMap();
}

bool CardHasPinMap(uint8_t DaughterId)
{
    // True for every id except the Kobrenn default and the ids numerically from
    // DAUGHTER_FMC_HPC_LVDS_DEFAULT through DAUGHTER_FMC_HPC_KOBRENN.
    return DaughterId != DAUGHTER_KOBRENN_DEFAULT &&
           !(DaughterId >= DAUGHTER_FMC_HPC_LVDS_DEFAULT && DaughterId <= DAUGHTER_FMC_HPC_KOBRENN);
}

TDaughterBoard::TDaughterBoard() : TConnector(std::string(), std::string(), CONNECTOR_NONE)
{
}

bool TDaughterBoard::Build(uint8_t BoardId, uint8_t MainBoardId, int Port, uint8_t IOStandard,
                           const std::string& GpioName)
{
    const DaughterBuildSettings s = DaughterBuildSettingsFor(MainBoardId, IOStandard);
    // The old pins are deleted first, so building again replaces the list instead of appending to
    // it.
    ClearPins();

    bool built = true;
    switch (BoardId) {
    case DAUGHTER_GPIO_DEFAULT:
        // A non-empty header name picks the named card, and only this path can fail. Without a
        // name, the board's own default card is used. If there is none, the generic card is built
        // with the board's naming and GPIO standard.
        if (!GpioName.empty())
            built = BuildNamedGpioDefaultCard(this, GpioName, s.gpioIoStd);
        else if (const auto BoardCard = BoardGpioDefaultCard(MainBoardId))
            BoardCard(this);
        else
            BuildGpioDefaultCard(this, s.gpioNaming, s.gpioIoStd);
        break;
    // The HSMC default variants differ in the I/O standard argument and the transceiver flag. Each
    // transceiver variant passes 0 for upper case, whatever the board's setting.
    case DAUGHTER_HSMC_DEFAULT: BuildHsmcDefaultCard(this, MainBoardId, Port, s.xcvrIoStd, 6, 0, s.upperCase); break;
    case DAUGHTER_HSMC_DEFAULT_XCVR: BuildHsmcDefaultCard(this, MainBoardId, Port, s.xcvrIoStd, 6, 1, 0); break;
    case DAUGHTER_HSMC_LVDS_DEFAULT: BuildHsmcLvdsDefaultCard(this, s.lvdsNaming, s.xcvrIoStd, 20, 6); break;
    case DAUGHTER_KOBRENN_DEFAULT: BuildKobrennDefaultCard(this); break;
    case DAUGHTER_DVI: {
        BuildDviCard(this, s.hsmcIoStd);
        const int ActivePinCount = GetActivePinCount();
        // The DVI map must produce exactly 77 positions that IsUsed reports.
        ASSERT_ALWAYS(ActivePinCount == 77);
        break;
    }
    case DAUGHTER_NET: BuildNetCard(this, s.hsmcIoStd); break;
    case DAUGHTER_WOLVARI: BuildWolvariCard(this, s.hsmcIoStd); break;
    case DAUGHTER_BIRROCK_HSMC: BuildBirrockHsmcCard(this, s.hsmcIoStd); break;
    case DAUGHTER_BIRROCK_GPIO: BuildBirrockGpioCard(this, s.gpioIoStd); break;
    case DAUGHTER_FERRISK: BuildFerriskCard(this, s.gpioIoStd); break;
    case DAUGHTER_HUDREXA: BuildHudrexaCard(this, s.gpioIoStd); break;
    case DAUGHTER_ULSPRIN: BuildUlsprinCard(this, s.hsmcIoStd); break;
    case DAUGHTER_HDMI: BuildHdmiCard(this); break;
    case DAUGHTER_PRELLUM_KOBRENN: BuildPrellumKobrennCard(this); break;
    case DAUGHTER_PRELLUM_HSMC: BuildPrellumHsmcCard(this, s.gpioIoStd, MainBoardId); break;
    case DAUGHTER_HSMC_DEBUG: BuildHsmcDebugCard(this, MainBoardId); break;
    case DAUGHTER_HSMC_LOOPBACK: BuildHsmcLoopbackCard(this, 0, s.xcvrIoStd); break;
    case DAUGHTER_KOBRENN_LOOPBACK: BuildKobrennLoopbackCard(this); break;
    case DAUGHTER_SFP: BuildSfpCard(this, s.xcvrIoStd); break;
    case DAUGHTER_SDI: BuildSdiCard(this, 33); break;
    case DAUGHTER_SATA: BuildSataCard(this, s.xcvrIoStd, s.hsmcIoStd); break;
    case DAUGHTER_ORVIMMO: BuildOrvimmoFifoCard(this, 8); break;
    case DAUGHTER_ORVIMMO_NATIVE: BuildOrvimmoNativeCard(this, 8); break;
    case DAUGHTER_GENDROWE: BuildGendroweCard(this, s.xcvrIoStd); break;
    case DAUGHTER_FYLLWORT: BuildFyllwortCard(this, s.hsmcIoStd); break;
    case DAUGHTER_KETTRISK: BuildKettriskCard(this, 6); break;
    case DAUGHTER_VARNOSK: BuildVarnoskCard(this); break;
    case DAUGHTER_QUOMBREL: BuildQuombrelCard(this, 8); break;
    case DAUGHTER_HDMI_TX: BuildHdmiTxCard(this, s.hsmcIoStd); break;
    case DAUGHTER_HDMI_RX: BuildHdmiRxCard(this, s.hsmcIoStd); break;
    case DAUGHTER_UPPALEY: BuildCameraLinkReceiverCard(this); break;
    case DAUGHTER_DROVELLIN: BuildDrovellinCard(this); break;
    case DAUGHTER_MISTRELL: BuildMistrellCard(this); break;
    case DAUGHTER_VARNOSK2: BuildVarnosk2Card(this); break;
    case DAUGHTER_HSMC_LOOPBACK_XCVR: BuildHsmcLoopbackCard(this, 1, s.xcvrIoStd); break;
    case DAUGHTER_FMC_HPC_DEFAULT: BuildFmcHpcDefaultCard(this, 6); break;
    case DAUGHTER_QUIVVEL: BuildQuivvelCard(this, s.gpioIoStd); break;
    case DAUGHTER_DRISSOLK: BuildLvdsCrossoverCard(this, s.hsmcIoStd); break;
    case DAUGHTER_PRELLUM_FERRISK_J2: BuildPrellumFerriskCard(this, 1, 0, s.gpioIoStd, MainBoardId); break;
    case DAUGHTER_PRELLUM_FERRISK_J3: BuildPrellumFerriskCard(this, 0, 1, s.gpioIoStd, MainBoardId); break;
    case DAUGHTER_PRELLUM_FERRISK_BOTH: BuildPrellumFerriskCard(this, 1, 1, s.gpioIoStd, MainBoardId); break;
    case DAUGHTER_NESSAQUIN: BuildNessaquinCard(this); break;
    case DAUGHTER_WYSTRANE: BuildWystraneCard(this); break;
    case DAUGHTER_QUIVVEL2: BuildQuivvel2Card(this, s.gpioIoStd); break;
    case DAUGHTER_ARDUINO_DIGITAL: BuildArduinoDigitalCard(this); break;
    case DAUGHTER_GPIO_DEFAULT_2V5: BuildGpioDefaultCard(this, s.gpioNaming, 6); break;
    case DAUGHTER_GPIO_DEFAULT_1V8: BuildGpioDefaultCard(this, s.gpioNaming, 3); break;
    case DAUGHTER_GPIO_DEFAULT_1V5: BuildGpioDefaultCard(this, s.gpioNaming, 0); break;
    case DAUGHTER_HSMC_DEFAULT_3V3: BuildHsmcDefaultCard(this, MainBoardId, Port, s.xcvrIoStd, 8, 0, s.upperCase); break;
    case DAUGHTER_HSMC_DEFAULT_1V8: BuildHsmcDefaultCard(this, MainBoardId, Port, s.xcvrIoStd, 3, 0, s.upperCase); break;
    case DAUGHTER_HSMC_DEFAULT_1V5: BuildHsmcDefaultCard(this, MainBoardId, Port, s.xcvrIoStd, 0, 0, s.upperCase); break;
    case DAUGHTER_HSMC_DEFAULT_3V3_XCVR: BuildHsmcDefaultCard(this, MainBoardId, Port, s.xcvrIoStd, 8, 1, 0); break;
    case DAUGHTER_HSMC_DEFAULT_3V0_XCVR: BuildHsmcDefaultCard(this, MainBoardId, Port, s.xcvrIoStd, 37, 1, 0); break;
    case DAUGHTER_HSMC_DEFAULT_1V8_XCVR: BuildHsmcDefaultCard(this, MainBoardId, Port, s.xcvrIoStd, 3, 1, 0); break;
    case DAUGHTER_HSMC_DEFAULT_1V5_XCVR: BuildHsmcDefaultCard(this, MainBoardId, Port, s.xcvrIoStd, 0, 1, 0); break;
    case DAUGHTER_HSMC_DEFAULT_3V0: BuildHsmcDefaultCard(this, MainBoardId, Port, s.xcvrIoStd, 37, 0, s.upperCase); break;
    default:
        // 0, the memory modules 9 and 38, 40 to 43, 53, 64 and above 65.
        MissingPinMap();
    }
    // On failure the name, description and type keep their old values, and false is returned.
    if (!built)
        return false;

    SetName(BoardName(BoardId));
    SetDescription(BoardDescription(BoardId));
    // The type comes from the card tables and is set last. UpdateMasterConnector compares it with
    // the master's type.
    SetType(BoardConnectorType(BoardId));
    return true;
}

void TDaughterBoard::BuildMemoryModule(uint8_t BoardId, MemoryModuleMap Map, uint8_t Differential,
                                       uint8_t IOStandard, uint8_t IOStandard2)
{
    ClearPins();
    SetName(BoardName(BoardId));
    SetDescription(BoardDescription(BoardId));
    // The map runs after the name and description are set and before the type is set.
    Map(this, Differential, IOStandard, IOStandard2);
    SetType(BoardConnectorType(BoardId));
}

void TDaughterBoard::BuildDdr2Sodimm(uint8_t Differential, uint8_t IOStandard, uint8_t IOStandard2)
{
    BuildMemoryModule(DAUGHTER_DDR2_SODIMM, BuildDdr2SodimmCard, Differential, IOStandard, IOStandard2);
}

void TDaughterBoard::BuildDdr3Sodimm(uint8_t Differential, uint8_t IOStandard, uint8_t IOStandard2)
{
    BuildMemoryModule(DAUGHTER_DDR3_SODIMM, BuildDdr3SodimmCard, Differential, IOStandard, IOStandard2);
}

void TDaughterBoard::BuildDdr3SodimmLowerCase(uint8_t Differential, uint8_t IOStandard, uint8_t IOStandard2)
{
    // Shares the DDR3 id and tables with BuildDdr3Sodimm; only the pin map differs.
    BuildMemoryModule(DAUGHTER_DDR3_SODIMM, BuildDdr3SodimmLowerCaseCard, Differential, IOStandard, IOStandard2);
}

void TDaughterBoard::MergePin(const TPin& Card, TPin& Master, const std::string& PrefixName) const
{
    // The card pin is the base, and the master position keeps its location. A prefix is prepended,
    // so "A_" and "LED0" give "A_LED0". The master's direction and I/O standard win unless they
    // hold the slot placeholder, in which case the card's values stay. The master pin is then
    // overwritten whole.
    TPin scratch = Card;
    scratch.SetLocation(Master.GetLocation());
    if (!PrefixName.empty())
        scratch.SetName(PrefixName + Card.GetName());
    if (Master.GetDirection() != PIN_DIR_SLOT)
        scratch.SetDirection(Master.GetDirection());
    if (Master.GetIOStandard() != IO_STD_SLOT)
        scratch.SetIOStandard(Master.GetIOStandard());
    Master = scratch;
}

bool TDaughterBoard::UpdateMasterConnector(TConnector* pMasterConn, const std::string& PrefixName)
{
    // Recorded before the type checks, so the master notes the card type even when neither merge
    // path applies.
    pMasterConn->SetDaughterType(GetType());

    if (GetType() == pMasterConn->GetType()) {
        const int PinCount = GetPinCount();
        // Same-type connectors must have equal lengths, because card index i lands on master index
        // i. A master position with no card pin becomes PIN_DIR_NONE.
        ASSERT_ALWAYS(PinCount == pMasterConn->GetPinCount());
        for (int i = 0; i < PinCount; ++i) {
            const TPin* card = GetPin(i);
            TPin* master = pMasterConn->GetPin(i);
            if (card && master)
                MergePin(*card, *master, PrefixName);
            else if (master)
                master->SetDirection(PIN_DIR_NONE);
            // A card signal without a master position has no FPGA pin here.
        }
        return true;
    }

    if (GetType() == CONNECTOR_HSMC && pMasterConn->GetType() == CONNECTOR_KOBRENN) {
        for (int j = 0; j < pMasterConn->GetPinCount(); ++j) {
            TPin* master = pMasterConn->GetPin(j);
            if (!master)
                continue;
            // For example, j = 8 is Kobrenn position 9, which maps to HSMC 151 and so to card
            // index 150. j = 6 is position 7, which maps to -1, giving k = -2, and the master pin
            // becomes PIN_DIR_NONE.
            const int k = KobrennToHsmcPin(j + 1) - 1;
            const TPin* card = (k >= 0 && k < GetPinCount()) ? GetPin(k) : nullptr;
            if (card)
                MergePin(*card, *master, PrefixName);
            else
                master->SetDirection(PIN_DIR_NONE);
        }
        return true;
    }

    // Any other pairing of card type and master type is a consistency failure.
    ASSERT_ALWAYS(0);
    return false;
}
