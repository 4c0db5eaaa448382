#pragma once
// The board page frame: the pages of the Cyclone II-IV, Stratix III/IV,
// Arria II, Stratix V and Arria 10 boards are built on one frame and differ
// from one another only in a few policies: colour, when "default.cfg" is
// written (and whether it is read), whether a failed or cancelled load is
// told, whether there is a Default Setting button, what Change Main Board
// does, which record Generate works on and which header fields FormToConfig
// writes, the boxes after a successful Generate, the board folder below
// CodeGenerated and the default project name.
//
// Those policies are one table, kept here, and a page built on the frame
// takes them from it before it adds its own settings:
//
//   m_Settings = FrameSettings(MAINBOARD_ZORLITH);
//
// The frame's boards are 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 18, 26 and 100.
// Settings that are not the frame's (the GPIO pair, the batch, the prefix
// check order) keep the defaults of TBoardPageSettings.
#include <cstdint>
#include <span>

#include "generator/core/Ui_BoardPage.h"

struct TFramePage {
    uint8_t BoardId;
    TBoardPageSettings Settings;
};

// Every page of the frame, in board id order.
std::span<const TFramePage> FramePages();

// The frame's settings of a board; a board that is not on the frame is a
// consistency failure.
TBoardPageSettings FrameSettings(uint8_t BoardId);


