// The Sorvilan page driven through its controls: its layout, defaults and
// frames (one box showing two), the HSMC card list, the card's signals
// prefixed in the project, loaded records with cards it does not offer, and
// the golden projects.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generator/boards/cyclone2_4/Ui_sorvilan.h"
#include "tests/generator/boards/cyclone2_4/PageFixture.h"

namespace {
// The HSMC card ids, in order, that the slot's list must hold; the list's first Count ids are
// compared with this whole array, so both order and length matter.
const uint8_t kHsmcCards[] = {0, 2, 6, 7, 8, 10, 14, 17, 18, 19, 27, 28, 29, 31, 32, 33, 35, 36};
// Frames of the components whose boxes are ticked on first open; each must be visible before any
// control is touched.
const char* const kFrames[] = {"ShapeOSC", "ShapeLED", "ShapeButton", "ShapeFlash", "ShapeSSRAM", "ShapeDDR"};

// Fixture for the Sorvilan page: Open builds the page for MAINBOARD_SORVILAN through the family
// fixture, and Shown reports a frame's visibility by looking its TShape up by name.
class SorvilanPage : public FamilyPage {
protected:
    TFormSorvilan* Open() { return FamilyPage::Open<TFormSorvilan>(MAINBOARD_SORVILAN); }
    static bool Shown(TFormSorvilan* page, const char* frame) { return ControlOf<TShape>(page, frame)->Visible(); }
};
}  // namespace

TEST_F(SorvilanPage, FirstStartShowsTheDefaultsAndTheFramesFollowTheControls)
{
    TFormSorvilan* page = Open();
    EXPECT_EQ(FormMain->ClientWidth(), 803);
    EXPECT_EQ(FormMain->ClientHeight(), 468);
    EXPECT_EQ(page->Color(), TColor(clBtnFace));
    // These three controls must be children of Panel1 rather than of the page.
    for (TControl* control : std::vector<TControl*>{page->ImageAltera, page->ImageNorvale, page->ButtonMainBoardSelect})
        EXPECT_EQ(control->Parent(), page->Panel1) << control->Name();
    const struct {
        const char* name;
        int left, top;
    } places[] = {{"Panel1", 8, 8},           {"Image1", 64, 40},          {"ImageNorvale", 8, 291},
                  {"ImageAltera", 106, 287},  {"ButtonMainBoardSelect", 224, 302}, {"ButtonSave", 16, 375},
                  {"ButtonGen", 232, 375},    {"ButtonLoad", 16, 423},     {"ButtonExit", 232, 423},
                  {"GroupBox1", 436, 1},      {"EditProjectName", 24, 70}, {"CheckBoxFlashSSRAM", 24, 250},
                  {"CheckBoxSDRAM", 24, 294}, {"ComboBoxHSMC", 24, 378},   {"EditPrefixHSMC", 128, 410},
                  {"ImageHSMC", 270, 362},    {"ShapeHSMC", 336, 88}};
    // A missing control ends the test at the ASSERT, before its Left and Top are read; each found
    // control must sit exactly at the listed place.
    for (const auto& p : places) {
        auto* control = ControlOf<TControl>(page, p.name);
        ASSERT_NE(control, nullptr) << p.name;
        EXPECT_EQ(control->Left(), p.left) << p.name;
        EXPECT_EQ(control->Top(), p.top) << p.name;
    }

    EXPECT_EQ(page->EditProjectName->Text(), "SORVILAN");
    for (const char* box : {"CheckBoxOSC", "CheckBoxLED", "CheckBoxButton", "CheckBoxSDRAM", "CheckBoxFlashSSRAM"})
        EXPECT_TRUE(ControlOf<TCheckBox>(page, box)->Checked()) << box;
    for (const char* frame : kFrames)
        EXPECT_TRUE(Shown(page, frame)) << frame;
    // The first card slot holds the HSMC combo, its card list and its prefix edit; on first open
    // the combo is on row 0 and the prefix is empty.
    const TCardSlot& slot = page->Slots().at(0);
    EXPECT_EQ(slot.Combo->ItemIndex(), 0);
    EXPECT_EQ(std::vector<uint8_t>(slot.List->Ids, slot.List->Ids + *slot.List->Count),
              std::vector<uint8_t>(std::begin(kHsmcCards), std::end(kHsmcCards)));
    EXPECT_EQ(slot.Prefix->Text(), "");
    // With row 0 chosen no card is shown, so the HSMC frame starts hidden.
    EXPECT_FALSE(Shown(page, "ShapeHSMC"));

    // Flash and SSRAM is one box with two frames.
    ControlOf<TCheckBox>(page, "CheckBoxFlashSSRAM")->SetChecked(false);
    // Unticking the single Flash/SSRAM box hides both of its frames, while the DDR frame keeps its
    // own state and stays shown.
    EXPECT_FALSE(Shown(page, "ShapeFlash"));
    EXPECT_FALSE(Shown(page, "ShapeSSRAM"));
    EXPECT_TRUE(Shown(page, "ShapeDDR"));
    // Picking a card by id shows the HSMC frame, and picking id 0 hides it again.
    Pick(page, "ComboBoxHSMC", DAUGHTER_HSMC_LOOPBACK);
    EXPECT_TRUE(Shown(page, "ShapeHSMC"));
    Pick(page, "ComboBoxHSMC", 0);
    EXPECT_FALSE(Shown(page, "ShapeHSMC"));
}

