#pragma once
// Page 0, the LED page: ten toggle buttons for the red LEDs LEDR0 to LEDR9
// (checked = lit) and two push buttons that light or unlight all of them.
// Every change sends the whole LED mask to the board.
#include <cstdint>

#include "panel/PageContract.h"
#include "platform/qt/StdCtrls.h"

class TBitmapManager;
class TButtonManager;

enum : int { LED_COUNT = 10, LED_BUTTON_LIGHT_ALL = 0, LED_BUTTON_UNLIGHT_ALL = 1 };

class TFormLED : public TFormPage {
public:
    // Hidden: they lend their place and enabled state to the drawn buttons.
    TButton* ButtonLedLightAll = nullptr;
    TButton* ButtonLedUnlightAll = nullptr;

    explicit TFormLED(TComponent* Owner);
    ~TFormLED() override;

    void Activate(TBoard* board) override;
    void Deactivate() override;
    void EnableControls(bool enable) override;
    void SendLeds();
    // Bit i set when LEDR i is lit.
    uint32_t LedMask() const;

    void InitUi();
    void ButtonLedLightAllClick(TObject* Sender);
    void ButtonLedUnlightAllClick(TObject* Sender);
    void FormPaint(TObject* Sender);
    void FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void FormMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    TButtonManager* Toggles() const { return m_pToggles; }
    TButtonManager* PushButtons() const { return m_pPushButtons; }
    TBoard* Board() const { return m_pBoard; }

private:
    bool HasOpenBoard() const;
    void SetAll(bool lit);

    TBoard* m_pBoard = nullptr;
    TBitmapManager* m_pBitmaps = nullptr;
    TButtonManager* m_pToggles = nullptr;
    TButtonManager* m_pPushButtons = nullptr;
};
