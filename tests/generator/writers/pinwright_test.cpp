// The project writer: golden projects checked by outside tools, the build
// sequence and its failures, pin-name checks, dates and board-specific lines.
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "generator/core/Filegenerator.h"
#include "generator/core/MainBoard.h"
#include "generator/core/Pinwright.h"
#include "platform/base/Assert.h"
#include "platform/base/Paths.h"
#include "platform/base/System.h"
#include "platform/base/Dialogs.h"
#include "tests/support/HandBuiltBoards.h"
#include "tests/support/GeneratedProjects.h"
#include "tests/support/TestFiles.h"

namespace {
// The five files a full build writes, in the form ChangeFileExt takes. The golden comparison and
// the checks that nothing was written both walk this list.
const char* const kExtensions[] = {".qpf", ".qsf", ".v", ".sdc", ".htm"};

// Sets the board id and the Cyclone V family and device that every hand-built board here starts
// from. Package, pin count and speed grade are left to the caller.
void SetDevice(TMainBoard& Board, uint8_t BoardId)
{
    Board.m_BoardId = BoardId;
    Board.m_Family = "Cyclone V";
    Board.m_Device = "5CEBA4F23C7";
}

// Marks the pin at Position as clock kind 1 with the given frequency text and period. It returns
// the pin so a caller can change the kind afterwards, as the fourth clock of the mixed board does.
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
    // The four clock pins cover a frequency text, a period only, neither, and a kind other than 1.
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
    // The nullptr entry leaves a position without a pin, OFF has no direction, and the last pin
    // carries IO_STD_2V5 of its own.
    TConnector* gpio = AddConnector(Board, "GPIO_0", "GPIO_0 connect to GPIO Default", CONNECTOR_GPIO40,
                                    {{"GPIO_0[0]", "N16", PIN_DIR_INOUT}, {nullptr},
                                     {"GPIO_0[1]", "B16", PIN_DIR_INOUT},
                                     {"OFF", "M16", PIN_DIR_NONE}, {"GPIO_0[2]", "C16", PIN_DIR_INOUT, IO_STD_2V5}});
    // Master connector GPIO_0 with a GPIO40 card, which the pin report treats as a typed
    // connector.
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
    // Turns on the four parts the timing file looks at: VGA, SDRAM, audio and video in.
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
    // Card positions for each connector entry. The guard below skips entries without a pin, so the
    // 0 for the nullptr entry is never used.
    const int cardPositions[] = {160, 157, 0, 156};
    for (int i = 0; i < 4; i++)
        if (TPin* pPin = kobrenn->GetPin(i))
            pPin->SetPinIndex(cardPositions[i]);
    kobrenn->SetMaster(1);
    kobrenn->SetConnectorId(MASTER_KOBRENN_A);
    kobrenn->SetDaughterType(CONNECTOR_HSMC);
}

// One golden project. The name is the project file stem as well as the folder and stem of its
// golden files, and build fills a fresh board.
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

// Each case builds into its own temporary folder and must succeed without any dialog.
// CompareWithGolden returns an empty string when a file matches, and CheckWithTools does the same
// when the project passes the outside tools.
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
            const std::string golden = std::string("generator/writers/golden/") + c.name + "/" + c.name + ext;
            EXPECT_EQ(CompareWithGolden(file, golden), "");
        }
        EXPECT_EQ(CheckWithTools(project), "");
    }
}

