#include "generator/boards/stratix4/Ui_bruniqa.h"

#include "generator/boards/PageFrame.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"

TFormBruniqa* FormBruniqa = nullptr;

namespace {
const bool bruniqaRegistered = RegisterBoardPage(MAINBOARD_BRUNIQA, [](TComponent* Owner) -> TForm* {
    return new TFormBruniqa(Owner);
});
const bool bruniqaPictured = RegisterBoardPicture(BruniqaPicture(), BruniqaComponents(), BruniqaSlots(), BruniqaFields());

// The slots in the page's order.
enum { SLOT_GPIO_0, SLOT_GPIO_1, SLOT_KOBRENN_A, SLOT_KOBRENN_B };
}  // namespace

TFormBruniqa::TFormBruniqa(TComponent* Owner) : TBoardPageOf(Owner, BuildBruniqaBoard)
{
    FormBruniqa = this;
    BuildPage({.Caption = "Norvale Bruniqa Board", .BoardTitle = "Bruniqa FPGA Board", .Picture = &BruniqaPicture(),
               .ClientWidth = 791, .ClientHeight = 727, .Panel = {8, 64, 417, 360}, .Group = {432, 8, 351, 712},
               .ButtonsTop = 440},
              BruniqaComponents(), BruniqaSlots(), BruniqaFields());
    m_GpioHeader = static_cast<TCheckBox*>(FindComponent("CheckBoxGPIO"));
    m_Ddr2 = static_cast<TCheckBox*>(FindComponent("CheckBoxDDR2"));
    // GPIO-1's own labels lie under Kobrenn-A's, which name it.
    static_cast<TControl*>(FindComponent("LabelPreGPIO_1"))->SetVisible(false);

    m_Settings = FrameSettings(MAINBOARD_BRUNIQA);
    m_Settings.LinkedGpioPair = true;
    m_Settings.PrefixClashOverName = true;
    Construct();
}

TFormBruniqa::~TFormBruniqa()
{
    if (FormBruniqa == this)
        FormBruniqa = nullptr;
}

void TFormBruniqa::ShowOptions(const char* GpioTitle)
{
    const bool gpio = m_GpioHeader->Checked();
    for (const char* name : {"LabelGPIO", "ComboBoxGPIO_0", "LabelPreGPIO_0", "EditGPIO_0", "ComboBoxGPIO_1",
                             "EditGPIO_1"})
        static_cast<TControl*>(FindComponent(name))->SetVisible(gpio);
    m_Slots[SLOT_KOBRENN_A].Combo->SetVisible(!gpio);
    m_Slots[SLOT_KOBRENN_A].Prefix->SetVisible(!gpio);
    static_cast<TLabel*>(FindComponent("LabelKobrenn_A"))->SetCaption(gpio ? GpioTitle : "Kobrenn-A");
    m_Slots[SLOT_KOBRENN_B].Combo->SetEnabled(!m_Ddr2->Checked());
}

void TFormBruniqa::DropKobrennBCard()
{
    m_Slots[SLOT_KOBRENN_B].Combo->SetItemIndex(0);
    m_Slots[SLOT_KOBRENN_B].Prefix->SetText("");
}

// A shown record leaves the connectors its options take out of use as they
// were (the frame's way), but with the socket ticked Kobrenn-B shows no card.
// After a record Kobrenn-A's title names GPIO-1's whole header; after a
// click on the box, the header alone.
void TFormBruniqa::ConfigToForm(BRUNIQA_CONFIG* pConfig)
{
    TBoardPageOf::ConfigToForm(pConfig);
    if (m_Ddr2->Checked())
        DropKobrennBCard();
    ShowOptions("GPIO-1 Header");
    UpdateCardImages();
    UpdateShapes();
}

void TFormBruniqa::FlagChanged(TCheckBox* Box)
{
    // The socket takes Kobrenn-B's pins: its card is dropped, not kept.
    if (Box == m_Ddr2 && m_Ddr2->Checked())
        DropKobrennBCard();
    if (Box == m_GpioHeader)
        LinkGpioCombos(m_Slots[SLOT_GPIO_0].Combo);
    ShowOptions("GPIO-1");
    UpdateCardImages();
}
