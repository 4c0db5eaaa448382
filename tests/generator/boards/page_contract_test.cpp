// What every registered board page promises, run over each page the page
// registry knows: its defaults on first start, settings that survive Save and
// Load, records of another board or size refused, and projects (the default
// one and, where the page has it, the hidden batch) that the outside tools
// accept. A page registered later is covered without touching this file.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoardId.h"
#include "generator/core/Ui_BoardPage.h"
#include "generator/core/UnitMain.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Format.h"
#include "platform/base/Paths.h"
#include "platform/base/System.h"
#include "platform/qt/Forms.h"
#include "tests/support/MainFormFixture.h"
#include "tests/support/PageRecord.h"
#include "tests/support/RegisteredPages.h"
#include "tests/support/HandBuiltBoards.h"
#include "tests/support/GeneratedProjects.h"
#include "tests/support/TestFiles.h"

namespace {
// What a page needs beyond the contract's defaults; a page without a row
// needs nothing.
struct PageRow {
    // Check boxes the generic round trip leaves alone (boxes not kept in the
    // record, or boxes that lock others).
    std::set<std::string> KeptBoxes = {};
    // A page outside the board page frame: no record, nothing to save or
    // generate (its own tests cover it).
    bool OutsideFrame = false;
    // A loaded card that a connector's list does not offer leaves the prefix
    // edit as it was too (elsewhere it shows the record's prefix beside the
    // card the combo keeps).
    bool UnlistedCardKeepsPrefix = false;
};
const std::map<int, PageRow> kPageRows = {
    {MAINBOARD_HESPERAK2, {.OutsideFrame = true}},
    {MAINBOARD_KRAVENAU, {.OutsideFrame = true}},
    {MAINBOARD_NEVILOT, {.KeptBoxes = {"CheckBox2", "CheckBoxProgSoc", "CheckBox6"}}},
    {MAINBOARD_USKOVAL, {.UnlistedCardKeepsPrefix = true}},
};

const PageRow& RowOf(int id)
{
    static const PageRow none;
    auto it = kPageRows.find(id);
    return it == kPageRows.end() ? none : it->second;
}

int32_t SizeField(const std::string& record)
{
    int32_t size = 0;
    if (record.size() >= 8)
        std::memcpy(&size, record.data() + 4, sizeof size);
    return size;
}

std::string WithSizeField(std::string record, int32_t size)
{
    std::memcpy(record.data() + 4, &size, sizeof size);
    return record;
}

// Empty when equal, else where two records first differ.
std::string RecordDifference(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return Format("sizes %zu and %zu", a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return Format("byte %zu: %d and %d", i, uint8_t(a[i]), uint8_t(b[i]));
    return std::string();
}

// What the user sees of the page's inputs: every check box, combo box and
// edit by name, with its enabled state; of a hidden one only that it is
// hidden (what it holds then is kept for when it shows again).
std::map<std::string, std::string> Shown(TBoardPage* page)
{
    std::map<std::string, std::string> shown;
    for (int i = 0; i < page->ComponentCount(); ++i) {
        TComponent* c = page->Components(i);
        std::string value;
        if (auto* control = dynamic_cast<TControl*>(c); control && !control->Visible() &&
            (dynamic_cast<TCheckBox*>(c) || dynamic_cast<TComboBox*>(c) || dynamic_cast<TEdit*>(c)))
            value = "hidden";
        else if (auto* box = dynamic_cast<TCheckBox*>(c))
            value = box->Checked() ? "ticked" : "unticked";
        else if (auto* combo = dynamic_cast<TComboBox*>(c))
            value = Format("row %d", combo->ItemIndex());
        else if (auto* edit = dynamic_cast<TEdit*>(c))
            value = "\"" + edit->Text() + "\"";
        else
            continue;
        if (value != "hidden" && !static_cast<TControl*>(c)->Enabled())
            value += " (disabled)";
        shown[c->Name()] = value;
    }
    return shown;
}

// The rows of a slot's list that a test picks: cards of one header, so that
// two slots keep cards of their own (an 80-pin card would couple them).
std::vector<int> PlainRows(const TCardSlot& slot)
{
    std::vector<int> rows;
    for (int row = 1; row < *slot.List->Count; ++row)
        if (BoardConnectorType(slot.List->Ids[row]) != CONNECTOR_GPIO80)
            rows.push_back(row);
    if (rows.empty())
        for (int row = 1; row < *slot.List->Count; ++row)
            rows.push_back(row);
    return rows;
}

// A card id a slot's list does not offer: the first of 1 to 255.
int UnlistedCard(const TCardSlot& slot)
{
    const uint8_t* ids = slot.List->Ids;
    const uint8_t* end = ids + *slot.List->Count;
    int card = 1;
    while (std::find(ids, end, card) != end)
        ++card;
    return card;
}

void PutCard(std::string& record, const TSlotRow& row, int card)
{
    if (row.IdBytes == 1) {
        record[row.IdOffset] = char(card);
    } else {
        const int32_t id = card;
        std::memcpy(record.data() + row.IdOffset, &id, sizeof id);
    }
}

int CardIn(const std::string& record, const TSlotRow& row)
{
    if (row.IdBytes == 1)
        return uint8_t(record[row.IdOffset]);
    int32_t id;
    std::memcpy(&id, record.data() + row.IdOffset, sizeof id);
    return id;
}

void PutText(std::string& record, std::size_t offset, const std::string& text)
{
    std::memset(record.data() + offset, 0, 128);
    std::memcpy(record.data() + offset, text.data(), text.size());
}

// What is wrong with a written project: missing files, then what the outside
// tools reject. Empty when all is well.
std::string ProjectFaults(const std::string& qpf)
{
    std::string faults;
    for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
        if (!FileExists(ChangeFileExt(qpf, ext)))
            faults += "missing " + ChangeFileExt(qpf, ext) + "\n";
    return faults + CheckWithTools(qpf);
}

// The main window tests' set-up (a program folder of its own, scripted
// dialogs, assertions as exceptions), with the left Ctrl key up.
class PageTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        SetKeyDown(VK_LCONTROL, false);
    }
    void TearDown() override
    {
        delete FormMain;
        SetKeyDown(VK_LCONTROL, false);
        GuiTest::TearDown();
    }

