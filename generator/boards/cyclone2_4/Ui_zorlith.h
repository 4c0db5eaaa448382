#pragma once
// The Zorlith board page (board 13): a 40-pin GPIO header and an HSMC
// connector; the HSMC default card takes the prefix "HSMC_" when the user
// gives none. The page has the Default Setting button.
#include "generator/boards/cyclone2_4/CONFIG_ZORLITH.h"
#include "generator/core/Ui_BoardPage.h"

class TFormZorlith : public TBoardPageOf<ZORLITH_CONFIG> {
public:
    explicit TFormZorlith(TComponent* Owner);
    ~TFormZorlith() override;
};

extern TFormZorlith* FormZorlith;
