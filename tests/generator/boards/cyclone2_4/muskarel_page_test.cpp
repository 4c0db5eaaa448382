// The Muskarel page driven through its controls: its layout and defaults,
// the Kobrenn 2/3 frames, the Kobrenn prefix check (told over an empty
// project name), the DDR2 module and the Kobrenn cards in the project, the
// 32-bit card id of Kobrenn 1 in the record, and the card without a pin map.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "generator/boards/cyclone2_4/Ui_muskarel.h"
#include "tests/generator/boards/cyclone2_4/PageFixture.h"

namespace {
// The card ids each Kobrenn combo lists, in row order; row 0 is id 0, which picks no card.
const uint8_t kKobrennCards[] = {0, 5, 6, 7, 8, 15, 20};
const char* const kKobrennClash =
    "Kobrenn23 and Kobrenn1 cannot have the same prefix name when both connect to the same type of daughter boards.";

class MuskarelPage : public FamilyPage {
protected:
    TFormMuskarel* Open() { return FamilyPage::Open<TFormMuskarel>(MAINBOARD_MUSKAREL); }
    // A frame is shown when its TShape is visible.
    static bool Shown(TFormMuskarel* page, const char* frame) { return ControlOf<TShape>(page, frame)->Visible(); }
};
}  // namespace

TEST_F(MuskarelPage, FirstStartShowsTheDefaultsAndTheKobrennFramesFollowTheCards)
{
    TFormMuskarel* page = Open();
    EXPECT_EQ(FormMain->ClientWidth(), 810);
    EXPECT_EQ(FormMain->ClientHeight(), 475);
    EXPECT_EQ(page->Color(), TColor(clBtnFace));
    // The logos and Change Main Board lie in the picture's panel.
    for (TControl* control : std::vector<TControl*>{page->ImageAltera, page->ImageNorvale, page->ButtonMainBoardSelect})
        EXPECT_EQ(control->Parent(), page->Panel1) << control->Name();
    EXPECT_NE(page->FindComponent("Image1"), nullptr);
    EXPECT_EQ(page->EditProjectName->Text(), "MUSKAREL");
    // At first start, only the clock, LED and button boxes are ticked.
    for (const char* box : {"CheckBoxOSC", "CheckBoxLED", "CheckBoxButton"})
        EXPECT_TRUE(ControlOf<TCheckBox>(page, box)->Checked()) << box;
    for (const char* box : {"CheckBoxGpio", "CheckBoxDDR2", "CheckBoxPciBus"})
        EXPECT_FALSE(ControlOf<TCheckBox>(page, box)->Checked()) << box;
    for (const TCardSlot& slot : page->Slots()) {
        EXPECT_EQ(slot.Combo->ItemIndex(), 0);
        EXPECT_EQ(std::vector<uint8_t>(slot.List->Ids, slot.List->Ids + *slot.List->Count),
                  std::vector<uint8_t>(std::begin(kKobrennCards), std::end(kKobrennCards)));
    }
    // No frame shows at first start, not even the DDR2 and PCI bridge frames of components that
    // can be chosen.
    for (const char* frame : {"ShapeKobrenn1", "ShapeKobrenn2", "ShapeKobrenn3", "ShapeKobrenn23", "ShapeDDR2",
                              "ShapePio", "ShapeBridge"})
        EXPECT_FALSE(Shown(page, frame)) << frame;
    EXPECT_EQ(ControlOf<TShape>(page, "ShapeDDR2")->Pen().Style, psDot);
    EXPECT_EQ(ControlOf<TShape>(page, "ShapeKobrenn23")->Pen().Style, psDot);

    // A card on Kobrenn 2/3 shows three frames but leaves Kobrenn 1's hidden; picking row 0 hides
    // the three again.
    Pick(page, "ComboBoxKobrenn23", DAUGHTER_HDMI);
    for (const char* frame : {"ShapeKobrenn2", "ShapeKobrenn3", "ShapeKobrenn23"})
        EXPECT_TRUE(Shown(page, frame)) << frame;
    EXPECT_FALSE(Shown(page, "ShapeKobrenn1"));
    Pick(page, "ComboBoxKobrenn1", DAUGHTER_NET);
    EXPECT_TRUE(Shown(page, "ShapeKobrenn1"));
    Pick(page, "ComboBoxKobrenn23", 0);
    for (const char* frame : {"ShapeKobrenn2", "ShapeKobrenn3", "ShapeKobrenn23"})
        EXPECT_FALSE(Shown(page, frame)) << frame;
    ControlOf<TCheckBox>(page, "CheckBoxPciBus")->SetChecked(true);
    EXPECT_TRUE(Shown(page, "ShapeBridge"));
}

