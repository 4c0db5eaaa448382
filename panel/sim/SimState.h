#pragma once
// State of the simulated Tressolin board running the control design. It lives
// in a memory-mapped file so that it outlives the JTAG library being unloaded
// and loaded again on every connect, and so that tests and the control tool
// (boardsim) can watch and steer the board from outside.
//
// File: the environment variable NORVALE_BOARD_SIM names it; by default it is
// norvale-board-sim.state in $XDG_RUNTIME_DIR, or /tmp/norvale-board-sim-<uid>.state.
#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr const char* SIM_STATE_VARIABLE = "NORVALE_BOARD_SIM";
inline constexpr const char* SIM_DEFAULT_BOARD_NAME = "RALVESK";
inline constexpr uint32_t SIM_SDRAM_SIZE = 0x4000000;  // 64 MB
inline constexpr uint32_t SIM_KEY_COUNT = 4, SIM_SWITCH_COUNT = 10, SIM_LED_COUNT = 10, SIM_DIGIT_COUNT = 6;
inline constexpr uint32_t SIM_VGA_PATTERNS = 9;
inline constexpr uint32_t SIM_FRAME_LOG = 64;

// Reply status codes of the design.
enum : uint8_t { SIM_STATUS_OK = 0, SIM_STATUS_BAD_REQUEST = 1, SIM_STATUS_ABSENT = 2 };

// Faults the design can be told to commit in its replies.
enum SimFault : int32_t {
    SIM_FAULT_NONE,
    SIM_FAULT_BAD_SUM,     // the checksum byte is off by one
    SIM_FAULT_BAD_LENGTH,  // a well-formed reply with arg extra payload bytes (default 7)
    SIM_FAULT_SILENCE,     // no reply at all
    SIM_FAULT_LATE,        // the reply shows up arg ms late
    SIM_FAULT_STATUS,      // a non-zero status byte
};

// One request frame as the design received it.
struct SimFrameRecord {
    uint32_t length;  // whole frame
    uint8_t command;
    uint8_t valid;    // start, sum and end byte were right
    uint8_t tail[2];  // the frame's last two bytes
    uint8_t head[16]; // its first bytes
};

struct SimState {
    char magic[8];
    uint32_t layoutSize;
    uint32_t cablePresent;   // the link can be opened and carries bytes
    uint32_t configured;     // the control design runs and answers
    char boardName[32];      // reported to command 0
    uint32_t leds;           // 10 bits
    uint32_t digits;         // 6 hexadecimal digits, HEX0 in bits 0-3
    uint32_t dots;           // 6 bits
    uint32_t keys;           // 4 bits, set while pressed
    uint32_t switches;       // 10 bits, set while on
    uint32_t sdPresent;
    uint8_t csd[16];
    uint8_t cid[16];
    uint8_t sdFileSystem;    // 1 FAT16, 2 FAT32
    uint8_t sdFlag;
    uint8_t reserved[2];
    uint32_t vgaPresent;
    uint32_t vgaPattern;
    double quartusVersion;   // what the download library reports
    int32_t faultKind;       // SimFault
    int32_t faultCommand;    // -1: any command
    int32_t faultCount;      // replies still to spoil; -1: until cleared
    uint32_t faultArg;
    int32_t linkLossAfter;   // exchanges until the link breaks; -1: never
    uint32_t frameLogNext;
    uint64_t exchanges;      // request frames the design answered or dropped
    uint64_t downloads;      // successful configurations
    uint64_t commandCount[256];
    SimFrameRecord frameLog[SIM_FRAME_LOG];
    char lastOpenFolder[1024];  // working directory at the last open
};

// Offset of the SDRAM contents in the file.
inline constexpr size_t SIM_SDRAM_OFFSET = 65536;
static_assert(sizeof(SimState) <= SIM_SDRAM_OFFSET, "state header fits before the SDRAM");
inline constexpr size_t SIM_FILE_SIZE = SIM_SDRAM_OFFSET + SIM_SDRAM_SIZE;

// The path of the state file.
std::string SimStatePath();

// A mapping of the state file, created with power-up defaults when missing
// or not a state file of this layout.
class TSimMapping {
public:
    explicit TSimMapping(const std::string& path = SimStatePath());
    ~TSimMapping();
    TSimMapping(const TSimMapping&) = delete;
    TSimMapping& operator=(const TSimMapping&) = delete;

    bool IsMapped() const { return m_base != nullptr; }
    SimState* State() const { return reinterpret_cast<SimState*>(m_base); }
    uint8_t* Sdram() const { return m_base + SIM_SDRAM_OFFSET; }

private:
    uint8_t* m_base = nullptr;
};

// Power-up defaults: cable attached, design not configured, LEDs and digits
// dark, keys released, switches off, SD card inserted, VGA present, no faults.
// The SDRAM keeps its contents.
void SimResetState(SimState* state);
// Loads the control design: it answers with the given board name.
void SimConfigure(SimState* state, const char* boardName);
