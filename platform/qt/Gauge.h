#pragma once
// TCGauge: a horizontal progress gauge. The part from the left edge up to the
// progress is drawn in the foreground colour, the rest in the background
// colour, and the percentage is written in the middle, over each part in
// black or white, whichever can be read better on that part.
#include "platform/qt/Controls.h"

enum TGaugeBorderStyle { gbsNone, gbsSingle };

class TCGauge : public TControl {
public:
    explicit TCGauge(TComponent* owner);

    int Progress() const { return m_progress; }
    // Kept within MinValue..MaxValue.
    void SetProgress(int progress);
    int MinValue() const { return m_min; }
    int MaxValue() const { return m_max; }
    void SetRange(int minValue, int maxValue);
    // The progress as a whole percentage of the range.
    int PercentDone() const;

    TColor ForeColor() const { return m_foreColor; }
    void SetForeColor(TColor color);
    TColor BackColor() const { return m_backColor; }
    void SetBackColor(TColor color);
    TGaugeBorderStyle BorderStyle() const { return m_border; }
    void SetBorderStyle(TGaugeBorderStyle style);
    bool ShowText() const { return m_showText; }
    void SetShowText(bool show);

private:
    friend class GaugeWidget;
    int m_progress = 0;
    int m_min = 0;
    int m_max = 100;
    TColor m_foreColor = clBlack;
    TColor m_backColor = clWhite;
    TGaugeBorderStyle m_border = gbsSingle;
    bool m_showText = true;
};

// TProgressBar: the system's progress bar over a range (0 to 100 at first).
class QProgressBar;
class TProgressBar : public TControl {
public:
    explicit TProgressBar(TComponent* owner);
    int Position() const;
    // Kept within the range.
    void SetPosition(int position);
    void SetRange(int minValue, int maxValue);

private:
    QProgressBar* m_bar;
};
