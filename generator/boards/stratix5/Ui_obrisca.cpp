/*
 * Builds the Obrisca board page and registers it: the namespace-scope initializers run at static
 * initialization and hand the board id a factory that makes a TFormObrisca, and register the board
 * picture with its components. The constructor records the page in FormObrisca, lays out the
 * oscillator page, loads the frame settings and only then calls Construct. Before generation the
 * page may ask for confirmation about the SFP+ cages and their oscillators. After generation it
 * builds warning text from the ticked memories and transceiver interfaces.
 */
#include "generator/boards/stratix5/Ui_obrisca.h"

#include <cstddef>

#include "generator/boards/PageFrame.h"
#include "generator/boards/stratix5/CONFIG_OBRISCA.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"

TFormObrisca* FormObrisca = nullptr;

namespace {
// The bool is never read; initializing it is what performs the registration.
const bool obriscaRegistered = RegisterBoardPage(MAINBOARD_OBRISCA, [](TComponent* Owner) -> TForm* {
    return new TFormObrisca(Owner);
});
const bool obriscaPictured = RegisterBoardPicture(ObriscaPicture(), ObriscaComponents(), {});

using R = OBRISCA_CONFIG;
// kSi570 is 0 and kCdcm61004 is 1: the combo indexes passed to OscillatorRow.
enum { kSi570, kCdcm61004 };  // the oscillator combos

const TGroupPlace kGroups[] = {
    {"GroupBox2", "Programmable Oscillator", {432, 282, 394, 163}},
};
}  // namespace

TFormObrisca::TFormObrisca(TComponent* Owner) : TOscillatorPageOf(Owner, BuildObriscaBoard, ObriscaOscillators())
{
    FormObrisca = this;
    BuildOscillatorPage({.Caption = "Obrisca", .BoardTitle = "Obrisca FPGA Board", .Picture = &ObriscaPicture(),
                         .ClientWidth = 834, .ClientHeight = 452, .Panel = {8, 64, 417, 250},
                         .Group = {432, 9, 394, 268}, .ButtonsTop = 320, .DefaultSetting = {16, 416, 190, 35}},
                        ObriscaComponents(), {}, kGroups, ObriscaTexts());
    m_Settings = FrameSettings(MAINBOARD_OBRISCA);
    Construct();
}

TFormObrisca::~TFormObrisca()
{
    // Clears the global only while it still points to this page, so a page destroyed after a newer
    // one replaced the pointer leaves the newer page's pointer intact.
    if (FormObrisca == this)
        FormObrisca = nullptr;
}

bool TFormObrisca::IsSfpUsed() const { return Ticked(offsetof(R, bSfpA)) || Ticked(offsetof(R, bSfpB)); }

bool TFormObrisca::ConfirmBeforeGenerate()
{
    // Asks only when a cage is ticked and both oscillator combos are at row 0; any nonzero row, or
    // no cage, returns true without a prompt.
    return !(IsSfpUsed() && OscillatorRow(kSi570) == 0 && OscillatorRow(kCdcm61004) == 0) ||
           AskToContinue("QSP interface is enabled, but the associated programmable oscillator SI570 or CDCM61004 "
                         "is not enalbed.\r\nDo you want to continued?");
}

std::string TFormObrisca::GenerateWarnings()
{
    // Any one of the four QDR blocks counts as QDR in use.
    const bool qdr = Ticked(offsetof(R, bQdrA)) || Ticked(offsetof(R, bQdrB)) || Ticked(offsetof(R, bQdrC)) ||
                     Ticked(offsetof(R, bQdrD));
    std::string text = MemoryBlock(Ticked(offsetof(R, bDDR3_0)) || Ticked(offsetof(R, bDDR3_1)), qdr);
    const std::string interfaces =
        JoinUsed({{Ticked(offsetof(R, bPCIe)), "PCIe"}, {IsSfpUsed(), "SFP+"}, {Ticked(offsetof(R, bSata)), "SATA"}});
    // The transceiver warning is appended only when JoinUsed produced some text for the ticked
    // interfaces.
    if (!interfaces.empty())
        text += TransceiverIpWarning(interfaces);
    return text;
}
