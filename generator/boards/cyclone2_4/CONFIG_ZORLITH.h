#pragma once
// The Zorlith board (board 13): its configuration record and its definition,
// which turns the page's record into the board model (device data, one
// connector per ticked component, the audio codec's I2C bus after the
// EEPROM's, and the master connectors of the 40-pin header and the HSMC
// connector while they carry a card).
#include <cstddef>
#include <cstdint>
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/core/ConfigBase.h"
#include "generator/core/MainBoard.h"

// The .cfg file of the board, byte for byte (little-endian).
struct ZORLITH_CONFIG {
    uint8_t BoardId;
    uint8_t Padding1[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bSeg7;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bEEPROM;
    uint8_t bPS2;
    uint8_t bSdCard;
    uint8_t bVGA;
    uint8_t bSDRAM;
    uint8_t bFlash;
    uint8_t bRS232;
    uint8_t bSRAM;
    uint8_t bSma;
    uint8_t bAudio;
    uint8_t bEthernet;
    uint8_t bLCD;                   // an optional part of the board
    uint8_t nGpioDaughterId;
    char szGpioPrefixName[128];
    uint8_t nHSMCDaughterId;
    char szHSMCPrefixName[128];
    uint8_t Padding2[1];
};
static_assert(sizeof(ZORLITH_CONFIG) == 412);
static_assert(offsetof(ZORLITH_CONFIG, Size) == 4);
static_assert(offsetof(ZORLITH_CONFIG, szProjectName) == 8);
static_assert(offsetof(ZORLITH_CONFIG, bOSC) == 136);
static_assert(offsetof(ZORLITH_CONFIG, bSdCard) == 143);
static_assert(offsetof(ZORLITH_CONFIG, bLCD) == 152);
static_assert(offsetof(ZORLITH_CONFIG, nGpioDaughterId) == 153);
static_assert(offsetof(ZORLITH_CONFIG, szGpioPrefixName) == 154);
static_assert(offsetof(ZORLITH_CONFIG, nHSMCDaughterId) == 282);
static_assert(offsetof(ZORLITH_CONFIG, szHSMCPrefixName) == 283);

template <>
struct ConfigRecord<ZORLITH_CONFIG> {
    static constexpr uint8_t BoardId = MAINBOARD_ZORLITH;
};

// Fills the freshly constructed pBoard from Config (read, never changed). A
// record of another board or size is a consistency failure.
void BuildZorlithBoard(TMainBoard* pBoard, const ZORLITH_CONFIG& Config);

// The board's components, connector slots and picture, which its page shows.
std::span<const TComponentRow> ZorlithComponents();
std::span<const TSlotRow> ZorlithSlots();
const TBoardPicture& ZorlithPicture();