    // Generate, with the save dialog answering <dir>project/<project name>.qpf;
    // the project file's path.
    std::string GenerateProject(TBoardPage* page)
    {
        const std::string qpf = dir + "project/" + page->EditProjectName->Text() + ".qpf";
        ForceDirectories(dir + "project");
        script->AnswerFile(qpf);
        page->ButtonGenClick(nullptr);
        return qpf;
    }
};

class PageContract : public PageTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        if (RowOf(GetParam()).OutsideFrame)
            GTEST_SKIP() << "a page outside the frame";
    }

    // Opens the board's page in the main window, as on a first start: no
    // default.cfg in the program folder. Null when the page is no TBoardPage.
    TBoardPage* Open()
    {
        if (!FormMain)
            new TFormMain(nullptr);
        FormMain->DestroyBoardForms();
        DeleteFile(dir + "default.cfg");
        FormMain->OpenBoard(static_cast<uint8_t>(GetParam()));
        return dynamic_cast<TBoardPage*>(FormMain->OpenPage());
    }

    // The user changes what every page has: the project name, every other
    // check box that can be clicked (two boxes kept in one byte by mistake
    // then disagree), and per card slot shown a prefix and a card.
    void ChangeInputs(TBoardPage* page)
    {
        page->EditProjectName->SetText("CONTRACT_NAME");
        const PageRow& row = RowOf(GetParam());
        bool flip = true;
        for (int i = 0; i < page->ComponentCount(); ++i) {
            auto* box = dynamic_cast<TCheckBox*>(page->Components(i));
            if (!box || !box->Visible() || !box->Enabled() || row.KeptBoxes.count(box->Name()))
                continue;
            if (flip)
                box->SetChecked(!box->Checked());
            flip = !flip;
        }
        const auto& cardSlots = page->Slots();
        for (std::size_t i = 0; i < cardSlots.size(); ++i)
            if (cardSlots[i].Prefix->Visible())
                cardSlots[i].Prefix->SetText(Format("P%zu_", i));
        for (std::size_t i = 0; i < cardSlots.size(); ++i) {
            const std::vector<int> rows = PlainRows(cardSlots[i]);
            if (rows.empty() || !cardSlots[i].Combo->Enabled() || !cardSlots[i].Combo->Visible())
                continue;
            cardSlots[i].Combo->SetItemIndex(rows[i % rows.size()]);
            cardSlots[i].Combo->Click();
        }
    }

    void LoadSetting(TBoardPage* page, const std::string& file)
    {
        script->AnswerFile(file);
        page->ButtonLoadClick(nullptr);
    }

    std::string RecordNow(TBoardPage* page) { return PageRecord::Bytes(page, dir + "record.bin"); }
};

