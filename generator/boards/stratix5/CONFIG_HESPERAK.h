#pragma once
// The Hesperak board definition (board 16, Stratix V GX): turns the page's
// record into the board model: device data, one connector per ticked
// component, the master connectors of the two DDR3 SODIMM slots, the
// reference clocks of the programmable oscillators and the control bus of the
// CDCM61001/CDCM61004 pair. The board keeps a copy of the record, from which
// the project writer exports and instantiates the oscillator controllers.
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/boards/stratix5/S5Groups.h"
#include "generator/core/BoardRecords.h"
#include "generator/core/MainBoard.h"

// Fills the freshly constructed pBoard from Config (read, never changed). A
// record of another board or size is a consistency failure.
void BuildHesperakBoard(TMainBoard* pBoard, const HESPERAK_CONFIG& Config);

// True when the record uses a programmable oscillator: a CDCM row other than
// 1 ("Not Use") or a Si570 row other than 0. Its controllers then need
// OSC_50_B3B and CPU_RESET_n even when CLOCK and the buttons are not ticked.
bool HesperakUsesOscillators(const HESPERAK_CONFIG& Config);

// What the page shows: the components, the three oscillator combos with
// their texts, and the picture.
std::span<const TComponentRow> HesperakComponents();
std::span<const TOscillatorRow> HesperakOscillators();
std::span<const TTextRow> HesperakTexts();
const TBoardPicture& HesperakPicture();
