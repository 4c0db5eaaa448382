#pragma once
// The Fennoral X2 board (board 7): two Stratix IV GX FPGAs, each with a
// project of its own. Its record keeps one configuration per FPGA; the
// definition builds the board model of one of them (both have the same pin
// assignment).
#include <cstddef>
#include <cstdint>
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/core/ConfigBase.h"
#include "generator/core/MainBoard.h"

constexpr int FENNORAL_X2_FPGA_NUM = 2;
constexpr int FENNORAL_X2_HSMC_NUM = 4;

// The configuration of one FPGA.
struct FENNORAL_X2_FPGA {
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bButton;
    uint8_t bSwitch;
    uint8_t bSdCard;
    uint8_t bSma;
    uint8_t bUSB;
    uint8_t bTemp;
    uint8_t Reserved;              // no control; kept as loaded
    uint8_t bDDR2;
    uint8_t bDDR3;
    uint8_t bPCIe;
    uint8_t bFPGABridge;
    uint8_t bFan;
    uint8_t bSSRAM;
    uint8_t bFlash;
    uint8_t bMax2;                 // no control; must be 0
    uint8_t bLCD;
    uint8_t bEthernet;
    uint8_t bEEPROM;
    uint8_t nHSMCDaughterId[4];    // HSMC-A .. HSMC-D
    char szHSMCPrefixName[4][128];
};
static_assert(sizeof(FENNORAL_X2_FPGA) == 664);
static_assert(offsetof(FENNORAL_X2_FPGA, bOSC) == 128);
static_assert(offsetof(FENNORAL_X2_FPGA, bMax2) == 144);
static_assert(offsetof(FENNORAL_X2_FPGA, bEEPROM) == 147);
static_assert(offsetof(FENNORAL_X2_FPGA, nHSMCDaughterId) == 148);
static_assert(offsetof(FENNORAL_X2_FPGA, szHSMCPrefixName) == 152);

// Board 7; a .cfg file of the board is this record byte for byte.
struct FENNORAL_X2_CONFIG {
    uint8_t BoardId;
    uint8_t BoardType;             // 0 "Fennoral 230x2"
    uint8_t Padding1[2];
    int32_t Size;
    FENNORAL_X2_FPGA F[FENNORAL_X2_FPGA_NUM];
};
static_assert(sizeof(FENNORAL_X2_CONFIG) == 1336);
static_assert(offsetof(FENNORAL_X2_CONFIG, Size) == 4);
static_assert(offsetof(FENNORAL_X2_CONFIG, F) == 8);
static_assert(offsetof(FENNORAL_X2_CONFIG, F[1]) == 672);

template <>
struct ConfigRecord<FENNORAL_X2_CONFIG> {
    static constexpr uint8_t BoardId = MAINBOARD_FENNORAL_X2;
};

// Fills pBoard (its connectors are replaced) with the connectors of FPGA f (0
// or 1) of Config. A record of another board or size, or bMax2 set in F[f],
// is a consistency failure.
void BuildFennoralX2Board(TMainBoard* pBoard, const FENNORAL_X2_CONFIG* Config, int f);

// The components and card slots of one FPGA, with the record offsets of
// FPGA 1 (F[0]): a record's bytes seen from F[f] are its bytes from
// FennoralX2Element(f) on. The definition adds the groups in row order.
std::span<const TComponentRow> FennoralX2Components();
std::span<const TSlotRow> FennoralX2Slots();
const TBoardPicture& FennoralX2Picture();
constexpr std::size_t FennoralX2Element(int f) { return sizeof(FENNORAL_X2_FPGA) * static_cast<std::size_t>(f); }
