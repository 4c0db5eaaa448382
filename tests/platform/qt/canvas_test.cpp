// Canvas forms, mouse routing, timers, the gauge and the animation control.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPainter>
#include <QTest>
#include <climits>
#include <memory>
#include <vector>

#include "platform/base/Exception.h"
#include "platform/qt/Animate.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Gauge.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/Timer.h"

namespace {
// Masks off the alpha byte so pixels compare as 0xRRGGBB.
uint32_t Pixel(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// A form that paints itself blue and answers HTCAPTION left of x = 50.
class TFormCanvasSample : public TCanvasForm {
public:
    std::vector<std::string> events;
    int paints = 0;

    explicit TFormCanvasSample(TComponent* owner) : TCanvasForm(owner)
    {
        SetBorderStyle(bsNone);
        SetClientWidth(200);
        SetClientHeight(100);
        OnPaint = [this](TObject*) {
            ++paints;
            Canvas()->Brush = TBrush{clBlue, bsSolid};
            Canvas()->FillRect(Rect(0, 0, 200, 100));
        };
        OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
            events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
        };
        OnMouseMove = [this](TObject*, TShiftState, int x, int y) {
            events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
        };
        OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
            events.push_back("up " + std::to_string(x) + "," + std::to_string(y));
        };
    }
    void WndProc(TMessage& message) override
    {
        // The hit-test point arrives in screen coordinates in LParam and is converted to client
        // coordinates before the x < 50 test; every other message goes to the base handler.
        if (message.Msg == WM_NCHITTEST && ScreenToClient(LParamToPoint(message.LParam)).X < 50) {
            message.Result = HTCAPTION;
            return;
        }
        TCanvasForm::WndProc(message);
    }
};
}  // namespace

TEST(Canvas, DrawsRectanglesTextAndBitmaps)
{
    EnsureApplication();
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    std::vector<TRect> changed;
    // The callback records each area the canvas reports as changed.
    TCanvas canvas(&image, [&](const TRect& r) { changed.push_back(r); });
    canvas.Brush = TBrush{clRed, bsSolid};
    canvas.Pen = TPen{clLime, 1, psSolid};
    // The outline is drawn inside the rectangle, and Right and Bottom are exclusive: pixel 19,19
    // is outline while 20,20 is untouched.
    canvas.Rectangle(10, 10, 20, 20);
    EXPECT_EQ(0x00FF00u, Pixel(image, 10, 10));  // outline inside the rectangle
    EXPECT_EQ(0x00FF00u, Pixel(image, 19, 19));
    EXPECT_EQ(0xFF0000u, Pixel(image, 15, 15));  // clRed is 0x0000FF: red
    EXPECT_EQ(0u, Pixel(image, 20, 20));
    ASSERT_EQ(1u, changed.size());
    EXPECT_EQ(20, changed[0].Right);

    canvas.Brush.Style = bsClear;
    canvas.Font.Color = clWhite;
    canvas.SetFontSize(10);
    // -13 for 10 points and 11 for 8 points (checked below) both match size × 96 / 72 rounded:
    // 13.3 and 10.7.
    EXPECT_EQ(-13, canvas.Font.Height);
    EXPECT_GT(canvas.TextWidth("Wide text"), canvas.TextWidth("W"));
    canvas.TextOut(30, 5, "X");
    int white = 0;
    // With a clear brush only the glyph is drawn, so bright pixels inside the text's box show that
    // white text landed on the black image.
    for (int y = 5; y < 5 + canvas.TextHeight("X"); ++y)
        for (int x = 30; x < 30 + canvas.TextWidth("X"); ++x)
            white += qRed(image.pixel(x, y)) > 128;
    EXPECT_GT(white, 0);

    // A transparent bitmap leaves out the colour of its bottom-left pixel.
    TBitmap bitmap;
    // The bottom-left pixel, at 0,3, is magenta, so magenta is the transparent colour and only the
    // 1,2,3 pixel at 1,1 is drawn.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    picture.setPixel(1, 1, qRgb(1, 2, 3));
    bitmap.SetImage(picture);
    bitmap.SetTransparent(true);
    canvas.Draw(40, 20, bitmap);
    EXPECT_EQ(0u, Pixel(image, 40, 20));
    EXPECT_EQ(0x010203u, Pixel(image, 41, 21));
    bitmap.SetTransparent(false);
    canvas.Draw(40, 20, bitmap);
    EXPECT_EQ(0xFF00FFu, Pixel(image, 40, 20));
    // A plain copy of one part.
    canvas.CopyRect(Rect(0, 30, 2, 32), bitmap, Rect(1, 1, 3, 3));
    EXPECT_EQ(0x010203u, Pixel(image, 0, 30));
    EXPECT_EQ(0xFF00FFu, Pixel(image, 1, 31));
    EXPECT_EQ(11, FontHeightOfSize(8));
}

