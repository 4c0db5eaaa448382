#pragma once
// A lock that lets one instance of a program run at a time, in place of a
// named mutex. It is an exclusive lock on a small file of the user's own
// (in $XDG_RUNTIME_DIR, else /tmp with the user id in its name); the system
// releases it when the process ends, however it ends, so a crashed instance
// never blocks the next start.
#include <string>

class TInstanceLock {
public:
    // Tries to take the lock of that name at once (never waits).
    explicit TInstanceLock(const std::string& name);
    ~TInstanceLock();  // releases it
    TInstanceLock(const TInstanceLock&) = delete;
    TInstanceLock& operator=(const TInstanceLock&) = delete;

    // True when this object holds the lock; false when another instance
    // holds it or the lock file could not be opened.
    bool Acquired() const { return m_fd >= 0; }
    // The lock file used for that name.
    static std::string LockPath(const std::string& name);

private:
    int m_fd = -1;
};
