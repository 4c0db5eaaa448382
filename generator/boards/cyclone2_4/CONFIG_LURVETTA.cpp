/*
 * Turns the Lurvetta page's record into the board model and supplies the rows its page draws.
 * BuildLurvettaBoard adds connectors in three steps: the component rows before the I2C split, then
 * one connector for the bus shared by the accelerometer and the EEPROM when either is ticked, then
 * the remaining rows. The GPIO header masters come last. HeaderSlot derives both header slots'
 * record offsets and names from a single template. The settings hook adds lines tied to the
 * locations F16 and C1, and registration names the builder of the default GPIO card.
 */
#include "generator/boards/cyclone2_4/CONFIG_LURVETTA.h"

#include <cstddef>
#include <iterator>

#include "generator/boards/BoardPinTable.h"
#include "generator/cards/CardMaps.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "generator/core/SettingsLines.h"
#include "platform/base/Assert.h"

namespace {
const BoardPinRow kClock[] = {
    {.Signal = "CLOCK_50", .Direction = PIN_DIR_INPUT, .Locations = "R8", .ClockPeriod = 20},
};

const BoardPinRow kLed[] = {
    {"LED[0..7]", PIN_DIR_OUTPUT, "A15 A13 B13 A11 D1 F3 B1 L3"},
};

const BoardPinRow kKey[] = {
    {"KEY[0..1]", PIN_DIR_INPUT, "J15 E1"},
};

const BoardPinRow kSwitch[] = {
    {"SW[0..3]", PIN_DIR_INPUT, "M1 T8 B9 M15"},
};

// Here the data mask is a two-bit bus, DRAM_DQM[0..1], rather than separate upper and lower rows.
const BoardPinRow kSdram[] = {
    {"DRAM_BA[0..1]", PIN_DIR_OUTPUT, "M7 M6"},
    {"DRAM_DQM[0..1]", PIN_DIR_OUTPUT, "R6 T5"},
    {"DRAM_RAS_N", PIN_DIR_OUTPUT, "L2"},
    {"DRAM_CAS_N", PIN_DIR_OUTPUT, "L1"},
    {"DRAM_CKE", PIN_DIR_OUTPUT, "L7"},
    {"DRAM_CLK", PIN_DIR_OUTPUT, "R4"},
    {"DRAM_WE_N", PIN_DIR_OUTPUT, "C2"},
    {"DRAM_CS_N", PIN_DIR_OUTPUT, "P6"},
    {"DRAM_DQ[0..15]", PIN_DIR_INOUT, "G2 G1 L8 K5 K2 J2 J1 R7 T4 T2 T3 R3 R5 P3 N3 K1"},
    {"DRAM_ADDR[0..12]", PIN_DIR_OUTPUT, "P2 N5 N6 M8 P8 T7 N8 T6 R1 P1 N2 N1 L4"},
};

// C1 is EPCS_ASDO, the location that LurvettaGlobalAssignments watches.
const BoardPinRow kEpcs[] = {
    {"EPCS_DATA0", PIN_DIR_INPUT, "H2"},
    {"EPCS_DCLK", PIN_DIR_OUTPUT, "H1"},
    {"EPCS_NCSO", PIN_DIR_OUTPUT, "D2"},
    {"EPCS_ASDO", PIN_DIR_OUTPUT, "C1"},
};

// The I2C bus the accelerometer and the EEPROM share (its first two rows),
// then the accelerometer's own pins.
const BoardPinRow kI2cDevices[] = {
    {"I2C_SCLK", PIN_DIR_OUTPUT, "F2"},
    {"I2C_SDAT", PIN_DIR_INOUT, "F1"},
    {"G_SENSOR_CS_N", PIN_DIR_OUTPUT, "G5"},
    {"G_SENSOR_INT", PIN_DIR_INPUT, "M2"},
};
// This is how many rows an EEPROM alone gets: I2C_SCLK and I2C_SDAT, without the accelerometer's
// G_SENSOR rows.
constexpr std::size_t kI2cBusRows = 2;

const BoardPinRow kAdc[] = {
    {"ADC_CS_N", PIN_DIR_OUTPUT, "A10"},
    {"ADC_SADDR", PIN_DIR_OUTPUT, "B10"},
    {"ADC_SCLK", PIN_DIR_OUTPUT, "B14"},
    {"ADC_SDAT", PIN_DIR_INPUT, "A9"},
};

// Sixteen locations in all: 13 inout and 3 input-only.
const BoardPinRow kHeader[] = {
    {"GPIO_2[0..12]", PIN_DIR_INOUT, "A14 B16 C14 C16 C15 D16 D15 D14 F15 F16 F14 G16 G15"},
    {"GPIO_2_IN[0..2]", PIN_DIR_INPUT, "E15 E16 M16"},
};

using R = LURVETTA_CONFIG;
using enum TPartKind;

// The components in the order of their connectors. The accelerometer and the
// EEPROM add no connector of their own: the definition adds their shared bus
// after the EPCS.
constexpr std::size_t kBeforeI2c = 6;
// kBeforeI2c counts the six rows from OSC to EPCS. The Accelerometer and EEPROM rows have no
// Connector or Pins, so BuildLurvettaBoard adds their connector itself. Moving a row across EPCS
// would shift that split.
const TComponentRow kComponents[] = {
    {"OSC", "CLOCK", offsetof(R, bOSC), 1, 16, 96, {{144, 164, 24, 18}}, {Osc}, "CLOCK", kClock},
    {"LED", "LED x 8", offsetof(R, bLED), 1, 184, 96, {{172, 102, 96, 16}}, {Leds, "", 8}, "LED", kLed},
    {"Button", "Button x 2", offsetof(R, bButton), 1, 16, 120, {{334, 132, 44, 24}}, {Keys, "KEY", 2}, "KEY", kKey},
    {"Switch", "Dip Switch x 4", offsetof(R, bSwitch), 1, 184, 120, {{330, 212, 52, 24}},
     {DipSwitch, "SW", 4}, "SW", kSwitch},
    {"SDRAM", "SDRAM, 32MB", offsetof(R, bSDRAM), 1, 16, 144, {{262, 152, 60, 38}}, {Chip, "SDRAM"}, "SDRAM",
     kSdram},
    {"EPCS", "EPCS", offsetof(R, bEPCS), 1, 16, 192, {{108, 112, 38, 30}}, {Chip, "EPCS"}, "EPCS", kEpcs},
    {"Accelerometer", "Accelerometer", offsetof(R, bAccelerometer), 1, 16, 168, {{116, 232, 32, 32}},
     {Chip, "ACC"}},
    {"EEPROM", "EEPROM, 2Kb", offsetof(R, bEEPROM), 1, 184, 168, {{154, 248, 42, 22}}, {Chip, "EEPROM"}},
    {"ADC", "ADC", offsetof(R, bADC), 1, 184, 144, {{266, 232, 38, 30}}, {Chip, "ADC"}, "ADC", kAdc},
    {"Header", "2x13 Pin Header", offsetof(R, bHeader), 1, 184, 192, {{20, 120, 22, 148}}, {Gpio, "2x13"},
     "2x13 GPIO Header", kHeader},
};

// Card 1 on this board names its pins by suffixes; without a prefix of the
// user's it takes "GPIO".
TSlotRow HeaderSlot(int Header, TPlace Frame, int Top)
{
    // Only GPIO_0 gets the first set of names; every other value gets GPIO-1's.
    const bool first = Header == GPIO_0;
    // The offsets step by one byte per header in nGpioDaughterId and by 128 bytes in
    // szGpioPrefixName. For index 1 that gives 146 + 1 = 147 and 148 + 128 = 276, the offset the
    // header asserts.
    return SlotControlsAt(
        {.Key = first ? "Gpio0" : "Gpio1", .Label = first ? "GPIO-0" : "GPIO-1",
         .IdOffset = offsetof(R, nGpioDaughterId) + Header,
         .PrefixOffset = offsetof(R, szGpioPrefixName) + Header * sizeof(R::szGpioPrefixName[0]),
         .MasterId = first ? MASTER_GPIO_0 : MASTER_GPIO_1, .ListType = CONNECTOR_GPIO40, .Frame = Frame,
         .Picture = {Gpio, first ? "GPIO 0" : "GPIO 1"}, .TitleName = first ? "Label1" : "Label2",
         .Title = first ? "GPIO-0 Header" : "GPIO-1 Header", .PrefixLabelName = first ? "Label4" : "Label5",
         .DefaultPrefix = "GPIO", .DefaultPrefixCards = {DAUGHTER_GPIO_DEFAULT}},
        Top);
}

const TSlotRow kSlots[] = {
    HeaderSlot(GPIO_0, {66, 66, 284, 22}, 224),
    HeaderSlot(GPIO_1, {66, 298, 284, 22}, 328),
};

const TBoardPicture& Picture()
{
    // Outline starts at 4,22 and spans 392 by 270, so it ends at 396,292, inside the 400 by 313
    // picture.
    static const TBoardPicture picture = {
        .Resource = "LURVETTA_400_BITMAP", .Title = "LURVETTA", .Mask = 0x206E38, .Width = 400, .Height = 313,
        .Outline = {4, 22, 392, 270}, .Left = 8, .Top = 40,
        .Parts = {{{170, 106, 72, 72}, {Fpga, "FPGA"}}, {{370, 130, 20, 24}, {Usb, "USB"}}},
    };
    return picture;
}

// FPGA locations of header positions 1 to 40; positions 11, 12, 29 and 30
// carry power and ground. Positions 1 and 3 are input-only FPGA pins.
const char* const kGpioHeaders[2] = {
    "A8 D3 B8 C3 A2 A3 B3 B4 A4 B5 - - A5 D5 B6 A6 B7 D6 A7 C6 "
    "C8 E6 E7 D8 E8 F8 F9 E9 - - C9 D9 E11 E10 C11 B11 A12 D11 D12 B12",
    "T9 F13 R9 T15 T14 T13 R13 T12 R12 T11 - - T10 R11 P11 R10 N12 P9 N9 N11 "
    "L16 K16 R16 L15 P15 P16 R14 N16 - - N15 P14 L14 N14 M10 L13 J16 K15 J13 J14",
};
// The two fixed positions are A8 and B8 on the first header's string and T9 and R9 on the
// second's.
const FixedPosition kInputOnly[] = {
    {1, PIN_DIR_INPUT, IO_STD_SLOT},
    {3, PIN_DIR_INPUT, IO_STD_SLOT},
};

// The I2C connector's name tells which devices of the bus are used.
const char* I2cName(const LURVETTA_CONFIG& Config)
{
    // The function is called only when at least one of the two devices is ticked. The final
    // fallback therefore names the EEPROM alone.
    if (Config.bAccelerometer && Config.bEEPROM)
        return "Accelerometer and EEPROM";
    return Config.bAccelerometer ? "Accelerometer" : "EEPROM";
}
}  // namespace

