// Binding the JTAG and download libraries at run time, the Quartus tool
// lookup and system.log.
#include <stdlib.h>
#include <sys/stat.h>

#include <clocale>
#include <filesystem>

#include "panel/Download.h"
#include "panel/Jtagport.h"
#include "panel/Quartusinfo.h"
#include "platform/base/Environment.h"
#include "platform/base/IniFile.h"
#include "platform/base/Paths.h"
#include "platform/base/Registry.h"
#include "tests/panel/LinkFixture.h"

namespace {
// The root is created even when subs is empty, so the "no root" case below still has its folder,
// and only the variable is taken away.
void MakeDirs(const std::string& root, std::initializer_list<const char*> subs)
{
    ForceDirectories(root);
    for (const char* sub : subs)
        ForceDirectories(root + "/" + sub);
}

// Trailing slashes are dropped but a lone "/" is kept; "/a/b//" becomes "/a/b". m_programDir ends
// in a slash (it is joined straight to file names), while the current directory comes back without
// one.
std::string WithoutSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}
}  // namespace

// Pointing the program at the empty test folder leaves both libraries unfound. Each one then gives
// one error box, JTAG first and then download, naming the full path in that folder. Download calls
// then fail and the version reads 0.
TEST_F(LinkTest, MissingLibrariesAreReported)
{
    SetExeNameForTesting(m_dir + "/Tapdeck");
    std::string error;
    EXPECT_FALSE(m_board.Open(error, 0));
    EXPECT_EQ(error, "Fail to connect FPGA borad.");
    TDownload download;
    EXPECT_FALSE(download.IsLoaded());
    EXPECT_FALSE(download.JtagDownload(m_programDir + "Tapdeck.sof", 20000, false, 0, 0, false, true));
    EXPECT_EQ(download.QuartusVersion(), 0.0);
    std::vector<std::string> expected = {"fail to load dll - " + m_dir + "/NORVALE_JTAG.DLL",
                                         "fail to load dll - " + m_dir + "/NORVALE_DOWNLOAD.DLL"};
    EXPECT_EQ(m_dialogs.MessageTexts(), expected);
    EXPECT_EQ(m_dialogs.Log()[0].type, mtError);
}

// With a library folder whose libraries lack some functions, opening the board shows one short
// message. The log, written by its relative name, is read back from that folder and gives version
// 0.
TEST_F(LinkTest, IncompleteLibrariesAreRefusedAfterOneMessage)
{
    SetExeNameForTesting(INCOMPLETE_LIBS_DIR "Tapdeck");
    std::string error;
    EXPECT_FALSE(m_board.Open(error, 0));
    EXPECT_EQ(error, "Fail to connect FPGA borad.");
    EXPECT_EQ(m_dialogs.MessageTexts(), std::vector<std::string>{"fail to find some API"});

    // Clearing first keeps the open's message out of the comparison, so only what WriteSystemLog
    // shows is checked.
    m_dialogs.Clear();
    WriteSystemLog("system.log");
    EXPECT_EQ(m_dialogs.MessageTexts(),
              std::vector<std::string>{"load NORVALE_DOWNLOAD.DLL fail. Cannot find all of desired API"});
    TIniFile log(INCOMPLETE_LIBS_DIR "system.log");
    EXPECT_EQ(log.ReadString("System", "Quartus Version(NORVALE_DOWNLOAD.DLL)", "?"), "0");
}

// The fixture's default libraries load; the version set on the simulator comes back unchanged
// through the download library, and no box is shown.
TEST_F(LinkTest, DownloadLibraryReportsTheQuartusVersion)
{
    m_sim->SetQuartusVersion(13.1);
    TDownload download;
    ASSERT_TRUE(download.IsLoaded());
    EXPECT_EQ(download.QuartusVersion(), 13.1);
    EXPECT_TRUE(m_dialogs.MessageTexts().empty());
}

// The library shown in lying_jtag.cpp fills the whole info record with 'X' and no NUL, and the
// description is cut at 55 characters. Its reads alternate between -5 and the request plus 100.
// Read still returns the 4 bytes asked for, and byte 4 staying 0 shows that no more than 4 were
// requested or copied.
TEST_F(LinkTest, PortTrustsNoCountOrTextBeyondItsBounds)
{
    SetExeNameForTesting(LYING_LIB_DIR "Tapdeck");
    OpenBoard();
    EXPECT_EQ(m_board.PortDescription(), std::string(55, 'X'));

    TJtagPort port(0, "");
    ASSERT_TRUE(port.Open());
    uint8_t buffer[8] = {};
    EXPECT_EQ(port.Read(buffer, 4, 1000), 4u);  // a negative count, then one too large
    EXPECT_EQ(buffer[4], 0);
    port.Close();
}

