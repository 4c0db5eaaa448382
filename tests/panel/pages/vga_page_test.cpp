// The VGA page against the simulated board, and its previews.
#include "panel/Board.h"
#include "panel/UnitVGA.h"
#include "tests/panel/pages/PagesFixture.h"

namespace {
class VgaPageTest : public OnePageTest<TFormVGA> {
protected:
    // What the user does: picks a row of the list.
    void Choose(int index)
    {
        // The change handler is called by hand after setting the index, as a user's pick would
        // trigger it.
        m_page->ComboBoxVGA->SetItemIndex(index);
        m_page->ComboBoxVGAChange(m_page->ComboBoxVGA);
    }
    // The three payload bytes of every VGA request, in order.
    std::vector<std::vector<int>> VgaRequests() const
    {
        std::vector<std::vector<int>> requests;
        for (const SimFrameRecord& frame : FramesOf(CMD_VGA_CONTROL))
            requests.push_back({frame.head[4], frame.head[5], frame.head[6]});
        return requests;
    }
    const QImage& Preview() const { return m_page->ImageVGA->Picture()->Bitmap()->Image(); }
    using Info = std::pair<std::string, TColor>;
    using Requests = std::vector<std::vector<int>>;
};

// Puts the same level in red, green and blue: Grey(0x70) gives 0x707070.
uint32_t Grey(uint32_t level) { return level << 16 | level << 8 | level; }
}  // namespace

