/*
 * Keeps the program's embedded resources in one table keyed by kind and upper-case name, filled
 * through RegisterResource and read by the lookups.
 */
#include "platform/base/Resources.h"

#include <map>

#include "platform/base/Exception.h"
#include "platform/base/Text.h"

namespace {
struct Entry {
    std::string name;
    ResourceData data;
};

std::map<std::pair<int, std::string>, Entry>& Table()
{
    // A function-local static is built on first use, so registration running during static
    // initialisation finds the table ready.
    static std::map<std::pair<int, std::string>, Entry> table;
    return table;
}
}  // namespace

bool RegisterResource(ResourceKind kind, const char* name, const unsigned char* data, size_t size)
{
    // Only the pointer and size are kept, not the bytes; registering the same kind and name again
    // replaces the entry.
    Table()[{static_cast<int>(kind), UpperCase(name)}] = Entry{name, ResourceData{data, size}};
    return true;
}

bool HasResource(ResourceKind kind, const std::string& name)
{
    return Table().count({static_cast<int>(kind), UpperCase(name)}) != 0;
}

ResourceData FindResourceData(ResourceKind kind, const std::string& name)
{
    auto it = Table().find({static_cast<int>(kind), UpperCase(name)});
    if (it == Table().end())
        throw EResNotFound("Resource " + name + " not found");
    return it->second.data;
}

std::vector<std::string> ResourceNames(ResourceKind kind)
{
    std::vector<std::string> names;
    // Names come back in their registered case, ordered by their upper-case key.
    for (const auto& [key, entry] : Table())
        if (key.first == static_cast<int>(kind))
            names.push_back(entry.name);
    return names;
}
