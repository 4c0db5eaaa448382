#pragma once
// The Fennoral X2 board page (board 7): a board with two FPGAs, each with a
// configuration and a project of its own. The page shows one FPGA at a time,
// chosen by the FPGA selector, and generates the project of the FPGA shown.
// The form keeps its dialog border inside the main window.
#include <string>

#include "generator/boards/stratix4/CONFIG_FENNORAL_X2.h"
#include "generator/core/Ui_BoardPage.h"

class TFormFennoral_X2 : public TBoardPageOf<FENNORAL_X2_CONFIG> {
public:
    TLabel* LabelBoardType = nullptr;
    TComboBox* ComboBoxBoard = nullptr;
    TLabel* LabelFpga = nullptr;
    TComboBox* ComboBoxFPGA = nullptr;

    explicit TFormFennoral_X2(TComponent* Owner);
    ~TFormFennoral_X2() override;

    // The FPGA the controls show: 0 or 1.
    int CurrentFpgaIndex() const { return m_CurrentFpga; }

    void SetDefaultConfig(FENNORAL_X2_CONFIG* pConfig) override;
    // The header fields and the shown FPGA's configuration; the other FPGA's
    // stays as it is.
    bool FormToConfig(FENNORAL_X2_CONFIG* pConfig) override;
    // The shown FPGA's configuration onto the controls.
    void ConfigToForm(FENNORAL_X2_CONFIG* pConfig) override;

    void ComboBoxFPGAChange(TObject* Sender);

protected:
    void AttachCards(TMainBoard* pBoard, const FENNORAL_X2_CONFIG& Record) override;
    bool PageRecordInRange(const uint8_t* Record) override;

private:
    int m_CurrentFpga = 0;
};

extern TFormFennoral_X2* FormFennoral_X2;
