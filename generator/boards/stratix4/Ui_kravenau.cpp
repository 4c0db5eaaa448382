/*
 * Builds the Kravenau page as a plain form with no configuration record behind it. The constructor
 * lays out the logos, the board picture with a yellow frame over every part in kRows, the page
 * buttons, 24 check boxes in two columns, the four connector rows and three PLL rows, and then
 * shows the page images. The same kRows and Picture are also registered at static initialisation
 * for the board-picture registry. Controls are built by name through BuildComponents, and later
 * steps find labels by name because one label pointer is reused for them all.
 */
#include "generator/boards/stratix4/Ui_kravenau.h"

#include "generator/boards/BoardRows.h"
#include "generator/core/MainBoardId.h"
#include "generator/core/Ui_BoardPage.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"
#include "platform/base/Format.h"

// Set by the constructor and cleared by the destructor only while it still points at that form.
TFormKravenau* FormKravenau = nullptr;

namespace {
using enum TPartKind;

// The check boxes (in tab order, two columns) and the connectors, with the
// frames over the picture and the parts drawn under them. No record stands
// behind them: the flag offsets are unused.
const TComponentRow kRows[] = {
    {.Key = "OSC", .Caption = "CLOCK ", .Flag = 0, .Frames = {{128, 130, 22, 14}}, .Picture = {Osc}},
    {.Key = "SlideSwitch", .Caption = "Slide Switch x 4", .Flag = 0, .Frames = {{18, 230, 52, 24}},
     .Picture = {Switches, "SW", 4}},
    {.Key = "LED", .Caption = "LED x  8", .Flag = 0, .Frames = {{140, 224, 100, 14}}, .Picture = {Leds, "LED", 8}},
    {.Key = "Seg7", .Caption = "SEG7 x  2", .Flag = 0, .Frames = {{250, 216, 46, 30}}, .Picture = {Seg7, "", 2}},
    {.Key = "Button", .Caption = "Button x 4", .Flag = 0, .Frames = {{300, 252, 62, 24}},
     .Picture = {Keys, "KEY", 4}},
    {.Key = "Switch", .Caption = "DIP Switch x 8", .Flag = 0, .Frames = {{18, 200, 62, 24}},
     .Picture = {DipSwitch, "DIP", 8}},
    {.Key = "Sma", .Caption = "SMA", .Flag = 0, .Frames = {{170, 50, 50, 24}}, .Picture = {Sma, "SMA"}},
    {.Key = "Temp", .Caption = "Temperature", .Flag = 0, .Frames = {{290, 154, 28, 28}}, .Picture = {Chip, "T"}},
    {.Key = "UsbOTG", .Caption = "USB OTG", .Flag = 0, .Frames = {{80, 46, 32, 30}}, .Picture = {Usb, "OTG"}},
    {.Key = "Current", .Caption = "Power Measurement", .Flag = 0, .Frames = {{290, 188, 32, 26}},
     .Picture = {Chip, "PWR"}},
    {.Key = "Fan", .Caption = "Fan Control", .Flag = 0, .Frames = {{290, 110, 38, 38}}, .Picture = {Fan}},
    {.Key = "SDCARD", .Caption = "SDCARD", .Flag = 0, .Frames = {{120, 46, 38, 32}}, .Picture = {SdCard, "SD"}},
    {.Key = "DDR2_0", .Caption = "DDR2 SODIMM_1", .Flag = 0, .Frames = {{18, 60, 22, 130}},
     .Picture = {Sodimm, "1"}},
    {.Key = "DDR2_1", .Caption = "DDR2 SODIMM_2", .Flag = 0, .Frames = {{44, 60, 22, 130}},
     .Picture = {Sodimm, "2"}},
    {.Key = "Flash", .Caption = "Flash (64MB)", .Flag = 0, .Frames = {{84, 212, 46, 28}}, .Picture = {Chip, "FLASH"}},
    {.Key = "EEPROM", .Caption = "EEPROM", .Flag = 0, .Frames = {{90, 184, 32, 22}}, .Picture = {Chip, "EE"}},
    {.Key = "SSRAM", .Caption = "SSRAM (2MB)", .Flag = 0, .Frames = {{84, 244, 46, 28}}, .Picture = {Chip, "SSRAM"}},
    {.Key = "Ethernet", .Caption = "Ethernet x 4", .Flag = 0, .Frames = {{250, 46, 42, 32}, {296, 46, 42, 32}},
     .Picture = {Ethernet, "ETH"}},
    {.Key = "Sata_0", .Caption = "Sata Host 1", .Flag = 0, .Frames = {{378, 170, 22, 22}}, .Picture = {Usb}},
    {.Key = "Sata_1", .Caption = "Sata Host 2", .Flag = 0, .Frames = {{378, 196, 22, 22}}, .Picture = {Usb}},
    {.Key = "Sata_2", .Caption = "Sata Device 1", .Flag = 0, .Frames = {{378, 222, 22, 22}}, .Picture = {Usb}},
    {.Key = "Sata_3", .Caption = "Sata Device 2", .Flag = 0, .Frames = {{378, 248, 22, 22}}, .Picture = {Usb}},
    {.Key = "PCIe", .Caption = "PCIe", .Flag = 0, .Frames = {{130, 262, 150, 18}}, .Picture = {Chip, "PCIe"}},
    {.Key = "ExtPLL", .Caption = "Programmable PLL", .Flag = 0, .Frames = {{126, 154, 24, 24}},
     .Picture = {Chip, "PLL"}},
    {.Key = "Gpio0", .Caption = nullptr, .Flag = 0, .Frames = {{380, 60, 18, 100}}, .Picture = {Gpio, "GPIO"}},
    {.Key = "Gpio1", .Caption = nullptr, .Flag = 0, .Frames = {{356, 60, 18, 100}}, .Picture = {Gpio}},
    {.Key = "HSMC_A", .Caption = nullptr, .Flag = 0, .Frames = {{100, 300, 110, 26}}, .Picture = {Hsmc, "HSMC A"}},
    {.Key = "HSMC_B", .Caption = nullptr, .Flag = 0, .Frames = {{226, 300, 110, 26}}, .Picture = {Hsmc, "HSMC B"}},
};
// Only the first 24 rows, those with captions, become check boxes; the last four are the
// connectors, which have no box. This count must not pass the captioned rows, because the loop
// indexes kRows with it.
constexpr int kCheckBoxes = 24;

// A function-local static, built on its first call; the registration below and each constructor
// share the one object.
const TBoardPicture& Picture()
{
    static const TBoardPicture picture = {
        .Resource = "KRAVENAU_400_BITMAP", .Title = "KRAVENAU", .Mask = 0x206E38, .Width = 400, .Height = 310,
        .Outline = {2, 2, 396, 306}, .Left = 8, .Top = 40,
        .Parts = {{{150, 70, 100, 100}, {Fpga, "STRATIX IV GX"}}, {{220, 10, 16, 16}, {Power}}},
    };
    return picture;
}

// Runs at static initialisation, so the page can be created by its board id.
const bool kravenauRegistered = RegisterBoardPage(MAINBOARD_KRAVENAU, [](TComponent* Owner) -> TForm* {
    return new TFormKravenau(Owner);
});
// The picture is registered with kRows as its parts and an empty third list.
const bool kravenauPictured = RegisterBoardPicture(Picture(), kRows, {});

const TFont kPageFont{"MS Sans Serif", -16};
const TFont kTitleFont{"MS Sans Serif", -24, fsBold};
const TFont kSlotTitleFont{"MS Sans Serif", -16, fsBold};

// A connector's controls: its bold title, card combo, "Prefix Name:" and
// prefix edit, and the card picture.
const struct {
    // Top is the connector title's top inside its group; the other controls of the row are placed
    // relative to it.
    const char *Parent, *TitleName, *Title, *Combo, *PrefixLabel, *Edit, *Image;
    int Top;
} kConnectors[] = {
    {"GroupBoxGPIO", "Label1", "GPIO-0 Header", "ComboBoxGpio0", "Label4", "EditPrefixGpio0", "ImageGpio0", 24},
    {"GroupBoxGPIO", "Label2", "GPIO-1 Header", "ComboBoxGpio1", "Label5", "EditPrefixGpio1", "ImageGpio1", 104},
    {"GroupBoxHSMC", "Label7", "HSMC-A (Transceiver x 4)", "ComboBoxHSMC_A", "Label8", "EditHSMC_A", "ImageHSMC_A",
     24},
    {"GroupBoxHSMC", "Label9", "HSMC-B (Transceiver x 8)", "ComboBoxHSMC_B", "Label10", "EditHSMC_B", "ImageHSMC_B",
     104},
};

// The programmable PLL's outputs: label, combo (empty) and unit.
const struct {
    // The unit labels are named here and all get the caption "MHZ".
    const char *LabelName, *Label, *Combo, *Unit;
} kPllOutputs[] = {
    {"Label11", "HSMA_REFCLK:", "ComboBoxPLL_HSMA", "Label12"},
    {"Label13", "HSMB_REFCLK:", "ComboBoxPLL_HSMB", "Label14"},
    {"Label15", "PLL_CLKIN/SATA_REFCLK:", "ComboBoxPLL_SATA", "Label16"},
};
}  // namespace

