#include "panel/sim/SofFile.h"

#include <cstdint>
#include <cstdio>
#include <sstream>

namespace {
const char* const kMagicLine = "NORVALE SOF 1\n";

uint32_t Fnv1a(const std::string& bytes)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

std::string CheckLine(const std::string& body)
{
    char line[32];
    std::snprintf(line, sizeof line, "check %08X\n", Fnv1a(body));
    return line;
}
}  // namespace

std::string MakeSofText(const std::string& boardName)
{
    std::string body = std::string(kMagicLine) + "board " + boardName + "\n" + "design Tapdeck control\n";
    return body + CheckLine(body);
}

bool ParseSofText(const std::string& text, std::string* boardName)
{
    if (text.compare(0, std::string(kMagicLine).size(), kMagicLine) != 0 || text.empty() || text.back() != '\n')
        return false;
    size_t checkAt = text.rfind("check ");
    if (checkAt == std::string::npos || (checkAt > 0 && text[checkAt - 1] != '\n'))
        return false;
    std::string body = text.substr(0, checkAt);
    if (text.substr(checkAt) != CheckLine(body))
        return false;
    std::istringstream lines(body);
    std::string line, name;
    bool named = false;
    while (std::getline(lines, line)) {
        if (line.compare(0, 6, "board ") == 0) {
            name = line.substr(6);
            named = true;
        }
    }
    if (!named || name.empty() || name.size() > 31)
        return false;
    *boardName = name;
    return true;
}
