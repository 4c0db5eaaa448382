/*
 * Checks the board selector dialog: its fixed layout, the rows it lists in the delivered build and
 * in the all-boards build, the picture it shows for the selected row, and how it is ended with the
 * mouse, the keyboard and the buttons. Rows reads the list's texts, and List gives the underlying
 * QListWidget so QTest can send keys and clicks to it. Modal tests queue their actions with
 * WhenModal before calling ShowModal.
 */
#include <QCloseEvent>
#include <QListWidget>
#include <QTest>
#include <set>

#include "generator/core/Ui_selector.h"
#include "platform/qt/Graphics.h"
#include "tests/support/MainFormFixture.h"

namespace {
class Selector : public GuiTest {
protected:
    // Reads each row's text in list order.
    std::vector<std::string> Rows(TFormBoardSelector& selector)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < selector.ListBoxMainBoard->Items()->Count(); ++i)
            rows.push_back(selector.ListBoxMainBoard->Items()->Strings(i));
        return rows;
    }
    QListWidget* List(TFormBoardSelector& selector)
    {
        // The list box is backed by a QListWidget; the cast relies on this so QTest can drive the
        // list directly.
        return static_cast<QListWidget*>(selector.ListBoxMainBoard->Widget());
    }
};
}  // namespace

TEST_F(Selector, LayoutOfTheDialog)
{
    TFormBoardSelector selector(nullptr);
    EXPECT_EQ(selector.Caption(), "FPGA Main Board Selector");
    EXPECT_EQ(selector.ClientWidth(), 770);
    EXPECT_EQ(selector.ClientHeight(), 342);
    // Geometry is given as x, y, width and height in client coordinates.
    EXPECT_EQ(selector.ListBoxMainBoard->Widget()->geometry(), QRect(14, 16, 321, 265));
    EXPECT_EQ(selector.ButtonOK->Widget()->geometry(), QRect(16, 295, 150, 35));
    EXPECT_EQ(selector.ButtonCancel->Widget()->geometry(), QRect(184, 295, 150, 35));
    EXPECT_EQ(selector.PanelImage->Widget()->geometry(), QRect(344, 16, 417, 320));
    EXPECT_EQ(selector.ImageBoard->Parent(), selector.PanelImage);
    EXPECT_EQ(selector.ListBoxMainBoard->ItemHeight(), 20);
    EXPECT_EQ(selector.ListBoxMainBoard->Cursor(), crHandPoint);
    EXPECT_EQ(selector.BorderIcons(), 0u);  // no close box
}

TEST_F(Selector, DeliveredBuildListsTheTressolinBoardAlone)
{
    TFormBoardSelector selector(nullptr);
    EXPECT_EQ(Rows(selector), std::vector<std::string>{"Tressolin Board"});
    EXPECT_EQ(selector.ListBoxMainBoard->ItemIndex(), 0);
    // The only row in the delivered build belongs to board id 24.
    EXPECT_EQ(selector.GetSelectedBoardId(), 24);
    // The picture is centred in its panel.
    TPicture* picture = selector.ImageBoard->Picture();
    ASSERT_GT(picture->Width(), 0);
    EXPECT_EQ(selector.ImageBoard->Width(), picture->Width());
    // The picture is centred in the 417 by 320 panel: a 400-wide picture sits at Left (417 - 400)
    // / 2 = 8.
    EXPECT_EQ(selector.ImageBoard->Left(), (417 - picture->Width()) / 2);
    EXPECT_EQ(selector.ImageBoard->Top(), (320 - picture->Height()) / 2);
    // An id without a row changes nothing.
    selector.SelectBoardId(7);
    EXPECT_EQ(selector.ListBoxMainBoard->ItemIndex(), 0);
    EXPECT_EQ(selector.GetSelectedBoardId(), 24);
}

