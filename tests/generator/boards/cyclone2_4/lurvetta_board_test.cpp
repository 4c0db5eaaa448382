/*
 * Checks what BuildLurvettaBoard puts into a TMainBoard for LURVETTA_CONFIG records made by
 * Record. It covers the device fields and the nine component connectors in order with sample pins.
 * It also covers the I2C connector, whose name and size follow its two devices, the 40-position
 * masters appended for headers that carry a card, and the board-id and size consistency checks.
 * Every case builds a fresh TMainBoard, so nothing carries from one case to the next.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generator/boards/cyclone2_4/CONFIG_LURVETTA.h"
#include "generator/core/DaughterBoard.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"
#include "tests/support/BoardExpectations.h"

namespace {
// A consistent record with every flag byte set to flags; card ids of 0 add no header master, as
// the HeaderMasters cases show.
LURVETTA_CONFIG Record(uint8_t flags, uint8_t card0 = 0, uint8_t card1 = 0)
{
    LURVETTA_CONFIG c{};
    c.BoardId = MAINBOARD_LURVETTA;
    c.Size = sizeof c;
    std::strcpy(c.szProjectName, "LURVETTA");
    // The length counts the bytes from bOSC through bHeader inclusive, so if bHeader sat 12 bytes
    // after bOSC, 13 bytes would be filled; this relies on the flag bytes lying together in that
    // order.
    std::memset(&c.bOSC, flags, &c.bHeader - &c.bOSC + 1);
    c.nGpioDaughterId[GPIO_0] = card0;
    c.nGpioDaughterId[GPIO_1] = card1;
    return c;
}

using LurvettaBoard = BoardDefinitionTest;

}  // namespace

TEST_F(LurvettaBoard, EveryComponentInConnectorOrder)
{
    TMainBoard board;
    BuildLurvettaBoard(&board, Record(1));
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_LURVETTA);
    EXPECT_EQ(board.GetFamily(), "Cyclone IV E");
    EXPECT_EQ(board.GetDevice(), "EP4CE22F17C6");
    EXPECT_EQ(board.GetPinCount(), 256);
    EXPECT_EQ(board.GetPackage(), "FBGA");
    EXPECT_EQ(board.GetSpeedGrade(), "");
    EXPECT_EQ(board.GetSpeedGradeNumber(), 6);
    // Every pin of the board is 3.3-V LVTTL.
    const int lvttl = IO_STD_3V3_LVTTL;
    // The nine rows hold 1+8+2+4+39+4+4+4+16 = 82 pins.
    ASSERT_EQ(board.GetConnectorCount(), 9);
    ExpectConnectorRows(board, {
                                   {"CLOCK", 1, "CLOCK_50", "R8", "CLOCK_50", "R8", lvttl},
                                   {"LED", 8, "LED[0]", "A15", "LED[7]", "L3", lvttl},
                                   {"KEY", 2, "KEY[0]", "J15", "KEY[1]", "E1", lvttl},
                                   {"SW", 4, "SW[0]", "M1", "SW[3]", "M15", lvttl},
                                   {"SDRAM", 39, "DRAM_BA[0]", "M7", "DRAM_ADDR[12]", "L4", lvttl},
                                   {"EPCS", 4, "EPCS_DATA0", "H2", "EPCS_ASDO", "C1", lvttl},
                                   {"Accelerometer and EEPROM", 4, "I2C_SCLK", "F2", "G_SENSOR_INT", "M2", lvttl},
                                   {"ADC", 4, "ADC_CS_N", "A10", "ADC_SDAT", "A9", lvttl},
                                   {"2x13 GPIO Header", 16, "GPIO_2[0]", "A14", "GPIO_2_IN[2]", "M16", lvttl},
                               });
    int total = 0;
    for (int i = 0; i < board.GetConnectorCount(); ++i)
        total += board.GetConnector(i)->GetActivePinCount();
    // The 82 active pins equal the rows' pin counts, so no component connector holds an inactive
    // position.
    EXPECT_EQ(total, 82);
    // The clock is marked by its 20 period alone, with no frequency text.
    const TPin* clock = board.GetConnector(0)->GetPin(0);
    EXPECT_EQ(clock->GetClock(), 1);
    EXPECT_EQ(clock->GetClockPeriod(), 20);
    EXPECT_EQ(clock->GetClockFrequency(), "");
    // In the SDRAM connector, index 9 is DRAM_CS_N and the data pins start at index 10, so
    // DRAM_DQ[15] is at 10+15 = 25.
    const TConnector* sdram = board.GetConnector(4);
    EXPECT_EQ(sdram->GetPin(9)->GetName(), "DRAM_CS_N");
    EXPECT_EQ(sdram->GetPin(10)->GetName(), "DRAM_DQ[0]");
    EXPECT_EQ(sdram->GetPin(10)->GetDirection(), PIN_DIR_INOUT);
    EXPECT_EQ(sdram->GetPin(25)->GetLocation(), "K1");  // DRAM_DQ[15]
    // The header holds GPIO_2[0] to GPIO_2[12] at indexes 0–12, then three GPIO_2_IN pins, so
    // index 13 is GPIO_2_IN[0], an input.
    EXPECT_EQ(board.GetConnector(8)->GetPin(12)->GetLocation(), "G15");  // GPIO_2[12]
    EXPECT_EQ(board.GetConnector(8)->GetPin(13)->GetDirection(), PIN_DIR_INPUT);
}

// The accelerometer and the EEPROM share one I2C connector, named after the
// devices in use, between the EPCS and the ADC.
TEST_F(LurvettaBoard, TheI2cConnectorFollowsItsDevices)
{
    // The accelerometer alone keeps all 4 pins, the EEPROM alone has 2, and neither leaves no I2C
    // connector at all.
    const struct {
        uint8_t accelerometer, eeprom;
        const char* name;
        int pins;
    } cases[] = {
        {1, 1, "Accelerometer and EEPROM", 4},
        {1, 0, "Accelerometer", 4},
        {0, 1, "EEPROM", 2},
        {0, 0, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "none");
        // Record(0) clears every flag; EPCS and ADC are then turned on so the I2C connector's
        // place between them can be seen.
        LURVETTA_CONFIG config = Record(0);
        config.bEPCS = config.bADC = 1;
        config.bAccelerometer = c.accelerometer;
        config.bEEPROM = c.eeprom;
        TMainBoard board;
        BuildLurvettaBoard(&board, config);
        // With the I2C connector there are three connectors and ADC moves to index 2; without it,
        // ADC is at index 1.
        ASSERT_EQ(board.GetConnectorCount(), c.name ? 3 : 2);
        EXPECT_EQ(board.GetConnector(0)->GetName(), "EPCS");
        EXPECT_EQ(board.GetConnector(c.name ? 2 : 1)->GetName(), "ADC");
        if (!c.name)
            continue;
        const TConnector* i2c = board.GetConnector(1);
        EXPECT_EQ(i2c->GetName(), c.name);
        ASSERT_EQ(i2c->GetPinCount(), c.pins);
        // In each named variant, I2C_SDAT is the second pin and is inout.
        EXPECT_EQ(i2c->GetPin(1)->GetName(), "I2C_SDAT");
        EXPECT_EQ(i2c->GetPin(1)->GetDirection(), PIN_DIR_INOUT);
    }
}

// Each header with a card gets its 40-position master; the header's first
// and third positions are input-only FPGA pins.
TEST_F(LurvettaBoard, HeaderMasters)
{
    const struct {
        uint8_t card0, card1;
        std::vector<std::string> names;
    } cases[] = {
        {0, 13, {"GPIO_1"}},
        {1, 0, {"GPIO_0"}},
        {44, 1, {"GPIO_0", "GPIO_1"}},
    };
    for (const auto& c : cases) {
        TMainBoard board;
        BuildLurvettaBoard(&board, Record(1, c.card0, c.card1));
        // Masters come after the nine components, GPIO_0's before GPIO_1's.
        ASSERT_EQ(board.GetConnectorCount(), 9 + static_cast<int>(c.names.size()));
        EXPECT_EQ(board.GetConnector(8)->GetName(), "2x13 GPIO Header");
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            const TConnector* m = board.GetConnector(9 + static_cast<int>(i));
            const bool second = c.names[i] == "GPIO_1";
            // 40 positions with 36 active: the four empty positions 11, 12, 29 and 30 are the
            // difference.
            ExpectMaster(m, c.names[i].c_str(), BoardName(second ? c.card1 : c.card0), CONNECTOR_GPIO40,
                         second ? MASTER_GPIO_1 : MASTER_GPIO_0, 40, 36);
            ASSERT_EQ(m->GetPinCount(), 40);
            // Positions are numbered from 1, so position p is read at index p-1.
            for (int p = 1; p <= 40; ++p) {
                const TPin* pin = m->GetPin(p - 1);
                if (p == 11 || p == 12 || p == 29 || p == 30) {
                    EXPECT_EQ(pin, nullptr) << p;
                    continue;
                }
                ASSERT_NE(pin, nullptr) << p;
                EXPECT_EQ(pin->GetName(), "");
                EXPECT_EQ(pin->GetIOStandard(), IO_STD_SLOT);
                // The other pins are unnamed slot pins until a card fills them; only positions 1
                // and 3 are fixed as inputs.
                EXPECT_EQ(pin->GetDirection(), p == 1 || p == 3 ? PIN_DIR_INPUT : PIN_DIR_SLOT) << p;
            }
            EXPECT_EQ(m->GetPin(0)->GetLocation(), second ? "T9" : "A8");
            EXPECT_EQ(m->GetPin(39)->GetLocation(), second ? "J14" : "B12");
        }
    }
}

TEST_F(LurvettaBoard, RecordsOfAnotherBoardOrSizeFailTheirChecks)
{
    TMainBoard board;
    LURVETTA_CONFIG other = Record(1);
    other.BoardId = MAINBOARD_TRESSOLIN;  // a record of the same size
    // The id is changed while the size stays right, so only the board-id check fails.
    ExpectConsistencyFailure([&] { BuildLurvettaBoard(&board, other); }, "Config.BoardId == MAINBOARD_LURVETTA");
    LURVETTA_CONFIG size = Record(1);
    size.Size = 408;
    // Here only Size is changed, so the id check passes and the size check fails.
    ExpectConsistencyFailure([&] { BuildLurvettaBoard(&board, size); }, "Config.Size == sizeof(LURVETTA_CONFIG)");
}
