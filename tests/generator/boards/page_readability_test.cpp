// Every registered page can be read: the labels of its drawn pictures lie on
// the board, clear of every frame of the page and of the other parts, each by
// its own part, whose frame shows the part its control names; no part of a
// picture is drawn over another; its controls show their texts whole or end
// them (each line of a caption of several) with an ellipsis. A page
// registered later is covered without touching this file. The texts of every
// picture whose layout is known, close-ups too, lie inside it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QPixmap>
#include <cstdlib>
#include <QRect>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "generator/core/Ui_BoardPage.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"
#include "platform/base/Format.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "tests/support/MainFormFixture.h"
#include "tests/support/RegisteredPages.h"

namespace {
QRect Rect(const TPlace& p) { return QRect(p.Left, p.Top, p.Width, p.Height); }
QRect Rect(const TControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); }

std::string Show(const QRect& r)
{
    return Format("(%d, %d, %d x %d)", r.left(), r.top(), r.width(), r.height());
}

// Whether Text crosses the pen of a frame drawn Pen pixels wide inside Frame.
bool CrossesPen(const QRect& text, const QRect& frame, int pen)
{
    return pen > 0 && text.intersects(frame) && !frame.adjusted(pen, pen, -pen, -pen).contains(text);
}

std::string PartName(const TPlacedPart& part)
{
    if (part.Part.Kind == TPartKind::None)
        return "a mounting hole";
    return Format("part %d", int(part.Part.Kind)) + (*part.Part.Label ? std::string(" \"") + part.Part.Label + "\"" : "");
}

// The contrast of letters drawn in Ink within Box against what lies behind
// them: the pixels of Bare wherever Drawn differs from it. An anti-aliased
// rim pixel is a blend of the ink and the background, so it only tells where
// the letters are; the ink is measured against the background under every
// such pixel, rims included, and the worst counts. 1 where nothing is drawn.
double LetterContrast(const QImage& drawn, const QImage& bare, const QRect& box, const QColor& ink)
{
    double worst = 0;
    const QRect area = box.intersected(drawn.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (drawn.pixel(x, y) != bare.pixel(x, y)) {
                const double c = Contrast(ink, bare.pixelColor(x, y));
                worst = worst == 0 ? c : std::min(worst, c);
            }
    return worst == 0 ? 1 : worst;
}

// Texts must stand out from what lies behind them by this contrast ratio.
constexpr double kLegible = 4.5;

class PageReadability : public GuiTest, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override
    {
        delete FormMain;
        GuiTest::TearDown();
    }

    TForm* Open()
    {
        new TFormMain(nullptr);
        FormMain->DestroyBoardForms();
        FormMain->OpenBoard(static_cast<uint8_t>(GetParam()));
        TForm* page = FormMain->OpenPage();
        EXPECT_NE(page, nullptr);
        return page;
    }

    // What the user sets that makes texts longest: every component ticked;
    // in each dialog the page keeps (a form among its components), the
    // longest row of each list, confirmed with its default button; on each
    // list of the page's own (modes, board types), then on each card slot,
    // the longest row. Of rows as long the later one counts: a page's mode
    // lists start with the plain mode.
    static void LongestTexts(TForm* page)
    {
        for (int i = 0; i < page->ComponentCount(); ++i)
            if (auto* box = dynamic_cast<TCheckBox*>(page->Components(i)); box && box->Enabled() && !box->Checked())
                box->SetChecked(true);
        auto longest = [](TComboBox* combo) {
            if (!combo->Enabled() || combo->Items()->Count() == 0)
                return;
            int row = 0;
            for (int r = 1; r < combo->Items()->Count(); ++r)
                if (combo->Items()->Strings(r).size() >= combo->Items()->Strings(row).size())
                    row = r;
            combo->SetItemIndex(row);
            combo->Click();
        };
        for (int i = 0; i < page->ComponentCount(); ++i) {
            auto* dialog = dynamic_cast<TForm*>(page->Components(i));
            if (!dialog)
                continue;
            for (int j = 0; j < dialog->ComponentCount(); ++j)
                if (auto* combo = dynamic_cast<TComboBox*>(dialog->Components(j)))
                    longest(combo);
            for (int j = 0; j < dialog->ComponentCount(); ++j)
                if (auto* button = dynamic_cast<TButton*>(dialog->Components(j)); button && button->Default())
                    button->Click();
        }
        auto* board = dynamic_cast<TBoardPage*>(page);
        if (!board)
            return;
        auto isSlot = [&](const TComboBox* combo) {
            return std::any_of(board->Slots().begin(), board->Slots().end(),
                               [&](const TCardSlot& slot) { return slot.Combo == combo; });
        };
        for (int i = 0; i < page->ComponentCount(); ++i)
            if (auto* combo = dynamic_cast<TComboBox*>(page->Components(i)); combo && !isSlot(combo))
                longest(combo);
        for (const TCardSlot& slot : board->Slots())
            longest(slot.Combo);
    }

    // The pictures of the page drawn here, each with its layout.
    struct DrawnPicture {
        TImage* image;
        TPictureLayout layout;
    };
    static std::vector<DrawnPicture> DrawnPicturesOf(TForm* page)
    {
        std::vector<DrawnPicture> pictures;
        for (int i = 0; i < page->ComponentCount(); ++i) {
            auto* image = dynamic_cast<TImage*>(page->Components(i));
            TPictureLayout layout;
            if (image && DrawnPictureLayout(image->Picture()->Bitmap()->ResourceName(), layout))
                pictures.push_back({image, std::move(layout)});
        }
        return pictures;
    }

    std::string PageName(TForm* page) const
    {
        auto* board = dynamic_cast<TBoardPage*>(page);
        return Format("board %d ", GetParam()) + (board ? board->LabelBoardName->Caption() : page->Name());
    }
};

