// The Feluvra page driven through its controls, with scripted dialogs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generator/boards/cyclone5/HpsBoardPage.h"
#include "generator/boards/cyclone5/Ui_feluvra.h"
#include "generator/core/DaughterBoard.h"
#include "tests/support/BoardPageFixture.h"

namespace {
using FeluvraPage = BoardPageFixture<TFormFeluvra>;

// The nine frames tied to the HPS box: all hidden while it is unticked and all shown once it is
// ticked.
const char* const kHpsFrames[] = {"ShapeHPS", "ShapeHpsDDR3", "ShapeHpsLTC", "ShapeHpsUsb", "ShapeHpsSdcard",
                                  "ShapeHpsEthernet", "ShapeHpsLCD", "ShapeHpsLedButton", "ShapeHpsUart"};
// The card ids behind the single header's combo rows, in row order. Row 0 holds id 0, which adds
// no master.
const uint8_t kOffered[] = {0, 1, 12, 13, 44, 50, 51};

// Builds a record as a load would read it: the right board id and size, project "LOADED", and a
// card on the first header with prefix "L_". Everything else is zero.
FELUVRA_CONFIG Record(uint8_t card)
{
    FELUVRA_CONFIG c{};
    c.BoardId = MAINBOARD_FELUVRA;
    c.Size = sizeof c;
    std::strcpy(c.szProjectName, "LOADED");
    c.nGpioDaughterId[0] = card;
    std::strcpy(c.szGpioPrefixName[0], "L_");
    return c;
}
}  // namespace

TEST_F(FeluvraPage, FirstStartAndTheHpsBoxWithItsNineFrames)
{
    Open(MAINBOARD_FELUVRA);
    EXPECT_EQ(FormMain->ClientWidth(), 794);
    EXPECT_EQ(FormMain->ClientHeight(), 515);
    EXPECT_TRUE(page->ButtonMainBoardSelect->Visible());
    EXPECT_EQ(page->EditProjectName->Text(), "FELUVRA");
    for (const char* key : {"OSC", "LED", "Button", "Switch", "VGA", "HDMI", "DDR3", "Audio", "VideoIn", "ADC",
                            "Seg7", "IR", "PS2"})
        EXPECT_TRUE(ControlOf<TCheckBox>(page, std::string("CheckBox") + key)->Checked()) << key;
    EXPECT_TRUE(ControlOf<TShape>(page, "ShapeHdmi")->Visible());
    ExpectAPartUnderEveryFrame();
    TCheckBox* hps = ControlOf<TCheckBox>(page, "CheckBoxHPS");
    EXPECT_FALSE(hps->Checked());
    for (const char* frame : kHpsFrames)
        EXPECT_FALSE(ControlOf<TShape>(page, frame)->Visible()) << frame;
    hps->SetChecked(true);
    for (const char* frame : kHpsFrames)
        EXPECT_TRUE(ControlOf<TShape>(page, frame)->Visible()) << frame;

    // One header: 40-pin cards only, with the card's picture beside the combo.
    TComboBox* combo = ControlOf<TComboBox>(page, "ComboBoxGpio");
    // Seven rows with a drop-down count of seven show the whole list at once. m_DaughterId holds
    // the ids behind the rows in the same order as kOffered.
    ASSERT_EQ(combo->Items()->Count(), 7);
    EXPECT_EQ(combo->DropDownCount(), 7);
    EXPECT_TRUE(std::equal(kOffered, kOffered + 7, page->Config.m_DaughterId));
    // The header frame stays hidden until a card is picked, and then appears together with the
    // card's picture.
    EXPECT_FALSE(ControlOf<TShape>(page, "ShapeGpio")->Visible());
    Pick("ComboBoxGpio", DAUGHTER_HUDREXA);
    EXPECT_TRUE(ControlOf<TShape>(page, "ShapeGpio")->Visible());
    EXPECT_TRUE(ControlOf<TImage>(page, "ImageGpio0")->Visible());

    // With a card, any prefix passes (there is no second header to clash with).
    ControlOf<TEdit>(page, "EditPrefixGpio")->SetText("");
    // With HPS ticked, the second message is the HPS notice, and the QSF assigns HPS pins such as
    // HPS_LCM_BK.
    const auto shown = Generate("WITH_HPS");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], kHpsNotice);
    EXPECT_NE(Qsf("WITH_HPS").find("-to HPS_LCM_BK"), std::string::npos);
}

