#pragma once
// The Penvarra board (board 19): its configuration record, its definition
// (device data, one connector per ticked component, the HSMC master while a
// card is chosen) and the rows its page shows.
//
// The HSMC connector's bank voltage is set by the jumper JP7; the record keeps
// the row of the page's voltage list, which decides the cards offered and the
// I/O standard they are built with.
#include <cstddef>
#include <cstdint>
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/core/ConfigBase.h"
#include "generator/core/MainBoard.h"

// The .cfg file of board 19, byte for byte (little-endian).
struct PENVARRA_CONFIG {
    uint8_t BoardId;
    uint8_t Padding1[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bVGA;
    uint8_t bDDR3;
    uint8_t bAudio;
    uint8_t bIR;
    uint8_t bSi5338;
    uint8_t bTemperature;
    uint8_t Padding2[2];
    int32_t nHsmcVoltage;          // 0 "3.3 V", 1 "2.5 V (Default)", 2 "1.8 V", 3 "1.5 V"
    uint8_t nHsmcDaughterId;
    char szHSMCPrefixName[128];
    uint8_t Padding3[3];
};
static_assert(sizeof(PENVARRA_CONFIG) == 284);
static_assert(offsetof(PENVARRA_CONFIG, Size) == 4);
static_assert(offsetof(PENVARRA_CONFIG, szProjectName) == 8);
static_assert(offsetof(PENVARRA_CONFIG, bOSC) == 136);
static_assert(offsetof(PENVARRA_CONFIG, bTemperature) == 145);
static_assert(offsetof(PENVARRA_CONFIG, nHsmcVoltage) == 148);
static_assert(offsetof(PENVARRA_CONFIG, nHsmcDaughterId) == 152);
static_assert(offsetof(PENVARRA_CONFIG, szHSMCPrefixName) == 153);

template <>
struct ConfigRecord<PENVARRA_CONFIG> {
    static constexpr uint8_t BoardId = MAINBOARD_PENVARRA;
};

// Fills the freshly constructed pBoard from Config (read, never changed). A
// record of another board or size, or a voltage row outside 0..3, is a
// consistency failure.
void BuildPenvarraBoard(TMainBoard* pBoard, const PENVARRA_CONFIG& Config);

// What the page shows: the components, the HSMC slot, the voltage row with
// its jumper frames, the marks no control drives, and the picture.
std::span<const TComponentRow> PenvarraComponents();
std::span<const TSlotRow> PenvarraSlots();
std::span<const TFieldRow> PenvarraFields();
const TBoardPicture& PenvarraPicture();
