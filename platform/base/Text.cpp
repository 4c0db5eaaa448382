/*
 * Converts only ASCII letters by their codes and trims the C white-space set, so results never
 * depend on the locale.
 */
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

std::string Trim(const std::string& Text)
{
    const char* const space = " \t\n\v\f\r";
    const size_t first = Text.find_first_not_of(space);
    if (first == std::string::npos)
        return std::string();
    // Example: "  a b \n" becomes "a b"; all-space text becomes "".
    return Text.substr(first, Text.find_last_not_of(space) - first + 1);
}
