#pragma once
// The board pictures of the board selector, drawn in code and registered as
// picture resources under the selector's names (KELMORA_400_BITMAP, ...).
// Calling it more than once does nothing more.
void RegisterBoardPictures();
