// The Ilvenor page driven through its controls, with scripted dialogs.
#include "generator/boards/stratix5/Ui_ilvenor.h"
#include "generator/core/DaughterBoard.h"
#include "tests/generator/boards/stratix5/S5PageTest.h"

namespace {
class IlvenorPage : public S5PageTest {
protected:
    TFormIlvenor* Open() { return S5PageTest::Open<TFormIlvenor>(MAINBOARD_ILVENOR); }
    // The user picks a card on the HSMC connector.
    static void PickCard(TFormIlvenor* page, uint8_t card)
    {
        // Slot 0 is the HSMC connector. Its list maps combo rows to card ids, so the row is found
        // by searching for the id rather than assumed.
        const TCardSlot& slot = page->Slots().at(0);
        for (int row = 0; row < *slot.List->Count; ++row)
            if (slot.List->Ids[row] == card)
                return Pick(page, "HSMC_A", row);
        // FAIL is fatal but only returns from this helper, so the calling test carries on after
        // the failure is recorded.
        FAIL() << "card " << int(card) << " not offered";
    }
};
}  // namespace

TEST_F(IlvenorPage, ATransceiverCardEnablesTheCdcm61004)
{
    TFormIlvenor* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(ControlOf<TShape>(page, "ShapeHSMC"), nullptr);
    EXPECT_NE(ControlOf<TEdit>(page, "EditHSMC_A"), nullptr);
    TComboBox* cdcm = Combo(page, "Cdcm61004");
    EXPECT_FALSE(cdcm->Enabled());
    // A transceiver card enables the Cdcm61004 and leaves the Si570 disabled.
    PickCard(page, DAUGHTER_HSMC_DEFAULT_XCVR);
    EXPECT_TRUE(cdcm->Enabled());
    EXPECT_FALSE(Combo(page, "Si570")->Enabled());
    Pick(page, "Cdcm61004", 9);
    // Removing the card disables the combo and shows row 0, yet the next transceiver card brings
    // row 9 back.
    PickCard(page, DAUGHTER_NONE);
    EXPECT_FALSE(cdcm->Enabled());
    EXPECT_EQ(cdcm->ItemIndex(), 0);
    PickCard(page, DAUGHTER_HSMC_DEFAULT_XCVR);
    EXPECT_EQ(cdcm->ItemIndex(), 9);
    EXPECT_TRUE(ControlOf<TShape>(page, "ShapeCdcm61004")->Visible());

    // No answers are scripted, so generation must reach its end without any question.
    const std::string qpf = Generate(page);
    EXPECT_EQ(Boxes().at(0), TransceiverIpWarning("HSMC-Transceiver"));
    const std::string top = ReadFile(ChangeFileExt(qpf, ".v"));
    EXPECT_NE(top.find("HSMC_REFCLK_p"), std::string::npos);
    EXPECT_NE(top.find("CDCM6100x_Config CDCM61004_Config_inst("), std::string::npos);
    EXPECT_EQ(CheckWithTools(qpf), "");
}

TEST_F(IlvenorPage, QuestionsInOrderAndASataClockOnlyWhileItsOscillatorRuns)
{
    TFormIlvenor* page = Open();
    ASSERT_NE(page, nullptr);
    Tick(page, "Sata_0");
    // With only a SATA box ticked, the SATA question is the only one asked.
    Generate(page, {mrNo});
    EXPECT_EQ(Boxes(), std::vector<std::string>{kSataQuestion});
    Tick(page, "Sata_0", false);
    Tick(page, "SfpA");
    Tick(page, "Sata_1");
    // With SfpA and Sata_1 ticked, the SFP question comes before the SATA question.
    Generate(page, {mrYes, mrNo});
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kSfpQuestion, kSataQuestion}));

    // Both answered Yes: SATA_REFCLK_p is no clock of "0.00 MHz".
    std::string qpf = Generate(page, {mrYes, mrYes});
    // With the oscillators left at their default rows, no clock is constrained at "0.00 MHz" in
    // the .sdc.
    EXPECT_EQ(ReadFile(ChangeFileExt(qpf, ".sdc")).find("0.00 MHz"), std::string::npos);
    EXPECT_EQ(CheckWithTools(qpf), "");

    // Once both oscillators have frequency rows, no question is asked. Their frequencies,
    // "644.5312 MHz" and "625.00 MHz", appear in the .sdc.
    Pick(page, "Si570", 7);
    Pick(page, "Cdcm61004", 11);
    qpf = Generate(page);
    EXPECT_EQ(Boxes().at(0), TransceiverIpWarning("SATA/SFP+"));
    const std::string sdc = ReadFile(ChangeFileExt(qpf, ".sdc"));
    EXPECT_NE(sdc.find("625.00 MHz"), std::string::npos);
    EXPECT_NE(sdc.find("644.5312 MHz"), std::string::npos);
    EXPECT_EQ(CheckWithTools(qpf), "");
}

// The HSMC Default cards take the prefix "HSMC_" when none is typed; the
// page keeps the empty prefix.
TEST_F(IlvenorPage, DefaultCardsTakeTheHsmcPrefix)
{
    TFormIlvenor* page = Open();
    ASSERT_NE(page, nullptr);
    const struct {
        uint8_t card;
        const char* typed;
        const char* pin;  // a pin of the card in the top level; null: no "HSMC_" anywhere
    } cases[] = {
        {DAUGHTER_HSMC_DEFAULT, "", "HSMC_CLKIN0"},
        {DAUGHTER_HSMC_DEFAULT, "MY_", "MY_CLKIN0"},
        {DAUGHTER_HSMC_LOOPBACK, "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        PickCard(page, c.card);
        // The prefix is typed after the card is picked, and each case replaces the previous case's
        // text.
        ControlOf<TEdit>(page, "EditHSMC_A")->SetText(c.typed);
        const std::string qpf = Generate(page);
        const std::string top = ReadFile(ChangeFileExt(qpf, ".v"));
        if (c.pin)
            EXPECT_NE(top.find(c.pin), std::string::npos);
        else
            EXPECT_EQ(top.find("HSMC_"), std::string::npos);
        // The edit keeps exactly what was typed; an empty prefix is not filled in with "HSMC_".
        EXPECT_EQ(ControlOf<TEdit>(page, "EditHSMC_A")->Text(), c.typed);
    }
    // The stored record keeps the empty prefix, even though the generated project used "HSMC_".
    EXPECT_STREQ(page->Config.Config.szHSMCPrefixName[0], "");
}

TEST_F(IlvenorPage, GoldenProjects)
{
    TFormIlvenor* page = Open();
    ASSERT_NE(page, nullptr);
    std::string qpf = Generate(page);
    EXPECT_EQ(GoldenDifferences(qpf, "ILVENOR"), "");
    // The second golden project adds the HSMC Default card on top of the default settings.
    PickCard(page, DAUGHTER_HSMC_DEFAULT);
    page->EditProjectName->SetText("ILVENOR_HSMC_DEFAULT");
    qpf = Generate(page);
    EXPECT_EQ(GoldenDifferences(qpf, "ILVENOR_HSMC_DEFAULT"), "");
    EXPECT_EQ(CheckWithTools(qpf), "");
}
