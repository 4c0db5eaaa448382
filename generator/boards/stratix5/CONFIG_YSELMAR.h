#pragma once
// The Yselmar board (board 26, Arria 10 GX, every component on the board):
// its configuration record and its definition, which turns the page's record
// into the board model: device data and one connector per component group
// in use. No writer step reads the record, so the board keeps no copy.
#include <cstddef>
#include <cstdint>
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/boards/stratix5/S5Groups.h"
#include "generator/core/ConfigBase.h"
#include "generator/core/MainBoard.h"

// The .cfg file of board 26 byte for byte (little-endian); flag bytes count
// as set when they are not 0.
struct YSELMAR_CONFIG {
    uint8_t BoardId;
    uint8_t Padding1[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bSeg7;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bSma;
    uint8_t bTemp;
    uint8_t bPowerMonitor;
    uint8_t bDDR3_0;
    uint8_t bDDR3_1;
    uint8_t bQdrA;
    uint8_t bQdrB;
    uint8_t bQdrC;
    uint8_t bQdrD;
    uint8_t bQsfpA;
    uint8_t bQsfpB;
    uint8_t bQsfpC;
    uint8_t bQsfpD;
    uint8_t bPCIe;
    uint8_t bFan;
    uint8_t bFlash;
    uint8_t Padding2[3];
    // Rows of the Si5340A outputs (QSFPA .. QSFPD reference clocks) and of
    // the Si5340B outputs (DDR3, QDRII and PCIE reference clocks, and a
    // fourth output the page does not show); 0: not used. Any row in use adds
    // the chip's control pins.
    int32_t nSi5340ARow[4];
    int32_t nSi5340BRow[4];
};
static_assert(sizeof(YSELMAR_CONFIG) == 192);
static_assert(offsetof(YSELMAR_CONFIG, Size) == 4);
static_assert(offsetof(YSELMAR_CONFIG, szProjectName) == 8);
static_assert(offsetof(YSELMAR_CONFIG, bOSC) == 136);
static_assert(offsetof(YSELMAR_CONFIG, bPowerMonitor) == 143);
static_assert(offsetof(YSELMAR_CONFIG, bQsfpA) == 150);
static_assert(offsetof(YSELMAR_CONFIG, bFlash) == 156);
static_assert(offsetof(YSELMAR_CONFIG, nSi5340ARow) == 160);
static_assert(offsetof(YSELMAR_CONFIG, nSi5340BRow) == 176);

template <>
struct ConfigRecord<YSELMAR_CONFIG> {
    static constexpr uint8_t BoardId = MAINBOARD_YSELMAR;
};

// Fills the freshly constructed pBoard from Config (read, never changed). A
// record of another board or size is a consistency failure.
void BuildYselmarBoard(TMainBoard* pBoard, const YSELMAR_CONFIG& Config);

// The rows each Si5340B output's list offers (its fourth output, which the
// page does not show, takes the same rows).
constexpr int kSi5340BRows = 2;

// What the page shows: the components, the seven oscillator combos with
// their texts, and the picture.
std::span<const TComponentRow> YselmarComponents();
std::span<const TOscillatorRow> YselmarOscillators();
std::span<const TTextRow> YselmarTexts();
const TBoardPicture& YselmarPicture();
