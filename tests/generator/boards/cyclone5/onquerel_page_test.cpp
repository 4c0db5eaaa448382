// The Onquerel page driven through its controls, with scripted dialogs.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "generator/boards/cyclone5/HpsBoardPage.h"
#include "generator/boards/cyclone5/Ui_onquerel.h"
#include "generator/core/DaughterBoard.h"
#include "tests/support/BoardPageFixture.h"

namespace {
using OnquerelPage = BoardPageFixture<TFormOnquerel>;

}  // namespace

TEST_F(OnquerelPage, FirstStartShowsEveryComponentButTheHps)
{
    Open(MAINBOARD_ONQUEREL);
    EXPECT_EQ(FormMain->ClientWidth(), 798);
    EXPECT_EQ(FormMain->ClientHeight(), 519);
    EXPECT_NE(FormMain->Caption(), "Onquerel V1.0.2");
    EXPECT_TRUE(page->ButtonMainBoardSelect->Visible());
    EXPECT_EQ(page->EditProjectName->Text(), "ONQUEREL");
    for (const char* key : {"OSC", "LED", "Button", "Switch", "VGA", "SDRAM", "Audio", "VideoIn", "ADC", "Seg7", "IR",
                            "PS2"}) {
        EXPECT_TRUE(ControlOf<TCheckBox>(page, std::string("CheckBox") + key)->Checked()) << key;
        EXPECT_TRUE(ControlOf<TShape>(page, std::string("Shape") + key)->Visible()) << key;
    }
    EXPECT_FALSE(ControlOf<TCheckBox>(page, "CheckBoxHPS")->Checked());
    EXPECT_FALSE(ControlOf<TShape>(page, "ShapeHPS")->Visible());
    // The outlines no control drives.
    EXPECT_TRUE(ControlOf<TShape>(page, "ShapeKOBRENN23")->Visible());
    EXPECT_TRUE(ControlOf<TShape>(page, "ShapeEPCQ")->Visible());
    const uint8_t offered[] = {0, 1, 11, 12, 13, 44, 50, 51};
    for (const char* combo : {"ComboBoxGpio0", "ComboBoxGpio1"}) {
        EXPECT_EQ(ControlOf<TComboBox>(page, combo)->DropDownCount(), 8);
        EXPECT_EQ(Card(combo), 0);
    }
    ASSERT_EQ(page->Config.m_nDaughterNum, 8);
    EXPECT_TRUE(std::equal(offered, offered + 8, page->Config.m_DaughterId));
    ExpectAPartUnderEveryFrame();
}

