#pragma once
// FileGenerator collects the entries of a generated text file in memory and
// writes them in one piece; THtmlGenerator (Htmlgenerator.h) builds on it.
// Entries are 8-bit text carrying their own line ends; the file is their
// plain concatenation.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

class FileGenerator {
public:
    FileGenerator();
    ~FileGenerator();  // gives the text buffer back
    FileGenerator(const FileGenerator&) = delete;
    FileGenerator& operator=(const FileGenerator&) = delete;

    // printf-style; appends the formatted text as one entry. The whole text
    // is kept, however long it is.
    void AddLine(const char* Format, ...) __attribute__((format(printf, 2, 3)));
    // Replaces the file (creating missing folders first) with all entries.
    // Reports failure only through the result.
    bool SaveToFile(const char* FileName) const;

    // The file's bytes as SaveToFile writes them.
    const std::string& Text() const { return m_Lines; }

protected:
    // Appends one entry made of the parts, unformatted.
    void AddParts(std::initializer_list<std::string_view> Parts);
    // The text so far, for entries composed in place.
    std::string& Lines() { return m_Lines; }

private:
    // The entries, one after another: the file is their plain concatenation.
    std::string m_Lines;
};

// Text buffers for composing files. A buffer given back keeps its memory for
// the next file, so that a project of several files (and the next project)
// does not claim and release the same memory again and again.
std::string TakeTextBuffer();  // empty
void ReturnTextBuffer(std::string&& Buffer);

// Writes every byte to the open file descriptor (retrying short writes);
// false with errno set when the system refuses.
bool WriteBytes(int Fd, const void* Data, size_t Size);

// A folder that could not be made and the error that refused it (an errno
// value), kept for this thread until another is noted: a file that then
// cannot be created in it, or below it, is reported as that folder's fault.
// An Error of 0 forgets the last one.
void NoteFolderNotMade(const std::string& Folder, int Error);

// Creates (or replaces) FileName with Text: written to a new file in the
// same folder, which is then renamed to FileName. Throws EFileError, whose
// message names the file and the reason, when the file cannot be created or
// not every byte was written. When the file cannot be created because its
// folder was not made, the message names that folder and why: the error
// noted when making it failed (NoteFolderNotMade), else what stands in the
// way of a missing folder (WhyFolderCannotBeMade, Paths.h).
void WriteFileText(const std::string& FileName, const std::string& Text);
