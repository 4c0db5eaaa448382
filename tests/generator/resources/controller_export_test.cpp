// Structural code of the boards with programmable clock chips and the export
// of their controller modules: exact texts (golden files and the lines users
// rely on), the exported file sets, failures, and the generated top level
// compiled with the exported modules by Icarus Verilog and Verilator.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <set>
#include <string>

#include "generator/boards/stratix5/EXTRA_S5.h"
#include "generator/core/MainBoard.h"
#include "generator/core/OscillatorControllers.h"
#include "generator/core/Pinwright.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Paths.h"
#include "tests/support/HandBuiltBoards.h"
#include "tests/support/GeneratedProjects.h"
#include "tests/support/TestFiles.h"

namespace {

class ControllerTest : public ::testing::Test {
protected:
    // Assertion failures are thrown as AssertionFailure for the length of each test and switched
    // back afterwards. FailureOf relies on this to catch them.
    void SetUp() override { SetAssertionThrows(true); }
    void TearDown() override { SetAssertionThrows(false); }
};

// The consistency failure's text, or "" when the call passed.
template <typename F>
std::string FailureOf(F&& call)
{
    // Runs call. It returns the what() text of an AssertionFailure, or "" if nothing was thrown;
    // other exceptions pass through.
    try {
        call();
    } catch (const AssertionFailure& failure) {
        return failure.what();
    }
    return "";
}

std::string Structural(TMainBoard& Board)
{
    // The output starts as "stale", so the tests that expect "" show that GetStructuralCode clears
    // its output and does not leave it as it was.
    std::string Text = "stale";
    Board.GetStructuralCode(Text);
    return Text;
}

// Boards 8 and 12 keep the external-PLL flag and three rows alike.
template <typename Config>
void SetExtPll(TMainBoard& Board, uint8_t Id, Config& Record, uint8_t Flag, int8_t Row1, int8_t Row2, int8_t Row3)
{
    // A template because both config records have bExtPLL and nExtPllRow; it also sets the board
    // id, since the structural code branches on it.
    Board.m_BoardId = Id;
    Record.bExtPLL = Flag;
    Record.nExtPllRow[0] = Row1;
    Record.nExtPllRow[1] = Row2;
    Record.nExtPllRow[2] = Row3;
}

void SetFennoralX1(TMainBoard& Board, uint8_t Flag, int8_t Hsma, int8_t Hsmb, int8_t Sata)
{
    // The three rows are passed in the order HSMA, HSMB, SATA, into nExtPllRow[0..2].
    SetExtPll(Board, MAINBOARD_FENNORAL_X1, Board.m_FennoralX1Config, Flag, Hsma, Hsmb, Sata);
}

void SetUskoval(TMainBoard& Board, uint8_t Flag, int8_t Hsma, int8_t Hsme, int8_t Gxb)
{
    // The rows here are HSMA, HSME and GXB.
    SetExtPll(Board, MAINBOARD_USKOVAL, Board.m_UskovalConfig, Flag, Hsma, Hsme, Gxb);
}

void SetHesperak(TMainBoard& Board, int Si570, int Cdcm61004, int Cdcm61001)
{
    // Sets the board id and the index of each of its three clock chips.
    Board.m_BoardId = MAINBOARD_HESPERAK;
    Board.m_HesperakConfig.nSi570Index = Si570;
    Board.m_HesperakConfig.nCdcm61004Index = Cdcm61004;
    Board.m_HesperakConfig.nCdcm61001Index = Cdcm61001;
}

void SetObrisca(TMainBoard& Board, int Si570, int Cdcm61004)
{
    Board.m_BoardId = MAINBOARD_OBRISCA;
    Board.m_ObriscaConfig.nSi570Index = Si570;
    Board.m_ObriscaConfig.nCdcm61004Index = Cdcm61004;
}

void SetIlvenor(TMainBoard& Board, int Si570, int Cdcm61004)
{
    Board.m_BoardId = MAINBOARD_ILVENOR;
    Board.m_IlvenorConfig.nSi570Index = Si570;
    Board.m_IlvenorConfig.nCdcm61004Index = Cdcm61004;
}

bool Contains(const std::string& Text, const std::string& Part) { return Text.find(Part) != std::string::npos; }

// Names of the entries directly in Folder, files and folders alike, without recursion. A set, so
// comparisons ignore order.
std::set<std::string> FilesIn(const std::string& Folder)
{
    std::set<std::string> Names;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder))
        Names.insert(Entry.path().filename().string());
    return Names;
}

