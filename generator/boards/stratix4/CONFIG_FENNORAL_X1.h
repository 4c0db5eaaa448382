#pragma once
// The Fennoral X1 board definition (board 8, a Stratix IV GX board in two
// device variants): turns the page's record into the board model. The board
// keeps a copy of the record, from which the project writer takes the
// external PLL's settings.
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/core/BoardRecords.h"
#include "generator/core/MainBoard.h"

constexpr int FENNORAL_X1_GPIO_NUM = 2;
constexpr int FENNORAL_X1_HSMC_NUM = 2;
constexpr int FENNORAL_X1_EXT_PLL_NUM = 3;

// Fills pBoard (its connectors are replaced) from Config. A record of another
// board or size, a board type other than 0 or 1, bMax2 set, or an 80-pin card
// on GPIO_0 without a card on GPIO_1 is a consistency failure.
void BuildFennoralX1Board(TMainBoard* pBoard, const FENNORAL_X1_CONFIG& Config);

// The board's components (in the order the definition adds their groups),
// card slots and picture, which its page shows.
std::span<const TComponentRow> FennoralX1Components();
std::span<const TSlotRow> FennoralX1Slots();
const TBoardPicture& FennoralX1Picture();
