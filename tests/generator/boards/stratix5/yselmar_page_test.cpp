// The Yselmar page driven through its controls, with scripted dialogs.
#include "generator/boards/stratix5/Ui_yselmar.h"
#include "tests/generator/boards/stratix5/S5PageTest.h"

namespace {
const char* const kQsfpQuestion =
    "?QSPP interface is enabled, but the associated programmable oscillator SI5338A is not enalbed.\r\nDo you want "
    "to continued?";
const char* const kOutputs[] = {"Si570", "1", "2", "3", "4", "5", "6"};

class YselmarPage : public S5PageTest {
protected:
    TFormYselmar* Open() { return S5PageTest::Open<TFormYselmar>(MAINBOARD_YSELMAR); }
};
}  // namespace

// The outputs are in use while a QSFP+ cage is ticked, and then show the rows
// of the record last shown; rows picked since are stored but not kept. No
// cage ticked stores 0 in all eight rows, the fourth Si5340B row too.
TEST_F(YselmarPage, OutputsWaitForAQsfpCageAndShowTheLoadedRows)
{
    TFormYselmar* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ButtonGen->Caption(), "Generate...");
    EXPECT_EQ(Items(Combo(page, "3")), (std::vector<std::string>{"Not Use", "644.53125", "322.265625", "156.25"}));
    EXPECT_EQ(Items(Combo(page, "6")), (std::vector<std::string>{"Not Use", "100"}));
    for (const char* key : kOutputs)
        EXPECT_FALSE(Combo(page, key)->Enabled()) << key;

    YSELMAR_CONFIG record = page->Config.Config;
    record.bQsfpC = 1;
    record.nSi5340ARow[0] = 2;
    record.nSi5340BRow[2] = 1;
    record.nSi5340BRow[3] = 1;
    Load(page, record);
    ASSERT_TRUE(script->MessageTexts().empty());
    EXPECT_EQ(Combo(page, "Si570")->ItemIndex(), 2);
    Pick(page, "Si570", 3);
    Pick(page, "6", 0);
    const YSELMAR_CONFIG picked = Saved<YSELMAR_CONFIG>(page);
    EXPECT_EQ(picked.nSi5340ARow[0], 3);
    EXPECT_EQ(picked.nSi5340BRow[2], 0);
    EXPECT_EQ(picked.nSi5340BRow[3], 1);

    Tick(page, "QsfpC", false);
    const YSELMAR_CONFIG off = Saved<YSELMAR_CONFIG>(page);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(off.nSi5340ARow[i] | off.nSi5340BRow[i], 0) << i;
    TBoardPage* base = page;
    std::string qpf = Generate(base);
    EXPECT_EQ(ReadFile(ChangeFileExt(qpf, ".v")).find("SI5340"), std::string::npos);

    Tick(page, "QsfpA");  // the rows of the last load, not those picked since
    EXPECT_EQ(Combo(page, "Si570")->ItemIndex(), 2);
    EXPECT_EQ(Combo(page, "6")->ItemIndex(), 1);
    const YSELMAR_CONFIG on = Saved<YSELMAR_CONFIG>(page);
    EXPECT_EQ(on.nSi5340ARow[0], 2);
    EXPECT_EQ(on.nSi5340BRow[2], 1);
    EXPECT_EQ(on.nSi5340BRow[3], 1);
}

TEST_F(YselmarPage, TheQuestionComesWithEveryQsfpCage)
{
    TFormYselmar* page = Open();
    ASSERT_NE(page, nullptr);
    std::string qpf = Generate(page);
    ASSERT_EQ(Boxes().size(), 1u);  // the success box alone
    EXPECT_EQ(GoldenDifferences(qpf, "YSELMAR"), "");

    Tick(page, "QsfpB");
    Tick(page, "PCIe");
    Tick(page, "QdrC");
    Pick(page, "2", 3);
    qpf = Generate(page, {mrNo});
    EXPECT_EQ(Boxes(), std::vector<std::string>{kQsfpQuestion});
    EXPECT_FALSE(DialogShown());
    qpf = Generate(page, {mrYes});
    ASSERT_EQ(Boxes().size(), 3u);
    EXPECT_EQ(Boxes()[1], MemoryIpWarning("QDRII+ SRAM") + TransceiverIpWarning("PCIe/QSFP+"));
    const std::string top = ReadFile(ChangeFileExt(qpf, ".v"));
    EXPECT_NE(top.find("SI5340A_I2C_SCL"), std::string::npos);
    EXPECT_EQ(top.find("SI5340B_I2C_SCL"), std::string::npos);
    EXPECT_EQ(CheckWithTools(qpf), "");
}

// The fourth Si5340B row has no combo: it is kept as loaded, and a file
// whose value is not a row of the Si5340B lists is refused.
TEST_F(YselmarPage, TheFourthSi5340BRowIsKeptAsLoaded)
{
    TFormYselmar* page = Open();
    ASSERT_NE(page, nullptr);
    YSELMAR_CONFIG record = page->Config.Config;
    record.bQsfpD = 1;
    for (int32_t fourth : {2, -1}) {
        record.nSi5340BRow[3] = fourth;
        Load(page, record);
        EXPECT_EQ(script->MessageTexts(), std::vector<std::string>{"Failed to load setting"}) << fourth;
    }
    record.nSi5340BRow[3] = 1;
    record.nSi5340ARow[1] = 4;  // not a row of its list
    Load(page, record);
    EXPECT_EQ(script->MessageTexts(), std::vector<std::string>{"Failed to load setting"});
    record.nSi5340ARow[1] = 3;
    Load(page, record);
    EXPECT_TRUE(script->MessageTexts().empty());
    EXPECT_EQ(Combo(page, "1")->ItemIndex(), 3);
    EXPECT_EQ(Saved<YSELMAR_CONFIG>(page).nSi5340BRow[3], 1);
}
