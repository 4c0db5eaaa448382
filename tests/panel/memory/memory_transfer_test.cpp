// Files into the SDRAM and ranges of it into files: formats, steps, Abort,
// failures and the saved file's safety.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "panel/Buttonmanager.h"
#include "panel/Unitprogress.h"
#include "platform/base/Format.h"
#include "platform/base/System.h"
#include "platform/qt/Canvas.h"
#include "tests/panel/memory/MemoryFixture.h"

namespace {
std::string Bytes(const uint8_t* p, size_t n) { return std::string(reinterpret_cast<const char*>(p), n); }

std::string HexOf(const std::string& bytes)
{
    std::string text(2 * bytes.size(), '?');
    HexEncode(text.data(), reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return text;
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

size_t FilesIn(const std::string& dir)
{
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir))
        ++n;
    return n;
}
}  // namespace

TEST(MemoryHex, EncodeAndDecode)
{
    const uint8_t bytes[] = {0x00, 0x9A, 0xFF, 0x5c};
    char text[8];
    HexEncode(text, bytes, 4);
    EXPECT_EQ("009AFF5C", std::string(text, 8));
    uint8_t back[4] = {};
    EXPECT_TRUE(HexDecode(back, "009aFf5C", 4));
    EXPECT_EQ(0, std::memcmp(bytes, back, 4));
    for (const char* bad : {"0G", "1 ", "\n0", "x0", "0\0"})
        EXPECT_FALSE(HexDecode(back, bad, 1)) << bad;
}

TEST_F(MemoryPageTest, HexTextInPlace)
{
    char buffer[] = "0aB1fF";
    auto* bytes = reinterpret_cast<uint8_t*>(buffer);
    ASSERT_TRUE(m_page->ParseHexText(bytes, buffer, 6));
    EXPECT_EQ(0x0A, bytes[0]);
    EXPECT_EQ(0xB1, bytes[1]);
    EXPECT_EQ(0xFF, bytes[2]);
    EXPECT_TRUE(Boxes().empty());
    char bad[] = "00 1";
    EXPECT_FALSE(m_page->ParseHexText(reinterpret_cast<uint8_t*>(bad), bad, 4));
    EXPECT_EQ((std::vector<std::pair<TMsgDlgType, std::string>>{{mtWarning, "invalid hex file."}}), Boxes());
}

TEST_F(MemoryPageTest, SmallRangeSavesInOneByteSteps)
{
    FillSdram(3);
    // 10h words from word 100h: 32 bytes from byte 200h, one byte a step.
    SetReadFields("100", "10");
    uint64_t reads = Count(CMD_MEMORY_READ), pings = Count(CMD_PING);
    ASSERT_TRUE(SaveFile(Path("range.bin")));
    EXPECT_EQ(32u, Count(CMD_MEMORY_READ) - reads);
    EXPECT_EQ(1u, Count(CMD_PING) - pings);
    EXPECT_TRUE(Bytes(m_sim->Sdram() + 0x200, 32) == ReadFileText(Path("range.bin")));
    EXPECT_EQ("Load SDRAM Content to a File Success. (#sec)", Timeless(m_info));
    EXPECT_EQ(COLOR_SUCCESS, m_infoColor);

    // The same range as text: 2 upper-case digits per byte, nothing else.
    ASSERT_TRUE(SaveFile(Path("range.HeX")));
    std::string text = ReadFileText(Path("range.HeX"));
    EXPECT_EQ(64u, text.size());
    EXPECT_EQ(HexOf(Bytes(m_sim->Sdram() + 0x200, 32)), text);
    EXPECT_TRUE(Boxes().empty());

    // Both dialogs: "bin" and the two filters.
    for (const auto& shown : m_dialogs.Log()) {
        EXPECT_EQ("bin", shown.file.defaultExt);
        EXPECT_EQ("All files (*.*)|*.*|Hex files (*.HEX)|*.hex", shown.file.filter);
    }
}

