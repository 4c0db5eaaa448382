#pragma once
// The Tressolin board page (board 24), the page the delivered build opens.
#include "generator/core/BoardRecords.h"
#include "generator/core/Ui_BoardPage.h"

class TFormTressolin : public TBoardPageOf<TRESSOLIN_CONFIG> {
public:
    explicit TFormTressolin(TComponent* Owner);
    ~TFormTressolin() override;
};

extern TFormTressolin* FormTressolin;
