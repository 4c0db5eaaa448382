/*
 * Holds the pin tables the Cyclone V SoC boards share and the helpers that build a board from
 * them. The audio, IR, video-in and VGA tables carry fixed FPGA locations; the HPS groups carry
 * none, and the DDR3 group names an I/O standard for each signal. AddSocComponents splits a
 * board's component rows so that the shared I2C connector falls between them. SetSocDevice writes
 * the common device data, and JoinPinTables chains groups into one table for a board.
 */
#include "generator/boards/cyclone5/SocBoardTables.h"

#include "generator/core/MainBoard.h"

namespace {
// The bit clock and both frame clocks are bidirectional; AUD_XCK is an output, the port
// SocTimingLines::AudioBlock constrains.
const BoardPinRow kAudio[] = {
    {"AUD_ADCDAT", PIN_DIR_INPUT, "K7"},
    {"AUD_ADCLRCK", PIN_DIR_INOUT, "K8"},
    {"AUD_BCLK", PIN_DIR_INOUT, "H7"},
    {"AUD_DACDAT", PIN_DIR_OUTPUT, "J7"},
    {"AUD_DACLRCK", PIN_DIR_INOUT, "H8"},
    {"AUD_XCK", PIN_DIR_OUTPUT, "G7"},
};

// No accessor returns this table; only AddSocComponents uses it, as one connector serving both the
// codec and the decoder.
const BoardPinRow kI2c[] = {
    {"FPGA_I2C_SCLK", PIN_DIR_OUTPUT, "J12"},
    {"FPGA_I2C_SDAT", PIN_DIR_INOUT, "K12"},
};

const BoardPinRow kIr[] = {
    {"IRDA_RXD", PIN_DIR_INPUT, "AA30"},
    {"IRDA_TXD", PIN_DIR_OUTPUT, "AB30"},
};

// TD_CLK27 is the port SocTimingLines::VideoInLine constrains at 27 MHz.
const BoardPinRow kVideoIn[] = {
    {"TD_CLK27", PIN_DIR_INPUT, "H15"},
    {"TD_DATA[0..7]", PIN_DIR_INPUT, "D2 B1 E2 B2 D1 E1 C2 B3"},
    {"TD_HS", PIN_DIR_INPUT, "A5"},
    {"TD_RESET_N", PIN_DIR_OUTPUT, "F6"},
    {"TD_VS", PIN_DIR_INPUT, "A3"},
};

// Eight bits per colour plus VGA_CLK, the port SocTimingLines::VgaBlock constrains.
const BoardPinRow kVga[] = {
    {"VGA_B[0..7]", PIN_DIR_OUTPUT, "B13 G13 H13 F14 H14 F15 G15 J14"},
    {"VGA_BLANK_N", PIN_DIR_OUTPUT, "F10"},
    {"VGA_CLK", PIN_DIR_OUTPUT, "A11"},
    {"VGA_G[0..7]", PIN_DIR_OUTPUT, "J9 J10 H12 G10 G11 G12 F11 E11"},
    {"VGA_HS", PIN_DIR_OUTPUT, "B11"},
    {"VGA_R[0..7]", PIN_DIR_OUTPUT, "A13 C13 E13 B12 C12 D12 E12 F13"},
    {"VGA_SYNC_N", PIN_DIR_OUTPUT, "C10"},
    {"VGA_VS", PIN_DIR_OUTPUT, "D11"},
};

constexpr int kSstl = IO_STD_SSTL15_I;
constexpr int kDiff = IO_STD_DIFF_SSTL15_I;
// Named fields are used because each row sets IOStandard; the 32 data bits have four mask bits and
// four strobe pairs, one per byte lane.
const BoardPinRow kHpsDdr3[] = {
    {.Signal = "HPS_DDR3_ADDR[0..14]", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kSstl},
    {.Signal = "HPS_DDR3_BA[0..2]", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kSstl},
    {.Signal = "HPS_DDR3_CAS_N", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kSstl},
    {.Signal = "HPS_DDR3_CKE", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kSstl},
    {.Signal = "HPS_DDR3_CK_N", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kDiff},
    {.Signal = "HPS_DDR3_CK_P", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kDiff},
    {.Signal = "HPS_DDR3_CS_N", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kSstl},
    {.Signal = "HPS_DDR3_DM[0..3]", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kSstl},
    {.Signal = "HPS_DDR3_DQ[0..31]", .Direction = PIN_DIR_INOUT, .Locations = nullptr, .IOStandard = kSstl},
    {.Signal = "HPS_DDR3_DQS_N[0..3]", .Direction = PIN_DIR_INOUT, .Locations = nullptr, .IOStandard = kDiff},
    {.Signal = "HPS_DDR3_DQS_P[0..3]", .Direction = PIN_DIR_INOUT, .Locations = nullptr, .IOStandard = kDiff},
    {.Signal = "HPS_DDR3_ODT", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kSstl},
    {.Signal = "HPS_DDR3_RAS_N", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kSstl},
    {.Signal = "HPS_DDR3_RESET_N", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kSstl},
};

// Four-bit receive and transmit data; these rows give neither a location nor a standard.
const BoardPinRow kHpsEthernet[] = {
    {"HPS_ENET_GTX_CLK", PIN_DIR_OUTPUT, nullptr},
    {"HPS_ENET_INT_N", PIN_DIR_INOUT, nullptr},
    {"HPS_ENET_MDC", PIN_DIR_OUTPUT, nullptr},
    {"HPS_ENET_MDIO", PIN_DIR_INOUT, nullptr},
    {"HPS_ENET_RX_CLK", PIN_DIR_INPUT, nullptr},
    {"HPS_ENET_RX_DATA[0..3]", PIN_DIR_INPUT, nullptr},
    {"HPS_ENET_RX_DV", PIN_DIR_INPUT, nullptr},
    {"HPS_ENET_TX_DATA[0..3]", PIN_DIR_OUTPUT, nullptr},
    {"HPS_ENET_TX_EN", PIN_DIR_OUTPUT, nullptr},
};

const BoardPinRow kHpsFlash[] = {
    {"HPS_FLASH_DATA[0..3]", PIN_DIR_INOUT, nullptr},
    {"HPS_FLASH_DCLK", PIN_DIR_OUTPUT, nullptr},
    {"HPS_FLASH_NCSO", PIN_DIR_OUTPUT, nullptr},
};

const BoardPinRow kHpsPeripherals[] = {
    {"HPS_SD_CLK", PIN_DIR_OUTPUT, nullptr},
    {"HPS_SD_CMD", PIN_DIR_INOUT, nullptr},
    {"HPS_SD_DATA[0..3]", PIN_DIR_INOUT, nullptr},
    {"HPS_SPIM_CLK", PIN_DIR_OUTPUT, nullptr},
    {"HPS_SPIM_MISO", PIN_DIR_INPUT, nullptr},
    {"HPS_SPIM_MOSI", PIN_DIR_OUTPUT, nullptr},
    {"HPS_SPIM_SS", PIN_DIR_INOUT, nullptr},
    {"HPS_UART_RX", PIN_DIR_INPUT, nullptr},
    {"HPS_UART_TX", PIN_DIR_OUTPUT, nullptr},
    {"HPS_USB_CLKOUT", PIN_DIR_INPUT, nullptr},
    {"HPS_USB_DATA[0..7]", PIN_DIR_INOUT, nullptr},
    {"HPS_USB_DIR", PIN_DIR_INPUT, nullptr},
    {"HPS_USB_NXT", PIN_DIR_INPUT, nullptr},
    {"HPS_USB_STP", PIN_DIR_OUTPUT, nullptr},
};
}  // namespace

