/*
 * Keeps a gauge's progress, range, colours, border and text flag in TCGauge, which GaugeWidget
 * reads on each paint; every setter asks the widget to repaint through Widget()->update().
 * TProgressBar keeps no state of its own and passes its position and range straight to a
 * QProgressBar.
 */
#include "platform/qt/Gauge.h"

#include <QPainter>
#include <QProgressBar>
#include <algorithm>
#include <cstdint>

class GaugeWidget : public QWidget {
public:
    explicit GaugeWidget(TCGauge* gauge) : m_gauge(gauge) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QRect area = rect();
        if (m_gauge->m_border == gbsSingle) {
            painter.setPen(Qt::black);
            painter.drawRect(area.adjusted(0, 0, -1, -1));
            area.adjust(1, 1, -1, -1);
        }
        // Width of the filled part, scaled from the percentage: an inner width of 98 at 50% gives
        // 49 pixels. The percentage stays in 0..100 because progress is clamped, so the filled
        // part never passes the area.
        int done = area.width() * m_gauge->PercentDone() / 100;
        // The whole area gets the background first, then the left part is painted over in the
        // foreground colour.
        painter.fillRect(area, ToQColor(m_gauge->m_backColor));
        painter.fillRect(QRect(area.left(), area.top(), done, area.height()), ToQColor(m_gauge->m_foreColor));
        if (!m_gauge->m_showText)
            return;
        // Over each part the text is black or white, whichever stands out
        // more on that part's colour: at least 4.5:1 on any colour.
        QString text = QString::number(m_gauge->PercentDone()) + "%";
        painter.setFont(ToQFont(m_gauge->Font()));
        // The text is drawn twice, each time clipped to one part, so a letter that straddles the
        // edge changes colour exactly at the edge.
        painter.save();
        painter.setClipRect(QRect(area.left(), area.top(), done, area.height()));
        painter.setPen(TextColorOn(ToQColor(m_gauge->m_foreColor)));
        painter.drawText(area, Qt::AlignCenter, text);
        painter.restore();
        painter.setClipRect(QRect(area.left() + done, area.top(), area.width() - done, area.height()));
        painter.setPen(TextColorOn(ToQColor(m_gauge->m_backColor)));
        painter.drawText(area, Qt::AlignCenter, text);
    }

private:
    static QColor TextColorOn(const QColor& back)
    {
        const QColor black(Qt::black), white(Qt::white);
        // On a tie, black is chosen.
        return Contrast(black, back) >= Contrast(white, back) ? black : white;
    }

    TCGauge* m_gauge;
};

TCGauge::TCGauge(TComponent* owner) : TControl(owner)
{
    auto* widget = new GaugeWidget(this);
    SetWidget(widget);
    widget->resize(100, 100);
    // Clicks reach whatever lies beneath the gauge.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TCGauge::SetProgress(int progress)
{
    // With the range 0..100, SetProgress(150) stores 100; an unchanged value skips the repaint.
    progress = std::clamp(progress, m_min, m_max);
    if (progress == m_progress)
        return;
    m_progress = progress;
    Widget()->update();
}

void TCGauge::SetRange(int minValue, int maxValue)
{
    m_min = minValue;
    // A maximum below the minimum collapses the range to the minimum alone, so PercentDone then
    // returns 0.
    m_max = std::max(minValue, maxValue);
    m_progress = std::clamp(m_progress, m_min, m_max);
    Widget()->update();
}

int TCGauge::PercentDone() const
{
    if (m_max == m_min)
        return 0;
    // In 64 bits: the span of a range as wide as int does not fit an int.
    return static_cast<int>((int64_t{m_progress} - m_min) * 100 / (int64_t{m_max} - m_min));
}

void TCGauge::SetForeColor(TColor color)
{
    m_foreColor = color;
    Widget()->update();
}

void TCGauge::SetBackColor(TColor color)
{
    m_backColor = color;
    Widget()->update();
}

void TCGauge::SetBorderStyle(TGaugeBorderStyle style)
{
    m_border = style;
    Widget()->update();
}

void TCGauge::SetShowText(bool show)
{
    m_showText = show;
    Widget()->update();
}

// --------------------------------------------------------------- TProgressBar

TProgressBar::TProgressBar(TComponent* owner) : TControl(owner), m_bar(new QProgressBar)
{
    SetWidget(m_bar);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_bar->resize(150, 16);
}

int TProgressBar::Position() const { return m_bar->value(); }
// Clamped to the bar's current range before being set.
void TProgressBar::SetPosition(int position) { m_bar->setValue(std::clamp(position, m_bar->minimum(), m_bar->maximum())); }
void TProgressBar::SetRange(int minValue, int maxValue) { m_bar->setRange(minValue, std::max(minValue, maxValue)); }
