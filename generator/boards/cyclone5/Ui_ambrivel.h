#pragma once
// The Ambrivel board page (board 23), a Cyclone V SoC board with a pair of GPIO
// headers, an Arduino header and an ADC header.
#include "generator/boards/cyclone5/CONFIG_AMBRIVEL.h"
#include "generator/boards/cyclone5/HpsBoardPage.h"

class TFormAmbrivel : public THpsBoardPageOf<AMBRIVEL_CONFIG> {
public:
    explicit TFormAmbrivel(TComponent* Owner);
    ~TFormAmbrivel() override;
};

extern TFormAmbrivel* FormAmbrivel;
