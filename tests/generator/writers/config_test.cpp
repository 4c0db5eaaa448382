// The configuration template: .cfg files, card lists, prefix checks, the
// project folder and the card-attach steps.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "generator/core/ConfigBase.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "generator/core/Pinwright.h"
#include "generator/core/VerilogKeywords.h"
#include "platform/base/Assert.h"
#include "platform/base/Format.h"
#include "platform/base/Paths.h"
#include "platform/base/Dialogs.h"
#include "tests/support/HandBuiltBoards.h"
#include "tests/support/GeneratedProjects.h"
#include "tests/support/TestFiles.h"

namespace {
// Every field not set here starts at zero, so two calls give records that compare equal field by
// field.
TRESSOLIN_CONFIG SampleRecord()
{
    TRESSOLIN_CONFIG c{};
    c.BoardId = MAINBOARD_TRESSOLIN;
    c.Size = sizeof(TRESSOLIN_CONFIG);
    std::strcpy(c.szProjectName, "TRESSOLIN");
    c.bLED = 1;
    c.bVGA = 1;
    c.nGpioDaughterId[0] = 12;
    std::strcpy(c.szGpioPrefixName[0], "A_");
    return c;
}

// Copies the object's raw bytes, so a comparison covers every field, including those the test
// never names.
std::string Bytes(const TRESSOLIN_CONFIG& c) { return std::string(reinterpret_cast<const char*>(&c), sizeof c); }

// Fills a fresh config's card table and returns its first m_nDaughterNum ids in order.
std::vector<int> CardList(uint8_t Type, bool AllowTransceiver, uint8_t Voltage)
{
    TConfigBase<TRESSOLIN_CONFIG> config;
    config.BuildCardList(Type, AllowTransceiver, Voltage);
    return std::vector<int>(config.m_DaughterId, config.m_DaughterId + config.m_nDaughterNum);
}

// A 40-pin header as a board definition builds it: positions 11, 12, 29 and
// 30 carry power.
TConnector* AddGpioMaster(TMainBoard& Board, const char* Name, int Id)
{
    auto* pConnector = new TConnector(Name, std::string(Name) + " connect to GPIO Default", CONNECTOR_GPIO40);
    for (int position = 1; position <= 40; position++) {
        const bool power = position == 11 || position == 12 || position == 29 || position == 30;
        // Each non-power position gets an unnamed slot pin whose location is the header letter
        // plus the position; position 7 of MASTER_GPIO_0 becomes "A7".
        pConnector->AddPin(power ? nullptr
                                 : new TPin("", Format("%c%d", Id == MASTER_GPIO_0 ? 'A' : 'B', position),
                                            PIN_DIR_SLOT, IO_STD_SLOT));
    }
    // The connector is marked as a master and given its id, which is how the attach steps below
    // are pointed at it by MASTER_GPIO_0 or MASTER_GPIO_1.
    pConnector->SetMaster(1);
    pConnector->SetConnectorId(Id);
    Board.AddConnector(pConnector);
    return pConnector;
}
}  // namespace

// A saved record must be exactly its in-memory bytes, must load back unchanged, and saving again
// must overwrite the file in place without dialogs or leftovers.
TEST(ConfigFile, RoundTripIsTheRecordByteForByte)
{
    TempFolder tmp;
    TConfigBase<TRESSOLIN_CONFIG> page;
    page.Config = SampleRecord();
    ScopedDialogScript dialogs;
    const std::string file = tmp.Path() + "board.cfg";
    ASSERT_TRUE(page.Save(&page.Config, file));
    EXPECT_EQ(ReadFile(file), Bytes(SampleRecord()));
    EXPECT_EQ(ReadFile(file).substr(0, 8), std::string("\x18\0\0\0\x94\x01\0\0", 8));  // id 24, size 404 little-endian

    TConfigBase<TRESSOLIN_CONFIG> other;
    ASSERT_TRUE(other.Load(&other.Config, file));
    EXPECT_EQ(Bytes(other.Config), Bytes(SampleRecord()));

    page.Config.bLED = 0;  // saving again replaces the file
    ASSERT_TRUE(page.Save(&page.Config, file));
    // Reads one byte of the saved file back after bLED was cleared, to show the second save really
    // replaced the content.
    EXPECT_EQ(ReadFile(file)[137], '\0');
    EXPECT_TRUE(dialogs.Log().empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.Path()), {}), 1);  // no temporary left
}

