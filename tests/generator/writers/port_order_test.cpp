// Port grouping and order of the top-level module.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "generator/core/MainBoard.h"
#include "generator/core/PinParsing.h"
#include "platform/base/Assert.h"
#include "platform/base/Exception.h"
#include "platform/base/Dialogs.h"
#include "tests/support/HandBuiltBoards.h"

// Each pair of names in the list must compare consistently in both directions. The expected order
// is case-insensitive first, with ties broken lowercase before uppercase ("led_x" before "LED_X",
// "ledr" before "LEDr" before "LEDR"). A name that is a prefix of another comes first ("LEDR"
// before "LEDR_"). '$' and '_' sort before digits, and digits before letters.
TEST(PortOrder, FollowsTheStatedCollation)
{
    // Each name sorts strictly before the next one.
    const std::vector<std::string> ordered = {
        "$X", "_A", "0A", "9", "A", "a_b", "A_B", "A0", "AB", "ab_", "b", "DRAM_BA", "DRAM_CAS_N",
        "LED", "led_x", "LED_X", "LED0", "LEDG", "ledr", "LEDr", "LEDR", "LEDR_", "Z",
    };
    // Comparing every name with itself and with each later name covers all 253 pairs of the 23
    // names. Checking each pair both ways catches a comparator that is not antisymmetric.
    for (size_t i = 0; i < ordered.size(); i++) {
        EXPECT_EQ(ComparePortNames(ordered[i], ordered[i]), 0) << ordered[i];
        for (size_t j = i + 1; j < ordered.size(); j++) {
            EXPECT_LT(ComparePortNames(ordered[i], ordered[j]), 0) << ordered[i] << " < " << ordered[j];
            EXPECT_GT(ComparePortNames(ordered[j], ordered[i]), 0) << ordered[j] << " > " << ordered[i];
        }
    }
}

TEST(PinParsing, SplitsIndexedNames)
{
    // Only the first bracket pair is split off: "A[1][2]" gives A and 1, and "X[3]_n" gives X and
    // 3 despite the trailing text. Names without a well-formed pair return false with base "" and
    // index -1.
    struct Case { const char* name; bool indexed; const char* base; int index; } cases[] = {
        {"LEDR[3]", true, "LEDR", 3}, {"X[3]_n", true, "X", 3}, {"A[1][2]", true, "A", 1},
        {"CLOCK_50", false, "", -1}, {"A]x[1", false, "", -1}, {"B[2", false, "", -1},
    };
    for (const Case& c : cases) {
        // These start values are never the expected ones, so the checks prove that both outputs
        // are written on the false path too.
        std::string base = "old";
        int index = 99;
        EXPECT_EQ(TPinParsing::SplitArrayName(c.name, base, index), c.indexed) << c.name;
        EXPECT_EQ(base, c.base) << c.name;
        EXPECT_EQ(index, c.index) << c.name;
    }
    std::string base;
    int index;
    // A bracket pair that holds no number throws rather than returning false.
    EXPECT_THROW(TPinParsing::SplitArrayName("A[x]", base, index), Exception);
    EXPECT_THROW(TPinParsing::SplitArrayName("A[]", base, index), Exception);
}

TEST(PinParsing, MergesBusesAndSortsPorts)
{
    // SW[9], SW[0] and SW[4] must merge into one bus, and so must led[0] and LED[3]. UNUSED[7] has
    // PIN_DIR_NONE and must yield no port at all.
    TMainBoard board;
    TConnector* c = AddConnector(board, "MIX", "", CONNECTOR_NONE,
                                 {{"SW[9]", "A", PIN_DIR_INPUT}, {"LEDR", "B"}, {"led[0]", "C", PIN_DIR_INOUT},
                                  {nullptr}, {"LED_X", "D"}, {"LED[3]", "E", PIN_DIR_INOUT},
                                  {"UNUSED[7]", "F", PIN_DIR_NONE}, {"SW[0]", "G", PIN_DIR_INPUT},
                                  {"DRAM_CAS_N", "H"}, {"DRAM_BA[1]", "I"}, {"SW[4]", "J", PIN_DIR_INPUT}});
    TPinParsing parsing;
    parsing.Parse(c);
    std::vector<std::string> texts;
    for (int i = 0; i < parsing.GetPortCount(); i++)
        texts.push_back(parsing.PortText(i));
    // A bus range runs from its highest to its lowest index, so SW gives [9:0] and DRAM_BA, with
    // only index 1, gives [1:1]. Scalar ports pad the range column with ten spaces so the names
    // line up. The ports follow the ComparePortNames order, not pin order.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "output\t\t     [1:1]\t\tDRAM_BA",
                         "output\t\t          \t\tDRAM_CAS_N",
                         "inout \t\t     [3:0]\t\tled",  // LED[3] joins led, named after the first
                         "output\t\t          \t\tLED_X",
                         "output\t\t          \t\tLEDR",
                         "input \t\t     [9:0]\t\tSW",
                     }));
    EXPECT_NE(parsing.FindPort("LED"), nullptr);
    // Lookup ignores case, so both spellings reach the one merged bus.
    EXPECT_EQ(parsing.FindPort("LED"), parsing.FindPort("led"));
    EXPECT_EQ(parsing.FindPort("UNUSED"), nullptr);
    parsing.ClearPorts();
    EXPECT_EQ(parsing.GetPortCount(), 0);
}

