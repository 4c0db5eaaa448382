/*
 * Checks TFormMain from start to exit: which board it opens, where it places and sizes itself
 * around the page, when the INI file is read and written, how "Change Main Board" reaches the
 * selector, and how closing saves the page. The constructor sets the global FormMain, and deleting
 * the form writes the INI and sets FormMain back to null. In the all-boards build the selector
 * runs inside the constructor.
 */
#include <sys/stat.h>

#include <QCloseEvent>
#include <QCoreApplication>

#include "generator/core/Ui_selector.h"
#include "platform/base/Format.h"
#include "tests/support/MainFormFixture.h"

namespace {
class MainForm : public GuiTest {
protected:
    void TearDown() override
    {
        // Tests that delete FormMain themselves leave it null (see the check after the first
        // delete), and deleting a null pointer does nothing, so this line does no harm for them.
        delete FormMain;  // pages deleted, INI written
        GuiTest::TearDown();
    }
};
}  // namespace

TEST_F(MainForm, WithoutIniFileOpensTheStartBoardAndWritesItAtExit)
{
    RegisterTestPage(24);
    // The result is not kept; the constructor stores the form in the global FormMain, which the
    // next line checks.
    new TFormMain(nullptr);
    ASSERT_NE(FormMain, nullptr);
    EXPECT_EQ(FormMain->CurrentBoardId(), 24);
    TForm* page = FormMain->OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Parent(), FormMain);
    EXPECT_EQ(page->Widget()->pos(), QPoint(0, 0));
    EXPECT_EQ(FormMain->ClientWidth(), 300);
    EXPECT_EQ(FormMain->ClientHeight(), 200);
    // The window is centred on its client size: with a 1920-wide screen, Left is (1920 - 300) / 2
    // = 810.
    EXPECT_EQ(FormMain->Left(), (Screen->Width() - 300) / 2);
    EXPECT_EQ(FormMain->Top(), (Screen->Height() - 200) / 2);
    EXPECT_EQ(FormMain->Caption(), "Test Page");  // the page used FormMain while being built
    // Starting up does not create the INI file; it first appears when the form is deleted.
    EXPECT_FALSE(FileExists(dir + "Pinwright.INI"));
    delete FormMain;
    EXPECT_EQ(FormMain, nullptr);
    EXPECT_EQ(IniText(), "[Pinwright]\r\nMainBoard=24\r\n");
    EXPECT_TRUE(script->Log().empty());
}

TEST_F(MainForm, IniNamingAnotherBoardStillOpensTheStartBoard)
{
    RegisterTestPage(24);
    RegisterTestPage(5);
    // The INI names board 5, but board 24 is still opened, and at exit the file is rewritten with
    // 24.
    std::ofstream(dir + "Pinwright.INI") << "[Pinwright]\r\nMainBoard=5\r\n";
    new TFormMain(nullptr);
    EXPECT_EQ(FormMain->CurrentBoardId(), 24);
    delete FormMain;
    EXPECT_EQ(IniText(), "[Pinwright]\r\nMainBoard=24\r\n");
}

TEST_F(MainForm, IniThatCannotBeWrittenIsIgnoredSilently)
{
    RegisterTestPage(24);
    // The INI path is a folder: nothing can be read or written there.
    ::mkdir((dir + "Pinwright.INI").c_str(), 0777);
    new TFormMain(nullptr);
    delete FormMain;
    // The folder is still there after exit, and the failed write raises no error.
    EXPECT_TRUE(DirectoryExists(dir + "Pinwright.INI"));
    // The program's folder is a plain file.
    std::ofstream(dir + "plain") << "unchanged";
    // The program path lies inside a plain file, so no INI can be written beside it. The file's
    // text has to stay "unchanged".
    SetExeNameForTesting(dir + "plain/Pinwright");
    new TFormMain(nullptr);
    delete FormMain;
    std::ifstream in(dir + "plain");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "unchanged");
    EXPECT_TRUE(script->Log().empty());
}

TEST_F(MainForm, StartBoardWithoutAPageLeavesTheWindowEmpty)
{
    // Board 24 has no page. The form keeps its own 433 by 210 client size and its default caption.
    RegisterTestPage(24, false);
    new TFormMain(nullptr);
    EXPECT_EQ(FormMain->OpenPage(), nullptr);
    EXPECT_EQ(FormMain->ClientWidth(), 433);
    EXPECT_EQ(FormMain->ClientHeight(), 210);
    EXPECT_EQ(FormMain->Caption(), "Pinwright");
    EXPECT_TRUE(script->Log().empty());
}

TEST_F(MainForm, OpeningABoardWithoutAPageIsTheAssertion)
{
    RegisterTestPage(24);
    RegisterTestPage(9, false);
    new TFormMain(nullptr);
    try {
        FormMain->OpenBoard(9);
        FAIL() << "no assertion";
    } catch (const AssertionFailure& failure) {
        // rfind with position 0 is a prefix test: the message must start with the UnitMain.cpp
        // assertion text, whatever line number follows.
        EXPECT_EQ(std::string(failure.what()).rfind("Assertion failed: 0, file UnitMain.cpp, line ", 0), 0u) << failure.what();
    }
    EXPECT_THROW(FormMain->OpenBoard(42), AssertionFailure);  // an id of no board at all
}