TEST(ConfigFile, ForeignOrDamagedFilesAreRefusedSilently)
{
    TempFolder tmp;
    const std::string own = Bytes(SampleRecord());
    std::string foreign = own;
    foreign[0] = MAINBOARD_AMBRIVEL;  // another board whose record has the same size
    // Each case writes bytes that must not load: lengths just off the record size, an empty file,
    // and a record tagged for another board.
    struct Case { const char* what; std::string bytes; } cases[] = {
        {"one byte short", own.substr(0, own.size() - 1)},
        {"one byte long", own + "x"},
        {"empty", ""},
        {"another board", foreign},
    };
    ScopedDialogScript dialogs;
    TConfigBase<TRESSOLIN_CONFIG> page;
    // A non-zero flag makes the starting record differ from an all-zero one, so any partial
    // overwrite by a refused load would show in the byte comparison.
    page.Config.bSdCard = 7;
    const std::string before = Bytes(page.Config);
    // The same file name is reused for every case, because WriteFile truncates it each time.
    for (const Case& c : cases) {
        WriteFile(tmp.Path() + "x.cfg", c.bytes);
        EXPECT_FALSE(page.Load(&page.Config, tmp.Path() + "x.cfg")) << c.what;
        EXPECT_EQ(Bytes(page.Config), before) << c.what;
    }
    // A missing file is refused in the same way, again without touching the record.
    EXPECT_FALSE(page.Load(&page.Config, tmp.Path() + "missing.cfg"));
    ForceDirectories(tmp.Path() + "folder.cfg");  // cannot be read as a file
    EXPECT_FALSE(page.Load(&page.Config, tmp.Path() + "folder.cfg"));
    EXPECT_EQ(Bytes(page.Config), before);
    // None of these refusals may show a dialog; they fail quietly.
    EXPECT_TRUE(dialogs.Log().empty());
}

// A record whose Size field is not its size is read as it is, unless the
// caller asks for the field to be the record's size (a page whose board is
// built from the field as read); then it is refused and the record kept.
TEST(ConfigFile, SizeFieldIsTestedOnlyWhenAsked)
{
    TempFolder tmp;
    const std::string file = tmp.Path() + "sized.cfg";
    const int32_t own = sizeof(TRESSOLIN_CONFIG);
    // Only own matches the record's size; zero, one too many, 408 and the negative size all differ
    // from it.
    for (const int32_t size : {int32_t(0), own + 1, int32_t(408), -own, own}) {
        SCOPED_TRACE(size);
        TRESSOLIN_CONFIG record = SampleRecord();
        record.Size = size;
        WriteFile(file, Bytes(record));
        TConfigBase<TRESSOLIN_CONFIG> page;
        page.Config.bSdCard = 7;
        const std::string before = Bytes(page.Config);
        // With MustBeTheRecordSize the load succeeds only for the matching size, and a refused
        // load leaves the marked record exactly as it was.
        EXPECT_EQ(page.Load(&page.Config, file, TSizeField::MustBeTheRecordSize), size == own);
        EXPECT_EQ(Bytes(page.Config), size == own ? Bytes(record) : before);
        // The flag is set again before the plain load, so the next comparison proves that load
        // overwrote the whole record.
        page.Config.bSdCard = 7;
        // Without the flag, every size value is accepted and the record is taken as read.
        EXPECT_TRUE(page.Load(&page.Config, file));
        EXPECT_EQ(Bytes(page.Config), Bytes(record));
    }
}

