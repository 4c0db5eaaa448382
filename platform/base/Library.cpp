/*
 * Maps the Windows loading calls onto dlopen, dlsym and dlclose; an empty path, or a null module
 * or name, gives null or false without calling them.
 */
#include "platform/base/Library.h"

#include <dlfcn.h>

HMODULE LoadLibrary(const std::string& path)
{
    if (path.empty())
        return nullptr;
    return ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

FARPROC GetProcAddress(HMODULE module, const char* name)
{
    if (module == nullptr || name == nullptr)
        return nullptr;
    return ::dlsym(module, name);
}

bool FreeLibrary(HMODULE module)
{
    return module != nullptr && ::dlclose(module) == 0;
}
