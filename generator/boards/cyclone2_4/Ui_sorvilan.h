#pragma once
// The Sorvilan board page (board 50), on the older page template: the logos
// and Change Main Board in the picture's panel, one HSMC connector. The page
// attaches the HSMC card itself, built as on no particular main board
// (main-board id 0) with the 3.3-V LVTTL standard.
#include "generator/boards/cyclone2_4/CONFIG_SORVILAN.h"
#include "generator/core/Ui_BoardPage.h"

class TFormSorvilan : public TBoardPageOf<SORVILAN_CONFIG> {
public:
    explicit TFormSorvilan(TComponent* Owner);
    ~TFormSorvilan() override;

protected:
    void AttachCards(TMainBoard* pBoard, const SORVILAN_CONFIG& Config) override;
};

extern TFormSorvilan* FormSorvilan;
