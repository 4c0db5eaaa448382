// The Obrisca page driven through its controls, with scripted dialogs.
#include "generator/boards/stratix5/Ui_obrisca.h"
#include "tests/generator/boards/stratix5/S5PageTest.h"

namespace {
class ObriscaPage : public S5PageTest {
protected:
    // Each test opens its own Obrisca page through the shared S5PageTest fixture.
    TFormObrisca* Open() { return S5PageTest::Open<TFormObrisca>(MAINBOARD_OBRISCA); }
};
}  // namespace

// Loaded rows without an SFP+ cage show as "Disable" and are saved as 0; an
// SFP+ cage brings them back.
TEST_F(ObriscaPage, OscillatorRowsWaitForAnSfpCage)
{
    TFormObrisca* page = Open();
    ASSERT_NE(page, nullptr);
    // The Cdcm61004 list has 12 rows, with "312.50" at row 10.
    EXPECT_EQ(Items(Combo(page, "Cdcm61004")).size(), 12u);
    EXPECT_EQ(Items(Combo(page, "Cdcm61004"))[10], "312.50");
    EXPECT_EQ(Items(Combo(page, "Si570"))[0], "Disable");
    // Loads nonzero rows into a record with no SFP+ cage ticked.
    OBRISCA_CONFIG record = page->Config.Config;
    record.nSi570Index = 7;
    record.nCdcm61004Index = 11;
    Load(page, record);
    // Both oscillators show row 0 ("Disable" for the Si570), stay disabled and hide their frames.
    for (const char* key : {"Si570", "Cdcm61004"}) {
        EXPECT_EQ(Combo(page, key)->ItemIndex(), 0) << key;
        EXPECT_FALSE(Combo(page, key)->Enabled()) << key;
        EXPECT_FALSE(ControlOf<TShape>(page, std::string("Shape") + key)->Visible()) << key;
    }
    const OBRISCA_CONFIG saved = Saved<OBRISCA_CONFIG>(page);
    EXPECT_EQ(saved.nSi570Index, 0);
    EXPECT_EQ(saved.nCdcm61004Index, 0);
    // Ticking a cage brings back the loaded rows, 7 and 11, rather than the zeros shown and saved.
    Tick(page, "SfpA");
    EXPECT_EQ(Combo(page, "Si570")->ItemIndex(), 7);
    EXPECT_EQ(Combo(page, "Cdcm61004")->ItemIndex(), 11);
    EXPECT_TRUE(ControlOf<TShape>(page, "ShapeSi570")->Visible());
    // The frame follows a new row at once.
    Pick(page, "Si570", 0);
    EXPECT_FALSE(ControlOf<TShape>(page, "ShapeSi570")->Visible());

    // Default settings untick the cage and restore the project name "OBRISCA".
    page->ButtonDefaultSettingClick(nullptr);
    EXPECT_FALSE(ControlOf<TCheckBox>(page, "CheckBoxSfpA")->Checked());
    EXPECT_EQ(page->EditProjectName->Text(), "OBRISCA");
}

TEST_F(ObriscaPage, QuestionWarningsAndProjectsWithTheControllers)
{
    TFormObrisca* page = Open();
    ASSERT_NE(page, nullptr);
    std::string qpf = Generate(page);
    // The default project gives a single box, the success message naming the project's folder.
    EXPECT_EQ(Boxes(), std::vector<std::string>{kSuccess + ExtractFilePath(qpf)});
    EXPECT_EQ(GoldenDifferences(qpf, "OBRISCA"), "");

    Tick(page, "PCIe");
    Generate(page);
    EXPECT_EQ(Boxes().at(0), TransceiverIpWarning("PCIe"));
    Tick(page, "DDR3_0");
    Tick(page, "QdrC");
    Tick(page, "SfpB");
    // A No to the SFP question ends generation before the file dialog.
    qpf = Generate(page, {mrNo});
    EXPECT_EQ(Boxes(), std::vector<std::string>{kSfpQuestion});
    EXPECT_FALSE(DialogShown());

    // Two cases: both oscillators running (7, 11), and the Si570 at row 0 with the Cdcm61004 at
    // row 1. The CDCM instance appears in both, but the Si570 controller only when its row is
    // nonzero.
    for (auto [si570, cdcm] : {std::pair{7, 11}, std::pair{0, 1}}) {
        SCOPED_TRACE(si570);
        Pick(page, "Si570", si570);
        Pick(page, "Cdcm61004", cdcm);
        qpf = Generate(page);
        ASSERT_EQ(Boxes().size(), 2u);
        EXPECT_EQ(Boxes()[0], MemoryIpWarning("DDR3-SDRAM/QDRII+ SRAM") + TransceiverIpWarning("PCIe/SFP+"));
        const std::string top = ReadFile(ChangeFileExt(qpf, ".v"));
        EXPECT_NE(top.find("CDCM6100x_Config CDCM61004_Config_inst("), std::string::npos);
        EXPECT_EQ(top.find("si570_controller_inst") != std::string::npos, si570 != 0);
        EXPECT_EQ(CheckWithTools(qpf), "");
    }
}
