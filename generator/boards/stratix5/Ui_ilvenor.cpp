/*
 * Builds and registers the Ilvenor board page, its picture and its one HSMC slot. The CDCM61004
 * combo also counts as in use while the card in slot 0 needs a transceiver. Before Generate, the
 * page asks about ticked SFP+ or SATA interfaces whose oscillators show row 0. After Generate, it
 * lists the transceiver interfaces in use. PrepareBoardRecord fills in the default HSMC prefix for
 * a default card.
 */
#include "generator/boards/stratix5/Ui_ilvenor.h"

#include <cstddef>
#include <cstring>

#include "generator/boards/PageFrame.h"
#include "generator/boards/stratix5/CONFIG_ILVENOR.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"

TFormIlvenor* FormIlvenor = nullptr;

namespace {
const bool ilvenorRegistered = RegisterBoardPage(MAINBOARD_ILVENOR, [](TComponent* Owner) -> TForm* {
    return new TFormIlvenor(Owner);
});
// Unlike Hesperak, the picture is registered with the board's slots as well as its components.
const bool ilvenorPictured = RegisterBoardPicture(IlvenorPicture(), IlvenorComponents(), IlvenorSlots());

using R = ILVENOR_CONFIG;
// Indexes of the combos, in the order of the rows in IlvenorOscillators.
enum { kSi570, kCdcm61004 };  // the oscillator combos

const TGroupPlace kGroups[] = {
    {"GroupBox3", "HSMC Expansion", {432, 276, 390, 124}},
    {"GroupBox2", "Programmable Oscillator", {432, 404, 390, 116}},
};
}  // namespace

TFormIlvenor::TFormIlvenor(TComponent* Owner) : TOscillatorPageOf(Owner, BuildIlvenorBoard, IlvenorOscillators())
{
    FormIlvenor = this;
    BuildOscillatorPage({.Caption = "Ilvenor", .BoardTitle = "Ilvenor FPGA Board", .Picture = &IlvenorPicture(),
                         .ClientWidth = 830, .ClientHeight = 525, .Panel = {8, 64, 417, 300},
                         .Group = {432, 9, 390, 262}, .ButtonsTop = 372, .DefaultSetting = {16, 468, 190, 35}},
                        IlvenorComponents(), IlvenorSlots(), kGroups, IlvenorTexts());
    // The frame of slot 0 gets the name "ShapeHSMC" after the page has built it.
    m_Slots[0].Frame->SetName("ShapeHSMC");
    m_Settings = FrameSettings(MAINBOARD_ILVENOR);
    Construct();
}

TFormIlvenor::~TFormIlvenor()
{
    if (FormIlvenor == this)
        FormIlvenor = nullptr;
}

bool TFormIlvenor::IsSfpUsed() const
{
    return Ticked(offsetof(R, bSfpA)) || Ticked(offsetof(R, bSfpB)) || Ticked(offsetof(R, bSfpC)) ||
           Ticked(offsetof(R, bSfpD));
}

bool TFormIlvenor::IsSataUsed() const { return Ticked(offsetof(R, bSata_0)) || Ticked(offsetof(R, bSata_1)); }

bool TFormIlvenor::IsHsmcTransceiverUsed() { return BoardNeedTransceiver(SlotCard(0)); }

bool TFormIlvenor::OscillatorInUse(std::size_t Index)
{
    // Besides the ticked boxes of its InUseWith, the CDCM61004 combo stays enabled while the HSMC
    // card needs a transceiver, even when no box is ticked.
    return TOscillatorPageOf::OscillatorInUse(Index) || (Index == kCdcm61004 && IsHsmcTransceiverUsed());
}

bool TFormIlvenor::ConfirmBeforeGenerate()
{
    // Asks only when an SFP+ cage is ticked and both the Si570 and CDCM61004 combos show row 0.
    // Choosing No stops Generate.
    if (IsSfpUsed() && OscillatorRow(kSi570) == 0 && OscillatorRow(kCdcm61004) == 0 &&
        !AskToContinue("QSP interface is enabled, but the associated programmable oscillator SI570 or CDCM61004 is "
                       "not enalbed.\r\nDo you want to continued?"))
        return false;
    if (IsSataUsed() && OscillatorRow(kCdcm61004) == 0 &&
        !AskToContinue("SATA interface is enabled, but the associated programmable oscillator CDCM61004 is not "
                       "enabled.\r\nDo you want to continued?"))
        return false;
    return true;
}

std::string TFormIlvenor::GenerateWarnings()
{
    const std::string interfaces = JoinUsed({{IsSataUsed(), "SATA"},
                                             {Ticked(offsetof(R, bPCIe)), "PCIe"},
                                             {IsSfpUsed(), "SFP+"},
                                             {IsHsmcTransceiverUsed(), "HSMC-Transceiver"}});
    // No transceiver interface in use gives an empty string; this page adds no memory block.
    return interfaces.empty() ? std::string() : TransceiverIpWarning(interfaces);
}

void TFormIlvenor::PrepareBoardRecord(ILVENOR_CONFIG& Record)
{
    // Writes "HSMC_" only when the prefix is empty and slot 0 holds a default card, so a prefix
    // already in the record is kept.
    if (!Record.szHSMCPrefixName[0][0] && IsHsmcDefaultCard(Record.nHSMCDaughterId[0]))
        std::strcpy(Record.szHSMCPrefixName[0], "HSMC_");
}
