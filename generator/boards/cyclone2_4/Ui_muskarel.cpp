/*
 * Builds the Muskarel page on the older template and then adjusts it. The two logos and Change
 * Main Board move into the picture's panel, the buttons, project name and flag boxes are moved and
 * widened, and two extra yellow frames are drawn over the Kobrenn 2 and 3 connectors.
 * UpdatePageShapes then shows those frames only while slot 0's combo is off its first row.
 */
#include "generator/boards/cyclone2_4/Ui_muskarel.h"

#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"

TFormMuskarel* FormMuskarel = nullptr;

namespace {
const bool muskarelRegistered = RegisterBoardPage(MAINBOARD_MUSKAREL, [](TComponent* Owner) -> TForm* {
    return new TFormMuskarel(Owner);
});
const bool muskarelPictured = RegisterBoardPicture(MuskarelPicture(), MuskarelComponents(), MuskarelSlots());

// Places the control in the board panel.
void PlaceInPanel(TControl* Control, TControl* Panel, int Left, int Top)
{
    Control->SetParent(Panel);
    Control->SetLeft(Left);
    Control->SetTop(Top);
}
}  // namespace

TFormMuskarel::TFormMuskarel(TComponent* Owner) : TBoardPageOf(Owner, BuildMuskarelBoard)
{
    FormMuskarel = this;
    BuildPage({.Caption = "Norvale Muskarel Board", .BoardTitle = "Muskarel FPGA Board", .Picture = &MuskarelPicture(),
               .ClientWidth = 810, .ClientHeight = 475, .Panel = {8, 16, 417, 345}, .Group = {440, 8, 360, 457},
               .ButtonsTop = 375, .FramePen = kOlderPageFramePen},
              MuskarelComponents(), MuskarelSlots());
    ImageBoard->SetName("Image1");
    PlaceInPanel(ImageNorvale, Panel1, 8, 291);
    PlaceInPanel(ImageAltera, Panel1, 106, 287);
    PlaceInPanel(ButtonMainBoardSelect, Panel1, 224, 302);
    ButtonGen->SetLeft(232);
    ButtonExit->SetLeft(232);
    Label3->SetLeft(24);
    EditProjectName->SetLeft(24);
    EditProjectName->SetWidth(320);
    // Every flag box is widened to 320, the same width as the project-name edit.
    for (const TFlagBinding& flag : m_Flags)
        flag.Box->SetWidth(320);

    m_Slots[0].Frame->SetPen(TPen{clYellow, 1, psDot});
    for (int i = 0; i < 2; ++i) {
        const TNamedFrame& f = MuskarelKobrenn23Frames()[i];
        // Each frame takes its name and rectangle from MuskarelKobrenn23Frames and is parented to
        // Panel1; the clear brush leaves the picture visible inside the yellow outline.
        BuildComponents({TComponentDesc(m_Kobrenn23Frames[i], f.Name, f.Place.Left, f.Place.Top, f.Place.Width,
                                        f.Place.Height).Parent("Panel1")});
        m_Kobrenn23Frames[i]->SetBrush(TBrush{clWhite, bsClear});
        m_Kobrenn23Frames[i]->SetPen(TPen{clYellow, kOlderPageFramePen, psSolid});
    }

    m_Settings = OlderPageSettings("MUSKAREL");
    m_Settings.PrefixClashOverName = true;
    Construct();
}

TFormMuskarel::~TFormMuskarel()
{
    if (FormMuskarel == this)
        FormMuskarel = nullptr;
}

void TFormMuskarel::UpdatePageShapes()
{
    // Row 0 of the combo hides both frames and any other row shows them; a frame not yet built is
    // skipped.
    for (TShape* frame : m_Kobrenn23Frames)
        if (frame)
            frame->SetVisible(m_Slots[0].Combo->ItemIndex() != 0);
}
