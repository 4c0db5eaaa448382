#include "generator/boards/cyclone2_4/CONFIG_SORVILAN.h"

#include "generator/boards/BoardPinTable.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "generator/core/SettingsLines.h"
#include "platform/base/Assert.h"

namespace {
// The DDR SDRAM's pins are "SSTL-2 Class I" but for its chip select and clock
// enable; every other pin of the board is "2.5 V".
constexpr int kSstl2 = 31;  // "SSTL-2 Class I"

const BoardPinRow kClock[] = {
    {.Signal = "OSC_CLK", .Direction = PIN_DIR_INPUT, .Locations = "V9", .ClockPeriod = 20},
};
const BoardPinRow kLed[] = {
    {"LED[0..3]", PIN_DIR_OUTPUT, "P13 P12 N12 N9"},
};
// The reset button comes first.
const BoardPinRow kButton[] = {
    {"CPU_RESET_N", PIN_DIR_INPUT, "N2"},
    {"KEY[0..3]", PIN_DIR_INPUT, "F1 F2 A10 B10"},
};
// The clock pair is bidirectional.
const BoardPinRow kDdrSdram[] = {
    RowOfStandard(kSstl2, "DDR_CLK", PIN_DIR_INOUT, "U2"),
    RowOfStandard(kSstl2, "DDR_CLK_N", PIN_DIR_INOUT, "V2"),
    {"DDR_CS_N", PIN_DIR_OUTPUT, "V1"},
    {"DDR_CKE", PIN_DIR_OUTPUT, "R13"},
    RowOfStandard(kSstl2, "DDR_ADDR[0..12]", PIN_DIR_OUTPUT, "U1 U5 U7 U8 P8 P7 P6 T14 T13 V13 U17 V17 U16"),
    RowOfStandard(kSstl2, "DDR_BA[0..1]", PIN_DIR_OUTPUT, "V11 V12"),
    RowOfStandard(kSstl2, "DDR_RAS_N", PIN_DIR_OUTPUT, "V16"),
    RowOfStandard(kSstl2, "DDR_CAS_N", PIN_DIR_OUTPUT, "T4"),
    RowOfStandard(kSstl2, "DDR_WE_N", PIN_DIR_OUTPUT, "U15"),
    RowOfStandard(kSstl2, "DDR_DQ[0..15]", PIN_DIR_INOUT,
                  "U4 V4 R8 V5 P9 U6 V6 V7 U13 U12 U11 V15 U14 R11 P10 V14"),
    RowOfStandard(kSstl2, "DDR_DQS[0..1]", PIN_DIR_INOUT, "U3 T8"),
    RowOfStandard(kSstl2, "DDR_DM[0..1]", PIN_DIR_OUTPUT, "V3 V8"),
};
// Flash and SSRAM share the address and data bus; the address starts at bit 1.
const BoardPinRow kFlashSsram[] = {
    {"FLASH_SRAM_A[1..25]", PIN_DIR_OUTPUT,
     "E12 A16 B16 A15 B15 A14 B14 A13 B13 A12 B12 A11 B11 C10 D10 E10 C9 D9 A7 A6 B18 C17 C18 G14 B17"},
    {"FLASH_SRAM_DQ[0..31]", PIN_DIR_INOUT,
     "H3 D1 A8 B8 B7 C5 E8 A4 B4 E7 A3 B3 D5 B5 A5 B6 C16 D12 E11 D2 E13 E14 A17 D16 C12 A18 F8 D7 F6 E6 G6 C7"},
    {"SRAM_OE_N", PIN_DIR_OUTPUT, "E9"},
    {"SRAM_CE_N", PIN_DIR_OUTPUT, "F9"},
    {"SRAM_WE_N", PIN_DIR_OUTPUT, "G13"},
    {"SRAM_BE_N[0..3]", PIN_DIR_OUTPUT, "F10 F11 F12 F13"},
    {"SRAM_ADSC_N", PIN_DIR_OUTPUT, "F7"},
    {"SRAM_CLK", PIN_DIR_OUTPUT, "A2"},
};

using R = SORVILAN_CONFIG;
using enum TPartKind;

// In record order, which is the order of the connectors; the check boxes
// show flash and SSRAM above the DDR SDRAM.
const TComponentRow kComponents[] = {
    {.Key = "OSC", .Caption = "CLOCK", .Flag = offsetof(R, bOSC), .BoxLeft = 24, .BoxTop = 120,
     .Frames = {{246, 208, 21, 17}}, .Picture = {Osc}, .Connector = "CLOCK", .Pins = kClock},
    {.Key = "LED", .Caption = "LED x 4", .Flag = offsetof(R, bLED), .BoxLeft = 24, .BoxTop = 163,
     .Frames = {{254, 234, 50, 16}}, .Picture = {Leds, "", 4}, .Connector = "LED", .Pins = kLed},
    {.Key = "Button", .Caption = "Button x 4 + CPU_RESET_N", .Flag = offsetof(R, bButton), .BoxLeft = 24,
     .BoxTop = 207, .Frames = {{232, 252, 92, 21}}, .Picture = {Keys, "", 5}, .Connector = "KEY", .Pins = kButton},
    {.Key = "SDRAM", .Caption = "DDR SDRAM", .Flag = offsetof(R, bSDRAM), .BoxLeft = 24, .BoxTop = 294,
     .Connector = "DDR SDRAM", .Pins = kDdrSdram,
     .NamedFrames = {{"ShapeDDR", {172, 184, 30, 57}, {Chip, ""}}}},
    {.Key = "FlashSSRAM", .Caption = "Flash and SSRAM", .Flag = offsetof(R, bFlashSSRAM), .BoxLeft = 24,
     .BoxTop = 250, .Connector = "FLASH and SSRAM", .Pins = kFlashSsram,
     .NamedFrames = {{"ShapeFlash", {120, 128, 33, 33}, {Chip, "FLASH"}},
                     {"ShapeSSRAM", {172, 128, 53, 33}, {Chip, "SSRAM"}}}},
};

// The cards are built as on no particular main board, with the 3.3-V LVTTL
// standard (the page attaches them itself); one connector, so no prefix
// check.
const TSlotRow kSlots[] = {
    {.Key = "HSMC", .Label = "HSMC", .IdOffset = offsetof(R, nHSMCDaughterId),
     .PrefixOffset = offsetof(R, szHSMCPrefixName), .MasterId = MASTER_HSMC, .Kind = TSlotKind::Hsmc,
     .IOStandard = IO_STD_3V3_LVTTL, .ListType = CONNECTOR_HSMC, .Voltage = VOLTAGE_2V5,
     .Check = TPrefixCheck::None, .Frame = {336, 88, 25, 145}, .Picture = {Hsmc, "HSMC"}, .TitleName = "Label1",
     .Title = "HSMC Connector", .TitleLeft = 24, .TitleTop = 356, .ComboLeft = 24, .ComboTop = 378,
     .ComboWidth = 240, .ImageLeft = 270, .ImageTop = 362, .PrefixLabelName = "Label4", .PrefixLabelLeft = 24,
     .PrefixLabelTop = 418, .PrefixEdit = {128, 410, 136, 28}},
};

// The picture is registered while the program starts, so it is made on first use.
const TBoardPicture& Picture()
{
    static const TBoardPicture picture = {
        .Resource = "SORVILAN_400_BITMAP", .Title = "SORVILAN", .Mask = 0x7A4A22, .Width = 300, .Height = 236,
        .Outline = {1, 1, 298, 234}, .Left = 64, .Top = 40,
        .Parts = {{{176, 70, 72, 72}, {Fpga, "FPGA"}},
                  {{24, 10, 20, 24}, {Power, "PWR"}},
                  {{54, 10, 30, 20}, {Jack, "JTAG"}}},
        .TitlePlace = {8, 214, 140, 14},
    };
    return picture;
}

// FPGA locations of the HSMC positions 1 to 160: from position 33 on, runs
// of four wired positions between two empty ones, after a first run of twelve.
const char* const kHsmc =
    "- - - - - - - - - - - - - - - - - - - - "
    "- - - - - - - - - - - - E1 F3 J1 J2 J6 J5 A1 A9 "
    "H6 D3 M5 L6 - - T1 M3 N7 T2 - - N8 H15 J13 H16 - - N10 N16 "
    "N11 N15 - - K17 R16 P11 T16 - - B2 C2 B1 C1 - - G2 H2 G1 H1 "
    "- - K2 K5 K1 L5 - - L2 L4 L1 L3 - - D14 F17 C14 F18 - - "
    "M2 P2 M1 P1 - - R2 T3 R1 R3 - - E17 G17 E18 G18 - - H17 K18 "
    "H18 L18 - - L17 L16 M18 M17 - - L14 L13 L15 M14 - - P17 R17 P18 R18 "
    "- - R5 M6 R4 N6 - - T17 M13 T18 N13 - - U18 N17 V18 N18 - -";
constexpr int kHsmcPositions = 160;
}  // namespace

