/*
 * Runs the Halvenor board's settings page: static initializers register the page factory and its
 * pictures, the constructor lays the page out, and the rest keeps the GPIO card choice in step
 * with the GPIO voltage field. At 3.3 V the GPIO card list is enabled and shows the card
 * remembered in m_GpioCardRow; at any other voltage it is disabled at row 0, and
 * PrepareBoardRecord writes that voltage's default card id into the record. After generating, a
 * notice reminds of the JP6 and JP7 shunts when either voltage left its default.
 */
#include "generator/boards/cyclone2_4/Ui_halvenor.h"

#include "generator/boards/PageFrame.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"
#include "platform/base/Assert.h"

TFormHalvenor* FormHalvenor = nullptr;

namespace {
const bool halvenorRegistered = RegisterBoardPage(MAINBOARD_HALVENOR, [](TComponent* Owner) -> TForm* {
    return new TFormHalvenor(Owner);
});
// The close-up picture is registered only if the board picture's registration returns true, since
// && stops at a false result.
const bool halvenorPictured =
    RegisterBoardPicture(HalvenorPicture(), HalvenorComponents(), HalvenorSlots(), HalvenorFields()) &&
    RegisterCloseUpPicture(HalvenorJumperPicture(), HalvenorFields());

// Positions in m_Slots and m_Fields that the handlers below index.
constexpr std::size_t kGpioSlot = 0, kHsmcSlot = 1;
constexpr std::size_t kGpioVoltage = 0, kHsmcVoltage = 1;
constexpr int kGpioDefaultRow = 0, kHsmcDefaultRow = 1;  // 3.3 V, 2.5 V
}  // namespace

TFormHalvenor::TFormHalvenor(TComponent* Owner) : TBoardPageOf(Owner, BuildHalvenorBoard)
{
    // FormHalvenor points at the newest page; the destructor clears it only while it still points
    // here, so closing an older page leaves a newer one's pointer.
    FormHalvenor = this;
    BuildPage({.Caption = "Halvenor", .BoardTitle = "Halvenor FPGA Board", .Picture = &HalvenorPicture(),
               .ClientWidth = 788, .ClientHeight = 613, .Panel = {8, 64, 417, 440}, .Group = {432, 1, 353, 604},
               .ButtonsTop = 512},
              HalvenorComponents(), HalvenorSlots(), HalvenorFields());
    ButtonSave->SetCaption("Save Setting...");
    ButtonLoad->SetCaption("Load Setting...");
    ButtonExit->SetDefault(true);
    BuildComponents({
        TComponentDesc(ShapeVol, "ShapeVol", 322, 174, 2, 178).Parent("Panel1"),
        TComponentDesc(Shape1, "Shape1", 322, 174, 10, 2).Parent("Panel1"),
        TComponentDesc(Shape2, "Shape2", 322, 240, 10, 2).Parent("Panel1"),
    });
    for (TShape* line : {ShapeVol, Shape1, Shape2}) {
        line->SetBrush(TBrush{clLime, bsSolid});
        line->SetPen(TPen{clLime, 1, psSolid});
    }
    m_Settings = FrameSettings(MAINBOARD_HALVENOR);
    Construct();
}

TFormHalvenor::~TFormHalvenor()
{
    if (FormHalvenor == this)
        FormHalvenor = nullptr;
}

// m_GpioCardRow is read from the combo before the base ConfigToForm refills the page, and
// ApplyGpioVoltage runs after it so the loaded voltage decides whether the card list is enabled.
void TFormHalvenor::ConfigToForm(HALVENOR_CONFIG* pConfig)
{
    // The card row remembered for 3.3 V is the row the header shows there,
    // or the loaded card's; a card the list does not offer leaves it.
    const TComboBox* combo = m_Slots[kGpioSlot].Combo;
    if (combo->Enabled())
        m_GpioCardRow = combo->ItemIndex();
    if (const int row = ListedRow(kGpioSlot, pConfig->nGpioDaughterId); row >= 0)
        m_GpioCardRow = row;
    TBoardPageOf::ConfigToForm(pConfig);
    ApplyGpioVoltage();
    UpdateCardImages();
    UpdateShapes();
}

void TFormHalvenor::ApplyGpioVoltage()
{
    // Example: voltage row 2 disables the card list and shows row 0; back at row 0 it is enabled
    // and shows m_GpioCardRow again.
    const bool atDefault = m_Fields[kGpioVoltage].Combo->ItemIndex() == kGpioDefaultRow;
    TComboBox* combo = m_Slots[kGpioSlot].Combo;
    combo->SetEnabled(atDefault);
    combo->SetItemIndex(atDefault ? m_GpioCardRow : 0);
}

void TFormHalvenor::FieldChanged(TComboBox* Combo)
{
    // Only the GPIO voltage field is handled here; the HSMC voltage is applied again each time it
    // runs.
    if (Combo != m_Fields[kGpioVoltage].Combo)
        return;
    // Leaving 3.3 V: the card chosen there is shown again on return.
    if (m_Slots[kGpioSlot].Combo->Enabled())
        m_GpioCardRow = m_Slots[kGpioSlot].Combo->ItemIndex();
    ApplyGpioVoltage();
    ApplyFieldVoltage(m_Fields[kHsmcVoltage]);
}

void TFormHalvenor::PrepareBoardRecord(HALVENOR_CONFIG& Record)
{
    static const uint8_t kVoltageCard[] = {0, DAUGHTER_GPIO_DEFAULT_2V5, DAUGHTER_GPIO_DEFAULT_1V8,
                                           DAUGHTER_GPIO_DEFAULT_1V5};
    // Row 0 keeps the card chosen in the list; rows 1 to 3 pick kVoltageCard[row], e.g. row 2
    // gives DAUGHTER_GPIO_DEFAULT_1V8, and any other row is a consistency failure.
    if (Record.nGpioVoltage == kGpioDefaultRow)
        return;
    if (Record.nGpioVoltage < 0 || Record.nGpioVoltage > 3)
        ASSERT_ALWAYS(0);
    Record.nGpioDaughterId = kVoltageCard[Record.nGpioVoltage];
}

void TFormHalvenor::AfterGenerateNotice()
{
    // Each flag is true when its voltage field is off its default row; at most one warning is
    // shown, the joint one when both are.
    const bool gpio = m_Fields[kGpioVoltage].Combo->ItemIndex() != kGpioDefaultRow;
    const bool hsmc = m_Fields[kHsmcVoltage].Combo->ItemIndex() != kHsmcDefaultRow;
    if (gpio && hsmc)
        ShowVoltageWarning("You have changed the default voltage level of GPIO and HSMC interface. \n"
                           "Please remember to change the shunt position on JP6 and JP7 accordingly.");
    else if (gpio)
        ShowVoltageWarning("You have changed the default voltage level of GPIO expansion header. \n"
                           "Please remember to change the shunt position on JP6 accordingly.");
    else if (hsmc)
        ShowVoltageWarning("You have changed the default voltage level of HSMC interface. \n"
                           "Please remember to change the shunt position on JP7 accordingly.");
}
