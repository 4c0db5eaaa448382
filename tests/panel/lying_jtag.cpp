// A JTAG library that overstates what it read, reports errors as negative
// counts and fills the port description to the record's end without a NUL.
#include <cstring>

#include "panel/Jtagport.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {
int g_reads = 0;
}

EXPORT JTAG_HANDLE NORVALE_JtagOpen(int32_t, const char*) { return reinterpret_cast<JTAG_HANDLE>(1); }
EXPORT void NORVALE_JtagClose(JTAG_HANDLE) {}
EXPORT int32_t NORVALE_JtagWrite(JTAG_HANDLE, const uint8_t*, int32_t) { return 1; }

EXPORT int32_t NORVALE_JtagRead(JTAG_HANDLE, uint8_t* buffer, int32_t count)
{
    if (++g_reads % 2 == 1)
        return -5;
    std::memset(buffer, 0x5A, static_cast<size_t>(count));
    return count + 100;
}

EXPORT int32_t NORVALE_JtagGetInfo(JTAG_HANDLE, JTAG_PORT_INFO* info)
{
    std::memset(info, 'X', sizeof *info);
    return 1;
}
