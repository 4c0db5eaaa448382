// The drawn buttons and the bitmap store on a form's canvas.
#include <gtest/gtest.h>

#include <QPainter>
#include <cstdlib>
#include <memory>

#include "panel/BitmapManager.h"
#include "panel/Buttonmanager.h"
#include "platform/base/Assert.h"
#include "platform/base/Exception.h"
#include "platform/qt/Canvas.h"

namespace {
// One colour per frame: normal, disabled, hover, pressed.
const uint32_t kFrameColors[4] = {0xFF0000, 0x808080, 0x00FF00, 0x0000FF};

// Stacks four frames vertically, each filled with its kFrameColors entry; Frames(20, 12) is 20x48,
// with the pressed frame in rows 36 to 47.
QImage Frames(int width, int frameHeight)
{
    QImage image(width, frameHeight * 4, QImage::Format_RGB32);
    QPainter p(&image);
    for (int f = 0; f < 4; ++f)
        p.fillRect(0, f * frameHeight, width, frameHeight, QColor(QRgb(kFrameColors[f])));
    return image;
}

// Registration runs during static initialisation, before any test; the bool only exists to run the
// lambda once.
const bool pictures = [] {
    RegisterPicture("TEST_FRAMES", [] { return Frames(20, 12); });
    RegisterPicture("TEST_FRAMES_TALL", [] { return Frames(20, 30); });
    // One colour, 0x0A141E, which BitmapStoreUsesTheFirstEntryOfAKey reads back.
    RegisterPicture("TEST_KEY_A", [] {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(QColor(10, 20, 30));
        return image;
    });
    // A different size than TEST_KEY_A, so a test can tell which of two entries for one key is
    // used.
    RegisterPicture("TEST_KEY_B", [] {
        QImage image(6, 2, QImage::Format_RGB32);
        image.fill(QColor(200, 100, 50));
        return image;
    });
    return true;
}();

class ButtonsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureApplication();
        form = std::make_unique<TCanvasForm>(nullptr);
        form->SetClientWidth(200);
        form->SetClientHeight(100);
        // A black background makes untouched pixels read 0 and drawn frames stand out.
        form->Canvas()->Brush = TBrush{clBlack, bsSolid};
        form->Canvas()->FillRect(Rect(0, 0, 200, 100));
    }
    void TearDown() override
    {
        // The manager holds the form's handle and canvas, so it is destroyed before the form.
        manager.reset();
        form.reset();
        SetScreenCursor(crDefault);
        ReleaseCapture();
    }
    // Three buttons 30 pixels apart: ids 0, 1, 2 at (10 + 30 i, 20).
    TButtonManager* Make(uint8_t mode)
    {
        // Each call replaces the previous manager, so ModesDecideTheCheckedStates can call Make
        // three times over the same positions.
        manager = std::make_unique<TButtonManager>(form->Handle(), form->Canvas(), mode);
        for (int i = 0; i < 3; ++i)
            manager->Add(i, "", "TEST_FRAMES", 10 + 30 * i, 20);
        manager->PaintAll();
        return manager.get();
    }
    // Samples 3 pixels right and 3 down from a button's top-left; for id 1 that is (43, 23),
    // inside whichever frame is drawn.
    uint32_t ColorOf(int id) const { return form->Surface().pixel(10 + 30 * id + 3, 23) & 0xFFFFFF; }
    // For id 1 this gives x = 45; the tests pair it with y = 25, inside rows 20 to 31 of each
    // button.
    static int X(int id) { return 10 + 30 * id + 5; }

    std::unique_ptr<TCanvasForm> form;
    std::unique_ptr<TButtonManager> manager;
};
}  // namespace

