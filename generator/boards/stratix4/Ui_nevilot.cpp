/*
 * Builds the Nevilot board page on the shared board page frame and makes it known at static
 * initialisation: a factory that creates the page is registered for MAINBOARD_NEVILOT, and so is
 * the board's picture with its components and slots. The constructor lays out the frame, moves the
 * two logos and the board-select button into the picture's panel and adds three check boxes. Only
 * after that does it take the frame settings and call Construct(). FormNevilot points at the
 * newest page until that page is destroyed.
 */
#include "generator/boards/stratix4/Ui_nevilot.h"

#include "generator/boards/PageFrame.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"

TFormNevilot* FormNevilot = nullptr;

namespace {
const bool nevilotRegistered = RegisterBoardPage(MAINBOARD_NEVILOT, [](TComponent* Owner) -> TForm* {
    return new TFormNevilot(Owner);
});
const bool nevilotPictured = RegisterBoardPicture(NevilotPicture(), NevilotComponents(), NevilotSlots());
}  // namespace

TFormNevilot::TFormNevilot(TComponent* Owner) : TBoardPageOf(Owner, BuildNevilotBoard)
{
    FormNevilot = this;
    BuildPage({.Caption = "Norvale Nevilot Board", .BoardTitle = "Nevilot FPGA Board", .Picture = &NevilotPicture(),
               .ClientWidth = 806, .ClientHeight = 474, .Panel = {8, 8, 417, 370}, .Group = {432, 8, 366, 458},
               .ButtonsTop = 386},
              NevilotComponents(), NevilotSlots());
    // The logos and Change Main Board (named Button1 on this page) lie in
    // the picture's panel.
    for (auto [control, left, top] : {std::tuple<TControl*, int, int>{ImageNorvale, 8, 322},
                                      {ImageAltera, 106, 318}, {ButtonMainBoardSelect, 224, 326}}) {
        // The loop dereferences ImageNorvale, ImageAltera, ButtonMainBoardSelect and Panel1, so it
        // has to run after BuildPage, which creates them.
        control->SetParent(Panel1);
        control->SetLeft(left);
        control->SetTop(top);
    }
    ButtonMainBoardSelect->SetName("Button1");
    BuildComponents({
        TComponentDesc(CheckBox2, "CheckBox2", 184, 120, 160, 17).Parent("GroupBox1").Caption("LED x 4"),
        TComponentDesc(CheckBoxProgSoc, "CheckBoxProgSoc", 184, 168, 160, 17).Parent("GroupBox1")
            .Caption("Prog. OSC(/)"),
        TComponentDesc(CheckBox6, "CheckBox6", 184, 216, 160, 17).Parent("GroupBox1").Caption("PCIe(!)"),
    });

    m_Settings = FrameSettings(MAINBOARD_NEVILOT);
    Construct();
}

TFormNevilot::~TFormNevilot()
{
    // The global is cleared only while it still points at this page, so destroying an older page
    // leaves a newer page's pointer alone.
    if (FormNevilot == this)
        FormNevilot = nullptr;
}
