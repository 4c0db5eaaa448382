/*
 * Defines the Nevilot board, which has an Arria II GX device: constant pin tables, the rows and
 * picture its page shows, and BuildNevilotBoard, which turns a NEVILOT_CONFIG record into the
 * board model. BuildNevilotBoard checks the record, clears the model's connectors, sets the device
 * identity and then adds connectors in a fixed order: clocks, LEDs, the remaining component rows,
 * the DDR2 socket, and one card master per HSMC port. The port-B flag trims the port-B rows off
 * the end of the clock and LED tables. The same static tables feed both the model and the page
 * accessors. The board registers its description and its settings-file lines while this file's
 * statics are initialized.
 */
#include "generator/boards/stratix4/CONFIG_NEVILOT.h"

#include <iterator>

#include "generator/boards/BoardPinTable.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "generator/core/SettingsLines.h"
#include "platform/base/Assert.h"
#include "platform/base/Format.h"

namespace {
// Used by the CLK_155_P clock row.
constexpr int kDiffLvpecl = 19;  // "Differential LVPECL"
// Used by the two PCIe reference-clock rows.
constexpr int kHcsl = 35;        // "HCSL"

// The last row of the clocks and the last two of the LEDs belong to port B's
// transceivers: the record's port-B flag adds them.
const BoardPinRow kClock[] = {
    {.Signal = "CLK_155_P", .Direction = PIN_DIR_INPUT, .Locations = "R29", .ClockPeriod = 6,
     .IOStandard = kDiffLvpecl},
    {.Signal = "CLKIN_BOT_P", .Direction = PIN_DIR_INPUT, .Locations = "AJ19", .IOStandard = IO_STD_LVDS},
    {.Signal = "CLKIN_REF_Q2_P", .Direction = PIN_DIR_INPUT, .Locations = "U29", .IOStandard = IO_STD_LVDS},
    {.Signal = "CLKIN_TOP_P", .Direction = PIN_DIR_INPUT, .Locations = "F18", .IOStandard = IO_STD_LVDS},
    {.Signal = "CLKIN_REF_Q1_1_P", .Direction = PIN_DIR_INPUT, .Locations = "AA29", .IOStandard = IO_STD_LVDS},
    {.Signal = "CLKIN_REF_Q1_2_P", .Direction = PIN_DIR_INPUT, .Locations = "W29", .IOStandard = IO_STD_LVDS},
    {.Signal = "CLKIN_REF_Q3_P", .Direction = PIN_DIR_INPUT, .Locations = "N29", .IOStandard = IO_STD_LVDS},
};
// The count of rows cut from the end of kClock when port B is off. With 7 rows, first(7 - 1) keeps
// 6 and drops CLKIN_REF_Q3_P, so port-B rows must stay last in the table.
constexpr std::size_t kPortBClocks = 1;

// These rows use positional initializers in Signal, Direction, Locations order. The USER_LED[0..3]
// row lists four space-separated locations, one for each bit of the range.
const BoardPinRow kLed[] = {
    {"USER_LED[0..3]", PIN_DIR_OUTPUT, "G1 J4 J5 R5"},
    {"HSMA_TX_LED", PIN_DIR_OUTPUT, "C29"},
    {"HSMA_RX_LED", PIN_DIR_OUTPUT, "N5"},
    {"HSMB_TX_LED", PIN_DIR_OUTPUT, "AE24"},
    {"HSMB_RX_LED", PIN_DIR_OUTPUT, "AE23"},
};
// With port B off, first(5 - 2) keeps the user LEDs and the two HSMA LEDs and drops the HSMB pair.
// As with the clocks, this only works while the HSMB rows are the table's last two.
constexpr std::size_t kPortBLeds = 2;

// Only the push-button row names an IO standard; the CPU_RESET row leaves IOStandard at its member
// default.
const BoardPinRow kButton[] = {
    {.Signal = "USER_PB[0..1]", .Direction = PIN_DIR_INPUT, .Locations = "AK9 AL7", .IOStandard = IO_STD_1V8},
    {"CPU_RESET", PIN_DIR_INPUT, "N10"},
};
// A single row covering four switch signals.
const BoardPinRow kDip[] = {
    {"USER_DIP[0..3]", PIN_DIR_INPUT, "N2 U9 V9 U4"},
};
// The data bus is bidirectional and the three control lines are outputs.
const BoardPinRow kLcd[] = {
    {"LCD_DATA[0..7]", PIN_DIR_INOUT, "F1 H3 E1 F2 D2 D1 C2 C1"},
    {"LCD_WEn", PIN_DIR_OUTPUT, "H1"},
    {"LCD_CSn", PIN_DIR_OUTPUT, "J2"},
    {"LCD_D_Cn", PIN_DIR_OUTPUT, "J1"},
};

// The eight lanes, the receive and the transmit pin of each lane in turn.
const BoardPinRow kPcie[] = {
    {.Signal = "PCIE_RX_p[0]", .Direction = PIN_DIR_INPUT, .Locations = "AN33", .IOStandard = IO_STD_PCML_1V5},
    {.Signal = "PCIE_TX_p[0]", .Direction = PIN_DIR_OUTPUT, .Locations = "AM31", .IOStandard = IO_STD_PCML_1V5},
    {.Signal = "PCIE_RX_p[1]", .Direction = PIN_DIR_INPUT, .Locations = "AL33", .IOStandard = IO_STD_PCML_1V5},
    {.Signal = "PCIE_TX_p[1]", .Direction = PIN_DIR_OUTPUT, .Locations = "AK31", .IOStandard = IO_STD_PCML_1V5},
    {.Signal = "PCIE_RX_p[2]", .Direction = PIN_DIR_INPUT, .Locations = "AJ33", .IOStandard = IO_STD_PCML_1V5},
    {.Signal = "PCIE_TX_p[2]", .Direction = PIN_DIR_OUTPUT, .Locations = "AH31", .IOStandard = IO_STD_PCML_1V5},
    {.Signal = "PCIE_RX_p[3]", .Direction = PIN_DIR_INPUT, .Locations = "AG33", .IOStandard = IO_STD_PCML_1V5},
    {.Signal = "PCIE_TX_p[3]", .Direction = PIN_DIR_OUTPUT, .Locations = "AF31", .IOStandard = IO_STD_PCML_1V5},
    {.Signal = "PCIE_RX_p[4]", .Direction = PIN_DIR_INPUT, .Locations = "AE33", .IOStandard = IO_STD_PCML_1V5},
    {.Signal = "PCIE_TX_p[4]", .Direction = PIN_DIR_OUTPUT, .Locations = "AD31", .IOStandard = IO_STD_PCML_1V5},
    {.Signal = "PCIE_RX_p[5]", .Direction = PIN_DIR_INPUT, .Locations = "AC33", .IOStandard = IO_STD_PCML_1V5},
    {.Signal = "PCIE_TX_p[5]", .Direction = PIN_DIR_OUTPUT, .Locations = "AB31", .IOStandard = IO_STD_PCML_1V5},
    {.Signal = "PCIE_RX_p[6]", .Direction = PIN_DIR_INPUT, .Locations = "AA33", .IOStandard = IO_STD_PCML_1V5},
    {.Signal = "PCIE_TX_p[6]", .Direction = PIN_DIR_OUTPUT, .Locations = "Y31", .IOStandard = IO_STD_PCML_1V5},
    {.Signal = "PCIE_RX_p[7]", .Direction = PIN_DIR_INPUT, .Locations = "W33", .IOStandard = IO_STD_PCML_1V5},
    {.Signal = "PCIE_TX_p[7]", .Direction = PIN_DIR_OUTPUT, .Locations = "V31", .IOStandard = IO_STD_PCML_1V5},
    {.Signal = "PCIE_REFCLK_p", .Direction = PIN_DIR_INPUT, .Locations = "AE29", .IOStandard = kHcsl},
    {.Signal = "PCIE_REFCLK_n", .Direction = PIN_DIR_INPUT, .Locations = "AE30", .IOStandard = kHcsl},
    {"PCIE_PREST_n", PIN_DIR_INPUT, "N1"},
    {"PCIE_WAKE_n", PIN_DIR_OUTPUT, "C30"},
    {"PCIE_SMBCLK", PIN_DIR_INPUT, "M18"},
    {"PCIE_SMBDAT", PIN_DIR_INPUT, "D27"},
    {"PCIE_LED_X1", PIN_DIR_OUTPUT, "C28"},
    {"PCIE_LED_X4", PIN_DIR_OUTPUT, "D26"},
    {"PCIE_LED_X8", PIN_DIR_OUTPUT, "C27"},
};

using R = NEVILOT_CONFIG;
using enum TPartKind;

// In the order of the board's connectors; the clocks and LEDs, which depend
// on the port-B flag too, are added by the definition itself. DDR3 and
// Ethernet are kept in the record only.
const TComponentRow kComponents[] = {
    {.Key = "OSC", .Caption = "CLOCK", .Flag = offsetof(R, bOSC), .Default = 1, .BoxLeft = 16, .BoxTop = 96},
    {.Key = "LED", .Caption = "LED x 4", .Flag = offsetof(R, bLED), .Default = 1, .BoxLeft = 16, .BoxTop = 120},
    {.Key = "Button", .Caption = "Button x 2", .Flag = offsetof(R, bButton), .Default = 1, .BoxLeft = 16,
     .BoxTop = 144, .Connector = "BUTTON and CPU Reset", .Pins = kButton},
    {.Key = "DIP", .Caption = "DIP x 4", .Flag = offsetof(R, bDIP), .Default = 1, .BoxLeft = 184, .BoxTop = 144,
     .Connector = "DIP", .Pins = kDip},
    {.Key = "LCD", .Caption = "LCD(?)", .Flag = offsetof(R, bLCD), .Default = 1, .BoxLeft = 16, .BoxTop = 168,
     .Connector = "LCD", .Pins = kLcd},
    {.Key = "PciBus", .Caption = "PCIe(!)", .Flag = offsetof(R, bPciBus), .Default = 0, .BoxLeft = 16, .BoxTop = 216,
     .Connector = "PCIe x 8", .Pins = kPcie},
    {.Key = "DDR2", .Caption = "DDR2 SODIMM(!)", .Flag = offsetof(R, bDDR2), .Default = 0, .BoxLeft = 16,
     .BoxTop = 192,
     .Module = {.Kind = TModuleKind::Ddr2, .MasterId = MASTER_DDR2_SODIMM, .Differential = 1,
                .IOStandard = IO_STD_1V8, .IOStandard2 = IO_STD_1V8}},
    {.Key = "DDR3", .Caption = "DDR3(!)", .Flag = offsetof(R, bDDR3), .Default = 0, .BoxLeft = 184, .BoxTop = 192},
    {.Key = "Ethernet", .Caption = "Ethernet(?)", .Flag = offsetof(R, bEthernet), .Default = 1, .BoxLeft = 184,
     .BoxTop = 96},
};
// The OSC and LED rows must stay the first two of kComponents. The definition builds those two
// itself and hands only subspan(2), Button onward, to AddComponentConnectors.
constexpr std::size_t kOwnComponents = 2;  // the clocks and the LEDs

// Both ports build their cards as port 0, at 2.5 V.
const TSlotRow kSlots[] = {
    {.Key = "PortA", .Label = "HSMC-A", .IdOffset = offsetof(R, nHSMCDaughterId[0]),
     .PrefixOffset = offsetof(R, szHSMCPrefixName[0]), .MasterId = MASTER_HSMC, .Kind = TSlotKind::Hsmc, .Port = 0,
     .IOStandard = IO_STD_2V5, .ListType = CONNECTOR_HSMC, .AllowTransceiver = true, .Voltage = VOLTAGE_2V5,
     .Check = TPrefixCheck::Hsmc, .TitleName = "Label1", .Title = "HSMC - Port A", .TitleLeft = 16, .TitleTop = 248,
     .ComboLeft = 16, .ComboTop = 272, .ComboWidth = 240, .ImageLeft = 262, .ImageTop = 272,
     .PrefixLabelName = "Label4", .PrefixLabelLeft = 16, .PrefixLabelTop = 304, .PrefixEdit = {120, 304, 136, 28}},
    {.Key = "PortB", .Label = "HSMC-B", .IdOffset = offsetof(R, nHSMCDaughterId[1]),
     .PrefixOffset = offsetof(R, szHSMCPrefixName[1]), .MasterId = MASTER_HSMC + 1, .Kind = TSlotKind::Hsmc,
     .Port = 0, .IOStandard = IO_STD_2V5, .ListType = CONNECTOR_HSMC, .AllowTransceiver = true,
     .Voltage = VOLTAGE_2V5, .Check = TPrefixCheck::Hsmc, .TitleName = "Label2", .Title = "HSMC - Port B",
     .TitleLeft = 16, .TitleTop = 352, .ComboLeft = 16, .ComboTop = 376, .ComboWidth = 240, .ImageLeft = 262,
     .ImageTop = 360, .PrefixLabelName = "Label5", .PrefixLabelLeft = 16, .PrefixLabelTop = 408,
     .PrefixEdit = {120, 408, 136, 28}},
};

// The page draws no frames: every part of the picture is placed here.
const TBoardPicture& Picture()
{
    // A function-local static, so it is built on the first call and the returned reference stays
    // valid for the rest of the program.
    static const TBoardPicture picture = {
        .Resource = "NEVILOT_400_BITMAP", .Title = "NEVILOT", .Mask = 0x18285A, .Width = 400, .Height = 268,
        .Outline = {2, 2, 396, 248}, .Left = 8, .Top = 40,
        .Parts = {{{150, 80, 84, 84}, {Fpga, "ARRIA II GX"}},
                  {{16, 40, 30, 150}, {Sodimm, "DDR2"}},
                  {{100, 196, 110, 22}, {Hsmc, "HSMC A"}},
                  {{226, 196, 110, 22}, {Hsmc, "HSMC B"}},
                  {{60, 6, 100, 18}, {Chip, "PCIe x8"}},
                  {{250, 30, 100, 40}, {Lcd}},
                  {{350, 90, 28, 24}, {Ethernet, "ETH"}},
                  {{120, 60, 14, 10}, {Osc}},
                  {{260, 110, 48, 6}, {Leds, "LED", 4}},
                  {{260, 140, 40, 14}, {Keys, "KEY", 2}},
                  {{320, 140, 40, 14}, {Switches, "DIP", 4}},
                  {{362, 20, 18, 20}, {Power, "PWR"}}},
    };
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
// One string per HSMC port, indexed by the loop's port (0 is A, 1 is B). Tokens are separated by
// spaces, one for each connector position.
const char* const kHsmc[2] = {
    "- - - - - - - - - - - - - - - - K31 L33 K32 L34 "
    "M31 N33 M32 N34 P31 R33 P32 R34 T31 U33 T32 U34 R1 T1 - - - - P10 AP17 "
    "L1 R6 K1 M1 - - AA10 AC5 AA9 AC4 - - Y11 AE4 Y10 AF4 - - AH2 AF1 "
    "AH1 AG1 - - AB10 AE2 AB9 AE1 - - Y8 AC1 Y7 AD1 - - AF3 AB2 AF2 AB1 "
    "- - AD4 Y1 AE3 AA1 - - V4 Y2 V3 W1 - - AD7 U6 AD6 U5 - - "
    "AA7 V2 Y6 V1 - - W7 W4 W6 W3 - - Y5 U2 AA4 U1 - - AC3 Y4 "
    "AC2 Y3 - - W10 AB4 Y9 AB3 - - R7 AB6 T7 AB5 - - R2 U7 P1 V7 "
    "- - V11 AB8 V10 AB7 - - U11 AC7 U10 AC6 - - V12 K18 W12 J10 - U3",
    "- - - - - - - - - - - - - - - - B31 C33 B32 C34 "
    "D31 E33 D32 E34 F31 G33 F32 G34 H31 J33 H32 J34 AK27 AJ27 - - - - AG30 AP16 "
    "AH29 AH30 AK30 AJ30 - - AF28 AJ29 AL28 AE28 - - AK28 AH28 AJ28 AH27 - - AJ26 AG27 "
    "AH26 AF27 - - AG24 AF24 AF25 AE23 - - AE27 AE21 AE26 AD21 - - AD22 AC22 AG4 AH5 "
    "- - AF6 AF5 AH7 AG6 - - AG7 AF7 AE7 AE8 - - AF8 AD10 AD9 AJ6 - - "
    "AK4 AL2 AK3 AL1 - - AJ4 AK1 AJ3 AJ1 - - AJ2 AH3 AH6 AH4 - - AC10 M10 "
    "AC11 M9 - - M8 L7 M7 K8 - - K7 J8 K6 J6 - - J7 G5 H7 F5 "
    "- - G6 D5 G4 C6 - - D6 C5 - - - - N8 AE5 N7 V5 - AG28",
};
// The position count passed with each kHsmc string when its card master is built.
constexpr int kHsmcPositions = 160;
}  // namespace

// Fills pBoard from Config and never changes the record. Connectors are added in the order listed
// in the overview.
void BuildNevilotBoard(TMainBoard* pBoard, const NEVILOT_CONFIG& Config)
{
    pBoard->m_BoardId = MAINBOARD_NEVILOT;
    // A record of another board is a consistency failure.
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_NEVILOT);
    // A record whose Size field is not the struct's size is a consistency failure too, so a record
    // of another layout stops here.
    ASSERT_ALWAYS(Config.Size == sizeof(NEVILOT_CONFIG));
    // Empties the connector list so that only the connectors added below are present.
    pBoard->ClearConnectors();

