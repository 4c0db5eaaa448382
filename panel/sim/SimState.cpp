/*
 * Finds, creates and maps the shared state file, and sets the board's power-up and configured
 * states. Each TSimMapping maps the whole file, state header and SDRAM alike, with MAP_SHARED, so
 * all processes mapping it see the same bytes. A mapping that finds no valid header fills in the
 * defaults while it holds an exclusive file lock, so two processes starting together do not
 * interleave their setup.
 */
#include "panel/sim/SimState.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {
const char kMagic[8] = {'N', 'R', 'V', 'B', 'S', 'I', 'M', '1'};

// The card in the socket: a 32 GB SDHC card formatted FAT32.
const uint8_t kDefaultCsd[16] = {0x40, 0x0E, 0x00, 0x32, 0x5B, 0x59, 0x00, 0x00,
                                 0xED, 0xC7, 0x7F, 0x80, 0x0A, 0x40, 0x00, 0x8B};
const uint8_t kDefaultCid[16] = {0x03, 'S', 'D', 'S', 'U', '3', '2', 'G',
                                 0x80, 0x12, 0x34, 0x56, 0x78, 0x01, 0x4A, 0x95};

// A file counts as set up only when the marker matches and the recorded size equals this build's
// SimState, so a layout change resets the file to defaults.
bool Initialised(const SimState* s)
{
    return std::memcmp(s->magic, kMagic, sizeof kMagic) == 0 && s->layoutSize == sizeof(SimState);
}
}  // namespace

std::string SimStatePath()
{
    // The environment variable wins, then the runtime folder, then a per-user name in /tmp. Empty
    // values count as unset.
    const char* path = std::getenv(SIM_STATE_VARIABLE);
    if (path != nullptr && *path != '\0')
        return path;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime != '\0')
        return std::string(runtime) + "/norvale-board-sim.state";
    return "/tmp/norvale-board-sim-" + std::to_string(::getuid()) + ".state";
}

TSimMapping::TSimMapping(const std::string& path)
{
    // No symbolic links and only a file of our own: the default may lie in a
    // folder that everybody can write to.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    struct stat st;
    // A file that is not regular or belongs to another user stays unmapped, and IsMapped then
    // reports false.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return;
    }
    ::flock(fd, LOCK_EX);
    // A file of any other size is resized to SIM_FILE_SIZE. Bytes added by growing it read as
    // zero, so a new file starts with cleared SDRAM.
    if (static_cast<size_t>(st.st_size) != SIM_FILE_SIZE && ::ftruncate(fd, SIM_FILE_SIZE) != 0) {
        ::flock(fd, LOCK_UN);
        ::close(fd);
        return;
    }
    void* base = ::mmap(nullptr, SIM_FILE_SIZE, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    // The mapping stays valid after the descriptor is closed below.
    if (base != MAP_FAILED) {
        m_base = static_cast<uint8_t*>(base);
        if (!Initialised(State())) {
            // Only the state header is zeroed, so the SDRAM contents survive the reset.
            std::memset(m_base, 0, sizeof(SimState));
            SimResetState(State());
            std::memcpy(State()->magic, kMagic, sizeof kMagic);
            State()->layoutSize = sizeof(SimState);
        }
    }
    ::flock(fd, LOCK_UN);
    ::close(fd);
}

TSimMapping::~TSimMapping()
{
    if (m_base != nullptr)
        ::munmap(m_base, SIM_FILE_SIZE);
}

void SimResetState(SimState* s)
{
    s->cablePresent = 1;
    s->configured = 0;
    std::memset(s->boardName, 0, sizeof s->boardName);
    s->leds = 0;
    s->digits = 0;
    s->dots = 0;
    s->keys = 0;
    s->switches = 0;
    s->sdPresent = 1;
    std::memcpy(s->csd, kDefaultCsd, sizeof s->csd);
    std::memcpy(s->cid, kDefaultCid, sizeof s->cid);
    s->sdFileSystem = 2;
    s->sdFlag = 1;
    s->vgaPresent = 1;
    s->vgaPattern = 0;
    s->quartusVersion = 15.0;
    s->faultKind = SIM_FAULT_NONE;
    s->faultCommand = -1;
    s->faultCount = 0;
    s->faultArg = 0;
    s->linkLossAfter = -1;
    s->frameLogNext = 0;
    s->exchanges = 0;
    s->downloads = 0;
    std::memset(s->commandCount, 0, sizeof s->commandCount);
    std::memset(s->frameLog, 0, sizeof s->frameLog);
    std::memset(s->lastOpenFolder, 0, sizeof s->lastOpenFolder);
}

void SimConfigure(SimState* s, const char* boardName)
{
    s->configured = 1;
    std::memset(s->boardName, 0, sizeof s->boardName);
    std::strncpy(s->boardName, boardName, sizeof s->boardName - 1);
    s->leds = 0;
    s->digits = 0;
    s->dots = 0;
    s->vgaPattern = 0;
}
