#pragma once
// Lines of the settings file that several boards' global assignments use.
#include <string>

namespace SettingsLines {
// "#" and 60 "=" and a line end: the banner around a titled block.
std::string Banner();
// The nCEO pin kept as regular I/O, with its line end.
std::string Nceo();
// The same line without its line end (the text that follows in the settings
// file begins with "\r\n", which ends it).
std::string NceoWithoutLineEnd();
// STRATIX_DEVICE_IO_STANDARD set to Value.
std::string IoStandard(const char* Value);
// RESERVE_<Pin>_AFTER_CONFIGURATION as regular I/O.
std::string Reserve(const char* Pin);
// IO_MAXIMUM_TOGGLE_RATE "0 MHz" for Target.
std::string ToggleRate(const std::string& Target);
}  // namespace SettingsLines
