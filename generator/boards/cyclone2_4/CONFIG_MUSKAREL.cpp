/*
 * Turns the Muskarel page's record into the board model and supplies its component rows, two
 * Kobrenn slots and picture. BuildMuskarelBoard writes the device data and adds the connectors of
 * the ticked components. It then adds a 200-position DDR2 master when bDDR2 is set, and one
 * 180-position Kobrenn master for each slot whose card id counts as positive. kKobrenn23Frames is
 * shared: Picture adds a part and a page frame for each entry, and MuskarelKobrenn23Frames hands
 * the same array to callers. The settings hook adds the Nceo line when P28 is taken.
 */
#include "generator/boards/cyclone2_4/CONFIG_MUSKAREL.h"

#include "generator/boards/BoardPinTable.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "generator/core/SettingsLines.h"
#include "platform/base/Assert.h"
#include "platform/base/Format.h"

namespace {
const BoardPinRow kClock[] = {
    {.Signal = "OSC_100", .Direction = PIN_DIR_INPUT, .Locations = "AG14", .ClockPeriod = 10},
};
const BoardPinRow kLed[] = {
    {"LED[0..3]", PIN_DIR_OUTPUT, "AA23 AA22 AF9 AD12"},
};
const BoardPinRow kButton[] = {
    {"BUTTON[0..1]", PIN_DIR_INPUT, "AD7 AF6"},
};
// There are ten locations, one for each bit of GPIO[0..9].
const BoardPinRow kPioHeader[] = {
    {"GPIO[0..9]", PIN_DIR_INOUT, "N8 E1 H6 F5 H5 U7 U8 M24 U21 R24"},
};

using R = MUSKAREL_CONFIG;
using enum TPartKind;

// The DDR2 socket sits on the back of the board, under the LEDs and the
// oscillator (its frame is dotted): its row comes first, so that the picture
// draws them over it.
const TComponentRow kComponents[] = {
    {.Key = "DDR2", .Caption = "DDR2 SODIMM", .Flag = offsetof(R, bDDR2), .Default = 0, .BoxLeft = 24, .BoxTop = 192,
     .Frames = {{144, 48, 153, 57}}, .Picture = {Sodimm, "DDR2 SODIMM"},
     .Module = {.Kind = TModuleKind::Ddr2, .MasterId = MASTER_DDR2_SODIMM, .Differential = 0,
                .IOStandard = IO_STD_1V8, .IOStandard2 = IO_STD_1V8},
     .DottedFrames = true},
    {.Key = "OSC", .Caption = "CLOCK", .Flag = offsetof(R, bOSC), .Default = 1, .BoxLeft = 24, .BoxTop = 96,
     .Frames = {{210, 74, 20, 20}}, .Picture = {Osc}, .Connector = "CLOCK", .Pins = kClock},
    {.Key = "LED", .Caption = "LED x 4", .Flag = offsetof(R, bLED), .Default = 1, .BoxLeft = 24, .BoxTop = 120,
     .Frames = {{176, 48, 33, 25}}, .Picture = {Leds, "", 4}, .Connector = "LED", .Pins = kLed},
    {.Key = "Button", .Caption = "Button x 2", .Flag = offsetof(R, bButton), .Default = 1, .BoxLeft = 24,
     .BoxTop = 144, .Frames = {{72, 48, 33, 17}}, .Picture = {Keys, "", 2}, .Connector = "BUTTON", .Pins = kButton},
    {.Key = "Gpio", .Caption = "PIO Header", .Flag = offsetof(R, bGpio), .Default = 0, .BoxLeft = 24, .BoxTop = 168,
     .Connector = "GPIO Header", .Pins = kPioHeader,
     .NamedFrames = {{"ShapePio", {32, 48, 41, 17}, {Gpio, "PIO"}}}},
    {.Key = "PciBus", .Caption = "PCI Bridge Local Bus", .Flag = offsetof(R, bPciBus), .Default = 0, .BoxLeft = 24,
     .BoxTop = 216, .NamedFrames = {{"ShapeBridge", {208, 192, 49, 41}, {Chip, "PCI"}}}},
};

// Kobrenn 2/3 first: its clash with Kobrenn 1 is told in that order. Its
// own frame is the dotted line between the two connectors.
const TSlotRow kSlots[] = {
    {.Key = "Kobrenn23", .Label = "Kobrenn23", .IdOffset = offsetof(R, nKobrenn23DaughterId),
     .PrefixOffset = offsetof(R, szKobrenn23PrefixName), .MasterId = MASTER_KOBRENN_23, .Kind = TSlotKind::Kobrenn,
     .ListType = CONNECTOR_KOBRENN, .Check = TPrefixCheck::Kobrenn, .Frame = {96, 144, 65, 1},
     .TitleName = "Label1", .Title = "Kobrenn 2/3 Connector", .TitleLeft = 24, .TitleTop = 248, .ComboLeft = 24,
     .ComboTop = 272, .ComboWidth = 240, .ComboHeight = 28, .ImageLeft = 270, .ImageTop = 272,
     .PrefixLabelName = "Label4", .PrefixLabelLeft = 24, .PrefixLabelTop = 304, .PrefixEdit = {128, 304, 136, 28}},
    {.Key = "Kobrenn1", .Label = "Kobrenn1", .IdOffset = offsetof(R, nKobrenn1DaughterId),
     .PrefixOffset = offsetof(R, szKobrenn1PrefixName), .MasterId = MASTER_KOBRENN_1, .Kind = TSlotKind::Kobrenn,
     .ListType = CONNECTOR_KOBRENN, .Check = TPrefixCheck::Kobrenn, .Frame = {304, 88, 25, 129},
     .Picture = {Kobrenn, "KOBRENN 1"}, .TitleName = "Label2", .Title = "Kobrenn 1 Connector", .TitleLeft = 24,
     .TitleTop = 360, .ComboLeft = 24, .ComboTop = 384, .ComboWidth = 240, .ComboHeight = 28, .ImageLeft = 270,
     .ImageTop = 368, .PrefixLabelName = "Label5", .PrefixLabelLeft = 24, .PrefixLabelTop = 416,
     .PrefixEdit = {128, 416, 136, 28}, .IdBytes = 4},
};

// The Kobrenn 2/3 slot's own Frame is the line from x 96 to 161 at y 144. It runs from Kobrenn 3's
// frame (x 72 to 97) to Kobrenn 2's (x 158 to 183).
const TNamedFrame kKobrenn23Frames[2] = {
    {"ShapeKobrenn2", {158, 88, 25, 129}, {Kobrenn, "KOBRENN 2"}},
    {"ShapeKobrenn3", {72, 88, 25, 129}, {Kobrenn, "KOBRENN 3"}},
};

// The picture is registered while the program starts, so it is made on first use.
const TBoardPicture& Picture()
{
    // The lambda runs once, on the first call, and its result initializes the static local.
    static const TBoardPicture picture = [] {
        // The base parts are listed before the loop, so they come first in Parts: FPGA, then PWR.
        TBoardPicture p = {.Resource = "MUSKAREL_400_BITMAP", .Title = "MUSKAREL", .Mask = 0x6E4628, .Width = 400,
                           .Height = 219, .Outline = {2, 2, 396, 200}, .Left = 8, .Top = 40,
                           .Parts = {{{195, 72, 72, 72}, {Fpga, "FPGA"}}, {{330, 12, 20, 24}, {Power, "PWR"}}}};
        for (const TNamedFrame& frame : kKobrenn23Frames) {
            // PartUnderFrame receives p with its size and outline already set. The same place is
            // also pushed to PageFrames, so each Kobrenn frame appears both as a part and as a
            // page frame.
            p.Parts.push_back({PartUnderFrame(p, frame.Place), frame.Picture});
            p.PageFrames.push_back(frame.Place);
        }
        // After the loop, Parts holds FPGA, PWR, KOBRENN 2 and KOBRENN 3, in that order.
        return p;
    }();
    return picture;
}

// FPGA locations of the connectors' positions, "-" where a position carries
// no FPGA signal.
const char* const kDdr2Socket =
    "- - - B7 C10 B6 E11 - - A8 - - E12 A7 - D10 C11 - H13 C12 "
    "- A12 D13 - C13 B10 - - - D8 D12 C8 - - E14 B11 C14 A11 - - "
    "- - C17 C16 B18 E17 - - - - B17 E15 - - A19 C19 D20 B19 - - "
    "C22 E18 C21 D21 - - C20 - - D17 - - A22 B21 C24 A21 - - H8 E8 "
    "- - - C6 H12 A6 - - B12 C7 J13 D7 F14 F8 - - J15 A10 H15 E10 "
    "D15 G11 - - F15 A17 D16 J16 H16 G18 - - D19 E21 D25 D24 - - C26 - "
    "- - A23 B25 D22 C25 - - - B23 A25 - - A26 E22 B26 F21 - - AH17 "
    "AG17 AH18 AG18 - - - AC15 AF17 - - AF15 AB16 AF16 AE17 - - AD17 AG21 AE19 AH21 "
    "- - - J19 - H19 - - AE18 AH19 - - AG22 AH22 AF24 AH23 - - AD18 AE24 "
    "AF20 AE25 - - AF25 - - AF26 AE21 - AF22 AG26 - AH25 - - - - - -";
// Nine rows of 20 tokens give 180 positions, the count passed as kKobrennPositions. kKobrenn1
// below has the same shape.
const char* const kKobrenn23 =
    "- - G1 J1 G2 J2 - - K1 C2 K2 D3 - - K3 D1 K4 D2 - - "
    "L8 F3 K8 E3 - - K7 F1 J7 F2 - - L6 G3 L7 G4 - - J5 H3 "
    "J6 H4 - - M3 J3 M4 J4 - - L3 G5 L4 G6 - - M7 N3 M8 N4 "
    "- - L1 Y1 L2 Y2 - - F25 H24 F24 H23 - - G24 G26 G23 G25 - - "
    "K26 J24 K25 J23 - - U26 K22 U25 K21 - - V26 L22 V25 L21 - - V24 V22 "
    "V23 U22 - - W21 M1 V21 M2 - - Y22 P1 W22 P2 - - Y7 R1 W8 R2 "
    "- - AB3 R5 - - - - - - AA7 W7 V1 T3 V2 T4 U1 R6 U2 R7 "
    "V3 AA3 V4 AA4 U5 R4 U6 R3 Y5 V5 Y6 V6 W1 U4 W2 U3 AB1 AC1 AB2 AC2 "
    "Y3 V7 Y4 V8 AA5 AD1 AA6 AD2 AB5 W3 AB6 W4 AF2 AE1 AE3 AE2 AC4 AD3 AC5 AC3";
const char* const kKobrenn1 =
    "- - J26 J28 J25 J27 - - D28 L24 D27 L23 - - E28 R21 E27 P21 - - "
    "F28 C27 F27 D26 - - G28 R23 G27 R22 - - K28 E26 K27 F26 - - M28 H26 "
    "M27 H25 - - P28 AA13 P27 Y13 - - L28 AB14 L27 AA14 - - M26 AD11 M25 AC11 "
    "- - AF5 Y28 AE5 Y27 - - N26 AA10 N25 AA8 - - P26 AB8 P25 AB9 - - "
    "R28 AB12 R27 AC12 - - T26 AC7 T25 AD8 - - R26 AF11 R25 AE11 - - U28 AF14 "
    "U27 AE14 - - V28 AF12 V27 AE12 - - W27 AH10 W28 AG10 - - T22 AH8 T21 AG8 "
    "- - H22 L26 - - - - - - L25 M23 W26 AC10 W25 AB10 AC28 AC8 AC27 AB7 "
    "Y26 AH6 Y25 AG6 AA26 AH12 AA25 AG12 AB28 AF8 AB27 AE8 AB26 AF13 AB25 AE13 AD28 AH4 AD27 AG4 "
    "AD26 AH11 AC26 AG11 AF27 AH7 AE26 AG7 AE28 AF10 AE27 AE10 AC25 AA12 AC24 Y12 Y24 AF7 Y23 AE7";
// Both Kobrenn masters are built with this count, so each location string must keep exactly 180
// tokens.
constexpr int kKobrennPositions = 180;
}  // namespace

