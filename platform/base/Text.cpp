#include "platform/base/Text.h"

std::string UpperCase(const std::string& Text)
{
    std::string out = Text;
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string LowerCase(const std::string& Text)
{
    std::string out = Text;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}
