#pragma once
// The Muskarel board page (board 11), on the older page template: the
// logos and Change Main Board in the picture's panel, a DDR2 SODIMM module
// mounted by its check box, and two Kobrenn connectors whose same card needs
// different prefixes (told even over an empty project name).
#include "generator/boards/cyclone2_4/CONFIG_MUSKAREL.h"
#include "generator/core/Ui_BoardPage.h"

class TFormMuskarel : public TBoardPageOf<MUSKAREL_CONFIG> {
public:
    explicit TFormMuskarel(TComponent* Owner);
    ~TFormMuskarel() override;

protected:
    // The frames over Kobrenn 2 and 3 follow the Kobrenn 2/3 slot.
    void UpdatePageShapes() override;

private:
    TShape* m_Kobrenn23Frames[2] = {};
};

extern TFormMuskarel* FormMuskarel;
