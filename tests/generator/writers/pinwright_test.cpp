// The project writer: golden projects checked by outside tools, the build
// sequence and its failures, pin-name checks, dates and board-specific lines.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "generator/core/MainBoard.h"
#include "generator/core/Pinwright.h"
#include "platform/base/Assert.h"
#include "platform/base/Paths.h"
#include "tests/generator/writers/WriterFixtures.h"

namespace {
const char* const kExtensions[] = {".qpf", ".qsf", ".v", ".sdc", ".htm"};

void SetDevice(TMainBoard& Board, uint8_t BoardId)
{
    Board.m_BoardId = BoardId;
    Board.m_Family = "Cyclone V";
    Board.m_Device = "5CEBA4F23C7";
}

TPin* ClockPin(TConnector* pConnector, int Position, const char* Frequency, int Period)
{
    TPin* pPin = pConnector->GetPin(Position);
    pPin->SetClock(1);
    pPin->SetClockFrequency(Frequency);
    pPin->SetClockPeriod(Period);
    return pPin;
}

// A board with one of everything the writers treat differently.
void BuildMixedBoard(TMainBoard& Board)
{
    SetDevice(Board, MAINBOARD_TRESSOLIN);
    Board.m_Package = "FBGA";
    Board.m_nPinCount = 484;
    Board.m_SpeedGrade = "7";
    Board.m_nSpeedGrade = 6;  // the text wins
    Board.m_TressolinConfig.bVGA = 1;
    TConnector* clock = AddConnector(Board, "CLOCK", "", CONNECTOR_NONE,
                                     {{"CLOCK_50", "M9", PIN_DIR_INPUT}, {"CLOCK2_50", "H13", PIN_DIR_INPUT},
                                      {"CLOCK3_50", "E10", PIN_DIR_INPUT}, {"CLOCK4_50", "V15", PIN_DIR_INPUT}});
    ClockPin(clock, 0, "50.0 MHz", 20);  // the frequency text wins
    ClockPin(clock, 1, "", 20);
    ClockPin(clock, 2, "", 0);  // neither: no line
    ClockPin(clock, 3, "", 8)->SetClock(2);  // only kind 1 is a clock input
    TConnector* led = AddConnector(Board, "LED", "", CONNECTOR_NONE, {});
    AddBus(led, "LEDR", 10, PIN_DIR_OUTPUT, "AA");
    AddConnector(Board, "KEY", "", CONNECTOR_NONE,
                 {{"KEY[0]", "U7", PIN_DIR_INPUT}, {"KEY[1]", "", PIN_DIR_INPUT}});  // KEY[1] has no location
    AddConnector(Board, "OFF", "", CONNECTOR_NONE, {{"OFF_A", "A1", PIN_DIR_NONE}, {"OFF_B", "A2", PIN_DIR_NONE}});
    TConnector* gpio = AddConnector(Board, "GPIO_0", "GPIO_0 connect to GPIO Default", CONNECTOR_GPIO40,
                                    {{"GPIO_0[0]", "N16", PIN_DIR_INOUT}, {nullptr},
                                     {"GPIO_0[1]", "B16", PIN_DIR_INOUT},
                                     {"OFF", "M16", PIN_DIR_NONE}, {"GPIO_0[2]", "C16", PIN_DIR_INOUT, IO_STD_2V5}});
    gpio->SetMaster(1);
    gpio->SetConnectorId(MASTER_GPIO_0);
    gpio->SetDaughterType(CONNECTOR_GPIO40);
    AddConnector(Board, "TAIL", "", CONNECTOR_NONE, {{"TAIL_X", "B1", PIN_DIR_NONE}});  // last, without ports
}

// Board 21 with every component the timing file looks at.
void BuildOnquerelBoard(TMainBoard& Board)
{
    SetDevice(Board, MAINBOARD_ONQUEREL);
    Board.m_Device = "5CSEMA5F31C6";
    ONQUEREL_CONFIG& Config = Board.m_OnquerelConfig;
    Config.bVGA = Config.bSDRAM = Config.bAudio = Config.bVideoIn = 1;
    TConnector* clock = AddConnector(Board, "CLOCK", "", CONNECTOR_NONE, {{"CLOCK_50", "AF14", PIN_DIR_INPUT}});
    ClockPin(clock, 0, "50 MHz", 20);
    TConnector* dram = AddConnector(Board, "SDRAM", "", CONNECTOR_NONE,
                                    {{"DRAM_CLK", "AH12"}, {"DRAM_CAS_N", "AF11"}, {"DRAM_CKE", "AK13"},
                                     {"DRAM_CS_N", "AG11"}, {"DRAM_RAS_N", "AE13"}, {"DRAM_WE_N", "AA13"},
                                     {"DRAM_LDQM", "AB13"}, {"DRAM_UDQM", "AK12"}});
    AddBus(dram, "DRAM_BA", 2, PIN_DIR_OUTPUT, "AL");
    AddBus(dram, "DRAM_ADDR", 13, PIN_DIR_OUTPUT, "AK");
    AddBus(dram, "DRAM_DQ", 16, PIN_DIR_INOUT, "AJ");
    TConnector* vga = AddConnector(Board, "VGA", "", CONNECTOR_NONE,
                                   {{"VGA_CLK", "A11"}, {"VGA_BLANK_N", "F10"}, {"VGA_HS", "B11"}, {"VGA_VS", "D11"}});
    AddBus(vga, "VGA_R", 8, PIN_DIR_OUTPUT, "R");
    TConnector* tv = AddConnector(Board, "Video-In", "", CONNECTOR_NONE,
                                  {{"TD_CLK27", "H15", PIN_DIR_INPUT}, {"TD_HS", "D5", PIN_DIR_INPUT},
                                   {"TD_VS", "A5", PIN_DIR_INPUT}});
    AddBus(tv, "TD_DATA", 8, PIN_DIR_INPUT, "TD");
}

// An HSMC card mapped onto the Kobrenn connector: the report shows the card
// positions in a sixth column.
void BuildKobrennBoard(TMainBoard& Board)
{
    SetDevice(Board, MAINBOARD_FENNORAL_X2);
    Board.m_Family = "Stratix IV";
    Board.m_Device = "EP4SGX530KH40C2";
    TConnector* kobrenn = AddConnector(Board, "KOBRENN_A", "KOBRENN_A connect to HSMC Default", CONNECTOR_KOBRENN,
                                       {{"HSMC_CLKIN0", "AB2", PIN_DIR_INPUT}, {"HSMC_D[0]", "AC3", PIN_DIR_INOUT},
                                        {nullptr}, {"HSMC_D[1]", "AD4", PIN_DIR_INOUT}});
    const int cardPositions[] = {160, 157, 0, 156};
    for (int i = 0; i < 4; i++)
        if (TPin* pPin = kobrenn->GetPin(i))
            pPin->SetPinIndex(cardPositions[i]);
    kobrenn->SetMaster(1);
    kobrenn->SetConnectorId(MASTER_KOBRENN_A);
    kobrenn->SetDaughterType(CONNECTOR_HSMC);
}

struct GoldenCase {
    const char* name;
    void (*build)(TMainBoard&);
};

void BuildEmptyBoard(TMainBoard& Board) { SetDevice(Board, MAINBOARD_TRESSOLIN); }

const GoldenCase kGoldenCases[] = {
    {"empty", BuildEmptyBoard},
    {"mixed", BuildMixedBoard},
    {"onquerel", BuildOnquerelBoard},
    {"kobrenn", BuildKobrennBoard},
};
}  // namespace

