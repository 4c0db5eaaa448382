#pragma once
// The Uskoval board page (board 12): six HSMC ports (HSMC-A and HSMC-E with
// transceivers), HSMC-C also usable as two 40-pin GPIO headers whose cards
// the GPIO dialog chooses, an external PLL with three programmed clocks, a
// DDR3 SODIMM slot and two PCI Express ports. A picture of the board's VCCIO
// jumpers and LEDs shows the voltage each HSMC port's card needs.
#include <array>
#include <cstdint>
#include <string>

#include "generator/boards/stratix4/Unitgpio.h"
#include "generator/core/BoardRecords.h"
#include "generator/core/Ui_BoardPage.h"

class TFormUskoval : public TBoardPageOf<USKOVAL_CONFIG> {
public:
    TGroupBox* GroupBoxHsmc = nullptr;
    TGroupBox* GroupBoxPll = nullptr;
    TComboBox* ComboBoxBoard = nullptr;
    TComboBox* ComboBoxHsmcGpio = nullptr;
    TComboBox* ComboBoxPLL_HSMA = nullptr;
    TComboBox* ComboBoxPLL_HSME = nullptr;
    TComboBox* ComboBoxPLL_GXB = nullptr;
    TCheckBox* CheckBoxExtPLL = nullptr;
    TButton* ButtonGpio = nullptr;
    TLabel* LabelGPIO = nullptr;
    TLabel* LabelHSMCPrefix = nullptr;
    TImage* ImageVol = nullptr;
    TImage* PaintBoxHint = nullptr;
    TShape* ShapeGpio0 = nullptr;
    TShape* ShapeGpio1 = nullptr;

    // The card list of the two GPIO headers, which the GPIO dialog shows.
    TConfigBase<USKOVAL_CONFIG> GpioCardList;

    explicit TFormUskoval(TComponent* Owner);
    ~TFormUskoval() override;

    TFormGPIO* GpioDialog() const { return m_pFormGpio; }

    static bool IsTransceiverPort(int Port) { return Port == 0 || Port == 4; }
    static bool IsHsmcDefaultCard(uint8_t Card);
    bool IsHsmcCAsGpio() const { return ComboBoxHsmcGpio->ItemIndex() == 1; }
    // The card of a GPIO header as the dialog shows it.
    uint8_t GpioCard(int Header) const;

    bool FormToConfig(USKOVAL_CONFIG* pConfig) override;
    void ConfigToForm(USKOVAL_CONFIG* pConfig) override;

    void UpdateGpioLabel();
    void UpdatePllCombos();
    void DrawVoltagePicture();
    // The level the VCCIO jumper of an HSMC port takes for the port's card:
    // 0 1.5 V, 1 1.8 V, 2 2.5 V (also without a card), 3 3.0 V (and HSMC-C
    // as GPIO), 4 3.3 V (below the jumper block).
    int VoltageLevel(int Port);
    void PaintBoxHintPaint(TObject* Sender);
    void ButtonGpioClick(TObject* Sender);

protected:
    bool PageChecks(bool ForGenerate, std::string& Message) override;
    std::string GenerateWarnings() override;
    void UpdatePageShapes() override;
    void FlagChanged(TCheckBox* Box) override;
    void FieldChanged(TComboBox* Combo) override;
    bool PageRecordInRange(const uint8_t* Record) override;
    void PrepareBoardRecord(USKOVAL_CONFIG& Record) override;
    void AttachCards(TMainBoard* pBoard, const USKOVAL_CONFIG& Record) override;

private:
    std::array<TComboBox*, 3> PllCombos() const { return {ComboBoxPLL_HSMA, ComboBoxPLL_HSME, ComboBoxPLL_GXB}; }
    // Renames position Position of the Hsmc-th HSMC connector of the board to
    // Prefix + Name, as an inout pin.
    static void RenameHsmcPin(TMainBoard* pBoard, int Hsmc, int Position, const std::string& Prefix,
                              const char* Name);

    TFormGPIO* m_pFormGpio = nullptr;
};

extern TFormUskoval* FormUskoval;
