/*
 * Gathers what is installed of the FPGA tools and writes it to an INI record. Versions come from
 * one registry value, read through both the 32-bit and the 64-bit view, and VersionFromText turns
 * it into a number only when the whole text is a finite number. Folders come from environment
 * variables and are kept only when the folder exists on disk. WriteSystemLog first asks the
 * download library for its version, then writes every value under [System] and turns a file error
 * into a shown message.
 */
#include "panel/Quartusinfo.h"

#include <charconv>
#include <cmath>

#include "panel/Download.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Environment.h"
#include "platform/base/Exception.h"
#include "platform/base/IniFile.h"
#include "platform/base/Paths.h"
#include "platform/base/Registry.h"

namespace {
const char* const kQuartusKey = "Software\\Altera Corporation\\Quartus";

// An environment variable read into a 256-byte buffer: empty when unset or
// when the value does not fit.
std::string EnvironmentText(const char* name)
{
    // GetEnvironmentVariable gives the needed size, terminator included, when the buffer is too
    // small, so n >= 256 means the value did not fit; n == 0 means it is unset or empty.
    char buffer[256];
    uint32_t n = GetEnvironmentVariable(name, buffer, sizeof buffer);
    if (n == 0 || n >= sizeof buffer)
        return std::string();
    return std::string(buffer, n);
}

std::string ExistingFolder(const std::string& root, const char* sub)
{
    // root + sub is built only when root is set, so an unset root never probes a bare path such as
    // "/bin64".
    return !root.empty() && DirectoryExists(root + sub) ? root + sub : std::string();
}

std::string FirstOf(std::initializer_list<std::string> candidates)
{
    // The candidates are all built before the call, so each folder is probed even when an earlier
    // one exists.
    for (const std::string& c : candidates)
        if (!c.empty())
            return c;
    return std::string();
}
}  // namespace

std::string VersionText(double version)
{
    char buffer[64];
    // to_chars with no format gives the shortest text that reads back to the same double, always
    // with '.', whatever the locale.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, version);
    return std::string(buffer, result.ptr);
}

double VersionFromText(const std::string& text)
{
    // Blanks and tabs at both ends are skipped; an empty or all-blank text gives 0.
    size_t b = text.find_first_not_of(" \t");
    size_t e = text.find_last_not_of(" \t");
    if (b == std::string::npos)
        return 0;
    const char* first = text.data() + b;
    const char* last = text.data() + e + 1;
    // from_chars refuses a leading '+', so it is stepped over here: "+13.1" gives 13.1, while
    // "13.1x" fails because ptr stops before the 'x'.
    if (*first == '+')
        ++first;
    double value = 0;
    auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        return 0;
    return value;
}

double QuartusVersionFromRegistry32()
{
    TRegistry reg(KEY_READ);
    reg.RootKey = HKEY_LOCAL_MACHINE;
    if (!reg.OpenKeyReadOnly(kQuartusKey))
        return 0;
    double version = VersionFromText(reg.ReadString("Quartus Version"));
    reg.CloseKey();
    return version;
}

double QuartusVersionFromRegistry64()
{
    TRegistry reg(KEY_READ | KEY_WOW64_64KEY);
    reg.RootKey = HKEY_LOCAL_MACHINE;
    // Unlike the 32-bit read, this one checks that the value exists before reading it.
    if (!reg.OpenKeyReadOnly(kQuartusKey) || !reg.ValueExists("Quartus Version"))
        return 0;
    std::string text = reg.ReadString("Quartus Version");
    // Read into a 256-byte buffer: a longer value is refused.
    if (text.size() > 255)
        return 0;
    return VersionFromText(text);
}

std::string QuartusRootDir() { return EnvironmentText("QUARTUS_ROOTDIR"); }
std::string SopcKitNios2Dir() { return EnvironmentText("SOPC_KIT_NIOS2"); }

std::string QuartusBin64Dir() { return ExistingFolder(QuartusRootDir(), "/bin64"); }

std::string QuartusBin32Dir()
{
    std::string root = QuartusRootDir();
    return FirstOf({ExistingFolder(root, "/bin32"), ExistingFolder(root, "/bin")});
}

std::string QuartusBinDir()
{
    std::string root = QuartusRootDir();
    return FirstOf({ExistingFolder(root, "/bin64"), ExistingFolder(root, "/bin32"), ExistingFolder(root, "/bin")});
}

int OsVersionCode()
{
    OSVERSIONINFO info;
    info.dwOSVersionInfoSize = sizeof info;
    if (!GetVersionEx(&info))
        return OS_UNKNOWN;
    uint32_t major = info.dwMajorVersion, minor = info.dwMinorVersion;
    if (major == 5 && minor == 0)
        return OS_WIN2000;
    if (major == 5 && (minor == 1 || minor == 2))
        return OS_XP;
    if (major == 6 && minor == 0)
        return OS_VISTA;
    if (major == 6 && minor == 1)
        return OS_WIN7;
    if (major == 6 && (minor == 2 || minor == 3))
        return OS_WIN8;
    return OS_UNKNOWN;
}

const char* OsVersionName(int code)
{
    static const char* const names[] = {"WIN2000", "XP", "VISTA", "Win7", "Win8", "Unknown OS"};
    // Any code outside 0 to OS_UNKNOWN, negatives included, maps to "Unknown OS".
    return code >= 0 && code <= OS_UNKNOWN ? names[code] : names[OS_UNKNOWN];
}

void WriteSystemLog(const std::string& fileName)
{
    double dllVersion = 0;
    {
        // The download object lives only in this block, so it is destroyed before the INI file is
        // opened.
        TDownload download;
        dllVersion = download.QuartusVersion();
    }
    const char* os = OsVersionName(OsVersionCode());
    std::string qsys = EnvironmentText("QSYS_ROOTDIR");

    TIniFile ini(ProgramFolder() + fileName);
    const char* const section = "System";
    try {
        ini.WriteString(section, "Quartus Version(x32 Registry)", VersionText(QuartusVersionFromRegistry32()));
        ini.WriteString(section, "Quartus Version(x64 Registry)", VersionText(QuartusVersionFromRegistry64()));
        ini.WriteString(section, "Quartus Version(NORVALE_DOWNLOAD.DLL)", VersionText(dllVersion));
        ini.WriteString(section, "OS", os);
        ini.WriteString(section, "QUARTUS_ROOTDIR", QuartusRootDir());
        ini.WriteString(section, "SOPC_KIT_NIOS2", SopcKitNios2Dir());
        ini.WriteString(section, "QuartusBin64", QuartusBin64Dir());
        ini.WriteString(section, "QuartusBin32", QuartusBin32Dir());
        ini.WriteString(section, "QuartusBin", QuartusBinDir());
        ini.WriteString(section, "QSYS_ROOTDIR", qsys);
    } catch (const EFileError& e) {
        // The log is only a record: without it the program works as well.
        ShowException(e.Message());
    }
}
