#pragma once
// The Ralvesk kit (board 20): its configuration record, its definition
// (device data, one connector per ticked component, the GPIO and HSMC masters
// while a card is chosen for them) and the rows its page shows.
//
// The GPIO header shares FPGA pins with the 7-segment displays HEX2 and HEX3:
// while the header carries a card, those two displays are left out.
#include <cstddef>
#include <cstdint>
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/core/ConfigBase.h"
#include "generator/core/MainBoard.h"

// The .cfg file of board 20, byte for byte (little-endian).
struct RALVESK_CONFIG {
    uint8_t BoardId;
    uint8_t Padding1[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bSeg7;
    uint8_t bHDMI;
    uint8_t bLPDDR2;
    uint8_t bSRAM;
    uint8_t bAudio;
    uint8_t bUart2USB;
    uint8_t bSdCard;
    uint8_t bXcvrSma;
    uint8_t bSi5338;
    uint8_t bADC;
    uint8_t nGpioDaughterId;
    char szGpioPrefixName[128];
    uint8_t nHsmcDaughterId;
    char szHSMCPrefixName[128];
};
static_assert(sizeof(RALVESK_CONFIG) == 408);
static_assert(offsetof(RALVESK_CONFIG, Size) == 4);
static_assert(offsetof(RALVESK_CONFIG, szProjectName) == 8);
static_assert(offsetof(RALVESK_CONFIG, bOSC) == 136);
static_assert(offsetof(RALVESK_CONFIG, bADC) == 149);
static_assert(offsetof(RALVESK_CONFIG, nGpioDaughterId) == 150);
static_assert(offsetof(RALVESK_CONFIG, szGpioPrefixName) == 151);
static_assert(offsetof(RALVESK_CONFIG, nHsmcDaughterId) == 279);
static_assert(offsetof(RALVESK_CONFIG, szHSMCPrefixName) == 280);

template <>
struct ConfigRecord<RALVESK_CONFIG> {
    static constexpr uint8_t BoardId = MAINBOARD_RALVESK;
};

// Fills the freshly constructed pBoard from Config (read, never changed). A
// record of another board or size is a consistency failure.
void BuildRalveskBoard(TMainBoard* pBoard, const RALVESK_CONFIG& Config);

// What the page shows: the components, the HSMC and GPIO slots (in this
// order) and the picture.
std::span<const TComponentRow> RalveskComponents();
std::span<const TSlotRow> RalveskSlots();
const TBoardPicture& RalveskPicture();
