/*
 * Checks how FindSharedPins reports package pins that carry more than one signal, and the
 * sentences and warning text built from those reports. Component puts a connector of pins on a
 * board and Sentences turns every report into a sentence in the order FindSharedPins returns them.
 * The table-driven test builds a fresh board for each case and compares the whole sentence list,
 * so both the content and the order of the reports matter.
 */
#include "generator/core/SharedPins.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "tests/generator/core/CoreTestSupport.h"

namespace {
using SharedPinsTest = CoreTest;

// Builds a connector named Name with one pin for each (name, location) pair, all with the same
// Direction and the 3.3 V LVTTL standard. It adds the connector to Board and also returns it.
TConnector* Component(TMainBoard& Board, const std::string& Name,
                      std::initializer_list<std::pair<const char*, const char*>> Pins,
                      uint8_t Direction = PIN_DIR_OUTPUT)
{
    auto* connector = new TConnector(Name, "", CONNECTOR_NONE);
    for (const auto& [name, location] : Pins)
        connector->AddPin(new TPin(name, location, Direction, IO_STD_3V3_LVTTL));
    Board.AddConnector(connector);
    return connector;
}

// One sentence for each entry FindSharedPins returns, kept in its order, so a case's expected list
// also fixes the order of the reports.
std::vector<std::string> Sentences(const TMainBoard& Board)
{
    std::vector<std::string> sentences;
    for (const TSharedPin& pin : FindSharedPins(Board))
        sentences.push_back(SharedPinSentence(pin));
    return sentences;
}

// The name the GPIO default card gives header position Position.
std::string GpioCardSignal(int Position)
{
    TDaughterBoard card;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions that
    // return void.
    EXPECT_TRUE(card.Build(DAUGHTER_GPIO_DEFAULT, MAINBOARD_ZORLITH, 0, IO_STD_3V3_LVTTL));
    // Header positions count from 1 and the card's pin indices from 0, so position 13 reads the
    // pin at index 12.
    return card.GetPin(Position - 1)->GetName();
}
}  // namespace

TEST_F(SharedPinsTest, EveryLocationOfMoreThanOneSignalInTheOrderMet)
{
    const struct {
        const char* what;
        std::function<void(TMainBoard&)> build;
        std::vector<std::string> sentences;
    } cases[] = {
        {"two components on one pin",
         [](TMainBoard& b) {
             // AF12 carries HEX0_DP here and FL_DQ[7] on the flash, which are two different names
             // on one location, so one sentence is expected.
             Component(b, "SEG7", {{"HEX0_DP", "AF12"}, {"HEX1_DP", "AC17"}});
             Component(b, "Flash", {{"FL_DQ[6]", "AH11"}, {"FL_DQ[7]", "AF12"}}, PIN_DIR_INOUT);
         },
         {"PIN_AF12 is assigned to HEX0_DP and FL_DQ[7]."}},
        {"one name on one pin is one signal (a shared bus)",
         [](TMainBoard& b) {
             // Both components put I2C_SCLK on B7 and I2C_SDAT on A8. The same name at the same
             // location counts as one signal, so nothing is reported.
             Component(b, "Audio", {{"I2C_SCLK", "B7"}, {"I2C_SDAT", "A8"}}, PIN_DIR_INOUT);
             Component(b, "Video-In", {{"I2C_SCLK", "B7"}, {"I2C_SDAT", "A8"}}, PIN_DIR_INOUT);
         },
         {}},
        {"three signals, several pins, letter case of locations ignored",
         [](TMainBoard& b) {
             // C6 is met first, through A1, so its sentence comes before the one for AF24. "af24"
             // and "c6" join the upper-case locations, and the sentence is printed with the
             // upper-case form after "PIN_".
             Component(b, "A", {{"A1", "C6"}, {"A2", "AF24"}});
             Component(b, "B", {{"B1", "af24"}, {"B2", "c6"}});
             Component(b, "C", {{"C1", "C6"}});
         },
         {"PIN_C6 is assigned to A1, B2 and C1.", "PIN_AF24 is assigned to A2 and B1."}},
        {"pins that are not written share nothing",
         [](TMainBoard& b) {
             // LEDR[2] and LEDR[3] share an empty location, and that is not reported.
             Component(b, "LED", {{"LEDR[0]", "M9"}, {"LEDR[1]", "AA1"}, {"LEDR[2]", ""}, {"LEDR[3]", ""}});
             // A null pin is appended, and the search has to pass over it.
             b.GetConnector(0)->AddPin(nullptr);
             // LEDR[1] at AA1 gets PIN_DIR_NONE, so KEY[1] at AA1 below is expected to share
             // nothing with it.
             b.GetConnector(0)->GetPin(1)->SetDirection(PIN_DIR_NONE);
             Component(b, "KEY", {{"KEY[1]", "AA1"}}, PIN_DIR_INPUT);
             // A header without a card keeps its placeholders.
             TConnector* master = NewMaster("GPIO", CONNECTOR_GPIO40, 40, MASTER_GPIO_0);
             // The header's placeholder pin sits at M9 together with LEDR[0], yet no sentence is
             // expected for it.
             master->GetPin(0)->SetLocation("M9");
             b.AddConnector(master);
         },
         {}},
        {"a card on a master sharing a pin with an on-board component",
         [](TMainBoard& b) {
             Component(b, "SEG7", {{"HEX2_DP", "L13"}});
             b.AddConnector(NewMaster("GPIO", CONNECTOR_GPIO40, 40, MASTER_GPIO_0));
             TDaughterBoard card;
             ASSERT_TRUE(card.Build(DAUGHTER_GPIO_DEFAULT, MAINBOARD_ZORLITH, 0, IO_STD_3V3_LVTTL));
             // The card writes its signals into the master header with the prefix "G_", so the
             // sentence names the card's signal at header position 13.
             ASSERT_TRUE(card.UpdateMasterConnector(b.FindMasterConnector(MASTER_GPIO_0), "G_"));
         },
         {"PIN_L13 is assigned to HEX2_DP and G_" + GpioCardSignal(13) + "."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TMainBoard board;
        c.build(board);
        EXPECT_EQ(Sentences(board), c.sentences);
    }
}

TEST_F(SharedPinsTest, WarningTextForOneAndForSeveralPins)
{
    const std::string advice =
        "Quartus will not fit this project until each pin has one signal: untick one of the components or choose "
        "another card.";
    // An empty list gives an empty warning. A single sentence is followed by a space and the
    // advice, and several sentences each end with CRLF before the advice.
    EXPECT_EQ(SharedPinsWarning({}), "");
    EXPECT_EQ(SharedPinsWarning({"PIN_AF12 is assigned to HEX0_DP and FL_DQ[7]."}),
              "PIN_AF12 is assigned to HEX0_DP and FL_DQ[7]. " + advice);
    EXPECT_EQ(SharedPinsWarning({"PIN_AF12 is assigned to A and B.", "PIN_AC19 is assigned to C and D."}),
              "PIN_AF12 is assigned to A and B.\r\nPIN_AC19 is assigned to C and D.\r\n" + advice);
}
