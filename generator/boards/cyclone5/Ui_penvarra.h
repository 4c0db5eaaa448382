#pragma once
// The Penvarra board page (board 19): ten components and one HSMC connector
// whose I/O voltage the user chooses (the jumper JP7); the voltage decides the
// cards offered, the standard they are built with and the jumper frame shown.
#include "generator/boards/cyclone5/CONFIG_PENVARRA.h"
#include "generator/core/Ui_BoardPage.h"

class TFormPenvarra : public TBoardPageOf<PENVARRA_CONFIG> {
public:
    explicit TFormPenvarra(TComponent* Owner);
    ~TFormPenvarra() override;

protected:
    // After a successful Generate at a voltage other than 2.5 V: move JP7.
    void AfterGenerateNotice() override;
};

extern TFormPenvarra* FormPenvarra;
