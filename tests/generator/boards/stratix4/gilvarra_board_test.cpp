// The Gilvarra definition: components by flag (the bus the flash and the
// SSRAM share), the DDR3 socket with its OCT pins, and the HSMC and FMC
// masters with the FMC I2C lines of the pairs in use.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "generator/boards/stratix4/CONFIG_GILVARRA.h"
#include "generator/core/DaughterBoard.h"
#include "tests/generator/boards/stratix4/ConnectorSummary.h"

namespace {
// Builds a Gilvarra record with every component flag set to Flags: Record(1) ticks them all and
// Record(0) none.
GILVARRA_CONFIG Record(uint8_t Flags)
{
    GILVARRA_CONFIG c{};
    c.BoardId = MAINBOARD_GILVARRA;
    c.Size = sizeof c;
    std::strcpy(c.szProjectName, "GILVARRA");
    // Fills eleven bytes starting at bOSC, so it relies on the eleven flags being consecutive
    // one-byte members.
    std::memset(&c.bOSC, Flags, 11);  // the eleven component flags
    return c;
}

std::string Built(const GILVARRA_CONFIG& c)
{
    TMainBoard board;
    BuildGilvarraBoard(&board, c);
    return Summary(board);
}

using GilvarraBoard = DefinitionTest;
}  // namespace

TEST_F(GilvarraBoard, ComponentsAndTheSharedBus)
{
    TMainBoard board;
    BuildGilvarraBoard(&board, Record(0));
    // With no flag and no card the board has no connectors.
    EXPECT_EQ(board.GetConnectorCount(), 0);
    EXPECT_EQ(board.GetFamily(), "Stratix IV");
    EXPECT_EQ(board.GetDevice(), "EP4SE820F43C3");
    EXPECT_EQ(board.GetPinCount(), 1760);
    EXPECT_EQ(board.GetSpeedGradeNumber(), 2);
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_GILVARRA);

    GILVARRA_CONFIG all = Record(1);
    // DDR3 stays off so the summary holds only the flag-driven groups.
    all.bDDR3 = 0;
    EXPECT_EQ(Built(all), "CLOCK 5, SMA 4, LED x 8 8, BUTTON x 4 and CPU_RESET_n 5, SLIDE SWITCH x 8 8, "
                          "I2C 7-Segment 3, Temperature (Addresss 0011000b) 4, Fan 2, "
                          "Flash and SSRAM Address/Data Share Bus 41, Flash Control 8, SSRAM Control 12");
    TMainBoard allBoard;
    BuildGilvarraBoard(&allBoard, all);
    // The clock group comes first, from BANK2 at index 0 to BANK8 at index 4.
    const TConnector* clock = allBoard.GetConnector(0);
    EXPECT_EQ(clock->GetPin(0)->GetName(), "OSC_50_BANK2");
    EXPECT_EQ(clock->GetPin(4)->GetName(), "OSC_50_BANK8");
    EXPECT_EQ(clock->GetPin(4)->GetIOStandard(), IO_STD_1V5);
    EXPECT_EQ(clock->GetPin(3)->GetIOStandard(), IO_STD_2V5);
    EXPECT_EQ(clock->GetPin(4)->GetClockPeriod(), 20);
    EXPECT_EQ(PinNamed(allBoard, "FSM_A[25]").GetLocation(), "U36");
    for (const char* pin : {"TEMP_OVERT_n", "FAN_SPEED"})
        EXPECT_EQ(PinNamed(allBoard, pin).GetIOStandard(), IO_STD_1V5) << pin;
    EXPECT_EQ(PinNamed(allBoard, "MAX2_I2C_SDA").GetIOStandard(), IO_STD_2V5);

    // The SSRAM alone uses address lines 1 to 20.
    GILVARRA_CONFIG ssram = Record(0);
    ssram.bSSRAM = 1;
    TMainBoard ssramBoard;
    BuildGilvarraBoard(&ssramBoard, ssram);
    EXPECT_EQ(Summary(ssramBoard), "Flash and SSRAM Address/Data Share Bus 36, SSRAM Control 12");
    // The last of the 36 bus pins is FSM_A[20]. With flash the bus grows to 41 and reaches
    // FSM_A[25].
    EXPECT_EQ(ssramBoard.GetConnector(0)->GetPin(35)->GetName(), "FSM_A[20]");
}

TEST_F(GilvarraBoard, Ddr3SocketAndItsOctPins)
{
    GILVARRA_CONFIG c = Record(0);
    c.bDDR3 = 1;
    TMainBoard board;
    BuildGilvarraBoard(&board, c);
    EXPECT_EQ(Summary(board), "DDR3 SODIMM 124, OCT RUP/RDN for Altera DDR3 NewPHY Controller 2");
    const TConnector* ddr3 = board.GetConnector(0);
    EXPECT_EQ(ddr3->GetConnectorId(), MASTER_DDR3_SODIMM);
    EXPECT_EQ(ddr3->GetType(), CONNECTOR_DDR3_SODIMM);
    EXPECT_EQ(ddr3->GetDescription(), "");
    // There are 204 positions, but index 202 is empty and the summary counts 124 pins.
    EXPECT_EQ(ddr3->GetPinCount(), 204);
    EXPECT_EQ(ddr3->GetPin(3)->GetLocation(), "C28");
    EXPECT_EQ(ddr3->GetPin(201)->GetLocation(), "C23");
    EXPECT_EQ(ddr3->GetPin(202), nullptr);
    EXPECT_EQ(PinNamed(board, "mem_oct_rup").GetLocation(), "K32");
    EXPECT_EQ(PinNamed(board, "mem_oct_rup").GetIOStandard(), IO_STD_1V5);
}

