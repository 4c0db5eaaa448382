/*
 * Checks the platform base layer: printf-style formatting, INI files, path helpers, trimming,
 * embedded resources, message and file dialogs, assertions and the key-state emulation. Dialog
 * tests run inside a ScopedDialogScript. It hands out queued answers in order and falls back to
 * each box's default when none is queued. It also logs every message box and file dialog shown, so
 * tests can inspect text, type, buttons and default. Some tests change process-wide state such as
 * the executable name, the assertion mode and key state, and set it back before they end.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Exception.h"
#include "platform/base/FileDialog.h"
#include "platform/base/Format.h"
#include "platform/base/IniFile.h"
#include "platform/base/Paths.h"
#include "platform/base/Resources.h"
#include "platform/base/System.h"
#include "platform/base/Text.h"
#include "tests/support/TestFiles.h"

TEST(Format, GrowsPastTheSmallBuffer)
{
    // The second call yields 1002 characters, more than a small fixed buffer holds, and the whole
    // string must still come back.
    EXPECT_EQ(Format("%s[%d]", "LEDR", 7), "LEDR[7]");
    std::string longText(1000, 'x');
    EXPECT_EQ(Format("<%s>", longText.c_str()), "<" + longText + ">");
}

TEST(IniFile, ReadsWritesAndFallsBackToTheDefault)
{
    TempFolder tmp;
    const std::string& dir = tmp.Path();
    TIniFile ini(dir + "P.INI");
    // Before any write the file does not exist, so the default is returned.
    EXPECT_EQ(ini.ReadInteger("Pinwright", "MainBoard", 0), 0);  // no file
    ini.WriteInteger("Pinwright", "MainBoard", 24);
    // Sections and entries are written with CRLF line ends.
    EXPECT_EQ(ReadFile(dir + "P.INI"), "[Pinwright]\r\nMainBoard=24\r\n");
    ini.WriteInteger("Other", "Key", -1);
    // Names match without regard to case, so this updates the existing entry and keeps its first
    // spelling; the new section is set off by a blank line.
    ini.WriteInteger("pinwright", "mainboard", 5);  // names ignore case
    EXPECT_EQ(ReadFile(dir + "P.INI"), "[Pinwright]\r\nMainBoard=5\r\n\r\n[Other]\r\nKey=-1\r\n");
    EXPECT_EQ(ini.ReadInteger("PINWRIGHT", "MAINBOARD", 0), 5);

    // A 0x prefix is read as hex. Trailing text, an empty value and a number too big for int all
    // give the default 77. The file uses bare LF line ends and is still read.
    struct Case { const char* text; int expected; } cases[] = {
        {"12", 12}, {"-3", -3}, {"0x1F", 31}, {"abc", 77}, {"12abc", 77}, {"", 77}, {"99999999999", 77},
    };
    for (const Case& c : cases) {
        std::ofstream(dir + "Q.INI") << "[S]\nK=" << c.text << "\n";
        EXPECT_EQ(TIniFile(dir + "Q.INI").ReadInteger("S", "K", 77), c.expected) << c.text;
    }
}

TEST(IniFile, WriteWhereNoFileCanBeMadeRaises)
{
    // A folder that cannot take the file (its "folder" is a plain file: this
    // holds for root too, which ignores permission bits).
    TempFolder tmp;
    const std::string& dir = tmp.Path();
    // A plain file named plain stands where the folder should be, so plain/P.INI can never be
    // created.
    std::ofstream(dir + "plain") << "x";
    TIniFile ini(dir + "plain/P.INI");
    EXPECT_THROW(ini.WriteInteger("Pinwright", "MainBoard", 24), EFileError);
    // After the failed write nothing is readable, so the default comes back.
    EXPECT_EQ(ini.ReadInteger("Pinwright", "MainBoard", 7), 7);
}

TEST(Paths, SplitAndChange)
{
    EXPECT_EQ(ExtractFilePath("/a/b/c.cfg"), "/a/b/");
    EXPECT_EQ(ExtractFileName("/a/b/c.cfg"), "c.cfg");
    // The dot in the folder name b.d is not taken for an extension; only the last extension is
    // returned, with its case kept.
    EXPECT_EQ(ExtractFileExt("/a/b.d/c"), "");
    EXPECT_EQ(ExtractFileExt("/a/b/c.tar.HEX"), ".HEX");
    // A name without an extension gains one; a name with one has it replaced, even when a folder
    // name holds a dot.
    EXPECT_EQ(ChangeFileExt("/a/Pinwright", ".INI"), "/a/Pinwright.INI");
    EXPECT_EQ(ChangeFileExt("/a.b/Pinwright.exe", ".INI"), "/a.b/Pinwright.INI");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/a"), "/a/");

    TempFolder tmp;
    const std::string& dir = tmp.Path();
    EXPECT_TRUE(ForceDirectories(dir + "x/y/z/"));
    EXPECT_TRUE(DirectoryExists(dir + "x/y/z"));
    // The path made is a folder, which FileExists does not report.
    EXPECT_FALSE(FileExists(dir + "x/y/z"));

    // The executable name is overridden for the test and then set back with an empty name, after
    // which the real program folder still ends in a slash.
    SetExeNameForTesting(dir + "Pinwright");
    EXPECT_EQ(ProgramFolder(), dir);
    EXPECT_EQ(IniFilePath(), dir + "Pinwright.INI");
    SetExeNameForTesting("");
    EXPECT_EQ(ProgramFolder().back(), '/');
}

TEST(Text, TrimCutsWhiteSpaceAtBothEndsOnly)
{
    // Vertical tab and form feed count as white space; the control character 0x01 does not and is
    // kept.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {" \t\r\n", ""}, {"key", "key"}, {"\t a b \r\n", "a b"}, {"\v\fx\f", "x"}, {"\x01y", "\x01y"},
    };
    for (const auto& [text, trimmed] : cases)
        EXPECT_EQ(Trim(text), trimmed) << text;
}

TEST(Resources, NamesIgnoreCaseAndMissingOnesRaise)
{
    // The lookup ignores case; the data is compared over data.size bytes, not up to a terminator.
    ResourceData data = FindResourceData(ResourceKind::RCDATA, "sample_module");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.data), data.size), "module sample; endmodule\n");
    EXPECT_TRUE(HasResource(ResourceKind::RCDATA, "SAMPLE_MODULE"));
    // The kind is part of the key: the same name under BITMAP is not found.
    EXPECT_FALSE(HasResource(ResourceKind::BITMAP, "Sample_Module"));
    EXPECT_THROW(FindResourceData(ResourceKind::RCDATA, "no_such"), EResNotFound);
}

TEST(Dialogs, ScriptAnswersAndRecords)
{
    ScopedDialogScript script;
    // Answers are used in order, one per box; once the queue is empty a box takes OK.
    script.AnswerMessage(mrNo);
    EXPECT_EQ(MessageDlg("Overwrite?", mtConfirmation, mbYes | mbNo), mrNo);
    EXPECT_EQ(MessageDlg("Done.", mtInformation, mbOK), mrOk);  // unscripted: OK
    script.AnswerFile("/tmp/x.cfg");
    FileDialogRequest request;
    request.filterIndex = 2;
    // The request's filter index comes back in the result along with the scripted file name.
    FileDialogResult result = script.RunFileDialog(request);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.fileName, "/tmp/x.cfg");
    EXPECT_EQ(result.filterIndex, 2);
    EXPECT_FALSE(script.RunFileDialog(request).ok);  // unscripted: cancelled
    // The log holds four entries, two message boxes and two file dialogs, in the order shown.
    ASSERT_EQ(script.Log().size(), 4u);
    EXPECT_EQ(script.Log()[0].type, mtConfirmation);
    EXPECT_EQ(script.MessageTexts(), (std::vector<std::string>{"Overwrite?", "Done."}));
}

TEST(Dialogs, DefaultButtonAnswersAnUnscriptedBox)
{
    ScopedDialogScript script;
    // Without a scripted answer, a box with default button mbNo answers mrNo; with no default
    // given, the answer is mrYes.
    EXPECT_EQ(MessageDlg("Replace?", mtWarning, mbYes | mbNo, mbNo), mrNo);
    EXPECT_EQ(MessageDlg("Replace?", mtWarning, mbYes | mbNo), mrYes);
    EXPECT_EQ(script.Log()[0].defaultButton, unsigned(mbNo));
    // A box given no default is logged with 0.
    EXPECT_EQ(script.Log()[1].defaultButton, 0u);
}

// A save dialog asks before it replaces a file of another type than its own
// (Save Setting over a project's .qpf); its own type, and new files, it takes
// without a question. No goes back to the dialog with the chosen name.
TEST(FileDialogs, SaveAsksBeforeReplacingAFileOfAnotherType)
{
    TempFolder dir;
    std::ofstream(dir.Path() + "TRESSOLIN.qpf") << "project";
    std::ofstream(dir.Path() + "OLD.CFG") << "old";
    std::ofstream(dir.Path() + "noext") << "x";
    ScopedDialogScript script;
    TSaveDialog dialog;
    dialog.InitialDir = dir.Path();
    dialog.Filter = "Board Configuration Files (*.cfg)|*.CFG";
    dialog.DefaultExt = "cfg";

    // No: back to the dialog, which starts with the chosen file; then cancelled.
    script.AnswerFile(dir.Path() + "TRESSOLIN.qpf");
    script.AnswerMessage(mrNo);
    // The log then holds the first file dialog, the question and the reopened file dialog. That
    // second dialog has no scripted answer, so it cancels and Execute returns false.
    EXPECT_FALSE(dialog.Execute());
    ASSERT_EQ(script.Log().size(), 3u);
    EXPECT_EQ(script.Log()[1].kind, ScriptedDialogs::Shown::Message);
    // The question names the file without its folder, along with the filter's extension.
    EXPECT_EQ(script.Log()[1].text, "TRESSOLIN.qpf already exists and is not a .cfg file.\r\nDo you want to replace it?");
    EXPECT_EQ(script.Log()[1].type, mtWarning);
    EXPECT_EQ(script.Log()[1].buttons, unsigned(mbYes | mbNo));
    EXPECT_EQ(script.Log()[1].defaultButton, unsigned(mbNo));  // Return keeps the file
    EXPECT_EQ(script.Log()[2].kind, ScriptedDialogs::Shown::FileDialog);
    EXPECT_EQ(script.Log()[2].file.fileName, dir.Path() + "TRESSOLIN.qpf");

    // Unscripted, the question takes its default: No, and the dialog cancels.
    script.Clear();
    script.AnswerFile(dir.Path() + "TRESSOLIN.qpf");
    EXPECT_FALSE(dialog.Execute());
    // The question was still asked once.
    EXPECT_EQ(script.MessageTexts().size(), 1u);

    // Yes: the file is the user's choice.
    script.Clear();
    script.AnswerFile(dir.Path() + "TRESSOLIN.qpf");
    script.AnswerMessage(mrYes);
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, dir.Path() + "TRESSOLIN.qpf");

    // A file without an extension is of another type too.
    script.Clear();
    script.AnswerFile(dir.Path() + "noext");
    // With no scripted answer the question defaults to No and the reopened dialog cancels, as in
    // the unscripted case above.
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(script.MessageTexts().size(), 1u);

    // Its own type (in any case) and new files: no question.
    script.Clear();
    // OLD.CFG exists but matches the filter's type despite its case; new.cfg and new.txt do not
    // exist, so their type does not matter.
    for (const char* name : {"OLD.CFG", "new.cfg", "new.txt"}) {
        script.AnswerFile(dir.Path() + name);
        ASSERT_TRUE(dialog.Execute()) << name;
        EXPECT_EQ(dialog.FileName, dir.Path() + name);
    }
    EXPECT_TRUE(script.MessageTexts().empty());

    // An open dialog replaces nothing and asks nothing; nor does a save
    // dialog whose filter takes every file.
    TOpenDialog open;
    open.Filter = dialog.Filter;
    open.DefaultExt = "cfg";
    script.AnswerFile(dir.Path() + "TRESSOLIN.qpf");
    EXPECT_TRUE(open.Execute());
    TSaveDialog any;
    any.Filter = "All files (*.*)|*.*";
    script.AnswerFile(dir.Path() + "TRESSOLIN.qpf");
    EXPECT_TRUE(any.Execute());
    EXPECT_TRUE(script.MessageTexts().empty());
    // The dialogs never write to the file: its content is unchanged.
    EXPECT_EQ(ReadFile(dir.Path() + "TRESSOLIN.qpf"), "project");
}

namespace {
// Counts calls so the test can see how often the asserted expression ran.
int g_calls = 0;
bool CountedFalse()
{
    ++g_calls;
    return false;
}
bool CountedTrue()
{
    ++g_calls;
    return true;
}
}  // namespace

TEST(Assertion, EvaluatesItsExpressionAndReportsTheText)
{
    ScopedDialogScript script;
    // In this mode a failed assertion throws AssertionFailure instead of ending the program; the
    // mode is global, so it is set back at the end.
    SetAssertionThrows(true);
    g_calls = 0;
    ASSERT_ALWAYS(CountedTrue());
    EXPECT_EQ(g_calls, 1);
    // The macro sits on the next line, so its reported line number is __LINE__ + 1.
    int line = __LINE__ + 1;
    EXPECT_THROW(ASSERT_ALWAYS(CountedFalse()), AssertionFailure);
    // The expression ran exactly once more: it is evaluated once whether it passes or fails.
    EXPECT_EQ(g_calls, 2);
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    // The failure is shown as a message box giving the expression text, the file name without its
    // folder, and the line.
    EXPECT_EQ(script.MessageTexts()[0], Format("Assertion failed: CountedFalse(), file base_test.cpp, line %d", line));
    SetAssertionThrows(false);
}

TEST(AssertionDeathTest, EndsTheProgramWithStatus3)
{
    // The threadsafe style runs the test binary again for the death test rather than forking the
    // current process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Without SetAssertionThrows, a failed assertion ends the process with exit code 3; the empty
    // message pattern accepts any output.
    EXPECT_EXIT(ASSERT_ALWAYS(1 + 1 == 3), ::testing::ExitedWithCode(3), "");
}

TEST(System, KeyStateTracksLeftAndRightControlApart)
{
    // A negative key state means the key is down. VK_CONTROL reads down when either side is down,
    // while the left key stays up until it is pressed itself.
    SetKeyDown(VK_RCONTROL, true);
    EXPECT_GE(GetKeyState(VK_LCONTROL), 0);
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
    SetKeyDown(VK_LCONTROL, true);
    EXPECT_LT(GetKeyState(VK_LCONTROL), 0);
    // Both keys are released so the shared key state does not carry into other tests.
    SetKeyDown(VK_LCONTROL, false);
    SetKeyDown(VK_RCONTROL, false);
    // BeepCount counts MessageBeep calls, so one call raises it by exactly one.
    unsigned before = BeepCount();
    MessageBeep(0);
    EXPECT_EQ(BeepCount(), before + 1);
}
