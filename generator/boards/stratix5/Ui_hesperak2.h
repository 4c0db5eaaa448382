#pragma once
// The Hesperak II page (board 17): the second variant of the Hesperak board
// has a page and nothing else: an empty, sizeable form with no controls, no
// record and no project to generate.
#include "platform/qt/Forms.h"

class TFormHesperak2 : public TForm {
public:
    explicit TFormHesperak2(TComponent* Owner);
    ~TFormHesperak2() override;

    // Wherever the form is shown, its outer size (frame included) is 870 by 640.
    void SetParent(TControl* Parent) override;

private:
    void KeepOuterSize();
};

extern TFormHesperak2* FormHesperak2;
