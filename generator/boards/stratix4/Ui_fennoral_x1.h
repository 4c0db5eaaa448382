#pragma once
// The Fennoral X1 board page (board 8): a Stratix IV GX board in two device
// variants with two GPIO headers (coupled for 80-pin cards), two HSMC
// connectors, two DDR2 SODIMM slots and an external PLL whose three output
// frequencies the page chooses.
#include <array>
#include <string>

#include "generator/core/BoardRecords.h"
#include "generator/core/Ui_BoardPage.h"

class TFormFennoral_X1 : public TBoardPageOf<FENNORAL_X1_CONFIG> {
public:
    TGroupBox* GroupBoxPll = nullptr;
    TGroupBox* GroupBoxGpio = nullptr;
    TGroupBox* GroupBoxHsmc = nullptr;
    TComboBox* ComboBoxBoard = nullptr;
    TComboBox* ComboBoxPLL_HSMA = nullptr;
    TComboBox* ComboBoxPLL_HSMB = nullptr;
    TComboBox* ComboBoxPLL_SATA = nullptr;
    TCheckBox* CheckBoxExtPLL = nullptr;

    explicit TFormFennoral_X1(TComponent* Owner);
    ~TFormFennoral_X1() override;

    void ConfigToForm(FENNORAL_X1_CONFIG* pConfig) override;
    // The PLL combos from the "Programmable PLL" box and the rows of Config.
    void UpdatePllCombos();
    // The notice on HSMC-A's transceivers for the cards of the two HSMC
    // connectors (empty when none applies).
    std::string HsmcNotice();

protected:
    bool PageChecks(bool ForGenerate, std::string& Message) override;
    std::string GenerateWarnings() override;
    void FlagChanged(TCheckBox* Box) override;
    void FieldChanged(TComboBox* Combo) override;
    bool PageRecordInRange(const uint8_t* Record) override;

private:
    std::array<TComboBox*, 3> PllCombos() const { return {ComboBoxPLL_HSMA, ComboBoxPLL_HSMB, ComboBoxPLL_SATA}; }
};

extern TFormFennoral_X1* FormFennoral_X1;