// Derives from TForm, not from the board page frame, so it has none of the frame's record
// handling.
TFormKravenau::TFormKravenau(TComponent* Owner) : TForm(Owner)
{
    FormKravenau = this;
    // The dialog pointers point at the form's own members, so the dialogs live as long as the
    // form.
    OpenDialog = &m_OpenDialog;
    SaveDialog = &m_SaveDialog;
    SetBorderStyle(bsNone);
    SetCaption("Norvale Kravenau Pinwright V0.1");
    SetClientWidth(833);
    SetClientHeight(742);
    SetFont(kPageFont);

    const TBoardPicture& picture = Picture();
    // One pointer is shared by every label built below; after each build it holds only the last
    // label, so labels that are needed later are found by name.
    TLabel* label = nullptr;
    BuildComponents({
        TComponentDesc(ImageAltera, "ImageAltera", 10, 7, 103, 50),
        TComponentDesc(ImageNorvale, "ImageNorvale", 120, 11, 93, 46),
        TComponentDesc(Panel1, "Panel1", 8, 64, 417, 360),
        TComponentDesc(LabelBoardName, "LabelBoardName", 8, 8, 401, 29)
            .Parent("Panel1").Caption("Kravenau FPGA Board").Font(kTitleFont),
        TComponentDesc(ImageBoard, "ImageBoard", picture.Left, picture.Top, picture.Width, picture.Height)
            .Parent("Panel1"),
    });
    // Every frame shows, as designed.
    for (const TComponentRow& row : kRows) {
        // Only the Ethernet row has two frames: the first is "ShapeEthernet", the second
        // "ShapeEthernet2".
        for (std::size_t i = 0; i < row.Frames.size(); ++i) {
            const TPlace& f = row.Frames[i];
            TShape* frame = nullptr;
            const std::string name =
                i == 0 ? Format("Shape%s", row.Key) : Format("Shape%s%d", row.Key, static_cast<int>(i + 1));
            BuildComponents({TComponentDesc(frame, name.c_str(), f.Left, f.Top, f.Width, f.Height).Parent("Panel1")});
            // A clear brush leaves the picture under the frame visible; only the thick yellow pen
            // shows.
            frame->SetBrush(TBrush{clWhite, bsClear});
            frame->SetPen(TPen{clYellow, 3, psSolid});
        }
    }

    // GroupBox1, GroupBoxGPIO, GroupBoxHSMC and GroupBoxPLL are built here so the check boxes,
    // connectors and PLL rows below can name them as parents.
    BuildComponents({
        TComponentDesc(ButtonSave, "ButtonSave", 16, 436, 190, 35).Caption("Save Setting..."),
        TComponentDesc(ButtonLoad, "ButtonLoad", 16, 484, 190, 35).Caption("Load Setting..."),
        TComponentDesc(ButtonGen, "ButtonGen", 224, 436, 190, 35).Caption("Generate..."),
        TComponentDesc(ButtonExit, "ButtonExit", 224, 484, 190, 35).Caption("Exit"),
        TComponentDesc(ButtonDefaultSetting, "ButtonDefaultSetting", 16, 532, 190, 35).Caption("Default Setting"),
        TComponentDesc(ButtonMainBoardSelect, "ButtonMainBoardSelect", 224, 22, 185, 35).Caption("Change Main Board"),
        TComponentDesc(GroupBox1, "GroupBox1", 432, 8, 393, 352).Caption("System Configuration"),
        TComponentDesc(label, "Label3", 16, 24).Parent("GroupBox1").Caption("Project Name:"),
        TComponentDesc(EditProjectName, "EditProjectName", 16, 46, 360, 28).Parent("GroupBox1"),
        TComponentDesc(label, "Label6", 16, 86).Parent("GroupBox1").Caption("Board Type:"),
        TComponentDesc(ComboBoxBoard, "ComboBoxBoard", 120, 82, 256).Parent("GroupBox1"),
        TComponentDesc(GroupBoxGPIO, "GroupBoxGPIO", 432, 364, 393, 186).Caption("GPIO Expansion"),
        TComponentDesc(GroupBoxHSMC, "GroupBoxHSMC", 432, 554, 393, 186).Caption("HSMC Expansion"),
        TComponentDesc(GroupBoxPLL, "GroupBoxPLL", 8, 600, 417, 104).Caption("Programmable PLL"),
    });
    // The label is looked up by name because the shared label pointer has already moved on to
    // "Label6".
    NameAfterLabels(EditProjectName, {static_cast<TLabel*>(FindComponent("Label3"))});
    for (int i = 0; i < kCheckBoxes; ++i) {
        TCheckBox* box = nullptr;
        // Rows 0–11 go in the left column at x 16 and rows 12–23 in the right at x 200, 19 apart
        // from a top of 118: row 13 ("DDR2_1") lands at x 200, y 137, named "CheckBoxDDR2_1".
        BuildComponents({TComponentDesc(box, Format("CheckBox%s", kRows[i].Key).c_str(), i < 12 ? 16 : 200,
                                        118 + (i % 12) * 19, 176, 17)
                             .Parent("GroupBox1").Caption(kRows[i].Caption)});
    }
    for (const auto& c : kConnectors) {
        TComboBox* combo = nullptr;
        TEdit* edit = nullptr;
        TImage* image = nullptr;
        // With Top 104 (GPIO-1), the combo sits at 124, the prefix label at 158, the edit at 154
        // and the 80×80 image at 100, inside a 186-high group.
        BuildComponents({
            TComponentDesc(label, c.TitleName, 16, c.Top).Parent(c.Parent).Caption(c.Title).Font(kSlotTitleFont),
            TComponentDesc(combo, c.Combo, 16, c.Top + 20, 240).Parent(c.Parent),
            TComponentDesc(label, c.PrefixLabel, 16, c.Top + 54).Parent(c.Parent).Caption("Prefix Name:"),
            TComponentDesc(edit, c.Edit, 120, c.Top + 50, 136, 26).Parent(c.Parent),
            TComponentDesc(image, c.Image, 296, c.Top - 4, 80, 80).Parent(c.Parent),
        });
        // The title and prefix labels are found by name, since the shared pointer holds only the
        // last label built.
        NameAfterLabels(edit, {static_cast<TLabel*>(FindComponent(c.TitleName)),
                               static_cast<TLabel*>(FindComponent(c.PrefixLabel))});
    }
    for (std::size_t i = 0; i < std::size(kPllOutputs); ++i) {
        const auto& pll = kPllOutputs[i];
        // The rows start at 24, 50 and 76; each label sits 3 lower to line up with its combo's
        // text.
        const int top = 24 + 26 * static_cast<int>(i);
        TComboBox* combo = nullptr;
        BuildComponents({
            TComponentDesc(label, pll.LabelName, 12, top + 3).Parent("GroupBoxPLL").Caption(pll.Label),
            TComponentDesc(combo, pll.Combo, 232, top, 120).Parent("GroupBoxPLL"),
            TComponentDesc(label, pll.Unit, 360, top + 3).Parent("GroupBoxPLL").Caption("MHZ"),
        });
        // The combos are left without items; only the number of rows the drop-down shows is set.
        combo->SetDropDownCount(15);
    }

    // Shows the logo and board images, with the board bitmap named by the picture's resource.
    ShowPageImages(ImageAltera, ImageNorvale, ImageBoard, picture.Resource);
}

TFormKravenau::~TFormKravenau()
{
    // Cleared only while it still points at this form.
    if (FormKravenau == this)
        FormKravenau = nullptr;
}