// Several projects checked in one go: every faulty file is named, the sound
// ones pass, and what one settings file defines does not reach the next.
TEST(Pinwright, ToolChecksOfSeveralProjectsNameEveryFaultyFile)
{
    TempFolder tmp;
    std::vector<std::string> projects;
    // Each project gets its own subfolder, so the three builds of the same mixed board write
    // distinct files.
    for (const char* name : {"first", "second", "third"}) {
        ForceDirectories(tmp.Path() + name);
        TMainBoard board;
        BuildMixedBoard(board);
        projects.push_back(tmp.Path() + name + "/" + name + ".qpf");
        ScopedDialogScript dialogs;
        ASSERT_TRUE(TPinwright().Build(&board, projects.back()));
    }
    // Unchanged, the three projects yield no faults at all.
    EXPECT_EQ(CheckProjectsWithTools(projects), "");

    // Rewrites the whole file with the text appended to what was read.
    auto append = [](const std::string& file, const std::string& text) { WriteFile(file, ReadFile(file) + text); };
    // The first settings file turns the location stub into one that takes
    // anything; the third's bad location must still be found.
    append(ChangeFileExt(projects[0], ".qsf"), "proc set_location_assignment {args} {}\r\n");
    // A create_clock with -period and no value, which is a timing fault in the second project.
    append(ChangeFileExt(projects[1], ".sdc"), "create_clock -period\r\n");
    append(ChangeFileExt(projects[2], ".qsf"), "set_location_assignment A1 -to X\r\n");
    // Mismatched closing tags make the third report invalid markup.
    append(ChangeFileExt(projects[2], ".htm"), "<table><tr><td>x</table></p></div>\r\n");
    const std::string faults = CheckProjectsWithTools(projects);
    // The stub definition itself is not a fault, so the first settings file must not be named.
    EXPECT_EQ(faults.find(ChangeFileExt(projects[0], ".qsf")), std::string::npos) << faults;
    for (const std::string& file : {ChangeFileExt(projects[1], ".sdc"), ChangeFileExt(projects[2], ".qsf"),
                                    ChangeFileExt(projects[2], ".htm")})
        EXPECT_NE(faults.find(file), std::string::npos) << file << "\n" << faults;
    // Only settings, timing and report files were touched, so no Verilog fault may appear in the
    // output.
    EXPECT_EQ(faults.find("verilator"), std::string::npos) << faults;

    // An unclosed module makes the second project's Verilog fail, and the fault line names
    // iverilog and the file.
    append(ChangeFileExt(projects[1], ".v"), "module broken(\r\n");
    EXPECT_NE(CheckProjectsWithTools(projects).find("iverilog: " + ChangeFileExt(projects[1], ".v")), std::string::npos);
}

