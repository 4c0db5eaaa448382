#pragma once
// Run-time loading of shared libraries under the Windows API's names
// (LoadLibrary / GetProcAddress / FreeLibrary), on dlopen.
#include <string>

using HMODULE = void*;
using FARPROC = void*;

// Loads the library at the given path; nullptr when it cannot be loaded.
HMODULE LoadLibrary(const std::string& path);
// The exported symbol of that exact name, or nullptr.
FARPROC GetProcAddress(HMODULE module, const char* name);
// Releases a library loaded by LoadLibrary; false for a null module.
bool FreeLibrary(HMODULE module);

// Binds an entry point to a typed function pointer; nullptr when missing.
template <typename Fn>
Fn GetProc(HMODULE module, const char* name)
{
    return reinterpret_cast<Fn>(GetProcAddress(module, name));
}
