// The older page template on each of its pages with two 40-pin GPIO headers
// (Kelmora, Vostrel, Pallivan, Ormisk), driven through the controls: how it
// looks at first start, default.cfg written however the page goes, Generate
// without boxes, the 80-pin card over both headers, the prefix checks, the
// files it refuses, and the golden projects.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "generator/core/DaughterBoard.h"
#include "platform/base/Paths.h"
#include "platform/base/System.h"
#include "tests/generator/boards/cyclone2_4/OlderPageTest.h"
#include "tests/support/GeneratedProjects.h"

namespace {
struct OlderBoard {
    uint8_t id;
    const char* word;        // board folder and default project name
    uint8_t sibling;         // a board whose record has the same size
    std::size_t recordSize;
    const char* gpio0First;  // FPGA location of header position 1
    const char* gpio1First;
    const char* card1First;  // the default card's name for position 1 on this board
};

// A failing case names its board, not the bytes of its row.
void PrintTo(const OlderBoard& Board, std::ostream* Out) { *Out << Board.word; }

const OlderBoard kBoards[] = {
    {MAINBOARD_KELMORA, "KELMORA", MAINBOARD_VOSTREL, 408, "AB12", "AB11", "GPIO_CLKIN[0]"},
    {MAINBOARD_VOSTREL, "VOSTREL", MAINBOARD_KELMORA, 408, "A13", "H12", "GPIO_CLKIN[0]"},
    {MAINBOARD_PALLIVAN, "PALLIVAN", MAINBOARD_ORMISK, 416, "D25", "K25", "GPIO[0]"},
    {MAINBOARD_ORMISK, "ORMISK", MAINBOARD_PALLIVAN, 416, "T25", "AH14", "GPIO_CLKIN[0]"},
};

const uint8_t kOffered[] = {0, 1, 11, 12, 13, 44, 50, 51};
const char* const kPrefixClash =
    "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of daughter boards.";

class OlderPage : public OlderPageTest, public ::testing::WithParamInterface<OlderBoard> {
protected:
    TBoardPage* Open() { return OlderPageTest::Open(GetParam().id); }

