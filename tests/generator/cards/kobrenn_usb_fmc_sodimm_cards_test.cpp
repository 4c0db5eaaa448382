// Pin maps of the Kobrenn cards, the high-speed USB header card, the FMC
// default card and the SODIMM memory modules, built the way the pages build
// them: through TDaughterBoard.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "generator/cards/CardMaps.h"
#include "generator/core/DaughterBoard.h"
#include "platform/base/Text.h"
#include "tests/generator/core/CoreTestSupport.h"

namespace {
// One pin to spot-check, found by its 1-based position: the name, direction and IO standard code
// it must have.
struct Sample {
    int position;
    const char* name;
    uint8_t direction;
    uint8_t standard;
};

// Everything PositionsPinsAndSignals expects of one card. It holds the connector type, the total
// positions from GetPinCount and the active pins from GetActivePinCount. It also lists positions
// that must be null, sample pins, and the exact I2C and clock sets. A pin outside i2c must report
// flag 0, and a pin outside clocks must report clock 0 and period 0, so these two sets must be
// complete.
struct CardCase {
    const char* card;
    std::function<void(TDaughterBoard&)> build;
    uint8_t type;
    int positions;
    int pins;
    std::vector<int> empty;  // positions the card leaves empty (not all of them on the big cards)
    std::vector<Sample> samples;
    std::set<int> i2c;       // every pin with the I2C flag
    std::set<int> clocks;    // every pin marked as clock kind 2, period 1
};

// Builds a card through TDaughterBoard::Build, as the pages do, with a fixed 0 and IO_STD_1V8
// after the ids. A failed ASSERT_TRUE inside this lambda only leaves the lambda. The test then
// goes on to the type and position checks for that card.
std::function<void(TDaughterBoard&)> ByCardId(uint8_t card, uint8_t mainBoard)
{
    return [=](TDaughterBoard& d) { ASSERT_TRUE(d.Build(card, mainBoard, 0, IO_STD_1V8)); };
}

// Short aliases so each sample fits the table on one line.
constexpr uint8_t In = PIN_DIR_INPUT, Out = PIN_DIR_OUTPUT, Io = PIN_DIR_INOUT;
// 1-based positions of the eight DDR2 dqs_n strobes (dqs_n[0] sits at 11). The single-ended DDR2
// case expects exactly these positions empty. ModuleParametersChangeOnlyTheirPins expects them to
// be the only pins that go missing when the differential flag is 0.
const int kDdr2StrobesN[] = {11, 29, 49, 68, 129, 146, 167, 186};
// Same for DDR3: DQS_n[0] sits at 10 and DQS_n[7] at 186.
const int kDdr3StrobesN[] = {10, 27, 45, 62, 135, 152, 169, 186};

// Built once, on the first call, into a function-local static and returned by reference.
const std::vector<CardCase>& Cases()
{
    // The two SODIMM forms differ in active pins by the eight dqs_n strobes: DDR2 124 - 8 = 116
    // and DDR3 126 - 8 = 118. The presence-detect pins (SDA, SCL, SA, EVENT_n) take the second and
    // third build arguments, so one position can expect different codes from case to case. For
    // example, SA[0] at 198 is 8 on the differential DDR2 card and 3 on the single-ended one. Only
    // SDA and SCL are clocks, while SA[0] and SA[1] also carry the I2C flag.
    static const std::vector<CardCase> cases = {
        {"HDMI", ByCardId(DAUGHTER_HDMI, MAINBOARD_BRUNIQA), CONNECTOR_KOBRENN, 180, 129,
         {1, 2, 7, 8, 13, 14, 47, 51, 121, 122, 124, 125, 126, 127, 128, 129, 130},
         {{3, "HDMI_RX_I2S[3]", In, 8}, {22, "HDMI_RX_HPD_N[1]", Out, 8}, {24, "HDMI_RX_CEC[1]", Io, 8},
          {53, "HDMI_EDID_WP", Out, 8}, {102, "HDMI_RX_CEC[0]", Io, 8}, {101, "HDMI_TX_GD[8]", Out, 8},
          {123, "HDMI_TX_RD[7]", Out, 8}, {131, "HDMI_SDA", Io, 8}, {132, "HDMI_SCL", Out, 8},
          {143, "HDMI_TX_INT_N", In, 8}, {179, "HDMI_TX_SPDIF", Out, 8}, {180, "HDMI_TX_CEC", Io, 8}},
         {131, 132}, {}},
        {"Kobrenn to PIO", ByCardId(DAUGHTER_PRELLUM_KOBRENN, MAINBOARD_BRUNIQA), CONNECTOR_KOBRENN, 180, 137,
         {1, 2, 7, 8, 13, 14, 61, 62, 67, 68, 73, 74, 115, 116, 122, 127, 128},
         {{3, "KOBRENN_CLKOUT_n[0]", Io, 8}, {9, "KOBRENN_TX_n[0]", Io, 8}, {60, "KOBRENN_RX_p[8]", Io, 8},
          {66, "KOBRENN_CLKIN_p[1]", Io, 8}, {69, "KOBRENN_TX_n[9]", Io, 8}, {120, "KOBRENN_RX_p[17]", Io, 8},
          {121, "KOBRENN_POWER_ON", Io, 8}, {123, "KOBRENN_CLKOUT_2", Io, 8}, {131, "KOBRENN_SDA", Io, 8},
          {133, "KOBRENN_TX_n[18]", Io, 8}, {161, "KOBRENN_TX_n[25]", Io, 8}, {180, "KOBRENN_RX_p[29]", Io, 8}},
         {}, {}},
        // Always 3.3-V LVTTL, also where the header cards take PCI-X (board 9).
        {"USB FIFO", ByCardId(DAUGHTER_ORVIMMO, MAINBOARD_GILVARRA), CONNECTOR_GPIO40, 40, 19,
         {2, 4, 6, 8, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 29, 30, 35, 37, 39, 40},
         {{1, "USB_FIFO_D[0]", Io, 8}, {13, "USB_FIFO_D[5]", Io, 8}, {17, "USB_FIFO_D[7]", Io, 8},
          {19, "USB_FIFO_RXF_n", In, 8}, {27, "USB_FIFO_SIWU_n", Out, 8}, {31, "USB_FIFO_CLKOUT", In, 8},
          {32, "USB_FIFO_PWRSAV_n", Out, 8}, {34, "USB_FIFO_PWREN_n", In, 8}, {36, "USB_FIFO_SUSPEND_n", In, 8},
          {38, "USB_FIFO_RESET_n", Out, 8}},
         {}, {}},
        {"USB native", ByCardId(DAUGHTER_ORVIMMO_NATIVE, MAINBOARD_GILVARRA), CONNECTOR_GPIO40, 40, 35,
         {13, 14, 29, 30, 40},
         {{1, "ADBUS[0]", Io, 8}, {17, "ADBUS[7]", Io, 8}, {37, "BDBUS[0]", Io, 8}, {39, "BDBUS[1]", Io, 8},
          {2, "BDBUS[2]", Io, 8}, {12, "BDBUS[7]", Io, 8}, {16, "BCBUS[0]", Io, 8}, {32, "BCBUS[7]", Io, 8},
          {19, "ACBUS[0]", Io, 8}, {35, "ACBUS[7]", Io, 8}, {34, "PWREN_n", In, 8}, {38, "RESET_n", Out, 8}},
         {}, {}},
        {"FMC HPC default", ByCardId(DAUGHTER_FMC_HPC_DEFAULT, MAINBOARD_GILVARRA), CONNECTOR_FMC_HPC, 400, 173,
         {1, 40, 41, 80, 114, 156, 400},
         {{246, "LA_p[0]", Io, 6}, {247, "LA_n[0]", Io, 6}, {277, "LA_n[33]", Io, 6}, {110, "SCL", Out, 6},
          {111, "SDA", Io, 6}, {155, "GA[1]", Io, 6}, {204, "HA_p[0]", Io, 6}, {383, "HA_n[23]", Io, 6},
          {196, "HB_p[21]", Io, 6}, {386, "HB_n[0]", Io, 6}, {201, "PG_M2C_LS", In, 6},
          {282, "PRSNT_M2C_L", In, 6}, {284, "CLK0_M2C_p", In, 6}, {365, "CLK2_M2C_n", In, 6}},
         {}, {}},
        {"DDR2 differential", [](TDaughterBoard& d) { d.BuildDdr2Sodimm(1, IO_STD_1V8, IO_STD_3V3_LVTTL); },
         CONNECTOR_DDR2_SODIMM, 200, 124, {1, 2, 3, 8, 196, 199},
         {{4, "dq[4]", Io, 29}, {10, "dm[0]", Out, 29}, {11, "dqs_n[0]", Io, 15}, {13, "dqs[0]", Io, 15},
          {30, "ck[0]", Io, 15}, {166, "ck_n[1]", Io, 15}, {84, "a[15]", Out, 29}, {102, "a[0]", Out, 29},
          {85, "ba[2]", Out, 29}, {108, "ras_n", Out, 29}, {194, "dq[63]", Io, 29}, {195, "SDA", Io, 3},
          {197, "SCL", Out, 3}, {198, "SA[0]", Out, 8}, {200, "SA[1]", Out, 8}},
         {195, 197, 198, 200}, {195, 197}},
        {"DDR2 single-ended", [](TDaughterBoard& d) { d.BuildDdr2Sodimm(0, IO_STD_1V8, IO_STD_1V8); },
         CONNECTOR_DDR2_SODIMM, 200, 116, std::vector<int>(std::begin(kDdr2StrobesN), std::end(kDdr2StrobesN)),
         {{10, "dm[0]", Out, 29}, {13, "dqs[0]", Io, 29}, {166, "ck_n[1]", Io, 29}, {198, "SA[0]", Out, 3}},
         {195, 197, 198, 200}, {195, 197}},
        {"DDR3 differential", [](TDaughterBoard& d) { d.BuildDdr3Sodimm(1, IO_STD_1V8, IO_STD_3V3_LVTTL); },
         CONNECTOR_DDR3_SODIMM, 204, 126, {1, 2, 3, 195, 196, 199, 203, 204},
         {{5, "DQ[0]", Io, 27}, {194, "DQ[63]", Io, 27}, {10, "DQS_n[0]", Io, 11}, {186, "DQS_n[7]", Io, 11},
          {11, "DM[0]", Out, 27}, {188, "DQS[7]", Io, 11}, {30, "RESET_n", Out, 27}, {78, "A[15]", Out, 27},
          {98, "A[0]", Out, 27}, {79, "BA[2]", Out, 27}, {101, "CK[0]", Out, 11}, {104, "CK_n[1]", Out, 11},
          {121, "CS_n[1]", Out, 27}, {197, "SA[0]", Out, 8}, {198, "EVENT_n", In, 3}, {200, "SDA", Io, 3},
          {201, "SA[1]", Out, 8}, {202, "SCL", Out, 3}},
         {197, 200, 201, 202}, {200, 202}},
        {"DDR3 single-ended", [](TDaughterBoard& d) { d.BuildDdr3Sodimm(0, IO_STD_1V5, IO_STD_1V5); },
         CONNECTOR_DDR3_SODIMM, 204, 118, std::vector<int>(std::begin(kDdr3StrobesN), std::end(kDdr3StrobesN)),
         {{12, "DQS[0]", Io, 27}, {101, "CK[0]", Out, 27}, {103, "CK_n[0]", Out, 27}, {200, "SDA", Io, 0}},
         {197, 200, 201, 202}, {200, 202}},
        {"DDR3 lower case", [](TDaughterBoard& d) { d.BuildDdr3SodimmLowerCase(1, IO_STD_1V5, IO_STD_1V5); },
         CONNECTOR_DDR3_SODIMM, 204, 126, {1, 2, 3, 195, 196, 199, 203, 204},
         {{5, "dq[0]", Io, 27}, {10, "dqs_n[0]", Io, 11}, {30, "reset_n", Out, 27}, {98, "a[0]", Out, 27},
          {104, "ck_n[1]", Out, 11}, {115, "cas_n", Out, 27}, {197, "SA[0]", Out, 0}, {198, "EVENT_n", In, 0},
          {202, "SCL", Out, 0}},
         {197, 200, 201, 202}, {200, 202}},
    };
    // Callers get the same vector on every call.
    return cases;
}

// The CoreTest fixture makes consistency checks throw AssertionFailure for the length of each
// test, and routes their message boxes to a script.
class KobrennUsbFmcSodimmCards : public CoreTest {};
}  // namespace

