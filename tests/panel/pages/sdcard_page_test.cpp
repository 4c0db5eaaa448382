// The SD card page against the simulated board.
#include "panel/Board.h"
#include "panel/Buttonmanager.h"
#include "panel/Unitsdcard.h"
#include "tests/panel/pages/PagesFixture.h"

namespace {
// The CID text the page shows for the simulator's card as it stands after OpenBoard, with one
// field per line and a newline after each.
const char* const kCid =
    "-Manufacturer ID:03h\n-OEM/Application ID:5344h\n-Product Name:SU32G\n-Product Revision:80h\n"
    "-Serial No.:12345678h\n-Date Code:14Ah\n";
// The matching CSD text. The NSAC line keeps its space before the newline, which the exact
// comparison needs.
const char* const kCsd =
    "-CSD Version 2.0\n-Read Access Time:1000 us\n-Read Access Time (NSAC):0 (x100 cycle) \n"
    "-Max. Data Transfer Rate:25 Mbits/s\n-Max. Read Data Block Length:512 Byte\n-Memory Capacity:30435MB\n";

class SdCardPageTest : public OnePageTest<TFormSDCARD> {
protected:
    // Clears the info lines recorded during activation, so each case sees only what a read adds.
    void Connect()
    {
        OpenBoard();
        m_page->Activate(&m_board);
        m_info.clear();
    }
    // Clicks at 30 right of and 8 below (288, 226), a point inside the read button.
    void Read() { Click(m_page.get(), 288 + 30, 226 + 8); }
    bool ReadEnabled() const { return m_page->Buttons()->Find(SDCARD_BUTTON_READ)->IsEnabled(); }
    // The three result labels in order: CID, CSD, then file system.
    std::vector<std::string> Texts() const
    {
        return {m_page->LabelSDCARD_CID->Caption(), m_page->LabelSDCARD_CSD->Caption(),
                m_page->LabelSDCARD_FAT->Caption()};
    }
    using Info = std::pair<std::string, TColor>;
};
}  // namespace

TEST_F(SdCardPageTest, FreshPageIsEmptyWithItsButtonDisabled)
{
    EXPECT_EQ(m_page->ClientWidth(), 387);
    EXPECT_EQ(m_page->ClientHeight(), 276);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"", "", ""}));
    EXPECT_FALSE(ReadEnabled());
    EXPECT_EQ(m_page->LabelCID->Caption(), "Card Identification");
    EXPECT_EQ(m_page->LabelFAT->Caption(), "File System:");
    // Activation with a closed link must leave the read button disabled.
    m_page->Activate(&m_board);  // link closed
    EXPECT_FALSE(ReadEnabled());
}

TEST_F(SdCardPageTest, ReadsTheFat32Card)
{
    Connect();
    ASSERT_TRUE(ReadEnabled());
    Read();
    EXPECT_EQ(Texts(), (std::vector<std::string>{kCid, kCsd, "FAT32"}));
    EXPECT_EQ(m_info, (std::vector<Info>{{"Read SDCARD read successfully", COLOR_SUCCESS}}));
    EXPECT_TRUE(m_dialogs.MessageTexts().empty());
    EXPECT_TRUE(m_lost.empty());
    EXPECT_TRUE(ReadEnabled());
    EXPECT_EQ(m_sim->CommandCount(CMD_READ_SDCARD_INFO), 1u);
}

TEST_F(SdCardPageTest, FileSystemNames)
{
    Connect();
    // Types 1 and 2 name FAT16 and FAT32; 0 and any other value, such as 7, show NA.
    for (auto [type, name] : {std::pair<uint8_t, const char*>{1, "FAT16"}, {2, "FAT32"}, {0, "NA"}, {7, "NA"}}) {
        m_sim->State().sdFileSystem = type;
        Read();
        EXPECT_EQ(m_page->LabelSDCARD_FAT->Caption(), name) << int(type);
    }
}

TEST_F(SdCardPageTest, NoCardIsOnlyAWarning)
{
    Connect();
    // A missing card is only a warning. The labels stay empty, one warning box is shown, no link
    // loss is reported, and the button stays usable.
    m_sim->SetSdCard(false);
    Read();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(m_info, (std::vector<Info>{{"Failed to access SDCARD.", COLOR_FAILURE}}));
    ASSERT_EQ(m_dialogs.Log().size(), 1u);
    EXPECT_EQ(m_dialogs.Log()[0].type, mtWarning);
    EXPECT_EQ(m_dialogs.Log()[0].text,
              "Failed to access the SDCARD.\nPlease make sure a SDCARD is pluged into the Ralvesk Board.");
    EXPECT_TRUE(m_lost.empty());
    EXPECT_TRUE(ReadEnabled());
    // The page keeps working once the card is back.
    m_sim->SetSdCard(true);
    Read();
    EXPECT_EQ(m_page->LabelSDCARD_CID->Caption(), kCid);
}

TEST_F(SdCardPageTest, AWrongReplyIsALostLink)
{
    // Each round reconnects after the previous round closed the board and clears the recorded
    // reports, so every fault is judged on its own.
    for (SimFault fault : {SIM_FAULT_BAD_SUM, SIM_FAULT_BAD_LENGTH, SIM_FAULT_SILENCE}) {
        m_lost.clear();
        m_info.clear();
        m_dialogs.Clear();
        Connect();
        Read();  // a good first read fills the labels
        ASSERT_EQ(m_page->LabelSDCARD_FAT->Caption(), "FAT32");
        // The fault targets the SD card info reply. The second read must then clear the labels and
        // show an error box rather than the missing-card warning.
        m_sim->InjectFault(fault, 1, CMD_READ_SDCARD_INFO);
        Read();
        EXPECT_EQ(Texts(), (std::vector<std::string>{"", "", ""})) << fault;
        EXPECT_EQ(m_info.back(), (Info{"Failed to access SDCARD.", COLOR_FAILURE})) << fault;
        ASSERT_EQ(m_dialogs.Log().size(), 1u) << fault;
        EXPECT_EQ(m_dialogs.Log()[0].type, mtError);
        EXPECT_EQ(m_dialogs.Log()[0].text, "Failed to access SDCARD.");
        EXPECT_EQ(m_lost, std::vector<TObject*>{m_page.get()}) << fault;
        m_page->Deactivate();
        m_board.Close();
    }
}

TEST_F(SdCardPageTest, AfterTheLinkClosedAReadReportsItAgain)
{
    Connect();
    // The board is closed without Deactivate, so the read meets a closed link. It still reports a
    // lost link and shows the error, and the button stays enabled for another try.
    m_board.Close();
    Read();
    EXPECT_EQ(m_lost.size(), 1u);
    EXPECT_EQ(m_dialogs.MessageTexts(), std::vector<std::string>{"Failed to access SDCARD."});
    EXPECT_TRUE(ReadEnabled());
}