TEST_F(GilvarraBoard, HsmcAndFmcMastersWithTheFmcI2cOfThePairsInUse)
{
    // Each FMC set of I2C lines adds 2 pins. FMC-A with FMC-C gives 4, so those two draw on
    // different sets; HSMC cards alone add none.
    const struct {
        const char* what;
        uint8_t hsmc[2], fmc[4];
        std::string summary;
    } cases[] = {
        {"FMC-B alone", {0, 0}, {0, DAUGHTER_FMC_HPC_DEFAULT, 0, 0}, "FMC-B 168, FMC I2C 2"},
        {"FMC-D alone", {0, 0}, {0, 0, 0, DAUGHTER_FMC_HPC_DEFAULT}, "FMC-D 168, FMC I2C 2"},
        {"both pairs", {DAUGHTER_DVI, 0}, {DAUGHTER_FMC_HPC_DEFAULT, 0, DAUGHTER_FMC_HPC_DEFAULT, 0},
         "HSMC-A 84, FMC-A 168, FMC-C 168, FMC I2C 4"},
        {"HSMC only", {DAUGHTER_DVI, DAUGHTER_NET}, {0, 0, 0, 0}, "HSMC-A 84, HSMC-B 84"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GILVARRA_CONFIG config = Record(0);
        // The case arrays are copied over the zeroed card ids.
        std::memcpy(config.nHSMCDaughterId, c.hsmc, 2);
        std::memcpy(config.nFMCDaughterId, c.fmc, 4);
        EXPECT_EQ(Built(config), c.summary);
    }

    GILVARRA_CONFIG config = Record(0);
    config.nHSMCDaughterId[1] = DAUGHTER_DVI;
    config.nFMCDaughterId[1] = DAUGHTER_FMC_HPC_DEFAULT;
    TMainBoard board;
    BuildGilvarraBoard(&board, config);
    // With HSMC-A empty, HSMC-B is the first connector and FMC-B the second.
    const TConnector* hsmcB = board.GetConnector(0);
    EXPECT_EQ(hsmcB->GetConnectorId(), MASTER_HSMC + 1);
    EXPECT_EQ(hsmcB->GetDescription(), "HSMC-B connect to " + BoardName(DAUGHTER_DVI));
    // No transceiver positions; pins whose FPGA pin fixes a direction or standard.
    for (int p = 0; p < 32; ++p)
        EXPECT_EQ(hsmcB->GetPin(p), nullptr) << p + 1;
    // Index 32 is position 33, the first position with a pin.
    EXPECT_EQ(hsmcB->GetPin(32)->GetLocation(), "D14");
    EXPECT_EQ(hsmcB->GetPin(32)->GetIOStandard(), IO_STD_2V5);
    EXPECT_EQ(hsmcB->GetPin(32)->GetDirection(), PIN_DIR_SLOT);
    // Position 40 is an input with 1.5 V, while position 96 is an input whose standard is left to
    // the card.
    EXPECT_EQ(hsmcB->GetPin(39)->GetDirection(), PIN_DIR_INPUT);
    EXPECT_EQ(hsmcB->GetPin(39)->GetIOStandard(), IO_STD_1V5);
    EXPECT_EQ(hsmcB->GetPin(95)->GetLocation(), "AA41");
    EXPECT_EQ(hsmcB->GetPin(95)->GetDirection(), PIN_DIR_INPUT);
    EXPECT_EQ(hsmcB->GetPin(95)->GetIOStandard(), IO_STD_SLOT);
    EXPECT_EQ(hsmcB->GetPin(157)->GetLocation(), "AA40");
    const TConnector* fmcB = board.GetConnector(1);
    EXPECT_EQ(fmcB->GetName(), "FMC-B");
    EXPECT_EQ(fmcB->GetConnectorId(), MASTER_FMC + 1);
    EXPECT_EQ(fmcB->GetType(), CONNECTOR_FMC_HPC);
    EXPECT_EQ(fmcB->GetDescription(), "FMC-B connect to " + BoardName(DAUGHTER_FMC_HPC_DEFAULT));
    // The FMC connector has 400 positions.
    EXPECT_EQ(fmcB->GetPinCount(), 400);
    EXPECT_EQ(fmcB->GetPin(89)->GetLocation(), "AN12");
    EXPECT_EQ(fmcB->GetPin(397)->GetLocation(), "AV22");
    EXPECT_EQ(PinNamed(board, "FMAB_SDA").GetDirection(), PIN_DIR_INOUT);
}
