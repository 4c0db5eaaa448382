/*
 * Builds a generated text file in a string taken from a per-thread pool of spare buffers, then
 * writes it through a temporary file that is renamed over the target. The constructor takes a
 * buffer, AddLine and AddParts append to it, and SaveToFile makes missing folders and calls
 * WriteFileText. The destructor hands the buffer back to the pool. WriteFileText words its error
 * using the folder failure last noted on the same thread.
 */
#include "generator/core/Filegenerator.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <vector>

#include "platform/base/Exception.h"
#include "platform/base/Format.h"
#include "platform/base/Paths.h"

namespace {
// At most a few spare buffers are kept, one per file being composed at once.
constexpr size_t kSpareBuffers = 4;
// Held per thread, so generators on different threads never share a buffer; never more than
// kSpareBuffers are kept.
thread_local std::vector<std::string> g_spareBuffers;

struct FolderNotMade {
    std::string folder;  // with its trailing '/'
    int error = 0;
};
thread_local FolderNotMade g_folderNotMade;
}  // namespace

void NoteFolderNotMade(const std::string& Folder, int Error)
{
    // The folder is stored with its trailing delimiter so the starts_with test below matches that
    // folder and those under it, but not a sibling whose name merely begins the same way, such as
    // "out2" for "out".
    g_folderNotMade = {IncludeTrailingPathDelimiter(Folder), Error};
}

std::string TakeTextBuffer()
{
    if (g_spareBuffers.empty())
        return std::string();
    std::string Buffer = std::move(g_spareBuffers.back());
    g_spareBuffers.pop_back();
    // The moved string keeps its capacity; clear only empties it.
    Buffer.clear();
    return Buffer;
}

void ReturnTextBuffer(std::string&& Buffer)
{
    // Once four are kept, a returned buffer is dropped and its memory freed.
    if (g_spareBuffers.size() < kSpareBuffers)
        g_spareBuffers.push_back(std::move(Buffer));
}

FileGenerator::FileGenerator() : m_Lines(TakeTextBuffer()) {}

FileGenerator::~FileGenerator() { ReturnTextBuffer(std::move(m_Lines)); }

void FileGenerator::AddLine(const char* Format, ...)
{
    va_list args;
    va_start(args, Format);
    m_Lines += FormatV(Format, args);
    va_end(args);
}

void FileGenerator::AddParts(std::initializer_list<std::string_view> Parts)
{
    for (std::string_view Part : Parts)
        m_Lines.append(Part.data(), Part.size());
}

// A failed folder creation or an EFileError both become false, and the exception's message is
// discarded.
bool FileGenerator::SaveToFile(const char* FileName) const
{
    const std::string name = FileName;
    const std::string folder = ExtractFilePath(name);
    if (!folder.empty() && !DirectoryExists(folder) && !ForceDirectories(folder))
        return false;
    try {
        WriteFileText(name, m_Lines);
    } catch (const EFileError&) {
        return false;
    }
    return true;
}

bool WriteBytes(int Fd, const void* Data, size_t Size)
{
    size_t done = 0;
    while (done < Size) {
        ssize_t n = ::write(Fd, static_cast<const char*>(Data) + done, Size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        // A write that reports zero bytes would loop forever, so it is reported as a full disk
        // instead.
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

void WriteFileText(const std::string& FileName, const std::string& Text)
{
    // The bytes go to a new file beside it, which then replaces FileName in
    // one step: a reader sees the old file or the whole new one.
    std::string temporary;
    int fd = -1;
    // O_EXCL makes an attempt fail when the name already exists, so the pid and the attempt
    // counter yield a fresh name; at most 100 names are tried.
    for (unsigned attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = Format("%s.%d-%u.tmp", FileName.c_str(), static_cast<int>(::getpid()), attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Any error other than a taken name ends the attempts at once.
        if (fd < 0 && errno != EEXIST)
            break;
    }
    int error = fd < 0 ? errno : 0;
    if (fd < 0) {
        // The project folder is made when the project file is chosen: when
        // that failed, its reason is the one to show, not the file's "No such
        // file or directory".
        const FolderNotMade& noted = g_folderNotMade;
        std::string blocked;
        int why = 0;
        const std::string folder = ExtractFilePath(FileName);
        // Example: noted folder "/p/", file "/p/a/x.v"; the file's folder "/p/a/" starts with the
        // noted one and does not exist, so the noted error is reported for "/p", with the
        // delimiter cut off.
        if (noted.error != 0 && folder.starts_with(noted.folder) && !DirectoryExists(folder)) {
            blocked = noted.folder.substr(0, noted.folder.size() - 1);
            why = noted.error;
        } else if (error == ENOENT || error == ENOTDIR) {
            why = WhyFolderCannotBeMade(folder, blocked);
        }
        if (why != 0)
            throw EFileError(Format("Cannot create folder \"%s\". %s", blocked.c_str(), std::strerror(why)));
    }
    if (fd < 0)
        throw EFileError(Format("Cannot create file \"%s\". %s", FileName.c_str(), std::strerror(error)));
    error = WriteBytes(fd, Text.data(), Text.size()) ? 0 : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    // The temporary file is removed, so a failed write leaves FileName as it was.
    if (error != 0) {
        ::unlink(temporary.c_str());
        throw EFileError(Format("Failed to write file \"%s\". %s", FileName.c_str(), std::strerror(error)));
    }
    if (::rename(temporary.c_str(), FileName.c_str()) != 0) {
        error = errno;
        ::unlink(temporary.c_str());
        throw EFileError(Format("Cannot create file \"%s\". %s", FileName.c_str(), std::strerror(error)));
    }
}
