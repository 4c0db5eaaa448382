// The Halvenor page driven through its controls, with scripted dialogs: the
// two voltage rows, the header's card at a voltage other than 3.3 V, the HSMC
// card kept from the record, and the jumper warnings.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generator/boards/cyclone2_4/Ui_halvenor.h"
#include "generator/core/DaughterBoard.h"
#include "tests/generator/boards/cyclone2_4/PageFixture.h"

namespace {
// Indexed by voltage row. ExpectJumpers expects exactly the frame of the chosen row to be visible
// in each group.
const char* const kGpioFrames[] = {"ShapeGpio3V3", "ShapeGpio2V5", "ShapeGpio1V8", "ShapeGpio1V5"};
const char* const kHsmcFrames[] = {"ShapeHsmc3V3", "ShapeHsmc2V5", "ShapeHsmc1V8", "ShapeHsmc1V5"};
// This tail is appended to each jumper warning that Generate shows, as checked in the generate
// test below.
const char* const kDamage = "\n\nWanring:\nThe hardware could be damaged permanently without proper setting of "
                            "voltage level.";

// A record as the loader reads it. The project name "LOADED", the ticked LED and the G_ and H_
// prefixes let tests see which fields a load keeps or drops.
HALVENOR_CONFIG Record(int32_t gpioVoltage, int32_t hsmcVoltage, uint8_t hsmc, uint8_t gpio = 0)
{
    HALVENOR_CONFIG c{};
    c.BoardId = MAINBOARD_HALVENOR;
    c.Size = sizeof c;
    std::strcpy(c.szProjectName, "LOADED");
    c.bLED = 1;
    c.nGpioVoltage = gpioVoltage;
    c.nGpioDaughterId = gpio;
    std::strcpy(c.szGpioPrefixName, "G_");
    c.nHSMCVoltage = hsmcVoltage;
    c.nHSMCDaughterId = hsmc;
    std::strcpy(c.szHSMCPrefixName, "H_");
    return c;
}

class HalvenorPage : public FamilyPage {
protected:
    // This also stores the page, which every helper below uses, so each test calls it first.
    TFormHalvenor* Open() { return page = FamilyPage::Open<TFormHalvenor>(MAINBOARD_HALVENOR); }

    // Setting the row is followed by Click so that the page reacts to the change as it does to a
    // user's choice.
    void ChooseVoltage(const char* Combo, int Row)
    {
        TComboBox* voltage = ControlOf<TComboBox>(page, Combo);
        voltage->SetItemIndex(Row);
        voltage->Click();
    }
    TComboBox* Combo(const char* Name) { return ControlOf<TComboBox>(page, Name); }
    // The slot is found by its combo's name, and SlotCard gives the card of that slot. The result
    // is 0xFF when no slot has that name, a value no expectation here uses.
    uint8_t Card(const char* Name)
    {
        for (std::size_t i = 0; i < page->Slots().size(); ++i)
            if (page->Slots()[i].Combo->Name() == Name)
                return page->SlotCard(static_cast<int>(i));
        return 0xFF;
    }
    // The card ids are returned in row order, with 0 first for "None". The result is empty when no
    // slot matches the name.
    std::vector<uint8_t> Offered(const char* Name)
    {
        for (const TCardSlot& slot : page->Slots())
            if (slot.Combo->Name() == Name)
                return std::vector<uint8_t>(slot.List->Ids, slot.List->Ids + *slot.List->Count);
        return {};
    }
    void ExpectJumpers(int Gpio, int Hsmc)
    {
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(ControlOf<TShape>(page, kGpioFrames[row])->Visible(), row == Gpio) << kGpioFrames[row];
            EXPECT_EQ(ControlOf<TShape>(page, kHsmcFrames[row])->Visible(), row == Hsmc) << kHsmcFrames[row];
        }
    }
    // Save writes saved.cfg and returns its bytes. At most sizeof(HALVENOR_CONFIG) bytes are
    // copied, so a short file leaves the rest zeroed after the size check has failed.
    HALVENOR_CONFIG Saved()
    {
        const std::string bytes = Save(page, dir + "saved.cfg");
        HALVENOR_CONFIG c{};
        EXPECT_EQ(bytes.size(), sizeof c);
        std::memcpy(&c, bytes.data(), std::min(bytes.size(), sizeof c));
        return c;
    }

