#include "generator/boards/stratix4/Ui_uskoval.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "generator/boards/PageFrame.h"
#include "generator/boards/stratix4/CONFIG_USKOVAL.h"
#include "generator/boards/stratix4/ExternalPllCombos.h"
#include "generator/boards/PageWarnings.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"
#include "platform/base/Assert.h"
#include "platform/base/Format.h"
#include "platform/qt/Canvas.h"

TFormUskoval* FormUskoval = nullptr;

namespace {
using R = USKOVAL_CONFIG;

// --------------------------------------------------------- voltage picture
//
// The six VCCIO jumper blocks of the HSMC ports, one 2 x 4 pin header each
// (rows 1.5 V, 1.8 V, 2.5 V and 3.0 V from the top; a jumper below the block
// is 3.3 V), and above them a row of twelve LEDs, two per port.
constexpr int kVolWidth = 120, kVolHeight = 111;
// The top-left corner of each port's block, HSMC-A to HSMC-F.
constexpr int kBlockX[USKOVAL_HSMC_NUM] = {91, 63, 35, 91, 63, 35};
constexpr int kBlockY[USKOVAL_HSMC_NUM] = {72, 72, 72, 30, 30, 30};
constexpr int kRowPitch = 8;
constexpr int kLedTop = 6;
constexpr double kLedPitch = 7.61;

// The left LED of a port lights for 1.8 V and 3.0 V, the right one for
// 2.5 V and 3.0 V (pixel columns truncated, as the board's silk screen is).
int LedX1(int Port) { return static_cast<int>(87 - Port * 2 * kLedPitch); }
int LedX2(int Port) { return static_cast<int>(LedX1(Port) - kLedPitch); }

constexpr TColor kPcb = 0x2A2A22;      // dark green-grey
constexpr TColor kCopper = 0x5CB2D6;   // gold pins
constexpr TColor kSilk = 0xF0F5F5;
constexpr TColor kLedOff = 0x203060;
constexpr TColor kLedOn = 0x3030FF;

const TFont kVolFont{"Arial", -8, 0, kSilk};

// What the voltage picture shows where: each port's block (with the place
// below it where a 3.3 V jumper goes), its two LEDs, the levels left of the
// two rows of blocks and the port's letter, above a block of the upper row
// and right of one of the lower row, whose 3.3 V place reaches the bottom
// edge.
TPictureLayout VoltageLayout()
{
    TPictureLayout layout{kVolWidth, kVolHeight, {0, 0, kVolWidth, kVolHeight}, {}, {}, {}, {}};
    QImage scratch(1, 1, QImage::Format_RGB32);
    TCanvas canvas(&scratch);
    canvas.Font = kVolFont;
    auto text = [&](const std::string& Text, int Left, int Top, int Part) {
        layout.Labels.push_back({Text, {Left, Top, canvas.TextWidth(Text), canvas.TextHeight(Text)}, Part});
    };
    for (int port = 0; port < USKOVAL_HSMC_NUM; ++port)
        layout.Parts.push_back({{kBlockX[port], kBlockY[port], 18, 5 * kRowPitch + 1}, {TPartKind::Jumper, "", 4}});
    for (int port = 0; port < USKOVAL_HSMC_NUM; ++port)
        for (int led : {LedX1(port), LedX2(port)})
            layout.Parts.push_back({{led, kLedTop, 6, 13}, {TPartKind::Leds, "", 1}});
    const char* const levels[] = {"1.5", "1.8", "2.5", "3.0"};
    for (int block : {0, 3})
        for (int level = 0; level < 4; ++level)
            text(levels[level], 4, kBlockY[block] + kRowPitch * level, block);
    for (int port = 0; port < USKOVAL_HSMC_NUM; ++port) {
        const int x = kBlockX[port], y = kBlockY[port];
        const std::string name(1, static_cast<char>('A' + port));
        if (y < 50)
            text(name, x + 6, y - 10, port);
        else
            text(name, x + 20, y + 2 * kRowPitch - canvas.TextHeight(name) / 2, port);
    }
    return layout;
}

QImage DrawVoltageBlocks()
{
    QImage image(kVolWidth, kVolHeight, QImage::Format_RGB32);
    TCanvas canvas(&image);
    canvas.Brush = {kPcb, bsSolid};
    canvas.FillRect(Rect(0, 0, kVolWidth, kVolHeight));
    for (int port = 0; port < USKOVAL_HSMC_NUM; ++port) {
        const int x = kBlockX[port], y = kBlockY[port];
        canvas.Pen = {clBlack, 1, psSolid};
        canvas.Brush = {0x202020, bsSolid};
        canvas.Rectangle(x, y, x + 18, y + 4 * kRowPitch + 1);
        canvas.Brush = {kCopper, bsSolid};
        canvas.Pen = {kCopper, 1, psSolid};
        for (int level = 0; level < 4; ++level)
            for (int column : {3, 11})
                canvas.Rectangle(x + column, y + kRowPitch * level + 2, x + column + 4, y + kRowPitch * level + 6);
        canvas.Brush = {kLedOff, bsSolid};
        canvas.Pen = {clBlack, 1, psSolid};
        for (int led : {LedX1(port), LedX2(port)})
            canvas.Rectangle(led, kLedTop, led + 6, kLedTop + 13);
    }
    canvas.Font = kVolFont;
    canvas.Brush.Style = bsClear;
    for (const TPictureLabel& label : VoltageLayout().Labels)
        canvas.TextOut(label.Place.Left, label.Place.Top, label.Text);
    return image;
}

QImage DrawJumper()
{
    QImage image(18, 9, QImage::Format_RGB32);
    TCanvas canvas(&image);
    canvas.Brush = {0x101010, bsSolid};
    canvas.Pen = {0x606060, 1, psSolid};
    canvas.Rectangle(0, 0, 18, 9);
    canvas.Brush = {0x404040, bsSolid};
    canvas.FillRect(Rect(2, 2, 16, 4));
    return image;
}

QImage DrawLitLed()
{
    QImage image(6, 13, QImage::Format_RGB32);
    TCanvas canvas(&image);
    canvas.Brush = {kLedOn, bsSolid};
    canvas.Pen = {0x000080, 1, psSolid};
    canvas.Rectangle(0, 0, 6, 13);
    canvas.Brush = {0xC0C0FF, bsSolid};
    canvas.FillRect(Rect(2, 2, 4, 6));
    return image;
}

const bool uskovalRegistered = RegisterBoardPage(MAINBOARD_USKOVAL, [](TComponent* Owner) -> TForm* {
    return new TFormUskoval(Owner);
});
const bool uskovalPictured = RegisterBoardPicture(UskovalPicture(), UskovalComponents(), UskovalSlots()) &&
                      RegisterPicture("USKOVAL_VOL", DrawVoltageBlocks) &&
                      RegisterPictureLayout("USKOVAL_VOL", VoltageLayout) &&
                      RegisterPicture("USKOVAL_VOL_JUMPER", DrawJumper) &&
                      RegisterPicture("USKOVAL_VOL_LED_ON", DrawLitLed);

// ------------------------------------------------------------------ layout

// The picture lies at (8, 40) of the panel: the jumper block at (336, 150),
// the voltage picture right of it, joined by the hint's two lines.
constexpr TPlace kHint{388, 190, 24, 111};
constexpr TPlace kVol{412, 190, kVolWidth, kVolHeight};

std::vector<TFieldRow> FieldRows()
{
    std::vector<TFieldRow> rows = {
        {.Key = "Board", .Offset = offsetof(R, BoardType), .Items = {"USKOVAL_230", "USKOVAL_530"},
         .Combo = {110, 92, 150, 0}, .LabelName = "LabelBoardType", .Label = "Board Type:", .LabelLeft = 16,
         .LabelTop = 96},
        // HSMC-C serves as HSMC (0) or as the two GPIO headers (any other
        // value, as a flag).
        {.Key = "HsmcGpio", .Offset = offsetof(R, bHsmcCAsGpio), .Items = {"HSMC", "GPIO"},
         .Combo = {388, 227, 80, 0}, .Parent = "GroupBoxHsmc", .FlagByte = true},
    };
    const std::vector<TFieldRow> pll = ExtPllFieldRows(offsetof(R, nExtPllRow),
                                                       {{{"PLL_HSMA", "LabelPllHsma", "HSMA_REFCLK:"},
                                                         {"PLL_HSME", "LabelPllHsme", "HSME_REFCLK:"},
                                                         {"PLL_GXB", "LabelPllGxb", "PGM_GXBCLK:"}}},
                                                       "GroupBoxPll", 133, 93);
    rows.insert(rows.end(), pll.begin(), pll.end());
    return rows;
}

void WriteText(char (&Field)[128], const std::string& Text)
{
    std::memset(Field, 0, sizeof Field);
    Text.copy(Field, sizeof Field - 1);
}
}  // namespace

