#pragma once
// The Lurvetta board (board 10): its configuration record and its definition,
// which turns the page's record into the board model (device data, one
// connector per ticked component, the shared I2C bus of the accelerometer and
// the EEPROM, and a master connector per 40-pin header that carries a card).
#include <cstddef>
#include <cstdint>
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/core/ConfigBase.h"
#include "generator/core/MainBoard.h"

// The .cfg file of the board, byte for byte (little-endian).
struct LURVETTA_CONFIG {
    uint8_t BoardId;
    uint8_t Padding1[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bSDRAM;
    uint8_t bADC;
    uint8_t bAccelerometer;
    uint8_t bEEPROM;
    uint8_t bEPCS;
    uint8_t bHeader;
    uint8_t nGpioDaughterId[2];     // GPIO_0, GPIO_1
    char szGpioPrefixName[2][128];
};
static_assert(sizeof(LURVETTA_CONFIG) == 404);
static_assert(offsetof(LURVETTA_CONFIG, Size) == 4);
static_assert(offsetof(LURVETTA_CONFIG, szProjectName) == 8);
static_assert(offsetof(LURVETTA_CONFIG, bOSC) == 136);
static_assert(offsetof(LURVETTA_CONFIG, bADC) == 141);
static_assert(offsetof(LURVETTA_CONFIG, bHeader) == 145);
static_assert(offsetof(LURVETTA_CONFIG, nGpioDaughterId) == 146);
static_assert(offsetof(LURVETTA_CONFIG, szGpioPrefixName) == 148);
static_assert(offsetof(LURVETTA_CONFIG, szGpioPrefixName[1]) == 276);

template <>
struct ConfigRecord<LURVETTA_CONFIG> {
    static constexpr uint8_t BoardId = MAINBOARD_LURVETTA;
};

// Fills the freshly constructed pBoard from Config (read, never changed). A
// record of another board or size is a consistency failure.
void BuildLurvettaBoard(TMainBoard* pBoard, const LURVETTA_CONFIG& Config);

// The board's components, header slots and picture, which its page shows.
std::span<const TComponentRow> LurvettaComponents();
std::span<const TSlotRow> LurvettaSlots();
const TBoardPicture& LurvettaPicture();
