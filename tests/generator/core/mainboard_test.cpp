/*
 * Tests TMainBoard: its connector list and lookups by master id, HSMC index and pin location. It
 * also covers board display names and the search for pin texts longer than 128 characters. The
 * last test covers a board id the core doesn't know. That id is served from a description added
 * with RegisterBoardDescription, and every fact left empty falls back to the shared behaviour. The
 * tests pass connectors from new straight to AddConnector and don't delete them.
 */
#include "generator/core/MainBoard.h"

#include "generator/core/BoardDescription.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/OscillatorControllers.h"
#include "tests/generator/core/CoreTestSupport.h"

using MainBoardTest = CoreTest;

TEST_F(MainBoardTest, FindMasterConnectorTakesTheFirstMasterWithTheId)
{
    TMainBoard board;
    EXPECT_EQ(board.GetConnectorCount(), 0);
    // An empty board has no master for any id.
    for (int id : {0, 8, 16, 25})
        EXPECT_EQ(board.FindMasterConnector(id), nullptr) << id;

    auto* plain = new TConnector("GPIO_0", "", CONNECTOR_GPIO40);
    plain->SetConnectorId(MASTER_GPIO_0);  // not a master: never compared
    board.AddConnector(plain);
    TConnector* first = NewMaster("GPIO_0", CONNECTOR_GPIO40, 40, MASTER_GPIO_0);
    // Two masters share MASTER_GPIO_0, and lookup must return the one added first.
    board.AddConnector(first);
    board.AddConnector(NewMaster("GPIO_0 again", CONNECTOR_GPIO40, 40, MASTER_GPIO_0));
    TConnector* second = NewMaster("GPIO_1", CONNECTOR_GPIO40, 40, MASTER_GPIO_1);
    board.AddConnector(second);

    EXPECT_EQ(board.FindMasterConnector(MASTER_GPIO_0), first);
    EXPECT_EQ(board.FindMasterConnector(MASTER_GPIO_1), second);
    EXPECT_EQ(board.FindMasterConnector(MASTER_HSMC), nullptr);

    board.ClearConnectors();
    // Clearing an already empty list is called on purpose and leaves the count at 0.
    board.ClearConnectors();
    EXPECT_EQ(board.GetConnectorCount(), 0);
}

