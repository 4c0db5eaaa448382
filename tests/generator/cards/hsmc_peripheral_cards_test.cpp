// Pin maps of the HSMC interface, video, camera, communication and PIO
// adaptor cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "generator/cards/CardMaps.h"
#include "generator/core/DaughterBoard.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"

namespace {
// Parameter values unlike any fixed standard of these cards, so that the
// table shows which positions take them.
constexpr uint8_t kXcvr = IO_STD_PCML_1V5;
// Cards built directly with this value must carry it at I2C positions 33 and 34, as listed in each
// row's `others`.
constexpr uint8_t kI2c = IO_STD_1V8;
constexpr uint8_t kIo = IO_STD_PCIX_3V0;

// One expected pin at a 1-based position. Its direction is always compared; PIN_DIR_NONE marks a
// line that is switched off.
struct Sample {
    int position;
    const char* name;
    uint8_t direction;
};

// One builder, its expected pin count, the standard of each filled position, some empty positions
// and named samples.
struct CardCase {
    const char* card;
    std::function<void(TConnector*)> build;
    // Must equal both GetActivePinCount and the number of filled slots.
    int pins;
    uint8_t standard;                                // of every pin not in `others`
    std::map<uint8_t, std::vector<int>> others;      // standard -> its positions
    std::vector<int> empty;                          // sample empty positions
    std::vector<Sample> samples;
};

// Inclusive range: Range(25, 32) gives the eight positions 25 to 32. It is empty when first >
// last.
std::vector<int> Range(int first, int last)
{
    std::vector<int> v;
    for (int p = first; p <= last; ++p)
        v.push_back(p);
    return v;
}

// The table is built once, on first call, into a function-local static and returned by const
// reference.
const std::vector<CardCase>& Cases()
{
    // Builders that take only the connector are passed directly; the others are wrapped in lambdas
    // binding the parameter values above. In the SDI row, positions 25 to 32 must be at kXcvr, 156
    // and 158 at LVDS, and every other filled position at 2.5 V. The PIO adaptor row uses kIo as
    // its common standard, so every pin there follows the argument.
    static const std::vector<CardCase> cases = {
        {"PIO adaptor", [](TConnector* c) { BuildPrellumHsmcCard(c, kIo, MAINBOARD_TRESSOLIN); }, 72, kIo, {},
         {1, 46, 51, 52, 93, 94, 99, 106, 153, 154, 159, 160},
         {{47, "GPIO1_35", PIN_DIR_INOUT}, {50, "GPIO1_29", PIN_DIR_INOUT}, {95, "GPIO1_18", PIN_DIR_INOUT},
          {96, "GPIO1_2", PIN_DIR_INOUT}, {98, "GPIO1_0", PIN_DIR_INOUT}, {107, "GPIO0_35", PIN_DIR_INOUT},
          {156, "GPIO0_2", PIN_DIR_INOUT}, {158, "GPIO0_0", PIN_DIR_INOUT}}},
        {"SDI", [](TConnector* c) { BuildSdiCard(c, kXcvr); }, 52, IO_STD_2V5,
         {{kXcvr, Range(25, 32)}, {IO_STD_LVDS, {156, 158}}}, {1, 24, 33, 34, 35, 38, 157, 159},
         {{25, "SDI_TX_P[2]", PIN_DIR_OUTPUT}, {29, "SDI_TX_P[1]", PIN_DIR_OUTPUT},
          {32, "SDI_EQOUT_N[1]", PIN_DIR_INPUT}, {53, "SDI_LED_RX_R[2]", PIN_DIR_OUTPUT},
          {89, "AES_CLK_S[2]", PIN_DIR_OUTPUT}, {91, "AES_CLK_PDTSn", PIN_DIR_OUTPUT},
          {144, "ODDEVEN", PIN_DIR_INPUT}, {156, "SDI_HSMC_CLK_P", PIN_DIR_INPUT},
          {160, "SDI_PSNTn", PIN_DIR_OUTPUT}}},
        {"SATA", [](TConnector* c) { BuildSataCard(c, kXcvr, kI2c); }, 85, IO_STD_2V5,
         {{kXcvr, Range(1, 32)}, {kI2c, {33, 34}}, {IO_STD_LVDS, {156, 158}}}, {35, 38, 40, 155, 157, 159},
         {{1, "SATA_HSM_TX_P[7]", PIN_DIR_OUTPUT}, {30, "SATA_HSM_RX_P[0]", PIN_DIR_INPUT},
          {32, "SATA_HSM_RX_N[0]", PIN_DIR_INPUT}, {33, "SATA_HSM_SDA", PIN_DIR_INOUT},
          {34, "SATA_HSM_SCL", PIN_DIR_OUTPUT}, {62, "SATA_USER_DIPSW[0]", PIN_DIR_INPUT},
          {98, "SAS_SIDEBAND[5]", PIN_DIR_INPUT}, {107, "SATA_TX_LED_R[4]", PIN_DIR_OUTPUT},
          {111, "SATA_TX_LED_R[3]", PIN_DIR_OUTPUT}, {119, "SATA_TX_LED_R[2]", PIN_DIR_OUTPUT},
          {133, "SATA_TX_LED_G[0]", PIN_DIR_OUTPUT}, {160, "SATA_HSM_PSNTn", PIN_DIR_INPUT}}},
        {"Gendrowe", [](TConnector* c) { BuildGendroweCard(c, kXcvr); }, 15, IO_STD_2V5,
         {{kXcvr, {17, 18, 21, 22, 25, 26, 29, 30}}, {IO_STD_LVDS, {95, 96, 155, 156}}},
         {1, 16, 19, 20, 31, 32, 33, 97, 98, 157, 158, 159},
         {{17, "TX_P[3]", PIN_DIR_OUTPUT}, {30, "RX_P[0]", PIN_DIR_INPUT}, {39, "CLKOUT0", PIN_DIR_OUTPUT},
          {155, "CLKOUT_P[2]", PIN_DIR_OUTPUT}, {156, "CLKIN_P[2]", PIN_DIR_INPUT},
          {160, "SFP_PSNTn", PIN_DIR_INPUT}}},
        {"Kettrisk", [](TConnector* c) { BuildKettriskCard(c, kI2c); }, 83, IO_STD_2V5, {{kI2c, {33, 34}}},
         {1, 32, 35, 38, 159, 160},
         {{41, "KETTRISK_SD_DAT[0]", PIN_DIR_INOUT}, {39, "KETTRISK_SD_DAT[1]", PIN_DIR_INOUT},
          {49, "HSPROTO_IO[40]", PIN_DIR_INOUT}, {152, "HSPROTO_IO[28]", PIN_DIR_INOUT},
          {50, "HSPROTO_IO[0]", PIN_DIR_INOUT}, {101, "MICTOR_D[0]", PIN_DIR_INOUT},
          {121, "MICTOR_D[13]", PIN_DIR_INOUT}, {102, "MICTOR_D[14]", PIN_DIR_INOUT},
          {132, "MICTOR_D[24]", PIN_DIR_INOUT}, {96, "EXT_CLK", PIN_DIR_INPUT}, {157, "TR_CLK", PIN_DIR_OUTPUT}}},
        {"Camera Link receiver", BuildCameraLinkReceiverCard, 82, IO_STD_2V5, {}, {1, 32, 33, 34, 159, 160},
         {{85, "RX_BASE[22]", PIN_DIR_INPUT}, {54, "RX_BASE[12]", PIN_DIR_INPUT}, {55, "RX_BASE[11]", PIN_DIR_INPUT},
          {39, "RX_BASE[0]", PIN_DIR_INPUT}, {68, "RXCC[4]", PIN_DIR_OUTPUT}, {83, "RX_BASE[24]", PIN_DIR_INPUT},
          {126, "RX_MEDIUM[0]", PIN_DIR_INPUT}, {155, "RX_MEDIUM[22]", PIN_DIR_INPUT},
          {157, "RX_MEDIUM[24]", PIN_DIR_INPUT}, {122, "RX2CC_EN", PIN_DIR_OUTPUT},
          {158, "RX_FULL27_HSMC", PIN_DIR_INPUT}}},
        {"HDMI TX", [](TConnector* c) { BuildHdmiTxCard(c, kI2c); }, 64, IO_STD_2V5, {{kI2c, {33, 34}}},
         {1, 32, 35, 41, 158, 159, 160},
         {{33, "HDMI_TX_SDA", PIN_DIR_INOUT}, {34, "HDMI_TX_SCL", PIN_DIR_OUTPUT}, {53, "TX_RD[11]", PIN_DIR_OUTPUT},
          {85, "TX_RD[0]", PIN_DIR_OUTPUT}, {54, "TX_INT_N", PIN_DIR_INPUT}, {137, "TX_BD[11]", PIN_DIR_OUTPUT},
          {138, "TX_BD[0]", PIN_DIR_OUTPUT}, {151, "TX_I2S[2]", PIN_DIR_OUTPUT}, {157, "TX_DCLK", PIN_DIR_OUTPUT}}},
        {"HDMI RX", [](TConnector* c) { BuildHdmiRxCard(c, kI2c); }, 67, IO_STD_2V5, {{kI2c, {33, 34}}},
         {1, 32, 35, 54, 157, 160},
         {{33, "HDMI_RX_SDA", PIN_DIR_INOUT}, {65, "RX_RD[11]", PIN_DIR_INPUT}, {103, "RX_RD[0]", PIN_DIR_INPUT},
          {74, "RX_I2S[0]", PIN_DIR_INPUT}, {80, "RX_I2S[3]", PIN_DIR_INPUT}, {120, "RX_BD[0]", PIN_DIR_INPUT},
          {144, "RX_BD[11]", PIN_DIR_INPUT}, {143, "RX0_DDC_SCL", PIN_DIR_INOUT},
          {62, "RX1_HPD_N", PIN_DIR_OUTPUT}, {156, "RX_PCLK", PIN_DIR_INPUT}}},
        {"Mistrell", BuildMistrellCard, 30, IO_STD_2V5, {{IO_STD_LVDS, {132, 138, 144, 150, 156}}},
         {1, 33, 134, 152, 158},
         {{66, "IMG_DIN[11]", PIN_DIR_INPUT}, {102, "IMG_DIN[6]", PIN_DIR_INPUT}, {54, "IMG_DIN[3]", PIN_DIR_INPUT},
          {126, "IMG_DIN[0]", PIN_DIR_INPUT}, {79, "DEMO2_I2C_SDA", PIN_DIR_INOUT},
          {132, "LVDS_DATA_p[0]", PIN_DIR_INPUT}, {150, "LVDS_DATA_p[1]", PIN_DIR_INPUT},
          {156, "CK_LVDS_CLK0_p", PIN_DIR_INPUT}}},
        {"Varnosk", BuildVarnoskCard, 48, IO_STD_2V5, {}, {1, 41, 43, 49, 53, 55, 57},
         {{60, "CAMERA_D[0]", PIN_DIR_INPUT}, {92, "CAMERA_D[11]", PIN_DIR_INPUT},
          {79, "CAMERA_RESET_N", PIN_DIR_OUTPUT}, {85, "CAMERA_SCLK", PIN_DIR_OUTPUT},
          {91, "CAMERA_SDATA", PIN_DIR_INOUT}, {115, "LCD_B[5]", PIN_DIR_OUTPUT}, {145, "LCD_B[0]", PIN_DIR_OUTPUT},
          {157, "LCD_NCLK", PIN_DIR_OUTPUT}}},
        {"Varnosk2", BuildVarnosk2Card, 54, IO_STD_2V5, {}, {1, 42, 158},
         {{41, "GSENSOR_INT1", PIN_DIR_INPUT}, {49, "GSENSOR_CS_n", PIN_DIR_INPUT},
          {57, "GSENSOR_SCL_SCLK", PIN_DIR_INPUT}, {85, "CAMERA_SCLK", PIN_DIR_OUTPUT}}},
        {"Nessaquin", BuildNessaquinCard, 69, IO_STD_2V5, {}, {1, 42, 158},
         {{41, "CAMERA_SCLK", PIN_DIR_INPUT}, {59, "CAMERA_RESET_n", PIN_DIR_OUTPUT},
          {102, "LCD_B[7]", PIN_DIR_OUTPUT}, {109, "LCD_B[0]", PIN_DIR_OUTPUT}, {145, "LCD_R[0]", PIN_DIR_OUTPUT},
          {150, "TOUCH_I2C_SDA", PIN_DIR_INOUT}, {157, "LCD_DCLK", PIN_DIR_OUTPUT}}},
        {"Fyllwort", [](TConnector* c) { BuildFyllwortCard(c, kI2c); }, 83, IO_STD_2V5, {{kI2c, {33, 34}}},
         {1, 32, 39, 40, 45, 46, 159, 160},
         {{34, "FYLLWORT_SCL", PIN_DIR_OUTPUT}, {35, "HSMC_TCK", PIN_DIR_INOUT}, {36, "HSMC_TMS", PIN_DIR_OUTPUT},
          {43, "GPIO_DATA[35]", PIN_DIR_INOUT}, {48, "GPIO_DATA[0]", PIN_DIR_INOUT},
          {95, "RS232_RI", PIN_DIR_OUTPUT}, {96, "RS232_RTS", PIN_DIR_INPUT}, {144, "POWER_VALID", PIN_DIR_OUTPUT},
          {156, "RS232_RXD", PIN_DIR_INPUT}}},
        {"LVDS crossover", [](TConnector* c) { BuildLvdsCrossoverCard(c, kI2c); }, 84, IO_STD_LVDS,
         {{kI2c, {33, 34}}, {IO_STD_2V5, Range(39, 44)}}, {1, 32, 35, 38, 45, 46, 51, 52, 99, 100, 153, 154, 159, 160},
         {{34, "SCL", PIN_DIR_INOUT}, {43, "DATA_RX[1]", PIN_DIR_INPUT}, {47, "LVDS_RX_p0", PIN_DIR_INPUT},
          {48, "LVDS_TX_p0", PIN_DIR_OUTPUT}, {101, "LVDS_RX_p8", PIN_DIR_INPUT},
          {152, "LVDS_TX_n16", PIN_DIR_OUTPUT}, {95, "CLK_IN_p1", PIN_DIR_INPUT},
          {158, "CLK_OUT_n2", PIN_DIR_OUTPUT}}},
    };
    return cases;
}

// Every sample must be a filled slot. The first missing one ends the helper through ASSERT, before
// it would be dereferenced.
void ExpectSamples(const TConnector& card, const std::vector<Sample>& samples)
{
    for (const Sample& s : samples) {
        const TPin* pin = card.GetPin(s.position - 1);
        ASSERT_NE(pin, nullptr) << s.position;
        EXPECT_EQ(pin->GetName(), s.name) << s.position;
        EXPECT_EQ(pin->GetDirection(), s.direction) << s.position;
    }
}

// Turns assertion throwing on in SetUp and off in TearDown. gtest runs TearDown even when an
// ASSERT ends a test early, so the setting never leaks into later tests. The dialogs member lives
// for exactly one test.
class HsmcPeripheralCardChecks : public ::testing::Test {
protected:
    void SetUp() override { SetAssertionThrows(true); }
    void TearDown() override { SetAssertionThrows(false); }
    ScopedDialogScript dialogs;
};
}  // namespace