TFormUskoval::TFormUskoval(TComponent* Owner) : TBoardPageOf(Owner, BuildUskovalBoard)
{
    FormUskoval = this;
    BuildComponents({
        TComponentDesc(GroupBoxHsmc, "GroupBoxHsmc", 8, 400, 536, 340).Caption("HSMC Expansion"),
        TComponentDesc(GroupBoxPll, "GroupBoxPll", 550, 414, 275, 110).Caption("Programmable PLL"),
    });
    BuildPage({.Caption = "Norvale Uskoval V1.0.0", .BoardTitle = "Uskoval FPGA Board", .Picture = &UskovalPicture(),
               .ClientWidth = 833, .ClientHeight = 750, .Panel = {8, 64, 536, 330}, .Group = {550, 9, 275, 400},
               .ButtonsTop = 535, .ButtonsLeft = 550, .ButtonWidth = 128, .DefaultSetting = {550, 631, 128, 35}},
              UskovalComponents(), UskovalSlots(), FieldRows());
    ComboBoxBoard = m_Fields[0].Combo;
    ComboBoxHsmcGpio = m_Fields[1].Combo;
    ComboBoxPLL_HSMA = m_Fields[2].Combo;
    ComboBoxPLL_HSME = m_Fields[3].Combo;
    ComboBoxPLL_GXB = m_Fields[4].Combo;
    CheckBoxExtPLL = dynamic_cast<TCheckBox*>(FindComponent("CheckBoxExtPLL"));
    LabelHSMCPrefix = dynamic_cast<TLabel*>(FindComponent("LabelHSMCPrefix"));

    // HSMC-C as GPIO: the two headers' cards in place of HSMC-C's card (and
    // of its picture, which is hidden then), and the button of the dialog
    // that chooses them.
    const TComboBox* hsmcC = m_Slots[USKOVAL_HSMC_C].Combo;
    const int labelWidth = GroupBoxHsmc->Width() - hsmcC->Left() - 8;
    BuildComponents({
        TComponentDesc(LabelGPIO, "LabelGPIO", hsmcC->Left(), hsmcC->Top(), labelWidth, 2 * hsmcC->Height())
            .Parent("GroupBoxHsmc"),
        TComponentDesc(ButtonGpio, "ButtonGpio", hsmcC->Left(), hsmcC->Top() + 56, 120, 30).Parent("GroupBoxHsmc")
            .Caption("GPIO Edit").Cursor(crHandPoint).OnClick(Event(&TFormUskoval::ButtonGpioClick)),
        TComponentDesc(PaintBoxHint, "PaintBoxHint", kHint.Left, kHint.Top, kHint.Width, kHint.Height)
            .Parent("Panel1"),
        TComponentDesc(ImageVol, "ImageVol", kVol.Left, kVol.Top, kVol.Width, kVol.Height).Parent("Panel1"),
        // Over the two halves of HSMC-C in the picture.
        TComponentDesc(ShapeGpio0, "ShapeGpio0", 18, 280, 54, 28).Parent("Panel1"),
        TComponentDesc(ShapeGpio1, "ShapeGpio1", 68, 280, 54, 28).Parent("Panel1"),
    });
    for (TShape* frame : {ShapeGpio0, ShapeGpio1}) {
        frame->SetBrush(TBrush{clWhite, bsClear});
        frame->SetPen(TPen{clYellow, 3, psSolid});
    }
    PaintBoxHint->SetTransparent(true);
    for (int i = 0; i < 3; ++i) {
        TLabel* mhz = nullptr;
        BuildComponents({TComponentDesc(mhz, Format("LabelPllMhz%d", i).c_str(), 230, 26 + 28 * i)
                             .Parent("GroupBoxPll").Caption("MHZ")});
    }

    // The dialog exists before the record is shown: it holds the headers.
    GpioCardList.BuildCardList(CONNECTOR_GPIO80, false, VOLTAGE_2V5);
    m_pFormGpio = new TFormGPIO(this);
    m_pFormGpio->SetCardList(&GpioCardList);
    PaintBoxHintPaint(PaintBoxHint);

    m_Settings = FrameSettings(MAINBOARD_USKOVAL);
    Construct();
    UpdateGpioLabel();
}

