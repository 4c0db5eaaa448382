#include "generator/boards/cyclone5/Ui_tressolin.h"

#include <cstddef>

#include "generator/boards/cyclone5/CONFIG_TRESSOLIN.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"
#include "generator/resources/pictures/LogoPictures.h"

TFormTressolin* FormTressolin = nullptr;

namespace {
const bool registered = RegisterBoardPage(MAINBOARD_TRESSOLIN, [](TComponent* Owner) -> TForm* {
    return new TFormTressolin(Owner);
});
const bool pictured = RegisterBoardPicture(TressolinPicture(), TressolinComponents(), TressolinSlots());

const TFont kBold{"MS Sans Serif", -16, fsBold};
}  // namespace

TFormTressolin::TFormTressolin(TComponent* Owner) : TBoardPageOf(Owner, BuildTressolinBoard)
{
    FormTressolin = this;
    RegisterBoardPictures();
    RegisterLogoPictures();
    SetCaption("Tressolin V1.0.0");
    SetClientWidth(793);
    SetClientHeight(536);
    SetFont(TFont{"MS Sans Serif", -16});

    BuildComponents({
        TComponentDesc(ImageAltera, "ImageAltera", 10, 7, 103, 50),
        TComponentDesc(ImageNorvale, "ImageNorvale", 120, 11, 93, 46),
        TComponentDesc(Panel1, "Panel1", 8, 64, 417, 370),
        TComponentDesc(LabelBoardName, "LabelBoardName", 8, 8, 401, 29)
            .Parent("Panel1").Caption("Tressolin FPGA Board").Font(TFont{"MS Sans Serif", -24, fsBold}),
        TComponentDesc(ImageBoard, "ImageBoard", 8, 40, 400, 313).Parent("Panel1"),
        TComponentDesc(ShapeVGA, "ShapeVGA", 164, 41, 96, 72).Parent("Panel1"),
        TComponentDesc(ShapePS2, "ShapePS2", 270, 55, 45, 41).Parent("Panel1"),
        TComponentDesc(ShapeOSC, "ShapeOSC", 161, 119, 27, 19).Parent("Panel1"),
        TComponentDesc(ShapeSdCard, "ShapeSdCard", 327, 73, 46, 48).Parent("Panel1"),
        TComponentDesc(ShapeGpio0, "ShapeGpio0", 312, 128, 24, 174).Parent("Panel1"),
        TComponentDesc(ShapeGpio1, "ShapeGpio1", 372, 128, 24, 174).Parent("Panel1"),
        TComponentDesc(ShapeSeg7, "ShapeSeg7", 47, 254, 154, 43).Parent("Panel1"),
        TComponentDesc(ShapeSDRAM, "ShapeSDRAM", 203, 265, 73, 33).Parent("Panel1"),
        TComponentDesc(ShapeLED, "ShapeLED", 47, 298, 154, 16).Parent("Panel1"),
        TComponentDesc(ShapeSwitch, "ShapeSwitch", 48, 317, 157, 31).Parent("Panel1"),
        TComponentDesc(ShapeButton, "ShapeButton", 212, 319, 102, 29).Parent("Panel1"),
        TComponentDesc(ButtonSave, "ButtonSave", 16, 447, 190, 35)
            .Caption("Save Setting").Cursor(crHandPoint).OnClick(Event(&TFormTressolin::ButtonSaveClick)),
        TComponentDesc(ButtonLoad, "ButtonLoad", 16, 495, 190, 35)
            .Caption("Load Setting").Cursor(crHandPoint).OnClick(Event(&TFormTressolin::ButtonLoadClick)),
        TComponentDesc(ButtonGen, "ButtonGen", 224, 447, 190, 35)
            .Caption("Generate").Cursor(crHandPoint).OnClick(Event(&TFormTressolin::ButtonGenClick)),
        TComponentDesc(ButtonExit, "ButtonExit", 224, 495, 190, 35)
            .Caption("Exit").Cursor(crHandPoint).OnClick(Event(&TFormTressolin::ButtonExitClick)),
        TComponentDesc(ButtonMainBoardSelect, "ButtonMainBoardSelect", 224, 22, 185, 35)
            .Caption("Change Main Board").Cursor(crHandPoint)
            .OnClick(Event(&TFormTressolin::ButtonMainBoardSelectClick)),
        TComponentDesc(GroupBox1, "GroupBox1", 432, 9, 353, 516).Caption("System Configuration"),
        TComponentDesc(Label3, "Label3", 16, 32).Parent("GroupBox1").Caption("Project Name:"),
        TComponentDesc(EditProjectName, "EditProjectName", 16, 56, 326, 28).Parent("GroupBox1"),
        TComponentDesc(CheckBoxOSC, "CheckBoxOSC", 16, 104, 160, 17).Parent("GroupBox1").Caption("CLOCK")
            .Cursor(crHandPoint).OnClick(Event(&TFormTressolin::CheckBoxClick)),
        TComponentDesc(CheckBoxSeg7, "CheckBoxSeg7", 184, 104, 160, 17).Parent("GroupBox1").Caption("7-Segment x 6")
            .Cursor(crHandPoint).OnClick(Event(&TFormTressolin::CheckBoxClick)),
        TComponentDesc(CheckBoxLED, "CheckBoxLED", 16, 139, 160, 17).Parent("GroupBox1").Caption("LED x 10")
            .Cursor(crHandPoint).OnClick(Event(&TFormTressolin::CheckBoxClick)),
        TComponentDesc(CheckBoxSwitch, "CheckBoxSwitch", 184, 139, 160, 17).Parent("GroupBox1").Caption("Switch x 10")
            .Cursor(crHandPoint).OnClick(Event(&TFormTressolin::CheckBoxClick)),
        TComponentDesc(CheckBoxButton, "CheckBoxButton", 16, 175, 160, 17).Parent("GroupBox1").Caption("Button x 4")
            .Cursor(crHandPoint).OnClick(Event(&TFormTressolin::CheckBoxClick)),
        TComponentDesc(CheckBoxPS2, "CheckBoxPS2", 184, 174, 160, 17).Parent("GroupBox1").Caption("PS2")
            .Cursor(crHandPoint).OnClick(Event(&TFormTressolin::CheckBoxClick)),
        TComponentDesc(CheckBoxVGA, "CheckBoxVGA", 16, 210, 160, 17).Parent("GroupBox1").Caption("VGA")
            .Cursor(crHandPoint).OnClick(Event(&TFormTressolin::CheckBoxClick)),
        TComponentDesc(CheckBoxSDRAM, "CheckBoxSDRAM", 184, 210, 160, 17).Parent("GroupBox1").Caption("SDRAM, 64MB")
            .Cursor(crHandPoint).OnClick(Event(&TFormTressolin::CheckBoxClick)),
        TComponentDesc(CheckBoxSdCard, "CheckBoxSdCard", 16, 246, 160, 17).Parent("GroupBox1").Caption("microSD Card")
            .Cursor(crHandPoint).OnClick(Event(&TFormTressolin::CheckBoxClick)),
        TComponentDesc(Label1, "Label1", 16, 312).Parent("GroupBox1").Caption("GPIO-0 Header").Font(kBold),
        TComponentDesc(ComboBoxGpio0, "ComboBoxGpio0", 16, 336, 240).Parent("GroupBox1").Cursor(crHandPoint)
            .OnClick(Event(&TFormTressolin::ComboBoxGpioChange)),
        TComponentDesc(ImageGpio0, "ImageGpio0", 262, 336, 80, 80).Parent("GroupBox1"),
        TComponentDesc(Label4, "Label4", 16, 368).Parent("GroupBox1").Caption("Prefix Name:"),
        TComponentDesc(EditPrefixGpio0, "EditPrefixGpio0", 120, 368, 136, 28).Parent("GroupBox1"),
        TComponentDesc(Label2, "Label2", 16, 416).Parent("GroupBox1").Caption("GPIO-1 Header").Font(kBold),
        TComponentDesc(ComboBoxGpio1, "ComboBoxGpio1", 16, 440, 240).Parent("GroupBox1").Cursor(crHandPoint)
            .OnClick(Event(&TFormTressolin::ComboBoxGpioChange)),
        TComponentDesc(ImageGpio1, "ImageGpio1", 262, 424, 80, 80).Parent("GroupBox1"),
        TComponentDesc(Label5, "Label5", 16, 472).Parent("GroupBox1").Caption("Prefix Name:"),
        TComponentDesc(EditPrefixGpio1, "EditPrefixGpio1", 120, 472, 136, 28).Parent("GroupBox1"),
    });

    for (TImage* image : {ImageAltera, ImageNorvale, ImageBoard}) {
        image->SetAutoSize(true);
        image->SetTransparent(true);
    }
    ImageAltera->Picture()->Bitmap()->LoadFromResourceName("VENDOR_LOGO_BITMAP");
    ImageNorvale->Picture()->Bitmap()->LoadFromResourceName("NORVALE_LOGO_BITMAP");
    ImageBoard->Picture()->Bitmap()->LoadFromResourceName("TRESSOLIN_BITMAP");
    ImageGpio0->SetTransparent(true);
    ImageGpio1->SetTransparent(true);
    for (TShape* frame : {ShapeVGA, ShapePS2, ShapeOSC, ShapeSdCard, ShapeGpio0, ShapeGpio1, ShapeSeg7, ShapeSDRAM,
                          ShapeLED, ShapeSwitch, ShapeButton}) {
        frame->SetBrush(TBrush{clWhite, bsClear});
        frame->SetPen(TPen{clYellow, 3, psSolid});
    }

    // This page has no other board to change to, and names the main window.
    ButtonMainBoardSelect->SetVisible(false);
    if (FormMain)
        FormMain->SetCaption(Caption());

    m_ComboBoxGpio[GPIO_0] = ComboBoxGpio0;
    m_ComboBoxGpio[GPIO_1] = ComboBoxGpio1;
    m_EditPrefixGpio[GPIO_0] = EditPrefixGpio0;
    m_EditPrefixGpio[GPIO_1] = EditPrefixGpio1;

    m_Settings.BoardFolder = "TRESSOLIN";
    m_Settings.DefaultProjectName = "TRESSOLIN";
    m_Settings.Save = TSavePolicy::OnClose;
    m_Settings.SuccessBox = true;
    m_Settings.GenerateFromCopy = true;
    m_Settings.LinkedGpioPair = true;
    m_Settings.NameDefaultPair = true;
    m_Settings.BatchName = "TRESSOLIN_GPIO_%s";

    using R = TRESSOLIN_CONFIG;
    m_Flags = {
        {CheckBoxOSC, offsetof(R, bOSC), 1, {ShapeOSC}},
        {CheckBoxLED, offsetof(R, bLED), 1, {ShapeLED}},
        {CheckBoxButton, offsetof(R, bButton), 1, {ShapeButton}},
        {CheckBoxSwitch, offsetof(R, bSwitch), 1, {ShapeSwitch}},
        {CheckBoxVGA, offsetof(R, bVGA), 1, {ShapeVGA}},
        {CheckBoxSDRAM, offsetof(R, bSDRAM), 1, {ShapeSDRAM}},
        {CheckBoxSeg7, offsetof(R, bSeg7), 1, {ShapeSeg7}},
        {CheckBoxPS2, offsetof(R, bPS2), 1, {ShapePS2}},
        {CheckBoxSdCard, offsetof(R, bSdCard), 1, {ShapeSdCard}},
    };
    m_GpioCards = ConfigCardList(CONNECTOR_GPIO80, false, 2);
    m_Slots = {
        {ComboBoxGpio0, EditPrefixGpio0, ImageGpio0, ShapeGpio0, &m_GpioCards, offsetof(R, nGpioDaughterId[GPIO_0]),
         offsetof(R, szGpioPrefixName[GPIO_0]), "GPIO-0", "GPIO_0", MASTER_GPIO_0, TPrefixCheck::Gpio, "GPIO_0_"},
        {ComboBoxGpio1, EditPrefixGpio1, ImageGpio1, ShapeGpio1, &m_GpioCards, offsetof(R, nGpioDaughterId[GPIO_1]),
         offsetof(R, szGpioPrefixName[GPIO_1]), "GPIO-1", "GPIO_1", MASTER_GPIO_1, TPrefixCheck::Gpio, "GPIO_1_"},
    };
    Construct();
}

TFormTressolin::~TFormTressolin()
{
    if (FormTressolin == this)
        FormTressolin = nullptr;
}

void TFormTressolin::ComboBoxGpioChange(TObject* Sender) { ComboBoxCardChange(Sender); }
