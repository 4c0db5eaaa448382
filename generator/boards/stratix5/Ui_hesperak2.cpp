/*
 * Registers an empty form for the Hesperak II board and keeps its outer size at 870 by 640, both
 * when it is made and again whenever it is placed in a new parent.
 */
#include "generator/boards/stratix5/Ui_hesperak2.h"

#include "generator/core/MainBoardId.h"
#include "generator/core/UnitMain.h"

TFormHesperak2* FormHesperak2 = nullptr;

namespace {
const bool hesperak2Registered = RegisterBoardPage(MAINBOARD_HESPERAK2, [](TComponent* Owner) -> TForm* {
    return new TFormHesperak2(Owner);
});
}  // namespace

TFormHesperak2::TFormHesperak2(TComponent* Owner) : TForm(Owner)
{
    FormHesperak2 = this;
    SetCaption("FormHesperak2");
    KeepOuterSize();
}

void TFormHesperak2::SetParent(TControl* Parent)
{
    TForm::SetParent(Parent);
    KeepOuterSize();
}

void TFormHesperak2::KeepOuterSize()
{
    // Keeps the current frame width: with Width 880 and ClientWidth 864, the client width becomes
    // 854, so the outer width comes to 870.
    SetClientWidth(ClientWidth() + 870 - Width());
    SetClientHeight(ClientHeight() + 640 - Height());
}

TFormHesperak2::~TFormHesperak2()
{
    if (FormHesperak2 == this)
        FormHesperak2 = nullptr;
}
