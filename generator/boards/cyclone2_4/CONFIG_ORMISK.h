#pragma once
// The Ormisk board (board 4, Cyclone II): its configuration record, the
// board definition that turns the record into the board model, and the rows
// its page and picture show.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "generator/boards/BoardRows.h"
#include "generator/core/ConfigBase.h"
#include "generator/core/MainBoard.h"

// The Ormisk page's record and .cfg file, 416 bytes, little-endian (the size
// of the Pallivan record, another layout). Flag bytes are ticked when not 0;
// texts are NUL-terminated.
struct ORMISK_CONFIG {
    uint8_t BoardId;               // MAINBOARD_ORMISK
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
    uint8_t bSDRAM1;               // connector "SDRAM0"
    uint8_t bSDRAM2;               // connector "SDRAM1"
    uint8_t bFlash;
    uint8_t bRS232;
    uint8_t bSSRAM;
    uint8_t bSma;
    uint8_t bAudio;                // also the shared I2C bus
    uint8_t bEthernet;
    uint8_t bIR;
    uint8_t bTvDecode1;            // also the shared I2C bus
    uint8_t bTvDecode2;            // also the shared I2C bus
    uint8_t bUSB;
    uint8_t nGpioDaughterId[2];    // GPIO_0, GPIO_1; 0 none
    char szGpioPrefixName[2][128];
    uint8_t Padding2[1];
};
static_assert(sizeof(ORMISK_CONFIG) == 416);
static_assert(offsetof(ORMISK_CONFIG, Size) == 4);
static_assert(offsetof(ORMISK_CONFIG, szProjectName) == 8);
static_assert(offsetof(ORMISK_CONFIG, bOSC) == 136);
static_assert(offsetof(ORMISK_CONFIG, bSDRAM2) == 146);
static_assert(offsetof(ORMISK_CONFIG, bUSB) == 156);
static_assert(offsetof(ORMISK_CONFIG, nGpioDaughterId) == 157);
static_assert(offsetof(ORMISK_CONFIG, szGpioPrefixName) == 159);
static_assert(offsetof(ORMISK_CONFIG, szGpioPrefixName[GPIO_1]) == 287);

template <>
struct ConfigRecord<ORMISK_CONFIG> {
    static constexpr uint8_t BoardId = MAINBOARD_ORMISK;
};

// Fills the freshly constructed pBoard from Config (read, never changed). A
// record of another board or size is a consistency failure, as is an 80-pin
// card on GPIO_0 without a card on GPIO_1.
void BuildOrmiskBoard(TMainBoard* pBoard, const ORMISK_CONFIG& Config);

// The name of the I2C bus the audio codec and the two TV decoders share,
// after those of them that are ticked ("I2C for Audio and Tv-Decode 1 and
// 2"); empty when none is.
std::string OrmiskI2cName(const ORMISK_CONFIG& Config);

// The board's components, header slots and picture, which its page shows.
std::span<const TComponentRow> OrmiskComponents();
std::span<const TSlotRow> OrmiskSlots();
const TBoardPicture& OrmiskPicture();
