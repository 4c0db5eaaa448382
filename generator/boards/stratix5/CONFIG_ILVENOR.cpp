/*
 * Defines the Ilvenor board: pin tables, page rows and BuildIlvenorBoard, which turns an
 * ILVENOR_CONFIG record into connectors on a TMainBoard. It has one SATA host and one SATA device
 * port, an SSRAM that shares the flash bus, four SFP+ cages, one HSMC slot whose card is chosen on
 * the page, and two programmable oscillators (Si570 and CDCM61004), each treating row 0 as
 * disabled. The CDCM61004 frequency feeds the SATA, SFP+ 1G and HSMC transceiver reference clocks.
 * Oscillators() and Picture() are made on first call, and registration at static initialisation
 * hooks the board's structural code and oscillator rows.
 */
#include "generator/boards/stratix5/CONFIG_ILVENOR.h"

#include <cstddef>
#include <iterator>
#include <vector>

#include "generator/boards/BoardPinTable.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "generator/core/OscillatorControllers.h"
#include "platform/base/Assert.h"
#include "platform/base/Format.h"

namespace {
using R = ILVENOR_CONFIG;
using enum TPartKind;

// ------------------------------------------------------------ pin tables

const BoardPinRow kClock[] = {
    {"OSC_50_B3B", PIN_DIR_INPUT, "AV29", nullptr, 20}, {"OSC_50_B3D", PIN_DIR_INPUT, "AK23", nullptr, 20},
    {"OSC_50_B4A", PIN_DIR_INPUT, "AL7", nullptr, 20},  {"OSC_50_B4D", PIN_DIR_INPUT, "AF17", nullptr, 20},
    {"OSC_50_B7A", PIN_DIR_INPUT, "G7", nullptr, 20},   {"OSC_50_B7D", PIN_DIR_INPUT, "P16", nullptr, 20},
    {"OSC_50_B8A", PIN_DIR_INPUT, "E34", nullptr, 20},  {"OSC_50_B8D", PIN_DIR_INPUT, "J23", nullptr, 20},
};
// The clock of the oscillator controllers when CLOCK is not ticked.
const std::span<const BoardPinRow> kControllerClock{kClock, 1};

const BoardPinRow kSma[] = {
    {"SMA_CLKIN", PIN_DIR_INPUT, "U15"},
    {"SMA_CLKOUT", PIN_DIR_OUTPUT, "AD30"},
};

// Four rows give the ten LED pins (4 + 4 + 1 + 1), with one location per bit in order.
const BoardPinRow kLed[] = {
    {"LED[0..3]", PIN_DIR_OUTPUT, "C16 D18 B16 A16"},
    {"LED_BRACKET[0..3]", PIN_DIR_OUTPUT, "E18 E17 E19 D16"},
    {"LED_RJ45_L", PIN_DIR_OUTPUT, "M15"},
    {"LED_RJ45_R", PIN_DIR_OUTPUT, "N15"},
};

// CPU_RESET_n must remain the second row, because kControllerReset spans kButton + 1.
const BoardPinRow kButton[] = {
    {"BUTTON[0..3]", PIN_DIR_INPUT, "C18 B19 B17 A17"},
    {"CPU_RESET_n", PIN_DIR_INPUT, "AM34"},
};
// The reset of the oscillator controllers when the buttons are not ticked.
const std::span<const BoardPinRow> kControllerReset{kButton + 1, 1};

const BoardPinRow kSwitch[] = {
    {"SW[0..3]", PIN_DIR_INPUT, "F17 G17 G19 G16"},
};

const BoardPinRow kTemp[] = {
    {"TEMP_CLK", PIN_DIR_OUTPUT, "M17"},
    {"TEMP_DATA", PIN_DIR_INOUT, "AN17"},
    {"TEMP_INT_n", PIN_DIR_INPUT, "AT17"},
    {"TEMP_OVERT_n", PIN_DIR_INPUT, "AR17"},
};

const BoardPinRow kFan[] = {
    {"FAN_CTRL", PIN_DIR_INOUT, "AW16"},
};

const BoardPinRow kRs422[] = {
    {"RS422_DE", PIN_DIR_OUTPUT, "K16"},
    {"RS422_DIN", PIN_DIR_INPUT, "H19"},
    {"RS422_DOUT", PIN_DIR_OUTPUT, "H17"},
    {"RS422_RE_n", PIN_DIR_OUTPUT, "L16"},
    {"RS422_TE", PIN_DIR_OUTPUT, "H16"},
};

// Flash and SSRAM both use this bus, so it is added once when either is ticked. The rows hold 32
// data and 27 address locations.
const BoardPinRow kSharedBus[] = {
    {"FSM_D[0..31]", PIN_DIR_INOUT,
     "AJ24 AH27 AG27 AG26 AG24 AG23 AC27 AC26 AA26 AF23 AG22 AF22 AD21 AE21 AE20 AD20 AE22 AD22 AB24 "
     "AD24 AC24 AA25 AB25 AC25 AE25 AD26 AE26 AE24 AF25 AF26 AA27 AB27"},
    {"FSM_A[0..26]", PIN_DIR_OUTPUT,
     "AW22 AV23 AV25 AT24 AN23 AW23 AU23 AP24 AM25 AM26 AP25 AP22 AL24 AM23 AH24 AG25 AK24 AM22 AL25 "
     "AT23 AJ26 AT26 AR22 AU24 AR24 AN22 AR25"},
};

const BoardPinRow kFlashControl[] = {
    {"FLASH_ADV_n", PIN_DIR_OUTPUT, "AR27"},
    {"FLASH_CE_n[0..1]", PIN_DIR_OUTPUT, "AU25 AN24"},
    {"FLASH_CLK", PIN_DIR_OUTPUT, "AB30"},
    {"FLASH_OE_n", PIN_DIR_OUTPUT, "AP27"},
    {"FLASH_RDY_BSY_n[0..1]", PIN_DIR_INPUT, "AU26 AR28"},
    {"FLASH_RESET_n", PIN_DIR_OUTPUT, "AT27"},
    {"FLASH_WE_n", PIN_DIR_OUTPUT, "AP28"},
};

// Together these rows make 18 pins: eight single pins plus two four-bit groups.
const BoardPinRow kSsramControl[] = {
    {"SSRAM_ADSC_n", PIN_DIR_OUTPUT, "AM29"},
    {"SSRAM_ADSP_n", PIN_DIR_OUTPUT, "AN28"},
    {"SSRAM_ADV_n", PIN_DIR_OUTPUT, "AN26"},
    {"SSRAM_BE_n[0..3]", PIN_DIR_OUTPUT, "AJ29 AL28 AK27 AH25"},
    {"SSRAM_CE1_n", PIN_DIR_OUTPUT, "AL26"},
    {"SSRAM_CLK", PIN_DIR_OUTPUT, "AE30"},
    {"SSRAM_DPA[0..3]", PIN_DIR_INOUT, "AK30 AN25 AL27 AN27"},
    {"SSRAM_GW_n", PIN_DIR_OUTPUT, "AL30"},
    {"SSRAM_MODE", PIN_DIR_OUTPUT, "AJ27"},
    {"SSRAM_OE_n", PIN_DIR_OUTPUT, "AM28"},
    {"SSRAM_WE_n", PIN_DIR_OUTPUT, "AK29"},
    {"SSRAM_ZZ", PIN_DIR_OUTPUT, "AL29"},
};

// The host rows are added for bSata_0 and the device rows for bSata_1. One reference clock, added
// in the build, serves both.
const BoardPinRow kSataHost[] = {
    {"SATA_HOST_RX_p", PIN_DIR_INPUT, "K2", nullptr, 0, IO_STD_PCML_1V5},
    {"SATA_HOST_TX_p", PIN_DIR_OUTPUT, "J4", nullptr, 0, IO_STD_PCML_1V5},
};
const BoardPinRow kSataDevice[] = {
    {"SATA_DEVICE_RX_p", PIN_DIR_INPUT, "P2", nullptr, 0, IO_STD_PCML_1V5},
    {"SATA_DEVICE_TX_p", PIN_DIR_OUTPUT, "N4", nullptr, 0, IO_STD_PCML_1V5},
};

// TX_p, RX_p, RATESEL[0..1], LOS, MOD0_PRSNT_n, MOD1_SCL, MOD2_SDA, TXDISABLE, TXFAULT.
const char* const kSfpLocations[4] = {
    "AA4 AB2 AE11 AE9 AE10 AD9 AC9 AC12 AB9 AB12",
    "AE4 AF2 AN11 AP9 AN9 AM10 AM11 AL10 AL11 AK11",
    "AN4 AP2 AJ10 AL12 AK12 AH9 AH10 AG9 AG12 AF11",
    "AU4 AV2 AU11 AW11 AV11 AU10 AU9 AT9 AT11 AR9",
};

// Built as its own connector whenever the Si570 row is not 0, even with no SFP+ cage ticked.
const BoardPinRow kSi570Control[] = {
    {"CLOCK_SCL", PIN_DIR_OUTPUT, "AD15"},
    {"CLOCK_SDA", PIN_DIR_INOUT, "AD16"},
};

// The CDCM61004's control pins make nine pins (1 + 1 + 3 + 2 + 2). They are added whenever its row
// is not 0.
const BoardPinRow kCdcmControl[] = {
    {"CLK_CE", PIN_DIR_OUTPUT, "AH15"},
    {"CLK_RST_n", PIN_DIR_OUTPUT, "AC15"},
    {"CLK_OD[0..2]", PIN_DIR_OUTPUT, "AB15 AA15 AA14"},
    {"CLK_OS[0..1]", PIN_DIR_OUTPUT, "AG14 AG15"},
    {"CLK_PR[0..1]", PIN_DIR_OUTPUT, "AB16 AJ15"},
};

// FPGA locations of the HSMC positions 1 to 160 (1 to 32: the transceiver lanes).
const char* const kHsmc =
    "R36 T38 R37 T39 W36 Y38 W37 Y39 C36 D38 C37 D39 E36 F38 E37 F39 G36 H38 G37 H39 "
    "J36 K38 J37 K39 L36 M38 L37 M39 N36 P38 N37 P39 G27 F27 - - - - D25 N32 "
    "N20 K22 N21 J22 - - M20 K21 L20 J21 - - H20 G21 G20 F21 - - M21 F20 "
    "L21 E20 - - B20 E21 A20 D21 - - C20 F23 C21 E23 - - P23 B26 N23 A26 "
    "- - T24 B28 R24 A28 - - B29 B31 A29 A31 - - L33 M23 L34 L23 - - "
    "A36 B22 A37 A22 - - A34 M26 A35 L26 - - B32 K27 A32 J27 - - D30 H29 "
    "C30 G29 - - L31 K30 L30 J30 - - G30 E24 F30 E25 - - K31 N30 J31 M30 "
    "- - U31 G24 T31 F24 - - N33 E30 M33 E31 - - P34 R32 N34 P32 - - ";

// ------------------------------------------------------------ the page's rows

const TComponentRow kComponents[] = {
    {"OSC", "CLOCK ", offsetof(R, bOSC), 1, kBoxLeft, BoxRow(0), {FrameAround(140, 160, 16, 12)}, {Osc}},
    {.Key = "LED", .Caption = "LED x  10", .Flag = offsetof(R, bLED), .Default = 1, .BoxLeft = kBoxLeft,
     .BoxTop = BoxRow(1), .Frames = {FrameAround(40, 60, 56, 8)}, .Picture = {Leds, "", 4},
     .NamedFrames = {{"ShapeBracketLED", FrameAround(40, 76, 56, 8), {Leds, "", 4}},
                     {"ShapeRJ45LED", FrameAround(104, 60, 26, 8), {Leds, "", 2}}}},
    {"Button", "Button x 4", offsetof(R, bButton), 1, kBoxLeft, BoxRow(2), {FrameAround(40, 110, 56, 14)},
     {Keys, "", 4}},
    {"Switch", "Switch x 4", offsetof(R, bSwitch), 1, kBoxLeft, BoxRow(3), {FrameAround(40, 132, 48, 14)},
     {Switches, "", 4}},
    {"Sata_0", "Sata Host", offsetof(R, bSata_0), 0, kBoxLeft, BoxRow(4), {FrameAround(280, 12, 44, 12)}, {Usb}},
    {"Sata_1", "Sata Device", offsetof(R, bSata_1), 0, kBoxLeft, BoxRow(5), {FrameAround(280, 34, 44, 12)},
     {Usb, "SATA"}},
    {"Sma", "SMA", offsetof(R, bSma), 0, kBoxLeft, BoxRow(6), {FrameAround(40, 190, 14, 14)}, {Sma, "SMA"}},
    {"Temp", "Temperature", offsetof(R, bTemp), 1, kBoxLeft, BoxRow(7), {FrameAround(270, 120, 20, 16)},
     {Chip, "TEMP"}},
    NamedFrameRow("SfpA", "SFP+ A", offsetof(R, bSfpA), kBoxLeft, BoxRow(8), "ShapeSfp_A",
        FrameAround(340, 12, 46, 18), {Ethernet}),
    NamedFrameRow("SfpB", "SFP+ B", offsetof(R, bSfpB), kBoxRight, BoxRow(0), "ShapeSfp_B",
        FrameAround(340, 40, 46, 18), {Ethernet}),
    NamedFrameRow("SfpC", "SFP+ C", offsetof(R, bSfpC), kBoxRight, BoxRow(1), "ShapeSfp_C",
        FrameAround(340, 68, 46, 18), {Ethernet}),
    NamedFrameRow("SfpD", "SFP+ D", offsetof(R, bSfpD), kBoxRight, BoxRow(2), "ShapeSfp_D",
        FrameAround(340, 96, 46, 18), {Ethernet, "SFP+"}),
    {"PCIe", "PCIe", offsetof(R, bPCIe), 0, kBoxRight, BoxRow(3), {FrameAround(14, 60, 12, 120)}, {Gpio, "PCIe"}},
    {"Fan", "Fan Control", offsetof(R, bFan), 1, kBoxRight, BoxRow(4), {FrameAround(300, 116, 24, 24)}, {Fan, "FAN"}},
    {"Flash", "Flash (256MB)", offsetof(R, bFlash), 1, kBoxRight, BoxRow(5), {FrameAround(40, 14, 40, 24)},
     {Chip, "FLASH"}},
    {"SSRAM", "SSRAM", offsetof(R, bSSRAM), 1, kBoxRight, BoxRow(6), {FrameAround(86, 14, 40, 24)}, {Chip, "SSRAM"}},
    {"Rs422", "RS-422", offsetof(R, bRs422), 1, kBoxRight, BoxRow(7), {FrameAround(132, 14, 40, 18)}, {Chip, "RS-422"}},
};

// The board's only slot. Its offsets point at element 0 of the record's daughter-id and prefix
// arrays, which BuildIlvenorBoard reads as nHSMCDaughterId[0].
const TSlotRow kSlots[] = {
    {.Key = "HSMC_A", .Label = "HSMC-A", .IdOffset = offsetof(R, nHSMCDaughterId[0]),
     .PrefixOffset = offsetof(R, szHSMCPrefixName[0]), .MasterId = MASTER_HSMC, .Kind = TSlotKind::Hsmc, .Port = 0,
     .IOStandard = IO_STD_2V5, .ListType = CONNECTOR_HSMC, .AllowTransceiver = true, .Voltage = 2,
     .Check = TPrefixCheck::Hsmc, .Frame = FrameAround(120, 222, 160, 18), .Picture = {Hsmc, "HSMC"},
     .TitleName = "LabelHSMC", .Title = "HSMC (Transceiver x 8)", .TitleLeft = 16, .TitleTop = 24, .ComboLeft = 16,
     .ComboTop = 50, .ComboWidth = 260, .ImageLeft = 290, .ImageTop = 20, .PrefixLabelName = "LabelHSMCPrefix",
     .PrefixLabelLeft = 16, .PrefixLabelTop = 90, .PrefixEdit = {120, 86, 156, 28}, .PrefixEditName = "EditHSMC_A",
     .Parent = "GroupBox3"},
};

const char* const kOscGroup = "GroupBox2";

// Made on first use: the picture, which is registered while the program
// starts, draws the oscillators too.
std::span<const TOscillatorRow> Oscillators()
{
    // Both oscillators use row 0 ("Disable") as their default and unused row. The CDCM61004 uses
    // Cdcm61004Frequency, not the Frequency2 table, so its rows follow that function's numbering.
    static const TOscillatorRow rows[] = {
        {.Field = {.Key = "Si570", .Offset = offsetof(R, nSi570Index), .Bytes = 4,
                   .Items = FrequencyRows({"Disable"}, Si570Frequency, 7, 4), .Default = 0,
                   .Combo = {16, 86, 110, 0}, .Parent = kOscGroup},
         .UnusedRow = 0,
         .InUseWith = {offsetof(R, bSfpA), offsetof(R, bSfpB), offsetof(R, bSfpC), offsetof(R, bSfpD)},
         .Frame = FrameAround(270, 150, 30, 16), .Picture = {Chip, "Si570"}},
        // Also in use while the HSMC card needs transceivers (the page's rule).
        {.Field = {.Key = "Cdcm61004", .Offset = offsetof(R, nCdcm61004Index), .Bytes = 4,
                   .Items = FrequencyRows({"Disable"}, Cdcm61004Frequency, 11, 2), .Default = 0,
                   .Combo = {200, 86, 110, 0}, .Parent = kOscGroup},
         .UnusedRow = 0,
         .InUseWith = {offsetof(R, bSata_0), offsetof(R, bSata_1), offsetof(R, bSfpA), offsetof(R, bSfpB),
                       offsetof(R, bSfpC), offsetof(R, bSfpD)},
         .Frame = FrameAround(310, 150, 30, 16), .Picture = {Chip, "61004"}},
    };
    // Returns the one static array, so the page and the picture share these rows.
    return rows;
}

// The Si570 column is at x 16 and the CDCM61004 column at x 200. The CDCM61004's three pin labels
// name the SATA, SFP+ 1G and HSMC clocks it drives in the build.
const TTextRow kTexts[] = {
    {"LabelSi570", "Si570", kOscGroup, 16, 21, true},
    {"LabelSi570Pin", "SFP_REFCLK_p/n:", kOscGroup, 16, 39},
    {"LabelSi570MHz", "MHz", kOscGroup, 132, 91},
    {"LabelCdcm61004", "CDCM61004", kOscGroup, 200, 21, true},
    {"LabelCdcm61004Pin", "SATA_REFCLK_p/n:", kOscGroup, 200, 39},
    {"LabelCdcm61004Pin2", "SFP1G_REFCLK_p/n:", kOscGroup, 200, 54},
    {"LabelCdcm61004Pin3", "HSMC_REFCLK_p/n:", kOscGroup, 200, 69},
    {"LabelCdcm61004MHz", "MHz", kOscGroup, 316, 91},
};

const TBoardPicture& Picture()
{
    // Built once on the first call. It calls Oscillators() inside, so the oscillator rows exist
    // before their parts are appended.
    static const TBoardPicture picture = [] {
        TBoardPicture p{.Resource = "ILVENOR_BITMAP", .Title = "ILVENOR", .Mask = 0x5A3278, .Width = 400,
                        .Height = 254, .Outline = {2, 2, 396, 250}, .Left = 8, .Top = 40,
                        .Parts = {{{170, 70, 80, 80}, {Fpga, "STRATIX V GX"}}, {{346, 180, 22, 22}, {Power}}}};
        AddOscillatorParts(p, Oscillators());
        return p;
    }();
    return picture;
}
}  // namespace

