/*
 * Wraps POSIX stat, mkdir, faccessat, unlink and readlink in the class library's file and folder
 * calls, and splits paths with plain searches for the last '/' or '.'. ExeName reads
 * /proc/self/exe unless a test has set an override, and ProgramFolder and IniFilePath are both
 * built from it, so the override moves all three.
 */
#include "platform/base/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>

namespace {
// Empty means the real path from /proc is used.
std::string g_exeOverride;

size_t LastSlash(const std::string& path) { return path.find_last_of('/'); }
}  // namespace

bool FileExists(const std::string& path)
{
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& path)
{
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ForceDirectories(const std::string& path)
{
    if (path.empty())
        return false;
    std::string dir = path;
    // Trailing slashes are dropped so that the last '/' found is the parent's separator; a path of
    // only "/" keeps its single slash.
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    if (DirectoryExists(dir))
        return true;
    size_t slash = LastSlash(dir);
    // Parents are made first, recursively; a slash at position 0 means the parent is the root,
    // which is not made.
    if (slash != std::string::npos && slash > 0 && !ForceDirectories(dir.substr(0, slash)))
        return false;
    // EEXIST with a folder in place counts as success, so a folder made by someone else in between
    // is accepted; a file of that name still fails.
    return ::mkdir(dir.c_str(), 0777) == 0 || (errno == EEXIST && DirectoryExists(dir));
}

int WhyFolderCannotBeMade(const std::string& path, std::string& blocked)
{
    // Up from the folder to the first that exists, then what it allows.
    std::string dir = path;
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    std::string missing;
    struct stat st;
    // Example: for "/home/u/a/b" with only "/home/u" present, b and then a fail stat, leaving
    // missing = "/home/u/a" and dir = "/home/u".
    while (::stat(dir.c_str(), &st) != 0) {
        if (dir == "." || dir == "/")
            return 0;
        missing = dir;
        const size_t slash = LastSlash(dir);
        // A name without '/' climbs to "."; one directly under the root climbs to "/".
        dir = slash == std::string::npos ? "." : slash == 0 ? "/" : dir.substr(0, slash);
    }
    if (!S_ISDIR(st.st_mode)) {
        blocked = dir;
        return ENOTDIR;
    }
    // AT_EACCESS checks with the effective ids, the ones mkdir would use; write and search on the
    // parent are both needed to add a folder to it.
    if (missing.empty() || ::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) == 0)
        return 0;
    blocked = missing;
    return errno;
}

bool DeleteFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

std::string ExtractFilePath(const std::string& path)
{
    size_t slash = LastSlash(path);
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ExtractFileName(const std::string& path)
{
    size_t slash = LastSlash(path);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ExtractFileExt(const std::string& path)
{
    // Searching for '.' and '/' together stops at the folder part: "a.d/file" yields no extension,
    // "dir/f.txt" yields ".txt".
    size_t dot = path.find_last_of("./");
    if (dot == std::string::npos || path[dot] != '.')
        return std::string();
    return path.substr(dot);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext)
{
    size_t dot = path.find_last_of("./");
    if (dot == std::string::npos || path[dot] != '.')
        return path + ext;
    return path.substr(0, dot) + ext;
}

std::string IncludeTrailingPathDelimiter(const std::string& path)
{
    return (!path.empty() && path.back() == '/') ? path : path + "/";
}

std::string ExeName()
{
    if (!g_exeOverride.empty())
        return g_exeOverride;
    char buf[PATH_MAX];
    // readlink does not add a terminating null; one byte is held back and the length n builds the
    // string instead.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return std::string();
    return std::string(buf, static_cast<size_t>(n));
}

std::string ProgramFolder() { return ExtractFilePath(ExeName()); }

void SetExeNameForTesting(const std::string& path) { g_exeOverride = path; }

std::string IniFilePath() { return ChangeFileExt(ExeName(), ".INI"); }
