// The Penvarra page driven through its controls, with scripted dialogs: the
// HSMC voltage row and what follows from it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "generator/boards/cyclone5/Ui_penvarra.h"
#include "generator/core/DaughterBoard.h"
#include "tests/support/BoardPageFixture.h"

namespace {
using PenvarraPage = BoardPageFixture<TFormPenvarra>;

// Indexed by voltage row: row 0 is 3.3 V, 1 is 2.5 V, 2 is 1.8 V and 3 is 1.5 V. The tests expect
// only the chosen row's frame to be visible.
const char* const kJumperFrames[] = {"ShapeHsmc3V3", "ShapeHsmc2V5", "ShapeHsmc1V8", "ShapeHsmc1V5"};
// Compared with the shown box's text, so it must match the page's warning exactly, line breaks
// included.
const char* const kWarning =
    "You have changed the default voltage level of HSMC interface. \nPlease remember to change the shunt position on "
    "JP7 accordingly.\n\nWanring:\nThe hardware could be damaged permanently without proper setting of voltage "
    "level.";

// Builds a record for LoadRecord with only LED on; the project name LOADED shows that the page
// took the record.
PENVARRA_CONFIG Record(int32_t voltage, uint8_t card, const char* prefix = "P_")
{
    PENVARRA_CONFIG c{};
    c.BoardId = MAINBOARD_PENVARRA;
    c.Size = sizeof c;
    std::strcpy(c.szProjectName, "LOADED");
    c.bLED = 1;
    c.nHsmcVoltage = voltage;
    c.nHsmcDaughterId = card;
    std::strcpy(c.szHSMCPrefixName, prefix);
    return c;
}

// The I/O standard the settings file gives Signal.
std::string StandardOf(const std::string& Qsf, const std::string& Signal)
{
    // The tail includes the quote before -to and the CRLF after Signal, so a longer name such as
    // GPIO1_350 cannot match GPIO1_35. When the signal is absent, the result is "no Signal", so a
    // failed expectation names the missing signal.
    const std::string tail = "\" -to " + Signal + "\r\n";
    const std::size_t end = Qsf.find(tail);
    if (end == std::string::npos)
        return "no " + Signal;
    // Searching from end - 1 skips the closing quote itself. For a line ending in "2.5 V" -to X,
    // the result is 2.5 V.
    const std::size_t start = Qsf.rfind('"', end - 1);
    return Qsf.substr(start + 1, end - start - 1);
}
}  // namespace

class PenvarraVoltage : public PenvarraPage {
protected:
    // Click follows SetItemIndex so that the page's click handler runs as it would for a user's
    // choice.
    void ChooseVoltage(int Row)
    {
        TComboBox* voltage = ControlOf<TComboBox>(page, "ComboBoxHsmcVol");
        voltage->SetItemIndex(Row);
        voltage->Click();
    }
    // Reads Count ids from the first card slot's list, which is what the page offers, independent
    // of the combo box's text.
    std::vector<uint8_t> Offered()
    {
        const TCardSlot& slot = page->Slots().at(0);
        return std::vector<uint8_t>(slot.List->Ids, slot.List->Ids + *slot.List->Count);
    }
};

TEST_F(PenvarraVoltage, FirstStartAt2V5WithItsCardsAndJumperFrame)
{
    Open(MAINBOARD_PENVARRA);
    EXPECT_EQ(FormMain->ClientWidth(), 794);
    EXPECT_EQ(FormMain->ClientHeight(), 485);
    EXPECT_TRUE(page->ButtonMainBoardSelect->Visible());
    EXPECT_EQ(page->EditProjectName->Text(), "Penvarra");
    TComboBox* voltage = ControlOf<TComboBox>(page, "ComboBoxHsmcVol");
    ASSERT_EQ(voltage->Items()->Count(), 4);
    EXPECT_EQ(voltage->Items()->Strings(1), "2.5 V (Default)");
    EXPECT_EQ(voltage->ItemIndex(), 1);
    // Row 1 offers 24 cards, beginning with 0, which is None.
    EXPECT_EQ(Offered(), (std::vector<uint8_t>{0, 2, 3, 6, 7, 8, 10, 14, 17, 18, 19, 21, 22, 23, 26, 27, 28, 29,
                                               31, 32, 33, 35, 36, 37}));
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(ControlOf<TShape>(page, kJumperFrames[row])->Visible(), row == 1) << kJumperFrames[row];
    // With no card chosen, the HSMC outline is hidden while the other marks show.
    EXPECT_FALSE(ControlOf<TShape>(page, "ShapeHSMC")->Visible());
    for (const char* mark : {"ShapeEPCQ", "ShapeEEPROM", "ShapeTrace"})
        EXPECT_TRUE(ControlOf<TShape>(page, mark)->Visible()) << mark;
}

