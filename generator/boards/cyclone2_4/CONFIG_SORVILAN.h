#pragma once
// The Sorvilan board (board 50, Cyclone III): its configuration record, the
// board definition that turns the record into the board model, and the rows
// its page and picture show. The board has one HSMC connector, which takes
// every HSMC card without transceivers.
#include <cstddef>
#include <cstdint>
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/core/ConfigBase.h"
#include "generator/core/MainBoard.h"

// The Sorvilan page's record and .cfg file, 272 bytes, little-endian. Flag
// bytes are ticked when not 0; texts are NUL-terminated.
struct SORVILAN_CONFIG {
    uint8_t BoardId;               // MAINBOARD_SORVILAN
    uint8_t Padding1[3];
    int32_t Size;                  // 272
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bButton;               // the four keys and CPU_RESET_N
    uint8_t bSDRAM;                // the DDR SDRAM
    uint8_t bFlashSSRAM;           // flash and SSRAM on one shared bus
    uint8_t nHSMCDaughterId;
    char szHSMCPrefixName[128];
    uint8_t Padding2[2];
};
static_assert(sizeof(SORVILAN_CONFIG) == 272);
static_assert(offsetof(SORVILAN_CONFIG, Size) == 4);
static_assert(offsetof(SORVILAN_CONFIG, szProjectName) == 8);
static_assert(offsetof(SORVILAN_CONFIG, bOSC) == 136);
static_assert(offsetof(SORVILAN_CONFIG, bFlashSSRAM) == 140);
static_assert(offsetof(SORVILAN_CONFIG, nHSMCDaughterId) == 141);
static_assert(offsetof(SORVILAN_CONFIG, szHSMCPrefixName) == 142);
static_assert(offsetof(SORVILAN_CONFIG, Padding2) == 270);

template <>
struct ConfigRecord<SORVILAN_CONFIG> {
    static constexpr uint8_t BoardId = MAINBOARD_SORVILAN;
};

// Fills the freshly constructed pBoard from Config (read, never changed): the
// connectors of the ticked components, then the HSMC master while a card is
// chosen (ids above 127 count as none). A record of another board or size is
// a consistency failure.
void BuildSorvilanBoard(TMainBoard* pBoard, const SORVILAN_CONFIG& Config);

// The board's components (in record order), its HSMC slot and its picture,
// which its page shows.
std::span<const TComponentRow> SorvilanComponents();
std::span<const TSlotRow> SorvilanSlots();
const TBoardPicture& SorvilanPicture();
