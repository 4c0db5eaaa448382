#pragma once
// The Uskoval board definition (board 12, a Stratix IV GX board with six
// HSMC ports, HSMC-C also usable as two 40-pin GPIO headers). Many on-board
// signals share their FPGA banks with an HSMC port: their I/O standard follows
// the card chosen on that port; the banks without a port are fixed at 1.5 V.
// The board keeps a copy of the record, from which the project writer takes
// the external PLL's settings.
#include <cstdint>
#include <span>

#include "generator/boards/BoardRows.h"
#include "generator/core/BoardRecords.h"
#include "generator/core/MainBoard.h"

constexpr int USKOVAL_HSMC_NUM = 6;
constexpr int USKOVAL_GPIO_NUM = 2;
constexpr int USKOVAL_EXT_PLL_NUM = 3;
constexpr int USKOVAL_HSMC_C = 2;  // the port that can serve as the two GPIO headers

// Fills pBoard (its connectors are replaced) from Config. A record of another
// board or size, a board type other than 0 or 1, or an 80-pin card on GPIO_0
// without a card on GPIO_1 is a consistency failure.
void BuildUskovalBoard(TMainBoard* pBoard, const USKOVAL_CONFIG& Config);

// The I/O standard of the signals in the banks of an HSMC port: that of the
// card on the port (2.5 V without one).
uint8_t HsmcPortIoStandard(const USKOVAL_CONFIG& Config, int Port);
// The standard of the banks without an HSMC port: "1.5 V".
constexpr uint8_t BankIoStandard() { return 0; }

// The board's components (in the order the definition adds their groups),
// HSMC slots and picture, which its page shows.
std::span<const TComponentRow> UskovalComponents();
std::span<const TSlotRow> UskovalSlots();
const TBoardPicture& UskovalPicture();
