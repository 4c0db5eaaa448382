#include "platform/base/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

std::string TInstanceLock::LockPath(const std::string& name)
{
    // Only plain characters reach the file name.
    std::string safe;
    for (char c : name)
        safe += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
                    ? c
                    : '_';
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st {};
    if (runtime && *runtime == '/' && ::stat(runtime, &st) == 0 && S_ISDIR(st.st_mode))
        return std::string(runtime) + "/" + safe + ".lock";
    return "/tmp/" + safe + "-" + std::to_string(::getuid()) + ".lock";
}

TInstanceLock::TInstanceLock(const std::string& name)
{
    // O_NOFOLLOW: a link planted under the name is not followed.
    int fd = ::open(LockPath(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    m_fd = fd;
}

TInstanceLock::~TInstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd);  // closing the file releases the lock
}