TEST(CanvasForm, PaintsOnRequestAndKeepsWhatHandlersDraw)
{
    EnsureApplication();
    TFormCanvasSample form(nullptr);
    // OnPaint runs on Repaint even before Show, drawing onto the surface.
    form.Repaint();  // not shown yet: the surface is painted
    EXPECT_EQ(1, form.paints);
    form.Show();
    QCoreApplication::processEvents();  // the first paint on screen
    form.Repaint();
    EXPECT_EQ(0x0000FFu, Pixel(form.Surface(), 100, 50));
    int paints = form.paints;
    // What a handler draws shows at the next paint without a new OnPaint.
    form.Canvas()->Brush = TBrush{clYellow, bsSolid};
    form.Canvas()->FillRect(Rect(0, 0, 10, 10));
    QCoreApplication::processEvents();
    // The yellow square drawn outside OnPaint stays on the surface through event processing, with
    // no extra OnPaint call.
    EXPECT_EQ(paints, form.paints);
    EXPECT_EQ(0xFFFF00u, Pixel(form.Surface(), 5, 5));
    form.Invalidate();
    form.Repaint();
    // Invalidate followed by Repaint runs OnPaint again, which fills blue over the yellow.
    EXPECT_GT(form.paints, paints);
    EXPECT_EQ(0x0000FFu, Pixel(form.Surface(), 5, 5));
}

TEST(CanvasForm, ShowsItsColourWhereNothingIsDrawn)
{
    // A dialog with controls only (the progress dialog) must not show black.
    EnsureApplication();
    // No OnPaint handler is set, so only the form colour can fill the surface.
    TCanvasForm form(nullptr);
    form.SetColor(clRed);
    form.SetClientWidth(40);
    form.SetClientHeight(30);
    form.Show();
    QCoreApplication::processEvents();
    form.Repaint();
    EXPECT_EQ(0xFF0000u, Pixel(form.Surface(), 20, 15));
}

TEST(CanvasForm, MouseEventsInClientCoordinatesAndCaptionDrag)
{
    EnsureApplication();
    TFormCanvasSample form(nullptr);
    form.Widget()->move(100, 100);
    form.Show();
    // Both points lie right of x = 50, so the form gets ordinary client events with the
    // coordinates unchanged.
    QTest::mousePress(form.Widget(), Qt::LeftButton, {}, QPoint(120, 30));
    QTest::mouseRelease(form.Widget(), Qt::LeftButton, {}, QPoint(125, 35));
    EXPECT_EQ((std::vector<std::string>{"down 120,30", "up 125,35"}), form.events);

    // Left of x = 50 the form answers HTCAPTION: no events, the window moves.
    form.events.clear();
    TPoint start = form.ClientToScreen(TPoint{20, 20});
    // A press at client 20,20 falls in the HTCAPTION part. The drag moves the window by the
    // pointer's 15,5 offset, from 100,100 to 115,105, and no handler runs.
    form.MouseDownAt(mbLeft, ssLeft, 20, 20, start);
    form.MouseMoveAt(ssLeft, 0, 0, TPoint{start.X + 15, start.Y + 5});
    form.MouseUpAt(mbLeft, 0, 0, 0, TPoint{start.X + 15, start.Y + 5});
    EXPECT_TRUE(form.events.empty());
    EXPECT_EQ(115, form.Widget()->x());
    EXPECT_EQ(105, form.Widget()->y());
    // Moves over the caption part reach the form only while it holds the
    // capture.
    form.MouseMoveAt(0, 10, 10, form.ClientToScreen(TPoint{10, 10}));
    EXPECT_TRUE(form.events.empty());
    SetCapture(form.Handle());
    EXPECT_EQ(&form, GetCapture());
    form.MouseMoveAt(0, 10, 10, form.ClientToScreen(TPoint{10, 10}));
    ReleaseCapture();
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ((std::vector<std::string>{"move 10,10"}), form.events);
}

