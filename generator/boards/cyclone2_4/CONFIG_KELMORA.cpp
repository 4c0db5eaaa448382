/*
 * Turns the Kelmora page's record into the board model and supplies the rows its page draws. The
 * pin tables feed the component rows, which pair each record flag with its check box, picture
 * frame, connector name and pins. BuildKelmoraBoard writes the device data, adds the connectors of
 * the ticked components in one pass, then one master connector per 40-pin header from
 * kGpioHeaders. The picture is built on its first call. Registration runs during static
 * initialization and hands over the settings hook, which adds a line only when K22 is taken.
 */
#include "generator/boards/cyclone2_4/CONFIG_KELMORA.h"

#include "generator/boards/BoardPinTable.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "generator/core/SettingsLines.h"
#include "platform/base/Assert.h"

namespace {
// Both clock inputs carry ClockPeriod 20; the designated form names the field that the three-field
// rows below leave at its default.
const BoardPinRow kClock[] = {
    {.Signal = "CLOCK_50", .Direction = PIN_DIR_INPUT, .Locations = "G21", .ClockPeriod = 20},
    {.Signal = "CLOCK_50_2", .Direction = PIN_DIR_INPUT, .Locations = "B12", .ClockPeriod = 20},
};

// The ten locations match the ten bits of LED[0..9]: J1 is the first and B1 the last.
const BoardPinRow kLed[] = {
    {"LED[0..9]", PIN_DIR_OUTPUT, "J1 J2 J3 H1 F2 E1 C1 C2 B2 B1"},
};

const BoardPinRow kButton[] = {
    {"BUTTON[0..2]", PIN_DIR_INPUT, "H2 G3 F1"},
};

const BoardPinRow kSwitch[] = {
    {"SW[0..9]", PIN_DIR_INPUT, "J6 H5 H6 G4 G5 J7 H7 E3 E4 D2"},
};

// Each digit's decimal point has its own row, and each segment bus gives seven locations for
// D[0..6].
const BoardPinRow kSeg7[] = {
    {"HEX0_DP", PIN_DIR_OUTPUT, "D13"},
    {"HEX1_DP", PIN_DIR_OUTPUT, "B15"},
    {"HEX2_DP", PIN_DIR_OUTPUT, "A18"},
    {"HEX3_DP", PIN_DIR_OUTPUT, "G16"},
    {"HEX0_D[0..6]", PIN_DIR_OUTPUT, "E11 F11 H12 H13 G12 F12 F13"},
    {"HEX1_D[0..6]", PIN_DIR_OUTPUT, "A13 B13 C13 A14 B14 E14 A15"},
    {"HEX2_D[0..6]", PIN_DIR_OUTPUT, "D15 A16 B16 E15 A17 B17 F14"},
    {"HEX3_D[0..6]", PIN_DIR_OUTPUT, "B18 F15 A19 B19 C19 D19 G15"},
};

const BoardPinRow kRs232[] = {
    {"UART_TXD", PIN_DIR_OUTPUT, "U21"},
    {"UART_RXD", PIN_DIR_INPUT, "U22"},
    {"UART_CTS", PIN_DIR_OUTPUT, "V21"},
    {"UART_RTS", PIN_DIR_INPUT, "V22"},
};

const BoardPinRow kPs2[] = {
    {"PS2_KBDAT", PIN_DIR_INOUT, "P21"},
    {"PS2_KBCLK", PIN_DIR_INOUT, "P22"},
    {"PS2_MSDAT", PIN_DIR_INOUT, "R22"},
    {"PS2_MSCLK", PIN_DIR_INOUT, "R21"},
};

const BoardPinRow kSdCard[] = {
    {"SD_CMD", PIN_DIR_INOUT, "Y22"},
    {"SD_CLK", PIN_DIR_OUTPUT, "Y21"},
    {"SD_WPn", PIN_DIR_INPUT, "W20"},
    {"SD_DAT", PIN_DIR_INOUT, "AA22"},
    {"SD_DAT3", PIN_DIR_INOUT, "W21"},
};

const BoardPinRow kLcd[] = {
    {"LCD_DATA[0..7]", PIN_DIR_INOUT, "D22 D21 C22 C21 B22 B21 D20 C20"},
    {"LCD_BLON", PIN_DIR_OUTPUT, "F21"},
    {"LCD_RW", PIN_DIR_OUTPUT, "E22"},
    {"LCD_EN", PIN_DIR_OUTPUT, "E21"},
    {"LCD_RS", PIN_DIR_OUTPUT, "F22"},
};

const BoardPinRow kVga[] = {
    {"VGA_HS", PIN_DIR_OUTPUT, "L21"},
    {"VGA_VS", PIN_DIR_OUTPUT, "L22"},
    {"VGA_R[0..3]", PIN_DIR_OUTPUT, "H19 H17 H20 H21"},
    {"VGA_G[0..3]", PIN_DIR_OUTPUT, "H22 J17 K17 J21"},
    {"VGA_B[0..3]", PIN_DIR_OUTPUT, "K22 K21 J22 K18"},
};

// DRAM_DQ lists 16 locations and DRAM_ADDR 13, one for each bit of its range.
const BoardPinRow kSdram[] = {
    {"DRAM_BA[0..1]", PIN_DIR_OUTPUT, "B5 A4"},
    {"DRAM_LDQM", PIN_DIR_OUTPUT, "E7"},
    {"DRAM_UDQM", PIN_DIR_OUTPUT, "B8"},
    {"DRAM_RAS_N", PIN_DIR_OUTPUT, "F7"},
    {"DRAM_CAS_N", PIN_DIR_OUTPUT, "G8"},
    {"DRAM_CKE", PIN_DIR_OUTPUT, "E6"},
    {"DRAM_CLK", PIN_DIR_OUTPUT, "E5"},
    {"DRAM_WE_N", PIN_DIR_OUTPUT, "D6"},
    {"DRAM_CS_N", PIN_DIR_OUTPUT, "G7"},
    {"DRAM_DQ[0..15]", PIN_DIR_INOUT, "D10 G10 H10 E9 F9 G9 H9 F8 A8 B9 A9 C10 B10 A10 E10 F10"},
    {"DRAM_ADDR[0..12]", PIN_DIR_OUTPUT, "C4 A3 B3 C3 A5 C6 B6 A6 C7 B7 B4 A7 C8"},
};

// FLASH_ADDR[0..21] needs 22 locations. FLASH_DQ15_AM1 is an output row of its own, outside the
// 15-bit FLASH_DQ bus.
const BoardPinRow kFlash[] = {
    {"FLASH_ADDR[0..21]", PIN_DIR_OUTPUT,
     "P7 P5 P6 N7 N5 N6 M8 M4 P2 N2 N1 M3 M2 M1 L7 L6 AA2 M5 M6 P1 P3 R2"},
    {"FLASH_DQ[0..14]", PIN_DIR_INOUT, "R7 P8 R8 U1 V2 V3 W1 Y1 T5 T7 T4 U2 V1 V4 W2"},
    {"FLASH_DQ15_AM1", PIN_DIR_OUTPUT, "Y2"},
    {"FLASH_BYTE_N", PIN_DIR_OUTPUT, "AA1"},
    {"FLASH_CE_N", PIN_DIR_OUTPUT, "N8"},
    {"FLASH_OE_N", PIN_DIR_OUTPUT, "R6"},
    {"FLASH_RESET_N", PIN_DIR_OUTPUT, "R1"},
    {"FLASH_RY", PIN_DIR_OUTPUT, "M7"},
    {"FLASH_WE_N", PIN_DIR_OUTPUT, "P4"},
    {"FLASH_WP_N", PIN_DIR_OUTPUT, "T3"},
};

using R = KELMORA_CONFIG;
using enum TPartKind;

// The on-board components in the order the board adds their connectors.
const TComponentRow kComponents[] = {
    {"OSC", "CLOCK", offsetof(R, bOSC), 1, 16, 96, {{222, 110, 17, 17}}, {Osc}, "CLOCK", kClock},
    {"LED", "LED x 8", offsetof(R, bLED), 1, 16, 120, {{158, 224, 115, 17}}, {Leds, "", 10}, "LED", kLed},
    {"Button", "Button x 3", offsetof(R, bButton), 1, 16, 144, {{214, 242, 73, 25}}, {Keys, "", 3}, "BUTTON",
     kButton},
    {"Switch", "Switch x 8", offsetof(R, bSwitch), 1, 184, 144, {{86, 242, 123, 23}}, {Switches, "", 10}, "SW",
     kSwitch},
    {"Seg7", "7-Segment x 4", offsetof(R, bSeg7), 1, 184, 120, {{86, 208, 73, 33}}, {Seg7, "", 4}, "SEG7", kSeg7},
    {"RS232", "RS232", offsetof(R, bRS232), 1, 184, 96, {{326, 80, 16, 28}}, {Vga}, "RS232", kRs232},
    {"PS2", "PS2", offsetof(R, bPS2), 1, 16, 168, {{222, 54, 33, 33}}, {Ps2, "PS2"}, "PS2", kPs2},
    {"SDCARD", "SDCARD", offsetof(R, bSDCARD), 1, 184, 168, {{264, 56, 57, 57}}, {SdCard, "SD"}, "SDCARD", kSdCard},
    {"LCD", "LCD (Option)", offsetof(R, bLCD), 1, 184, 192, {{72, 132, 129, 53}}, {Lcd}, "LCD", kLcd, {}, {},
     true},
    {"VGA", "VGA", offsetof(R, bVGA), 1, 16, 192, {{148, 40, 73, 49}}, {Vga, "VGA"}, "VGA", kVga},
    {"SDRAM", "SDRAM, 8MB", offsetof(R, bSDRAM), 1, 16, 216, {{164, 188, 51, 34}}, {Chip, "SDRAM"}, "SDRAM",
     kSdram},
    {"Flash", "FLASH, 4MB", offsetof(R, bFlash), 1, 184, 216, {{220, 188, 46, 30}}, {Chip, "FLASH"}, "Flash",
     kFlash},
};

// The header slots in the template's columns, 64 pixels higher, the card combos 28 high.
const std::array<TSlotRow, 2> kSlots =
    TemplateGpioPair(offsetof(R, nGpioDaughterId), offsetof(R, szGpioPrefixName),
                     {{274, 116, 26, 125}, {318, 116, 26, 125}}, -64, 28);

// The picture is registered while the program starts, so it is made on first use.
// The board's name is printed where no part lies: the corner of the title
// holds the keys.
const TBoardPicture& Picture()
{
    // Left and Top place the 280 by 227 picture on the page. Outline starts at 1,1 and spans 278
    // by 225, so it ends at 279,226, one pixel inside every edge.
    static const TBoardPicture picture = {
        .Resource = "KELMORA_400_BITMAP", .Title = "", .Mask = 0x1C5096, .Width = 280, .Height = 227,
        .Outline = {1, 1, 278, 225}, .Left = 64, .Top = 40,
        .Parts = {{{10, 148, 80, 14}, {Silk, "KELMORA"}},
                  {{148, 92, 52, 52}, {Fpga, "FPGA"}},
                  {{20, 46, 40, 30}, {Chip, "EPCS"}},
                  {{8, 8, 20, 20}, {Power, ""}},
                  {{36, 8, 22, 18}, {Usb, "USB"}}},
    };
    // The reference stays valid after the call because the static local lives for the rest of the
    // program.
    return picture;
}

// FPGA locations of header positions 1 to 40; positions 11, 12, 29 and 30
// carry power and ground.
const char* const kGpioHeaders[2] = {
    "AB12 AB16 AA12 AA16 AA15 AB15 AA14 AB14 AB13 AA13 - - AB10 AA10 AB8 AA8 AB5 AA5 AB3 AB4 "
    "AA3 AA4 V14 U14 Y13 W13 U13 V12 - - R10 V11 Y10 W10 T8 V8 W7 W6 V5 U7",
    "AB11 AA20 AA11 AB20 AA19 AB19 AB18 AA18 AA17 AB17 - - Y17 W17 U15 T15 W15 V15 R16 AB9 "
    "T16 AA9 AA7 AB7 T14 R14 U12 T12 - - R11 R12 U10 T10 U9 T9 Y7 U8 V6 V7",
};
}  // namespace

