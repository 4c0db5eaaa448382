#pragma once
// FileGenerator collects the entries of a generated text file in memory and
// writes them in one piece; THtmlGenerator (Htmlgenerator.h) builds on it.
// Entries are 8-bit text carrying their own line ends; the file is their
// plain concatenation.
#include <memory>
#include <string>
#include <vector>

class FileGenerator {
public:
    FileGenerator();
    ~FileGenerator();
    FileGenerator(const FileGenerator&) = delete;
    FileGenerator& operator=(const FileGenerator&) = delete;

    // printf-style; appends the formatted text as one entry. The whole text
    // is kept, however long it is.
    void AddLine(const char* Format, ...) __attribute__((format(printf, 2, 3)));
    // Replaces the file (creating missing folders first) with all entries.
    // Reports failure only through the result.
    bool SaveToFile(const char* FileName) const;

    // The file's bytes as SaveToFile writes them.
    std::string Text() const;

private:
    std::unique_ptr<std::vector<std::string>> m_pLines;
};

// Creates (or replaces) FileName and writes Text with one write. Throws
// EFileError, whose message names the file and the reason, when the file
// cannot be created or not every byte was written.
void WriteFileText(const std::string& FileName, const std::string& Text);
