#pragma once
// The design file format of the simulated board: plain text lines
//   NORVALE SOF 1
//   board <name the design reports, at most 31 characters>
//   design <free text>
//   check <FNV-1a 32-bit hash of every byte before this line, 8 hex digits>
// A file that breaks any of these rules does not configure the board.
#include <string>

// The file text of a design reporting that board name.
std::string MakeSofText(const std::string& boardName);
// Checks the text; on success gives the board name.
bool ParseSofText(const std::string& text, std::string* boardName);
