// The Tressolin page with the program's own Qt dialogs (QFileDialog and
// QMessageBox under the offscreen platform): each test clicks a page button
// and answers the dialogs that open, as a user would, through their widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QKeyEvent>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "generator/boards/cyclone5/CONFIG_TRESSOLIN.h"
#include "generator/boards/cyclone5/Ui_tressolin.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/UnitMain.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Paths.h"
#include "platform/base/System.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtDialogs.h"
#include "tests/support/BoardPageFixture.h"
#include "tests/support/PageControls.h"
#include "tests/support/TestFiles.h"

namespace {
// Answers the modal dialogs that one click opens, one step per dialog and in
// order: a step runs on the next modal widget of its kind that is not the
// one the step before answered. Dialogs that no step expects, or steps whose
// dialog never comes, end in Failed() once nothing has happened for five
// seconds; every open modal dialog is then rejected so that the click ends.
class DialogSteps {
public:
    DialogSteps()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
        m_last = std::chrono::steady_clock::now();
    }

    template <class Dialog>
    DialogSteps& Then(std::function<void(Dialog*)> code)
    {
        m_steps.push_back([code](QWidget* widget) {
            auto* dialog = qobject_cast<Dialog*>(widget);
            if (dialog)
                code(dialog);
            return dialog != nullptr;
        });
        return *this;
    }
    DialogSteps& File(std::function<void(QFileDialog*)> code) { return Then<QFileDialog>(code); }
    DialogSteps& Box(std::function<void(QMessageBox*)> code) { return Then<QMessageBox>(code); }

    bool AllDone() const { return m_next == m_steps.size() && !m_failed; }
    bool Failed() const { return m_failed; }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        const bool fresh = modal && modal->isVisible() && modal != m_answered.data();
        if (fresh && m_next < m_steps.size() && m_steps[m_next](modal)) {
            m_answered = modal;
            ++m_next;
            m_last = std::chrono::steady_clock::now();
            return;
        }
        if (std::chrono::steady_clock::now() - m_last > std::chrono::seconds(5)) {
            if (fresh || m_next < m_steps.size())
                m_failed = true;
            m_last = std::chrono::steady_clock::now();
            if (modal)
                QMetaObject::invokeMethod(modal, "reject");
        }
    }

    QTimer m_timer;
    std::vector<std::function<bool(QWidget*)>> m_steps;
    std::size_t m_next = 0;
    QPointer<QWidget> m_answered;
    bool m_failed = false;
    std::chrono::steady_clock::time_point m_last;
};

// The user presses Return on a widget (the key goes on to its dialog when
// the widget leaves it).
void PressReturn(QWidget* widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(widget, &release);
}

QLineEdit* NameField(QFileDialog* dialog) { return dialog->findChild<QLineEdit*>("fileNameEdit"); }

// The user types a name (or a path) and presses Return.
void TypeAndAccept(QFileDialog* dialog, const std::string& name)
{
    QLineEdit* edit = NameField(dialog);
    edit->setText(QString::fromStdString(name));
    PressReturn(edit);
}

struct SeenBox {
    std::string text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool fitsTheScreen = false;
    bool textFits = false;
};

// Records a message box and presses its OK button.
std::function<void(QMessageBox*)> ReadAndOk(SeenBox& seen)
{
    return [&seen](QMessageBox* box) {
        seen.text = box->text().toStdString();
        seen.icon = box->icon();
        seen.fitsTheScreen = box->screen()->availableGeometry().contains(box->frameGeometry());
        // No line wider than the space the text has, and room for them all.
        auto* shown = box->findChild<QTextEdit*>("MessageText");
        seen.textFits = shown && std::ceil(shown->document()->idealWidth()) <= shown->viewport()->width() &&
                        shown->heightForWidth(shown->width()) <= shown->height();
        box->button(QMessageBox::Ok)->click();
    };
}

class PageDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureApplication();
        dir = tmp.Path();
        SetExeNameForTesting(dir + "Pinwright");
        SetAssertionThrows(true);
        SetKeyDown(VK_LCONTROL, false);
        SetDialogBackend(&qtDialogs);
        new TFormMain(nullptr);
        page = FormTressolin;
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        delete FormMain;
        SetDialogBackend(nullptr);
        SetAssertionThrows(false);
        SetExeNameForTesting("");
    }

    static void Pick(TComboBox* combo, uint8_t card)
    {
        for (int row = 0; row < 8; ++row) {
            if (kTressolinCardIds[row] == card) {
                combo->SetItemIndex(row);
                combo->Click();
                return;
            }
        }
        FAIL() << "card " << int(card) << " not offered";
    }
    std::string ProjectFolder(const std::string& name = "TRESSOLIN") const
    {
        return dir + "CodeGenerated/TRESSOLIN/" + name + "/";
    }

    TempFolder tmp;  // the program folder
    std::string dir;
    QtDialogs qtDialogs;
    TFormTressolin* page = nullptr;
};
}  // namespace

