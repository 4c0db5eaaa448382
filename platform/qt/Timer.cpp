/*
 * Drives a QTimer whose timeout raises OnTimer; the constructor and each setter that changes a
 * value call Update to restart it.
 */
#include "platform/qt/Timer.h"

#include <QTimer>

TTimer::TTimer(TComponent* owner) : TComponent(owner), m_timer(std::make_unique<QTimer>())
{
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] { CallEvent(OnTimer, this); });
    Update();
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Update();
}

void TTimer::SetInterval(unsigned interval)
{
    if (interval == m_interval)
        return;
    m_interval = interval;
    Update();
}

void TTimer::Update()
{
    m_timer->stop();
    // An interval of zero leaves the timer stopped even when enabled.
    if (m_enabled && m_interval > 0)
        m_timer->start(static_cast<int>(m_interval));
}