TEST_F(MainForm, ChangeMainBoardRunsTheSelectorAfterThePageHandlerReturned)
{
    RegisterTestPage(24);
    new TFormMain(nullptr);
    auto* page = static_cast<TFormTestPage*>(FormMain->OpenPage());
    int selectorsDuringHandler = -1;
    // Wraps the page's own handler and records whether a modal form is active as soon as that
    // handler returns. The expected 0 shows the selector is not opened inside the click.
    page->ButtonMainBoardSelect->OnClick = [&](TObject* sender) {
        page->ButtonMainBoardSelectClick(sender);
        selectorsDuringHandler = ActiveModalForm() != nullptr;
    };
    std::vector<std::string> rows;
    WhenModal([&](TForm* modal) {
        auto* selector = static_cast<TFormBoardSelector*>(modal);
        for (int i = 0; i < selector->ListBoxMainBoard->Items()->Count(); ++i)
            rows.push_back(selector->ListBoxMainBoard->Items()->Strings(i));
        EXPECT_TRUE(selector->ButtonCancel->Enabled());
        selector->ButtonOK->Click();
    });
    page->ButtonMainBoardSelect->Click();
    EXPECT_EQ(selectorsDuringHandler, 0);
    // The selector only runs while messages are processed here, after the click handler has
    // returned.
    Application->ProcessMessages();
    EXPECT_EQ(rows, std::vector<std::string>{"Tressolin Board"});
    // The same board chosen again: a new page replaces the old one.
    EXPECT_EQ(TFormTestPage::created, 2);
    EXPECT_NE(FormMain->OpenPage(), nullptr);
    EXPECT_FALSE(FileExists(dir + "Pinwright.INI"));  // not written on a switch
}

TEST_F(MainForm, CancelledSelectorKeepsThePage)
{
    RegisterTestPage(24);
    new TFormMain(nullptr);
    TForm* page = FormMain->OpenPage();
    WhenModal([](TForm* modal) { static_cast<TFormBoardSelector*>(modal)->ButtonCancel->Click(); });
    // Posting WM_USER + 1 opens the selector once messages are processed. Cancelling it must keep
    // the page object, the board and the page count as they were.
    PostMessage(FormMain->Handle(), WM_USER + 1, 0, 0);
    Application->ProcessMessages();
    EXPECT_EQ(FormMain->OpenPage(), page);
    EXPECT_EQ(FormMain->CurrentBoardId(), 24);
    EXPECT_EQ(TFormTestPage::created, 1);
}

TEST_F(MainForm, CloseBoxClosesThePageFirstLikeExit)
{
    RegisterTestPage(24);
    new TFormMain(nullptr);
    FormMain->Show();
    QCloseEvent close;  // the main window's close box
    // A close event on the main window, standing in for its close box, must save the page once.
    QCoreApplication::sendEvent(FormMain->Widget(), &close);
    EXPECT_EQ(TFormTestPage::saved, 1);

    // Exit closes the page itself; the main form does not close it again.
    delete FormMain;
    new TFormMain(nullptr);
    FormMain->Show();
    // Exit on the page saves it and closes the form. The count rises to 2, not 3, so the page is
    // not closed a second time.
    static_cast<TFormTestPage*>(FormMain->OpenPage())->ButtonExit->Click();
    EXPECT_EQ(TFormTestPage::saved, 2);
}

TEST_F(MainForm, PageLargerThanTheScreenIsPlacedAtNegativeCoordinates)
{
    RegisterTestPage(24);
    TFormTestPage::width = Screen->Width() + 101;
    TFormTestPage::height = Screen->Height() + 51;
    new TFormMain(nullptr);
    EXPECT_EQ(FormMain->Left(), -50);  // -101 / 2 rounds toward zero
    // (Height - (Height + 51)) / 2 = -51 / 2, and integer division truncates this to -25.
    EXPECT_EQ(FormMain->Top(), -25);
}

TEST_F(MainForm, AllBoardsBuildStartsWithTheSelectorAndWritesTheChoiceAtOnce)
{
    SetBoardOffer(BoardOffer::All);
    RegisterTestPage(7);
    RegisterTestPage(24);
    std::ofstream(dir + "Pinwright.INI") << "[Pinwright]\r\nMainBoard=24\r\n";
    uint8_t preselected = 0;
    bool cancelEnabled = true;
    WhenModal([&](TForm* modal) {
        auto* selector = static_cast<TFormBoardSelector*>(modal);
        // Board 7 is preselected even though the INI names 24.
        preselected = selector->GetSelectedBoardId();
        cancelEnabled = selector->ButtonCancel->Enabled();
        selector->ButtonOK->Click();
    });
    new TFormMain(nullptr);
    EXPECT_EQ(preselected, 7);
    EXPECT_FALSE(cancelEnabled);
    EXPECT_EQ(FormMain->CurrentBoardId(), 7);
    EXPECT_NE(FormMain->OpenPage(), nullptr);
    // The choice is already in the INI before the form is deleted, unlike a board change on a
    // running form.
    EXPECT_EQ(IniText(), "[Pinwright]\r\nMainBoard=7\r\n");
}