// Builds each row's card directly and checks every one of its 160 slots.
TEST(HsmcPeripheralCards, PositionsPinsAndSignals)
{
    for (const CardCase& c : Cases()) {
        SCOPED_TRACE(c.card);
        TConnector card("", "", CONNECTOR_NONE);
        c.build(&card);
        // Every card here has 160 slots; a failed ASSERT ends the whole test.
        ASSERT_EQ(card.GetPinCount(), 160);
        EXPECT_EQ(card.GetActivePinCount(), c.pins);
        // Flattens `others` into position → standard. A position listed under two standards would
        // take the one with the larger key, since the map is walked in key order and later entries
        // overwrite.
        std::map<int, uint8_t> standards;
        for (const auto& [standard, positions] : c.others) {
            for (int p : positions)
                standards[p] = standard;
        }
        int pins = 0;
        for (int p = 1; p <= 160; ++p) {
            const TPin* pin = card.GetPin(p - 1);
            if (!pin)
                continue;
            ++pins;
            EXPECT_EQ(pin->GetPinIndex(), p);
            const auto other = standards.find(p);
            EXPECT_EQ(pin->GetIOStandard(), other == standards.end() ? c.standard : other->second) << p;
            // No card built here sets the I2C flag, not even on the I2C pair at 33 and 34.
            EXPECT_EQ(pin->GetI2CFlag(), 0) << p;
            EXPECT_EQ(pin->GetLocation(), "") << p;
        }
        EXPECT_EQ(pins, c.pins);
        // A standard listed for a position must belong to a filled slot; otherwise the sweep above
        // would never have checked it.
        for (const auto& [standard, positions] : c.others) {
            for (int p : positions)
                EXPECT_NE(card.GetPin(p - 1), nullptr) << "standard listed for empty position " << p;
        }
        // Only sampled empty positions are listed, not every empty slot.
        for (int p : c.empty)
            EXPECT_EQ(card.GetPin(p - 1), nullptr) << p;
        ExpectSamples(card, c.samples);
    }
}

