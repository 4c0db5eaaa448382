#pragma once
// Page 2, the keys and switches page: while active it polls the board every
// 100 ms for the four push buttons KEY0 to KEY3 and the ten slide switches
// SW0 to SW9 and redraws its pictures of them when the state changed. It has
// no controls: it only watches.
#include <cstdint>

#include "panel/PageContract.h"
#include "platform/qt/Timer.h"

class TBitmapManager;

// Polling period (ms).
enum : unsigned { KEY_SW_POLL_MS = 100 };

class TFormButton : public TFormPage {
public:
    TTimer* TimerPolling = nullptr;

    explicit TFormButton(TComponent* Owner);
    ~TFormButton() override;

    void Activate(TBoard* board) override;
    void Deactivate() override;
    void EnablePolling(bool on);
    // One poll; false when it failed (or there is no open link).
    bool PollBoard();
    // Keys, switches, their labels and the titles, drawn over what is there.
    void DrawState(TCanvas* canvas);

    void InitUi();
    void FormPaint(TObject* Sender);
    void TimerPollingTimer(TObject* Sender);

    // Bits 0-3 the keys (set: pressed), bits 4-13 the switches (set: down).
    uint32_t State() const { return m_State; }
    uint32_t DrawnState() const { return m_DrawnState; }
    TBoard* Board() const { return m_pBoard; }

private:
    TBitmapManager* m_pBitmaps = nullptr;
    TBoard* m_pBoard = nullptr;
    uint32_t m_State = 0;
    uint32_t m_DrawnState = 0;
};
