#pragma once
// Case conversion of the class library (UpperCase, LowerCase): ASCII letters
// only, every other byte unchanged, whatever the locale.
#include <string>

std::string UpperCase(const std::string& Text);
std::string LowerCase(const std::string& Text);

// The text without the white space (blank, tab, line and page ends) at either
// end.
std::string Trim(const std::string& Text);
