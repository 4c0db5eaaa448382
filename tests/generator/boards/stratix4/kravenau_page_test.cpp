// The Kravenau page: a layout the main window opens like any page, whose
// controls do nothing and which keeps no settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "generator/boards/stratix4/Ui_kravenau.h"
#include "generator/core/MainBoardId.h"
#include "tests/support/BoardPageFixture.h"

namespace {
class KravenauPage : public BoardPageTest {
protected:
    // Opens the page through the main window for the Kravenau board id.
    TFormKravenau* Open() { return BoardPageTest::Open<TFormKravenau>(MAINBOARD_KRAVENAU); }
};
}  // namespace

TEST_F(KravenauPage, OpensAsItsLayoutWithEmptyListsAndEveryFrameShown)
{
    TFormKravenau* page = Open();
    EXPECT_EQ(FormMain->ClientWidth(), 833);
    EXPECT_EQ(FormMain->ClientHeight(), 742);
    EXPECT_EQ(page->BorderStyle(), bsNone);
    EXPECT_EQ(page->Color(), TColor(clBtnFace));
    // Components are counted by type, and each kind is checked: boxes unticked, frames visible
    // with a yellow pen, combos empty.
    int boxes = 0, frames = 0, combos = 0;
    for (int i = 0; i < page->ComponentCount(); ++i) {
        TComponent* c = page->Components(i);
        if (auto* box = dynamic_cast<TCheckBox*>(c)) {
            EXPECT_FALSE(box->Checked()) << box->Name();
            ++boxes;
        } else if (auto* frame = dynamic_cast<TShape*>(c)) {
            EXPECT_TRUE(frame->Visible()) << frame->Name();
            EXPECT_EQ(frame->Pen().Color, clYellow) << frame->Name();
            ++frames;
        } else if (auto* combo = dynamic_cast<TComboBox*>(c)) {
            EXPECT_EQ(combo->Items()->Count(), 0) << combo->Name();
            ++combos;
        }
    }
    // These counts fix the layout, so an added or missing control fails here.
    EXPECT_EQ(boxes, 24);
    EXPECT_EQ(frames, 29);
    EXPECT_EQ(combos, 8);
    EXPECT_EQ(ControlOf<TComboBox>(page, "ComboBoxPLL_SATA")->DropDownCount(), 15);
    EXPECT_EQ(ControlOf<TCheckBox>(page, "CheckBoxUsbOTG")->Caption(), "USB OTG");
}

TEST_F(KravenauPage, NoButtonDoesAnythingAndNothingIsKept)
{
    // Writes foreign text to default.cfg; it must be unchanged after the page closes.
    WriteFile(dir + "default.cfg", "another board's settings");
    TFormKravenau* page = Open();
    // After every button click the page must stay open and visible.
    for (TButton* button : {page->ButtonSave, page->ButtonLoad, page->ButtonGen, page->ButtonDefaultSetting,
                            page->ButtonMainBoardSelect, page->ButtonExit}) {
        SCOPED_TRACE(button->Caption());
        button->Click();
        EXPECT_EQ(FormMain->OpenPage(), page);
        EXPECT_TRUE(page->Visible());
    }
    // An empty script log shows that no button produced any message.
    EXPECT_TRUE(script->Log().empty());
    FormMain->DestroyBoardForms();
    EXPECT_EQ(ReadFile(dir + "default.cfg"), "another board's settings");
    // No button generated a project folder.
    EXPECT_FALSE(std::filesystem::exists(dir + "CodeGenerated"));
}
