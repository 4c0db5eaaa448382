// Every registered page can be read: the labels of its drawn pictures lie on
// the board, clear of every frame of the page and of the other parts, and
// its controls show their texts whole or end them with an ellipsis. A page
// registered later is covered without touching this file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QPixmap>
#include <cstdlib>
#include <QRect>
#include <string>
#include <vector>

#include "generator/core/Ui_BoardPage.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"
#include "platform/base/Format.h"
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

    // What the user sets that makes texts longest: every component ticked,
    // and on each card slot the card with the longest name.
    static void LongestTexts(TForm* page)
    {
        for (int i = 0; i < page->ComponentCount(); ++i)
            if (auto* box = dynamic_cast<TCheckBox*>(page->Components(i)); box && box->Enabled() && !box->Checked())
                box->SetChecked(true);
        auto* board = dynamic_cast<TBoardPage*>(page);
        if (!board)
            return;
        for (const TCardSlot& slot : board->Slots()) {
            if (!slot.Combo->Enabled())
                continue;
            int longest = 0;
            for (int row = 0; row < slot.Combo->Items()->Count(); ++row)
                if (slot.Combo->Items()->Strings(row).size() > slot.Combo->Items()->Strings(longest).size())
                    longest = row;
            slot.Combo->SetItemIndex(longest);
            slot.Combo->Click();
        }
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
    for (int i = 0; i < page->ComponentCount(); ++i) {
        auto* image = dynamic_cast<TImage*>(page->Components(i));
        TPictureLayout layout;
        if (!image || !DrawnPictureLayout(image->Picture()->Bitmap()->ResourceName(), layout))
            continue;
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
                EXPECT_FALSE(CrossesPen(text, place, frame->Pen().Width))
                    << what << " is crossed by frame " << frame->Name() << " " << Show(place);
            }
        }
    }
    if (dynamic_cast<TBoardPage*>(page)) {
        EXPECT_GT(pictures, 0) << PageName(page) << " shows no drawn picture";
    }
}

// A closed combo shows its longest row, a check box and a label their
// caption, whole or ended with an ellipsis; a label beside a card picture
// ends before the picture.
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

INSTANTIATE_TEST_SUITE_P(Registered, PageReadability, ::testing::ValuesIn(RegisteredPageIds()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Board" + std::to_string(info.param); });
}  // namespace