// Each label of a drawn picture lies on the board (a chip's marking on the
// chip), crosses the pen of no frame of the page over the picture, and
// covers no other part and no other label.
TEST_P(PageReadability, PictureLabelsLieFreeOnTheBoard)
{
    TForm* page = Open();
    ASSERT_NE(page, nullptr);
    int pictures = 0;  // a page outside the board page frame may show none
    for (const DrawnPicture& picture : DrawnPicturesOf(page)) {
        TImage* image = picture.image;
        const TPictureLayout& layout = picture.layout;
        ++pictures;
        const std::string where = PageName(page) + ", " + image->Name() + ": ";
        const QRect origin(image->Left(), image->Top(), 0, 0);
        for (std::size_t l = 0; l < layout.Labels.size(); ++l) {
            const TPictureLabel& label = layout.Labels[l];
            const QRect text = Rect(label.Place);
            const std::string what = where + "label \"" + label.Text + "\" " + Show(text);
            const QRect room = label.Inside ? Rect(layout.Parts[label.Part].Place) : Rect(layout.Outline);
            EXPECT_TRUE(room.contains(text)) << what << " runs off " << (label.Inside ? "its part " : "the board ")
                                             << Show(room);
            for (std::size_t p = 0; p < layout.Parts.size(); ++p) {
                const TPlacedPart& part = layout.Parts[p];
                if (int(p) == label.Part || part.Part.Kind == TPartKind::Silk)
                    continue;
                EXPECT_FALSE(text.intersects(Rect(part.Place)))
                    << what << " is covered by " << PartName(part) << " " << Show(Rect(part.Place));
            }
            for (std::size_t o = l + 1; o < layout.Labels.size(); ++o)
                EXPECT_FALSE(text.intersects(Rect(layout.Labels[o].Place)))
                    << what << " overlaps label \"" << layout.Labels[o].Text << "\" "
                    << Show(Rect(layout.Labels[o].Place));
            for (int s = 0; s < page->ComponentCount(); ++s) {
                auto* frame = dynamic_cast<TShape*>(page->Components(s));
                if (!frame || frame->Parent() != image->Parent())
                    continue;
                const QRect place = Rect(frame).translated(-origin.topLeft());
                // A glyph may reach a pixel past the letters' advance.
                EXPECT_FALSE(CrossesPen(text.adjusted(-1, 0, 1, 0), place, frame->Pen().Width))
                    << what << " is crossed by frame " << frame->Name() << " " << Show(place);
            }
        }
    }
    if (dynamic_cast<TBoardPage*>(page)) {
        EXPECT_GT(pictures, 0) << PageName(page) << " shows no drawn picture";
    }
}

