/*
 * Builds the Vostrel page on the older template, registered with its picture for MAINBOARD_VOSTREL
 * while the program starts; it has LinkedGpioPair set and calls Construct last.
 */
#include "generator/boards/cyclone2_4/Ui_vostrel.h"

#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"

TFormVostrel* FormVostrel = nullptr;

namespace {
const bool vostrelRegistered = RegisterBoardPage(MAINBOARD_VOSTREL, [](TComponent* Owner) -> TForm* {
    return new TFormVostrel(Owner);
});
const bool vostrelPictured = RegisterBoardPicture(VostrelPicture(), VostrelComponents(), VostrelSlots());
}  // namespace

TFormVostrel::TFormVostrel(TComponent* Owner) : TBoardPageOf(Owner, BuildVostrelBoard)
{
    FormVostrel = this;
    BuildPage({.Caption = "Vostrel FPGA Board", .BoardTitle = "Vostrel FPGA Board", .Picture = &VostrelPicture(),
               .ClientWidth = 793, .ClientHeight = 517, .Panel = {8, 64, 417, 345}, .Group = {432, 1, 353, 504},
               .ButtonsTop = 423, .FramePen = kOlderPageFramePen},
              VostrelComponents(), VostrelSlots());
    m_Settings = OlderPageSettings("VOSTREL");
    m_Settings.LinkedGpioPair = true;
    Construct();
}

// Only a page still held in FormVostrel clears it, so a later page's pointer survives.
TFormVostrel::~TFormVostrel()
{
    if (FormVostrel == this)
        FormVostrel = nullptr;
}