// TDaughterBoard::GetPin takes a 0-based index, so position p is read as GetPin(p - 1) throughout.
TEST_F(KobrennUsbFmcSodimmCards, PositionsPinsAndSignals)
{
    for (const CardCase& c : Cases()) {
        // Adds the card's name to every failure reported in this iteration.
        SCOPED_TRACE(c.card);
        TDaughterBoard card;
        c.build(card);
        EXPECT_EQ(card.GetType(), c.type);
        // ASSERT stops the whole test, not only this card, so the position loops below never run
        // past a card of the wrong size.
        ASSERT_EQ(card.GetPinCount(), c.positions);
        EXPECT_EQ(card.GetActivePinCount(), c.pins);
        // Only the listed positions are checked as empty. The pin count, not this list, bounds how
        // many others are empty.
        for (int p : c.empty)
            EXPECT_EQ(card.GetPin(p - 1), nullptr) << "position " << p;
        // Every existing pin must report its own 1-based position. A pin on the card itself has an
        // empty location; locations appear only on a master connector.
        for (int p = 1; p <= c.positions; ++p) {
            const TPin* pin = card.GetPin(p - 1);
            if (!pin)
                continue;
            EXPECT_EQ(pin->GetPinIndex(), p);
            EXPECT_EQ(pin->GetLocation(), "") << p;
            // count() yields 0 or 1, so the flag must be exactly 1 on listed pins and 0 on every
            // other pin.
            EXPECT_EQ(pin->GetI2CFlag(), c.i2c.count(p)) << p;
            // Listed clock pins have kind 2 with period 1, and all other pins have 0 for both.
            EXPECT_EQ(pin->GetClock(), c.clocks.count(p) ? 2 : 0) << p;
            EXPECT_EQ(pin->GetClockPeriod(), c.clocks.count(p) ? 1 : 0) << p;
        }
        for (const Sample& s : c.samples) {
            const TPin* pin = card.GetPin(s.position - 1);
            // A missing sample pin stops the test before its fields are read.
            ASSERT_NE(pin, nullptr) << s.position;
            EXPECT_EQ(pin->GetName(), s.name) << s.position;
            EXPECT_EQ(pin->GetDirection(), s.direction) << s.position;
            EXPECT_EQ(pin->GetIOStandard(), s.standard) << s.position;
        }
    }
}

