// NORVALE_DOWNLOAD.DLL of the simulated board. Only configuring the FPGA and
// the Quartus version work; the other entry points exist and report failure.
#include <fstream>
#include <iterator>
#include <string>

#include "panel/sim/SimState.h"
#include "panel/sim/SofFile.h"

#define SIM_EXPORT extern "C" __attribute__((visibility("default")))

SIM_EXPORT int32_t NORVALE_JtagDownload(const char* sofFile, int32_t timeoutMs, int32_t, int32_t, int32_t, int32_t,
                                        int32_t)
{
    if (sofFile == nullptr || timeoutMs <= 0)
        return 0;
    TSimMapping map(SimStatePath());
    if (!map.IsMapped() || !map.State()->cablePresent)
        return 0;
    std::ifstream in(sofFile, std::ios::binary);
    if (!in)
        return 0;
    // A design file is small; anything large is not one of ours.
    std::string text;
    char c;
    while (text.size() <= 4096 && in.get(c))
        text.push_back(c);
    std::string name;
    if (text.size() > 4096 || !ParseSofText(text, &name))
        return 0;
    SimConfigure(map.State(), name.c_str());
    ++map.State()->downloads;
    return 1;
}

SIM_EXPORT double NORVALE_GetQuatusVersion()
{
    TSimMapping map(SimStatePath());
    return map.IsMapped() ? map.State()->quartusVersion : 0.0;
}

#define SIM_UNSUPPORTED(name) \
    SIM_EXPORT int32_t name() { return 0; }

SIM_UNSUPPORTED(NORVALE_DownloadEEPROMByByteBlaster)
SIM_UNSUPPORTED(NORVALE_JtagDownloadByteBlaster)
SIM_UNSUPPORTED(NORVALE_JtagDownloadChain)
SIM_UNSUPPORTED(NORVALE_Programming)
SIM_UNSUPPORTED(NORVALE_DownloadNios2)
SIM_UNSUPPORTED(NORVALE_DownloadNios2Ex)
SIM_UNSUPPORTED(NORVALE_FlashProgrammer)
SIM_UNSUPPORTED(NORVALE_AsDownload)
SIM_UNSUPPORTED(NORVALE_AsDownloadPV)
SIM_UNSUPPORTED(NORVALE_IsUsbBlasterDriverReady)
SIM_UNSUPPORTED(NORVALE_SetQuartusProgrammerPath)
SIM_UNSUPPORTED(NORVALE_quartus_pgm)
SIM_UNSUPPORTED(NORVALE_Nios2Terminal)
SIM_UNSUPPORTED(NORVALE_KillNios2Terminal)
SIM_UNSUPPORTED(NORVALE_EnableBlasterII)
SIM_UNSUPPORTED(NORVALE_SetUB2Name)
SIM_UNSUPPORTED(NORVALE_Jtagconfig)
SIM_UNSUPPORTED(NORVALE_ExecuteJava)
// Built once without its last entry point, to show how a damaged library is refused.
#ifndef SIM_INCOMPLETE_LIBRARY
SIM_UNSUPPORTED(NORVALE_quartus_hps)
#endif
