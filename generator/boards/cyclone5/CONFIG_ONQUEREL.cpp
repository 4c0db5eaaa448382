/*
 * Builds the Onquerel board model from its page record and writes its timing-constraint text.
 * Fixed pin tables describe each on-board component and the HPS, kComponents ties each table to
 * its tick-box in ONQUEREL_CONFIG by byte offset, and kSlots and Picture() give the page its two
 * GPIO headers and its picture. BuildOnquerelBoard must run before the three timing functions,
 * because they read only the record copy it stores in m_OnquerelConfig. Those functions are
 * registered at static initialization through kDescribed, and each appends text only for ticked
 * components.
 */
#include "generator/boards/cyclone5/CONFIG_ONQUEREL.h"

#include <cstddef>

#include "generator/boards/BoardPinTable.h"
#include "generator/boards/cyclone5/SocBoardTables.h"
#include "generator/boards/cyclone5/SocTimingLines.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "platform/base/Assert.h"

namespace {
// Each row is a signal name, its direction and its FPGA locations separated by spaces.
const BoardPinRow kAdc[] = {
    {"ADC_CS_N", PIN_DIR_INOUT, "AJ4"},
    {"ADC_DIN", PIN_DIR_OUTPUT, "AK4"},
    {"ADC_DOUT", PIN_DIR_INPUT, "AK3"},
    {"ADC_SCLK", PIN_DIR_OUTPUT, "AK2"},
};

// The designated fields add a clock period of 20 and a bank to each row; the four clocks sit in
// four different banks.
const BoardPinRow kClock[] = {
    {.Signal = "CLOCK_50", .Direction = PIN_DIR_INPUT, .Locations = "AF14", .ClockPeriod = 20, .Bank = "BANK 3B"},
    {.Signal = "CLOCK2_50", .Direction = PIN_DIR_INPUT, .Locations = "AA16", .ClockPeriod = 20, .Bank = "BANK 4A"},
    {.Signal = "CLOCK3_50", .Direction = PIN_DIR_INPUT, .Locations = "Y26", .ClockPeriod = 20, .Bank = "BANK 5B"},
    {.Signal = "CLOCK4_50", .Direction = PIN_DIR_INPUT, .Locations = "K14", .ClockPeriod = 20, .Bank = "BANK 8A"},
};

// A bus written as NAME[a..b] lists one location per bit, from bit a up: DRAM_ADDR[0..12] has 13
// locations and DRAM_DQ[0..15] has 16.
const BoardPinRow kSdram[] = {
    {"DRAM_ADDR[0..12]", PIN_DIR_OUTPUT, "AK14 AH14 AG15 AE14 AB15 AC14 AD14 AF15 AH15 AG13 AG12 AH13 AJ14"},
    {"DRAM_BA[0..1]", PIN_DIR_OUTPUT, "AF13 AJ12"},
    {"DRAM_CAS_N", PIN_DIR_OUTPUT, "AF11"},
    {"DRAM_CKE", PIN_DIR_OUTPUT, "AK13"},
    {"DRAM_CS_N", PIN_DIR_OUTPUT, "AG11"},
    {"DRAM_CLK", PIN_DIR_OUTPUT, "AH12"},
    {"DRAM_DQ[0..15]", PIN_DIR_INOUT, "AK6 AJ7 AK7 AK8 AK9 AG10 AK11 AJ11 AH10 AJ10 AJ9 AH9 AH8 AH7 AJ6 AJ5"},
    {"DRAM_LDQM", PIN_DIR_OUTPUT, "AB13"},
    {"DRAM_RAS_N", PIN_DIR_OUTPUT, "AE13"},
    {"DRAM_UDQM", PIN_DIR_OUTPUT, "AK12"},
    {"DRAM_WE_N", PIN_DIR_OUTPUT, "AA13"},
};

// There are six displays of seven segments each, matching the {Seg7, "", 6} part that kComponents
// draws for this table.
const BoardPinRow kSeg7[] = {
    {"HEX0[0..6]", PIN_DIR_OUTPUT, "AE26 AE27 AE28 AG27 AF28 AG28 AH28"},
    {"HEX1[0..6]", PIN_DIR_OUTPUT, "AJ29 AH29 AH30 AG30 AF29 AF30 AD27"},
    {"HEX2[0..6]", PIN_DIR_OUTPUT, "AB23 AE29 AD29 AC28 AD30 AC29 AC30"},
    {"HEX3[0..6]", PIN_DIR_OUTPUT, "AD26 AC27 AD25 AC25 AB28 AB25 AB22"},
    {"HEX4[0..6]", PIN_DIR_OUTPUT, "AA24 Y23 Y24 W22 W24 V23 W25"},
    {"HEX5[0..6]", PIN_DIR_OUTPUT, "V25 AA28 Y27 AB27 AB26 AA26 AA25"},
};

// There are four keys, matching the {Keys, "", 4} part in kComponents.
const BoardPinRow kKey[] = {
    {"KEY[0..3]", PIN_DIR_INPUT, "AA14 AA15 W15 Y16"},
};

// There are ten LEDs, matching the {Leds, "", 10} part in kComponents.
const BoardPinRow kLed[] = {
    {"LEDR[0..9]", PIN_DIR_OUTPUT, "V16 W16 V17 V18 W17 W19 Y19 W20 W21 Y21"},
};

// These are two PS/2 ports, each with a clock and a data line, all bidirectional.
const BoardPinRow kPs2[] = {
    {"PS2_CLK", PIN_DIR_INOUT, "AD7"},
    {"PS2_CLK2", PIN_DIR_INOUT, "AD9"},
    {"PS2_DAT", PIN_DIR_INOUT, "AE7"},
    {"PS2_DAT2", PIN_DIR_INOUT, "AE9"},
};

// There are ten switches, matching the {Switches, "", 10} part in kComponents.
const BoardPinRow kSwitch[] = {
    {"SW[0..9]", PIN_DIR_INPUT, "AB12 AC12 AF9 AF10 AD11 AD12 AE11 AC9 AD10 AE12"},
};

// The hard processor system's pins (SocBoardTables.h), its memory in this
// board's order.
constexpr int kSstl = IO_STD_SSTL15_I;
// The strobe pairs and the clock pair use the differential standard; every other memory signal
// uses kSstl.
constexpr int kDiff = IO_STD_DIFF_SSTL15_I;
// The memory is 32 bits wide with one DM bit and one DQS pair per byte, so DM[0..3] and DQS[0] to
// DQS[3] go with DQ[0..31]. Each strobe lists its P and N halves as separate rows.
const BoardPinRow kHpsDdr3[] = {
    {.Signal = "HPS_DDR3_ADDR[0..14]", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kSstl},
    {.Signal = "HPS_DDR3_BA[0..2]", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kSstl},
    {.Signal = "HPS_DDR3_DM[0..3]", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kSstl},
    {.Signal = "HPS_DDR3_DQ[0..31]", .Direction = PIN_DIR_INOUT, .Locations = nullptr, .IOStandard = kSstl},
    {.Signal = "HPS_DDR3_CAS_N", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kSstl},
    {.Signal = "HPS_DDR3_CKE", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kSstl},
    {.Signal = "HPS_DDR3_CS_N", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kSstl},
    {.Signal = "HPS_DDR3_ODT", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kSstl},
    {.Signal = "HPS_DDR3_RAS_N", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kSstl},
    {.Signal = "HPS_DDR3_WE_N", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kSstl},
    {.Signal = "HPS_DDR3_RESET_N", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kSstl},
    {.Signal = "HPS_DDR3_RZQ", .Direction = PIN_DIR_INPUT, .Locations = nullptr, .IOStandard = kSstl},
    {.Signal = "HPS_DDR3_DQS_P[0]", .Direction = PIN_DIR_INOUT, .Locations = nullptr, .IOStandard = kDiff},
    {.Signal = "HPS_DDR3_DQS_N[0]", .Direction = PIN_DIR_INOUT, .Locations = nullptr, .IOStandard = kDiff},
    {.Signal = "HPS_DDR3_DQS_P[1]", .Direction = PIN_DIR_INOUT, .Locations = nullptr, .IOStandard = kDiff},
    {.Signal = "HPS_DDR3_DQS_N[1]", .Direction = PIN_DIR_INOUT, .Locations = nullptr, .IOStandard = kDiff},
    {.Signal = "HPS_DDR3_DQS_P[2]", .Direction = PIN_DIR_INOUT, .Locations = nullptr, .IOStandard = kDiff},
    {.Signal = "HPS_DDR3_DQS_N[2]", .Direction = PIN_DIR_INOUT, .Locations = nullptr, .IOStandard = kDiff},
    {.Signal = "HPS_DDR3_DQS_P[3]", .Direction = PIN_DIR_INOUT, .Locations = nullptr, .IOStandard = kDiff},
    {.Signal = "HPS_DDR3_DQS_N[3]", .Direction = PIN_DIR_INOUT, .Locations = nullptr, .IOStandard = kDiff},
    {.Signal = "HPS_DDR3_CK_P", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kDiff},
    {.Signal = "HPS_DDR3_CK_N", .Direction = PIN_DIR_OUTPUT, .Locations = nullptr, .IOStandard = kDiff},
};

// These are the HPS signals specific to this board, all bidirectional and without locations.
const BoardPinRow kHpsOwn[] = {
    {"HPS_GPIO[0..1]", PIN_DIR_INOUT, nullptr},
    {"HPS_GSENSOR_INT", PIN_DIR_INOUT, nullptr},
    {"HPS_I2C1_SCLK", PIN_DIR_INOUT, nullptr},
    {"HPS_I2C1_SDAT", PIN_DIR_INOUT, nullptr},
    {"HPS_I2C2_SCLK", PIN_DIR_INOUT, nullptr},
    {"HPS_I2C2_SDAT", PIN_DIR_INOUT, nullptr},
    {"HPS_I2C_CONTROL", PIN_DIR_INOUT, nullptr},
    {"HPS_KEY", PIN_DIR_INOUT, nullptr},
    {"HPS_LED", PIN_DIR_INOUT, nullptr},
};

// This row is kept as a separate table so that the join can place it after the shared peripheral
// pins.
const BoardPinRow kHpsConvUsb[] = {
    {"HPS_CONV_USB_N", PIN_DIR_INOUT, nullptr},
};

// The six tables are joined in the listed order into one vector at static initialization. The
// vector must stay declared above kComponents, whose HPS row refers to it and is initialized after
// it in this file.
const std::vector<BoardPinRow> kHps = JoinPinTables(
    {kHpsDdr3, HpsEthernetPins(), HpsFlashPins(), kHpsOwn, HpsPeripheralPins(), kHpsConvUsb});

using R = ONQUEREL_CONFIG;
using enum TPartKind;

// The components in the order the board adds their connectors; the shared
// I2C bus goes after the first kBeforeI2c of them.
constexpr std::size_t kBeforeI2c = 4;
// The third field is the byte offset of the component's flag in the record, so a row reads its own
// tick. With kBeforeI2c at 4, the shared I2C bus goes after ADC, Audio, OSC and SDRAM and before
// Seg7. A row inserted above SDRAM moves the bus one component earlier unless kBeforeI2c is
// raised.
const TComponentRow kComponents[] = {
    {"ADC", "ADC", offsetof(R, bADC), 1, 184, 216, {{34, 222, 22, 48}}, {Chip}, "ADC", kAdc},
    {"Audio", "Audio", offsetof(R, bAudio), 1, 16, 216, {{50, 51, 72, 43}}, {Audio, "", 3}, "Audio", SocAudioPins()},
    {"OSC", "CLOCK", offsetof(R, bOSC), 1, 16, 96, {{240, 124, 20, 20}}, {Osc}, "CLOCK", kClock},
    {"SDRAM", "SDRAM, 32MB", offsetof(R, bSDRAM), 1, 16, 246, {{182, 232, 56, 30}}, {Chip, "SDRAM"}, "SDRAM", kSdram},
    {"Seg7", "7-Segment x 6", offsetof(R, bSeg7), 1, 184, 96, {{62, 258, 111, 31}}, {Seg7, "", 6}, "SEG7", kSeg7},
    {"IR", "IR TX/RX", offsetof(R, bIR), 1, 184, 156, {{334, 318, 43, 18}}, {Chip, "IR"}, "IR", SocIrPins()},
    {"Button", "Button x 4", offsetof(R, bButton), 1, 16, 156, {{215, 304, 115, 30}}, {Keys, "", 4}, "KEY", kKey},
    {"LED", "LED x 10", offsetof(R, bLED), 1, 16, 126, {{58, 290, 156, 12}}, {Leds, "", 10}, "LED", kLed},
    {"PS2", "PS2", offsetof(R, bPS2), 1, 184, 246, {{27, 105, 35, 32}}, {Ps2}, "PS2", kPs2},
    {"Switch", "Switch x 10", offsetof(R, bSwitch), 1, 184, 126, {{58, 305, 156, 29}}, {Switches, "", 10}, "SW",
     kSwitch},
    {"VideoIn", "Video-In", offsetof(R, bVideoIn), 1, 184, 186, {{124, 49, 29, 41}}, {Jack}, "Video-In",
     SocVideoInPins()},
    {"VGA", "VGA", offsetof(R, bVGA), 1, 16, 186, {{161, 41, 68, 49}}, {Vga}, "VGA", SocVgaPins()},
    {"HPS", "HPS", offsetof(R, bHPS), 0, 16, 276, {{219, 153, 30, 30}}, {Chip, "HPS"}, "HPS", kHps},
};

// Each slot reads its card id and its name prefix from that header's entry in the record arrays.
// The two frames differ only in x, 330 against 374.
const TSlotRow kSlots[] = {
    TemplateGpioSlot(GPIO_0, offsetof(R, nGpioDaughterId[GPIO_0]), offsetof(R, szGpioPrefixName[GPIO_0]),
                     {330, 136, 24, 124}, {Gpio}),
    TemplateGpioSlot(GPIO_1, offsetof(R, nGpioDaughterId[GPIO_1]), offsetof(R, szGpioPrefixName[GPIO_1]),
                     {374, 136, 24, 124}, {Gpio}),
};

// The picture is registered while the program starts, so it is made on first use.
const TBoardPicture& Picture()
{
    // A function-local static is built on the first call and lives until the program exits, so the
    // returned reference stays valid.
    static const TBoardPicture picture = {
        .Resource = "ONQUEREL_BITMAP", .Title = "ONQUEREL", .Mask = 0x1C5096, .Width = 377, .Height = 300,
        .Outline = {1, 1, 375, 298}, .Left = 24, .Top = 40,
        .Parts = {{{136, 110, 56, 56}, {Fpga, "SoC"}}, {{232, 8, 30, 26}, {Ethernet}}, {{272, 8, 22, 20}, {Usb}},
                  {{304, 8, 22, 20}, {Usb}}, {{338, 8, 24, 24}, {Power}}},
        .Marks = {{"ShapeKOBRENN23", {96, 144, 65, 1}}, {"ShapeEPCQ", {156, 227, 22, 29}, 1, {Chip}}},
        .TitlePlace = {210, 66, 150, 14},
    };
    return picture;
}

// FPGA locations of header positions 1 to 40; positions 11, 12, 29 and 30
// carry power and ground.
const char* const kGpioHeaders[2] = {
    "AC18 Y17 AD17 Y18 AK16 AK18 AK19 AJ19 AJ17 AJ16 - - AH18 AH17 AG16 AE16 AF16 AG17 AA18 AA19 "
    "AE17 AC20 AH19 AJ20 AH20 AK21 AD19 AD20 - - AE18 AE19 AF20 AF21 AF19 AG21 AF18 AG20 AG18 AJ21",
    "AB17 AA21 AB21 AC23 AD24 AE23 AE24 AF25 AF26 AG25 - - AG26 AH24 AH27 AJ27 AK29 AK28 AK27 AJ26 "
    "AK26 AH25 AJ25 AJ24 AK24 AG23 AK23 AH23 - - AK22 AJ22 AH22 AG22 AF24 AF23 AE22 AD21 AA20 AC22",
};
}  // namespace