// Parse meets pins that Check would refuse. With assertions throwing, each failure surfaces as
// AssertionFailure, and the recorded dialogs show what was reported. The duplicate scalar trips
// one assertion. The mixed-direction bus first shows a message and then trips a second assertion,
// giving three texts in all.
TEST(PinParsing, ConsistencyFailuresOfAnUncheckedConnector)
{
    SetAssertionThrows(true);
    ScopedDialogScript dialogs;
    TMainBoard board;
    TConnector* twice = AddConnector(board, "T", "", CONNECTOR_NONE, {{"A"}, {"A"}});
    TConnector* mixed = AddConnector(board, "M", "", CONNECTOR_NONE, {{"D[0]"}, {"D[1]", "", PIN_DIR_INPUT}});
    TPinParsing parsing;
    EXPECT_THROW(parsing.Parse(twice), AssertionFailure);
    EXPECT_THROW(parsing.Parse(mixed), AssertionFailure);
    const std::vector<std::string> texts = dialogs.MessageTexts();
    ASSERT_EQ(texts.size(), 3u);
    // rfind(prefix, 0) == 0 checks only that the text starts with the prefix, leaving the rest of
    // the assertion text free.
    EXPECT_EQ(texts[0].rfind("Assertion failed: bArrayName, file PinParsing.cpp", 0), 0u) << texts[0];
    EXPECT_EQ(texts[1], "Connector D[1]:1 has an unmathced pin direction");
    EXPECT_EQ(texts[2].rfind("Assertion failed: pInfo->Direction == p->Direction, file PinParsing.cpp", 0), 0u)
        << texts[2];
    SetAssertionThrows(false);
}

// Each case builds a fresh board with one connector C holding the given pins, and Check must
// refuse it with the exact message. Check is stricter than SplitArrayName: "X[3]_n" is refused
// because the brackets must end the name. "A[-1]" counts as not a number. A scalar clashing with a
// bus base is found regardless of case, and the message uses the second pin's spelling.
TEST(PinParsing, CheckRefusesNamesThatCannotBecomePorts)
{
    struct Case { std::vector<PinSpec> pins; const char* message; } cases[] = {
        {{{"A[1"}}, "The pin name \"A[1\" of connector C has unpaired or misplaced brackets."},
        {{{"A]1["}}, "The pin name \"A]1[\" of connector C has unpaired or misplaced brackets."},
        {{{"X[1]A[2]"}}, "The pin name \"X[1]A[2]\" of connector C has unpaired or misplaced brackets."},
        {{{"X[3]_n"}}, "The pin name \"X[3]_n\" of connector C has unpaired or misplaced brackets."},
        {{{"[3]"}}, "The pin name \"[3]\" of connector C has unpaired or misplaced brackets."},
        {{{"A[x]"}}, "The pin name \"A[x]\" of connector C has an index that is not a number."},
        {{{"A[-1]"}}, "The pin name \"A[-1]\" of connector C has an index that is not a number."},
        {{{"A[]"}}, "The pin name \"A[]\" of connector C has an index that is not a number."},
        {{{"A"}, {"a"}}, "Connector C has two ports named a."},
        {{{"A"}, {"A[0]"}}, "Connector C has two ports named A."},
        {{{"A[0]"}, {"a"}}, "Connector C has two ports named a."},
        {{{"A[0]"}, {"A[0]"}}, "Connector C has the pin A[0] twice."},
        {{{"X[1]Q[0]"}}, "The pin name \"X[1]Q[0]\" of connector C has unpaired or misplaced brackets."},
        {{{"X[1]", "", PIN_DIR_INPUT}, {"X[2]", "", PIN_DIR_OUTPUT}}, "Connector X[2]:1 has an unmathced pin direction"},
    };
    for (const Case& c : cases) {
        TMainBoard board;
        auto* pConnector = new TConnector("C", "", CONNECTOR_NONE);
        for (const PinSpec& pin : c.pins)
            pConnector->AddPin(new TPin(pin.Name, pin.Location, pin.Direction, pin.IOStandard));
        board.AddConnector(pConnector);
        TPinParsing parsing;
        std::string message;
        EXPECT_FALSE(parsing.Check(pConnector, message)) << c.message;
        EXPECT_EQ(message, c.message);
    }
}

// GetPortList replaces the text, so an empty board yields "". Each connector gets a banner naming
// it, with its description after a comma when it has one. Its ports follow in sorted order (CLK
// before GPIO_0). A connector whose pins are all PIN_DIR_NONE keeps its banner but lists no ports.
// Only the last port of the whole list loses its comma, even when a banner follows it.
TEST(PortList, CommentsEveryConnectorAndDropsTheLastComma)
{
    TMainBoard board;
    std::string text = "old";
    board.GetPortList(text);
    EXPECT_EQ(text, "");  // no connectors

    AddConnector(board, "KEY", "", CONNECTOR_NONE, {{"KEY[1]", "A", PIN_DIR_INPUT}, {"KEY[0]", "B", PIN_DIR_INPUT}});
    AddConnector(board, "GPIO_0", "GPIO_0 connect to GPIO Default", CONNECTOR_GPIO40,
                 {{"GPIO_0[0]", "C", PIN_DIR_INOUT}, {"CLK", "D", PIN_DIR_INPUT}});
    AddConnector(board, "EMPTY", "", CONNECTOR_NONE, {{"OFF", "E", PIN_DIR_NONE}});
    board.GetPortList(text);
    EXPECT_EQ(text,
              "\r\n\t//////////// KEY //////////\r\n"
              "\tinput \t\t     [1:0]\t\tKEY,\r\n"
              "\r\n\t//////////// GPIO_0, GPIO_0 connect to GPIO Default //////////\r\n"
              "\tinput \t\t          \t\tCLK,\r\n"
              "\tinout \t\t     [0:0]\t\tGPIO_0\r\n"
              "\r\n\t//////////// EMPTY //////////\r\n");
}
