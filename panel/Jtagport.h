#pragma once
// TJtagPort: the byte pipe to the board. Loads the JTAG access library
// NORVALE_JTAG.DLL from the program's folder at run time, binds its five
// entry points and wraps them as open, close, write, timed read and port
// information. The port is opened with the working directory switched to the
// Quartus tool folder.
#include <cstdint>
#include <string>

#include "platform/base/Library.h"

// The record NORVALE_JtagGetInfo fills; only the port description (a
// NUL-terminated text at offset 112) is read.
struct JTAG_PORT_INFO {
    uint8_t reserved[112];
    char szDescription[55];
};
static_assert(sizeof(JTAG_PORT_INFO) == 167, "JTAG_PORT_INFO is 167 bytes");

using JTAG_HANDLE = void*;

// The entry points of NORVALE_JTAG.DLL.
extern "C" {
typedef JTAG_HANDLE (*PFN_NORVALE_JtagOpen)(int32_t index, const char* name);
typedef void (*PFN_NORVALE_JtagClose)(JTAG_HANDLE handle);
typedef int32_t (*PFN_NORVALE_JtagWrite)(JTAG_HANDLE handle, const uint8_t* bytes, int32_t count);
typedef int32_t (*PFN_NORVALE_JtagRead)(JTAG_HANDLE handle, uint8_t* buffer, int32_t count);
typedef int32_t (*PFN_NORVALE_JtagGetInfo)(JTAG_HANDLE handle, JTAG_PORT_INFO* info);
}

inline constexpr const char* JTAG_DLL_NAME = "NORVALE_JTAG.DLL";

class TJtagPort {
public:
    TJtagPort(int index, const std::string& name);
    ~TJtagPort();  // frees the library; an open handle is closed by TBoard first
    TJtagPort(const TJtagPort&) = delete;
    TJtagPort& operator=(const TJtagPort&) = delete;

    bool LoadDll();
    void FreeDll();

    bool Open();
    void Close();
    bool IsOpen() const;
    bool Write(const uint8_t* bytes, uint32_t count);
    // Polls the library until count bytes came or timeoutMs passed; returns
    // the bytes received.
    uint32_t Read(uint8_t* buffer, uint32_t count, uint32_t timeoutMs);
    // One look at the link without waiting: the bytes that were there.
    uint32_t Poll(uint8_t* buffer, uint32_t count);
    bool GetInfo(JTAG_PORT_INFO* info);

    // Switches the working directory to the Quartus tool folder (enter) or
    // back to the program's folder.
    void EnterToolFolder(bool enter);
    static std::string ToolFolderFromEnvironment();
    static std::string ToolFolderFromRegistry();

private:
    HMODULE m_hLib = nullptr;
    JTAG_HANDLE m_hJtag = nullptr;
    int m_index;
    std::string m_name;
    PFN_NORVALE_JtagOpen m_pfnOpen = nullptr;
    PFN_NORVALE_JtagClose m_pfnClose = nullptr;
    PFN_NORVALE_JtagWrite m_pfnWrite = nullptr;
    PFN_NORVALE_JtagRead m_pfnRead = nullptr;
    PFN_NORVALE_JtagGetInfo m_pfnGetInfo = nullptr;
};
