/*
 * Builds Uskoval boards from configuration records and checks the resulting groups, pins and
 * master connectors. A bare record with no component or card is the base, the page's component
 * flags are layered on it for the defaults, and Built reduces a build to the summary string of its
 * groups. Table-driven cases each start from a fresh bare record and change a few fields, so each
 * summary shows which fields bring which groups, including cases where one flag changes what
 * another adds. Further tests cover bank standards that follow the HSMC cards, HSMC masters and
 * their positions, the DDR3 socket and GPIO headers, and records the build rejects by throwing
 * AssertionFailure.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "generator/boards/stratix4/CONFIG_USKOVAL.h"
#include "generator/core/DaughterBoard.h"
#include "tests/generator/boards/stratix4/ConnectorSummary.h"

namespace {
// A record with no component flag and no card.
USKOVAL_CONFIG Bare()
{
    USKOVAL_CONFIG c{};
    c.BoardId = MAINBOARD_USKOVAL;
    c.Size = sizeof c;
    std::strcpy(c.szProjectName, "USKOVAL");
    // The three external PLL rows are 4 in every record built from Bare, so no case differs in
    // them.
    c.nExtPllRow[0] = c.nExtPllRow[1] = c.nExtPllRow[2] = 4;
    return c;
}

USKOVAL_CONFIG Defaults()
{
    USKOVAL_CONFIG c = Bare();
    // Eight component flags on top of Bare; the PLL, SMA, PCIe, DDR3 and card fields stay zero.
    for (uint8_t* flag : {&c.bOSC, &c.bLED, &c.bButton, &c.bSwitch, &c.bTemp, &c.bFan, &c.bSSRAM, &c.bFlash})
        *flag = 1;
    return c;
}

std::string Built(const USKOVAL_CONFIG& c)
{
    TMainBoard board;
    BuildUskovalBoard(&board, c);
    return Summary(board);
}

using UskovalBoard = DefinitionTest;
}  // namespace

TEST_F(UskovalBoard, DefaultsAndFlagsThatChangeOtherGroups)
{
    TMainBoard board;
    const USKOVAL_CONFIG defaults = Defaults();
    BuildUskovalBoard(&board, defaults);
    EXPECT_EQ(Summary(board), "CLOCK 5, Loop 4, LED x 4 4, BUTTON x 4 4, SWITCH x 4 4, Temperature 4, Fan 1, "
                              "Flash and SRAM Address/Data/OE/WM Share Bus 59, Flash Control 6, SSRAM Control 9");
    EXPECT_EQ(board.GetDevice(), "EP4SGX230KF40C2");
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_USKOVAL);
    // The board keeps an exact byte copy of the record it was built from.
    EXPECT_EQ(std::memcmp(&board.m_UskovalConfig, &defaults, sizeof defaults), 0);
    EXPECT_EQ(PinNamed(board, "OSC_50_BANK8").GetClockPeriod(), 20);
    EXPECT_EQ(PinNamed(board, "FSM_WE_n").GetLocation(), "AL16");
    EXPECT_EQ(PinNamed(board, "FLASH_WP_n").GetIOStandard(), IO_STD_1V5);
    EXPECT_EQ(PinNamed(board, "FLASH_CE_n").GetIOStandard(), IO_STD_PCIX_3V0);
    EXPECT_EQ(PinNamed(board, "SSRAM_BE_n[3]").GetLocation(), "AU16");

    // Each case applies its change to a fresh Bare record, so Loop 4, present even when nothing is
    // set, is the only group they share. With SSRAM alone the shared bus has 54 pins against 59 in
    // the defaults, so the flash adds 5 to that group.
    const struct {
        const char* what;
        void (*set)(USKOVAL_CONFIG&);
        const char* summary;
    } cases[] = {
        {"nothing: the loop alone", [](USKOVAL_CONFIG&) {}, "Loop 4"},
        {"PLL without the clock group", [](USKOVAL_CONFIG& c) { c.bExtPLL = 1; },
         "CLOCK 1, Loop 4, MAX2 2, Programming PLL 3"},
        {"SSRAM without flash", [](USKOVAL_CONFIG& c) { c.bSSRAM = 1; },
         "Loop 4, Flash and SRAM Address/Data/OE/WM Share Bus 54, SSRAM Control 9"},
        {"SMA, second PCIe port and DDR3", [](USKOVAL_CONFIG& c) { c.bSma = c.bPCIe1 = c.bDDR3 = 1; },
         "Loop 4, SMA 4, PCIe1 4-Lane Downstream 11, DDR3 SODIMM 124, "
         "OCT RUP/RDN for Altera DDR3 UniPHY Controller 2"},
        {"HSMC-C as GPIO keeps its I2C group for a card left on it",
         [](USKOVAL_CONFIG& c) {
             // With HSMC-C switched to GPIO, its card yields no HSMC-C master, but the A/B/C I2C
             // group stays.
             c.bHsmcCAsGpio = 1;
             c.nHSMCDaughterId[2] = DAUGHTER_DVI;
         },
         "Loop 4, HSMC A/B/C I2C 2"},
        {"HSMC-C as HSMC", [](USKOVAL_CONFIG& c) { c.nHSMCDaughterId[2] = DAUGHTER_DVI; },
         "Loop 4, HSMC-C 82, HSMC A/B/C I2C 2"},
        {"HSMC-E alone", [](USKOVAL_CONFIG& c) { c.nHSMCDaughterId[4] = DAUGHTER_HSMC_DEFAULT_XCVR; },
         "Loop 4, HSMC-E 114"},
        {"HSMC-E alone with HSMC-C as GPIO",
         [](USKOVAL_CONFIG& c) {
             c.nHSMCDaughterId[4] = DAUGHTER_HSMC_DEFAULT_XCVR;
             c.bHsmcCAsGpio = 1;
         },
         "Loop 4, HSMC-E 114, HSMC D/E/F I2C 2"},
        {"the 80-pin card on both headers",
         [](USKOVAL_CONFIG& c) {
             // An 80-pin card on both headers becomes one GPIO_0_1 group of 72, twice the 36 of a
             // single header.
             c.bHsmcCAsGpio = 1;
             c.nGpioDaughterId[0] = c.nGpioDaughterId[1] = DAUGHTER_BIRROCK_GPIO;
         },
         "Loop 4, GPIO_0_1 72"},
        {"two GPIO cards",
         [](USKOVAL_CONFIG& c) {
             c.bHsmcCAsGpio = 1;
             c.nGpioDaughterId[0] = DAUGHTER_GPIO_DEFAULT;
             c.nGpioDaughterId[1] = DAUGHTER_FERRISK;
         },
         "Loop 4, GPIO_0 36, GPIO_1 36"},
        {"GPIO cards while HSMC-C is HSMC", [](USKOVAL_CONFIG& c) { c.nGpioDaughterId[0] = DAUGHTER_GPIO_DEFAULT; },
         "Loop 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        USKOVAL_CONFIG config = Bare();
        c.set(config);
        EXPECT_EQ(Built(config), c.summary);
    }

    USKOVAL_CONFIG pll = Bare();
    pll.bExtPLL = 1;
    BuildUskovalBoard(&board, pll);
    // With no card on any port, bank 1's clock is at 2.5 V, the standard an empty port gives in
    // the next test.
    EXPECT_EQ(PinNamed(board, "OSC_50_BANK1").GetIOStandard(), IO_STD_2V5);
    EXPECT_EQ(PinNamed(board, "MAX2_I2C_SDA").GetIOStandard(), IO_STD_1V5);
    EXPECT_EQ(PinNamed(board, "PGM_GXB_CLK_p1").GetIOStandard(), IO_STD_PCML_1V4);
}

// The signals in the banks of HSMC-A, -B, -D and -F take the standard of the
// card on that port.
TEST_F(UskovalBoard, BankStandardsFollowTheCards)
{
    // Ports are indices into nHSMCDaughterId, 0 for A up to 5 for F; card 0 means no card, which
    // gives 2.5 V.
    const struct {
        int port;
        uint8_t card;
        uint8_t ioStd;
        // Shorter lists leave the remaining entries of the six null, and the loop skips them.
        const char* pins[6];
    } cases[] = {
        {5, DAUGHTER_HSMC_DEFAULT_1V5, IO_STD_1V5,
         {"OSC_50_BANK3", "OSC_50_BANK4", "SMA_CLKIN", "SMA_CLKOUT", "SW[0]", "SW[1]"}},
        {5, 0, IO_STD_2V5, {"OSC_50_BANK3", "SMA_CLKOUT", "SW[1]"}},
        {1, DAUGHTER_HSMC_DEFAULT_3V0, IO_STD_PCIX_3V0, {"TEMP_SMCLK", "TEMP_OVERT_n", "HSMC_ABC_SCL", "HSMC_ABC_SDA"}},
        {0, DAUGHTER_HSMC_DEFAULT_1V8_XCVR, IO_STD_1V8, {"SW[2]", "SW[3]", "PCIE0_PERST_n", "PCIE1_WAKE_n"}},
        {3, DAUGHTER_HSMC_DEFAULT_3V3, IO_STD_3V3_LVTTL, {"OSC_50_BANK1"}},
    };
    for (const auto& c : cases) {
        // The trace number packs port and card, so port 5 with card 0 shows as 500.
        SCOPED_TRACE(c.port * 100 + c.card);
        USKOVAL_CONFIG config = Defaults();
        // SMA and both PCIe ports are ticked so that their pins exist for the bank checks.
        config.bSma = config.bPCIe0 = config.bPCIe1 = 1;
        config.nHSMCDaughterId[c.port] = c.card;
        EXPECT_EQ(HsmcPortIoStandard(config, c.port), c.ioStd);
        TMainBoard board;
        BuildUskovalBoard(&board, config);
        for (const char* pin : c.pins) {
            if (pin) {
                EXPECT_EQ(PinNamed(board, pin).GetIOStandard(), c.ioStd) << pin;
            }
        }
        // The banks without a port stay at 1.5 V; the fixed standards stay.
        EXPECT_EQ(PinNamed(board, "OSC_50_BANK7").GetIOStandard(), IO_STD_1V5);
        EXPECT_EQ(PinNamed(board, "LED[0]").GetIOStandard(), IO_STD_1V5);
        EXPECT_EQ(PinNamed(board, "SMA_CLKOUT_p").GetIOStandard(), IO_STD_LVDS);
        EXPECT_EQ(PinNamed(board, "PCIE0_REFCLK_p").GetIOStandard(), 35);
    }
}

TEST_F(UskovalBoard, HsmcMastersInPortOrder)
{
    USKOVAL_CONFIG config = Bare();
    config.nHSMCDaughterId[1] = DAUGHTER_HSMC_DEFAULT;
    config.nHSMCDaughterId[3] = DAUGHTER_DVI;
    config.nHSMCDaughterId[4] = DAUGHTER_HSMC_DEFAULT_XCVR;
    TMainBoard board;
    BuildUskovalBoard(&board, config);
    // Masters follow port order B, D, E after the loop group, and the I2C groups for A/B/C and
    // D/E/F come last, one for each triple that holds a card.
    EXPECT_EQ(Summary(board), "Loop 4, HSMC-B 82, HSMC-D 82, HSMC-E 114, HSMC A/B/C I2C 2, HSMC D/E/F I2C 2");
    const TConnector* b = board.GetConnector(1);
    EXPECT_EQ(b->GetConnectorId(), MASTER_HSMC + 1);
    EXPECT_EQ(b->GetDescription(), "HSMC-B connect to " + BoardName(DAUGHTER_HSMC_DEFAULT));
    // Port D's master is the third connector but carries HSMC base + 3, its port index.
    EXPECT_EQ(board.GetConnector(2)->GetConnectorId(), MASTER_HSMC + 3);
    // The page's renames find the masters by their order among the HSMC
    // connectors.
    EXPECT_EQ(board.GetHsmcPin(0, 39), b->GetPin(38));
    EXPECT_EQ(board.GetHsmcPin(1, 39)->GetLocation(), "P19");
    // Positions: 1-32 on the transceiver ports only, then 39-40 and the groups
    // of four with two empty positions after each.
    const TConnector* e = board.GetConnector(3);
    // Port E is a transceiver port: positions 33 to 38 are empty, 39 to 44 hold pins, 45 and 46
    // are empty before 47; port B has nothing at position 1.
    const struct {
        const TConnector* port;
        int position;
        const char* location;  // null: empty
    } positions[] = {
        {e, 1, "B36"},      {e, 32, "AE39"}, {e, 33, nullptr}, {e, 38, nullptr}, {e, 39, "C12"},
        {e, 41, "V12"},     {e, 44, "W7"},   {e, 45, nullptr}, {e, 46, nullptr}, {e, 47, "V10"},
        {e, 158, "AA5"},    {e, 159, nullptr}, {b, 1, nullptr}, {b, 40, "AP15"}, {b, 155, "AH10"},
    };
    for (const auto& p : positions) {
        // Table positions are 1-based; subtracting one gives the pin index.
        const TPin* pin = p.port->GetPin(p.position - 1);
        if (!p.location) {
            EXPECT_EQ(pin, nullptr) << p.position;
        } else {
            ASSERT_NE(pin, nullptr) << p.position;
            EXPECT_EQ(pin->GetLocation(), p.location) << p.position;
            EXPECT_EQ(pin->GetDirection(), PIN_DIR_SLOT);
        }
    }
}

TEST_F(UskovalBoard, Ddr3SocketAndGpioHeaders)
{
    USKOVAL_CONFIG config = Bare();
    config.bDDR3 = 1;
    config.bHsmcCAsGpio = 1;
    config.nGpioDaughterId[1] = DAUGHTER_GPIO_DEFAULT;
    TMainBoard board;
    BuildUskovalBoard(&board, config);
    const TConnector* ddr3 = ConnectorNamed(board, "DDR3 SODIMM");
    ASSERT_NE(ddr3, nullptr);
    EXPECT_EQ(ddr3->GetConnectorId(), MASTER_DDR3_SODIMM);
    EXPECT_EQ(ddr3->GetType(), CONNECTOR_DDR3_SODIMM);
    EXPECT_EQ(ddr3->GetPinCount(), 204);
    // Positions 3 and 204, indices 2 and 203, are empty among the socket's 204.
    EXPECT_EQ(ddr3->GetPin(2), nullptr);
    EXPECT_EQ(ddr3->GetPin(3)->GetLocation(), "G17");
    EXPECT_EQ(ddr3->GetPin(73)->GetLocation(), "M16");
    EXPECT_EQ(ddr3->GetPin(201)->GetLocation(), "H19");
    EXPECT_EQ(ddr3->GetPin(203), nullptr);
    EXPECT_EQ(PinNamed(board, "mem_oct_rup").GetIOStandard(), IO_STD_1V5);

    // Only header 1 has a card, so GPIO_1 is the header group that is built.
    const TConnector* gpio = ConnectorNamed(board, "GPIO_1");
    ASSERT_NE(gpio, nullptr);
    EXPECT_EQ(gpio->GetConnectorId(), MASTER_GPIO_1);
    EXPECT_EQ(gpio->GetPin(0)->GetLocation(), "AB27");
    EXPECT_EQ(gpio->GetPin(39)->GetLocation(), "AD29");
}

TEST_F(UskovalBoard, RecordsItRefuses)
{
    // Each refused record starts from Defaults and changes one thing; the build must then throw
    // AssertionFailure.
    const struct {
        const char* what;
        void (*set)(USKOVAL_CONFIG&);
    } refused[] = {
        {"board type 2", [](USKOVAL_CONFIG& c) { c.BoardType = 2; }},
        {"another board", [](USKOVAL_CONFIG& c) { c.BoardId = MAINBOARD_FENNORAL_X1; }},
        {"80-pin card on GPIO-0 alone",
         [](USKOVAL_CONFIG& c) {
             // An 80-pin card on one header alone is refused, while the same card on both headers
             // is accepted in the first test.
             c.bHsmcCAsGpio = 1;
             c.nGpioDaughterId[0] = DAUGHTER_BIRROCK_GPIO;
         }},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        USKOVAL_CONFIG bad = Defaults();
        r.set(bad);
        EXPECT_THROW(Built(bad), AssertionFailure);
    }
    USKOVAL_CONFIG config = Defaults();
    // BoardType 1 is accepted and switches the device from EP4SGX230KF40C2 to EP4SGX530KH40C2,
    // while 2 is refused.
    config.BoardType = 1;
    TMainBoard board;
    BuildUskovalBoard(&board, config);
    EXPECT_EQ(board.GetDevice(), "EP4SGX530KH40C2");
}
