// Board-specific lines of the settings file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "generator/core/MainBoard.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"
#include "tests/support/HandBuiltBoards.h"

namespace {
const std::string kNceo =
    "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n";
// The same line without its closing "\r\n"; boards 2, 3 and 4 are expected to end their text this
// way.
const std::string kNceoOpen = kNceo.substr(0, kNceo.size() - 2);
const std::string kBanner = "#============================================================\r\n";

std::string IoStd(const std::string& v)
{
    return "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"" + v + "\"\r\n";
}

std::string Reserve(const std::string& x)
{
    return "set_global_assignment -name RESERVE_" + x + "_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n";
}

std::string Toggle(const std::string& x)
{
    return "set_instance_assignment -name IO_MAXIMUM_TOGGLE_RATE \"0 MHz\" -to " + x + "\r\n";
}

// The search resumes one past the start of each match, so overlapping matches count: "aa" occurs
// twice in "aaa".
size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        n++;
    return n;
}

// The unused pin at K22 has PIN_DIR_NONE, so it must never trigger a location rule: board 1 adds
// its line only once K22 belongs to a used pin. Seeding text with "old" shows that
// GetGlobalAssignments replaces the text rather than appending to it.
std::string Lines(uint8_t BoardId, const char* UsedLocation)
{
    TMainBoard board;
    board.m_BoardId = BoardId;
    AddConnector(board, "G", "", CONNECTOR_NONE, {{"UNUSED_AT_K22", "K22", PIN_DIR_NONE}});
    if (UsedLocation)
        AddConnector(board, "U", "", CONNECTOR_NONE, {{"USED", UsedLocation, PIN_DIR_INPUT}});
    std::string text = "old";
    board.GetGlobalAssignments(text);
    return text;
}
}  // namespace

