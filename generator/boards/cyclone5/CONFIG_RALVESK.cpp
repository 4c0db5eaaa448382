/*
 * Describes the Ralvesk kit, a Cyclone V board with a 40-position GPIO header and an HSMC
 * connector. It holds the component pin tables, the component rows, the two card slots and the
 * picture. BuildRalveskBoard checks the record and sets the device data. It then adds component
 * connectors in three slices of kComponents, placing the SEG7 and shared-I2C connectors between
 * the slices. Finally it adds a card master for the GPIO header and one for the HSMC connector.
 * The SEG7 connector depends on the GPIO card choice, because HEX2 and HEX3 use header pins.
 */
#include "generator/boards/cyclone5/CONFIG_RALVESK.h"

#include <cstddef>

#include "generator/boards/BoardPinTable.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "platform/base/Assert.h"

namespace {
// Standards without a named constant are written as their index in the I/O standard list. Pins
// whose row gives none are built at 3.3 V LVTTL.
constexpr int k1V2 = 38;         // "1.2 V"
constexpr int kHsul = 41;        // "1.2-V HSUL"
constexpr int kDiffHsul = 44;    // "Differential 1.2-V HSUL"

// Only CLOCK_125_p is LVDS. The two 50 MHz-named inputs with no standard are built at 3.3 V, and
// the other two are built at 2.5 V.
const BoardPinRow kClock[] = {
    {"CLOCK_125_p", PIN_DIR_INPUT, "U12", nullptr, 8, IO_STD_LVDS},
    {"CLOCK_50_B5B", PIN_DIR_INPUT, "R20", nullptr, 20},
    {"CLOCK_50_B6A", PIN_DIR_INPUT, "N20", nullptr, 20},
    {"CLOCK_50_B7A", PIN_DIR_INPUT, "H12", nullptr, 20, IO_STD_2V5},
    {"CLOCK_50_B8A", PIN_DIR_INPUT, "M10", nullptr, 20, IO_STD_2V5},
};

// The 8 green and 10 red locations give the 18 LEDs of the "LED x 18" caption and picture count.
const BoardPinRow kLed[] = {
    {.Signal = "LEDG[0..7]", .Direction = PIN_DIR_OUTPUT, .Locations = "L7 K6 D8 E9 A5 B6 H8 H9",
     .IOStandard = IO_STD_2V5},
    {.Signal = "LEDR[0..9]", .Direction = PIN_DIR_OUTPUT, .Locations = "F7 F6 G6 G7 J8 J7 K10 K8 H7 J10",
     .IOStandard = IO_STD_2V5},
};

// The four keys are 1.2 V. CPU_RESET_n gives no standard and is built at the 3.3 V default inside
// the same KEY connector.
const BoardPinRow kKey[] = {
    {.Signal = "KEY[0..3]", .Direction = PIN_DIR_INPUT, .Locations = "P11 P12 Y15 Y16", .IOStandard = k1V2},
    {"CPU_RESET_n", PIN_DIR_INPUT, "AB24"},
};

// The ten locations match SW[0..9] and the "Switch x 10" caption.
const BoardPinRow kSwitch[] = {
    {.Signal = "SW[0..9]", .Direction = PIN_DIR_INPUT, .Locations = "AC9 AE10 AD13 AC8 W11 AB10 V10 AC10 Y11 AE19",
     .IOStandard = k1V2},
};

// HEX2 and HEX3 (the last two rows) share their pins with the GPIO header.
const BoardPinRow kSeg7[] = {
    {.Signal = "HEX0[0..6]", .Direction = PIN_DIR_OUTPUT, .Locations = "V19 V18 V17 W18 Y20 Y19 Y18",
     .IOStandard = k1V2},
    {.Signal = "HEX1[0..6]", .Direction = PIN_DIR_OUTPUT, .Locations = "AA18 AD26 AB19 AE26 AE25 AC19 AF24",
     .IOStandard = k1V2},
    {"HEX2[0..6]", PIN_DIR_OUTPUT, "AD7 AD6 U20 V22 V20 W21 W20"},
    {"HEX3[0..6]", PIN_DIR_OUTPUT, "Y24 Y23 AA23 AA22 AC24 AC23 AC22"},
};

const BoardPinRow kHdmi[] = {
    {"HDMI_TX_HS", PIN_DIR_OUTPUT, "U26"},
    {"HDMI_TX_VS", PIN_DIR_OUTPUT, "U25"},
    {"HDMI_TX_CLK", PIN_DIR_OUTPUT, "Y25"},
    {"HDMI_TX_DE", PIN_DIR_OUTPUT, "Y26"},
    {.Signal = "HDMI_TX_INT", .Direction = PIN_DIR_INPUT, .Locations = "T12", .IOStandard = k1V2},
    {"HDMI_TX_D[0..23]", PIN_DIR_OUTPUT,
     "V23 AA26 W25 W26 V24 V25 U24 T23 T24 T26 R23 R25 P22 P23 N25 P26 P21 R24 R26 AB26 AA24 AB25 AC25 AD25"},
};

// All four SPI lines of the ADC are 1.2 V.
const BoardPinRow kAdc[] = {
    {.Signal = "ADC_CONVST", .Direction = PIN_DIR_OUTPUT, .Locations = "AB22", .IOStandard = k1V2},
    {.Signal = "ADC_SCK", .Direction = PIN_DIR_OUTPUT, .Locations = "AA21", .IOStandard = k1V2},
    {.Signal = "ADC_SDI", .Direction = PIN_DIR_OUTPUT, .Locations = "Y10", .IOStandard = k1V2},
    {.Signal = "ADC_SDO", .Direction = PIN_DIR_INPUT, .Locations = "W10", .IOStandard = k1V2},
};

// The codec's six lines are all 2.5 V. Its I2C control is in kI2c, which is added as a separate
// connector.
const BoardPinRow kAudio[] = {
    {.Signal = "AUD_ADCLRCK", .Direction = PIN_DIR_INOUT, .Locations = "C7", .IOStandard = IO_STD_2V5},
    {.Signal = "AUD_ADCDAT", .Direction = PIN_DIR_INPUT, .Locations = "D7", .IOStandard = IO_STD_2V5},
    {.Signal = "AUD_DACLRCK", .Direction = PIN_DIR_INOUT, .Locations = "G10", .IOStandard = IO_STD_2V5},
    {.Signal = "AUD_DACDAT", .Direction = PIN_DIR_OUTPUT, .Locations = "H10", .IOStandard = IO_STD_2V5},
    {.Signal = "AUD_XCK", .Direction = PIN_DIR_OUTPUT, .Locations = "D6", .IOStandard = IO_STD_2V5},
    {.Signal = "AUD_BCLK", .Direction = PIN_DIR_INOUT, .Locations = "E6", .IOStandard = IO_STD_2V5},
};

// The I2C bus of the audio codec, the HDMI transmitter, the clock generator
// and the HSMC connector.
const BoardPinRow kI2c[] = {
    {.Signal = "I2C_SCL", .Direction = PIN_DIR_OUTPUT, .Locations = "B7", .IOStandard = IO_STD_2V5},
    {.Signal = "I2C_SDA", .Direction = PIN_DIR_INOUT, .Locations = "G11", .IOStandard = IO_STD_2V5},
};

// The reference clocks and the single transceiver lane are PCML 1.5 V, and only the _p side of
// each pair is listed. The component row defaults to off.
const BoardPinRow kSma[] = {
    {.Signal = "REFCLK_p0", .Direction = PIN_DIR_INPUT, .Locations = "V6", .IOStandard = IO_STD_PCML_1V5},
    {.Signal = "REFCLK_p1", .Direction = PIN_DIR_INPUT, .Locations = "N7", .IOStandard = IO_STD_PCML_1V5},
    {.Signal = "SMA_GXB_RX_p", .Direction = PIN_DIR_INPUT, .Locations = "M2", .IOStandard = IO_STD_PCML_1V5},
    {.Signal = "SMA_GXB_TX_p", .Direction = PIN_DIR_OUTPUT, .Locations = "K2", .IOStandard = IO_STD_PCML_1V5},
};

// The SD lines carry no standard and are built at the 3.3 V default.
const BoardPinRow kSdCard[] = {
    {"SD_CMD", PIN_DIR_INOUT, "W8"},
    {"SD_CLK", PIN_DIR_OUTPUT, "AB6"},
    {"SD_DAT[0..3]", PIN_DIR_INOUT, "U7 T7 V8 T8"},
};

// UART_TX and UART_RX are both 2.5 V.
const BoardPinRow kUart[] = {
    {.Signal = "UART_TX", .Direction = PIN_DIR_OUTPUT, .Locations = "L9", .IOStandard = IO_STD_2V5},
    {.Signal = "UART_RX", .Direction = PIN_DIR_INPUT, .Locations = "M9", .IOStandard = IO_STD_2V5},
};

// SRAM_A[0..17] lists 18 address locations and SRAM_D[0..15] lists 16 data locations. All SRAM
// lines take the 3.3 V default.
const BoardPinRow kSram[] = {
    {"SRAM_A[0..17]", PIN_DIR_OUTPUT, "B25 B26 H19 H20 D25 C25 J20 J21 D22 E23 G20 F21 E21 F22 J25 J26 N24 M24"},
    {"SRAM_D[0..15]", PIN_DIR_INOUT, "E24 E25 K24 K23 F24 G24 L23 L24 H23 H24 H22 J23 F23 G22 L22 K21"},
    {"SRAM_UB_n", PIN_DIR_OUTPUT, "M25"},
    {"SRAM_LB_n", PIN_DIR_OUTPUT, "H25"},
    {"SRAM_CE_n", PIN_DIR_OUTPUT, "N23"},
    {"SRAM_OE_n", PIN_DIR_OUTPUT, "M22"},
    {"SRAM_WE_n", PIN_DIR_OUTPUT, "G25"},
};

// The strobe pairs get one row per index, and each pair uses the differential HSUL standard, as do
// the clock pairs. DQ[0..31] lists 32 locations and CA[0..9] lists 10. The RZQ input alone is
// plain 1.2 V.
const BoardPinRow kLpddr2[] = {
    {"DDR2LP_CK_p", PIN_DIR_OUTPUT, "N10", nullptr, 0, kDiffHsul},
    {"DDR2LP_CK_n", PIN_DIR_OUTPUT, "P10", nullptr, 0, kDiffHsul},
    {"DDR2LP_DQS_p[0]", PIN_DIR_INOUT, "V13", nullptr, 0, kDiffHsul},
    {"DDR2LP_DQS_n[0]", PIN_DIR_INOUT, "W13", nullptr, 0, kDiffHsul},
    {"DDR2LP_DQS_p[1]", PIN_DIR_INOUT, "U14", nullptr, 0, kDiffHsul},
    {"DDR2LP_DQS_n[1]", PIN_DIR_INOUT, "V14", nullptr, 0, kDiffHsul},
    {"DDR2LP_DQS_p[2]", PIN_DIR_INOUT, "V15", nullptr, 0, kDiffHsul},
    {"DDR2LP_DQS_n[2]", PIN_DIR_INOUT, "W15", nullptr, 0, kDiffHsul},
    {"DDR2LP_DQS_p[3]", PIN_DIR_INOUT, "W16", nullptr, 0, kDiffHsul},
    {"DDR2LP_DQS_n[3]", PIN_DIR_INOUT, "W17", nullptr, 0, kDiffHsul},
    {"DDR2LP_CKE[0..1]", PIN_DIR_OUTPUT, "AF14 AE13", nullptr, 0, kHsul},
    {"DDR2LP_CS_n[0..1]", PIN_DIR_OUTPUT, "R11 T11", nullptr, 0, kHsul},
    {"DDR2LP_DM[0..3]", PIN_DIR_OUTPUT, "AF11 AE18 AE20 AE24", nullptr, 0, kHsul},
    {"DDR2LP_OCT_RZQ", PIN_DIR_INPUT, "AE11", nullptr, 0, k1V2},
    {"DDR2LP_DQ[0..31]", PIN_DIR_INOUT,
     "AA14 Y14 AD11 AD12 Y13 W12 AD10 AF12 AC15 AB15 AC14 AF13 AB16 AA16 AE14 AF18 "
     "AD16 AD17 AC18 AF19 AC17 AB17 AF21 AE21 AE15 AE16 AC20 AD21 AF16 AF17 AD23 AF23",
     nullptr, 0, kHsul},
    {"DDR2LP_CA[0..9]", PIN_DIR_OUTPUT, "AE6 AF6 AF7 AF8 U10 U11 AE9 AF9 AB12 AB11", nullptr, 0, kHsul},
};

// FPGA locations of the header positions 1 to 40; positions 25 to 28 and 31
// to 40 are the pins of HEX2 and HEX3.
const char* const kGpio =
    "T21 D26 K25 E26 K26 M26 M21 P20 T22 T19 - - U19 U22 P8 R8 R9 R10 F26 Y9 "
    "G26 Y8 AA7 AA6 AD7 AD6 U20 V22 - - V20 W21 W20 Y24 Y23 AA23 AA22 AC24 AC23 AC22";

// FPGA locations of the HSMC positions 1 to 160. Positions 20 and 27 are left
// unwired: the only locations known for them are those of positions 18 and 25
// (V2, AC4), and a card using both positions of such a pair would put two of
// its signals on one FPGA pin.
const char* const kHsmc =
    "- - - - - - - - - - - - - - - - "
    "W4 V2 W3 - AA4 Y2 AA3 Y1 AC4 AB2 - AB1 AE4 AD2 AE1 AD1 "
    "- - - - - - A7 N9 "
    "D11 H14 D12 H13 - - E10 N12 E11 M12 - - C9 M11 B9 L11 - - D10 H18 "
    "C10 H17 - - A12 L12 B11 K11 - - B10 H15 A11 J16 - - C20 J12 B19 J11 "
    "- - B15 G16 C15 G17 - - B22 G12 A21 F12 - - A19 G15 A18 G14 - - "
    "C13 E18 C12 F18 - - A8 F16 A9 E15 - - B12 E13 A13 D13 - - C23 C14 "
    "C22 D15 - - A14 E16 B14 D16 - - A23 D18 A22 D17 - - C17 E20 B17 E19 "
    "- - C19 D21 C18 D20 - - B21 B24 B20 A24 - - A17 L8 A16 K9 - -";

using R = RALVESK_CONFIG;
using enum TPartKind;

// The components in the order the definition adds their connectors: CLOCK to
// SW, SEG7 (made here), HDMI-TX to Audio, the shared I2C bus (made here), then
// the SMA transceiver to LPDDR2. The clock generator has only its share of
// the I2C bus.
const TComponentRow kComponents[] = {
    {"OSC", "CLOCK", offsetof(R, bOSC), 1, 16, 91, {{242, 284, 57, 14}}, {Osc}, "CLOCK", kClock},
    {"LED", "LED x 18", offsetof(R, bLED), 1, 16, 117, {{40, 299, 319, 13}}, {Leds, "", 18}, "LED", kLed},
    {"Button", "Button x 4", offsetof(R, bButton), 1, 16, 144, {{221, 317, 138, 34}}, {Keys, "", 4}, "KEY", kKey},
    {"Switch", "Switch x 10", offsetof(R, bSwitch), 1, 184, 117, {{34, 316, 186, 35}}, {Switches, "", 10}, "SW",
     kSwitch},
    {"Seg7", "7-Segment x 4", offsetof(R, bSeg7), 1, 184, 91, {{41, 259, 84, 37}}, {Seg7, "", 4}},
    {"HDMI_TX", "HDMI TX", offsetof(R, bHDMI), 1, 16, 170, {{163, 43, 43, 34}}, {Hdmi, "HDMI"}, "HDMI-TX", kHdmi},
    {"ADC", "ADC", offsetof(R, bADC), 1, 184, 223, {{187, 278, 51, 13}}, {}, "ADC SPI", kAdc},
    {"Audio", "Audio", offsetof(R, bAudio), 1, 184, 170, {{213, 40, 83, 55}}, {Audio, "AUDIO", 3}, "Audio", kAudio},
    {.Key = "XcvrSma", .Caption = "SMA XCVR (DNI)", .Flag = offsetof(R, bXcvrSma), .Default = 0, .BoxLeft = 184,
     .BoxTop = 250, .Frames = {{343, 74, 52, 22}}, .Picture = {Sma}, .Connector = "SMA Transceiver x1", .Pins = kSma,
     .NamedFrames = {{"ShapeXcvrSma2", {301, 102, 50, 23}, {Sma}}}},
    {"SDCARD", "SD CARD", offsetof(R, bSdCard), 1, 184, 144, {{300, 54, 40, 43}}, {SdCard, "SD"}, "SDCARD",
     kSdCard},
    {"Uart2USB", "UART to USB", offsetof(R, bUart2USB), 1, 16, 223, {{117, 40, 34, 44}}, {Usb, "UART"},
     "Uart to USB", kUart},
    {"SRAM", "SRAM, 512KB", offsetof(R, bSRAM), 1, 16, 197, {{169, 190, 53, 33}}, {Chip, "SRAM"}, "SRAM", kSram},
    {"LPDDR2", "LPDDR2, 512MB", offsetof(R, bLPDDR2), 1, 184, 197, {{259, 125, 38, 36}}, {Chip, "LPDDR2"}, "LPDDR2",
     kLpddr2},
    {"Si5338_I2C", "SI5338 I2C", offsetof(R, bSi5338), 0, 16, 250, {{283, 260, 8, 22}}},
};
// Worked slicing: first(4) gives OSC, LED, Button and Switch. subspan(5, 8-4-1 = 3) gives HDMI_TX,
// ADC and Audio. subspan(8) gives XcvrSma through Si5338_I2C. The Seg7 row itself is skipped
// because SEG7 is built by hand. Moving a row across positions 4 or 8 requires changing these
// numbers.
constexpr std::size_t kSeg7Row = 4, kI2cAfter = 8;  // SEG7 and the I2C bus follow rows 0-3 and 5-7

// The slot's card id and prefix are kept in the record at IdOffset and PrefixOffset. Only the HSMC
// slot allows transceiver cards, sets 2.5 V, and gives the default cards the "HSMC_" prefix.
const TSlotRow kSlots[] = {
    {.Key = "HSMC", .Label = "HSMC", .IdOffset = offsetof(R, nHsmcDaughterId),
     .PrefixOffset = offsetof(R, szHSMCPrefixName), .MasterId = MASTER_HSMC, .Kind = TSlotKind::Hsmc,
     .IOStandard = IO_STD_2V5, .ListType = CONNECTOR_HSMC, .AllowTransceiver = true, .Voltage = VOLTAGE_2V5,
     .Check = TPrefixCheck::Hsmc, .Frame = {372, 129, 23, 166}, .Picture = {Hsmc, "HSMC"},
     .TitleName = "LabelKOBRENN", .Title = "HSMC", .TitleLeft = 16, .TitleTop = 381, .ComboLeft = 16,
     .ComboTop = 437, .ComboWidth = 240, .ImageLeft = 262, .ImageTop = 385, .PrefixLabelName = "Label6",
     .PrefixLabelLeft = 16, .PrefixLabelTop = 410, .PrefixEdit = {112, 405, 144, 28}, .DefaultPrefix = "HSMC_",
     .DefaultPrefixCards = {DAUGHTER_HSMC_DEFAULT, DAUGHTER_HSMC_DEFAULT_XCVR}},
    {.Key = "Gpio", .Label = "GPIO", .IdOffset = offsetof(R, nGpioDaughterId),
     .PrefixOffset = offsetof(R, szGpioPrefixName), .MasterId = MASTER_GPIO_0, .ListType = CONNECTOR_GPIO40,
     .Frame = {9, 133, 23, 155}, .Picture = {Gpio, "GPIO"}, .TitleName = "Label1", .Title = "GPIO Header",
     .TitleLeft = 16, .TitleTop = 288, .ComboLeft = 16, .ComboTop = 344, .ComboWidth = 240, .ImageLeft = 262,
     .ImageTop = 288, .PrefixLabelName = "Label4", .PrefixLabelLeft = 16, .PrefixLabelTop = 314,
     .PrefixEdit = {112, 312, 144, 28}},
};

// The picture is registered while the program starts, so it is made on first use.
const TBoardPicture& Picture()
{
    // The aggregate is built on the first call, after start-up registration. The Plate, DipSwitch
    // and small Chip parts draw pieces no component row controls.
    static const TBoardPicture picture = {
        .Resource = "RALVESK_BITMAP", .Title = "RALVESK", .Mask = 0x206E38, .Width = 390, .Height = 317,
        .Outline = {2, 2, 386, 313}, .Left = 5, .Top = 40,
        .Parts = {{{150, 58, 86, 86}, {Fpga, "FPGA"}},
                  {{12, 8, 18, 20}, {Power, "PWR"}},
                  {{278, 222, 6, 16}, {Chip}},
                  {{184, 240, 41, 7}, {Chip}},
                  // The page prints "S1/S2" and "dip switch" in blue here,
                  // on white silkscreen beside the switch.
                  {{65, 164, 73, 20}, {Plate}},
                  {{65, 184, 96, 22}, {Plate}},
                  {{138, 166, 22, 12}, {DipSwitch, "", 2}}},
        // A trace mark no control drives.
        .Marks = {{"ShapeKOBRENN23", {69, 145, 65, 1}}},
    };
    // The picture is a static object, so the returned reference stays valid for the whole run.
    return picture;
}
}  // namespace