// The cards whose every pin takes the standard they are given.
TEST_F(KobrennUsbFmcSodimmCards, TheStandardParameterReachesEveryPin)
{
    // The card builders used directly, each taking a bare connector and one IO standard.
    const struct {
        const char* card;
        std::function<void(TConnector*, uint8_t)> build;
    } cards[] = {{"USB FIFO", BuildOrvimmoFifoCard},
                 {"USB native", BuildOrvimmoNativeCard},
                 {"FMC HPC default", BuildFmcHpcDefaultCard}};
    for (const auto& c : cards) {
        SCOPED_TRACE(c.card);
        // Starts with no positions; the builder alone gives the connector its positions and pins.
        TConnector card("", "", CONNECTOR_NONE);
        // Every existing pin must carry exactly the standard passed in, so none of these builders
        // may keep a per-pin standard of its own.
        c.build(&card, IO_STD_PCIX_3V0);
        for (int i = 0; i < card.GetPinCount(); ++i) {
            if (const TPin* pin = card.GetPin(i)) {
                // The index is 0-based, so the message prints it as the 1-based position.
                EXPECT_EQ(pin->GetIOStandard(), IO_STD_PCIX_3V0) << i + 1;
            }
        }
    }
}

TEST_F(KobrennUsbFmcSodimmCards, FmcPairsAndConnectorRows)
{
    TConnector card("", "", CONNECTOR_NONE);
    // The standard passed here does not matter; only names and positions are checked.
    BuildFmcHpcDefaultCard(&card, IO_STD_2V5);
    // Member n of every LA, HA and HB pair sits right after member p.
    int pairs = 0;
    // i + 1 < count keeps GetPin(i + 1) in range. Only names containing "_p[" count as pairs, so
    // clock pairs such as CLK0_M2C_p, which end in _p without a bracket, are left out.
    for (int i = 0; i + 1 < card.GetPinCount(); ++i) {
        const TPin* p = card.GetPin(i);
        if (!p || p->GetName().find("_p[") == std::string::npos)
            continue;
        const TPin* n = card.GetPin(i + 1);
        ASSERT_NE(n, nullptr) << p->GetName();
        std::string expected = p->GetName();
        // Swaps the first "_p[" for "_n[": "LA_p[0]" becomes "LA_n[0]", which must be the next
        // position's name.
        expected.replace(expected.find("_p["), 3, "_n[");
        EXPECT_EQ(n->GetName(), expected);
        ++pairs;
    }
    // 34 LA pairs (0 to 33), 24 HA pairs and 22 HB pairs, 80 in all.
    EXPECT_EQ(pairs, 34 + 24 + 22);
    // Pins per connector row A to K (no row I), 40 positions each.
    const int perRow[] = {0, 0, 12, 15, 24, 25, 24, 25, 24, 24};
    // Row r covers positions 40r + 1 to 40r + 40; for example, row index 2 (C) covers 81 to 120.
    for (int row = 0; row < 10; ++row) {
        int used = 0;
        for (int p = 1 + 40 * row; p <= 40 + 40 * row; ++p)
            used += card.GetPin(p - 1) != nullptr;
        // Indexing the string literal gives the row's letter for the message.
        EXPECT_EQ(used, perRow[row]) << "row " << "ABCDEFGHJK"[row];
    }
}