TFormUskoval::~TFormUskoval()
{
    if (FormUskoval == this)
        FormUskoval = nullptr;
}

bool TFormUskoval::IsHsmcDefaultCard(uint8_t Card)
{
    return Card == DAUGHTER_HSMC_DEFAULT || Card == DAUGHTER_HSMC_DEFAULT_XCVR ||
           (Card >= DAUGHTER_HSMC_DEFAULT_3V3 && Card <= DAUGHTER_HSMC_DEFAULT_1V5_XCVR) ||
           Card == DAUGHTER_HSMC_DEFAULT_3V0;
}

uint8_t TFormUskoval::GpioCard(int Header) const
{
    return m_pFormGpio->CardAt(Header == GPIO_0 ? m_pFormGpio->GetGpio0Index() : m_pFormGpio->GetGpio1Index());
}

// ------------------------------------------------------------------ record

bool TFormUskoval::FormToConfig(USKOVAL_CONFIG* pConfig)
{
    // The PLL rows chosen last while the PLL was in use are kept.
    int8_t rows[USKOVAL_EXT_PLL_NUM];
    std::memcpy(rows, pConfig->nExtPllRow, sizeof rows);
    TBoardPageOf::FormToConfig(pConfig);
    if (!CheckBoxExtPLL->Checked())
        std::memcpy(pConfig->nExtPllRow, rows, sizeof rows);
    for (int header : {GPIO_0, GPIO_1}) {
        pConfig->nGpioDaughterId[header] = GpioCard(header);
        WriteText(pConfig->szGpioPrefixName[header],
                  header == GPIO_0 ? m_pFormGpio->GetGpio0Prefix() : m_pFormGpio->GetGpio1Prefix());
    }
    return true;
}

