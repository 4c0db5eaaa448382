/*
 * Tests how TDaughterBoard builds a card's pins and merges them into a main board's master
 * connector. Build takes a card id, a main-board id and the caller's I/O standard. Per-board
 * choices come from DaughterBuildSettingsFor, and the GPIO default card's pins come from
 * BuildGpioDefaultCard or BuildNamedGpioDefaultCard. UpdateMasterConnector then writes names (with
 * an optional prefix), directions, standards and clock data into the master's existing pins. It
 * keeps the master's locations and any direction or standard the board fixes, and maps HSMC cards
 * onto Kobrenn masters through KobrennToHsmcPin. The master keeps the merged values after the card
 * is destroyed.
 */
#include "generator/core/DaughterBoard.h"

#include <memory>

#include "generator/cards/CardMaps.h"
#include "generator/core/MainBoard.h"
#include "tests/generator/core/CoreTestSupport.h"

using DaughterBoardTest = CoreTest;

namespace {
// Indexed signal name, e.g. Num("GPIO_0", 3) is "GPIO_0[3]".
std::string Num(const std::string& base, int n) { return base + "[" + std::to_string(n) + "]"; }
// The four positions of a 40-position GPIO card without a signal, which is why such cards have 40
// - 4 = 36 active pins.
bool IsPowerPosition(int p) { return p == 11 || p == 12 || p == 29 || p == 30; }
}  // namespace

TEST_F(DaughterBoardTest, SettingsDependOnTheMainBoard)
{
    const struct {
        int board;
        uint8_t xcvr, gpio, hsmc, lvds, naming, upper;
    } cases[] = {
        {24, 34, 8, 6, 0, 1, 0},  {1, 34, 8, 6, 0, 0, 0},   {2, 34, 8, 6, 0, 0, 0},   {3, 34, 8, 6, 0, 1, 0},
        {4, 34, 8, 6, 0, 0, 0},   {5, 34, 8, 6, 0, 1, 1},   {6, 34, 8, 6, 0, 0, 0},   {7, 33, 37, 6, 0, 1, 0},
        {8, 33, 37, 3, 1, 1, 0},  {9, 34, 37, 6, 0, 1, 0},  {10, 34, 8, 6, 0, 1, 0},  {12, 33, 37, 6, 1, 1, 0},
        {13, 34, 8, 6, 0, 1, 1},  {14, 34, 8, 6, 0, 1, 1},  {18, 34, 8, 6, 0, 1, 0},  {19, 34, 8, 6, 0, 1, 1},
        {20, 34, 8, 6, 0, 1, 1},  {21, 34, 8, 6, 0, 1, 0},  {100, 34, 8, 6, 0, 1, 0},
    };
    for (const auto& c : cases) {
        const DaughterBuildSettings s = DaughterBuildSettingsFor(static_cast<uint8_t>(c.board), 8);
        EXPECT_EQ(s.xcvrIoStd, c.xcvr) << c.board;
        EXPECT_EQ(s.gpioIoStd, c.gpio) << c.board;
        EXPECT_EQ(s.hsmcIoStd, c.hsmc) << c.board;
        EXPECT_EQ(s.lvdsNaming, c.lvds) << c.board;
        EXPECT_EQ(s.gpioNaming, c.naming) << c.board;
        EXPECT_EQ(s.upperCase, c.upper) << c.board;
    }
    EXPECT_EQ(DaughterBuildSettingsFor(24, 6).gpioIoStd, 6);  // the caller's standard
    EXPECT_EQ(DaughterBuildSettingsFor(9, 6).gpioIoStd, 37);  // replaced on board 9
}