TEST(Pinwright, GoldenProjectsPassTheOutsideTools)
{
    for (const GoldenCase& c : kGoldenCases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        TMainBoard board;
        c.build(board);
        ScopedDialogScript dialogs;
        const std::string project = tmp.Path() + c.name + ".qpf";
        ASSERT_TRUE(TPinwright().Build(&board, project));
        EXPECT_TRUE(dialogs.Log().empty());
        for (const char* ext : kExtensions) {
            const std::string file = ChangeFileExt(project, ext);
            EXPECT_EQ(CompareWithGolden(file, std::string(c.name) + "/" + c.name + ext), "");
        }
        EXPECT_EQ(CheckWithTools(project), "");
    }
}

TEST(PinReport, EscapesMarkupAndHidesDollarPinsOnTypedConnectors)
{
    TempFolder tmp;
    TMainBoard board;
    SetDevice(board, MAINBOARD_TRESSOLIN);
    AddConnector(board, "A&B", "", CONNECTOR_NONE, {{"$ON_BOARD", "P1", PIN_DIR_INPUT}});
    TConnector* gpio = AddConnector(board, "GPIO\"<0>", "Card <x> & \"y\"", CONNECTOR_GPIO40,
                                    {{"P<&>_0", "L&1", PIN_DIR_OUTPUT}, {"$VCC", "", PIN_DIR_INPUT}});
    gpio->SetDaughterType(CONNECTOR_GPIO40);
    const std::string file = tmp.Path() + "report.htm";
    ASSERT_TRUE(TPinwright().WriteHtml(&board, file));
    const std::string html = ReadFile(file);
    for (const char* expected : {
             "<a href=\"#A&amp;B\"><li>A&amp;B</li></a>\r\n",
             "<h2><a name=\"GPIO&quot;&lt;0&gt;\"></a></h2><table border=\"3\">\r\n"
             "<caption  align=\"left\">Card &lt;x&gt; &amp; &quot;y&quot;</caption>\r\n",
             "   <td align=\"left\">P&lt;&amp;&gt;_0</td>\r\n   <td align=\"left\">L&amp;1</td>\r\n",
             // a leading "$" hides the values on a typed connector only
             "   <td align=\"left\">$ON_BOARD</td>\r\n   <td align=\"left\">P1</td>\r\n",
             "   <td align=\"left\">$VCC</td>\r\n   <td align=\"left\">-</td>\r\n   <td align=\"left\">-</td>\r\n"
             "   <td align=\"left\">-</td>\r\n   <td align=\"left\">2</td>\r\n</tr>\r\n",
         })
        EXPECT_NE(html.find(expected), std::string::npos) << expected;
    EXPECT_EQ(CheckWithTools(tmp.Path() + "report.qpf"), "");  // only the report exists
}
