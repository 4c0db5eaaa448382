#pragma once
// The Vostrel board page (board 2), a page of the older template with two
// 40-pin GPIO headers.
#include "generator/boards/cyclone2_4/CONFIG_VOSTREL.h"
#include "generator/core/Ui_BoardPage.h"

class TFormVostrel : public TBoardPageOf<VOSTREL_CONFIG> {
public:
    explicit TFormVostrel(TComponent* Owner);
    ~TFormVostrel() override;
};

extern TFormVostrel* FormVostrel;
