/*
 * Turns the Obrisca page's record into the board model: the Stratix V device data, one connector
 * per ticked component from the pin tables below, the QDRII+ and DDR3 banks and SFP+ cages built
 * from location strings, and the Si570 and CDCM61004 reference clocks with their control pins when
 * an SFP+ cage is ticked. The page reads its components, oscillator combos, texts and picture
 * through the four accessor functions. The board registers its description while the program
 * starts, and that description reads the oscillator indexes back from the board's copy of the
 * record.
 */
#include "generator/boards/stratix5/CONFIG_OBRISCA.h"

#include <cstddef>

#include "generator/boards/BoardPinTable.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/MainBoard.h"
#include "generator/core/OscillatorControllers.h"
#include "platform/base/Assert.h"

namespace {
using R = OBRISCA_CONFIG;
using enum TPartKind;

// ------------------------------------------------------------ pin tables

const BoardPinRow kClock[] = {
    {"OSC_50_B3B", PIN_DIR_INPUT, "AW35", nullptr, 20, IO_STD_2V5},
    {"OSC_50_B3D", PIN_DIR_INPUT, "BC28", nullptr, 20, IO_STD_2V5},
    {"OSC_50_B4A", PIN_DIR_INPUT, "AP10", nullptr, 20, IO_STD_1V5},
    {"OSC_50_B4D", PIN_DIR_INPUT, "AY18", nullptr, 20, IO_STD_1V5},
    {"OSC_50_B7A", PIN_DIR_INPUT, "M9", nullptr, 20, IO_STD_1V8},
    {"OSC_50_B7D", PIN_DIR_INPUT, "J18", nullptr, 20, IO_STD_1V8},
    {"OSC_50_B8A", PIN_DIR_INPUT, "R36", nullptr, 20, IO_STD_1V8},
    {"OSC_50_B8D", PIN_DIR_INPUT, "R25", nullptr, 20, IO_STD_1V8},
};
// The clock of the oscillator controllers when CLOCK is not ticked.
const std::span<const BoardPinRow> kControllerClock{kClock, 1};

// Two buses of four give the eight pins that the connector "LED x 8" carries.
const BoardPinRow kLed[] = {
    {"LED[0..3]", PIN_DIR_OUTPUT, "C33 B32 C34 B34"},
    {"LED_BRACKET[0..3]", PIN_DIR_OUTPUT, "BC29 BD29 BA28 BB29"},
};

const BoardPinRow kButton[] = {
    {"BUTTON[0..1]", PIN_DIR_INPUT, "A35 A34"},
};

// Added with the buttons, or alone for the oscillator controllers when the buttons are off; the
// two conditions in BuildObriscaBoard exclude each other, so it is never added twice.
const BoardPinRow kReset[] = {
    {"CPU_RESET_n", PIN_DIR_INPUT, "BC37"},
};

const BoardPinRow kSwitch[] = {
    {"SW[0..1]", PIN_DIR_INPUT, "E33 D33"},
};

const BoardPinRow kTemp[] = {
    {"TEMP_CLK", PIN_DIR_OUTPUT, "F35"},
    {"TEMP_DATA", PIN_DIR_INOUT, "E35"},
    {"TEMP_INT_n", PIN_DIR_INPUT, "G34"},
    {"TEMP_OVERT_n", PIN_DIR_INPUT, "H35"},
};

const BoardPinRow kFan[] = {
    {"FAN_CTRL", PIN_DIR_INOUT, "F34"},
};

const BoardPinRow kRs422[] = {
    {"RS422_DE", PIN_DIR_OUTPUT, "AU23"},
    {"RS422_DIN", PIN_DIR_INPUT, "AR24"},
    {"RS422_DOUT", PIN_DIR_OUTPUT, "AV23"},
    {"RS422_RE_n", PIN_DIR_OUTPUT, "AL24"},
    {"RS422_TE", PIN_DIR_OUTPUT, "AL23"},
};

const BoardPinRow kFlashBus[] = {
    {"FSM_D[0..31]", PIN_DIR_INOUT,
     "AF28 AG30 AG25 AK29 BA29 AG26 AG27 AE28 AG29 AK30 AG28 AF29 AJ29 AE27 AP28 BD31 BC31 BB32 BB30 "
     "BA31 AW30 BA30 AL29 AR29 BC32 AM29 BD32 AY30 AY31 AN28 AL30 AL31"},
    {"FSM_A[0..26]", PIN_DIR_OUTPUT,
     "AG33 AN31 AP31 AH33 AG32 AF32 AV34 AM31 AP33 AF34 AR31 AE34 AW33 AN33 AJ32 AR32 AE30 AE29 AK32 "
     "AJ33 AE32 AE31 AK33 AD32 AD33 AM32 AF31"},
};

const BoardPinRow kFlashControl[] = {
    {"FLASH_ADV_n", PIN_DIR_OUTPUT, "AT29"},
    {"FLASH_CE_n[0..1]", PIN_DIR_OUTPUT, "AJ31 AW32"},
    {"FLASH_CLK", PIN_DIR_OUTPUT, "AU31"},
    {"FLASH_OE_n", PIN_DIR_OUTPUT, "AU30"},
    {"FLASH_RDY_BSY_n[0..1]", PIN_DIR_INPUT, "AJ30 AV32"},
    {"FLASH_RESET_n", PIN_DIR_OUTPUT, "AV31"},
    {"FLASH_WE_n", PIN_DIR_OUTPUT, "AH30"},
};

// Added once when any DDR3 or QDRII+ bank is ticked, and shared by all of them.
const BoardPinRow kRzq[] = {
    {"RZQ_0", PIN_DIR_INPUT, "BA36"},
    {"RZQ_1", PIN_DIR_INPUT, "AR8", nullptr, 0, IO_STD_1V5},
    {"RZQ_4", PIN_DIR_INPUT, "H9", nullptr, 0, IO_STD_1V8},
    {"RZQ_5", PIN_DIR_INPUT, "P35", nullptr, 0, IO_STD_1V8},
};

// A, D, Q, BWS_n, then K_p, K_n, CQ_p, CQ_n, DOFF_n, ODT, QVLD, RPS_n, WPS_n.
const char* const kQdrLocations[4] = {
    "R15 J13 U15 W14 V13 W16 G14 G13 H13 H15 H14 K13 K14 L15 J16 K16 F13 Y17 T15 Y16 W17 "
    "A11 A10 B11 C12 T13 U12 T14 U11 U14 E12 E11 D12 N13 D11 N14 P13 G11 C10 "
    "M11 N11 V9 V10 T11 U9 T9 R10 T10 L11 M12 L12 H10 J10 H11 H12 P12 R12 "
    "R13 P14 V12 V11 T12 K11 B10 F10 G10 K12 F11",
    "F22 A14 F23 E21 G23 C21 D20 A20 D21 E20 B20 A22 F21 A16 B16 D17 E17 B22 E24 C22 D24 "
    "N20 P20 B19 L20 E18 D18 H19 G19 F19 N19 T18 T19 V18 U18 T20 K19 B17 W18 "
    "V17 U17 T17 T16 R16 M14 M15 N16 P16 C13 J15 D14 A13 B13 D15 F14 E14 L14 "
    "J19 A19 C19 C18 K15 E15 B14 C15 C16 M20 A17",
    "J27 H28 A26 D27 C28 C27 D29 F26 F28 A29 B28 G28 H26 F29 G29 H29 H27 E29 B26 E27 A28 "
    "V19 F20 H20 R22 K20 H22 K22 J21 J22 R21 U21 V21 U20 V20 H21 G22 G20 T21 "
    "U24 P24 M23 U23 T23 T24 P23 R24 N23 J24 H24 F24 J25 H23 L24 F25 K24 K25 "
    "L21 P21 N22 M22 L23 K26 E26 G25 H25 K21 T22",
    "U26 T27 P26 V27 P28 T26 M28 P29 T25 N26 M27 R27 U27 L26 K27 L27 N28 V26 P27 V25 D26 "
    "H31 H30 H32 R31 T30 V31 W32 Y32 W31 M30 P31 N29 L30 L29 J30 G32 F32 T29 "
    "B29 E30 R28 W29 V29 Y30 Y29 U29 V30 C30 Y27 D30 Y28 W28 V28 B31 A31 A32 "
    "T31 R30 K30 K29 T28 C31 G31 D32 E32 U30 P30",
};

// The single-rank DDR3 banks: ODT, CS_n and CKE are buses of one bit.
const TGroupRow kDdr3Rows[] = {
    {"A[0..15]", PIN_DIR_OUTPUT, IO_STD_SSTL15_I},        {"BA[0..2]", PIN_DIR_OUTPUT, IO_STD_SSTL15_I},
    {"DQ[0..15]", PIN_DIR_INOUT, IO_STD_SSTL15_I},        {"DQS[0..1]", PIN_DIR_INOUT, IO_STD_DIFF_SSTL15_I},
    {"DQS_n[0..1]", PIN_DIR_INOUT, IO_STD_DIFF_SSTL15_I}, {"DM[0..1]", PIN_DIR_OUTPUT, IO_STD_SSTL15_I},
    {"ODT[0]", PIN_DIR_OUTPUT, IO_STD_SSTL15_I},          {"CS_n[0]", PIN_DIR_OUTPUT, IO_STD_SSTL15_I},
    {"CKE[0]", PIN_DIR_OUTPUT, IO_STD_SSTL15_I},          {"CK", PIN_DIR_OUTPUT, IO_STD_DIFF_SSTL15_I},
    {"CK_n", PIN_DIR_OUTPUT, IO_STD_DIFF_SSTL15_I},       {"CAS_n", PIN_DIR_OUTPUT, IO_STD_SSTL15_I},
    {"RAS_n", PIN_DIR_OUTPUT, IO_STD_SSTL15_I},           {"WE_n", PIN_DIR_OUTPUT, IO_STD_SSTL15_I},
    {"RESET_n", PIN_DIR_OUTPUT, IO_STD_SSTL15_I},
};
// Index 0 is bank A and index 1 is bank B; each string holds 50 locations, one per bit of
// kDdr3Rows in order (16 A, 3 BA, 16 DQ, 2 each of DQS, DQS_n and DM, then 9 single pins).
const char* const kDdr3Locations[2] = {
    "AU14 AK15 AJ14 AT15 AE18 AF16 AE16 AH15 AE17 AK18 BC14 AG14 AY15 AG15 AM16 BD16 BC16 AP15 AV14 "
    "AG9 AJ10 AL11 AJ11 AG11 AH10 AG10 AL12 AN12 AV10 AR13 AR12 AM13 AP12 AP13 AU9 "
    "AG12 AU10 AH12 AV11 AJ12 AU11 AY13 BB15 BD14 AG16 AF17 BA13 BC13 BB14 AE15",
    "AR22 AM20 AN22 AR21 AJ19 AR20 AG20 AM22 AG19 AK20 BD22 AJ21 AY22 AL20 AJ20 AT20 AT21 AP21 AU21 "
    "AN20 AL18 AN19 AP19 AW19 AM19 AL19 AU18 AM17 AJ16 AL17 AG18 AJ17 AG17 AK17 AJ15 "
    "AP18 AH18 AR19 AH19 AV19 AJ18 AV22 AY21 BC22 BB20 BB21 AW20 AW21 AV20 AH21",
};

// Each row gives its own standard, so the 2.5 V standard passed by add does not take over these
// pins.
const BoardPinRow kSata[] = {
    {"SATA_HOST_RX_p", PIN_DIR_INPUT, "AP2", nullptr, 0, IO_STD_PCML_1V5},
    {"SATA_HOST_TX_p", PIN_DIR_OUTPUT, "AL4", nullptr, 0, IO_STD_PCML_1V5},
    {"SATA_REFCLK_p", PIN_DIR_INPUT, "AF7", nullptr, 0, IO_STD_HCSL},
};

// Ten locations per cage, index 0 for cage A and 1 for cage B, handed whole to BuildSfpCage.
const char* const kSfpLocations[2] = {
    "AY6 BB2 AY25 AV25 AW24 BA25 BA24 BB26 BC26 BD26",
    "AT6 AW4 AJ22 AH22 AJ23 AK23 AR25 AP24 AU25 AU24",
};

// Added only inside the Si570 reference clock group, so these pins appear only when an SFP+ cage
// is ticked and the Si570 is not on Disable.
const BoardPinRow kSi570Control[] = {
    {"CLOCK_SCL", PIN_DIR_OUTPUT, "B35"},
    {"CLOCK_SDA", PIN_DIR_INOUT, "C36"},
};

// Added only inside the CDCM61004 reference clock group, under the same conditions as the Si570
// pins.
const BoardPinRow kCdcmControl[] = {
    {"CLK_CE", PIN_DIR_OUTPUT, "AT23"},
    {"CLK_RST_n", PIN_DIR_OUTPUT, "AY24"},
    {"CLK_OD[0..2]", PIN_DIR_OUTPUT, "BB23 BB24 BC23"},
    {"CLK_OS[0..1]", PIN_DIR_OUTPUT, "AW23 AR23"},
    {"CLK_PR[0..1]", PIN_DIR_OUTPUT, "BC25 BD25"},
};

// ------------------------------------------------------------ the page's rows

const TComponentRow kComponents[] = {
    {"OSC", "CLOCK ", offsetof(R, bOSC), 1, kBoxLeft, BoxRow(0), {FrameAround(130, 96, 16, 12)}, {Osc}},
    {"LED", "LED x  4", offsetof(R, bLED), 1, kBoxLeft, BoxRow(1), {FrameAround(20, 150, 40, 8)}, {Leds, "", 4}},
    {"Button", "Button x 2", offsetof(R, bButton), 1, kBoxLeft, BoxRow(2), {FrameAround(20, 166, 30, 14)},
     {Keys, "", 2}},
    {"Switch", "DIP Switch x 4", offsetof(R, bSwitch), 1, kBoxLeft, BoxRow(3), {FrameAround(62, 166, 40, 14)},
     {DipSwitch, "", 4}},
    {"Temp", "Temperature", offsetof(R, bTemp), 1, kBoxLeft, BoxRow(4), {FrameAround(250, 84, 20, 16)}, {Chip, "TEMP"}},
    {"DDR3_0", "DDR3 A (1GB)", offsetof(R, bDDR3_0), 0, kBoxLeft, BoxRow(5), {FrameAround(20, 14, 60, 26)},
     {Chip, "DDR3 A"}},
    {"DDR3_1", "DDR3 B (1GB)", offsetof(R, bDDR3_1), 0, kBoxLeft, BoxRow(6), {FrameAround(20, 48, 60, 26)},
     {Chip, "DDR3 B"}},
    NamedFrameRow("QdrA", "QDRII+ A (72Mb)", offsetof(R, bQdrA), kBoxLeft, BoxRow(7), "ShapeQDRII_A",
        FrameAround(250, 14, 40, 26), {Chip, "QDRII+ A"}),
    NamedFrameRow("QdrB", "QDRII+ B (72Mb)", offsetof(R, bQdrB), kBoxLeft, BoxRow(8), "ShapeQDRII_B",
        FrameAround(294, 14, 40, 26), {Chip, "QDRII+ B"}),
    NamedFrameRow("QdrC", "QDRII+ C (72Mb)", offsetof(R, bQdrC), kBoxRight, BoxRow(0), "ShapeQDRII_C",
        FrameAround(250, 48, 40, 26), {Chip, "QDRII+ C"}),
    NamedFrameRow("QdrD", "QDRII+ D (72Mb)", offsetof(R, bQdrD), kBoxRight, BoxRow(1), "ShapeQDRII_D",
        FrameAround(294, 48, 40, 26), {Chip, "QDRII+ D"}),
    NamedFrameRow("SfpA", "SFP+ A", offsetof(R, bSfpA), kBoxRight, BoxRow(2), "ShapeSfp_A",
        FrameAround(346, 14, 44, 18), {Ethernet}),
    NamedFrameRow("SfpB", "SFP+ B", offsetof(R, bSfpB), kBoxRight, BoxRow(3), "ShapeSfp_B",
        FrameAround(346, 42, 44, 18), {Ethernet, "SFP+"}),
    {"Sata", "SATA Host", offsetof(R, bSata), 0, kBoxRight, BoxRow(4), {FrameAround(346, 84, 44, 12)}, {Usb, "SATA"}},
    {"PCIe", "PCIe x 8 ", offsetof(R, bPCIe), 0, kBoxRight, BoxRow(5), {FrameAround(150, 176, 140, 12)},
     {Gpio, "PCIe x 8"}},
    {"Fan", "Fan Control", offsetof(R, bFan), 1, kBoxRight, BoxRow(6), {FrameAround(282, 80, 24, 24)}, {Fan, "FAN"}},
    {"Flash", "Flash (256MB)", offsetof(R, bFlash), 1, kBoxRight, BoxRow(7), {FrameAround(20, 90, 40, 24)},
     {Chip, "FLASH"}},
    {"Rs422", "1394 to RS-422", offsetof(R, bRs422), 1, kBoxRight, BoxRow(8), {FrameAround(20, 122, 40, 18)},
     {Chip, "RS-422"}},
};

// Parent of both oscillator combos and all six labels in kTexts.
const char* const kOscGroup = "GroupBox2";

// Made on first use: the picture, which is registered while the program
// starts, draws the oscillators too.
std::span<const TOscillatorRow> Oscillators()
{
    // Offsets of the two SFP+ ticks, the components with which the oscillators count as in use;
    // BuildObriscaBoard likewise adds no reference clock without a cage.
    const std::vector<std::size_t> sfp = {offsetof(R, bSfpA), offsetof(R, bSfpB)};
    // Built only on the first call. Row 0 of each combo is "Disable", which is also the default
    // and the unused row, so an index of 0 means the oscillator is off; the chosen row index is
    // stored in 4 bytes of the record at the given offset.
    static const TOscillatorRow rows[] = {
        {.Field = {.Key = "Si570", .Offset = offsetof(R, nSi570Index), .Bytes = 4,
                   .Items = FrequencyRows({"Disable"}, Si570Frequency, 7, 4), .Default = 0,
                   .Combo = {16, 86, 110, 0}, .Parent = kOscGroup},
         .UnusedRow = 0, .InUseWith = sfp, .Frame = FrameAround(250, 112, 30, 16), .Picture = {Chip, "Si570"}},
        {.Field = {.Key = "Cdcm61004", .Offset = offsetof(R, nCdcm61004Index), .Bytes = 4,
                   .Items = FrequencyRows({"Disable"}, Cdcm61004Frequency, 11, 2), .Default = 0,
                   .Combo = {200, 86, 110, 0}, .Parent = kOscGroup},
         .UnusedRow = 0, .InUseWith = sfp, .Frame = FrameAround(292, 112, 30, 16), .Picture = {Chip, "61004"}},
    };
    // The array has static storage, so the returned span stays valid after the call.
    return rows;
}

// The Pin labels name the reference clock pins whose frequency each combo sets; the bold headers
// sit at y 22 above them in the same group box.
const TTextRow kTexts[] = {
    {"LabelSi570", "Si570", kOscGroup, 16, 22, true},
    {"LabelSi570Pin", "SFP_REFCLK_p/n:", kOscGroup, 16, 50},
    {"LabelSi570MHz", "MHz", kOscGroup, 132, 90},
    {"LabelCdcm61004", "CDCM61004", kOscGroup, 200, 22, true},
    {"LabelCdcm61004Pin", "SFP1G_REFCLK_p/n:", kOscGroup, 200, 50},
    {"LabelCdcm61004MHz", "MHz", kOscGroup, 316, 90},
};

// Built once on first use; the FPGA and power parts are fixed, and AddOscillatorParts adds the
// oscillator frames taken from Oscillators().
const TBoardPicture& Picture()
{
    static const TBoardPicture picture = [] {
        TBoardPicture p{.Resource = "OBRISCA_BITMAP", .Title = "OBRISCA", .Mask = 0x1E1E26, .Width = 400,
                        .Height = 204, .Outline = {2, 2, 396, 200}, .Left = 8, .Top = 40,
                        .Parts = {{{160, 60, 80, 80}, {Fpga, "STRATIX V GX"}}, {{110, 150, 22, 22}, {Power}}}};
        AddOscillatorParts(p, Oscillators());
        return p;
    }();
    return picture;
}
}  // namespace

