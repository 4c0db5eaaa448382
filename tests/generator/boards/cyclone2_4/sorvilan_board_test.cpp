// The Sorvilan definition: the components by flag with the DDR SDRAM's own
// directions and standards, the HSMC master with its empty positions, and
// the consistency checks of the record.
#include <gtest/gtest.h>

#include <cstring>

#include "generator/boards/cyclone2_4/CONFIG_SORVILAN.h"
#include "generator/core/DaughterBoard.h"
#include "platform/base/Dialogs.h"
#include "tests/support/BoardExpectations.h"

namespace {
// Builds a record that passes the builder's checks. One byte drives all five component flags at
// once, and Card goes into the HSMC daughter id, which defaults to 0 (no card).
SORVILAN_CONFIG Record(uint8_t Flags, uint8_t Card = 0)
{
    // Zero-initialised, so every field not set below is 0.
    SORVILAN_CONFIG c{};
    c.BoardId = MAINBOARD_SORVILAN;
    // Size must equal sizeof(SORVILAN_CONFIG), or the builder's size check fails.
    c.Size = sizeof c;
    std::strcpy(c.szProjectName, "SORVILAN");
    for (uint8_t* flag : {&c.bOSC, &c.bLED, &c.bButton, &c.bSDRAM, &c.bFlashSSRAM})
        *flag = Flags;
    c.nHSMCDaughterId = Card;
    return c;
}

// Scans the pins linearly and skips null entries, since a connector can have empty positions. If
// the name is absent, it records a non-fatal failure and returns nullptr.
const TPin* PinNamed(const TConnector* Connector, const std::string& Name)
{
    for (int i = 0; i < Connector->GetPinCount(); ++i)
        if (const TPin* pin = Connector->GetPin(i); pin && pin->GetName() == Name)
            return pin;
    ADD_FAILURE() << "no pin " << Name << " in " << Connector->GetName();
    return nullptr;
}

using SorvilanBoard = BoardDefinitionTest;
}  // namespace

// With every flag 0 and card 0, the board must have no connector but still carry the full device
// description.
TEST_F(SorvilanBoard, DeviceAndNothingElseWhenNothingIsChosen)
{
    TMainBoard board;
    BuildSorvilanBoard(&board, Record(0));
    EXPECT_EQ(board.GetConnectorCount(), 0);
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_SORVILAN);
    EXPECT_EQ(board.GetFamily(), "Cyclone III");
    EXPECT_EQ(board.GetDevice(), "EP3C25F324C6");
    EXPECT_EQ(board.GetPinCount(), 324);
    EXPECT_EQ(board.GetPackage(), "FBGA");
    EXPECT_EQ(board.GetSpeedGradeNumber(), 6);
    // The speed grade text is empty while its number is 6.
    EXPECT_EQ(board.GetSpeedGrade(), "");
}

TEST_F(SorvilanBoard, EveryFlagGivesItsComponentInRecordOrder)
{
    // Any byte but 0 ticks.
    for (uint8_t flags : {1, 2, 0xFF}) {
        SCOPED_TRACE(int(flags));
        TMainBoard board;
        BuildSorvilanBoard(&board, Record(flags));
        // ASSERT_EQ leaves the whole test on a mismatch, so the index-based lookups below only run
        // once the order is known.
        ASSERT_EQ(ConnectorNames(board),
                  (std::vector<std::string>{"CLOCK", "LED", "KEY", "DDR SDRAM", "FLASH and SSRAM"}));
        // The DDR row gives no IO standard because its pins mix two, which are checked below.
        ExpectConnectorRows(board, {
                                       {"CLOCK", 1, "OSC_CLK", "V9", "OSC_CLK", "V9", IO_STD_2V5},
                                       {"LED", 4, "LED[0]", "P13", "LED[3]", "N9", IO_STD_2V5},
                                       {"KEY", 5, "CPU_RESET_N", "N2", "KEY[3]", "B10", IO_STD_2V5},
                                       {"DDR SDRAM", 42, "DDR_CLK", "U2", "DDR_DM[1]", "V8"},
                                       {"FLASH and SSRAM", 66, "FLASH_SRAM_A[1]", "E12", "SRAM_CLK", "A2",
                                        IO_STD_2V5},
                                   });
    }
    TMainBoard board;
    BuildSorvilanBoard(&board, Record(1));
    // Index 0 is CLOCK and its pin 0 is OSC_CLK, by the order asserted above.
    const TPin* clock = board.GetConnector(0)->GetPin(0);
    EXPECT_EQ(clock->GetClock(), 1);
    EXPECT_EQ(clock->GetClockPeriod(), 20);
    EXPECT_EQ(clock->GetDirection(), PIN_DIR_INPUT);

    // The DDR clock pair is inout; chip select and clock enable are the only
    // DDR pins of "2.5 V", the others "SSTL-2 Class I".
    const TConnector* ddr = board.GetConnector(3);
    for (int i = 0; i < ddr->GetPinCount(); ++i) {
        const TPin* pin = ddr->GetPin(i);
        const bool plain = pin->GetName() == "DDR_CS_N" || pin->GetName() == "DDR_CKE";
        // The pin name is streamed into the message so a failure shows which pin broke.
        EXPECT_EQ(IOStandardName(pin->GetIOStandard()), plain ? "2.5 V" : "SSTL-2 Class I") << pin->GetName();
    }
    EXPECT_EQ(PinNamed(ddr, "DDR_CLK_N")->GetDirection(), PIN_DIR_INOUT);
    EXPECT_EQ(PinNamed(ddr, "DDR_CS_N")->GetDirection(), PIN_DIR_OUTPUT);
    EXPECT_EQ(PinNamed(ddr, "DDR_DQS[1]")->GetLocation(), "T8");

    // The shared bus has no address bit 0.
    const TConnector* bus = board.GetConnector(4);
    EXPECT_EQ(PinNamed(bus, "FLASH_SRAM_A[25]")->GetLocation(), "B17");
    EXPECT_EQ(PinNamed(bus, "FLASH_SRAM_DQ[31]")->GetLocation(), "C7");
    EXPECT_EQ(PinNamed(bus, "SRAM_BE_N[3]")->GetLocation(), "F13");
}