void BuildMuskarelBoard(TMainBoard* pBoard, const MUSKAREL_CONFIG& Config)
{
    pBoard->m_BoardId = MAINBOARD_MUSKAREL;
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_MUSKAREL);
    ASSERT_ALWAYS(Config.Size == sizeof(MUSKAREL_CONFIG));
    pBoard->ClearConnectors();

    // No pin count: the project carries no pin-count device filter.
    pBoard->m_Family = "Cyclone III";
    // This Cyclone III device sits in the FBGA package with speed grade 7, set below.
    pBoard->m_Device = "EP3C120F780C7";
    pBoard->m_nPinCount = -1;
    pBoard->m_Package = "FBGA";
    pBoard->m_nSpeedGrade = 7;

    AddComponentConnectors(pBoard, kComponents, &Config, IO_STD_3V3_LVTTL);

    // The DDR2 master depends only on bDDR2; the component row for DDR2 itself has no Connector or
    // Pins.
    if (Config.bDDR2) {
        // kDdr2Socket is ten rows of 20 tokens, so it covers the 200 positions passed here.
        auto pCon = BuildMasterConnector("DDR2", "DDR2 Sodimm Enabled", CONNECTOR_DDR2_SODIMM, MASTER_DDR2_SODIMM, 200,
                                         {kDdr2Socket});
        // 112 of the 200 tokens are FPGA locations. An edit to kDdr2Socket that changes that count
        // stops here.
        ASSERT_ALWAYS(pCon->GetActivePinCount() == 112);
        // The connector is moved into the board, which keeps it from here on.
        pBoard->AddConnector(std::move(pCon));
    }
    // Card ids above 127 count as none (the ids are signed numbers).
    const int8_t card23 = static_cast<int8_t>(Config.nKobrenn23DaughterId);
    // Ids 1 to 127 add the connector. 0 is skipped, and so is an id such as 200, which reads as
    // -56 through int8_t.
    if (card23 > 0)
        pBoard->AddConnector(BuildMasterConnector(
            "KOBRENN_23", Format("Kobrenn2/Kobrenn3 connect to %s", BoardName(static_cast<uint8_t>(card23)).c_str()),
            CONNECTOR_KOBRENN, MASTER_KOBRENN_23, kKobrennPositions, {kKobrenn23}));
    // Kobrenn 1's id is compared whole, without the signed cast. Only its low byte goes to
    // BoardName: for example, 261 passes the test and names card 5.
    if (Config.nKobrenn1DaughterId > 0) {
        const uint8_t card1 = static_cast<uint8_t>(Config.nKobrenn1DaughterId & 0xFF);
        pBoard->AddConnector(BuildMasterConnector("KOBRENN_1",
                                                  Format("Kobrenn1 connect to %s", BoardName(card1).c_str()),
                                                  CONNECTOR_KOBRENN, MASTER_KOBRENN_1, kKobrennPositions, {kKobrenn1}));
    }
}

std::span<const TComponentRow> MuskarelComponents() { return kComponents; }
std::span<const TSlotRow> MuskarelSlots() { return kSlots; }
const TBoardPicture& MuskarelPicture() { return Picture(); }
// The function returns a reference to the same two-entry array that Picture walks, so both always
// show the same frames.
const TNamedFrame (&MuskarelKobrenn23Frames())[2] { return kKobrenn23Frames; }

namespace {
// The board's lines of the settings file.
void MuskarelGlobalAssignments(TMainBoard& Board, std::string& Text)
{
    // P28 is one of the locations in kKobrenn1.
    if (Board.IsPinLocationUsed("P28"))
        Text += SettingsLines::Nceo();
}

// This registration sets no card options, unlike the other boards in this folder.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_MUSKAREL,
    .DisplayName = "Muskarel FPGA Board",
    .GlobalAssignments = MuskarelGlobalAssignments,
});
}  // namespace