// The presence-detect standards change only the presence-detect pins, the
// differential flag only the strobes and clocks (and whether dqs_n exists).
TEST_F(KobrennUsbFmcSodimmCards, ModuleParametersChangeOnlyTheirPins)
{
    using ModuleMap = void (*)(TConnector*, uint8_t, uint8_t, uint8_t);
    // plain and differential are the codes expected on the reference build for ordinary pins and
    // for strobe and clock pins.
    const struct {
        const char* module;
        ModuleMap build;
        uint8_t plain, differential;
        const int* strobesN;
        // A stem is the name up to its first '['.
        std::set<std::string> presence;  // name stems
    } modules[] = {
        {"DDR2", BuildDdr2SodimmCard, 29, 15, kDdr2StrobesN, {"SDA", "SCL", "SA"}},
        {"DDR3", BuildDdr3SodimmCard, 27, 11, kDdr3StrobesN, {"SDA", "SCL", "SA", "EVENT_n"}},
        {"DDR3 lower case", BuildDdr3SodimmLowerCaseCard, 27, 11, kDdr3StrobesN, {"SDA", "SCL", "SA", "EVENT_n"}},
    };
    for (const auto& m : modules) {
        SCOPED_TRACE(m.module);
        TConnector reference("", "", CONNECTOR_NONE), standards("", "", CONNECTOR_NONE),
            singleEnded("", "", CONNECTOR_NONE);
        // Three builds, each differing from the reference in one parameter. standards keeps the
        // flag but passes two different presence standards. singleEnded keeps the standards but
        // clears the differential flag.
        m.build(&reference, 1, IO_STD_1V5, IO_STD_1V5);
        m.build(&standards, 1, IO_STD_1V8, IO_STD_3V3_LVTTL);
        m.build(&singleEnded, 0, IO_STD_1V5, IO_STD_1V5);
        // The eight dqs_n positions of this module.
        const std::set<int> strobesN(m.strobesN, m.strobesN + 8);
        for (int i = 0; i < reference.GetPinCount(); ++i) {
            const TPin* r = reference.GetPin(i);
            const TPin* s = standards.GetPin(i);
            const TPin* e = singleEnded.GetPin(i);
            // Changing standards must never add or remove a pin.
            ASSERT_EQ(r == nullptr, s == nullptr) << i + 1;
            // A single-ended pin is missing exactly where the reference has none or the position
            // is a dqs_n strobe; for example, DDR2 position 11.
            EXPECT_EQ(e == nullptr, r == nullptr || strobesN.count(i + 1) == 1) << i + 1;
            if (!r)
                continue;
            const std::string name = r->GetName();
            // "dq[4]" gives "dq". For "EVENT_n", find returns npos, so substr keeps the whole
            // name.
            const std::string stem = name.substr(0, name.find('['));
            EXPECT_EQ(s->GetName(), name);
            if (m.presence.count(stem)) {
                // In the standards build, SA pins take the third argument (IO_STD_3V3_LVTTL) and
                // SDA, SCL and EVENT_n take the second (IO_STD_1V8).
                EXPECT_EQ(s->GetIOStandard(), stem == "SA" ? IO_STD_3V3_LVTTL : IO_STD_1V8) << name;
                EXPECT_EQ(r->GetIOStandard(), IO_STD_1V5) << name;
            } else {
                EXPECT_EQ(s->GetIOStandard(), r->GetIOStandard()) << name;
                // Lower-casing lets the DDR3 upper-case stems match. For example, "DQS_n[0]" has
                // stem "DQS_n", which becomes "dqs_n" and expects the differential code, while
                // "dm" expects the plain code.
                const std::string lower = LowerCase(stem);
                const bool strobeOrClock = lower == "dqs" || lower == "dqs_n" || lower == "ck" || lower == "ck_n";
                EXPECT_EQ(r->GetIOStandard(), strobeOrClock ? m.differential : m.plain) << name;
            }
            // With the flag cleared, surviving strobes and clocks fall back to the plain code.
            // Presence pins keep the IO_STD_1V5 they were given.
            if (e) {
                EXPECT_EQ(e->GetName(), name);
                EXPECT_EQ(e->GetDirection(), r->GetDirection());
                EXPECT_EQ(e->GetIOStandard(), m.presence.count(stem) ? uint8_t(IO_STD_1V5) : m.plain) << name;
            }
        }
    }
}

