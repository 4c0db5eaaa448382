/*
 * Describes the Feluvra board, a Cyclone V SoC with one 40-pin GPIO header, for the generator. Pin
 * tables per component use the 1.5 V, SSTL-15 and differential standards where a bank needs them,
 * and they feed kComponents, which ties each component to a flag of FELUVRA_CONFIG and to its box
 * and frames on the page. BuildFeluvraBoard checks the record, keeps a copy in the board model,
 * sets the SoC device, adds the component connectors with the shared I2C bus among them, and adds
 * the header master when a card is chosen. The board description registered at start uses that
 * copy to write the board clock block of the timing file.
 */
#include "generator/boards/cyclone5/CONFIG_FELUVRA.h"

#include <cstddef>

#include "generator/boards/BoardPinTable.h"
#include "generator/boards/cyclone5/SocBoardTables.h"
#include "generator/boards/cyclone5/SocTimingLines.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "platform/base/Assert.h"
#include "platform/base/Format.h"

namespace {
// These are short names for the three standards the tables use: 1.5 V, SSTL-15 class I, and its
// differential form.
constexpr int k1V5 = IO_STD_1V5;
constexpr int kSstl = IO_STD_SSTL15_I;
constexpr int kDiff = IO_STD_DIFF_SSTL15_I;

// Each clock has ClockPeriod 20 and names its bank; the first two sit in 1.5 V banks, while
// CLOCK3_50 and CLOCK4_50 leave IOStandard at the row's default.
const BoardPinRow kClock[] = {
    {.Signal = "CLOCK_50", .Direction = PIN_DIR_INPUT, .Locations = "AF14", .ClockPeriod = 20, .IOStandard = k1V5,
     .Bank = "BANK 3B"},
    {.Signal = "CLOCK2_50", .Direction = PIN_DIR_INPUT, .Locations = "AA16", .ClockPeriod = 20, .IOStandard = k1V5,
     .Bank = "BANK 4A"},
    {.Signal = "CLOCK3_50", .Direction = PIN_DIR_INPUT, .Locations = "Y26", .ClockPeriod = 20, .Bank = "BANK 5B"},
    {.Signal = "CLOCK4_50", .Direction = PIN_DIR_INPUT, .Locations = "K14", .ClockPeriod = 20, .Bank = "BANK 8A"},
};

// ADC_CONVST is bidirectional here, unlike on Ambrivel; DIN and DOUT are named from the
// converter's side, so DIN is an FPGA output.
const BoardPinRow kAdc[] = {
    {"ADC_CONVST", PIN_DIR_INOUT, "AH2"},
    {"ADC_DIN", PIN_DIR_OUTPUT, "AJ2"},
    {"ADC_DOUT", PIN_DIR_INPUT, "AG1"},
    {"ADC_SCLK", PIN_DIR_OUTPUT, "AJ1"},
};

// HDMI_TX_D[0..23] lists 24 locations, one per bit, and HDMI_TX_INT is the only input.
const BoardPinRow kHdmi[] = {
    {"HDMI_I2S0", PIN_DIR_OUTPUT, "W22"},
    {"HDMI_LRCLK", PIN_DIR_OUTPUT, "W21"},
    {"HDMI_MCLK", PIN_DIR_OUTPUT, "G8"},
    {"HDMI_SCLK", PIN_DIR_OUTPUT, "W20"},
    {"HDMI_TX_CLK", PIN_DIR_OUTPUT, "A10"},
    {"HDMI_TX_D[0..23]", PIN_DIR_OUTPUT,
     "C7 B7 E9 B8 A8 C9 A9 D9 D10 F9 D7 E8 F8 E7 E6 E4 E3 D5 D4 D6 C3 C4 C5 B5"},
    {"HDMI_TX_DE", PIN_DIR_OUTPUT, "A6"},
    {"HDMI_TX_HS", PIN_DIR_OUTPUT, "B6"},
    {"HDMI_TX_INT", PIN_DIR_INPUT, "A4"},
    {"HDMI_TX_VS", PIN_DIR_OUTPUT, "C8"},
};

// The first segment of HEX0 and the digits HEX1 to HEX3 sit in a 1.5 V bank.
const BoardPinRow kSeg7[] = {
    {.Signal = "HEX0[0]", .Direction = PIN_DIR_OUTPUT, .Locations = "AK28", .IOStandard = k1V5},
    {"HEX0[1..6]", PIN_DIR_OUTPUT, "AH28 AG28 AJ29 AH29 AH30 AG30"},
    {.Signal = "HEX1[0..6]", .Direction = PIN_DIR_OUTPUT, .Locations = "AD21 AC22 AC23 AE24 AD24 AF25 AH27",
     .IOStandard = k1V5},
    {.Signal = "HEX2[0..6]", .Direction = PIN_DIR_OUTPUT, .Locations = "AB17 AD17 AC18 Y19 AJ19 AA20 AD20",
     .IOStandard = k1V5},
    {.Signal = "HEX3[0..6]", .Direction = PIN_DIR_OUTPUT, .Locations = "AE13 AF15 AE14 AD14 AC14 AG13 AF13",
     .IOStandard = k1V5},
    {"HEX4[0..6]", PIN_DIR_OUTPUT, "AG8 AF8 AE7 AD7 AF9 AF10 AE9"},
    {"HEX5[0..6]", PIN_DIR_OUTPUT, "AF4 AH5 AF5 AG5 AF6 AG6 AG7"},
};

// Every DDR3 row names its standard: SSTL-15 class I, or the differential form for the CK and DQS
// pairs. The counts match the buses: 15 address, 3 bank, 4 mask and 32 data locations.
const BoardPinRow kDdr3[] = {
    {.Signal = "FPGA_DDR3_ADDR[0..14]", .Direction = PIN_DIR_OUTPUT,
     .Locations = "AJ14 AK14 AH12 AJ12 AG15 AH15 AK12 AK13 AH13 AH14 AJ9 AK9 AK7 AK8 AG12", .IOStandard = kSstl},
    {.Signal = "FPGA_DDR3_BA[0..2]", .Direction = PIN_DIR_OUTPUT, .Locations = "AH10 AJ11 AK11", .IOStandard = kSstl},
    {.Signal = "FPGA_DDR3_CAS_N", .Direction = PIN_DIR_OUTPUT, .Locations = "AH7", .IOStandard = kSstl},
    {.Signal = "FPGA_DDR3_CKE", .Direction = PIN_DIR_OUTPUT, .Locations = "AJ21", .IOStandard = kSstl},
    {.Signal = "FPGA_DDR3_CK_N", .Direction = PIN_DIR_OUTPUT, .Locations = "AA15", .IOStandard = kDiff},
    {.Signal = "FPGA_DDR3_CK_P", .Direction = PIN_DIR_OUTPUT, .Locations = "AA14", .IOStandard = kDiff},
    {.Signal = "FPGA_DDR3_CS_N", .Direction = PIN_DIR_OUTPUT, .Locations = "AB15", .IOStandard = kSstl},
    {.Signal = "FPGA_DDR3_DM[0..3]", .Direction = PIN_DIR_OUTPUT, .Locations = "AH17 AG23 AK23 AJ27",
     .IOStandard = kSstl},
    {.Signal = "FPGA_DDR3_DQ[0..31]", .Direction = PIN_DIR_INOUT,
     .Locations = "AF18 AE17 AG16 AF16 AH20 AG21 AJ16 AH18 AK18 AJ17 AG18 AK19 AG20 AF19 AJ20 AH24 "
                  "AE19 AE18 AG22 AK22 AF21 AF20 AH23 AK24 AF24 AF23 AJ24 AK26 AE23 AE22 AG25 AK27",
     .IOStandard = kSstl},
    {.Signal = "FPGA_DDR3_DQS_N[0..3]", .Direction = PIN_DIR_INOUT, .Locations = "W16 W17 AA18 AD19",
     .IOStandard = kDiff},
    {.Signal = "FPGA_DDR3_DQS_P[0..3]", .Direction = PIN_DIR_INOUT, .Locations = "V16 V17 Y17 AC20",
     .IOStandard = kDiff},
    {.Signal = "FPGA_DDR3_ODT", .Direction = PIN_DIR_OUTPUT, .Locations = "AE16", .IOStandard = kSstl},
    {.Signal = "FPGA_DDR3_RAS_N", .Direction = PIN_DIR_OUTPUT, .Locations = "AH8", .IOStandard = kSstl},
    {.Signal = "FPGA_DDR3_RESET_N", .Direction = PIN_DIR_OUTPUT, .Locations = "AK21", .IOStandard = kSstl},
    {.Signal = "FPGA_DDR3_RZQ", .Direction = PIN_DIR_INPUT, .Locations = "AG17", .IOStandard = kSstl},
    {.Signal = "FPGA_DDR3_WE_N", .Direction = PIN_DIR_OUTPUT, .Locations = "AJ6", .IOStandard = kSstl},
};

// The hard processor system's pins (SocBoardTables.h).
const BoardPinRow kHpsConvUsb[] = {
    {"HPS_CONV_USB_N", PIN_DIR_INOUT, nullptr},
};

const BoardPinRow kHpsDdr3End[] = {
    {.Signal = "HPS_DDR3_RZQ", .Direction = PIN_DIR_INPUT, .Locations = nullptr, .IOStandard = kSstl},
    {.Signal = "HPS_DDR3_WE_N", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kSstl},
};

// These are the board's own HPS signals, all without FPGA locations; SPIM0_MISO is the only input.
const BoardPinRow kHpsOwn[] = {
    {"HPS_GSENSOR_INT", PIN_DIR_INOUT, nullptr},
    {"HPS_I2C1_SCLK", PIN_DIR_INOUT, nullptr},
    {"HPS_I2C1_SDAT", PIN_DIR_INOUT, nullptr},
    {"HPS_I2C2_SCLK", PIN_DIR_INOUT, nullptr},
    {"HPS_I2C2_SDAT", PIN_DIR_INOUT, nullptr},
    {"HPS_I2C_CONTROL", PIN_DIR_INOUT, nullptr},
    {"HPS_KEY", PIN_DIR_INOUT, nullptr},
    {"HPS_LCM_BK", PIN_DIR_INOUT, nullptr},
    {"HPS_LCM_D_C", PIN_DIR_INOUT, nullptr},
    {"HPS_LCM_RST_N", PIN_DIR_INOUT, nullptr},
    {"HPS_LCM_SPIM_CLK", PIN_DIR_OUTPUT, nullptr},
    {"HPS_LCM_SPIM_MOSI", PIN_DIR_OUTPUT, nullptr},
    {"HPS_LCM_SPIM_SS", PIN_DIR_OUTPUT, nullptr},
    {"HPS_SPIM0_MISO", PIN_DIR_INPUT, nullptr},
    {"HPS_LED", PIN_DIR_INOUT, nullptr},
    {"HPS_LTC_GPIO", PIN_DIR_INOUT, nullptr},
};

// The HPS signals come in this order, with the shared flash rows placed between the Ethernet rows
// and the board's own rows; the vector is built once while the program starts.
const std::vector<BoardPinRow> kHps = JoinPinTables({kHpsConvUsb, HpsDdr3Pins(), kHpsDdr3End, HpsEthernetPins(),
                                                     HpsFlashPins(), kHpsOwn, HpsPeripheralPins()});

// The four keys sit in a 1.5 V bank, like the first two clocks.
const BoardPinRow kKey[] = {
    {.Signal = "KEY[0..3]", .Direction = PIN_DIR_INPUT, .Locations = "AA13 AB13 W15 Y16", .IOStandard = k1V5},
};

// LEDR[0..9] takes ten locations and leaves the standard at the row's default.
const BoardPinRow kLed[] = {
    {"LEDR[0..9]", PIN_DIR_OUTPUT, "AA12 AB12 AC12 AD12 AE12 AD11 AE11 AD10 AC9 AD9"},
};

// There are two PS/2 ports, each a clock and data pair, and all four lines are bidirectional.
const BoardPinRow kPs2[] = {
    {"PS2_CLK", PIN_DIR_INOUT, "AG2"},
    {"PS2_CLK2", PIN_DIR_INOUT, "AG3"},
    {"PS2_DAT", PIN_DIR_INOUT, "AH3"},
    {"PS2_DAT2", PIN_DIR_INOUT, "AH4"},
};

// The ten switches are 1.5 V inputs.
const BoardPinRow kSwitch[] = {
    {.Signal = "SW[0..9]", .Direction = PIN_DIR_INPUT, .Locations = "AG11 AG10 AF11 AH9 AK6 AJ5 AJ4 AK4 AK3 AK2",
     .IOStandard = k1V5},
};

using R = FELUVRA_CONFIG;
using enum TPartKind;

// The components in the order the board adds their connectors; the shared
// I2C bus goes after the first kBeforeI2c of them. The HPS box lights the
// frames of every part the HPS drives.
constexpr std::size_t kBeforeI2c = 3;
// The rows before kBeforeI2c are OSC, ADC and Audio, so the I2C bus comes right after Audio. The
// HPS row starts unticked (Default 0) and the rest start ticked (1). Audio, IR, Video-In and VGA
// take their pins from shared SoC tables rather than tables in this file.
const TComponentRow kComponents[] = {
    {"OSC", "CLOCK", offsetof(R, bOSC), 1, 16, 96, {{146, 190, 20, 20}}, {Osc}, "CLOCK", kClock},
    {"ADC", "ADC", offsetof(R, bADC), 1, 184, 216, {{18, 160, 40, 30}}, {Chip, "ADC"}, "ADC", kAdc},
    {"Audio", "Audio", offsetof(R, bAudio), 1, 16, 216, {{20, 44, 66, 34}}, {Audio, "", 3}, "Audio", SocAudioPins()},
    {.Key = "HDMI", .Caption = "HDMI TX", .Flag = offsetof(R, bHDMI), .Default = 1, .BoxLeft = 184, .BoxTop = 276,
     .Connector = "HDMI", .Pins = kHdmi, .NamedFrames = {{"ShapeHdmi", {186, 44, 44, 30}, {Hdmi}}}},
    {"Seg7", "7-Segment x 6", offsetof(R, bSeg7), 1, 184, 96, {{18, 250, 150, 30}}, {Seg7, "", 6}, "SEG7", kSeg7},
    {"DDR3", "DDR3, 1GB", offsetof(R, bDDR3), 1, 16, 246, {{100, 96, 60, 30}}, {Chip, "DDR3"}, "DDR3", kDdr3},
    {.Key = "HPS", .Caption = "HPS", .Flag = offsetof(R, bHPS), .Default = 0, .BoxLeft = 16, .BoxTop = 276,
     .Frames = {{246, 118, 30, 30}}, .Picture = {Chip, "HPS"}, .Connector = "HPS", .Pins = kHps,
     .NamedFrames = {{"ShapeHpsDDR3", {282, 96, 60, 30}, {Chip, "DDR3"}},
                     {"ShapeHpsLTC", {18, 134, 70, 20}, {Gpio}},
                     {"ShapeHpsUsb", {278, 44, 28, 30}, {Usb}},
                     {"ShapeHpsSdcard", {346, 46, 40, 44}, {SdCard}},
                     {"ShapeHpsEthernet", {236, 44, 38, 34}, {Ethernet}},
                     {"ShapeHpsLCD", {18, 196, 80, 44}, {Lcd}},
                     {"ShapeHpsLedButton", {278, 298, 56, 26}, {Keys, "", 2}},
                     {"ShapeHpsUart", {310, 44, 28, 28}, {Usb}}}},
    {"IR", "IR TX/RX", offsetof(R, bIR), 1, 184, 156, {{344, 296, 44, 22}}, {Chip, "IR"}, "IR", SocIrPins()},
    {"Button", "Button x 4", offsetof(R, bButton), 1, 16, 156, {{180, 298, 90, 26}}, {Keys, "", 4}, "KEY", kKey},
    {"LED", "LED x 10", offsetof(R, bLED), 1, 16, 126, {{18, 284, 150, 12}}, {Leds, "", 10}, "LED", kLed},
    {"PS2", "PS2", offsetof(R, bPS2), 1, 184, 246, {{18, 92, 34, 34}}, {Ps2}, "PS2", kPs2},
    {"Switch", "Switch x 10", offsetof(R, bSwitch), 1, 184, 126, {{18, 300, 150, 24}}, {Switches, "", 10}, "SW",
     kSwitch},
    {"VideoIn", "Video-In", offsetof(R, bVideoIn), 1, 184, 186, {{90, 44, 28, 34}}, {Jack}, "Video-In",
     SocVideoInPins()},
    {"VGA", "VGA", offsetof(R, bVGA), 1, 16, 186, {{122, 44, 60, 34}}, {Vga}, "VGA", SocVgaPins()},
};

// The one header; the batch keeps the prefix the user typed.
const TSlotRow kSlots[] = {
    {.Key = "Gpio", .Label = "GPIO", .IdOffset = offsetof(R, nGpioDaughterId[0]),
     .PrefixOffset = offsetof(R, szGpioPrefixName[0]), .MasterId = MASTER_GPIO_0, .ListType = CONNECTOR_GPIO40,
     .BatchPrefix = nullptr, .Frame = {372, 104, 26, 150}, .Picture = {Gpio}, .TitleName = "Label1",
     .Title = "GPIO Header", .TitleLeft = 16, .TitleTop = 312, .ComboLeft = 16, .ComboTop = 336, .ComboWidth = 240,
     .ImageLeft = 262, .ImageTop = 336, .PrefixLabelName = "Label4", .PrefixLabelLeft = 16, .PrefixLabelTop = 368,
     .PrefixEdit = {120, 368, 136, 28}, .ImageName = "ImageGpio0"},
};

// The picture is registered while the program starts, so it is made on first use.
const TBoardPicture& Picture()
{
    // The size is 400 x 290, with a one-pixel margin inside the outline: 1 + 288 + 1 = 290.
    static const TBoardPicture picture = {
        .Resource = "FELUVRA_BITMAP", .Title = "FELUVRA", .Mask = 0x146E6E, .Width = 400, .Height = 290,
        .Outline = {1, 1, 398, 288}, .Left = 8, .Top = 40,
        .Parts = {{{162, 70, 70, 70}, {Fpga, "SoC"}}, {{104, 150, 24, 24}, {Chip, "EPCS"}},
                  {{252, 160, 40, 30}, {Chip, "USB"}}},
        .Marks = {{"ShapeKOBRENN23", {96, 144, 65, 1}}},
        .TitlePlace = {282, 120, 76, 14},
    };
    return picture;
}

// FPGA locations of the header's positions 1 to 40; positions 11, 12, 29
// and 30 carry power and ground.
const char* const kGpioHeader =
    "AA26 V23 AB27 W24 V25 W25 Y21 Y23 Y27 Y24 - - AA24 AA28 AB22 AB23 AA25 AB26 AB28 AB25 "
    "AC27 AC28 AC29 AC30 AC25 AD26 AD27 AD29 - - AD30 AD25 AE26 AE27 AE29 AE28 AF29 AF30 AG27 AF28";
}  // namespace