BoardPinTable SocAudioPins() { return kAudio; }
BoardPinTable SocIrPins() { return kIr; }
BoardPinTable SocVideoInPins() { return kVideoIn; }
BoardPinTable SocVgaPins() { return kVga; }

// Before must not exceed Rows.size(), as std::span::first requires. With Before = 2, rows 0 and 1
// come first, then the I2C connector, then rows 2 onward; the I2C connector is added once even
// with both flags set, and not at all with neither.
void AddSocComponents(TMainBoard* pBoard, std::span<const TComponentRow> Rows, std::size_t Before,
                      const void* Record, uint8_t bAudio, uint8_t bVideoIn)
{
    AddComponentConnectors(pBoard, Rows.first(Before), Record, IO_STD_3V3_LVTTL);
    if (bAudio || bVideoIn)
        pBoard->AddConnector(BuildComponentConnector("I2C for Audio and Video-In", kI2c, IO_STD_3V3_LVTTL));
    // With Before equal to Rows.size() the rest is empty and the I2C connector, if added, comes
    // last.
    AddComponentConnectors(pBoard, Rows.subspan(Before), Record, IO_STD_3V3_LVTTL);
}

void SetSocDevice(TMainBoard* pBoard, const char* Device)
{
    pBoard->m_Family = "Cyclone V";
    pBoard->m_Device = Device;
    // Every SoC board gets the same 896-pin FBGA package and speed grade "6"; only the device name
    // varies.
    pBoard->m_nPinCount = 896;
    pBoard->m_Package = "FBGA";
    pBoard->m_SpeedGrade = "6";
}

BoardPinTable HpsDdr3Pins() { return kHpsDdr3; }
BoardPinTable HpsEthernetPins() { return kHpsEthernet; }
BoardPinTable HpsFlashPins() { return kHpsFlash; }
BoardPinTable HpsPeripheralPins() { return kHpsPeripherals; }

// Rows keep the order of Tables and of each table; an empty list gives an empty vector. For
// example, HpsDdr3Pins then HpsEthernetPins gives 14 + 9 = 23 rows, DDR3 first.
std::vector<BoardPinRow> JoinPinTables(std::initializer_list<BoardPinTable> Tables)
{
    std::vector<BoardPinRow> rows;
    for (BoardPinTable table : Tables)
        rows.insert(rows.end(), table.begin(), table.end());
    return rows;
}
