/*
 * Checks the pin tables that the HSMC card builders and TDaughterBoard::Build produce. Each
 * CardCase row pairs a builder with its expected slot count, active pin count, empty runs, sample
 * names and directions, and per-position IO standards. Builders are called with parameter values
 * that no fixed standard of these cards uses, so one test can walk every row and every position.
 * Further tests compare BuildHsmcDefaultCard's naming on several main boards against a generic
 * build, and check its upper-casing option and the debug card's board-specific input at 96. The
 * last test builds cards through TDaughterBoard and maps two of them onto a Kobrenn master
 * connector, with assertion throwing switched on while it runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "generator/cards/CardMaps.h"
#include "generator/core/DaughterBoard.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Text.h"

namespace {
// Short aliases of the direction constants, compared with GetDirection in the sample rows.
constexpr uint8_t kIn = PIN_DIR_INPUT;
constexpr uint8_t kOut = PIN_DIR_OUTPUT;
constexpr uint8_t kInout = PIN_DIR_INOUT;

// The parameters the cases build with: values no fixed standard of these
// cards has, so a pin that takes the wrong one shows.
constexpr uint8_t kPair = 3;   // i2cIoStd
constexpr uint8_t kXcvr = 33;  // xcvrIoStd
constexpr uint8_t kIo = 37;    // ioStd of the default cards

// One expected pin at a 1-based position, the numbering the rows use; ExpectSamples subtracts one
// before calling GetPin.
struct Sample {
    int position;
    const char* name;  // nullptr: the position is empty
    uint8_t direction = 0;  // 0: the name alone is checked
};

// The expected IO standard of every filled position of a card: `usual`, unless some list in
// `others` names the position.
struct Standards {
    uint8_t usual;
    std::vector<std::pair<std::vector<int>, uint8_t>> others;  // positions and their standard

    // Linear search in list order, so if a position appears in two lists the first list wins.
    // Example: Wolvari's {IO_STD_2V5, {{33, 34}, kPair}} gives At(33) = kPair and At(40) =
    // IO_STD_2V5.
    uint8_t At(int position) const
    {
        for (const auto& [positions, standard] : others) {
            for (int p : positions) {
                if (p == position)
                    return standard;
            }
        }
        return usual;
    }
};

// One builder and what the card it builds must look like; the test walks the whole table.
struct CardCase {
    const char* card;
    // A lambda that binds the builder's other arguments, so every row can be called with just the
    // connector.
    std::function<void(TConnector*)> build;
    // Expected GetPinCount: every slot, empty ones included.
    int positions;
    // Expected GetActivePinCount.
    int pins;
    std::vector<std::pair<int, int>> emptyRuns;  // first and last position of runs without a signal
    std::vector<Sample> samples;
    Standards standards;
    // Left empty by every row except Ulsprin, so all other cards must have the flag clear at every
    // position.
    std::set<int> i2c = {};  // positions with the I2C flag
};

// Inclusive arithmetic sequence. Every(1, 29, 4) gives 1, 5, 9, …, 29 (eight values). If first >
// last the result is empty. The step must be positive, or the loop never ends.
std::vector<int> Every(int first, int last, int step)
{
    std::vector<int> v;
    for (int p = first; p <= last; p += step)
        v.push_back(p);
    return v;
}

// Appends b after a, keeping order and any duplicates. `a` is taken by value, so the caller's
// vector is left as it was.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The I2C pair positions that take the i2cIoStd argument (kPair) in the Wolvari, Birrock HSMC,
// DVI, Ulsprin and NET rows.
const std::vector<int> kPairPositions = {33, 34};

// Samples without a direction check only the name.
void ExpectSamples(const TConnector& card, const std::vector<Sample>& samples)
{
    for (const Sample& s : samples) {
        // Rows use 1-based positions, while GetPin takes a 0-based index.
        const TPin* pin = card.GetPin(s.position - 1);
        // A null name means the slot must be empty. EXPECT lets the remaining samples still run.
        if (!s.name) {
            EXPECT_EQ(pin, nullptr) << s.position;
            continue;
        }
        // ASSERT here returns from ExpectSamples, skipping the remaining samples, because the
        // lines below dereference pin.
        ASSERT_NE(pin, nullptr) << s.position;
        EXPECT_EQ(pin->GetName(), s.name) << s.position;
        if (s.direction) {
            EXPECT_EQ(pin->GetDirection(), s.direction) << s.position;
        }
    }
}

// The table is built once, on first call, into a function-local static and returned by const
// reference.
const std::vector<CardCase>& Cases()
{
    // Each row gives: label, builder, slot count, active pins, inclusive empty runs, samples,
    // standards, and optionally I2C positions. In the HSMC LVDS default row, Join(Every(1, 29, 4),
    // Every(2, 30, 4)) is 1, 5, …, 29 followed by 2, 6, …, 30, sixteen positions at kXcvr. Every
    // other filled position there is at kIo unless the LVDS lists name it. The Kobrenn loopback
    // row has 180 slots, with 161 to 180 empty.
    static const std::vector<CardCase> cases = {
        {"Wolvari", [](TConnector* c) { BuildWolvariCard(c, kPair); }, 160, 84, {{1, 32}, {35, 38}},
         {{33, "SDA", kInout}, {34, "SCL", kOut}, {39, "CLKOUT0", kOut}, {40, "CLKIN1", kIn},
          {41, "ADA_D[13]", kIn}, {80, "ADB_D[0]", kIn}, {85, "ADA_OE", kOut}, {92, "AD_SCLK", kInout},
          {95, "FPGA_CLK_A_P", kInout}, {101, "DA[13]", kOut}, {140, "DB[0]", kOut}, {152, "J1_152", kInout},
          {158, "ADB_DCO", kIn}, {159, nullptr}, {160, nullptr}},
         {IO_STD_2V5, {{kPairPositions, kPair}}}},
        {"Birrock HSMC", [](TConnector* c) { BuildBirrockHsmcCard(c, kPair); }, 160, 71,
         {{1, 32}, {35, 46}, {101, 106}},
         {{33, "ADA_SDA", kInout}, {34, "ADA_SCL", kOut}, {47, "DAC_DA[0]", kOut}, {86, "DAC_DB[13]", kOut},
          {91, "DAC_MODE", kOut}, {92, nullptr}, {96, "OSC_SMA_ADC4", kIn}, {107, nullptr},
          {108, "ADC_OEB_A", kOut}, {113, "ADC_DB[13]", kIn}, {152, "ADC_DA[0]", kIn}, {157, "ADC_CLK_A", kOut},
          {158, "ADC_OTR_A", kIn}},
         {IO_STD_2V5, {{kPairPositions, kPair}}}},
        {"DVI", [](TConnector* c) { BuildDviCard(c, kPair); }, 160, 77, {{1, 32}, {35, 40}},
         {{33, "DVI_HSMC_SDA", kInout}, {34, "DVI_HSMC_SCL", kOut}, {41, "DVI_RX_D[0]", kIn},
          {42, "DVI_RX_D[14]", kIn}, {83, "DVI_RX_DDCSDA", kInout}, {91, nullptr}, {92, "DVI_TX_D[17]", kOut},
          {96, "DVI_RX_CLK", kIn}, {116, "DVI_TX_D[23]", kOut}, {151, "DVI_TX_DDCSDA", kInout},
          {155, "DVI_TX_CLK", kOut}, {156, nullptr}, {157, "DVI_TX_DDCSCL", kInout}},
         {IO_STD_2V5, {{kPairPositions, kPair}}}},
        {"Ulsprin", [](TConnector* c) { BuildUlsprinCard(c, kPair); }, 160, 84, {{1, 32}, {35, 38}},
         {{33, "HC_I2C_SDAT", kInout}, {34, "HC_I2C_SCLK", kOut}, {40, "HC_AUD_ADCDAT", kIn},
          {41, "HC_ID_I2CSCL", kOut}, {42, "HC_ID_I2CDAT", kInout}, {56, "HC_TD_D[0]", kIn},
          {80, "HC_TD_RESET", kOut}, {98, "HC_TD_27MHZ", kIn}, {115, "HC_UART_RXD", kIn},
          {143, "HC_ADC_CS_n", kOut}, {156, "HC_ADC_PENIRQ_n", kIn}, {158, "HC_TX_CLK", kIn}},
         {IO_STD_2V5, {{kPairPositions, kPair}}}, {33, 34, 41, 42}},
        {"NET", [](TConnector* c) { BuildNetCard(c, kPair); }, 160, 74, {{1, 32}, {35, 41}, {143, 145}},
         {{33, "NET_HSMC_SDA", kInout}, {34, "NET_HSMC_SCL", kOut}, {42, "NET1_S_RX_P", kIn},
          {48, "NET1_S_TX_P", kOut}, {54, nullptr}, {89, "NET1_MDIO", kInout}, {96, "NET0_S_CLKP", kIn},
          {133, "NET0_MDIO", kInout}, {146, "NET0_RESETN", kOut}, {150, nullptr}, {155, "NET0_S_TX_P", kOut},
          {158, "NET1_S_CLKN", kIn}},
         {IO_STD_2V5, {{kPairPositions, kPair}}}},
        {"SFP", [](TConnector* c) { BuildSfpCard(c, kXcvr); }, 160, 83, {{1, 12}, {31, 38}, {91, 94}},
         {{13, "XCVR_TX4p", kOut}, {14, "XCVR_RX4p", kIn}, {17, "SFP_TD_XCVRp[3]", kOut},
          {30, "SFP_RD_XCVRp[0]", kIn}, {39, "CLK_IN", kOut}, {40, "CLK1", kIn}, {41, "SEL[0]", kInout},
          {89, "SFP_TD_LVDSp[4]", kOut}, {96, "SFP_CLKp[1]", kIn}, {144, "SFP_RD_LVDSp[7]", kIn},
          {156, "SFP_CLKp[2]", kIn}, {158, nullptr}, {159, nullptr}, {160, "SFP_PSNTn", kIn}},
         {IO_STD_2V5,
          {{{13, 14, 17, 18, 21, 22, 25, 26, 29, 30}, kXcvr},
           {{89, 90, 96, 113, 114, 125, 126, 143, 144, 156}, IO_STD_LVDS}}}},
        {"HSMC LVDS default", [](TConnector* c) { BuildHsmcLvdsDefaultCard(c, 0, kXcvr, IO_STD_LVDS, kIo); }, 160,
         62, {{3, 4}, {31, 32}, {35, 38}, {45, 46}, {49, 52}, {97, 100}, {151, 154}, {157, 160}},
         {{1, "TX_p[7]", kOut}, {2, "RX_p[7]", kIn}, {30, "RX_p[0]", kIn}, {33, "SDA", kInout},
          {39, "CLKOUT0", kOut}, {44, "D[3]", kInout}, {47, "TX_D_p[0]", kOut}, {48, "RX_D_p[0]", kIn},
          {95, "CLKOUT_p1", kOut}, {101, "TX_D_p[8]", kOut}, {149, "TX_D_p[16]", kOut},
          {150, "RX_D_p[16]", kIn}, {156, "CLKIN_p2", kIn}},
         {kIo,
          {{Join(Every(1, 29, 4), Every(2, 30, 4)), kXcvr},
           {Join(Join(Every(47, 89, 6), Every(48, 90, 6)), Join(Every(101, 149, 6), Every(102, 150, 6))),
            IO_STD_LVDS},
           {{95, 96, 155, 156}, IO_STD_LVDS}}}},
        {"HSMC LVDS default, paired", [](TConnector* c) { BuildHsmcLvdsDefaultCard(c, 1, kXcvr, IO_STD_LVDS, kIo); },
         160, 100, {{3, 4}, {35, 38}, {45, 46}, {51, 52}, {99, 100}, {153, 154}, {159, 160}},
         {{1, "GXB_TX_p[7]", kOut}, {30, "GXB_RX_p[0]", kIn}, {39, "OUT0", kOut}, {40, "CLKIN0", kIn},
          {47, "TX_p[0]", kInout}, {50, "RX_n[0]", kInout}, {95, "OUT_p1", kOut}, {97, "OUT_n1", kOut},
          {98, "CLKIN_n1", kIn}, {101, "TX_p[8]", kInout}, {152, "RX_n[16]", kInout}, {155, "CLKOUT_p2", kOut},
          {157, "CLKOUT_n2", kOut}},
         {kIo, {{Join(Every(1, 29, 4), Every(2, 30, 4)), kXcvr}}}},
        {"HSMC default", [](TConnector* c) { BuildHsmcDefaultCard(c, MAINBOARD_TRESSOLIN, 0, kXcvr, kIo, 0, 0); },
         160, 117, {{35, 38}, {45, 46}, {51, 52}, {93, 94}, {99, 100}, {105, 106}, {153, 154}, {159, 159}},
         {{1, "TX_p[7]", kOut}, {2, "RX_p[7]", kIn}, {3, "TX_n[7]", kOut}, {32, "RX_n[0]", kIn},
          {33, "SDA", kInout}, {34, "SCL", kOut}, {39, "CLKOUT0", kOut}, {40, "CLKIN0", kIn},
          {47, "TX_D_p[0]", kInout}, {92, "RX_D_n[7]", kInout}, {101, "TX_D_p[8]", kInout},
          {152, "RX_D_n[16]", kInout}, {95, "CLKOUT_p1", kOut}, {98, "CLKIN_n1", kIn}, {157, "CLKOUT_n2", kOut},
          {158, "CLKIN_n2", kIn}, {160, "PRSNT_n", kIn}},
         {kIo, {{Every(1, 32, 1), kXcvr}}}},
        {"HSMC loopback", [](TConnector* c) { BuildHsmcLoopbackCard(c, 0, kXcvr); }, 160, 83,
         {{1, 38}, {45, 46}, {51, 52}, {99, 100}, {153, 154}, {159, 159}},
         {{39, "L_CLK0", kInout}, {40, "R_CLK0", kInout}, {41, "L_D[0]", kInout}, {44, "R_D[1]", kInout},
          {47, "L_D_P[0]", kInout}, {50, "R_D_N[0]", kInout}, {149, "L_D_P[16]", kInout},
          {96, "R_CLK_P1", kInout}, {158, "R_CLK_N2", kInout}, {160, "PSNTn", kIn}},
         {IO_STD_2V5, {}}},
        {"HSMC loopback with transceivers", [](TConnector* c) { BuildHsmcLoopbackCard(c, 1, kXcvr); }, 160, 99,
         {{3, 4}, {31, 38}},
         {{1, "L_P[7]", kOut}, {2, "R_P[7]", kIn}, {29, "L_P[0]", kOut}, {30, "R_P[0]", kIn},
          {39, "L_CLK0", kInout}, {160, "PSNTn", kIn}},
         {IO_STD_2V5, {{Join(Every(1, 29, 4), Every(2, 30, 4)), kXcvr}}}},
        {"HSMC debug", [](TConnector* c) { BuildHsmcDebugCard(c, MAINBOARD_TRESSOLIN); }, 160, 81,
         {{1, 38}, {93, 94}, {97, 100}, {153, 154}, {159, 159}},
         {{39, "HSM_CLKCOUT0", kInout}, {40, "HSM_CLKIN0", kInout}, {41, "HSM_D[0]", kInout},
          {47, "HSM_D[4]", kInout}, {92, "HSM_D[35]", kInout}, {95, "HSM_D[36]", kInout},
          {96, "HSM_D[37]", kInout}, {101, "HSM_D_LED[40]", kInout}, {158, "HSM_D_LED[79]", kInout},
          {160, "HSM_PSNTn", kIn}},
         {IO_STD_2V5, {}}},
        // The DVI card's signals, all at 2.5 V, over the Kobrenn connector.
        {"Kobrenn loopback", [](TConnector* c) { BuildKobrennLoopbackCard(c); }, 180, 77,
         {{1, 32}, {35, 40}, {161, 180}},
         {{33, "DVI_HSMC_SDA", kInout}, {34, "DVI_HSMC_SCL", kOut}, {62, "DVI_RX_D[8]", kIn},
          {145, "DVI_TX_D[0]", kOut}, {157, "DVI_TX_DDCSCL", kInout}},
         {IO_STD_2V5, {}}},
    };
    return cases;
}

// Walks every row of Cases and every position of the card it builds.
TEST(HsmcCards, PositionsPinsSignalsAndStandards)
{
    for (const CardCase& c : Cases()) {
        // Labels every failure in this iteration with the card's name.
        SCOPED_TRACE(c.card);
        // A fresh, unnamed connector for each row, so no row sees pins left by another.
        TConnector card("", "", CONNECTOR_NONE);
        c.build(&card);
        // A failed ASSERT ends the whole test and skips later rows, because the position loop
        // below trusts this count.
        ASSERT_EQ(card.GetPinCount(), c.positions);
        EXPECT_EQ(card.GetActivePinCount(), c.pins);
        // Runs are inclusive at both ends and 1-based, hence GetPin(p - 1).
        for (const auto& [first, last] : c.emptyRuns) {
            for (int p = first; p <= last; ++p)
                EXPECT_EQ(card.GetPin(p - 1), nullptr) << "position " << p;
        }
        // Empty slots are skipped. Each filled slot must report its 1-based position as its pin
        // index, even though GetPin takes the 0-based one.
        for (int p = 1; p <= c.positions; ++p) {
            const TPin* pin = card.GetPin(p - 1);
            if (!pin)
                continue;
            EXPECT_EQ(pin->GetPinIndex(), p);
            // The expected standard comes from Standards::At, so positions not listed in `others`
            // must carry `usual`.
            EXPECT_EQ(pin->GetIOStandard(), c.standards.At(p)) << "position " << p;
            // The flag must be 1 exactly on the positions in `i2c` and 0 everywhere else.
            EXPECT_EQ(pin->GetI2CFlag(), c.i2c.count(p) ? 1 : 0) << "position " << p;
            EXPECT_EQ(pin->GetClock(), 0) << p;
            // A card built on its own has no location; locations such as L33 appear only after
            // UpdateMasterConnector, as in the last test.
            EXPECT_EQ(pin->GetLocation(), "") << p;
        }
        // Sample names and directions are checked after the per-position sweep.
        ExpectSamples(card, c.samples);
    }
}

// The default card's naming follows the main board; its position plan,
// directions and standards do not.
TEST(HsmcCards, DefaultCardNamingByMainBoard)
{
    // One naming per main board and port. `pins` is the expected active count. Samples carry no
    // direction, so only names are compared. Fennoral X1 without transceivers leaves 1 to 3 and
    // 160 empty and has 84 pins; with transceivers it has 100.
    const struct {
        const char* naming;
        uint8_t board;
        int port;
        uint8_t withXcvr;
        int pins;
        std::vector<Sample> samples;
    } namings[] = {
        {"generic, port 1", MAINBOARD_TRESSOLIN, 1, 0, 117, {{39, "CLKOUT0"}, {155, "CLKOUT_p2"}}},
        {"Fennoral X1", MAINBOARD_FENNORAL_X1, 0, 0, 84,
         {{1, nullptr}, {2, nullptr}, {3, nullptr}, {39, "OUT0"}, {47, "TX_p[0]"}, {50, "RX_n[0]"},
          {95, "OUT_p1"}, {96, "CLKIN_p1"}, {97, "OUT_n1"}, {155, "CLKOUT_p2"}, {160, nullptr}}},
        {"Fennoral X1 with transceivers", MAINBOARD_FENNORAL_X1, 0, 1, 100,
         {{1, "GXB_TX_p[7]"}, {3, nullptr}, {30, "GXB_RX_p[0]"}, {160, nullptr}}},
        {"Gilvarra", MAINBOARD_GILVARRA, 0, 0, 117,
         {{3, "TX_n[7]"}, {39, "OUT0"}, {95, "OUT_p1"}, {97, "OUT_n1"}, {155, "CLKOUT_p2"}, {157, "CLKOUT_n2"},
          {47, "TX_D_p[0]"}}},
        {"Gilvarra, port 1", MAINBOARD_GILVARRA, 1, 0, 117, {{39, "OUT0"}, {155, "OUT_p2"}, {157, "OUT_n2"}}},
        {"Uskoval", MAINBOARD_USKOVAL, 0, 0, 101,
         {{1, "GXB_TX_p[7]"}, {2, "GXB_RX_p[7]"}, {3, nullptr}, {4, nullptr}, {39, "CLKOUT0"}, {47, "TX_p[0]"},
          {152, "RX_n[16]"}, {95, "CLKOUT_p1"}, {160, "PRSNT_n"}}},
        {"Ilvenor", MAINBOARD_ILVENOR, 0, 0, 101, {{1, "GXB_TX_p[7]"}, {49, "TX_n[0]"}}},
        {"Yarnolt", MAINBOARD_YARNOLT, 0, 0, 117, {{33, "I2C_SDAT"}, {34, "I2C_SCLK"}, {3, "TX_n[7]"}}},
        {"Penvarra", MAINBOARD_PENVARRA, 0, 0, 101,
         {{39, "CLK_OUT0"}, {40, "CLK_IN0"}, {95, "CLKOUT_p[1]"}, {96, "CLKIN_p[1]"}, {97, "CLKOUT_n[1]"},
          {98, "CLKIN_n[1]"}, {155, "CLKOUT_p[2]"}, {158, "CLKIN_n[2]"}, {1, "GXB_TX_p[7]"}, {48, "RX_p[0]"}}},
        {"Ralvesk", MAINBOARD_RALVESK, 0, 0, 101,
         {{39, "CLKOUT0"}, {40, "CLKIN0"}, {95, "CLKOUT_p[1]"}, {156, "CLKIN_p[2]"}, {1, "GXB_TX_p[7]"}}},
    };
    // Reference build on Tressolin, port 0, without transceivers. Every other naming must match
    // its directions and standards position by position.
    TConnector generic("", "", CONNECTOR_NONE);
    BuildHsmcDefaultCard(&generic, MAINBOARD_TRESSOLIN, 0, kXcvr, kIo, 0, 0);
    for (const auto& n : namings) {
        SCOPED_TRACE(n.naming);
        TConnector card("", "", CONNECTOR_NONE);
        // Same kXcvr and kIo as the reference, so the standards can be compared directly.
        BuildHsmcDefaultCard(&card, n.board, n.port, kXcvr, kIo, n.withXcvr, 0);
        ASSERT_EQ(card.GetPinCount(), 160);
        EXPECT_EQ(card.GetActivePinCount(), n.pins);
        ExpectSamples(card, n.samples);
        // Loops over 0-based indices; failure messages add one to show the position.
        for (int i = 0; i < 160; ++i) {
            const TPin* pin = card.GetPin(i);
            const TPin* reference = generic.GetPin(i);
            // Slots a board leaves empty are skipped. A slot the board fills must also be filled
            // in the reference, hence the ASSERT before it is dereferenced.
            if (!pin)
                continue;
            ASSERT_NE(reference, nullptr) << "position " << i + 1 << " is empty in the generic naming";
            EXPECT_EQ(pin->GetDirection(), reference->GetDirection()) << i + 1;
            EXPECT_EQ(pin->GetIOStandard(), reference->GetIOStandard()) << i + 1;
        }
    }
    // Only the Gilvarra's naming depends on the port.
    TConnector port0("", "", CONNECTOR_NONE), port1("", "", CONNECTOR_NONE);
    // Penvarra stands for a board whose naming ignores the port: ports 0 and 1 must give the same
    // empty slots and the same names.
    BuildHsmcDefaultCard(&port0, MAINBOARD_PENVARRA, 0, kXcvr, kIo, 0, 0);
    BuildHsmcDefaultCard(&port1, MAINBOARD_PENVARRA, 1, kXcvr, kIo, 0, 0);
    for (int i = 0; i < 160; ++i) {
        // Emptiness must agree before port1's pin is dereferenced below.
        ASSERT_EQ(port0.GetPin(i) == nullptr, port1.GetPin(i) == nullptr);
        if (port0.GetPin(i)) {
            EXPECT_EQ(port0.GetPin(i)->GetName(), port1.GetPin(i)->GetName());
        }
    }
}

TEST(HsmcCards, DefaultCardUpperCasesEveryName)
{
    // The two builds differ only in the last argument, 0 for names as given and 1 for upper case.
    TConnector asIs("", "", CONNECTOR_NONE), upper("", "", CONNECTOR_NONE);
    BuildHsmcDefaultCard(&asIs, MAINBOARD_PENVARRA, 0, kXcvr, kIo, 0, 0);
    BuildHsmcDefaultCard(&upper, MAINBOARD_PENVARRA, 0, kXcvr, kIo, 0, 1);
    ASSERT_EQ(upper.GetPinCount(), 160);
    // Same count as the Penvarra row of the naming test (101); upper-casing changes names only.
    EXPECT_EQ(upper.GetActivePinCount(), 101);
    for (int i = 0; i < 160; ++i) {
        ASSERT_EQ(asIs.GetPin(i) == nullptr, upper.GetPin(i) == nullptr);
        if (asIs.GetPin(i)) {
            // Each name must equal UpperCase of the same slot's name in the other build, so the
            // set of filled slots is unchanged too.
            EXPECT_EQ(upper.GetPin(i)->GetName(), UpperCase(asIs.GetPin(i)->GetName()));
        }
    }
    // Indices are 0-based: 38 is position 39, 94 is 95, 159 is 160 and 46 is 47. Penvarra's
    // CLKOUT_p[1] at 95 becomes CLKOUT_P[1]; CLK_OUT0 is already upper case and stays as it is.
    EXPECT_EQ(upper.GetPin(38)->GetName(), "CLK_OUT0");
    EXPECT_EQ(upper.GetPin(94)->GetName(), "CLKOUT_P[1]");
    EXPECT_EQ(upper.GetPin(159)->GetName(), "PRSNT_N");
    EXPECT_EQ(upper.GetPin(46)->GetName(), "TX_P[0]");
}

TEST(HsmcCards, DebugCardHasAnInputAt96OnTheFennoralX1AndTheGilvarra)
{
    // On Tressolin the debug row has HSM_D[37] as an inout at 96; on these two boards that slot
    // must be an input with another name.
    for (uint8_t board : {MAINBOARD_FENNORAL_X1, MAINBOARD_GILVARRA}) {
        TConnector card("", "", CONNECTOR_NONE);
        BuildHsmcDebugCard(&card, board);
        // The count is the same 81 as the Tressolin row, so only the slot's name and direction
        // change.
        EXPECT_EQ(card.GetActivePinCount(), 81);
        // Index 95 is position 96; 94 is position 95, which keeps its usual name.
        ASSERT_NE(card.GetPin(95), nullptr);
        EXPECT_EQ(card.GetPin(95)->GetName(), "HSM_D_IN[37]");
        EXPECT_EQ(card.GetPin(95)->GetDirection(), PIN_DIR_INPUT);
        EXPECT_EQ(card.GetPin(94)->GetName(), "HSM_D[36]");
    }
}

// What TDaughterBoard::Build passes these maps on a few main boards, and the
// cards on the masters they may be mapped onto.
TEST(HsmcCards, BuiltThroughTheDaughterBoard)
{
    ScopedDialogScript dialogs;
    // Failing assertions in the code under test throw for the length of this test; the last line
    // turns this off again.
    SetAssertionThrows(true);
    // One build per row: card type, main board, expected active pins, and one 1-based position
    // with its expected name and standard. Penvarra rows show that DAUGHTER_HSMC_DEFAULT gives
    // PRSNT_N at 160 while DAUGHTER_HSMC_DEFAULT_XCVR gives PRSNT_n. Standards follow the card and
    // board, not the IO_STD_3V3_LVTTL passed to Build.
    const struct {
        uint8_t card;
        uint8_t board;
        int pins;
        int position;
        const char* name;
        uint8_t standard;
    } builds[] = {
        {DAUGHTER_HSMC_DEFAULT, MAINBOARD_TRESSOLIN, 117, 47, "TX_D_p[0]", IO_STD_2V5},
        {DAUGHTER_HSMC_DEFAULT, MAINBOARD_TRESSOLIN, 117, 1, "TX_p[7]", IO_STD_PCML_1V5},
        {DAUGHTER_HSMC_DEFAULT, MAINBOARD_PENVARRA, 101, 160, "PRSNT_N", IO_STD_2V5},
        {DAUGHTER_HSMC_DEFAULT_XCVR, MAINBOARD_PENVARRA, 101, 160, "PRSNT_n", IO_STD_2V5},
        {DAUGHTER_HSMC_DEFAULT, MAINBOARD_FENNORAL_X1, 84, 47, "TX_p[0]", IO_STD_2V5},
        {DAUGHTER_HSMC_DEFAULT_XCVR, MAINBOARD_FENNORAL_X1, 100, 1, "GXB_TX_p[7]", IO_STD_PCML_1V4},
        {DAUGHTER_HSMC_DEFAULT_3V3, MAINBOARD_HALVENOR, 117, 160, "PRSNT_N", IO_STD_3V3_LVTTL},
        {DAUGHTER_HSMC_DEFAULT_1V8, MAINBOARD_TRESSOLIN, 117, 33, "SDA", IO_STD_1V8},
        {DAUGHTER_HSMC_DEFAULT_1V5, MAINBOARD_TRESSOLIN, 117, 33, "SDA", IO_STD_1V5},
        {DAUGHTER_HSMC_DEFAULT_3V0, MAINBOARD_TRESSOLIN, 117, 33, "SDA", IO_STD_PCIX_3V0},
        {DAUGHTER_HSMC_DEFAULT_3V3_XCVR, MAINBOARD_RALVESK, 101, 39, "CLKOUT0", IO_STD_3V3_LVTTL},
        {DAUGHTER_HSMC_DEFAULT_3V0_XCVR, MAINBOARD_TRESSOLIN, 117, 160, "PRSNT_n", IO_STD_PCIX_3V0},
        {DAUGHTER_HSMC_DEFAULT_1V8_XCVR, MAINBOARD_USKOVAL, 101, 2, "GXB_RX_p[7]", IO_STD_PCML_1V4},
        {DAUGHTER_HSMC_DEFAULT_1V5_XCVR, MAINBOARD_TRESSOLIN, 117, 41, "D[0]", IO_STD_1V5},
        {DAUGHTER_HSMC_LVDS_DEFAULT, MAINBOARD_TRESSOLIN, 62, 47, "TX_D_p[0]", IO_STD_LVDS},
        {DAUGHTER_HSMC_LVDS_DEFAULT, MAINBOARD_USKOVAL, 100, 39, "OUT0", IO_STD_2V5},
        {DAUGHTER_DVI, MAINBOARD_FENNORAL_X1, 77, 33, "DVI_HSMC_SDA", IO_STD_1V8},
        {DAUGHTER_NET, MAINBOARD_TRESSOLIN, 74, 34, "NET_HSMC_SCL", IO_STD_2V5},
        {DAUGHTER_WOLVARI, MAINBOARD_FENNORAL_X1, 84, 34, "SCL", IO_STD_1V8},
        {DAUGHTER_BIRROCK_HSMC, MAINBOARD_TRESSOLIN, 71, 33, "ADA_SDA", IO_STD_2V5},
        {DAUGHTER_ULSPRIN, MAINBOARD_TRESSOLIN, 84, 41, "HC_ID_I2CSCL", IO_STD_2V5},
        {DAUGHTER_SFP, MAINBOARD_FENNORAL_X1, 83, 13, "XCVR_TX4p", IO_STD_PCML_1V4},
        {DAUGHTER_SFP, MAINBOARD_TRESSOLIN, 83, 13, "XCVR_TX4p", IO_STD_PCML_1V5},
        {DAUGHTER_HSMC_LOOPBACK, MAINBOARD_TRESSOLIN, 83, 39, "L_CLK0", IO_STD_2V5},
        {DAUGHTER_HSMC_LOOPBACK_XCVR, MAINBOARD_FENNORAL_X2, 99, 1, "L_P[7]", IO_STD_PCML_1V4},
        {DAUGHTER_HSMC_DEBUG, MAINBOARD_GILVARRA, 81, 96, "HSM_D_IN[37]", IO_STD_2V5},
        {DAUGHTER_KOBRENN_LOOPBACK, MAINBOARD_TRESSOLIN, 77, 33, "DVI_HSMC_SDA", IO_STD_2V5},
    };
    for (const auto& b : builds) {
        // Casts to int, because a uint8_t streams as a character rather than a number.
        SCOPED_TRACE(testing::Message() << "card " << int(b.card) << " on board " << int(b.board));
        TDaughterBoard card;
        // The third and fourth arguments are the same for every row.
        ASSERT_TRUE(card.Build(b.card, b.board, 0, IO_STD_3V3_LVTTL));
        // Only the Kobrenn loopback card has the Kobrenn type and 180 slots; every other card here
        // is HSMC with 160.
        EXPECT_EQ(card.GetType(), b.card == DAUGHTER_KOBRENN_LOOPBACK ? CONNECTOR_KOBRENN : CONNECTOR_HSMC);
        EXPECT_EQ(card.GetPinCount(), b.card == DAUGHTER_KOBRENN_LOOPBACK ? 180 : 160);
        EXPECT_EQ(card.GetActivePinCount(), b.pins);
        const TPin* pin = card.GetPin(b.position - 1);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->GetName(), b.name);
        EXPECT_EQ(pin->GetIOStandard(), b.standard);
    }

    // The Kobrenn loopback card fills a Kobrenn master position by position;
    // an HSMC card goes through the Kobrenn-to-HSMC table and keeps its HSMC
    // position as its index.
    auto kobrennMaster = [] {
        // A master of 180 slot pins. The second TPin argument, L1 to L180, is read back below as
        // each slot's location.
        auto master = std::make_unique<TConnector>("K", "", CONNECTOR_KOBRENN);
        for (int p = 1; p <= 180; ++p)
            master->AddPin(new TPin("", "L" + std::to_string(p), PIN_DIR_SLOT, IO_STD_SLOT));
        master->SetMaster(1);
        // Each call returns a new master, so the NET mapping below starts from untouched slots.
        return master;
    };
    TDaughterBoard loopback;
    ASSERT_TRUE(loopback.Build(DAUGHTER_KOBRENN_LOOPBACK, MAINBOARD_TRESSOLIN, 0, IO_STD_3V3_LVTTL));
    auto master = kobrennMaster();
    // The prefix is prepended to each mapped name, as the next line expects.
    ASSERT_TRUE(loopback.UpdateMasterConnector(master.get(), "K_"));
    // Index 32 is position 33: the card's name with the prefix added, and the slot's own location
    // kept.
    EXPECT_EQ(master->GetPin(32)->GetName(), "K_DVI_HSMC_SDA");
    EXPECT_EQ(master->GetPin(32)->GetLocation(), "L33");
    // Position 180 lies in the card's empty run 161 to 180, so its slot is left with no direction.
    EXPECT_EQ(master->GetPin(179)->GetDirection(), PIN_DIR_NONE);

    TDaughterBoard net;
    ASSERT_TRUE(net.Build(DAUGHTER_NET, MAINBOARD_TRESSOLIN, 0, IO_STD_3V3_LVTTL));
    master = kobrennMaster();
    // An empty prefix leaves names unchanged, so the search below can look for the card's own
    // name.
    ASSERT_TRUE(net.UpdateMasterConnector(master.get(), ""));
    bool found = false;
    // The slot an HSMC pin lands in depends on the Kobrenn-to-HSMC table, so the whole master is
    // searched by name.
    for (int i = 0; i < master->GetPinCount(); ++i) {
        const TPin* pin = master->GetPin(i);
        if (pin && pin->GetName() == "NET_HSMC_SDA") {
            found = true;
            // The pin index stays 33, its HSMC position, while the location is that of the slot it
            // landed in.
            EXPECT_EQ(pin->GetPinIndex(), 33);
            EXPECT_EQ(pin->GetLocation(), "L" + std::to_string(i + 1));
        }
    }
    // Fails if the name was not mapped onto any slot.
    EXPECT_TRUE(found);
    SetAssertionThrows(false);
}
}  // namespace