// How far apart two rectangles lie: the larger of the gaps across and down
// (0 when they touch or overlap).
int Gap(const QRect& a, const QRect& b)
{
    const int across = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int down = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return std::max(across, down);
}

bool Encloses(const QRect& outer, const QRect& inner) { return outer != inner && outer.contains(inner); }

// A label beside its part stands at most this far from the part's frame.
constexpr int kBeside = 6;

// How far the point P lies from the rectangle R (0 on it), R's pixels taken
// as unit squares.
double Distance(const QPointF& p, const QRect& r)
{
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - (r.right() + 1)});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - (r.bottom() + 1)});
    return std::hypot(dx, dy);
}

// Whether Inner's span [from, from + length) lies within Outer's, or, where it
// is longer, holds Outer's whole and is centred on it to within 2 pixels.
bool Spans(int from, int length, int outerFrom, int outerLength)
{
    if (length <= outerLength)
        return from >= outerFrom && from + length <= outerFrom + outerLength;
    return from <= outerFrom && from + length >= outerFrom + outerLength &&
           std::abs((2 * from + length) - (2 * outerFrom + outerLength)) <= 4;
}

// The labels of a picture that do not read as their own part's: the centre
// of a part's label must lie nearer to that part's body (its extent, the
// frames that hold it, the frames within them and a jumper's shunt frames
// over them) than to any other drawn body (the other parts, mounting holes
// among them, and the other frames; a frame round the part's own frame is
// neither), and a label under or over the part lie within the part's width,
// one beside it within its height; letters longer than the part can hold
// reach past both of its ends, centred on it.
std::vector<std::string> MisreadLabels(const TPictureLayout& layout)
{
    std::vector<std::string> faults;
    auto owns = [](const TPictureFrame& frame, int part) {
        return std::find(frame.Parts.begin(), frame.Parts.end(), part) != frame.Parts.end();
    };
    for (const TPictureLabel& label : layout.Labels) {
        if (label.Part < 0)
            continue;
        const QRect text = Rect(label.Place);
        const QPointF centre = QRectF(text).center();
        const std::string what = "label \"" + label.Text + "\" " + Show(text);
        std::vector<int> ownParts{label.Part};
        QRect area = Rect(layout.Parts[std::size_t(label.Part)].Place);
        for (const TPictureFrame& frame : layout.Frames)
            if (owns(frame, label.Part)) {
                area = area.united(Rect(frame.Place));
                ownParts.insert(ownParts.end(), frame.Parts.begin(), frame.Parts.end());
            }
        double own = 1e9, other = 1e9;
        std::string nearest;
        auto body = [&](const QRect& r, bool mine, const std::string& name) {
            const double d = Distance(centre, r);
            if (mine)
                own = std::min(own, d);
            else if (d < other) {
                other = d;
                nearest = name + " " + Show(r);
            }
        };
        for (std::size_t p = 0; p < layout.Parts.size(); ++p)
            if (layout.Parts[p].Part.Kind != TPartKind::Silk || int(p) == label.Part)
                body(Rect(layout.Parts[p].Place),
                     std::find(ownParts.begin(), ownParts.end(), int(p)) != ownParts.end(), PartName(layout.Parts[p]));
        for (const TPictureFrame& frame : layout.Frames) {
            const QRect place = Rect(frame.Place);
            if (Encloses(place, area))
                continue;
            const bool mine =
                owns(frame, label.Part) || area.contains(place) || (frame.Parts.empty() && place.intersects(area));
            body(place, mine, "the frame");
        }
        if (own >= other)
            faults.push_back(what + Format(" lies %.1f pixels from its part, %.1f from ", own, other) + nearest);
        const bool under = centre.y() >= area.top() + area.height(), over = centre.y() <= area.top();
        const bool beside = !under && !over && (centre.x() <= area.left() || centre.x() >= area.left() + area.width());
        if ((under || over) && !Spans(text.left(), text.width(), area.left(), area.width()))
            faults.push_back(what + (under ? " stands under " : " stands over ") + Show(area) + " off its width");
        if (beside && !Spans(text.top(), text.height(), area.top(), area.height()))
            faults.push_back(what + " stands beside " + Show(area) + " off its height");
    }
    return faults;
}