void TFormUskoval::ConfigToForm(USKOVAL_CONFIG* pConfig)
{
    TBoardPageOf::ConfigToForm(pConfig);
    for (int header : {GPIO_0, GPIO_1}) {
        for (int row = 0; row < GpioCardList.m_nDaughterNum; ++row) {
            if (GpioCardList.m_DaughterId[row] != pConfig->nGpioDaughterId[header])
                continue;
            const std::string prefix = pConfig->szGpioPrefixName[header];
            if (header == GPIO_0) {
                m_pFormGpio->SetGpio0Index(row);
                m_pFormGpio->SetGpio0Prefix(prefix);
            } else {
                m_pFormGpio->SetGpio1Index(row);
                m_pFormGpio->SetGpio1Prefix(prefix);
            }
            break;
        }
    }
    UpdatePllCombos();
    UpdateGpioLabel();
    UpdateCardImages();
    UpdateShapes();
}

// A file this page never writes: an 80-pin card on one GPIO header only
// (which the definition could not build). A header whose card the dialog does
// not offer keeps the card the dialog shows for it: the pair shown must hold
// together too.
bool TFormUskoval::PageRecordInRange(const uint8_t* Record)
{
    const auto& config = *reinterpret_cast<const USKOVAL_CONFIG*>(Record);
    const uint8_t* offered = GpioCardList.m_DaughterId;
    const uint8_t* end = offered + GpioCardList.m_nDaughterNum;
    uint8_t shown[2];
    for (int header : {GPIO_0, GPIO_1}) {
        const uint8_t card = config.nGpioDaughterId[header];
        shown[header] = std::find(offered, end, card) != end ? card : GpioCard(header);
    }
    return GpioPairConsistent(config.nGpioDaughterId) && GpioPairConsistent(shown);
}

// ------------------------------------------------------------- refreshes

void TFormUskoval::UpdatePllCombos()
{
    ShowExtPllRows(PllCombos(), CheckBoxExtPLL->Checked(), Config.Config.nExtPllRow);
}

// Only the "Programmable PLL" box sets the PLL combos: a click on another box
// keeps the rows the user chose.
void TFormUskoval::FlagChanged(TCheckBox* Box)
{
    if (Box == CheckBoxExtPLL)
        UpdatePllCombos();
}

void TFormUskoval::FieldChanged(TComboBox* Combo)
{
    if (Combo == ComboBoxBoard) {
        FormToConfig(&Config.Config);
        ConfigToForm(&Config.Config);
    } else if (Combo == ComboBoxHsmcGpio) {
        UpdateGpioLabel();
    }
}