// Item: Save Setting after Generate offered the project file in the project
// folder, and Return replaced the .qpf with the settings record.
TEST_F(PageDialogs, SaveSettingAfterGenerateStartsAfreshAndAsksBeforeReplacingTheProjectFile)
{
    QString projectDir, projectName;
    SeenBox success;
    {
        DialogSteps steps;
        steps.File([&](QFileDialog* d) {
                 projectDir = d->directory().absolutePath();
                 projectName = NameField(d)->text();
                 PressReturn(NameField(d));
             })
            .Box(ReadAndOk(success));
        page->ButtonGen->Click();
        ASSERT_TRUE(steps.AllDone());
    }
    EXPECT_EQ(projectDir.toStdString() + "/", ProjectFolder());
    EXPECT_EQ(projectName.toStdString(), "TRESSOLIN.qpf");
    EXPECT_EQ(success.icon, QMessageBox::Information);
    const std::string qpf = ProjectFolder() + "TRESSOLIN.qpf";
    const std::string project = ReadFile(qpf);
    ASSERT_EQ(project.rfind("DATE = ", 0), 0u);

    // Save Setting: the settings dialog of its own, in the program folder,
    // with no name in its field. The user goes to the project folder and
    // takes the project file; the dialog asks, and Return keeps the file and
    // goes back to the dialog, which the user cancels.
    QString settingsDir, settingsName, settingsFilter, question, againName;
    bool noIsDefault = false;
    QMessageBox::Icon questionIcon = QMessageBox::NoIcon;
    {
        DialogSteps steps;
        steps.File([&](QFileDialog* d) {
                 settingsDir = d->directory().absolutePath();
                 settingsName = NameField(d)->text();
                 settingsFilter = d->selectedNameFilter();
                 d->setDirectory(QString::fromStdString(ProjectFolder()));
                 TypeAndAccept(d, "TRESSOLIN.qpf");
             })
            .Box([&](QMessageBox* box) {
                question = box->text();
                questionIcon = box->icon();
                noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
                PressReturn(box);
            })
            .File([&](QFileDialog* d) {
                againName = NameField(d)->text();
                QMetaObject::invokeMethod(d, "reject");
            });
        page->ButtonSave->Click();
        EXPECT_TRUE(steps.AllDone());
    }
    EXPECT_EQ(settingsDir.toStdString() + "/", dir);
    EXPECT_EQ(settingsName.toStdString(), "");
    EXPECT_TRUE(settingsFilter.startsWith("Board Configuration Files")) << settingsFilter.toStdString();
    EXPECT_EQ(question.toStdString(), "TRESSOLIN.qpf already exists and is not a .cfg file.\r\nDo you want to replace it?");
    EXPECT_EQ(questionIcon, QMessageBox::Warning);
    EXPECT_TRUE(noIsDefault);
    EXPECT_EQ(againName.toStdString(), "TRESSOLIN.qpf");
    EXPECT_EQ(ReadFile(qpf), project);
    EXPECT_EQ(page->Config.m_LastDir, dir);

    // Load Setting starts afresh as well.
    QString loadDir, loadName;
    {
        DialogSteps steps;
        steps.File([&](QFileDialog* d) {
            loadDir = d->directory().absolutePath();
            loadName = NameField(d)->text();
            QMetaObject::invokeMethod(d, "reject");
        });
        page->ButtonLoad->Click();
        EXPECT_TRUE(steps.AllDone());
    }
    EXPECT_EQ(loadDir.toStdString() + "/", dir);
    EXPECT_EQ(loadName.toStdString(), "");

    // A new settings file, and one of its own type over an old one: no
    // question.
    WriteFile(dir + "old.cfg", "x");
    for (const char* name : {"mine", "old.cfg"}) {
        SCOPED_TRACE(name);
        DialogSteps steps;
        steps.File([&](QFileDialog* d) { TypeAndAccept(d, name); });
        page->ButtonSave->Click();
        EXPECT_TRUE(steps.AllDone());
    }
    EXPECT_EQ(ReadFile(dir + "mine.cfg").size(), 404u);
    EXPECT_EQ(ReadFile(dir + "old.cfg").size(), 404u);

    // Yes replaces the project file: the user asked for it.
    {
        DialogSteps steps;
        steps.File([&](QFileDialog* d) { TypeAndAccept(d, qpf); })
            .Box([&](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        page->ButtonSave->Click();
        EXPECT_TRUE(steps.AllDone());
    }
    EXPECT_EQ(ReadFile(qpf).size(), 404u);
}

// Item: a file name typed in the Generate dialog gave the module its name
// unchecked. The names come from the chosen file, so its base name is checked
// as the project name is; nothing is written, no folder is left.
TEST_F(PageDialogs, AFileNameTypedInTheGenerateDialogIsCheckedAsTheProjectName)
{
    for (const char* typed : {"bad name-1.qpf", "module.qpf", "2nd.qpf"}) {
        SCOPED_TRACE(typed);
        SeenBox box;
        DialogSteps steps;
        steps.File([&](QFileDialog* d) { TypeAndAccept(d, typed); }).Box(ReadAndOk(box));
        page->ButtonGen->Click();
        EXPECT_TRUE(steps.AllDone());
        EXPECT_EQ(box.text, kBadProjectName);
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_FALSE(DirectoryExists(dir + "CodeGenerated"));
    }
    // A good name typed in the dialog names the project.
    SeenBox success;
    DialogSteps steps;
    steps.File([&](QFileDialog* d) { TypeAndAccept(d, "other_top"); }).Box(ReadAndOk(success));
    page->ButtonGen->Click();
    EXPECT_TRUE(steps.AllDone());
    EXPECT_EQ(success.icon, QMessageBox::Information);
    EXPECT_NE(ReadFile(ProjectFolder() + "other_top.v").find("module other_top(\r\n"), std::string::npos);
    EXPECT_FALSE(FileExists(ProjectFolder() + "TRESSOLIN.qpf"));
}

// Item: a Verilog keyword as project name was written as "module module(".
TEST_F(PageDialogs, AVerilogKeywordIsNoProjectName)
{
    for (const char* keyword : {"module", "wire", "always_ff", "logic"}) {
        SCOPED_TRACE(keyword);
        page->EditProjectName->SetText(keyword);
        SeenBox box;
        DialogSteps steps;
        steps.Box(ReadAndOk(box));
        page->ButtonGen->Click();
        EXPECT_TRUE(steps.AllDone()) << "no file dialog after the error box";
        EXPECT_EQ(box.text, kBadProjectName);
        EXPECT_EQ(box.icon, QMessageBox::Critical);
    }
    EXPECT_FALSE(DirectoryExists(dir + "CodeGenerated"));
}

// Item: a refused .cfg gave no sign at all.
TEST_F(PageDialogs, ARefusedSettingsFileShowsFailedToLoadSetting)
{
    TRESSOLIN_CONFIG other{};
    other.BoardId = MAINBOARD_LURVETTA;
    other.Size = sizeof other;
    WriteFile(dir + "other_board.cfg", std::string(reinterpret_cast<const char*>(&other), sizeof other));
    WriteFile(dir + "short.cfg", std::string(403, '\x18'));
    page->EditProjectName->SetText("KEPT");
    Pick(ControlOf<TComboBox>(page, "ComboBoxGpio0"), DAUGHTER_FERRISK);
    for (const char* file : {"other_board.cfg", "short.cfg"}) {
        SCOPED_TRACE(file);
        SeenBox box;
        DialogSteps steps;
        steps.File([&](QFileDialog* d) { TypeAndAccept(d, file); }).Box(ReadAndOk(box));
        page->ButtonLoad->Click();
        EXPECT_TRUE(steps.AllDone());
        EXPECT_EQ(box.text, "Failed to load setting");
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(page->EditProjectName->Text(), "KEPT");
        EXPECT_EQ(kTressolinCardIds[ControlOf<TComboBox>(page, "ComboBoxGpio0")->ItemIndex()], DAUGHTER_FERRISK);
    }
    // Cancelled: no box.
    DialogSteps steps;
    steps.File([&](QFileDialog* d) { QMetaObject::invokeMethod(d, "reject"); });
    page->ButtonLoad->Click();
    EXPECT_TRUE(steps.AllDone());
}

// Item: clashing and over-long pin names were found only after the save
// dialog, which left an empty project folder behind.
TEST_F(PageDialogs, PinNameProblemsAreFoundBeforeTheDialogAndNoEmptyFolderIsLeft)
{
    const struct {
        const char* what;
        uint8_t card0, card1;
        std::string prefix0, prefix1;
        const char* starts;
    } cases[] = {
        {"Quivvel and Quivvel2 without prefixes", DAUGHTER_QUIVVEL, DAUGHTER_QUIVVEL2, "", "",
         "Connectors GPIO_0 and GPIO_1 both have a port named "},
        {"prefixes that differ in case only", DAUGHTER_QUIVVEL, DAUGHTER_QUIVVEL, "gpio_", "GPIO_",
         "Connectors GPIO_0 and GPIO_1 both have a port named "},
        {"a prefix that makes a pin name too long", DAUGHTER_FERRISK, 0, std::string(127, 'p'), "",
         "The pin name \"ppppp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pick(ControlOf<TComboBox>(page, "ComboBoxGpio0"), c.card0);
        Pick(ControlOf<TComboBox>(page, "ComboBoxGpio1"), c.card1);
        ControlOf<TEdit>(page, "EditPrefixGpio0")->SetText(c.prefix0);
        ControlOf<TEdit>(page, "EditPrefixGpio1")->SetText(c.prefix1);
        SeenBox box;
        DialogSteps steps;
        steps.Box(ReadAndOk(box));
        page->ButtonGen->Click();
        EXPECT_TRUE(steps.AllDone()) << "no file dialog after the error box";
        EXPECT_EQ(box.text.rfind(c.starts, 0), 0u) << box.text;
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        // The box wraps the long name inside the screen.
        EXPECT_TRUE(box.fitsTheScreen);
        EXPECT_TRUE(box.textFits);
        EXPECT_FALSE(DirectoryExists(dir + "CodeGenerated"));
    }
    Pick(ControlOf<TComboBox>(page, "ComboBoxGpio0"), 0);
    Pick(ControlOf<TComboBox>(page, "ComboBoxGpio1"), 0);
    ControlOf<TEdit>(page, "EditPrefixGpio0")->SetText("");

    // Cancelled: the proposed folder is removed again.
    {
        DialogSteps steps;
        steps.File([&](QFileDialog* d) { QMetaObject::invokeMethod(d, "reject"); });
        page->ButtonGen->Click();
        EXPECT_TRUE(steps.AllDone());
        EXPECT_FALSE(DirectoryExists(dir + "CodeGenerated"));
    }
    // Generation fails in a folder the user chose: the proposed folder, left
    // empty, is removed; the chosen folder existed before and stays.
    ForceDirectories(dir + "mine/TOP.qsf");  // a folder where the settings file goes
    {
        SeenBox reason, failedFile, failed;
        DialogSteps steps;
        steps.File([&](QFileDialog* d) { TypeAndAccept(d, dir + "mine/TOP.qpf"); })
            .Box(ReadAndOk(reason))
            .Box(ReadAndOk(failedFile))
            .Box(ReadAndOk(failed));
        page->ButtonGen->Click();
        EXPECT_TRUE(steps.AllDone());
        EXPECT_EQ(failedFile.text, "Failed to create file TOP.qsf");
        EXPECT_EQ(failed.text, "Failed to generate Quartus project: TOP.qpf.");
    }
    EXPECT_FALSE(DirectoryExists(dir + "CodeGenerated"));
    EXPECT_TRUE(FileExists(dir + "mine/TOP.qpf"));
    // A project that is written keeps its folder.
    {
        DialogSteps steps;
        steps.File([&](QFileDialog* d) { PressReturn(NameField(d)); })
            .Box([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
        page->ButtonGen->Click();
        EXPECT_TRUE(steps.AllDone());
    }
    EXPECT_TRUE(FileExists(ProjectFolder() + "TRESSOLIN.htm"));
}

// Item: the success box put invisible breaks into a long folder, so the
// folder copied from it, or read out, was not the folder.
TEST_F(PageDialogs, SuccessBoxShowsALongProjectFolderAsItIs)
{
    const std::string folder = dir + std::string(90, 'f') + "/" + std::string(90, 'g') + "/";
    ForceDirectories(folder);
    SeenBox success;
    DialogSteps steps;
    steps.File([&](QFileDialog* d) { TypeAndAccept(d, folder + "TRESSOLIN.qpf"); }).Box(ReadAndOk(success));
    page->ButtonGen->Click();
    ASSERT_TRUE(steps.AllDone());
    EXPECT_EQ(success.text, kSuccess + folder);
    EXPECT_TRUE(success.fitsTheScreen);
    EXPECT_TRUE(success.textFits);
}