// Each picture of a page matches its frames: a component's or card slot's
// frame has the part its control names drawn under it, no other part of no
// frame in its middle and no units of a row whose frame holds it; a part's
// label lies on or close beside its own frame (or the part, where it has
// none), nearer to it than to any other frame and on no other frame.
TEST_P(PageReadability, PictureLabelsAndPartsMatchTheirFrames)
{
    TForm* page = Open();
    ASSERT_NE(page, nullptr);
    for (const DrawnPicture& picture : DrawnPicturesOf(page)) {
        TImage* image = picture.image;
        const TPictureLayout& layout = picture.layout;
        const std::string where = PageName(page) + ", " + image->Name() + ": ";
        auto owns = [](const TPictureFrame& frame, int part) {
            return std::find(frame.Parts.begin(), frame.Parts.end(), part) != frame.Parts.end();
        };
        // Where a part is marked: its frames, or the part itself where it has none.
        auto owner = [&](int part) {
            QRect area;
            for (const TPictureFrame& frame : layout.Frames)
                if (owns(frame, part))
                    area = area.united(Rect(frame.Place));
            return area.isValid() ? area : Rect(layout.Parts[std::size_t(part)].Place);
        };
        for (const TPictureFrame& frame : layout.Frames) {
            if (frame.Kind == TPartKind::None)
                continue;
            const QRect place = Rect(frame.Place);
            const QRect inside = place.adjusted(frame.Pen, frame.Pen, -frame.Pen, -frame.Pen);
            EXPECT_TRUE(std::any_of(frame.Parts.begin(), frame.Parts.end(), [&](int p) {
                return layout.Parts[std::size_t(p)].Part.Kind == frame.Kind;
            })) << where << "no part of kind " << int(frame.Kind) << " is drawn under its frame " << Show(place);
            for (std::size_t p = 0; p < layout.Parts.size(); ++p) {
                const TPlacedPart& part = layout.Parts[p];
                const QRect body = Rect(part.Place);
                if (part.Part.Kind == TPartKind::Silk || part.Part.Kind == TPartKind::None || owns(frame, int(p)))
                    continue;
                bool framed = false, holds = false;
                for (const TPictureFrame& other : layout.Frames)
                    if (owns(other, int(p))) {
                        framed = true;
                        holds = holds || Encloses(Rect(other.Place), place);
                    }
                // A row of digits, LEDs, switches or keys around a frame set
                // within its own leaves that frame free: no unit is lost
                // under the part drawn there.
                EXPECT_FALSE(holds && part.Part.Count > 0 && body.intersects(inside))
                    << where << PartName(part) << " " << Show(body) << " of " << part.Part.Count
                    << " units reaches under the frame " << Show(place);
                // A part of no frame in the middle of one is what its control names.
                EXPECT_FALSE(!framed && inside.contains(body.center()) && part.Part.Kind != frame.Kind)
                    << where << PartName(part) << " " << Show(body) << " lies under the frame " << Show(place)
                    << " of a part of kind " << int(frame.Kind);
            }
        }
        for (const TPictureLabel& label : layout.Labels) {
            const QRect text = Rect(label.Place);
            const std::string what = where + "label \"" + label.Text + "\" " + Show(text);
            const QRect own = label.Part < 0 ? QRect() : owner(label.Part);
            for (const TPictureFrame& frame : layout.Frames) {
                const QRect place = Rect(frame.Place);
                // Frames within its own, those that hold it, and those of no
                // part over it (a jumper's shunt places) belong with it.
                if (own.isValid() && (own.contains(place) || Encloses(place, own) ||
                                      (frame.Parts.empty() && place.intersects(own))))
                    continue;
                EXPECT_FALSE(text.intersects(place)) << what << " lies on the frame " << Show(place);
                EXPECT_FALSE(own.isValid() && !label.Inside && Gap(text, place) <= Gap(text, own))
                    << what << " lies nearer to the frame " << Show(place) << " than to its own " << Show(own);
            }
            EXPECT_FALSE(own.isValid() && Gap(text, own) > kBeside)
                << what << " stands " << Gap(text, own) << " pixels off its frame " << Show(own);
        }
    }
}

