// The Nevilot definition: its components (port B's signals by the record's
// own flag), the DDR2 socket and the two HSMC ports as masters.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "generator/boards/stratix4/CONFIG_NEVILOT.h"
#include "generator/core/DaughterBoard.h"
#include "tests/generator/boards/stratix4/ConnectorSummary.h"

namespace {
// The page's defaults.
NEVILOT_CONFIG Defaults()
{
    // Zero-initialised, so every flag, card slot and index not set below is off.
    NEVILOT_CONFIG c{};
    c.BoardId = MAINBOARD_NEVILOT;
    c.Size = sizeof c;
    std::strcpy(c.szProjectName, "NEVILOT");
    // Six component flags on; bEthernet is among them although, as the first test shows, it adds
    // no group.
    c.bLCD = c.bOSC = c.bLED = c.bButton = c.bDIP = c.bEthernet = 1;
    return c;
}

std::string Built(const NEVILOT_CONFIG& c)
{
    TMainBoard board;
    BuildNevilotBoard(&board, c);
    return Summary(board);
}

using NevilotBoard = DefinitionTest;
}  // namespace

TEST_F(NevilotBoard, DefaultsGiveTheComponentsAndNoMaster)
{
    TMainBoard board;
    BuildNevilotBoard(&board, Defaults());
    EXPECT_EQ(Summary(board), "CLOCK 6, LED 6, BUTTON and CPU Reset 3, DIP 4, LCD 11");
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_NEVILOT);
    EXPECT_EQ(board.GetFamily(), "Arria II GX");
    EXPECT_EQ(board.GetDevice(), "EP2AGX125EF35C4ES");
    EXPECT_EQ(board.GetPinCount(), 1152);
    EXPECT_EQ(board.GetSpeedGradeNumber(), 4);

    // Only the 155 MHz input is a clock; its standard and those of the others.
    const TPin& clock = PinNamed(board, "CLK_155_P");
    // Periods are whole numbers: the 155 MHz input gives 6, where the 50 MHz inputs in the other
    // tests give 20.
    EXPECT_EQ(clock.GetClock(), 1);
    EXPECT_EQ(clock.GetClockPeriod(), 6);
    EXPECT_EQ(clock.GetIOStandard(), 19);  // "Differential LVPECL"
    EXPECT_EQ(PinNamed(board, "CLKIN_TOP_P").GetClock(), 0);
    EXPECT_EQ(PinNamed(board, "CLKIN_TOP_P").GetIOStandard(), IO_STD_LVDS);
    EXPECT_EQ(PinNamed(board, "USER_PB[1]").GetIOStandard(), IO_STD_1V8);
    EXPECT_EQ(PinNamed(board, "CPU_RESET").GetIOStandard(), IO_STD_2V5);
    EXPECT_EQ(PinNamed(board, "LCD_D_Cn").GetLocation(), "J1");
    // DDR3 and Ethernet are kept in the record only.
    NEVILOT_CONFIG stored{};
    stored.BoardId = MAINBOARD_NEVILOT;
    stored.Size = sizeof stored;
    stored.bDDR3 = stored.bEthernet = 1;
    // With only the two stored flags set and no component flag, the build yields no group at all,
    // so the summary is empty.
    EXPECT_EQ(Built(stored), "");
}

TEST_F(NevilotBoard, PortBFlagAddsItsReferenceClockAndLeds)
{
    NEVILOT_CONFIG c = Defaults();
    // The flag adds one clock and two LEDs: CLOCK goes from 6 to 7 and LED from 6 to 8.
    c.bPortBSignals = 1;
    TMainBoard board;
    BuildNevilotBoard(&board, c);
    EXPECT_EQ(Summary(board), "CLOCK 7, LED 8, BUTTON and CPU Reset 3, DIP 4, LCD 11");
    // Index 6 is one past the six default pins, so the new signals come after the existing ones in
    // each group.
    EXPECT_EQ(board.GetConnector(0)->GetPin(6)->GetName(), "CLKIN_REF_Q3_P");
    EXPECT_EQ(board.GetConnector(1)->GetPin(6)->GetName(), "HSMB_TX_LED");
    EXPECT_EQ(board.GetConnector(1)->GetPin(7)->GetLocation(), "AE23");
}

