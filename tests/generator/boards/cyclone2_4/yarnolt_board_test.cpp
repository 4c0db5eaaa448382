/*
 * Checks that BuildYarnoltBoard turns a YARNOLT_CONFIG into the Cyclone IV GX device, connectors
 * in a fixed order, clock banks, PCIe and single-pin standards, the GPIO and HSMC masters, and a
 * fan connector that is added even when nothing is ticked. Record builds a valid record with one
 * value in every component flag and the two PCIe boxes set separately, and each test changes
 * single fields before building a fresh TMainBoard. The built board keeps a byte-exact copy of its
 * record. A foreign board id or a wrong size must trip the named consistency check.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generator/boards/cyclone2_4/CONFIG_YARNOLT.h"
#include "generator/core/DaughterBoard.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"
#include "tests/support/BoardExpectations.h"

namespace {
// The 18 groups of the defaults set to flags; both PCIe boxes as given.
YARNOLT_CONFIG Record(uint8_t flags, uint8_t hard = 0, uint8_t soft = 0)
{
    // Value-initialised, so the card ids, the prefix and every field not set below start at zero.
    YARNOLT_CONFIG c{};
    c.BoardId = MAINBOARD_YARNOLT;
    c.Size = sizeof c;
    std::strcpy(c.szProjectName, "YARNOLT");
    // Fills every byte from bOSC through bTvDecode inclusive with flags; the +1 takes in bTvDecode
    // itself, and the fill relies on those flags being consecutive single-byte fields.
    std::memset(&c.bOSC, flags, &c.bTvDecode - &c.bOSC + 1);
    c.bPCIeHardIP = hard;
    c.bPCIeSoftIP = soft;
    return c;
}

using YarnoltBoard = BoardDefinitionTest;

// The fan row: one 2.5 V pin, so its first and last signal are the same.
const ExpectedConnector kFan = {"Fan Control", 1, "FAN_CTRL", "AF28", "FAN_CTRL", "AF28", IO_STD_2V5};
}  // namespace

TEST_F(YarnoltBoard, NothingTickedLeavesTheFanAndKeepsTheRecord)
{
    TMainBoard board;
    YARNOLT_CONFIG config = Record(0);
    // A nonzero reserved field and a prefix without a card must both survive into the board's copy
    // of the record.
    config.nHSMCReserved = 7;
    std::strcpy(config.szHSMCPrefixName, "X_");
    BuildYarnoltBoard(&board, config);
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_YARNOLT);
    EXPECT_EQ(board.GetFamily(), "Cyclone IV GX");
    EXPECT_EQ(board.GetDevice(), "EP4CGX150DF31C7");
    EXPECT_EQ(board.GetPinCount(), 896);
    EXPECT_EQ(board.GetPackage(), "FBGA");
    EXPECT_EQ(board.GetSpeedGrade(), "");
    EXPECT_EQ(board.GetSpeedGradeNumber(), 7);
    // With every flag clear only the fan connector remains, and its one pin is bidirectional.
    ASSERT_EQ(board.GetConnectorCount(), 1);
    ExpectConnectorRows(board, {kFan});
    EXPECT_EQ(board.GetConnector(0)->GetPin(0)->GetDirection(), PIN_DIR_INOUT);
    EXPECT_EQ(std::memcmp(&board.m_YarnoltConfig, &config, sizeof config), 0);
}

TEST_F(YarnoltBoard, EveryComponentInConnectorOrder)
{
    TMainBoard board;
    BuildYarnoltBoard(&board, Record(1, 1, 1));
    const int lvttl = IO_STD_3V3_LVTTL, v25 = IO_STD_2V5;
    // With every flag and both PCIe boxes set there are 21 rows, and the fan comes last.
    ASSERT_EQ(board.GetConnectorCount(), 21);
    ExpectConnectorRows(board, {
        {"CLOCK", 3, "CLOCK_50", "AJ16", "CLOCK3_50", "V11"},
        {"SMA", 2, "SMA_CLKIN", "AK16", "SMA_CLKOUT", "AF25", lvttl},
        {"LED (High Active)", 27, "LEDR[0]", "T23", "LEDG[8]", "J25", v25},
        {"KEY (Active Low)", 4, "KEY[0]", "AA26", "KEY[3]", "AE26", v25},
        {"SW", 18, "SW[0]", "V28", "SW[17]", "H25", v25},
        {"SEG7 (Low Active)", 56, "HEX0[0]", "E15", "HEX7[6]", "D12", v25},
        {"LCD", 12, "LCD_DATA[0]", "AG4", "LCD_ON", "AF27"},
        {"RS232", 4, "UART_TXD", "H24", "UART_CTS", "D26", lvttl},
        {"SDCARD", 7, "SD_CMD", "AF18", "SD_DAT[3]", "AE18", lvttl},
        {"VGA", 29, "VGA_HS", "B24", "VGA_B[7]", "C22", lvttl},
        {"I2C for EEPROM (I2C ADDRESS W/R = 0xA0/0xA1)", 2, "EEP_I2C_SCLK", "AG27", "EEP_I2C_SDAT", "AG25", lvttl},
        {"Ethernet", 22, "ENET_TX_DATA[0]", "B12", "ENET_LINK100", "F5", v25},
        {"TV Decoder (I2C ADDRESS W/R = 0x40/0x41)", 14, "TD_HS", "C28", "TD_DATA[7]", "K17", lvttl},
        {"IR Receiver", 1, "IRDA_RXD", "AH28", "IRDA_RXD", "AH28", lvttl},
        {"SDRAM", 57, "DRAM_BA[0]", "AH5", "DRAM_ADDR[12]", "AE10", lvttl},
        {"SSRAM", 13, "SSRAM0_CE_N", "AJ21", "SSRAM_WE_N", "AK24", lvttl},
        {"Flash", 6, "FL_CE_N", "AG19", "FL_WP_N", "AK18", lvttl},
        {"Data and Address bus shared by Flash & SSRAM", 58, "FS_ADDR[1]", "AB22", "FS_DQ[31]", "AJ9", lvttl},
        {"PCIe", 7, "PCIE_REFCLK_P", "V15", "PCIE_RX_P[1]", "AA2"},
        {"G-Sensor", 3, "G_SENSOR_SDAT", "AK26", "G_SENSOR_INT1", "AC30"},
        kFan,
    });
    // Clocks with their banks and standards.
    const struct {
        const char* bank;
        int ioStd;
    } clocks[] = {{"BANK 4", lvttl}, {"BANK 7", lvttl}, {"BANK 3A", v25}};
    // All three clock pins are 50 MHz (1000 / 50 = 20 ns), but each has its own bank and standard,
    // taken in row order.
    for (int i = 0; i < 3; ++i) {
        const TPin* pin = board.GetConnector(0)->GetPin(i);
        EXPECT_EQ(pin->GetClock(), 1);
        EXPECT_EQ(pin->GetClockPeriod(), 20);
        EXPECT_EQ(pin->GetBank(), clocks[i].bank);
        EXPECT_EQ(pin->GetIOStandard(), clocks[i].ioStd);
    }
    // Connector 18 is PCIe, which has seven pins with the hard IP: an HCSL pin, two 2.5 V pins,
    // then four PCML 1.5 V pins.
    const TConnector* pcie = board.GetConnector(18);
    const int pcieStd[] = {IO_STD_HCSL, v25, v25, IO_STD_PCML_1V5, IO_STD_PCML_1V5, IO_STD_PCML_1V5, IO_STD_PCML_1V5};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(pcie->GetPin(i)->GetIOStandard(), pcieStd[i]) << pcie->GetPin(i)->GetName();
    // Single pins are checked one by one for 2.5 V, because their connector rows give no standard.
    EXPECT_EQ(board.GetConnector(6)->GetPin(11)->GetIOStandard(), v25);  // LCD_ON
    EXPECT_EQ(board.GetConnector(19)->GetPin(2)->GetIOStandard(), v25);  // G_SENSOR_INT1
    // Transmit and receive data alternate after TX_DATA[0], so RX_DATA[k] sits at index 2k + 1;
    // RX_DATA[3] is index 7.
    const TConnector* net = board.GetConnector(11);
    EXPECT_EQ(net->GetPin(1)->GetName(), "ENET_RX_DATA[0]");
    EXPECT_EQ(net->GetPin(7)->GetLocation(), "B7");  // ENET_RX_DATA[3]
}

// Which PCIe pins and which shared memory bus the boxes bring.
TEST_F(YarnoltBoard, PcieAndTheSharedMemoryBus)
{
    // With soft IP alone the PCIe connector has 3 pins; hard IP, or both boxes, gives 7. Flash or
    // SSRAM each bring the shared bus after them.
    const struct {
        const char* what;
        uint8_t hard, soft, flash, ssram;
        std::vector<std::string> names;
        int pciePins;
    } cases[] = {
        {"soft IP", 0, 1, 0, 0, {"PCIe", "Fan Control"}, 3},
        {"hard IP", 1, 0, 0, 0, {"PCIe", "Fan Control"}, 7},
        {"both", 1, 1, 0, 0, {"PCIe", "Fan Control"}, 7},
        {"SSRAM", 0, 0, 0, 1, {"SSRAM", "Data and Address bus shared by Flash & SSRAM", "Fan Control"}, 0},
        {"flash", 0, 0, 1, 0, {"Flash", "Data and Address bus shared by Flash & SSRAM", "Fan Control"}, 0},
        {"flash and SSRAM", 0, 0, 1, 1,
         {"SSRAM", "Flash", "Data and Address bus shared by Flash & SSRAM", "Fan Control"}, 0},
    };
    // Record(0, ...) clears every other flag, so the fan always follows the expected connectors; a
    // pciePins of 0 skips the count, since connector 0 is then a memory connector.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        YARNOLT_CONFIG config = Record(0, c.hard, c.soft);
        config.bFlash = c.flash;
        config.bSSRAM = c.ssram;
        TMainBoard board;
        BuildYarnoltBoard(&board, config);
        EXPECT_EQ(ConnectorNames(board), c.names);
        if (c.pciePins) {
            EXPECT_EQ(board.GetConnector(0)->GetPinCount(), c.pciePins);
        }
    }
}

TEST_F(YarnoltBoard, MastersOfTheHeaderAndTheHsmcConnector)
{
    YARNOLT_CONFIG config = Record(0);
    config.nGpioDaughterId = 1;
    config.nHSMCDaughterId = 2;
    TMainBoard board;
    BuildYarnoltBoard(&board, config);
    EXPECT_EQ(ConnectorNames(board), (std::vector<std::string>{"GPIO", "HSMC", "Fan Control"}));
    const TConnector* gpio = board.GetConnector(0);
    // The header master maps its 40 positions to FPGA locations.
    ExpectMaster(gpio, "GPIO", BoardName(1), CONNECTOR_GPIO40, MASTER_GPIO_0, 40, 36);
    EXPECT_EQ(gpio->GetPin(0)->GetLocation(), "G16");
    EXPECT_EQ(gpio->GetPin(39)->GetLocation(), "Y21");

    const TConnector* hsmc = board.GetConnector(1);
    ExpectMaster(hsmc, "HSMC", BoardName(2), CONNECTOR_HSMC, MASTER_HSMC, 160, 84);
    // Positions are 1-based, so position p is pin p - 1, and these positions have no pin at all.
    for (int p : {1, 32, 35, 38, 45, 46, 153, 154, 159, 160})
        EXPECT_EQ(hsmc->GetPin(p - 1), nullptr) << p;
    EXPECT_EQ(hsmc->GetPin(32)->GetLocation(), "AD25");
    EXPECT_EQ(hsmc->GetPin(157)->GetLocation(), "T30");
    // Position 40 is an input-only FPGA pin, the others placeholders.
    const TPin* k15 = hsmc->GetPin(39);
    EXPECT_EQ(k15->GetLocation(), "K15");
    EXPECT_EQ(k15->GetName(), "");
    EXPECT_EQ(k15->GetDirection(), PIN_DIR_INPUT);
    EXPECT_EQ(k15->GetIOStandard(), IO_STD_2V5);
    // Position 41 is a placeholder with the slot direction and standard.
    EXPECT_EQ(hsmc->GetPin(40)->GetDirection(), PIN_DIR_SLOT);
    EXPECT_EQ(hsmc->GetPin(40)->GetIOStandard(), IO_STD_SLOT);
}

TEST_F(YarnoltBoard, RecordsOfAnotherBoardOrSizeFailTheirChecks)
{
    TMainBoard board;
    YARNOLT_CONFIG other = Record(1);
    other.BoardId = MAINBOARD_ZORLITH;
    // Each build runs inside a lambda, so that its failure can be caught and matched by the
    // check's text.
    ExpectConsistencyFailure([&] { BuildYarnoltBoard(&board, other); }, "Config.BoardId == MAINBOARD_YARNOLT");
    YARNOLT_CONFIG size = Record(1);
    // Any size other than sizeof(YARNOLT_CONFIG) trips the size check.
    size.Size = 404;
    ExpectConsistencyFailure([&] { BuildYarnoltBoard(&board, size); }, "Config.Size == sizeof(YARNOLT_CONFIG)");
}
