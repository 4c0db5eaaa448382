#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/qt/Forms.h"
#include "platform/qt/QtDialogs.h"
#include "tests/support/TestFiles.h"

namespace {
// Runs code on the next modal Qt dialog once it is open.
template <class Dialog>
void WhenDialog(std::function<void(Dialog*)> code)
{
    QTimer::singleShot(0, [code] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog)
            code(dialog);
        else
            WhenDialog<Dialog>(code);
    });
}

}  // namespace

TEST(QtDialogs, MessageBoxShowsTheButtonsAndAnswersTheModalResult)
{
    EnsureApplication();
    QtDialogs dialogs;
    QString title, text;
    int buttons = 0;
    WhenDialog<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        buttons = static_cast<int>(box->buttons().size());
        box->button(QMessageBox::No)->click();
    });
    MessageRequest request;
    request.type = mtConfirmation;
    request.text = "Overwrite?";
    request.buttons = mbYes | mbNo;
    EXPECT_EQ(dialogs.ShowMessage(request), mrNo);
    EXPECT_EQ(title, "Confirm");
    EXPECT_EQ(text, "Overwrite?");
    EXPECT_EQ(buttons, 2);
}

TEST(QtDialogs, SaveDialogStartsInTheFolderAndAddsTheDefaultExtension)
{
    EnsureApplication();
    const TempFolder folder;
    const std::string& dir = folder.Path();
    std::ofstream(dir + "OLD.CFG") << "x";
    QtDialogs dialogs;
    QString startDir;
    WhenDialog<QFileDialog>([&](QFileDialog* dialog) {
        startDir = dialog->directory().absolutePath();
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText("settings");
        QMetaObject::invokeMethod(dialog, "accept");
    });
    FileDialogRequest request;
    request.save = true;
    request.initialDir = dir;
    request.filter = "Board Configuration Files (*.cfg)|*.CFG";
    request.defaultExt = "cfg";
    FileDialogResult result = dialogs.RunFileDialog(request);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(startDir.toStdString() + "/", dir);
    EXPECT_EQ(result.fileName, dir + "settings.cfg");
    EXPECT_EQ(result.filterIndex, 1);
}

namespace {
// What a message box showed: its geometry, its text and where it shows it.
struct ShownBox {
    QRect box, screen;
    int textWidth = 0, textHeight = 0, neededWidth = 0, neededHeight = 0;
    QString text, shown;
    QFont font;
};

ShownBox Seen(QMessageBox* box)
{
    ShownBox seen;
    auto* shown = box->findChild<QTextEdit*>("MessageText");
    seen.box = box->frameGeometry();
    seen.screen = box->screen()->availableGeometry();
    seen.text = box->text();
    if (!shown)
        return seen;
    // The text's place within the box, at most.
    seen.textWidth = std::min(shown->viewport()->width(), box->width() - shown->x());
    seen.textHeight = shown->height();
    // As laid out in the box: its widest line, and its height at the width.
    seen.neededWidth = static_cast<int>(std::ceil(shown->document()->idealWidth()));
    seen.neededHeight = shown->heightForWidth(shown->width());
    seen.shown = shown->toPlainText();
    seen.font = shown->font();
    return seen;
}

// Shows the text in a message box (or the exception display) and returns
// what the box showed.
ShownBox Show(const std::string& text, bool exception = false)
{
    QtDialogs dialogs;
    ShownBox seen;
    WhenDialog<QMessageBox>([&](QMessageBox* box) {
        QTest::qWait(100);  // as the box stands once it has settled
        seen = Seen(box);
        box->button(QMessageBox::Ok)->click();
    });
    if (exception) {
        dialogs.ShowException(text);
    } else {
        MessageRequest request;
        request.type = mtInformation;
        request.text = text;
        dialogs.ShowMessage(request);
    }
    return seen;
}

// The text as a text document gives it back: its line breaks as "\n".
std::string Lines(std::string text)
{
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.replace(at, 2, "\n");
    return text;
}
}  // namespace