// WriteHtml writes only the report. Names, descriptions and locations are escaped wherever they
// appear: in the list, the anchor, the caption and the cells.
TEST(PinReport, EscapesMarkupAndHidesDollarPinsOnTypedConnectors)
{
    TempFolder tmp;
    TMainBoard board;
    SetDevice(board, MAINBOARD_TRESSOLIN);
    // An untyped connector, so its $ pin keeps its location in the report.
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

// A regular file named plain stands where the project folder goes. The build shows the reason with
// the system text for ENOTDIR, then one error naming the first file, demo.qpf, and stops.
TEST(Pinwright, UnwritableFolderReportsOnceAndStops)
{
    TempFolder tmp;
    WriteFile(tmp.Path() + "plain", "x");  // a file where the project folder should be
    TMainBoard board;
    BuildMixedBoard(board);
    ScopedDialogScript dialogs;
    EXPECT_FALSE(TPinwright().Build(&board, tmp.Path() + "plain/demo.qpf"));
    ASSERT_EQ(dialogs.Log().size(), 2u);
    EXPECT_EQ(dialogs.Log()[0].kind, ScriptedDialogs::Shown::ExceptionDisplay);  // the reason first
    EXPECT_EQ(dialogs.Log()[0].text, "Cannot create folder \"" + tmp.Path() + "plain\". " + std::strerror(ENOTDIR));
    EXPECT_EQ(dialogs.Log()[1].kind, ScriptedDialogs::Shown::Message);
    EXPECT_EQ(dialogs.Log()[1].type, mtError);
    EXPECT_EQ(dialogs.Log()[1].text, "Failed to create file demo.qpf");
}

// Under the limit the project file is written and the settings file is cut short. A short write
// counts as a failure: the build stops before demo.v, and the same two dialogs appear as for a
// folder that cannot be made.
TEST(Pinwright, ShortWriteIsAFailure)
{
    TempFolder tmp;
    TMainBoard board;
    BuildMixedBoard(board);
    ScopedDialogScript dialogs;
    {
        FileSizeLimit limit(1000);  // the project file fits, the settings file does not
        EXPECT_FALSE(TPinwright().Build(&board, tmp.Path() + "demo.qpf"));
    }
    ASSERT_EQ(dialogs.Log().size(), 2u);
    EXPECT_EQ(dialogs.Log()[0].kind, ScriptedDialogs::Shown::ExceptionDisplay);
    EXPECT_EQ(dialogs.Log()[1].text, "Failed to create file demo.qsf");
    EXPECT_FALSE(FileExists(tmp.Path() + "demo.v"));

    FileGenerator report;  // the report's own writer reports only through its result
    report.AddLine("%s", std::string(2000, 'x').c_str());
    // Clears the build's dialogs so that only what the report save shows is counted.
    dialogs.Clear();
    {
        FileSizeLimit limit(1000);
        EXPECT_FALSE(report.SaveToFile((tmp.Path() + "demo.htm").c_str()));
    }
    EXPECT_TRUE(dialogs.Log().empty());
}

// A folder at demo.v fails the step after the project and settings files. One message is shown,
// the two earlier files are kept, and neither the timing file nor the report is written.
TEST(Pinwright, FailedStepKeepsEarlierFilesAndStopsTheBuild)
{
    TempFolder tmp;
    TMainBoard board;
    BuildMixedBoard(board);
    ForceDirectories(tmp.Path() + "demo.v");  // a folder where the top-level file goes
    ScopedDialogScript dialogs;
    EXPECT_FALSE(TPinwright().Build(&board, tmp.Path() + "demo.qpf"));
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Failed to create file demo.v"});
    EXPECT_TRUE(FileExists(tmp.Path() + "demo.qpf"));
    EXPECT_TRUE(FileExists(tmp.Path() + "demo.qsf"));
    EXPECT_FALSE(FileExists(tmp.Path() + "demo.sdc"));
    EXPECT_FALSE(FileExists(tmp.Path() + "demo.htm"));

    // The pin report fails without a message of its own.
    TempFolder other;
    // A folder at the report name fails the last step. The timing file already exists, the build
    // still returns false, and no dialog is shown for the report.
    ForceDirectories(other.Path() + "demo.htm");
    dialogs.Clear();
    EXPECT_FALSE(TPinwright().Build(&board, other.Path() + "demo.qpf"));
    EXPECT_TRUE(dialogs.Log().empty());
    EXPECT_TRUE(FileExists(other.Path() + "demo.sdc"));
}

TEST(Pinwright, DatesAreEnglishWhateverTheLocale)
{
    // tm_mon counts from 0, so 2 is March and 11 is December. Hours, minutes and days are padded
    // to two digits.
    std::tm time{};
    time.tm_year = 2015 - 1900;
    time.tm_mon = 2;
    time.tm_mday = 7;
    time.tm_hour = 14;
    time.tm_min = 5;
    time.tm_sec = 9;
    EXPECT_EQ(ProjectDateText(time), "14:05:09 March 07, 2015");
    // The settings form puts the month in capitals and leaves no space after the comma.
    EXPECT_EQ(CreationDateText(time), "14:05:09 MARCH 07,2015");
    time.tm_mon = 11;
    time.tm_mday = 31;
    time.tm_hour = 0;
    EXPECT_EQ(ProjectDateText(time), "00:05:09 December 31, 2015");

    // A German user: month names, time separator and decimal point stay.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    TempFolder tmp;
    TMainBoard board;
    BuildMixedBoard(board);
    ScopedDialogScript dialogs;
    const bool built = TPinwright().Build(&board, tmp.Path() + "demo.qpf");
    // Restored before the ASSERT below, which would return at once on failure and leave the German
    // locale set for later tests.
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_TRUE(built);
    // Written dates come from the build time, so they are checked by pattern. The uppercase copy
    // matches the settings file's form.
    const std::string months = "(January|February|March|April|May|June|July|August|September|October|November|December)";
    std::string upper = months;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(std::regex_search(ReadFile(tmp.Path() + "demo.qpf"),
                                  std::regex("DATE = \"[0-9]{2}:[0-9]{2}:[0-9]{2} " + months + " [0-9]{2}, [0-9]{4}\"")));
    EXPECT_TRUE(std::regex_search(ReadFile(tmp.Path() + "demo.qsf"),
                                  std::regex("CREATION_TIME_DATE \"[0-9]{2}:[0-9]{2}:[0-9]{2} " + upper + " [0-9]{2},[0-9]{4}\"")));
    // The 20 ns clock period keeps its decimal point under a locale that uses a comma.
    EXPECT_NE(ReadFile(tmp.Path() + "demo.sdc").find("-period 20.000ns"), std::string::npos);
}

// Each faulty board must fail with exactly one error dialog and leave none of the five files, so
// pin names are checked before anything is written.
TEST(Pinwright, PinNamesThatCannotBecomePortsStopTheBuildBeforeAnyFile)
{
    // A null message means the expected text comes from OverlongPinTextMessage for the pin that
    // FindOverlongPinText reports on the same board.
    struct Case {
        const char* what;
        void (*build)(TMainBoard&);
        const char* message;
    } cases[] = {
        {"bracketed prefix in front of card names",
         [](TMainBoard& b) {
             AddConnector(b, "GPIO_0", "GPIO_0 connect to Card", CONNECTOR_GPIO40,
                          {{"X[1]CLK", "A1", PIN_DIR_INPUT}, {"X[1]DATA", "A2", PIN_DIR_INOUT}});
         },
         "The pin name \"X[1]CLK\" of connector GPIO_0 has unpaired or misplaced brackets."},
        {"bus of mixed directions",
         [](TMainBoard& b) {
             AddConnector(b, "GPIO_0", "", CONNECTOR_GPIO40,
                          {{"X[0]", "A1", PIN_DIR_INPUT}, {"X[1]", "A2", PIN_DIR_INPUT}, {"X[2]", "A3", PIN_DIR_INOUT}});
         },
         "Connector X[2]:2 has an unmathced pin direction"},
        {"the same port in two connectors",
         [](TMainBoard& b) {
             // A_LED and A_led count as the same port, so names are compared without regard to
             // case. The message uses the second spelling.
             AddConnector(b, "GPIO_0", "", CONNECTOR_GPIO40, {{"A_LED[0]", "A1"}});
             AddConnector(b, "GPIO_1", "", CONNECTOR_GPIO40, {{"A_led[1]", "B1"}});
         },
         "Connectors GPIO_0 and GPIO_1 both have a port named A_led."},
        {"a name longer than a pin holds",
         [](TMainBoard& b) {
             // 125 letters plus CLK_X give a 130-character name.
             const std::string name = std::string(125, 'P') + "CLK_X";
             AddConnector(b, "GPIO_0", "", CONNECTOR_GPIO40, {{name.c_str(), "A1", PIN_DIR_INPUT}});
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        TMainBoard board;
        SetDevice(board, MAINBOARD_TRESSOLIN);
        c.build(board);
        ScopedDialogScript dialogs;
        const unsigned beeps = BeepCount();
        EXPECT_FALSE(TPinwright().Build(&board, tmp.Path() + "demo.qpf"));
        const std::vector<std::string> texts = dialogs.MessageTexts();
        ASSERT_EQ(texts.size(), 1u);
        if (c.message)
            EXPECT_EQ(texts[0], c.message);
        else
            EXPECT_EQ(texts[0], TMainBoard::OverlongPinTextMessage(*board.FindOverlongPinText()));
        EXPECT_EQ(dialogs.Log()[0].type, mtError);
        // Only the direction case, found by its message text, also beeps exactly once.
        if (std::strstr(texts[0].c_str(), "unmathced")) {
            EXPECT_EQ(BeepCount(), beeps + 1);
        }
        for (const char* ext : kExtensions)
            EXPECT_FALSE(FileExists(tmp.Path() + "demo" + ext)) << ext;
    }
}

// The settings file names the timing file with the project's own stem and case, and that file is
// written. With no speed grade text the number 8 is written, and the package and pin count, never
// set here, leave their lines out.
TEST(Pinwright, SettingsNameTheTimingFileAsItIsWritten)
{
    TempFolder tmp;
    TMainBoard board;
    BuildEmptyBoard(board);
    board.m_nSpeedGrade = 8;  // no text: the number is written
    ScopedDialogScript dialogs;
    ASSERT_TRUE(TPinwright().Build(&board, tmp.Path() + "Demo.qpf"));
    const std::string qsf = ReadFile(tmp.Path() + "Demo.qsf");
    EXPECT_NE(qsf.find("set_global_assignment -name SDC_FILE Demo.sdc\r\n"), std::string::npos);
    EXPECT_TRUE(FileExists(tmp.Path() + "Demo.sdc"));
    EXPECT_NE(qsf.find("DEVICE_FILTER_SPEED_GRADE 8\r\n"), std::string::npos);
    EXPECT_EQ(qsf.find("DEVICE_FILTER_PACKAGE"), std::string::npos);
    EXPECT_EQ(qsf.find("DEVICE_FILTER_PIN_COUNT"), std::string::npos);
}

// Checks the four timing blocks for different boards and records. Each call replaces the contents
// of its string, as the empty clocks for the second board show after the first board filled them,
// so the strings can be reused between boards.
TEST(TimingFile, BoardBlocksFollowTheBoardAndItsRecord)
{
    TPinwright writer;
    std::string clocks, jtag, in, out;
    auto blocks = [&](TMainBoard& b) {
        writer.SdcBoardClocks(&b, clocks);
        writer.SdcJtagClock(&b, jtag);
        writer.SdcInputDelay(&b, in);
        writer.SdcOutputDelay(&b, out);
    };
    TMainBoard feluvra;
    feluvra.m_BoardId = MAINBOARD_FELUVRA;
    feluvra.m_FeluvraConfig.bAudio = 1;
    feluvra.m_FeluvraConfig.bVideoIn = 1;
    blocks(feluvra);
    // Audio and video in give the 27 MHz video clock and the two audio clocks, and the block ends
    // with an empty line.
    EXPECT_EQ(clocks,
              "create_clock -period \"27 MHz\"  -name tv_27m [get_ports TD_CLK27]\r\n"
              "# AUDIO : 48kHz 384fs 32-bit data\r\n"
              "create_clock -period \"18.432 MHz\" -name clk_audxck [get_ports AUD_XCK]\r\n"
              "create_clock -period \"1.536 MHz\" -name clk_audbck [get_ports AUD_BCLK]\r\n"
              "\r\n");
    EXPECT_EQ(jtag.substr(0, 53), "# for enhancing USB BlasterII to be reliable, 25MHz\r\n");
    EXPECT_EQ(in, "");
    EXPECT_EQ(out, "");

    TMainBoard ambrivel;
    ambrivel.m_BoardId = MAINBOARD_AMBRIVEL;
    blocks(ambrivel);
    EXPECT_EQ(clocks, "");
    // The last 81 characters are the TDO output delay line and an empty line.
    EXPECT_EQ(jtag.substr(jtag.size() - 81),
              "set_output_delay -clock altera_reserved_tck 3 [get_ports altera_reserved_tdo]\r\n\r\n");

    TMainBoard tressolin;
    tressolin.m_BoardId = MAINBOARD_TRESSOLIN;
    blocks(tressolin);
    // With nothing on in its record, this board writes none of the four blocks. VGA alone adds the
    // clk_vga line at the end of the clocks.
    EXPECT_EQ(clocks + jtag + in + out, "");
    tressolin.m_TressolinConfig.bVGA = 1;
    blocks(tressolin);
    EXPECT_EQ(clocks.substr(clocks.size() - 70),
              "create_clock -period \"108.0 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n\r\n");
    EXPECT_EQ(jtag + in + out, "");

    TMainBoard onquerel;
    onquerel.m_BoardId = MAINBOARD_ONQUEREL;
    onquerel.m_OnquerelConfig.bVGA = 1;  // VGA alone: the comment and the VGA lines only
    blocks(onquerel);
    EXPECT_EQ(in, "");
    EXPECT_EQ(out.substr(0, 74), "# max : Board Delay (Data) - Board Delay (Clock) + tsu (External Device)\r\n");
    // SDRAM is off, so no DRAM clock appears in the output delays, which still end with a line
    // end.
    EXPECT_EQ(out.find("clk_dram"), std::string::npos);
    EXPECT_EQ(out.substr(out.size() - 2), "\r\n");
}
