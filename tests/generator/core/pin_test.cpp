/*
 * Tests TPin's texts and constructors. IOStandardName maps codes 0..48 to names. Any other code
 * gives an empty name and one beep, counted through BeepCount. There are three kinds of pin: a
 * default scratch pin, a board pin with a location and pin index -1, and a card pin with a pin
 * index and I2C flag but no location. Names and locations are stored whole at any length, and only
 * TextsFit refuses those over 128 characters.
 */
#include "generator/core/Pin.h"

#include "platform/base/System.h"
#include "tests/generator/core/CoreTestSupport.h"

using PinTest = CoreTest;

TEST_F(PinTest, IOStandardNamesCoverCodes0To48AndBeepOtherwise)
{
    const struct {
        int code;
        const char* name;
    } named[] = {
        {0, "1.5 V"}, {1, "1.5-V HSTL Class I"}, {2, "1.5-V HSTL Class II"}, {3, "1.8 V"},
        {4, "1.8-V HSTL Class I"}, {5, "1.8-V HSTL Class II"}, {6, "2.5 V"}, {7, "3.3-V LVCMOS"},
        {8, "3.3-V LVTTL"}, {9, "Differential 1.5-V HSTL Class I"}, {10, "Differential 1.5-V HSTL Class II"},
        {11, "Differential 1.5-V SSTL Class I"}, {12, "Differential 1.5-V SSTL Class II"},
        {13, "Differential 1.8-V HSTL Class I"}, {14, "Differential 1.8-V HSTL Class II"},
        {15, "Differential 1.8-V SSTL Class I"}, {16, "Differential 1.8-V SSTL Class II"},
        {17, "Differential 2.5-V SSTL Class I"}, {18, "Differential 2.5-V SSTL Class II"},
        {19, "Differential LVPECL"}, {20, "LVDS"}, {21, "LVDS_E_1R"}, {22, "LVDS_E_3R"}, {23, "mini-LVDS"},
        {24, "mini-LVDS_E_1R"}, {25, "RSDS"}, {26, "RSDS_E_1R"}, {27, "SSTL-15 Class I"},
        {28, "SSTL-15 Class II"}, {29, "SSTL-18 Class I"}, {30, "SSTL-18 Class II"}, {31, "SSTL-2 Class I"},
        {32, "SSTL-2 Class II"}, {33, "1.4-V PCML"}, {34, "1.5-V PCML"}, {35, "HCSL"}, {36, "3.0-V PCI"},
        {37, "3.0-V PCI-X"}, {38, "1.2 V"}, {39, "1.2-V HSTL Class I"}, {40, "1.2-V HSTL Class II"},
        {41, "1.2-V HSUL"}, {42, "Differential 1.2-V HSTL Class I"}, {43, "Differential 1.2-V HSTL Class II"},
        {44, "Differential 1.2-V HSUL"}, {45, "1.5 V Schmitt Trigger"}, {46, "1.8 V Schmitt Trigger"},
        {47, "2.5 V Schmitt Trigger"}, {48, "3.3 V Schmitt Trigger"},
    };
    for (const auto& c : named) {
        // Each known code must leave the beep count unchanged.
        const unsigned beeps = BeepCount();
        EXPECT_EQ(IOStandardName(static_cast<uint8_t>(c.code)), c.name) << c.code;
        EXPECT_EQ(BeepCount(), beeps) << c.code;
    }
    // Codes just past the table and at both ends of the upper range each give an empty name and
    // exactly one beep.
    for (int code : {49, 50, 127, 128, 255}) {
        const unsigned beeps = BeepCount();
        EXPECT_EQ(IOStandardName(static_cast<uint8_t>(code)), "") << code;
        EXPECT_EQ(BeepCount(), beeps + 1) << code;
    }
}