TEST(ConfigFile, LoadTerminatesEveryText)
{
    TempFolder tmp;
    // Every byte is 'A', so no text field in the file carries a terminator.
    std::string bytes(sizeof(TRESSOLIN_CONFIG), 'A');
    bytes[0] = MAINBOARD_TRESSOLIN;
    const int32_t size = sizeof(TRESSOLIN_CONFIG);
    // Puts the record's own size, in host byte order, into the int32 after the id, so the file
    // otherwise passes as a valid record.
    std::memcpy(bytes.data() + 4, &size, sizeof size);
    WriteFile(tmp.Path() + "full.cfg", bytes);
    TConfigBase<TRESSOLIN_CONFIG> page;
    ASSERT_TRUE(page.Load(&page.Config, tmp.Path() + "full.cfg"));
    // Each text comes back cut to 127 characters, which means the load wrote a terminator into the
    // last byte of each buffer.
    EXPECT_EQ(std::strlen(page.Config.szProjectName), 127u);
    EXPECT_EQ(std::strlen(page.Config.szGpioPrefixName[0]), 127u);
    EXPECT_EQ(std::strlen(page.Config.szGpioPrefixName[1]), 127u);
    EXPECT_EQ(page.Config.bSdCard, 'A');  // flags stay as read
    EXPECT_EQ(page.Config.Padding2[0], 'A');
}

// Each failed save shows one error dialog with an OK button, and it must not damage or replace any
// file already there.
TEST(ConfigFile, FailedSaveShowsItsTextAndKeepsTheOldFile)
{
    TempFolder tmp;
    TConfigBase<TRESSOLIN_CONFIG> page;
    page.Config = SampleRecord();
    ScopedDialogScript dialogs;

    WriteFile(tmp.Path() + "plain", "x");  // a file where the folder should be
    EXPECT_FALSE(page.Save(&page.Config, tmp.Path() + "plain/board.cfg"));
    ForceDirectories(tmp.Path() + "dir.cfg/inside");  // a folder where the file should be
    EXPECT_FALSE(page.Save(&page.Config, tmp.Path() + "dir.cfg"));
    EXPECT_TRUE(DirectoryExists(tmp.Path() + "dir.cfg/inside"));
    // The path through a plain file and the directory in place of the file both show the same
    // creation text.
    EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{"Failed to create file.", "Failed to create file."}));
    EXPECT_EQ(dialogs.Log()[0].type, mtError);
    EXPECT_EQ(dialogs.Log()[0].buttons, static_cast<unsigned>(mbOK));

    // The new file cannot be written whole: the old one stays as it was and no
    // temporary file is left behind.
    const std::string old = tmp.Path() + "old.cfg";
    WriteFile(old, "old settings");
    dialogs.Clear();
    {
        // A 100-byte cap is smaller than the record, so the write cannot finish. The braces lift
        // the cap before the file is read back.
        FileSizeLimit limit(100);
        EXPECT_FALSE(page.Save(&page.Config, old));
    }
    // Here the file could be created, so the text differs: the failure is in writing, not in
    // creating.
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Failed to write file."});
    EXPECT_EQ(ReadFile(old), "old settings");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.Path()), {}), 3);  // plain, dir.cfg, old.cfg

    if (::geteuid() != 0) {  // permission bits do not stop root
        const std::string file = tmp.Path() + "readonly.cfg";
        WriteFile(file, "old");
        ::chmod(file.c_str(), 0444);
        dialogs.Clear();
        EXPECT_FALSE(page.Save(&page.Config, file));
        EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Failed to create file."});
        EXPECT_EQ(ReadFile(file), "old");
    }
}

