/*
 * Tests BuildOnquerelBoard with ONQUEREL_CONFIG records. The tests cover the device and an exact
 * copy of the record, the fourteen component connectors in the board's order, the clocks and HPS
 * pins, the shared I2C connector that appears with Audio or Video-In, and the two header masters
 * through ExpectGpioMasters. They also cover the record checks, one of which rejects card 11 given
 * on GPIO_0 alone. Record gives its twelve component flags the same byte, sets HPS on its own and
 * places cards on GPIO_0 and GPIO_1.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generator/boards/cyclone5/CONFIG_ONQUEREL.h"
#include "generator/core/DaughterBoard.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"
#include "tests/generator/boards/cyclone5/BoardTestSupport.h"

namespace {
// By default the record makes no masters and leaves HPS off, so Record(0) builds a board with no
// connectors.
ONQUEREL_CONFIG Record(uint8_t flags, uint8_t hps = 0, uint8_t card0 = 0, uint8_t card1 = 0)
{
    ONQUEREL_CONFIG c{};
    c.BoardId = MAINBOARD_ONQUEREL;
    c.Size = sizeof(ONQUEREL_CONFIG);
    for (uint8_t* flag : {&c.bOSC, &c.bLED, &c.bButton, &c.bSwitch, &c.bVGA, &c.bSDRAM, &c.bAudio, &c.bVideoIn,
                          &c.bADC, &c.bSeg7, &c.bIR, &c.bPS2})
        *flag = flags;
    c.bHPS = hps;
    c.nGpioDaughterId[GPIO_0] = card0;
    c.nGpioDaughterId[GPIO_1] = card1;
    return c;
}

using OnquerelBoard = BoardDefinitionTest;
}  // namespace

TEST_F(OnquerelBoard, DeviceAndRecordCopyWithoutComponents)
{
    TMainBoard board;
    ONQUEREL_CONFIG config = Record(0);
    // A padding byte set to a non-zero value still appears in the board's copy, as the memcmp
    // below checks.
    config.Padding2[0] = 0x5A;
    BuildOnquerelBoard(&board, config);
    EXPECT_EQ(board.GetConnectorCount(), 0);
    ExpectDevice(board, "Cyclone V", "5CSEMA5F31C6", 896, "6", MAINBOARD_ONQUEREL);
    EXPECT_EQ(std::memcmp(&board.m_OnquerelConfig, &config, sizeof config), 0);
}

TEST_F(OnquerelBoard, EveryComponentInTheBoardsOrder)
{
    TMainBoard board;
    // Record(1, 1) yields 14 connectors, with HPS listed last.
    BuildOnquerelBoard(&board, Record(1, 1));
    ExpectConnectors(board, {
        {"ADC", 4, "ADC_CS_N", "AJ4", "ADC_SCLK", "AK2"},
        {"Audio", 6, "AUD_ADCDAT", "K7", "AUD_XCK", "G7"},
        {"CLOCK", 4, "CLOCK_50", "AF14", "CLOCK4_50", "K14"},
        {"SDRAM", 39, "DRAM_ADDR[0]", "AK14", "DRAM_WE_N", "AA13"},
        {"I2C for Audio and Video-In", 2, "FPGA_I2C_SCLK", "J12", "FPGA_I2C_SDAT", "K12"},
        {"SEG7", 42, "HEX0[0]", "AE26", "HEX5[6]", "AA25"},
        {"IR", 2, "IRDA_RXD", "AA30", "IRDA_TXD", "AB30"},
        {"KEY", 4, "KEY[0]", "AA14", "KEY[3]", "Y16"},
        {"LED", 10, "LEDR[0]", "V16", "LEDR[9]", "Y21"},
        {"PS2", 4, "PS2_CLK", "AD7", "PS2_DAT2", "AE9"},
        {"SW", 10, "SW[0]", "AB12", "SW[9]", "AE12"},
        {"Video-In", 12, "TD_CLK27", "H15", "TD_VS", "A3"},
        {"VGA", 29, "VGA_B[0]", "B13", "VGA_VS", "D11"},
        {"HPS", 128, "HPS_DDR3_ADDR[0]", "", "HPS_CONV_USB_N", ""},
    });
    // The clocks by period, with their banks.
    const TConnector* clock = board.GetConnector(2);
    // These clock pins report period 20 but an empty frequency text, whereas the Ambrivel clocks
    // report "50.0 MHz".
    const char* banks[] = {"BANK 3B", "BANK 4A", "BANK 5B", "BANK 8A"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(clock->GetPin(i)->GetClock(), 1);
        EXPECT_EQ(clock->GetPin(i)->GetClockPeriod(), 20);
        EXPECT_EQ(clock->GetPin(i)->GetClockFrequency(), "");
        EXPECT_EQ(clock->GetPin(i)->GetBank(), banks[i]);
    }
    // The HPS pins: no location, the memory's standards.
    const TConnector* hps = board.GetConnector(13);
    // Index 13 is HPS, the last connector. None of its pins carries a location.
    for (int i = 0; i < hps->GetPinCount(); ++i)
        EXPECT_EQ(hps->GetPin(i)->GetLocation(), "") << hps->GetPin(i)->GetName();
    // The spot checks cover the address pin at 0, the DQS pair at 62 and 63, CK_N at 71, and the
    // LVTTL Ethernet clock right after it at 72.
    ExpectPin(hps, 0, "HPS_DDR3_ADDR[0]", PIN_DIR_OUTPUT, IO_STD_SSTL15_I);
    ExpectPin(hps, 71, "HPS_DDR3_CK_N", PIN_DIR_OUTPUT, IO_STD_DIFF_SSTL15_I);
    ExpectPin(hps, 62, "HPS_DDR3_DQS_P[0]", PIN_DIR_INOUT, IO_STD_DIFF_SSTL15_I);
    ExpectPin(hps, 63, "HPS_DDR3_DQS_N[0]", PIN_DIR_INOUT, IO_STD_DIFF_SSTL15_I);
    ExpectPin(hps, 72, "HPS_ENET_GTX_CLK", PIN_DIR_OUTPUT, IO_STD_3V3_LVTTL);
}

TEST_F(OnquerelBoard, TheSharedI2cBusFollowsAudioOrVideoIn)
{
    // The I2C connector appears when Audio, Video-In or both are ticked, and disappears when both
    // are off. It is always listed between the two, in the board's order.
    const struct {
        uint8_t audio, videoIn;
        std::vector<std::string> names;
    } cases[] = {
        {1, 0, {"Audio", "I2C for Audio and Video-In"}},
        {0, 1, {"I2C for Audio and Video-In", "Video-In"}},
        {1, 1, {"Audio", "I2C for Audio and Video-In", "Video-In"}},
        {0, 0, {}},
    };
    for (const auto& c : cases) {
        TMainBoard board;
        ONQUEREL_CONFIG config = Record(0);
        config.bAudio = c.audio;
        config.bVideoIn = c.videoIn;
        BuildOnquerelBoard(&board, config);
        EXPECT_EQ(ConnectorNames(board), c.names) << int(c.audio) << int(c.videoIn);
    }
}

TEST_F(OnquerelBoard, HeaderMasters)
{
    // Masters are built with every component off. true means each 40-pin master is described as
    // "GPIO_0" or "GPIO_1" rather than "GPIO".
    ExpectGpioMasters(
        [](uint8_t card0, uint8_t card1) {
            auto board = std::make_unique<TMainBoard>();
            BuildOnquerelBoard(board.get(), Record(0, 0, card0, card1));
            return board;
        },
        {"AC18", "AJ21", "AB17", "AC22"}, true);
}

TEST_F(OnquerelBoard, InconsistentRecordsFailTheirChecks)
{
    // Besides the id and size cases, card 11 on GPIO_0 with nothing on GPIO_1 fails a check on the
    // GPIO_1 card byte. ExpectGpioMasters uses card 11 on both headers to build the 80-pin master.
    ExpectConsistencyFailures<ONQUEREL_CONFIG>(BuildOnquerelBoard, Record(1), "CONFIG_ONQUEREL",
                                               {{"other board", [](ONQUEREL_CONFIG& c) { c.BoardId = 24; },
                                                 "Config.BoardId == MAINBOARD_ONQUEREL"},
                                                {"other size", [](ONQUEREL_CONFIG& c) { c.Size = 404; },
                                                 "Config.Size == sizeof(ONQUEREL_CONFIG)"},
                                                {"80-pin card on GPIO_0 alone",
                                                 [](ONQUEREL_CONFIG& c) { c.nGpioDaughterId[GPIO_0] = 11; },
                                                 "Config.nGpioDaughterId[GPIO_1]"}});
}
