/*
 * Builds the Zorlith page, registered with its picture for MAINBOARD_ZORLITH while the program
 * starts. It takes FrameSettings rather than the older template's settings and relabels the save
 * and load buttons.
 */
#include "generator/boards/cyclone2_4/Ui_zorlith.h"

#include "generator/boards/PageFrame.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"

TFormZorlith* FormZorlith = nullptr;

namespace {
const bool zorlithRegistered = RegisterBoardPage(MAINBOARD_ZORLITH, [](TComponent* Owner) -> TForm* {
    return new TFormZorlith(Owner);
});
const bool zorlithPictured = RegisterBoardPicture(ZorlithPicture(), ZorlithComponents(), ZorlithSlots());
}  // namespace

TFormZorlith::TFormZorlith(TComponent* Owner) : TBoardPageOf(Owner, BuildZorlithBoard)
{
    FormZorlith = this;
    BuildPage({.Caption = "Zorlith", .BoardTitle = "Zorlith FPGA Board", .Picture = &ZorlithPicture(),
               .ClientWidth = 789, .ClientHeight = 569, .Panel = {8, 64, 417, 360}, .Group = {432, 9, 353, 520},
               .ButtonsTop = 432},
              ZorlithComponents(), ZorlithSlots());
    // The save and load captions end in "...", and Exit becomes the page's default button.
    ButtonSave->SetCaption("Save Setting...");
    ButtonLoad->SetCaption("Load Setting...");
    ButtonExit->SetDefault(true);
    m_Settings = FrameSettings(MAINBOARD_ZORLITH);
    Construct();
}

TFormZorlith::~TFormZorlith()
{
    if (FormZorlith == this)
        FormZorlith = nullptr;
}