TEST(CardList, OffersTheCardsThatFitTheConnector)
{
    // The GPIO80 list is checked in full and in order.
    EXPECT_EQ(CardList(CONNECTOR_GPIO80, false, VOLTAGE_2V5), (std::vector<int>{0, 1, 11, 12, 13, 44, 50, 51}));
    const std::vector<int> header = CardList(CONNECTOR_GPIO40, false, VOLTAGE_2V5);
    // Card 11 is in the GPIO80 list but must not be offered for the 40-pin header, which still
    // starts with id 0.
    EXPECT_EQ(std::count(header.begin(), header.end(), 11), 0);
    EXPECT_EQ(header[0], 0);
    // For each voltage from 0 to 4, card 17 appears exactly once, and every other non-zero card
    // either accepts any voltage or has that one.
    for (uint8_t voltage = 0; voltage <= 4; voltage++) {
        const std::vector<int> hsmc = CardList(CONNECTOR_HSMC, true, voltage);
        EXPECT_EQ(std::count(hsmc.begin(), hsmc.end(), 17), 1) << int(voltage);
        for (int id : hsmc) {
            if (id != 0) {
                EXPECT_TRUE(BoardAnyVoltage(id) || BoardVoltage(id) == voltage) << id;
            }
        }
    }
    // A sweep over every type from 0 to 8, with and without transceivers, at each voltage. Every
    // list has at most 54 entries and never holds the listed ids, and a card that needs a
    // transceiver appears only when transceivers are allowed.
    for (uint8_t type = 0; type <= 8; type++)
        for (bool xcvr : {false, true})
            for (uint8_t voltage = 0; voltage <= 4; voltage++) {
                const std::vector<int> list = CardList(type, xcvr, voltage);
                EXPECT_LE(list.size(), 54u);
                for (int never : {4, 16, 24, 25, 30, 34, 45, 49, 52})
                    EXPECT_EQ(std::count(list.begin(), list.end(), never), 0) << never;
                for (int id : list)
                    EXPECT_TRUE(id == 0 || xcvr || !BoardNeedTransceiver(id)) << id;
            }
    // On this connector, the only HSMC cards offered are the six listed here.
    const std::vector<int> kobrenn = CardList(CONNECTOR_KOBRENN, true, VOLTAGE_2V5);
    const std::vector<int> alsoOnKobrenn = {6, 7, 8, 21, 22, 23};
    for (int id : kobrenn) {
        if (BoardConnectorType(id) == CONNECTOR_HSMC) {
            EXPECT_NE(std::find(alsoOnKobrenn.begin(), alsoOnKobrenn.end(), id), alsoOnKobrenn.end()) << id;
        }
    }
}

TEST(PrefixCheck, SameCardUnderTheSamePrefixClashes)
{
    // The clash check sees only the card ids and prefix texts it is given, plus whether the
    // connectors are GPIO or HSMC ones.
    const char gpio[] = "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of "
                        "daughter boards.";
    struct Case { std::vector<uint8_t> ids; std::vector<std::string> prefixes; bool hsmc; const char* message; } cases[] = {
        {{1, 1}, {"", ""}, false, gpio},
        {{11, 11}, {"", ""}, false, nullptr},  // the 80-position card spans both headers
        {{12, 12}, {"gpio_", "GPIO_"}, false, nullptr},
        {{12, 13}, {"", ""}, false, nullptr},
        {{0, 0}, {"", ""}, false, nullptr},
        {{1}, {""}, false, nullptr},
        {{2, 2}, {"X", "X"}, true, "HSMC-A and HSMC-B cannot have the same prefix name when both connect to the same "
                                   "type of daughter boards."},
        {{2, 3, 0, 3, 0, 3}, {"", "", "", "", "", ""}, true,
         "HSMC-B and HSMC-D cannot have the same prefix name when both connect to the same type of daughter boards."},
    };
    for (const Case& c : cases) {
        // Six zero-filled texts of 128 bytes, so the positions a case does not use are empty
        // prefixes.
        char prefixes[6][128] = {};
        for (size_t i = 0; i < c.prefixes.size(); i++)
            std::strcpy(prefixes[i], c.prefixes[i].c_str());
        // The sentinel shows that a passing check leaves the message alone, and that only a clash
        // writes to it.
        std::string message = "untouched";
        const int count = static_cast<int>(c.ids.size());
        const bool ok = c.hsmc ? CheckHsmcPrefixName(count, c.ids.data(), prefixes, message)
                               : CheckGpioPrefixName(count, c.ids.data(), prefixes, message);
        EXPECT_EQ(ok, c.message == nullptr) << int(c.ids[0]);
        EXPECT_EQ(message, c.message ? c.message : "untouched");
    }
}

