#pragma once
// The Nevilot board (board 100, Arria II GX): its configuration record, the
// board definition that turns the record into the board model, and the rows
// its page and picture show. The board has two HSMC ports (A and B) and a
// DDR2 SODIMM socket.
#include <cstddef>
#include <cstdint>
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/core/ConfigBase.h"
#include "generator/core/MainBoard.h"

// The Nevilot page's record and .cfg file, 404 bytes, little-endian. Flag
// bytes are set when not 0; texts are NUL-terminated.
struct NEVILOT_CONFIG {
    uint8_t BoardId;               // MAINBOARD_NEVILOT
    uint8_t Padding1[3];
    int32_t Size;                  // 404
    char szProjectName[128];
    uint8_t bPortBSignals;         // no control: port B's transceiver LEDs and quad-3 reference clock
    uint8_t bLCD;
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bButton;
    uint8_t bDIP;
    uint8_t bDDR2;
    uint8_t bDDR3;                 // stored only
    uint8_t bEthernet;             // stored only
    uint8_t bPciBus;
    uint8_t nHSMCDaughterId[2];    // port A, port B
    char szHSMCPrefixName[2][128];
};
static_assert(sizeof(NEVILOT_CONFIG) == 404);
static_assert(offsetof(NEVILOT_CONFIG, Size) == 4);
static_assert(offsetof(NEVILOT_CONFIG, szProjectName) == 8);
static_assert(offsetof(NEVILOT_CONFIG, bPortBSignals) == 136);
static_assert(offsetof(NEVILOT_CONFIG, bPciBus) == 145);
static_assert(offsetof(NEVILOT_CONFIG, nHSMCDaughterId) == 146);
static_assert(offsetof(NEVILOT_CONFIG, szHSMCPrefixName) == 148);

template <>
struct ConfigRecord<NEVILOT_CONFIG> {
    static constexpr uint8_t BoardId = MAINBOARD_NEVILOT;
};

// Fills the freshly constructed pBoard from Config (read, never changed). A
// record of another board or size is a consistency failure.
void BuildNevilotBoard(TMainBoard* pBoard, const NEVILOT_CONFIG& Config);

// The board's components, HSMC ports and picture, which its page shows.
std::span<const TComponentRow> NevilotComponents();
std::span<const TSlotRow> NevilotSlots();
const TBoardPicture& NevilotPicture();
