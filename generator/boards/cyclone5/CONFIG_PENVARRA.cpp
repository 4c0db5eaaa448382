/*
 * Builds the Penvarra board model from its page record and writes its settings-file lines. Pin
 * tables name their I/O standards where these differ from the default, and kComponents, kSlots,
 * HsmcVoltageRow() and Picture() supply the page's controls and drawing. BuildPenvarraBoard checks
 * the record and sets the device fields directly. It then adds connectors in a fixed order: the
 * CLOCK connector built here, the components up to Audio, the audio I2C pair, the remaining
 * components and the HSMC master. No copy of the record is kept; the settings function decides
 * from whether location P9 is in use, and P9 appears in this file only in kClock's last row.
 */
#include "generator/boards/cyclone5/CONFIG_PENVARRA.h"

#include <cstddef>

#include "generator/boards/BoardPinTable.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "generator/core/SettingsLines.h"
#include "platform/base/Assert.h"

namespace {
// This value is used only by the HSMC reference-clock row of kClock.
constexpr int kHcsl = 35;  // "HCSL"

// The HSMC reference clock is wired only for cards with transceivers: the
// last row.
const BoardPinRow kClock[] = {
    {"OSC_50_B3B", PIN_DIR_INPUT, "AF14", nullptr, 20, IO_STD_1V5},
    {"OSC_50_B4A", PIN_DIR_INPUT, "AA16", nullptr, 20, IO_STD_1V5},
    {"OSC_50_B5B", PIN_DIR_INPUT, "Y26", nullptr, 20, IO_STD_2V5},
    {"OSC_50_B8A", PIN_DIR_INPUT, "K14", nullptr, 20, IO_STD_2V5},
    {"HSMC_REF_CLK_p", PIN_DIR_INPUT, "P9", nullptr, 10, kHcsl},
};

// There are four LEDs, matching the {Leds, "", 4} part in kComponents.
const BoardPinRow kLed[] = {
    {"LED[0..3]", PIN_DIR_OUTPUT, "AF10 AD10 AE11 AD7"},
};

// There are four keys plus a reset input, which is why kComponents draws five keys for this table.
const BoardPinRow kKey[] = {
    {"KEY[0..3]", PIN_DIR_INPUT, "AE9 AE12 AD9 AD11"},
    {"RESET_n", PIN_DIR_INPUT, "AD27"},
};

// The switches set the 2.5 V standard explicitly through a designated field.
const BoardPinRow kSwitch[] = {
    {.Signal = "SW[0..3]", .Direction = PIN_DIR_INPUT, .Locations = "W25 V25 AC28 AC29", .IOStandard = IO_STD_2V5},
};

// The clock is driven as an output and the data line is bidirectional.
const BoardPinRow kSi5338[] = {
    {"SI5338_SCL", PIN_DIR_OUTPUT, "AE26"},
    {"SI5338_SDA", PIN_DIR_INOUT, "AJ29"},
};

const BoardPinRow kTemperature[] = {
    {"TEMP_CS_n", PIN_DIR_OUTPUT, "AF8"},
    {"TEMP_DIN", PIN_DIR_OUTPUT, "AG7"},
    {"TEMP_DOUT", PIN_DIR_INPUT, "AG1"},
    {"TEMP_SCLK", PIN_DIR_OUTPUT, "AF9"},
};

// Each colour has 8 bits, listed bit 0 first, plus sync, blank and pixel-clock lines.
const BoardPinRow kVga[] = {
    {"VGA_HS", PIN_DIR_OUTPUT, "AD12"},
    {"VGA_VS", PIN_DIR_OUTPUT, "AC12"},
    {"VGA_SYNC_n", PIN_DIR_OUTPUT, "AG2"},
    {"VGA_CLK", PIN_DIR_OUTPUT, "W20"},
    {"VGA_BLANK_n", PIN_DIR_OUTPUT, "AH3"},
    {"VGA_R[0..7]", PIN_DIR_OUTPUT, "AG5 AA12 AB12 AF6 AG6 AJ2 AH5 AJ1"},
    {"VGA_G[0..7]", PIN_DIR_OUTPUT, "Y21 AA25 AB26 AB22 AB23 AA24 AB25 AE27"},
    {"VGA_B[0..7]", PIN_DIR_OUTPUT, "AE28 Y23 Y24 AG28 AF28 V23 W24 AF29"},
};

const BoardPinRow kAudio[] = {
    {"AUD_ADCLRCK", PIN_DIR_INOUT, "AG30"},
    {"AUD_ADCDAT", PIN_DIR_INPUT, "AC27"},
    {"AUD_DACLRCK", PIN_DIR_INOUT, "AH4"},
    {"AUD_DACDAT", PIN_DIR_OUTPUT, "AG3"},
    {"AUD_XCK", PIN_DIR_OUTPUT, "AC9"},
    {"AUD_BCLK", PIN_DIR_INOUT, "AE7"},
    {"AUD_MUTE", PIN_DIR_OUTPUT, "AD26"},
};

// These pins are not in kComponents; BuildPenvarraBoard adds them as a connector of their own,
// right after the Audio rows and only when Audio is ticked.
const BoardPinRow kAudioI2c[] = {
    {"AUD_I2C_SCLK", PIN_DIR_OUTPUT, "AH30"},
    {"AUD_I2C_SDAT", PIN_DIR_INOUT, "AF30"},
};

// The IR table has a single receive line.
const BoardPinRow kIr[] = {
    {"IRDA_RXD", PIN_DIR_INPUT, "AH2"},
};

// The memory's pins are SSTL-15 (its clock and strobes differential), its
// calibration resistor pin 1.5 V.
constexpr int kSstl = IO_STD_SSTL15_I, kDiff = IO_STD_DIFF_SSTL15_I;
// The fifth field is a clock period of 0, and the memory is 32 bits wide with one DM bit and one
// DQS pair per byte. DDR3_A[0..14] lists 15 locations and DDR3_DQ[0..31] lists 32.
const BoardPinRow kDdr3[] = {
    {"DDR3_CK_p", PIN_DIR_OUTPUT, "AA14", nullptr, 0, kDiff},
    {"DDR3_CK_n", PIN_DIR_OUTPUT, "AA15", nullptr, 0, kDiff},
    {"DDR3_DQS_p[0]", PIN_DIR_INOUT, "V16", nullptr, 0, kDiff},
    {"DDR3_DQS_n[0]", PIN_DIR_INOUT, "W16", nullptr, 0, kDiff},
    {"DDR3_DQS_p[1]", PIN_DIR_INOUT, "V17", nullptr, 0, kDiff},
    {"DDR3_DQS_n[1]", PIN_DIR_INOUT, "W17", nullptr, 0, kDiff},
    {"DDR3_DQS_p[2]", PIN_DIR_INOUT, "Y17", nullptr, 0, kDiff},
    {"DDR3_DQS_n[2]", PIN_DIR_INOUT, "AA18", nullptr, 0, kDiff},
    {"DDR3_DQS_p[3]", PIN_DIR_INOUT, "AC20", nullptr, 0, kDiff},
    {"DDR3_DQS_n[3]", PIN_DIR_INOUT, "AD19", nullptr, 0, kDiff},
    {"DDR3_CKE", PIN_DIR_OUTPUT, "AJ21", nullptr, 0, kSstl},
    {"DDR3_CS_n", PIN_DIR_OUTPUT, "AB15", nullptr, 0, kSstl},
    {"DDR3_RESET_n", PIN_DIR_OUTPUT, "AK21", nullptr, 0, kSstl},
    {"DDR3_WE_n", PIN_DIR_OUTPUT, "AJ6", nullptr, 0, kSstl},
    {"DDR3_RAS_n", PIN_DIR_OUTPUT, "AH8", nullptr, 0, kSstl},
    {"DDR3_CAS_n", PIN_DIR_OUTPUT, "AH7", nullptr, 0, kSstl},
    {"DDR3_BA[0..2]", PIN_DIR_OUTPUT, "AH10 AJ11 AK11", nullptr, 0, kSstl},
    {"DDR3_DM[0..3]", PIN_DIR_OUTPUT, "AH17 AG23 AK23 AJ27", nullptr, 0, kSstl},
    {"DDR3_ODT", PIN_DIR_OUTPUT, "AE16", nullptr, 0, kSstl},
    {"DDR3_RZQ", PIN_DIR_INPUT, "AG17", nullptr, 0, IO_STD_1V5},
    {"DDR3_DQ[0..31]", PIN_DIR_INOUT,
     "AF18 AE17 AG16 AF16 AH20 AG21 AJ16 AH18 AK18 AJ17 AG18 AK19 AG20 AF19 AJ20 AH24 "
     "AE19 AE18 AG22 AK22 AF21 AF20 AH23 AK24 AF24 AF23 AJ24 AK26 AE23 AE22 AG25 AK27",
     nullptr, 0, kSstl},
    {"DDR3_A[0..14]", PIN_DIR_OUTPUT, "AJ14 AK14 AH12 AJ12 AG15 AH15 AK12 AK13 AH13 AH14 AJ9 AK9 AK7 AK8 AG12",
     nullptr, 0, kSstl},
};

// FPGA locations of the HSMC positions 1 to 160.
const char* const kHsmc =
    "H4 J2 H3 J1 M4 N2 M3 N1 P4 R2 "
    "P3 R1 T4 U2 T3 U1 V4 W2 V3 W1 "
    "Y4 AA2 Y3 AA1 AB4 AC2 AB3 AC1 AD4 AE2 "
    "AD3 AE1 AE29 AA28 - - - - AD29 J14 "
    "C10 H13 C9 H12 - - A9 G12 A8 G11 "
    "- - E8 K12 D7 J12 - - G7 G10 "
    "F6 F10 - - D6 J10 C5 J9 - - "
    "D5 K7 C4 K8 - - E3 J7 E2 H7 "
    "- - E4 H8 D4 G8 - - C3 F9 "
    "B3 F8 - - E7 AA26 E6 AB27 - - "
    "E1 F11 D1 E11 - - D2 B6 C2 B5 "
    "- - B2 E9 B1 D9 - - A4 E12 "
    "A3 D12 - - A6 D11 A5 D10 - - "
    "C7 C13 B7 B12 - - C8 F13 B8 E13 "
    "- - C12 H14 B11 G13 - - B13 F15 "
    "A13 F14 - - A11 H15 A10 G15 - -";

using R = PENVARRA_CONFIG;
using enum TPartKind;

// The components in the order the definition adds their connectors: CLOCK
// (made here, with the HSMC reference clock), LED to Audio, then the audio
// codec's I2C pair (made here), then IR and the DDR3 memory.
const TComponentRow kComponents[] = {
    {"OSC", "CLOCK", offsetof(R, bOSC), 1, 16, 96, {{128, 150, 26, 20}}, {Osc}},
    {"LED", "LED x 4", offsetof(R, bLED), 1, 16, 124, {{28, 232, 68, 16}}, {Leds, "", 4}, "LED", kLed},
    {"Button", "Button x 4, Reset", offsetof(R, bButton), 1, 16, 152, {{28, 286, 100, 30}}, {Keys, "", 5}, "KEY",
     kKey},
    {"Switch", "Switch x 4", offsetof(R, bSwitch), 1, 16, 180, {{28, 254, 68, 28}}, {Switches, "", 4}, "SW",
     kSwitch},
    {"Si5338", "Si5338 I2C", offsetof(R, bSi5338), 1, 184, 208, {{96, 96, 44, 32}}, {Chip, "Si5338"}, "Si5338",
     kSi5338},
    {"Temperature", "Temperature", offsetof(R, bTemperature), 1, 16, 208, {{56, 148, 36, 28}}, {Chip, "TEMP"},
     "Temperature", kTemperature},
    {"VGA", "VGA", offsetof(R, bVGA), 1, 184, 124, {{152, 44, 54, 36}}, {Vga, "VGA"}, "VGA", kVga},
    {"Audio", "Audio", offsetof(R, bAudio), 1, 184, 152, {{212, 44, 68, 36}}, {Audio, "AUDIO", 3}, "Audio",
     kAudio},
    {"IR", "IR Receiver", offsetof(R, bIR), 1, 184, 180, {{286, 44, 30, 28}}, {Chip, "IR"}, "IR Receiver", kIr},
    {"DDR3", "DDR3", offsetof(R, bDDR3), 1, 184, 96, {{262, 116, 82, 62}}, {Chip, "DDR3"}, "SDRAM", kDdr3},
};
// The first 8 rows run from OSC to Audio, and the OSC row has no pin table because
// BuildPenvarraBoard makes CLOCK itself. first(8) ends at Audio and subspan(8) holds IR and DDR3,
// so a row added at or before Audio requires raising this value.
constexpr std::size_t kUpToAudio = 8;  // OSC .. Audio

// The single slot allows transceiver cards, and the HSMC_ prefix is the default for the two
// default HSMC cards.
const TSlotRow kSlots[] = {
    {.Key = "HSMC", .Label = "HSMC", .IdOffset = offsetof(R, nHsmcDaughterId),
     .PrefixOffset = offsetof(R, szHSMCPrefixName), .MasterId = MASTER_HSMC, .Kind = TSlotKind::Hsmc,
     .IOStandard = IO_STD_2V5, .ListType = CONNECTOR_HSMC, .AllowTransceiver = true, .Voltage = VOLTAGE_2V5,
     .Check = TPrefixCheck::Hsmc, .Frame = {140, 282, 176, 36}, .Picture = {Hsmc, "HSMC"}, .TitleName = "Label1",
     .Title = "HSMC", .TitleLeft = 16, .TitleTop = 246, .ComboLeft = 16, .ComboTop = 308, .ComboWidth = 240,
     .ImageLeft = 262, .ImageTop = 270, .PrefixLabelName = "Label4", .PrefixLabelLeft = 16, .PrefixLabelTop = 346,
     .PrefixEdit = {120, 342, 136, 28}, .DefaultPrefix = "HSMC_",
     .DefaultPrefixCards = {DAUGHTER_HSMC_DEFAULT, DAUGHTER_HSMC_DEFAULT_XCVR}},
};

// The shunt positions of JP7 lie side by side right of the HSMC connector,
// 3.3 V first.
constexpr int kJumperLeft = 316, kJumperTop = 222, kJumperStep = 16, kJumperHeight = 14;

// The +8 and +40 shift the picture's coordinates to the page, matching the picture's Left and Top
// values. Each frame pads a shunt position by 2 on each side and by 3 above and below. Row 0 gives
// {322, 259, 20, 20} and row 3 gives {370, 259, 20, 20}.
TPlace JumperFrame(int Row)
{
    return {8 + kJumperLeft + Row * kJumperStep - 2, 40 + kJumperTop - 3, kJumperStep + 4, kJumperHeight + 6};
}

// The 4-byte field stores an index into the four items, where 1 (2.5 V) is the default. RowFrames
// lists the jumper positions in the same 3.3 V to 1.5 V order, so item n lights JumperFrame(n).
const TFieldRow& HsmcVoltageRow()
{
    static const TFieldRow row = {
        .Key = "HsmcVol", .Offset = offsetof(R, nHsmcVoltage), .Bytes = 4,
        .Items = {"3.3 V", "2.5 V (Default)", "1.8 V", "1.5 V"}, .Default = 1, .Combo = {120, 272, 136, 0},
        .LabelName = "Label2", .Label = "IO Voltage:", .LabelLeft = 16, .LabelTop = 276, .VoltageOf = "HSMC",
        .Voltages = JumperVoltageRows(),
        .RowFrames = {{"Hsmc3V3", JumperFrame(0)}, {"Hsmc2V5", JumperFrame(1)}, {"Hsmc1V8", JumperFrame(2)},
                      {"Hsmc1V5", JumperFrame(3)}},
    };
    return row;
}

// The picture is registered while the program starts, so it is made on first use.
const TBoardPicture& Picture()
{
    // The JP7 part uses the same constants as JumperFrame, spanning 4 * 16 = 64 pixels for its
    // four positions.
    static const TBoardPicture picture = {
        .Resource = "PENVARRA_BITMAP", .Title = "PENVARRA", .Mask = 0x1E6E3C, .Width = 400, .Height = 282,
        .Outline = {2, 2, 396, 278}, .Left = 8, .Top = 40,
        .Parts = {{{156, 84, 90, 90}, {Fpga, "SoC FPGA"}},
                  {{14, 10, 18, 20}, {Power, "PWR"}},
                  {{40, 10, 24, 18}, {Usb, "UART"}},
                  {{kJumperLeft, kJumperTop, 4 * kJumperStep, kJumperHeight}, {Jumper, "JP7", 4}}},
        // The configuration device, the EEPROM and a trace no control drives.
        .Marks = {{"ShapeEPCQ", {56, 96, 34, 28}, 1, {Chip, "EPCQ"}},
                  {"ShapeEEPROM", {100, 186, 34, 22}, 1, {Chip, "EEPROM"}},
                  {"ShapeTrace", {170, 270, 60, 1}}},
    };
    return picture;
}
}  // namespace