// A long name without blanks (a pin name of a long prefix, a folder) wraps
// inside the box, which stays on the screen, and the text stays the text:
// copied from the box or read out, it is what was given.
TEST(QtDialogs, MessageBoxWrapsLongNamesWithoutChangingThem)
{
    EnsureApplication();
    const std::string name = "A" + std::string(200, 'x') + "Z";
    const std::string folder = "/tmp/" + std::string(150, 'p') + "/" + std::string(150, 'q') + "/";
    const struct {
        const char* what;
        std::string text;
        bool exception;
    } cases[] = {
        {"a pin name", "The pin name \"" + name + "\" is longer than 128 characters. Please use a shorter prefix name.",
         false},
        {"the same in the exception display", "The pin name \"" + name + "\" is too long", true},
        {"a folder wider than the screen",
         "Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n" + folder, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShownBox seen = Show(c.text, c.exception);
        const std::string expected = c.exception ? c.text + "." : c.text;
        EXPECT_EQ(seen.text.toStdString(), expected);
        EXPECT_EQ(seen.shown.toStdString(), Lines(expected));
        EXPECT_TRUE(seen.screen.contains(seen.box)) << seen.box.width() << " wide";
        // The whole text fits: no line is wider than the space it has (the
        // long run breaks), it takes as many lines as that needs, and they
        // all have room.
        EXPECT_LE(seen.neededWidth, seen.textWidth);
        const QFontMetrics metrics(seen.font);
        const int runWidth = std::max(metrics.horizontalAdvance(QString::fromStdString(name)),
                                      metrics.horizontalAdvance(QString::fromStdString(folder)) / 2);
        EXPECT_GE(seen.neededHeight, runWidth / seen.textWidth * metrics.lineSpacing());
        EXPECT_LE(seen.neededHeight, seen.textHeight);
    }
}

// A text that holds its own line breaks keeps its lines whole: the box is as
// wide as its longest line, so no end of a line stands alone.
TEST(QtDialogs, MessageBoxIsAsWideAsTheLongestOfTheTextsOwnLines)
{
    EnsureApplication();
    const std::string text =
        "Connector GPIO-0 holds a card that needs its own settings.\r\n"
        "To prevent any errors while compiling your Quartus project, either comment out the\r\n"
        "unused ports in the top-level module or set the card's pins by hand.";
    const ShownBox seen = Show(text);
    EXPECT_EQ(seen.text.toStdString(), text);
    const QFontMetrics metrics(seen.font);
    for (const QString& line : QString::fromStdString(text).split("\r\n"))
        EXPECT_LE(metrics.horizontalAdvance(line), seen.textWidth) << line.toStdString();
    // Three lines, none wrapped.
    EXPECT_LE(seen.neededHeight, 3 * metrics.lineSpacing() + metrics.lineSpacing() / 2);
    EXPECT_TRUE(seen.screen.contains(seen.box));
}

TEST(QtDialogs, ShortTextsAreShownAsTheyAre)
{
    EnsureApplication();
    QtDialogs dialogs;
    QString shown;
    WhenDialog<QMessageBox>([&](QMessageBox* box) {
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    MessageRequest request;
    request.text = "Connectors GPIO_0 and GPIO_1 both have a port named QUIVVEL_LED[0].";
    dialogs.ShowMessage(request);
    EXPECT_EQ(shown.toStdString(), request.text);
}

TEST(QtDialogs, ReturnPressesTheDefaultButton)
{
    EnsureApplication();
    QtDialogs dialogs;
    bool noIsDefault = false;
    WhenDialog<QMessageBox>([&](QMessageBox* box) {
        noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        QTest::keyClick(box, Qt::Key_Return);
    });
    MessageRequest request;
    request.type = mtWarning;
    request.text = "Replace?";
    request.buttons = mbYes | mbNo;
    request.defaultButton = mbNo;
    EXPECT_EQ(dialogs.ShowMessage(request), mrNo);
    EXPECT_TRUE(noIsDefault);
}

// "*.*" takes every file, as on the system the filters come from: one
// without an extension too.
TEST(QtDialogs, AllFilesFilterShowsFilesWithoutAnExtension)
{
    EnsureApplication();
    const TempFolder folder;
    const std::string& dir = folder.Path();
    std::ofstream(dir + "README") << "x";
    std::ofstream(dir + "a.cfg") << "x";
    QtDialogs dialogs;
    QStringList listed;
    WhenDialog<QFileDialog>([&](QFileDialog* dialog) {
        auto* view = dialog->findChild<QListView*>("listView");
        // The folder is read in the background.
        for (int wait = 0; wait < 200 && view->model()->rowCount(view->rootIndex()) < 2; ++wait)
            QTest::qWait(10);
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row) {
            const QModelIndex index = view->model()->index(row, 0, root);
            if (index.flags() & Qt::ItemIsEnabled)
                listed << index.data().toString();
        }
        dialog->reject();
    });
    FileDialogRequest request;
    request.initialDir = dir;
    request.filter = "Board Configuration Files (*.cfg)|*.CFG|All (*.*)|*.*";
    request.filterIndex = 2;
    EXPECT_FALSE(dialogs.RunFileDialog(request).ok);
    listed.sort();
    EXPECT_EQ(listed, QStringList({"README", "a.cfg"}));
    EXPECT_EQ(QtNameFilters(request.filter), QStringList({"Board Configuration Files (*.[cC][fF][gG])", "All (*)"}));
}
