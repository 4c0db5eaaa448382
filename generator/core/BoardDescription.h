#pragma once
// TBoardDescription: the facts of one board model that the project writers
// and the card building ask for, registered by the board from its own folder
// (generator/boards/<family>/CONFIG_<BOARD>.cpp):
//
//   const bool registered = RegisterBoardDescription({
//       .BoardId = MAINBOARD_TRESSOLIN,
//       .DisplayName = "Tressolin Board",
//       .GlobalAssignments = NoGlobalAssignments,
//       .SdcBoardClocks = TressolinBoardClocks,
//   });
//
// The core keeps the behaviour that is the same for every board and asks the
// description for the rest. A fact a board leaves empty takes the general
// behaviour named beside the field. The registering units are linked whole
// into every program that links the core, so each board's description is
// there even when nothing else of its unit is used.
#include <cstdint>
#include <optional>
#include <string>

class TConnector;
class TMainBoard;

// How cards are built on a board's connectors (see DaughterBuildSettings).
// Every field left empty keeps the setting all boards share.
struct TBoardCardSettings {
    std::optional<uint8_t> XcvrIoStd{};  // transceiver pins (general: PCML 1.5 V)
    std::optional<uint8_t> GpioIoStd{};  // GPIO cards (general: the caller's standard)
    std::optional<uint8_t> HsmcIoStd{};  // HSMC cards taking the board's standard (general: 2.5 V)
    bool PairedLvdsNaming = false;       // paired naming of the HSMC LVDS card
    bool PlainGpioNaming = false;        // the GPIO default card without GPIO[n] naming
    bool UpperCaseHsmc = false;          // upper-case default HSMC cards
    // The board's own GPIO default card when no header name is given (general:
    // the shared GPIO default card).
    void (*GpioDefaultCard)(TConnector*) = nullptr;
};

// A writer of board-specific text; it clears nothing, it appends to Text.
using BoardTextWriter = void (*)(TMainBoard& Board, std::string& Text);

struct TBoardDescription {
    uint8_t BoardId = 0;
    // Title of the pin report. Required: a board without one fails the
    // consistency check when asked.
    const char* DisplayName = nullptr;

    // Settings file: the board's global assignment lines. Required: a board
    // without this entry fails the consistency check (NoGlobalAssignments
    // says "none").
    BoardTextWriter GlobalAssignments = nullptr;

    // Card building on this board.
    TBoardCardSettings Cards{};

    // Timing file: the board clock block, the JTAG clock block, and the input
    // and output delays (general: none of them).
    BoardTextWriter SdcBoardClocks = nullptr;
    bool SdcJtagClock = false;
    BoardTextWriter SdcInputDelay = nullptr;
    BoardTextWriter SdcOutputDelay = nullptr;

    // Top-level module: the text after the structural-coding banner (general:
    // none).
    BoardTextWriter StructuralCode = nullptr;
    // The programmable oscillators: whether the project gets ext_pll_ctrl, and
    // the Si570 and CDCM61004 rows (general: no controller, row 0).
    bool (*UsesExtPllController)(const TMainBoard& Board) = nullptr;
    int (*Si570Row)(const TMainBoard& Board) = nullptr;
    int (*Cdcm61004Row)(const TMainBoard& Board) = nullptr;
};

// Registers the description of Description.BoardId (a later one replaces it).
bool RegisterBoardDescription(const TBoardDescription& Description);
// The registered description of a board; null when none.
const TBoardDescription* FindBoardDescription(uint8_t BoardId);

// The global assignments of a board that has no board-specific lines.
void NoGlobalAssignments(TMainBoard& Board, std::string& Text);
// The structural code of a board whose structural code is not defined: the
// consistency check fails.
void UndefinedStructuralCode(TMainBoard& Board, std::string& Text);
