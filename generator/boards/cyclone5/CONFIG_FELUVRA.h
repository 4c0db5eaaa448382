#pragma once
// The Feluvra board definition (board 22, a Cyclone V SoC with one GPIO
// header): turns the page's record into the board model (device data, one
// connector per ticked component, the HPS signals without locations, the
// header's master connector while a card is chosen).
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/core/BoardRecords.h"
#include "generator/core/MainBoard.h"

// Fills the freshly constructed pBoard from Config (read, never changed) and
// keeps a copy of the record, reserved bytes included, for the
// timing-constraints writer. A record of another board or size is a
// consistency failure.
void BuildFeluvraBoard(TMainBoard* pBoard, const FELUVRA_CONFIG& Config);

// The board's components, header slot and picture, which its page shows.
std::span<const TComponentRow> FeluvraComponents();
std::span<const TSlotRow> FeluvraSlots();
const TBoardPicture& FeluvraPicture();