    // The page's settings as Save Setting writes them.
    std::string Saved(TBoardPage* page, const std::string& file)
    {
        script->AnswerFile(dir + file);
        page->ButtonSave->Click();
        return ReadFile(dir + file);
    }
    static void Put(std::string& record, std::size_t offset, const char* text)
    {
        std::memset(record.data() + offset, 0, 128);
        std::memcpy(record.data() + offset, text, std::strlen(text));
    }
};

TEST_P(OlderPage, FirstStartShowsTheDefaultsInButtonFace)
{
    TBoardPage* page = Open();
    EXPECT_EQ(page->Color(), TColor(clBtnFace));
    EXPECT_TRUE(page->ButtonMainBoardSelect->Visible());
    EXPECT_EQ(page->EditProjectName->Text(), GetParam().word);
    int boxes = 0, frames = 0;
    for (int i = 0; i < page->ComponentCount(); ++i) {
        TComponent* c = page->Components(i);
        if (auto* box = dynamic_cast<TCheckBox*>(c)) {
            EXPECT_TRUE(box->Checked()) << box->Name();
            ++boxes;
        } else if (auto* frame = dynamic_cast<TShape*>(c)) {
            const bool header = frame->Name().rfind("ShapeGpio", 0) == 0;
            EXPECT_EQ(frame->Visible(), !header) << frame->Name();
            EXPECT_EQ(frame->Pen().Color, clYellow) << frame->Name();
            EXPECT_EQ(frame->Pen().Width, frame->Pen().Style == psDot ? 1 : 4) << frame->Name();
            ++frames;
        }
    }
    EXPECT_GE(boxes, 12);
    EXPECT_GT(frames, boxes);
    for (int header : {0, 1}) {
        TComboBox* combo = Combo(page, header);
        EXPECT_EQ(combo->ItemIndex(), 0);
        EXPECT_TRUE(combo->Enabled());
        EXPECT_EQ(combo->DropDownCount(), 8);
        ASSERT_EQ(combo->Items()->Count(), 8);
        for (int row = 0; row < 8; ++row) {
            EXPECT_EQ(page->Slots()[header].List->Ids[row], kOffered[row]);
            EXPECT_EQ(combo->Items()->Strings(row), BoardName(kOffered[row]));
        }
        EXPECT_EQ(Prefix(page, header)->Text(), "");
    }
}

// The page writes default.cfg when it is destroyed: after Exit, after the
// main window's close box, when another board is opened, and when the program
// ends; the next start shows it.
TEST_P(OlderPage, DefaultCfgIsSavedHoweverThePageGoes)
{
    // Each way ends with the program ended (the main form deleted) or with
    // another page in the window.
    const struct {
        const char* how;
        void (*close)(TBoardPage* page, uint8_t sibling);
    } ways[] = {
        {"Exit", [](TBoardPage* page, uint8_t) {
             page->ButtonExit->Click();
             delete FormMain;
         }},
        {"close box", [](TBoardPage*, uint8_t) {
             FormMain->Close();
             delete FormMain;
         }},
        {"another board", [](TBoardPage*, uint8_t sibling) { FormMain->OpenBoard(sibling); }},
        {"program end", [](TBoardPage*, uint8_t) { delete FormMain; }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        DeleteFile(dir + "default.cfg");
        TBoardPage* page = Open();
        const std::size_t cardOffset = page->Slots()[1].Row.IdOffset;
        page->EditProjectName->SetText("SAVED");
        Pick(page, 1, DAUGHTER_HUDREXA);
        way.close(page, GetParam().sibling);
        const std::string saved = ReadFile(dir + "default.cfg");
        ASSERT_EQ(saved.size(), GetParam().recordSize);
        EXPECT_EQ(uint8_t(saved[0]), GetParam().id);
        EXPECT_STREQ(saved.c_str() + 8, "SAVED");
        EXPECT_EQ(uint8_t(saved[cardOffset]), DAUGHTER_HUDREXA);
        delete FormMain;
        WriteFile(dir + "default.cfg", saved);
        page = Open();
        EXPECT_EQ(page->EditProjectName->Text(), "SAVED");
        EXPECT_EQ(page->SlotCard(1), DAUGHTER_HUDREXA);
        delete FormMain;
    }
    EXPECT_TRUE(script->MessageTexts().empty());
}

TEST_P(OlderPage, GenerateWritesTheProjectWithoutABox)
{
    TBoardPage* page = Open();
    Pick(page, 0, DAUGHTER_FERRISK);
    EXPECT_TRUE(Generate(page).empty());
    for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
        EXPECT_TRUE(FileExists(ProjectFolder(page, GetParam().word) + GetParam().word + ext)) << ext;
    // Generating never changes the page's record.
    EXPECT_EQ(RecordNow(page)[page->Slots()[0].Row.IdOffset], 0);

    // Cancelled: nothing is shown.
    script->Clear();
    script->CancelFile();
    page->ButtonGen->Click();
    EXPECT_TRUE(script->MessageTexts().empty());

    // A folder that cannot take the files.
    page->EditProjectName->SetText("BLOCKED");
    std::filesystem::create_directories(ProjectFolder(page, "BLOCKED") + "BLOCKED.qpf");
    const auto failure = Generate(page);
    ASSERT_FALSE(failure.empty());
    EXPECT_EQ(failure.back(), "Failed to generate Quartus project: BLOCKED.qpf.");
}

// The 80-pin card shows on both headers, the other one greyed out with the
// chosen one's prefix, also when that prefix is edited afterwards; it is
// generated once over both headers with the prefix the user sees.
TEST_P(OlderPage, EightyPinCardSpansBothHeaders)
{
    TBoardPage* page = Open();
    Prefix(page, 1)->SetText("AD_");
    Pick(page, 1, DAUGHTER_BIRROCK_GPIO);
    EXPECT_EQ(page->SlotCard(0), DAUGHTER_BIRROCK_GPIO);
    EXPECT_FALSE(Combo(page, 0)->Enabled());
    EXPECT_FALSE(Prefix(page, 0)->Enabled());
    EXPECT_EQ(Prefix(page, 0)->Text(), "AD_");
    Prefix(page, 1)->SetText("AE_");
    EXPECT_EQ(Prefix(page, 0)->Text(), "AE_");
    EXPECT_TRUE(ControlOf<TShape>(page, "ShapeGpio0")->Visible());
    EXPECT_TRUE(ControlOf<TShape>(page, "ShapeGpio1")->Visible());

    EXPECT_TRUE(Generate(page).empty());
    const std::string qsf = Generated(page, ".qsf");
    EXPECT_NE(qsf.find(std::string("PIN_") + GetParam().gpio1First + " -to AE_SMA_DAC4\r\n"), std::string::npos);
    EXPECT_EQ(qsf.find("AD_"), std::string::npos);
    EXPECT_NE(Generated(page, ".htm").find("GPIO_0_1"), std::string::npos);

    // "None" where the card was chosen frees the other header.
    Pick(page, 1, 0);
    EXPECT_EQ(page->SlotCard(0), 0);
    EXPECT_EQ(Prefix(page, 0)->Text(), "");
    EXPECT_TRUE(Combo(page, 0)->Enabled());
    EXPECT_TRUE(Prefix(page, 0)->Enabled());
}

TEST_P(OlderPage, SameCardWithTheSamePrefixIsRefused)
{
    TBoardPage* page = Open();
    const struct {
        const char* what;
        const char* project;
        uint8_t card0, card1;
        const char *prefix0, *prefix1;
        const char* message;  // null: accepted
    } cases[] = {
        {"empty name before the prefixes", "", 1, 1, "A_", "A_", "Project Name cannot be empty."},
        {"default card, same prefix", "P", 1, 1, "A_", "A_", kPrefixClash},
        {"40-pin card, no prefixes", "P", 12, 12, "", "", kPrefixClash},
        {"different cards, same prefix", "P", 12, 13, "A_", "A_", nullptr},
        {"80-pin card", "P", 11, 11, "A_", "A_", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A card spanning both headers is chosen on GPIO-0 alone.
        Pick(page, 0, c.card0);
        if (BoardConnectorType(c.card0) != CONNECTOR_GPIO80)
            Pick(page, 1, c.card1);
        page->EditProjectName->SetText(c.project);
        Prefix(page, 0)->SetText(c.prefix0);
        Prefix(page, 1)->SetText(c.prefix1);
        for (TButton* button : {page->ButtonSave, page->ButtonGen}) {
            script->Clear();
            button->Click();  // the file dialog, if any, is cancelled
            if (c.message) {
                EXPECT_EQ(script->MessageTexts(), std::vector<std::string>{c.message});
                EXPECT_EQ(script->Log().size(), 1u) << "a dialog after the error box";
            } else {
                EXPECT_TRUE(script->MessageTexts().empty());
            }
        }
        Pick(page, 0, 0);
    }

    // The default card on both headers, each with its own prefix.
    Pick(page, 0, DAUGHTER_GPIO_DEFAULT);
    Pick(page, 1, DAUGHTER_GPIO_DEFAULT);
    page->EditProjectName->SetText("TWO");
    Prefix(page, 0)->SetText("A_");
    Prefix(page, 1)->SetText("B_");
    EXPECT_TRUE(Generate(page).empty());
    const std::string qsf = Generated(page, ".qsf");
    const std::string first = GetParam().card1First;
    EXPECT_NE(qsf.find("PIN_" + std::string(GetParam().gpio0First) + " -to A_" + first + "\r\n"), std::string::npos);
    EXPECT_NE(qsf.find("PIN_" + std::string(GetParam().gpio1First) + " -to B_" + first + "\r\n"), std::string::npos);
}

TEST_P(OlderPage, PrefixShowsOnlyWithACard)
{
    TBoardPage* page = Open();
    std::string record = Saved(page, "start.cfg");
    const TSlotRow& gpio0 = page->Slots()[0].Row;
    const TSlotRow& gpio1 = page->Slots()[1].Row;
    record[gpio1.IdOffset] = char(DAUGHTER_HUDREXA);
    Put(record, gpio0.PrefixOffset, "Z_");
    Put(record, gpio1.PrefixOffset, "W_");
    WriteFile(dir + "prefixes.cfg", record);
    Load(page, dir + "prefixes.cfg");
    EXPECT_TRUE(script->MessageTexts().empty());
    EXPECT_EQ(Prefix(page, 0)->Text(), "");
    EXPECT_EQ(Prefix(page, 1)->Text(), "W_");
    const std::string saved = Saved(page, "again.cfg");
    EXPECT_EQ(saved.substr(gpio0.PrefixOffset, 128), std::string(128, '\0'));
    EXPECT_STREQ(saved.c_str() + gpio1.PrefixOffset, "W_");
}

// A card id the page does not offer leaves the combo on its row, and the rest
// of the file is shown. A default.cfg of the sibling board (same size) is not
// taken.
TEST_P(OlderPage, CardsNotOfferedAreShownAndTheSiblingsFileIsRefused)
{
    TBoardPage* page = Open();
    std::string record = Saved(page, "start.cfg");
    for (uint8_t card : {uint8_t(DAUGHTER_HSMC_DEFAULT), uint8_t(30), uint8_t(200)}) {
        SCOPED_TRACE(int(card));
        record[page->Slots()[0].Row.IdOffset] = char(card);
        WriteFile(dir + "odd.cfg", record);
        page->EditProjectName->SetText("KEPT");
        Load(page, dir + "odd.cfg");
        EXPECT_TRUE(script->MessageTexts().empty());
        EXPECT_EQ(page->EditProjectName->Text(), GetParam().word);
        EXPECT_EQ(page->SlotCard(0), 0);
    }

    delete FormMain;
    std::string sibling = ReadFile(dir + "default.cfg");
    ASSERT_EQ(sibling.size(), GetParam().recordSize);
    sibling[0] = char(GetParam().sibling);
    std::memcpy(sibling.data() + 8, "SIBLING", 8);
    WriteFile(dir + "default.cfg", sibling);
    script->Clear();
    page = Open();
    EXPECT_EQ(page->EditProjectName->Text(), GetParam().word);
    EXPECT_TRUE(script->Log().empty());
}

// The default project and one with a card on each header, against the golden
// files, and through the outside tools.
TEST_P(OlderPage, GeneratedProjectsMatchTheGoldenFilesAndPassTheTools)
{
    TBoardPage* page = Open();
    std::vector<std::string> names;
    EXPECT_TRUE(Generate(page).empty());
    names.push_back(page->EditProjectName->Text());
    page->EditProjectName->SetText(std::string(GetParam().word) + "_CARDS");
    Pick(page, 0, DAUGHTER_GPIO_DEFAULT);
    Prefix(page, 0)->SetText("A_");
    Pick(page, 1, DAUGHTER_HUDREXA);
    Prefix(page, 1)->SetText("B_");
    EXPECT_TRUE(Generate(page).empty());
    names.push_back(page->EditProjectName->Text());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string folder = ProjectFolder(page, name);
        for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"}) {
            const std::string golden = "generator/boards/cyclone2_4/golden/" + name + "/" + name + ext;
            const std::string diff = CompareWithGolden(folder + name + ext, golden);
            EXPECT_TRUE(diff.empty()) << diff;
        }
        const std::string tools = CheckWithTools(folder + name + ".qpf");
        EXPECT_TRUE(tools.empty()) << tools;
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, OlderPage, ::testing::ValuesIn(kBoards),
                         [](const ::testing::TestParamInfo<OlderBoard>& info) {
                             std::string name = info.param.word;
                             for (std::size_t i = 1; i < name.size(); ++i)
                                 name[i] = char(name[i] - 'A' + 'a');
                             return name;
                         });
}  // namespace
