#pragma once
// The Kelmora board page (board 1), a page of the older template with two
// 40-pin GPIO headers.
#include "generator/boards/cyclone2_4/CONFIG_KELMORA.h"
#include "generator/core/Ui_BoardPage.h"

class TFormKelmora : public TBoardPageOf<KELMORA_CONFIG> {
public:
    explicit TFormKelmora(TComponent* Owner);
    ~TFormKelmora() override;
};

extern TFormKelmora* FormKelmora;
