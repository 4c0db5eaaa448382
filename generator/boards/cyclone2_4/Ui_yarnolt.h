#pragma once
// The Yarnolt board page (board 14): a 40-pin GPIO header and an HSMC
// connector; the HSMC default card takes the prefix "HSMC_" when the user
// gives none; the card rows are remembered when the page's record is shown
// (at start and after a load; the header's also as chosen) and selected
// again from there; a PCIe box ticked brings the transceiver warning after a
// successful Generate.
#include "generator/core/BoardRecords.h"
#include "generator/core/Ui_BoardPage.h"

class TFormYarnolt : public TBoardPageOf<YARNOLT_CONFIG> {
public:
    explicit TFormYarnolt(TComponent* Owner);
    ~TFormYarnolt() override;

    void ConfigToForm(YARNOLT_CONFIG* pConfig) override;
    // The rows of Config's cards in the two lists (a card the list does not
    // offer leaves its row as it was), and those rows selected again.
    void RememberCardSelection();
    void RestoreCardSelection();

    int m_GpioCardRow = 0;
    int m_HSMCCardRow = 0;

protected:
    std::string GenerateWarnings() override;
};

extern TFormYarnolt* FormYarnolt;
