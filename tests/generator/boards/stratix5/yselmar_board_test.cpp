/*
 * Builds the Yselmar main board's connectors from a config record and checks their names, order,
 * pin counts, device strings and sampled pin locations and clocks. Record makes a record with
 * every group flag from bOSC through bFlash set to one byte value, and Names lists the connectors
 * in build order. The fixture makes failed assertions throw, so a record with a wrong board id
 * shows up as an AssertionFailure the test can catch.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "generator/boards/stratix5/CONFIG_YSELMAR.h"
#include "platform/base/Assert.h"

namespace {
// Value-initialises the record, then sets the id, size and name. The memset covers every byte from
// bOSC up to and including bFlash; the +1 is bFlash's own byte, since offsetof gives where it
// starts.
YSELMAR_CONFIG Record(uint8_t flags)
{
    YSELMAR_CONFIG c{};
    c.BoardId = MAINBOARD_YSELMAR;
    c.Size = sizeof c;
    std::strcpy(c.szProjectName, "S5");
    std::memset(&c.bOSC, flags, offsetof(YSELMAR_CONFIG, bFlash) + 1 - offsetof(YSELMAR_CONFIG, bOSC));
    return c;
}

// Collects connector names by index, which is the order the build added them.
std::vector<std::string> Names(const TMainBoard& board)
{
    std::vector<std::string> names;
    for (int i = 0; i < board.GetConnectorCount(); ++i)
        names.push_back(board.GetConnector(i)->GetName());
    return names;
}

class YselmarBoard : public ::testing::Test {
protected:
    // Assertions throw only for the life of each test, and TearDown restores the default
    // afterwards.
    void SetUp() override { SetAssertionThrows(true); }
    void TearDown() override { SetAssertionThrows(false); }
};
}  // namespace

TEST_F(YselmarBoard, DefaultsAndNothing)
{
    YSELMAR_CONFIG c = Record(0);
    // Starting from all flags clear, only these eight groups are set.
    for (uint8_t* flag : {&c.bOSC, &c.bLED, &c.bSeg7, &c.bButton, &c.bSwitch, &c.bTemp, &c.bFan, &c.bFlash})
        *flag = 1;
    TMainBoard board;
    BuildYselmarBoard(&board, c);
    EXPECT_EQ(Names(board),
              (std::vector<std::string>{"KEY", "CLOCK", "FAN", "FLASH", "SEG7", "LED", "SW", "Temperature"}));
    EXPECT_EQ(board.GetFamily(), "Arria 10");
    EXPECT_EQ(board.GetDevice(), "10AX115N3F45I2SGES");
    EXPECT_EQ(board.GetSpeedGrade(), "C2");
    // Connector 3 is FLASH. Its first pin is address bit 1, so pin 25 is FLASH_A[26].
    const TConnector* flash = board.GetConnector(3);
    EXPECT_EQ(flash->GetPinCount(), 67);
    EXPECT_EQ(flash->GetPin(0)->GetName(), "FLASH_A[1]");
    EXPECT_EQ(flash->GetPin(0)->GetLocation(), "K11");
    EXPECT_EQ(flash->GetPin(25)->GetName(), "FLASH_A[26]");
    EXPECT_EQ(flash->GetPin(25)->GetLocation(), "B14");
    EXPECT_EQ(board.GetConnector(1)->GetPin(4)->GetClockFrequency(), "50.0 MHz");

    TMainBoard none;
    // A record with every flag clear builds no connectors.
    BuildYselmarBoard(&none, Record(0));
    EXPECT_EQ(none.GetConnectorCount(), 0);
}

TEST_F(YselmarBoard, EveryGroupInOrderWithOneRzq)
{
    YSELMAR_CONFIG c = Record(1);
    // Sets one nonzero Si5340 row on each chip, on top of every group flag.
    c.nSi5340ARow[2] = 1;
    c.nSi5340BRow[3] = 1;  // the output no combo shows still counts
    TMainBoard board;
    BuildYselmarBoard(&board, c);
    EXPECT_EQ(Names(board),
              (std::vector<std::string>{"KEY", "CLOCK", "DDR3A", "DDR3B", "FAN", "FLASH", "SEG7", "LED", "PCIE",
                                        "POWER Monitor", "QDRIIA", "QDRIIB", "QDRIIC", "QDRIID", "QSFPA", "QSFPB",
                                        "QSFPC", "QSFPD", "RZQ", "SI5340A", "SI5340B", "SMA", "SW", "Temperature"}));
    // Pin counts in the same order as the names above, one for each of the 24 connectors.
    const int counts[] = {5, 5, 125, 125, 3, 67, 16, 4, 21, 3, 70, 70, 70, 70, 17, 17, 17, 17, 6, 4, 4, 2, 2, 4};
    for (int i = 0; i < board.GetConnectorCount(); ++i)
        EXPECT_EQ(board.GetConnector(i)->GetPinCount(), counts[i]) << board.GetConnector(i)->GetName();
    EXPECT_EQ(board.GetConnector(2)->GetPin(120)->GetClockFrequency(), "266.667 MHz");  // DDR3A_REFCLK_p
}

TEST_F(YselmarBoard, TheBoardIdIsKeptBeforeTheCheckFails)
{
    YSELMAR_CONFIG c = Record(1);
    c.BoardId = MAINBOARD_HESPERAK;
    TMainBoard board;
    try {
        BuildYselmarBoard(&board, c);
        ADD_FAILURE() << "no consistency failure";
    } catch (const AssertionFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find("Config.BoardId == MAINBOARD_YSELMAR"), std::string::npos);
    }
    // The board keeps the record's id even though the consistency check threw.
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_HESPERAK);
}
