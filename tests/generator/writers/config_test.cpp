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
#include "platform/base/Assert.h"
#include "platform/base/Format.h"
#include "platform/base/Paths.h"
#include "tests/generator/writers/WriterFixtures.h"

namespace {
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

std::string Bytes(const TRESSOLIN_CONFIG& c) { return std::string(reinterpret_cast<const char*>(&c), sizeof c); }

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
        pConnector->AddPin(power ? nullptr
                                 : new TPin("", Format("%c%d", Id == MASTER_GPIO_0 ? 'A' : 'B', position),
                                            PIN_DIR_SLOT, IO_STD_SLOT));
    }
    pConnector->SetMaster(1);
    pConnector->SetConnectorId(Id);
    Board.AddConnector(pConnector);
    return pConnector;
}
}  // namespace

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
    struct Case { const char* what; std::string bytes; } cases[] = {
        {"one byte short", own.substr(0, own.size() - 1)},
        {"one byte long", own + "x"},
        {"empty", ""},
        {"another board", foreign},
    };
    ScopedDialogScript dialogs;
    TConfigBase<TRESSOLIN_CONFIG> page;
    page.Config.bSdCard = 7;
    const std::string before = Bytes(page.Config);
    for (const Case& c : cases) {
        WriteFile(tmp.Path() + "x.cfg", c.bytes);
        EXPECT_FALSE(page.Load(&page.Config, tmp.Path() + "x.cfg")) << c.what;
        EXPECT_EQ(Bytes(page.Config), before) << c.what;
    }
    EXPECT_FALSE(page.Load(&page.Config, tmp.Path() + "missing.cfg"));
    ForceDirectories(tmp.Path() + "folder.cfg");  // cannot be read as a file
    EXPECT_FALSE(page.Load(&page.Config, tmp.Path() + "folder.cfg"));
    EXPECT_EQ(Bytes(page.Config), before);
    EXPECT_TRUE(dialogs.Log().empty());

    // A wrong Size field alone does not stop the load.
    TRESSOLIN_CONFIG odd = SampleRecord();
    odd.Size = 1;
    WriteFile(tmp.Path() + "odd.cfg", Bytes(odd));
    EXPECT_TRUE(page.Load(&page.Config, tmp.Path() + "odd.cfg"));
    EXPECT_EQ(page.Config.Size, 1);
}

TEST(ConfigFile, LoadTerminatesEveryText)
{
    TempFolder tmp;
    std::string bytes(sizeof(TRESSOLIN_CONFIG), 'A');
    bytes[0] = MAINBOARD_TRESSOLIN;
    WriteFile(tmp.Path() + "full.cfg", bytes);
    TConfigBase<TRESSOLIN_CONFIG> page;
    ASSERT_TRUE(page.Load(&page.Config, tmp.Path() + "full.cfg"));
    EXPECT_EQ(std::strlen(page.Config.szProjectName), 127u);
    EXPECT_EQ(std::strlen(page.Config.szGpioPrefixName[0]), 127u);
    EXPECT_EQ(std::strlen(page.Config.szGpioPrefixName[1]), 127u);
    EXPECT_EQ(page.Config.bSdCard, 'A');  // flags stay as read
    EXPECT_EQ(page.Config.Padding2[0], 'A');
}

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
    EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{"Failed to create file.", "Failed to create file."}));
    EXPECT_EQ(dialogs.Log()[0].type, mtError);
    EXPECT_EQ(dialogs.Log()[0].buttons, static_cast<unsigned>(mbOK));

    // The new file cannot be written whole: the old one stays as it was and no
    // temporary file is left behind.
    const std::string old = tmp.Path() + "old.cfg";
    WriteFile(old, "old settings");
    dialogs.Clear();
    {
        FileSizeLimit limit(100);
        EXPECT_FALSE(page.Save(&page.Config, old));
    }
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
    EXPECT_EQ(CardList(CONNECTOR_GPIO80, false, VOLTAGE_2V5), (std::vector<int>{0, 1, 11, 12, 13, 44, 50, 51}));
    const std::vector<int> header = CardList(CONNECTOR_GPIO40, false, VOLTAGE_2V5);
    EXPECT_EQ(std::count(header.begin(), header.end(), 11), 0);
    EXPECT_EQ(header[0], 0);
    for (uint8_t voltage = 0; voltage <= 4; voltage++) {
        const std::vector<int> hsmc = CardList(CONNECTOR_HSMC, true, voltage);
        EXPECT_EQ(std::count(hsmc.begin(), hsmc.end(), 17), 1) << int(voltage);
        for (int id : hsmc) {
            if (id != 0) {
                EXPECT_TRUE(BoardAnyVoltage(id) || BoardVoltage(id) == voltage) << id;
            }
        }
    }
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
        char prefixes[6][128] = {};
        for (size_t i = 0; i < c.prefixes.size(); i++)
            std::strcpy(prefixes[i], c.prefixes[i].c_str());
        std::string message = "untouched";
        const int count = static_cast<int>(c.ids.size());
        const bool ok = c.hsmc ? CheckHsmcPrefixName(count, c.ids.data(), prefixes, message)
                               : CheckGpioPrefixName(count, c.ids.data(), prefixes, message);
        EXPECT_EQ(ok, c.message == nullptr) << int(c.ids[0]);
        EXPECT_EQ(message, c.message ? c.message : "untouched");
    }
}

