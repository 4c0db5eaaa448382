/*
 * Describes the Ambrivel board for the generator: pin tables per component, the rows that tie each
 * table to a flag of AMBRIVEL_CONFIG and to boxes and frames on the page, the two GPIO header
 * slots, the picture, and the FPGA locations of both headers. BuildAmbrivelBoard reads a record
 * against these tables and fills a TMainBoard with the SoC device, the component connectors and
 * the header masters. The accessors hand the same tables to the page.
 */
#include "generator/boards/cyclone5/CONFIG_AMBRIVEL.h"

#include "generator/boards/BoardPinTable.h"
#include "generator/boards/cyclone5/SocBoardTables.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "platform/base/Assert.h"

namespace {
// ADC_SDO is the only input here: the converter's serial data comes back to the FPGA, while the
// other three lines drive the converter.
const BoardPinRow kAdc[] = {
    {"ADC_CONVST", PIN_DIR_OUTPUT, "U9"},
    {"ADC_SCK", PIN_DIR_OUTPUT, "V10"},
    {"ADC_SDI", PIN_DIR_OUTPUT, "AC4"},
    {"ADC_SDO", PIN_DIR_INPUT, "AD4"},
};

// A bus row lists one location per bit: ARDUINO_IO[0..15] names 16 bits and carries 16 locations,
// from AG8 for bit 0 to AG16 for bit 15.
const BoardPinRow kArduino[] = {
    {"ARDUINO_IO[0..15]", PIN_DIR_INOUT, "AG8 AG13 AF13 U14 U13 AG9 AH8 AG10 AH9 AF15 AE15 AG11 AH11 AH12 AF17 AG16"},
    {"ARDUINO_RESET_N", PIN_DIR_INOUT, "AH7"},
};

// The fourth field holds each clock's frequency text.
const BoardPinRow kClock[] = {
    {"FPGA_CLK1_50", PIN_DIR_INPUT, "V11", "50.0 MHz"},
    {"FPGA_CLK2_50", PIN_DIR_INPUT, "Y13", "50.0 MHz"},
    {"FPGA_CLK3_50", PIN_DIR_INPUT, "E11", "50.0 MHz"},
};

// The hard processor system's pins (SocBoardTables.h); this board's RZQ pin
// is a 1.5 V one.
const BoardPinRow kHpsConvUsb[] = {
    {"HPS_CONV_USB_N", PIN_DIR_INOUT, nullptr},
};

// These rows sit right after the shared DDR3 rows in kHps, so RZQ and WE_N close that run; RZQ
// keeps the 1.5 V standard and WE_N takes SSTL-15 class I.
const BoardPinRow kHpsDdr3End[] = {
    {.Signal = "HPS_DDR3_RZQ", .Direction = PIN_DIR_INPUT, .Locations = nullptr, .IOStandard = IO_STD_1V5},
    {.Signal = "HPS_DDR3_WE_N", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = IO_STD_SSTL15_I},
};

const BoardPinRow kHpsOwn[] = {
    {"HPS_GSENSOR_INT", PIN_DIR_INOUT, nullptr},
    {"HPS_I2C0_SCLK", PIN_DIR_INOUT, nullptr},
    {"HPS_I2C0_SDAT", PIN_DIR_INOUT, nullptr},
    {"HPS_I2C1_SCLK", PIN_DIR_INOUT, nullptr},
    {"HPS_I2C1_SDAT", PIN_DIR_OUTPUT, nullptr},
    {"HPS_KEY", PIN_DIR_INOUT, nullptr},
    {"HPS_LED", PIN_DIR_INOUT, nullptr},
    {"HPS_LTC_GPIO", PIN_DIR_INOUT, nullptr},
};

// The tables are joined once, in the listed order, which is the order the HPS signals are given
// in.
const std::vector<BoardPinRow> kHps =
    JoinPinTables({kHpsConvUsb, HpsDdr3Pins(), kHpsDdr3End, HpsEthernetPins(), kHpsOwn, HpsPeripheralPins()});

const BoardPinRow kKey[] = {
    {"KEY[0..1]", PIN_DIR_INPUT, "AH17 AH16"},
};

const BoardPinRow kLed[] = {
    {"LED[0..7]", PIN_DIR_OUTPUT, "Y16 W15 AA24 AA23 V16 V15 AE26 AF26"},
};

const BoardPinRow kSwitch[] = {
    {"SW[0..3]", PIN_DIR_INPUT, "L10 L9 H6 H5"},
};

using R = AMBRIVEL_CONFIG;
using enum TPartKind;

// The components in the order the board adds their connectors.
const TComponentRow kComponents[] = {
    {"ADC", "ADC 2x5 Header", offsetof(R, bADC), 1, 16, 175, {{317, 292, 56, 25}}, {Gpio}, "ADC", kAdc},
    {.Key = "Arduino", .Caption = "Arduino Header", .Flag = offsetof(R, bArduino), .Default = 1, .BoxLeft = 184,
     .BoxTop = 175, .Connector = "ARDUINO", .Pins = kArduino,
     .NamedFrames = {{"ShapeArduino_0", {56, 76, 200, 19}, {Gpio}}, {"ShapeArduino_1", {96, 272, 162, 19}, {Gpio}}}},
    {"OSC", "CLOCK", offsetof(R, bOSC), 1, 16, 104, {{240, 100, 20, 20}}, {Osc}, "CLOCK", kClock},
    {"HPS", "HPS", offsetof(R, bHPS), 0, 16, 210, {{147, 105, 30, 30}}, {Chip, "HPS"}, "HPS", kHps},
    {"Button", "Button x 2", offsetof(R, bButton), 1, 16, 139, {{277, 289, 39, 25}}, {Keys, "", 2}, "KEY", kKey},
    {"LED", "LED x 8", offsetof(R, bLED), 1, 184, 104, {{282, 194, 81, 15}}, {Leds, "", 8}, "LED", kLed},
    {"Switch", "Switch x 4", offsetof(R, bSwitch), 1, 184, 139, {{144, 236, 78, 32}}, {Switches, "", 4}, "SW",
     kSwitch},
};

// There are two header slots, each tied by offset to its card id and prefix in the record; the
// rectangles are the header frames on the picture.
const TSlotRow kSlots[] = {
    TemplateGpioSlot(GPIO_0, offsetof(R, nGpioDaughterId[GPIO_0]), offsetof(R, szGpioPrefixName[GPIO_0]),
                     {50, 49, 215, 26}, {Gpio}),
    TemplateGpioSlot(GPIO_1, offsetof(R, nGpioDaughterId[GPIO_1]), offsetof(R, szGpioPrefixName[GPIO_1]),
                     {53, 292, 212, 25}, {Gpio}),
};

// The picture is registered while the program starts, so it is made on first use.
const TBoardPicture& Picture()
{
    // The 400 x 270 size matches the outline, which leaves one pixel on each side: 1 + 268 + 1 =
    // 270.
    static const TBoardPicture picture = {
        .Resource = "AMBRIVEL_BITMAP", .Title = "AMBRIVEL", .Mask = 0x1E5A3C, .Width = 400, .Height = 270,
        .Outline = {1, 1, 398, 268}, .Left = 8, .Top = 48,
        .Parts = {{{172, 66, 58, 58}, {Fpga, "SoC"}}, {{288, 48, 40, 40}, {Chip, "DDR3"}},
                  {{340, 34, 44, 36}, {Ethernet}}, {{350, 90, 30, 24}, {Usb}}, {{350, 118, 30, 24}, {Usb}},
                  {{10, 110, 30, 40}, {SdCard}}, {{290, 8, 24, 22}, {Power}}},
        .Marks = {{"ShapeKOBRENN23", {96, 144, 65, 1}}, {"ShapeEPCS", {90, 98, 31, 41}, 3, {Chip}}},
        .TitlePlace = {230, 205, 150, 14},
    };
    return picture;
}

// FPGA locations of header positions 1 to 40; positions 11, 12, 29 and 30
// carry power and ground.
const char* const kGpioHeaders[2] = {
    "V12 AE4 W12 AF4 AD10 AE9 T11 U11 AE7 AF8 - - AE8 AF9 AD11 AE11 AF5 AF6 AG5 AF7 "
    "AH4 AG6 AF11 AF10 T13 T12 AH3 AH2 - - AE12 AD12 AH6 AH5 Y4 Y8 Y5 W8 AB4 T8",
    "Y15 AF18 AA15 AE19 AD19 AA19 AA18 AG18 AH18 AG19 - - AH19 AE20 AD20 AF20 AG20 AG21 AF22 AF21 "
    "AD23 AE22 AH21 AH23 AH22 AG23 AF23 AG24 - - AH24 AG26 AE24 AE23 AC22 AC23 AH26 AG28 AH27 AF25",
};
}  // namespace