TEST(HsmcPeripheralCards, Varnosk2IsVarnoskPlusTheAccelerometer)
{
    TConnector first("", "", CONNECTOR_NONE), second("", "", CONNECTOR_NONE);
    BuildVarnoskCard(&first);
    BuildVarnosk2Card(&second);
    // These six slots are empty on Varnosk and must be inputs on Varnosk2: 48 + 6 = 54, the two
    // rows' pin counts. The same positions are in Varnosk's empty list.
    const std::vector<int> accelerometer = {41, 43, 49, 53, 55, 57};
    for (int p = 1; p <= 160; ++p) {
        const TPin* a = first.GetPin(p - 1);
        const TPin* b = second.GetPin(p - 1);
        if (std::find(accelerometer.begin(), accelerometer.end(), p) != accelerometer.end()) {
            EXPECT_EQ(a, nullptr) << p;
            ASSERT_NE(b, nullptr) << p;
            EXPECT_EQ(b->GetDirection(), PIN_DIR_INPUT) << p;
            continue;
        }
        // Every other slot must be filled on both cards or on neither, before either pin is
        // dereferenced.
        ASSERT_EQ(a == nullptr, b == nullptr) << p;
        if (a) {
            EXPECT_EQ(a->GetName(), b->GetName()) << p;
            EXPECT_EQ(a->GetDirection(), b->GetDirection()) << p;
        }
    }
}

