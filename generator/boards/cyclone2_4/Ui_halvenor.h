#pragma once
// The Halvenor board page (board 5): 22 components, a 40-pin GPIO header and
// an HSMC connector, each with the I/O voltage its jumper sets (JP6, JP7).
// Off its default 3.3 V the header takes the default card of its voltage (the
// card combo is disabled, the card chosen last comes back at 3.3 V); the HSMC
// voltage decides the cards offered and the standard they are built with.
#include "generator/boards/cyclone2_4/CONFIG_HALVENOR.h"
#include "generator/core/Ui_BoardPage.h"

class TFormHalvenor : public TBoardPageOf<HALVENOR_CONFIG> {
public:
    // The fixed lines from the jumper close-up to the jumpers on the board.
    TShape* ShapeVol = nullptr;
    TShape* Shape1 = nullptr;
    TShape* Shape2 = nullptr;

    explicit TFormHalvenor(TComponent* Owner);
    ~TFormHalvenor() override;

    // The record's cards stay chosen (the HSMC card in the list of the
    // record's voltage); the GPIO header follows its voltage.
    void ConfigToForm(HALVENOR_CONFIG* pConfig) override;

protected:
    // A GPIO voltage change: the header's combo follows it; either voltage
    // offers the HSMC cards of its row anew, from "None".
    void FieldChanged(TComboBox* Combo) override;
    // Off 3.3 V the header carries the default card of its voltage.
    void PrepareBoardRecord(HALVENOR_CONFIG& Record) override;
    // After a successful Generate at a voltage other than the default: move
    // JP6 and/or JP7.
    void AfterGenerateNotice() override;

private:
    // The GPIO card combo is enabled only at 3.3 V, and shows the card row
    // chosen last there; at other voltages "None".
    void ApplyGpioVoltage();

    int m_GpioCardRow = 0;  // the card row the header shows again at 3.3 V
};

extern TFormHalvenor* FormHalvenor;