// Both a 1 ms and a zero timeout return 0 with no data waiting. After Close, Read gives 0 even
// with a 100 ms timeout, and Write fails.
TEST_F(LinkTest, ReadWithNothingWaitingReturnsAtOnce)
{
    OpenBoard();
    TJtagPort port(0, "");
    ASSERT_TRUE(port.Open());
    uint8_t byte = 0;
    EXPECT_EQ(port.Read(&byte, 1, 1), 0u);
    EXPECT_EQ(port.Read(&byte, 1, 0), 0u);
    port.Close();
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.Read(&byte, 1, 100), 0u);
    EXPECT_FALSE(port.Write(&byte, 1));
}

// The open folder is chosen in this order: QUARTUS_ROOTDIR/bin, else its bin32, else the
// registry's install folder plus bin32. A root that has only bin64 falls through to the registry.
// With neither source the open uses the current folder and shows one warning.
TEST_F(LinkTest, PortOpensFromTheQuartusToolFolder)
{
    std::string root = m_dir + "/q", reg = m_dir + "/r";
    std::string registry = m_dir + "/registry.ini";
    // The file stands in for the registry: each section is a view prefix plus the key path, and
    // REGISTRY_FILE_VARIABLE points the code at it.
    WriteFileText(registry, "[x32\\HKEY_LOCAL_MACHINE\\SOFTWARE\\Altera Corporation\\Quartus]\n"
                            "Quartus Install Directory=" + reg + "\n");
    MakeDirs(reg, {"bin32"});
    // m_dir plus 251 more characters puts this root past the 255-character limit.
    std::string longRoot = m_dir + "/" + std::string(250, 'l');
    MakeDirs(longRoot, {"bin"});
    struct Case {
        const char* what;
        std::initializer_list<const char*> rootDirs;
        bool withRoot, withRegistry;
        std::string folder;  // "" : no folder found
    } cases[] = {
        {"bin and bin32", {"bin", "bin32"}, true, true, root + "/bin"},
        {"bin32 only", {"bin32"}, true, true, root + "/bin32"},
        {"bin64 only: registry", {"bin64"}, true, true, reg + "/bin32"},
        {"no root: registry", {}, false, true, reg + "/bin32"},
        {"nothing", {"bin64"}, true, false, ""},
    };
    for (const Case& c : cases) {
        ::system(("rm -rf '" + root + "'").c_str());
        MakeDirs(root, c.rootDirs);
        if (c.withRoot)
            ::setenv("QUARTUS_ROOTDIR", root.c_str(), 1);
        else
            ::unsetenv("QUARTUS_ROOTDIR");
        if (c.withRegistry)
            ::setenv(REGISTRY_FILE_VARIABLE, registry.c_str(), 1);
        else
            ::unsetenv(REGISTRY_FILE_VARIABLE);
        // The open starts from m_dir, which is why the "nothing" case expects m_dir. Whatever
        // folder is used, the current directory ends up at the program folder, as checked below.
        SetCurrentDirectory(m_dir);
        m_dialogs.Clear();
        OpenBoard();
        EXPECT_EQ(m_sim->LastOpenFolder(), c.folder.empty() ? m_dir : c.folder) << c.what;
        EXPECT_EQ(GetCurrentDirectory(), WithoutSlash(m_programDir)) << c.what;
        std::vector<std::string> warnings;
        if (c.folder.empty())
            warnings.push_back("Failed to find Quartus installatino folder!");
        EXPECT_EQ(m_dialogs.MessageTexts(), warnings) << c.what;
    }
    // A root longer than 255 characters does not count.
    ::setenv("QUARTUS_ROOTDIR", longRoot.c_str(), 1);
    ::setenv(REGISTRY_FILE_VARIABLE, registry.c_str(), 1);
    // The long root is ignored, so the registry's folder wins and QuartusRootDir reports nothing
    // at all.
    OpenBoard();
    EXPECT_EQ(m_sim->LastOpenFolder(), reg + "/bin32");
    EXPECT_EQ(QuartusRootDir(), "");
}

