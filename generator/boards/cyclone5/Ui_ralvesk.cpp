/*
 * Builds the Ralvesk kit page. Besides the shared tables, it has its own dip-switch mark, a second
 * display frame, a switch-setting picture and two rule panels. Which picture shows, which display
 * frame shows and the 7-segment caption all follow the GPIO slot: with row 0 (no card) all four
 * displays are offered, and with any card only two are. m_HexShown caches the picture last loaded,
 * so the bitmap is reloaded only when the display count changes. After a Generate with a GPIO
 * card, the page tells the user how to prepare the board.
 */
#include "generator/boards/cyclone5/Ui_ralvesk.h"

#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Format.h"

TFormRalvesk* FormRalvesk = nullptr;

namespace {
// Indexes into m_Slots and SlotCard, in the order of the slot table: HSMC first, then GPIO.
constexpr std::size_t kHsmcSlot = 0, kGpioSlot = 1;

using enum TPartKind;

// The S1/S2 dip switch that enables HEX2 and HEX3: on for four displays, off
// while the GPIO header is in use.
TBoardPicture SwitchPicture(const char* Resource, bool On)
{
    // Both switch pictures share the same geometry and outline. Only the resource name, the dip
    // switch's On state and the right-hand silk text ("HEX2/HEX3" or "GPIO") differ.
    return {.Resource = Resource, .Title = "", .Mask = 0x206E38, .Width = 135, .Height = 60,
            .Outline = {1, 1, 133, 58}, .Left = 0, .Top = 0,
            .Parts = {{{20, 6, 40, 10}, {Silk, "ON"}},
                      {{20, 16, 40, 30}, {DipSwitch, "", 2, On}},
                      {{20, 46, 20, 10}, {Silk, "S1"}},
                      {{40, 46, 20, 10}, {Silk, "S2"}},
                      {{66, 16, 66, 30}, {Silk, On ? "HEX2/HEX3" : "GPIO"}}}};
}
// UpdatePageShapes loads the bitmap by the Resource names of these two pictures, so the same names
// must also be registered as close-ups.
const TBoardPicture kHexAll = SwitchPicture("RALVESK_HEX_x4_BITMAP", true);
const TBoardPicture kHexTwo = SwitchPicture("RALVESK_HEX_x2_BITMAP", false);

const bool ralveskRegistered = RegisterBoardPage(MAINBOARD_RALVESK, [](TComponent* Owner) -> TForm* {
    return new TFormRalvesk(Owner);
});
// The && chain stops at the first registration that returns false, and later registrations in the
// chain are then skipped.
const bool ralveskPictured = RegisterBoardPicture(RalveskPicture(), RalveskComponents(), RalveskSlots()) &&
                      RegisterCloseUpPicture(kHexAll) && RegisterCloseUpPicture(kHexTwo);

const TFont kSwitchFont{"MS Sans Serif", -16, fsBold, clBlue};
}  // namespace

