#pragma once
// Pin tables the Cyclone V SoC boards share. The Onquerel and Feluvra boards
// have their audio codec, video decoder, IR transceiver and VGA DAC on the
// same FPGA pins, and the codec and the decoder share one I2C bus. The hard
// processor system (HPS) brings the same signals out on every board; they
// are declared with their standards but have no location, since the HPS
// places them itself.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

#include "generator/boards/BoardPinTable.h"
#include "generator/boards/BoardRows.h"

class TMainBoard;

BoardPinTable SocAudioPins();
BoardPinTable SocIrPins();
BoardPinTable SocVideoInPins();
BoardPinTable SocVgaPins();

// The connectors of the component rows whose flags are set in Record, and
// after the first Before of them the shared I2C bus, "I2C for Audio and
// Video-In", once when the audio codec or the video input (or both) is in use.
void AddSocComponents(TMainBoard* pBoard, std::span<const TComponentRow> Rows, std::size_t Before,
                      const void* Record, uint8_t bAudio, uint8_t bVideoIn);

// The FPGA of the Cyclone V SoC boards: family "Cyclone V", package FBGA of
// 896 pins, speed grade "6" (as text); the device by board.
void SetSocDevice(TMainBoard* pBoard, const char* Device);

// HPS signal groups, in the order the boards list them.
BoardPinTable HpsDdr3Pins();        // HPS_DDR3_ADDR .. HPS_DDR3_RESET_N, by name
BoardPinTable HpsEthernetPins();    // HPS_ENET_*
BoardPinTable HpsFlashPins();       // HPS_FLASH_*
BoardPinTable HpsPeripheralPins();  // SD card, SPI master, UART, USB

// The rows of Tables one after the other: a board's table made of groups.
std::vector<BoardPinRow> JoinPinTables(std::initializer_list<BoardPinTable> Tables);
