/*
 * Reads TRegistry keys from the INI file named by REGISTRY_FILE_VARIABLE. OpenKeyReadOnly turns
 * the root, the key path and the view chosen in the constructor into a section name, loads that
 * section's values into m_values under lower-case names, and marks the key open; ValueExists and
 * ReadString only look in that map. The file is read again on each open, so changes to it show at
 * the next open.
 */
#include "platform/base/Registry.h"

#include <cstdlib>
#include <fstream>
#include <map>

#include "platform/base/Text.h"

namespace {
// Any root outside the enum gives an empty name, and so a section no file line will match.
const char* RootName(HKEY root)
{
    switch (root) {
    case HKEY_CLASSES_ROOT: return "HKEY_CLASSES_ROOT";
    case HKEY_CURRENT_USER: return "HKEY_CURRENT_USER";
    case HKEY_LOCAL_MACHINE: return "HKEY_LOCAL_MACHINE";
    case HKEY_USERS: return "HKEY_USERS";
    case HKEY_CURRENT_CONFIG: return "HKEY_CURRENT_CONFIG";
    }
    return "";
}

using Values = std::map<std::string, std::string>;  // lower-case name -> value

// The values of one key (section), read from the registry file; false when
// there is no file or no such key.
bool LoadKey(const std::string& section, Values* values)
{
    const char* path = std::getenv(REGISTRY_FILE_VARIABLE);
    if (path == nullptr || *path == '\0')
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string wanted = LowerCase(section), line;
    bool found = false, inside = false;
    while (std::getline(in, line)) {
        std::string t = Trim(line);
        // A trimmed line wrapped in brackets starts a new section; every other line counts only
        // while inside the wanted one.
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            inside = LowerCase(Trim(t.substr(1, t.size() - 2))) == wanted;
            // Once found stays true, so several sections of the same name are merged into one key.
            found = found || inside;
        } else if (inside) {
            size_t eq = t.find('=');
            // A line with no '=' or nothing before it is skipped; emplace keeps the first value
            // when a name repeats.
            if (eq != std::string::npos && eq > 0)
                values->emplace(LowerCase(Trim(t.substr(0, eq))), Trim(t.substr(eq + 1)));
        }
    }
    return found;
}
}  // namespace

TRegistry::TRegistry(uint32_t access) : m_access(access) {}

// Example: key "\SOFTWARE\Foo\" under HKEY_LOCAL_MACHINE without KEY_WOW64_64KEY gives
// "x32\HKEY_LOCAL_MACHINE\SOFTWARE\Foo"; an empty key gives just "x32\HKEY_LOCAL_MACHINE".
std::string TRegistry::SectionOf(const std::string& key) const
{
    size_t b = key.find_first_not_of('\\');
    size_t e = key.find_last_not_of('\\');
    std::string path = b == std::string::npos ? std::string() : key.substr(b, e - b + 1);
    const char* view = (m_access & KEY_WOW64_64KEY) ? "x64" : "x32";
    return std::string(view) + "\\" + RootName(RootKey) + (path.empty() ? "" : "\\" + path);
}

bool TRegistry::OpenKeyReadOnly(const std::string& key)
{
    // Closing first means a failed open leaves no key open.
    CloseKey();
    Values values;
    if (!LoadKey(SectionOf(key), &values))
        return false;
    m_open = true;
    m_values = std::move(values);
    return true;
}

void TRegistry::CloseKey()
{
    m_open = false;
    m_values.clear();
}

bool TRegistry::ValueExists(const std::string& name) const
{
    return m_open && m_values.count(LowerCase(name)) != 0;
}

std::string TRegistry::ReadString(const std::string& name) const
{
    auto it = m_values.find(LowerCase(name));
    return m_open && it != m_values.end() ? it->second : std::string();
}