TFormRalvesk::TFormRalvesk(TComponent* Owner) : TBoardPageOf(Owner, BuildRalveskBoard)
{
    FormRalvesk = this;
    // The vendor logo stands above the board panel, whole.
    BuildPage({.Caption = "Norvale Ralvesk Kit V1.0.1", .BoardTitle = "Ralvesk Kit", .Picture = &RalveskPicture(),
               .ClientWidth = 796, .ClientHeight = 529, .Panel = {8, 56, 409, 425}, .Group = {432, 3, 353, 478},
               .DefaultSetting = {8, 485, 130, 35}, .FramePen = 2, .BoxHeight = 20, .VendorLogo = {10, 4, 103, 50},
               .ChangeBoard = {224, 14, 185, 35}},
              RalveskComponents(), RalveskSlots());
    // Renamed before BuildComponents, so the new controls can find their parent as "PanelFPGA",
    // and the rule panel can take the freed name "Panel1".
    Panel1->SetName("PanelFPGA");
    LabelBoardName->SetBounds(5, 4, 401, 29);
    ButtonLoad->SetBounds(147, 486, 130, 35);
    ButtonSave->SetBounds(286, 486, 130, 35);
    ButtonGen->SetBounds(432, 486, 170, 35);
    ButtonExit->SetBounds(614, 486, 170, 35);
    ButtonLoad->SetCaption("Load Setting...");
    ButtonSave->SetCaption("Save Setting...");
    ButtonExit->SetDefault(true);
    BuildComponents({
        TComponentDesc(ShapeSeg7_x2, "ShapeSeg7_x2", 81, 259, 44, 37).Parent("PanelFPGA"),
        TComponentDesc(Shape1, "Shape1", 68, 202, 100, 47).Parent("PanelFPGA"),
        TComponentDesc(LabelS1S2, "LabelS1S2", 70, 204, 96, 23).Parent("PanelFPGA").Caption("S1/S2")
            .Font(kSwitchFont),
        TComponentDesc(Label2, "Label2", 70, 224, 96, 23).Parent("PanelFPGA").Caption("dip switch")
            .Font(kSwitchFont),
        TComponentDesc(Shape2, "Shape2", 142, 248, 3, 116).Parent("PanelFPGA"),
        TComponentDesc(ImageHex, "ImageHex", 50, 360, 135, 60).Parent("PanelFPGA"),
        TComponentDesc(Panel1Rule, "Panel1", 16, 280, 321, 3).Parent("GroupBox1"),
        TComponentDesc(Panel2Rule, "Panel2", 16, 376, 321, 3).Parent("GroupBox1"),
    });
    ShapeSeg7_x2->SetBrush(TBrush{clWhite, bsClear});
    ShapeSeg7_x2->SetPen(TPen{clYellow, 2, psSolid});
    for (TShape* mark : {Shape1, Shape2}) {
        mark->SetBrush(TBrush{clWhite, bsClear});
        mark->SetPen(TPen{clRed, 2, psSolid});
    }
    for (TLabel* label : {LabelS1S2, Label2}) {
        label->SetAutoSize(false);
        label->SetAlignment(taCenter);
    }
    ImageHex->SetTransparent(true);

    m_Settings.BoardFolder = "RALVESK";
    m_Settings.DefaultProjectName = "RALVESK";
    m_Settings.DefaultSettingButton = true;
    // One project per HSMC card (the first without one), then one per GPIO card.
    m_Settings.BatchLoops = {{.Slot = kHsmcSlot, .Name = "RALVESK_HSMC_%s", .FirstRow = 0},
                             {.Slot = kGpioSlot, .Name = "RALVESK_GPIO_%s", .FirstRow = 1}};
    Construct();
}

TFormRalvesk::~TFormRalvesk()
{
    if (FormRalvesk == this)
        FormRalvesk = nullptr;
}

// Row 0 of the GPIO slot's combo is the entry with no card.
bool TFormRalvesk::IsAllHexAvailable() { return m_Slots[kGpioSlot].Combo->ItemIndex() == 0; }

void TFormRalvesk::UpdatePageShapes()
{
    const bool all = IsAllHexAvailable();
    auto* seg7 = dynamic_cast<TCheckBox*>(FindComponent("CheckBoxSeg7"));
    auto* shapeSeg7 = dynamic_cast<TShape*>(FindComponent("ShapeSeg7"));
    // For example, choosing a GPIO card switches the caption from "7-Segment x 4" to "7-Segment x
    // 2".
    seg7->SetCaption(Format("7-Segment x %d", all ? 4 : 2));
    // Exactly one of the two display frames is visible while the 7-segment box is ticked, and
    // neither is visible while it is unticked.
    shapeSeg7->SetVisible(all && seg7->Checked());
    ShapeSeg7_x2->SetVisible(!all && seg7->Checked());
    const int displays = all ? 4 : 2;
    // m_HexShown starts at -1, so the first call always loads a bitmap. After that, a change from
    // no card to a card (4 → 2) reloads, while switching between two cards does not.
    if (m_HexShown != displays) {
        ImageHex->Picture()->Bitmap()->LoadFromResourceName(all ? kHexAll.Resource : kHexTwo.Resource);
        m_HexShown = displays;
    }
}

void TFormRalvesk::AfterGenerateNotice()
{
    // Card 0 means the GPIO header is empty, so no notice is needed.
    if (SlotCard(static_cast<int>(kGpioSlot)) == 0)
        return;
    MessageDlg("Please note that the 2x20 GPIO header share FPGA pins with HEX2/HEX3.\r\n"
               "Before you use the GPIO header, be sure to follow the procedures listed\r\n"
               "below to avoid any hardware damage.\r\n"
               "1. Erase the default code.\r\n"
               "2. Switch the S1/S2 dip switch to the OFF position.\r\n",
               mtInformation, mbOK);
}
