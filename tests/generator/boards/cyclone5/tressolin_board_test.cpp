/*
 * Checks BuildTressolinBoard on its own: Record fills a TRESSOLIN_CONFIG with one value for all
 * nine component flags and a card id for each GPIO header, the board is built into a local
 * TMainBoard, and connectors, pins and device data are compared with fixed tables. Header masters
 * start as placeholder pins, which Placeholders counts and checks. Inconsistent records must throw
 * AssertionFailure whose text names the failed condition and CONFIG_TRESSOLIN.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generator/boards/cyclone5/CONFIG_TRESSOLIN.h"
#include "generator/core/DaughterBoard.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"
#include "tests/support/BoardExpectations.h"

namespace {
// The nine component flags share one byte; card0 and card1 go to the GPIO_0 and GPIO_1 entries,
// and 0 leaves a header empty.
TRESSOLIN_CONFIG Record(uint8_t flags, uint8_t card0 = 0, uint8_t card1 = 0)
{
    TRESSOLIN_CONFIG c{};
    c.BoardId = MAINBOARD_TRESSOLIN;
    c.Size = sizeof(TRESSOLIN_CONFIG);
    std::strcpy(c.szProjectName, "TRESSOLIN");
    for (uint8_t* flag : {&c.bOSC, &c.bLED, &c.bButton, &c.bSwitch, &c.bVGA, &c.bSDRAM, &c.bSeg7, &c.bPS2, &c.bSdCard})
        *flag = flags;
    c.nGpioDaughterId[GPIO_0] = card0;
    c.nGpioDaughterId[GPIO_1] = card1;
    return c;
}

using TressolinBoard = BoardDefinitionTest;

// Every non-null position of a master must still be a nameless pin with slot direction and slot
// standard; the return is how many there are, for example 36 of 40.
int Placeholders(const TConnector* c)
{
    int n = 0;
    for (int i = 0; i < c->GetPinCount(); ++i) {
        const TPin* pin = c->GetPin(i);
        if (pin) {
            EXPECT_EQ(pin->GetName(), "");
            EXPECT_EQ(pin->GetDirection(), PIN_DIR_SLOT);
            EXPECT_EQ(pin->GetIOStandard(), IO_STD_SLOT);
            ++n;
        }
    }
    return n;
}
}  // namespace

TEST_F(TressolinBoard, NoComponentsNoCardsStillSetsTheDevice)
{
    TMainBoard board;
    const TRESSOLIN_CONFIG config = Record(0);
    BuildTressolinBoard(&board, config);
    EXPECT_EQ(board.GetConnectorCount(), 0);
    EXPECT_EQ(board.GetFamily(), "Cyclone V");
    EXPECT_EQ(board.GetDevice(), "5CEBA4F23C7");
    EXPECT_EQ(board.GetPinCount(), 484);
    EXPECT_EQ(board.GetPackage(), "FBGA");
    EXPECT_EQ(board.GetSpeedGrade(), "7");
    EXPECT_EQ(board.GetSpeedGradeNumber(), 0);
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_TRESSOLIN);
    // The board keeps a byte-for-byte copy of the whole record in m_TressolinConfig.
    EXPECT_EQ(std::memcmp(&board.m_TressolinConfig, &config, sizeof config), 0);
}

TEST_F(TressolinBoard, EveryComponentInTableOrder)
{
    TMainBoard board;
    TRESSOLIN_CONFIG config = Record(1);
    config.bVGA = 7;  // any non-zero byte counts as ticked
    BuildTressolinBoard(&board, config);
    // Table order, not flag order: CLOCK comes first and SDRAM second, although the record lists
    // SDRAM sixth.
    const ExpectedConnector expected[] = {
        {"CLOCK", 4, "CLOCK_50", "M9", "CLOCK4_50", "V15"},
        {"SDRAM", 39, "DRAM_ADDR[0]", "W8", "DRAM_WE_N", "AB5"},
        {"SEG7", 42, "HEX0[0]", "U21", "HEX5[6]", "W19"},
        {"KEY", 5, "KEY[0]", "U7", "RESET_N", "P22"},
        {"LED", 10, "LEDR[0]", "AA2", "LEDR[9]", "L1"},
        {"PS2", 4, "PS2_CLK", "D3", "PS2_DAT2", "G1"},
        {"microSD Card", 6, "SD_CLK", "H11", "SD_DATA[3]", "C11"},
        {"SW", 10, "SW[0]", "U13", "SW[9]", "AB12"},
        {"VGA", 14, "VGA_B[0]", "B6", "VGA_VS", "G8"},
    };
    ASSERT_EQ(board.GetConnectorCount(), 9);
    int total = 0;
    for (int i = 0; i < 9; ++i) {
        const TConnector* c = board.GetConnector(i);
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(c->GetName(), expected[i].name);
        EXPECT_EQ(c->GetDescription(), "");
        EXPECT_EQ(c->GetType(), CONNECTOR_NONE);
        EXPECT_FALSE(c->IsMaster());
        ASSERT_EQ(c->GetPinCount(), expected[i].pins);
        total += c->GetActivePinCount();
        EXPECT_EQ(c->GetPin(0)->GetName(), expected[i].first);
        EXPECT_EQ(c->GetPin(0)->GetLocation(), expected[i].firstLocation);
        EXPECT_EQ(c->GetPin(expected[i].pins - 1)->GetName(), expected[i].last);
        EXPECT_EQ(c->GetPin(expected[i].pins - 1)->GetLocation(), expected[i].lastLocation);
        // Every pin is 3.3-V LVTTL, and only the CLOCK pins (i == 0) are clocks with "50.0 MHz".
        for (int p = 0; p < c->GetPinCount(); ++p) {
            EXPECT_EQ(c->GetPin(p)->GetIOStandard(), IO_STD_3V3_LVTTL);
            EXPECT_EQ(c->GetPin(p)->GetClock(), i == 0 ? 1 : 0);
            EXPECT_EQ(c->GetPin(p)->GetClockFrequency(), i == 0 ? "50.0 MHz" : "");
        }
    }
    // 134 is the sum of the nine pin counts (4+39+42+5+10+4+6+10+14), so every pin is active.
    EXPECT_EQ(total, 134);
    // Directions and a few locations in the middle of the tables.
    const TConnector* sdram = board.GetConnector(1);
    EXPECT_EQ(sdram->GetPin(13)->GetName(), "DRAM_BA[0]");
    EXPECT_EQ(sdram->GetPin(19)->GetName(), "DRAM_DQ[0]");
    EXPECT_EQ(sdram->GetPin(19)->GetDirection(), PIN_DIR_INOUT);
    EXPECT_EQ(sdram->GetPin(34)->GetLocation(), "T9");  // DRAM_DQ[15]
    // CLOCK4_50 is inout while CLOCK_50 is input, so the clock table does not use a single
    // direction.
    EXPECT_EQ(board.GetConnector(0)->GetPin(3)->GetDirection(), PIN_DIR_INOUT);  // CLOCK4_50
    EXPECT_EQ(board.GetConnector(0)->GetPin(0)->GetDirection(), PIN_DIR_INPUT);
    EXPECT_EQ(board.GetConnector(2)->GetPin(35)->GetLocation(), "N9");  // HEX5[0]
    EXPECT_EQ(board.GetConnector(8)->GetPin(8)->GetName(), "VGA_HS");
}

TEST_F(TressolinBoard, HeaderMasters)
{
    const struct {
        const char* what;
        uint8_t card0, card1;
        std::vector<std::string> names;
        std::vector<int> ids;
    } cases[] = {
        {"card 1 on both", 1, 1, {"GPIO_0", "GPIO_1"}, {MASTER_GPIO_0, MASTER_GPIO_1}},
        {"card on GPIO_1 only", 0, 13, {"GPIO_1"}, {MASTER_GPIO_1}},
        {"card on GPIO_0 only", 44, 0, {"GPIO_0"}, {MASTER_GPIO_0}},
        {"80-pin card", 11, 11, {"GPIO_0_1"}, {MASTER_GPIO_0_1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TMainBoard board;
        BuildTressolinBoard(&board, Record(0, c.card0, c.card1));
        ASSERT_EQ(board.GetConnectorCount(), static_cast<int>(c.names.size()));
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            const TConnector* m = board.GetConnector(static_cast<int>(i));
            const bool wide = c.ids[i] == MASTER_GPIO_0_1;
            // The description names the card of its own header: card1 for GPIO_1, card0 for GPIO_0
            // and for GPIO_0_1.
            const uint8_t card = c.names[i] == "GPIO_1" ? c.card1 : c.card0;
            EXPECT_EQ(m->GetName(), c.names[i]);
            EXPECT_EQ(m->GetDescription(), c.names[i] + " connect to " + BoardName(card));
            EXPECT_EQ(m->GetType(), wide ? CONNECTOR_GPIO80 : CONNECTOR_GPIO40);
            EXPECT_EQ(m->IsMaster(), 1);
            EXPECT_EQ(m->GetConnectorId(), c.ids[i]);
            EXPECT_EQ(m->GetPinCount(), wide ? 80 : 40);
            // 40 minus the four null positions 11, 12, 29 and 30 gives 36 slots; the 80-position
            // master also loses 51, 52, 69 and 70, leaving 72.
            EXPECT_EQ(Placeholders(m), wide ? 72 : 36);
            const bool second = c.names[i] == "GPIO_1";
            EXPECT_EQ(m->GetPin(0)->GetLocation(), second ? "H16" : "N16");
            EXPECT_EQ(m->GetPin(39)->GetLocation(), second ? "K16" : "T15");
            for (int p : {11, 12, 29, 30})
                EXPECT_EQ(m->GetPin(p - 1), nullptr) << p;
            if (wide) {
                // Positions 41 to 80 of the combined master reuse GPIO_1's locations, H16 to K16,
                // after GPIO_0's N16 to T15.
                EXPECT_EQ(m->GetPin(40)->GetLocation(), "H16");
                EXPECT_EQ(m->GetPin(79)->GetLocation(), "K16");
                for (int p : {51, 52, 69, 70})
                    EXPECT_EQ(m->GetPin(p - 1), nullptr) << p;
            }
        }
    }
}

TEST_F(TressolinBoard, InconsistentRecordsFailTheirChecks)
{
    const struct {
        const char* what;
        TRESSOLIN_CONFIG config;
        const char* text;
    } cases[] = {
        {"other board", [] { auto c = Record(1); c.BoardId = MAINBOARD_KELMORA; return c; }(),
         "Config.BoardId == MAINBOARD_TRESSOLIN"},
        {"other size", [] { auto c = Record(1); c.Size = 408; return c; }(), "Config.Size == sizeof(TRESSOLIN_CONFIG)"},
        {"80-pin card on GPIO_0 alone", Record(1, 11, 0), "Config.nGpioDaughterId[GPIO_1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TMainBoard board;
        try {
            BuildTressolinBoard(&board, c.config);
            // Reached only if the build returns without throwing.
            ADD_FAILURE() << "no consistency failure";
        } catch (const AssertionFailure& failure) {
            const std::string text = failure.what();
            EXPECT_NE(text.find(c.text), std::string::npos) << text;
            EXPECT_NE(text.find("CONFIG_TRESSOLIN"), std::string::npos) << text;
        }
    }
    // An 80-pin card on GPIO_1 alone makes a 40-position master it cannot map onto.
    TMainBoard board;
    // Card 11 on GPIO_1 alone throws nothing and yields one master of only 40 positions.
    BuildTressolinBoard(&board, Record(0, 0, 11));
    ASSERT_EQ(board.GetConnectorCount(), 1);
    EXPECT_EQ(board.GetConnector(0)->GetPinCount(), 40);
}