TEST_F(VgaPageTest, ListsTheNinePatterns)
{
    const char* texts[] = {"Color Scale", "Red", "Green", "Blue", "White", "Black", "Red Scale", "Green Scale",
                           "Blue Scale"};
    ASSERT_EQ(m_page->ComboBoxVGA->Items()->Count(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(m_page->ComboBoxVGA->Items()->Strings(i), texts[i]);
    EXPECT_EQ(m_page->ComboBoxVGA->ItemIndex(), 0);
    EXPECT_EQ(m_page->ClientWidth(), 387);
    EXPECT_EQ(m_page->ClientHeight(), 276);
}

TEST_F(VgaPageTest, EnteringAsksForTheOutputAndSendsTheSelectedPattern)
{
    OpenBoard();
    m_sim->State().vgaPattern = 5;
    m_page->Activate(&m_board);
    // Entry sends two requests: first one whose bytes are 5, 1 and 0, then one with 4, 2 and the
    // selected index 0. This replaces the simulator's preset 5 with 0.
    EXPECT_EQ(VgaRequests(), (Requests{{5, 1, 0}, {4, 2, 0}}));
    EXPECT_EQ(m_sim->VgaPattern(), 0u);
    EXPECT_EQ(m_info, (std::vector<Info>{
                          {"", COLOR_SUCCESS}, {"VGA-OUT Setting...", COLOR_WORK}, {"Set VGA-OUT Success", COLOR_SUCCESS}}));
    Choose(3);
    EXPECT_EQ(m_sim->VgaPattern(), 3u);
    EXPECT_EQ(VgaRequests().back(), (std::vector<int>{4, 2, 3}));
    EXPECT_TRUE(m_lost.empty());
}

TEST_F(VgaPageTest, TheChoiceSurvivesAndIsSentAgainOnEntry)
{
    // With no link open, index 7 is only remembered; the next entry sends it as the third byte.
    Choose(7);  // link closed: nothing sent
    EXPECT_TRUE(VgaRequests().empty());
    OpenBoard();
    m_page->Activate(&m_board);
    EXPECT_EQ(VgaRequests(), (Requests{{5, 1, 0}, {4, 2, 7}}));
    EXPECT_EQ(m_sim->VgaPattern(), 7u);
}

TEST_F(VgaPageTest, WithTheLinkClosedAChoiceOnlyRedraws)
{
    m_page->Activate(&m_board);
    Choose(3);
    // Index 3 is Blue, so the preview turns 0x0000FF even without a board.
    EXPECT_EQ(Rgb(Preview(), 100, 100), 0x0000FFu);
    // Not a single exchange may reach the simulator.
    EXPECT_EQ(m_sim->Exchanges(), 0u);
    EXPECT_TRUE(m_lost.empty());
    EXPECT_EQ(m_info, (std::vector<Info>{{"", COLOR_SUCCESS}}));
}

TEST_F(VgaPageTest, WithoutAnOutputEntrySendsNothingButAChoiceDoes)
{
    OpenBoard();
    m_sim->SetVgaPresent(false);
    m_page->Activate(&m_board);
    // With no VGA output, entry stops after the first request, and this does not count as a lost
    // link.
    EXPECT_EQ(VgaRequests(), (Requests{{5, 1, 0}}));
    EXPECT_TRUE(m_lost.empty());
    // The list stays usable; the board refuses, which is a lost link.
    Choose(1);
    // A pick still sends the set request. The board's refusal is reported as a lost link, and the
    // info line stays on the working text.
    EXPECT_EQ(VgaRequests().back(), (std::vector<int>{4, 2, 1}));
    EXPECT_EQ(m_lost, std::vector<TObject*>{m_page.get()});
    EXPECT_EQ(m_info.back(), (Info{"VGA-OUT Setting...", COLOR_WORK}));
}

TEST_F(VgaPageTest, AFailedSetIsALostLink)
{
    OpenBoard();
    m_page->Activate(&m_board);
    m_sim->InjectFault(SIM_FAULT_BAD_SUM, 1, CMD_VGA_CONTROL);
    Choose(2);
    EXPECT_EQ(m_lost, std::vector<TObject*>{m_page.get()});
    // Only the success text is ruled out; no particular info text is required after a failure.
    EXPECT_NE(m_info.back().first, "Set VGA-OUT Success");
}

TEST_F(VgaPageTest, SolidPreviews)
{
    // Indexed like the list. Entry 0, the color scale, is not checked here, so its slot holds 0.
    const uint32_t colours[] = {0, 0xFF0000, 0x008000, 0x0000FF, 0xFFFFFF, 0x000000};
    for (int index = 1; index <= 5; ++index) {
        Choose(index);
        // The preview is 329 by 169; the two corners and the centre (164, 84) are sampled.
        ASSERT_EQ(Preview().size(), QSize(329, 169));
        for (auto [x, y] : {std::pair{0, 0}, {328, 168}, {164, 84}})
            EXPECT_EQ(Rgb(Preview(), x, y), colours[index]) << index;
    }
}

TEST_F(VgaPageTest, ScalePreviewsAreGridsOfFortyColumns)
{
    // Column c spans c * 329 / 40 to (c + 1) * 329 / 40 (8 or 9 pixels), row r
    // r * 169 / 4 to (r + 1) * 169 / 4 (42 or 43); the level is 16 c mod 256.
    auto cellColour = [&](int c, int r) { return Rgb(Preview(), c * 329 / 40, r * 169 / 4); };
    auto lastPixel = [&](int c, int r) { return Rgb(Preview(), (c + 1) * 329 / 40 - 1, (r + 1) * 169 / 4 - 1); };
    // Index 0 (Color Scale) takes the channel from row r: red, green, blue, then grey. Indexes 6,
    // 7 and 8 are single-channel scales with channel index - 6.
    for (int index : {0, 6, 7, 8}) {
        Choose(index);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 40; ++c) {
                // The level wraps every 16 columns: column 16 gives 256 & 0xFF = 0, and column 39
                // gives 624 & 0xFF = 112.
                uint32_t level = (16 * c) & 0xFF;
                int channel = index == 0 ? r : index - 6;
                // Channel 0 shifts the level by 16 into red, 1 by 8 into green, and 2 by 0 into
                // blue.
                uint32_t want = channel == 3 ? Grey(level) : level << (16 - 8 * channel);
                ASSERT_EQ(cellColour(c, r), want) << index << " " << r << " " << c;
                // Checking the first and last pixel of each cell shows that the cell edges follow
                // the integer divisions.
                ASSERT_EQ(lastPixel(c, r), want) << index << " " << r << " " << c;
            }
    }
    Choose(6);
    EXPECT_EQ(cellColour(16, 2), 0u);        // black again
    EXPECT_EQ(cellColour(39, 3), 0x700000u);  // red 112
    // With integer division, 329 / 40 = 8, so column 1 begins at x 8.
    EXPECT_EQ(Rgb(Preview(), 7, 0), 0u);  // column 0 is 8 pixels wide
    EXPECT_EQ(Rgb(Preview(), 8, 0), 0x100000u);
}

TEST_F(VgaPageTest, PaintFramesThePreview)
{
    const QImage& surface = m_page->Surface();
    // Four points on the frame around the preview must be the grey 0x969696, which is 150 per
    // channel.
    for (auto [x, y] : {std::pair{31, 87}, {361, 257}, {200, 87}, {31, 200}})
        EXPECT_EQ(Rgb(surface, x, y), 0x969696u) << x << "," << y;
}
