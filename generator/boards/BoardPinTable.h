#pragma once
// Board pin tables: the on-board components and expansion headers of a board
// definition written as data and turned into connectors by one builder.
//
//   const BoardPinRow kSdram[] = {
//       {"DRAM_ADDR[0..12]", PIN_DIR_OUTPUT, "W8 T8 U11 Y10 N6 AB10 P12 P7 P8 R5 U8 P6 R7"},
//       {"DRAM_CAS_N",       PIN_DIR_OUTPUT, "V6"},
//       {.Signal = "HEX0[0]", .Direction = PIN_DIR_OUTPUT, .Locations = "W17", .IOStandard = IO_STD_1V5},
//       {.Signal = "HPS_DDR3_DQ[0..31]", .Direction = PIN_DIR_INOUT, .Locations = nullptr},
//   };
//
// A signal is one name or a bus "X[a..b]" (bits a to b, counting up or down
// as written); its locations are separated by blanks, one per pin, in the
// order of the bits. Rows without locations (nullptr or "") declare their
// pins as ports with no location. A row may give:
// - ClockFrequency ("50.0 MHz") or ClockPeriod (whole nanoseconds): its pins
//   are clocks (kind 1) with that frequency text or period;
// - IOStandard: the I/O standard of its pins instead of the component's;
// - Bank: the bank text of its pins.
// A row that cannot be expanded, or whose count of locations differs from
// its count of pins, fails a consistency check that names the row.
//
// A header is the list of the FPGA locations of its positions 1 to N, "-" for
// a position without an FPGA signal (power, ground). A board may fix the
// direction and I/O standard of some wired positions (an input-only FPGA pin
// behind a header position): those positions hold a nameless pin of that
// direction and standard instead of a placeholder.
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
    int ClockPeriod = 0;
    int IOStandard = -1;  // -1: the component's standard
    const char* Bank = nullptr;
};

using BoardPinTable = std::span<const BoardPinRow>;

// A row whose pins take IOStandard instead of the component's.
constexpr BoardPinRow RowOfStandard(int IOStandard, const char* Signal, uint8_t Direction, const char* Locations)
{
    return {.Signal = Signal, .Direction = Direction, .Locations = Locations, .IOStandard = IOStandard};
}

// A row's IOStandard may name a bank of the board (IoStdOfBank(n)) instead of
// a standard: its pins take the standard the definition gives bank n when it
// builds the connector (banks whose voltage a jumper sets).
constexpr int IoStdOfBank(int Bank) { return -2 - Bank; }

// A header position (1-based, counted over all headers of the connector) with
// a direction and I/O standard of its own.
struct FixedPosition {
    int Position;
    uint8_t Direction;
    uint8_t IOStandard;
};

// An on-board component group: a connector of type CONNECTOR_NONE with an
// empty description and the pins of Rows, in row order, of IOStandard unless
// a row gives its own (or its bank's, from Banks).
std::unique_ptr<TConnector> BuildComponentConnector(const std::string& Name, BoardPinTable Rows, uint8_t IOStandard,
                                                    std::span<const uint8_t> Banks = {});

// A master connector: the positions of the headers one after the other (a
// combined connector joins several), each a placeholder pin at its location
// (direction PIN_DIR_SLOT, I/O standard IO_STD_SLOT) or an empty position;
// Fixed positions hold their own direction and standard. Positions must
// number PositionCount in all, and a fixed position must be a wired one.
std::unique_ptr<TConnector> BuildMasterConnector(const std::string& Name, const std::string& Description,
                                                 uint8_t Type, int ConnectorId, int PositionCount,
                                                 std::initializer_list<const char*> Headers,
                                                 std::span<const FixedPosition> Fixed = {});
