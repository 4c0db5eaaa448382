// The Lurvetta page through its controls: the board's default card named by
// the prefix "GPIO" when the user gives none, the prefix check of the two
// headers, saving in the destructor, loads of cards not offered and the golden projects.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generator/boards/cyclone2_4/Ui_lurvetta.h"
#include "tests/generator/boards/cyclone2_4/PageFixture.h"

namespace {
class LurvettaPage : public FamilyPage {
protected:
    TFormLurvetta* Open() { return FamilyPage::Open<TFormLurvetta>(MAINBOARD_LURVETTA); }
};

const char* const kDuplicatePrefix =
    "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of daughter boards.";
}  // namespace

TEST_F(LurvettaPage, BothHeadersOfferTheFortyPinCardsAndStayEnabled)
{
    TFormLurvetta* page = Open();
    EXPECT_EQ(page->Color(), 0xEDE9EBu);
    EXPECT_EQ(page->ButtonDefaultSetting, nullptr);
    EXPECT_EQ(page->ButtonSave->Caption(), "Save Setting");
    EXPECT_EQ(page->ButtonLoad->Caption(), "Load Setting");
    const std::vector<uint8_t> offered = {0, 1, 12, 13, 44, 50, 51};
    for (const TCardSlot& slot : page->Slots()) {
        SCOPED_TRACE(slot.Combo->Name());
        EXPECT_EQ(std::vector<uint8_t>(slot.List->Ids, slot.List->Ids + *slot.List->Count), offered);
        EXPECT_EQ(slot.Combo->DropDownCount(), 7);
    }
    Pick(page, "ComboBoxGpio0", 44);
    Pick(page, "ComboBoxGpio1", 44);
    for (const char* name : {"ComboBoxGpio0", "ComboBoxGpio1", "EditPrefixGpio0", "EditPrefixGpio1"})
        EXPECT_TRUE(ControlOf<TControl>(page, name)->Enabled()) << name;
    EXPECT_TRUE(ControlOf<TShape>(page, "ShapeGpio1")->Visible());
    EXPECT_TRUE(ControlOf<TImage>(page, "ImageGpio1")->Visible());
}

// The board's default card names its pins by suffixes: with no prefix of the
// user's it takes "GPIO", which stays out of the page's record. Other cards
// keep their own names.
TEST_F(LurvettaPage, TheDefaultCardTakesGpioAsItsPrefix)
{
    TFormLurvetta* page = Open();
    Pick(page, "ComboBoxGpio0", DAUGHTER_GPIO_DEFAULT);
    Pick(page, "ComboBoxGpio1", 13);
    EXPECT_TRUE(Generate(page, "DEFAULT_CARD").empty());  // no box after a successful Generate
    const std::string qsf = Generated(page, "DEFAULT_CARD", ".qsf");
    EXPECT_NE(qsf.find(Assigned("GPIO_IN[0]", "A8")), std::string::npos);
    EXPECT_NE(qsf.find(Assigned("GPIO_IN[1]", "B8")), std::string::npos);
    EXPECT_NE(qsf.find(Assigned("GPIO[0]", "D3")), std::string::npos);
    EXPECT_NE(qsf.find(Assigned("GPIO[33]", "B12")), std::string::npos);
    EXPECT_EQ(qsf.find("-to GPIO_IN[2]"), std::string::npos);
    EXPECT_EQ(qsf.find("-to GPIO[34]"), std::string::npos);
    EXPECT_NE(qsf.find(Assigned("HUDREXA_ADC_DIN", "T15")), std::string::npos) << "card 13 keeps its names";
    EXPECT_STREQ(page->Config.Config.szGpioPrefixName[0], "");

    ControlOf<TEdit>(page, "EditPrefixGpio0")->SetText("X_");
    EXPECT_TRUE(Generate(page, "OWN_PREFIX").empty());
    const std::string own = Generated(page, "OWN_PREFIX", ".qsf");
    EXPECT_NE(own.find(Assigned("X__IN[0]", "A8")), std::string::npos);
    EXPECT_NE(own.find(Assigned("X_[0]", "D3")), std::string::npos);
}