// The HPS reminder follows a successful Generate while HPS is ticked, and
// only then; the left Ctrl key makes no batch on this page.
TEST_F(OnquerelPage, HpsNoticeFollowsASuccessfulGenerate)
{
    Open(MAINBOARD_ONQUEREL);
    const struct {
        const char* what;
        bool hps, leftCtrl, blocked;
        std::vector<std::string> boxes;
    } cases[] = {
        {"HPS ticked", true, false, false, {kSuccess, kHpsNotice}},
        {"HPS unticked", false, false, false, {kSuccess}},
        {"HPS ticked, left Ctrl held", true, true, false, {kSuccess, kHpsNotice}},
        {"HPS ticked, project not written", true, false, true, {"Failed to generate Quartus project: P3.qpf."}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "P" + std::to_string(n++);
        if (c.blocked)
            std::filesystem::create_directories(ProjectFolder(name) + name + ".qpf");
        ControlOf<TCheckBox>(page, "CheckBoxHPS")->SetChecked(c.hps);
        EXPECT_EQ(ControlOf<TShape>(page, "ShapeHPS")->Visible(), c.hps);
        SetKeyDown(VK_LCONTROL, c.leftCtrl);
        const unsigned beeps = BeepCount();
        std::vector<std::string> shown = Generate(name);
        SetKeyDown(VK_LCONTROL, false);
        EXPECT_EQ(BeepCount(), beeps);
        if (!c.blocked && !shown.empty())
            shown[0] = shown[0].substr(0, std::strlen(kSuccess));
        // A failed project may show the writer's own box first.
        if (c.blocked && shown.size() > 1)
            shown.erase(shown.begin(), shown.end() - 1);
        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(FileExists(ProjectFolder(name) + name + ".v"), !c.blocked);
    }
}

TEST_F(OnquerelPage, EightyPinCardTakesBothHeadersWithTheGpio0Prefix)
{
    Open(MAINBOARD_ONQUEREL);
    ControlOf<TEdit>(page, "EditPrefixGpio1")->SetText("AD_");
    Pick("ComboBoxGpio1", DAUGHTER_BIRROCK_GPIO);
    EXPECT_EQ(Card("ComboBoxGpio0"), DAUGHTER_BIRROCK_GPIO);
    EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixGpio0")->Text(), "AD_");
    EXPECT_FALSE(ControlOf<TComboBox>(page, "ComboBoxGpio0")->Enabled());
    EXPECT_TRUE(ControlOf<TShape>(page, "ShapeGpio0")->Visible());
    EXPECT_TRUE(ControlOf<TShape>(page, "ShapeGpio1")->Visible());
    ASSERT_EQ(Generate("EIGHTY").size(), 1u);
    // The card's positions 41 to 80 lie on GPIO-1, position 41 at AB17.
    EXPECT_NE(Qsf("EIGHTY").find("PIN_AB17 -to AD_SMA_DAC4"), std::string::npos);

    Pick("ComboBoxGpio1", DAUGHTER_FERRISK);
    EXPECT_EQ(Card("ComboBoxGpio0"), 0);
    EXPECT_TRUE(ControlOf<TComboBox>(page, "ComboBoxGpio0")->Enabled());
}

// A header whose loaded card the list does not offer keeps the card it
// showed, and the headers are coupled again by GPIO-0's card: an 80-pin card
// kept on GPIO-0 takes GPIO-1 too, one kept on GPIO-1 goes beside GPIO-0's
// own card.
TEST_F(OnquerelPage, LoadedCardsOutsideTheListKeepTheHeadersCoupled)
{
    Open(MAINBOARD_ONQUEREL);
    ONQUEREL_CONFIG record{};
    record.BoardId = MAINBOARD_ONQUEREL;
    record.Size = sizeof record;
    std::strcpy(record.szProjectName, "LOADED");
    std::strcpy(record.szGpioPrefixName[GPIO_0], "L_");
    const struct {
        uint8_t gpio0, gpio1;
        uint8_t shown0, shown1;
        bool enabled1;
    } cases[] = {
        {255, DAUGHTER_QUIVVEL2, DAUGHTER_BIRROCK_GPIO, DAUGHTER_BIRROCK_GPIO, false},
        {DAUGHTER_FERRISK, 66, DAUGHTER_FERRISK, 0, true},
        {DAUGHTER_FERRISK, 2, DAUGHTER_FERRISK, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.gpio1));
        Pick("ComboBoxGpio0", DAUGHTER_BIRROCK_GPIO);
        record.nGpioDaughterId[GPIO_0] = c.gpio0;
        record.nGpioDaughterId[GPIO_1] = c.gpio1;
        LoadRecord(record);
        EXPECT_TRUE(script->MessageTexts().empty());
        EXPECT_EQ(page->EditProjectName->Text(), "LOADED");
        EXPECT_EQ(Card("ComboBoxGpio0"), c.shown0);
        EXPECT_EQ(Card("ComboBoxGpio1"), c.shown1);
        EXPECT_EQ(ControlOf<TComboBox>(page, "ComboBoxGpio1")->Enabled(), c.enabled1);
        EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixGpio0")->Text(), "L_");
        ASSERT_EQ(Generate("ODD").size(), 1u);
        EXPECT_NE(Qsf("ODD").find(" -to L_"), std::string::npos);
    }
}

// The default project, a 40-pin card on one header and the 80-pin card on
// both, against the golden files and through the outside tools.
TEST_F(OnquerelPage, GeneratedProjectsMatchTheGoldenFiles)
{
    Open(MAINBOARD_ONQUEREL);
    GenerateAndCompare("ONQUEREL");
    Pick("ComboBoxGpio0", DAUGHTER_FERRISK);
    ControlOf<TEdit>(page, "EditPrefixGpio0")->SetText("CAM_");
    ControlOf<TCheckBox>(page, "CheckBoxHPS")->SetChecked(true);
    GenerateAndCompare("ONQUEREL_FERRISK_HPS");
    Pick("ComboBoxGpio0", DAUGHTER_BIRROCK_GPIO);
    GenerateAndCompare("ONQUEREL_BIRROCK");
}