// Both DDR3 namings place the same pins; only the memory names differ in case.
TEST_F(KobrennUsbFmcSodimmCards, Ddr3NamingsDifferOnlyInTheCaseOfTheMemoryNames)
{
    // The five names that the lower-case variant leaves in upper case.
    const std::set<std::string> presence = {"SA[0]", "SA[1]", "EVENT_n", "SDA", "SCL"};
    // Both flag values, so the missing dqs_n pins must match as well.
    for (uint8_t differential : {0, 1}) {
        TConnector upper("", "", CONNECTOR_NONE), lower("", "", CONNECTOR_NONE);
        // The two presence standards differ, so both namings must give each one to the same pins.
        BuildDdr3SodimmCard(&upper, differential, IO_STD_1V8, IO_STD_1V5);
        BuildDdr3SodimmLowerCaseCard(&lower, differential, IO_STD_1V8, IO_STD_1V5);
        ASSERT_EQ(upper.GetPinCount(), lower.GetPinCount());
        int kept = 0;
        for (int i = 0; i < upper.GetPinCount(); ++i) {
            const TPin* u = upper.GetPin(i);
            const TPin* l = lower.GetPin(i);
            ASSERT_EQ(u == nullptr, l == nullptr) << i + 1;
            if (!u)
                continue;
            const bool isPresence = presence.count(u->GetName()) == 1;
            kept += isPresence;
            // The whole name is lower-cased: "DQ[0]" must appear as "dq[0]", while "SA[0]" stays
            // as it is.
            EXPECT_EQ(l->GetName(), isPresence ? u->GetName() : LowerCase(u->GetName())) << i + 1;
            EXPECT_EQ(l->GetDirection(), u->GetDirection());
            EXPECT_EQ(l->GetIOStandard(), u->GetIOStandard());
            EXPECT_EQ(l->GetI2CFlag(), u->GetI2CFlag());
            EXPECT_EQ(l->GetClock(), u->GetClock());
        }
        // Exactly five presence pins exist at either flag value.
        EXPECT_EQ(kept, 5);
    }
}

