/*
 * Builds the Tressolin board page. Registration and the table-driven layout work the same way as
 * on the other boards, but BuildPage is given only the caption, title and picture. The constructor
 * then hides the board-change button and copies the page's caption onto the main window, if that
 * window exists yet, before setting the folder, names and batch format and calling Construct.
 */
#include "generator/boards/cyclone5/Ui_tressolin.h"

#include "generator/boards/cyclone5/CONFIG_TRESSOLIN.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"

TFormTressolin* FormTressolin = nullptr;

namespace {
const bool tressolinRegistered = RegisterBoardPage(MAINBOARD_TRESSOLIN, [](TComponent* Owner) -> TForm* {
    return new TFormTressolin(Owner);
});
const bool tressolinPictured = RegisterBoardPicture(TressolinPicture(), TressolinComponents(), TressolinSlots());
}  // namespace

TFormTressolin::TFormTressolin(TComponent* Owner) : TBoardPageOf(Owner, BuildTressolinBoard)
{
    FormTressolin = this;
    BuildPage({.Caption = "Tressolin V1.0.0", .BoardTitle = "Tressolin FPGA Board", .Picture = &TressolinPicture()},
              TressolinComponents(), TressolinSlots());

    // This page has no other board to change to, and names the main window.
    ButtonMainBoardSelect->SetVisible(false);
    // FormMain can still be null while this page is built, so the caption is copied only when the
    // main window exists.
    if (FormMain)
        FormMain->SetCaption(Caption());

    m_Settings.BoardFolder = "TRESSOLIN";
    m_Settings.DefaultProjectName = "TRESSOLIN";
    m_Settings.LinkedGpioPair = true;
    m_Settings.NameDefaultPair = true;
    // The %s is filled in once per project of a batch Generate.
    m_Settings.BatchName = "TRESSOLIN_GPIO_%s";
    Construct();
}

TFormTressolin::~TFormTressolin()
{
    // Cleared only while it still names this page.
    if (FormTressolin == this)
        FormTressolin = nullptr;
}
