// Board-specific lines of the settings file.
#include <cstring>
#include <string>

#include "generator/core/MainBoard.h"
#include "platform/base/Assert.h"
#include "platform/base/Format.h"

namespace {
const std::string kBanner = "#" + std::string(60, '=') + "\r\n";
const char* const kNceo =
    "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n";
// The text that follows in the settings file begins with "\r\n", which ends
// this line.
const char* const kNceoWithoutLineEnd =
    "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"";

std::string IoStandard(const char* Value)
{
    return Format("set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"%s\"\r\n", Value);
}

std::string Reserve(const char* Pin)
{
    return Format("set_global_assignment -name RESERVE_%s_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n", Pin);
}

std::string ToggleRate(const std::string& Target)
{
    return "set_instance_assignment -name IO_MAXIMUM_TOGGLE_RATE \"0 MHz\" -to " + Target + "\r\n";
}
}  // namespace

void TMainBoard::GetGlobalAssignments(std::string& Text)
{
    Text.clear();
    switch (m_BoardId) {
    case MAINBOARD_KELMORA:
        if (IsPinLocationUsed("K22"))
            Text += kNceo;
        break;
    case MAINBOARD_VOSTREL:
        if (IsPinLocationUsed("W20"))
            Text += kNceoWithoutLineEnd;
        break;
    case MAINBOARD_PALLIVAN:
        if (IsPinLocationUsed("AE24"))
            Text += kNceoWithoutLineEnd;
        break;
    case MAINBOARD_ORMISK:
        if (IsPinLocationUsed("AD25"))
            Text += kNceoWithoutLineEnd;
        break;
    case MAINBOARD_HALVENOR:
        Text += IoStandard("3.3-V LVTTL");
        if (IsPinLocationUsed("P28"))
            Text += kNceo;
        break;
    case MAINBOARD_FENNORAL_X1:
        Text += IoStandard("2.5 V");
        Text += "set_location_assignment PIN_AF25 -to termination_blk0~_rup_pad\r\n";
        Text += "set_location_assignment PIN_AG25 -to termination_blk0~_rdn_pad\r\n";
        break;
    case MAINBOARD_GILVARRA:
        Text += IoStandard("1.5 V");
        break;
    case MAINBOARD_LURVETTA:
        if (IsPinLocationUsed("F16"))
            Text += kNceo;
        if (IsPinLocationUsed("C1"))
            Text += Reserve("FLASH_NCE") + Reserve("DATA0") + Reserve("DATA1") + Reserve("DCLK");
        break;
    case MAINBOARD_MUSKAREL:
        if (IsPinLocationUsed("P28"))
            Text += kNceo;
        break;
    case MAINBOARD_USKOVAL:
        Text += IoStandard("2.5 V");
        break;
    case MAINBOARD_YARNOLT:
        GlobalAssignmentsYarnolt(Text);
        break;
    case MAINBOARD_PENVARRA:
        if (IsPinLocationUsed("P9"))
            Text += "\r\n" + kBanner + "# Transceiver \r\n" + kBanner +
                    "set_instance_assignment -name XCVR_REFCLK_PIN_TERMINATION DC_COUPLING_INTERNAL_100_OHMS -to "
                    "HSMC_REF_CLK_p\r\n"
                    "\r\n";
        break;
    case MAINBOARD_QUERRITH:
        Text += "\r\n" + kBanner + "# Toggle 0 MHz \r\n" + kBanner;
        for (const char* Pin : {"MIPI_I2C_SCL", "MIPI_I2C_SDA", "MIPI_RESET_n", "MIPI_WP", "NET_RESET_n", "NET_TX_EN",
                                "NET_RX_ER", "NET_CRS", "NET_RX_DV", "NET_MDC", "NET_COL", "NET_MDIO"})
            Text += ToggleRate(Pin);
        Text += "\r\n";
        break;
    case MAINBOARD_SORVILAN:
        if (IsPinLocationUsed("D1"))
            Text += Reserve("DATA1");
        if (IsPinLocationUsed("H3"))
            Text += Reserve("DATA0");
        if (IsPinLocationUsed("E18"))
            Text += kNceo;
        break;
    case MAINBOARD_NEVILOT:
        Text += "set_global_assignment -name MIN_CORE_JUNCTION_TEMP 0\r\n";
        Text += "set_global_assignment -name MAX_CORE_JUNCTION_TEMP 85\r\n";
        break;
    case MAINBOARD_BRUNIQA:
    case MAINBOARD_FENNORAL_X2:
    case MAINBOARD_ZORLITH:
    case MAINBOARD_OBRISCA:
    case MAINBOARD_HESPERAK:
    case MAINBOARD_ILVENOR:
    case MAINBOARD_RALVESK:
    case MAINBOARD_ONQUEREL:
    case MAINBOARD_FELUVRA:
    case MAINBOARD_AMBRIVEL:
    case MAINBOARD_TRESSOLIN:
    case MAINBOARD_YSELMAR:  // its settings need no board-specific lines
        break;
    default:  // board 17 and ids of no board
        ASSERT_ALWAYS(0);
    }
}

void TMainBoard::GlobalAssignmentsYarnolt(std::string& Text)
{
    const YARNOLT_CONFIG& Config = m_YarnoltConfig;
    if (IsPinLocationUsed("AE7"))
        Text += kNceo;
    if (Config.bFlash)
        Text += "set_instance_assignment -name VIRTUAL_PIN ON -to FS_ADDR[0]\r\n";
    if (Config.nHSMCDaughterId != 4)  // the HSMC LVDS card
        return;
    Text += kBanner +
            "# When Yarnolt HSMC is configued as LVDS, configure the following pins to avoid compile error.\r\n" +
            kBanner;
    if (Config.bButton)
        for (int i = 0; i <= 3; i++)
            Text += ToggleRate(Format("KEY[%d]", i));
    if (Config.bSwitch)
        for (int i = 0; i <= 17; i++)
            Text += ToggleRate(Format("SW[%d]", i));
    if (Config.bLED) {
        for (int i = 0; i <= 8; i++)
            Text += ToggleRate(Format(" LEDG[%d]", i));
        for (int i = 0; i <= 17; i++)
            Text += ToggleRate(Format(" LEDR[%d]", i));
    }
    if (Config.bSeg7)
        Text += ToggleRate("HEX2[3]");
    if (Config.bLCD)
        Text += ToggleRate("LCD_ON");
    if (Config.bAccelerometer)
        Text += ToggleRate("G_SENSOR_INT1");
    if (Config.bPCIeHardIP || Config.bPCIeSoftIP)
        Text += ToggleRate("PCIE_WAKE_N");
    const std::string Prefix(Config.szHSMCPrefixName, strnlen(Config.szHSMCPrefixName, sizeof Config.szHSMCPrefixName));
    const std::string Base = Prefix.empty() ? std::string("HSMC_") : Prefix;
    Text += ToggleRate(Base + "D[1]");
    Text += ToggleRate(Base + "D[3]");
    Text += ToggleRate("FAN_CTRL");
}