bool IsHsmcDefaultCard(uint8_t DaughterId)
{
    // True for two exact ids, for any id in the inclusive range from DAUGHTER_HSMC_DEFAULT_3V3 to
    // DAUGHTER_HSMC_DEFAULT_1V5_XCVR, and for DAUGHTER_HSMC_DEFAULT_3V0. The range test relies on
    // those ids being consecutive.
    return DaughterId == DAUGHTER_HSMC_DEFAULT || DaughterId == DAUGHTER_HSMC_DEFAULT_XCVR ||
           (DaughterId >= DAUGHTER_HSMC_DEFAULT_3V3 && DaughterId <= DAUGHTER_HSMC_DEFAULT_1V5_XCVR) ||
           DaughterId == DAUGHTER_HSMC_DEFAULT_3V0;
}

void BuildIlvenorBoard(TMainBoard* pBoard, const ILVENOR_CONFIG& Config)
{
    // The copy goes on the board first, because the registered callbacks read m_IlvenorConfig
    // later.
    pBoard->m_IlvenorConfig = Config;
    pBoard->m_BoardId = Config.BoardId;
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_ILVENOR);
    ASSERT_ALWAYS(Config.Size == sizeof(ILVENOR_CONFIG));
    // The connector list starts empty, so the result depends only on this record.
    pBoard->ClearConnectors();

    pBoard->m_Family = "Stratix V";
    pBoard->m_Device = "5SGXEA3K2F40C3";
    pBoard->m_Package = "FBGA";
    pBoard->m_nPinCount = 1517;
    pBoard->m_SpeedGrade = "3_H2";

    // Builds a connector from a table only when When is true, passing IO_STD_2V5 as the standard
    // argument.
    auto add = [&](bool When, const char* Name, BoardPinTable Pins) {
        if (When)
            pBoard->AddConnector(BuildComponentConnector(Name, Pins, IO_STD_2V5));
    };
    // Looked up once, even for row 0, and shared by the SATA, SFP+ 1G and HSMC reference clocks
    // below.
    const double cdcm61004 = Cdcm61004Frequency(static_cast<char>(Config.nCdcm61004Index));
    // The oscillator controllers need OSC_50_B3B and CPU_RESET_n.
    const bool oscillators = Config.nSi570Index != 0 || Config.nCdcm61004Index != 0;
    // The full eight clocks are added when CLOCK is ticked. Otherwise only OSC_50_B3B is added,
    // and only when an oscillator is in use.
    add(Config.bOSC || oscillators, "CLOCK", Config.bOSC ? BoardPinTable(kClock) : kControllerClock);
    add(Config.bSma, "SMA", kSma);
    add(Config.bLED, "LED x 10", kLed);
    add(Config.bButton, "BUTTON x 4 and CPU_RESET_n", kButton);
    // The lone reset pin is added only when kButton, which already holds CPU_RESET_n, is not
    // ticked.
    add(!Config.bButton && oscillators, "CPU_RESET_n", kControllerReset);
    add(Config.bSwitch, "SWITCH x 4", kSwitch);
    add(Config.bTemp, "Temperature", kTemp);
    add(Config.bFan, "Fan", kFan);
    add(Config.bRs422, "RS232", kRs422);
    if (Config.bPCIe)
        pBoard->AddConnector(BuildPcieX8("AV38 AT38 AP38 AM38 AH38 AF38 AD38 AB38",
                                         "AU36 AR36 AN36 AL36 AG36 AE36 AC36 AA36", "AF34", "AC28 AE29 AF28 AB28"));
    // Added once even when both flash and SSRAM are ticked. Each then adds its own control
    // connector.
    add(Config.bFlash || Config.bSSRAM, "Flash/SSRAM/MAX Address/Data Share Bus", kSharedBus);
    add(Config.bFlash, "Flash Control", kFlashControl);
    add(Config.bSSRAM, "SSRAM Control", kSsramControl);

    // SATA: the ports' data pins, then the reference clock, a clock only
    // while the CDCM61004 runs (a clock of 0 MHz is no constraint).
    const bool sata = Config.bSata_0 || Config.bSata_1;
    if (sata) {
        std::vector<BoardPinRow> rows;
        if (Config.bSata_0)
            rows.insert(rows.end(), std::begin(kSataHost), std::end(kSataHost));
        if (Config.bSata_1)
            rows.insert(rows.end(), std::begin(kSataDevice), std::end(kSataDevice));
        auto pSata = BuildComponentConnector("SATA", rows, IO_STD_2V5);
        // AddPin appends, so the reference clock is the last pin, and GetPinCount() - 1 finds it
        // on the next line.
        pSata->AddPin(std::make_unique<TPin>("SATA_REFCLK_p", "V6", PIN_DIR_INPUT, IO_STD_HCSL));
        SetClockIfRunning(pSata->GetPin(pSata->GetPinCount() - 1), cdcm61004, 2);
        pBoard->AddConnector(std::move(pSata));
    }

    // SFP+: the cages and the Si570's reference clock; the CDCM61004's
    // reference clock goes with the connector made last.
    const uint8_t sfp[4] = {Config.bSfpA, Config.bSfpB, Config.bSfpC, Config.bSfpD};
    const bool anySfp = sfp[0] || sfp[1] || sfp[2] || sfp[3];
    if (anySfp) {
        for (int cage = 0; cage < 4; ++cage)
            if (sfp[cage])
                pBoard->AddConnector(BuildSfpCage(static_cast<char>('A' + cage), kSfpLocations[cage]));
        if (Config.nSi570Index != 0)
            pBoard->AddConnector(BuildReferenceClockGroup(
                "SFP+ 10G Referece Clock (generated by the Programmalbe Oscillator Si570)",
                {"SFP_REFCLK_p", PIN_DIR_INPUT, "AF6", nullptr, 0, IO_STD_HCSL},
                Si570Frequency(static_cast<char>(Config.nSi570Index)), 4));
        // The pin joins the last connector added. That is the Si570 group when its row is set;
        // otherwise it is the highest-lettered ticked cage. For example, with cages A and C ticked
        // and the Si570 at row 0, the pin lands in cage C's connector. anySfp guarantees that such
        // a connector exists.
        if (Config.nCdcm61004Index != 0) {
            auto pClock = std::make_unique<TPin>("SFP1G_REFCLK_p", "AB6", PIN_DIR_INPUT, IO_STD_HCSL);
            SetClockIfRunning(pClock.get(), cdcm61004, 2);
            pBoard->GetConnector(pBoard->GetConnectorCount() - 1)->AddPin(std::move(pClock));
        }
    }

    // This line runs outside the SFP+ block, so a set Si570 row always adds its control pins.
    add(Config.nSi570Index != 0, "Programmalbe Oscillator SI570", kSi570Control);
    if (Config.nCdcm61004Index != 0) {
        // The name follows the ticked interfaces. For example, SATA alone gives the "SATA" name.
        // Any other case, including no SATA and no cage, takes the "SFP+ 1G" name.
        const char* name = anySfp && sata ? "Programmalbe Oscillator CDCM61004 for referece clock of SFP+1G and SATA"
                           : sata         ? "Programmalbe Oscillator CDCM61004 for referece clock of SATA"
                                          : "Programmalbe Oscillator CDCM61004 for referece clock of SFP+ 1G";
        add(true, name, kCdcmControl);
    }

    // Card id 0 means no card on the slot, and then no HSMC connector is built.
    const uint8_t card = Config.nHSMCDaughterId[0];
    if (card != 0) {
        // The connector covers 160 positions from kHsmc, with "-" where no FPGA location is given.
        // Its caption names the chosen card.
        auto pMaster = BuildMasterConnector("HSMC-A", Format("HSMC-A connect to %s", BoardName(card).c_str()),
                                            CONNECTOR_HSMC, MASTER_HSMC + 0, 160, {kHsmc});
        pMaster->SetMaster(1);
        pBoard->AddConnector(std::move(pMaster));
        // The transceiver clock needs both a running CDCM61004 and a card that needs transceivers.
        // It uses location AB6, which SFP1G_REFCLK_p also uses.
        if (Config.nCdcm61004Index != 0 && BoardNeedTransceiver(card))
            pBoard->AddConnector(BuildReferenceClockGroup(
                "HSMC Transceiver Reference Clock", {"HSMC_REFCLK_p", PIN_DIR_INPUT, "AB6", nullptr, 0, IO_STD_HCSL},
                cdcm61004, 2));
    }
}

// These accessors expose the static tables as spans; the oscillator rows and the picture are built
// on the first call.
std::span<const TComponentRow> IlvenorComponents() { return kComponents; }
std::span<const TSlotRow> IlvenorSlots() { return kSlots; }
std::span<const TOscillatorRow> IlvenorOscillators() { return Oscillators(); }
std::span<const TTextRow> IlvenorTexts() { return kTexts; }
const TBoardPicture& IlvenorPicture() { return Picture(); }

namespace {
// Runs the registration at static initialisation. Both oscillator callbacks return the raw row
// index from the board's record copy.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_ILVENOR,
    .DisplayName = "Ilvenor",
    .GlobalAssignments = NoGlobalAssignments,
    .StructuralCode = [](TMainBoard& Board, std::string& Text) { Board.StructuralCodeIlvenor(Text); },
    .Si570Row = [](const TMainBoard& Board) { return static_cast<int>(Board.m_IlvenorConfig.nSi570Index); },
    .Cdcm61004Row = [](const TMainBoard& Board) { return static_cast<int>(Board.m_IlvenorConfig.nCdcm61004Index); },
});
}  // namespace
