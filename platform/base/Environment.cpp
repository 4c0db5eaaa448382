/*
 * Emulates Windows environment calls on POSIX: variables through getenv, the working directory
 * through chdir and getcwd, and a version query. The version query answers only with a version
 * stored by SetWindowsVersionForTesting in two file-level globals.
 */
#include "platform/base/Environment.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {
uint32_t g_testMajor = 0;
uint32_t g_testMinor = 0;
}  // namespace

uint32_t GetEnvironmentVariable(const std::string& name, char* buffer, uint32_t size)
{
    const char* value = std::getenv(name.c_str());
    if (value == nullptr)
        return 0;
    size_t length = std::strlen(value);
    // Returns the size needed, NUL included, while success returns the length without it. Example:
    // for "abc", size 3 copies nothing and returns 4; size 4 copies and returns 3.
    if (buffer == nullptr || length + 1 > size)
        return static_cast<uint32_t>(length + 1);
    std::memcpy(buffer, value, length + 1);
    return static_cast<uint32_t>(length);
}

bool SetCurrentDirectory(const std::string& path)
{
    return !path.empty() && ::chdir(path.c_str()) == 0;
}

std::string GetCurrentDirectory()
{
    char buf[PATH_MAX];
    // A getcwd failure, such as a path longer than the buffer, yields an empty string.
    if (::getcwd(buf, sizeof buf) == nullptr)
        return std::string();
    return buf;
}

bool GetVersionEx(OSVERSIONINFO* info)
{
    if (info == nullptr || info->dwOSVersionInfoSize != sizeof(OSVERSIONINFO))
        return false;
    // Both values 0 means no test version is set, so the query fails.
    if (g_testMajor == 0 && g_testMinor == 0)
        return false;
    info->dwMajorVersion = g_testMajor;
    info->dwMinorVersion = g_testMinor;
    info->dwBuildNumber = 0;
    info->dwPlatformId = 2;
    info->szCSDVersion[0] = '\0';
    return true;
}

void SetWindowsVersionForTesting(uint32_t major, uint32_t minor)
{
    g_testMajor = major;
    g_testMinor = minor;
}