TEST_P(PageContract, FirstStartShowsTheDefaults)
{
    TBoardPage* page = Open();
    ASSERT_NE(page, nullptr);
    const std::string opened = RecordNow(page);
    script->AnswerFile(dir + "shown.cfg");
    page->ButtonSaveClick(nullptr);
    EXPECT_TRUE(script->MessageTexts().empty());
    const std::string shown = ReadFile(dir + "shown.cfg");
    PageRecord::SetDefaults(page);
    const std::string defaults = RecordNow(page);

    ASSERT_GE(defaults.size(), 136u);
    EXPECT_EQ(int(uint8_t(defaults[0])), GetParam());
    EXPECT_EQ(SizeField(defaults), int32_t(defaults.size()));
    const std::string name = defaults.c_str() + 8;
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(page->EditProjectName->Text(), name);
    EXPECT_EQ(RecordDifference(opened, defaults), "") << "record of the opened page";
    EXPECT_EQ(RecordDifference(shown, defaults), "") << "controls of the opened page";
}

TEST_P(PageContract, SavedSettingsComeBackOnLoad)
{
    TBoardPage* page = Open();
    ASSERT_NE(page, nullptr);
    const auto defaults = Shown(page);
    ChangeInputs(page);
    const auto changed = Shown(page);
    ASSERT_NE(changed, defaults) << "nothing on the page could be changed";

    std::filesystem::create_directories(dir + "settings");
    script->AnswerFile(dir + "settings/mine.cfg");
    page->ButtonSaveClick(nullptr);
    EXPECT_TRUE(script->MessageTexts().empty());
    const std::string file = ReadFile(dir + "settings/mine.cfg");
    ASSERT_GE(file.size(), 8u);
    EXPECT_EQ(SizeField(file), int32_t(file.size()));
    EXPECT_EQ(int(uint8_t(file[0])), GetParam());

    page->ButtonDefaultSettingClick(nullptr);
    EXPECT_EQ(Shown(page), defaults);
    LoadSetting(page, dir + "settings/mine.cfg");
    EXPECT_EQ(Shown(page), changed);
    EXPECT_TRUE(script->MessageTexts().empty());
}

TEST_P(PageContract, RecordsOfAnotherSizeOrBoardAreRefused)
{
    TBoardPage* page = Open();
    ASSERT_NE(page, nullptr);
    // The page's record still holds the defaults; the controls do not, so a
    // record that got through would show.
    const std::string record = RecordNow(page);
    ChangeInputs(page);
    const auto changed = Shown(page);
    std::string otherBoard = record;
    otherBoard[0] = char(GetParam() == 255 ? 1 : GetParam() + 1);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"one byte short", record.substr(0, record.size() - 1)},
        {"one byte long", record + '\0'},
        {"another board id", otherBoard},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        script->Clear();
        WriteFile(dir + "other.cfg", c.bytes);
        LoadSetting(page, dir + "other.cfg");
        EXPECT_EQ(Shown(page), changed);
        EXPECT_EQ(RecordDifference(RecordNow(page), record), "");
        for (const std::string& text : script->MessageTexts())
            EXPECT_EQ(text, "Failed to load setting");
    }
}