// The seven files that an export writes whenever a Si570 index is set (see the file-set cases).
const std::set<std::string> kSi570Files = {"si570_controller.v",   "clock_divider.v",  "edge_detector.v",
                                           "i2c_bus_controller.v", "i2c_controller.v", "i2c_reg_controller.v",
                                           "initial_config.v"};

// A is taken by value and returned with B's names added, so neither argument is changed.
std::set<std::string> Join(std::set<std::string> A, const std::set<std::string>& B)
{
    A.insert(B.begin(), B.end());
    return A;
}

}  // namespace

TEST(OscillatorFrequency, TablesByRow)
{
    // Row 0 and rows outside the table, such as 8 and -1, give 0.
    EXPECT_EQ(Si570Frequency(0), 0);
    EXPECT_EQ(Si570Frequency(1), 100);
    EXPECT_EQ(Si570Frequency(6), 322.265);
    EXPECT_EQ(Si570Frequency(7), 644.5312);
    EXPECT_EQ(Si570Frequency(8), 0);
    EXPECT_EQ(Si570Frequency(-1), 0);
    EXPECT_EQ(Cdcm61004Frequency(0), 0);
    EXPECT_EQ(Cdcm61004Frequency(1), 62.5);
    EXPECT_EQ(Cdcm61004Frequency(10), 312.5);
    EXPECT_EQ(Cdcm61004Frequency(11), 625);
    EXPECT_EQ(Cdcm61004Frequency(12), 0);
    // Cdcm61004Frequency2 is offset by one row from Cdcm61004Frequency. Row 2 gives 62.5, which is
    // Cdcm61004Frequency(1), and row 13 gives 0, just as Cdcm61004Frequency(12) does.
    EXPECT_EQ(Cdcm61004Frequency2(1), 0);
    EXPECT_EQ(Cdcm61004Frequency2(2), 62.5);
    EXPECT_EQ(Cdcm61004Frequency2(11), 312.5);
    EXPECT_EQ(Cdcm61004Frequency2(12), 625);
    EXPECT_EQ(Cdcm61004Frequency2(13), 0);
}

// Whole texts, reviewed once and kept as golden files.
TEST_F(ControllerTest, StructuralTextsMatchGoldenFiles)
{
    TempFolder tmp;
    struct Case {
        const char* Name;
        void (*Set)(TMainBoard&);
    };
    // The file names record the board and the settings each case uses.
    const Case Cases[] = {
        {"board08_pll.txt", [](TMainBoard& b) { SetFennoralX1(b, 1, 4, 0, 12); }},
        {"board12_pll.txt", [](TMainBoard& b) { SetUskoval(b, 1, 5, 1, 7); }},
        {"board14_fan.txt", [](TMainBoard& b) { b.m_BoardId = MAINBOARD_YARNOLT; }},
        {"board15_cdcm10_si570_3.txt", [](TMainBoard& b) { SetObrisca(b, 3, 10); }},
        {"board16_pll11_1_si570_5.txt", [](TMainBoard& b) { SetHesperak(b, 5, 1, 11); }},
        {"board18_cdcm1_si570_7.txt", [](TMainBoard& b) { SetIlvenor(b, 7, 1); }},
    };
    for (const Case& c : Cases) {
        TMainBoard Board;
        c.Set(Board);
        const std::string File = tmp.Path() + c.Name;
        WriteFile(File, Structural(Board));
        // The whole text is written to a file and compared with its golden copy. An empty result
        // means they match.
        EXPECT_EQ(CompareWithGolden(File, std::string("generator/resources/golden/") + c.Name), "");
    }
}

