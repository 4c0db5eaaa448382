/*
 * Wraps the JTAG library: binds five entry points, opens a handle on the port given by index and
 * name, and moves bytes through it. Opening runs with the current directory switched to the tool's
 * bin folder, then back to the program folder. Read loops over Poll until the count arrives or
 * time runs out; every call checks the handle and function pointer, returning false or 0 when
 * closed or unbound.
 */
#include "panel/Jtagport.h"

#include "panel/ProgramLibrary.h"
#include "panel/Quartusinfo.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Environment.h"
#include "platform/base/Paths.h"
#include "platform/base/Registry.h"
#include "platform/base/System.h"

TJtagPort::TJtagPort(int index, const std::string& name) : m_index(index), m_name(name)
{
    LoadDll();
}

TJtagPort::~TJtagPort() { FreeDll(); }

bool TJtagPort::LoadDll()
{
    m_hLib = LoadProgramLibrary(JTAG_DLL_NAME);
    if (m_hLib == nullptr)
        return false;
    m_pfnOpen = GetProc<PFN_NORVALE_JtagOpen>(m_hLib, "NORVALE_JtagOpen");
    m_pfnClose = GetProc<PFN_NORVALE_JtagClose>(m_hLib, "NORVALE_JtagClose");
    m_pfnWrite = GetProc<PFN_NORVALE_JtagWrite>(m_hLib, "NORVALE_JtagWrite");
    m_pfnRead = GetProc<PFN_NORVALE_JtagRead>(m_hLib, "NORVALE_JtagRead");
    m_pfnGetInfo = GetProc<PFN_NORVALE_JtagGetInfo>(m_hLib, "NORVALE_JtagGetInfo");
    // All five entry points are needed; with any one missing the library is freed and every
    // pointer cleared.
    if (!m_pfnOpen || !m_pfnClose || !m_pfnWrite || !m_pfnRead || !m_pfnGetInfo) {
        MessageDlg("fail to find some API", mtError, mbOK);
        FreeDll();
        return false;
    }
    return true;
}

void TJtagPort::FreeDll()
{
    ReleaseProgramLibrary(m_hLib);
    m_pfnOpen = nullptr;
    m_pfnClose = nullptr;
    m_pfnWrite = nullptr;
    m_pfnRead = nullptr;
    m_pfnGetInfo = nullptr;
}

bool TJtagPort::Open()
{
    if (m_hLib == nullptr || m_pfnOpen == nullptr)
        return false;
    // Closing first keeps a reopen from leaving the earlier handle open.
    Close();
    EnterToolFolder(true);
    m_hJtag = m_pfnOpen(m_index, m_name.c_str());
    // The program folder is restored whether the open succeeded or not.
    EnterToolFolder(false);
    return m_hJtag != nullptr;
}

void TJtagPort::Close()
{
    if (m_hJtag != nullptr) {
        if (m_pfnClose != nullptr)
            m_pfnClose(m_hJtag);
        m_hJtag = nullptr;
    }
}

bool TJtagPort::IsOpen() const { return m_hLib != nullptr && m_hJtag != nullptr; }

bool TJtagPort::Write(const uint8_t* bytes, uint32_t count)
{
    if (m_hJtag == nullptr || m_pfnWrite == nullptr)
        return false;
    return m_pfnWrite(m_hJtag, bytes, static_cast<int32_t>(count)) != 0;
}

uint32_t TJtagPort::Read(uint8_t* buffer, uint32_t count, uint32_t timeoutMs)
{
    if (m_hJtag == nullptr || m_pfnRead == nullptr)
        return 0;
    uint32_t received = 0;
    // A zero count or timeout returns 0 without calling the library.
    if (count == 0 || timeoutMs == 0)
        return 0;
    // Polls without sleeping; the first call is always made.
    uint32_t start = GetTickCount();
    do {
        received += Poll(buffer + received, count - received);
    } while (received < count && GetTickCount() - start < timeoutMs);
    return received;
}

uint32_t TJtagPort::Poll(uint8_t* buffer, uint32_t count)
{
    if (m_hJtag == nullptr || m_pfnRead == nullptr || count == 0)
        return 0;
    int32_t got = m_pfnRead(m_hJtag, buffer, static_cast<int32_t>(count));
    // The library's count is trusted only within what was asked for.
    if (got <= 0)
        return 0;
    // A negative or zero count gives 0, and a count above what was asked is clamped, so Read's
    // received never passes count.
    return static_cast<uint32_t>(got) < count ? static_cast<uint32_t>(got) : count;
}

bool TJtagPort::GetInfo(JTAG_PORT_INFO* info)
{
    if (m_hLib == nullptr || m_hJtag == nullptr || m_pfnGetInfo == nullptr)
        return false;
    return m_pfnGetInfo(m_hJtag, info) != 0;
}

namespace {
// root/bin, else root/bin32, else "" (an empty root gives "").
std::string OpenFolderBelow(const std::string& root)
{
    if (root.empty())
        return std::string();
    // bin is preferred over bin32 when both exist.
    for (const char* sub : {"/bin", "/bin32"})
        if (DirectoryExists(root + sub))
            return root + sub;
    return std::string();
}
}  // namespace

void TJtagPort::EnterToolFolder(bool enter)
{
    std::string folder;
    if (!enter) {
        folder = ProgramFolder();
    } else {
        folder = OpenFolderBelow(ToolFolderFromEnvironment());
        // The environment is tried first, the registry second; if neither gives an existing
        // folder, a warning is shown and the current directory stays as it was.
        if (folder.empty())
            folder = OpenFolderBelow(ToolFolderFromRegistry());
        if (folder.empty())
            MessageDlg("Failed to find Quartus installatino folder!", mtWarning, mbOK);
    }
    if (!folder.empty())
        SetCurrentDirectory(folder);
}

std::string TJtagPort::ToolFolderFromEnvironment() { return QuartusRootDir(); }

std::string TJtagPort::ToolFolderFromRegistry()
{
    TRegistry reg(KEY_READ);
    reg.RootKey = HKEY_LOCAL_MACHINE;
    // A key that cannot be opened gives an empty string, which OpenFolderBelow turns into no
    // folder.
    if (!reg.OpenKeyReadOnly("SOFTWARE\\Altera Corporation\\Quartus"))
        return std::string();
    std::string dir = reg.ReadString("Quartus Install Directory");
    reg.CloseKey();
    return dir;
}