TEST(ProjectFolder, IsProposedBelowTheProgramAndRemovedAgainWhenCancelled)
{
    TempFolder tmp;
    // The program path decides where the project folder is proposed; here that is below tmp/bin.
    SetExeNameForTesting(tmp.Path() + "bin/Pinwright");
    ForceDirectories(tmp.Path() + "bin");
    TConfigBase<TRESSOLIN_CONFIG> page;
    TSaveDialog dialog;
    ScopedDialogScript dialogs;
    // The scripted dialog is cancelled, so the call returns an empty name.
    dialogs.CancelFile();
    EXPECT_EQ(page.SelectProjectFile(&dialog, "TRESSOLIN", "demo"), "");
    const std::string folder = tmp.Path() + "bin/CodeGenerated/TRESSOLIN/demo/";
    // Every folder the proposal made is gone again; the program's stays.
    EXPECT_FALSE(DirectoryExists(tmp.Path() + "bin/CodeGenerated"));
    EXPECT_TRUE(DirectoryExists(tmp.Path() + "bin"));
    ASSERT_EQ(dialogs.Log().size(), 1u);
    // The one dialog request must be a save dialog opened in the proposed folder, with the
    // project-file filter, the extension and a file name built from the project name.
    const FileDialogRequest& request = dialogs.Log()[0].file;
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.initialDir, folder);
    EXPECT_EQ(request.filter, "Quartus Project File (*.qpf)|*.QPF");
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.defaultExt, "qpf");
    EXPECT_EQ(request.fileName, "demo.qpf");

    // Without a record of the folders, a confirmed dialog keeps them.
    dialogs.AnswerFile(tmp.Path() + "elsewhere/other.qpf");
    EXPECT_EQ(page.SelectProjectFile(&dialog, "TRESSOLIN", "demo"), tmp.Path() + "elsewhere/other.qpf");
    EXPECT_TRUE(DirectoryExists(folder));
    // The program path is reset so later tests do not propose folders inside this temporary one.
    SetExeNameForTesting("");
}