TEST_F(ControllerTest, ExternalPllTextsOfBoards8And12)
{
    TMainBoard Board;
    SetFennoralX1(Board, 1, 4, 0, 12);
    std::string Text = Structural(Board);
    // Rows map to the "set" values directly: row 4 is 4'd4 for 100 MHz, row 0 is 4'd0 "Unchange",
    // and row 12 is 4'd12 for 625 MHz.
    EXPECT_TRUE(Contains(Text, "assign clk1_set_wr = 4'd4; //100 MHZ\r\n"));
    EXPECT_TRUE(Contains(Text, "assign clk2_set_wr = 4'd0; //Unchange MHZ\r\n"));
    EXPECT_TRUE(Contains(Text, "assign clk3_set_wr = 4'd12; //625 MHZ\r\n"));
    EXPECT_TRUE(Contains(Text, "\t.max_sdat(MAX_I2C_SDAT)\r\n\r\n);\r\n"));

    // rows a record may hold but no page stores read as 0, "Unchange"
    SetFennoralX1(Board, 1, -3, 13, 127);
    Text = Structural(Board);
    EXPECT_TRUE(Contains(Text, "assign clk1_set_wr = 4'd0; //Unchange MHZ\r\n"));
    EXPECT_TRUE(Contains(Text, "assign clk2_set_wr = 4'd0; //Unchange MHZ\r\n"));
    EXPECT_TRUE(Contains(Text, "assign clk3_set_wr = 4'd0; //Unchange MHZ\r\n"));

    // With the external-PLL flag off, board 8 gets no structural code at all, whatever its rows
    // say.
    SetFennoralX1(Board, 0, 4, 4, 4);
    EXPECT_EQ(Structural(Board), "");

    SetUskoval(Board, 1, 1, 2, 3);
    Text = Structural(Board);
    // On board 12, row 1 reads as "Disable" and the text also holds the reset tie-off and the GXB
    // device label.
    EXPECT_TRUE(Contains(Text, "assign clk1_set_wr = 4'd1; //Disable MHZ\r\n"));
    EXPECT_TRUE(Contains(Text, "assign rstn = 1'b1;\r\n"));
    EXPECT_TRUE(Contains(Text, "\t// device 3 (PGM_GXB_CLK)\r\n"));
    SetUskoval(Board, 0, 1, 2, 3);
    EXPECT_EQ(Structural(Board), "");
}