void BuildOnquerelBoard(TMainBoard* pBoard, const ONQUEREL_CONFIG& Config)
{
    // The copy is taken before any check, and it is the only record the timing functions below
    // read later.
    pBoard->m_OnquerelConfig = Config;
    // The id comes from the record, and the next assert requires it to equal MAINBOARD_ONQUEREL.
    pBoard->m_BoardId = Config.BoardId;
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_ONQUEREL);
    // The size check rejects a record of the right id but of another layout.
    ASSERT_ALWAYS(Config.Size == sizeof(ONQUEREL_CONFIG));
    // Starting from an empty connector list means every connector added below comes from this
    // record.
    pBoard->ClearConnectors();

    SetSocDevice(pBoard, "5CSEMA5F31C6");

    // This passes the component table, the I2C split point, the record for the offset reads, and
    // the audio and video-in ticks as separate arguments.
    AddSocComponents(pBoard, kComponents, kBeforeI2c, &Config, Config.bAudio, Config.bVideoIn);

    // An 80-pin card on GPIO_0 requires a card id on both headers; kGpioHeaders gives only 40
    // positions per header. For example, an 80-pin card id on GPIO_0 with 0 on GPIO_1 stops at the
    // second assert.
    if (BoardConnectorType(Config.nGpioDaughterId[GPIO_0]) == CONNECTOR_GPIO80) {
        ASSERT_ALWAYS(Config.nGpioDaughterId[GPIO_0]);
        ASSERT_ALWAYS(Config.nGpioDaughterId[GPIO_1]);
    }
    // The two card ids are paired with the two location strings, where "-" marks the power and
    // ground positions.
    AddGpioHeaderMasters(pBoard, Config.nGpioDaughterId, kGpioHeaders);
}