void BuildPenvarraBoard(TMainBoard* pBoard, const PENVARRA_CONFIG& Config)
{
    // The id is set from the constant, and the next assert requires the record to carry the same
    // id.
    pBoard->m_BoardId = MAINBOARD_PENVARRA;
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_PENVARRA);
    ASSERT_ALWAYS(Config.Size == sizeof(PENVARRA_CONFIG));
    pBoard->ClearConnectors();

    // The device is described field by field here rather than through a shared helper.
    pBoard->m_Family = "Cyclone V";
    pBoard->m_Device = "5CSXFC6D6F31C8ES";
    pBoard->m_nPinCount = 896;
    pBoard->m_Package = "FBGA";
    pBoard->m_SpeedGrade = "8_H6";

    // Only indexes 0 to 3 match the four voltage items, so a value of 4 or -1 is a consistency
    // failure.
    if (Config.nHsmcVoltage < 0 || Config.nHsmcVoltage > 3)
        ASSERT_ALWAYS(0);

    // An id of 0 means no card is fitted, as the check below assumes.
    const uint8_t card = Config.nHsmcDaughterId;
    if (Config.bOSC) {
        // first(5) keeps HSMC_REF_CLK_p and first(4) drops it. The reference clock is included
        // only when a fitted card needs transceivers.
        const bool referenceClock = card != 0 && BoardNeedTransceiver(card);
        pBoard->AddConnector(BuildComponentConnector(
            "CLOCK", BoardPinTable(kClock).first(referenceClock ? 5 : 4), IO_STD_3V3_LVTTL));
    }
    const std::span<const TComponentRow> rows = kComponents;
    // Components without their own standard get IO_STD_3V3_LVTTL from this argument.
    AddComponentConnectors(pBoard, rows.first(kUpToAudio), &Config, IO_STD_3V3_LVTTL);
    // The audio I2C connector lands between the Audio and IR connectors, keeping the order
    // described above kComponents.
    if (Config.bAudio)
        pBoard->AddConnector(BuildComponentConnector("I2C for Audio ", kAudioI2c, IO_STD_3V3_LVTTL));
    AddComponentConnectors(pBoard, rows.subspan(kUpToAudio), &Config, IO_STD_3V3_LVTTL);

    // The HSMC master takes its 160 positions from kHsmc.
    AddCardMaster(pBoard, card, "HSMC", CONNECTOR_HSMC, MASTER_HSMC, 160, kHsmc);
}