void BuildAmbrivelBoard(TMainBoard* pBoard, const AMBRIVEL_CONFIG& Config)
{
    pBoard->m_BoardId = Config.BoardId;
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_AMBRIVEL);
    ASSERT_ALWAYS(Config.Size == sizeof(AMBRIVEL_CONFIG));
    // The board starts from no connectors, whatever it held before.
    pBoard->ClearConnectors();

    SetSocDevice(pBoard, "5CSEMA4U23C6");

    // Connectors are added in kComponents order; 3.3-V LVTTL is the standard passed in, while rows
    // that name their own standard, such as HPS_DDR3_RZQ, carry it.
    AddComponentConnectors(pBoard, kComponents, &Config, IO_STD_3V3_LVTTL);
    // Both card ids and both location lists go in at once, since a card on GPIO_0 can decide
    // GPIO_1's master too.
    AddGpioHeaderMasters(pBoard, Config.nGpioDaughterId, kGpioHeaders, {}, false);
}

// The page reads the same tables the board is built from, so a row changed here changes both the
// page and the board.
std::span<const TComponentRow> AmbrivelComponents() { return kComponents; }
std::span<const TSlotRow> AmbrivelSlots() { return kSlots; }
const TBoardPicture& AmbrivelPicture() { return Picture(); }

namespace {
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_AMBRIVEL,
    .DisplayName = "Ambrivel Board",
    .GlobalAssignments = NoGlobalAssignments,
    .SdcJtagClock = true,
});
}  // namespace