void BuildObriscaBoard(TMainBoard* pBoard, const OBRISCA_CONFIG& Config)
{
    // The record is copied before the checks, so the board keeps it even when an assertion fires.
    pBoard->m_ObriscaConfig = Config;
    pBoard->m_BoardId = Config.BoardId;
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_OBRISCA);
    ASSERT_ALWAYS(Config.Size == sizeof(OBRISCA_CONFIG));
    // Starts from an empty connector list so that the connectors below reflect only this record.
    pBoard->ClearConnectors();

    pBoard->m_Family = "Stratix V";
    pBoard->m_Device = "5SGXEA7N2F45C2";
    pBoard->m_Package = "FBGA";
    pBoard->m_nPinCount = 1932;
    pBoard->m_SpeedGrade = "2_H2";

    // Every table passed here goes through BuildComponentConnector with IO_STD_2V5; rows that name
    // their own standard, such as those of kClock or kRzq, carry it themselves.
    auto add = [&](bool When, const char* Name, BoardPinTable Pins) {
        if (When)
            pBoard->AddConnector(BuildComponentConnector(Name, Pins, IO_STD_2V5));
    };
    // The oscillator controllers need OSC_50_B3B and CPU_RESET_n.
    const bool oscillators = Config.nSi570Index != 0 || Config.nCdcm61004Index != 0;
    // With CLOCK unticked but an oscillator chosen, for example nSi570Index 3, the connector holds
    // only OSC_50_B3B, the controllers' clock.
    add(Config.bOSC || oscillators, "CLOCK", Config.bOSC ? BoardPinTable(kClock) : kControllerClock);
    add(Config.bLED, "LED x 8", kLed);
    add(Config.bButton, "BUTTON x 2", kButton);
    add(Config.bButton, "CPU RESET", kReset);
    // Gives the oscillator controllers their reset pin when the buttons, which would bring CPU
    // RESET, are off.
    add(!Config.bButton && oscillators, "CPU_RESET_n for reset programmable oscillator", kReset);
    add(Config.bSwitch, "DIP SWITCH x 4", kSwitch);
    add(Config.bTemp, "Temperature", kTemp);
    add(Config.bFan, "Fan", kFan);
    add(Config.bRs422, "RS232", kRs422);
    // The PCIe locations are given inline rather than in a table.
    if (Config.bPCIe)
        pBoard->AddConnector(BuildPcieX8("BB43 BA41 AW41 AY43 AT43 AP43 AM43 AK43",
                                         "AY39 AV39 AT39 AU41 AN41 AL41 AJ41 AG41", "AK38", "AU33 AY37 AW37 AV37"));
    add(Config.bFlash, "Flash/MAX Address/Data Share Bus", kFlashBus);
    add(Config.bFlash, "Flash Control", kFlashControl);
    // Any memory bank needs the RZQ pins, so they are added once for all six banks.
    add(Config.bDDR3_0 || Config.bDDR3_1 || Config.bQdrA || Config.bQdrB || Config.bQdrC || Config.bQdrD, "RZQ",
        kRzq);
    // The flags are gathered so that bank n gets letter 'A' + n; for example bank 2 builds QDRII+
    // C from kQdrLocations[2].
    const uint8_t qdr[4] = {Config.bQdrA, Config.bQdrB, Config.bQdrC, Config.bQdrD};
    for (int bank = 0; bank < 4; ++bank)
        if (qdr[bank])
            pBoard->AddConnector(BuildQdrSram(static_cast<char>('A' + bank), kQdrLocations[bank]));
    const uint8_t ddr3[2] = {Config.bDDR3_0, Config.bDDR3_1};
    for (int bank = 0; bank < 2; ++bank) {
        // The letter names the connector, for example "DDR3 SDRAM  A", and forms the prefix
        // "DDR3A_" for the names in kDdr3Rows.
        const char letter = static_cast<char>('A' + bank);
        if (ddr3[bank])
            pBoard->AddConnector(BuildPrefixedGroup(std::string("DDR3 SDRAM  ") + letter,
                                                    std::string("DDR3") + letter + "_", kDdr3Rows,
                                                    kDdr3Locations[bank]));
    }
    add(Config.bSata, "SATA", kSata);

    // Cage 0 is SFP+ A and cage 1 is SFP+ B, matching kSfpLocations.
    const uint8_t sfp[2] = {Config.bSfpA, Config.bSfpB};
    for (int cage = 0; cage < 2; ++cage)
        if (sfp[cage])
            pBoard->AddConnector(BuildSfpCage(static_cast<char>('A' + cage), kSfpLocations[cage]));
    // Without a cage no reference clock is added, even if an oscillator is chosen; the CLOCK and
    // reset connectors added above still serve the controllers.
    if (!sfp[0] && !sfp[1])
        return;
    // A nonzero index is the combo row, passed to Si570Frequency to get the frequency for the
    // group; 0 (Disable) adds nothing.
    if (Config.nSi570Index != 0)
        pBoard->AddConnector(BuildReferenceClockGroup(
            "SFP+ 10G Referece Clock which is generated by Si570",
            {"SFP_REFCLK_p", PIN_DIR_INPUT, "AK7", nullptr, 0, IO_STD_HCSL},
            Si570Frequency(static_cast<char>(Config.nSi570Index)), 4, kSi570Control));
    // Same rule as the Si570: a nonzero row of the CDCM61004 combo adds its clock pin and control
    // pins.
    if (Config.nCdcm61004Index != 0)
        pBoard->AddConnector(BuildReferenceClockGroup(
            "SFP+ 1G Referece Clock which is generated by CDCM61004",
            {"SFP1G_REFCLK_p", PIN_DIR_INPUT, "AH6", nullptr, 0, IO_STD_HCSL},
            Cdcm61004Frequency(static_cast<char>(Config.nCdcm61004Index)), 2, kCdcmControl));
}

// The page's accessors; the oscillator rows and picture are built on their first call.
std::span<const TComponentRow> ObriscaComponents() { return kComponents; }
std::span<const TOscillatorRow> ObriscaOscillators() { return Oscillators(); }
std::span<const TTextRow> ObriscaTexts() { return kTexts; }
const TBoardPicture& ObriscaPicture() { return Picture(); }

namespace {
// Runs while the program starts; the oscillator row callbacks read the indexes from the copy of
// the record kept by BuildObriscaBoard, and the structural code is written by the board's own
// method.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_OBRISCA,
    .DisplayName = "Obrisca",
    .GlobalAssignments = NoGlobalAssignments,
    .StructuralCode = [](TMainBoard& Board, std::string& Text) { Board.StructuralCodeObrisca(Text); },
    .Si570Row = [](const TMainBoard& Board) { return static_cast<int>(Board.m_ObriscaConfig.nSi570Index); },
    .Cdcm61004Row = [](const TMainBoard& Board) { return static_cast<int>(Board.m_ObriscaConfig.nCdcm61004Index); },
});
}  // namespace
