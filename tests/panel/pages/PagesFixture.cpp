/*
 * Gives the page tests their common setup and helpers. Each case starts on the link fixture with
 * an application, throwing assertions, a stepping clock and an info sink that appends every info
 * line to m_info; teardown undoes these in reverse order before the link fixture's own teardown.
 * Click sends a move, a press and a release to a form. Shows compares a resource picture with the
 * form's surface, and FramesOf filters the simulator's recorded request frames by command.
 */
#include "tests/panel/pages/PagesFixture.h"

#include "platform/base/Assert.h"
#include "platform/qt/Forms.h"

void PageTest::SetUp()
{
    LinkTest::SetUp();
    EnsureApplication();
    SetAssertionThrows(true);
    UseSteppingClock(20);
    SetInfoSink([this](const std::string& text, TColor color) { m_info.emplace_back(text, color); });
}

void PageTest::TearDown()
{
    SetInfoSink(nullptr);
    SetScreenCursor(crDefault);
    ReleaseCapture();
    SetAssertionThrows(false);
    LinkTest::TearDown();
}

void PageTest::Click(TCanvasForm* form, int x, int y)
{
    TPoint screen = form->ClientToScreen(TPoint{x, y});
    form->MouseMoveAt(0, x, y, screen);
    form->MouseDownAt(mbLeft, ssLeft, x, y, screen);
    form->MouseUpAt(mbLeft, 0, x, y, screen);
}

bool PageTest::Shows(TCanvasForm* form, int x, int y, const std::string& picture, bool transparent)
{
    QImage image = LoadResourceImage(picture);
    const QImage& surface = form->Surface();
    // The picture's bottom-left pixel is the key colour; when transparent is set, every pixel of
    // that colour is skipped rather than compared.
    uint32_t key = Rgb(image, 0, image.height() - 1);
    for (int row = 0; row < image.height(); ++row)
        for (int col = 0; col < image.width(); ++col) {
            uint32_t want = Rgb(image, col, row);
            if (transparent && want == key)
                continue;
            if (Rgb(surface, x + col, y + row) != want)
                return false;
        }
    return true;
}

std::vector<SimFrameRecord> PageTest::FramesOf(uint8_t command) const
{
    std::vector<SimFrameRecord> frames;
    for (const SimFrameRecord& frame : m_sim->Frames())
        if (frame.command == command)
            frames.push_back(frame);
    return frames;
}
