/*
 * Checks BuildRalveskBoard on its own, without the page: Record fills a RALVESK_CONFIG, Build
 * turns it into a fresh TMainBoard, and the connectors, pins, device data and consistency checks
 * of the result are compared with fixed tables. Record gives all component flags one shared value,
 * so 0 asks for none of them and 1 for all, while the GPIO and HSMC card ids are chosen
 * separately. PinCount sums active pins over every connector, and several tests check their totals
 * against it. The fixture and the Expect helpers come from BoardTestSupport.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "generator/boards/cyclone5/CONFIG_RALVESK.h"
#include "generator/core/ConfigBase.h"
#include "generator/core/DaughterBoard.h"
#include "tests/generator/boards/cyclone5/BoardTestSupport.h"

namespace {
// All fourteen component flags get the same byte; gpio and hsmc are card ids, and 0 leaves a
// connector without a card, as the test below with Record(0) shows by building no connector at
// all.
RALVESK_CONFIG Record(uint8_t flags, uint8_t gpio = 0, uint8_t hsmc = 0)
{
    RALVESK_CONFIG c{};
    c.BoardId = MAINBOARD_RALVESK;
    c.Size = sizeof(RALVESK_CONFIG);
    for (uint8_t* flag : {&c.bOSC, &c.bLED, &c.bButton, &c.bSwitch, &c.bSeg7, &c.bHDMI, &c.bLPDDR2, &c.bSRAM,
                          &c.bAudio, &c.bUart2USB, &c.bSdCard, &c.bXcvrSma, &c.bSi5338, &c.bADC})
        *flag = flags;
    c.nGpioDaughterId = gpio;
    c.nHsmcDaughterId = hsmc;
    return c;
}

// The board is returned in a unique_ptr, so each test builds and frees its own board.
std::unique_ptr<TMainBoard> Build(const RALVESK_CONFIG& Config)
{
    auto board = std::make_unique<TMainBoard>();
    BuildRalveskBoard(board.get(), Config);
    return board;
}

// Only active pins are counted, so positions a connector leaves unwired add nothing. With every
// component on, the total is 219.
int PinCount(const TMainBoard& Board)
{
    int pins = 0;
    for (int i = 0; i < Board.GetConnectorCount(); ++i)
        pins += Board.GetConnector(i)->GetActivePinCount();
    return pins;
}

using RalveskBoard = BoardDefinitionTest;
}  // namespace

// With no components and no cards, no connector is made, but the device data and the board id are
// still set.
TEST_F(RalveskBoard, NoComponentsNoCardsStillSetsTheDevice)
{
    const auto board = Build(Record(0));
    EXPECT_EQ(board->GetConnectorCount(), 0);
    ExpectDevice(*board, "Cyclone V", "5CGXFC5C6F27C7", 672, "8_H6", MAINBOARD_RALVESK);
}

// Connectors appear in the board's own order, not in the order of the record's flags.
TEST_F(RalveskBoard, EveryComponentInTheBoardsOrder)
{
    const auto board = Build(Record(1));
    ExpectConnectors(*board, {
        {"CLOCK", 5, "CLOCK_125_p", "U12", "CLOCK_50_B8A", "M10"},
        {"LED", 18, "LEDG[0]", "L7", "LEDR[9]", "J10"},
        {"KEY", 5, "KEY[0]", "P11", "CPU_RESET_n", "AB24"},
        {"SW", 10, "SW[0]", "AC9", "SW[9]", "AE19"},
        {"SEG7", 28, "HEX0[0]", "V19", "HEX3[6]", "AC22"},
        {"HDMI-TX", 29, "HDMI_TX_HS", "U26", "HDMI_TX_D[23]", "AD25"},
        {"ADC SPI", 4, "ADC_CONVST", "AB22", "ADC_SDO", "W10"},
        {"Audio", 6, "AUD_ADCLRCK", "C7", "AUD_BCLK", "E6"},
        {"I2C for Audio/HDMI-TX/Si5338/HSMC", 2, "I2C_SCL", "B7", "I2C_SDA", "G11"},
        {"SMA Transceiver x1", 4, "REFCLK_p0", "V6", "SMA_GXB_TX_p", "K2"},
        {"SDCARD", 6, "SD_CMD", "W8", "SD_DAT[3]", "T8"},
        {"Uart to USB", 2, "UART_TX", "L9", "UART_RX", "M9"},
        {"SRAM", 39, "SRAM_A[0]", "B25", "SRAM_WE_n", "G25"},
        {"LPDDR2", 61, "DDR2LP_CK_p", "N10", "DDR2LP_CA[9]", "AB11"},
    });
    // 219 is the sum of the fourteen pin counts above (5+18+5+10+28+29+4+6+2+4+6+2+39+61), so
    // every pin of every component connector is active.
    EXPECT_EQ(PinCount(*board), 219);
    const TConnector* clock = board->GetConnector(0);
    // The clock pins in table order: CLOCK_125_p first, with period 8 and LVDS, then four pins
    // with period 20.
    const int periods[] = {8, 20, 20, 20, 20};
    const uint8_t standards[] = {IO_STD_LVDS, IO_STD_3V3_LVTTL, IO_STD_3V3_LVTTL, IO_STD_2V5, IO_STD_2V5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(clock->GetPin(i)->GetClockPeriod(), periods[i]);
        EXPECT_EQ(clock->GetPin(i)->GetIOStandard(), standards[i]);
    }
    constexpr uint8_t k1V2 = 38, kHsul = 41, kDiffHsul = 44;
    ExpectPin(board->GetConnector(2), 4, "CPU_RESET_n", PIN_DIR_INPUT, IO_STD_3V3_LVTTL);
    // HEX1[6] and HEX2[0] are neighbours at positions 13 and 14 but use different IO standards, so
    // the SEG7 table changes standard between the second and third display.
    ExpectPin(board->GetConnector(4), 13, "HEX1[6]", PIN_DIR_OUTPUT, k1V2);
    ExpectPin(board->GetConnector(4), 14, "HEX2[0]", PIN_DIR_OUTPUT, IO_STD_3V3_LVTTL);
    ExpectPin(board->GetConnector(5), 4, "HDMI_TX_INT", PIN_DIR_INPUT, k1V2);
    const TConnector* lpddr2 = board->GetConnector(13);
    ExpectPin(lpddr2, 9, "DDR2LP_DQS_n[3]", PIN_DIR_INOUT, kDiffHsul);
    ExpectPin(lpddr2, 18, "DDR2LP_OCT_RZQ", PIN_DIR_INPUT, k1V2);
    ExpectPin(lpddr2, 19, "DDR2LP_DQ[0]", PIN_DIR_INOUT, kHsul);
}

// The header shares the pins of HEX2 and HEX3, so a card there leaves them out.
TEST_F(RalveskBoard, GpioCardTakesHex2AndHex3)
{
    const auto board = Build(Record(1, DAUGHTER_GPIO_DEFAULT));
    // The GPIO card adds a fifteenth connector, and SEG7 drops from 28 to 14 pins, keeping HEX0
    // and HEX1 only.
    ASSERT_EQ(board->GetConnectorCount(), 15);
    EXPECT_EQ(board->GetConnector(4)->GetPinCount(), 14);
    EXPECT_EQ(board->GetConnector(4)->GetPin(13)->GetName(), "HEX1[6]");
    // The header adds 36 active pins and SEG7 loses 14, so the total is 219 - 14 + 36.
    EXPECT_EQ(PinCount(*board) - 36, 219 - 14);
    const TConnector* gpio = board->GetConnector(14);
    EXPECT_EQ(gpio->GetName(), "GPIO");
    EXPECT_EQ(gpio->GetDescription(), "GPIO connect to " + BoardName(DAUGHTER_GPIO_DEFAULT));
    EXPECT_EQ(gpio->GetType(), CONNECTOR_GPIO40);
    EXPECT_EQ(gpio->GetConnectorId(), MASTER_GPIO_0);
    ASSERT_EQ(gpio->GetPinCount(), 40);
    // Of 40 header positions, 36 are wired; the four null ones are checked below.
    EXPECT_EQ(gpio->GetActivePinCount(), 36);
    EXPECT_EQ(gpio->GetPin(0)->GetLocation(), "T21");
    // Header positions 25 to 40 reuse the FPGA locations of HEX2 and HEX3; AC22 is also the
    // location of HEX3[6] in the SEG7 table above.
    EXPECT_EQ(gpio->GetPin(24)->GetLocation(), "AD7");   // HEX2[0]
    EXPECT_EQ(gpio->GetPin(39)->GetLocation(), "AC22");  // HEX3[6]
    // p - 1 turns the 1-based header positions into GetPin's 0-based index.
    for (int p : {11, 12, 29, 30})
        EXPECT_EQ(gpio->GetPin(p - 1), nullptr) << p;
}

TEST_F(RalveskBoard, HsmcCardBringsTheSharedI2cBusAndComesLast)
{
    // With no components, the HSMC card alone brings two connectors: the shared I2C bus first,
    // then HSMC.
    const auto board = Build(Record(0, 0, DAUGHTER_HSMC_DEFAULT));
    EXPECT_EQ(ConnectorNames(*board), (std::vector<std::string>{"I2C for Audio/HDMI-TX/Si5338/HSMC", "HSMC"}));
    const TConnector* hsmc = board->GetConnector(1);
    EXPECT_EQ(hsmc->GetConnectorId(), MASTER_HSMC);
    EXPECT_EQ(hsmc->GetType(), CONNECTOR_HSMC);
    ASSERT_EQ(hsmc->GetPinCount(), 160);
    // Of 160 HSMC positions, 96 are wired.
    EXPECT_EQ(hsmc->GetActivePinCount(), 96);
    // Index 16 is position 17, the first wired position after the null position 16.
    EXPECT_EQ(hsmc->GetPin(16)->GetLocation(), "W4");
    EXPECT_EQ(hsmc->GetPin(158 - 1)->GetLocation(), "K9");
    // Eight positions stay null, among them 20 and 27, whose reason the comment above the next
    // test gives.
    for (int p : {1, 16, 20, 27, 33, 38, 159, 160})
        EXPECT_EQ(hsmc->GetPin(p - 1), nullptr) << p;
}

// Positions 20 and 27 are left unwired: the only locations known for them
// are those of positions 18 and 25, so wired as such a card using both
// positions of a pair would put two signals on one FPGA pin. No offered
// card does.
TEST_F(RalveskBoard, NoTwoCardSignalsShareAnFpgaPin)
{
    // BuildCardList fills offered with count card ids for the HSMC connector at 2.5 V; the loop
    // starts at row 1 and so skips row 0.
    uint8_t offered[256];
    int32_t count = 0;
    BuildCardList(offered, count, CONNECTOR_HSMC, true, VOLTAGE_2V5);
    // More than twenty cards guards against an empty or shortened list making the test pass
    // vacuously.
    ASSERT_GT(count, 20);
    for (int row = 1; row < count; ++row) {
        const uint8_t card = offered[row];
        SCOPED_TRACE(BoardName(card));
        auto board = Build(Record(1, 0, card));
        // The card's signals are attached to the master at index 0 with the HSMC_ prefix and
        // IO_STD_2V5.
        TConfigSteps::AttachHsmcBoard(board.get(), card, MASTER_HSMC, 0, IO_STD_2V5, "HSMC_");
        std::map<std::string, std::string> byLocation;
        for (int c = 0; c < board->GetConnectorCount(); ++c) {
            const TConnector* connector = board->GetConnector(c);
            for (int p = 0; p < connector->GetPinCount(); ++p) {
                const TPin* pin = connector->GetPin(p);
                // Null positions, unused pins and pins with no location cannot clash and are
                // skipped.
                if (!pin || !pin->IsUsed() || pin->GetLocation().empty())
                    continue;
                // emplace fails when the location is already taken; the failure names both signals
                // on that pin.
                const auto [it, fresh] = byLocation.emplace(pin->GetLocation(), pin->GetName());
                EXPECT_TRUE(fresh) << pin->GetLocation() << ": " << it->second << " and " << pin->GetName();
            }
        }
    }
}

TEST_F(RalveskBoard, RecordsThatAreNotTheBoardsFailTheirChecks)
{
    // Each case changes one field of an otherwise valid all-components record. The build must then
    // fail a check whose text contains the condition shown and "CONFIG_RALVESK".
    ExpectConsistencyFailures<RALVESK_CONFIG>(
        BuildRalveskBoard, Record(1), "CONFIG_RALVESK",
        {
            {"other board", [](RALVESK_CONFIG& c) { c.BoardId = MAINBOARD_PENVARRA; },
             "Config.BoardId == MAINBOARD_RALVESK"},
            {"other size", [](RALVESK_CONFIG& c) { c.Size = 404; }, "Config.Size == sizeof(RALVESK_CONFIG)"},
        });
}
