// The Bruniqa definition: the device of each board type, the components, and
// the masters of the connectors in use: the GPIO headers in place of
// Kobrenn-A, the DDR2 socket in place of Kobrenn-B.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "generator/boards/stratix4/CONFIG_BRUNIQA.h"
#include "generator/core/DaughterBoard.h"
#include "tests/generator/boards/stratix4/ConnectorSummary.h"

namespace {
// Builds a zeroed record for the board, with its id, its size and its project name set. Board
// type, options and cards all stay 0. The memset writes the same byte into the ten bytes from bOSC
// on, so Record(1) ticks every component flag and Record(0) none.
BRUNIQA_CONFIG Record(uint8_t Flags)
{
    BRUNIQA_CONFIG c{};
    c.BoardId = MAINBOARD_BRUNIQA;
    c.Size = sizeof c;
    std::strcpy(c.szProjectName, "BRUNIQA");
    std::memset(&c.bOSC, Flags, 10);  // the ten component flags
    return c;
}

// Builds a fresh board from the record and returns its connector summary, for example "Kobrenn-B
// 132, Kobrenn-C 132".
std::string Built(const BRUNIQA_CONFIG& c)
{
    TMainBoard board;
    BuildBruniqaBoard(&board, c);
    return Summary(board);
}

using BruniqaBoard = DefinitionTest;
}  // namespace

// Types 0 and 4 both give EP3SL150F1152C3, and type 5 gives an empty device. With Record(0) no
// connector is built, so the device fields are all the build yields.
TEST_F(BruniqaBoard, BoardTypeChoosesTheDevice)
{
    const struct {
        uint8_t type;
        const char* device;
        int speedGrade;
    } cases[] = {
        {0, "EP3SL150F1152C3", 2}, {1, "EP3SE260F1152C2", 2}, {2, "EP3SL340H1152C2", 2},
        {3, "EP3SL340H1152C3", 3}, {4, "EP3SL150F1152C3", 2}, {5, "", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        BRUNIQA_CONFIG config = Record(0);
        config.BoardType = c.type;
        TMainBoard board;
        BuildBruniqaBoard(&board, config);
        EXPECT_EQ(board.GetConnectorCount(), 0);
        EXPECT_EQ(board.GetDevice(), c.device);
        EXPECT_EQ(board.GetSpeedGradeNumber(), c.speedGrade);
        // A family name the vendor's tool knows.
        EXPECT_EQ(board.GetFamily(), "Stratix III");
        EXPECT_EQ(board.GetPinCount(), 1152);
        EXPECT_EQ(board.GetBoardId(), MAINBOARD_BRUNIQA);
    }
}

// With all flags set, nine component connectors come out in this order, each shown with its used
// pin count.
TEST_F(BruniqaBoard, ComponentsInTheBoardsOrder)
{
    TMainBoard board;
    BuildBruniqaBoard(&board, Record(1));
    EXPECT_EQ(Summary(board), "CLOCK 8, LED 24, BUTTON 4, SWITCH 4, DIP SWITCH 8, Temperature 3, SEG7 16, "
                              "USB OTG 59, SDCARD 5");
    for (const char* clock : {"OSC1_50", "OSC_BD"}) {
        EXPECT_EQ(PinNamed(board, clock).GetClock(), 1);
        EXPECT_EQ(PinNamed(board, clock).GetClockPeriod(), 20);
    }
    EXPECT_EQ(PinNamed(board, "EXT_CLK_IN").GetClock(), 0);
    // The decimal points come before the segments; the address bus counts from 1.
    const TConnector* seg7 = ConnectorNamed(board, "SEG7");
    EXPECT_EQ(seg7->GetPin(0)->GetName(), "HEX0_DP");
    EXPECT_EQ(seg7->GetPin(2)->GetName(), "HEX0_D[0]");
    const TConnector* otg = ConnectorNamed(board, "USB OTG");
    // OTG_A[1] sits at pin 32 and OTG_A[17] at pin 48. 48 - 32 = 16 = 17 - 1, so the address pins
    // run one after another.
    EXPECT_EQ(otg->GetPin(32)->GetName(), "OTG_A[1]");
    EXPECT_EQ(otg->GetPin(48)->GetName(), "OTG_A[17]");
    EXPECT_EQ(otg->GetPin(48)->GetLocation(), "R31");
}

// Every case stores DVI cards on all four Kobrenn connectors. The GPIO option drops Kobrenn-A, and
// the DDR2 option drops Kobrenn-B while adding a 121-pin DDR2 SODIMM ahead of the rest. Header
// cards add 36-pin GPIO_0 and GPIO_1 connectors. The 80-pin card on both headers gives one
// GPIO_0_1 of 72, which is 2 × 36. With the headers ticked but no cards, no GPIO connector is
// built.
TEST_F(BruniqaBoard, OptionsTakeTheirKobrennConnectorsPins)
{
    const struct {
        const char* what;
        uint8_t gpio, ddr2, gpio0, gpio1;
        std::string masters;
    } cases[] = {
        {"Kobrenn cards only", 0, 0, 0, 0, "Kobrenn-A 130, Kobrenn-B 132, Kobrenn-C 132, Kobrenn-D 132"},
        {"GPIO headers without cards", 1, 0, 0, 0, "Kobrenn-B 132, Kobrenn-C 132, Kobrenn-D 132"},
        {"DDR2 socket", 0, 1, 0, 0, "DDR2 SODIMM 121, Kobrenn-A 130, Kobrenn-C 132, Kobrenn-D 132"},
        {"40-pin cards on both headers", 1, 1, DAUGHTER_GPIO_DEFAULT, DAUGHTER_FERRISK,
         "DDR2 SODIMM 121, GPIO_0 36, GPIO_1 36, Kobrenn-C 132, Kobrenn-D 132"},
        {"80-pin card", 1, 0, DAUGHTER_BIRROCK_GPIO, DAUGHTER_BIRROCK_GPIO,
         "GPIO_0_1 72, Kobrenn-B 132, Kobrenn-C 132, Kobrenn-D 132"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BRUNIQA_CONFIG config = Record(0);
        config.bGpioHeader = c.gpio;
        config.bDDR2 = c.ddr2;
        config.nGpioDaughterId[GPIO_0] = c.gpio0;
        config.nGpioDaughterId[GPIO_1] = c.gpio1;
        std::memset(config.nKobrennDaughterId, DAUGHTER_DVI, 4);  // stored whatever the options
        EXPECT_EQ(Built(config), c.masters);
    }

    // Only Kobrenn-C has a card, so it is connector 0. Its id counts from MASTER_KOBRENN_A. It has
    // 180 pin positions, and slots such as 126 are null; the summaries above show 132 of them in
    // use.
    BRUNIQA_CONFIG config = Record(0);
    config.nKobrennDaughterId[2] = DAUGHTER_HDMI;
    TMainBoard board;
    BuildBruniqaBoard(&board, config);
    const TConnector* kobrennC = board.GetConnector(0);
    EXPECT_EQ(kobrennC->GetDescription(), "Kobrenn-C connect to " + BoardName(DAUGHTER_HDMI));
    EXPECT_EQ(kobrennC->GetConnectorId(), MASTER_KOBRENN_A + 2);
    EXPECT_EQ(kobrennC->GetType(), CONNECTOR_KOBRENN);
    EXPECT_EQ(kobrennC->GetPinCount(), 180);
    EXPECT_EQ(kobrennC->GetPin(2)->GetLocation(), "L16");
    EXPECT_EQ(kobrennC->GetPin(130)->GetLocation(), "T5");
    EXPECT_EQ(kobrennC->GetPin(126), nullptr);
}