TEST_F(Selector, AllBoardsBuildListsEveryBoardInIdOrderWithItsPicture)
{
    SetBoardOffer(BoardOffer::All);
    TFormBoardSelector selector(nullptr);
    std::vector<std::string> rows = Rows(selector);
    ASSERT_EQ(rows.size(), 29u);
    EXPECT_EQ(rows.front(), "Kelmora FPGA Board");
    EXPECT_EQ(rows[23], "Tressolin Board");
    EXPECT_EQ(rows[24], "Querrith");
    EXPECT_EQ(std::vector<std::string>(rows.end() - 3, rows.end()),
              (std::vector<std::string>{"Sorvilan Board", "Nevilot FPGA Board", "Kravenau FPGA Board"}));
    int previous = 0;
    std::set<QByteArray> pictures;  // different drawings
    // Walks every row. Ids must rise strictly from row to row, each picture must fit the panel,
    // and each picture's raw pixel bytes go into a set to count the distinct drawings.
    for (int row = 0; row < 29; ++row) {
        selector.ListBoxMainBoard->SetItemIndex(row);
        int id = selector.GetSelectedBoardId();
        EXPECT_GT(id, previous);
        previous = id;
        // ShowBoardImage is called directly after SetItemIndex, and it must not throw for any of
        // the 29 boards.
        ASSERT_NO_THROW(selector.ShowBoardImage()) << id;
        const QImage& image = selector.ImageBoard->Picture()->Bitmap()->Image();
        EXPECT_LE(image.width(), 417);
        EXPECT_LE(image.height(), 320);
        pictures.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    // Boards 12 and 15 share a picture, 16 and 17 too: 29 rows, 27 different
    // pictures.
    EXPECT_EQ(pictures.size(), 27u);

    selector.SelectBoardId(100);
    // Id 100 is on row 27, the second-to-last row.
    EXPECT_EQ(selector.ListBoxMainBoard->ItemIndex(), 27);
    selector.SelectBoardId(77);  // no such row
    // Id 77 has no row, so the previous selection stays.
    EXPECT_EQ(selector.ListBoxMainBoard->ItemIndex(), 27);
}

TEST_F(Selector, KeyboardMovesShowThePictureOfTheNewRow)
{
    SetBoardOffer(BoardOffer::All);
    TFormBoardSelector selector(nullptr);
    selector.Show();
    QImage before = selector.ImageBoard->Picture()->Bitmap()->Image();
    List(selector)->setFocus();
    // Down from row 0 selects row 1, board id 2, and the picture must change with it.
    QTest::keyClick(List(selector), Qt::Key_Down);
    EXPECT_EQ(selector.GetSelectedBoardId(), 2);
    EXPECT_NE(selector.ImageBoard->Picture()->Bitmap()->Image(), before);
}

TEST_F(Selector, DoubleClickEndsWithOkAndThatRow)
{
    SetBoardOffer(BoardOffer::All);
    TFormBoardSelector selector(nullptr);
    WhenModal([this](TForm* modal) {
        QListWidget* list = List(*static_cast<TFormBoardSelector*>(modal));
        // Double-clicks the centre of the fourth row (index 3). That ends the dialog with mrOk,
        // and the selected id is 4.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
    });
    EXPECT_EQ(selector.ShowModal(), mrOk);
    EXPECT_EQ(selector.GetSelectedBoardId(), 4);
}

TEST_F(Selector, WithCancelDisabledOnlyOkEndsTheDialog)
{
    SetBoardOffer(BoardOffer::All);
    TFormBoardSelector selector(nullptr);
    selector.ButtonCancel->SetEnabled(false);
    bool stillOpen = false;
    WhenModal([&](TForm* modal) {
        auto* dialog = static_cast<TFormBoardSelector*>(modal);
        // Escape on the dialog, Escape on the list, a close event and a click on the disabled
        // Cancel button all follow, and none of them may end the dialog.
        QTest::keyClick(dialog->Widget(), Qt::Key_Escape);
        QTest::keyClick(List(*dialog), Qt::Key_Escape);
        QCloseEvent close;
        QCoreApplication::sendEvent(dialog->Widget(), &close);
        QTest::mouseClick(dialog->ButtonCancel->Widget(), Qt::LeftButton);
        QCoreApplication::processEvents();
        // The dialog must still be the active modal form and still be visible, after processEvents
        // has had a chance to close it.
        stillOpen = ActiveModalForm() == dialog && dialog->Widget()->isVisible();
        QTest::mouseClick(dialog->ButtonOK->Widget(), Qt::LeftButton);
    });
    EXPECT_EQ(selector.ShowModal(), mrOk);
    EXPECT_TRUE(stillOpen);
}

TEST_F(Selector, CancelEndsWithCancel)
{
    TFormBoardSelector selector(nullptr);
    WhenModal([](TForm* modal) { QTest::mouseClick(static_cast<TFormBoardSelector*>(modal)->ButtonCancel->Widget(), Qt::LeftButton); });
    EXPECT_EQ(selector.ShowModal(), mrCancel);
}

// Opened on a board, the selector shows that row and draws no other picture.
TEST_F(Selector, OpensOnTheGivenBoardAndDrawsOnlyItsPicture)
{
    SetBoardOffer(BoardOffer::All);
    // Building one selector registers the pictures, so the registration below replaces the Kelmora
    // picture with one that counts its drawings.
    TFormBoardSelector first(nullptr);  // the pictures are registered
    EXPECT_EQ(first.GetSelectedBoardId(), 1);
    // The counter is static, so the lambda can use it without capturing it. It is reset to 0
    // before the selector being measured is built.
    static int drawn = 0;
    const QImage kelmora = LoadResourceImage("KELMORA_400_BITMAP");
    RegisterPicture("KELMORA_400_BITMAP", [kelmora] {
        ++drawn;
        return kelmora;
    });
    drawn = 0;
    TFormBoardSelector selector(nullptr, 24);
    EXPECT_EQ(selector.GetSelectedBoardId(), 24);
    // Opened on board 24, it shows the Tressolin picture, and the counter stays at 0 because the
    // first row's picture is never drawn.
    EXPECT_EQ(selector.ImageBoard->Picture()->Bitmap()->Image(), LoadResourceImage("TRESSOLIN_BITMAP"));
    EXPECT_EQ(drawn, 0);
    // Id 77 has no row, so the selector falls back to row 0, board 1, and draws Kelmora exactly
    // once.
    TFormBoardSelector unknown(nullptr, 77);  // no such row: the first
    EXPECT_EQ(unknown.GetSelectedBoardId(), 1);
    EXPECT_EQ(drawn, 1);
}