TEST(ProjectFolder, FoldersThatExistedOrHoldFilesAreNeverRemoved)
{
    TempFolder tmp;
    SetExeNameForTesting(tmp.Path() + "Pinwright");
    // The folders made here exist before any call: one holds a file and one is empty. Neither may
    // be removed.
    ForceDirectories(tmp.Path() + "CodeGenerated/TRESSOLIN/old");
    WriteFile(tmp.Path() + "CodeGenerated/TRESSOLIN/old/keep.txt", "x");
    ForceDirectories(tmp.Path() + "CodeGenerated/TRESSOLIN/empty_before");
    TConfigBase<TRESSOLIN_CONFIG> page;
    TSaveDialog dialog;
    ScopedDialogScript dialogs;

    // Cancelled over folders that existed: all stay, even an empty one.
    dialogs.CancelFile();
    EXPECT_EQ(page.SelectProjectFile(&dialog, "TRESSOLIN", "empty_before"), "");
    EXPECT_TRUE(DirectoryExists(tmp.Path() + "CodeGenerated/TRESSOLIN/empty_before"));

    // Confirmed with a record: the owner removes what stayed empty; a folder
    // that took a file stays, and so do its parents.
    {
        // The record collects the folders that SelectProjectFile and Create make, so RemoveEmpty
        // can remove only those.
        TCreatedFolders created;
        dialogs.AnswerFile(tmp.Path() + "CodeGenerated/OTHER/a/a.qpf");
        ASSERT_EQ(page.SelectProjectFile(&dialog, "OTHER", "a", &created), tmp.Path() + "CodeGenerated/OTHER/a/a.qpf");
        EXPECT_TRUE(DirectoryExists(tmp.Path() + "CodeGenerated/OTHER/a"));
        EXPECT_TRUE(created.Create(tmp.Path() + "CodeGenerated/OTHER/b/sub/"));
        WriteFile(tmp.Path() + "CodeGenerated/OTHER/b/sub/file.v", "x");
        // Removes the recorded folder a, which stayed empty, and keeps b/sub because it now holds
        // a file.
        created.RemoveEmpty();
        EXPECT_FALSE(DirectoryExists(tmp.Path() + "CodeGenerated/OTHER/a"));
        EXPECT_TRUE(FileExists(tmp.Path() + "CodeGenerated/OTHER/b/sub/file.v"));
    }
    EXPECT_TRUE(FileExists(tmp.Path() + "CodeGenerated/TRESSOLIN/old/keep.txt"));
    EXPECT_TRUE(DirectoryExists(tmp.Path() + "CodeGenerated/TRESSOLIN/empty_before"));

    // The destructor removes what stayed empty.
    {
        TCreatedFolders created;
        // The record goes out of scope with x/y still empty, and the destructor removes the whole
        // THIRD chain it made.
        EXPECT_TRUE(created.Create(tmp.Path() + "CodeGenerated/THIRD/x/y"));
        EXPECT_TRUE(DirectoryExists(tmp.Path() + "CodeGenerated/THIRD/x/y"));
    }
    EXPECT_FALSE(DirectoryExists(tmp.Path() + "CodeGenerated/THIRD"));

    // A file where a folder is asked for, or where one of its parents is.
    {
        TCreatedFolders created;
        WriteFile(tmp.Path() + "CodeGenerated/plain", "x");
        // Create fails both on the file itself and when the file blocks a parent, and the file's
        // content is left as it was.
        EXPECT_FALSE(created.Create(tmp.Path() + "CodeGenerated/plain"));
        EXPECT_FALSE(created.Create(tmp.Path() + "CodeGenerated/plain/sub/"));
    }
    EXPECT_EQ(ReadFile(tmp.Path() + "CodeGenerated/plain"), "x");
    SetExeNameForTesting("");
}

TEST(ProjectName, IsAVerilogIdentifierOfAtMost127CharactersAndNoKeyword)
{
    const std::string bad =
        "Project Name must start with a letter or underscore, contain only letters, digits and underscores (at "
        "most 127 characters) and must not be a Verilog keyword.";
    std::string message;
    // Names that only resemble keywords must pass: different letter case, a keyword with a suffix,
    // or a keyword plus more letters.
    for (const char* name : {"TRESSOLIN", "_x", "a1_b2", "MODULE", "Module", "wire_1", "modules"}) {
        message.clear();
        EXPECT_TRUE(CheckProjectName(name, message)) << name;
        EXPECT_EQ(message, "");
    }
    // 127 characters is the longest name allowed; the list below adds 128.
    EXPECT_TRUE(CheckProjectName(std::string(127, 'a'), message));
    EXPECT_FALSE(CheckProjectName("", message));
    EXPECT_EQ(message, "Project Name cannot be empty.");
    // Every kind of invalid name, whether it has bad characters, starts with a digit or a space,
    // has bytes outside ASCII, is a keyword from either language set, or is too long, gets the
    // same single message.
    for (const std::string& name : std::vector<std::string>{"bad name-1", "1st", " x", "a.b", "t\xC3\xAAst", "module", "wire", "always_ff",
                                   "endmodule", "logic", "uwire", "interconnect", "nettype", "reg", "input",
                                   std::string(128, 'a')}) {
        message.clear();
        EXPECT_FALSE(CheckProjectName(name, message)) << name;
        EXPECT_EQ(message, bad) << name;
    }
}

