#pragma once
// The Ilvenor board definition (board 18, Stratix V GX with one HSMC
// connector whose transceiver lanes are wired): turns the page's record into
// the board model: device data, one connector per ticked component, the
// reference clocks and control pins of the Si570 and CDCM61004 oscillators,
// and the HSMC master connector when a card is chosen. The board keeps a copy
// of the record, from which the project writer exports and instantiates the
// oscillator controllers.
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/boards/stratix5/S5Groups.h"
#include "generator/core/BoardRecords.h"
#include "generator/core/MainBoard.h"

// Fills the freshly constructed pBoard from Config (read, never changed). A
// record of another board or size is a consistency failure.
void BuildIlvenorBoard(TMainBoard* pBoard, const ILVENOR_CONFIG& Config);

// The cards of the HSMC Default family, which take the prefix "HSMC_" when
// the page's prefix is empty.
bool IsHsmcDefaultCard(uint8_t DaughterId);

// What the page shows: the components, the HSMC slot, the two oscillator
// combos with their texts, and the picture.
std::span<const TComponentRow> IlvenorComponents();
std::span<const TSlotRow> IlvenorSlots();
std::span<const TOscillatorRow> IlvenorOscillators();
std::span<const TTextRow> IlvenorTexts();
const TBoardPicture& IlvenorPicture();
