#pragma once
// The Obrisca board page (board 15): the components and the Si570 and
// CDCM61004 oscillators that serve the SFP+ cages. Before generating it asks
// whether to go on when an SFP+ cage has no oscillator; after it, it warns
// about the memory-controller and transceiver IP.
#include "generator/boards/stratix5/OscillatorPage.h"
#include "generator/core/BoardRecords.h"

class TFormObrisca : public TOscillatorPageOf<OBRISCA_CONFIG> {
public:
    explicit TFormObrisca(TComponent* Owner);
    ~TFormObrisca() override;

    bool IsSfpUsed() const;

protected:
    bool ConfirmBeforeGenerate() override;
    std::string GenerateWarnings() override;
};

extern TFormObrisca* FormObrisca;
