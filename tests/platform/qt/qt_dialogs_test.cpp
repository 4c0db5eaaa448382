#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QDialogButtonBox>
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