TEST_F(MuskarelPage, SameKobrennCardNeedsDifferentPrefixesAndIsToldOverAnEmptyName)
{
    // An empty message means the input must pass with no box. The first case shows that a prefix
    // clash is reported instead of the empty project name.
    const struct {
        const char* what;
        const char* name;
        uint8_t card23;
        const char* prefix23;
        uint8_t card1;
        const char* prefix1;
        const char* message;  // empty: passes
    } cases[] = {
        {"same card, same prefix, empty name", "", DAUGHTER_DVI, "K_", DAUGHTER_DVI, "K_", kKobrennClash},
        {"same card, both prefixes empty", "MUSKAREL", DAUGHTER_KOBRENN_LOOPBACK, "", DAUGHTER_KOBRENN_LOOPBACK, "",
         kKobrennClash},
        {"same card, other prefixes", "MUSKAREL", DAUGHTER_DVI, "A_", DAUGHTER_DVI, "B_", ""},
        {"other cards, same prefix", "MUSKAREL", DAUGHTER_DVI, "K_", DAUGHTER_HDMI, "K_", ""},
        {"empty name alone", "", DAUGHTER_DVI, "A_", DAUGHTER_DVI, "B_", "Project Name cannot be empty."},
    };
    // One page serves every case; each case resets the name, both cards and both prefixes, and
    // clears the script so only its own boxes are counted.
    TFormMuskarel* page = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        script->Clear();
        page->EditProjectName->SetText(c.name);
        Pick(page, "ComboBoxKobrenn23", c.card23);
        Pick(page, "ComboBoxKobrenn1", c.card1);
        ControlOf<TEdit>(page, "EditPrefixKobrenn23")->SetText(c.prefix23);
        ControlOf<TEdit>(page, "EditPrefixKobrenn1")->SetText(c.prefix1);
        // ValidateInput(true) must return true exactly when no message is expected.
        EXPECT_EQ(page->ValidateInput(true), !*c.message);
        // At most one box is shown per check.
        EXPECT_EQ(script->MessageTexts(), *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

TEST_F(MuskarelPage, ProjectsWithTheDdr2ModuleAndKobrennCards)
{
    TFormMuskarel* page = Open();
    EXPECT_TRUE(Generate(page, "MUSKAREL").empty());
    ExpectGolden(page, "MUSKAREL");

    ControlOf<TCheckBox>(page, "CheckBoxDDR2")->SetChecked(true);
    ControlOf<TCheckBox>(page, "CheckBoxPciBus")->SetChecked(true);  // a frame only
    Pick(page, "ComboBoxKobrenn23", DAUGHTER_DVI);
    ControlOf<TEdit>(page, "EditPrefixKobrenn23")->SetText("K23_");
    Pick(page, "ComboBoxKobrenn1", DAUGHTER_KOBRENN_LOOPBACK);
    ControlOf<TEdit>(page, "EditPrefixKobrenn1")->SetText("K1_");
    EXPECT_TRUE(Generate(page, "MUSKAREL_CARDS").empty());
    ExpectGolden(page, "MUSKAREL_CARDS");
    const std::string qsf = Generated(page, "MUSKAREL_CARDS", ".qsf");
    // The DDR2 module's pins appear as mem_dq names, and each Kobrenn card's pins carry the prefix
    // typed for it.
    EXPECT_NE(qsf.find(Assigned("mem_dq[0]", "C10")), std::string::npos);
    EXPECT_NE(qsf.find("K1_"), std::string::npos);
    EXPECT_NE(qsf.find("K23_"), std::string::npos);
}

TEST_F(MuskarelPage, KobrennOneCardIdIsAThirtyTwoBitNumberInTheRecord)
{
    TFormMuskarel* page = Open();
    Pick(page, "ComboBoxKobrenn1", DAUGHTER_HDMI);
    std::string saved = Save(page, dir + "mine.cfg");
    ASSERT_EQ(saved.size(), sizeof(MUSKAREL_CONFIG));
    MUSKAREL_CONFIG record;
    std::memcpy(&record, saved.data(), sizeof record);
    EXPECT_EQ(record.BoardId, MAINBOARD_MUSKAREL);
    // The record is 404 bytes long, and nKobrenn1DaughterId is read back as a 32-bit field.
    EXPECT_EQ(record.Size, 404);
    EXPECT_EQ(record.nKobrenn1DaughterId, DAUGHTER_HDMI);

    // An id that is no card of the list, also one whose low byte would be,
    // leaves the row shown.
    Pick(page, "ComboBoxKobrenn1", 0);
    // Kobrenn 1 was set to row 0 before these loads, so SlotCard(1) == 0 shows the load did not
    // move the combo. This holds for 0x100 + DAUGHTER_HDMI, whose low byte is a listed card, for
    // -1, and for the unlisted DDR2 SODIMM id.
    for (int32_t id : {0x100 + DAUGHTER_HDMI, -1, int32_t(DAUGHTER_DDR2_SODIMM)}) {
        SCOPED_TRACE(id);
        record.nKobrenn1DaughterId = id;
        WriteRecord(dir + "odd.cfg", record);
        Load(page, dir + "odd.cfg");
        EXPECT_TRUE(script->MessageTexts().empty());
        EXPECT_EQ(page->SlotCard(1), 0);
    }
    // A listed id is taken and selects its row.
    record.nKobrenn1DaughterId = DAUGHTER_WOLVARI;
    WriteRecord(dir + "good.cfg", record);
    Load(page, dir + "good.cfg");
    EXPECT_TRUE(script->MessageTexts().empty());
    EXPECT_EQ(page->SlotCard(1), DAUGHTER_WOLVARI);
}

TEST_F(MuskarelPage, CardWithoutPinMapIsRefusedBeforeAnythingIsWritten)
{
    TFormMuskarel* page = Open();
    Pick(page, "ComboBoxKobrenn1", DAUGHTER_KOBRENN_DEFAULT);
    // The refusal names the card and the connector; no CodeGenerated folder is then expected to
    // exist.
    EXPECT_EQ(Generate(page, "MUSKAREL"),
              std::vector<std::string>{"The card \"Kobrenn Default\" on Kobrenn1 has no pin map, so no project can be "
                                       "generated with it."});
    EXPECT_FALSE(std::filesystem::exists(dir + "CodeGenerated"));
}

TEST_F(MuskarelPage, DefaultCfgIsWrittenWhenAnotherBoardIsOpened)
{
    TFormMuskarel* page = Open();
    page->EditProjectName->SetText("KEPT");
    Pick(page, "ComboBoxKobrenn1", DAUGHTER_DVI);
    // Opening another board destroys this page, which writes default.cfg; the project name starts
    // at byte 8 of the record.
    FormMain->OpenBoard(MAINBOARD_TRESSOLIN);
    const std::string saved = ReadFile(dir + "default.cfg");
    ASSERT_EQ(saved.size(), sizeof(MUSKAREL_CONFIG));
    EXPECT_STREQ(saved.c_str() + 8, "KEPT");
    // The forms are destroyed before default.cfg is rewritten, so their own save cannot overwrite
    // it; the next Open then restores the name and the Kobrenn 1 card from the file.
    FormMain->DestroyBoardForms();
    WriteFile(dir + "default.cfg", saved);
    page = Open();
    EXPECT_EQ(page->EditProjectName->Text(), "KEPT");
    EXPECT_EQ(page->SlotCard(1), DAUGHTER_DVI);
}
