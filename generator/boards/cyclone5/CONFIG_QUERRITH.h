#pragma once
// The Querrith board (board 25, a MAX 10 board with a BBB header and no
// daughter-card connector): its configuration record and its board
// definition, which turns the page's record into the board model (device
// data, one connector per ticked component, the BBB connector while a BBB
// mode is chosen).
#include <cstddef>
#include <cstdint>
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/core/ConfigBase.h"
#include "generator/core/MainBoard.h"

// The page's record and .cfg file, byte for byte (little-endian). Flag bytes
// count as set when they are not 0; texts are NUL-terminated.
struct QUERRITH_CONFIG {
    uint8_t BoardId;
    uint8_t Padding1[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bButton;
    uint8_t bCapButton;
    uint8_t bSwitch;
    uint8_t bHdmiTx;
    uint8_t bTempSensor;
    uint8_t bGSensor;
    uint8_t bUsb;
    uint8_t bMIPI;
    uint8_t bEthernet;
    uint8_t bSdCard;
    uint8_t bDDR3;
    uint8_t bFlash;
    uint8_t bAudio;
    uint8_t bSmaADC;                // shown and kept; no connector of its own
    uint8_t bLightSensor;
    uint8_t bHumiditySensor;
    uint8_t bPowerMonitor;
    uint8_t nBBBMode;               // 0 none, 1 "Default", 2 .. 9 "BBB Mode 0" .. "BBB Mode 7"
    char szBBBPrefixName[128];      // shown and kept; no pin name carries it
};
static_assert(sizeof(QUERRITH_CONFIG) == 284);
static_assert(offsetof(QUERRITH_CONFIG, Size) == 4);
static_assert(offsetof(QUERRITH_CONFIG, szProjectName) == 8);
static_assert(offsetof(QUERRITH_CONFIG, bOSC) == 136);
static_assert(offsetof(QUERRITH_CONFIG, bMIPI) == 145);
static_assert(offsetof(QUERRITH_CONFIG, bDDR3) == 148);
static_assert(offsetof(QUERRITH_CONFIG, bSmaADC) == 151);
static_assert(offsetof(QUERRITH_CONFIG, bPowerMonitor) == 154);
static_assert(offsetof(QUERRITH_CONFIG, nBBBMode) == 155);
static_assert(offsetof(QUERRITH_CONFIG, szBBBPrefixName) == 156);

template <>
struct ConfigRecord<QUERRITH_CONFIG> {
    static constexpr uint8_t BoardId = MAINBOARD_QUERRITH;
};

// Fills the freshly constructed pBoard from Config (read, never changed). A
// record of another board or size is a consistency failure. Every non-zero
// BBB mode gives the same BBB connector.
void BuildQuerrithBoard(TMainBoard* pBoard, const QUERRITH_CONFIG& Config);

// The board's components, BBB mode combo and picture, which its page shows.
std::span<const TComponentRow> QuerrithComponents();
std::span<const TFieldRow> QuerrithFields();
const TBoardPicture& QuerrithPicture();
// The frames of the BBB header's two rows (ShapeBBB_P8, ShapeBBB_P9), shown
// while a BBB mode is chosen.
std::span<const TNamedFrame> QuerrithBbbFrames();