TEST_F(LurvettaPage, TwoDefaultCardsNeedPrefixesOfTheirOwn)
{
    TFormLurvetta* page = Open();
    Pick(page, "ComboBoxGpio0", DAUGHTER_GPIO_DEFAULT);
    Pick(page, "ComboBoxGpio1", DAUGHTER_GPIO_DEFAULT);
    EXPECT_EQ(Generate(page, "PAIR"), std::vector<std::string>{kDuplicatePrefix});
    EXPECT_FALSE(DirectoryExists(ProjectFolder("LURVETTA", "PAIR")));
    script->Clear();
    script->AnswerFile(dir + "pair.cfg");
    page->ButtonSave->Click();
    EXPECT_EQ(script->MessageTexts(), std::vector<std::string>{kDuplicatePrefix});
    EXPECT_FALSE(FileExists(dir + "pair.cfg"));

    ControlOf<TEdit>(page, "EditPrefixGpio0")->SetText("GPIO_0");
    ControlOf<TEdit>(page, "EditPrefixGpio1")->SetText("GPIO_1");
    EXPECT_TRUE(Generate(page, "PAIR").empty());
    const std::string qsf = Generated(page, "PAIR", ".qsf");
    for (const auto& [signal, location] : {std::pair("GPIO_0_IN[0]", "A8"), std::pair("GPIO_0[0]", "D3"),
                                           std::pair("GPIO_1_IN[0]", "T9"), std::pair("GPIO_1[33]", "J14")})
        EXPECT_NE(qsf.find(Assigned(signal, location)), std::string::npos) << signal;
}

// The page saves when it is destroyed: also when the main window opens
// another board's page in its place.
TEST_F(LurvettaPage, SavesWhenAnotherBoardReplacesIt)
{
    TFormLurvetta* page = Open();
    page->EditProjectName->SetText("REPLACED");
    FormMain->OpenBoard(MAINBOARD_ZORLITH);
    const std::string saved = ReadFile(dir + "default.cfg");
    ASSERT_EQ(saved.size(), sizeof(LURVETTA_CONFIG));
    EXPECT_EQ(uint8_t(saved[0]), MAINBOARD_LURVETTA);
    EXPECT_STREQ(saved.c_str() + 8, "REPLACED");
}

// A flag byte above 1 ticks its box; an 80-pin card, which the headers do not
// offer, leaves each header on the card it showed, both still enabled.
TEST_F(LurvettaPage, FlagsAboveOneAndCardsNotOfferedAreShown)
{
    TFormLurvetta* page = Open();
    Pick(page, "ComboBoxGpio0", 44);
    Pick(page, "ComboBoxGpio1", 13);
    LURVETTA_CONFIG record = page->Config.Config;
    std::strcpy(record.szProjectName, "LOADED");
    record.bADC = 2;
    record.nGpioDaughterId[0] = record.nGpioDaughterId[1] = 11;
    WriteRecord(dir + "other.cfg", record);
    Load(page, dir + "other.cfg");
    EXPECT_TRUE(script->MessageTexts().empty());
    EXPECT_EQ(page->EditProjectName->Text(), "LOADED");
    EXPECT_TRUE(ControlOf<TCheckBox>(page, "CheckBoxADC")->Checked());
    EXPECT_EQ(page->SlotCard(0), 44);
    EXPECT_EQ(page->SlotCard(1), 13);
    for (const char* name : {"ComboBoxGpio0", "ComboBoxGpio1", "EditPrefixGpio0", "EditPrefixGpio1"})
        EXPECT_TRUE(ControlOf<TControl>(page, name)->Enabled()) << name;
}

TEST_F(LurvettaPage, GeneratedProjectsMatchTheGoldenFiles)
{
    TFormLurvetta* page = Open();
    EXPECT_TRUE(Generate(page, "LURVETTA").empty());
    ExpectGolden(page, "LURVETTA");
    Pick(page, "ComboBoxGpio0", DAUGHTER_GPIO_DEFAULT);
    Pick(page, "ComboBoxGpio1", 13);
    EXPECT_TRUE(Generate(page, "LURVETTA_GPIO").empty());
    ExpectGolden(page, "LURVETTA_GPIO");
}
