#pragma once
// Named resources compiled into the program (see cmake/EmbedResources.cmake).
// Names match without regard to case. A missing name raises EResNotFound.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class ResourceKind { RCDATA, BITMAP };

struct ResourceData {
    const unsigned char* data = nullptr;
    size_t size = 0;
};

// Called by the generated registration code; returns true.
bool RegisterResource(ResourceKind kind, const char* name, const unsigned char* data, size_t size);
bool HasResource(ResourceKind kind, const std::string& name);
// Raises EResNotFound ("Resource <name> not found") when missing.
ResourceData FindResourceData(ResourceKind kind, const std::string& name);
std::vector<std::string> ResourceNames(ResourceKind kind);
