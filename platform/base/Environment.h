#pragma once
// Process environment services of the Windows API: environment variables,
// the working directory and the operating system's version.
#include <cstdint>
#include <string>

// Copies the variable's value with its terminating NUL into the buffer and
// returns its length. When the buffer is too small nothing is copied and the
// size needed (NUL included) is returned; an unset variable gives 0.
uint32_t GetEnvironmentVariable(const std::string& name, char* buffer, uint32_t size);

// The process's working directory.
bool SetCurrentDirectory(const std::string& path);
std::string GetCurrentDirectory();

// The classic version record. Only the version numbers are filled.
struct OSVERSIONINFO {
    uint32_t dwOSVersionInfoSize = 0;
    uint32_t dwMajorVersion = 0;
    uint32_t dwMinorVersion = 0;
    uint32_t dwBuildNumber = 0;
    uint32_t dwPlatformId = 0;
    char szCSDVersion[128] = {};
};

// Fills the record with the Windows version the system reports. There is no
// Windows version on Linux, so the query fails there (false) unless a test
// has set a version; a record without its size set also fails.
bool GetVersionEx(OSVERSIONINFO* info);
// A version for GetVersionEx to report; (0, 0) restores the real behaviour.
void SetWindowsVersionForTesting(uint32_t major, uint32_t minor);