TEST_F(PinTest, ConstructorsSetTheirKindOfPin)
{
    const TPin scratch;
    // A default pin has standard text "3.3-V LVTTL" (code 8), is not used and has pin index 0.
    EXPECT_EQ(scratch.IOStandardText(), "3.3-V LVTTL");
    EXPECT_FALSE(scratch.IsUsed());
    EXPECT_EQ(scratch.PinIndexText(), "0");

    const TPin board("LEDR[3]", "M9", PIN_DIR_OUTPUT, IO_STD_3V3_LVTTL);
    EXPECT_EQ(board.GetName(), "LEDR[3]");
    EXPECT_EQ(board.GetLocation(), "M9");
    // The board constructor sets pin index -1 and I2C flag 0.
    EXPECT_EQ(board.PinIndexText(), "-1");
    EXPECT_EQ(board.GetI2CFlag(), 0);

    // Card constructor: name, direction, standard, pin index 17, I2C flag 1. It sets no location
    // and no clock.
    const TPin card("SDA", PIN_DIR_INOUT, IO_STD_2V5, 17, 1);
    EXPECT_EQ(card.GetLocation(), "");
    EXPECT_EQ(card.PinIndexText(), "17");
    EXPECT_EQ(card.GetI2CFlag(), 1);
    EXPECT_EQ(card.GetClock(), 0);
}

TEST_F(PinTest, DirectionTextsAndTheirConsistencyCheck)
{
    // The texts are padded to six characters, so "inout " and "input " line up with "output".
    EXPECT_EQ(TPin("A", "", PIN_DIR_INOUT, 8).DirectionText(), "inout ");
    EXPECT_EQ(TPin("A", "", PIN_DIR_INPUT, 8).DirectionText(), "input ");
    EXPECT_EQ(TPin("A", "", PIN_DIR_OUTPUT, 8).DirectionText(), "output");
    // PIN_DIR_NONE and PIN_DIR_SLOT have no direction text and fail the "Pin" consistency check.
    EXPECT_CONSISTENCY_FAILURE(TPin("A", "", PIN_DIR_NONE, 8).DirectionText(), "Pin");
    EXPECT_CONSISTENCY_FAILURE(TPin("", "A1", PIN_DIR_SLOT, IO_STD_SLOT).DirectionText(), "Pin");
}

TEST_F(PinTest, CopyCarriesClockAndBank)
{
    TPin clock("CLOCK_50", "M9", PIN_DIR_INPUT, 8);
    clock.SetClock(1);
    clock.SetClockPeriod(20);
    clock.SetClockFrequency("50.0 MHz");
    clock.SetBank("BANK 4");
    TPin copy;
    // Assignment copies the clock number, period, frequency and bank along with name, location,
    // direction and pin index.
    copy = clock;
    EXPECT_EQ(copy.GetName(), "CLOCK_50");
    EXPECT_EQ(copy.GetLocation(), "M9");
    EXPECT_EQ(copy.GetDirection(), PIN_DIR_INPUT);
    EXPECT_EQ(copy.GetPinIndex(), -1);
    EXPECT_EQ(copy.GetClock(), 1);
    EXPECT_EQ(copy.GetClockPeriod(), 20);
    EXPECT_EQ(copy.GetClockFrequency(), "50.0 MHz");
    EXPECT_EQ(copy.GetBank(), "BANK 4");
}

TEST_F(PinTest, TextsOfUpTo128CharactersFit)
{
    // 128 characters is the largest length that still fits, for name and location alike.
    TPin pin(std::string(128, 'N'), std::string(128, 'L'), PIN_DIR_INOUT, 8);
    EXPECT_EQ(pin.GetName().size(), 128u);
    EXPECT_TRUE(pin.TextsFit());
    pin.SetName(std::string(129, 'N'));
    EXPECT_EQ(pin.GetName().size(), 129u);  // kept whole, refused later
    EXPECT_FALSE(pin.TextsFit());
    pin.SetName("N");
    // The location is checked on its own: a short name with a 129-character location still fails.
    pin.SetLocation(std::string(129, 'L'));
    EXPECT_FALSE(pin.TextsFit());
}
