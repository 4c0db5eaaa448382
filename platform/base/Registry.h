#pragma once
// Read-only stand-in for the Windows registry (the class library's TRegistry).
//
// Linux has no registry, so the keys and values a program reads come from a
// small text file of our own, named by the environment variable
// NORVALE_REGISTRY. Without the variable, or without the file, the registry
// is empty. The file is INI text: one section per key and view, named
// "<view>\<root>\<key path>", with view x32 (what a 32-bit program sees by
// default) or x64, and one "Name=Value" line per string value:
//
//   [x32\HKEY_LOCAL_MACHINE\SOFTWARE\Altera Corporation\Quartus]
//   Quartus Version=15.0
//   Quartus Install Directory=/opt/quartus
//
// Key paths and value names match without regard to case, as on Windows.
#include <cstdint>
#include <map>
#include <string>

enum HKEY { HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS, HKEY_CURRENT_CONFIG };

enum : uint32_t {
    KEY_QUERY_VALUE = 0x0001,
    KEY_READ = 0x20019,
    KEY_WOW64_64KEY = 0x0100,
    KEY_WOW64_32KEY = 0x0200,
};

// The environment variable that names the registry file.
inline constexpr const char* REGISTRY_FILE_VARIABLE = "NORVALE_REGISTRY";

class TRegistry {
public:
    // access: KEY_READ, optionally with KEY_WOW64_64KEY or KEY_WOW64_32KEY
    // to pick a view; without either the 32-bit view is read.
    explicit TRegistry(uint32_t access = KEY_READ);

    HKEY RootKey = HKEY_CURRENT_USER;

    // Opens an existing key for reading; keys are never created.
    bool OpenKeyReadOnly(const std::string& key);
    void CloseKey();
    bool ValueExists(const std::string& name) const;
    // The string value, or "" when no key is open or the value is missing.
    std::string ReadString(const std::string& name) const;

private:
    std::string SectionOf(const std::string& key) const;

    uint32_t m_access;
    bool m_open = false;
    std::map<std::string, std::string> m_values;  // of the open key, by lower-case name
};
