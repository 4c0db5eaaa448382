/*
 * Checks the Halvenor main board as BuildHalvenorBoard builds it from a HALVENOR_CONFIG record.
 * The tests cover its identity, its connector rows in order, I/O standards that follow the GPIO
 * and HSMC voltage rows, the name of the shared I2C bus, where the shared Ethernet clock goes, the
 * daughter-card masters, and the consistency failures raised by bad records. Record fills in a
 * record with a whole run of component flags set at once. PinsByName merges all connectors into
 * one map keyed by pin name, so a pin's standard can be checked without knowing which connector
 * holds it. Each test builds a fresh TMainBoard from its own record.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "generator/boards/cyclone2_4/CONFIG_HALVENOR.h"
#include "generator/core/DaughterBoard.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"
#include "tests/support/BoardExpectations.h"

namespace {
// The defaults are GPIO voltage row 0 and HSMC voltage row 1, the rows the page labels
// "(Default)". With no cards these give the plain board, so Record(1) ticks every component and
// Record(0) ticks none.
HALVENOR_CONFIG Record(uint8_t flags, int32_t gpioVoltage = 0, int32_t hsmcVoltage = 1, uint8_t hsmc = 0,
                       uint8_t gpio = 0)
{
    HALVENOR_CONFIG c{};
    c.BoardId = MAINBOARD_HALVENOR;
    // The builder checks Size against sizeof(HALVENOR_CONFIG), as the failure test below shows, so
    // it must be set to the full struct size.
    c.Size = sizeof c;
    std::strcpy(c.szProjectName, "HALVENOR");
    // The count is the distance from bOSC to bEJTAG plus one, so both end flags are included and
    // every flag between them gets the same value.
    std::memset(&c.bOSC, flags, &c.bEJTAG - &c.bOSC + 1);
    c.nGpioVoltage = gpioVoltage;
    c.nHSMCVoltage = hsmcVoltage;
    c.nHSMCDaughterId = hsmc;
    c.nGpioDaughterId = gpio;
    return c;
}

using HalvenorBoard = BoardDefinitionTest;

// Every pin of the board by name.
std::map<std::string, const TPin*> PinsByName(const TMainBoard& Board)
{
    // Null pins (empty header positions) are skipped. If two pins share a name, the later
    // connector's pin replaces the earlier one in the map.
    std::map<std::string, const TPin*> pins;
    for (int c = 0; c < Board.GetConnectorCount(); ++c)
        for (int p = 0; p < Board.GetConnector(c)->GetPinCount(); ++p)
            if (const TPin* pin = Board.GetConnector(c)->GetPin(p))
                pins[pin->GetName()] = pin;
    return pins;
}
}  // namespace

// With every component ticked and no card, each row gives the connector name, its pin count, and
// the first and last pin's name and location. SEG7 and the Ethernet rows give no standard because
// their pins mix standards, as the checks below and the bank test show.
TEST_F(HalvenorBoard, EveryComponentInConnectorOrder)
{
    TMainBoard board;
    BuildHalvenorBoard(&board, Record(1));
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_HALVENOR);
    EXPECT_EQ(board.GetFamily(), "Cyclone IV E");
    EXPECT_EQ(board.GetDevice(), "EP4CE115F29C7");
    EXPECT_EQ(board.GetPinCount(), 780);
    EXPECT_EQ(board.GetPackage(), "FBGA");
    EXPECT_EQ(board.GetSpeedGradeNumber(), 7);
    // The speed grade is given only as the number 7. The grade string stays empty.
    EXPECT_EQ(board.GetSpeedGrade(), "");
    ExpectConnectorRows(board, {
        {"CLOCK", 3, "CLOCK_50", "Y2", "CLOCK3_50", "AG15", IO_STD_3V3_LVTTL},
        {"Sma", 2, "SMA_CLKIN", "AH14", "SMA_CLKOUT", "AE23", IO_STD_3V3_LVTTL},
        {"LED", 27, "LEDR[0]", "G19", "LEDG[8]", "F17", IO_STD_2V5},
        {"KEY", 4, "KEY[0]", "M23", "KEY[3]", "R24", IO_STD_3V3_LVTTL},
        {"EX_IO", 7, "EX_IO[0]", "J10", "EX_IO[6]", "D9", IO_STD_3V3_LVTTL},
        {"SW", 18, "SW[0]", "AB28", "SW[17]", "Y23", IO_STD_3V3_LVTTL},
        {"SEG7", 56, "HEX0[0]", "G18", "HEX7[6]", "AA14"},
        {"LCD", 13, "LCD_DATA[0]", "L3", "LCD_ON", "L5", IO_STD_3V3_LVTTL},
        {"RS232", 4, "UART_TXD", "G9", "UART_CTS", "J13", IO_STD_3V3_LVTTL},
        {"PS2 for Keyboard and Mouse", 4, "PS2_CLK", "G6", "PS2_DAT2", "F5", IO_STD_3V3_LVTTL},
        {"SDCARD", 7, "SD_CMD", "AD14", "SD_DAT[3]", "AC14", IO_STD_3V3_LVTTL},
        {"VGA", 29, "VGA_HS", "G13", "VGA_B[7]", "D12", IO_STD_3V3_LVTTL},
        {"Audio", 6, "AUD_ADCLRCK", "C2", "AUD_BCLK", "F2", IO_STD_3V3_LVTTL},
        {"I2C for EEPROM", 2, "EEP_I2C_SCLK", "D14", "EEP_I2C_SDAT", "E14", IO_STD_3V3_LVTTL},
        {"I2C for Audio Tv-Decoder ", 2, "I2C_SCLK", "B7", "I2C_SDAT", "A8", IO_STD_3V3_LVTTL},
        {"Ethernet 0", 23, "ENETCLK_25", "A14", "ENET0_LINK100", "C14"},
        {"Ethernet 1", 22, "ENET1_TX_DATA[0]", "C25", "ENET1_LINK100", "D13"},
        {"TV Decoder", 12, "TD_HS", "E5", "TD_DATA[7]", "F7", IO_STD_3V3_LVTTL},
        {"USB 2.0 OTG (Cypress CY7C67200)", 23, "OTG_DATA[0]", "J6", "OTG_WE_N", "A4", IO_STD_3V3_LVTTL},
        {"IR Receiver", 1, "IRDA_RXD", "Y15", "IRDA_RXD", "Y15", IO_STD_3V3_LVTTL},
        {"SDRAM", 57, "DRAM_BA[0]", "U7", "DRAM_ADDR[12]", "Y7", IO_STD_3V3_LVTTL},
        {"SRAM", 41, "SRAM_ADDR[0]", "AB7", "SRAM_WE_N", "AE8", IO_STD_3V3_LVTTL},
        {"Flash", 37, "FL_ADDR[0]", "AG12", "FL_WP_N", "AE12", IO_STD_3V3_LVTTL},
    });
    // The 23 rows above are the whole board, so neither GPIO nor HSMC appears while no card is
    // chosen.
    EXPECT_EQ(board.GetConnectorCount(), 23);
    // All three pins of the CLOCK connector carry the same clock period.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(board.GetConnector(0)->GetPin(i)->GetClockPeriod(), 20);
    // The Ethernet PHYs: data and control pins at 2.5 V, their LINK100 and
    // the shared clock at 3.3 V; transmit and receive data interleaved.
    const TConnector* enet0 = board.GetConnector(15);
    // Connector 15 is the sixteenth row, "Ethernet 0". Its index 0 is ENETCLK_25, its indices 1 to
    // 21 are data and control pins, and index 22 is ENET0_LINK100.
    EXPECT_EQ(enet0->GetPin(0)->GetIOStandard(), IO_STD_3V3_LVTTL);
    EXPECT_EQ(enet0->GetPin(1)->GetName(), "ENET0_TX_DATA[0]");
    EXPECT_EQ(enet0->GetPin(2)->GetName(), "ENET0_RX_DATA[0]");
    EXPECT_EQ(enet0->GetPin(2)->GetLocation(), "C16");
    for (int p = 1; p < 22; ++p)
        EXPECT_EQ(enet0->GetPin(p)->GetIOStandard(), IO_STD_2V5) << enet0->GetPin(p)->GetName();
    EXPECT_EQ(enet0->GetPin(22)->GetIOStandard(), IO_STD_3V3_LVTTL);
    // MDIO, the last 2.5 V pin, is bidirectional.
    EXPECT_EQ(enet0->GetPin(21)->GetName(), "ENET0_MDIO");
    EXPECT_EQ(enet0->GetPin(21)->GetDirection(), PIN_DIR_INOUT);
}

// The pins in the banks of the GPIO header (G) and of the HSMC connector (H)
// take the standard of their jumper's voltage; the HSMC bank keeps 3.3 V
// while the connector is unused (default voltage, no card).
TEST_F(HalvenorBoard, BankPinsFollowTheVoltages)
{
    // g and h are the standards expected in the GPIO and HSMC banks. Row 0 gives 3.3 V, 1 gives
    // 2.5 V, 2 gives 1.8 V and 3 gives 1.5 V, except that HSMC row 1 without a card stays at 3.3
    // V.
    const struct {
        const char* what;
        int32_t gpioVoltage, hsmcVoltage;
        uint8_t hsmcCard;
        uint8_t g, h;
    } cases[] = {
        {"defaults", 0, 1, 0, IO_STD_3V3_LVTTL, IO_STD_3V3_LVTTL},
        {"HSMC card at 2.5 V", 0, 1, DAUGHTER_HSMC_DEFAULT, IO_STD_3V3_LVTTL, IO_STD_2V5},
        {"HSMC 1.5 V without a card", 0, 3, 0, IO_STD_3V3_LVTTL, IO_STD_1V5},
        {"HSMC 3.3 V without a card", 0, 0, 0, IO_STD_3V3_LVTTL, IO_STD_3V3_LVTTL},
        {"GPIO 1.8 V", 2, 1, 0, IO_STD_1V8, IO_STD_3V3_LVTTL},
        {"GPIO 2.5 V, HSMC 1.8 V", 1, 2, DAUGHTER_PRELLUM_HSMC, IO_STD_2V5, IO_STD_1V8},
    };
    const char* const gPins[] = {"CLOCK3_50", "SMA_CLKOUT", "HEX3[2]", "HEX4[0]", "HEX6[6]", "HEX7[5]"};
    const char* const hPins[] = {"KEY[0]", "SW[17]", "HEX0[3]", "HEX1[0]", "HEX2[6]", "HEX3[1]"};
    // These pins lie outside both banks. Their standards, listed in the same order in
    // fixedStandards, must not move with any voltage or card.
    const char* const fixed[] = {"HEX0[2]", "HEX7[6]", "CLOCK_50", "LEDG[8]", "ENETCLK_25", "ENET1_RX_CLK"};
    const uint8_t fixedStandards[] = {IO_STD_2V5, IO_STD_3V3_LVTTL, IO_STD_3V3_LVTTL, IO_STD_2V5, IO_STD_3V3_LVTTL,
                                      IO_STD_2V5};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TMainBoard board;
        // Only an HSMC card is set, never a GPIO card, so the GPIO bank follows the voltage row
        // alone. For example, "GPIO 1.8 V" gives row 2 and IO_STD_1V8.
        BuildHalvenorBoard(&board, Record(1, c.gpioVoltage, c.hsmcVoltage, c.hsmcCard));
        // at() throws on a name the board lacks, which turns a missing pin into a test error
        // rather than a silent pass.
        const auto pins = PinsByName(board);
        for (const char* name : gPins)
            EXPECT_EQ(pins.at(name)->GetIOStandard(), c.g) << name;
        for (const char* name : hPins)
            EXPECT_EQ(pins.at(name)->GetIOStandard(), c.h) << name;
        for (std::size_t i = 0; i < std::size(fixed); ++i)
            EXPECT_EQ(pins.at(fixed[i])->GetIOStandard(), fixedStandards[i]) << fixed[i];
    }
}

// The bus name lists its users in the order Audio, Tv-Decoder, HSMC, each followed by a space.
// With no user, no bus connector is built at all.
TEST_F(HalvenorBoard, SharedI2cBusNamesItsUsers)
{
    const struct {
        uint8_t audio, tv, hsmc;
        const char* name;  // null: no bus
    } cases[] = {
        {1, 1, DAUGHTER_HSMC_DEFAULT, "I2C for Audio Tv-Decoder HSMC "},
        {0, 1, 0, "I2C for Tv-Decoder "},
        {0, 0, DAUGHTER_HSMC_DEFAULT, "I2C for HSMC "},
        {0, 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        HALVENOR_CONFIG config = Record(0, 0, 1, c.hsmc);
        config.bAudio = c.audio;
        config.bTvDecode = c.tv;
        TMainBoard board;
        BuildHalvenorBoard(&board, config);
        std::vector<std::string> buses;  // no other component is ticked
        for (const std::string& name : ConnectorNames(board))
            if (name.rfind("I2C for", 0) == 0)
                buses.push_back(name);
        // The whole list is compared, so the board must have exactly one bus carrying that name,
        // or none.
        EXPECT_EQ(buses, c.name ? std::vector<std::string>{c.name} : std::vector<std::string>{});
    }
}

// Here only Ethernet 1 is ticked, so its row takes ENETCLK_25 first and has 23 pins. With both
// PHYs ticked, as in the first test, it has 22 pins and starts at ENET1_TX_DATA[0].
TEST_F(HalvenorBoard, OnlyTheSecondPhyBeginsWithTheSharedClock)
{
    HALVENOR_CONFIG config = Record(0);
    config.bEthernet1 = 1;
    TMainBoard board;
    BuildHalvenorBoard(&board, config);
    ExpectConnectorRows(board, {{"Ethernet 1", 23, "ENETCLK_25", "A14", "ENET1_LINK100", "D13"}});
    EXPECT_EQ(board.GetConnectorCount(), 1);
}

TEST_F(HalvenorBoard, MastersOfTheHeaderAndTheHsmcConnector)
{
    // inputStandard follows the HSMC voltage row whatever card is on the connector. Row 1 gives
    // 2.5 V, row 0 gives 3.3 V and row 3 gives 1.5 V.
    const struct {
        const char* what;
        int32_t hsmcVoltage;
        uint8_t card;
        uint8_t inputStandard;  // HSMC position 40, an input-only pin in the connector's bank
    } cases[] = {
        {"2.5 V", 1, DAUGHTER_HSMC_DEFAULT, IO_STD_2V5},
        {"3.3 V", 0, DAUGHTER_PRELLUM_HSMC, IO_STD_3V3_LVTTL},
        {"1.5 V", 3, DAUGHTER_PRELLUM_HSMC, IO_STD_1V5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TMainBoard board;
        BuildHalvenorBoard(&board, Record(0, 0, c.hsmcVoltage, c.card, DAUGHTER_GPIO_DEFAULT));
        // The shared I2C bus named for HSMC comes first, followed by the header and then the HSMC
        // connector, which are connectors 1 and 2 below.
        EXPECT_EQ(ConnectorNames(board), (std::vector<std::string>{"I2C for HSMC ", "GPIO", "HSMC"}));
        const TConnector* gpio = board.GetConnector(1);
        ExpectMaster(gpio, "GPIO", BoardName(DAUGHTER_GPIO_DEFAULT), CONNECTOR_GPIO40, MASTER_GPIO_0, 40, 36);
        EXPECT_EQ(gpio->GetPin(0)->GetLocation(), "AB22");
        EXPECT_EQ(gpio->GetPin(39)->GetLocation(), "AG26");
        // Positions are counted from 1 while GetPin takes a 0-based index, hence p - 1. The GPIO
        // header leaves positions 11, 12, 29 and 30 empty.
        for (int p : {11, 12, 29, 30})
            EXPECT_EQ(gpio->GetPin(p - 1), nullptr) << p;

        const TConnector* hsmc = board.GetConnector(2);
        ExpectMaster(hsmc, "HSMC", BoardName(c.card), CONNECTOR_HSMC, MASTER_HSMC, 160, 82);
        // Index 39 is HSMC position 40. It has no signal name but still has a location, a
        // direction and a standard.
        const TPin* input = hsmc->GetPin(39);
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->GetName(), "");
        EXPECT_EQ(input->GetLocation(), "AH15");
        EXPECT_EQ(input->GetDirection(), PIN_DIR_INPUT);
        EXPECT_EQ(input->GetIOStandard(), c.inputStandard);
        // Position 39 (index 38) is a slot pin with a location, unlike the empty positions listed
        // next.
        EXPECT_EQ(hsmc->GetPin(38)->GetDirection(), PIN_DIR_SLOT);
        EXPECT_EQ(hsmc->GetPin(38)->GetLocation(), "AD28");
        EXPECT_EQ(hsmc->GetPin(157)->GetLocation(), "Y28");
        for (int p : {1, 38, 45, 46, 51, 52, 153, 154, 159, 160})
            EXPECT_EQ(hsmc->GetPin(p - 1), nullptr) << p;
    }
}

// Each record is built in an immediately called lambda from a valid one, with one field spoiled.
// The text must appear in the failure raised while the board is built. Voltage rows outside 0 to 3
// fail with the generic assertion text.
TEST_F(HalvenorBoard, RecordsThatAreNotTheBoardsFailTheirChecks)
{
    const struct {
        const char* what;
        HALVENOR_CONFIG config;
        const char* text;
    } cases[] = {
        {"other board", [] { auto c = Record(1); c.BoardId = MAINBOARD_RALVESK; return c; }(),
         "Config.BoardId == MAINBOARD_HALVENOR"},
        {"other size", [] { auto c = Record(1); c.Size = 408; return c; }(), "Config.Size == sizeof(HALVENOR_CONFIG)"},
        {"GPIO voltage row 4", Record(1, 4), "Assertion failed: 0,"},
        {"HSMC voltage row -1", Record(1, 0, -1), "Assertion failed: 0,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectConsistencyFailure([&] {
            TMainBoard board;
            BuildHalvenorBoard(&board, c.config);
        }, c.text);
    }
}
