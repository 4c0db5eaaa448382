/*
 * Describes the Querrith board to the generator: one pin table per on-board component, the
 * component rows that both the page and the builder read, the BBB mode field and the board
 * picture. BuildQuerrithBoard checks the record, sets the device data, and adds one connector for
 * each ticked component row in kComponents order. After those it adds the BBB connector when a BBB
 * mode is chosen. The accessor functions hand these same static tables to the page, so a row's
 * flag offset, check box, frames and connector are all defined in one place. A board description
 * registered while the program starts supplies the display name and the board's lines in the
 * settings file.
 */
#include "generator/boards/cyclone5/CONFIG_QUERRITH.h"

#include "generator/boards/BoardPinTable.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/MainBoard.h"
#include "generator/core/SettingsLines.h"
#include "platform/base/Assert.h"

namespace {
// Standards with no named constant are written as their index in the I/O standard list. Rows that
// give no IOStandard take the component row's standard if it has one (kAudio), and otherwise the
// board default passed to AddComponentConnectors (3.3 V LVTTL).
constexpr int k1V2 = 38;             // "1.2 V"
constexpr int k1V5Schmitt = 45;      // "1.5 V Schmitt Trigger"
// Short aliases keep the designated-initializer rows below within line width; they carry the same
// values as the IO_STD_ constants.
constexpr int k1V5 = IO_STD_1V5;
constexpr int k1V8 = IO_STD_1V8;
constexpr int k2V5 = IO_STD_2V5;
constexpr int kSstl = IO_STD_SSTL15_I;
constexpr int kDiff = IO_STD_DIFF_SSTL15_I;

// The positional row fills Signal, Direction, Locations and ClockFrequency in that order. It gives
// no standard, so MAX10_CLK2_50 is built at the 3.3 V default, while the other two clocks are
// built at 2.5 V.
const BoardPinRow kClock[] = {
    {.Signal = "ADC_CLK_10", .Direction = PIN_DIR_INPUT, .Locations = "M9", .ClockFrequency = "10.0 MHz",
     .IOStandard = k2V5},
    {.Signal = "MAX10_CLK1_50", .Direction = PIN_DIR_INPUT, .Locations = "M8", .ClockFrequency = "50.0 MHz",
     .IOStandard = k2V5},
    {"MAX10_CLK2_50", PIN_DIR_INPUT, "P11", "50.0 MHz"},
};

// The keys, like the switches in kSwitch, use the 1.5 V Schmitt-trigger standard. The two
// locations match the two indices of KEY[0..1].
const BoardPinRow kKey[] = {
    {.Signal = "KEY[0..1]", .Direction = PIN_DIR_INPUT, .Locations = "H21 H22", .IOStandard = k1V5Schmitt},
};

// The eight locations match LED[0..7]; the component row's "LED x 8" caption and picture count of
// 8 describe the same LEDs.
const BoardPinRow kLed[] = {
    {.Signal = "LED[0..7]", .Direction = PIN_DIR_OUTPUT, .Locations = "C7 C8 A6 B7 C4 A5 B4 C5", .IOStandard = k1V2},
};

// The "Cap. Button x 2" component brings only these two I2C lines. They have no standard of their
// own, so they take the 3.3 V default.
const BoardPinRow kCapSense[] = {
    {"CAP_SENSE_I2C_SCL", PIN_DIR_INOUT, "AB2"},
    {"CAP_SENSE_I2C_SDA", PIN_DIR_INOUT, "AB3"},
};

// The audio codec's bank is a 1.5 V one: the group takes that standard.
const BoardPinRow kAudio[] = {
    {"AUDIO_BCLK", PIN_DIR_INOUT, "R14"},
    {"AUDIO_DIN_MFP1", PIN_DIR_OUTPUT, "P15"},
    {"AUDIO_DOUT_MFP2", PIN_DIR_INPUT, "P18"},
    {"AUDIO_GPIO_MFP5", PIN_DIR_INOUT, "M22"},
    {"AUDIO_MCLK", PIN_DIR_OUTPUT, "P14"},
    {"AUDIO_MISO_MFP4", PIN_DIR_INPUT, "N21"},
    {"AUDIO_RESET_n", PIN_DIR_INOUT, "M21"},
    {"AUDIO_SCLK_MFP3", PIN_DIR_OUTPUT, "P19"},
    {"AUDIO_SCL_SS_n", PIN_DIR_OUTPUT, "P20"},
    {"AUDIO_SDA_MOSI", PIN_DIR_INOUT, "P21"},
    {"AUDIO_SPI_SELECT", PIN_DIR_OUTPUT, "N22"},
    {"AUDIO_WCLK", PIN_DIR_INOUT, "R15"},
};

// Single-ended memory lines use SSTL-15 class I, and the clock and strobe pairs use its
// differential form. DDR3_CLK_50 is a plain 1.5 V input. A[0..14] lists 15 locations and DQ[0..15]
// lists 16. The DDR3 component row defaults to off.
const BoardPinRow kDdr3[] = {
    {.Signal = "DDR3_A[0..14]", .Direction = PIN_DIR_OUTPUT,
     .Locations = "E21 V20 V21 F18 Y21 J14 V18 U20 Y20 W22 C22 Y22 N18 V22 W20", .IOStandard = kSstl},
    {.Signal = "DDR3_BA[0..2]", .Direction = PIN_DIR_OUTPUT, .Locations = "E19 W19 F19", .IOStandard = kSstl},
    {.Signal = "DDR3_CAS_n", .Direction = PIN_DIR_OUTPUT, .Locations = "E20", .IOStandard = kSstl},
    {.Signal = "DDR3_CKE", .Direction = PIN_DIR_OUTPUT, .Locations = "B22", .IOStandard = kSstl},
    {.Signal = "DDR3_CK_n", .Direction = PIN_DIR_OUTPUT, .Locations = "E18", .IOStandard = kDiff},
    {.Signal = "DDR3_CK_p", .Direction = PIN_DIR_OUTPUT, .Locations = "D18", .IOStandard = kDiff},
    {.Signal = "DDR3_CLK_50", .Direction = PIN_DIR_INPUT, .Locations = "N15", .IOStandard = k1V5},
    {.Signal = "DDR3_CS_n", .Direction = PIN_DIR_OUTPUT, .Locations = "F20", .IOStandard = kSstl},
    {.Signal = "DDR3_DM[0..1]", .Direction = PIN_DIR_OUTPUT, .Locations = "N19 J15", .IOStandard = kSstl},
    {.Signal = "DDR3_DQ[0..15]", .Direction = PIN_DIR_INOUT,
     .Locations = "L20 L19 L18 M15 M18 M14 M20 N20 K19 K18 J18 K20 H18 J20 H20 H19", .IOStandard = kSstl},
    {.Signal = "DDR3_DQS_n[0..1]", .Direction = PIN_DIR_INOUT, .Locations = "L15 K15", .IOStandard = kDiff},
    {.Signal = "DDR3_DQS_p[0..1]", .Direction = PIN_DIR_INOUT, .Locations = "L14 K14", .IOStandard = kDiff},
    {.Signal = "DDR3_ODT", .Direction = PIN_DIR_OUTPUT, .Locations = "F21", .IOStandard = kSstl},
    {.Signal = "DDR3_RAS_n", .Direction = PIN_DIR_OUTPUT, .Locations = "D22", .IOStandard = kSstl},
    {.Signal = "DDR3_RESET_n", .Direction = PIN_DIR_OUTPUT, .Locations = "U19", .IOStandard = kSstl},
    {.Signal = "DDR3_WE_n", .Direction = PIN_DIR_OUTPUT, .Locations = "E22", .IOStandard = kSstl},
};

// None of the flash lines names a standard, so all four rows are built at the 3.3 V default.
const BoardPinRow kFlash[] = {
    {"FLASH_DATA[0..3]", PIN_DIR_INOUT, "P12 V4 V5 P10"},
    {"FLASH_DCLK", PIN_DIR_OUTPUT, "R12"},
    {"FLASH_NCSO", PIN_DIR_OUTPUT, "R10"},
    {"FLASH_RESET_n", PIN_DIR_OUTPUT, "W10"},
};

// Only the power-down and self-test lines are listed, and both take the 3.3 V default.
const BoardPinRow kGSensor[] = {
    {"GSENSOR_PD", PIN_DIR_OUTPUT, "AB5"},
    {"GSENSOR_ST", PIN_DIR_OUTPUT, "AA5"},
};

// Every HDMI line is 1.8 V except HDMI_TX_CLK, which is 1.2 V. The data bus lists 24 locations for
// D[0..23].
const BoardPinRow kHdmiTx[] = {
    {.Signal = "HDMI_I2C_SCL", .Direction = PIN_DIR_INOUT, .Locations = "C10", .IOStandard = k1V8},
    {.Signal = "HDMI_I2C_SDA", .Direction = PIN_DIR_INOUT, .Locations = "B15", .IOStandard = k1V8},
    {.Signal = "HDMI_I2S[0..3]", .Direction = PIN_DIR_INOUT, .Locations = "A9 A11 A8 B8", .IOStandard = k1V8},
    {.Signal = "HDMI_LRCLK", .Direction = PIN_DIR_INOUT, .Locations = "A10", .IOStandard = k1V8},
    {.Signal = "HDMI_MCLK", .Direction = PIN_DIR_INOUT, .Locations = "A7", .IOStandard = k1V8},
    {.Signal = "HDMI_SCLK", .Direction = PIN_DIR_INOUT, .Locations = "D12", .IOStandard = k1V8},
    {.Signal = "HDMI_TX_CLK", .Direction = PIN_DIR_OUTPUT, .Locations = "D6", .IOStandard = k1V2},
    {.Signal = "HDMI_TX_D[0..23]", .Direction = PIN_DIR_OUTPUT,
     .Locations = "C18 D17 C17 C19 D14 B19 D13 A19 C14 A17 B16 C15 A14 A15 A12 A16 A13 C16 C12 B17 B12 B14 A18 C13",
     .IOStandard = k1V8},
    {.Signal = "HDMI_TX_DE", .Direction = PIN_DIR_OUTPUT, .Locations = "C9", .IOStandard = k1V8},
    {.Signal = "HDMI_TX_HS", .Direction = PIN_DIR_OUTPUT, .Locations = "B11", .IOStandard = k1V8},
    {.Signal = "HDMI_TX_INT", .Direction = PIN_DIR_INPUT, .Locations = "B10", .IOStandard = k1V8},
    {.Signal = "HDMI_TX_VS", .Direction = PIN_DIR_OUTPUT, .Locations = "C11", .IOStandard = k1V8},
};

// These sensor lines take the 3.3 V default. The component row draws its frame dotted.
const BoardPinRow kLightSensor[] = {
    {"LIGHT_I2C_SCL", PIN_DIR_OUTPUT, "Y8"},
    {"LIGHT_I2C_SDA", PIN_DIR_INOUT, "AA8"},
    {"LIGHT_INT", PIN_DIR_INOUT, "AA9"},
};

// Three standards are mixed here: the control and I2C lines are 2.5 V, the low-power lane pairs
// are 1.2 V, and the high-speed clock and data lanes are LVDS. For the LVDS lanes only the _p
// signals are listed.
const BoardPinRow kMipi[] = {
    {.Signal = "MIPI_CORE_EN", .Direction = PIN_DIR_OUTPUT, .Locations = "V3", .IOStandard = k2V5},
    {.Signal = "MIPI_I2C_SCL", .Direction = PIN_DIR_OUTPUT, .Locations = "M1", .IOStandard = k2V5},
    {.Signal = "MIPI_I2C_SDA", .Direction = PIN_DIR_INOUT, .Locations = "M2", .IOStandard = k2V5},
    {.Signal = "MIPI_LP_MC_n", .Direction = PIN_DIR_INPUT, .Locations = "E10", .IOStandard = k1V2},
    {.Signal = "MIPI_LP_MC_p", .Direction = PIN_DIR_INPUT, .Locations = "E11", .IOStandard = k1V2},
    {.Signal = "MIPI_LP_MD_n[0..3]", .Direction = PIN_DIR_INPUT, .Locations = "A3 C2 B2 A2", .IOStandard = k1V2},
    {.Signal = "MIPI_LP_MD_p[0..3]", .Direction = PIN_DIR_INPUT, .Locations = "A4 C3 B1 B3", .IOStandard = k1V2},
    {.Signal = "MIPI_MCLK", .Direction = PIN_DIR_OUTPUT, .Locations = "U3", .IOStandard = k2V5},
    {.Signal = "MIPI_MC_p", .Direction = PIN_DIR_INPUT, .Locations = "N5", .IOStandard = IO_STD_LVDS},
    {.Signal = "MIPI_MD_p[0..3]", .Direction = PIN_DIR_INPUT, .Locations = "R2 N1 T2 N2", .IOStandard = IO_STD_LVDS},
    {.Signal = "MIPI_RESET_n", .Direction = PIN_DIR_OUTPUT, .Locations = "T3", .IOStandard = k2V5},
    {.Signal = "MIPI_WP", .Direction = PIN_DIR_OUTPUT, .Locations = "U1", .IOStandard = k2V5},
};

// The Ethernet PHY's bank is a 2.5 V one; only NET_PCF_EN is on a 3.3 V pin.
const BoardPinRow kEthernet[] = {
    {.Signal = "NET_COL", .Direction = PIN_DIR_INPUT, .Locations = "R4", .IOStandard = k2V5},
    {.Signal = "NET_CRS", .Direction = PIN_DIR_INPUT, .Locations = "P5", .IOStandard = k2V5},
    {.Signal = "NET_MDC", .Direction = PIN_DIR_OUTPUT, .Locations = "R5", .IOStandard = k2V5},
    {.Signal = "NET_MDIO", .Direction = PIN_DIR_INOUT, .Locations = "N8", .IOStandard = k2V5},
    {"NET_PCF_EN", PIN_DIR_OUTPUT, "V9"},
    {.Signal = "NET_RESET_n", .Direction = PIN_DIR_OUTPUT, .Locations = "R3", .IOStandard = k2V5},
    {.Signal = "NET_RXD[0..3]", .Direction = PIN_DIR_INPUT, .Locations = "P8 R7 U4 U5", .IOStandard = k2V5},
    {.Signal = "NET_RX_CLK", .Direction = PIN_DIR_INPUT, .Locations = "T6", .ClockFrequency = "25.0 MHz",
     .IOStandard = k2V5},
    {.Signal = "NET_RX_DV", .Direction = PIN_DIR_INPUT, .Locations = "P4", .IOStandard = k2V5},
    {.Signal = "NET_RX_ER", .Direction = PIN_DIR_INPUT, .Locations = "V1", .IOStandard = k2V5},
    {.Signal = "NET_TXD[0..3]", .Direction = PIN_DIR_OUTPUT, .Locations = "U2 W1 N9 W2", .IOStandard = k2V5},
    {.Signal = "NET_TX_CLK", .Direction = PIN_DIR_INPUT, .Locations = "T5", .ClockFrequency = "25.0 MHz",
     .IOStandard = k2V5},
    {.Signal = "NET_TX_EN", .Direction = PIN_DIR_OUTPUT, .Locations = "P3", .IOStandard = k2V5},
};

// The power monitor's alert and I2C lines carry no standard, so they are built at the 3.3 V
// default.
const BoardPinRow kPowerMonitor[] = {
    {"PMONITOR_ALERT", PIN_DIR_INPUT, "Y4"},
    {"PMONITOR_I2C_SCL", PIN_DIR_OUTPUT, "Y3"},
    {"PMONITOR_I2C_SDA", PIN_DIR_INOUT, "Y1"},
};

// The humidity and temperature sensor's three lines are likewise built at the 3.3 V default.
const BoardPinRow kHumidity[] = {
    {"RH_TEMP_DRDY_n", PIN_DIR_INPUT, "AB9"},
    {"RH_TEMP_I2C_SCL", PIN_DIR_OUTPUT, "Y10"},
    {"RH_TEMP_I2C_SDA", PIN_DIR_INOUT, "AA10"},
};

// The card slot's bank is a 1.5 V one; only SD_SEL is on a 3.3 V pin.
const BoardPinRow kSdCard[] = {
    {.Signal = "SD_CLK", .Direction = PIN_DIR_OUTPUT, .Locations = "T20", .IOStandard = k1V5},
    {.Signal = "SD_CMD", .Direction = PIN_DIR_INOUT, .Locations = "T21", .IOStandard = k1V5},
    {.Signal = "SD_CMD_DIR", .Direction = PIN_DIR_OUTPUT, .Locations = "U22", .IOStandard = k1V5},
    {.Signal = "SD_D0_DIR", .Direction = PIN_DIR_OUTPUT, .Locations = "T22", .IOStandard = k1V5},
    {.Signal = "SD_D123_DIR", .Direction = PIN_DIR_INOUT, .Locations = "U21", .IOStandard = k1V5},
    {.Signal = "SD_DAT[0..3]", .Direction = PIN_DIR_INOUT, .Locations = "R18 T18 T19 R20", .IOStandard = k1V5},
    {.Signal = "SD_FB_CLK", .Direction = PIN_DIR_INPUT, .Locations = "R22", .IOStandard = k1V5},
    {"SD_SEL", PIN_DIR_OUTPUT, "P13"},
};

// The switches share the keys' 1.5 V Schmitt-trigger standard.
const BoardPinRow kSwitch[] = {
    {.Signal = "SW[0..1]", .Direction = PIN_DIR_INPUT, .Locations = "J21 J22", .IOStandard = k1V5Schmitt},
};

// The three lines of the board temperature sensor take the 3.3 V default.
const BoardPinRow kTempSensor[] = {
    {"TEMP_CS_n", PIN_DIR_OUTPUT, "AB4"},
    {"TEMP_SC", PIN_DIR_OUTPUT, "AA1"},
    {"TEMP_SIO", PIN_DIR_INOUT, "Y2"},
};

// USB_CLKIN carries the 60 MHz clock frequency at 1.2 V. USB_FAULT_n is also 1.2 V, and the rest
// of the interface is 1.8 V.
const BoardPinRow kUsb[] = {
    {.Signal = "USB_CLKIN", .Direction = PIN_DIR_INPUT, .Locations = "H11", .ClockFrequency = "60.0 MHz",
     .IOStandard = k1V2},
    {.Signal = "USB_CS", .Direction = PIN_DIR_OUTPUT, .Locations = "J11", .IOStandard = k1V8},
    {.Signal = "USB_DATA[0..7]", .Direction = PIN_DIR_INOUT, .Locations = "E12 E13 H13 E14 H14 D15 E15 F15",
     .IOStandard = k1V8},
    {.Signal = "USB_DIR", .Direction = PIN_DIR_INPUT, .Locations = "J13", .IOStandard = k1V8},
    {.Signal = "USB_FAULT_n", .Direction = PIN_DIR_INPUT, .Locations = "D8", .IOStandard = k1V2},
    {.Signal = "USB_NXT", .Direction = PIN_DIR_INPUT, .Locations = "H12", .IOStandard = k1V8},
    {.Signal = "USB_RESET_n", .Direction = PIN_DIR_OUTPUT, .Locations = "E16", .IOStandard = k1V8},
    {.Signal = "USB_STP", .Direction = PIN_DIR_OUTPUT, .Locations = "J12", .IOStandard = k1V8},
};

// The BBB header's pins, the same in every BBB mode; the BBB prefix is not
// applied to them.
const BoardPinRow kBbb[] = {
    {"GPIO0_D[0..43]", PIN_DIR_INOUT,
     "W18 Y18 Y19 AA17 AA20 AA19 AB21 AB20 AB19 Y16 V16 AB18 V15 W17 AB17 AA16 AB16 W16 AB15 W15 Y14 AA15 "
     "AB14 AA14 AB13 AA13 AB12 AA12 AB11 AA11 AB10 Y13 Y11 W13 W12 W11 V12 V11 V13 V14 Y17 W14 U15 R13"},
    {"GPIO1_D[0..22]", PIN_DIR_INOUT,
     "Y5 Y6 W6 W7 W8 V8 AB8 V7 R11 AB7 AB6 AA7 AA6 Y7 V10 U7 W9 W5 R9 W4 P9 V17 W3"},
    {"BBB_PWR_BUT", PIN_DIR_INPUT, "U6"},
    {"BBB_SYS_RESET_n", PIN_DIR_INPUT, "AA2"},
};

using R = QUERRITH_CONFIG;
using enum TPartKind;

// The components in the order the board adds their connectors. "SMA ADC"
// is shown and kept, and adds no connector.
const TComponentRow kComponents[] = {
    {"OSC", "CLOCK", offsetof(R, bOSC), 1, 16, 96, {{192, 167, 24, 26}}, {Osc}, "CLOCK", kClock},
    {"Button", "Button x 2", offsetof(R, bButton), 1, 184, 96, {{66, 241, 36, 21}}, {Keys, "", 2}, "KEY", kKey},
    {"LED", "LED x 8", offsetof(R, bLED), 1, 16, 126, {{206, 229, 97, 14}}, {Leds, "", 8}, "LED", kLed},
    {"CapButton", "Cap. Button x 2", offsetof(R, bCapButton), 1, 184, 126, {{106, 222, 99, 40}}, {Keys, "", 2},
     "CapSense Button", kCapSense},
    {.Key = "Audio", .Caption = "Audio Codec", .Flag = offsetof(R, bAudio), .Default = 1, .BoxLeft = 184,
     .BoxTop = 246, .Frames = {{64, 95, 57, 50}}, .Picture = {Audio, "", 2}, .Connector = "Audio", .Pins = kAudio,
     .IOStandard = k1V5},
    {"DDR3", "DDR3 SDRAM", offsetof(R, bDDR3), 0, 16, 336, {{259, 119, 37, 33}}, {Chip, "DDR3"}, "SDRAM", kDdr3},
    {"Flash", "QSPI Flash", offsetof(R, bFlash), 1, 16, 276, {{214, 121, 25, 34}}, {Chip}, "Flash", kFlash},
    {.Key = "GSensor", .Caption = "G-sensor ADC", .Flag = offsetof(R, bGSensor), .Default = 1, .BoxLeft = 184,
     .BoxTop = 306, .Connector = "G-Sensor", .Pins = kGSensor,
     .NamedFrames = {{"ShapeGsensor", {322, 224, 22, 17}, {Chip}}}},
    {"HdmiTx", "HDMI TX", offsetof(R, bHdmiTx), 1, 16, 246, {{370, 123, 39, 47}}, {Hdmi}, "HDMI-TX", kHdmiTx},
    {.Key = "LightSensor", .Caption = "Light Sensor", .Flag = offsetof(R, bLightSensor), .Default = 1, .BoxLeft = 16,
     .BoxTop = 186, .Frames = {{249, 124, 24, 21}}, .Picture = {Chip}, .Connector = "Light Sensor",
     .Pins = kLightSensor, .DottedFrames = true},
    {"MIPI", "MIPI", offsetof(R, bMIPI), 0, 16, 366, {{134, 99, 68, 24}}, {Gpio}, "MIPI", kMipi},
    {"Ethernet", "Ethernet", offsetof(R, bEthernet), 1, 16, 306, {{6, 161, 68, 51}}, {Ethernet}, "Ethernet",
     kEthernet},
    {"PowerMonitor", "Power Monitor", offsetof(R, bPowerMonitor), 1, 16, 216, {{66, 220, 15, 15}}, {Chip},
     "Power Monitor", kPowerMonitor},
    {"HumiditySensor", "Humidity Sensor", offsetof(R, bHumiditySensor), 1, 184, 156, {{354, 176, 15, 17}}, {Chip},
     "Humidity and Temperature Sensor", kHumidity},
    {.Key = "SdCard", .Caption = "microSD Card", .Flag = offsetof(R, bSdCard), .Default = 1, .BoxLeft = 184,
     .BoxTop = 276, .Frames = {{33, 212, 46, 48}}, .Picture = {SdCard}, .Connector = "MicroSD Card", .Pins = kSdCard,
     .DottedFrames = true},
    {"Switch", "Switch x 2", offsetof(R, bSwitch), 1, 16, 156, {{172, 126, 34, 30}}, {Switches, "", 2}, "SW",
     kSwitch},
    {"TempSensor", "Temp. Sensor", offsetof(R, bTempSensor), 1, 184, 186, {{306, 208, 15, 17}}, {Chip},
     "Board Temperature Sensor", kTempSensor},
    {"Usb", "USB", offsetof(R, bUsb), 1, 184, 216, {{372, 187, 34, 27}}, {Usb}, "USB", kUsb},
    {.Key = "SmaADC", .Caption = "SMA ADC", .Flag = offsetof(R, bSmaADC), .Default = 1, .BoxLeft = 184,
     .BoxTop = 336, .NamedFrames = {{"ShapeSMA_ADC", {32, 108, 23, 50}, {Sma}}}},
};

// Each item's position in Items is the byte stored in nBBBMode. Reordering or inserting items
// would therefore change what existing .cfg files select. The combo is placed below its bold
// label.
const TFieldRow kFields[] = {
    {.Key = "BBB", .Offset = offsetof(R, nBBBMode),
     .Items = {"None", "Default", "BBB Mode 0", "BBB Mode 1", "BBB Mode 2", "BBB Mode 3", "BBB Mode 4",
               "BBB Mode 5", "BBB Mode 6", "BBB Mode 7"},
     .Combo = {16, 424, 240, 0}, .DropDownCount = kControlDropDownCount, .LabelName = "Label1",
     .Label = "BBB Header", .LabelLeft = 16, .LabelTop = 400, .BoldLabel = true},
};

// These frames are used twice: the page shows them through QuerrithBbbFrames while a mode is
// chosen, and Picture adds a part under each of them.
const TNamedFrame kBbbFrames[] = {
    {"ShapeBBB_P8", {204, 98, 186, 21}, {Gpio}},
    {"ShapeBBB_P9", {205, 244, 185, 24}, {Gpio}},
};

// The picture is registered while the program starts, so it is made on first use.
const TBoardPicture& Picture()
{
    // A function-local static is built on the first call, after the start-up registration has run.
    // The lambda is needed because the BBB parts are computed from the partly built picture.
    static const TBoardPicture picture = [] {
        // Parts starts with the FPGA alone; the loop below appends one part per BBB frame after
        // it.
        TBoardPicture p = {
            .Resource = "QUERRITH_BITMAP", .Title = "QUERRITH", .Mask = 0x5A2A3C, .Width = 400, .Height = 170,
            .Outline = {1, 1, 398, 168}, .Left = 8, .Top = 96,
            .Parts = {{{214, 64, 60, 60}, {Fpga, "MAX 10"}}},
            .Marks = {{"ShapeKOBRENN23", {96, 144, 65, 1}}},
            .TitlePlace = {290, 50, 68, 14},
        };
        // The BBB header lies under its frames, which the page shows itself.
        for (const TNamedFrame& frame : kBbbFrames)
            p.Parts.push_back({PartUnderFrame(p, frame.Place), frame.Picture});
        // The finished picture is moved into the static and lives until the program ends.
        return p;
    }();
    return picture;
}
}  // namespace

