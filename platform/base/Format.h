#pragma once
// printf-style formatting into std::string (GCC 12 has no std::format).
#include <cstdarg>
#include <string>

std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* fmt, va_list args);