TEST_F(DaughterBoardTest, GpioDefaultCardsByBoardAndVariant)
{
    const struct {
        int card, board;
        uint8_t ioStandard;
        const char* headerName;
        const char* name1;   // position 1
        const char* name13;  // position 13
        uint8_t dir1, dir19, expectedStandard;
    } cases[] = {
        {1, 24, 8, "", "GPIO[0]", "GPIO[10]", PIN_DIR_INOUT, PIN_DIR_INOUT, 8},
        {1, 9, 8, "", "GPIO[0]", "GPIO[10]", PIN_DIR_INOUT, PIN_DIR_INOUT, 37},
        {1, 2, 8, "", "GPIO_CLKIN[0]", "GPIO_D[8]", PIN_DIR_INPUT, PIN_DIR_OUTPUT, 8},
        {1, 6, 6, "", "GPIO_CLKIN[0]", "GPIO_D[8]", PIN_DIR_INPUT, PIN_DIR_OUTPUT, 6},
        {1, 24, 8, "GPIO_1", "GPIO_1[0]", "GPIO_1[10]", PIN_DIR_INOUT, PIN_DIR_INOUT, 8},
        {1, 10, 8, "GPIO_0", "GPIO_0[0]", "GPIO_0[10]", PIN_DIR_INOUT, PIN_DIR_INOUT, 8},
        {54, 9, 8, "", "GPIO[0]", "GPIO[10]", PIN_DIR_INOUT, PIN_DIR_INOUT, 6},
        {55, 24, 8, "", "GPIO[0]", "GPIO[10]", PIN_DIR_INOUT, PIN_DIR_INOUT, 3},
        {56, 4, 8, "", "GPIO_CLKIN[0]", "GPIO_D[8]", PIN_DIR_INPUT, PIN_DIR_OUTPUT, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "card " << c.card << " board " << c.board << " " << c.headerName);
        TDaughterBoard card;
        ASSERT_TRUE(card.Build(static_cast<uint8_t>(c.card), static_cast<uint8_t>(c.board), 0, c.ioStandard,
                               c.headerName));
        EXPECT_EQ(card.GetName(), BoardName(static_cast<uint8_t>(c.card)));
        EXPECT_EQ(card.GetDescription(), BoardDescription(static_cast<uint8_t>(c.card)));
        EXPECT_EQ(card.GetType(), CONNECTOR_GPIO40);
        ASSERT_EQ(card.GetPinCount(), 40);
        EXPECT_EQ(card.GetActivePinCount(), 36);
        // p is the 1-based position: the pin sits at index p-1 and its pin index equals p.
        for (int p = 1; p <= 40; ++p) {
            const TPin* pin = card.GetPin(p - 1);
            ASSERT_EQ(pin == nullptr, IsPowerPosition(p)) << p;
            if (pin) {
                EXPECT_EQ(pin->GetIOStandard(), c.expectedStandard) << p;
                EXPECT_EQ(pin->GetPinIndex(), p);
            }
        }
        // Position 13 is the 11th signal because positions 11 and 12 have no pin, so it is
        // numbered 10. In the clock naming, positions 1 and 3 are clock inputs, so position 13 is
        // the 9th data pin, GPIO_D[8].
        EXPECT_EQ(card.GetPin(0)->GetName(), c.name1);
        EXPECT_EQ(card.GetPin(12)->GetName(), c.name13);
        EXPECT_EQ(card.GetPin(0)->GetDirection(), c.dir1);
        // Index 18 is position 19, which is an input-output data pin in plain naming and the first
        // clock output in clock naming.
        EXPECT_EQ(card.GetPin(18)->GetDirection(), c.dir19);
    }
}

