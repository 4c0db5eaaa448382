#pragma once
// The Nevilot board page (board 100), on the board page frame: it always
// starts from its defaults and never reads or writes "default.cfg". Three
// check boxes of its form keep nothing and change nothing.
#include "generator/boards/stratix4/CONFIG_NEVILOT.h"
#include "generator/core/Ui_BoardPage.h"

class TFormNevilot : public TBoardPageOf<NEVILOT_CONFIG> {
public:
    TCheckBox* CheckBox2 = nullptr;
    TCheckBox* CheckBoxProgSoc = nullptr;
    TCheckBox* CheckBox6 = nullptr;

    explicit TFormNevilot(TComponent* Owner);
    ~TFormNevilot() override;
};

extern TFormNevilot* FormNevilot;