// Each card fills its own master connector exactly, as the attach steps map it.
TEST_F(KobrennUsbFmcSodimmCards, CardsMapOntoTheirMastersWithThePrefix)
{
    // Each entry names some positions to check after merging, with the name each must then carry
    // on the master.
    const struct {
        const char* card;
        std::function<void(TDaughterBoard&)> build;
        int positions;
        std::vector<std::pair<int, const char*>> merged;
    } cases[] = {
        {"HDMI", ByCardId(DAUGHTER_HDMI, MAINBOARD_BRUNIQA), 180, {{131, "mem_HDMI_SDA"}}},
        {"FMC HPC default", ByCardId(DAUGHTER_FMC_HPC_DEFAULT, MAINBOARD_GILVARRA), 400, {{246, "mem_LA_p[0]"}}},
        {"DDR2", [](TDaughterBoard& d) { d.BuildDdr2Sodimm(1, 3, 3); }, 200, {{5, "mem_dq[0]"}, {195, "mem_SDA"}}},
        {"DDR3 lower case", [](TDaughterBoard& d) { d.BuildDdr3SodimmLowerCase(1, 0, 0); }, 204,
         {{5, "mem_dq[0]"}, {10, "mem_dqs_n[0]"}, {198, "mem_EVENT_n"}, {197, "mem_SA[0]"}, {202, "mem_SCL"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        TDaughterBoard card;
        c.build(card);
        // A master with a placeholder at every position, located at L1 to Ln, of the card's own
        // connector type. The unique_ptr owns it, and positions must equal the card's count.
        std::unique_ptr<TConnector> master(NewMaster("M", card.GetType(), c.positions, 1));
        // Merges the card into the master, putting "mem_" before each card pin name, and must
        // report success.
        ASSERT_TRUE(card.UpdateMasterConnector(master.get(), "mem_"));
        // The master's active count must then equal the card's, so every card pin has landed.
        EXPECT_EQ(master->GetActivePinCount(), card.GetActivePinCount());
        for (const auto& [position, name] : c.merged) {
            // The name is the prefix plus the card's name at the same position, and the location
            // stays the master's own. For example, 131 becomes "mem_HDMI_SDA" at "L131", while the
            // card pin's location is empty.
            EXPECT_EQ(master->GetPin(position - 1)->GetName(), name);
            EXPECT_EQ(master->GetPin(position - 1)->GetLocation(), "L" + std::to_string(position));
        }
    }
}
