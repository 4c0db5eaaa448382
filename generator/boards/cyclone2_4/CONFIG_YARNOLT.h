#pragma once
// The Yarnolt board (board 14): its definition, which turns the page's
// record (YARNOLT_CONFIG, kept in generator/core/BoardRecords.h because the
// project writer's Yarnolt lines read it) into the board model: a copy of the
// record, the device data, one connector per ticked component (the address
// and data bus that the flash and the SSRAM share once, the PCIe group with
// or without its transceiver lanes), the master connectors of the 40-pin
// header and the HSMC connector while they carry a card, and always the fan
// control.
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/core/BoardRecords.h"
#include "generator/core/MainBoard.h"

// Fills the freshly constructed pBoard from Config (read, never changed; the
// board keeps a copy). A record of another board or size is a consistency
// failure.
void BuildYarnoltBoard(TMainBoard* pBoard, const YARNOLT_CONFIG& Config);

// The board's components, connector slots and picture, which its page shows.
std::span<const TComponentRow> YarnoltComponents();
std::span<const TSlotRow> YarnoltSlots();
const TBoardPicture& YarnoltPicture();
