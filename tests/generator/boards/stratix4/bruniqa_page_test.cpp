// The Bruniqa page driven through its controls: the GPIO headers in place
// of Kobrenn-A, the DDR2 socket in place of Kobrenn-B, the 80-pin card over
// both headers, the prefix checks, the board type, and its projects.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generator/boards/stratix4/Ui_bruniqa.h"
#include "generator/core/DaughterBoard.h"
#include "tests/support/BoardPageFixture.h"
#include "tests/generator/boards/stratix4/ProjectGoldens.h"

namespace {
// The message ValidateInput must give when both headers carry the same card type under the same
// prefix.
const char* const kGpioClash =
    "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of daughter boards.";

// Every test starts on the Bruniqa page, opened in SetUp after the base fixture's own setup.
class BruniqaPage : public BoardPageFixture<TFormBruniqa> {
protected:
    void SetUp() override
    {
        BoardPageFixture::SetUp();
        Open(MAINBOARD_BRUNIQA);
    }
    // Sets Checked and nothing more, with no Click. The tests below expect the page to react to
    // that alone.
    void Tick(const char* Box, bool Ticked) { ControlOf<TCheckBox>(page, Box)->SetChecked(Ticked); }
    TEdit* Edit(const char* Name) { return ControlOf<TEdit>(page, Name); }
    // The name must belong to a control of the page, since the cast result is used without a
    // check.
    bool Shown(const char* Name) { return static_cast<TControl*>(page->FindComponent(Name))->Visible(); }
    // Answers the save dialog with a file in the test's folder, clicks Save and reads the bytes
    // back. The record is zeroed first, and the memcpy copies at most sizeof c. So a short file
    // leaves the rest zero, and a long one cannot write past the record; the size EXPECT reports
    // either case.
    BRUNIQA_CONFIG Saved()
    {
        script->AnswerFile(dir + "saved.cfg");
        page->ButtonSave->Click();
        BRUNIQA_CONFIG c{};
        const std::string bytes = ReadFile(dir + "saved.cfg");
        EXPECT_EQ(bytes.size(), sizeof c);
        std::memcpy(&c, bytes.data(), std::min(bytes.size(), sizeof c));
        return c;
    }
};
}  // namespace

TEST_F(BruniqaPage, GpioHeadersTakeKobrennAsPlace)
{
    EXPECT_EQ(FormMain->ClientWidth(), 791);
    EXPECT_EQ(FormMain->ClientHeight(), 727);
    EXPECT_EQ(page->Color(), TColor(clBtnFace));
    ExpectAPartUnderEveryFrame();
    const char* const gpioControls[] = {"LabelGPIO", "ComboBoxGPIO_0", "LabelPreGPIO_0", "EditGPIO_0",
                                        "ComboBoxGPIO_1", "EditGPIO_1"};
    for (const char* name : gpioControls)
        EXPECT_FALSE(Shown(name)) << name;

    // Kobrenn-A gets a card and prefix before the header is ticked, so the save below can show
    // them dropped and the untick can show them back.
    Pick("ComboBoxKobrenn_A", DAUGHTER_HDMI);
    Edit("EditKobrenn_A")->SetText("KA_");
    Tick("CheckBoxGPIO", true);
    for (const char* name : gpioControls)
        EXPECT_TRUE(Shown(name)) << name;
    EXPECT_FALSE(Shown("ComboBoxKobrenn_A"));
    EXPECT_FALSE(Shown("EditKobrenn_A"));
    EXPECT_FALSE(Shown("ShapeKobrenn_A"));
    EXPECT_EQ(ControlOf<TLabel>(page, "LabelKobrenn_A")->Caption(), "GPIO-1");
    Pick("ComboBoxGPIO_0", DAUGHTER_GPIO_DEFAULT);
    Edit("EditGPIO_0")->SetText("G0_");
    Pick("ComboBoxGPIO_1", DAUGHTER_HUDREXA);
    Edit("EditGPIO_1")->SetText("G1_");
    EXPECT_TRUE(Shown("ShapeGPIO_0"));

    // Kobrenn-A is kept as none while the headers carry cards.
    BRUNIQA_CONFIG saved = Saved();
    EXPECT_EQ(saved.bGpioHeader, 1);
    EXPECT_EQ(saved.nKobrennDaughterId[0], 0);
    EXPECT_STREQ(saved.szKobrennPrefixName[0], "");
    EXPECT_EQ(saved.nGpioDaughterId[GPIO_0], DAUGHTER_GPIO_DEFAULT);
    EXPECT_STREQ(saved.szGpioPrefixName[GPIO_1], "G1_");
    // An empty result from Generate means the project was built. G1_ appears in the qsf
    // assignments, but Kobrenn-A's KA_ does not.
    EXPECT_TRUE(Generate("BRUNIQA").empty());
    const std::string qsf = Qsf("BRUNIQA");
    EXPECT_NE(qsf.find("-to G1_"), std::string::npos);
    EXPECT_EQ(qsf.find("KA_"), std::string::npos);

    // Unticked, the headers keep nothing; the combos keep their rows.
    Tick("CheckBoxGPIO", false);
    EXPECT_TRUE(Shown("ComboBoxKobrenn_A"));
    EXPECT_EQ(ControlOf<TLabel>(page, "LabelKobrenn_A")->Caption(), "Kobrenn-A");
    // After the untick, the saved headers hold no card and no prefix, and Kobrenn-A's HDMI and KA_
    // are saved again. GPIO-1's combo still shows HUDREXA on screen.
    saved = Saved();
    EXPECT_EQ(saved.nGpioDaughterId[GPIO_0], 0);
    EXPECT_STREQ(saved.szGpioPrefixName[GPIO_0], "");
    EXPECT_EQ(saved.nKobrennDaughterId[0], DAUGHTER_HDMI);
    EXPECT_STREQ(saved.szKobrennPrefixName[0], "KA_");
    EXPECT_EQ(Card("ComboBoxGPIO_1"), DAUGHTER_HUDREXA);
}