// pBoard must already be constructed, and Config is only read.
void BuildQuerrithBoard(TMainBoard* pBoard, const QUERRITH_CONFIG& Config)
{
    // The id is taken from the record; the next assertion then requires it to be
    // MAINBOARD_QUERRITH.
    pBoard->m_BoardId = Config.BoardId;
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_QUERRITH);
    // The record must be exactly 284 bytes, as the header's static_assert fixes. A record of
    // another layout stops here before any field is read at a row's offset.
    ASSERT_ALWAYS(Config.Size == sizeof(QUERRITH_CONFIG));
    // Connectors are cleared before any are added, so the result depends only on Config.
    pBoard->ClearConnectors();

    // The device data describes the MAX 10 part in a 484-pin FBGA package at speed grade 7.
    pBoard->m_Family = "MAX 10 FPGA";
    pBoard->m_Device = "10M50DAF484C7G";
    pBoard->m_nPinCount = 484;
    pBoard->m_Package = "FBGA";
    pBoard->m_SpeedGrade = "7";

    // Rows are visited in kComponents order, and a row adds a connector only when its flag byte at
    // Flag is non-zero and it names a connector. The SMA ADC row therefore adds nothing even when
    // ticked. 3.3 V LVTTL is the standard for pins that neither their row nor their component
    // sets.
    AddComponentConnectors(pBoard, kComponents, &Config, IO_STD_3V3_LVTTL);
    // Any non-zero mode, from 1 ("Default") to 9, adds the same connector. Mode 0 adds none. The
    // szBBBPrefixName text is never used here.
    if (Config.nBBBMode)
        pBoard->AddConnector(BuildComponentConnector("BBB Conector", kBbb, IO_STD_3V3_LVTTL));
}

