#pragma once
// TDownload: binds the download library NORVALE_DOWNLOAD.DLL from the
// program's folder at run time. The library counts as loaded only when all of
// its 21 entry points are present; Tapdeck calls two of them: configuring the
// FPGA from a .sof file and asking for the installed Quartus version.
#include <cstdint>
#include <string>

#include "platform/base/Library.h"

extern "C" {
// Configures the FPGA; the lowest byte of the result is non-zero on success.
typedef int32_t (*PFN_NORVALE_JtagDownload)(const char* sofFile, int32_t timeoutMs, int32_t flag1, int32_t value1,
                                            int32_t value2, int32_t flag2, int32_t flag3);
typedef double (*PFN_NORVALE_GetQuatusVersion)();
}

inline constexpr const char* DOWNLOAD_DLL_NAME = "NORVALE_DOWNLOAD.DLL";

// The library's entry points in the order they are bound.
inline constexpr const char* DOWNLOAD_ENTRY_NAMES[] = {
    "NORVALE_DownloadEEPROMByByteBlaster",
    "NORVALE_JtagDownloadByteBlaster",
    "NORVALE_JtagDownload",
    "NORVALE_JtagDownloadChain",
    "NORVALE_Programming",
    "NORVALE_DownloadNios2",
    "NORVALE_DownloadNios2Ex",
    "NORVALE_FlashProgrammer",
    "NORVALE_AsDownload",
    "NORVALE_AsDownloadPV",
    "NORVALE_IsUsbBlasterDriverReady",
    "NORVALE_GetQuatusVersion",
    "NORVALE_SetQuartusProgrammerPath",
    "NORVALE_quartus_pgm",
    "NORVALE_Nios2Terminal",
    "NORVALE_KillNios2Terminal",
    "NORVALE_EnableBlasterII",
    "NORVALE_SetUB2Name",
    "NORVALE_Jtagconfig",
    "NORVALE_ExecuteJava",
    "NORVALE_quartus_hps",
};
inline constexpr int DOWNLOAD_ENTRY_COUNT = sizeof(DOWNLOAD_ENTRY_NAMES) / sizeof(DOWNLOAD_ENTRY_NAMES[0]);
static_assert(DOWNLOAD_ENTRY_COUNT == 21, "the download library has 21 entry points");

class TDownload {
public:
    TDownload();   // loads the library
    ~TDownload();  // frees it
    TDownload(const TDownload&) = delete;
    TDownload& operator=(const TDownload&) = delete;

    bool LoadDll();
    void FreeDll();
    bool IsLoaded() const { return m_hLib != nullptr; }

    bool JtagDownload(const std::string& sofFile, int timeoutMs, bool flag1, int value1, int value2, bool flag2,
                      bool flag3);
    double QuartusVersion();

private:
    HMODULE m_hLib = nullptr;
    void* m_entries[DOWNLOAD_ENTRY_COUNT] = {};
};