TEST_F(DaughterBoardTest, GpioDefaultNamingClearPlacesClockPins)
{
    TConnector card("", "", CONNECTOR_NONE);
    // Naming 0 gives the clock layout. Position 20 becomes GPIO_D[14] because, of positions 1..20,
    // positions 1, 3, 11, 12 and 19 are not data, leaving 15 data pins. Position 40 is the 32nd
    // data pin (40 - 4 power - 4 clock), so it is GPIO_D[31].
    BuildGpioDefaultCard(&card, 0, 8);
    const struct {
        int position;
        const char* name;
        uint8_t direction;
    } cases[] = {
        {1, "GPIO_CLKIN[0]", PIN_DIR_INPUT}, {2, "GPIO_D[0]", PIN_DIR_INOUT}, {3, "GPIO_CLKIN[1]", PIN_DIR_INPUT},
        {4, "GPIO_D[1]", PIN_DIR_INOUT},     {19, "GPIO_CLKOUT[0]", PIN_DIR_OUTPUT}, {20, "GPIO_D[14]", PIN_DIR_INOUT},
        {21, "GPIO_CLKOUT[1]", PIN_DIR_OUTPUT}, {22, "GPIO_D[15]", PIN_DIR_INOUT}, {40, "GPIO_D[31]", PIN_DIR_INOUT},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(card.GetPin(c.position - 1)->GetName(), c.name) << c.position;
        EXPECT_EQ(card.GetPin(c.position - 1)->GetDirection(), c.direction) << c.position;
    }
}

TEST_F(DaughterBoardTest, NamedGpioCardRefusesBaseNamesOver124Characters)
{
    TConnector fits("", "", CONNECTOR_NONE);
    // The last signal, position 40, is number 35, so the longest name is base + "[35]". That gives
    // 124 + 4 = 128 characters, which fits. One more base character would make 129.
    ASSERT_TRUE(BuildNamedGpioDefaultCard(&fits, std::string(124, 'H'), 8));
    EXPECT_EQ(fits.GetPin(39)->GetName().size(), 128u);

    TConnector tooLong("", "", CONNECTOR_NONE);
    EXPECT_FALSE(BuildNamedGpioDefaultCard(&tooLong, std::string(125, 'H'), 8));
    // A refused base leaves the connector with no pins at all, not a partly built card. The same
    // holds through TDaughterBoard::Build.
    EXPECT_EQ(tooLong.GetPinCount(), 0);

    TDaughterBoard card;
    EXPECT_FALSE(card.Build(DAUGHTER_GPIO_DEFAULT, MAINBOARD_TRESSOLIN, 0, 8, std::string(125, 'H')));
    EXPECT_EQ(card.GetPinCount(), 0);
}

TEST_F(DaughterBoardTest, CardsWithoutAMapFailTheirCheck)
{
    // No card, the memory modules (built by their own operations), the FMC
    // cards without a map and the ids without a card.
    const struct {
        int card, board;
    } cases[] = {{0, 24}, {5, 24}, {9, 24}, {38, 24}, {40, 9}, {41, 9}, {42, 9}, {43, 9}, {53, 24}, {64, 24},
                 {66, 24}, {200, 24}};
    for (const auto& c : cases) {
        TDaughterBoard card;
        SCOPED_TRACE(c.card);
        // Each of these ids must make Build raise a "DaughterBoard" consistency failure rather
        // than return false.
        EXPECT_CONSISTENCY_FAILURE(card.Build(static_cast<uint8_t>(c.card), static_cast<uint8_t>(c.board), 0, 8),
                                   "DaughterBoard");
    }
}