// The array converts to a span of all 13 rows.
std::span<const TComponentRow> OnquerelComponents() { return kComponents; }
std::span<const TSlotRow> OnquerelSlots() { return kSlots; }
// The picture is built on the first request rather than at static initialization.
const TBoardPicture& OnquerelPicture() { return Picture(); }

namespace {
// The board clock block of the timing file.
void OnquerelBoardClocks(TMainBoard& Board, std::string& Text)
{
    using namespace SocTimingLines;
    // This reads the copy stored by BuildOnquerelBoard, so it reflects the last record the board
    // was built from.
    const ONQUEREL_CONFIG& Config = Board.m_OnquerelConfig;
    // The blocks always come out in this order (video-in, SDRAM clock, audio, VGA), each only when
    // its component is ticked.
    if (Config.bVideoIn)
        Text += VideoInLine;
    if (Config.bSDRAM)
        Text += DramClockLine;
    if (Config.bAudio)
        Text += AudioBlock;
    if (Config.bVGA)
        Text += VgaBlock;
}

// The input delays of the timing file.
void OnquerelInputDelay(TMainBoard& Board, std::string& Text)
{
    const ONQUEREL_CONFIG& Config = Board.m_OnquerelConfig;
    // The explanatory header appears once if either block follows. With only video-in ticked, the
    // text is the header followed by the six TD lines.
    if (Config.bSDRAM || Config.bVideoIn)
        Text += "# Board Delay (Data) + Propagation Delay - Board Delay (Clock)\r\n";
    if (Config.bSDRAM)
        Text += "set_input_delay -max -clock clk_dram -0.048 [get_ports DRAM_DQ*]\r\n"
                "set_input_delay -min -clock clk_dram -0.057 [get_ports DRAM_DQ*]\r\n"
                "\r\n";
    // These delays are taken on the falling edge of tv_27m, as -clock_fall states.
    if (Config.bVideoIn)
        Text += "set_input_delay -max -clock tv_27m 3.508 -clock_fall [get_ports TD_DATA*]\r\n"
                "set_input_delay -min -clock tv_27m -2.539 -clock_fall [get_ports TD_DATA*]\r\n"
                "set_input_delay -max -clock tv_27m 3.654 -clock_fall [get_ports TD_HS]\r\n"
                "set_input_delay -min -clock tv_27m -2.454 -clock_fall [get_ports TD_HS]\r\n"
                "set_input_delay -max -clock tv_27m 3.652 -clock_fall [get_ports TD_VS]\r\n"
                "set_input_delay -min -clock tv_27m -2.456 -clock_fall [get_ports TD_VS]\r\n"
                "\r\n";
}

// The output delays of the timing file.
void OnquerelOutputDelay(TMainBoard& Board, std::string& Text)
{
    const ONQUEREL_CONFIG& Config = Board.m_OnquerelConfig;
    // Both formula lines appear once when SDRAM, VGA or both are ticked.
    if (Config.bSDRAM || Config.bVGA)
        Text += "# max : Board Delay (Data) - Board Delay (Clock) + tsu (External Device)\r\n"
                "# min : Board Delay (Data) - Board Delay (Clock) - th (External Device)\r\n";
    // Each SDRAM port group gets a max and a min delay against clk_dram.
    if (Config.bSDRAM)
        Text += "set_output_delay -max -clock clk_dram 1.452  [get_ports DRAM_DQ*]\r\n"
                "set_output_delay -min -clock clk_dram -0.857 [get_ports DRAM_DQ*]\r\n"
                "set_output_delay -max -clock clk_dram 1.531 [get_ports DRAM_ADDR*]\r\n"
                "set_output_delay -min -clock clk_dram -0.805 [get_ports DRAM_ADDR*]\r\n"
                "set_output_delay -max -clock clk_dram 1.533  [get_ports DRAM_*DQM]\r\n"
                "set_output_delay -min -clock clk_dram -0.805 [get_ports DRAM_*DQM]\r\n"
                "set_output_delay -max -clock clk_dram 1.510  [get_ports DRAM_BA*]\r\n"
                "set_output_delay -min -clock clk_dram -0.800 [get_ports DRAM_BA*]\r\n"
                "set_output_delay -max -clock clk_dram 1.520  [get_ports DRAM_RAS_N]\r\n"
                "set_output_delay -min -clock clk_dram -0.780 [get_ports DRAM_RAS_N]\r\n"
                "set_output_delay -max -clock clk_dram 1.5000  [get_ports DRAM_CAS_N]\r\n"
                "set_output_delay -min -clock clk_dram -0.800 [get_ports DRAM_CAS_N]\r\n"
                "set_output_delay -max -clock clk_dram 1.545 [get_ports DRAM_WE_N]\r\n"
                "set_output_delay -min -clock clk_dram -0.755 [get_ports DRAM_WE_N]\r\n"
                "set_output_delay -max -clock clk_dram 1.496  [get_ports DRAM_CKE]\r\n"
                "set_output_delay -min -clock clk_dram -0.804 [get_ports DRAM_CKE]\r\n"
                "set_output_delay -max -clock clk_dram 1.508  [get_ports DRAM_CS_N]\r\n"
                "set_output_delay -min -clock clk_dram -0.792 [get_ports DRAM_CS_N]\r\n"
                "\r\n";
    // The VGA colour and blank outputs are constrained against clk_vga.
    if (Config.bVGA)
        Text += "set_output_delay -max -clock clk_vga 0.220 [get_ports VGA_R*]\r\n"
                "set_output_delay -min -clock clk_vga -1.506 [get_ports VGA_R*]\r\n"
                "set_output_delay -max -clock clk_vga 0.212 [get_ports VGA_G*]\r\n"
                "set_output_delay -min -clock clk_vga -1.519 [get_ports VGA_G*]\r\n"
                "set_output_delay -max -clock clk_vga 0.264 [get_ports VGA_B*]\r\n"
                "set_output_delay -min -clock clk_vga -1.519 [get_ports VGA_B*]\r\n"
                "set_output_delay -max -clock clk_vga 0.215 [get_ports VGA_BLANK]\r\n"
                "set_output_delay -min -clock clk_vga -1.485 [get_ports VGA_BLANK]\r\n"
                "\r\n";
}

// The call runs during static initialization because its result initializes a namespace-scope
// constant. The board adds no settings-file lines and asks for the JTAG clock in its timing file.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_ONQUEREL,
    .DisplayName = "Onquerel Board",
    .GlobalAssignments = NoGlobalAssignments,
    .SdcBoardClocks = OnquerelBoardClocks,
    .SdcJtagClock = true,
    .SdcInputDelay = OnquerelInputDelay,
    .SdcOutputDelay = OnquerelOutputDelay,
});
}  // namespace