TEST(CanvasForm, HitTestPointCarriesNegativeCoordinates)
{
    // The packed value holds x in the low 16 bits and y in the high 16: 100 is 0x64 and 20 is
    // 0x14, giving 0x00140064. Negative values come back signed.
    LPARAM packed = PointToLParam(-300, -2);
    TPoint p = LParamToPoint(packed);
    EXPECT_EQ(-300, p.X);
    EXPECT_EQ(-2, p.Y);
    EXPECT_EQ(0x00140064, PointToLParam(100, 20));
}

TEST(Timer, FiresWhileEnabledAndRestartsOnANewInterval)
{
    EnsureApplication();
    TTimer timer(nullptr);
    // A new timer starts enabled, with a 1000 ms interval.
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(1000u, timer.Interval());
    int fired = 0;
    timer.OnTimer = [&](TObject*) {
        if (++fired == 3)
            timer.SetEnabled(false);
    };
    // Changing the interval restarts the timer at 5 ms; the handler stops it at the third firing,
    // and the loop gives up after 2 s.
    timer.SetInterval(5);
    QElapsedTimer clock;
    clock.start();
    while (timer.Enabled() && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(3, fired);
    // After 30 ms more there is no fourth firing: SetEnabled(false) called from inside the handler
    // holds.
    QTest::qWait(30);
    EXPECT_EQ(3, fired);
}

TEST(Gauge, ShowsTheProgressWithinItsRange)
{
    EnsureApplication();
    TCGauge gauge(nullptr);
    gauge.SetProgress(42);
    EXPECT_EQ(42, gauge.PercentDone());
    // The default range ends at 100, and progress beyond it is clamped.
    gauge.SetProgress(140);
    EXPECT_EQ(100, gauge.Progress());
    gauge.SetRange(0, 200);
    gauge.SetProgress(50);
    // 50 in a range of 0 to 200 is 25 percent.
    EXPECT_EQ(25, gauge.PercentDone());
    gauge.SetForeColor(0x30FF00);
    EXPECT_EQ(0x30FF00u, gauge.ForeColor());
    // A range as wide as int itself: the span must not overflow.
    gauge.SetRange(INT_MIN, INT_MAX);
    gauge.SetProgress(INT_MAX);
    EXPECT_EQ(100, gauge.PercentDone());
    gauge.SetProgress(0);
    EXPECT_EQ(50, gauge.PercentDone());
}

TEST(Animate, LoopsUpToItsStopFrameAndStandsStill)
{
    EnsureApplication();
    // The generator makes each frame an 8 by 6 image whose red level is the frame number.
    RegisterAnimation("TEST_ANIMATION", TAnimation{10, 1, 8, 6, [](int frame) {
                                                        QImage image(8, 6, QImage::Format_RGB32);
                                                        image.fill(QColor(frame, 0, 0));
                                                        return image;
                                                    }});
    TAnimate animate(nullptr);
    // An unknown name throws EResNotFound; names match without regard to case.
    EXPECT_THROW(animate.SetResName("NO_SUCH_ANIMATION"), EResNotFound);
    animate.SetResName("test_animation");
    EXPECT_EQ(8, animate.Width());
    EXPECT_EQ(10, animate.FrameCount());
    animate.SetStopFrame(3);
    animate.SetActive(true);
    int highest = 0;
    QElapsedTimer clock;
    clock.start();
    // Frames are sampled for 100 ms, and the highest seen must be the stop frame 3, so playback
    // never passes it.
    while (clock.elapsed() < 100) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        highest = std::max(highest, animate.CurrentFrame());
    }
    EXPECT_EQ(3, highest);
    animate.Stop();
    // After Stop the current frame stays put and the control is inactive.
    int frame = animate.CurrentFrame();
    QTest::qWait(20);
    EXPECT_EQ(frame, animate.CurrentFrame());
    EXPECT_FALSE(animate.Active());
}
