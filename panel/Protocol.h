#pragma once
// The packet protocol between Tapdeck and the control design in the board's
// FPGA: both directions use one frame layout
//   0xAA, command, u16 payload length (little-endian), payload, sum, 0x55
// where sum is the byte sum of command, both length bytes and the payload.
// Every reply payload starts with a status byte, 0 meaning success.
#include <cstdint>

enum : uint8_t { PKT_SOP = 0xAA, PKT_EOP = 0x55 };

// Header (start, command, length) and trailer (sum, end) sizes of a frame.
enum : uint32_t { PKT_HEADER_LEN = 4, PKT_TRAILER_LEN = 2, PKT_OVERHEAD = PKT_HEADER_LEN + PKT_TRAILER_LEN };

// Largest request payload; replies of this command set are no longer.
enum : uint32_t { PKT_PC2NIOS_MAX_PL_LEN = 32748, PKT_NIOS2PC_MAX_PL_LEN = 32748 };

enum : uint8_t {
    CMD_QUERY_BOARD_NAME = 0,
    CMD_PING = 1,
    CMD_SET_LED = 5,
    CMD_READ_KEY_SW = 6,
    CMD_SET_SEG7 = 7,
    CMD_READ_SDCARD_INFO = 8,
    CMD_MEMORY_WRITE = 12,
    CMD_MEMORY_READ = 13,
    CMD_VGA_CONTROL = 21,
};

// Reply payload lengths (status byte included).
enum : uint32_t {
    BOARD_NAME_LEN = 32,
    REPLY_LEN_STATUS = 1,
    REPLY_LEN_BOARD_NAME = 1 + BOARD_NAME_LEN,
    REPLY_LEN_KEY_SW = 13,
    REPLY_LEN_SDCARD_INFO = 37,
};

// Memory commands: type (1 byte) and address (u32) ahead of the data or count.
enum : uint32_t {
    MEM_WRITE_HEADER_LEN = 5,
    MEM_READ_REQUEST_LEN = 9,
    MEM_WRITE_MAX_CHUNK = PKT_PC2NIOS_MAX_PL_LEN - MEM_WRITE_HEADER_LEN,  // 32743
    MEM_READ_MAX_CHUNK = PKT_NIOS2PC_MAX_PL_LEN - 1,                      // 32747
};

enum : uint8_t { MEM_SDRAM = 5 };

// VGA control payloads: presence query 5, 1, 0; set pattern 4, 2, index.
enum : uint8_t { VGA_OP_SET_PATTERN = 4, VGA_OP_QUERY = 5 };

inline uint8_t PacketSum(const uint8_t* bytes, uint32_t count)
{
    uint32_t sum = 0;
    for (uint32_t i = 0; i < count; ++i)
        sum += bytes[i];
    return static_cast<uint8_t>(sum);
}

inline void PutU32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

inline uint32_t GetU32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
