#pragma once
// The Gilvarra board page (board 9), on the board page frame: two HSMC
// connectors in their own group, four FMC connectors each in its own group,
// a DDR3 SODIMM module mounted by its check box, and after a successful
// Generate with DDR3 the notice of what the DDR3 controller still needs.
#include "generator/boards/stratix4/CONFIG_GILVARRA.h"
#include "generator/core/Ui_BoardPage.h"

class TFormGilvarra : public TBoardPageOf<GILVARRA_CONFIG> {
public:
    TGroupBox* GroupBoxHSMC = nullptr;
    TGroupBox* GroupBoxFMC[4] = {};

    explicit TFormGilvarra(TComponent* Owner);
    ~TFormGilvarra() override;

protected:
    std::string GenerateWarnings() override;
};

extern TFormGilvarra* FormGilvarra;
