#include "generator/core/Filegenerator.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "platform/base/Exception.h"
#include "platform/base/Format.h"
#include "platform/base/Paths.h"

FileGenerator::FileGenerator() : m_pLines(std::make_unique<std::vector<std::string>>()) {}

FileGenerator::~FileGenerator() = default;

void FileGenerator::AddLine(const char* Format, ...)
{
    va_list args;
    va_start(args, Format);
    std::string text = FormatV(Format, args);
    va_end(args);
    m_pLines->push_back(std::move(text));
}

std::string FileGenerator::Text() const
{
    size_t size = 0;
    for (const std::string& line : *m_pLines)
        size += line.size();
    std::string text;
    text.reserve(size);
    for (const std::string& line : *m_pLines)
        text += line;
    return text;
}

bool FileGenerator::SaveToFile(const char* FileName) const
{
    const std::string name = FileName;
    if (FileExists(name))
        DeleteFile(name);  // a failed deletion shows up when the file is created
    const std::string folder = ExtractFilePath(name);
    if (!folder.empty() && !DirectoryExists(folder) && !ForceDirectories(folder))
        return false;
    try {
        WriteFileText(name, Text());
    } catch (const EFileError&) {
        return false;
    }
    return true;
}

void WriteFileText(const std::string& FileName, const std::string& Text)
{
    int fd = ::open(FileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        throw EFileError(Format("Cannot create file \"%s\". %s", FileName.c_str(), std::strerror(errno)));
    size_t done = 0;
    int error = 0;
    while (done < Text.size()) {
        ssize_t n = ::write(fd, Text.data() + done, Text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        throw EFileError(Format("Failed to write file \"%s\". %s", FileName.c_str(), std::strerror(error)));
}
