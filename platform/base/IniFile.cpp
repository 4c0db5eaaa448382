/*
 * Reads and writes INI files by reading the whole file on every call; only the file name is kept.
 * Lines are split on "\n" with a trailing "\r" dropped, names are compared with strcasecmp, and
 * keys and values are trimmed. ReadInteger builds on ReadString and WriteInteger on WriteString,
 * which rewrites the whole file.
 */
#include "platform/base/IniFile.h"

#include <strings.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/base/Exception.h"
#include "platform/base/Text.h"

namespace {
bool SameText(const std::string& a, const std::string& b) { return ::strcasecmp(a.c_str(), b.c_str()) == 0; }

std::vector<std::string> ReadLines(const std::string& fileName)
{
    std::vector<std::string> lines;
    // A missing or unreadable file gives no lines, so reads return their default and a write
    // creates the file.
    std::ifstream in(fileName, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The line must be bracketed after trimming, and the name inside is trimmed too: "[ Main ]" gives
// "Main".
bool IsSection(const std::string& line, std::string* name)
{
    std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']')
        return false;
    *name = Trim(t.substr(1, t.size() - 2));
    return true;
}

// Splits at the first '=', so values may hold '='; "a=b=c" gives key "a" and value "b=c". An empty
// key is rejected.
bool IsKey(const std::string& line, std::string* key, std::string* value)
{
    size_t eq = line.find('=');
    if (eq == std::string::npos)
        return false;
    *key = Trim(line.substr(0, eq));
    *value = Trim(line.substr(eq + 1));
    return !key->empty();
}
}  // namespace

TIniFile::TIniFile(const std::string& fileName) : m_fileName(fileName) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const
{
    std::string current;
    bool inSection = false;
    // The first matching key wins. A later header with the same name is searched too, since each
    // header resets inSection.
    for (const std::string& line : ReadLines(m_fileName)) {
        std::string name, k, v;
        if (IsSection(line, &name))
            inSection = SameText(name, section);
        else if (inSection && IsKey(line, &k, &v) && SameText(k, key))
            return v;
    }
    return def;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int def) const
{
    std::string text = ReadString(section, key, std::string());
    if (text.empty())
        return def;
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    long long value = 0;
    // Hexadecimal only with a "0x" prefix and at least one character after it. Example: "0x1F"
    // reads 31, while "12abc", "0x" and "3000000000" read as def.
    bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    value = hex ? std::strtoll(begin + 2, &end, 16) : std::strtoll(begin, &end, 10);
    // end at the start of the digits means nothing was parsed.
    if (errno != 0 || *end != '\0' || end == begin + (hex ? 2 : 0) || value < INT32_MIN || value > INT32_MAX)
        return def;
    return static_cast<int>(value);
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    std::vector<std::string> lines = ReadLines(m_fileName);
    bool inSection = false, sectionSeen = false, written = false;
    size_t insertAt = lines.size();
    // The loop stops once a value is written, or at the header after the matching section, so only
    // the first matching section is changed.
    for (size_t i = 0; i < lines.size() && !written; ++i) {
        std::string name, k, v;
        if (IsSection(lines[i], &name)) {
            if (inSection)
                break;
            inSection = SameText(name, section);
            if (inSection) {
                sectionSeen = true;
                insertAt = i + 1;
            }
        } else if (inSection) {
            if (IsKey(lines[i], &k, &v) && SameText(k, key)) {
                // The key keeps its spelling from the file, and the line is rewritten without
                // spaces around '='.
                lines[i] = k + "=" + value;
                written = true;
            } else if (!Trim(lines[i]).empty()) {
                // insertAt follows the last non-blank line of the section, so a new key goes
                // before trailing blank lines. Example: "[A]", "x=1", "", "[B]" gets the new key
                // at index 2, after "x=1".
                insertAt = i + 1;
            }
        }
    }
    if (!written) {
        // A missing section is appended at the end, after a blank separator line unless the last
        // line is already blank.
        if (!sectionSeen) {
            if (!lines.empty() && !Trim(lines.back()).empty())
                lines.push_back(std::string());
            lines.push_back("[" + section + "]");
            insertAt = lines.size();
        }
        lines.insert(lines.begin() + static_cast<long>(insertAt), key + "=" + value);
    }
    std::ostringstream text;
    // Every line, including any added ones, ends in "\r\n", so a file with "\n" endings is
    // converted.
    for (const std::string& line : lines)
        text << line << "\r\n";
    std::ofstream out(m_fileName, std::ios::binary | std::ios::trunc);
    if (!out)
        throw EFileError("Unable to write to " + m_fileName);
    out << text.str();
    out.flush();
    // Catches a failed write as well as a failed flush, not only a failed open.
    if (!out)
        throw EFileError("Unable to write to " + m_fileName);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value)
{
    WriteString(section, key, std::to_string(value));
}