// Each part's label reads as the name of its own part: nearest to it, and
// under, over or beside it rather than its neighbour.
TEST_P(PageReadability, PictureLabelsReadAsTheirOwnPart)
{
    TForm* page = Open();
    ASSERT_NE(page, nullptr);
    for (const DrawnPicture& picture : DrawnPicturesOf(page))
        for (const std::string& fault : MisreadLabels(picture.layout))
            ADD_FAILURE() << PageName(page) << ", " << picture.image->Name() << ": " << fault;
}

// No part of a drawn picture is drawn over another: the extents of any two
// parts (a chip with its pins, a mounting hole) lie apart. A silk print has
// no body; a part seen through the board is an outline that covers nothing,
// and is drawn so only under a dotted frame (a pen of 1), where the page
// marks a part on the board's underside or one not fitted. The leads round
// two chips set closer than their length may meet in the gap between them,
// but reach neither chip's body.
void ExpectBodiesApart(const TPictureLayout& layout, const std::string& where)
{
    constexpr int kLeads = 3;  // how far a chip's leads reach out of its body
    auto body = [&](const TPlacedPart& part) {
        const QRect extent = Rect(part.Place);
        return part.Part.Kind == TPartKind::Chip ? extent.adjusted(kLeads, kLeads, -kLeads, -kLeads) : extent;
    };
    auto seeThrough = [&](std::size_t p) {
        return std::find(layout.SeeThrough.begin(), layout.SeeThrough.end(), int(p)) != layout.SeeThrough.end();
    };
    for (int p : layout.SeeThrough)
        EXPECT_TRUE(std::any_of(layout.Frames.begin(), layout.Frames.end(), [&](const TPictureFrame& frame) {
            return frame.Pen == 1 && std::find(frame.Parts.begin(), frame.Parts.end(), p) != frame.Parts.end();
        })) << where << PartName(layout.Parts[std::size_t(p)]) << " is seen through the board under no dotted frame";
    for (std::size_t a = 0; a < layout.Parts.size(); ++a)
        for (std::size_t b = a + 1; b < layout.Parts.size(); ++b) {
            const TPlacedPart& one = layout.Parts[a];
            const TPlacedPart& other = layout.Parts[b];
            if (one.Part.Kind == TPartKind::Silk || other.Part.Kind == TPartKind::Silk || seeThrough(a) ||
                seeThrough(b))
                continue;
            EXPECT_FALSE(body(one).intersects(Rect(other.Place)) || body(other).intersects(Rect(one.Place)))
                << where << PartName(one) << " " << Show(Rect(one.Place)) << " is drawn over " << PartName(other)
                << " " << Show(Rect(other.Place));
        }
}

TEST_P(PageReadability, PictureBodiesLieApart)
{
    TForm* page = Open();
    ASSERT_NE(page, nullptr);
    for (const DrawnPicture& picture : DrawnPicturesOf(page))
        ExpectBodiesApart(picture.layout, PageName(page) + ", " + picture.image->Name() + ": ");
}

