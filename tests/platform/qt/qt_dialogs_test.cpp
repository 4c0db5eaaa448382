#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "platform/qt/Forms.h"
#include "platform/qt/QtDialogs.h"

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
    char tmpl[] = "/tmp/qt_dialogs_XXXXXX";
    std::string dir = std::string(::mkdtemp(tmpl)) + "/";
    struct RemoveAtEnd {
        std::string path;
        ~RemoveAtEnd()
        {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } removeAtEnd{dir};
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

// A long name without blanks (a pin name of a long prefix, a file name) wraps
// inside the box, which stays within a sensible width on the screen, instead
// of running past the box's edge.
TEST(QtDialogs, MessageBoxWrapsLongNamesWithinTheScreen)
{
    EnsureApplication();
    QtDialogs dialogs;
    const std::string name = "A" + std::string(200, 'x') + "Z";
    const std::string text = "The pin name \"" + name + "\" is longer than 128 characters. Please use a shorter "
                             "prefix name.";
    struct Seen {
        QRect box, screen;
        int labelWidth = 0, labelHeight = 0, neededWidth = 0, neededHeight = 0;
        QString shown;
    } seen;
    for (bool exception : {false, true}) {
        SCOPED_TRACE(exception ? "exception display" : "message box");
        seen = Seen{};
        WhenDialog<QMessageBox>([&](QMessageBox* box) {
            auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            seen.box = box->frameGeometry();
            seen.screen = box->screen()->availableGeometry();
            seen.labelWidth = label->width();
            seen.labelHeight = label->height();
            seen.neededWidth = label->minimumSizeHint().width();
            seen.neededHeight = label->heightForWidth(label->width());
            seen.shown = label->text();
            box->button(QMessageBox::Ok)->click();
        });
        if (exception) {
            dialogs.ShowException(text);
        } else {
            MessageRequest request;
            request.type = mtError;
            request.text = text;
            EXPECT_EQ(dialogs.ShowMessage(request), mrOk);
        }
        // The whole text fits the label, the label the box, the box the
        // screen, and the box keeps to at most half a wide screen.
        EXPECT_LE(seen.neededWidth, seen.labelWidth);
        EXPECT_LE(seen.neededHeight, seen.labelHeight);
        EXPECT_TRUE(seen.screen.contains(seen.box)) << seen.box.width() << " wide";
        EXPECT_LE(seen.box.width(), 640);
        // It reads as the text: only invisible breaks are added.
        QString plain = seen.shown;
        plain.remove(QChar(0x200B));
        EXPECT_EQ(plain.toStdString(), text);
    }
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
