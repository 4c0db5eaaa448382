#pragma once
// The "GPIO Expansion" dialog: the cards and pin-name prefixes of the two
// 40-pin GPIO headers that HSMC-C of the Uskoval board provides when it is
// used as GPIO. Shown modally from the Uskoval page.
//
// The dialog keeps its result in four properties, a card row and a prefix
// per header: the page sets them before showing it and reads them after OK
// (modal result 1); Cancel (2) or closing the window stores nothing. The
// controls are working copies that reach the properties only through OK.
// The rows of both card combos are the entries of the card list the page
// gives (SetCardList), so a row turns into a card id through that list. An
// 80-pin card on one header locks the other header on the same card.
#include <cstdint>
#include <string>

#include "generator/core/BoardRecords.h"
#include "generator/core/ConfigBase.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"

class TFormGPIO : public TForm {
public:
    TGroupBox* GroupBox1 = nullptr;
    TLabel* LabelGpio0 = nullptr;
    TComboBox* ComboBoxGpio0 = nullptr;
    TLabel* LabelPrefix0 = nullptr;
    TEdit* EditPrefixGpio0 = nullptr;
    TImage* ImageGpio0 = nullptr;
    TLabel* LabelGpio1 = nullptr;
    TComboBox* ComboBoxGpio1 = nullptr;
    TLabel* LabelPrefix1 = nullptr;
    TEdit* EditPrefixGpio1 = nullptr;
    TImage* ImageGpio1 = nullptr;
    TButton* ButtonOk = nullptr;
    TButton* ButtonCancel = nullptr;

    explicit TFormGPIO(TComponent* Owner);

    // The list whose entries are the rows of both card combos (not owned; it
    // outlives the dialog); fills the combos with the entries' names.
    void SetCardList(const TConfigBase<USKOVAL_CONFIG>* List);
    // The card id at a row of the list (0 for a row outside it).
    uint8_t CardAt(int Row) const;

    void SetGpio0Index(int Row);
    void SetGpio1Index(int Row);
    int GetGpio0Index() const { return m_Gpio0Index; }
    int GetGpio1Index() const { return m_Gpio1Index; }
    void SetGpio0Prefix(const std::string& Prefix);
    void SetGpio1Prefix(const std::string& Prefix);
    const std::string& GetGpio0Prefix() const { return m_Gpio0Prefix; }
    const std::string& GetGpio1Prefix() const { return m_Gpio1Prefix; }

    // Handlers.
    void FormShow(TObject* Sender);
    void ComboBoxGpioChange(TObject* Sender);
    void EditPrefixGpioChange(TObject* Sender);
    void ButtonOkClick(TObject* Sender);
    void ButtonCancelClick(TObject* Sender);

    // The coupling of the headers after a change of Sender's card (any other
    // sender counts as header 1), and the card pictures.
    void LinkGpioCombos(TObject* Sender);
    void UpdateCardImages();

    // Showing the dialog puts the properties on its controls first.
    void SetVisible(bool Visible) override;

private:
    bool Spans(const TComboBox* Combo) const;

    int m_Gpio0Index = 0;
    int m_Gpio1Index = 0;
    std::string m_Gpio0Prefix;
    std::string m_Gpio1Prefix;
    const TConfigBase<USKOVAL_CONFIG>* m_pCardList = nullptr;
};
