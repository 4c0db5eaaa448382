/*
 * Plays registered animations in a Qt widget. RegisterAnimation stores each animation under its
 * upper-case name; SetResName copies one into a TAnimate, sizes the widget and draws frame 0.
 * While active, a QTimer calls Step once per FrameMs, Step picks the next frame in the start-stop
 * range and ShowFrame draws it into m_image, which the widget paints.
 */
#include "platform/qt/Animate.h"

#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <map>

#include "platform/base/Exception.h"
#include "platform/base/Text.h"

namespace {
std::map<std::string, TAnimation>& Animations()
{
    static std::map<std::string, TAnimation> animations;
    return animations;
}
}  // namespace

bool RegisterAnimation(const std::string& name, TAnimation animation)
{
    Animations()[UpperCase(name)] = std::move(animation);
    return true;
}

bool HasAnimation(const std::string& name) { return Animations().count(UpperCase(name)) != 0; }

class AnimateWidget : public QWidget {
public:
    explicit AnimateWidget(TAnimate* animate) : m_animate(animate) {}

protected:
    // Until some frame has been drawn the widget paints nothing.
    void paintEvent(QPaintEvent*) override
    {
        if (m_animate->m_image.isNull())
            return;
        QPainter painter(this);
        painter.drawImage(0, 0, m_animate->m_image);
    }

private:
    TAnimate* m_animate;
};

TAnimate::TAnimate(TComponent* owner) : TControl(owner), m_timer(std::make_unique<QTimer>())
{
    auto* widget = new AnimateWidget(this);
    SetWidget(widget);
    widget->resize(100, 80);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Each timeout goes through CallEvent before Step runs.
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] { CallEvent([this] { Step(); }); });
}

TAnimate::~TAnimate() = default;

void TAnimate::SetResName(const std::string& name)
{
    auto it = Animations().find(UpperCase(name));
    if (it == Animations().end())
        throw EResNotFound("Resource " + name + " not found");
    // The timer stops before the swap so that no step runs against the new animation with the old
    // range.
    SetActive(false);
    m_animation = it->second;
    m_startFrame = 0;
    // The range covers every frame; an animation of zero frames gets 0.
    m_stopFrame = std::max(0, m_animation.FrameCount - 1);
    Widget()->resize(m_animation.Width, m_animation.Height);
    ShowFrame(0);
}

// Example: with 10 frames, 15 becomes 9 and -2 becomes 0; with no animation both setters give 0.
void TAnimate::SetStartFrame(int frame) { m_startFrame = std::clamp(frame, 0, std::max(0, m_animation.FrameCount - 1)); }
void TAnimate::SetStopFrame(int frame) { m_stopFrame = std::clamp(frame, 0, std::max(0, m_animation.FrameCount - 1)); }

void TAnimate::SetActive(bool active)
{
    if (active && m_animation.FrameCount == 0)
        active = false;
    m_active = active;
    if (!active) {
        m_timer->stop();
        return;
    }
    // A current frame outside the range jumps to the start frame before the timer runs.
    if (m_frame < m_startFrame || m_frame > m_stopFrame)
        ShowFrame(m_startFrame);
    // A rate of zero or less still ticks every millisecond.
    m_timer->start(std::max(1, m_animation.FrameMs));
}

void TAnimate::Step()
{
    int next = m_frame + 1;
    // Example: start 2, stop 5, on frame 5: next is 6, past the stop, so frame 2 follows.
    if (next > m_stopFrame || next < m_startFrame)
        next = m_startFrame;
    ShowFrame(next);
}

void TAnimate::ShowFrame(int frame)
{
    m_frame = frame;
    // Without DrawFrame the last image stays on screen while the frame number moves.
    if (m_animation.DrawFrame)
        m_image = m_animation.DrawFrame(frame);
    Widget()->update();
}
