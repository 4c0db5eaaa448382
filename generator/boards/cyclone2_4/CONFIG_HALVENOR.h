#pragma once
// The Halvenor board (board 5): its configuration record, its definition
// (device data, one connector per ticked component, the GPIO and HSMC masters
// while a card is chosen for them) and the rows its page shows.
//
// The jumpers JP6 and JP7 set the I/O voltage of the GPIO header's and the
// HSMC connector's banks; the record keeps both voltage rows. The on-board
// signals that share those banks take the banks' standards.
#include <cstddef>
#include <cstdint>
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/core/ConfigBase.h"
#include "generator/core/MainBoard.h"

// The .cfg file of board 5, byte for byte (little-endian).
struct HALVENOR_CONFIG {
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
    uint8_t bLCD;
    uint8_t bSDRAM;
    uint8_t bFlash;
    uint8_t bRS232;
    uint8_t bSRAM;
    uint8_t bSma;
    uint8_t bAudio;
    uint8_t bIR;
    uint8_t bUSB;
    uint8_t bEthernet0;
    uint8_t bEthernet1;
    uint8_t bTvDecode;
    uint8_t bEJTAG;
    uint8_t Padding2[2];
    int32_t nGpioVoltage;          // 0 "3.3 V (Default)", 1 "2.5 V", 2 "1.8 V", 3 "1.5 V"
    uint8_t nGpioDaughterId;       // 0 while nGpioVoltage is not 0
    char szGpioPrefixName[128];
    uint8_t Padding3[3];
    int32_t nHSMCVoltage;          // 0 "3.3 V", 1 "2.5 V (Default)", 2 "1.8 V", 3 "1.5 V"
    uint8_t nHSMCDaughterId;
    char szHSMCPrefixName[128];
    uint8_t Padding4[3];
};
static_assert(sizeof(HALVENOR_CONFIG) == 432);
static_assert(offsetof(HALVENOR_CONFIG, Size) == 4);
static_assert(offsetof(HALVENOR_CONFIG, szProjectName) == 8);
static_assert(offsetof(HALVENOR_CONFIG, bOSC) == 136);
static_assert(offsetof(HALVENOR_CONFIG, bEJTAG) == 157);
static_assert(offsetof(HALVENOR_CONFIG, nGpioVoltage) == 160);
static_assert(offsetof(HALVENOR_CONFIG, nGpioDaughterId) == 164);
static_assert(offsetof(HALVENOR_CONFIG, szGpioPrefixName) == 165);
static_assert(offsetof(HALVENOR_CONFIG, nHSMCVoltage) == 296);
static_assert(offsetof(HALVENOR_CONFIG, nHSMCDaughterId) == 300);
static_assert(offsetof(HALVENOR_CONFIG, szHSMCPrefixName) == 301);

template <>
struct ConfigRecord<HALVENOR_CONFIG> {
    static constexpr uint8_t BoardId = MAINBOARD_HALVENOR;
};

// Fills the freshly constructed pBoard from Config (read, never changed); the
// GPIO card is the one the page puts on the header for its voltage. A record
// of another board or size, or a voltage row outside 0..3, is a consistency
// failure.
void BuildHalvenorBoard(TMainBoard* pBoard, const HALVENOR_CONFIG& Config);

// What the page shows: the components, the GPIO and HSMC slots (in this
// order), the GPIO and HSMC voltage rows (in this order) with their jumper
// frames over the jumper close-up, the board picture and the close-up.
std::span<const TComponentRow> HalvenorComponents();
std::span<const TSlotRow> HalvenorSlots();
std::span<const TFieldRow> HalvenorFields();
const TBoardPicture& HalvenorPicture();
const TBoardPicture& HalvenorJumperPicture();