TEST(VerilogKeywords, EveryReservedWordOfVerilog2005AndSystemVerilogAndNothingElse)
{
    // IEEE 1364-2005 Annex B.
    const char* const verilog2005[] = {
        "always", "and", "assign", "automatic", "begin", "buf", "bufif0", "bufif1", "case", "casex", "casez",
        "cell", "cmos", "config", "deassign", "default", "defparam", "design", "disable", "edge", "else", "end",
        "endcase", "endconfig", "endfunction", "endgenerate", "endmodule", "endprimitive", "endspecify",
        "endtable", "endtask", "event", "for", "force", "forever", "fork", "function", "generate", "genvar",
        "highz0", "highz1", "if", "ifnone", "incdir", "include", "initial", "inout", "input", "instance",
        "integer", "join", "large", "liblist", "library", "localparam", "macromodule", "medium", "module", "nand",
        "negedge", "nmos", "nor", "noshowcancelled", "not", "notif0", "notif1", "or", "output", "parameter",
        "pmos", "posedge", "primitive", "pull0", "pull1", "pulldown", "pullup", "pulsestyle_onevent",
        "pulsestyle_ondetect", "rcmos", "real", "realtime", "reg", "release", "repeat", "rnmos", "rpmos", "rtran",
        "rtranif0", "rtranif1", "scalared", "showcancelled", "signed", "small", "specify", "specparam", "strong0",
        "strong1", "supply0", "supply1", "table", "task", "time", "tran", "tranif0", "tranif1", "tri", "tri0",
        "tri1", "triand", "trior", "trireg", "unsigned", "use", "uwire", "vectored", "wait", "wand", "weak0",
        "weak1", "while", "wire", "wor", "xnor", "xor"};
    // Every word in this table must be recognised.
    for (const char* word : verilog2005)
        EXPECT_TRUE(IsVerilogKeyword(word)) << word;
    // A sample of the words SystemVerilog adds (IEEE 1800), up to 1800-2017.
    for (const char* word : {"logic", "bit", "byte", "int", "class", "endclass", "interface", "modport",
                             "always_comb", "always_latch", "unique0", "nettype", "interconnect", "implements",
                             "soft", "accept_on", "s_until_with", "sync_reject_on", "untyped", "eventually"})
        EXPECT_TRUE(IsVerilogKeyword(word)) << word;
    // Case-sensitive as Verilog; system names and ordinary words are free.
    for (const char* word : {"Module", "WIRE", "Logic", "TRESSOLIN", "modules", "clk", "", "$display", "mod"})
        EXPECT_FALSE(IsVerilogKeyword(word)) << word;
}

