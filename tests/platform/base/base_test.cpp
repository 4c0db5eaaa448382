#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"
#include "platform/base/IniFile.h"
#include "platform/base/Paths.h"
#include "platform/base/Resources.h"
#include "platform/base/System.h"
#include "platform/base/Text.h"

namespace {
// A fresh folder below /tmp (Path ends in '/'), removed with everything in it
// at the end.
class TempDir {
public:
    TempDir()
    {
        char tmpl[] = "/tmp/platform_test_XXXXXX";
        m_path = std::string(::mkdtemp(tmpl)) + "/";
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

TEST(Format, GrowsPastTheSmallBuffer)
{
    EXPECT_EQ(Format("%s[%d]", "LEDR", 7), "LEDR[7]");
    std::string longText(1000, 'x');
    EXPECT_EQ(Format("<%s>", longText.c_str()), "<" + longText + ">");
}

TEST(IniFile, ReadsWritesAndFallsBackToTheDefault)
{
    TempDir tmp;
    const std::string& dir = tmp.Path();
    TIniFile ini(dir + "P.INI");
    EXPECT_EQ(ini.ReadInteger("Pinwright", "MainBoard", 0), 0);  // no file
    ini.WriteInteger("Pinwright", "MainBoard", 24);
    EXPECT_EQ(ReadAll(dir + "P.INI"), "[Pinwright]\r\nMainBoard=24\r\n");
    ini.WriteInteger("Other", "Key", -1);
    ini.WriteInteger("pinwright", "mainboard", 5);  // names ignore case
    EXPECT_EQ(ReadAll(dir + "P.INI"), "[Pinwright]\r\nMainBoard=5\r\n\r\n[Other]\r\nKey=-1\r\n");
    EXPECT_EQ(ini.ReadInteger("PINWRIGHT", "MAINBOARD", 0), 5);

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
    TempDir tmp;
    const std::string& dir = tmp.Path();
    std::ofstream(dir + "plain") << "x";
    TIniFile ini(dir + "plain/P.INI");
    EXPECT_THROW(ini.WriteInteger("Pinwright", "MainBoard", 24), EFileError);
    EXPECT_EQ(ini.ReadInteger("Pinwright", "MainBoard", 7), 7);
}

TEST(Paths, SplitAndChange)
{
    EXPECT_EQ(ExtractFilePath("/a/b/c.cfg"), "/a/b/");
    EXPECT_EQ(ExtractFileName("/a/b/c.cfg"), "c.cfg");
    EXPECT_EQ(ExtractFileExt("/a/b.d/c"), "");
    EXPECT_EQ(ExtractFileExt("/a/b/c.tar.HEX"), ".HEX");
    EXPECT_EQ(ChangeFileExt("/a/Pinwright", ".INI"), "/a/Pinwright.INI");
    EXPECT_EQ(ChangeFileExt("/a.b/Pinwright.exe", ".INI"), "/a.b/Pinwright.INI");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/a"), "/a/");

    TempDir tmp;
    const std::string& dir = tmp.Path();
    EXPECT_TRUE(ForceDirectories(dir + "x/y/z/"));
    EXPECT_TRUE(DirectoryExists(dir + "x/y/z"));
    EXPECT_FALSE(FileExists(dir + "x/y/z"));

    SetExeNameForTesting(dir + "Pinwright");
    EXPECT_EQ(ProgramFolder(), dir);
    EXPECT_EQ(IniFilePath(), dir + "Pinwright.INI");
    SetExeNameForTesting("");
    EXPECT_EQ(ProgramFolder().back(), '/');
}

TEST(Text, TrimCutsWhiteSpaceAtBothEndsOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {" \t\r\n", ""}, {"key", "key"}, {"\t a b \r\n", "a b"}, {"\v\fx\f", "x"}, {"\x01y", "\x01y"},
    };
    for (const auto& [text, trimmed] : cases)
        EXPECT_EQ(Trim(text), trimmed) << text;
}

TEST(Resources, NamesIgnoreCaseAndMissingOnesRaise)
{
    ResourceData data = FindResourceData(ResourceKind::RCDATA, "sample_module");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.data), data.size), "module sample; endmodule\n");
    EXPECT_TRUE(HasResource(ResourceKind::RCDATA, "SAMPLE_MODULE"));
    EXPECT_FALSE(HasResource(ResourceKind::BITMAP, "Sample_Module"));
    EXPECT_THROW(FindResourceData(ResourceKind::RCDATA, "no_such"), EResNotFound);
}

TEST(Dialogs, ScriptAnswersAndRecords)
{
    ScopedDialogScript script;
    script.AnswerMessage(mrNo);
    EXPECT_EQ(MessageDlg("Overwrite?", mtConfirmation, mbYes | mbNo), mrNo);
    EXPECT_EQ(MessageDlg("Done.", mtInformation, mbOK), mrOk);  // unscripted: OK
    script.AnswerFile("/tmp/x.cfg");
    FileDialogRequest request;
    request.filterIndex = 2;
    FileDialogResult result = script.RunFileDialog(request);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.fileName, "/tmp/x.cfg");
    EXPECT_EQ(result.filterIndex, 2);
    EXPECT_FALSE(script.RunFileDialog(request).ok);  // unscripted: cancelled
    ASSERT_EQ(script.Log().size(), 4u);
    EXPECT_EQ(script.Log()[0].type, mtConfirmation);
    EXPECT_EQ(script.MessageTexts(), (std::vector<std::string>{"Overwrite?", "Done."}));
}

namespace {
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
    SetAssertionThrows(true);
    g_calls = 0;
    ASSERT_ALWAYS(CountedTrue());
    EXPECT_EQ(g_calls, 1);
    int line = __LINE__ + 1;
    EXPECT_THROW(ASSERT_ALWAYS(CountedFalse()), AssertionFailure);
    EXPECT_EQ(g_calls, 2);
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    EXPECT_EQ(script.MessageTexts()[0], Format("Assertion failed: CountedFalse(), file base_test.cpp, line %d", line));
    SetAssertionThrows(false);
}

TEST(AssertionDeathTest, EndsTheProgramWithStatus3)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ASSERT_ALWAYS(1 + 1 == 3), ::testing::ExitedWithCode(3), "");
}

TEST(System, KeyStateTracksLeftAndRightControlApart)
{
    SetKeyDown(VK_RCONTROL, true);
    EXPECT_GE(GetKeyState(VK_LCONTROL), 0);
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
    SetKeyDown(VK_LCONTROL, true);
    EXPECT_LT(GetKeyState(VK_LCONTROL), 0);
    SetKeyDown(VK_LCONTROL, false);
    SetKeyDown(VK_RCONTROL, false);
    unsigned before = BeepCount();
    MessageBeep(0);
    EXPECT_EQ(BeepCount(), before + 1);
}