// The program is placed in m_dir with links to the real libraries, so the libraries load and the
// log lands in m_dir. The three variables are cleared so their log entries start out empty.
class SystemLogTest : public LinkTest {
protected:
    std::string Log() { return ReadFileText(m_dir + "/system.log"); }
    void SetUp() override
    {
        LinkTest::SetUp();
        // The libraries are found through a link in the folder the log goes to.
        SetExeNameForTesting(m_dir + "/Tapdeck");
        for (const char* lib : {JTAG_DLL_NAME, DOWNLOAD_DLL_NAME})
            ::symlink((m_programDir + lib).c_str(), (m_dir + "/" + lib).c_str());
        for (const char* var : {"QUARTUS_ROOTDIR", "SOPC_KIT_NIOS2", "QSYS_ROOTDIR"})
            ::unsetenv(var);
    }
};

// Keys come out in this fixed order with CRLF line ends, versions have no trailing ".0", and a
// system that is not Windows is "Unknown OS".
TEST_F(SystemLogTest, EmptyEnvironment)
{
    WriteSystemLog("system.log");
    EXPECT_EQ(Log(),
              "[System]\r\n"
              "Quartus Version(x32 Registry)=0\r\n"
              "Quartus Version(x64 Registry)=0\r\n"
              "Quartus Version(NORVALE_DOWNLOAD.DLL)=15\r\n"
              "OS=Unknown OS\r\n"
              "QUARTUS_ROOTDIR=\r\n"
              "SOPC_KIT_NIOS2=\r\n"
              "QuartusBin64=\r\n"
              "QuartusBin32=\r\n"
              "QuartusBin=\r\n"
              "QSYS_ROOTDIR=\r\n");
    EXPECT_TRUE(m_dialogs.MessageTexts().empty());
}

// The other section and the blank line stay as they were. The OS key already present keeps its
// place at the top of [System], and the other keys follow in order. The x64 key differs in case,
// both in "Software" and in the value name, and is still read. "15.0" is logged as 15. QuartusBin
// takes bin64 when it exists, and QuartusBin32 is the root's bin.
TEST_F(SystemLogTest, InstalledToolsAndOtherContentKept)
{
    std::string root = m_dir + "/quartus13";
    MakeDirs(root, {"bin64", "bin"});
    ::setenv("QUARTUS_ROOTDIR", root.c_str(), 1);
    ::setenv("SOPC_KIT_NIOS2", "/opt/nios2", 1);
    ::setenv("QSYS_ROOTDIR", "/opt/qsys", 1);
    std::string registry = m_dir + "/registry.ini";
    WriteFileText(registry,
                  "[x32\\HKEY_LOCAL_MACHINE\\SOFTWARE\\Altera Corporation\\Quartus]\n"
                  "Quartus Version=15.0\n"
                  "[x64\\HKEY_LOCAL_MACHINE\\Software\\Altera Corporation\\Quartus]\n"
                  "quartus version=13.1\n");
    ::setenv(REGISTRY_FILE_VARIABLE, registry.c_str(), 1);
    m_sim->SetQuartusVersion(16.1);
    WriteFileText(m_dir + "/system.log", "[Mine]\r\nKeep=1\r\n\r\n[System]\r\nOS=old\r\n");
    SetWindowsVersionForTesting(6, 3);
    WriteSystemLog("system.log");
    // The version goes back to 0.0 so later tests see no Windows version.
    SetWindowsVersionForTesting(0, 0);
    EXPECT_EQ(Log(),
              "[Mine]\r\nKeep=1\r\n\r\n[System]\r\n"
              "OS=Win8\r\n"
              "Quartus Version(x32 Registry)=15\r\n"
              "Quartus Version(x64 Registry)=13.1\r\n"
              "Quartus Version(NORVALE_DOWNLOAD.DLL)=16.1\r\n"
              "QUARTUS_ROOTDIR=" + root + "\r\n"
              "SOPC_KIT_NIOS2=/opt/nios2\r\n"
              "QuartusBin64=" + root + "/bin64\r\n"
              "QuartusBin32=" + root + "/bin\r\n"
              "QuartusBin=" + root + "/bin64\r\n"
              "QSYS_ROOTDIR=/opt/qsys\r\n");
}

