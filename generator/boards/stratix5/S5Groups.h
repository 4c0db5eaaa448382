#pragma once
// What the Stratix V and Arria 10 boards share: pin groups of the same shape
// on several boards (each board gives its own FPGA locations), the texts of
// the programmable oscillators' frequency rows, and the warnings their pages
// show after a successful Generate. Plain C++, no Qt.
#include "generator/boards/PageWarnings.h"
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "generator/boards/BoardPinTable.h"
#include "generator/boards/BoardRows.h"
#include "generator/core/Connector.h"
#include "generator/core/Pin.h"

// Value in MHz with Digits decimals and a decimal point whatever the user's
// locale ("%.2f" would follow it): "312.50".
std::string FrequencyText(double MHz, int Digits);

// One row of a lettered group: the signal after the group's prefix ("A[0..20]"
// is the bus A[0] .. A[20]), its direction and I/O standard.
struct TGroupRow {
    const char* Signal;
    uint8_t Direction;
    uint8_t IOStandard;
};

// A component group named Name whose pins are Prefix + each row's signals, in
// row order, at the FPGA locations of Locations (one per pin, blank
// separated, in pin order). A count that differs is a consistency failure.
std::unique_ptr<TConnector> BuildPrefixedGroup(const std::string& Name, const std::string& Prefix,
                                               std::span<const TGroupRow> Rows, const std::string& Locations);

// "SFP+ X": SFPX_TX_p, SFPX_RX_p, SFPX_RATESEL[0..1], SFPX_LOS,
// SFPX_MOD0_PRSNT_n, SFPX_MOD1_SCL, SFPX_MOD2_SDA, SFPX_TXDISABLE,
// SFPX_TXFAULT at the ten Locations.
std::unique_ptr<TConnector> BuildSfpCage(char Cage, const char* Locations);

// "QDRII+ SRAM X" of the Stratix V boards: A[0..20], D[0..17], Q[0..17],
// BWS_n[0..1], K_p, K_n, CQ_p, CQ_n, DOFF_n, ODT, QVLD, RPS_n, WPS_n, each
// prefixed "QDRIIX_", at Locations (70, in that order).
std::unique_ptr<TConnector> BuildQdrSram(char Bank, const std::string& Locations);

// "PCIe x 8": for each lane PCIE_RX_p[i] then PCIE_TX_p[i] (Rx and Tx: the
// eight locations of each), PCIE_REFCLK_p, then PCIE_PERST_n, PCIE_WAKE_n,
// PCIE_SMBCLK and PCIE_SMBDAT at the four Control locations.
std::unique_ptr<TConnector> BuildPcieX8(const char* Rx, const char* Tx, const char* RefClk, const char* Control);

// A component group of one pin.
std::unique_ptr<TConnector> BuildOnePinGroup(const std::string& Name, const std::string& Pin, const char* Location,
                                             uint8_t Direction, uint8_t IOStandard);

// A component group whose first pin is Clock, a clock of MHz written with
// Digits decimals when MHz is above 0 (else a plain input), then the pins of
// Rest; pins without a standard of their own are "2.5 V".
std::unique_ptr<TConnector> BuildReferenceClockGroup(const std::string& Name, const BoardPinRow& Clock, double MHz,
                                                     int Digits, std::span<const BoardPinRow> Rest = {});

// Marks Pin as a clock of MHz written with Digits decimals ("312.50 MHz")
// when MHz is above 0; otherwise it stays a plain input.
void SetClockIfRunning(TPin* Pin, double MHz, int Digits);

// The rows of an oscillator's frequency list: the texts before the first
// frequency row (Leading), then, for each row from Leading.size() to Last,
// Frequency(row) with Digits decimals. A row without a frequency is a
// consistency failure. The texts live as long as the program.
std::vector<const char*> FrequencyRows(std::vector<const char*> Leading, double (*Frequency)(char), int Last,
                                       int Digits);

// Warnings after Generate. The memory-controller block for Memory
// ("DDR3-SDRAM/QDRII+ SRAM"), ending with a blank line, and the transceiver
// block for Interfaces ("SATA/PCIe").
// The names whose flag is set, joined by "/".
std::string JoinUsed(std::initializer_list<std::pair<bool, const char*>> Names);
// The memory block of these pages: its memory name is "DDR3-SDRAM" with a
// DDR3 memory, "QDRII+ SRAM" with a QDRII+ memory, both joined by "/"; empty
// without either.
std::string MemoryBlock(bool Ddr3, bool Qdr);

// A programmable oscillator's frequency combo on a page: the combo
// (ComboBox<Key>) bound to its int32 record row, the row that leaves the
// oscillator unused, the component flags of the interfaces it serves, and
// its frame over the board picture.
struct TOscillatorRow {
    TFieldRow Field;
    // Shown while no interface of InUseWith is ticked (the combo is then
    // disabled and the remembered row comes back when one is ticked again).
    int UnusedRow = 0;
    std::vector<std::size_t> InUseWith = {};
    // The row remembered for that: the shown record's, then the user's
    // choices (false: the shown record's alone).
    bool RemembersUsersRow = true;
    // Shape<Key>: visible while the row is not row 0; none when 0 wide.
    TPlace Frame = {};
    TPicturePart Picture = {};
};

// The pictures of these boards lie at (8, 40) of the board panel: the frame
// drawn 4 pixels around the part at (x, y) of the picture.
constexpr TPlace FrameAround(int x, int y, int w, int h) { return {x + 8 - 4, y + 40 - 4, w + 8, h + 8}; }

// Check boxes in two columns (Left 16 and 200), 18 pixels apart from 92 down.
constexpr int kBoxLeft = 16, kBoxRight = 200;
constexpr int BoxRow(int n) { return 92 + n * 18; }

// A component unticked in the defaults whose one frame has a name of its own
// (ShapeSfp_A for the box CheckBoxSfpA).
TComponentRow NamedFrameRow(const char* Key, const char* Caption, std::size_t Flag, int Left, int Top,
                            const char* Frame, TPlace Place, TPicturePart Part);

// A text on a page: a heading or a label.
struct TTextRow {
    const char* Name;
    const char* Caption;
    const char* Parent;
    int Left, Top;
    bool Bold = false;
};

// Adds to Picture the part under each oscillator's frame, and the frame
// among the page's own, which the labels keep clear of.
void AddOscillatorParts(TBoardPicture& Picture, std::span<const TOscillatorRow> Oscillators);
