#pragma once
// The Pallivan board page (board 3), a page of the older template with two
// 40-pin GPIO headers.
#include "generator/boards/cyclone2_4/CONFIG_PALLIVAN.h"
#include "generator/core/Ui_BoardPage.h"

class TFormPallivan : public TBoardPageOf<PALLIVAN_CONFIG> {
public:
    explicit TFormPallivan(TComponent* Owner);
    ~TFormPallivan() override;
};

extern TFormPallivan* FormPallivan;