// A record of this board and size whose Size field is not its size: a page
// that writes the field itself before every save and Generate shows it, saves
// it with the right Size field and generates it; a page that builds its board
// from the field as loaded refuses it.
TEST_P(PageContract, ASizeFieldNotTheRecordsIsRefusedOnlyWhereTheBoardWouldReadIt)
{
    TBoardPage* page = Open();
    ASSERT_NE(page, nullptr);
    const std::string record = RecordNow(page);
    const int32_t size = SizeField(record);
    const bool refused = KeepsTheLoadedSizeField(GetParam());
    for (const int32_t field : {int32_t(0), size + 1, -size}) {
        SCOPED_TRACE(field);
        page->ButtonDefaultSettingClick(nullptr);
        page->EditProjectName->SetText("TYPED");
        std::string loaded = WithSizeField(record, field);
        PutText(loaded, 8, "SIZE_FIELD");
        WriteFile(dir + "sized.cfg", loaded);
        script->Clear();
        LoadSetting(page, dir + "sized.cfg");
        if (refused) {
            EXPECT_EQ(script->MessageTexts(), std::vector<std::string>{"Failed to load setting"});
            EXPECT_EQ(page->EditProjectName->Text(), "TYPED");
            EXPECT_EQ(RecordDifference(RecordNow(page), record), "");
            continue;
        }
        EXPECT_TRUE(script->MessageTexts().empty());
        EXPECT_EQ(page->EditProjectName->Text(), "SIZE_FIELD");
        script->AnswerFile(dir + "again.cfg");
        page->ButtonSaveClick(nullptr);
        EXPECT_EQ(ReadFile(dir + "again.cfg"), WithSizeField(loaded, size));
    }
    if (refused)
        return;
    // The last record taken builds its board without an assertion.
    const std::string qpf = GenerateProject(page);
    for (const auto& shown : script->Log())
        EXPECT_NE(shown.type, mtError) << shown.text;
    EXPECT_TRUE(FileExists(qpf));
}

// A loaded record with card ids that the connectors' lists do not offer is
// shown without a box: every other field is shown, each such combo keeps the
// card it showed (a connector whose cards follow a voltage row is offered
// that row's cards anew, from "None"), its prefix edit shows the record's
// prefix beside a card (or keeps its own, on the pages that say so) and stays
// empty beside "None", the next save stores the cards shown, and Generate
// builds them.
TEST_P(PageContract, CardsTheListsDoNotOfferLeaveTheCardsShown)
{
    TBoardPage* page = Open();
    ASSERT_NE(page, nullptr);
    // The cards shown come from a loaded file, as the pages that remember
    // rows remember them.
    const auto& cardSlots = page->Slots();
    int picked = 0;
    for (std::size_t i = 0; i < cardSlots.size(); ++i) {
        std::vector<int> rows = PlainRows(cardSlots[i]);
        std::erase_if(rows, [&](int row) { return !CardHasPinMap(cardSlots[i].List->Ids[row]); });
        if (rows.empty() || !cardSlots[i].Combo->Enabled() || !cardSlots[i].Combo->Visible())
            continue;
        cardSlots[i].Combo->SetItemIndex(rows[i % rows.size()]);
        cardSlots[i].Combo->Click();
        cardSlots[i].Prefix->SetText(Format("P%zu_", i));
        ++picked;
    }
    EXPECT_TRUE(cardSlots.empty() || picked > 0) << "no card could be chosen";
    script->AnswerFile(dir + "listed.cfg");
    page->ButtonSaveClick(nullptr);
    LoadSetting(page, dir + "listed.cfg");
    ASSERT_TRUE(script->MessageTexts().empty());
    std::vector<int> kept;
    for (std::size_t i = 0; i < cardSlots.size(); ++i)
        kept.push_back(PageRecord::FollowsAVoltageRow(page, i) ? 0 : page->SlotCard(static_cast<int>(i)));

    std::string record = ReadFile(dir + "listed.cfg");
    PutText(record, 8, "UNLISTED");
    for (std::size_t i = 0; i < cardSlots.size(); ++i) {
        PutCard(record, cardSlots[i].Row, UnlistedCard(cardSlots[i]));
        PutText(record, cardSlots[i].Row.PrefixOffset, Format("F%zu_", i));
    }
    WriteFile(dir + "unlisted.cfg", record);
    LoadSetting(page, dir + "unlisted.cfg");
    EXPECT_TRUE(script->MessageTexts().empty());
    EXPECT_EQ(page->EditProjectName->Text(), "UNLISTED");
    script->AnswerFile(dir + "again.cfg");
    page->ButtonSaveClick(nullptr);
    const std::string again = ReadFile(dir + "again.cfg");
    ASSERT_EQ(again.size(), record.size());
    const bool keepsPrefix = RowOf(GetParam()).UnlistedCardKeepsPrefix;
    for (std::size_t i = 0; i < cardSlots.size(); ++i) {
        SCOPED_TRACE(cardSlots[i].Row.Label);
        const std::string prefix = !kept[i] ? "" : Format(keepsPrefix ? "P%zu_" : "F%zu_", i);
        EXPECT_EQ(page->SlotCard(static_cast<int>(i)), kept[i]);
        EXPECT_EQ(cardSlots[i].Prefix->Text(), prefix);
        EXPECT_EQ(CardIn(again, cardSlots[i].Row), kept[i]);
        EXPECT_EQ(again.c_str() + cardSlots[i].Row.PrefixOffset, prefix);
    }

    const std::string qpf = GenerateProject(page);
    for (const auto& shown : script->Log())
        EXPECT_NE(shown.type, mtError) << shown.text;
    const std::string qsf = ReadFile(ChangeFileExt(qpf, ".qsf"));
    for (std::size_t i = 0; i < cardSlots.size(); ++i) {
        if (kept[i]) {
            EXPECT_NE(qsf.find(" -to " + cardSlots[i].Prefix->Text()), std::string::npos) << cardSlots[i].Row.Label;
        }
    }
}