TEST_F(MainBoardTest, PinLocationUsedIgnoresCaseAndUnusedPins)
{
    TMainBoard board;
    auto* leds = new TConnector("LED", "", CONNECTOR_NONE);
    // The list holds a null entry, a used output at M9 and an unused PIN_DIR_NONE pin at AA1.
    leds->AddPin(nullptr);
    leds->AddPin(new TPin("LEDR[0]", "M9", PIN_DIR_OUTPUT, 8));
    leds->AddPin(new TPin("LEDR[1]", "AA1", PIN_DIR_NONE, 8));
    board.AddConnector(leds);

    const struct {
        const char* location;
        bool used;
    } cases[] = {{"m9", true}, {"M9", true}, {"aa1", false}, {"M", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(board.IsPinLocationUsed(c.location), c.used) << c.location;
}

TEST_F(MainBoardTest, DisplayNamesByBoardId)
{
    const struct {
        int id;
        const char* name;
    } cases[] = {
        {1, "Kelmora FPGA Board"}, {2, "Vostrel FPGA Board"}, {3, "Pallivan FPGA Board"},
        {4, "Ormisk FPGA Board"}, {5, "Halvenor FPGA Board"}, {6, "Bruniqa FPGA Board"},
        {7, "Fennoral_X2 FPGA Board"}, {8, "Fennoral FPGA Board"}, {9, "Gilvarra FPGA Board"},
        {10, "Lurvetta FPGA Board"}, {11, "Muskarel FPGA Board"}, {12, "Uskoval FPGA Board"},
        {13, "Zorlith FPGA Board"}, {14, "Yarnolt Board"}, {15, "Obrisca"}, {16, "Hesperak"},
        {17, "Hesperak II"}, {18, "Ilvenor"}, {19, "Penvarra FPGA Board"}, {20, "Ralvesk Kit"},
        {21, "Onquerel Board"}, {22, "Feluvra Board"}, {23, "Ambrivel Board"}, {24, "Tressolin Board"},
        {25, "Querrith Board"}, {26, "Yselmar"}, {50, "Sorvilan FPGA Board"}, {100, "Nevilot FPGA Board"},
        {101, "Kravenau FPGA Board"},
    };
    TMainBoard board;
    for (const auto& c : cases) {
        // One board is reused and only m_BoardId changes, so the name depends on the id alone.
        board.m_BoardId = static_cast<uint8_t>(c.id);
        EXPECT_EQ(board.GetDisplayName(), c.name) << c.id;
    }
    // Ids in the gaps (0, 27..49, 51..99) and above 101 fail the "MainBoard" consistency check.
    for (int id : {0, 27, 49, 51, 99, 102, 255}) {
        board.m_BoardId = static_cast<uint8_t>(id);
        EXPECT_CONSISTENCY_FAILURE(board.GetDisplayName(), "MainBoard");
    }
}

TEST_F(MainBoardTest, HsmcPinCountsOnlyHsmcConnectors)
{
    TMainBoard board;
    board.AddConnector(new TConnector("CLOCK", "", CONNECTOR_NONE));
    board.AddConnector(NewMaster("HSMC_A", CONNECTOR_HSMC, 160, MASTER_HSMC));
    board.AddConnector(NewMaster("GPIO", CONNECTOR_GPIO40, 40, MASTER_GPIO_0));
    auto* second = new TConnector("HSMC_B", "", CONNECTOR_HSMC);
    for (int p = 1; p <= 160; ++p)
        second->AddPin(p == 7 ? nullptr : new TPin("", "B" + std::to_string(p), PIN_DIR_SLOT, IO_STD_SLOT));
    board.AddConnector(second);

    // GetHsmcPin counts only HSMC connectors in the order added, so HSMC_B is index 1 and HSMC_A
    // index 0; the position is 1-based. Position 7 of HSMC_B is null, and an index past the last
    // HSMC connector gives nullptr.
    EXPECT_EQ(board.GetHsmcPin(1, 5), second->GetPin(4));
    EXPECT_EQ(board.GetHsmcPin(1, 5)->GetLocation(), "B5");
    EXPECT_EQ(board.GetHsmcPin(1, 7), nullptr);
    EXPECT_EQ(board.GetHsmcPin(0, 160)->GetLocation(), "L160");
    EXPECT_EQ(board.GetHsmcPin(2, 5), nullptr);
    // A position past 160 is a consistency failure, not a nullptr.
    EXPECT_CONSISTENCY_FAILURE(board.GetHsmcPin(0, 161), "MainBoard");
}

TEST_F(MainBoardTest, FindsPinTextsTooLongForTheProject)
{
    TMainBoard board;
    auto* group = new TConnector("GPIO", "", CONNECTOR_NONE);
    // Exactly 128 characters still fits, so no pin is reported yet.
    group->AddPin(new TPin(std::string(128, 'a'), "A1", PIN_DIR_INOUT, 8));
    board.AddConnector(group);
    EXPECT_EQ(board.FindOverlongPinText(), nullptr);

    // 121 + 8 = 129 characters, one over the limit.
    const std::string longName = std::string(121, 'P') + "GPIO[35]";
    group->AddPin(new TPin(longName, "A2", PIN_DIR_INOUT, 8));
    ASSERT_NE(board.FindOverlongPinText(), nullptr);
    EXPECT_EQ(board.FindOverlongPinText()->GetName(), longName);
    // The message must quote the whole name and the limit of 128.
    const std::string message = TMainBoard::OverlongPinTextMessage(*board.FindOverlongPinText());
    EXPECT_NE(message.find(longName), std::string::npos) << message;
    EXPECT_NE(message.find("128"), std::string::npos) << message;
}

// A board the core has never heard of: the core asks its registered
// description, and every fact it leaves empty takes the behaviour all boards
// share. Id 200 is no board's.
TEST_F(MainBoardTest, TheCoreAsksTheRegisteredDescription)
{
    TMainBoard board;
    board.m_BoardId = 200;
    std::string text = "old";
    // Before registration, global assignments fail and the build settings keep the caller's
    // standard 8.
    EXPECT_CONSISTENCY_FAILURE(board.GetGlobalAssignments(text), "GlobalAssignments");
    EXPECT_EQ(DaughterBuildSettingsFor(200, 8).gpioIoStd, 8);

    // Only GpioIoStd and UpperCaseHsmc are given among the card facts, so the other settings stay
    // at the shared values.
    RegisterBoardDescription({
        .BoardId = 200,
        .DisplayName = "Test Board",
        .GlobalAssignments = [](TMainBoard&, std::string& Text) { Text += "LINE\r\n"; },
        .Cards = {.GpioIoStd = IO_STD_PCIX_3V0, .UpperCaseHsmc = true},
        .Si570Row = [](const TMainBoard&) { return 3; },
    });
    EXPECT_EQ(board.GetDisplayName(), "Test Board");
    board.GetGlobalAssignments(text);
    // After the call the text is exactly the line the registered function appends, with nothing of
    // "old" left.
    EXPECT_EQ(text, "LINE\r\n");
    const DaughterBuildSettings s = DaughterBuildSettingsFor(200, 8);
    EXPECT_EQ(s.gpioIoStd, IO_STD_PCIX_3V0);
    EXPECT_EQ(s.upperCase, 1);
    EXPECT_EQ(s.xcvrIoStd, IO_STD_PCML_1V5);  // left empty: the shared setting
    EXPECT_EQ(s.gpioNaming, 1);
    // Si570Row comes from the registered function. Cdcm61004Row and UsesExtPllController, left
    // empty, fall back to 0 and false.
    EXPECT_EQ(Si570Row(board), 3);
    EXPECT_EQ(Cdcm61004Row(board), 0);
    EXPECT_FALSE(UsesExtPllController(board));
    // With no structural-code fact the text comes back empty.
    board.GetStructuralCode(text);
    EXPECT_EQ(text, "");
    RegisterBoardDescription({.BoardId = 200});  // no facts: as before
    EXPECT_CONSISTENCY_FAILURE(board.GetDisplayName(), "MainBoard");
}
