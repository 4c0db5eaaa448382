#pragma once
// TCustomButton: one button drawn from a bitmap of four frames stacked
// vertically (normal, disabled, hover, pressed; each a quarter of the
// bitmap's height), with an optional caption drawn over it. It is owned and
// driven by a TButtonManager; it draws only when asked.
#include <cstdint>
#include <string>

class TBitmap;
class TCanvas;

enum { FRAME_NORMAL = 0, FRAME_DISABLED = 1, FRAME_HOVER = 2, FRAME_PRESSED = 3, FRAME_COUNT = 4 };

class TCustomButton {
public:
    // An empty resource name gives a button without a bitmap (never hit).
    TCustomButton(int id, const std::string& caption, const std::string& resName, int left, int top,
                  bool transparent);
    ~TCustomButton();
    TCustomButton(const TCustomButton&) = delete;
    TCustomButton& operator=(const TCustomButton&) = delete;

    // The normal frame, or the disabled one.
    void Paint(TCanvas* canvas);
    void DrawFrame(TCanvas* canvas, int frame);
    bool HitTest(int x, int y) const;

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled != 0; }
    void SetChecked(bool checked);
    bool IsChecked() const { return m_checked != 0; }
    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return m_caption; }
    // Reloads the bitmap from another resource (an empty name does nothing).
    void SetBitmap(const std::string& resName);

    int Id() const { return m_id; }
    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const;
    int FrameHeight() const;

private:
    int m_id;
    uint8_t m_enabled = 1;
    int m_left;
    int m_top;
    std::string m_caption;
    TBitmap* m_pBitmap = nullptr;
    uint8_t m_checked = 0;
};
