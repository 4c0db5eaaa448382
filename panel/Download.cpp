/*
 * Loads the download library at construction, binds each named entry point into m_entries by its
 * index in the name table, and calls the two used ones by casting the stored pointer to its
 * typedef. Compile-time checks tie the two index constants to their names, so a reordered table
 * fails to build instead of calling the wrong function.
 */
#include "panel/Download.h"

#include "panel/ProgramLibrary.h"
#include "platform/base/Dialogs.h"

namespace {
enum { ENTRY_JTAG_DOWNLOAD = 2, ENTRY_GET_QUARTUS_VERSION = 11 };

// Recursive compile-time comparison: true when both strings match up to and including the
// terminator.
constexpr bool SameName(const char* a, const char* b) { return *a == *b && (*a == '\0' || SameName(a + 1, b + 1)); }
static_assert(SameName(DOWNLOAD_ENTRY_NAMES[ENTRY_JTAG_DOWNLOAD], "NORVALE_JtagDownload"));
static_assert(SameName(DOWNLOAD_ENTRY_NAMES[ENTRY_GET_QUARTUS_VERSION], "NORVALE_GetQuatusVersion"));
}  // namespace

TDownload::TDownload() { LoadDll(); }

TDownload::~TDownload() { FreeDll(); }

bool TDownload::LoadDll()
{
    m_hLib = LoadProgramLibrary(DOWNLOAD_DLL_NAME);
    if (m_hLib == nullptr)
        return false;
    bool all = true;
    for (int i = 0; i < DOWNLOAD_ENTRY_COUNT; ++i) {
        m_entries[i] = GetProcAddress(m_hLib, DOWNLOAD_ENTRY_NAMES[i]);
        all = all && m_entries[i] != nullptr;
    }
    // One missing entry frees the library and clears every pointer, so IsLoaded is false.
    if (!all) {
        MessageDlg("load NORVALE_DOWNLOAD.DLL fail. Cannot find all of desired API", mtError, mbOK);
        FreeDll();
        return false;
    }
    return true;
}

void TDownload::FreeDll()
{
    ReleaseProgramLibrary(m_hLib);
    for (void*& entry : m_entries)
        entry = nullptr;
}

bool TDownload::JtagDownload(const std::string& sofFile, int timeoutMs, bool flag1, int value1, int value2,
                             bool flag2, bool flag3)
{
    if (!IsLoaded())
        return false;
    auto download = reinterpret_cast<PFN_NORVALE_JtagDownload>(m_entries[ENTRY_JTAG_DOWNLOAD]);
    int32_t result = download(sofFile.c_str(), timeoutMs, flag1, value1, value2, flag2, flag3);
    // Only the lowest byte counts: a result of 0x100 is failure.
    return (result & 0xFF) != 0;
}

double TDownload::QuartusVersion()
{
    if (!IsLoaded())
        return 0.0;
    return reinterpret_cast<PFN_NORVALE_GetQuatusVersion>(m_entries[ENTRY_GET_QUARTUS_VERSION])();
}