TEST_F(DaughterBoardTest, Card1OnTheTressolinHeader)
{
    TMainBoard board;
    board.m_BoardId = MAINBOARD_TRESSOLIN;
    TConnector* header0 = NewMaster("GPIO_0", CONNECTOR_GPIO40, 40, MASTER_GPIO_0);
    TConnector* header1 = NewMaster("GPIO_1", CONNECTOR_GPIO40, 40, MASTER_GPIO_1);
    board.AddConnector(header0);
    board.AddConnector(header1);

    auto named = std::make_unique<TDaughterBoard>();
    // The first card takes the header name as its base and is merged without a prefix. The second
    // uses the board's default base with prefix "A_", so its pins read "A_GPIO[n]".
    ASSERT_TRUE(named->Build(DAUGHTER_GPIO_DEFAULT, static_cast<uint8_t>(board.GetBoardId()), 0, 8, "GPIO_0"));
    ASSERT_TRUE(named->UpdateMasterConnector(board.FindMasterConnector(MASTER_GPIO_0), ""));
    named.reset();  // the master keeps its merged pins

    auto prefixed = std::make_unique<TDaughterBoard>();
    ASSERT_TRUE(prefixed->Build(DAUGHTER_GPIO_DEFAULT, MAINBOARD_TRESSOLIN, 0, 8));
    ASSERT_TRUE(prefixed->UpdateMasterConnector(board.FindMasterConnector(MASTER_GPIO_1), "A_"));
    prefixed.reset();

    const struct {
        TConnector* header;
        const char* base;
    } headers[] = {{header0, "GPIO_0"}, {header1, "A_GPIO"}};
    for (const auto& h : headers) {
        EXPECT_EQ(h.header->GetDaughterType(), CONNECTOR_GPIO40);
        EXPECT_EQ(h.header->GetActivePinCount(), 36);
        int number = 0;
        for (int p = 1; p <= 40; ++p) {
            const TPin* pin = h.header->GetPin(p - 1);
            // The master's locations L1..L40 survive the merge on every position, power positions
            // included.
            EXPECT_EQ(pin->GetLocation(), "L" + std::to_string(p)) << p;
            // Power positions end with no name and PIN_DIR_NONE, the same as any empty card
            // position.
            if (IsPowerPosition(p)) {
                EXPECT_EQ(pin->GetDirection(), PIN_DIR_NONE) << p;
                EXPECT_EQ(pin->GetName(), "") << p;
                continue;
            }
            EXPECT_EQ(pin->GetName(), Num(h.base, number++)) << p;
            EXPECT_EQ(pin->GetDirection(), PIN_DIR_INOUT) << p;
            EXPECT_EQ(pin->GetIOStandard(), 8) << p;
            EXPECT_EQ(pin->GetPinIndex(), p);
        }
        EXPECT_EQ(number, 36);
    }
}

namespace {
// A hand-made card of Type with Count positions; Fill decides each entry.
template <typename Fill>
std::unique_ptr<TDaughterBoard> MakeCard(uint8_t Type, int Count, Fill fill)
{
    auto card = std::make_unique<TDaughterBoard>();
    // fill gets the 1-based position, so the pin it returns lands at index p-1. A nullptr return
    // leaves that position empty.
    for (int p = 1; p <= Count; ++p)
        card->AddPin(fill(p));
    card->SetType(Type);
    return card;
}
}  // namespace

