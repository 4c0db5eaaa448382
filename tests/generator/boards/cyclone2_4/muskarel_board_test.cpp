// The Muskarel definition: components by flag, the DDR2 socket and the two
// Kobrenn connectors as masters, and the 32-bit card id of Kobrenn 1.
#include <gtest/gtest.h>

#include <cstring>

#include "generator/boards/cyclone2_4/CONFIG_MUSKAREL.h"
#include "generator/core/DaughterBoard.h"
#include "platform/base/Dialogs.h"
#include "tests/support/BoardExpectations.h"

namespace {
// Sets all six flags to Flags. Card23 goes into a one-byte field and Card1 into a 32-bit field;
// every other field stays zero from the value-initialisation.
MUSKAREL_CONFIG Record(uint8_t Flags, uint8_t Card23 = 0, int32_t Card1 = 0)
{
    MUSKAREL_CONFIG c{};
    c.BoardId = MAINBOARD_MUSKAREL;
    c.Size = sizeof c;
    std::strcpy(c.szProjectName, "MUSKAREL");
    for (uint8_t* flag : {&c.bOSC, &c.bLED, &c.bButton, &c.bGpio, &c.bDDR2, &c.bPciBus})
        *flag = Flags;
    c.nKobrenn23DaughterId = Card23;
    c.nKobrenn1DaughterId = Card1;
    return c;
}

using MuskarelBoard = BoardDefinitionTest;
}  // namespace

TEST_F(MuskarelBoard, DeviceWithoutPinCountAndNothingElseWhenNothingIsChosen)
{
    TMainBoard board;
    BuildMuskarelBoard(&board, Record(0));
    EXPECT_EQ(board.GetConnectorCount(), 0);
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_MUSKAREL);
    EXPECT_EQ(board.GetFamily(), "Cyclone III");
    EXPECT_EQ(board.GetDevice(), "EP3C120F780C7");
    // The device is named, yet the pin count reads -1.
    EXPECT_EQ(board.GetPinCount(), -1);
    EXPECT_EQ(board.GetPackage(), "FBGA");
    EXPECT_EQ(board.GetSpeedGradeNumber(), 7);
    EXPECT_EQ(board.GetSpeedGrade(), "");

    // The PCI bridge flag alone adds nothing.
    MUSKAREL_CONFIG bridge = Record(0);
    // bPciBus is the only flag set here.
    bridge.bPciBus = 1;
    TMainBoard other;
    BuildMuskarelBoard(&other, bridge);
    EXPECT_EQ(other.GetConnectorCount(), 0);
}

TEST_F(MuskarelBoard, EveryFlagGivesTheComponentsAndTheDdr2Socket)
{
    TMainBoard board;
    BuildMuskarelBoard(&board, Record(1));
    // bPciBus is also on in Record(1), yet it adds no connector; the DDR2 socket comes last.
    EXPECT_EQ(ConnectorNames(board), (std::vector<std::string>{"CLOCK", "LED", "BUTTON", "GPIO Header", "DDR2"}));
    // Only four rows are checked, because DDR2 is a master and is checked field by field below.
    ExpectConnectorRows(board, {
                                   {"CLOCK", 1, "OSC_100", "AG14", "OSC_100", "AG14", IO_STD_3V3_LVTTL},
                                   {"LED", 4, "LED[0]", "AA23", "LED[3]", "AD12", IO_STD_3V3_LVTTL},
                                   {"BUTTON", 2, "BUTTON[0]", "AD7", "BUTTON[1]", "AF6", IO_STD_3V3_LVTTL},
                                   {"GPIO Header", 10, "GPIO[0]", "N8", "GPIO[9]", "R24", IO_STD_3V3_LVTTL},
                               });
    const TPin* clock = board.GetConnector(0)->GetPin(0);
    EXPECT_EQ(clock->GetClock(), 1);
    // The 100 MHz oscillator gives period 10, not the 20 of the other boards' 50 MHz clocks.
    EXPECT_EQ(clock->GetClockPeriod(), 10);
    EXPECT_EQ(board.GetConnector(3)->GetPin(0)->GetDirection(), PIN_DIR_INOUT);

    const TConnector* ddr2 = board.GetConnector(4);
    EXPECT_EQ(ddr2->GetDescription(), "DDR2 Sodimm Enabled");
    EXPECT_EQ(ddr2->GetType(), CONNECTOR_DDR2_SODIMM);
    EXPECT_EQ(ddr2->GetConnectorId(), MASTER_DDR2_SODIMM);
    EXPECT_EQ(ddr2->IsMaster(), 1);
    EXPECT_EQ(ddr2->GetPinCount(), 200);
    // Of 200 positions, 112 carry pins; index 0 is one of the empty ones.
    EXPECT_EQ(ddr2->GetActivePinCount(), 112);
    EXPECT_EQ(ddr2->GetPin(0), nullptr);
    EXPECT_EQ(ddr2->GetPin(3)->GetLocation(), "B7");
    EXPECT_EQ(ddr2->GetPin(139)->GetLocation(), "AH17");
    EXPECT_EQ(ddr2->GetPin(193)->GetLocation(), "AH25");
    EXPECT_EQ(ddr2->GetPin(3)->GetDirection(), PIN_DIR_SLOT);
    EXPECT_EQ(ddr2->GetPin(3)->GetIOStandard(), IO_STD_SLOT);
}

