#pragma once
// Generated projects in tests: golden files (dates masked) and the checks by
// outside tools.
#include <string>
#include <vector>

// The date texts of the project and settings files replaced by "<DATE>".
std::string MaskDates(const std::string& text);

// Compares the file (dates masked) with the golden file <golden>, a path
// below tests/ ("generator/boards/cyclone5/golden/X/X.v"); with the environment
// variable NORVALE_UPDATE_GOLDEN=1 the golden file is written instead. An
// empty result means equal; otherwise it describes the first difference.
std::string CompareWithGolden(const std::string& file, const std::string& golden);

// Runs the outside tools on a generated project: the top-level module (with
// every other .v of its folder) through Icarus Verilog and Verilator, the
// settings and timing files through tclsh with stub commands, the report
// through xmllint. Empty when all accept it; otherwise their output. The
// tools are started directly, without a shell.
std::string CheckWithTools(const std::string& projectFile);

// The same checks for several projects, each tool started as few times as it
// can be: the compilers once per project, tclsh once for every settings and
// timing file (each in an interpreter of its own), xmllint once for every
// report.
std::string CheckProjectsWithTools(const std::vector<std::string>& projectFiles);