// Ticking DDR2 puts Kobrenn-B's combo on row 0, empties its prefix and disables the combo, while
// the edit stays enabled. Unticking enables the combo again but does not bring DVI back.
TEST_F(BruniqaPage, Ddr2DropsKobrennBsCard)
{
    Pick("ComboBoxKobrenn_B", DAUGHTER_DVI);
    Edit("EditKobrenn_B")->SetText("KB_");
    Tick("CheckBoxDDR2", true);
    TComboBox* kobrennB = ControlOf<TComboBox>(page, "ComboBoxKobrenn_B");
    EXPECT_EQ(kobrennB->ItemIndex(), 0);
    EXPECT_EQ(Edit("EditKobrenn_B")->Text(), "");
    EXPECT_FALSE(kobrennB->Enabled());
    EXPECT_TRUE(Edit("EditKobrenn_B")->Enabled());
    EXPECT_TRUE(Shown("ShapeDDR2"));
    Tick("CheckBoxDDR2", false);
    EXPECT_EQ(kobrennB->ItemIndex(), 0);
    EXPECT_TRUE(kobrennB->Enabled());

    // A loaded record with the socket ticked shows no Kobrenn-B card, neither
    // a card of the list nor one that would leave the combo on its row, and
    // the next save keeps none.
    for (const uint8_t card : {uint8_t(DAUGHTER_DVI), uint8_t(200)}) {
        SCOPED_TRACE(int(card));
        // Each round first unticks DDR2 and shows HDMI with SHOWN_, so the loaded record has
        // visible state to replace.
        Tick("CheckBoxDDR2", false);
        Pick("ComboBoxKobrenn_B", DAUGHTER_HDMI);
        Edit("EditKobrenn_B")->SetText("SHOWN_");
        // The record starts from a real save, so all its other fields are the page's own.
        BRUNIQA_CONFIG record = Saved();
        record.bDDR2 = 1;
        record.nKobrennDaughterId[1] = card;
        std::strcpy(record.szKobrennPrefixName[1], "KB_");
        LoadRecord(record);
        EXPECT_TRUE(script->MessageTexts().empty());
        EXPECT_EQ(kobrennB->ItemIndex(), 0);
        EXPECT_EQ(Edit("EditKobrenn_B")->Text(), "");
        EXPECT_FALSE(kobrennB->Enabled());
        const BRUNIQA_CONFIG saved = Saved();
        EXPECT_EQ(saved.nKobrennDaughterId[1], 0);
        EXPECT_STREQ(saved.szKobrennPrefixName[1], "");
    }
}

