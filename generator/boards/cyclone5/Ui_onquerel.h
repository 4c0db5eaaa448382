#pragma once
// The Onquerel board page (board 21), a Cyclone V SoC board with a pair of GPIO
// headers.
#include "generator/boards/cyclone5/CONFIG_ONQUEREL.h"
#include "generator/boards/cyclone5/HpsBoardPage.h"

class TFormOnquerel : public THpsBoardPageOf<ONQUEREL_CONFIG> {
public:
    explicit TFormOnquerel(TComponent* Owner);
    ~TFormOnquerel() override;
};

extern TFormOnquerel* FormOnquerel;
