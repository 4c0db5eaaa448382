#pragma once
// The programmable oscillators of boards 8, 12, 15, 16 and 18: the frequency
// tables of their choices and which controller modules a board's record asks
// for. The structural code of the top-level module and the export of the
// controller modules both decide from these, so that every instance finds its
// module in the project.
#include <cstdint>
#include <span>
#include <string>

class TMainBoard;

// MHz of a row of the board pages' frequency lists; 0 for a row outside them.
// Si570Frequency: rows 1 to 7. Cdcm61004Frequency: rows 1 to 11.
// Cdcm61004Frequency2: the same list one row down (rows 0 and 1 are
// "Unchanged" and "Not Use").
double Si570Frequency(char Index);
double Cdcm61004Frequency(char Index);
double Cdcm61004Frequency2(char Index);

// What the board's description answers (generator/boards/): true for the
// boards whose project gets ext_pll_ctrl, boards 8 and 12 always, board 16
// unless both its CDCM rows are 1 ("Not Use").
bool UsesExtPllController(const TMainBoard& Board);
// The Si570 row of boards 15, 16 and 18 (0: no Si570 controller), 0 for
// every other board.
int Si570Row(const TMainBoard& Board);
// The CDCM61004 row of boards 15 and 18 (0: no CDCM61004 controller), 0 for
// every other board.
int Cdcm61004Row(const TMainBoard& Board);

// The text of an external-PLL controller block (ext_pll_ctrl instance with
// the counter that triggers it once after reset).
struct TExtPllBlock {
    std::string Heading;        // banner lines between the two rules
    int Rows[3] = {0, 0, 0};    // the three 4-bit settings
    std::string Comments[3];    // comment behind each setting
    const char* Reset = "";     // source of rstn
    const char* Clock = "";     // 50 MHz clock port
    const char* Devices[3] = {"", "", ""};  // device comment of each setting
    const char* Sclk = "";
    const char* Sdat = "";
};
std::string ExtPllBlockText(const TExtPllBlock& Block);

// A setting row as the tables take it: a row outside 0 .. 12 (a record from
// elsewhere) counts as 0, "leave the device unchanged".
int ExtPllRow(int Row);

// The names of the 13 setting rows of the external PLL ("Unchange",
// "Disable", then the frequencies "62.5" to "625" MHz): the comments of the
// settings in the top-level module and the rows of the pages' PLL choices.
std::span<const char* const> ExtPllRowNames();

// The external-PLL block of the boards whose pages store one row per device
// (8 and 12): the rows of HSMA_REFCLK, Device2 and Device3 with their names,
// the reset and clock sources and the 2-wire pins.
std::string ExtPllRowsText(const int8_t (&PllRows)[3], const char* Reset, const char* Clock, const char* Device2,
                           const char* Device3, const char* Sclk, const char* Sdat);