// Any flag byte but 0 ticks its component's box; the next save stores 1.
TEST_P(PageContract, AnyFlagByteButZeroTicksTheBox)
{
    TBoardPage* page = Open();
    ASSERT_NE(page, nullptr);
    std::string record = RecordNow(page);
    for (const TFlagBinding& flag : PageRecord::Flags(page))
        record[flag.Offset] = 2;
    WriteFile(dir + "flags.cfg", record);
    LoadSetting(page, dir + "flags.cfg");
    EXPECT_TRUE(script->MessageTexts().empty());
    script->AnswerFile(dir + "again.cfg");
    page->ButtonSaveClick(nullptr);
    const std::string again = ReadFile(dir + "again.cfg");
    ASSERT_EQ(again.size(), record.size());
    for (const TFlagBinding& flag : PageRecord::Flags(page)) {
        EXPECT_TRUE(flag.Box->Checked()) << flag.Box->Name();
        EXPECT_EQ(again[flag.Offset], 1) << flag.Box->Name();
    }
}

// A default.cfg of this board and size whose Size field is not the record's
// is taken at start-up as Load Setting takes it: by the pages that write the
// field back, not by those whose Generate would read it as loaded (they start
// from their defaults). With the right Size field every page that reads
// default.cfg takes it.
TEST_P(PageContract, ADefaultFileWithAnotherSizeFieldIsTakenWhereTheFieldIsWrittenBack)
{
    TBoardPage* page = Open();
    ASSERT_NE(page, nullptr);
    const std::string defaults = RecordNow(page);
    const bool readsDefaultFile = page->Settings().ReadsDefaultFile;
    std::string saved = defaults;
    const char name[] = "FROM_FILE";
    std::memcpy(saved.data() + 8, name, sizeof name);
    for (const int32_t size : {SizeField(defaults), int32_t(0)}) {
        SCOPED_TRACE(size);
        FormMain->DestroyBoardForms();
        WriteFile(dir + "default.cfg", WithSizeField(saved, size));
        FormMain->OpenBoard(static_cast<uint8_t>(GetParam()));
        page = dynamic_cast<TBoardPage*>(FormMain->OpenPage());
        ASSERT_NE(page, nullptr);
        const bool taken = readsDefaultFile && (size == SizeField(defaults) || !KeepsTheLoadedSizeField(GetParam()));
        if (taken) {
            EXPECT_EQ(page->EditProjectName->Text(), name);
        } else {
            EXPECT_EQ(RecordDifference(RecordNow(page), defaults), "");
            EXPECT_EQ(page->EditProjectName->Text(), defaults.c_str() + 8);
        }
    }
}

