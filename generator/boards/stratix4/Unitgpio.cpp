/*
 * A modal dialog that picks the card and prefix of each of two GPIO headers. SetCardList fills
 * both combos from a card list the caller keeps, and CardAt reads that list. The owner seeds the
 * stored rows and prefixes through the setters. Showing the dialog copies them into the controls,
 * couples the headers and draws the card pictures. Edits change only the controls until OK copies
 * them back and closes with mrOk; Cancel leaves the stored values unchanged.
 */
#include "generator/boards/stratix4/Unitgpio.h"

#include <initializer_list>

#include "generator/core/DaughterBoard.h"
#include "generator/core/Ui_BoardPage.h"
#include "generator/core/UnitMain.h"

namespace {
const TFont kDialogFont{"MS Sans Serif", -16};
const TFont kDialogTitleFont{"MS Sans Serif", -16, fsBold};
}  // namespace

TFormGPIO::TFormGPIO(TComponent* Owner) : TForm(Owner)
{
    SetCaption("GPIO Expansion");
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poMainFormCenter);
    SetClientWidth(424);
    SetClientHeight(300);
    SetFont(kDialogFont);
    BuildComponents({
        TComponentDesc(GroupBox1, "GroupBox1", 8, 8, 408, 232).Caption("GPIO Expansion"),
        TComponentDesc(LabelGpio0, "LabelGpio0", 16, 28).Parent("GroupBox1").Caption("GPIO-0 Header").Font(kDialogTitleFont),
        TComponentDesc(ComboBoxGpio0, "ComboBoxGpio0", 16, 52, 280).Parent("GroupBox1").Cursor(crHandPoint)
            .OnClick(Event(&TFormGPIO::ComboBoxGpioChange)),
        TComponentDesc(LabelPrefix0, "LabelPrefix0", 16, 88).Parent("GroupBox1").Caption("Prefix Name:"),
        TComponentDesc(EditPrefixGpio0, "EditPrefixGpio0", 120, 84, 176, 26).Parent("GroupBox1")
            .OnChange(Event(&TFormGPIO::EditPrefixGpioChange)),
        TComponentDesc(ImageGpio0, "ImageGpio0", 312, 30, 80, 80).Parent("GroupBox1"),
        TComponentDesc(LabelGpio1, "LabelGpio1", 16, 128).Parent("GroupBox1").Caption("GPIO-1 Header")
            .Font(kDialogTitleFont),
        TComponentDesc(ComboBoxGpio1, "ComboBoxGpio1", 16, 152, 280).Parent("GroupBox1").Cursor(crHandPoint)
            .OnClick(Event(&TFormGPIO::ComboBoxGpioChange)),
        TComponentDesc(LabelPrefix1, "LabelPrefix1", 16, 188).Parent("GroupBox1").Caption("Prefix Name:"),
        TComponentDesc(EditPrefixGpio1, "EditPrefixGpio1", 120, 184, 176, 26).Parent("GroupBox1")
            .OnChange(Event(&TFormGPIO::EditPrefixGpioChange)),
        TComponentDesc(ImageGpio1, "ImageGpio1", 312, 130, 80, 80).Parent("GroupBox1"),
        TComponentDesc(ButtonOk, "ButtonOk", 120, 252, 130, 35).Caption("OK").Cursor(crHandPoint)
            .OnClick(Event(&TFormGPIO::ButtonOkClick)),
        TComponentDesc(ButtonCancel, "ButtonCancel", 270, 252, 130, 35).Caption("Cancel").Cursor(crHandPoint)
            .OnClick(Event(&TFormGPIO::ButtonCancelClick)),
    });
    ImageGpio0->SetTransparent(true);
    ImageGpio1->SetTransparent(true);
    EditPrefixGpio0->SetMaxLength(127);  // what a prefix field of the record holds
    EditPrefixGpio1->SetMaxLength(127);
    NameAfterLabels(EditPrefixGpio0, {LabelGpio0, LabelPrefix0});
    NameAfterLabels(EditPrefixGpio1, {LabelGpio1, LabelPrefix1});
    ButtonOk->SetDefault(true);
}

// Only the pointer is kept, for CardAt. Each combo gets one item per list row, in list order, so a
// combo index is a row of the list; both combos start at row 0 and drop down every row at once.
void TFormGPIO::SetCardList(const TConfigBase<USKOVAL_CONFIG>* List)
{
    m_pCardList = List;
    for (TComboBox* combo : {ComboBoxGpio0, ComboBoxGpio1}) {
        combo->Items()->Clear();
        for (int row = 0; row < List->m_nDaughterNum; ++row)
            combo->Items()->Add(BoardName(List->m_DaughterId[row]));
        combo->SetItemIndex(0);
        combo->SetDropDownCount(List->m_nDaughterNum);
    }
}

