#pragma once
// Private-profile INI text files: "[Section]" and "Key=Value" lines.
// Section and key names match without regard to case. Every write rewrites
// the file at once; a failed write raises EFileError.
#include <string>

class TIniFile {
public:
    explicit TIniFile(const std::string& fileName);
    const std::string& FileName() const { return m_fileName; }

    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    // A value that is no integer (decimal, or hexadecimal with "0x") reads as def.
    int ReadInteger(const std::string& section, const std::string& key, int def) const;
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);

private:
    std::string m_fileName;
};
