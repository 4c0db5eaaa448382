/*
 * Registers the Gilvarra page and its picture, builds the HSMC group and the four FMC groups
 * before BuildPage lays out the page inside them, renames the three file buttons, and on Generate
 * adds the DDR3 memory warning when its box is ticked.
 */
#include "generator/boards/stratix4/Ui_gilvarra.h"

#include "generator/boards/PageFrame.h"
#include "generator/boards/PageWarnings.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"

TFormGilvarra* FormGilvarra = nullptr;

namespace {
const bool gilvarraRegistered = RegisterBoardPage(MAINBOARD_GILVARRA, [](TComponent* Owner) -> TForm* {
    return new TFormGilvarra(Owner);
});
const bool gilvarraPictured = RegisterBoardPicture(GilvarraPicture(), GilvarraComponents(), GilvarraSlots());
}  // namespace

TFormGilvarra::TFormGilvarra(TComponent* Owner) : TBoardPageOf(Owner, BuildGilvarraBoard)
{
    FormGilvarra = this;
    // The connectors' groups, which the slot rows fill.
    BuildComponents({
        TComponentDesc(GroupBoxHSMC, "GroupBoxHSMC", 432, 262, 391, 192).Caption("HSMC Expansion"),
        TComponentDesc(GroupBoxFMC[0], "GroupBoxFMC_A", 432, 458, 391, 68).Caption("FMC-A"),
        TComponentDesc(GroupBoxFMC[1], "GroupBoxFMC_B", 432, 526, 391, 68).Caption("FMC-B"),
        TComponentDesc(GroupBoxFMC[2], "GroupBoxFMC_C", 432, 594, 391, 68).Caption("FMC-C"),
        TComponentDesc(GroupBoxFMC[3], "GroupBoxFMC_D", 432, 662, 391, 68).Caption("FMC-D"),
    });
    // Runs after the groups above exist, since the page's slot rows are placed in them.
    BuildPage({.Caption = "Norvale Gilvarra Board", .BoardTitle = "Gilvarra FPGA Board", .Picture = &GilvarraPicture(),
               .ClientWidth = 831, .ClientHeight = 736, .Panel = {8, 64, 417, 360}, .Group = {432, 8, 391, 250},
               .ButtonsTop = 440},
              GilvarraComponents(), GilvarraSlots());
    // Renamed after BuildPage, which creates these buttons.
    ButtonSave->SetCaption("Save Setting...");
    ButtonLoad->SetCaption("Load Setting...");
    ButtonGen->SetCaption("Generate...");

    // The board's settings are taken before Construct runs with them.
    m_Settings = FrameSettings(MAINBOARD_GILVARRA);
    Construct();
}

TFormGilvarra::~TFormGilvarra()
{
    // Cleared only while it still points at this form.
    if (FormGilvarra == this)
        FormGilvarra = nullptr;
}

std::string TFormGilvarra::GenerateWarnings()
{
    // Used unchecked, so the page's components must include "CheckBoxDDR3"; an unticked box gives
    // an empty string.
    const auto* ddr3 = static_cast<TCheckBox*>(FindComponent("CheckBoxDDR3"));
    return ddr3->Checked() ? MemoryIpWarning("DDR3") : "";
}
