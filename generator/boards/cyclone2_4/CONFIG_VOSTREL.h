#pragma once
// The Vostrel board (board 2, Cyclone II): its configuration record, the
// board definition that turns the record into the board model, and the rows
// its page and picture show.
#include <cstddef>
#include <cstdint>
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/core/ConfigBase.h"
#include "generator/core/MainBoard.h"

// The Vostrel page's record and .cfg file, 408 bytes, little-endian. Flag
// bytes are ticked when not 0; texts are NUL-terminated.
struct VOSTREL_CONFIG {
    uint8_t BoardId;               // MAINBOARD_VOSTREL
    uint8_t Padding1[3];
    int32_t Size;                  // 408
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bSeg7;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bPS2;
    uint8_t bSDCARD;
    uint8_t bVGA;
    uint8_t bSDRAM;
    uint8_t bFlash;
    uint8_t bRS232;
    uint8_t bSRAM;
    uint8_t bSma;
    uint8_t bAudio;
    uint8_t nGpioDaughterId[2];    // GPIO_0, GPIO_1; 0 none
    char szGpioPrefixName[2][128];
};
static_assert(sizeof(VOSTREL_CONFIG) == 408);
static_assert(offsetof(VOSTREL_CONFIG, Size) == 4);
static_assert(offsetof(VOSTREL_CONFIG, szProjectName) == 8);
static_assert(offsetof(VOSTREL_CONFIG, bOSC) == 136);
static_assert(offsetof(VOSTREL_CONFIG, bAudio) == 149);
static_assert(offsetof(VOSTREL_CONFIG, nGpioDaughterId) == 150);
static_assert(offsetof(VOSTREL_CONFIG, szGpioPrefixName) == 152);
static_assert(offsetof(VOSTREL_CONFIG, szGpioPrefixName[GPIO_1]) == 280);

template <>
struct ConfigRecord<VOSTREL_CONFIG> {
    static constexpr uint8_t BoardId = MAINBOARD_VOSTREL;
};

// Fills the freshly constructed pBoard from Config (read, never changed). A
// record of another board or size is a consistency failure, as is an 80-pin
// card on GPIO_0 without a card on GPIO_1.
void BuildVostrelBoard(TMainBoard* pBoard, const VOSTREL_CONFIG& Config);

// The board's components, header slots and picture, which its page shows.
std::span<const TComponentRow> VostrelComponents();
std::span<const TSlotRow> VostrelSlots();
const TBoardPicture& VostrelPicture();