TEST_F(ControllerTest, OscillatorSnippetsOfBoards15To18)
{
    TMainBoard Board;
    // No Si570, and both CDCM indices at 1 ("Disabled"), give an empty text.
    SetHesperak(Board, 0, 1, 1);
    EXPECT_EQ(Structural(Board), "");

    // Setting the CDCM61001 index to 0 ("Unchange") brings back the PLL block, but still no Si570
    // controller.
    SetHesperak(Board, 0, 1, 0);
    std::string Text = Structural(Board);
    EXPECT_TRUE(Contains(Text, "//      Configure CDCM61001 as Unchange\r\n//      Configure CDCM61004 as Disabled\r\n"));
    EXPECT_TRUE(Contains(Text, "assign clk3_set_wr = 4'd0; //Unchange\r\n"));
    EXPECT_FALSE(Contains(Text, "si570_controller"));

    // CDCM61001 index 11 gives 312.5 MHz on clk1, CDCM61004 index 1 leaves clk2 Disabled, and
    // Si570 index 5 gives 312.5000 MHz with mode 3'b100. The PLL block must come before the Si570
    // block.
    SetHesperak(Board, 5, 1, 11);
    Text = Structural(Board);
    EXPECT_TRUE(Contains(Text, "//      Configure CDCM61001 as 312.5 MHz\r\n"));
    EXPECT_TRUE(Contains(Text, "assign clk1_set_wr = 4'd11; //312.5 MHz\r\n"));
    EXPECT_TRUE(Contains(Text, "assign clk2_set_wr = 4'd1; //Disabled\r\n"));
    EXPECT_TRUE(Contains(Text, "//  Configure SI570 as 312.5000 MHz =====================\r\n"));
    EXPECT_TRUE(Contains(Text, "    .iFREQ_MODE(3'b100),\r\n"));
    EXPECT_LT(Text.find("ext_pll_ctrl"), Text.find("si570_controller"));

    // Obrisca and Ilvenor are expected to produce the same text for the same indices.
    for (auto Set : {SetObrisca, SetIlvenor}) {
        Set(Board, 0, 10);
        Text = Structural(Board);
        EXPECT_TRUE(Contains(Text, "//  Configure CDCM61004 as 312.50 MHz ====================\r\n"));
        // CDCM61004 index 10 is 312.5 MHz and is written as desired_freq 4'd9, one less than the
        // index. The 625 MHz line, 4'd10, stays commented out.
        EXPECT_TRUE(Contains(Text, "\r\nassign desired_freq = 4'd9;  // 312.5 \tMHz\r\n"));
        // The first uncommented desired_freq assignment has to be the 4'd9 one, so no other choice
        // is active before it.
        EXPECT_EQ(Text.find("\r\nassign desired_freq"), Text.find("\r\nassign desired_freq = 4'd9;"));
        EXPECT_TRUE(Contains(Text, "//assign desired_freq = 4'd10; // 625 \tMHz\r\n"));
        EXPECT_FALSE(Contains(Text, "si570_controller"));

        // Si570 index 7 is 644.5312 MHz with mode 3'b110, and with CDCM index 0 the CDCM module is
        // left out.
        Set(Board, 7, 0);
        Text = Structural(Board);
        EXPECT_TRUE(Contains(Text, "//  Configure SI570 as 644.5312 MHz"));
        EXPECT_TRUE(Contains(Text, "    .iFREQ_MODE(3'b110),\r\n"));
        EXPECT_FALSE(Contains(Text, "CDCM6100x_Config"));

        Set(Board, 0, 0);
        EXPECT_EQ(Structural(Board), "");
    }

    EXPECT_TRUE(Contains(AppendSi570Config(1, "RST"), "    .iRST_n(RST), // system reset;\r\n"));
    // Index 9 lies beyond the Si570 table, and the port is written with no mode value.
    EXPECT_TRUE(Contains(AppendSi570Config(9, "RST"), "    .iFREQ_MODE(),\r\n"));
    EXPECT_TRUE(Contains(AppendExtPllConfig(200, 12, 0), "assign clk1_set_wr = 4'd0; //Unchange\r\n"));
}

TEST_F(ControllerTest, OscillatorFrequenciesKeepTheirDecimalPointUnderAnyLocale)
{
    // The program runs under the user's locale; a German one writes decimal
    // commas through printf.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // The test skips on machines without that locale. No locale was changed in that case, so
    // nothing needs restoring.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    const std::string Si570 = AppendSi570Config(6, "RST");
    const std::string Cdcm = AppendCdcm61004Config(6);
    // The locale is restored right after both texts are built, before any expectation, so later
    // tests run under the saved locale whatever happens.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_TRUE(Contains(Si570, "//  Configure SI570 as 322.2650 MHz ====")) << Si570;
    // CDCM61004 index 6 is 156.25 MHz, which must keep a decimal point and not a comma.
    EXPECT_TRUE(Contains(Cdcm, "//  Configure CDCM61004 as 156.25 MHz ====")) << Cdcm;
}