TEST_F(SorvilanPage, ProjectsWithoutAndWithAnHsmcCard)
{
    TFormSorvilan* page = Open();
    // Without a card, generation returns no messages, the project matches its golden files, and
    // the Verilog never mentions HSMC.
    EXPECT_TRUE(Generate(page, "SORVILAN").empty());
    ExpectGolden(page, "SORVILAN");
    EXPECT_EQ(Generated(page, "SORVILAN", ".v").find("HSMC"), std::string::npos);

    // Every signal of the card on a wired position takes the prefix, at the
    // master's location (from position 33: four wired, two empty, after a
    // first run of twelve).
    Pick(page, "ComboBoxHSMC", DAUGHTER_HSMC_DEFAULT);
    ControlOf<TEdit>(page, "EditPrefixHSMC")->SetText("H_");
    EXPECT_TRUE(Generate(page, "SORVILAN_HSMC").empty());
    ExpectGolden(page, "SORVILAN_HSMC");
    const std::string qsf = Generated(page, "SORVILAN_HSMC", ".qsf");
    TDaughterBoard card;
    ASSERT_TRUE(card.Build(DAUGHTER_HSMC_DEFAULT, 0, 0, IO_STD_3V3_LVTTL));
    // Position 33 through 44 is wired; from 45 on, (position - 45) % 6 below 2 is skipped: 45
    // gives 0 (empty), 46 gives 1 (empty), 47 gives 2 (wired), 50 gives 5 (wired), 51 gives 0
    // (empty).
    auto wired = [](int position) { return position >= 33 && (position <= 44 || (position - 45) % 6 >= 2); };
    int named = 0;
    // Only named pins on wired positions are counted; each must appear in the qsf with the H_
    // prefix and never without it.
    for (int i = 0; i < card.GetPinCount(); ++i) {
        const TPin* pin = card.GetPin(i);
        if (!pin || pin->GetName().empty() || !wired(pin->GetPinIndex()))
            continue;
        ++named;
        // The trailing CRLF ends the match at the name, so H_X cannot match inside H_X1; the bare
        // check needs " -to " right before the name, so it does not match H_X.
        EXPECT_NE(qsf.find(" -to H_" + pin->GetName() + "\r\n"), std::string::npos) << pin->GetName();
        EXPECT_EQ(qsf.find(" -to " + pin->GetName() + "\r\n"), std::string::npos) << pin->GetName();
    }
    EXPECT_EQ(named, 84);
    EXPECT_NE(qsf.find(Assigned("H_SDA", "E1")), std::string::npos);
}

// A card the list does not offer leaves the card shown, beside the record's
// prefix.
TEST_F(SorvilanPage, LoadedRecordsShowTheirCardOrKeepTheCardShown)
{
    TFormSorvilan* page = Open();
    SORVILAN_CONFIG record{};
    // The page's saved default record is copied into a SORVILAN_CONFIG, and its Size must be 272
    // bytes.
    std::memcpy(&record, Save(page, dir + "mine.cfg").data(), sizeof record);
    ASSERT_EQ(record.Size, 272);
    const struct {
        const char* what;
        uint8_t card;
        int shownCard;
        const char* shownPrefix;
    } cases[] = {
        {"a listed card with its prefix", DAUGHTER_VARNOSK2, DAUGHTER_VARNOSK2, "V_"},
        {"no card: the prefix is not shown", 0, 0, ""},
        {"an HSMC card with transceivers", DAUGHTER_HSMC_DEFAULT_XCVR, DAUGHTER_NET, "V_"},
        {"a card of another connector", DAUGHTER_GPIO_DEFAULT, DAUGHTER_NET, "V_"},
    };
    // Each case first sets the combo to DAUGHTER_NET with prefix N_. A card the list offers
    // replaces that; card 0 shows no prefix; a card the list lacks leaves DAUGHTER_NET selected
    // but still shows the record's V_ prefix.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pick(page, "ComboBoxHSMC", DAUGHTER_NET);
        ControlOf<TEdit>(page, "EditPrefixHSMC")->SetText("N_");
        record.nHSMCDaughterId = c.card;
        std::strcpy(record.szHSMCPrefixName, "V_");
        WriteRecord(dir + "odd.cfg", record);
        Load(page, dir + "odd.cfg");
        // A load must not raise any message box, even for a card the list lacks.
        EXPECT_TRUE(script->MessageTexts().empty());
        EXPECT_EQ(page->SlotCard(0), c.shownCard);
        EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixHSMC")->Text(), c.shownPrefix);
    }
}