TEST_F(NevilotBoard, PcieLanesInterleaveReceiveAndTransmit)
{
    NEVILOT_CONFIG c{};
    c.BoardId = MAINBOARD_NEVILOT;
    c.Size = sizeof c;
    c.bPciBus = 1;
    TMainBoard board;
    BuildNevilotBoard(&board, c);
    const TConnector* pcie = ConnectorNamed(board, "PCIe x 8");
    ASSERT_NE(pcie, nullptr);
    ASSERT_EQ(pcie->GetPinCount(), 25);
    // Receive and transmit alternate by lane: index 2k is RX of lane k and 2k+1 is TX, so index
    // 15, 2×7+1, is lane 7's transmit pin and the last lane pin.
    EXPECT_EQ(pcie->GetPin(0)->GetName(), "PCIE_RX_p[0]");
    EXPECT_EQ(pcie->GetPin(1)->GetName(), "PCIE_TX_p[0]");
    EXPECT_EQ(pcie->GetPin(2)->GetName(), "PCIE_RX_p[1]");
    EXPECT_EQ(pcie->GetPin(15)->GetLocation(), "V31");
    EXPECT_EQ(pcie->GetPin(15)->GetIOStandard(), IO_STD_PCML_1V5);
    EXPECT_EQ(PinNamed(board, "PCIE_REFCLK_n").GetIOStandard(), 35);  // "HCSL"
    EXPECT_EQ(pcie->GetPin(24)->GetName(), "PCIE_LED_X8");
}

TEST_F(NevilotBoard, MastersOfTheSocketAndThePortsWithACard)
{
    NEVILOT_CONFIG c{};
    c.BoardId = MAINBOARD_NEVILOT;
    c.Size = sizeof c;
    c.bDDR2 = 1;
    c.nHSMCDaughterId[1] = DAUGHTER_DVI;
    TMainBoard board;
    BuildNevilotBoard(&board, c);
    // The socket comes first, then only the port that holds a card; both counts are below the
    // connectors' position counts of 200 and 160.
    EXPECT_EQ(Summary(board), "DDR2 SODIMM 112, HSMC-B 99");
    const TConnector* ddr2 = board.GetConnector(0);
    EXPECT_EQ(ddr2->GetConnectorId(), MASTER_DDR2_SODIMM);
    EXPECT_EQ(ddr2->GetPinCount(), 200);
    EXPECT_EQ(ddr2->GetPin(193)->GetLocation(), "AH25");
    const TConnector* portB = board.GetConnector(1);
    // The id is the HSMC base plus the port's index, 1 for port B, even though it is the second
    // connector overall.
    EXPECT_EQ(portB->GetConnectorId(), MASTER_HSMC + 1);
    EXPECT_EQ(portB->GetType(), CONNECTOR_HSMC);
    EXPECT_EQ(portB->GetDescription(), "HSMC-B connect to " + BoardName(DAUGHTER_DVI));
    EXPECT_EQ(portB->GetPinCount(), 160);
    EXPECT_EQ(portB->GetPin(16)->GetLocation(), "B31");
    EXPECT_EQ(portB->GetPin(159)->GetLocation(), "AG28");
    // Position 152 is empty although the later position 160 has a pin, so positions are not filled
    // one after another.
    EXPECT_EQ(portB->GetPin(151), nullptr);

    c.nHSMCDaughterId[0] = DAUGHTER_HSMC_DEFAULT;
    // A card on port A puts HSMC-A ahead of HSMC-B, so the ports keep their own order after the
    // socket.
    EXPECT_EQ(Built(c), "DDR2 SODIMM 112, HSMC-A 101, HSMC-B 99");
}