void BuildFeluvraBoard(TMainBoard* pBoard, const FELUVRA_CONFIG& Config)
{
    // The record is kept in the board model because FeluvraBoardClocks later reads its Video-In,
    // Audio and VGA flags from there.
    pBoard->m_FeluvraConfig = Config;
    pBoard->m_BoardId = Config.BoardId;
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_FELUVRA);
    ASSERT_ALWAYS(Config.Size == sizeof(FELUVRA_CONFIG));
    // The board is cleared after the checks and then refilled: the device first, then the
    // components, and last the header master.
    pBoard->ClearConnectors();

    SetSocDevice(pBoard, "5CSEMA6F31C6");

    // Adds the components in kComponents order, with the I2C bus after the first kBeforeI2c of
    // them; the Audio and Video-In flags are passed separately.
    AddSocComponents(pBoard, kComponents, kBeforeI2c, &Config, Config.bAudio, Config.bVideoIn);

    // Id 0 means no card, so the header gets no master; any other id names the card in the
    // master's text, "GPIO connect to " followed by BoardName(card), and the 40 locations come
    // from kGpioHeader.
    if (const uint8_t card = Config.nGpioDaughterId[0])
        pBoard->AddConnector(BuildMasterConnector("GPIO", Format("GPIO connect to %s", BoardName(card).c_str()),
                                                  CONNECTOR_GPIO40, MASTER_GPIO_0, GPIO_PIN_NUM, {kGpioHeader}));
}

// These accessors give the page the same tables that BuildFeluvraBoard reads.
std::span<const TComponentRow> FeluvraComponents() { return kComponents; }
std::span<const TSlotRow> FeluvraSlots() { return kSlots; }
const TBoardPicture& FeluvraPicture() { return Picture(); }

namespace {
// The board clock block of the timing file.
void FeluvraBoardClocks(TMainBoard& Board, std::string& Text)
{
    using namespace SocTimingLines;
    // Reads the copy BuildFeluvraBoard stored, so the block matches the last record built; the
    // Video-In, Audio and VGA texts follow each other in that order, each only when its flag is
    // set.
    const FELUVRA_CONFIG& Config = Board.m_FeluvraConfig;
    if (Config.bVideoIn)
        Text += VideoInLine;
    if (Config.bAudio)
        Text += AudioBlock;
    if (Config.bVGA)
        Text += VgaBlock;
}

// Registered while the program starts; unlike Ambrivel, this description adds FeluvraBoardClocks
// for the board clock block.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_FELUVRA,
    .DisplayName = "Feluvra Board",
    .GlobalAssignments = NoGlobalAssignments,
    .SdcBoardClocks = FeluvraBoardClocks,
    .SdcJtagClock = true,
});
}  // namespace