TEST_F(ButtonsTest, HoverPressAndReleaseDrawTheirFrames)
{
    TButtonManager* m = Make(BUTTON_MODE_PUSH);
    EXPECT_EQ(kFrameColors[FRAME_NORMAL], ColorOf(1));
    EXPECT_TRUE(m->MouseMove(X(1), 25, true));
    EXPECT_EQ(kFrameColors[FRAME_HOVER], ColorOf(1));
    EXPECT_EQ(1, m->HoverId());
    EXPECT_EQ(crHandPoint, ScreenCursor());
    // Hovering captures the mouse to the form; the release below gives it up.
    EXPECT_EQ(form.get(), GetCapture());
    EXPECT_TRUE(m->MouseDown(X(1), 25));
    EXPECT_EQ(kFrameColors[FRAME_PRESSED], ColorOf(1));
    // MouseUp returns the id of the clicked button.
    EXPECT_EQ(1, m->MouseUp(X(1), 25));
    EXPECT_EQ(kFrameColors[FRAME_NORMAL], ColorOf(1));
    EXPECT_FALSE(m->IsMouseDown());
    EXPECT_EQ(nullptr, GetCapture());

    // Moving to another button redraws the first one; leaving all of them
    // redraws the last and gives the cursor back.
    m->MouseMove(X(0), 25, true);
    m->MouseMove(X(2), 25, true);
    EXPECT_EQ(kFrameColors[FRAME_NORMAL], ColorOf(0));
    EXPECT_EQ(kFrameColors[FRAME_HOVER], ColorOf(2));
    // (150, 90) is outside every button, since the last one spans x 70 to 89 and y 20 to 31.
    EXPECT_FALSE(m->MouseMove(150, 90, true));
    EXPECT_EQ(kFrameColors[FRAME_NORMAL], ColorOf(2));
    EXPECT_EQ(-1, m->HoverId());
    EXPECT_EQ(crDefault, ScreenCursor());
    EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(ButtonsTest, PressThenLeaveAndReleaseElsewhere)
{
    TButtonManager* m = Make(BUTTON_MODE_TOGGLE);
    m->MouseMove(X(0), 25, true);
    m->MouseDown(X(0), 25);
    // While held, entering another button draws the pressed frame there and the normal frame on
    // the one left.
    m->MouseMove(X(1), 25, true);  // still held: the pressed frame
    EXPECT_EQ(kFrameColors[FRAME_PRESSED], ColorOf(1));
    EXPECT_EQ(kFrameColors[FRAME_NORMAL], ColorOf(0));
    m->MouseMove(150, 90, false);
    EXPECT_EQ(kFrameColors[FRAME_NORMAL], ColorOf(1));
    EXPECT_EQ(crHandPoint, ScreenCursor());  // not reset
    // A release off every button clicks nothing and returns -1.
    EXPECT_EQ(-1, m->MouseUp(150, 90));
    EXPECT_FALSE(m->IsChecked(0));
    EXPECT_FALSE(m->IsChecked(1));
    // Pressed on one button, released on another: the other one is clicked.
    m->MouseDown(X(0), 25);
    EXPECT_EQ(2, m->MouseUp(X(2), 25));
    EXPECT_TRUE(m->IsChecked(2));
}

TEST_F(ButtonsTest, ModesDecideTheCheckedStates)
{
    TButtonManager* radio = Make(BUTTON_MODE_RADIO);
    // A release alone counts as a click here; in radio mode, checking 2 unchecks 0.
    radio->MouseUp(X(0), 25);
    radio->MouseUp(X(2), 25);
    EXPECT_FALSE(radio->IsChecked(0));
    EXPECT_TRUE(radio->IsChecked(2));
    radio->MouseUp(X(2), 25);  // the checked one stays checked
    EXPECT_TRUE(radio->IsChecked(2));
    radio->UncheckAll();
    EXPECT_FALSE(radio->IsChecked(2));

    TButtonManager* toggle = Make(BUTTON_MODE_TOGGLE);
    // In toggle mode each click flips only its own button.
    toggle->MouseUp(X(1), 25);
    EXPECT_TRUE(toggle->IsChecked(1));
    toggle->MouseUp(X(1), 25);
    EXPECT_FALSE(toggle->IsChecked(1));
    toggle->MouseUp(X(0), 25);
    toggle->MouseUp(X(2), 25);
    EXPECT_TRUE(toggle->IsChecked(0));
    EXPECT_TRUE(toggle->IsChecked(2));

    TButtonManager* push = Make(BUTTON_MODE_PUSH);
    // In push mode a click checks nothing, and a state set directly stays as set.
    push->SetChecked(1, true);
    EXPECT_EQ(0, push->MouseUp(X(0), 25));
    EXPECT_FALSE(push->IsChecked(0));
    EXPECT_TRUE(push->IsChecked(1));
}

TEST_F(ButtonsTest, DisabledButtonsShowTheirFrameAndAreNeverHit)
{
    TButtonManager* m = Make(BUTTON_MODE_TOGGLE);
    m->SetEnabled(1, false);
    EXPECT_EQ(kFrameColors[FRAME_DISABLED], ColorOf(1));
    EXPECT_FALSE(m->MouseMove(X(1), 25, true));
    EXPECT_FALSE(m->MouseDown(X(1), 25));
    EXPECT_EQ(-1, m->MouseUp(X(1), 25));
    EXPECT_FALSE(m->IsChecked(1));
    EXPECT_EQ(kFrameColors[FRAME_DISABLED], ColorOf(1));
    EXPECT_FALSE(m->IsOverButton(X(1), 25));
    // Ids that no button has change nothing.
    m->SetEnabled(42, false);
    m->SetChecked(42, true);
    m->SetBitmap(42, "TEST_FRAMES_TALL");
    EXPECT_FALSE(m->IsChecked(42));
    EXPECT_EQ(nullptr, m->Find(42));
    m->SetEnabled(1, true);
    EXPECT_EQ(kFrameColors[FRAME_NORMAL], ColorOf(1));
}

TEST_F(ButtonsTest, HitRectangleIsOneFrameHigh)
{
    TButtonManager* m = Make(BUTTON_MODE_PUSH);
    TCustomButton* b = m->Find(0);
    // The frame height is a quarter of the picture height: 48 / 4 = 12.
    EXPECT_EQ(12, b->FrameHeight());
    // The hit rectangle runs from (10, 20) to (29, 31) inclusive, so x = 30, x = 9 and y = 32 fall
    // outside.
    EXPECT_TRUE(b->HitTest(10, 20));
    EXPECT_TRUE(b->HitTest(29, 31));
    EXPECT_FALSE(b->HitTest(30, 25));
    EXPECT_FALSE(b->HitTest(15, 32));
    EXPECT_FALSE(b->HitTest(9, 25));
    // Another bitmap may change the frame size.
    m->SetBitmap(0, "TEST_FRAMES_TALL");
    // 120 / 4 = 30, so y = 49 = 20 + 29 now lies inside.
    EXPECT_EQ(30, b->FrameHeight());
    EXPECT_TRUE(b->HitTest(15, 49));
    // A button without a bitmap is never hit.
    TCustomButton bare(7, "", "", 0, 0, true);
    EXPECT_FALSE(bare.HitTest(0, 0));
    // Setting a bitmap on this button fails an assertion, which is made to throw only for this one
    // check.
    SetAssertionThrows(true);
    EXPECT_THROW(bare.SetBitmap("TEST_FRAMES"), AssertionFailure);
    SetAssertionThrows(false);
    bare.SetBitmap("");  // an empty name does nothing
}

TEST_F(ButtonsTest, CaptionColoursShowPressedCheckedAndDisabled)
{
    manager = std::make_unique<TButtonManager>(form->Handle(), form->Canvas(), BUTTON_MODE_RADIO);
    TCustomButton* b = manager->Add(0, "HHHH", "TEST_FRAMES_TALL", 50, 50);
    // Pixels of about that colour (text edges are blended).
    auto textPixels = [this](uint32_t color) {
        int n = 0;
        for (int y = 50; y < 80; ++y)
            for (int x = 50; x < 70; ++x) {
                QRgb p = form->Surface().pixel(x, y);
                int d = std::abs(qRed(p) - int(color >> 16)) + std::abs(qGreen(p) - int((color >> 8) & 0xFF)) +
                        std::abs(qBlue(p) - int(color & 0xFF));
                n += d < 60;
            }
        return n;
    };
    b->Paint(form->Canvas());
    EXPECT_GT(textPixels(0xFFFFFF), 0);
    // The pressed frame draws its caption in 0x00EAFF, and no white is left.
    b->DrawFrame(form->Canvas(), FRAME_PRESSED);
    EXPECT_GT(textPixels(0x00EAFF), 0);  // red 0, green 234, blue 255
    EXPECT_EQ(0, textPixels(0xFFFFFF));
    // A checked button uses the same caption colour as a pressed one.
    manager->SetChecked(0, true);
    EXPECT_GT(textPixels(0x00EAFF), 0);
    // Disabled wins over checked: the caption turns 0x969696 and the checked colour is gone.
    manager->SetEnabled(0, false);
    EXPECT_GT(textPixels(0x969696), 0);
    EXPECT_EQ(0, textPixels(0x00EAFF));
}

TEST_F(ButtonsTest, BitmapStoreUsesTheFirstEntryOfAKey)
{
    TBitmapManager store(form->Canvas());
    // Both entries are stored, as Count shows, but size and drawing come from the first one.
    store.Add(5, "TEST_KEY_A", false);
    store.Add(5, "TEST_KEY_B", false);
    EXPECT_EQ(4, store.GetSize(5).Width);
    EXPECT_EQ(4, store.GetSize(5).Height);
    // A key with no entry has size 0.
    EXPECT_EQ(0, store.GetSize(6).Width);
    store.Draw(5, 100, 50);
    // (103, 53) is the last pixel of the 4x4 picture drawn at (100, 50); (104, 50) is just past it
    // and stays black.
    EXPECT_EQ(0x0A141Eu, form->Surface().pixel(103, 53) & 0xFFFFFF);
    EXPECT_EQ(0u, form->Surface().pixel(104, 50) & 0xFFFFFF);
    QImage before = form->Surface().copy();
    // Drawing a key with no entry leaves the surface unchanged.
    store.Draw(6, 0, 0);
    EXPECT_EQ(before, form->Surface());
    // A missing picture throws EResNotFound and adds nothing, so Count stays 2.
    EXPECT_THROW(store.Add(1, "NO_SUCH_PICTURE", false), EResNotFound);
    EXPECT_EQ(2, store.Count());
}

TEST_F(ButtonsTest, TransparentBitmapsLeaveTheirKeyColourOut)
{
    TBitmapManager store(form->Canvas());
    store.Add(0, "TEST_KEY_A", true);  // all of it is the key colour
    store.Draw(0, 100, 50);
    // The key-colour pixels leave the black background showing.
    EXPECT_EQ(0u, form->Surface().pixel(101, 51) & 0xFFFFFF);
}