TEST(HsmcPeripheralCards, OnlyTheHalvenorBoardMakesFourAdaptorLinesInputs)
{
    TConnector plain("", "", CONNECTOR_NONE), halvenor("", "", CONNECTOR_NONE);
    // Pallivan stands for a board without the Halvenor change; only its names and emptiness are
    // compared.
    BuildPrellumHsmcCard(&plain, kIo, MAINBOARD_PALLIVAN);
    BuildPrellumHsmcCard(&halvenor, kIo, MAINBOARD_HALVENOR);
    // GPIO1_2, GPIO1_0, GPIO0_2 and GPIO0_0, which are inouts in the Tressolin row.
    const std::vector<int> inputs = {96, 98, 156, 158};
    for (int p = 1; p <= 160; ++p) {
        const TPin* a = plain.GetPin(p - 1);
        const TPin* b = halvenor.GetPin(p - 1);
        ASSERT_EQ(a == nullptr, b == nullptr) << p;
        if (!a)
            continue;
        EXPECT_EQ(a->GetName(), b->GetName());
        // The standard stays at the kIo argument on Halvenor too, for every line.
        EXPECT_EQ(b->GetIOStandard(), kIo);
        const bool input = std::find(inputs.begin(), inputs.end(), p) != inputs.end();
        EXPECT_EQ(b->GetDirection(), input ? PIN_DIR_INPUT : PIN_DIR_INOUT) << p;
    }
}

