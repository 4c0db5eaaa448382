#pragma once
// The Feluvra board page (board 22), a Cyclone V SoC board with one GPIO
// header; left Ctrl on Generate makes one project per card the header takes.
#include "generator/boards/cyclone5/CONFIG_FELUVRA.h"
#include "generator/boards/cyclone5/HpsBoardPage.h"

class TFormFeluvra : public THpsBoardPageOf<FELUVRA_CONFIG> {
public:
    explicit TFormFeluvra(TComponent* Owner);
    ~TFormFeluvra() override;
};

extern TFormFeluvra* FormFeluvra;
