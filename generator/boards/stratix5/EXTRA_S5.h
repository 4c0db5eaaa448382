#pragma once
// Verilog snippets that set up the programmable oscillators of the Stratix V
// boards in the top-level module: the external-PLL controller of board 16
// (CDCM61001 and CDCM61004 behind the board's clock manager), the
// CDCM61004 pin controller of boards 15 and 18 and the Si570 controller of
// boards 15, 16 and 18. Each returns a new text; the board's structural code
// joins them.
#include <cstdint>
#include <string>

// Rows of board 16's CDCM lists: 0 leave as powered up, 1 off, 2 .. 12 the
// frequencies 62.5 .. 625 MHz. A row outside 0 .. 12 counts as 0.
std::string AppendExtPllConfig(uint8_t Cdcm61001Row, uint8_t Cdcm61004Row, uint8_t ThirdRow);
// Row 1 .. 11 of the CDCM61004 list (62.5 .. 625 MHz); another row is a
// consistency failure.
std::string AppendCdcm61004Config(uint8_t Row);
// Row 1 .. 7 of the Si570 list (100 .. 644.5312 MHz); ResetName is the reset
// signal of the controller.
std::string AppendSi570Config(uint8_t Row, const std::string& ResetName);