TEST_F(ControllerTest, ConsistencyFailures)
{
    ScopedDialogScript Dialogs;
    TMainBoard Board;
    // HESPERAK2 has no clock-chip branch, so GetStructuralCode reaches an "Assertion failed: 0".
    // Each board-specific method below asserts its own board id.
    Board.m_BoardId = MAINBOARD_HESPERAK2;
    std::string Text;
    EXPECT_TRUE(Contains(FailureOf([&] { Board.GetStructuralCode(Text); }), "Assertion failed: 0, file ControllerExport.cpp"));
    EXPECT_TRUE(Contains(FailureOf([&] { Board.StructuralCodeFennoralX1(Text); }),
                         "m_BoardId == MAINBOARD_FENNORAL_X1"));
    EXPECT_TRUE(Contains(FailureOf([&] { Board.StructuralCodeUskoval(Text); }), "m_BoardId == MAINBOARD_USKOVAL"));
    EXPECT_TRUE(Contains(FailureOf([&] { Board.StructuralCodeYarnolt(Text); }), "m_BoardId == MAINBOARD_YARNOLT"));
    EXPECT_TRUE(Contains(FailureOf([&] { Board.StructuralCodeHesperak(Text); }),
                         "m_BoardId == MAINBOARD_HESPERAK, file EXTRA_S5.cpp"));
    EXPECT_TRUE(Contains(FailureOf([&] { Board.StructuralCodeObrisca(Text); }), "m_BoardId == MAINBOARD_OBRISCA"));
    EXPECT_TRUE(Contains(FailureOf([&] { Board.StructuralCodeIlvenor(Text); }), "m_BoardId == MAINBOARD_ILVENOR"));
    // Indices 0 and 12 fail and 11 passes: the accepted range is 1 to 11, the same rows for which
    // Cdcm61004Frequency is not 0.
    EXPECT_TRUE(Contains(FailureOf([] { AppendCdcm61004Config(0); }), "Assertion failed: 0, file EXTRA_S5.cpp"));
    EXPECT_TRUE(Contains(FailureOf([] { AppendCdcm61004Config(12); }), "Assertion failed: 0"));
    EXPECT_EQ(FailureOf([] { AppendCdcm61004Config(11); }), "");

    // Boards without clock chips overwrite "stale" with an empty text and do not fail.
    for (uint8_t Id : {uint8_t(MAINBOARD_TRESSOLIN), uint8_t(MAINBOARD_FENNORAL_X2), uint8_t(MAINBOARD_YSELMAR)}) {
        Board.m_BoardId = Id;
        EXPECT_EQ(Structural(Board), "");
    }
}