TEST_F(MemoryPageTest, WholeMemoryRawRoundTrip)
{
    FillSdram(11);
    std::string image = Bytes(m_sim->Sdram(), SIM_SDRAM_SIZE);
    SetReadFields("", "", true);
    uint64_t reads = Count(CMD_MEMORY_READ);
    // Twenty steps of 3355443 bytes and one of 4: every step a read of up
    // to 103 commands; the bar reaches 100.
    ASSERT_TRUE(SaveFile(Path("all.bin")));
    EXPECT_EQ(20u * 103 + 1, Count(CMD_MEMORY_READ) - reads);
    EXPECT_TRUE(image == ReadFileText(Path("all.bin")));

    std::memset(m_sim->Sdram(), 0, SIM_SDRAM_SIZE);
    SetWriteFields("0", "", true);
    uint64_t writes = Count(CMD_MEMORY_WRITE), pings = Count(CMD_PING);
    ASSERT_TRUE(WriteFile(Path("all.bin")));
    // Steps of 32743 bytes, each after a keep-alive, and one before them.
    EXPECT_EQ(2050u, Count(CMD_MEMORY_WRITE) - writes);
    EXPECT_EQ(2051u, Count(CMD_PING) - pings);
    EXPECT_TRUE(image == Bytes(m_sim->Sdram(), SIM_SDRAM_SIZE));
    EXPECT_EQ("2000000", m_page->EditMemWriteLen->Text());
    EXPECT_EQ("Write a File to SDRAM Success.[#sec]", Timeless(m_info));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MemoryPageTest, WholeMemoryHexRoundTrip)
{
    FillSdram(5);
    std::string image = Bytes(m_sim->Sdram(), SIM_SDRAM_SIZE);
    SetReadFields("", "", true);
    ASSERT_TRUE(SaveFile(Path("all.hex")));
    EXPECT_EQ(2ull * SIM_SDRAM_SIZE, std::filesystem::file_size(Path("all.hex")));

    std::memset(m_sim->Sdram(), 0, SIM_SDRAM_SIZE);
    SetWriteFields("0", "", true);
    ASSERT_TRUE(WriteFile(Path("all.hex")));
    EXPECT_TRUE(image == Bytes(m_sim->Sdram(), SIM_SDRAM_SIZE));
    EXPECT_EQ("2000000", m_page->EditMemWriteLen->Text());
    EXPECT_TRUE(HexOf(image.substr(0, 4096)) == ReadFileText(Path("all.hex")).substr(0, 8192));
}

TEST_F(MemoryPageTest, TimeOnTheInfoLine)
{
    // The clock jumps by a minute while the transfer runs (and moves a
    // millisecond at every reading).
    SetReadFields("0", "100");
    DuringTransfer([this] { m_now += 60000; });
    ASSERT_TRUE(SaveFile(Path("t.bin")));
    EXPECT_EQ("Load SDRAM Content to a File Success. (#sec)", Timeless(m_info));
    EXPECT_GE(Seconds(m_info), 60.0);
    EXPECT_LT(Seconds(m_info), 61.0);

    WriteFileText(Path("t.bin"), "abcd");
    SetWriteFields("0", "", true);
    DuringTransfer([this] { m_now += 90000; });
    ASSERT_TRUE(WriteFile(Path("t.bin")));
    EXPECT_EQ("Write a File to SDRAM Success.[#sec]", Timeless(m_info));
    EXPECT_GE(Seconds(m_info), 90.0);
    EXPECT_LT(Seconds(m_info), 91.0);
}

