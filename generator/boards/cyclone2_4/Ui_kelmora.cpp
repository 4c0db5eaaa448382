/*
 * Builds the Kelmora board page and makes it known to the program. While the program starts, the
 * two namespace-scope flags register a factory that creates the page for MAINBOARD_KELMORA, and
 * the board's picture with its components and slots. The constructor lays the page out through
 * BuildPage, fills m_Settings with LinkedGpioPair set, and calls Construct last.
 */
#include "generator/boards/cyclone2_4/Ui_kelmora.h"

#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"

TFormKelmora* FormKelmora = nullptr;

namespace {
const bool kelmoraRegistered = RegisterBoardPage(MAINBOARD_KELMORA, [](TComponent* Owner) -> TForm* {
    return new TFormKelmora(Owner);
});
const bool kelmoraPictured = RegisterBoardPicture(KelmoraPicture(), KelmoraComponents(), KelmoraSlots());
}  // namespace

TFormKelmora::TFormKelmora(TComponent* Owner) : TBoardPageOf(Owner, BuildKelmoraBoard)
{
    FormKelmora = this;
    BuildPage({.Caption = "Norvale Kelmora FPGA Board", .BoardTitle = "Kelmora FPGA Board",
               .Picture = &KelmoraPicture(), .ClientWidth = 793, .ClientHeight = 469, .Panel = {8, 80, 417, 281},
               .Group = {432, 1, 353, 457}, .ButtonsTop = 375, .FramePen = kOlderPageFramePen,
               .VendorLogo = {10, 15, 103, 50}, .MakerLogo = {120, 19, 93, 46}, .ChangeBoard = {240, 30, 185, 35},
               .GroupTabOrder = {"CheckBoxLED", "CheckBoxButton", "CheckBoxSeg7", "CheckBoxPS2", "CheckBoxSDCARD",
                                 "ComboBoxGpio0", "ComboBoxGpio1", "EditProjectName", "EditPrefixGpio0",
                                 "EditPrefixGpio1", "CheckBoxOSC", "CheckBoxSwitch", "CheckBoxSDRAM", "CheckBoxFlash",
                                 "CheckBoxRS232", "CheckBoxLCD", "CheckBoxVGA"}},
              KelmoraComponents(), KelmoraSlots());
    m_Settings = OlderPageSettings("KELMORA");
    m_Settings.LinkedGpioPair = true;
    Construct();
}

// Clears the global only while it still points at this page, so destroying an earlier page leaves
// a later page's pointer in place.
TFormKelmora::~TFormKelmora()
{
    if (FormKelmora == this)
        FormKelmora = nullptr;
}
