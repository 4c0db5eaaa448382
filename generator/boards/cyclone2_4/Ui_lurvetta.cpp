#include "generator/boards/cyclone2_4/Ui_lurvetta.h"

#include "generator/boards/PageFrame.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"

TFormLurvetta* FormLurvetta = nullptr;

namespace {
const bool registered = RegisterBoardPage(MAINBOARD_LURVETTA, [](TComponent* Owner) -> TForm* {
    return new TFormLurvetta(Owner);
});
const bool pictured = RegisterBoardPicture(LurvettaPicture(), LurvettaComponents(), LurvettaSlots());
}  // namespace

TFormLurvetta::TFormLurvetta(TComponent* Owner) : TBoardPageOf(Owner, BuildLurvettaBoard)
{
    FormLurvetta = this;
    BuildPage({.Caption = "Lurvetta", .BoardTitle = "Lurvetta FPGA Board", .Picture = &LurvettaPicture()},
              LurvettaComponents(), LurvettaSlots());
    m_Settings = FrameSettings(MAINBOARD_LURVETTA);
    Construct();
}

TFormLurvetta::~TFormLurvetta()
{
    if (FormLurvetta == this)
        FormLurvetta = nullptr;
}
