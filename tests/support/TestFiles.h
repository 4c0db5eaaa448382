#pragma once
// Files for tests: temporary folders, a file size limit, whole-file reads and
// writes.
#include <string>

// A fresh folder below /tmp, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // The folder with its trailing '/'.
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// While it lives, no file of this process can grow beyond Bytes: writes past
// the limit fail (EFBIG), also for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long Bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long m_soft;
    void (*m_handler)(int);
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
