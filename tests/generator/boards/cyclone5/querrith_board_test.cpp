/*
 * Checks the board definition that BuildQuerrithBoard builds from a QUERRITH_CONFIG record, each
 * test using a TMainBoard on the stack. Record gives all component flags one value and sets the
 * BBB mode byte separately. The tests cover the device with no components and the order, sizes,
 * clocks and standards of every connector. They also cover the connectors left when DDR3 and MIPI
 * are off and BBB mode is 0, and show that each tested non-zero BBB mode gives the same connector.
 * The last test checks the consistency checks on BoardId and Size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/boards/cyclone5/CONFIG_QUERRITH.h"
#include "tests/generator/boards/cyclone5/BoardTestSupport.h"

namespace {
QUERRITH_CONFIG Record(uint8_t flags, uint8_t bbb = 0)
{
    QUERRITH_CONFIG c{};
    c.BoardId = MAINBOARD_QUERRITH;
    c.Size = sizeof(QUERRITH_CONFIG);
    // One value for all nineteen flags, so Record(1) turns every one on and Record(0) none;
    // nBBBMode is set apart because it adds the BBB connector rather than a component.
    for (uint8_t* flag : {&c.bOSC, &c.bLED, &c.bButton, &c.bCapButton, &c.bSwitch, &c.bHdmiTx, &c.bTempSensor,
                          &c.bGSensor, &c.bUsb, &c.bMIPI, &c.bEthernet, &c.bSdCard, &c.bDDR3, &c.bFlash, &c.bAudio,
                          &c.bSmaADC, &c.bLightSensor, &c.bHumiditySensor, &c.bPowerMonitor})
        *flag = flags;
    c.nBBBMode = bbb;
    return c;
}

using QuerrithBoard = BoardDefinitionTest;
}  // namespace

TEST_F(QuerrithBoard, DeviceWithoutComponents)
{
    TMainBoard board;
    BuildQuerrithBoard(&board, Record(0));
    EXPECT_EQ(board.GetConnectorCount(), 0);
    // MAX 10 device 10M50DAF484C7G in a 484-pin package at speed grade 7, set even with no
    // connectors.
    ExpectDevice(board, "MAX 10 FPGA", "10M50DAF484C7G", 484, "7", MAINBOARD_QUERRITH);

    // "SMA ADC" alone adds nothing.
    QUERRITH_CONFIG sma = Record(0);
    sma.bSmaADC = 1;
    TMainBoard smaBoard;
    BuildQuerrithBoard(&smaBoard, sma);
    // bSmaADC on by itself must still leave the board with no connectors.
    EXPECT_EQ(smaBoard.GetConnectorCount(), 0);
}

TEST_F(QuerrithBoard, EveryComponentAndTheBbbConnector)
{
    TMainBoard board;
    BuildQuerrithBoard(&board, Record(1, 1));
    // Rows follow the GetConnector order, not the flags' order in the record; the BBB connector
    // comes last, after USB.
    ExpectConnectors(board, {
        {"CLOCK", 3, "ADC_CLK_10", "M9", "MAX10_CLK2_50", "P11"},
        {"KEY", 2, "KEY[0]", "H21", "KEY[1]", "H22"},
        {"LED", 8, "LED[0]", "C7", "LED[7]", "C5"},
        {"CapSense Button", 2, "CAP_SENSE_I2C_SCL", "AB2", "CAP_SENSE_I2C_SDA", "AB3"},
        {"Audio", 12, "AUDIO_BCLK", "R14", "AUDIO_WCLK", "R15"},
        {"SDRAM", 50, "DDR3_A[0]", "E21", "DDR3_WE_n", "E22"},
        {"Flash", 7, "FLASH_DATA[0]", "P12", "FLASH_RESET_n", "W10"},
        {"G-Sensor", 2, "GSENSOR_PD", "AB5", "GSENSOR_ST", "AA5"},
        {"HDMI-TX", 38, "HDMI_I2C_SCL", "C10", "HDMI_TX_VS", "C11"},
        {"Light Sensor", 3, "LIGHT_I2C_SCL", "Y8", "LIGHT_INT", "AA9"},
        {"MIPI", 21, "MIPI_CORE_EN", "V3", "MIPI_WP", "U1"},
        {"Ethernet", 19, "NET_COL", "R4", "NET_TX_EN", "P3"},
        {"Power Monitor", 3, "PMONITOR_ALERT", "Y4", "PMONITOR_I2C_SDA", "Y1"},
        {"Humidity and Temperature Sensor", 3, "RH_TEMP_DRDY_n", "AB9", "RH_TEMP_I2C_SDA", "AA10"},
        {"MicroSD Card", 11, "SD_CLK", "T20", "SD_SEL", "P13"},
        {"SW", 2, "SW[0]", "J21", "SW[1]", "J22"},
        {"Board Temperature Sensor", 3, "TEMP_CS_n", "AB4", "TEMP_SIO", "Y2"},
        {"USB", 15, "USB_CLKIN", "H11", "USB_STP", "J12"},
        {"BBB Conector", 69, "GPIO0_D[0]", "W18", "BBB_SYS_RESET_n", "AA2"},
    });
    // Clocks by frequency; the DDR3 reference clock is an ordinary input.
    const struct {
        int connector, pin;
        const char* name;
        const char* frequency;
        uint8_t standard;
    } clocks[] = {
        {0, 0, "ADC_CLK_10", "10.0 MHz", IO_STD_2V5},
        {0, 1, "MAX10_CLK1_50", "50.0 MHz", IO_STD_2V5},
        {0, 2, "MAX10_CLK2_50", "50.0 MHz", IO_STD_3V3_LVTTL},
        {11, 10, "NET_RX_CLK", "25.0 MHz", IO_STD_2V5},
        {11, 17, "NET_TX_CLK", "25.0 MHz", IO_STD_2V5},
        {17, 0, "USB_CLKIN", "60.0 MHz", 38},
        {5, 22, "DDR3_CLK_50", "", IO_STD_1V5},
    };
    // A pin counts as a clock exactly when its frequency text is not empty; DDR3_CLK_50 has none,
    // so GetClock must be 0 for it.
    for (const auto& c : clocks) {
        const TPin* pin = board.GetConnector(c.connector)->GetPin(c.pin);
        EXPECT_EQ(pin->GetName(), c.name);
        EXPECT_EQ(pin->GetClockFrequency(), c.frequency) << c.name;
        EXPECT_EQ(pin->GetClock(), *c.frequency ? 1 : 0) << c.name;
        EXPECT_EQ(pin->GetIOStandard(), c.standard) << c.name;
    }
    // Standards with no named constant are compared by their numeric value.
    ExpectPin(board.GetConnector(1), 0, "KEY[0]", PIN_DIR_INPUT, 45);
    ExpectPin(board.GetConnector(2), 0, "LED[0]", PIN_DIR_OUTPUT, 38);
    ExpectPin(board.GetConnector(4), 11, "AUDIO_WCLK", PIN_DIR_INOUT, IO_STD_1V5);
    ExpectPin(board.GetConnector(10), 15, "MIPI_MD_p[0]", PIN_DIR_INPUT, IO_STD_LVDS);
    ExpectPin(board.GetConnector(11), 4, "NET_PCF_EN", PIN_DIR_OUTPUT, IO_STD_3V3_LVTTL);
    // Connector 18 is the BBB connector; index 44 is GPIO1_D[0], after GPIO0_D[0] at index 0.
    ExpectPin(board.GetConnector(18), 44, "GPIO1_D[0]", PIN_DIR_INOUT, IO_STD_3V3_LVTTL);
}

TEST_F(QuerrithBoard, DefaultsLeaveOutTheDdr3TheMipiAndTheBbbHeader)
{
    // Record(1) with MIPI and DDR3 off and BBB mode 0: SDRAM, MIPI and the BBB connector drop out,
    // and the rest keep their order.
    QUERRITH_CONFIG config = Record(1);
    config.bMIPI = 0;
    config.bDDR3 = 0;
    TMainBoard board;
    BuildQuerrithBoard(&board, config);
    EXPECT_EQ(ConnectorNames(board),
              (std::vector<std::string>{"CLOCK", "KEY", "LED", "CapSense Button", "Audio", "Flash", "G-Sensor",
                                        "HDMI-TX", "Light Sensor", "Ethernet", "Power Monitor",
                                        "Humidity and Temperature Sensor", "MicroSD Card", "SW",
                                        "Board Temperature Sensor", "USB"}));
}

// Every BBB mode, and any other non-zero byte, gives the same connector.
TEST_F(QuerrithBoard, EveryBbbModeGivesTheSameConnector)
{
    // Flattens every pin of every connector into its name, location and direction text, so two
    // builds compare as one vector.
    auto pins = [](uint8_t mode) {
        TMainBoard board;
        BuildQuerrithBoard(&board, Record(0, mode));
        std::vector<std::string> text;
        for (int i = 0; i < board.GetConnectorCount(); ++i)
            for (int p = 0; p < board.GetConnector(i)->GetPinCount(); ++p) {
                const TPin* pin = board.GetConnector(i)->GetPin(p);
                text.push_back(pin->GetName() + " " + pin->GetLocation() + " " + pin->DirectionText());
            }
        return text;
    };
    // With every component off, mode 1 yields only the 69 pins of the BBB connector.
    const auto first = pins(1);
    EXPECT_EQ(first.size(), 69u);
    // Each tested non-zero mode, up to 200, must match mode 1 pin for pin.
    for (int mode : {2, 5, 9, 200})
        EXPECT_EQ(pins(static_cast<uint8_t>(mode)), first) << mode;
    // Mode 0 leaves the BBB connector out, so no pins remain.
    EXPECT_TRUE(pins(0).empty());
}

TEST_F(QuerrithBoard, InconsistentRecordsFailTheirChecks)
{
    // Each case changes one field of Record(1) and expects the named check in CONFIG_QUERRITH to
    // fail.
    ExpectConsistencyFailures<QUERRITH_CONFIG>(BuildQuerrithBoard, Record(1), "CONFIG_QUERRITH",
                                               {{"Penvarra's record", [](QUERRITH_CONFIG& c) { c.BoardId = 19; },
                                                 "Config.BoardId == MAINBOARD_QUERRITH"},
                                                {"other size", [](QUERRITH_CONFIG& c) { c.Size = 404; },
                                                 "Config.Size == sizeof(QUERRITH_CONFIG)"}});
}
