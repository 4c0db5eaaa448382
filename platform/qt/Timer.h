#pragma once
// TTimer: raises OnTimer every Interval milliseconds while it is enabled.
// Changing the interval of an enabled timer starts its period again. The
// event runs from the message loop, so it only comes while the program
// processes messages.
#include <memory>

#include "platform/qt/Controls.h"

class QTimer;

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    unsigned Interval() const { return m_interval; }
    void SetInterval(unsigned interval);

    TNotifyEvent OnTimer;

private:
    void Update();
    std::unique_ptr<QTimer> m_timer;
    bool m_enabled = true;
    unsigned m_interval = 1000;
};
