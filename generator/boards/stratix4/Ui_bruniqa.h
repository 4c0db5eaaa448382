#pragma once
// The Bruniqa board page (board 6), on the board page frame. A board-type
// combo chooses the FPGA device. Ticking "GPIO Header" puts the two GPIO
// headers' controls in place of Kobrenn-A's (GPIO-1 on Kobrenn-A's place);
// ticking "DDR2 SODIMM" drops Kobrenn-B's card and disables its combo.
#include "generator/boards/stratix4/CONFIG_BRUNIQA.h"
#include "generator/core/Ui_BoardPage.h"

class TFormBruniqa : public TBoardPageOf<BRUNIQA_CONFIG> {
public:
    explicit TFormBruniqa(TComponent* Owner);
    ~TFormBruniqa() override;

    void ConfigToForm(BRUNIQA_CONFIG* pConfig) override;

protected:
    void FlagChanged(TCheckBox* Box) override;

private:
    // Shows the controls of the connectors the two options leave in use;
    // GpioTitle is Kobrenn-A's title while the GPIO header is ticked.
    void ShowOptions(const char* GpioTitle);
    // Kobrenn-B without a card: "None" and an empty prefix.
    void DropKobrennBCard();

    TCheckBox* m_GpioHeader = nullptr;
    TCheckBox* m_Ddr2 = nullptr;
};

extern TFormBruniqa* FormBruniqa;