    TFormHalvenor* page = nullptr;
};
}  // namespace

TEST_F(HalvenorPage, FirstStartAtTheDefaultVoltages)
{
    Open();
    EXPECT_EQ(page->EditProjectName->Text(), "HALVENOR");
    EXPECT_EQ(page->Color(), 0xEDE9EBu);
    EXPECT_TRUE(page->ButtonMainBoardSelect->Visible());
    EXPECT_EQ(Combo("ComboBoxGpioVol")->Items()->Strings(0), "3.3 V (Default)");
    EXPECT_EQ(Combo("ComboBoxHsmcVol")->Items()->Strings(1), "2.5 V (Default)");
    EXPECT_TRUE(Combo("ComboBoxGpio")->Enabled());
    // The GPIO list is the one for 3.3 V and the HSMC list is the one for 2.5 V, the two default
    // rows ExpectJumpers(0, 1) shows.
    EXPECT_EQ(Offered("ComboBoxGpio"), (std::vector<uint8_t>{0, 1, 12, 13, 44, 50, 51}));
    EXPECT_EQ(Offered("ComboBoxHSMC"),
              (std::vector<uint8_t>{0, 2, 6, 7, 8, 10, 14, 17, 18, 19, 27, 28, 29, 31, 32, 33, 35, 36}));
    ExpectJumpers(0, 1);
    EXPECT_NE(page->FindComponent("Image1"), nullptr);
    for (const char* line : {"ShapeVol", "Shape1", "Shape2"})
        EXPECT_TRUE(ControlOf<TShape>(page, line)->Visible()) << line;
    EXPECT_TRUE(ControlOf<TShape>(page, "ShapeLEDG8")->Visible());
    // Unticking LED hides both LED shapes, LEDG8 included, without a click.
    ControlOf<TCheckBox>(page, "CheckBoxLED")->SetChecked(false);
    EXPECT_FALSE(ControlOf<TShape>(page, "ShapeLEDG8")->Visible());
    EXPECT_FALSE(ControlOf<TShape>(page, "ShapeLED")->Visible());
}

// Off 3.3 V the header's combo is disabled on "None" and the record keeps no
// card; back at 3.3 V the card chosen there returns.
TEST_F(HalvenorPage, GpioVoltageDisablesTheHeaderAndBringsItsCardBack)
{
    Open();
    Pick(page, "ComboBoxGpio", DAUGHTER_HUDREXA);
    ControlOf<TEdit>(page, "EditPrefixGpio")->SetText("G_");
    // Row 2 is 1.8 V. The picked card leaves the combo and the saved record, while the typed
    // prefix is kept.
    ChooseVoltage("ComboBoxGpioVol", 2);
    EXPECT_FALSE(Combo("ComboBoxGpio")->Enabled());
    EXPECT_EQ(Card("ComboBoxGpio"), 0);
    EXPECT_FALSE(ControlOf<TImage>(page, "ImageGpio")->Visible());
    ExpectJumpers(2, 1);
    const HALVENOR_CONFIG saved = Saved();
    EXPECT_EQ(saved.nGpioVoltage, 2);
    EXPECT_EQ(saved.nGpioDaughterId, 0);
    EXPECT_STREQ(saved.szGpioPrefixName, "G_");

    // Passing through row 3 before returning to 0 shows that the 3.3 V card survives more than one
    // change.
    ChooseVoltage("ComboBoxGpioVol", 3);
    ChooseVoltage("ComboBoxGpioVol", 0);
    EXPECT_TRUE(Combo("ComboBoxGpio")->Enabled());
    EXPECT_EQ(Card("ComboBoxGpio"), DAUGHTER_HUDREXA);
    EXPECT_TRUE(ControlOf<TShape>(page, "ShapeGpio")->Visible());
}

