#pragma once
// The Pallivan board (board 3, Cyclone II): its configuration record, the
// board definition that turns the record into the board model, and the rows
// its page and picture show.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "generator/boards/BoardRows.h"
#include "generator/core/ConfigBase.h"
#include "generator/core/MainBoard.h"

// The Pallivan page's record and .cfg file, 416 bytes, little-endian. Flag
// bytes are ticked when not 0; texts are NUL-terminated.
struct PALLIVAN_CONFIG {
    uint8_t BoardId;               // MAINBOARD_PALLIVAN
    uint8_t Padding1[3];
    int32_t Size;                  // 416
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
    uint8_t bSRAM;
    uint8_t bSma;
    uint8_t bAudio;                // also the shared I2C bus
    uint8_t bEthernet;
    uint8_t bIR;
    uint8_t bTvDecode;             // also the shared I2C bus
    uint8_t bUSB;
    uint8_t nGpioDaughterId[2];    // GPIO_0, GPIO_1; 0 none
    char szGpioPrefixName[2][128];
    uint8_t Padding2[3];
};
static_assert(sizeof(PALLIVAN_CONFIG) == 416);
static_assert(offsetof(PALLIVAN_CONFIG, Size) == 4);
static_assert(offsetof(PALLIVAN_CONFIG, szProjectName) == 8);
static_assert(offsetof(PALLIVAN_CONFIG, bOSC) == 136);
static_assert(offsetof(PALLIVAN_CONFIG, bAudio) == 150);
static_assert(offsetof(PALLIVAN_CONFIG, bUSB) == 154);
static_assert(offsetof(PALLIVAN_CONFIG, nGpioDaughterId) == 155);
static_assert(offsetof(PALLIVAN_CONFIG, szGpioPrefixName) == 157);
static_assert(offsetof(PALLIVAN_CONFIG, szGpioPrefixName[GPIO_1]) == 285);

template <>
struct ConfigRecord<PALLIVAN_CONFIG> {
    static constexpr uint8_t BoardId = MAINBOARD_PALLIVAN;
};

// Fills the freshly constructed pBoard from Config (read, never changed). A
// record of another board or size is a consistency failure, as is an 80-pin
// card on GPIO_0 without a card on GPIO_1.
void BuildPallivanBoard(TMainBoard* pBoard, const PALLIVAN_CONFIG& Config);

// The name of the I2C bus the audio codec and the TV decoder share, after
// those of them that are ticked ("I2C for Audio and Tv-Decode"); empty when
// neither is.
std::string PallivanI2cName(const PALLIVAN_CONFIG& Config);

// The board's components, header slots and picture, which its page shows.
std::span<const TComponentRow> PallivanComponents();
std::span<const TSlotRow> PallivanSlots();
const TBoardPicture& PallivanPicture();
