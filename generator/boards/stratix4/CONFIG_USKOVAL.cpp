/*
 * Builds the Uskoval board model from a USKOVAL_CONFIG record. It also holds the pin tables of the
 * on-board parts, the header maps for the DDR3 SODIMM, GPIO and HSMC ports, and the rows and
 * picture the page shows. BuildUskovalBoard first works out a standard for each Bank from the
 * cards on HSMC-A, -B, -D and -F. It then adds connectors in a fixed order (clocks, loop,
 * components, shared bus, flash and SSRAM, external PLL, DDR3, GPIO headers, HSMC masters, I2C),
 * passing that bank table to every component connector. Header strings are composed once into
 * function statics from compact tables. StructuralCodeUskoval reads the record copy and board id
 * the builder stores, so it needs a prior build.
 */
#include "generator/boards/stratix4/CONFIG_USKOVAL.h"

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "generator/boards/BoardPinTable.h"
#include "generator/boards/stratix4/StratixIvGxDevice.h"
#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "generator/core/OscillatorControllers.h"
#include "generator/core/SettingsLines.h"
#include "platform/base/Assert.h"
#include "platform/base/Format.h"

namespace {
// The value is a period in nanoseconds: 1 / 50 MHz = 20 ns, and every row made by Clock carries
// it.
constexpr int kClockPeriod = 20;  // the 50 MHz oscillators
constexpr int kHcsl = 35;         // "HCSL", the PCI Express reference clocks

// The banks whose standard a definition works out per record: the banks of
// HSMC-A, HSMC-B, HSMC-D and HSMC-F, and the fixed 1.5 V banks.
enum Bank { kBankA, kBankB, kBankD, kBankF, kBankFixed, kBankCount };
// Each of these names one Bank through IoStdOfBank. BuildUskovalBoard fills a banks array indexed
// by the same Bank values and hands it to every connector it builds from rows using them.
constexpr int ioA = IoStdOfBank(kBankA);
constexpr int ioB = IoStdOfBank(kBankB);
constexpr int ioD = IoStdOfBank(kBankD);
constexpr int ioF = IoStdOfBank(kBankF);
constexpr int ioBank = IoStdOfBank(kBankFixed);

// Every clock row is an input with the 50 MHz period; only the signal, ball and standard differ.
constexpr BoardPinRow Clock(const char* Signal, const char* Location, int IOStandard)
{
    return {.Signal = Signal, .Direction = PIN_DIR_INPUT, .Locations = Location, .ClockPeriod = kClockPeriod,
            .IOStandard = IOStandard};
}

// Added as CLOCK only when bOSC is set. BANK1 follows the HSMC-D card, BANK3 and BANK4 follow the
// HSMC-F card, and BANK7 and BANK8 sit in the fixed banks.
const BoardPinRow kClock[] = {
    Clock("OSC_50_BANK1", "AB34", ioD), Clock("OSC_50_BANK3", "AW22", ioF), Clock("OSC_50_BANK4", "AV19", ioF),
    Clock("OSC_50_BANK7", "A21", ioBank), Clock("OSC_50_BANK8", "B23", ioBank),
};
// The external PLL's clock when the CLOCK group is not chosen.
const BoardPinRow kPllClock[] = {Clock("OSC_50_BANK1", "AB34", IO_STD_2V5)};

// Added for every record, whatever its flags.
const BoardPinRow kLoop[] = {
    RowOfStandard(ioBank, "LOOP_CLKIN0", PIN_DIR_INPUT, "B22"),
    RowOfStandard(ioBank, "LOOP_CLKIN1", PIN_DIR_INPUT, "B20"),
    RowOfStandard(ioBank, "LOOP_CLKOUT0", PIN_DIR_OUTPUT, "M20"),
    RowOfStandard(ioBank, "LOOP_CLKOUT1", PIN_DIR_OUTPUT, "L20"),
};

// The single-ended pins follow the HSMC-F card, while the differential output and the transceiver
// clock keep fixed standards.
const BoardPinRow kSma[] = {
    RowOfStandard(ioF, "SMA_CLKIN", PIN_DIR_INPUT, "AW19"),
    RowOfStandard(ioF, "SMA_CLKOUT", PIN_DIR_OUTPUT, "AN20"),
    RowOfStandard(IO_STD_LVDS, "SMA_CLKOUT_p", PIN_DIR_OUTPUT, "AC11"),
    RowOfStandard(IO_STD_PCML_1V4, "SMA_GXBCLK_p", PIN_DIR_INPUT, "J38"),
};

const BoardPinRow kLed[] = {RowOfStandard(ioBank, "LED[0..3]", PIN_DIR_OUTPUT, "B19 A18 D19 C19")};
const BoardPinRow kButton[] = {RowOfStandard(ioBank, "BUTTON[0..3]", PIN_DIR_INPUT, "L19 M19 A19 P20")};
// The four switches span two banks, so SW[0..1] follow the HSMC-F card and SW[2..3] the HSMC-A
// card.
const BoardPinRow kSwitch[] = {
    RowOfStandard(ioF, "SW[0..1]", PIN_DIR_INPUT, "AH18 AH19"),
    RowOfStandard(ioA, "SW[2..3]", PIN_DIR_INPUT, "D6 C6"),
};
// All four sensor lines sit in the bank that follows the HSMC-B card.
const BoardPinRow kTemp[] = {
    RowOfStandard(ioB, "TEMP_SMCLK", PIN_DIR_OUTPUT, "AR14"),
    RowOfStandard(ioB, "TEMP_SMDAT", PIN_DIR_INOUT, "AP14"),
    RowOfStandard(ioB, "TEMP_INT_n", PIN_DIR_INPUT, "AH13"),
    RowOfStandard(ioB, "TEMP_OVERT_n", PIN_DIR_INPUT, "AK14"),
};
const BoardPinRow kFan[] = {RowOfStandard(ioBank, "FAN_CTRL", PIN_DIR_OUTPUT, "B17")};

// One 4-lane downstream port: reference clock, reset and wake, then each
// lane's transmitter and receiver.
#define PCIE_PORT(K, REFCLK, PERST, WAKE, TX0, RX0, TX1, RX1, TX2, RX2, TX3, RX3)                     \
    {                                                                                                  \
        RowOfStandard(kHcsl, "PCIE" #K "_REFCLK_p", PIN_DIR_INPUT, REFCLK),                            \
            RowOfStandard(ioA, "PCIE" #K "_PERST_n", PIN_DIR_INPUT, PERST),                           \
            RowOfStandard(ioA, "PCIE" #K "_WAKE_n", PIN_DIR_OUTPUT, WAKE),                            \
            RowOfStandard(IO_STD_PCML_1V4, "PCIE" #K "_TX_p[0]", PIN_DIR_OUTPUT, TX0),                 \
            RowOfStandard(IO_STD_PCML_1V4, "PCIE" #K "_RX_p[0]", PIN_DIR_INPUT, RX0),                  \
            RowOfStandard(IO_STD_PCML_1V4, "PCIE" #K "_TX_p[1]", PIN_DIR_OUTPUT, TX1),                 \
            RowOfStandard(IO_STD_PCML_1V4, "PCIE" #K "_RX_p[1]", PIN_DIR_INPUT, RX1),                  \
            RowOfStandard(IO_STD_PCML_1V4, "PCIE" #K "_TX_p[2]", PIN_DIR_OUTPUT, TX2),                 \
            RowOfStandard(IO_STD_PCML_1V4, "PCIE" #K "_RX_p[2]", PIN_DIR_INPUT, RX2),                  \
            RowOfStandard(IO_STD_PCML_1V4, "PCIE" #K "_TX_p[3]", PIN_DIR_OUTPUT, TX3),                 \
            RowOfStandard(IO_STD_PCML_1V4, "PCIE" #K "_RX_p[3]", PIN_DIR_INPUT, RX3),                  \
    }
// Port 0 takes its lanes from the AT36..AG38 side, port 1 from the mirrored AT4..AG2 side; both
// drive PERST_n and WAKE_n from the HSMC-A bank.
const BoardPinRow kPcie0[] =
    PCIE_PORT(0, "AN38", "F8", "AE10", "AT36", "AU38", "AP36", "AR38", "AH36", "AJ38", "AF36", "AG38");
const BoardPinRow kPcie1[] =
    PCIE_PORT(1, "AN2", "G8", "AE11", "AT4", "AU2", "AP4", "AR2", "AH4", "AJ2", "AF4", "AG2");
#undef PCIE_PORT

// The address lines above FSM_A[20] serve the flash alone.
const BoardPinRow kShareBusData[] = {
    {"FSM_D[0..31]", PIN_DIR_INOUT,
     "B32 C32 C31 F32 J30 K29 K30 L29 M29 N29 P29 T27 AM17 AL17 AK16 AJ16 "
     "AK17 T28 R27 R28 R29 N30 N28 M28 H31 G31 D31 E31 F31 E32 C33 D33"},
    {"FSM_A[1..20]", PIN_DIR_OUTPUT,
     "L31 F34 D35 D34 E34 C35 C34 F33 G35 H35 J32 J33 K32 K31 AH17 AH16 AE17 AG16 H32 H34"},
};
// Kept out of kShareBusData because BuildUskovalBoard appends it only when bFlash is set, so an
// SSRAM-only bus stops at FSM_A[20].
const BoardPinRow kShareBusFlashAddress = {"FSM_A[21..25]", PIN_DIR_OUTPUT, "G33 F35 N31 M31 M30"};
// Appended after the address rows, so the shared connector always lists data, address, then
// control.
const BoardPinRow kShareBusControl[] = {
    {"FSM_OE_n", PIN_DIR_OUTPUT, "AT16"},
    {"FSM_WE_n", PIN_DIR_OUTPUT, "AL16"},
};

// Rows with no standard of their own are added through AddComponentConnectors, whose call passes
// IO_STD_PCIX_3V0. Only the ready and write-protect lines sit in the fixed banks.
const BoardPinRow kFlash[] = {
    RowOfStandard(ioBank, "FLASH_RDY_BSY_n", PIN_DIR_INPUT, "A23"),
    {"FLASH_CLK", PIN_DIR_OUTPUT, "AU15"},
    {"FLASH_RESET_n", PIN_DIR_OUTPUT, "AV16"},
    {"FLASH_ADV_n", PIN_DIR_OUTPUT, "AT15"},
    {"FLASH_CE_n", PIN_DIR_OUTPUT, "AP16"},
    RowOfStandard(ioBank, "FLASH_WP_n", PIN_DIR_OUTPUT, "A20"),
};
// SSRAM control only; its data and address come from the shared FSM bus.
const BoardPinRow kSsram[] = {
    {"SSRAM_CLK", PIN_DIR_OUTPUT, "AG17"},   {"SSRAM_ADSC_n", PIN_DIR_OUTPUT, "AP17"},
    {"SSRAM_ADSP_n", PIN_DIR_OUTPUT, "AR17"}, {"SSRAM_ADV_n", PIN_DIR_OUTPUT, "AW16"},
    {"SSRAM_CE1_n", PIN_DIR_OUTPUT, "AF17"},  {"SSRAM_BE_n[0..3]", PIN_DIR_OUTPUT, "AN16 AN17 AR16 AU16"},
};

// The external PLL's two-wire interface and its three programmed clocks.
const BoardPinRow kMax2[] = {
    RowOfStandard(ioBank, "MAX2_I2C_SCL", PIN_DIR_OUTPUT, "C20"),
    RowOfStandard(ioBank, "MAX2_I2C_SDA", PIN_DIR_INOUT, "A17"),
};
// Added with IO_STD_PCML_1V4 as the connector standard, and only while bExtPLL is set.
const BoardPinRow kProgrammedClocks[] = {
    {"HSMA_REFCLK_p", PIN_DIR_INPUT, "AA2"},
    {"HSME_REFCLK_p", PIN_DIR_INPUT, "AA38"},
    {"PGM_GXB_CLK_p1", PIN_DIR_INPUT, "J2"},
};

// Added at IO_STD_1V5 together with the DDR3 SODIMM master, never on its own.
const BoardPinRow kDdr3Termination[] = {
    {"mem_oct_rdn", PIN_DIR_INPUT, "N26"},
    {"mem_oct_rup", PIN_DIR_INPUT, "P26"},
};

// Added when any of HSMC-A, -B or -C has a card; the lines follow the HSMC-B card.
const BoardPinRow kHsmcAbcI2c[] = {
    RowOfStandard(ioB, "HSMC_ABC_SCL", PIN_DIR_OUTPUT, "AE16"),
    RowOfStandard(ioB, "HSMC_ABC_SDA", PIN_DIR_INOUT, "AF16"),
};
// Sit in the fixed banks, and their group is added under the D/E/F condition in BuildUskovalBoard.
const BoardPinRow kHsmcDefI2c[] = {
    RowOfStandard(ioBank, "HSMC_DEF_SCL", PIN_DIR_OUTPUT, "G21"),
    RowOfStandard(ioBank, "HSMC_DEF_SDA", PIN_DIR_INOUT, "F21"),
};

// ----------------------------------------------------------------- masters

// The wired positions of the DDR3 SODIMM socket, by ranges of positions
// ("4-7" or "198") and their locations; every other position is empty.
const char* const kDdr3Sodimm =
    "4-7 G17 G15 A16 F15; 10-12 C15 G16 D15; 15-18 C16 D16 B16 E16; 21-24 N17 P16 M17 P17; "
    "27-30 J16 N16 K16 J18; 33-36 K17 J17 L16 H17; 39-42 N22 R22 M23 P22; 45-47 K23 P23 L23; "
    "50-53 K24 J25 J24 M24; 56-59 C27 A27 D27 A28; 62-64 B28 B29 C28; 67-70 C29 A31 C30 B31; "
    "73-74 P25 M16; 78-80 R20 R24 F16; 83-86 M25 N21 N25 D17; 89-92 A25 M21 A24 P24; "
    "95-98 D21 M22 C22 N23; 101-104 K27 L25 J27 K28; 107-110 C24 A29 B26 D24; 113-116 M27 D23 L26 F26; "
    "119-121 K26 G26 G28; 129-132 G27 E28 G29 D28; 135-137 D29 H28 E29; 140-143 H26 F28 J26 F27; "
    "146-149 C17 F19 F17 G19; 152-154 F18 E17 G18; 157-160 F20 C18 G20 D18; 163-166 D25 B25 C25 A26; "
    "169-171 E25 C26 F25; 174-177 D26 G24 F24 G25; 180-183 K22 F23 D22 G23; 186-188 H23 E23 J23; "
    "191-194 J22 G22 H22 E22; 198 R18; 200 P18; 202 H19";

// Each header is 40 words, one per pin, with "-" at pins 11, 12, 29 and 30. The balls are ones
// HSMC-C's groups also use, which is why the builder drops HSMC-C while it serves as these
// headers.
const char* const kGpioHeaders[USKOVAL_GPIO_NUM] = {
    "AF34 AG34 AE35 AG35 AC31 AH32 AC32 AH33 AH34 AJ34 - - AH35 AJ35 AK34 AL34 AK35 AL35 AM34 AN34 "
    "AM35 AN35 AJ32 AJ26 AK33 AK26 AF25 AV29 - - AG25 AW30 AV32 AT28 AW32 AU28 AV28 AP28 AW29 AR28",
    "AB27 AE25 AB28 AD25 AP27 AU29 AN27 AT29 AL25 AW33 - - AP26 AW34 AW31 AH24 AV31 AG24 AL27 AW27 "
    "AH26 AW28 AK27 AD30 AE24 AD31 AB30 AE30 - - AB31 AE31 AG31 AE28 AG32 AE29 AF29 AD28 AG30 AD29",
};

// The wired positions of each HSMC port: the transceiver lanes at 1-32 (the
// transceiver ports only), 39 and 40, then twenty groups of four, at 41-44,
// 47-50, ... 155-158.
struct THsmcPort {
    const char* Transceivers;  // null: positions 1-32 are empty
    const char* Clocks;        // positions 39 and 40
    const char* Groups;        // the 80 locations of the groups, in order
};
// One entry per port in order A to F; only A (index 0) and E (index 4) have a transceiver list,
// matching HsmcSlot's AllowTransceiver.
const THsmcPort kHsmcPorts[USKOVAL_HSMC_NUM] = {
    {"B4 C2 B3 C1 D4 E2 D3 E1 K4 L2 K3 L1 M4 N2 M3 N1 P4 R2 P3 R1 T4 U2 T3 U1 AB4 AC2 AB3 AC1 AD4 AE2 AD3 AE1",
     "D10 C10",
     "AK8 AP6 AK7 AP5 AG10 AN6 AG9 AN5 AH9 AM6 AH8 AM5 AG8 AL6 AG7 AL5 AF11 AK6 AF10 AK5 "
     "AD10 AJ6 AD9 AJ5 AB13 AH6 AB12 AH5 AB11 AG6 AB10 AG5 T13 AB9 T12 AC8 R12 AF6 R11 AE5 "
     "R13 F10 P13 E10 N11 G9 N10 F9 N12 D9 M12 C9 M10 G6 L10 F6 M11 G5 L11 F5 "
     "K8 F7 J8 E7 K9 D8 J9 C8 H7 D5 G7 C5 K10 D7 J10 C7 H10 AC6 G10 AC5"},
    {nullptr, "AN15 AP15",
     "AD15 AV13 AE15 AW13 AN13 AV10 AL15 AW10 AT14 AT9 AU14 AU9 AW12 AV7 AW11 AW7 AL14 AW6 AM14 AW5 "
     "AT12 AV5 AU12 AW4 AP13 AV8 AN14 AW8 AG14 AR5 AG15 AT5 AN9 AT6 AP9 AU6 AN10 AT7 AP10 AU7 "
     "AL8 AP8 AM8 AR8 AK9 AT8 AL9 AU8 AL10 AT10 AM10 AU10 AH11 AU11 AJ11 AV11 AG12 AR13 AH12 AT13 "
     "AE13 AJ13 AE12 AK13 AF13 AH14 AG13 AJ14 AD13 AE14 AD12 AF14 AN7 AL13 AP7 AM13 AH10 AV14 AJ10 AW14"},
    {nullptr, "AT27 AU27",
     "AB27 AJ25 AB28 AK25 AC28 AM26 AC29 AN26 AD28 AP28 AD29 AR28 AE28 AT28 AE29 AU28 AF29 AV28 AG30 AW29 "
     "AE30 AV29 AE31 AW30 AG31 AV32 AG32 AW32 AD30 AJ26 AD31 AK26 AB30 AF25 AB31 AG25 AG34 AF34 AG35 AE35 "
     "AL27 AJ32 AH26 AK33 AK27 AN34 AE24 AN35 AW27 AM34 AW28 AM35 AH24 AL34 AG24 AL35 AW31 AK34 AV31 AK35 "
     "AW33 AJ34 AW34 AJ35 AL25 AH34 AP26 AH35 AU29 AH32 AT29 AH33 AP27 AC31 AN27 AC32 AE25 AC34 AD25 AC35"},
    {nullptr, "P19 AA35",
     "AJ29 AR31 AK29 AT30 AL29 AT31 AM29 AU31 AK30 AT32 AL30 AU32 AK32 AT33 AL32 AU33 AJ31 AU34 AH30 AV34 "
     "AG27 AN33 AH27 AP34 AG29 AT34 AH29 AR34 AG28 AP35 AH28 AR35 AD27 AN32 AE27 AP33 W32 W34 W33 W35 "
     "AC26 AM31 AD26 AN31 AE26 AN30 AF26 AP30 V29 AP32 V30 AR32 W28 V34 V28 U35 T30 U31 T31 V31 "
     "R32 N33 R33 N34 P31 M33 P32 M34 R30 L34 R31 L35 AK31 K34 AL31 K35 M32 J34 L32 J35"},
    {"B36 C38 B37 C39 D36 E38 D37 E39 K36 L38 K37 L39 M36 N38 M37 N39 P36 R38 P37 R39 T36 U38 T37 U39 AB36 "
     "AC38 AB37 AC39 AD36 AE38 AD37 AE39",
     "C12 C13",
     "V12 W8 V11 W7 V10 V6 V9 U5 T10 R6 R10 R5 U10 R7 T9 P6 R9 N6 R8 N5 "
     "N9 N8 P8 N7 M8 M6 M7 L5 L8 K6 L7 K5 K7 J6 J7 J5 W12 W6 W11 W5 "
     "N13 P14 M13 N14 M14 L13 K12 K13 D11 L14 B10 K14 A10 H13 C11 G13 J12 F13 J13 E13 "
     "F12 B11 D13 A11 B14 F14 A14 E14 H14 B13 G14 A13 K15 D14 J15 C14 R14 AB6 N15 AA5"},
    {nullptr, "AP20 AV22",
     "AU25 AV26 AT25 AW26 AV25 AT26 AW25 AU26 AR25 AT24 AP25 AU24 AV23 AN24 AW23 AP24 AP23 AT23 AR23 AU23 "
     "AM23 AR20 AN23 AT20 AN25 AT22 AM25 AU22 AL22 AU20 AL21 AV20 AR19 AT19 AP19 AU19 AN21 AW20 AP21 AW21 "
     "AT17 AT18 AW18 AU18 AN19 AU17 AM19 AV17 AJ22 AM22 AK24 AN22 AE23 AN18 AH22 AP18 AF23 AK23 AE22 AL23 "
     "AG21 AH23 AE21 AJ23 AD21 AF22 AG20 AG22 AG18 AE20 AE18 AF20 AD19 AE19 AG19 AF19 AH20 AR22 AJ20 AT21"},
};

// A null Text yields an empty vector, which HsmcHeader relies on for ports without transceivers;
// any whitespace separates words.
std::vector<std::string> Words(const char* Text)
{
    std::vector<std::string> words;
    std::istringstream in(Text ? Text : "");
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The 160 positions of an HSMC port as a header ("-" for an empty position).
std::string HsmcHeader(const THsmcPort& Port)
{
    // Index i holds position i + 1, and every position no table fills stays "-".
    std::vector<std::string> positions(160, "-");
    const std::vector<std::string> transceivers = Words(Port.Transceivers);
    const std::vector<std::string> clocks = Words(Port.Clocks);
    const std::vector<std::string> groups = Words(Port.Groups);
    // Guards the table shapes the index arithmetic below assumes; a miscounted string stops the
    // build rather than shifting balls.
    ASSERT_ALWAYS((transceivers.empty() || transceivers.size() == 32) && clocks.size() == 2 && groups.size() == 80);
    for (std::size_t i = 0; i < transceivers.size(); ++i)
        positions[i] = transceivers[i];
    // Index 38 is position 39, index 39 position 40.
    positions[38] = clocks[0];
    positions[39] = clocks[1];
    for (std::size_t i = 0; i < groups.size(); ++i)
        positions[40 + 6 * (i / 4) + i % 4] = groups[i];
    std::string header;
    for (const std::string& position : positions)
        header += position + " ";
    return header;
}

// The headers of the HSMC ports, composed from the table once: every board
// built uses them.
const std::string& HsmcHeaderOf(int Port)
{
    // Built on the first call and reused for the rest of the run, so the six headers are composed
    // once.
    static const std::vector<std::string> headers = [] {
        std::vector<std::string> all;
        for (const THsmcPort& port : kHsmcPorts)
            all.push_back(HsmcHeader(port));
        return all;
    }();
    // Port indexes in kHsmcPorts order, 0 for HSMC-A through 5 for HSMC-F.
    return headers[static_cast<std::size_t>(Port)];
}

// The Count positions given by ranges ("4-7 G17 G15 A16 F15; 198 R18") as a
// header.
std::string HeaderOfRanges(const char* Ranges, int Count)
{
    // Positions are 1-based in Ranges and 0-based here; unnamed ones stay "-".
    std::vector<std::string> positions(static_cast<std::size_t>(Count), "-");
    std::istringstream in(Ranges);
    // Each ';'-separated piece is one range followed by its balls; the spaces around pieces are
    // dropped by Words.
    for (std::string range; std::getline(in, range, ';');) {
        const std::vector<std::string> words = Words(range.c_str());
        ASSERT_ALWAYS(!words.empty());
        const std::size_t dash = words[0].find('-');
        // std::stoi stops at the dash, so "4-7" gives first 4 and last 7, while "198" gives first
        // = last = 198.
        const int first = std::stoi(words[0]);
        const int last = dash == std::string::npos ? first : std::stoi(words[0].substr(dash + 1));
        // The piece must hold exactly one ball per position plus the range word. "4-7 G17 G15 A16
        // F15" has 5 words = 7 - 4 + 2; a short or long list, position 0, or a position past Count
        // fails.
        ASSERT_ALWAYS(first >= 1 && last <= Count && static_cast<int>(words.size()) == last - first + 2);
        for (int p = first; p <= last; ++p)
            positions[static_cast<std::size_t>(p - 1)] = words[static_cast<std::size_t>(p - first + 1)];
    }
    std::string header;
    for (const std::string& position : positions)
        header += position + " ";
    return header;
}

// The DDR3 SODIMM's header, composed once.
const std::string& Ddr3SodimmHeader()
{
    // 204 is the SODIMM's position count and must cover the table's highest position, 202.
    static const std::string header = HeaderOfRanges(kDdr3Sodimm, 204);
    return header;
}

// ------------------------------------------------------------ page rows

using R = USKOVAL_CONFIG;
using enum TPartKind;

// The picture lies at (8, 40) of the board panel; parts in picture pixels.
constexpr TPlace Over(int x, int y, int w, int h) { return FrameOverPart(8, 40, {x, y, w, h}); }
// Check boxes: one column in the configuration group, in record order.
constexpr int BoxTop(int i) { return 122 + 20 * i; }

// Rows in the order the definition adds their groups; the rows without a
// connector are added by the definition itself.
const TComponentRow kComponents[] = {
    {"OSC", "CLOCK ", offsetof(R, bOSC), 1, 16, BoxTop(0), {Over(140, 74, 14, 10)}, {Osc}},
    {"Sma", "SMA", offsetof(R, bSma), 0, 16, BoxTop(4), {Over(364, 40, 14, 14)}, {Sma, ""}, "SMA", kSma},
    {"LED", "LED x  4", offsetof(R, bLED), 1, 16, BoxTop(1), {Over(66, 192, 30, 6)}, {Leds, "", 4}, "LED x 4", kLed},
    {"Button", "Button x 4", offsetof(R, bButton), 1, 16, BoxTop(2), {Over(66, 206, 48, 12)}, {Keys, "", 4},
     "BUTTON x 4", kButton},
    {"Switch", "Switch x 4", offsetof(R, bSwitch), 1, 16, BoxTop(3), {Over(66, 224, 30, 12)}, {Switches, "", 4},
     "SWITCH x 4", kSwitch},
    {"Temp", "Temperature", offsetof(R, bTemp), 1, 16, BoxTop(5), {Over(140, 186, 14, 12)}, {Chip, ""},
     "Temperature", kTemp},
    {"Fan", "Fan Control", offsetof(R, bFan), 1, 16, BoxTop(9), {Over(252, 102, 26, 26)}, {Fan}, "Fan", kFan},
    {.Key = "PCIe0", .Caption = "PCIe 0", .Flag = offsetof(R, bPCIe0), .Default = 0, .BoxLeft = 16,
     .BoxTop = BoxTop(7), .Connector = "PCIe0 4-Lane Downstream", .Pins = kPcie0,
     .NamedFrames = {{"ShapePCIe_0", Over(40, 50, 14, 84), {Fmc, "PCIe0"}}}},
    {.Key = "PCIe1", .Caption = "PCIe 1", .Flag = offsetof(R, bPCIe1), .Default = 0, .BoxLeft = 16,
     .BoxTop = BoxTop(8), .Connector = "PCIe1 4-Lane Downstream", .Pins = kPcie1,
     .NamedFrames = {{"ShapePCIe_1", Over(40, 146, 14, 84), {Fmc, "PCIe1"}}}},
    {"Flash", "Flash (64MB)", offsetof(R, bFlash), 1, 16, BoxTop(11), {Over(290, 102, 30, 26)}, {Chip, "FLASH"},
     "Flash Control", kFlash},
    {"SSRAM", "SSRAM (2MB)", offsetof(R, bSSRAM), 1, 16, BoxTop(10), {Over(290, 70, 30, 22)}, {Chip, "SSRAM"},
     "SSRAM Control", kSsram},
    {.Key = "ExtPLL", .Caption = "Programmable PLL", .Flag = offsetof(R, bExtPLL), .Default = 0, .BoxLeft = 16,
     .BoxTop = BoxTop(12),
     .NamedFrames = {{"ShapeExtPll_0", Over(330, 232, 12, 12), {Chip, ""}},
                     {"ShapeExtPll_1", Over(222, 38, 12, 12), {Chip, ""}},
                     {"ShapeExtPll_2", Over(250, 186, 12, 12), {Chip, ""}}}},
    {"DDR3", "DDR3 SODIMM", offsetof(R, bDDR3), 0, 16, BoxTop(6), {Over(14, 50, 18, 190)}, {Sodimm, ""},
     nullptr, {}, {TModuleKind::Ddr3LowerCase, MASTER_DDR3_SODIMM, 1, 0, 0, "mem_"}},
};

// HSMC-A and HSMC-E carry transceivers; every port also takes the default
// cards of the other I/O voltages (none of 3.3 V).
const uint8_t kXcvrExtraCards[] = {DAUGHTER_HSMC_DEFAULT_1V5_XCVR, DAUGHTER_HSMC_DEFAULT_1V8_XCVR,
                                   DAUGHTER_HSMC_DEFAULT_3V0_XCVR, DAUGHTER_HSMC_DEFAULT_1V5,
                                   DAUGHTER_HSMC_DEFAULT_1V8,      DAUGHTER_HSMC_DEFAULT_3V0};
// Offered on the ports without transceivers, that is B, C, D and F.
const uint8_t kExtraCards[] = {DAUGHTER_HSMC_DEFAULT_1V5, DAUGHTER_HSMC_DEFAULT_1V8, DAUGHTER_HSMC_DEFAULT_3V0};

// Right column HSMC-A, -B, -C; left column HSMC-D, -E, -F; in the picture
// HSMC-C, -B, -A along the bottom edge and HSMC-F, -E, -D along the top.
TSlotRow HsmcSlot(int Port)
{
    // These arrays are indexed by Port, so their order must match kHsmcPorts and the record's
    // per-port fields.
    static const char* const kKeys[] = {"HSMC_A", "HSMC_B", "HSMC_C", "HSMC_D", "HSMC_E", "HSMC_F"};
    static const char* const kLabels[] = {"HSMC-A", "HSMC-B", "HSMC-C", "HSMC-D", "HSMC-E", "HSMC-F"};
    static const char* const kTitles[] = {"HSMC-A (Transceiver x 8)", "HSMC-B", "HSMC-C/GPIO",
                                          "HSMC-D", "HSMC-E (Transceiver x 8)", "HSMC-F"};
    static const char* const kEdits[] = {"EditHSMC_A", "EditHSMC_B", "EditHSMC_C",
                                         "EditHSMC_D", "EditHSMC_E", "EditHSMC_F"};
    static const char* const kTitleNames[] = {"LabelHsmcA", "LabelHsmcB", "LabelHsmcC",
                                              "LabelHsmcD", "LabelHsmcE", "LabelHsmcF"};
    static const char* const kPrefixLabels[] = {"LabelHsmcAPrefix", "LabelHsmcBPrefix", "LabelHSMCPrefix",
                                                "LabelHsmcDPrefix", "LabelHsmcEPrefix", "LabelHsmcFPrefix"};
    // Ports 0 and 4 are HSMC-A and HSMC-E.
    const bool transceivers = Port == 0 || Port == 4;
    // Ports 0-2 go in the right column at x 270, ports 3-5 in the left column at x 8.
    const int left = Port < 3 ? 270 : 8;
    // Rows are 104 pixels apart; for example Port 1 and Port 4 both get top 126.
    const int top = 22 + 104 * (Port % 3);
    // Picture x runs right to left: Port 0 at 226, Port 1 at 120, Port 2 at 14, and the same for
    // Ports 3-5. Ports 0-2 sit at y 244 along the bottom, Ports 3-5 at y 8 along the top.
    const int x = Port < 3 ? 226 - 106 * Port : 226 - 106 * (Port - 3);
    // IdOffset steps one byte per port, and PrefixOffset steps one name array per port, so Port
    // selects that port's card id and prefix inside the record.
    TSlotRow row{.Key = kKeys[Port], .Label = kLabels[Port], .IdOffset = offsetof(R, nHSMCDaughterId) + Port,
                 .PrefixOffset = offsetof(R, szHSMCPrefixName) + sizeof(R::szHSMCPrefixName[0]) * Port,
                 .MasterId = MASTER_HSMC + Port, .Kind = TSlotKind::Hsmc, .Port = 0, .IOStandard = IO_STD_2V5,
                 .ListType = CONNECTOR_HSMC, .AllowTransceiver = transceivers, .Check = TPrefixCheck::Hsmc,
                 .Frame = Over(x, Port < 3 ? 244 : 8, 96, 20), .Picture = {Hsmc, kLabels[Port]},
                 .TitleName = kTitleNames[Port], .Title = kTitles[Port], .TitleLeft = left, .TitleTop = top,
                 .ComboLeft = left, .ComboTop = top + 24, .ComboWidth = 176, .ImageLeft = left + 182,
                 .ImageTop = top + 8, .PrefixLabelName = kPrefixLabels[Port], .PrefixLabelLeft = left,
                 .PrefixLabelTop = top + 62, .PrefixEdit = {left + 96, top + 58, 80, 26},
                 .PrefixEditName = kEdits[Port], .Parent = "GroupBoxHsmc",
                 .ExtraCards = transceivers ? std::span<const uint8_t>(kXcvrExtraCards)
                                             : std::span<const uint8_t>(kExtraCards),
                 .UnlistedCardKeepsPrefix = true};
    // Ties the slot's use to bHsmcCAsGpio, which BuildUskovalBoard also checks before adding the
    // HSMC-C master.
    if (Port == USKOVAL_HSMC_C) {
        // In use while HSMC-C is not used as the GPIO headers.
        row.InUseFlag = offsetof(R, bHsmcCAsGpio);
        // The slot counts as in use only while the flag is 0.
        row.InUseValue = 0;
        row.KeepsCardOutOfUse = true;
    }
    return row;
}

// Filled once during static initialization by six calls to HsmcSlot.
const TSlotRow kSlots[] = {HsmcSlot(0), HsmcSlot(1), HsmcSlot(2), HsmcSlot(3), HsmcSlot(4), HsmcSlot(5)};

// Composed on the first call and returned by reference for the rest of the run.
const TBoardPicture& Picture()
{
    static const TBoardPicture picture = {
        .Resource = "USKOVAL_400_BITMAP", .Title = "USKOVAL", .Mask = 0x1F5033, .Width = 400, .Height = 285,
        .Outline = {2, 2, 396, 281}, .Left = 8, .Top = 40,
        .Parts = {{{160, 90, 84, 84}, {Fpga, "STRATIX IV GX"}},
                  {{350, 8, 20, 20}, {Power, "PWR"}},
                  {{196, 190, 40, 20}, {Chip, "MAX II"}},
                  {{336, 150, 44, 50}, {Jumper, "VCCIO", 6}}},
    };
    return picture;
}
}  // namespace

uint8_t HsmcPortIoStandard(const USKOVAL_CONFIG& Config, int Port)
{
    // Reads the card id of the given port (0-5) and returns BoardIOStandard's result for it.
    return BoardIOStandard(Config.nHSMCDaughterId[Port]);
}

void BuildUskovalBoard(TMainBoard* pBoard, const USKOVAL_CONFIG& Config)
{
    // Indexed by Bank. Only HSMC-A, -B, -D and -F have banks shared with on-board signals; HSMC-C
    // and -E have none in this table.
    uint8_t banks[kBankCount];
    banks[kBankA] = HsmcPortIoStandard(Config, 0);
    banks[kBankB] = HsmcPortIoStandard(Config, 1);
    banks[kBankD] = HsmcPortIoStandard(Config, 3);
    banks[kBankF] = HsmcPortIoStandard(Config, 5);
    banks[kBankFixed] = BankIoStandard();
    // The copy and id are stored before the checks, and StructuralCodeUskoval later reads both.
    pBoard->m_UskovalConfig = Config;
    pBoard->m_BoardId = Config.BoardId;
    ASSERT_ALWAYS(Config.BoardId == MAINBOARD_USKOVAL);
    ASSERT_ALWAYS(Config.Size == sizeof(USKOVAL_CONFIG));
    // Drops whatever an earlier build left, so a rebuild does not accumulate connectors.
    pBoard->ClearConnectors();

    // Sets the device from BoardType; a type of 2 or more makes it return false and stops the
    // build.
    if (!SetStratixIvGxDevice(pBoard, Config.BoardType))
        ASSERT_ALWAYS(0);

    // Every group added here is built against the same banks table; IOStandard 0 is the default
    // when the caller gives none.
    auto add = [&](const char* Name, BoardPinTable Rows, uint8_t IOStandard = 0) {
        pBoard->AddConnector(BuildComponentConnector(Name, Rows, IOStandard, banks));
    };
    // bOSC takes precedence. With only bExtPLL, CLOCK carries just OSC_50_BANK1 at 2.5 V, and with
    // neither flag no CLOCK group is added.
    if (Config.bOSC)
        add("CLOCK", kClock);
    else if (Config.bExtPLL)
        add("CLOCK", kPllClock);
    add("Loop", kLoop);
    const std::span<const TComponentRow> rows = kComponents;
    // Adds the rows from Sma through PCIe1 in kComponents order, so OSC, which is handled above,
    // is left out.
    AddComponentConnectors(pBoard, RowsFromTo(rows, "Sma", "PCIe1"), &Config, IO_STD_PCIX_3V0, banks);
    // The shared FSM bus goes in before the Flash and SSRAM groups, and once for both of them.
    if (Config.bFlash || Config.bSSRAM) {
        std::vector<BoardPinRow> bus(std::begin(kShareBusData), std::end(kShareBusData));
        if (Config.bFlash)
            bus.push_back(kShareBusFlashAddress);
        bus.insert(bus.end(), std::begin(kShareBusControl), std::end(kShareBusControl));
        add("Flash and SRAM Address/Data/OE/WM Share Bus", bus, IO_STD_PCIX_3V0);
    }
    // Flash and SSRAM follow in kComponents order; ExtPLL and DDR3, the rows after them, are added
    // by hand below.
    AddComponentConnectors(pBoard, RowsFromTo(rows, "Flash", "SSRAM"), &Config, IO_STD_PCIX_3V0, banks);
    // The ExtPLL row lists no pins, so its two groups are added here.
    if (Config.bExtPLL) {
        add("MAX2", kMax2);
        add("Programming PLL", kProgrammedClocks, IO_STD_PCML_1V4);
    }
    if (Config.bDDR3) {
        // The SODIMM is a master connector whose 204-position header comes from the range table.
        pBoard->AddConnector(BuildMasterConnector("DDR3 SODIMM", "", CONNECTOR_DDR3_SODIMM, MASTER_DDR3_SODIMM, 204,
                                                  {Ddr3SodimmHeader().c_str()}));
        add("OCT RUP/RDN for Altera DDR3 UniPHY Controller", kDdr3Termination, IO_STD_1V5);
    }

    const bool gpio = Config.bHsmcCAsGpio != 0;
    // GPIO masters go in only when HSMC-C is switched to GPIO and at least one header has a card.
    if (gpio && (Config.nGpioDaughterId[GPIO_0] || Config.nGpioDaughterId[GPIO_1])) {
        // An 80-pin card spans both headers, so it needs ids on GPIO_0 and GPIO_1.
        if (BoardConnectorType(Config.nGpioDaughterId[GPIO_0]) == CONNECTOR_GPIO80) {
            ASSERT_ALWAYS(Config.nGpioDaughterId[GPIO_0]);
            ASSERT_ALWAYS(Config.nGpioDaughterId[GPIO_1]);
        }
        AddGpioHeaderMasters(pBoard, Config.nGpioDaughterId, kGpioHeaders);
    }
    for (int port = 0; port < USKOVAL_HSMC_NUM; ++port) {
        // With HSMC-C used as the GPIO headers its balls belong to kGpioHeaders, so no HSMC-C
        // master is added.
        if (port == USKOVAL_HSMC_C && gpio)
            continue;
        // 'A' + port gives the letter, for example port 2 gives "HSMC-C". Each master gets 160
        // positions and MASTER_HSMC + port as its id.
        AddCardMaster(pBoard, Config.nHSMCDaughterId[port], Format("HSMC-%c", 'A' + port).c_str(), CONNECTOR_HSMC,
                      MASTER_HSMC + port, 160, HsmcHeaderOf(port).c_str());
    }
    const uint8_t* cards = Config.nHSMCDaughterId;
    // The A/B/C group needs a card on any of those three ports.
    if (cards[0] || cards[1] || cards[2])
        add("HSMC A/B/C I2C", kHsmcAbcI2c);
    // The D/E/F group goes in for a card on HSMC-D or HSMC-F; a card on HSMC-E alone counts only
    // when HSMC-C is used as GPIO.
    if (cards[3] || (cards[4] && gpio) || cards[5])
        add("HSMC D/E/F I2C", kHsmcDefI2c);
}

std::span<const TComponentRow> UskovalComponents() { return kComponents; }
std::span<const TSlotRow> UskovalSlots() { return kSlots; }
const TBoardPicture& UskovalPicture() { return Picture(); }

namespace {
// The board's lines of the settings file.
void UskovalGlobalAssignments(TMainBoard& Board, std::string& Text)
{
    (void)Board;
    // Every Uskoval build writes the same 2.5 V line, whatever the cards; the Board argument is
    // not read.
    Text += SettingsLines::IoStandard("2.5 V");
}
}  // namespace

void TMainBoard::StructuralCodeUskoval(std::string& Text)
{
    // m_UskovalConfig is meaningful only after BuildUskovalBoard has set m_BoardId to this board.
    ASSERT_ALWAYS(m_BoardId == MAINBOARD_USKOVAL);
    // Without the external PLL the result is empty text, not text left over from an earlier call.
    Text.clear();
    if (!m_UskovalConfig.bExtPLL)
        return;
    // The three PLL row choices from the record become text naming the board's reset level, clock
    // input, programmed-clock outputs and two-wire lines.
    Text = ExtPllRowsText(m_UskovalConfig.nExtPllRow, "1'b1", "OSC_50_BANK1", "HSME_REFCLK", "PGM_GXB_CLK", "MAX2_I2C_SCL", "MAX2_I2C_SDA");
}

namespace {
// Registered during static initialization; the bool only keeps the call's result.
// UsesExtPllController returns true for every Uskoval board, whether or not bExtPLL is set.
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_USKOVAL,
    .DisplayName = "Uskoval FPGA Board",
    .GlobalAssignments = UskovalGlobalAssignments,
    .Cards = {.XcvrIoStd = IO_STD_PCML_1V4, .GpioIoStd = IO_STD_PCIX_3V0, .PairedLvdsNaming = true},
    .StructuralCode = [](TMainBoard& Board, std::string& Text) { Board.StructuralCodeUskoval(Text); },
    .UsesExtPllController = [](const TMainBoard&) { return true; },
});
}  // namespace
