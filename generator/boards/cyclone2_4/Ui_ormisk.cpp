/*
 * Builds the Ormisk page on the older template, registered with its picture for MAINBOARD_ORMISK
 * while the program starts; it is laid out like the Kelmora page with its own sizes and logo
 * places, and LinkedGpioPair is set.
 */
#include "generator/boards/cyclone2_4/Ui_ormisk.h"

#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"

TFormOrmisk* FormOrmisk = nullptr;

namespace {
const bool ormiskRegistered = RegisterBoardPage(MAINBOARD_ORMISK, [](TComponent* Owner) -> TForm* {
    return new TFormOrmisk(Owner);
});
const bool ormiskPictured = RegisterBoardPicture(OrmiskPicture(), OrmiskComponents(), OrmiskSlots());
}  // namespace

TFormOrmisk::TFormOrmisk(TComponent* Owner) : TBoardPageOf(Owner, BuildOrmiskBoard)
{
    FormOrmisk = this;
    BuildPage({.Caption = "Ormisk", .BoardTitle = "Ormisk FPGA Board", .Picture = &OrmiskPicture(),
               .ClientWidth = 792, .ClientHeight = 553, .Panel = {8, 72, 417, 369}, .Group = {432, 1, 353, 544},
               .ButtonsTop = 455, .FramePen = kOlderPageFramePen, .MakerLogo = {128, 11, 93, 46},
               .ChangeBoard = {232, 22, 185, 35}},
              OrmiskComponents(), OrmiskSlots());
    m_Settings = OlderPageSettings("ORMISK");
    m_Settings.LinkedGpioPair = true;
    Construct();
}

// Only a page still held in FormOrmisk clears it, so a later page's pointer survives.
TFormOrmisk::~TFormOrmisk()
{
    if (FormOrmisk == this)
        FormOrmisk = nullptr;
}
