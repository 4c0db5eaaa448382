#pragma once
// The Bruniqa board (board 6, Stratix III in five variants): its
// configuration record, the board definition that turns the record into the
// board model, and the rows its page and picture show. The board has four
// Kobrenn connectors (A to D). Two options share FPGA pins with them: the two
// 40-pin GPIO headers carry pins of Kobrenn-A, the DDR2 SODIMM socket pins of
// Kobrenn-B; while an option is ticked its Kobrenn connector carries no card.
#include <cstddef>
#include <cstdint>
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/core/ConfigBase.h"
#include "generator/core/MainBoard.h"

// The Bruniqa page's record and .cfg file, 924 bytes, little-endian. Flag
// bytes are set when not 0; texts are NUL-terminated.
struct BRUNIQA_CONFIG {
    uint8_t BoardId;               // MAINBOARD_BRUNIQA
    uint8_t BoardType;             // row of the board-type combo, 0 .. 4
    uint8_t Padding1[2];
    int32_t Size;                  // 924
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bSeg7;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bDIP;
    uint8_t bSdCard;
    uint8_t bSma;                  // a highlight frame only
    uint8_t bUSB;
    uint8_t bTemp;
    uint8_t bGpioHeader;           // the GPIO headers in place of Kobrenn-A
    uint8_t bDDR2;                 // the DDR2 socket in place of Kobrenn-B
    uint8_t nGpioDaughterId[2];    // GPIO_0, GPIO_1; 0 while bGpioHeader is 0
    char szGpioPrefixName[2][128];
    uint8_t nKobrennDaughterId[4]; // Kobrenn-A .. D
    char szKobrennPrefixName[4][128];
    uint8_t Padding2[2];
};
static_assert(sizeof(BRUNIQA_CONFIG) == 924);
static_assert(offsetof(BRUNIQA_CONFIG, BoardType) == 1);
static_assert(offsetof(BRUNIQA_CONFIG, Size) == 4);
static_assert(offsetof(BRUNIQA_CONFIG, szProjectName) == 8);
static_assert(offsetof(BRUNIQA_CONFIG, bOSC) == 136);
static_assert(offsetof(BRUNIQA_CONFIG, bGpioHeader) == 146);
static_assert(offsetof(BRUNIQA_CONFIG, bDDR2) == 147);
static_assert(offsetof(BRUNIQA_CONFIG, nGpioDaughterId) == 148);
static_assert(offsetof(BRUNIQA_CONFIG, szGpioPrefixName) == 150);
static_assert(offsetof(BRUNIQA_CONFIG, nKobrennDaughterId) == 406);
static_assert(offsetof(BRUNIQA_CONFIG, szKobrennPrefixName) == 410);

template <>
struct ConfigRecord<BRUNIQA_CONFIG> {
    static constexpr uint8_t BoardId = MAINBOARD_BRUNIQA;
};

// Fills the freshly constructed pBoard from Config (read, never changed). A
// record of another board or size is a consistency failure, as is an 80-pin
// card on GPIO_0 without the same card on GPIO_1. A board type outside the
// five leaves the device empty (the page refuses such a record).
void BuildBruniqaBoard(TMainBoard* pBoard, const BRUNIQA_CONFIG& Config);

// The board's components, slots (GPIO_0, GPIO_1, Kobrenn-A .. D), board-type
// field and picture, which its page shows.
std::span<const TComponentRow> BruniqaComponents();
std::span<const TSlotRow> BruniqaSlots();
std::span<const TFieldRow> BruniqaFields();
const TBoardPicture& BruniqaPicture();
