#pragma once
// Page 1, the 7-segment page: the six hexadecimal digits HEX0 to HEX5 of the
// board's display, each with a pair of step buttons (up on the right, down on
// the left). Every step sends all six digits to the board, points dark.
#include <cstdint>

#include "panel/PageContract.h"

class TBitmapManager;
class TButtonManager;

enum : int { SEG7_DIGITS = 6 };

class TFormSeg7 : public TFormPage {
public:
    explicit TFormSeg7(TComponent* Owner);
    ~TFormSeg7() override;

    void Activate(TBoard* board) override;
    void Deactivate() override;
    void EnableControls(bool enable) override;
    void SendDigits();
    void DrawDigits();
    // HEX5 in bits 20-23 down to HEX0 in bits 0-3.
    uint32_t DigitWord() const;

    void InitUi();
    void FormPaint(TObject* Sender);
    void FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void FormMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    // Step button 2k steps HEXk up, 2k + 1 down.
    TButtonManager* StepButtons() const { return m_pButtons; }
    int Digit(int k) const { return m_Digits[k]; }
    TPoint DigitPlace(int k) const { return m_Places[k]; }
    TBoard* Board() const { return m_pBoard; }

private:
    TBitmapManager* m_pBitmaps = nullptr;
    TButtonManager* m_pButtons = nullptr;
    int32_t m_Digits[SEG7_DIGITS] = {8, 8, 8, 8, 8, 8};
    TPoint m_Places[SEG7_DIGITS];
    TBoard* m_pBoard = nullptr;
};
