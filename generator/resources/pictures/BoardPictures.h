#pragma once
// Board pictures, drawn in code and registered as picture resources.
#include <span>

#include "generator/boards/BoardRows.h"

// The pictures of the boards described by a parts list (KELMORA_400_BITMAP,
// ...) and the neutral pictures of the boards without one, except those a
// board's folder registered already (RegisterBoardPicture). Calling it more
// than once does nothing more.
void RegisterBoardPictures();

// Registers Picture.Resource, drawn when first loaded: the board's frame and
// Picture.Parts, and each row's part under its frames, so that every part
// lies under the frame the page draws over it. The rows must outlive the
// program (a board's static tables).
bool RegisterBoardPicture(const TBoardPicture& Picture, std::span<const TComponentRow> Components,
                          std::span<const TSlotRow> Slots);

// Registers Picture.Resource, drawn when first loaded: a close-up of a piece
// of a board (its outline in the board's colour and Picture.Parts, without
// mounting holes or title) that a page shows beside the board picture, such
// as a jumper block or a DIP switch. The picture must outlive the program.
bool RegisterCloseUpPicture(const TBoardPicture& Picture);