TEST(AttachSteps, MapTheCardOntoItsMasterAndBuildAProject)
{
    TMainBoard board;
    board.m_BoardId = MAINBOARD_TRESSOLIN;
    board.m_Family = "Cyclone V";
    board.m_Device = "5CEBA4F23C7";
    TConnector* gpio0 = AddGpioMaster(board, "GPIO_0", MASTER_GPIO_0);
    TConnector* gpio1 = AddGpioMaster(board, "GPIO_1", MASTER_GPIO_1);
    // The first header takes the card's pins under the bus name "GPIO_0" with no prefix; the
    // second gets no name but the prefix "B_".
    TConfigBase<TRESSOLIN_CONFIG>::AttachGpioBoard(&board, DAUGHTER_GPIO_DEFAULT, MASTER_GPIO_0, "GPIO_0", nullptr);
    TConfigBase<TRESSOLIN_CONFIG>::AttachGpioBoard(&board, DAUGHTER_GPIO_DEFAULT, MASTER_GPIO_1, nullptr, "B_");
    EXPECT_EQ(gpio0->GetPin(0)->GetName(), "GPIO_0[0]");
    // Position 40 becomes bit 35 because the four power positions take no bits, leaving 36 bits
    // numbered 0 to 35. The pin keeps its header location.
    EXPECT_EQ(gpio0->GetPin(39)->GetName(), "GPIO_0[35]");
    EXPECT_EQ(gpio0->GetPin(39)->GetLocation(), "A40");
    EXPECT_EQ(gpio1->GetPin(0)->GetName(), "B_GPIO[0]");
    EXPECT_EQ(gpio1->GetDaughterType(), CONNECTOR_GPIO40);

    TempFolder tmp;
    ScopedDialogScript dialogs;
    ASSERT_TRUE(TPinwright().Build(&board, tmp.Path() + "cards.qpf"));
    const std::string verilog = ReadFile(tmp.Path() + "cards.v");
    // The generated ports are 36-bit inout buses, each line ending in CR LF; the first bus is
    // followed by a comma, the last is not.
    EXPECT_NE(verilog.find("\tinout \t\t    [35:0]\t\tB_GPIO\r\n"), std::string::npos);
    EXPECT_NE(verilog.find("\tinout \t\t    [35:0]\t\tGPIO_0,\r\n"), std::string::npos);
    EXPECT_EQ(CheckWithTools(tmp.Path() + "cards.qpf"), "");

    // While this is on, a failed assertion throws AssertionFailure, so the test can catch it; it
    // is switched off again right after.
    SetAssertionThrows(true);
    // Attaching a GPIO card through the HSMC step fails the type assertion.
    EXPECT_THROW(TConfigBase<TRESSOLIN_CONFIG>::AttachHsmcBoard(&board, DAUGHTER_GPIO_DEFAULT, MASTER_HSMC, 0, 6, ""),
                 AssertionFailure);
    // There is no master with id MASTER_GPIO_0_1 on this board, so the lookup assertion fails.
    EXPECT_THROW(TConfigBase<TRESSOLIN_CONFIG>::AttachGpioBoard(&board, DAUGHTER_GPIO_DEFAULT, MASTER_GPIO_0_1,
                                                                nullptr, nullptr),
                 AssertionFailure);
    SetAssertionThrows(false);
    // Each assertion also shows its text as a dialog message, in the order they failed.
    const std::vector<std::string> texts = dialogs.MessageTexts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].rfind("Assertion failed: Type == CONNECTOR_HSMC, file ConfigBase.cpp", 0), 0u) << texts[0];
    EXPECT_EQ(texts[1].rfind("Assertion failed: pMasterConn, file ConfigBase.cpp", 0), 0u) << texts[1];
}

TEST(AttachSteps, BracketedPrefixIsRefusedBeforeAnyFile)
{
    TMainBoard board;
    board.m_BoardId = MAINBOARD_TRESSOLIN;
    AddGpioMaster(board, "GPIO_0", MASTER_GPIO_0);
    // Every card pin becomes a bit of bus X, inputs and inouts mixed.
    TConfigBase<TRESSOLIN_CONFIG>::AttachGpioBoard(&board, DAUGHTER_GPIO_DEFAULT, MASTER_GPIO_0, nullptr, "X[1]");
    TempFolder tmp;
    ScopedDialogScript dialogs;
    // The build stops at the name check, shows one message naming the first bad pin and its
    // connector, and writes no project file.
    EXPECT_FALSE(TPinwright().Build(&board, tmp.Path() + "demo.qpf"));
    EXPECT_EQ(dialogs.MessageTexts(),
              std::vector<std::string>{
                  "The pin name \"X[1]GPIO[0]\" of connector GPIO_0 has unpaired or misplaced brackets."});
    EXPECT_FALSE(FileExists(tmp.Path() + "demo.qpf"));
}
