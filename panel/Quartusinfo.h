#pragma once
// What is installed of the Quartus tools: its version from the registry in
// both views, its folders from the environment, the Windows version, and the
// system.log record of all of it written once at start-up.
#include <string>

// The Quartus version from "Quartus Version" of HKEY_LOCAL_MACHINE
// "Software\Altera Corporation\Quartus" in the 32-bit or 64-bit registry
// view; 0 when the key or value is missing or no number.
double QuartusVersionFromRegistry32();
double QuartusVersionFromRegistry64();

// QUARTUS_ROOTDIR and SOPC_KIT_NIOS2; empty when unset or longer than 255
// characters.
std::string QuartusRootDir();
std::string SopcKitNios2Dir();

// Tool folders below QUARTUS_ROOTDIR; empty when the folder does not exist.
std::string QuartusBin64Dir();  // root/bin64
std::string QuartusBin32Dir();  // root/bin32, else root/bin
std::string QuartusBinDir();    // first of root/bin64, root/bin32, root/bin

enum { OS_WIN2000, OS_XP, OS_VISTA, OS_WIN7, OS_WIN8, OS_UNKNOWN };
int OsVersionCode();
const char* OsVersionName(int code);

// A version number as text and back, always with '.' as the decimal point:
// the shortest form that reads back the same (15 for 15.0, 13.1 for 13.1).
std::string VersionText(double version);
// 0 when the text is no finite number.
double VersionFromText(const std::string& text);

// Writes section [System] of the INI file of that name in the program's
// folder. A file that cannot be written shows its error and is skipped.
void WriteSystemLog(const std::string& fileName);