void TFormUskoval::UpdateGpioLabel()
{
    // HSMC-C's picture follows its card (none while it is used as GPIO).
    const bool gpio = IsHsmcCAsGpio();
    const TCardSlot& hsmcC = m_Slots[USKOVAL_HSMC_C];
    hsmcC.Combo->SetVisible(!gpio);
    hsmcC.Prefix->SetVisible(!gpio);
    LabelHSMCPrefix->SetVisible(!gpio);
    LabelGPIO->SetVisible(gpio);
    ButtonGpio->SetVisible(gpio);
    LabelGPIO->SetCaption(Format("GPIO 0:%s\r\nGPIO 1:%s", BoardName(GpioCard(GPIO_0)).c_str(),
                                 BoardName(GpioCard(GPIO_1)).c_str()));
}

// The frames of the GPIO headers on HSMC-C, and the voltage picture, which
// follows the same choices.
void TFormUskoval::UpdatePageShapes()
{
    const bool gpio = IsHsmcCAsGpio();
    ShapeGpio0->SetVisible(gpio && m_pFormGpio->GetGpio0Index() != 0);
    ShapeGpio1->SetVisible(gpio && m_pFormGpio->GetGpio1Index() != 0);
    DrawVoltagePicture();
}

int TFormUskoval::VoltageLevel(int Port)
{
    if (Port == USKOVAL_HSMC_C && IsHsmcCAsGpio())
        return 3;
    if (m_Slots[static_cast<std::size_t>(Port)].Combo->ItemIndex() == 0)
        return 2;
    switch (BoardIOStandard(SlotCard(Port))) {
    case IO_STD_1V5: return 0;
    case IO_STD_1V8: return 1;
    case IO_STD_PCIX_3V0: return 3;
    case IO_STD_3V3_LVTTL: return 4;
    default: return 2;
    }
}

void TFormUskoval::DrawVoltagePicture()
{
    TBitmap picture, jumper, led;
    picture.LoadFromResourceName("USKOVAL_VOL");
    jumper.LoadFromResourceName("USKOVAL_VOL_JUMPER");
    led.LoadFromResourceName("USKOVAL_VOL_LED_ON");
    QImage image = picture.Image();
    TCanvas canvas(&image);
    for (int port = 0; port < USKOVAL_HSMC_NUM; ++port) {
        const int level = VoltageLevel(port);
        canvas.Draw(kBlockX[port], kBlockY[port] + kRowPitch * level, jumper);
        if (level == 1 || level == 3)
            canvas.Draw(LedX1(port), kLedTop, led);
        if (level == 2 || level == 3)
            canvas.Draw(LedX2(port), kLedTop, led);
    }
    ImageVol->Picture()->Bitmap()->SetImage(image);
}

// The two lines that join the jumper block on the board to the voltage
// picture.
void TFormUskoval::PaintBoxHintPaint(TObject*)
{
    const int width = PaintBoxHint->Width(), height = PaintBoxHint->Height();
    QImage image(width, height, QImage::Format_RGB32);
    TCanvas canvas(&image);
    canvas.Brush = {clWhite, bsSolid};
    canvas.FillRect(Rect(0, 0, width, height));
    canvas.Pen = {clBlack, 1, psSolid};
    canvas.MoveTo(0, 0);
    canvas.LineTo(width, 0);
    canvas.MoveTo(0, 50);
    canvas.LineTo(width, height);
    PaintBoxHint->Picture()->Bitmap()->SetImage(image);
}

void TFormUskoval::ButtonGpioClick(TObject*)
{
    if (m_pFormGpio->ShowModal() != mrOk)
        return;
    UpdateCardImages();
    UpdateShapes();
    UpdateGpioLabel();
}

// ----------------------------------------------------------------- checks

bool TFormUskoval::PageChecks(bool, std::string& Message)
{
    if (!IsHsmcCAsGpio())
        return true;
    const std::string prefixes[2] = {m_pFormGpio->GetGpio0Prefix(), m_pFormGpio->GetGpio1Prefix()};
    if (!CheckPrefixText("GPIO-0", prefixes[0], Message) || !CheckPrefixText("GPIO-1", prefixes[1], Message))
        return false;
    const uint8_t cards[2] = {GpioCard(GPIO_0), GpioCard(GPIO_1)};
    char names[2][128] = {};
    for (int header : {GPIO_0, GPIO_1})
        WriteText(names[header], prefixes[header]);
    return CheckGpioPrefixName(2, cards, names, Message);
}

