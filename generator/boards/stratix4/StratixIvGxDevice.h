#pragma once
// The device data of the Stratix IV GX boards offered in two device variants
// (the Fennoral boards and Uskoval), chosen by the row of the page's board
// type combo.
#include <cstdint>

#include "generator/core/MainBoard.h"

// Family "Stratix IV", 1517-pin FBGA, speed grade 2, and the device of the
// variant: 0 the EP4SGX230KF40C2, 1 the EP4SGX530KH40C2. Any other variant
// sets no device and gives false.
bool SetStratixIvGxDevice(TMainBoard* pBoard, uint8_t BoardType);
