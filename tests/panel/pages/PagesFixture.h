#pragma once
// A page of its own for every test, on the simulated board of the link tests
// (its state in a temporary folder, the design loaded, a clock that moves on
// at every reading so that time-outs pass at once), with the info line and
// the page's link-loss reports recorded.
#include <QImage>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "panel/PageContract.h"
#include "tests/panel/LinkFixture.h"

class PageTest : public LinkTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the page (its owner: none) and records its link-loss reports.
    template <class T>
    std::unique_ptr<T> MakePage()
    {
        auto page = std::make_unique<T>(nullptr);
        page->OnLinkLost = [this](TObject* sender) { m_lost.push_back(sender); };
        return page;
    }

    // A click of the left button at a client point of the form.
    static void Click(TCanvasForm* form, int x, int y);
    // Whether the form shows the picture at (x, y): every pixel that the
    // picture does not leave out (its bottom-left colour, when transparent).
    static bool Shows(TCanvasForm* form, int x, int y, const std::string& picture, bool transparent = true);
    // The colour of a pixel as red, green, blue (0xRRGGBB).
    static uint32_t Rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

    // Request frames of one command that reached the simulated design.
    std::vector<SimFrameRecord> FramesOf(uint8_t command) const;

    std::vector<std::pair<std::string, TColor>> m_info;  // info line texts
    std::vector<TObject*> m_lost;                        // link-loss reports
};

// The tests of one page: the page is created and painted before each case.
template <class T>
class OnePageTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        m_page = MakePage<T>();
        m_page->Repaint();
    }
    void TearDown() override
    {
        m_page.reset();
        PageTest::TearDown();
    }

    std::unique_ptr<T> m_page;
};