TEST_F(ControllerTest, ExportWritesTheBoardsFileSets)
{
    const std::set<std::string> Pll = {"EXT_PLL_CTRL.v"};
    const std::set<std::string> Cdcm = {"CDCM6100x_Config.v"};
    struct Case {
        const char* What;
        void (*Set)(TMainBoard&);
        std::set<std::string> Files;
    };
    const Case Cases[] = {
        {"board 8, PLL off", [](TMainBoard& b) { SetFennoralX1(b, 0, 0, 0, 0); }, Pll},
        {"board 12", [](TMainBoard& b) { SetUskoval(b, 1, 4, 4, 4); }, Pll},
        {"board 16, both CDCM not used, no Si570", [](TMainBoard& b) { SetHesperak(b, 0, 1, 1); }, {}},
        {"board 16, CDCM61004 set", [](TMainBoard& b) { SetHesperak(b, 0, 5, 1); }, Pll},
        {"board 16, all", [](TMainBoard& b) { SetHesperak(b, 2, 0, 0); }, Join(Pll, kSi570Files)},
        {"board 18, Si570 only", [](TMainBoard& b) { SetIlvenor(b, 3, 0); }, kSi570Files},
        {"board 18, CDCM only", [](TMainBoard& b) { SetIlvenor(b, 0, 2); }, Cdcm},
        {"board 15, both", [](TMainBoard& b) { SetObrisca(b, 1, 11); }, Join(Cdcm, kSi570Files)},
        {"board 15, none", [](TMainBoard& b) { SetObrisca(b, 0, 0); }, {}},
        {"board 14", [](TMainBoard& b) { b.m_BoardId = MAINBOARD_YARNOLT; }, {}},
        {"board 24", [](TMainBoard& b) { b.m_BoardId = MAINBOARD_TRESSOLIN; }, {}},
    };
    for (const Case& c : Cases) {
        // A new temporary folder for each case, so FilesIn sees only the files of that case.
        TempFolder tmp;
        TMainBoard Board;
        c.Set(Board);
        ScopedDialogScript Dialogs;
        EXPECT_TRUE(TPinwright().ExportVerilogIp(&Board, tmp.Path())) << c.What;
        EXPECT_EQ(FilesIn(tmp.Path()), c.Files) << c.What;
        // A successful export shows no dialog.
        EXPECT_TRUE(Dialogs.Log().empty()) << c.What;
    }

    // the files are the embedded sources byte for byte
    TempFolder tmp;
    TMainBoard Board;
    SetObrisca(Board, 1, 1);
    // A file already present with other contents is replaced by the embedded source.
    WriteFile(tmp.Path() + "si570_controller.v", "old contents");
    ASSERT_TRUE(TPinwright().ExportVerilogIp(&Board, tmp.Path()));
    const std::string Sources = std::string(CONTROLLER_SOURCE_DIR) + "/";
    EXPECT_EQ(ReadFile(tmp.Path() + "si570_controller.v"), ReadFile(Sources + "si570_controller_verilog.v"));
    EXPECT_EQ(ReadFile(tmp.Path() + "CDCM6100x_Config.v"), ReadFile(Sources + "cdcm6100x_config_verilog.v"));
}

TEST_F(ControllerTest, ExportStopsAtTheFirstFailure)
{
    TempFolder tmp;
    // a folder where the first file should go: it can be neither removed nor replaced
    std::filesystem::create_directory(tmp.Path() + "si570_controller.v");
    TMainBoard Board;
    SetIlvenor(Board, 3, 4);
    ScopedDialogScript Dialogs;
    // The export fails and nothing else is written after the blocked first file. One error dialog
    // reports the failure.
    EXPECT_FALSE(TPinwright().ExportVerilogIp(&Board, tmp.Path()));
    EXPECT_EQ(FilesIn(tmp.Path()), std::set<std::string>{"si570_controller.v"});
    ASSERT_EQ(Dialogs.Log().size(), 1u);
    EXPECT_EQ(Dialogs.Log()[0].type, mtError);
    EXPECT_EQ(Dialogs.Log()[0].text, "Failed to export verilog IP");
}

TEST_F(ControllerTest, ExportResourceReplacesOrRemoves)
{
    TempFolder tmp;
    TPinwright Writer;
    const std::string File = tmp.Path() + "x.v";
    WriteFile(File, "old");
    EXPECT_TRUE(Writer.ExportResource(File, "Clock_Divider_VERILOG"));  // any letter case
    EXPECT_EQ(ReadFile(File), ReadFile(std::string(CONTROLLER_SOURCE_DIR) + "/clock_divider_verilog.v"));
    // An unknown resource name returns false.
    EXPECT_FALSE(Writer.ExportResource(File, "NO_SUCH_VERILOG"));
    EXPECT_FALSE(std::filesystem::exists(File));  // removed before the look-up
    // A target in a folder that does not exist returns false.
    EXPECT_FALSE(Writer.ExportResource(tmp.Path() + "missing/x.v", "CLOCK_DIVIDER_VERILOG"));
}

