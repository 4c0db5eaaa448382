#pragma once
// The Ormisk board page (board 4), a page of the older template with two
// 40-pin GPIO headers.
#include "generator/boards/cyclone2_4/CONFIG_ORMISK.h"
#include "generator/core/Ui_BoardPage.h"

class TFormOrmisk : public TBoardPageOf<ORMISK_CONFIG> {
public:
    explicit TFormOrmisk(TComponent* Owner);
    ~TFormOrmisk() override;
};

extern TFormOrmisk* FormOrmisk;