// A voltage offers the cards of its class, shows its jumper frame and drops
// the card chosen before (its prefix stays typed).
TEST_F(PenvarraVoltage, VoltageOffersItsCardsAndDropsTheCard)
{
    Open(MAINBOARD_PENVARRA);
    const struct {
        int row;
        std::vector<uint8_t> cards;
    } cases[] = {
        {0, {0, 17, 46, 47, 48}},
        {2, {0, 17}},
        {3, {0, 17}},
    };
    TComboBox* cards = ControlOf<TComboBox>(page, "ComboBoxHSMC");
    // Each pass picks the card that every listed row offers at index 1 before changing the
    // voltage, so the following checks show the voltage dropped it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Pick("ComboBoxHSMC", DAUGHTER_PRELLUM_HSMC);
        ControlOf<TEdit>(page, "EditPrefixHSMC")->SetText("KEPT_");
        ChooseVoltage(c.row);
        EXPECT_EQ(Offered(), c.cards);
        ASSERT_EQ(cards->Items()->Count(), static_cast<int>(c.cards.size()));
        EXPECT_EQ(cards->Items()->Strings(1), BoardName(DAUGHTER_PRELLUM_HSMC));
        // DropDownCount follows the list size, so the whole list shows at once.
        EXPECT_EQ(cards->DropDownCount(), static_cast<int>(c.cards.size()));
        EXPECT_EQ(cards->ItemIndex(), 0);
        EXPECT_FALSE(ControlOf<TImage>(page, "ImageHSMC")->Visible());
        EXPECT_FALSE(ControlOf<TShape>(page, "ShapeHSMC")->Visible());
        EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixHSMC")->Text(), "KEPT_");
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(ControlOf<TShape>(page, kJumperFrames[row])->Visible(), row == c.row) << kJumperFrames[row];
    }
}