TEST(ProjectFolder, IsCreatedBelowTheProgramEvenWhenCancelled)
{
    TempFolder tmp;
    SetExeNameForTesting(tmp.Path() + "bin/Pinwright");
    TConfigBase<TRESSOLIN_CONFIG> page;
    TSaveDialog dialog;
    ScopedDialogScript dialogs;
    dialogs.CancelFile();
    EXPECT_EQ(page.SelectProjectFile(&dialog, "TRESSOLIN", "demo"), "");
    const std::string folder = tmp.Path() + "bin/CodeGenerated/TRESSOLIN/demo/";
    EXPECT_TRUE(DirectoryExists(folder));
    ASSERT_EQ(dialogs.Log().size(), 1u);
    const FileDialogRequest& request = dialogs.Log()[0].file;
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.initialDir, folder);
    EXPECT_EQ(request.filter, "Quartus Project File (*.qpf)|*.QPF");
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.defaultExt, "qpf");
    EXPECT_EQ(request.fileName, "demo.qpf");

    dialogs.AnswerFile(tmp.Path() + "elsewhere/other.qpf");
    EXPECT_EQ(page.SelectProjectFile(&dialog, "TRESSOLIN", "demo"), tmp.Path() + "elsewhere/other.qpf");
    SetExeNameForTesting("");
}

TEST(AttachSteps, MapTheCardOntoItsMasterAndBuildAProject)
{
    TMainBoard board;
    board.m_BoardId = MAINBOARD_TRESSOLIN;
    board.m_Family = "Cyclone V";
    board.m_Device = "5CEBA4F23C7";
    TConnector* gpio0 = AddGpioMaster(board, "GPIO_0", MASTER_GPIO_0);
    TConnector* gpio1 = AddGpioMaster(board, "GPIO_1", MASTER_GPIO_1);
    TConfigBase<TRESSOLIN_CONFIG>::AttachGpioBoard(&board, DAUGHTER_GPIO_DEFAULT, MASTER_GPIO_0, "GPIO_0", nullptr);
    TConfigBase<TRESSOLIN_CONFIG>::AttachGpioBoard(&board, DAUGHTER_GPIO_DEFAULT, MASTER_GPIO_1, nullptr, "B_");
    EXPECT_EQ(gpio0->GetPin(0)->GetName(), "GPIO_0[0]");
    EXPECT_EQ(gpio0->GetPin(39)->GetName(), "GPIO_0[35]");
    EXPECT_EQ(gpio0->GetPin(39)->GetLocation(), "A40");
    EXPECT_EQ(gpio1->GetPin(0)->GetName(), "B_GPIO[0]");
    EXPECT_EQ(gpio1->GetDaughterType(), CONNECTOR_GPIO40);

    TempFolder tmp;
    ScopedDialogScript dialogs;
    ASSERT_TRUE(TPinwright().Build(&board, tmp.Path() + "cards.qpf"));
    const std::string verilog = ReadFile(tmp.Path() + "cards.v");
    EXPECT_NE(verilog.find("\tinout \t\t    [35:0]\t\tB_GPIO\r\n"), std::string::npos);
    EXPECT_NE(verilog.find("\tinout \t\t    [35:0]\t\tGPIO_0,\r\n"), std::string::npos);
    EXPECT_EQ(CheckWithTools(tmp.Path() + "cards.qpf"), "");

    SetAssertionThrows(true);
    EXPECT_THROW(TConfigBase<TRESSOLIN_CONFIG>::AttachHsmcBoard(&board, DAUGHTER_GPIO_DEFAULT, MASTER_HSMC, 0, 6, ""),
                 AssertionFailure);
    EXPECT_THROW(TConfigBase<TRESSOLIN_CONFIG>::AttachGpioBoard(&board, DAUGHTER_GPIO_DEFAULT, MASTER_GPIO_0_1,
                                                                nullptr, nullptr),
                 AssertionFailure);
    SetAssertionThrows(false);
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
    EXPECT_FALSE(TPinwright().Build(&board, tmp.Path() + "demo.qpf"));
    EXPECT_EQ(dialogs.MessageTexts(),
              std::vector<std::string>{
                  "The pin name \"X[1]GPIO[0]\" of connector GPIO_0 has unpaired or misplaced brackets."});
    EXPECT_FALSE(FileExists(tmp.Path() + "demo.qpf"));
}