std::string TFormUskoval::GenerateWarnings()
{
    auto ticked = [this](const char* Key) {
        return dynamic_cast<TCheckBox*>(FindComponent(std::string("CheckBox") + Key))->Checked();
    };
    std::string text;
    if (ticked("DDR3"))
        text += MemoryIpWarning("DDR3");
    if (ticked("PCIe0") || ticked("PCIe1")) {
        std::string ports = ticked("PCIe0") ? "PCIe0" : "";
        if (ticked("PCIe1"))
            ports += ports.empty() ? "PCIe1" : "//PCIe1";
        text += Format("===== %s  PCI Express Pinwright warning =====\r\n", ports.c_str()) +
                "To prevent any errors while compiling your Quartus project, either comment out the\r\n"
                "transceiver signals in the top level entity if they are not in use or add the Altera \r\n"
                "PCI Express IP to your design.\r\n\r\n";
    }
    if (BoardNeedTransceiver(SlotCard(0)) || BoardNeedTransceiver(SlotCard(4)))
        text += TransceiverIpWarning("HSMC") + "\r\n";
    return text;
}

// --------------------------------------------------------------- generate

// A default card without a prefix is named "HSM_..." (in the record the board
// is built from; the page's record keeps the empty prefix).
void TFormUskoval::PrepareBoardRecord(USKOVAL_CONFIG& Record)
{
    for (int port = 0; port < USKOVAL_HSMC_NUM; ++port)
        if (!Record.szHSMCPrefixName[port][0] && IsHsmcDefaultCard(Record.nHSMCDaughterId[port]))
            WriteText(Record.szHSMCPrefixName[port], "HSM_");
}

void TFormUskoval::AttachCards(TMainBoard* pBoard, const USKOVAL_CONFIG& Record)
{
    AttachSlotCards(pBoard, Bytes(&Record));
    const bool gpio = Record.bHsmcCAsGpio != 0;
    if (gpio) {
        const uint8_t c0 = Record.nGpioDaughterId[GPIO_0], c1 = Record.nGpioDaughterId[GPIO_1];
        if (c0 && c0 == c1 && BoardConnectorType(c0) == CONNECTOR_GPIO80) {
            TConfigSteps::AttachGpioBoard(pBoard, c0, MASTER_GPIO_0_1, nullptr, Record.szGpioPrefixName[GPIO_0]);
        } else {
            if (c0)
                TConfigSteps::AttachGpioBoard(pBoard, c0, MASTER_GPIO_0, nullptr, Record.szGpioPrefixName[GPIO_0]);
            if (c1)
                TConfigSteps::AttachGpioBoard(pBoard, c1, MASTER_GPIO_1, nullptr, Record.szGpioPrefixName[GPIO_1]);
        }
    }
    // The default cards' clock pins take the names of the board's clock
    // signals; the HSMC masters come in port order, so the n-th card is on
    // the n-th HSMC connector.
    int n = 0;
    for (int port = 0; port < USKOVAL_HSMC_NUM; ++port) {
        const uint8_t card = Record.nHSMCDaughterId[port];
        if (card == 0 || (port == USKOVAL_HSMC_C && gpio))
            continue;
        if (IsHsmcDefaultCard(card)) {
            const std::string prefix = Record.szHSMCPrefixName[port];
            RenameHsmcPin(pBoard, n, 39, prefix, "OUT0");
            if (port != 5) {
                RenameHsmcPin(pBoard, n, 155, prefix, "OUT_p2");
                RenameHsmcPin(pBoard, n, 157, prefix, "OUT_n2");
            }
            if (port == 1) {
                RenameHsmcPin(pBoard, n, 95, prefix, "OUT_p1");
                RenameHsmcPin(pBoard, n, 97, prefix, "OUT_n1");
            }
        }
        ++n;
    }
}

void TFormUskoval::RenameHsmcPin(TMainBoard* pBoard, int Hsmc, int Position, const std::string& Prefix,
                                 const char* Name)
{
    TPin* p = pBoard->GetHsmcPin(Hsmc, Position);
    ASSERT_ALWAYS(p);
    p->SetName(Prefix + Name);
    p->SetDirection(PIN_DIR_INOUT);
}
