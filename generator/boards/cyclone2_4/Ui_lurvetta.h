#pragma once
// The Lurvetta board page (board 10): two 40-pin GPIO headers that offer the
// same 40-pin cards; the board's default card takes the prefix "GPIO" when
// the user gives none.
#include "generator/boards/cyclone2_4/CONFIG_LURVETTA.h"
#include "generator/core/Ui_BoardPage.h"

class TFormLurvetta : public TBoardPageOf<LURVETTA_CONFIG> {
public:
    explicit TFormLurvetta(TComponent* Owner);
    ~TFormLurvetta() override;
};

extern TFormLurvetta* FormLurvetta;