// A closed combo shows its longest row, a check box and a label their
// caption, whole or ended with an ellipsis (a label each line of its caption
// that it has no room for, such as a card's name after "GPIO 0:"); a label
// beside a card picture ends before the picture.
TEST_P(PageReadability, TextsShowWholeOrElided)
{
    TForm* page = Open();
    ASSERT_NE(page, nullptr);
    LongestTexts(page);
    for (int i = 0; i < page->ComponentCount(); ++i) {
        auto* control = dynamic_cast<TControl*>(page->Components(i));
        if (!control)
            continue;
        const std::string where = PageName(page) + ", " + control->Name() + ": ";
        if (QFontInfo(control->Widget()->font()).family() != "Liberation Sans")
            ADD_FAILURE() << where << "shown in " << QFontInfo(control->Widget()->font()).family().toStdString();
        if (auto* combo = dynamic_cast<TComboBox*>(control)) {
            std::string longest;
            for (int row = 0; row < combo->Items()->Count(); ++row)
                if (!combo->TextFits(combo->Items()->Strings(row)) && combo->Items()->Strings(row).size() > longest.size())
                    longest = combo->Items()->Strings(row);
            EXPECT_TRUE(longest.empty() || combo->ElidesText()) << where << "cuts \"" << longest << "\"";
        } else if (auto* box = dynamic_cast<TCheckBox*>(control)) {
            EXPECT_TRUE(box->TextFits(box->Caption()) || box->ElidesText()) << where << "cuts \"" << box->Caption() << "\"";
        } else if (auto* label = dynamic_cast<TLabel*>(control)) {
            EXPECT_TRUE(label->TextFits(label->Caption()) || label->ElidesText()) << where << "cuts \"" << label->Caption() << "\"";
            for (int j = 0; j < page->ComponentCount(); ++j) {
                auto* image = dynamic_cast<TImage*>(page->Components(j));
                TPictureLayout board;  // captions may lie on a board picture: only card pictures count
                if (image && !DrawnPictureLayout(image->Picture()->Bitmap()->ResourceName(), board) &&
                    image->Parent() == label->Parent() && image->Visible() && label->Visible() &&
                    !label->Caption().empty() && Rect(label).intersects(Rect(image)))
                    ADD_FAILURE() << where << "\"" << label->Caption() << "\" " << Show(Rect(label))
                                  << " runs under " << image->Name() << " " << Show(Rect(image));
            }
        }
    }
    // For looking at them: NORVALE_PAGE_SHOTS=<folder> saves each page so set
    // as board<id>.png.
    if (const char* shots = std::getenv("NORVALE_PAGE_SHOTS")) {
        FormMain->Show();
        QApplication::processEvents();
        FormMain->Widget()->grab().save(QString::fromStdString(Format("%s/board%03d.png", shots, GetParam())));
    }
}

// The page's own texts over a drawn picture stand out from what lies behind
// them (the panel drawn with and without the text).
TEST_P(PageReadability, TextsOverPicturesStandOut)
{
    TForm* page = Open();
    ASSERT_NE(page, nullptr);
    FormMain->Show();
    QApplication::processEvents();
    for (const DrawnPicture& picture : DrawnPicturesOf(page)) {
        TImage* image = picture.image;
        if (!image->Visible())
            continue;
        for (int j = 0; j < page->ComponentCount(); ++j) {
            auto* label = dynamic_cast<TLabel*>(page->Components(j));
            if (!label || !label->Visible() || label->Caption().empty() || label->Parent() != image->Parent() ||
                !Rect(label).intersects(Rect(image)))
                continue;
            QWidget* panel = label->Widget()->parentWidget();
            const QImage drawn = panel->grab().toImage();
            label->SetVisible(false);
            const QImage bare = panel->grab().toImage();
            label->SetVisible(true);
            const double contrast = LetterContrast(drawn, bare, Rect(label), ToQColor(label->Font().Color));
            EXPECT_GE(contrast, kLegible) << PageName(page) << ", " << label->Name() << " \"" << label->Caption()
                                          << "\" over " << image->Name() << ": contrast " << contrast << ":1";
        }
    }
}

