#pragma once
// The Tressolin board definition: turns the page's record into the board
// model (device data, one connector per ticked component, one master
// connector per header that carries a card).
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/core/BoardRecords.h"
#include "generator/core/MainBoard.h"

// Fills the freshly constructed pBoard from Config (read, never changed). A
// record of another board or size is a consistency failure, as is an 80-pin
// card on GPIO_0 without a card on GPIO_1.
void BuildTressolinBoard(TMainBoard* pBoard, const TRESSOLIN_CONFIG& Config);

// The board's components, header slots and picture, which its page shows.
std::span<const TComponentRow> TressolinComponents();
std::span<const TSlotRow> TressolinSlots();
const TBoardPicture& TressolinPicture();