void BuildRalveskBoard(TMainBoard* pBoard, const RALVESK_CONFIG& Config)
{
    // The id is set from the constant, and the record must carry the same one.
    pBoard->m_BoardId = MAINBOARD_RALVESK;
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_RALVESK);
    // The record must have exactly the size of RALVESK_CONFIG. A record of another layout stops
    // here before its fields are read at row offsets.
    ASSERT_ALWAYS(Config.Size == sizeof(RALVESK_CONFIG));
    // Existing connectors are cleared first, so only this record decides the result.
    pBoard->ClearConnectors();

    // The device data is a Cyclone V part in a 672-pin FBGA package with speed grade "8_H6".
    pBoard->m_Family = "Cyclone V";
    pBoard->m_Device = "5CGXFC5C6F27C7";
    pBoard->m_nPinCount = 672;
    pBoard->m_Package = "FBGA";
    pBoard->m_SpeedGrade = "8_H6";

    // Viewing the array as a span allows the slices below without copying.
    const std::span<const TComponentRow> rows = kComponents;
    // OSC, LED, Button and Switch are added first, each only when its flag is set.
    AddComponentConnectors(pBoard, rows.first(kSeg7Row), &Config, IO_STD_3V3_LVTTL);
    if (Config.bSeg7) {
        // With no GPIO card chosen, all four displays are built. With a card chosen, first(2)
        // keeps only HEX0 and HEX1, because HEX2 and HEX3 sit on header positions 25 to 28 and 31
        // to 40.
        const bool allDisplays = Config.nGpioDaughterId == 0;
        pBoard->AddConnector(
            BuildComponentConnector("SEG7", BoardPinTable(kSeg7).first(allDisplays ? 4 : 2), IO_STD_3V3_LVTTL));
    }
    // HDMI_TX, ADC and Audio are added here, after SEG7, keeping the connector order fixed.
    AddComponentConnectors(pBoard, rows.subspan(kSeg7Row + 1, kI2cAfter - kSeg7Row - 1), &Config, IO_STD_3V3_LVTTL);
    // The bus is added once for any of its four users. Ticking Si5338 adds only this bus, since
    // its row has no connector of its own. An HSMC card also brings it, even with Audio and HDMI
    // unticked.
    if (Config.bAudio || Config.bHDMI || Config.bSi5338 || Config.nHsmcDaughterId != 0)
        pBoard->AddConnector(BuildComponentConnector("I2C for Audio/HDMI-TX/Si5338/HSMC", kI2c, IO_STD_3V3_LVTTL));
    // The rows from XcvrSma to the end are added last, which puts LPDDR2 after the I2C bus.
    AddComponentConnectors(pBoard, rows.subspan(kI2cAfter), &Config, IO_STD_3V3_LVTTL);

    // The GPIO master is added before the HSMC one. Its locations come from kGpio, where "-" marks
    // an unwired position.
    AddCardMaster(pBoard, Config.nGpioDaughterId, "GPIO", CONNECTOR_GPIO40, MASTER_GPIO_0, GPIO_PIN_NUM, kGpio);
    // The HSMC master uses 160 positions, taken in order from kHsmc.
    AddCardMaster(pBoard, Config.nHsmcDaughterId, "HSMC", CONNECTOR_HSMC, MASTER_HSMC, 160, kHsmc);
}

// These accessors return spans over the static tables, so the spans stay valid for the whole run.
std::span<const TComponentRow> RalveskComponents() { return kComponents; }
std::span<const TSlotRow> RalveskSlots() { return kSlots; }
const TBoardPicture& RalveskPicture() { return Picture(); }

namespace {
// The call runs while the program starts. NoGlobalAssignments means this board adds no lines to
// the settings file.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_RALVESK,
    .DisplayName = "Ralvesk Kit",
    .GlobalAssignments = NoGlobalAssignments,
    .Cards = {.UpperCaseHsmc = true},
});
}  // namespace