TEST_F(MuskarelBoard, KobrennMastersForTheConnectorsThatCarryACard)
{
    const struct {
        const char* what;
        uint8_t card23;
        int32_t card1;
        std::vector<std::string> names;
    } cases[] = {
        {"Kobrenn 1 only", 0, DAUGHTER_DVI, {"KOBRENN_1"}},
        {"Kobrenn 2/3 only", DAUGHTER_KOBRENN_LOOPBACK, 0, {"KOBRENN_23"}},
        {"both", DAUGHTER_HDMI, DAUGHTER_NET, {"KOBRENN_23", "KOBRENN_1"}},
        // Kobrenn 1's id is a 32-bit number: the card is its low byte.
        {"Kobrenn 1 id above a byte", 0, 0x100 + DAUGHTER_WOLVARI, {"KOBRENN_1"}},
        {"negative ids are none", 0x80, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TMainBoard board;
        BuildMuskarelBoard(&board, Record(0, c.card23, c.card1));
        ASSERT_EQ(ConnectorNames(board), c.names);
        // FindMasterConnector returns null for a connector that was not built, so these checks run
        // only in the cases that expect that master.
        if (const TConnector* k23 = board.FindMasterConnector(MASTER_KOBRENN_23)) {
            EXPECT_EQ(k23->GetDescription(), "Kobrenn2/Kobrenn3 connect to " + BoardName(c.card23));
            EXPECT_EQ(k23->GetType(), CONNECTOR_KOBRENN);
            EXPECT_EQ(k23->GetPinCount(), 180);
            EXPECT_EQ(k23->GetActivePinCount(), 132);
            EXPECT_EQ(k23->GetPin(2)->GetLocation(), "G1");
            EXPECT_EQ(k23->GetPin(179)->GetLocation(), "AC3");
        }
        if (const TConnector* k1 = board.FindMasterConnector(MASTER_KOBRENN_1)) {
            // Masking with 0xFF gives the same card for 0x100 + DAUGHTER_WOLVARI as for
            // DAUGHTER_WOLVARI itself.
            EXPECT_EQ(k1->GetDescription(), "Kobrenn1 connect to " + BoardName(c.card1 & 0xFF));
            EXPECT_EQ(k1->GetPinCount(), 180);
            EXPECT_EQ(k1->GetActivePinCount(), 132);
            EXPECT_EQ(k1->GetPin(2)->GetLocation(), "J26");
            EXPECT_EQ(k1->GetPin(179)->GetLocation(), "AE7");
        }
    }
}

TEST_F(MuskarelBoard, RecordOfAnotherBoardOrSizeIsAConsistencyFailure)
{
    MUSKAREL_CONFIG other = Record(1);
    other.BoardId = MAINBOARD_KELMORA;
    TMainBoard board;
    ExpectConsistencyFailure([&] { BuildMuskarelBoard(&board, other); }, "Config.BoardId == MAINBOARD_MUSKAREL");
    MUSKAREL_CONFIG shorter = Record(1);
    // Only Size is wrong here, so just the size condition fails.
    shorter.Size = 400;
    ExpectConsistencyFailure([&] { BuildMuskarelBoard(&board, shorter); }, "Config.Size == sizeof(MUSKAREL_CONFIG)");
}