// The generated top level with the structural code compiles together with the
// exported modules (Icarus Verilog and Verilator).
TEST_F(ControllerTest, GeneratedTopLevelsCompileWithTheExportedModules)
{
    struct Case {
        const char* Name;
        void (*Set)(TMainBoard&);
        std::initializer_list<PinSpec> Pins;
        bool WithCdcmPins;
    };
    // Each case gives the pins its generated code connects to, so the top level has the ports the
    // controller instances use.
    const Case Cases[] = {
        {"board08", [](TMainBoard& b) { SetFennoralX1(b, 1, 4, 0, 12); },
         {{"OSC_50_BANK2", "A1", PIN_DIR_INPUT}, {"CPU_RESET_n", "A2", PIN_DIR_INPUT},
          {"MAX_I2C_SCLK", "A3", PIN_DIR_OUTPUT}, {"MAX_I2C_SDAT", "A4", PIN_DIR_INOUT}},
         false},
        {"board12", [](TMainBoard& b) { SetUskoval(b, 1, 5, 1, 7); },
         {{"OSC_50_BANK1", "A1", PIN_DIR_INPUT}, {"MAX2_I2C_SCL", "A3", PIN_DIR_OUTPUT},
          {"MAX2_I2C_SDA", "A4", PIN_DIR_INOUT}},
         false},
        {"board14", [](TMainBoard& b) { b.m_BoardId = MAINBOARD_YARNOLT; }, {{"FAN_CTRL", "A1", PIN_DIR_INOUT}},
         false},
        {"board15", [](TMainBoard& b) { SetObrisca(b, 3, 10); },
         {{"OSC_50_B3B", "A1", PIN_DIR_INPUT}, {"CPU_RESET_n", "A2", PIN_DIR_INPUT},
          {"CLOCK_SCL", "A3", PIN_DIR_OUTPUT}, {"CLOCK_SDA", "A4", PIN_DIR_INOUT}},
         true},
        {"board16", [](TMainBoard& b) { SetHesperak(b, 5, 1, 11); },
         {{"OSC_50_B3B", "A1", PIN_DIR_INPUT}, {"CPU_RESET_n", "A2", PIN_DIR_INPUT},
          {"PLL_SCL", "A5", PIN_DIR_OUTPUT}, {"PLL_SDA", "A6", PIN_DIR_INOUT},
          {"CLOCK_SCL", "A3", PIN_DIR_OUTPUT}, {"CLOCK_SDA", "A4", PIN_DIR_INOUT}},
         false},
        {"board18", [](TMainBoard& b) { SetIlvenor(b, 7, 1); },
         {{"OSC_50_B3B", "A1", PIN_DIR_INPUT}, {"CPU_RESET_n", "A2", PIN_DIR_INPUT},
          {"CLOCK_SCL", "A3", PIN_DIR_OUTPUT}, {"CLOCK_SDA", "A4", PIN_DIR_INOUT}},
         true},
    };
    for (const Case& c : Cases) {
        TempFolder tmp;
        TMainBoard Board;
        c.Set(Board);
        AddConnector(Board, "CLOCK", "", CONNECTOR_NONE, c.Pins);
        // Boards 15 and 18 use a CDCM index here, and for them the CDCM control pins and buses are
        // added too.
        if (c.WithCdcmPins) {
            TConnector* Cdcm = AddConnector(Board, "CDCM", "", CONNECTOR_NONE,
                                            {{"CLK_CE", "B1"}, {"CLK_RST_n", "B2"}});
            AddBus(Cdcm, "CLK_OD", 3, PIN_DIR_OUTPUT, "C");
            AddBus(Cdcm, "CLK_OS", 2, PIN_DIR_OUTPUT, "D");
            AddBus(Cdcm, "CLK_PR", 2, PIN_DIR_OUTPUT, "E");
        }
        ScopedDialogScript Dialogs;
        TPinwright Writer;
        const std::string Project = tmp.Path() + c.Name + ".qpf";
        // The top level is written next to the project path with a .v extension, and the modules
        // are exported into the same folder.
        ASSERT_TRUE(Writer.WriteVerilog(&Board, ChangeFileExt(Project, ".v"))) << c.Name;
        ASSERT_TRUE(Writer.ExportVerilogIp(&Board, tmp.Path())) << c.Name;
        // An empty result means both tools accepted the project.
        EXPECT_EQ(CheckWithTools(Project), "") << c.Name;
    }
}
