/*
 * Builds the Ambrivel board page and registers it while the program starts: the page factory goes
 * to the board-page registry and the board picture, with the component and slot tables, to the
 * picture registry. The constructor lays out the page from those same tables, fills in the page's
 * settings, and calls Construct only after the settings are set.
 */
#include "generator/boards/cyclone5/Ui_ambrivel.h"

#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"

// Holds the page built last. The destructor clears it only while it still points at that page, so
// a page from an earlier construction cannot clear a later one.
TFormAmbrivel* FormAmbrivel = nullptr;

namespace {
const bool ambrivelRegistered = RegisterBoardPage(MAINBOARD_AMBRIVEL, [](TComponent* Owner) -> TForm* {
    return new TFormAmbrivel(Owner);
});
const bool ambrivelPictured = RegisterBoardPicture(AmbrivelPicture(), AmbrivelComponents(), AmbrivelSlots());
}  // namespace

TFormAmbrivel::TFormAmbrivel(TComponent* Owner) : THpsBoardPageOf(Owner, BuildAmbrivelBoard)
{
    FormAmbrivel = this;
    BuildPage({.Caption = "Ambrivel V1.0.0", .BoardTitle = "Ambrivel FPGA Board", .Picture = &AmbrivelPicture(),
               .ClientWidth = 789, .ClientHeight = 520, .Panel = {8, 64, 417, 345}, .Group = {432, 1, 353, 504},
               .ButtonsTop = 423},
              AmbrivelComponents(), AmbrivelSlots());
    m_Settings.BoardFolder = "AMBRIVEL";
    m_Settings.DefaultProjectName = "AMBRIVEL";
    m_Settings.LinkedGpioPair = true;
    m_Settings.NameDefaultPair = true;
    Construct();
}

TFormAmbrivel::~TFormAmbrivel()
{
    if (FormAmbrivel == this)
        FormAmbrivel = nullptr;
}
