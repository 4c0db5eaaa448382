#pragma once
// The Yselmar board page (board 26): the components and the outputs of the
// Si5340A (QSFP+ reference clocks) and Si5340B (memory and PCIe reference
// clocks) clock generators, in use while a QSFP+ cage is ticked. Before
// generating with a QSFP+ cage it asks whether to go on; after it, it warns
// about the memory-controller and transceiver IP.
#include "generator/boards/stratix5/CONFIG_YSELMAR.h"
#include "generator/boards/stratix5/OscillatorPage.h"

class TFormYselmar : public TOscillatorPageOf<YSELMAR_CONFIG> {
public:
    explicit TFormYselmar(TComponent* Owner);
    ~TFormYselmar() override;

    bool IsQsfpUsed() const;

    // The fourth Si5340B row, which no combo shows, is remembered from the
    // record shown and stored while a QSFP+ cage is ticked; without one it is
    // stored as 0, as the rows of the combos are.
    void ConfigToForm(YSELMAR_CONFIG* pConfig) override;
    bool FormToConfig(YSELMAR_CONFIG* pConfig) override;

protected:
    bool ConfirmBeforeGenerate() override;
    std::string GenerateWarnings() override;
    // The fourth Si5340B row, which no combo shows, is one of the Si5340B
    // lists' rows.
    bool PageRecordInRange(const uint8_t* Record) override;

private:
    int32_t m_FourthSi5340BRow = 0;
};

extern TFormYselmar* FormYselmar;
