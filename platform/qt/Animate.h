#pragma once
// TAnimate: plays a silent animation, frame by frame, in a rectangle of its
// own. Animations are found by resource name (without regard to case) among
// those registered with RegisterAnimation: a frame count, a rate and a
// function that draws any frame. While active it loops from StartFrame to
// StopFrame; when it stops, it keeps showing the frame it stands on.
#include <QImage>
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/Controls.h"

struct TAnimation {
    int FrameCount = 0;
    int FrameMs = 100;  // time per frame
    int Width = 0;
    int Height = 0;
    std::function<QImage(int frame)> DrawFrame;
};
bool RegisterAnimation(const std::string& name, TAnimation animation);
bool HasAnimation(const std::string& name);

class QTimer;

class TAnimate : public TControl {
public:
    explicit TAnimate(TComponent* owner);
    ~TAnimate() override;

    // Loads the animation of that resource name (raises EResNotFound); the
    // control takes its size, shows frame 0 and stands still.
    void SetResName(const std::string& name);
    int FrameCount() const { return m_animation.FrameCount; }
    int StartFrame() const { return m_startFrame; }
    void SetStartFrame(int frame);
    int StopFrame() const { return m_stopFrame; }
    void SetStopFrame(int frame);
    int CurrentFrame() const { return m_frame; }

    bool Active() const { return m_active; }
    void SetActive(bool active);
    void Play() { SetActive(true); }
    void Stop() { SetActive(false); }

private:
    friend class AnimateWidget;
    void ShowFrame(int frame);
    void Step();

    TAnimation m_animation;
    std::unique_ptr<QTimer> m_timer;
    QImage m_image;
    int m_frame = 0;
    int m_startFrame = 0;
    int m_stopFrame = 0;
    bool m_active = false;
};