// Gives 0 for a negative index such as -1, for a row past the list, and before SetCardList; Spans
// treats 0 as no card.
uint8_t TFormGPIO::CardAt(int Row) const
{
    return m_pCardList && Row >= 0 && Row < m_pCardList->m_nDaughterNum ? m_pCardList->m_DaughterId[Row] : 0;
}

void TFormGPIO::SetGpio0Index(int Row) { m_Gpio0Index = Row; }
void TFormGPIO::SetGpio1Index(int Row) { m_Gpio1Index = Row; }
void TFormGPIO::SetGpio0Prefix(const std::string& Prefix) { m_Gpio0Prefix = Prefix; }
void TFormGPIO::SetGpio1Prefix(const std::string& Prefix) { m_Gpio1Prefix = Prefix; }

// Only a change from hidden to visible reloads the controls, and it does so before the form
// appears. Hiding, or showing an already visible dialog, leaves the controls as they are.
void TFormGPIO::SetVisible(bool Visible)
{
    if (Visible && !this->Visible())
        FormShow(this);
    TForm::SetVisible(Visible);
}

void TFormGPIO::FormShow(TObject*)
{
    // The stored values overwrite whatever the controls kept from a cancelled show, so edits made
    // before Cancel are dropped here.
    ComboBoxGpio0->SetItemIndex(m_Gpio0Index);
    ComboBoxGpio1->SetItemIndex(m_Gpio1Index);
    EditPrefixGpio0->SetText(m_Gpio0Prefix);
    EditPrefixGpio1->SetText(m_Gpio1Prefix);
    // The coupling starts afresh: header 1 drives it, header 0 follows, so
    // header 1 is never left locked by the last show's coupling.
    for (TControl* control : std::initializer_list<TControl*>{ComboBoxGpio0, EditPrefixGpio0, ComboBoxGpio1,
                                                              EditPrefixGpio1})
        control->SetEnabled(true);
    // The dialog itself is passed as Sender. It matches neither combo, so LinkGpioCombos takes the
    // branch where header 1 leads.
    LinkGpioCombos(this);
    UpdateCardImages();
}

// True only for a real card with the 80-pin connector, one that takes both headers. Row 0, or a
// row out of range, gives card 0 and so false.
bool TFormGPIO::Spans(const TComboBox* Combo) const
{
    const uint8_t card = CardAt(Combo->ItemIndex());
    return card != 0 && BoardConnectorType(card) == CONNECTOR_GPIO80;
}

void TFormGPIO::LinkGpioCombos(TObject* Sender)
{
    const THeaderControls header0{ComboBoxGpio0, EditPrefixGpio0}, header1{ComboBoxGpio1, EditPrefixGpio1};
    // The header whose combo sent the event leads and its span flag goes first; any other sender
    // makes header 1 lead.
    if (Sender == ComboBoxGpio0)
        LinkHeaderPair(header0, Spans(ComboBoxGpio0), header1, Spans(ComboBoxGpio1));
    else
        LinkHeaderPair(header1, Spans(ComboBoxGpio1), header0, Spans(ComboBoxGpio0));
}

void TFormGPIO::UpdateCardImages()
{
    // While FormMain is null the images keep what they showed.
    if (!FormMain)
        return;
    FormMain->ShowDaughterImage(ImageGpio0, CardAt(ComboBoxGpio0->ItemIndex()));
    FormMain->ShowDaughterImage(ImageGpio1, CardAt(ComboBoxGpio1->ItemIndex()));
}

void TFormGPIO::ComboBoxGpioChange(TObject* Sender)
{
    LinkGpioCombos(Sender);
    UpdateCardImages();
}

// While one header's 80-pin card locks the other, the locked header shows the
// prefix typed on the other: the two prefixes stay one, so that the next show
// (which may lock the other header) keeps what was typed.
void TFormGPIO::EditPrefixGpioChange(TObject* Sender)
{
    const THeaderControls header0{ComboBoxGpio0, EditPrefixGpio0}, header1{ComboBoxGpio1, EditPrefixGpio1};
    if (Sender == EditPrefixGpio0)
        FollowHeaderPrefix(header0, Spans(ComboBoxGpio0), header1);
    else if (Sender == EditPrefixGpio1)
        FollowHeaderPrefix(header1, Spans(ComboBoxGpio1), header0);
}

// Only OK writes the controls back into the stored values. The page reads those values through the
// getters after ShowModal returns mrOk.
void TFormGPIO::ButtonOkClick(TObject*)
{
    SetGpio0Index(ComboBoxGpio0->ItemIndex());
    SetGpio1Index(ComboBoxGpio1->ItemIndex());
    SetGpio0Prefix(EditPrefixGpio0->Text());
    SetGpio1Prefix(EditPrefixGpio1->Text());
    SetModalResult(mrOk);
}

void TFormGPIO::ButtonCancelClick(TObject*) { SetModalResult(mrCancel); }
