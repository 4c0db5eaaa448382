/*
 * Builds the Penvarra board page, which differs from the plain pages in three ways: it adds a
 * field table (the HSMC voltage combo), it relabels the save and load buttons and makes Exit the
 * default button, and after a successful Generate it warns when the chosen voltage is not the
 * default row. The field table is passed both to the picture registration and to BuildPage.
 */
#include "generator/boards/cyclone5/Ui_penvarra.h"

#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"

TFormPenvarra* FormPenvarra = nullptr;

namespace {
const bool penvarraRegistered = RegisterBoardPage(MAINBOARD_PENVARRA, [](TComponent* Owner) -> TForm* {
    return new TFormPenvarra(Owner);
});
const bool penvarraPictured = RegisterBoardPicture(PenvarraPicture(), PenvarraComponents(), PenvarraSlots(), PenvarraFields());

// Index into the first field's combo. AfterGenerateNotice compares the chosen row against it.
constexpr int kDefaultVoltageRow = 1;  // 2.5 V
}  // namespace

TFormPenvarra::TFormPenvarra(TComponent* Owner) : TBoardPageOf(Owner, BuildPenvarraBoard)
{
    FormPenvarra = this;
    BuildPage({.Caption = "Penvarra V1.0.1", .BoardTitle = "Penvarra Evaluation Board",
               .Picture = &PenvarraPicture(), .ClientWidth = 794, .ClientHeight = 485, .Panel = {8, 64, 417, 330},
               .Group = {432, 9, 353, 468}, .ButtonsTop = 400},
              PenvarraComponents(), PenvarraSlots(), PenvarraFields());
    ButtonSave->SetCaption("Save Setting...");
    ButtonLoad->SetCaption("Load Setting...");
    ButtonExit->SetDefault(true);

    m_Settings.BoardFolder = "PENVARRA";
    m_Settings.DefaultProjectName = "Penvarra";
    Construct();
}

TFormPenvarra::~TFormPenvarra()
{
    if (FormPenvarra == this)
        FormPenvarra = nullptr;
}

void TFormPenvarra::AfterGenerateNotice()
{
    // Only the first field is read here. For example, row 0 or row 2 gives the JP7 warning, and
    // row 1 gives none.
    if (m_Fields[0].Combo->ItemIndex() != kDefaultVoltageRow)
        ShowVoltageWarning("You have changed the default voltage level of HSMC interface. \n"
                           "Please remember to change the shunt position on JP7 accordingly.");
}
