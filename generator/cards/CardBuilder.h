#pragma once
// The one card-map builder. A card's pin map is a table of rows, written in
// the notation of the card pinouts:
//
//   signals                      positions          direction  standard
//   {"L_P[7]..L_P[0]",           "1-29/4",          "output",  "xcvrIoStd"}
//   {"SDA, SCL",                 "33, 34",          "inout",   "6 (I2C)"}
//
// - signals: names separated by commas; "A[7]..A[0]" or "GPIO1_0..GPIO1_35"
//   is the whole bus between the two names, index by index (counting down
//   when the first index is the greater). "{baseName}" inside a name is
//   replaced by the text parameter of that name.
// - positions: separated by commas; "a-b" is a, a+1, ..., b (down when a > b),
//   "a-b/s" is a, a+s, ..., b.
// - direction: inout, input or output.
// - standard: an IO_STANDARD_ID code or the name of a standard parameter
//   (ioStd, xcvrIoStd, i2cIoStd, ...), optionally followed by "(I2C)", which
//   gives the pins of that row the I2C flag.
//
// The k-th signal of a row sits at its k-th position. BuildCardFromTable
// appends exactly N entries to the card connector, one per position in
// position order (N by the connector type: 40, 80, 160, 180, 200, 204, 400),
// a card pin where a row places a signal and an empty entry elsewhere. A table
// that is malformed, places a position twice, places one outside 1..N, or
// whose row has more signals than positions (or fewer) fails a consistency
// check and nothing is appended.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "generator/core/Connector.h"

struct CardPinRow {
    const char* Signals;
    const char* Positions;
    const char* Direction;
    const char* Standard;
};

using CardTable = std::span<const CardPinRow>;

// Named values a table refers to: I/O standards by name ("ioStd") and texts
// that fill "{name}" in signal names.
class CardParameters {
public:
    CardParameters& Standard(const std::string& Name, uint8_t Code);
    CardParameters& Text(const std::string& Name, const std::string& Value);

    bool FindStandard(const std::string& Name, uint8_t& Code) const;
    const std::vector<std::pair<std::string, std::string>>& Texts() const { return m_Texts; }

private:
    std::vector<std::pair<std::string, uint8_t>> m_Standards;
    std::vector<std::pair<std::string, std::string>> m_Texts;
};

// Number of positions of a card of this connector type; 0 for a type that
// has no card pinout.
int CardPositionCount(uint8_t ConnectorType);

// Expands the rows of Tables (taken together as one table) and appends the N
// entries of a ConnectorType card to pCard.
void BuildCardFromTable(TConnector* pCard, uint8_t ConnectorType, std::initializer_list<CardTable> Tables,
                        const CardParameters& Parameters = CardParameters());