TEST_F(MemoryPageTest, FileLengthTakesTheFile)
{
    // Three digits: the last byte gets a low digit 0; one word written.
    std::memset(m_sim->Sdram() + 0x20, 0x77, 4);
    WriteFileText(Path("abc.hex"), "ABC");
    SetWriteFields("10", "", true);
    ASSERT_TRUE(WriteFile(Path("abc.hex")));
    EXPECT_EQ(0xAB, m_sim->Sdram()[0x20]);
    EXPECT_EQ(0xC0, m_sim->Sdram()[0x21]);
    EXPECT_EQ(0x77, m_sim->Sdram()[0x22]);
    EXPECT_EQ("1", m_page->EditMemWriteLen->Text());

    // Five raw bytes are three words.
    WriteFileText(Path("five.bin"), "12345");
    ASSERT_TRUE(WriteFile(Path("five.bin")));
    EXPECT_EQ("12345", Bytes(m_sim->Sdram() + 0x20, 5));
    EXPECT_EQ("3", m_page->EditMemWriteLen->Text());

    // An empty file: only the opening keep-alive, Success, length 0.
    WriteFileText(Path("empty.bin"), "");
    uint64_t pings = Count(CMD_PING), writes = Count(CMD_MEMORY_WRITE);
    ASSERT_TRUE(WriteFile(Path("empty.bin")));
    EXPECT_EQ(1u, Count(CMD_PING) - pings);
    EXPECT_EQ(writes, Count(CMD_MEMORY_WRITE));
    EXPECT_EQ("0", m_page->EditMemWriteLen->Text());
    EXPECT_EQ("Write a File to SDRAM Success.[#sec]", Timeless(m_info));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MemoryPageTest, GivenLengthTakesThatMuchOfTheFile)
{
    // 8 words: 16 raw bytes or 32 digits; what follows in the file is not read.
    WriteFileText(Path("long.bin"), "0123456789abcdefTAIL");
    WriteFileText(Path("long.hex"), "00112233445566778899AABBCCDDEEFF\r\n");
    SetWriteFields("0", "8", false);
    ASSERT_TRUE(WriteFile(Path("long.bin")));
    EXPECT_EQ("0123456789abcdef", Bytes(m_sim->Sdram(), 16));
    EXPECT_EQ("8", m_page->EditMemWriteLen->Text());
    SetWriteFields("100", "8", false);
    ASSERT_TRUE(WriteFile(Path("long.hex")));
    EXPECT_EQ(0x00, m_sim->Sdram()[0x200]);
    EXPECT_EQ(0x11, m_sim->Sdram()[0x201]);
    EXPECT_EQ(0xFF, m_sim->Sdram()[0x20F]);
    EXPECT_TRUE(Boxes().empty());
}