TEST_F(DaughterBoardTest, MergeRules)
{
    // Card positions: 1 clock input, 2 inout at 6, 3 inout, 4 empty, 5 output.
    auto card = MakeCard(CONNECTOR_GPIO40, 40, [](int p) -> TPin* {
        switch (p) {
        case 1: {
            // Card constructor arguments are name, direction, standard, pin index and I2C flag.
            // This pin sets the flag to 1 so the merge can be seen to carry it.
            auto* pin = new TPin("CLK", PIN_DIR_INPUT, 6, 1, 1);
            pin->SetClock(2);
            pin->SetClockPeriod(1);
            pin->SetClockFrequency("25.0 MHz");
            pin->SetBank("BANK 3");
            return pin;
        }
        case 2: return new TPin("D0", PIN_DIR_INOUT, 6, 2, 0);
        case 3: return new TPin("D1", PIN_DIR_INOUT, 6, 3, 0);
        case 4: return nullptr;
        case 5: return new TPin("OUT", PIN_DIR_OUTPUT, 6, 5, 0);
        default: return nullptr;
        }
    });
    // Master: 1 placeholder, 2 fixed input direction, 3 fixed standard 8,
    // 4 placeholder, 5 no FPGA pin; the rest placeholders.
    std::unique_ptr<TConnector> master(NewMaster("GPIO", CONNECTOR_GPIO40, 40, MASTER_GPIO_0));
    // Indices 1 and 2 are positions 2 and 3 of the comment above.
    master->GetPin(1)->SetDirection(PIN_DIR_INPUT);
    master->GetPin(2)->SetIOStandard(8);
    std::unique_ptr<TConnector> rebuilt(new TConnector("GPIO", "", CONNECTOR_GPIO40));
    // The copy replaces position 5 (index 4) with null, so the card's OUT signal has nowhere to
    // go.
    for (int i = 0; i < 40; ++i)
        rebuilt->AddPin(i == 4 ? nullptr : new TPin(*master->GetPin(i)));

    ASSERT_TRUE(card->UpdateMasterConnector(rebuilt.get(), "P_"));

    // Position 1 takes every card field, with the name prefixed as "P_CLK", but keeps the master's
    // location L1.
    const TPin* clk = rebuilt->GetPin(0);
    EXPECT_EQ(clk->GetName(), "P_CLK");
    EXPECT_EQ(clk->GetLocation(), "L1");
    EXPECT_EQ(clk->GetDirection(), PIN_DIR_INPUT);
    EXPECT_EQ(clk->GetIOStandard(), 6);
    EXPECT_EQ(clk->GetClock(), 2);
    EXPECT_EQ(clk->GetClockPeriod(), 1);
    EXPECT_EQ(clk->GetClockFrequency(), "25.0 MHz");
    EXPECT_EQ(clk->GetBank(), "BANK 3");
    EXPECT_EQ(clk->GetI2CFlag(), 1);
    EXPECT_EQ(clk->GetPinIndex(), 1);

    EXPECT_EQ(rebuilt->GetPin(1)->GetDirection(), PIN_DIR_INPUT);  // board-fixed direction kept
    EXPECT_EQ(rebuilt->GetPin(1)->GetIOStandard(), 6);
    EXPECT_EQ(rebuilt->GetPin(2)->GetDirection(), PIN_DIR_INOUT);
    EXPECT_EQ(rebuilt->GetPin(2)->GetIOStandard(), 8);             // board-fixed standard kept
    EXPECT_EQ(rebuilt->GetPin(3)->GetDirection(), PIN_DIR_NONE);   // empty card position
    EXPECT_EQ(rebuilt->GetPin(3)->GetName(), "");
    EXPECT_EQ(rebuilt->GetPin(3)->GetIOStandard(), IO_STD_SLOT);
    EXPECT_EQ(rebuilt->GetPin(4), nullptr);                        // card signal dropped
    EXPECT_EQ(rebuilt->GetDaughterType(), CONNECTOR_GPIO40);
    // The card keeps its own pins.
    EXPECT_EQ(card->GetPin(0)->GetName(), "CLK");
    // The merge writes only into the master: the card pin still has its bare name and no location.
    EXPECT_EQ(card->GetPin(0)->GetLocation(), "");

    // Without a prefix the card names stay.
    std::unique_ptr<TConnector> plain(NewMaster("GPIO", CONNECTOR_GPIO40, 40, MASTER_GPIO_0));
    ASSERT_TRUE(card->UpdateMasterConnector(plain.get(), ""));
    EXPECT_EQ(plain->GetPin(1)->GetName(), "D0");
}

