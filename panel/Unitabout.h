/*
 * Declares the About form. The constructor builds the public labels and the button. The bitmap and
 * button managers are created in InitUi, are owned privately, and are deleted by the destructor.
 * Buttons() exposes the drawn-button manager.
 */
#pragma once
// The About box: a dialog drawn from its background bitmap with one drawn
// Close button.
#include "platform/qt/Canvas.h"
#include "platform/qt/StdCtrls.h"

class TBitmapManager;
class TButtonManager;

class TFormAbout : public TCanvasForm {
public:
    TLabel* LabelTitle = nullptr;
    TLabel* LabelVersion = nullptr;
    TLabel* LabelNotice1 = nullptr;
    TLabel* LabelNotice2 = nullptr;
    TButton* ButtonExit = nullptr;

    explicit TFormAbout(TComponent* Owner);
    ~TFormAbout() override;

    void InitUi();
    void FormPaint(TObject* Sender);
    void FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void FormMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ButtonExitClick(TObject* Sender);

    TButtonManager* Buttons() const { return m_pButtons; }

private:
    TBitmapManager* m_pBitmaps = nullptr;
    TButtonManager* m_pButtons = nullptr;
};