std::span<const TComponentRow> PenvarraComponents() { return kComponents; }
std::span<const TSlotRow> PenvarraSlots() { return kSlots; }
// The span covers the one static row, which is built on the first call.
std::span<const TFieldRow> PenvarraFields() { return {&HsmcVoltageRow(), 1}; }
const TBoardPicture& PenvarraPicture() { return Picture(); }

namespace {
// The board's lines of the settings file.
void PenvarraGlobalAssignments(TMainBoard& Board, std::string& Text)
{
    // P9 is used only when the CLOCK connector kept the reference-clock row, which needs OSC
    // ticked and a transceiver card fitted. Only then is the termination assignment written.
    if (Board.IsPinLocationUsed("P9"))
        Text += "\r\n" + SettingsLines::Banner() + "# Transceiver \r\n" + SettingsLines::Banner() +
                "set_instance_assignment -name XCVR_REFCLK_PIN_TERMINATION DC_COUPLING_INTERNAL_100_OHMS -to "
                "HSMC_REF_CLK_p\r\n"
                "\r\n";
}

// This registration supplies no timing functions, and it sets the upper-case HSMC option for
// cards.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_PENVARRA,
    .DisplayName = "Penvarra FPGA Board",
    .GlobalAssignments = PenvarraGlobalAssignments,
    .Cards = {.UpperCaseHsmc = true},
});
}  // namespace