TEST_F(DaughterBoardTest, HsmcCardOnAKobrennConnector)
{
    auto card = MakeCard(CONNECTOR_HSMC, 160, [](int p) -> TPin* {
        // Card pins are named H1..H160 by position. Position 41 is left empty, so the Kobrenn
        // position that reaches it gets no signal.
        return p == 41 ? nullptr : new TPin("H" + std::to_string(p), PIN_DIR_INOUT, 6, p, 0);
    });
    std::unique_ptr<TConnector> master(NewMaster("KOBRENN_A", CONNECTOR_KOBRENN, 180, MASTER_KOBRENN_A));
    ASSERT_TRUE(card->UpdateMasterConnector(master.get(), "K_"));

    EXPECT_EQ(master->GetDaughterType(), CONNECTOR_HSMC);
    EXPECT_EQ(master->GetType(), CONNECTOR_KOBRENN);
    const struct {
        int kobrenn;
        const char* name;
    } mapped[] = {{2, "K_H160"}, {3, "K_H157"}, {6, "K_H156"}, {118, "K_H44"}, {131, "K_H33"}, {132, "K_H34"}};
    for (const auto& m : mapped) {
        const TPin* pin = master->GetPin(m.kobrenn - 1);
        EXPECT_EQ(pin->GetName(), m.name) << m.kobrenn;
        EXPECT_EQ(pin->GetLocation(), "L" + std::to_string(m.kobrenn));
        EXPECT_EQ(pin->GetDirection(), PIN_DIR_INOUT) << m.kobrenn;
    }
    // No HSMC counterpart, or an empty card position (119 reaches HSMC 41).
    for (int p : {1, 7, 8, 119, 123, 126, 130, 133, 180})
        EXPECT_EQ(master->GetPin(p - 1)->GetDirection(), PIN_DIR_NONE) << p;
    // 83 Kobrenn positions reach an HSMC position, but 119 reaches the empty HSMC 41, so 82 pins
    // are active.
    EXPECT_EQ(master->GetActivePinCount(), 82);
}

TEST_F(DaughterBoardTest, MismatchedConnectorsFailTheirCheck)
{
    // Three mismatches, each a "DaughterBoard" failure: an HSMC card on a GPIO80 master, a Kobrenn
    // card on an HSMC master, and a 40-pin GPIO card on a 41-position master.
    auto hsmc = MakeCard(CONNECTOR_HSMC, 160, [](int) -> TPin* { return nullptr; });
    std::unique_ptr<TConnector> both(NewMaster("GPIO_0_1", CONNECTOR_GPIO80, 80, MASTER_GPIO_0_1));
    EXPECT_CONSISTENCY_FAILURE(hsmc->UpdateMasterConnector(both.get(), ""), "DaughterBoard");

    auto kobrenn = MakeCard(CONNECTOR_KOBRENN, 180, [](int) -> TPin* { return nullptr; });
    std::unique_ptr<TConnector> hsmcMaster(NewMaster("HSMC", CONNECTOR_HSMC, 160, MASTER_HSMC));
    EXPECT_CONSISTENCY_FAILURE(kobrenn->UpdateMasterConnector(hsmcMaster.get(), ""), "DaughterBoard");

    TDaughterBoard gpio;
    ASSERT_TRUE(gpio.Build(DAUGHTER_GPIO_DEFAULT, MAINBOARD_TRESSOLIN, 0, 8));
    std::unique_ptr<TConnector> wide(NewMaster("GPIO", CONNECTOR_GPIO40, 41, MASTER_GPIO_0));
    EXPECT_CONSISTENCY_FAILURE(gpio.UpdateMasterConnector(wide.get(), ""), "DaughterBoard");
}

TEST_F(DaughterBoardTest, LongPrefixGivesANameTheGenerateStepRefuses)
{
    TMainBoard board;
    board.AddConnector(NewMaster("GPIO_0", CONNECTOR_GPIO40, 40, MASTER_GPIO_0));
    TDaughterBoard card;
    ASSERT_TRUE(card.Build(DAUGHTER_GPIO_DEFAULT, MAINBOARD_TRESSOLIN, 0, 8));
    // 127 prefix characters plus the 7 of "GPIO[0]" make 134, past the 128 that TextsFit allows.
    // The merge still succeeds, and the board-level check reports the pin at position 1.
    const std::string prefix(127, 'p');
    ASSERT_TRUE(card.UpdateMasterConnector(board.FindMasterConnector(MASTER_GPIO_0), prefix));
    const TPin* overlong = board.FindOverlongPinText();
    ASSERT_NE(overlong, nullptr);
    EXPECT_EQ(overlong->GetName(), prefix + "GPIO[0]");  // kept whole, never cut
}