// The messages of a file that cannot be written into the memory.
TEST_F(MemoryPageTest, BadFilesGiveTheirMessages)
{
    struct Case {
        const char* name;
        const char* content;
        bool fileLength;
        std::vector<std::pair<TMsgDlgType, std::string>> boxes;  // %s: the path
    };
    const std::string fail = "Write a File to SDRAM Fail.[#sec]";
    const Case cases[] = {
        {"short.bin", "0123456789abcde", false, {{mtWarning, "File(%s) size is less than the specified length."}}},
        {"short.hex", "0011223344556677", false, {{mtWarning, "File(%s) size is less than the specified length."}}},
        {"bad.hex", "00112G", true, {{mtWarning, "invalid hex file."}, {mtError, fail}}},
        {"line.hex", "0011\n", true, {{mtWarning, "invalid hex file."}, {mtError, fail}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_dialogs.Clear();
        WriteFileText(Path(c.name), c.content);
        SetWriteFields("0", "8", c.fileLength);
        uint64_t exchanges = m_sim->Exchanges();
        EXPECT_FALSE(WriteFile(Path(c.name)));
        auto boxes = c.boxes;
        for (auto& box : boxes)
            box.second = Format(box.second.c_str(), Path(c.name).c_str());
        EXPECT_EQ(boxes, Boxes());
        EXPECT_EQ(fail, Timeless(m_info));
        EXPECT_EQ(COLOR_FAILURE, m_infoColor);
        EXPECT_EQ(exchanges, m_sim->Exchanges());
    }
    EXPECT_EQ("8", m_page->EditMemWriteLen->Text());
}

TEST_F(MemoryPageTest, ShortReadAndMissingFile)
{
    // A folder reports a size but gives no bytes.
    std::string folder = Path("folder.bin");
    std::filesystem::create_directory(folder);
    WriteFileText(folder + "/inside", "x");
    ASSERT_GT(std::filesystem::directory_entry(folder).is_directory(), 0);
    struct stat info = {};
    ASSERT_EQ(0, ::stat(folder.c_str(), &info));
    ASSERT_GT(info.st_size, 0);
    SetWriteFields("0", "", true);
    EXPECT_FALSE(WriteFile(folder));
    using Boxes_t = std::vector<std::pair<TMsgDlgType, std::string>>;
    EXPECT_EQ((Boxes_t{{mtWarning, "Read file(" + folder + ") error."}}), Boxes());

    m_dialogs.Clear();
    EXPECT_FALSE(WriteFile(Path("missing.bin")));
    EXPECT_EQ((Boxes_t{{mtError, "Write a File to SDRAM Fail.[#sec]"}}), Boxes());
    EXPECT_EQ(0, m_linkLost);
}

TEST_F(MemoryPageTest, FileBeyondTheEndOfMemoryIsClamped)
{
    // A sparse file of 4 GB and 16 bytes: the words up to the end of memory
    // (10h words above 1FFFFF0) are written, never a wrapped size.
    std::string path = Path("huge.bin");
    {
        std::ofstream out(path, std::ios::binary);
        out << "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    }
    std::filesystem::resize_file(path, 0x100000010ull);
    SetWriteFields("1FFFFF0", "", true);
    ASSERT_TRUE(WriteFile(path));
    EXPECT_EQ("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", Bytes(m_sim->Sdram() + SIM_SDRAM_SIZE - 32, 32));
    EXPECT_EQ("10", m_page->EditMemWriteLen->Text());

    // The same as text: 64 digits are taken.
    std::string hex = Path("huge.hex");
    {
        std::ofstream out(hex, std::ios::binary);
        out << HexOf("abcdefghijklmnopqrstuvwxyz6789AB");
    }
    std::filesystem::resize_file(hex, 0x200000011ull);
    ASSERT_TRUE(WriteFile(hex));
    EXPECT_EQ("abcdefghijklmnopqrstuvwxyz6789AB", Bytes(m_sim->Sdram() + SIM_SDRAM_SIZE - 32, 32));
}

TEST_F(MemoryPageTest, CancelledDialogsAreAborts)
{
    SetReadFields("0", "10");
    EXPECT_FALSE(SaveFile(""));
    EXPECT_EQ("Load SDRAM Content to a File Aborted.", m_info);
    EXPECT_EQ(COLOR_FAILURE, m_infoColor);
    SetWriteFields("0", "10", false);
    EXPECT_FALSE(WriteFile(""));
    EXPECT_EQ("Write a File to SDRAM Aborted.", m_info);
    EXPECT_EQ(2u, m_dialogs.Log().size());  // the two file dialogs, no box
}

TEST_F(MemoryPageTest, AbortDuringASaveLeavesNoFile)
{
    WriteFileText(Path("old.bin"), "old contents");
    size_t files = FilesIn(m_dir);
    SetReadFields("", "", true);
    uint64_t reads = Count(CMD_MEMORY_READ);
    PressAbort();
    EXPECT_FALSE(SaveFile(Path("new.bin")));
    EXPECT_EQ(103u, Count(CMD_MEMORY_READ) - reads);  // the step under way ends
    PressAbort();
    EXPECT_FALSE(SaveFile(Path("old.bin")));
    EXPECT_FALSE(Exists(Path("new.bin")));
    EXPECT_EQ("old contents", ReadFileText(Path("old.bin")));
    EXPECT_EQ(files, FilesIn(m_dir));
    EXPECT_EQ("Load SDRAM Content to a File Aborted.", m_info);
    EXPECT_TRUE(Boxes().empty());
    // The page is as before: no dialog, buttons back, default cursor.
    EXPECT_EQ(nullptr, m_page->Progress());
    EXPECT_TRUE(m_page->Buttons()->Find(MEM_BUTTON_MEMORY_TO_FILE)->IsEnabled());
    EXPECT_FALSE(m_page->Buttons()->Find(MEM_BUTTON_ERASE)->IsEnabled());
    EXPECT_EQ(crDefault, ScreenCursor());
    EXPECT_EQ(0, m_linkLost);
}

TEST_F(MemoryPageTest, AbortDuringAWriteKeepsTheStepsDone)
{
    std::string data(100000, 'w');
    WriteFileText(Path("w.bin"), data);
    SetWriteFields("0", "", true);
    PressAbort();
    EXPECT_FALSE(WriteFile(Path("w.bin")));
    // Steps of a twentieth: the first 5000 bytes are written.
    EXPECT_TRUE(std::string(5000, 'w') == Bytes(m_sim->Sdram(), 5000));
    EXPECT_NE('w', m_sim->Sdram()[5000]);
    EXPECT_EQ("Write a File to SDRAM Aborted.", m_info);
    EXPECT_EQ("", m_page->EditMemWriteLen->Text());  // untouched
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(0, m_linkLost);
}

TEST_F(MemoryPageTest, LinkLostDuringAWrite)
{
    m_step = 20;  // time-outs pass
    WriteFileText(Path("w.bin"), std::string(200000, 'w'));  // steps of 10000 bytes
    SetWriteFields("0", "", true);
    // Opening keep-alive and two steps (keep-alive and write each) get through.
    m_sim->LoseLinkAfter(5);
    m_page->CheckBoxMemWriteFileLen->SetChecked(true);
    m_dialogs.AnswerFile(Path("w.bin"));
    m_page->ButtonMemWrite2FMemClick(m_page.get());
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(mtError, Boxes()[0].first);
    EXPECT_EQ(0u, Boxes()[0].second.find("Write a File to SDRAM Fail.["));
    EXPECT_EQ(Boxes()[0].second, Timeless(m_info));
    EXPECT_EQ(1, m_linkLost);
    EXPECT_TRUE(std::string(20000, 'w') == Bytes(m_sim->Sdram(), 20000));
    EXPECT_NE('w', m_sim->Sdram()[20000]);
}

TEST_F(MemoryPageTest, FailedOpeningKeepAliveIsNoLinkLoss)
{
    WriteFileText(Path("w.bin"), "data");
    m_sim->InjectFault(SIM_FAULT_STATUS, 1, CMD_PING);
    SetWriteFields("0", "", true);
    m_dialogs.AnswerFile(Path("w.bin"));
    m_page->ButtonMemWrite2FMemClick(m_page.get());
    EXPECT_EQ("Write a File to SDRAM Fail.[#sec]", Timeless(m_info));
    EXPECT_EQ(0, m_linkLost);
    EXPECT_EQ(0u, Count(CMD_MEMORY_WRITE));
}

TEST_F(MemoryPageTest, FailedReadKeepsTheOldFileAndNoLinkLoss)
{
    WriteFileText(Path("old.bin"), "old contents");
    m_sim->InjectFault(SIM_FAULT_STATUS, 1, CMD_MEMORY_READ);
    SetReadFields("0", "100");
    m_dialogs.AnswerFile(Path("old.bin"));
    m_page->ButtonMemRead2FileClick(m_page.get());
    EXPECT_EQ((std::vector<std::pair<TMsgDlgType, std::string>>{
                  {mtError, "Load SDRAM Content to a File Fail. (#sec)"}}),
              Boxes());
    EXPECT_EQ("old contents", ReadFileText(Path("old.bin")));
    EXPECT_EQ(0, m_linkLost);
}

TEST_F(MemoryPageTest, FailedSaveKeepsTheOldFile)
{
    FillSdram(1);
    WriteFileText(Path("old.hex"), "old contents");
    ::chmod(Path("old.hex").c_str(), 0640);
    SetReadFields("0", "100000");  // 2 MB of text

    // A file may grow to 1 MB only: the write falls short.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit saved = {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 1 << 20;
    ::setrlimit(RLIMIT_FSIZE, &small);
    bool ok = SaveFile(Path("old.hex"));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, SIG_DFL);

    EXPECT_FALSE(ok);
    EXPECT_EQ((std::vector<std::pair<TMsgDlgType, std::string>>{
                  {mtWarning, "Write file(" + Path("old.hex") + ") error."},
                  {mtError, "Load SDRAM Content to a File Fail. (#sec)"}}),
              Boxes());
    EXPECT_EQ("old contents", ReadFileText(Path("old.hex")));
    size_t files = FilesIn(m_dir);

    // A whole save replaces it and keeps its permissions; no file is left over.
    ASSERT_TRUE(SaveFile(Path("old.hex")));
    EXPECT_TRUE(HexOf(Bytes(m_sim->Sdram(), 0x200000)) == ReadFileText(Path("old.hex")));
    struct stat info = {};
    ::stat(Path("old.hex").c_str(), &info);
    EXPECT_EQ(0640u, info.st_mode & 0777);
    EXPECT_EQ(files, FilesIn(m_dir));
}

// A name of 255 characters, the longest a folder takes: the temporary file
// cannot be that name with a suffix.
TEST_F(MemoryPageTest, SaveToTheLongestFileName)
{
    FillSdram(9);
    SetReadFields("80", "10");  // 32 bytes from byte 100h
    for (const char* extension : {".bin", ".hex"}) {
        SCOPED_TRACE(extension);
        std::string name = std::string(255 - 4, 'n') + extension;
        ASSERT_EQ(255u, name.size());
        size_t files = FilesIn(m_dir);
        ASSERT_TRUE(SaveFile(Path(name)));
        std::string bytes = Bytes(m_sim->Sdram() + 0x100, 32);
        EXPECT_EQ(std::string(extension) == ".hex" ? HexOf(bytes) : bytes, ReadFileText(Path(name)));
        EXPECT_EQ(files + 1, FilesIn(m_dir));  // the file itself, nothing else
        EXPECT_EQ("Load SDRAM Content to a File Success. (#sec)", Timeless(m_info));
        EXPECT_TRUE(Boxes().empty());

        // Saved again over itself: still that one file.
        ASSERT_TRUE(SaveFile(Path(name)));
        EXPECT_EQ(files + 1, FilesIn(m_dir));
    }
}

TEST_F(MemoryPageTest, SaveWhereNoFileCanBeCreated)
{
    // The folder named is a plain file.
    WriteFileText(Path("plain"), "x");
    SetReadFields("0", "10");
    EXPECT_FALSE(SaveFile(Path("plain/out.bin")));
    EXPECT_EQ((std::vector<std::pair<TMsgDlgType, std::string>>{
                  {mtError, "Load SDRAM Content to a File Fail. (#sec)"}}),
              Boxes());
    // A folder where the file should be stays a folder.
    m_dialogs.Clear();
    std::filesystem::create_directory(Path("dir.bin"));
    EXPECT_FALSE(SaveFile(Path("dir.bin")));
    EXPECT_TRUE(std::filesystem::is_directory(Path("dir.bin")));
    EXPECT_EQ(1u, Boxes().size());
}

// Paint events of the transfer's progress dialog, with the status text it
// showed at each.
class ProgressPaints : public QObject {
public:
    explicit ProgressPaints(TFormMemory* page) : m_page(page)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~ProgressPaints() override { QCoreApplication::instance()->removeEventFilter(this); }
    std::vector<std::string> statusTexts;  // what the status label showed when it painted
    int dialogPaints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        TFormProgress* progress = m_page->Progress();
        if (event->type() == QEvent::Paint && progress) {
            if (watched == progress->Widget())
                ++dialogPaints;
            else if (watched == progress->LabelStatus->Widget())
                statusTexts.push_back(progress->LabelStatus->Caption());
        }
        return false;
    }

private:
    TFormMemory* m_page;
};

// A step blocks the GUI thread (3.3 MB a step with a real cable): the
// progress dialog is on screen and painted, its status text drawn, before
// the transfer's first exchange and before its first SDRAM step.
TEST_F(MemoryPageTest, ProgressDialogIsPaintedBeforeTheFirstStep)
{
    struct Seen {
        bool taken = false, visible = false, exposed = false;
        int dialogPaints = 0;
        std::vector<std::string> statusTexts;
    };
    ProgressPaints paints(m_page.get());
    Seen atKeepAlive, atFirstRead;
    uint64_t pings = Count(CMD_PING), reads = Count(CMD_MEMORY_READ);
    // The exchanges read the clock while they wait for their reply: the
    // state then is what the screen shows during the step.
    auto take = [&](Seen& seen) {
        TFormProgress* progress = m_page->Progress();
        seen.taken = true;
        seen.visible = progress && progress->Widget()->isVisible();
        QWindow* window = progress ? progress->Widget()->windowHandle() : nullptr;
        seen.exposed = window && window->isExposed();
        seen.dialogPaints = paints.dialogPaints;
        seen.statusTexts = paints.statusTexts;
    };
    SetTickSource([&] {
        if (!atKeepAlive.taken && Count(CMD_PING) > pings)
            take(atKeepAlive);
        if (!atFirstRead.taken && Count(CMD_MEMORY_READ) > reads)
            take(atFirstRead);
        return m_now += m_step;
    });
    SetReadFields("0", "100");
    ASSERT_TRUE(SaveFile(Path("p.bin")));
    for (const Seen* seen : {&atKeepAlive, &atFirstRead}) {
        SCOPED_TRACE(seen == &atKeepAlive ? "at the keep-alive" : "at the first read");
        ASSERT_TRUE(seen->taken);
        EXPECT_TRUE(seen->visible);
        EXPECT_TRUE(seen->exposed);
        EXPECT_GE(seen->dialogPaints, 1);
        EXPECT_EQ("Process...", seen->statusTexts.empty() ? "(never painted)" : seen->statusTexts.back());
    }
}
