#pragma once
// The Ilvenor board page (board 18): the components, the HSMC connector
// (whose transceiver lanes are wired) and the Si570 and CDCM61004 oscillators
// that serve the SFP+ cages, the SATA ports and an HSMC card's transceivers.
// Before generating it asks whether to go on when an interface has no
// oscillator; after it, it warns about the transceiver IP.
#include "generator/boards/stratix5/OscillatorPage.h"
#include "generator/core/BoardRecords.h"

class TFormIlvenor : public TOscillatorPageOf<ILVENOR_CONFIG> {
public:
    explicit TFormIlvenor(TComponent* Owner);
    ~TFormIlvenor() override;

    bool IsSfpUsed() const;
    bool IsSataUsed() const;
    // The HSMC card needs the board's transceivers.
    bool IsHsmcTransceiverUsed();

protected:
    bool OscillatorInUse(std::size_t Index) override;
    bool ConfirmBeforeGenerate() override;
    std::string GenerateWarnings() override;
    // A card of the HSMC Default family without a prefix is generated with
    // the prefix "HSMC_" (the page keeps the empty prefix).
    void PrepareBoardRecord(ILVENOR_CONFIG& Record) override;
};

extern TFormIlvenor* FormIlvenor;