// The card is built with its voltage's standard, and a successful Generate
// off 2.5 V is followed by the JP7 warning.
TEST_F(PenvarraVoltage, CardStandardAndJumperWarningFollowTheVoltage)
{
    Open(MAINBOARD_PENVARRA);
    const struct {
        int row;
        const char* standard;
    } cases[] = {
        {0, "3.3-V LVTTL"},
        {1, "2.5 V"},
        {2, "1.8 V"},
        {3, "1.5 V"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // The voltage is chosen before the card because choosing a voltage drops the card, as the
        // test above shows.
        ChooseVoltage(c.row);
        Pick("ComboBoxHSMC", DAUGHTER_PRELLUM_HSMC);
        // With the prefix emptied, the card's pins keep their own names, so GPIO1_35 can be looked
        // up directly.
        ControlOf<TEdit>(page, "EditPrefixHSMC")->SetText("");
        const std::string name = "V" + std::to_string(c.row);
        const auto shown = Generate(name);
        // Row 1, the default, shows only the success box; every other row adds the JP7 warning,
        // which is also the last logged message.
        ASSERT_EQ(shown.size(), c.row == 1 ? 1u : 2u);
        EXPECT_EQ(shown[0].rfind("Generate Quartus Project successfully.", 0), 0u);
        EXPECT_EQ(script->Log().back().type, c.row == 1 ? mtInformation : mtWarning);
        if (c.row != 1) {
            EXPECT_EQ(shown[1], kWarning);
        }
        EXPECT_EQ(StandardOf(Qsf(name), "GPIO1_35"), c.standard);  // HSMC position 47
    }
    // A failed Generate shows no warning.
    ChooseVoltage(0);
    // A directory with the .qpf file's name keeps the project file from being written, so Generate
    // fails.
    std::filesystem::create_directories(ProjectFolder("BLOCKED") + "BLOCKED.qpf");
    const auto failed = Generate("BLOCKED");
    ASSERT_FALSE(failed.empty());
    // Row 0 is chosen, so a warning would come after the failure; a last box that is the failure
    // shows that no warning came.
    EXPECT_EQ(failed.back(), "Failed to generate Quartus project: BLOCKED.qpf.");
}

// The two default cards take "HSMC_" in front of their pin names while the
// prefix is empty; other cards and typed prefixes keep their names.
TEST_F(PenvarraVoltage, DefaultCardsTakeTheDefaultPrefix)
{
    Open(MAINBOARD_PENVARRA);
    const struct {
        uint8_t card;
        const char* prefix;
        const char* signal;
    } cases[] = {
        {DAUGHTER_HSMC_DEFAULT, "", "HSMC_CLK_IN0"},
        {DAUGHTER_HSMC_DEFAULT_XCVR, "", "HSMC_CLK_IN0"},
        {DAUGHTER_HSMC_DEFAULT, "MY_", "MY_CLK_IN0"},
        {DAUGHTER_HSMC_DEBUG, "", "HSM_CLKIN0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signal);
        Pick("ComboBoxHSMC", c.card);
        ControlOf<TEdit>(page, "EditPrefixHSMC")->SetText(c.prefix);
        // Each case stays at the default row 1, so every signal's standard is 2.5 V; finding the
        // signal by its name shows which prefix was applied.
        ASSERT_EQ(Generate("PREFIX").size(), 1u);
        EXPECT_EQ(StandardOf(Qsf("PREFIX"), c.signal), "2.5 V");
        // The default prefix goes only into pin names; the edit still shows what was typed.
        EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixHSMC")->Text(), c.prefix);
    }
}

// A loaded card is looked up in the list of the loaded voltage; a card that
// list does not offer shows "None" without a prefix, and a voltage the page
// cannot show refuses the file whole.
TEST_F(PenvarraVoltage, LoadTakesTheCardOfTheLoadedVoltage)
{
    Open(MAINBOARD_PENVARRA);
    // Row 0 offers this card, so the card, its prefix, the 3.3 V frame and the HSMC outline all
    // load.
    LoadRecord(Record(0, DAUGHTER_PRELLUM_FERRISK_BOTH));
    EXPECT_TRUE(script->MessageTexts().empty());
    EXPECT_EQ(ControlOf<TComboBox>(page, "ComboBoxHsmcVol")->ItemIndex(), 0);
    EXPECT_EQ(Card("ComboBoxHSMC"), DAUGHTER_PRELLUM_FERRISK_BOTH);
    EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixHSMC")->Text(), "P_");
    EXPECT_TRUE(ControlOf<TShape>(page, "ShapeHsmc3V3")->Visible());
    EXPECT_TRUE(ControlOf<TShape>(page, "ShapeHSMC")->Visible());

    const struct {
        const char* what;
        PENVARRA_CONFIG record;
        int voltage;
    } unlisted[] = {
        {"a 3.3 V card at 2.5 V", Record(1, DAUGHTER_PRELLUM_FERRISK_BOTH), 1},
        {"a 2.5 V card at 1.8 V", Record(2, DAUGHTER_HSMC_DEFAULT), 2},
    };
    for (const auto& c : unlisted) {
        SCOPED_TRACE(c.what);
        // A listed card is loaded first so that the drop to None and the cleared prefix can be
        // seen.
        LoadRecord(Record(0, DAUGHTER_PRELLUM_FERRISK_BOTH));
        LoadRecord(c.record);
        EXPECT_TRUE(script->MessageTexts().empty());
        // The loaded voltage row is applied even though its list lacks the card.
        EXPECT_EQ(ControlOf<TComboBox>(page, "ComboBoxHsmcVol")->ItemIndex(), c.voltage);
        EXPECT_EQ(Card("ComboBoxHSMC"), 0);
        EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixHSMC")->Text(), "");
        EXPECT_FALSE(ControlOf<TShape>(page, "ShapeHSMC")->Visible());
    }

    const struct {
        const char* what;
        PENVARRA_CONFIG record;
    } refused[] = {
        {"voltage row 4", Record(4, 0)},
        {"voltage row -1", Record(-1, 0)},
    };
    // A known state before the refused records; finding it intact shows no part of a refused
    // record was applied.
    LoadRecord(Record(0, DAUGHTER_PRELLUM_FERRISK_BOTH));
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        LoadRecord(c.record);
        EXPECT_EQ(script->MessageTexts(), std::vector<std::string>{"Failed to load setting"});
        EXPECT_EQ(Card("ComboBoxHSMC"), DAUGHTER_PRELLUM_FERRISK_BOTH);
        // The stored record keeps voltage row 0 from the last accepted load.
        EXPECT_EQ(page->Config.Config.nHsmcVoltage, 0);
    }
}

// The default project and one with an HSMC card against their golden files.
TEST_F(PenvarraPage, GeneratedProjectsMatchTheGoldenFiles)
{
    Open(MAINBOARD_PENVARRA);
    GenerateAndCompare("Penvarra");
    Pick("ComboBoxHSMC", DAUGHTER_HSMC_DEFAULT_XCVR);
    GenerateAndCompare("PENVARRA_HSMC");
}