TEST(HsmcPeripheralCards, CameraModulesOnTheAdaptorHeaders)
{
    // j2 and j3 choose which adaptor headers carry a camera; inUse is the expected active count.
    struct CameraCase {
        const char* card;
        bool j2, j3;
        uint8_t board;
        int inUse;
        std::vector<Sample> samples;  // direction 0: a line switched off
    };
    const CameraCase cases[] = {
        {"J2", true, false, MAINBOARD_TRESSOLIN, 57,
         {{120, "FERRISK_SDATA", PIN_DIR_INOUT}, {127, "FERRISK_SCLK", PIN_DIR_INOUT},
          {128, "FERRISK_RESET_N", PIN_DIR_OUTPUT}, {134, "FERRISK_D[0]", PIN_DIR_INPUT},
          {152, "FERRISK_D[11]", PIN_DIR_INPUT}, {157, "FERRISK_XCLKIN", PIN_DIR_OUTPUT},
          {158, "FERRISK_PIXCLK", PIN_DIR_INPUT}, {107, "GPIO0_35", PIN_DIR_NONE}, {156, "GPIO0_2", PIN_DIR_NONE},
          {60, "GPIO1_23", PIN_DIR_INOUT}, {98, "GPIO1_0", PIN_DIR_INOUT}}},
        {"J3", false, true, MAINBOARD_TRESSOLIN, 57,
         {{60, "FERRISK_SDATA", PIN_DIR_INOUT}, {66, "FERRISK_TRIGGER", PIN_DIR_OUTPUT},
          {97, "FERRISK_XCLKIN", PIN_DIR_OUTPUT}, {98, "FERRISK_PIXCLK", PIN_DIR_INPUT},
          {47, "GPIO1_35", PIN_DIR_NONE}, {96, "GPIO1_2", PIN_DIR_NONE}, {158, "GPIO0_0", PIN_DIR_INOUT}}},
        {"both", true, true, MAINBOARD_TRESSOLIN, 42,
         {{158, "FERRISK_0_PIXCLK", PIN_DIR_INPUT}, {98, "FERRISK_1_PIXCLK", PIN_DIR_INPUT},
          {66, "FERRISK_1_TRIGGER", PIN_DIR_OUTPUT}, {152, "FERRISK_0_D[11]", PIN_DIR_INPUT},
          {96, "GPIO1_2", PIN_DIR_NONE}, {156, "GPIO0_2", PIN_DIR_NONE}}},
        {"J2 on Halvenor", true, false, MAINBOARD_HALVENOR, 57,
         {{96, "GPIO1_2", PIN_DIR_INPUT}, {98, "GPIO1_0", PIN_DIR_INPUT}, {158, "FERRISK_PIXCLK", PIN_DIR_INPUT},
          {156, "GPIO0_2", PIN_DIR_NONE}}},
        {"J3 on Halvenor", false, true, MAINBOARD_HALVENOR, 57,
         {{156, "GPIO0_2", PIN_DIR_INPUT}, {158, "GPIO0_0", PIN_DIR_INPUT}, {98, "FERRISK_PIXCLK", PIN_DIR_INPUT},
          {96, "GPIO1_2", PIN_DIR_NONE}}},
    };
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(c.card);
        TConnector card("", "", CONNECTOR_NONE);
        // Arguments: the two header choices, the line standard and the main board.
        BuildPrellumFerriskCard(&card, c.j2, c.j3, kIo, c.board);
        ASSERT_EQ(card.GetPinCount(), 160);
        EXPECT_EQ(card.GetActivePinCount(), c.inUse);
        // Every adaptor line stays in the list with its standard and index; on
        // a camera header exactly the 21 camera pins stay in use.
        int lines = 0, cameraPins[2] = {0, 0};
        for (int p = 1; p <= 160; ++p) {
            const TPin* pin = card.GetPin(p - 1);
            if (!pin)
                continue;
            ++lines;
            EXPECT_EQ(pin->GetIOStandard(), kIo) << p;
            EXPECT_EQ(pin->GetPinIndex(), p) << p;
            // Positions 100 and up count as the J2 header, lower ones as J3.
            const bool onJ2 = p >= 100;
            const bool camera = pin->GetName().find("FERRISK") != std::string::npos;
            const bool cameraHeader = onJ2 ? c.j2 : c.j3;
            // A line is in use if it is a camera pin or if its header has no camera. Adaptor lines
            // under a camera stay in the list but unused.
            EXPECT_EQ(pin->IsUsed(), camera || !cameraHeader) << p;
            // Camera names may appear only on a header that was chosen.
            EXPECT_TRUE(!camera || cameraHeader) << p;
            // Uses the bool as an index: 0 counts J3, 1 counts J2.
            cameraPins[onJ2] += camera;
        }
        // The same 72 lines as the plain PIO adaptor row, whichever headers are chosen.
        EXPECT_EQ(lines, 72);
        EXPECT_EQ(cameraPins[0], c.j3 ? 21 : 0);
        EXPECT_EQ(cameraPins[1], c.j2 ? 21 : 0);
        ExpectSamples(card, c.samples);
    }
}

