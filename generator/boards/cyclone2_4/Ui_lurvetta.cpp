/*
 * Builds the Lurvetta board page, registered with its picture for MAINBOARD_LURVETTA while the
 * program starts; it takes FrameSettings rather than the older template's settings and places its
 * buttons itself.
 */
#include "generator/boards/cyclone2_4/Ui_lurvetta.h"

#include "generator/boards/PageFrame.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"

TFormLurvetta* FormLurvetta = nullptr;

namespace {
const bool lurvettaRegistered = RegisterBoardPage(MAINBOARD_LURVETTA, [](TComponent* Owner) -> TForm* {
    return new TFormLurvetta(Owner);
});
const bool lurvettaPictured = RegisterBoardPicture(LurvettaPicture(), LurvettaComponents(), LurvettaSlots());
}  // namespace

TFormLurvetta::TFormLurvetta(TComponent* Owner) : TBoardPageOf(Owner, BuildLurvettaBoard)
{
    FormLurvetta = this;
    BuildPage({.Caption = "Lurvetta", .BoardTitle = "Lurvetta FPGA Board", .Picture = &LurvettaPicture(),
               .ClientWidth = 793, .ClientHeight = 469, .Panel = {8, 64, 417, 360}, .Group = {432, 9, 353, 440}},
              LurvettaComponents(), LurvettaSlots());
    // The page is low: its four buttons stand in one row below the picture.
    int left = 8;
    for (TButton* button : {ButtonSave, ButtonLoad, ButtonGen, ButtonExit}) {
        // Example: the lefts are 8, 114, 220 and 326, with an 8-pixel gap, so the last button ends
        // at 424, just inside the panel's right edge at 8 + 417 = 425.
        button->SetBounds(left, 430, 98, 35);
        left += 106;
    }
    m_Settings = FrameSettings(MAINBOARD_LURVETTA);
    Construct();
}

TFormLurvetta::~TFormLurvetta()
{
    if (FormLurvetta == this)
        FormLurvetta = nullptr;
}