void BuildKelmoraBoard(TMainBoard* pBoard, const KELMORA_CONFIG& Config)
{
    // The board's own id is written whatever the record holds. The asserts then stop on a record
    // of another board, or one whose Size is not 408.
    pBoard->m_BoardId = MAINBOARD_KELMORA;
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_KELMORA);
    ASSERT_ALWAYS(Config.Size == sizeof(KELMORA_CONFIG));
    // Clearing comes before any connector is added, so the board ends up with only the connectors
    // this record asks for.
    pBoard->ClearConnectors();

    pBoard->m_Family = "Cyclone III";
    pBoard->m_Device = "EP3C16F484C6";
    pBoard->m_nPinCount = 484;
    pBoard->m_Package = "FBGA";
    pBoard->m_nSpeedGrade = 6;

    // One call walks every component row. Each row's Flag offset selects its byte inside Config,
    // and the added connectors take IO_STD_3V3_LVTTL.
    AddComponentConnectors(pBoard, kComponents, &Config, IO_STD_3V3_LVTTL);

    // An 80-pin card on GPIO_0 needs a card id on GPIO_1 as well. The first assert checks that
    // GPIO_0's id is nonzero, and the second checks GPIO_1's.
    if (BoardConnectorType(Config.nGpioDaughterId[GPIO_0]) == CONNECTOR_GPIO80) {
        ASSERT_ALWAYS(Config.nGpioDaughterId[GPIO_0]);
        ASSERT_ALWAYS(Config.nGpioDaughterId[GPIO_1]);
    }
    // Each header's card id is paired with its 40-token location string, in which "-" marks
    // positions 11, 12, 29 and 30.
    AddGpioHeaderMasters(pBoard, Config.nGpioDaughterId, kGpioHeaders);
}

// The span and the references point at the namespace tables, which live as long as the program.
std::span<const TComponentRow> KelmoraComponents() { return kComponents; }
std::span<const TSlotRow> KelmoraSlots() { return kSlots; }
const TBoardPicture& KelmoraPicture() { return Picture(); }

namespace {
// The board's lines of the settings file.
void KelmoraGlobalAssignments(TMainBoard& Board, std::string& Text)
{
    // K22 is VGA_B[0] in kVga. When any connector on the board uses it, the Nceo line is appended.
    if (Board.IsPinLocationUsed("K22"))
        Text += SettingsLines::Nceo();
}

// The initializer of kDescribed runs the registration during static initialization. The board's
// card options set PlainGpioNaming.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_KELMORA,
    .DisplayName = "Kelmora FPGA Board",
    .GlobalAssignments = KelmoraGlobalAssignments,
    .Cards = {.PlainGpioNaming = true},
});
}  // namespace
