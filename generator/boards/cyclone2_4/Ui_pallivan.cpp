/*
 * Builds the Pallivan page on the older template and registers it and its picture for
 * MAINBOARD_PALLIVAN while the program starts. The constructor passes the layout to BuildPage,
 * then fills m_Settings with LinkedGpioPair set, and calls Construct last.
 */
#include "generator/boards/cyclone2_4/Ui_pallivan.h"

#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"

TFormPallivan* FormPallivan = nullptr;

namespace {
const bool pallivanRegistered = RegisterBoardPage(MAINBOARD_PALLIVAN, [](TComponent* Owner) -> TForm* {
    return new TFormPallivan(Owner);
});
const bool pallivanPictured = RegisterBoardPicture(PallivanPicture(), PallivanComponents(), PallivanSlots());
}  // namespace

TFormPallivan::TFormPallivan(TComponent* Owner) : TBoardPageOf(Owner, BuildPallivanBoard)
{
    // FormPallivan points at the page built most recently.
    FormPallivan = this;
    // GroupTabOrder is the Kelmora page's list followed by seven more boxes after CheckBoxVGA,
    // from CheckBoxSma to CheckBoxIR.
    BuildPage({.Caption = "Pallivan", .BoardTitle = "Pallivan FPGA Board", .Picture = &PallivanPicture(),
               .ClientWidth = 793, .ClientHeight = 554, .Panel = {8, 80, 417, 361}, .Group = {432, 1, 353, 544},
               .ButtonsTop = 455, .FramePen = kOlderPageFramePen, .VendorLogo = {10, 15, 103, 50},
               .MakerLogo = {120, 19, 93, 46}, .ChangeBoard = {232, 30, 185, 35},
               .GroupTabOrder = {"CheckBoxLED", "CheckBoxButton", "CheckBoxSeg7", "CheckBoxPS2", "CheckBoxSDCARD",
                                 "ComboBoxGpio0", "ComboBoxGpio1", "EditProjectName", "EditPrefixGpio0",
                                 "EditPrefixGpio1", "CheckBoxOSC", "CheckBoxSwitch", "CheckBoxSDRAM", "CheckBoxFlash",
                                 "CheckBoxRS232", "CheckBoxLCD", "CheckBoxVGA", "CheckBoxSma", "CheckBoxAudio",
                                 "CheckBoxSRAM", "CheckBoxUSB", "CheckBoxEthernet", "CheckBoxTvDecode",
                                 "CheckBoxIR"}},
              PallivanComponents(), PallivanSlots());
    m_Settings = OlderPageSettings("PALLIVAN");
    m_Settings.LinkedGpioPair = true;
    Construct();
}

// Only a page still held in FormPallivan clears it.
TFormPallivan::~TFormPallivan()
{
    if (FormPallivan == this)
        FormPallivan = nullptr;
}
