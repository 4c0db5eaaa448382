// The Zorlith page through its controls: the HSMC default card named with
// "HSMC_" when the user gives none, no prefix check between the header and
// the HSMC connector, the Default Setting button, loads of cards not offered
// and the golden projects.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generator/boards/cyclone2_4/Ui_zorlith.h"
#include "tests/generator/boards/cyclone2_4/PageFixture.h"

namespace {
class ZorlithPage : public FamilyPage {
protected:
    TFormZorlith* Open() { return FamilyPage::Open<TFormZorlith>(MAINBOARD_ZORLITH); }
};

// The board gives the first decimal point and the flash's last data bit one
// FPGA pin, and both components are ticked by default.
const char* const kSharedDecimalPoint =
    "PIN_AF12 is assigned to HEX0_DP and FL_DQ[7]. Quartus will not fit this project until each pin has one "
    "signal: untick one of the components or choose another card.";
}  // namespace

TEST_F(ZorlithPage, FirstStartWithTheOptionalLcdUnticked)
{
    TFormZorlith* page = Open();
    EXPECT_EQ(FormMain->ClientHeight(), 569);
    EXPECT_EQ(page->ButtonSave->Caption(), "Save Setting...");
    EXPECT_EQ(page->ButtonLoad->Caption(), "Load Setting...");
    EXPECT_TRUE(page->ButtonExit->Default());
    EXPECT_FALSE(ControlOf<TCheckBox>(page, "CheckBoxLCD")->Checked());
    EXPECT_FALSE(ControlOf<TShape>(page, "ShapeLCD")->Visible());
    EXPECT_TRUE(ControlOf<TCheckBox>(page, "CheckBoxEthernet")->Checked());
    EXPECT_TRUE(ControlOf<TShape>(page, "Shape1")->Visible());  // the dotted outline no box drives
    const TCardSlot& hsmc = page->Slots().at(1);
    EXPECT_EQ(std::vector<uint8_t>(hsmc.List->Ids, hsmc.List->Ids + *hsmc.List->Count),
              (std::vector<uint8_t>{0, 2, 6, 7, 8, 10, 14, 17, 18, 19, 27, 28, 29, 31, 32, 33, 35, 36}));
    const TCardSlot& gpio = page->Slots().at(0);
    EXPECT_EQ(std::vector<uint8_t>(gpio.List->Ids, gpio.List->Ids + *gpio.List->Count),
              (std::vector<uint8_t>{0, 1, 12, 13, 44, 50, 51}));

    EXPECT_EQ(Generate(page, "ZORLITH"),
              (std::vector<std::string>{kSharedDecimalPoint, kSuccess + ProjectFolder("ZORLITH", "ZORLITH")}));

    // The header's default card puts GPIO[10] on the third decimal point's pin.
    Pick(page, "ComboBoxGpio", DAUGHTER_GPIO_DEFAULT);
    EXPECT_EQ(Generate(page, "WITH_GPIO").front(),
              "PIN_AF12 is assigned to HEX0_DP and FL_DQ[7].\r\nPIN_AC19 is assigned to HEX2_DP and GPIO[10].\r\n"
              "Quartus will not fit this project until each pin has one signal: untick one of the components or "
              "choose another card.");

    Pick(page, "ComboBoxGpio", 0);
    ControlOf<TCheckBox>(page, "CheckBoxFlash")->SetChecked(false);
    EXPECT_EQ(Generate(page, "NO_FLASH"), std::vector<std::string>{kSuccess + ProjectFolder("ZORLITH", "NO_FLASH")});
}

// The HSMC default card takes "HSMC_" when its prefix is empty, on the
// generated names only; other cards and the GPIO header's default card keep
// their names; the same prefix on both connectors is accepted.
TEST_F(ZorlithPage, TheHsmcDefaultCardTakesHsmcAsItsPrefix)
{
    TFormZorlith* page = Open();
    Pick(page, "ComboBoxGpio", DAUGHTER_GPIO_DEFAULT);
    Pick(page, "ComboBoxHSMC", DAUGHTER_HSMC_DEFAULT);
    ASSERT_EQ(Generate(page, "EMPTY").size(), 2u);
    const std::string qsf = Generated(page, "EMPTY", ".qsf");
    EXPECT_NE(qsf.find(Assigned("HSMC_CLKIN0", "AH15")), std::string::npos);
    EXPECT_NE(qsf.find("-to HSMC_D[0]\r\n"), std::string::npos);
    EXPECT_NE(qsf.find(Assigned("GPIO[0]", "AB22")), std::string::npos);
    EXPECT_EQ(page->Config.Config.szHSMCPrefixName[0], '\0');
    EXPECT_EQ(Save(page, dir + "saved.cfg").substr(283, 5), std::string(5, '\0'));

    ControlOf<TEdit>(page, "EditPrefixHSMC")->SetText("X_");
    ControlOf<TEdit>(page, "EditPrefixGpio")->SetText("X_");
    ASSERT_EQ(Generate(page, "SAME_PREFIX").size(), 2u);
    const std::string same = Generated(page, "SAME_PREFIX", ".qsf");
    EXPECT_NE(same.find(Assigned("X_CLKIN0", "AH15")), std::string::npos);
    EXPECT_NE(same.find(Assigned("X_GPIO[0]", "AB22")), std::string::npos);

    ControlOf<TEdit>(page, "EditPrefixHSMC")->SetText("");
    Pick(page, "ComboBoxHSMC", 17);
    ASSERT_EQ(Generate(page, "OTHER_CARD").size(), 2u);
    EXPECT_EQ(Generated(page, "OTHER_CARD", ".qsf").find("-to HSMC_"), std::string::npos);
}