// These accessors return spans over the static arrays, so they stay valid for the whole run.
std::span<const TComponentRow> QuerrithComponents() { return kComponents; }
std::span<const TFieldRow> QuerrithFields() { return kFields; }
const TBoardPicture& QuerrithPicture() { return Picture(); }
std::span<const TNamedFrame> QuerrithBbbFrames() { return kBbbFrames; }

namespace {
// The board's lines of the settings file.
void QuerrithGlobalAssignments(TMainBoard& Board, std::string& Text)
{
    (void)Board;
    // The toggle section opens with a blank line and a "# Toggle 0 MHz" heading framed by two
    // banner lines. Lines use CRLF endings.
    Text += "\r\n" + SettingsLines::Banner() + "# Toggle 0 MHz \r\n" + SettingsLines::Banner();
    // These twelve MIPI and Ethernet pins each get one toggle-rate line. Board is not consulted,
    // so the lines are written whether or not MIPI or Ethernet is ticked.
    for (const char* Pin : {"MIPI_I2C_SCL", "MIPI_I2C_SDA", "MIPI_RESET_n", "MIPI_WP", "NET_RESET_n", "NET_TX_EN",
                            "NET_RX_ER", "NET_CRS", "NET_RX_DV", "NET_MDC", "NET_COL", "NET_MDIO"})
        Text += SettingsLines::ToggleRate(Pin);
    // A closing blank line separates this section from whatever follows in Text.
    Text += "\r\n";
}

// The registration call runs while the program starts; kDescribed only holds its result.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_QUERRITH,
    .DisplayName = "Querrith Board",
    .GlobalAssignments = QuerrithGlobalAssignments,
});
}  // namespace