TEST_F(SystemLogTest, UnwritableLogIsReportedAndSkipped)
{
    // A plain file where a folder is expected means the log cannot be created.
    WriteFileText(m_dir + "/plain", "x");  // a file where a folder is expected
    EXPECT_NO_THROW(WriteSystemLog("plain/system.log"));
    // Shown once, the way the program shows an error that reaches it.
    ASSERT_EQ(m_dialogs.Log().size(), 1u);
    EXPECT_EQ(m_dialogs.Log()[0].kind, ScriptedDialogs::Shown::ExceptionDisplay);
    EXPECT_EQ(m_dialogs.Log()[0].text, "Unable to write to " + m_dir + "/plain/system.log");
}

// Parsing takes a point decimal with spaces around it. A comma, trailing text, letters, an empty
// value and "nan" each give 0. A 300-digit value is refused by the 64-bit read.
TEST(Quartusinfo, RegistryVersions)
{
    std::string dir = MakeTempDir(), registry = dir + "/registry.ini";
    ::setenv(REGISTRY_FILE_VARIABLE, registry.c_str(), 1);
    const std::string key = "\\HKEY_LOCAL_MACHINE\\Software\\Altera Corporation\\Quartus]\n";
    struct Case { std::string value; double version; } cases[] = {
        {"15.0", 15}, {"13.1", 13.1}, {" 9.1 ", 9.1}, {"13,1", 0}, {"15.0 Build 145", 0}, {"abc", 0}, {"", 0},
        {"nan", 0}, {std::string(300, '1'), 0},
    };
    for (const Case& c : cases) {
        WriteFileText(registry, "[x32" + key + "Quartus Version=" + c.value + "\n[x64" + key + "Quartus Version=" +
                                    c.value + "\n");
        EXPECT_EQ(QuartusVersionFromRegistry64(), c.version) << c.value;
        if (c.value.size() < 256) {  // only the 64-bit read refuses long values
            EXPECT_EQ(QuartusVersionFromRegistry32(), c.version) << c.value;
        }
    }
    // A section without the value name, and a missing x64 section, both give 0, as does an unset
    // registry variable.
    WriteFileText(registry, "[x32" + key + "Other=1\n");
    EXPECT_EQ(QuartusVersionFromRegistry32(), 0.0);
    EXPECT_EQ(QuartusVersionFromRegistry64(), 0.0);
    ::unsetenv(REGISTRY_FILE_VARIABLE);
    EXPECT_EQ(QuartusVersionFromRegistry32(), 0.0);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

TEST(Quartusinfo, VersionsUseAPointWhateverTheLocale)
{
    const char* saved = std::setlocale(LC_NUMERIC, nullptr);
    std::string restore = saved ? saved : "C";
    // Any locale with a decimal comma will do; the second call's pointer is turned into a bool.
    bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EXPECT_EQ(VersionText(13.1), "13.1");
    EXPECT_EQ(VersionText(15.0), "15");
    EXPECT_EQ(VersionText(0), "0");
    EXPECT_EQ(VersionFromText("13.1"), 13.1);
    // The locale is restored before the skip, so later tests get the original; the checks above
    // still count even when the test is skipped.
    std::setlocale(LC_NUMERIC, restore.c_str());
    if (!comma)
        GTEST_SKIP() << "no locale with a decimal comma installed";
}

TEST(Quartusinfo, OsVersionNames)
{
    struct Case { uint32_t major, minor; const char* name; } cases[] = {
        {5, 0, "WIN2000"}, {5, 1, "XP"}, {5, 2, "XP"}, {6, 0, "VISTA"}, {6, 1, "Win7"},
        {6, 2, "Win8"}, {6, 3, "Win8"}, {10, 0, "Unknown OS"}, {5, 3, "Unknown OS"},
    };
    for (const Case& c : cases) {
        // 5.1 and 5.2 both map to XP, and 6.2 and 6.3 to Win8. Pairs outside the table, such as
        // 10.0 and 5.3, give "Unknown OS".
        SetWindowsVersionForTesting(c.major, c.minor);
        EXPECT_STREQ(OsVersionName(OsVersionCode()), c.name) << c.major << "." << c.minor;
    }
    SetWindowsVersionForTesting(0, 0);
    EXPECT_STREQ(OsVersionName(OsVersionCode()), "Unknown OS");  // Linux
}
