/*
 * Tests BuildAmbrivelBoard by passing it AMBRIVEL_CONFIG records made by Record and reading back
 * the board it builds. The tests cover the device, the component connectors in the board's own
 * order, the GPIO header masters and the checks on the record's id and size. Record gives every
 * component flag the same byte, so a record yields either no component connectors or all seven.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/boards/cyclone5/CONFIG_AMBRIVEL.h"
#include "tests/generator/boards/cyclone5/BoardTestSupport.h"

namespace {
// Zero-initialises the record, so any field not set here stays zero. card0 and card1 go to GPIO_0
// and GPIO_1, and a 0 there adds no master, as the HeaderMasters cases show.
AMBRIVEL_CONFIG Record(uint8_t flags, uint8_t card0 = 0, uint8_t card1 = 0)
{
    AMBRIVEL_CONFIG c{};
    c.BoardId = MAINBOARD_AMBRIVEL;
    c.Size = sizeof(AMBRIVEL_CONFIG);
    for (uint8_t* flag : {&c.bOSC, &c.bLED, &c.bButton, &c.bSwitch, &c.bADC, &c.bHPS, &c.bArduino})
        *flag = flags;
    c.nGpioDaughterId[GPIO_0] = card0;
    c.nGpioDaughterId[GPIO_1] = card1;
    return c;
}

using AmbrivelBoard = BoardDefinitionTest;
}  // namespace

TEST_F(AmbrivelBoard, DeviceWithoutComponents)
{
    TMainBoard board;
    BuildAmbrivelBoard(&board, Record(0));
    EXPECT_EQ(board.GetConnectorCount(), 0);
    ExpectDevice(board, "Cyclone V", "5CSEMA4U23C6", 896, "6", MAINBOARD_AMBRIVEL);
}

TEST_F(AmbrivelBoard, EveryComponentInTheBoardsOrder)
{
    TMainBoard board;
    BuildAmbrivelBoard(&board, Record(9));  // any non-zero byte counts as ticked
    ExpectConnectors(board, {
        {"ADC", 4, "ADC_CONVST", "U9", "ADC_SDO", "AD4"},
        {"ARDUINO", 17, "ARDUINO_IO[0]", "AG8", "ARDUINO_RESET_N", "AH7"},
        {"CLOCK", 3, "FPGA_CLK1_50", "V11", "FPGA_CLK3_50", "E11"},
        {"HPS", 120, "HPS_CONV_USB_N", "", "HPS_USB_STP", ""},
        {"KEY", 2, "KEY[0]", "AH17", "KEY[1]", "AH16"},
        {"LED", 8, "LED[0]", "Y16", "LED[7]", "AF26"},
        {"SW", 4, "SW[0]", "L10", "SW[3]", "H5"},
    });
    // Index 2 is CLOCK in the order listed above. All three clock pins are clocks reporting "50.0
    // MHz".
    const TConnector* clock = board.GetConnector(2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(clock->GetPin(i)->GetClock(), 1);
        EXPECT_EQ(clock->GetPin(i)->GetClockFrequency(), "50.0 MHz");
    }
    // The HPS pins carry no FPGA location, so every location is empty. The three spot checks cover
    // a differential SSTL output, a 1.5 V input and an LVTTL pin.
    const TConnector* hps = board.GetConnector(3);
    for (int i = 0; i < hps->GetPinCount(); ++i)
        EXPECT_EQ(hps->GetPin(i)->GetLocation(), "") << hps->GetPin(i)->GetName();
    ExpectPin(hps, 21, "HPS_DDR3_CK_N", PIN_DIR_OUTPUT, IO_STD_DIFF_SSTL15_I);
    ExpectPin(hps, 71, "HPS_DDR3_RZQ", PIN_DIR_INPUT, IO_STD_1V5);
    ExpectPin(hps, 92, "HPS_I2C1_SDAT", PIN_DIR_OUTPUT, IO_STD_3V3_LVTTL);
}

TEST_F(AmbrivelBoard, HeaderMasters)
{
    // The factory builds a fresh board for each case with every component off, so the only
    // connectors are the masters. Ends are GPIO_0's positions 1 and 40, then GPIO_1's. false means
    // 40-pin masters are described as plain "GPIO".
    ExpectGpioMasters(
        [](uint8_t card0, uint8_t card1) {
            auto board = std::make_unique<TMainBoard>();
            BuildAmbrivelBoard(board.get(), Record(0, card0, card1));
            return board;
        },
        {"V12", "T8", "Y15", "AF25"}, false);
}

TEST_F(AmbrivelBoard, InconsistentRecordsFailTheirChecks)
{
    // Starts from a valid record with everything ticked. Each mutation breaks one field, and the
    // quoted condition is the check expected to fail for it.
    ExpectConsistencyFailures<AMBRIVEL_CONFIG>(BuildAmbrivelBoard, Record(1), "CONFIG_AMBRIVEL",
                                               {{"other board", [](AMBRIVEL_CONFIG& c) { c.BoardId = 24; },
                                                 "Config.BoardId == MAINBOARD_AMBRIVEL"},
                                                {"other size", [](AMBRIVEL_CONFIG& c) { c.Size = 408; },
                                                 "Config.Size == sizeof(AMBRIVEL_CONFIG)"}});
}