// A loaded record leaves the controls of the connectors its options take out
// of use as they were: Kobrenn-A's while the GPIO header is ticked, the
// headers' while it is not. Kobrenn-A's title then names GPIO-1's header.
TEST_F(BruniqaPage, ALoadedRecordLeavesTheConnectorsOutOfUseAsTheyWere)
{
    TLabel* title = ControlOf<TLabel>(page, "LabelKobrenn_A");
    Pick("ComboBoxKobrenn_A", DAUGHTER_HDMI);
    Edit("EditKobrenn_A")->SetText("KA_");
    // The saved record holds HDMI and KA_ for Kobrenn-A; the file then claims DVI and FILE_A_ for
    // it with the header ticked. After the load the page keeps HDMI and KA_, and the title reads
    // "GPIO-1 Header", while a later tick sets it to "GPIO-1".
    BRUNIQA_CONFIG record = Saved();
    record.bGpioHeader = 1;
    record.nKobrennDaughterId[0] = DAUGHTER_DVI;
    std::strcpy(record.szKobrennPrefixName[0], "FILE_A_");
    record.nGpioDaughterId[GPIO_0] = DAUGHTER_FERRISK;
    std::strcpy(record.szGpioPrefixName[GPIO_0], "G0_");
    LoadRecord(record);
    EXPECT_TRUE(script->MessageTexts().empty());
    EXPECT_EQ(title->Caption(), "GPIO-1 Header");
    EXPECT_EQ(Card("ComboBoxGPIO_0"), DAUGHTER_FERRISK);
    EXPECT_EQ(Edit("EditGPIO_0")->Text(), "G0_");
    Tick("CheckBoxGPIO", false);
    EXPECT_EQ(title->Caption(), "Kobrenn-A");
    EXPECT_EQ(Card("ComboBoxKobrenn_A"), DAUGHTER_HDMI);
    EXPECT_EQ(Edit("EditKobrenn_A")->Text(), "KA_");
    Tick("CheckBoxGPIO", true);
    EXPECT_EQ(title->Caption(), "GPIO-1");

    // The headers unticked in the record: the headers keep what they show.
    record.bGpioHeader = 0;
    record.nGpioDaughterId[GPIO_0] = DAUGHTER_GPIO_DEFAULT;
    std::strcpy(record.szGpioPrefixName[GPIO_0], "FILE_G_");
    LoadRecord(record);
    EXPECT_TRUE(script->MessageTexts().empty());
    EXPECT_EQ(title->Caption(), "Kobrenn-A");
    EXPECT_EQ(Card("ComboBoxKobrenn_A"), DAUGHTER_DVI);
    Tick("CheckBoxGPIO", true);
    EXPECT_EQ(Card("ComboBoxGPIO_0"), DAUGHTER_FERRISK);
    EXPECT_EQ(Edit("EditGPIO_0")->Text(), "G0_");
}

// The prefix is typed before the card is picked. Picking the 80-pin card on GPIO-1 then copies
// both the card and B_ to GPIO-0 and disables GPIO-0's combo.
TEST_F(BruniqaPage, EightyPinCardSpansBothHeaders)
{
    Tick("CheckBoxGPIO", true);
    Edit("EditGPIO_1")->SetText("B_");
    Pick("ComboBoxGPIO_1", DAUGHTER_BIRROCK_GPIO);
    EXPECT_EQ(Card("ComboBoxGPIO_0"), DAUGHTER_BIRROCK_GPIO);
    EXPECT_EQ(Edit("EditGPIO_0")->Text(), "B_");
    EXPECT_FALSE(ControlOf<TComboBox>(page, "ComboBoxGPIO_0")->Enabled());
    // A Kobrenn combo leaves the headers as they are.
    Pick("ComboBoxKobrenn_C", DAUGHTER_NET);
    EXPECT_EQ(Card("ComboBoxGPIO_0"), DAUGHTER_BIRROCK_GPIO);
    EXPECT_FALSE(ControlOf<TComboBox>(page, "ComboBoxGPIO_0")->Enabled());
    EXPECT_TRUE(ControlOf<TComboBox>(page, "ComboBoxGPIO_1")->Enabled());

    EXPECT_TRUE(Generate("BRUNIQA").empty());
    const std::string top = ReadFile(ProjectFolder("BRUNIQA") + "BRUNIQA.v");
    EXPECT_NE(top.find("GPIO_0_1, GPIO_0_1 connect to " + BoardName(DAUGHTER_BIRROCK_GPIO)), std::string::npos);
    // The top-level file names the single GPIO_0_1 connector and no separate GPIO_0.
    EXPECT_EQ(top.find("GPIO_0, "), std::string::npos);
    EXPECT_NE(Qsf("BRUNIQA").find("-to B_"), std::string::npos);
}