// Left Ctrl: one project per card of the list, each with the prefix the user
// typed; the page is as before afterwards.
TEST_F(FeluvraPage, BatchKeepsTheUsersPrefix)
{
    Open(MAINBOARD_FELUVRA);
    // A card and a prefix are set before the batch, so the test can show afterwards that both come
    // back.
    Pick("ComboBoxGpio", DAUGHTER_QUIVVEL2);
    ControlOf<TEdit>(page, "EditPrefixGpio")->SetText("J1_");
    SetKeyDown(VK_LCONTROL, true);
    // The batch shows no messages and ends with one beep, counted against the value read before
    // it.
    const unsigned beeps = BeepCount();
    EXPECT_TRUE(Generate("MINE").empty());
    SetKeyDown(VK_LCONTROL, false);
    EXPECT_EQ(BeepCount(), beeps + 1);
    // Rows 1 to 6 are every offered card except "none". Each project is named FELUVRA_GPIO_ plus
    // the card's short name and sits under the folder of the name the user typed.
    for (int row = 1; row < 7; ++row) {
        const std::string name = "FELUVRA_GPIO_" + BoardShortName(kOffered[row]);
        SCOPED_TRACE(name);
        const std::string qsf = ReadFile(ProjectFolder("MINE") + name + "/" + name + ".qsf");
        EXPECT_NE(qsf.find(" -to J1_"), std::string::npos);
    }
    // After the batch, the project name, card and prefix are the ones the user set before it.
    EXPECT_EQ(page->EditProjectName->Text(), "MINE");
    EXPECT_EQ(Card("ComboBoxGpio"), DAUGHTER_QUIVVEL2);
    EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixGpio")->Text(), "J1_");
}

TEST_F(FeluvraPage, LoadKeepsTheReservedBytesAndTheCardShownForCardsOutsideTheList)
{
    Open(MAINBOARD_FELUVRA);
    // The reserved second-header bytes are filled with a repeating a-to-z pattern, so the save
    // below can show that a load passes them through untouched.
    FELUVRA_CONFIG record = Record(DAUGHTER_WYSTRANE);
    record.nGpioDaughterId[1] = 0x5A;
    for (int i = 0; i < 127; ++i)
        record.szGpioPrefixName[1][i] = char('a' + i % 26);
    LoadRecord(record);
    EXPECT_TRUE(script->MessageTexts().empty());
    EXPECT_EQ(Card("ComboBoxGpio"), DAUGHTER_WYSTRANE);
    EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixGpio")->Text(), "L_");
    script->AnswerFile(dir + "saved.cfg");
    page->ButtonSave->Click();
    const std::string saved = ReadFile(dir + "saved.cfg");
    ASSERT_EQ(saved.size(), sizeof record);
    // The saved file matches the loaded record byte for byte, so the page writes back the reserved
    // bytes it read.
    EXPECT_EQ(saved, std::string(reinterpret_cast<const char*>(&record), sizeof record));

    // The 80-pin card, a card of another connector and an unknown id: not
    // this header's cards, so the header keeps the card it shows.
    for (uint8_t card : {uint8_t(DAUGHTER_BIRROCK_GPIO), uint8_t(DAUGHTER_HSMC_DEFAULT), uint8_t(200)}) {
        SCOPED_TRACE(int(card));
        // Each of these records still sets the project name and loads without a message, yet the
        // combo keeps showing Wystrane.
        FELUVRA_CONFIG odd = Record(card);
        std::strcpy(odd.szProjectName, "ODD");
        LoadRecord(odd);
        EXPECT_TRUE(script->MessageTexts().empty());
        EXPECT_EQ(page->EditProjectName->Text(), "ODD");
        EXPECT_EQ(Card("ComboBoxGpio"), DAUGHTER_WYSTRANE);
        EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixGpio")->Text(), "L_");
    }
}

TEST_F(FeluvraPage, GeneratedProjectsMatchTheGoldenFiles)
{
    Open(MAINBOARD_FELUVRA);
    // The first golden project uses the defaults. The second adds the Ferrisk card with prefix
    // "CAM_" and ticks HPS.
    GenerateAndCompare("FELUVRA");
    Pick("ComboBoxGpio", DAUGHTER_FERRISK);
    ControlOf<TEdit>(page, "EditPrefixGpio")->SetText("CAM_");
    ControlOf<TCheckBox>(page, "CheckBoxHPS")->SetChecked(true);
    GenerateAndCompare("FELUVRA_FERRISK_HPS");
}