TEST_F(ZorlithPage, DefaultSettingButtonShowsTheDefaults)
{
    TFormZorlith* page = Open();
    ASSERT_NE(page->ButtonDefaultSetting, nullptr);
    EXPECT_EQ(page->ButtonDefaultSetting->Caption(), "Default Setting");
    Pick(page, "ComboBoxHSMC", DAUGHTER_HSMC_DEFAULT);
    ControlOf<TEdit>(page, "EditPrefixHSMC")->SetText("X_");
    ControlOf<TCheckBox>(page, "CheckBoxLCD")->SetChecked(true);
    page->EditProjectName->SetText("CHANGED");
    page->ButtonDefaultSetting->Click();
    EXPECT_EQ(page->EditProjectName->Text(), "ZORLITH");
    EXPECT_EQ(ControlOf<TComboBox>(page, "ComboBoxHSMC")->ItemIndex(), 0);
    EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixHSMC")->Text(), "");
    EXPECT_FALSE(ControlOf<TCheckBox>(page, "CheckBoxLCD")->Checked());
    EXPECT_FALSE(ControlOf<TShape>(page, "ShapeHSMC")->Visible());
    EXPECT_FALSE(FileExists(dir + "default.cfg"));
    // Exit writes what Default Setting showed.
    page->ButtonExit->Click();
    const std::string saved = ReadFile(dir + "default.cfg");
    ASSERT_EQ(saved.size(), sizeof(ZORLITH_CONFIG));
    EXPECT_STREQ(saved.c_str() + 8, "ZORLITH");
    EXPECT_EQ(saved[offsetof(ZORLITH_CONFIG, bLCD)], 0);
}

// A flag byte above 1 ticks its box, and cards the connectors do not offer
// leave the combos on the cards they showed; a cancelled load says nothing on
// this page.
TEST_F(ZorlithPage, FlagsAboveOneAndCardsNotOfferedAreShown)
{
    TFormZorlith* page = Open();
    Pick(page, "ComboBoxGpio", DAUGHTER_GPIO_DEFAULT);
    Pick(page, "ComboBoxHSMC", 17);
    ZORLITH_CONFIG record = page->Config.Config;
    std::strcpy(record.szProjectName, "LOADED");
    record.nHSMCDaughterId = 3;  // needs transceivers
    record.nGpioDaughterId = DAUGHTER_HSMC_DEFAULT;
    record.bLCD = 2;
    WriteRecord(dir + "other.cfg", record);
    Load(page, dir + "other.cfg");
    EXPECT_TRUE(script->MessageTexts().empty());
    EXPECT_EQ(page->EditProjectName->Text(), "LOADED");
    EXPECT_TRUE(ControlOf<TCheckBox>(page, "CheckBoxLCD")->Checked());
    EXPECT_EQ(page->SlotCard(0), DAUGHTER_GPIO_DEFAULT);
    EXPECT_EQ(page->SlotCard(1), 17);
    script->Clear();
    script->CancelFile();
    page->ButtonLoad->Click();
    EXPECT_TRUE(script->MessageTexts().empty());
}

// Another board's default.cfg is not this page's record: the page starts
// from its defaults and replaces the file on closing.
TEST_F(ZorlithPage, AnotherBoardsDefaultFileIsReplaced)
{
    WriteFile(dir + "default.cfg", std::string(404, '\x0A'));
    TFormZorlith* page = Open();
    EXPECT_EQ(page->EditProjectName->Text(), "ZORLITH");
    page->ButtonExit->Click();
    const std::string saved = ReadFile(dir + "default.cfg");
    ASSERT_EQ(saved.size(), sizeof(ZORLITH_CONFIG));
    EXPECT_EQ(uint8_t(saved[0]), MAINBOARD_ZORLITH);
}

TEST_F(ZorlithPage, GeneratedProjectsMatchTheGoldenFiles)
{
    TFormZorlith* page = Open();
    ASSERT_EQ(Generate(page, "ZORLITH").size(), 2u);
    ExpectGolden(page, "ZORLITH");
    Pick(page, "ComboBoxGpio", 13);
    Pick(page, "ComboBoxHSMC", DAUGHTER_HSMC_DEFAULT);
    ASSERT_EQ(Generate(page, "ZORLITH_CARDS").size(), 2u);
    ExpectGolden(page, "ZORLITH_CARDS");
}
