// NORVALE_JTAG.DLL of the simulated board: the five entry points of the JTAG
// access library. A handle is one open link to the board's control design.
#include <unistd.h>

#include <climits>
#include <cstring>

#include "panel/Jtagport.h"
#include "panel/sim/SimDesign.h"

#define SIM_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
const char* const kDescription = "Simulated JTAG cable [SIM-0]";
}

SIM_EXPORT JTAG_HANDLE NORVALE_JtagOpen(int32_t index, const char* name)
{
    (void)name;  // one cable: any name finds it
    if (index != 0)
        return nullptr;
    auto* link = new TSimLink(SimStatePath());
    if (!link->CablePresent()) {
        delete link;
        return nullptr;
    }
    SimState* s = link->State();
    char cwd[PATH_MAX];
    if (::getcwd(cwd, sizeof cwd) == nullptr)
        cwd[0] = '\0';
    std::strncpy(s->lastOpenFolder, cwd, sizeof s->lastOpenFolder - 1);
    s->lastOpenFolder[sizeof s->lastOpenFolder - 1] = '\0';
    return link;
}

SIM_EXPORT void NORVALE_JtagClose(JTAG_HANDLE handle)
{
    delete static_cast<TSimLink*>(handle);
}

SIM_EXPORT int32_t NORVALE_JtagWrite(JTAG_HANDLE handle, const uint8_t* bytes, int32_t count)
{
    if (handle == nullptr || bytes == nullptr || count < 0)
        return 0;
    return static_cast<TSimLink*>(handle)->Write(bytes, static_cast<uint32_t>(count)) ? 1 : 0;
}

SIM_EXPORT int32_t NORVALE_JtagRead(JTAG_HANDLE handle, uint8_t* buffer, int32_t count)
{
    if (handle == nullptr || buffer == nullptr || count <= 0)
        return 0;
    return static_cast<int32_t>(static_cast<TSimLink*>(handle)->Read(buffer, static_cast<uint32_t>(count)));
}

// Built once without this entry point, to show how a damaged library is refused.
#ifndef SIM_INCOMPLETE_LIBRARY
SIM_EXPORT int32_t NORVALE_JtagGetInfo(JTAG_HANDLE handle, JTAG_PORT_INFO* info)
{
    if (handle == nullptr || info == nullptr || !static_cast<TSimLink*>(handle)->CablePresent())
        return 0;
    std::memset(info, 0, sizeof *info);
    std::strncpy(info->szDescription, kDescription, sizeof info->szDescription - 1);
    return 1;
}
#endif
