#pragma once
// The design file format of the simulated board: exactly these four plain
// text lines, in this order, each ended by "\n":
//   NORVALE SOF 1
//   board <name the design reports, 1 to 31 characters>
//   design <free text, may be empty>
//   check <FNV-1a 32-bit hash of every byte before this line, 8 upper-case hex digits>
// Plain text: no control characters (NUL, CR, tab, ...) anywhere but the
// line ends. A file that breaks any of these rules does not configure the
// board.
#include <string>

// Whether a design file can carry this board name.
bool IsSofBoardName(const std::string& name);
// The check line that ends a file whose lines before it are body.
std::string SofCheckLine(const std::string& body);
// The file text of a design reporting that board name.
std::string MakeSofText(const std::string& boardName);
// Checks the text; on success gives the board name.
bool ParseSofText(const std::string& text, std::string* boardName);