TEST_P(PageContract, DefaultProjectPassesTheTools)
{
    TBoardPage* page = Open();
    ASSERT_NE(page, nullptr);
    const std::string qpf = GenerateProject(page);
    for (const auto& shown : script->Log())
        EXPECT_NE(shown.type, mtError) << shown.text;
    EXPECT_EQ(ProjectFaults(qpf), "");
}

TEST_P(PageContract, PrefixesStartWithALetterOrUnderscore)
{
    TBoardPage* page = Open();
    ASSERT_NE(page, nullptr);
    // The first slot shown whose prefix can be typed once it has a card.
    const auto& cardSlots = page->Slots();
    const auto typed = std::find_if(cardSlots.begin(), cardSlots.end(), [](const TCardSlot& slot) {
        if (!slot.Combo->Visible() || !slot.Combo->Enabled() || PlainRows(slot).empty())
            return false;
        slot.Combo->SetItemIndex(PlainRows(slot).front());
        slot.Combo->Click();
        return slot.Prefix->Visible() && slot.Prefix->Enabled();
    });
    if (typed == cardSlots.end())
        GTEST_SKIP() << "no prefix to type on the page";
    // A prefix starting with a digit would start every port name of the card
    // with it, which no Verilog tool accepts.
    typed->Prefix->SetText("1X_");
    const std::string qpf = GenerateProject(page);
    EXPECT_EQ(script->MessageTexts(),
              std::vector<std::string>{Format("%s prefix name must start with a letter or underscore and contain "
                                              "only letters, digits and underscores.",
                                              typed->Row.Label)});
    EXPECT_FALSE(FileExists(qpf));
}

TEST_P(PageContract, BatchMakesOneGoodProjectPerOfferedCard)
{
    TBoardPage* page = Open();
    ASSERT_NE(page, nullptr);
    const std::vector<TBatchLoop> loops = page->BatchLoops();
    if (loops.empty())
        GTEST_SKIP() << "the page has no batch";
    const auto before = Shown(page);
    std::set<std::string> expected;
    for (const TBatchLoop& loop : loops) {
        const TCardSlot& walked = page->Slots().at(loop.Slot);
        for (int row = loop.FirstRow; row < *walked.List->Count; ++row)
            expected.insert(Format(loop.Name.c_str(), BoardShortName(walked.List->Ids[row]).c_str()));
    }

    SetKeyDown(VK_LCONTROL, true);
    script->AnswerFile(dir + "batch/BATCH.qpf");
    page->ButtonGenClick(nullptr);
    SetKeyDown(VK_LCONTROL, false);
    EXPECT_TRUE(script->MessageTexts().empty());
    EXPECT_EQ(Shown(page), before);

    std::set<std::string> made;
    for (const auto& entry : std::filesystem::directory_iterator(dir + "batch"))
        made.insert(entry.path().filename().string());
    EXPECT_EQ(made, expected);
    for (const std::string& name : made) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ProjectFaults(dir + "batch/" + name + "/" + name + ".qpf"), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Registered, PageContract, ::testing::ValuesIn(RegisteredPageIds()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Board" + std::to_string(info.param);
                         });

// Every text field of a page, also of a page outside the frame, is read out
// under its labels: "Project Name", or a connector's title or name with
// "Prefix Name", each once; never under the group box it stands in.
class PageEdits : public PageTest, public ::testing::WithParamInterface<int> {};

TEST_P(PageEdits, AreNamedAfterTheirLabels)
{
    new TFormMain(nullptr);
    FormMain->DestroyBoardForms();
    FormMain->OpenBoard(static_cast<uint8_t>(GetParam()));
    TForm* page = FormMain->OpenPage();
    ASSERT_NE(page, nullptr);
    std::set<std::string> names;
    for (QLineEdit* edit : page->Widget()->findChildren<QLineEdit*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
        ASSERT_NE(accessible, nullptr);
        const std::string name = accessible->text(QAccessible::Name).toStdString();
        const std::string prefix = " Prefix Name";
        EXPECT_TRUE(name == "Project Name" ||
                    (name.size() > prefix.size() && name.ends_with(prefix)))
            << '"' << name << '"';
        if (edit->isVisibleTo(page->Widget())) {
            EXPECT_TRUE(names.insert(name).second) << '"' << name << "\" twice";
        }
    }
    EXPECT_TRUE(names.empty() || names.count("Project Name"));
}

