#pragma once
// The Querrith board page (board 25), a MAX 10 board with a BBB header and no
// daughter-card connector: the BBB mode combo takes the place of the card
// combos.
#include "generator/boards/cyclone5/CONFIG_QUERRITH.h"
#include "generator/core/Ui_BoardPage.h"

class TFormQuerrith : public TBoardPageOf<QUERRITH_CONFIG> {
public:
    // The page's own controls: the BBB prefix with its label, the empty
    // picture beside the BBB combo, and the frames of the BBB header.
    TLabel* Label4 = nullptr;
    TEdit* EditPrefixBBB = nullptr;
    TImage* ImageGpio0 = nullptr;
    TShape* ShapeBBB_P8 = nullptr;
    TShape* ShapeBBB_P9 = nullptr;

    explicit TFormQuerrith(TComponent* Owner);
    ~TFormQuerrith() override;

    // The BBB prefix is kept in the record and shown while a BBB mode is
    // chosen; no pin name carries it.
    bool FormToConfig(QUERRITH_CONFIG* pConfig) override;
    void ConfigToForm(QUERRITH_CONFIG* pConfig) override;

protected:
    void UpdatePageShapes() override;

private:
    TComboBox* BbbCombo() const { return m_Fields.at(0).Combo; }
};

extern TFormQuerrith* FormQuerrith;
