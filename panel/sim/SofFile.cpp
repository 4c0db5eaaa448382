/*
 * Writes and checks the simulated design file. It has four text lines: a fixed marker line, the
 * board name, a free-form design line, and a check line holding the FNV-1a hash of the lines
 * before it as eight uppercase hex digits. MakeSofText builds such text. ParseSofText accepts only
 * text of exactly that shape and returns the board name from it.
 */
#include "panel/sim/SofFile.h"

#include <cstdint>
#include <cstdio>

namespace {
const char* const kMagicLine = "NORVALE SOF 1\n";
const char* const kBoardKey = "board ";
const char* const kDesignKey = "design ";

uint32_t Fnv1a(const std::string& bytes)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Takes the next line, its "\n" included, from text at *pos; false when the
// text has no further complete line.
bool NextLine(const std::string& text, size_t* pos, std::string* line)
{
    size_t end = text.find('\n', *pos);
    if (end == std::string::npos)
        return false;
    *line = text.substr(*pos, end + 1 - *pos);
    *pos = end + 1;
    return true;
}

// The text behind key on a line that starts with it, without the "\n".
bool Field(const std::string& line, const char* key, std::string* value)
{
    std::string k(key);
    // The value leaves out the key and the final newline, which NextLine guarantees is there.
    if (line.compare(0, k.size(), k) != 0)
        return false;
    *value = line.substr(k.size(), line.size() - k.size() - 1);
    return true;
}
}  // namespace

bool IsSofBoardName(const std::string& name)
{
    // At most 31 bytes, so the name and its terminator fit the 32-byte boardName of the state.
    if (name.empty() || name.size() > 31)
        return false;
    for (unsigned char c : name)
        if (IsControl(c))
            return false;
    return true;
}

std::string SofCheckLine(const std::string& body)
{
    char line[32];
    std::snprintf(line, sizeof line, "check %08X\n", Fnv1a(body));
    return line;
}

std::string MakeSofText(const std::string& boardName)
{
    std::string body = std::string(kMagicLine) + kBoardKey + boardName + "\n" + kDesignKey + "Tapdeck control\n";
    return body + SofCheckLine(body);
}

bool ParseSofText(const std::string& text, std::string* boardName)
{
    // Newline is the only control byte allowed, so a tab or a carriage return anywhere rejects the
    // text.
    for (unsigned char c : text)
        if (c != '\n' && IsControl(c))
            return false;
    size_t pos = 0;
    std::string magic, board, design, check, name, freeText;
    if (!NextLine(text, &pos, &magic) || magic != kMagicLine)
        return false;
    if (!NextLine(text, &pos, &board) || !Field(board, kBoardKey, &name) || !IsSofBoardName(name))
        return false;
    if (!NextLine(text, &pos, &design) || !Field(design, kDesignKey, &freeText))
        return false;
    size_t bodyEnd = pos;
    // The check line must end in a newline, come last and hash exactly the bytes before it. Any
    // byte after it fails the pos != size test.
    if (!NextLine(text, &pos, &check) || pos != text.size() || check != SofCheckLine(text.substr(0, bodyEnd)))
        return false;
    *boardName = name;
    return true;
}
