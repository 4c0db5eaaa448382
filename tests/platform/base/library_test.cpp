// Run-time library loading, the environment and the read-only registry.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "platform/base/Environment.h"
#include "platform/base/Library.h"
#include "platform/base/Registry.h"

TEST(Library, LoadsBindsAndFrees)
{
    // libc.so.6 is loaded by name, and GetProc casts the looked-up entry point to the given
    // function type.
    HMODULE lib = LoadLibrary("libc.so.6");
    ASSERT_NE(lib, nullptr);
    auto length = GetProc<size_t (*)(const char*)>(lib, "strlen");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("four"), 4u);
    // An unknown entry point gives null.
    EXPECT_EQ(GetProcAddress(lib, "no_such_entry_point"), nullptr);
    EXPECT_TRUE(FreeLibrary(lib));

    // A missing path, an empty name and a null module each fail: null for loading and lookup,
    // false for freeing.
    EXPECT_EQ(LoadLibrary("/nonexistent/NORVALE_JTAG.DLL"), nullptr);
    EXPECT_EQ(LoadLibrary(""), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "strlen"), nullptr);
    EXPECT_FALSE(FreeLibrary(nullptr));
}

TEST(Environment, VariablesFollowTheBufferRules)
{
    ::setenv("NORVALE_TEST_VAR", "abcdef", 1);
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    // A buffer of 7 fits the six characters plus their terminator, and the length without the
    // terminator is returned.
    EXPECT_EQ(GetEnvironmentVariable("NORVALE_TEST_VAR", buffer, 7), 6u);
    EXPECT_STREQ(buffer, "abcdef");
    std::memset(buffer, '#', sizeof buffer);
    // With 6 the terminator would not fit: the size needed, 7, comes back and the buffer is left
    // untouched.
    EXPECT_EQ(GetEnvironmentVariable("NORVALE_TEST_VAR", buffer, 6), 7u);  // too small: size needed
    EXPECT_EQ(buffer[0], '#');
    ::unsetenv("NORVALE_TEST_VAR");
    // An unset variable gives 0.
    EXPECT_EQ(GetEnvironmentVariable("NORVALE_TEST_VAR", buffer, sizeof buffer), 0u);
}

TEST(Environment, WorkingDirectoryAndVersion)
{
    // The working directory is process-wide, so it is saved first and restored at the end.
    std::string saved = GetCurrentDirectory();
    EXPECT_TRUE(SetCurrentDirectory("/"));
    EXPECT_EQ(GetCurrentDirectory(), "/");
    EXPECT_FALSE(SetCurrentDirectory("/nonexistent/folder"));
    EXPECT_FALSE(SetCurrentDirectory(""));
    EXPECT_TRUE(SetCurrentDirectory(saved));

    OSVERSIONINFO info;
    info.dwOSVersionInfoSize = sizeof info;
    EXPECT_FALSE(GetVersionEx(&info));  // no Windows version on Linux
    SetWindowsVersionForTesting(6, 1);
    // With a version set, the call succeeds and fills both version fields.
    EXPECT_TRUE(GetVersionEx(&info));
    EXPECT_EQ(info.dwMajorVersion, 6u);
    EXPECT_EQ(info.dwMinorVersion, 1u);
    OSVERSIONINFO unsized;
    EXPECT_FALSE(GetVersionEx(&unsized));
    // Set back to 0.0 so the override does not outlast this test.
    SetWindowsVersionForTesting(0, 0);
}

TEST(Registry, ReadsTheFileNamedByTheVariable)
{
    char tmpl[] = "/tmp/registry_test_XXXXXX";
    std::string file = std::string(::mkdtemp(tmpl)) + "/registry.ini";
    // Sections are named by view (x32 or x64), root and key path. Spaces around names and values
    // are dropped, as the reads below show.
    std::ofstream(file) << "; comment\n"
                           "[x32\\HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\Tool]\n"
                           "Install Directory = /opt/tool \n"
                           "Empty=\n"
                           "[x64\\HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\Tool]\n"
                           "Install Directory=/opt/tool64\n";
    ::setenv(REGISTRY_FILE_VARIABLE, file.c_str(), 1);

    // Without KEY_WOW64_64KEY, the x32 sections are read.
    TRegistry reg32(KEY_READ);
    reg32.RootKey = HKEY_LOCAL_MACHINE;
    ASSERT_TRUE(reg32.OpenKeyReadOnly("Software\\vendor\\TOOL"));  // keys ignore case
    EXPECT_EQ(reg32.ReadString("install directory"), "/opt/tool");
    EXPECT_TRUE(reg32.ValueExists("Empty"));
    EXPECT_FALSE(reg32.ValueExists("Missing"));
    EXPECT_EQ(reg32.ReadString("Missing"), "");
    reg32.CloseKey();
    // After CloseKey, reads give an empty string.
    EXPECT_EQ(reg32.ReadString("Install Directory"), "");

    TRegistry reg64(KEY_READ | KEY_WOW64_64KEY);
    reg64.RootKey = HKEY_LOCAL_MACHINE;
    // Leading and trailing backslashes in the path are ignored, and KEY_WOW64_64KEY selects the
    // x64 section.
    ASSERT_TRUE(reg64.OpenKeyReadOnly("\\SOFTWARE\\Vendor\\Tool\\"));
    EXPECT_EQ(reg64.ReadString("Install Directory"), "/opt/tool64");

    TRegistry other(KEY_READ | KEY_WOW64_32KEY);  // the default root is another tree
    EXPECT_FALSE(other.OpenKeyReadOnly("SOFTWARE\\Vendor\\Tool"));
    other.RootKey = HKEY_LOCAL_MACHINE;
    // Only keys with a section of their own open; a parent path of one does not.
    EXPECT_FALSE(other.OpenKeyReadOnly("SOFTWARE\\Vendor"));  // parents are not listed
    EXPECT_TRUE(other.OpenKeyReadOnly("SOFTWARE\\Vendor\\Tool"));

    ::setenv(REGISTRY_FILE_VARIABLE, (file + ".missing").c_str(), 1);
    // The file is looked up on each open, so a missing file or an unset variable makes the open
    // fail.
    EXPECT_FALSE(reg32.OpenKeyReadOnly("SOFTWARE\\Vendor\\Tool"));
    ::unsetenv(REGISTRY_FILE_VARIABLE);
    EXPECT_FALSE(reg32.OpenKeyReadOnly("SOFTWARE\\Vendor\\Tool"));
    ::unlink(file.c_str());
    ::rmdir(tmpl);
}
