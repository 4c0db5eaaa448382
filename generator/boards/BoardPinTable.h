#pragma once
// Board pin tables: the on-board components and expansion headers of a board
// definition written as data and turned into connectors by one builder.
//
//   const BoardPinRow kSdram[] = {
//       {"DRAM_ADDR[0..12]", PIN_DIR_OUTPUT, "W8 T8 U11 Y10 N6 AB10 P12 P7 P8 R5 U8 P6 R7"},
//       {"DRAM_CAS_N",       PIN_DIR_OUTPUT, "V6"},
//   };
//
// A signal is one name or a bus "X[a..b]" (bits a to b, counting up or down
// as written); its locations are separated by blanks, one per pin, in the
// order of the bits. A row whose count of locations differs from its count of
// pins fails a consistency check. A row with a clock frequency marks its pins
// as clocks (kind 1) with that frequency text.
//
// A header is the list of the FPGA locations of its positions 1 to N, "-" for
// a position without an FPGA signal (power, ground).
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "generator/core/Connector.h"

struct BoardPinRow {
    const char* Signal;
    uint8_t Direction;
    const char* Locations;
    const char* ClockFrequency = nullptr;
};

using BoardPinTable = std::span<const BoardPinRow>;

// An on-board component group: a connector of type CONNECTOR_NONE with an
// empty description and the pins of Rows, in row order, all of IOStandard.
std::unique_ptr<TConnector> BuildComponentConnector(const std::string& Name, BoardPinTable Rows, uint8_t IOStandard);

// A master connector: the positions of the headers one after the other (a
// combined connector joins several), each a placeholder pin at its location
// (direction PIN_DIR_SLOT, I/O standard IO_STD_SLOT) or an empty position.
// Positions must number PositionCount in all.
std::unique_ptr<TConnector> BuildMasterConnector(const std::string& Name, const std::string& Description,
                                                 uint8_t Type, int ConnectorId, int PositionCount,
                                                 std::initializer_list<const char*> Headers);