// Each HSMC voltage offers its cards; a change of either voltage offers the
// HSMC cards anew, from "None".
TEST_F(HalvenorPage, VoltagesOfferTheHsmcCardsAnew)
{
    Open();
    const struct {
        int row;
        std::vector<uint8_t> cards;
    } cases[] = {{0, {0, 17, 46, 47, 48}}, {2, {0, 17}}, {3, {0, 17}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // The card is picked again on each pass, so the reset to "None" after each voltage change
        // can be seen.
        Pick(page, "ComboBoxHSMC", DAUGHTER_PRELLUM_HSMC);
        ChooseVoltage("ComboBoxHsmcVol", c.row);
        EXPECT_EQ(Offered("ComboBoxHSMC"), c.cards);
        EXPECT_EQ(Card("ComboBoxHSMC"), 0);
        EXPECT_FALSE(ControlOf<TImage>(page, "ImageHSMC")->Visible());
        ExpectJumpers(0, c.row);
    }
    Pick(page, "ComboBoxHSMC", DAUGHTER_PRELLUM_HSMC);
    // The loop left HSMC at row 3, so after the GPIO change the list is row 3's {0, 17}.
    ChooseVoltage("ComboBoxGpioVol", 1);
    EXPECT_EQ(Card("ComboBoxHSMC"), 0);
    EXPECT_EQ(Offered("ComboBoxHSMC"), (std::vector<uint8_t>{0, 17}));
}

// The record's HSMC card stays chosen, in the list of the record's voltage,
// after start-up and after Load; the next save keeps it.
TEST_F(HalvenorPage, RecordsHsmcCardIsKeptAtStartAndAfterLoad)
{
    // Written before Open, so the page reads it at start-up as its record.
    WriteRecord(dir + "default.cfg", Record(0, 0, DAUGHTER_PRELLUM_FERRISK_J3));
    Open();
    EXPECT_EQ(Combo("ComboBoxHsmcVol")->ItemIndex(), 0);
    EXPECT_EQ(Card("ComboBoxHSMC"), DAUGHTER_PRELLUM_FERRISK_J3);
    EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixHSMC")->Text(), "H_");
    EXPECT_TRUE(ControlOf<TShape>(page, "ShapeHSMC")->Visible());
    ExpectJumpers(0, 0);
    EXPECT_EQ(Saved().nHSMCDaughterId, DAUGHTER_PRELLUM_FERRISK_J3);

    // GPIO row 2 disables the header, and HSMC row 3 must still offer DAUGHTER_PRELLUM_HSMC for it
    // to stay chosen.
    WriteRecord(dir + "other.cfg", Record(2, 3, DAUGHTER_PRELLUM_HSMC));
    Load(page, dir + "other.cfg");
    EXPECT_TRUE(script->MessageTexts().empty());
    EXPECT_EQ(Card("ComboBoxHSMC"), DAUGHTER_PRELLUM_HSMC);
    EXPECT_FALSE(Combo("ComboBoxGpio")->Enabled());
    ExpectJumpers(2, 3);
    const HALVENOR_CONFIG saved = Saved();
    EXPECT_EQ(saved.nHSMCVoltage, 3);
    EXPECT_EQ(saved.nHSMCDaughterId, DAUGHTER_PRELLUM_HSMC);

    // Closing the page saves the card too.
    page->ButtonExit->Click();
    // ButtonExit writes default.cfg, which now holds the card from other.cfg rather than the
    // start-up one.
    HALVENOR_CONFIG closed{};
    const std::string bytes = ReadFile(dir + "default.cfg");
    ASSERT_EQ(bytes.size(), sizeof closed);
    std::memcpy(&closed, bytes.data(), sizeof closed);
    EXPECT_EQ(closed.nHSMCDaughterId, DAUGHTER_PRELLUM_HSMC);
}

TEST_F(HalvenorPage, RecordsOutsideTheVoltageRowsAreRefused)
{
    Open();
    // A card is picked first so that a refused load can be seen to leave it, and the project name,
    // unchanged.
    Pick(page, "ComboBoxHSMC", DAUGHTER_HSMC_DEFAULT);
    const struct {
        const char* what;
        HALVENOR_CONFIG record;
    } cases[] = {
        {"GPIO voltage row 4", Record(4, 1, 0)},
        {"HSMC voltage row -1", Record(0, -1, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteRecord(dir + "bad.cfg", c.record);
        Load(page, dir + "bad.cfg");
        EXPECT_EQ(script->MessageTexts(), std::vector<std::string>{"Failed to load setting"});
        EXPECT_EQ(Card("ComboBoxHSMC"), DAUGHTER_HSMC_DEFAULT);
        EXPECT_EQ(page->EditProjectName->Text(), "HALVENOR");
    }
}

// Cards their lists do not offer: the HSMC connector, offered the cards of
// the loaded voltage anew, shows "None"; the header shows the card row
// remembered for 3.3 V, also after the page showed another voltage, beside
// the prefix decided for the row it showed then.
TEST_F(HalvenorPage, CardsTheListsDoNotOfferShowNoneOrTheRememberedHeaderCard)
{
    Open();
    // Index 1 is the first real card at 3.3 V, after "None".
    const uint8_t gpioCard = Offered("ComboBoxGpio").at(1);
    Pick(page, "ComboBoxGpio", gpioCard);
    // Row 1 (2.5 V) takes the card off the combo, yet the page keeps it for 3.3 V.
    ChooseVoltage("ComboBoxGpioVol", 1);
    ASSERT_EQ(Card("ComboBoxGpio"), 0);
    // Both connectors get DAUGHTER_HSMC_DEFAULT at row 0. The header list at 3.3 V does not offer
    // it, and neither does the HSMC list at 3.3 V.
    WriteRecord(dir + "odd.cfg", Record(0, 0, DAUGHTER_HSMC_DEFAULT, DAUGHTER_HSMC_DEFAULT));
    Load(page, dir + "odd.cfg");
    EXPECT_TRUE(script->MessageTexts().empty());
    EXPECT_EQ(page->EditProjectName->Text(), "LOADED");
    EXPECT_TRUE(Combo("ComboBoxGpio")->Enabled());
    EXPECT_EQ(Card("ComboBoxGpio"), gpioCard);
    EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixGpio")->Text(), "");
    EXPECT_EQ(Card("ComboBoxHSMC"), 0);
    EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixHSMC")->Text(), "");
    ExpectJumpers(0, 0);
    const HALVENOR_CONFIG saved = Saved();
    EXPECT_EQ(saved.nGpioDaughterId, gpioCard);
    EXPECT_EQ(saved.nHSMCDaughterId, 0);
}

// Off 3.3 V the header carries the default card of its voltage, with the
// prefix typed; the bank's pins follow; JP6 and/or JP7 are named afterwards.
TEST_F(HalvenorPage, GenerateAtOtherVoltagesAndTheJumperWarnings)
{
    Open();
    const struct {
        int gpio, hsmc;
        const char* warning;  // null: none
    } cases[] = {
        {0, 1, nullptr},
        {2, 1, "You have changed the default voltage level of GPIO expansion header. \nPlease remember to change the "
               "shunt position on JP6 accordingly."},
        {0, 3, "You have changed the default voltage level of HSMC interface. \nPlease remember to change the shunt "
               "position on JP7 accordingly."},
        {1, 0, "You have changed the default voltage level of GPIO and HSMC interface. \nPlease remember to change "
               "the shunt position on JP6 and JP7 accordingly."},
    };
    // Indexed by GPIO row. Row 0 has no entry because no card is put on the header at 3.3 V.
    const char* const gpioCards[] = {"", "GPIO Default - 2.5V", "GPIO Default - 1.8V", "GPIO Default - 1.5V"};
    const char* const standards[] = {"3.3-V LVTTL", "2.5 V", "1.8 V", "1.5 V"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gpio) + "/" + std::to_string(c.hsmc));
        ChooseVoltage("ComboBoxGpioVol", c.gpio);
        ChooseVoltage("ComboBoxHsmcVol", c.hsmc);
        ControlOf<TEdit>(page, "EditPrefixGpio")->SetText("G_");
        // For example, GPIO row 2 with HSMC row 1 gives project "V21" and the JP6 warning.
        const std::string name = "V" + std::to_string(c.gpio) + std::to_string(c.hsmc);
        const auto shown = Generate(page, name);
        // The first message is the success report. A second, the warning, appears only when a row
        // differs from its default.
        ASSERT_EQ(shown.size(), c.warning ? 2u : 1u);
        EXPECT_EQ(shown[0].rfind("Generate Quartus Project successfully.", 0), 0u);
        if (c.warning) {
            EXPECT_EQ(shown[1], std::string(c.warning) + kDamage);
            EXPECT_EQ(script->Log().back().type, mtWarning);
        }
        const std::string qsf = Generated(page, name, ".qsf");
        // CLOCK3_50 lies in the GPIO bank, so its standard follows the GPIO row. Row 2, for
        // instance, gives "1.8 V".
        EXPECT_NE(qsf.find("IO_STANDARD \"" + std::string(standards[c.gpio]) + "\" -to CLOCK3_50"),
                  std::string::npos);
        // Off 3.3 V the header's default card for that row appears in the file, and its pins take
        // the typed G_ prefix.
        if (c.gpio != 0) {
            EXPECT_NE(qsf.find(std::string("# GPIO, GPIO connect to ") + gpioCards[c.gpio]), std::string::npos);
            EXPECT_NE(qsf.find("-to G_"), std::string::npos);
        } else {
            EXPECT_EQ(qsf.find("# GPIO"), std::string::npos);
        }
    }
}

// Only the plain default card takes "HSMC_" in front of its pin names, and
// the card takes the standard of the HSMC voltage.
TEST_F(HalvenorPage, HsmcCardNamesAndStandard)
{
    Open();
    Pick(page, "ComboBoxHSMC", DAUGHTER_HSMC_DEFAULT);
    // HSMC stays at the default row 1 here, so only the success message is shown.
    ASSERT_EQ(Generate(page, "DEFAULT_CARD").size(), 1u);
    EXPECT_NE(Generated(page, "DEFAULT_CARD", ".qsf").find("\" -to HSMC_"), std::string::npos);

    ChooseVoltage("ComboBoxHsmcVol", 0);
    Pick(page, "ComboBoxHSMC", DAUGHTER_PRELLUM_HSMC);
    // Row 0 is not the HSMC default, so the JP7 warning is the second message.
    ASSERT_EQ(Generate(page, "ADAPTOR").size(), 2u);
    const std::string qsf = Generated(page, "ADAPTOR", ".qsf");
    EXPECT_EQ(qsf.find("-to HSMC_"), std::string::npos);
    // Standards are searched only after the card's section starts, so the board's own 2.5 V pins
    // earlier in the file do not count.
    const std::size_t card = qsf.find("# HSMC, HSMC connect to");
    ASSERT_NE(card, std::string::npos);
    EXPECT_NE(qsf.find("IO_STANDARD \"3.3-V LVTTL\"", card), std::string::npos);
    EXPECT_EQ(qsf.find("IO_STANDARD \"2.5 V\"", card), std::string::npos);
}

// The default project and one with a card on each connector against their
// golden files.
TEST_F(HalvenorPage, GeneratedProjectsMatchTheGoldenFiles)
{
    Open();
    ASSERT_EQ(Generate(page, "HALVENOR").size(), 1u);
    ExpectGolden(page, "HALVENOR");
    Pick(page, "ComboBoxGpio", DAUGHTER_GPIO_DEFAULT);
    ASSERT_EQ(Generate(page, "HALVENOR_GPIO").size(), 1u);
    ExpectGolden(page, "HALVENOR_GPIO");
    // Picking card 0 ("None") clears the header, so each golden project carries a single card.
    Pick(page, "ComboBoxGpio", 0);
    Pick(page, "ComboBoxHSMC", DAUGHTER_HSMC_DEFAULT);
    ASSERT_EQ(Generate(page, "HALVENOR_HSMC").size(), 1u);
    ExpectGolden(page, "HALVENOR_HSMC");
}
