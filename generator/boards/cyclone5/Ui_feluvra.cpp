/*
 * Builds the Feluvra board page and registers its factory and board picture while the program
 * starts. The constructor lays the page out from the component and slot tables, sets the folder,
 * project and batch names, and then calls Construct.
 */
#include "generator/boards/cyclone5/Ui_feluvra.h"

#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"

TFormFeluvra* FormFeluvra = nullptr;

namespace {
const bool feluvraRegistered = RegisterBoardPage(MAINBOARD_FELUVRA, [](TComponent* Owner) -> TForm* {
    return new TFormFeluvra(Owner);
});
const bool feluvraPictured = RegisterBoardPicture(FeluvraPicture(), FeluvraComponents(), FeluvraSlots());
}  // namespace

TFormFeluvra::TFormFeluvra(TComponent* Owner) : THpsBoardPageOf(Owner, BuildFeluvraBoard)
{
    FormFeluvra = this;
    BuildPage({.Caption = "Feluvra V1.0.0", .BoardTitle = "Feluvra FPGA Board", .Picture = &FeluvraPicture(),
               .ClientWidth = 794, .ClientHeight = 515, .Panel = {8, 64, 417, 345}, .Group = {432, 1, 353, 504},
               .ButtonsTop = 423},
              FeluvraComponents(), FeluvraSlots());
    m_Settings.BoardFolder = "FELUVRA";
    m_Settings.DefaultProjectName = "FELUVRA";
    // One %s in this format is filled in for each project of a batch Generate.
    m_Settings.BatchName = "FELUVRA_GPIO_%s";
    Construct();
}

TFormFeluvra::~TFormFeluvra()
{
    // The global is reset only if it still names this page, so destroying an older page leaves a
    // newer one reachable.
    if (FormFeluvra == this)
        FormFeluvra = nullptr;
}
