/*
 * Checks that BuildFennoralX1Board turns a FENNORAL_X1_CONFIG record into a TMainBoard with the
 * expected connector groups, pins, device and stored record. Defaults() ticks the components the
 * way the page's defaults do. Bare() clears the flag range, so each case builds only the groups it
 * sets. Most checks compare the board's Summary string, which covers both which groups appear and
 * their order in one expectation. Selected pins are then looked up through PinNamed or
 * GetConnector to check their location, direction and I/O standard. Records the builder refuses
 * are expected to throw AssertionFailure.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "generator/boards/stratix4/CONFIG_FENNORAL_X1.h"
#include "generator/core/DaughterBoard.h"
#include "tests/generator/boards/stratix4/ConnectorSummary.h"

namespace {
// The page's defaults.
FENNORAL_X1_CONFIG Defaults()
{
    // Value-initialised, so every field not set below is zero. That includes bSma, bPCIe, the SATA
    // and DDR2 flags, bMax2 and the daughter card ids.
    FENNORAL_X1_CONFIG c{};
    c.BoardId = MAINBOARD_FENNORAL_X1;
    // The builder refuses a record whose Size differs from this; the refusal case with Size 683
    // shows it.
    c.Size = sizeof c;
    std::strcpy(c.szProjectName, "FENNORAL");
    // The flags are gathered as pointers so that one loop ticks them all; flags missing from this
    // list stay zero.
    for (uint8_t* flag : {&c.bOSC, &c.bLED, &c.bSeg7, &c.bButton, &c.bSwitch, &c.bSlideSwitch, &c.bEthernet,
                          &c.bSdCard, &c.bUsbOTG, &c.bCurrent, &c.bTemp, &c.bFan, &c.bSSRAM, &c.bFlash, &c.bEEPROM,
                          &c.bExtPLL, &c.bRS232})
        *flag = 1;
    // These are set outside the range Bare() clears, so cases built from Bare() keep the value 4.
    c.nExtPllRow[0] = c.nExtPllRow[1] = c.nExtPllRow[2] = 4;
    return c;
}

// Every flag cleared: the definition adds only what a test sets.
FENNORAL_X1_CONFIG Bare()
{
    FENNORAL_X1_CONFIG c = Defaults();
    // Zeroes every byte from bOSC up to, but not including, nExtPllRow. Which flags are cleared
    // therefore depends on the member order in FENNORAL_X1_CONFIG. BoardId, Size, the project name
    // and nExtPllRow survive.
    std::memset(&c.bOSC, 0, offsetof(FENNORAL_X1_CONFIG, nExtPllRow) - offsetof(FENNORAL_X1_CONFIG, bOSC));
    return c;
}

using FennoralX1Board = DefinitionTest;
}  // namespace

// With the defaults, the summary fixes both the set of groups and their order. The later checks
// cover device data and the record kept by the board.
TEST_F(FennoralX1Board, DefaultsGiveTheGroupsInOrderAndKeepTheRecord)
{
    TMainBoard board;
    const FENNORAL_X1_CONFIG config = Defaults();
    BuildFennoralX1Board(&board, config);
    EXPECT_EQ(Summary(board),
              "CLOCK 9, External PLL 2, LED x 8 8, BUTTON x 4, EXT_IO and CPU_RESET_n 6, DIP SWITCH x 8 8, "
              "SLIDE SWITCH x 4 4, SEG7 16, Temperature 3, Current 6, Fan 1, EEPROM 2, SDCARD 7, RS232 4, "
              "Ethernet x 4 21, Flash and SRAM Address/Data Share Bus 41, Flash Control 7, SSRAM Control 8, "
              "3-Ports High-Speed USB OTG 59");
    EXPECT_EQ(board.GetFamily(), "Stratix IV");
    EXPECT_EQ(board.GetDevice(), "EP4SGX230KF40C2");
    EXPECT_EQ(board.GetPinCount(), 1517);
    EXPECT_EQ(board.GetPackage(), "FBGA");
    EXPECT_EQ(board.GetSpeedGradeNumber(), 2);
    // The speed grade is reported only as the number 2; the string form is empty.
    EXPECT_EQ(board.GetSpeedGrade(), "");
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_FENNORAL_X1);
    // The board must hold a byte-for-byte copy of the record it was built from.
    EXPECT_EQ(std::memcmp(&board.m_FennoralX1Config, &config, sizeof config), 0);

    // Standards, directions and clocks that differ within a group.
    const struct {
        const char* pin;
        const char* location;
        uint8_t direction, ioStd;
    } pins[] = {
        {"OSC_50_BANK2", "AC35", PIN_DIR_INPUT, IO_STD_2V5},   {"OSC_50_BANK5", "AC6", PIN_DIR_INPUT, IO_STD_PCIX_3V0},
        {"OSC_50_BANK7", "A19", PIN_DIR_INPUT, IO_STD_1V8},    {"PLL_CLKIN_p", "B22", PIN_DIR_INPUT, IO_STD_LVDS},
        {"GCLKOUT_FPGA", "AH19", PIN_DIR_OUTPUT, IO_STD_1V8},  {"MAX_I2C_SDAT", "AN22", PIN_DIR_INOUT, IO_STD_1V8},
        {"LED[7]", "N30", PIN_DIR_OUTPUT, IO_STD_2V5},         {"EXT_IO", "AC11", PIN_DIR_INOUT, IO_STD_PCIX_3V0},
        {"CPU_RESET_n", "V34", PIN_DIR_INPUT, IO_STD_2V5},     {"SW[7]", "AG6", PIN_DIR_INPUT, IO_STD_PCIX_3V0},
        {"SLIDE_SW[1]", "K7", PIN_DIR_INPUT, IO_STD_2V5},      {"SLIDE_SW[2]", "AK6", PIN_DIR_INPUT, IO_STD_PCIX_3V0},
        {"SEG1_DP", "AL35", PIN_DIR_OUTPUT, IO_STD_2V5},       {"CSENSE_CS_n[1]", "AG15", PIN_DIR_OUTPUT, IO_STD_1V8},
        {"EEP_SDA", "F33", PIN_DIR_INOUT, IO_STD_2V5},         {"SD_DAT[3]", "AU20", PIN_DIR_INOUT, IO_STD_1V8},
        {"ETH_RX_p[0]", "U31", PIN_DIR_INPUT, IO_STD_LVDS},    {"ETH_MDIO[1]", "J5", PIN_DIR_INOUT, IO_STD_2V5},
        {"ETH_INT_n[0]", "B20", PIN_DIR_INPUT, IO_STD_1V8},    {"ETH_INT_n[3]", "AE31", PIN_DIR_INPUT, IO_STD_2V5},
        {"FSM_A[25]", "C22", PIN_DIR_OUTPUT, IO_STD_2V5},      {"FLASH_CE_n", "F23", PIN_DIR_OUTPUT, IO_STD_2V5},
        {"OTG_D[27]", "G13", PIN_DIR_INOUT, IO_STD_1V8},       {"OTG_WE_n", "AR22", PIN_DIR_OUTPUT, IO_STD_1V8},
    };
    // SCOPED_TRACE names the pin in any failure, because one loop checks all the pins.
    for (const auto& p : pins) {
        SCOPED_TRACE(p.pin);
        const TPin& pin = PinNamed(board, p.pin);
        EXPECT_EQ(pin.GetLocation(), p.location);
        EXPECT_EQ(pin.GetDirection(), p.direction);
        EXPECT_EQ(pin.GetIOStandard(), p.ioStd);
    }
    // These two clock pins are checked only for their clock attributes: the period of one and the
    // clock value of the other.
    EXPECT_EQ(PinNamed(board, "OSC_50_BANK4").GetClockPeriod(), 20);
    EXPECT_EQ(PinNamed(board, "GCLKIN").GetClock(), 0);
}

// Each case starts from Bare(), so its summary shows only the groups that its few flags produce.
TEST_F(FennoralX1Board, GroupsThatDependOnOtherFlags)
{
    const struct {
        const char* what;
        void (*set)(FENNORAL_X1_CONFIG&);
        const char* summary;
    } cases[] = {
        {"PLL without clock and buttons keeps its clock and reset",
         [](FENNORAL_X1_CONFIG& c) { c.bExtPLL = 1; }, "CLOCK 1, External PLL 2, CPU_RESET_n 1"},
        {"PLL with buttons", [](FENNORAL_X1_CONFIG& c) { c.bExtPLL = c.bButton = 1; },
         "CLOCK 1, External PLL 2, BUTTON x 4, EXT_IO and CPU_RESET_n 6"},
        {"SSRAM without flash: 20 address lines", [](FENNORAL_X1_CONFIG& c) { c.bSSRAM = 1; },
         "Flash and SRAM Address/Data Share Bus 36, SSRAM Control 8"},
        {"flash: 25 address lines", [](FENNORAL_X1_CONFIG& c) { c.bFlash = 1; },
         "Flash and SRAM Address/Data Share Bus 41, Flash Control 7"},
        {"SMA and PCIe", [](FENNORAL_X1_CONFIG& c) { c.bSma = c.bPCIe = 1; }, "SMA 3, PCIe x 8 21"},
        {"two SATA ports", [](FENNORAL_X1_CONFIG& c) { c.bSata_1 = c.bSata_3 = 1; }, "SATA 5"},
        {"both memory modules", [](FENNORAL_X1_CONFIG& c) { c.bDDR2_0 = c.bDDR2_1 = 1; },
         "DDR2 SODIMM 124, DDR2 SODIMM_0 RUP/RDN 2, DDR2 SODIMM 124, DDR2 SODIMM_1 RUP/RDN 2"},
        {"nothing", [](FENNORAL_X1_CONFIG&) {}, ""},
    };
    // Each case gets a fresh record and a fresh board, so no group carries over from the previous
    // case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FENNORAL_X1_CONFIG config = Bare();
        c.set(config);
        TMainBoard board;
        BuildFennoralX1Board(&board, config);
        EXPECT_EQ(Summary(board), c.summary);
    }

    // Rebuilt separately to inspect the SATA connector itself rather than its summary.
    FENNORAL_X1_CONFIG config = Bare();
    config.bSata_1 = config.bSata_3 = 1;
    TMainBoard board;
    BuildFennoralX1Board(&board, config);
    // With only the SATA flags set, SATA is the sole group, so it sits at index 0.
    const TConnector* sata = board.GetConnector(0);
    const char* const order[] = {"SATA_HOST_RX_p[1]", "SATA_HOST_TX_p[1]", "SATA_DEVICE_RX_p[1]",
                                 "SATA_DEVICE_TX_p[1]", "SATA_REFCLK_p"};
    // These five names account for the whole "SATA 5" group, in this order, and all use
    // IO_STD_PCML_1V4.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(sata->GetPin(i)->GetName(), order[i]);
        EXPECT_EQ(sata->GetPin(i)->GetIOStandard(), IO_STD_PCML_1V4);
    }
    EXPECT_EQ(sata->GetPin(4)->GetLocation(), "AN2");
}

// The DDR2 module comes first, then its RUP/RDN pair, then GPIO, then HSMC-A and HSMC-B. That
// order fixes the connector indexes used below.
TEST_F(FennoralX1Board, MastersOfTheExpansionConnectors)
{
    FENNORAL_X1_CONFIG config = Bare();
    config.bDDR2_1 = 1;
    // Giving the 80-pin card to both headers yields a single GPIO_0_1 connector in the summary.
    config.nGpioDaughterId[GPIO_0] = config.nGpioDaughterId[GPIO_1] = DAUGHTER_BIRROCK_GPIO;  // 80 pins
    config.nHSMCDaughterId[0] = DAUGHTER_HSMC_DEFAULT_XCVR;
    config.nHSMCDaughterId[1] = DAUGHTER_DVI;
    TMainBoard board;
    BuildFennoralX1Board(&board, config);
    EXPECT_EQ(Summary(board), "DDR2 SODIMM 124, DDR2 SODIMM_1 RUP/RDN 2, GPIO_0_1 72, HSMC-A 99, HSMC-B 114, "
                              "HSMC I2C 2");

    // GetPinCount reports all 200 positions, while the summary lists 124 pins for this group.
    const TConnector* ddr2 = board.GetConnector(0);
    EXPECT_EQ(ddr2->GetDescription(), "DDR2 SODIMM_1");
    EXPECT_EQ(ddr2->GetConnectorId(), MASTER_DDR2_SODIMM_1);
    EXPECT_EQ(ddr2->GetType(), CONNECTOR_DDR2_SODIMM);
    EXPECT_EQ(ddr2->GetPinCount(), 200);
    EXPECT_EQ(ddr2->GetPin(3)->GetLocation(), "J12");
    EXPECT_EQ(ddr2->GetPin(199)->GetLocation(), "B19");
    EXPECT_EQ(PinNamed(board, "M2_DDR2_oct_rdn").GetLocation(), "N14");

    // Index 1 is the RUP/RDN pair, so GPIO is at index 2.
    const TConnector* gpio = board.GetConnector(2);
    EXPECT_EQ(gpio->GetConnectorId(), MASTER_GPIO_0_1);
    // Index 40 holds GPIO-1's first position, so GPIO-0 takes indexes 0 to 39 of the merged
    // connector.
    EXPECT_EQ(gpio->GetPin(40)->GetLocation(), "AW5");  // GPIO-1's first position

    for (int i : {0, 1}) {
        // The two HSMC connectors follow at indexes 3 and 4.
        const TConnector* hsmc = board.GetConnector(3 + i);
        SCOPED_TRACE(hsmc->GetName());
        EXPECT_EQ(hsmc->GetDescription(),
                  std::string(i ? "HSMC-B" : "HSMC-A") + " connect to " + BoardName(config.nHSMCDaughterId[i]));
        EXPECT_EQ(hsmc->GetConnectorId(), MASTER_HSMC + i);
        EXPECT_EQ(hsmc->GetPinCount(), 160);
        // Positions are 1-based and the index is position - 1. Empty positions return null and are
        // skipped.
        for (int position = 1; position <= 160; ++position) {
            const TPin* pin = hsmc->GetPin(position - 1);
            if (!pin)
                continue;
            // Only positions 40, 96 and 98 are inputs; every other assigned pin leaves its
            // direction to the card.
            const bool input = position == 40 || position == 96 || position == 98;
            EXPECT_EQ(pin->GetDirection(), input ? PIN_DIR_INPUT : PIN_DIR_SLOT) << position;
            EXPECT_EQ(pin->GetIOStandard(), IO_STD_SLOT);
        }
        // Positions 33 and 34 have no pin.
        EXPECT_EQ(hsmc->GetPin(32), nullptr);
        EXPECT_EQ(hsmc->GetPin(33), nullptr);
    }
    EXPECT_EQ(board.GetConnector(3)->GetPin(37)->GetLocation(), "F30");
    EXPECT_EQ(board.GetConnector(4)->GetPin(0)->GetLocation(), "B4");
    EXPECT_EQ(PinNamed(board, "HSMC_SDA").GetLocation(), "M19");

    // The same board object is built again. The new summary holds only the new record's groups.
    config.nGpioDaughterId[GPIO_0] = DAUGHTER_GPIO_DEFAULT;
    // Zero means no card. GPIO_0 with the default card gives "GPIO_0 36", and with no HSMC card
    // the HSMC I2C pair is left out.
    config.nGpioDaughterId[GPIO_1] = 0;
    config.nHSMCDaughterId[0] = config.nHSMCDaughterId[1] = 0;
    BuildFennoralX1Board(&board, config);
    EXPECT_EQ(Summary(board), "DDR2 SODIMM 124, DDR2 SODIMM_1 RUP/RDN 2, GPIO_0 36");
}

TEST_F(FennoralX1Board, DeviceByBoardTypeAndRecordsItRefuses)
{
    FENNORAL_X1_CONFIG config = Defaults();
    TMainBoard first, second;
    BuildFennoralX1Board(&first, config);
    // BoardType 1 selects the larger device but leaves every group unchanged.
    config.BoardType = 1;
    BuildFennoralX1Board(&second, config);
    EXPECT_EQ(second.GetDevice(), "EP4SGX530KH40C2");
    EXPECT_EQ(Summary(second), Summary(first));

    const struct {
        const char* what;
        void (*set)(FENNORAL_X1_CONFIG&);
    } refused[] = {
        {"board type 2", [](FENNORAL_X1_CONFIG& c) { c.BoardType = 2; }},
        {"bMax2", [](FENNORAL_X1_CONFIG& c) { c.bMax2 = 1; }},
        {"another board", [](FENNORAL_X1_CONFIG& c) { c.BoardId = MAINBOARD_USKOVAL; }},
        {"another size", [](FENNORAL_X1_CONFIG& c) { c.Size = 683; }},
        {"80-pin card on GPIO-0 alone",
         [](FENNORAL_X1_CONFIG& c) { c.nGpioDaughterId[GPIO_0] = DAUGHTER_BIRROCK_GPIO; }},
    };
    // Each refused case changes one field of the defaults, so that field alone causes the throw.
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        FENNORAL_X1_CONFIG bad = Defaults();
        r.set(bad);
        TMainBoard other;
        EXPECT_THROW(BuildFennoralX1Board(&other, bad), AssertionFailure);
    }
}