TEST_F(SorvilanBoard, HsmcMasterWhileACardIsChosen)
{
    // Both the default HSMC card and a named card must give the same master layout.
    for (uint8_t card : {uint8_t(DAUGHTER_HSMC_DEFAULT), uint8_t(DAUGHTER_VARNOSK2)}) {
        TMainBoard board;
        BuildSorvilanBoard(&board, Record(0, card));
        // All flags are 0, so the only connector is the HSMC master.
        ASSERT_EQ(board.GetConnectorCount(), 1);
        const TConnector* hsmc = board.FindMasterConnector(MASTER_HSMC);
        // The connector name comes from BoardName of the chosen card, and the master has 160
        // positions.
        ExpectMaster(hsmc, "HSMC", BoardName(card), CONNECTOR_HSMC, MASTER_HSMC, 160, 88);
        // Position p (1-based): its FPGA location, "" where none.
        const struct {
            int position;
            const char* location;
        } positions[] = {{1, ""},     {32, ""},   {33, "E1"},   {44, "L6"},  {45, ""},    {46, ""},
                         {47, "T1"},  {50, "T2"}, {51, ""},     {95, "D14"}, {143, "R5"}, {155, "U18"},
                         {158, "N18"}, {159, ""}, {160, ""}};
        for (const auto& p : positions) {
            SCOPED_TRACE(p.position);
            // Position p is index p-1, e.g. position 33 is GetPin(32), expected at E1.
            const TPin* pin = hsmc->GetPin(p.position - 1);
            // An empty location marks a position with no pin, so GetPin must return nullptr there.
            if (!*p.location) {
                EXPECT_EQ(pin, nullptr);
                continue;
            }
            ASSERT_NE(pin, nullptr);
            EXPECT_EQ(pin->GetLocation(), p.location);
            // Every occupied position is an unnamed slot: its direction and IO standard are the
            // slot markers, and only its location is fixed.
            EXPECT_EQ(pin->GetDirection(), PIN_DIR_SLOT);
            EXPECT_EQ(pin->GetIOStandard(), IO_STD_SLOT);
            EXPECT_EQ(pin->GetName(), "");
        }
    }
    // Ids above 127 are none.
    TMainBoard board;
    // 0x80 is 128, the first id above 127, and it must give no connector.
    BuildSorvilanBoard(&board, Record(0, 0x80));
    EXPECT_EQ(board.GetConnectorCount(), 0);
}

TEST_F(SorvilanBoard, RecordOfAnotherBoardOrSizeIsAConsistencyFailure)
{
    SORVILAN_CONFIG other = Record(1);
    // A record claiming another board must fail the board-id check.
    other.BoardId = MAINBOARD_KELMORA;
    TMainBoard board;
    ExpectConsistencyFailure([&] { BuildSorvilanBoard(&board, other); }, "Config.BoardId == MAINBOARD_SORVILAN");
    SORVILAN_CONFIG shorter = Record(1);
    // The size check is expected to fail on a Size of 270.
    shorter.Size = 270;
    ExpectConsistencyFailure([&] { BuildSorvilanBoard(&board, shorter); }, "Config.Size == sizeof(SORVILAN_CONFIG)");
}
