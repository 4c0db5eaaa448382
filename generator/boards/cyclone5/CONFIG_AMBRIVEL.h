#pragma once
// The Ambrivel board (board 23, a Cyclone V SoC with two GPIO headers, an
// Arduino header and an ADC header): its configuration record and its board
// definition, which turns the page's record into the board model (device
// data, one connector per ticked component, the HPS signals without
// locations, one master connector per GPIO header that carries a card).
#include <cstddef>
#include <cstdint>
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/core/ConfigBase.h"
#include "generator/core/MainBoard.h"

// The page's record and .cfg file, byte for byte (little-endian). Flag bytes
// count as set when they are not 0; texts are NUL-terminated.
struct AMBRIVEL_CONFIG {
    uint8_t BoardId;
    uint8_t Padding1[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bADC;
    uint8_t bHPS;
    uint8_t bArduino;
    uint8_t nGpioDaughterId[2];     // GPIO_0, GPIO_1
    char szGpioPrefixName[2][128];
    uint8_t Padding2[3];
};
static_assert(sizeof(AMBRIVEL_CONFIG) == 404);
static_assert(offsetof(AMBRIVEL_CONFIG, Size) == 4);
static_assert(offsetof(AMBRIVEL_CONFIG, szProjectName) == 8);
static_assert(offsetof(AMBRIVEL_CONFIG, bOSC) == 136);
static_assert(offsetof(AMBRIVEL_CONFIG, bADC) == 140);
static_assert(offsetof(AMBRIVEL_CONFIG, bHPS) == 141);
static_assert(offsetof(AMBRIVEL_CONFIG, bArduino) == 142);
static_assert(offsetof(AMBRIVEL_CONFIG, nGpioDaughterId) == 143);
static_assert(offsetof(AMBRIVEL_CONFIG, szGpioPrefixName) == 145);
static_assert(offsetof(AMBRIVEL_CONFIG, szGpioPrefixName[1]) == 273);

template <>
struct ConfigRecord<AMBRIVEL_CONFIG> {
    static constexpr uint8_t BoardId = MAINBOARD_AMBRIVEL;
};

// Fills the freshly constructed pBoard from Config (read, never changed). A
// record of another board or size is a consistency failure. An 80-pin card
// on GPIO_0 makes the one combined master, whatever GPIO_1 holds.
void BuildAmbrivelBoard(TMainBoard* pBoard, const AMBRIVEL_CONFIG& Config);

// The board's components, header slots and picture, which its page shows.
std::span<const TComponentRow> AmbrivelComponents();
std::span<const TSlotRow> AmbrivelSlots();
const TBoardPicture& AmbrivelPicture();