    // Fixed device identity; none of it depends on the record.
    pBoard->m_Family = "Arria II GX";
    pBoard->m_Device = "EP2AGX125EF35C4ES";
    pBoard->m_nPinCount = 1152;
    pBoard->m_Package = "FBGA";
    pBoard->m_nSpeedGrade = 4;

    // Any non-zero byte counts as set, which matches the record's flag convention.
    const bool portB = Config.bPortBSignals != 0;
    // The clock connector's pin count depends on portB, through the first() call below.
    if (Config.bOSC)
        pBoard->AddConnector(BuildComponentConnector(
            "CLOCK", std::span(kClock).first(std::size(kClock) - (portB ? 0 : kPortBClocks)), IO_STD_2V5));
    if (Config.bLED)
        pBoard->AddConnector(
            BuildComponentConnector("LED", std::span(kLed).first(std::size(kLed) - (portB ? 0 : kPortBLeds)),
                                    IO_STD_2V5));
    // The record's address goes in with the rows, whose Flag fields are byte offsets into
    // NEVILOT_CONFIG. Every connector in this call, like the two above, is built with IO_STD_2V5.
    AddComponentConnectors(pBoard, std::span(kComponents).subspan(kOwnComponents), &Config, IO_STD_2V5);

    if (Config.bDDR2) {
        // Built with 200 positions from the one socket string.
        auto pCon = BuildMasterConnector("DDR2 SODIMM", "DDR2 SODIMM", CONNECTOR_DDR2_SODIMM, MASTER_DDR2_SODIMM, 200,
                                         {kDdr2Socket});
        // The socket table must yield exactly 112 active pins. Any edit to kDdr2Socket has to keep
        // that count or this check fails.
        ASSERT_ALWAYS(pCon->GetActivePinCount() == 112);
        // Ownership of the connector moves to the board.
        pBoard->AddConnector(std::move(pCon));
    }
    // Port 0 gives "HSMC-A" and MASTER_HSMC, and port 1 gives "HSMC-B" and MASTER_HSMC + 1, the
    // same master ids as kSlots. The Format temporary lives until the end of the full call, so its
    // c_str() pointer is valid for AddCardMaster.
    for (int port = 0; port < 2; ++port)
        AddCardMaster(pBoard, Config.nHSMCDaughterId[port], Format("HSMC-%c", 'A' + port).c_str(), CONNECTOR_HSMC,
                      MASTER_HSMC + port, kHsmcPositions, kHsmc[port]);
}

// Spans over the same static tables the definition uses, so the page and the model see the same
// rows.
std::span<const TComponentRow> NevilotComponents() { return kComponents; }
std::span<const TSlotRow> NevilotSlots() { return kSlots; }
// Returns the function-local static built by Picture().
const TBoardPicture& NevilotPicture() { return Picture(); }

namespace {
// The board's lines of the settings file.
void NevilotGlobalAssignments(TMainBoard& Board, std::string& Text)
{
    (void)Board;
    // Each settings line ends with CRLF; the Board argument is not read.
    Text += "set_global_assignment -name MIN_CORE_JUNCTION_TEMP 0\r\n";
    Text += "set_global_assignment -name MAX_CORE_JUNCTION_TEMP 85\r\n";
}

// The registration runs while this constant is initialized, during the file's static
// initialization. It ties the display name and the settings-line function to MAINBOARD_NEVILOT.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_NEVILOT,
    .DisplayName = "Nevilot FPGA Board",
    .GlobalAssignments = NevilotGlobalAssignments,
});
}  // namespace
