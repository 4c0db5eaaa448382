#pragma once
// The Gilvarra board (board 9, Stratix IV E): its configuration record, the
// board definition that turns the record into the board model, and the rows
// its page and picture show. The board has a DDR3 SODIMM socket, two HSMC
// connectors (A, B) and four FMC HPC connectors (A to D) whose I2C lines are
// shared in pairs (A and B, C and D).
#include <cstddef>
#include <cstdint>
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/core/ConfigBase.h"
#include "generator/core/MainBoard.h"

// The Gilvarra page's record and .cfg file, 924 bytes, little-endian. Flag
// bytes are set when not 0; texts are NUL-terminated.
struct GILVARRA_CONFIG {
    uint8_t BoardId;               // MAINBOARD_GILVARRA
    uint8_t Padding1[3];
    int32_t Size;                  // 924
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bSeg7;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bSma;
    uint8_t bTemp;
    uint8_t bDDR3;
    uint8_t bFan;
    uint8_t bSSRAM;
    uint8_t bFlash;
    uint8_t nHSMCDaughterId[2];    // HSMC-A, HSMC-B
    char szHSMCPrefixName[2][128];
    uint8_t nFMCDaughterId[4];     // FMC-A .. FMC-D
    char szFMCPrefixName[4][128];
    uint8_t Padding2[3];
};
static_assert(sizeof(GILVARRA_CONFIG) == 924);
static_assert(offsetof(GILVARRA_CONFIG, Size) == 4);
static_assert(offsetof(GILVARRA_CONFIG, szProjectName) == 8);
static_assert(offsetof(GILVARRA_CONFIG, bOSC) == 136);
static_assert(offsetof(GILVARRA_CONFIG, bFlash) == 146);
static_assert(offsetof(GILVARRA_CONFIG, nHSMCDaughterId) == 147);
static_assert(offsetof(GILVARRA_CONFIG, szHSMCPrefixName) == 149);
static_assert(offsetof(GILVARRA_CONFIG, nFMCDaughterId) == 405);
static_assert(offsetof(GILVARRA_CONFIG, szFMCPrefixName) == 409);

template <>
struct ConfigRecord<GILVARRA_CONFIG> {
    static constexpr uint8_t BoardId = MAINBOARD_GILVARRA;
};

// Fills the freshly constructed pBoard from Config (read, never changed). A
// record of another board or size is a consistency failure.
void BuildGilvarraBoard(TMainBoard* pBoard, const GILVARRA_CONFIG& Config);

// The board's components, slots (HSMC-A, HSMC-B, FMC-A .. D) and picture,
// which its page shows.
std::span<const TComponentRow> GilvarraComponents();
std::span<const TSlotRow> GilvarraSlots();
const TBoardPicture& GilvarraPicture();