// Every picture whose layout is known, the close-ups and the pictures a page
// draws itself among them, prints its labels inside the picture and its
// outline, off the other parts.
class DrawnPictures : public GuiTest {};

TEST_F(DrawnPictures, LabelsLieInsideThePicture)
{
    for (const std::string& name : DrawnPictureNames()) {
        TPictureLayout layout;
        ASSERT_TRUE(DrawnPictureLayout(name, layout)) << name;
        const QRect picture(0, 0, layout.Width, layout.Height);
        for (const TPictureLabel& label : layout.Labels) {
            const QRect text = Rect(label.Place);
            const std::string what = name + ": label \"" + label.Text + "\" " + Show(text);
            EXPECT_TRUE(picture.contains(text) && Rect(layout.Outline).contains(text))
                << what << " runs off the picture " << Show(picture) << " or its outline "
                << Show(Rect(layout.Outline));
            for (std::size_t p = 0; p < layout.Parts.size(); ++p) {
                if (int(p) != label.Part && layout.Parts[p].Part.Kind != TPartKind::Silk) {
                    EXPECT_FALSE(text.intersects(Rect(layout.Parts[p].Place)))
                        << what << " is covered by " << PartName(layout.Parts[p]) << " "
                        << Show(Rect(layout.Parts[p].Place));
                }
            }
        }
    }
}

// Every part's label of every picture drawn here, close-ups too, reads as its
// own part's. (A page that draws a picture itself prints its texts where it
// likes: a level beside a whole row of blocks names none of them alone.)
TEST_F(DrawnPictures, LabelsReadAsTheirOwnPart)
{
    for (const std::string& name : DrawnPictureNames()) {
        TPictureLayout layout;
        QImage drawn, bare;
        if (!DrawnPictureImages(name, drawn, bare))
            continue;
        ASSERT_TRUE(DrawnPictureLayout(name, layout)) << name;
        for (const std::string& fault : MisreadLabels(layout))
            ADD_FAILURE() << name << ": " << fault;
    }
}

// The labels of every picture drawn here stand out from what lies behind
// them: the part, the board or both.
TEST_F(DrawnPictures, LabelsStandOutFromWhatLiesBehindThem)
{
    for (const std::string& name : DrawnPictureNames()) {
        TPictureLayout layout;
        QImage drawn, bare;
        if (!DrawnPictureImages(name, drawn, bare) || !DrawnPictureLayout(name, layout))
            continue;
        for (const TPictureLabel& label : layout.Labels) {
            if (label.Text.empty())
                continue;
            // A glyph may reach a pixel past the letters' advance.
            const QColor ink((label.Colour >> 16) & 0xFF, (label.Colour >> 8) & 0xFF, label.Colour & 0xFF);
            const double contrast = LetterContrast(drawn, bare, Rect(label.Place).adjusted(-1, 0, 1, 0), ink);
            EXPECT_GE(contrast, kLegible) << name << ": label \"" << label.Text << "\" " << Show(Rect(label.Place))
                                          << ": contrast " << contrast << ":1";
        }
    }
}

// Pictures that no page shows at first (close-ups among them) keep their
// parts apart as well.
TEST_F(DrawnPictures, BodiesLieApart)
{
    for (const std::string& name : DrawnPictureNames()) {
        TPictureLayout layout;
        ASSERT_TRUE(DrawnPictureLayout(name, layout)) << name;
        ExpectBodiesApart(layout, name + ": ");
    }
}

INSTANTIATE_TEST_SUITE_P(Registered, PageReadability, ::testing::ValuesIn(RegisteredPageIds()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Board" + std::to_string(info.param); });
}  // namespace
