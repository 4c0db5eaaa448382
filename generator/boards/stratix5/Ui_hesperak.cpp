/*
 * Builds and registers the Hesperak board page from its component, oscillator and text tables, and
 * registers its picture. The page has no memory slots. Before Generate, ConfirmBeforeGenerate
 * compares the ticked SFP+ and SATA boxes with the rows their oscillator combos show and asks
 * whether to go on. After Generate, GenerateWarnings joins the memory block and the transceiver
 * block.
 */
#include "generator/boards/stratix5/Ui_hesperak.h"

#include <cstddef>

#include "generator/boards/PageFrame.h"
#include "generator/boards/stratix5/CONFIG_HESPERAK.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"

// Set by the constructor; the destructor clears it only while it still points at that page.
TFormHesperak* FormHesperak = nullptr;

namespace {
// Runs during static initialisation, so the board id is mapped to this page before any page is
// made.
const bool hesperakRegistered = RegisterBoardPage(MAINBOARD_HESPERAK, [](TComponent* Owner) -> TForm* {
    return new TFormHesperak(Owner);
});
const bool hesperakPictured = RegisterBoardPicture(HesperakPicture(), HesperakComponents(), {});

using R = HESPERAK_CONFIG;
// These values index the combos, so they must follow the order of the rows in HesperakOscillators.
enum { kSi570, kCdcm61001, kCdcm61004 };  // the oscillator combos

const TGroupPlace kGroups[] = {
    {"GroupBox2", "Programmable Oscillator", {432, 346, 392, 148}},
};
}  // namespace

TFormHesperak::TFormHesperak(TComponent* Owner)
    : TOscillatorPageOf(Owner, BuildHesperakBoard, HesperakOscillators())
{
    FormHesperak = this;
    BuildOscillatorPage({.Caption = "Hesperak", .BoardTitle = "Hesperak FPGA Board", .Picture = &HesperakPicture(),
                         .ClientWidth = 832, .ClientHeight = 499, .Panel = {8, 64, 417, 290},
                         .Group = {432, 9, 392, 332}, .ButtonsTop = 362, .DefaultSetting = {16, 458, 190, 35}},
                        HesperakComponents(), {}, kGroups, HesperakTexts());
    m_Settings = FrameSettings(MAINBOARD_HESPERAK);
    Construct();
}

TFormHesperak::~TFormHesperak()
{
    if (FormHesperak == this)
        FormHesperak = nullptr;
}

bool TFormHesperak::IsSfpUsed() const
{
    return Ticked(offsetof(R, bSfpA)) || Ticked(offsetof(R, bSfpB)) || Ticked(offsetof(R, bSfpC)) ||
           Ticked(offsetof(R, bSfpD));
}

bool TFormHesperak::IsSataUsed() const
{
    return Ticked(offsetof(R, bSata_0)) || Ticked(offsetof(R, bSata_1)) || Ticked(offsetof(R, bSata_2)) ||
           Ticked(offsetof(R, bSata_3));
}

bool TFormHesperak::ConfirmBeforeGenerate()
{
    // Asks only when an SFP+ cage is ticked, the Si570 combo shows row 0 and the CDCM61001 combo
    // shows row 1, the "off" row of this board's CDCM lists. Choosing No stops Generate.
    if (IsSfpUsed() && OscillatorRow(kSi570) == 0 && OscillatorRow(kCdcm61001) == 1 &&
        !AskToContinue("QSP interface is enabled, but the associated programmable oscillator SI570 or CDCM61001 is "
                       "not enalbed.\r\nDo you want to continued?"))
        return false;
    // Row 1 of the CDCM61004 list is "off" here, so a ticked SATA port with that row asks first.
    if (IsSataUsed() && OscillatorRow(kCdcm61004) == 1 &&
        !AskToContinue("SATA interface is enabled, but the associated programmable oscillator CDCM61004 is not "
                       "enabled.\r\nDo you want to continued?"))
        return false;
    return true;
}

std::string TFormHesperak::GenerateWarnings()
{
    const bool qdr = Ticked(offsetof(R, bQdrA)) || Ticked(offsetof(R, bQdrB)) || Ticked(offsetof(R, bQdrC)) ||
                     Ticked(offsetof(R, bQdrD));
    // A DDR3 block is added when either SODIMM slot is ticked, and a QDRII+ block when any of the
    // four banks is.
    std::string text = MemoryBlock(Ticked(offsetof(R, bDDR3_0)) || Ticked(offsetof(R, bDDR3_1)), qdr);
    const std::string interfaces =
        JoinUsed({{IsSataUsed(), "SATA"}, {Ticked(offsetof(R, bPCIe)), "PCIe"}, {IsSfpUsed(), "SFP+"}});
    // The transceiver block is added only when some interface is ticked, so the text may be the
    // memory block alone, or empty.
    if (!interfaces.empty())
        text += TransceiverIpWarning(interfaces);
    return text;
}