INSTANTIATE_TEST_SUITE_P(Registered, PageEdits, ::testing::ValuesIn(RegisteredPageIds()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Board" + std::to_string(info.param);
                         });

// ------------------------------------------------ the contract's own checks

// A page whose default project comes out with a top-level module that is no
// Verilog: it writes the project, then a stray line into the module file.
constexpr uint8_t kBrokenBoardId = 200;

struct BROKEN_CONFIG {
    uint8_t BoardId;
    uint8_t Padding1[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bLED;
    uint8_t Padding2[3];
};
}  // namespace

template <>
struct ConfigRecord<BROKEN_CONFIG> {
    static constexpr uint8_t BoardId = kBrokenBoardId;
};

namespace {
void BuildBrokenBoard(TMainBoard* pBoard, const BROKEN_CONFIG&)
{
    pBoard->m_BoardId = MAINBOARD_PENVARRA;
    pBoard->m_Family = "Cyclone V";
    pBoard->m_Device = "5CEBA4F23C7";
    pBoard->m_nPinCount = 484;
    pBoard->m_Package = "FBGA";
    pBoard->m_SpeedGrade = "7";
    AddConnector(*pBoard, "LED", "LED x 2", CONNECTOR_NONE, {{"LEDR[0]", "AA2"}, {"LEDR[1]", "AA1"}});
}

class TFormBroken : public TBoardPageOf<BROKEN_CONFIG> {
public:
    TCheckBox* CheckBoxLED = nullptr;

    explicit TFormBroken(TComponent* Owner) : TBoardPageOf(Owner, BuildBrokenBoard)
    {
        BuildComponents({
            TComponentDesc(EditProjectName, "EditProjectName", 0, 0, 200, 24),
            TComponentDesc(CheckBoxLED, "CheckBoxLED", 0, 30, 100, 17),
        });
        m_Settings.BoardFolder = "BROKEN";
        m_Settings.DefaultProjectName = "BROKEN";
        m_Flags = {{CheckBoxLED, offsetof(BROKEN_CONFIG, bLED), 1, {}}};
        Construct();
    }

    bool WriteProject(TPinwright& Writer, TMainBoard* pBoard, const std::string& FileName) override
    {
        if (!TBoardPageOf::WriteProject(Writer, pBoard, FileName))
            return false;
        const std::string module = ChangeFileExt(FileName, ".v");
        WriteFile(module, ReadFile(module) + "module stray(;\r\n");
        return true;
    }
};

class BrokenPage : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        saved[kBrokenBoardId] = BoardPageFor(kBrokenBoardId);  // removed again by TearDown
        RegisterBoardPage(kBrokenBoardId, [](TComponent* Owner) -> TForm* { return new TFormBroken(Owner); });
    }
};

// The registry lists a page registered after start-up, and the project check
// of the suite fails on a page whose default project is not Verilog.
TEST_F(BrokenPage, IsListedAndItsProjectFailsTheCheck)
{
    const std::vector<int> ids = RegisteredPageIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), int(kBrokenBoardId)), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), int(MAINBOARD_TRESSOLIN)), ids.end());

    new TFormMain(nullptr);
    auto* page = dynamic_cast<TBoardPage*>(BoardPageFor(kBrokenBoardId)(FormMain));
    ASSERT_NE(page, nullptr);
    const std::string faults = ProjectFaults(GenerateProject(page));
    EXPECT_EQ(faults.find("missing"), std::string::npos) << faults;
    EXPECT_NE(faults.find("iverilog: "), std::string::npos) << faults;
    EXPECT_NE(faults.find("verilator: "), std::string::npos) << faults;
    EXPECT_EQ(faults.find("tclsh: "), std::string::npos) << faults;
    EXPECT_EQ(faults.find("xmllint: "), std::string::npos) << faults;
}
}  // namespace