// Each case resets to the defaults, picks the four Kobrenn cards, then ticks DDR2 and GPIO.
// Because the ticks come after the picks, DDR2 clears Kobrenn-B's card, and GPIO leaves
// Kobrenn-A's card set but out of use. So DVI on A and C passes with the header ticked, and DVI on
// B and D passes with DDR2 ticked. With an empty project name, the clash is still the only
// message.
TEST_F(BruniqaPage, PrefixChecksOfTheConnectorsInUse)
{
    const struct {
        const char* what;
        const char* name;
        bool gpio, ddr2;
        uint8_t gpio0, gpio1;
        uint8_t kobrenn[4];
        const char* message;  // empty: passes
    } cases[] = {
        {"GPIO clash over an empty name", "", true, false, DAUGHTER_FERRISK, DAUGHTER_FERRISK, {0, 0, 0, 0},
         kGpioClash},
        {"80-pin card on both headers", "BRUNIQA", true, false, DAUGHTER_BIRROCK_GPIO, DAUGHTER_BIRROCK_GPIO,
         {0, 0, 0, 0}, ""},
        {"Kobrenn-A and C", "BRUNIQA", false, false, 0, 0, {DAUGHTER_DVI, DAUGHTER_NET, DAUGHTER_DVI, 0},
         "Kobrenn-A and Kobrenn-C cannot have the same prefix name when both connect to the same type of daughter "
         "boards."},
        {"Kobrenn-A out of use", "BRUNIQA", true, false, 0, 0, {DAUGHTER_DVI, 0, DAUGHTER_DVI, 0}, ""},
        {"Kobrenn-B out of use", "BRUNIQA", false, true, 0, 0, {0, DAUGHTER_DVI, 0, DAUGHTER_DVI}, ""},
        {"Kobrenn-C and D", "BRUNIQA", false, true, 0, 0, {0, 0, DAUGHTER_HDMI, DAUGHTER_HDMI},
         "Kobrenn-C and Kobrenn-D cannot have the same prefix name when both connect to the same type of daughter "
         "boards."},
    };
    const char* const combos[] = {"ComboBoxKobrenn_A", "ComboBoxKobrenn_B", "ComboBoxKobrenn_C", "ComboBoxKobrenn_D"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        page->ButtonDefaultSettingClick(nullptr);
        page->EditProjectName->SetText(c.name);
        for (int i = 0; i < 4; ++i)
            Pick(combos[i], c.kobrenn[i]);
        Tick("CheckBoxDDR2", c.ddr2);
        Tick("CheckBoxGPIO", c.gpio);
        if (c.gpio) {
            Pick("ComboBoxGPIO_0", c.gpio0);
            Pick("ComboBoxGPIO_1", c.gpio1);
        }
        // Clears the messages so that only those raised by ValidateInput are compared.
        script->Clear();
        // ValidateInput must return true exactly when the case expects no message.
        EXPECT_EQ(page->ValidateInput(true), !*c.message);
        EXPECT_EQ(script->MessageTexts(), *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

// Row 3 saves BoardType 3 and writes its device and speed grade 3 to the qsf, each line ending in
// CR LF.
TEST_F(BruniqaPage, BoardTypeChoosesTheDeviceAndAnUnknownTypeIsRefused)
{
    TComboBox* type = ControlOf<TComboBox>(page, "ComboBoxBoard");
    ASSERT_EQ(type->Items()->Count(), 5);
    EXPECT_EQ(type->Items()->Strings(3), "Bruniqa 340C3");
    type->SetItemIndex(3);
    type->Click();
    BRUNIQA_CONFIG saved = Saved();
    EXPECT_EQ(saved.BoardType, 3);
    EXPECT_TRUE(Generate("BRUNIQA").empty());
    const std::string qsf = Qsf("BRUNIQA");
    EXPECT_NE(qsf.find("DEVICE EP3SL340H1152C3\r\n"), std::string::npos);
    EXPECT_NE(qsf.find("DEVICE_FILTER_SPEED_GRADE 3\r\n"), std::string::npos);
    EXPECT_NE(qsf.find("FAMILY \"Stratix III\"\r\n"), std::string::npos);

    // The combo is put on row 0 first, so after the refused load of type 5 it can be seen
    // unchanged. The valid type 4 then moves it to row 4.
    type->SetItemIndex(0);
    saved.BoardType = 5;  // no such board: the file would give no device
    LoadRecord(saved);
    EXPECT_EQ(script->MessageTexts(), std::vector<std::string>{"Failed to load setting"});
    EXPECT_EQ(type->ItemIndex(), 0);
    saved.BoardType = 4;
    LoadRecord(saved);
    EXPECT_EQ(type->ItemIndex(), 4);
}

// The default project must match its golden files and export no PLL controller. The second project
// uses both headers, the DDR2 socket and cards on Kobrenn-C and D; its qsf assigns pins to names
// starting with mem_.
TEST_F(BruniqaPage, DefaultProjectAndOneWithEveryKindOfConnector)
{
    EXPECT_TRUE(Generate("BRUNIQA").empty());
    ExpectProjectAsGolden(ProjectFolder("BRUNIQA"), "BRUNIQA", false);

    Tick("CheckBoxGPIO", true);
    Tick("CheckBoxDDR2", true);
    Pick("ComboBoxGPIO_0", DAUGHTER_GPIO_DEFAULT);
    Edit("EditGPIO_0")->SetText("G0_");
    Pick("ComboBoxGPIO_1", DAUGHTER_HUDREXA);
    Pick("ComboBoxKobrenn_C", DAUGHTER_DVI);
    Edit("EditKobrenn_C")->SetText("KC_");
    Pick("ComboBoxKobrenn_D", DAUGHTER_KOBRENN_LOOPBACK);
    EXPECT_TRUE(Generate("BRUNIQA_CARDS").empty());
    ExpectProjectAsGolden(ProjectFolder("BRUNIQA_CARDS"), "BRUNIQA_CARDS", false);
    EXPECT_NE(Qsf("BRUNIQA_CARDS").find("-to mem_"), std::string::npos);
}

// Ticked from the keyboard or by an assistive tool, the options do what a
// click does; and the edits are read out under their labels.
TEST_F(BruniqaPage, OptionsTickedWithoutTheMouseActAsAClick)
{
    // A space press and an assistive-tool toggle must each show and hide the same controls, and
    // change the same title, as the ticks above.
    auto* gpio = ControlOf<TCheckBox>(page, "CheckBoxGPIO");
    auto* ddr2 = ControlOf<TCheckBox>(page, "CheckBoxDDR2");
    PressSpace(gpio);
    EXPECT_TRUE(gpio->Checked());
    EXPECT_TRUE(Shown("EditGPIO_1"));
    EXPECT_FALSE(Shown("EditKobrenn_A"));
    EXPECT_EQ(ControlOf<TLabel>(page, "LabelKobrenn_A")->Caption(), "GPIO-1");
    ToggleByAssistiveTool(gpio);
    EXPECT_FALSE(gpio->Checked());
    EXPECT_FALSE(Shown("EditGPIO_1"));
    EXPECT_TRUE(Shown("EditKobrenn_A"));

    // Kobrenn-B shows HDMI before DDR2 is ticked this way, so the reset to row 0 and the disabling
    // can be seen.
    Pick("ComboBoxKobrenn_B", DAUGHTER_HDMI);
    ToggleByAssistiveTool(ddr2);
    EXPECT_TRUE(ddr2->Checked());
    EXPECT_FALSE(ControlOf<TComboBox>(page, "ComboBoxKobrenn_B")->Enabled());
    EXPECT_EQ(ControlOf<TComboBox>(page, "ComboBoxKobrenn_B")->ItemIndex(), 0);
    EXPECT_TRUE(Shown("ShapeDDR2"));
    PressSpace(ddr2);
    EXPECT_FALSE(ddr2->Checked());
    EXPECT_TRUE(ControlOf<TComboBox>(page, "ComboBoxKobrenn_B")->Enabled());
    EXPECT_FALSE(Shown("ShapeDDR2"));
}

// The accessible names of the prefix edits come from their labels' text with "Prefix Name" added;
// the project name edit reads "Project Name".
TEST_F(BruniqaPage, EditsAreNamedAfterTheirLabels)
{
    EXPECT_EQ(AccessibleName(page->EditProjectName), "Project Name");
    EXPECT_EQ(AccessibleName(Edit("EditKobrenn_A")), "Kobrenn-A Prefix Name");
    EXPECT_EQ(AccessibleName(Edit("EditKobrenn_D")), "Kobrenn-D Prefix Name");
    Tick("CheckBoxGPIO", true);
    EXPECT_EQ(AccessibleName(Edit("EditGPIO_0")), "GPIO-0 Prefix Name");
    // GPIO-1 has no title of its own (it lies under Kobrenn-A's): its name.
    EXPECT_EQ(AccessibleName(Edit("EditGPIO_1")), "GPIO-1 Prefix Name");
}
