#pragma once
// The Kelmora board (board 1, Cyclone III): its configuration record, the
// board definition that turns the record into the board model, and the rows
// its page and picture show.
#include <cstddef>
#include <cstdint>
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/core/ConfigBase.h"
#include "generator/core/MainBoard.h"

// The Kelmora page's record and .cfg file, 408 bytes, little-endian. Flag
// bytes are ticked when not 0; texts are NUL-terminated.
struct KELMORA_CONFIG {
    uint8_t BoardId;               // MAINBOARD_KELMORA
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
    uint8_t bLCD;
    uint8_t bSDRAM;
    uint8_t bFlash;
    uint8_t bRS232;
    uint8_t nGpioDaughterId[2];    // GPIO_0, GPIO_1; 0 none
    char szGpioPrefixName[2][128];
    uint8_t Padding2[2];
};
static_assert(sizeof(KELMORA_CONFIG) == 408);
static_assert(offsetof(KELMORA_CONFIG, Size) == 4);
static_assert(offsetof(KELMORA_CONFIG, szProjectName) == 8);
static_assert(offsetof(KELMORA_CONFIG, bOSC) == 136);
static_assert(offsetof(KELMORA_CONFIG, bRS232) == 147);
static_assert(offsetof(KELMORA_CONFIG, nGpioDaughterId) == 148);
static_assert(offsetof(KELMORA_CONFIG, szGpioPrefixName) == 150);
static_assert(offsetof(KELMORA_CONFIG, szGpioPrefixName[GPIO_1]) == 278);

template <>
struct ConfigRecord<KELMORA_CONFIG> {
    static constexpr uint8_t BoardId = MAINBOARD_KELMORA;
};

// Fills the freshly constructed pBoard from Config (read, never changed). A
// record of another board or size is a consistency failure, as is an 80-pin
// card on GPIO_0 without a card on GPIO_1.
void BuildKelmoraBoard(TMainBoard* pBoard, const KELMORA_CONFIG& Config);

// The board's components, header slots and picture, which its page shows.
std::span<const TComponentRow> KelmoraComponents();
std::span<const TSlotRow> KelmoraSlots();
const TBoardPicture& KelmoraPicture();
