#pragma once
// The reserved words of Verilog and SystemVerilog: every keyword of
// IEEE 1364-2005 (Verilog-2005) and of IEEE 1800 (SystemVerilog, which
// reserves all of Verilog's and more). None of them can name a module or a
// port. Keywords are lower case and compared case-sensitively, as Verilog
// compares identifiers: "module" is reserved, "MODULE" is not.
#include <string_view>

bool IsVerilogKeyword(std::string_view Word);