void BuildSorvilanBoard(TMainBoard* pBoard, const SORVILAN_CONFIG& Config)
{
    pBoard->m_BoardId = MAINBOARD_SORVILAN;
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_SORVILAN);
    ASSERT_ALWAYS(Config.Size == sizeof(SORVILAN_CONFIG));
    pBoard->ClearConnectors();

    pBoard->m_Family = "Cyclone III";
    pBoard->m_Device = "EP3C25F324C6";
    pBoard->m_nPinCount = 324;
    pBoard->m_Package = "FBGA";
    pBoard->m_nSpeedGrade = 6;

    AddComponentConnectors(pBoard, kComponents, &Config, IO_STD_2V5);

    // Card ids above 127 count as none (the ids are signed numbers).
    const int8_t card = static_cast<int8_t>(Config.nHSMCDaughterId);
    AddCardMaster(pBoard, card > 0 ? static_cast<uint8_t>(card) : 0, "HSMC", CONNECTOR_HSMC, MASTER_HSMC,
                  kHsmcPositions, kHsmc);
}

std::span<const TComponentRow> SorvilanComponents() { return kComponents; }
std::span<const TSlotRow> SorvilanSlots() { return kSlots; }
const TBoardPicture& SorvilanPicture() { return Picture(); }

namespace {
// The board's lines of the settings file.
void SorvilanGlobalAssignments(TMainBoard& Board, std::string& Text)
{
    using namespace SettingsLines;
    if (Board.IsPinLocationUsed("D1"))
        Text += Reserve("DATA1");
    if (Board.IsPinLocationUsed("H3"))
        Text += Reserve("DATA0");
    if (Board.IsPinLocationUsed("E18"))
        Text += Nceo();
}

const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_SORVILAN,
    .DisplayName = "Sorvilan FPGA Board",
    .GlobalAssignments = SorvilanGlobalAssignments,
});
}  // namespace
