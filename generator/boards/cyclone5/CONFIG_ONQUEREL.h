#pragma once
// The Onquerel board definition (board 21, a Cyclone V SoC): turns the page's
// record into the board model (device data, one connector per ticked
// component, the HPS signals without locations, one master connector per
// GPIO header that carries a card).
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/core/BoardRecords.h"
#include "generator/core/MainBoard.h"

// Fills the freshly constructed pBoard from Config (read, never changed) and
// keeps a copy of the record for the timing-constraints writer. A record of
// another board or size is a consistency failure, as is an 80-pin card on
// GPIO_0 without a card on GPIO_1.
void BuildOnquerelBoard(TMainBoard* pBoard, const ONQUEREL_CONFIG& Config);

// The board's components, header slots and picture, which its page shows.
std::span<const TComponentRow> OnquerelComponents();
std::span<const TSlotRow> OnquerelSlots();
const TBoardPicture& OnquerelPicture();