void BuildLurvettaBoard(TMainBoard* pBoard, const LURVETTA_CONFIG& Config)
{
    pBoard->m_BoardId = MAINBOARD_LURVETTA;
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_LURVETTA);
    // A record of another size than 404 bytes stops here.
    ASSERT_ALWAYS(Config.Size == sizeof(LURVETTA_CONFIG));
    pBoard->ClearConnectors();

    pBoard->m_Family = "Cyclone IV E";
    pBoard->m_Device = "EP4CE22F17C6";
    pBoard->m_nPinCount = 256;
    pBoard->m_Package = "FBGA";
    pBoard->m_nSpeedGrade = 6;

    // One span over the table lets first() and subspan() split it at kBeforeI2c without copying
    // the rows.
    const std::span<const TComponentRow> rows = kComponents;
    AddComponentConnectors(pBoard, rows.first(kBeforeI2c), &Config, IO_STD_3V3_LVTTL);
    if (Config.bAccelerometer || Config.bEEPROM) {
        // With the accelerometer ticked, all four rows are taken. Otherwise only kI2cBusRows rows
        // are. For example, an EEPROM alone gives a connector named "EEPROM" with I2C_SCLK and
        // I2C_SDAT.
        const BoardPinTable pins = BoardPinTable(kI2cDevices).first(Config.bAccelerometer ? std::size(kI2cDevices)
                                                                                          : kI2cBusRows);
        pBoard->AddConnector(BuildComponentConnector(I2cName(Config), pins, IO_STD_3V3_LVTTL));
    }
    // The remaining rows are Accelerometer, EEPROM, ADC and Header, so the I2C connector sits
    // between EPCS and ADC.
    AddComponentConnectors(pBoard, rows.subspan(kBeforeI2c), &Config, IO_STD_3V3_LVTTL);

    // kInputOnly fixes positions 1 and 3 of each header as inputs with IO_STD_SLOT.
    AddGpioHeaderMasters(pBoard, Config.nGpioDaughterId, kGpioHeaders, kInputOnly);
}

std::span<const TComponentRow> LurvettaComponents() { return kComponents; }
std::span<const TSlotRow> LurvettaSlots() { return kSlots; }
const TBoardPicture& LurvettaPicture() { return Picture(); }

namespace {
// The board's lines of the settings file.
void LurvettaGlobalAssignments(TMainBoard& Board, std::string& Text)
{
    using namespace SettingsLines;
    // F16 is GPIO_2[1] on the 2x13 header.
    if (Board.IsPinLocationUsed("F16"))
        Text += Nceo();
    // When EPCS_ASDO's location is in use, four Reserve lines are appended in this order.
    if (Board.IsPinLocationUsed("C1"))
        Text += Reserve("FLASH_NCE") + Reserve("DATA0") + Reserve("DATA1") + Reserve("DCLK");
}

// The default GPIO card of this board comes from BuildLurvettaGpioDefaultCard.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_LURVETTA,
    .DisplayName = "Lurvetta FPGA Board",
    .GlobalAssignments = LurvettaGlobalAssignments,
    .Cards = {.GpioDefaultCard = BuildLurvettaGpioDefaultCard},
});
}  // namespace
