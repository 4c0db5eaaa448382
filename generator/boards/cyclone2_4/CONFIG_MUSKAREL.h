#pragma once
// The Muskarel board (board 11, Cyclone III, a PCI card): its configuration
// record, the board definition that turns the record into the board model,
// and the rows its page and picture show. The board has a DDR2 SODIMM socket
// and two Kobrenn expansion connectors: Kobrenn 1, and Kobrenn 2 and 3 used
// together as one connector.
#include <cstddef>
#include <cstdint>
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/core/ConfigBase.h"
#include "generator/core/MainBoard.h"

// The Muskarel page's record and .cfg file, 404 bytes, little-endian. Flag
// bytes are ticked when not 0; texts are NUL-terminated. The Kobrenn 1 card
// id is a 32-bit number (the card id sign-extended).
struct MUSKAREL_CONFIG {
    uint8_t BoardId;               // MAINBOARD_MUSKAREL
    uint8_t Padding1[3];
    int32_t Size;                  // 404
    char szProjectName[128];
    uint8_t bOSC;
    uint8_t bLED;
    uint8_t bButton;
    uint8_t bGpio;                 // the PIO header
    uint8_t bDDR2;
    uint8_t bPciBus;               // shown and saved; the definition adds nothing for it
    uint8_t nKobrenn23DaughterId;
    char szKobrenn23PrefixName[128];
    uint8_t Padding2[1];
    int32_t nKobrenn1DaughterId;
    char szKobrenn1PrefixName[128];
};
static_assert(sizeof(MUSKAREL_CONFIG) == 404);
static_assert(offsetof(MUSKAREL_CONFIG, Size) == 4);
static_assert(offsetof(MUSKAREL_CONFIG, szProjectName) == 8);
static_assert(offsetof(MUSKAREL_CONFIG, bOSC) == 136);
static_assert(offsetof(MUSKAREL_CONFIG, bPciBus) == 141);
static_assert(offsetof(MUSKAREL_CONFIG, nKobrenn23DaughterId) == 142);
static_assert(offsetof(MUSKAREL_CONFIG, szKobrenn23PrefixName) == 143);
static_assert(offsetof(MUSKAREL_CONFIG, nKobrenn1DaughterId) == 272);
static_assert(offsetof(MUSKAREL_CONFIG, szKobrenn1PrefixName) == 276);

template <>
struct ConfigRecord<MUSKAREL_CONFIG> {
    static constexpr uint8_t BoardId = MAINBOARD_MUSKAREL;
};

// Fills the freshly constructed pBoard from Config (read, never changed). A
// record of another board or size is a consistency failure.
void BuildMuskarelBoard(TMainBoard* pBoard, const MUSKAREL_CONFIG& Config);

// The board's components, Kobrenn slots (Kobrenn 2/3 first) and picture,
// which its page shows.
std::span<const TComponentRow> MuskarelComponents();
std::span<const TSlotRow> MuskarelSlots();
const TBoardPicture& MuskarelPicture();
// The frames over Kobrenn 2 and Kobrenn 3, shown with the Kobrenn 2/3 slot's
// own (the dotted line that joins them).
const TNamedFrame (&MuskarelKobrenn23Frames())[2];