TEST_F(HsmcPeripheralCardChecks, AnAdaptorWithoutACameraIsRefused)
{
    TConnector card("", "", CONNECTOR_NONE);
    // With neither header chosen the builder asserts; the fixture's SetUp makes that throw
    // AssertionFailure.
    EXPECT_THROW(BuildPrellumFerriskCard(&card, 0, 0, kIo, MAINBOARD_TRESSOLIN), AssertionFailure);
}

TEST_F(HsmcPeripheralCardChecks, BuiltThroughTheDaughterBoard)
{
    // The I2C pairs take the board's HSMC standard: 1.8 V on main board 8.
    const struct {
        // Card type, expected active pins, and whether positions 33 and 34 carry an I2C pair whose
        // standard follows the main board.
        uint8_t card;
        int inUse;
        bool i2cPair;
    } cards[] = {{DAUGHTER_PRELLUM_HSMC, 72, false},       {DAUGHTER_SDI, 52, false},
                 {DAUGHTER_SATA, 85, true},                {DAUGHTER_GENDROWE, 15, false},
                 {DAUGHTER_FYLLWORT, 83, true},            {DAUGHTER_KETTRISK, 83, false},
                 {DAUGHTER_VARNOSK, 48, false},            {DAUGHTER_HDMI_TX, 64, true},
                 {DAUGHTER_HDMI_RX, 67, true},             {DAUGHTER_UPPALEY, 82, false},
                 {DAUGHTER_MISTRELL, 30, false},           {DAUGHTER_VARNOSK2, 54, false},
                 {DAUGHTER_DRISSOLK, 84, true},            {DAUGHTER_PRELLUM_FERRISK_J2, 57, false},
                 {DAUGHTER_PRELLUM_FERRISK_J3, 57, false}, {DAUGHTER_PRELLUM_FERRISK_BOTH, 42, false},
                 {DAUGHTER_NESSAQUIN, 69, false}};
    for (const auto& c : cards) {
        SCOPED_TRACE(int(c.card));
        // Each card is built for two boards; the active count must be the same on both.
        for (uint8_t board : {MAINBOARD_TRESSOLIN, MAINBOARD_FENNORAL_X1}) {
            TDaughterBoard card;
            ASSERT_TRUE(card.Build(c.card, board, 0, IO_STD_3V3_LVTTL));
            EXPECT_EQ(card.GetType(), CONNECTOR_HSMC);
            EXPECT_EQ(card.GetPinCount(), 160);
            EXPECT_EQ(card.GetActivePinCount(), c.inUse);
            // Indices 32 and 33 are positions 33 and 34. They are 1.8 V on Fennoral X1 and 2.5 V
            // on Tressolin, whatever standard is passed to Build.
            if (c.i2cPair) {
                const uint8_t expected = board == MAINBOARD_FENNORAL_X1 ? IO_STD_1V8 : IO_STD_2V5;
                EXPECT_EQ(card.GetPin(32)->GetIOStandard(), expected);
                EXPECT_EQ(card.GetPin(33)->GetIOStandard(), expected);
            }
        }
    }
}
