#pragma once
// The Obrisca board definition (board 15, Stratix V GX, no expansion
// connector): turns the page's record into the board model: device data and
// one connector per ticked component, with the reference clocks of the Si570
// and CDCM61004 oscillators while an SFP+ cage is used. The board keeps a copy
// of the record, from which the project writer exports and instantiates the
// oscillator controllers.
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/boards/stratix5/S5Groups.h"
#include "generator/core/BoardRecords.h"
#include "generator/core/MainBoard.h"

// Fills the freshly constructed pBoard from Config (read, never changed). A
// record of another board or size is a consistency failure.
void BuildObriscaBoard(TMainBoard* pBoard, const OBRISCA_CONFIG& Config);

// What the page shows: the components, the two oscillator combos with their
// texts, and the picture.
std::span<const TComponentRow> ObriscaComponents();
std::span<const TOscillatorRow> ObriscaOscillators();
std::span<const TTextRow> ObriscaTexts();
const TBoardPicture& ObriscaPicture();