TEST(SettingsLines, EveryBoardOfTheTable)
{
    // A fixed block of twelve toggle-rate lines, framed by a blank line and a banner pair and
    // ended by a blank line, expected for board 25 regardless of pins.
    const std::string querrithToggles = [] {
        std::string t = "\r\n" + kBanner + "# Toggle 0 MHz \r\n" + kBanner;
        for (const char* pin : {"MIPI_I2C_SCL", "MIPI_I2C_SDA", "MIPI_RESET_n", "MIPI_WP", "NET_RESET_n", "NET_TX_EN",
                                "NET_RX_ER", "NET_CRS", "NET_RX_DV", "NET_MDC", "NET_COL", "NET_MDIO"})
            t += Toggle(pin);
        return t + "\r\n";
    }();
    // Each case gives a board id, the location of the one used pin (or none) and the exact
    // expected text. Board 4 reacts to AD25 but not AD26. Board 10 reacts differently to F16 and
    // C1. Board 50 gives a different line for each of D1, H3 and E18, and nothing without a used
    // pin.
    struct Case { uint8_t id; const char* used; std::string expected; } cases[] = {
        {1, nullptr, ""}, {1, "K22", kNceo}, {2, "w20", kNceoOpen}, {3, "AE24", kNceoOpen}, {4, "AD25", kNceoOpen},
        {4, "AD26", ""}, {5, nullptr, IoStd("3.3-V LVTTL")}, {5, "P28", IoStd("3.3-V LVTTL") + kNceo},
        {8, nullptr, IoStd("2.5 V") + "set_location_assignment PIN_AF25 -to termination_blk0~_rup_pad\r\n"
                                      "set_location_assignment PIN_AG25 -to termination_blk0~_rdn_pad\r\n"},
        {9, nullptr, IoStd("1.5 V")}, {10, "F16", kNceo},
        {10, "C1", Reserve("FLASH_NCE") + Reserve("DATA0") + Reserve("DATA1") + Reserve("DCLK")},
        {11, "P28", kNceo}, {12, nullptr, IoStd("2.5 V")}, {19, nullptr, ""},
        {19, "P9", "\r\n" + kBanner + "# Transceiver \r\n" + kBanner +
                       "set_instance_assignment -name XCVR_REFCLK_PIN_TERMINATION DC_COUPLING_INTERNAL_100_OHMS -to "
                       "HSMC_REF_CLK_p\r\n\r\n"},
        {25, nullptr, querrithToggles}, {50, "D1", Reserve("DATA1")}, {50, "H3", Reserve("DATA0")},
        {50, "E18", kNceo}, {50, nullptr, ""},
        {100, nullptr, "set_global_assignment -name MIN_CORE_JUNCTION_TEMP 0\r\n"
                       "set_global_assignment -name MAX_CORE_JUNCTION_TEMP 85\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.id, c.used), c.expected) << "board " << int(c.id) << " at " << (c.used ? c.used : "-");
    // These ids produce no board-specific lines even when the pin at K22 is used.
    for (uint8_t id : {6, 7, 13, 15, 16, 18, 20, 21, 22, 23, 24, 26})
        EXPECT_EQ(Lines(id, "K22"), "") << "board " << int(id);

    SetAssertionThrows(true);
    ScopedDialogScript dialogs;
    // Ids outside the table hit an assertion. Recording the dialogs keeps its message box from
    // waiting on a user.
    for (uint8_t id : {0, 17, 27, 101})
        EXPECT_THROW(Lines(id, nullptr), AssertionFailure) << "board " << int(id);
    SetAssertionThrows(false);
}

TEST(SettingsLines, YarnoltWithTheLvdsCard)
{
    TMainBoard board;
    board.m_BoardId = MAINBOARD_YARNOLT;
    YARNOLT_CONFIG& config = board.m_YarnoltConfig;
    // Default configuration with no used pins yields no lines.
    std::string text;
    board.GetGlobalAssignments(text);
    EXPECT_EQ(text, "");

    AddConnector(board, "G", "", CONNECTOR_NONE, {{"X", "AE7", PIN_DIR_OUTPUT}});
    config.bFlash = 1;
    config.nHSMCDaughterId = 2;  // not the LVDS card: no toggle lines
    board.GetGlobalAssignments(text);
    EXPECT_EQ(text, kNceo + "set_instance_assignment -name VIRTUAL_PIN ON -to FS_ADDR[0]\r\n");

    config.nHSMCDaughterId = 4;
    config.bButton = config.bSwitch = config.bLED = config.bSeg7 = config.bLCD = config.bAccelerometer = 1;
    config.bPCIeSoftIP = 1;
    board.GetGlobalAssignments(text);
    // One toggle line per bit: 4 keys, 18 switches, 9 green and 18 red LEDs. The LED names carry a
    // leading space, so the patterns search with two spaces after "-to".
    EXPECT_EQ(Count(text, "-to KEY["), 4u);
    EXPECT_EQ(Count(text, "-to SW["), 18u);
    EXPECT_EQ(Count(text, "-to  LEDG["), 9u);
    EXPECT_EQ(Count(text, "-to  LEDR["), 18u);
    EXPECT_NE(text.find(kBanner + "# When Yarnolt HSMC is configued as LVDS, configure the following pins to avoid "
                                  "compile error.\r\n" + kBanner + Toggle("KEY[0]")),
              std::string::npos);
    EXPECT_NE(text.find(Toggle("SW[17]") + Toggle(" LEDG[0]")), std::string::npos);
    const std::string tail = Toggle(" LEDR[17]") + Toggle("HEX2[3]") + Toggle("LCD_ON") + Toggle("G_SENSOR_INT1") +
                             Toggle("PCIE_WAKE_N") + Toggle("HSMC_D[1]") + Toggle("HSMC_D[3]") + Toggle("FAN_CTRL");
    // Comparing the exact tail fixes the order of the last lines, from the final red LED through
    // FAN_CTRL.
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);

    // The prefix replaces "HSMC_" in the HSMC pin names. Clearing the device flags shows that
    // these last lines do not depend on them.
    std::strcpy(config.szHSMCPrefixName, "P_");
    config.bButton = config.bSwitch = config.bLED = config.bSeg7 = config.bLCD = config.bAccelerometer = 0;
    config.bPCIeSoftIP = 0;
    board.GetGlobalAssignments(text);
    const std::string prefixed = Toggle("P_D[1]") + Toggle("P_D[3]") + Toggle("FAN_CTRL");
    EXPECT_EQ(text.substr(text.size() - prefixed.size()), prefixed);
}
