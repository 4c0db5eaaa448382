/*
 * Builds the Onquerel board page and registers its factory and board picture while the program
 * starts. The constructor builds the page from the component and slot tables, then sets the board
 * folder, the default project name and the two GPIO-pair flags before it calls Construct.
 */
#include "generator/boards/cyclone5/Ui_onquerel.h"

#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"

// Set by the constructor and cleared by the destructor only while it still points at the same
// page.
TFormOnquerel* FormOnquerel = nullptr;

namespace {
const bool onquerelRegistered = RegisterBoardPage(MAINBOARD_ONQUEREL, [](TComponent* Owner) -> TForm* {
    return new TFormOnquerel(Owner);
});
const bool onquerelPictured = RegisterBoardPicture(OnquerelPicture(), OnquerelComponents(), OnquerelSlots());
}  // namespace

TFormOnquerel::TFormOnquerel(TComponent* Owner) : THpsBoardPageOf(Owner, BuildOnquerelBoard)
{
    FormOnquerel = this;
    BuildPage({.Caption = "Onquerel V1.0.2", .BoardTitle = "Onquerel FPGA Board", .Picture = &OnquerelPicture(),
               .ClientWidth = 798, .ClientHeight = 519, .Panel = {8, 64, 417, 345}, .Group = {432, 1, 353, 504},
               .ButtonsTop = 423},
              OnquerelComponents(), OnquerelSlots());
    m_Settings.BoardFolder = "ONQUEREL";
    m_Settings.DefaultProjectName = "ONQUEREL";
    m_Settings.LinkedGpioPair = true;
    m_Settings.NameDefaultPair = true;
    Construct();
}

TFormOnquerel::~TFormOnquerel()
{
    if (FormOnquerel == this)
        FormOnquerel = nullptr;
}
