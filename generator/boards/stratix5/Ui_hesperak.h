#pragma once
// The Hesperak board page (board 16): the components, the two DDR3 SODIMM
// slots that take the DDR3 module while ticked, and the Si570, CDCM61001 and
// CDCM61004 oscillators that serve the SFP+ cages and the SATA ports. Before
// generating it asks whether to go on when an interface has no oscillator;
// after it, it warns about the memory-controller and transceiver IP.
#include "generator/boards/stratix5/OscillatorPage.h"
#include "generator/core/BoardRecords.h"

class TFormHesperak : public TOscillatorPageOf<HESPERAK_CONFIG> {
public:
    explicit TFormHesperak(TComponent* Owner);
    ~TFormHesperak() override;

    bool IsSfpUsed() const;
    bool IsSataUsed() const;

protected:
    bool ConfirmBeforeGenerate() override;
    std::string GenerateWarnings() override;
};

extern TFormHesperak* FormHesperak;
