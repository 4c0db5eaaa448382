// The simulated board: its bounds checks, its faults and its design file.
#include <cctype>
#include <vector>

#include "panel/Download.h"
#include "panel/sim/SimDesign.h"
#include "panel/sim/SofFile.h"
#include "platform/base/Paths.h"
#include "platform/base/System.h"
#include "tests/panel/LinkFixture.h"

namespace {
// A raw exchange: the reply payload (status first), or empty without reply.
std::vector<uint8_t> Exchange(TBoard& board, uint8_t command, std::vector<uint8_t> payload, uint32_t replyLen)
{
    // The reply buffer is sized up front and Transact fills it, so a caller gets exactly replyLen
    // bytes, or an empty vector when Transact fails.
    std::vector<uint8_t> reply(replyLen);
    if (!board.Transact(command, reply.data(), 3000, static_cast<uint32_t>(payload.size()), payload.data(), replyLen))
        return {};
    return reply;
}

std::vector<uint8_t> ReadRequest(uint8_t type, uint32_t address, uint32_t count)
{
    // Nine bytes: the memory type, then the address and the count as 32-bit fields written by
    // PutU32 at offsets 1 and 5.
    std::vector<uint8_t> p(9);
    p[0] = type;
    PutU32(&p[1], address);
    PutU32(&p[5], count);
    return p;
}

std::vector<uint8_t> Frame(uint8_t command, std::vector<uint8_t> payload)
{
    // The header is the start byte, the command and the payload length, low byte first; for an
    // empty payload it is {PKT_SOP, command, 0, 0}.
    std::vector<uint8_t> f = {PKT_SOP, command, static_cast<uint8_t>(payload.size()),
                              static_cast<uint8_t>(payload.size() >> 8)};
    f.insert(f.end(), payload.begin(), payload.end());
    // The sum covers everything after the start byte: command, both length bytes and payload,
    // which is f.size() - 1 bytes before the sum is appended. An empty payload gives a 6-byte
    // frame with its sum at index 4.
    f.push_back(PacketSum(&f[1], static_cast<uint32_t>(f.size() - 1)));
    f.push_back(PKT_EOP);
    return f;
}
}  // namespace

TEST_F(LinkTest, SdramBoundsAreChecked)
{
    OpenBoard();
    uint8_t two[2] = {1, 2};
    // Each case is tried as a two-byte write, then a two-byte read, and both must give the same
    // result. SIM_SDRAM_SIZE - 1 fails because its second byte lies past the end. 0xFFFFFFFF plus
    // 2 wraps to 1 in 32 bits, so that case catches an end check done with an overflowing sum.
    struct Case { uint8_t type; uint32_t address; bool ok; } writes[] = {
        {MEM_SDRAM, 0, true},
        {MEM_SDRAM, SIM_SDRAM_SIZE - 2, true},   // the last two bytes
        {MEM_SDRAM, SIM_SDRAM_SIZE - 1, false},  // one past the end
        {MEM_SDRAM, 0xFFFFFFFF, false},          // would wrap around
        {4, 0, false},                           // no such memory
    };
    for (const Case& c : writes) {
        EXPECT_EQ(m_board.MemoryWrite(c.type, c.address, two, 2), c.ok) << c.address;
        uint8_t back[2] = {};
        EXPECT_EQ(m_board.MemoryRead(c.type, c.address, back, 2), c.ok) << c.address;
    }
    // Counts the design refuses: none, or more than one reply can carry.
    auto zero = Exchange(m_board, CMD_MEMORY_READ, ReadRequest(MEM_SDRAM, 0, 0), 1);
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_NE(zero[0], 0);
    auto huge = Exchange(m_board, CMD_MEMORY_READ, ReadRequest(MEM_SDRAM, 0, 40000), 1);
    ASSERT_EQ(huge.size(), 1u);
    EXPECT_NE(huge[0], 0);
    // A write payload of the type plus a four-byte address, with no data bytes after it.
    auto noData = Exchange(m_board, CMD_MEMORY_WRITE, {MEM_SDRAM, 0, 0, 0, 0}, 1);
    ASSERT_EQ(noData.size(), 1u);
    EXPECT_NE(noData[0], 0);
}

TEST_F(LinkTest, MalformedRequestsGetANonZeroStatus)
{
    OpenBoard();
    // Each payload must be answered with a failing status rather than silence, so every case still
    // expects a one-byte reply.
    struct Case { const char* what; uint8_t command; std::vector<uint8_t> payload; } cases[] = {
        {"short LED mask", CMD_SET_LED, {1, 2, 3}},
        {"short 7-segment", CMD_SET_SEG7, {1, 2, 3, 4}},
        {"unknown command", 99, {}},
        {"unknown VGA operation", CMD_VGA_CONTROL, {6, 0, 0}},
        {"VGA pattern out of range", CMD_VGA_CONTROL, {4, 2, 9}},
        {"short memory read", CMD_MEMORY_READ, {MEM_SDRAM, 0, 0}},
    };
    for (const Case& c : cases) {
        auto reply = Exchange(m_board, c.command, c.payload, 1);
        ASSERT_EQ(reply.size(), 1u) << c.what;
        EXPECT_NE(reply[0], 0) << c.what;
    }
    bool ok = false;
    // VgaControl returns whether the exchange itself worked and puts the board's status in ok.
    // Pattern 8 is taken here where 9 above was refused, and the simulator records it.
    EXPECT_TRUE(m_board.VgaControl(ok, 4, 2, 8));
    EXPECT_TRUE(ok);
    EXPECT_EQ(m_sim->VgaPattern(), 8u);
    // With no VGA present the exchange still succeeds but the board reports failure, so the call
    // returns true and ok turns false.
    m_sim->SetVgaPresent(false);
    EXPECT_TRUE(m_board.VgaControl(ok, 5, 1, 0));
    EXPECT_FALSE(ok);
}

TEST_F(LinkTest, DesignSkipsNoiseAndDropsFramesWithABadSum)
{
    // A link driven directly on the state file, bypassing m_board, so raw bytes can be fed in.
    TSimLink link(m_dir + "/board.state");
    std::vector<uint8_t> bytes = {0x00, 0x13, 0x55};  // noise before a frame
    std::vector<uint8_t> bad = Frame(CMD_PING, {});
    // Index 4 of an empty-payload frame is its sum byte, so flipping one bit makes the frame fail
    // its check while keeping its shape.
    bad[4] ^= 1;
    std::vector<uint8_t> good = Frame(CMD_PING, {});
    bytes.insert(bytes.end(), bad.begin(), bad.end());
    bytes.insert(bytes.end(), good.begin(), good.end());
    // The withheld last byte is the good frame's end byte, so no complete valid frame has arrived
    // yet and nothing may be answered.
    ASSERT_TRUE(link.Write(bytes.data(), static_cast<uint32_t>(bytes.size() - 1)));  // one byte still to come
    uint8_t reply[32];
    EXPECT_EQ(link.Read(reply, sizeof reply), 0u);
    ASSERT_TRUE(link.Write(&bytes.back(), 1));
    // Seven bytes is one frame carrying a single payload byte: four header bytes, the payload, the
    // sum and the end byte. The noise never becomes a frame, and the bad frame gets no reply.
    ASSERT_EQ(link.Read(reply, sizeof reply), 7u);  // only the good frame is answered
    std::vector<uint8_t> expected = {0xAA, 0x01, 0x01, 0x00, 0x00, 0x02, 0x55};
    EXPECT_EQ(std::vector<uint8_t>(reply, reply + 7), expected);
    // Both framed requests are logged, the bad-sum one marked invalid; the leading noise bytes do
    // not appear as a frame.
    auto frames = m_sim->Frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_FALSE(frames[0].valid);
    EXPECT_TRUE(frames[1].valid);
    // Reads hand out what is waiting, in pieces as asked.
    ASSERT_TRUE(link.Write(good.data(), static_cast<uint32_t>(good.size())));
    // The seven-byte reply comes out as 3 bytes and then the remaining 4, though 32 are asked for
    // the second time.
    EXPECT_EQ(link.Read(reply, 3), 3u);
    EXPECT_EQ(link.Read(reply, 32), 4u);
}

TEST_F(LinkTest, FaultsCountDownAndFollowTheirCommand)
{
    OpenBoard();
    // The fault is armed for two SET_LED commands; other commands pass it by without using up its
    // count.
    m_sim->InjectFault(SIM_FAULT_STATUS, 2, CMD_SET_LED);
    EXPECT_TRUE(m_board.Ping());  // another command: untouched
    EXPECT_FALSE(m_board.SetLeds(1));
    EXPECT_FALSE(m_board.SetLeds(1));
    EXPECT_TRUE(m_board.SetLeds(1));
    // Once the count reaches zero the fault clears itself back to SIM_FAULT_NONE.
    EXPECT_EQ(m_sim->State().faultKind, SIM_FAULT_NONE);
}

TEST_F(LinkTest, UnconfiguredDesignIsSilentUntilDownloaded)
{
    m_sim->Unconfigure();
    OpenBoard();
    UseSteppingClock(100);
    std::string name;
    // An unconfigured design gives no answer, so the query fails.
    EXPECT_FALSE(m_board.QueryBoardName(name));
    {
        // The TDownload is scoped so that it is destroyed before the board is used again.
        TDownload download;
        ASSERT_TRUE(download.IsLoaded());
        EXPECT_TRUE(download.JtagDownload(ProgramFolder() + "Tapdeck.sof", 20000, false, 0, 0, false, true));
    }
    // As the connect sequence does: nothing asked of the old design can come.
    m_board.DesignRestarted();
    EXPECT_TRUE(m_board.QueryBoardName(name));
    EXPECT_EQ(name, "RALVESK");
    // Exactly one download was counted: the one made in the block above.
    EXPECT_EQ(m_sim->State().downloads, 1u);
}

TEST_F(LinkTest, DownloadChecksTheDesignFile)
{
    m_sim->Unconfigure();
    std::string sof = m_dir + "/other.sof";
    TDownload download;
    ASSERT_TRUE(download.IsLoaded());

    std::string text = MakeSofText("OTHER");
    struct Case { const char* what; std::string content; bool ok; } cases[] = {
        {"changed after the check", std::string(text).replace(text.find("Tapdeck"), 1, "t"), false},
        {"no header", "board RALVESK\n", false},
        {"empty", "", false},
        {"too long a name", MakeSofText(std::string(32, 'N')), false},
        {"another board name", text, true},
    };
    for (const Case& c : cases) {
        WriteFileText(sof, c.content);
        EXPECT_EQ(download.JtagDownload(sof, 20000, false, 0, 0, false, true), c.ok) << c.what;
    }
    // A missing file fails, and the design loaded by the last case stays in place, which is why
    // the board still answers OTHER below.
    EXPECT_FALSE(download.JtagDownload(m_dir + "/missing.sof", 20000, false, 0, 0, false, true));
    OpenBoard();
    std::string name;
    EXPECT_TRUE(m_board.QueryBoardName(name));
    EXPECT_EQ(name, "OTHER");

    // Without the cable, even the shipped and valid design file is refused.
    m_sim->SetCable(false);
    EXPECT_FALSE(download.JtagDownload(ProgramFolder() + "Tapdeck.sof", 20000, false, 0, 0, false, true));
    // The design file shipped beside the program is a valid one.
    std::string shipped;
    EXPECT_TRUE(ParseSofText(ReadFileText(ProgramFolder() + "Tapdeck.sof"), &shipped));
    EXPECT_EQ(shipped, "RALVESK");
}

TEST(SofFile, OnlyTheDocumentedFormatIsAccepted)
{
    // Lines before the check line; each case is closed by its correct check
    // line unless it brings its own ending.
    const std::string magic = "NORVALE SOF 1\n", board = "board RALVESK\n", design = "design Tapdeck control\n";
    // Each case gives only the lines before the check line; name is null where the parser must
    // reject the text.
    struct Case { const char* what; std::string body; const char* name; } cases[] = {
        {"the shipped layout", magic + board + design, "RALVESK"},
        {"31 characters with spaces", magic + "board " + std::string(15, 'A') + " " + std::string(15, 'B') + "\n" + design,
         "AAAAAAAAAAAAAAA BBBBBBBBBBBBBBB"},
        {"empty design text", magic + board + "design \n", "RALVESK"},
        {"no design line", magic + board, nullptr},
        {"two board lines", magic + board + "board OTHER\n" + design, nullptr},
        {"design before board", magic + design + board, nullptr},
        {"another line", magic + board + design + "comment x\n", nullptr},
        {"no header", board + design, nullptr},
        {"header of another version", "NORVALE SOF 2\n" + board + design, nullptr},
        {"NUL in the name", magic + std::string("board RAL\0VESK\n", 15) + design, nullptr},
        {"empty name", magic + "board \n" + design, nullptr},
        {"32 characters", magic + "board " + std::string(32, 'N') + "\n" + design, nullptr},
        {"no space after the key", magic + "boardRALVESK\n" + design, nullptr},
        {"carriage returns", "NORVALE SOF 1\r\nboard RALVESK\r\ndesign Tapdeck control\r\n", nullptr},
        {"tab in the design text", magic + board + "design Tapdeck\tcontrol\n", nullptr},
    };
    for (const Case& c : cases) {
        std::string name = "unchanged";
        // The check line is computed from each body and appended, so any rejection comes from the
        // body itself. On rejection the output string must be left as it was, hence the
        // "unchanged" seed.
        EXPECT_EQ(ParseSofText(c.body + SofCheckLine(c.body), &name), c.name != nullptr) << c.what;
        EXPECT_EQ(name, c.name ? c.name : "unchanged") << c.what;
    }
    // The check line itself: the last line, exact, upper-case.
    std::string body = magic + board + design, check = SofCheckLine(body);
    std::string lower = check;
    for (char& ch : lower)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // Lower-casing must change the check line; otherwise the lower-case case below would repeat
    // the correct line and test nothing.
    ASSERT_NE(lower, check);
    std::string name;
    // Rejected endings: no check line, one character short, a line break after it, the line twice,
    // lower case, and the first six characters replaced by "check" plus two spaces.
    for (const std::string& bad : {body, body + check.substr(0, check.size() - 1), body + check + "\n",
                                   body + check + check, body + lower, body + "check  " + check.substr(6)})
        EXPECT_FALSE(ParseSofText(bad, &name)) << bad;
}

TEST_F(LinkTest, ControlToolSteersTheBoard)
{
    std::string tool = m_programDir + "boardsim";
    // Runs the boardsim tool with its output discarded and returns the shell's exit status, 0 on
    // success.
    auto run = [&tool](const std::string& args) { return ::system((tool + " " + args + " >/dev/null 2>&1").c_str()); };
    EXPECT_EQ(run("key 1 down"), 0);
    EXPECT_EQ(run("switch 9 on"), 0);
    EXPECT_EQ(run("sdcard remove"), 0);
    EXPECT_EQ(run("fault late 3 13 250"), 0);
    EXPECT_EQ(run("lose-link 5"), 0);
    // The tool's changes show up in m_sim->State(): key 1 sets bit 1 (0x2) and switch 9 sets bit 9
    // (0x200).
    EXPECT_EQ(m_sim->State().keys, 0x2u);
    EXPECT_EQ(m_sim->State().switches, 0x200u);
    EXPECT_EQ(m_sim->State().sdPresent, 0u);
    EXPECT_EQ(m_sim->State().faultKind, SIM_FAULT_LATE);
    // The four fault arguments land in order as kind, count, command and argument.
    EXPECT_EQ(m_sim->State().faultCount, 3);
    EXPECT_EQ(m_sim->State().faultCommand, 13);
    EXPECT_EQ(m_sim->State().faultArg, 250u);
    EXPECT_EQ(m_sim->State().linkLossAfter, 5);
    // Clearing the fault also resets the pending link loss to -1.
    EXPECT_EQ(run("fault none"), 0);
    EXPECT_EQ(m_sim->State().faultKind, SIM_FAULT_NONE);
    EXPECT_EQ(m_sim->State().linkLossAfter, -1);
    EXPECT_EQ(run("unconfigure"), 0);
    EXPECT_EQ(m_sim->State().configured, 0u);
    // Each malformed command line must end the tool with a non-zero status.
    for (const char* bad : {"key 4 down", "switch 1 maybe", "fault wobble", "launch", "lose-link -1"})
        EXPECT_NE(run(bad), 0) << bad;

    // LEDs 0 and 9 lit print as stars at both ends of a ten-character row. The digits print as six
    // hex characters, one for each four-bit group of 0x0A1B2C.
    m_sim->State().leds = 0x201;
    m_sim->State().digits = 0x0A1B2C;
    for (auto [args, expected] : {std::pair<const char*, const char*>{"leds", "*........*\n"}, {"digits", "0A1B2C\n"}}) {
        // popen captures the tool's output so that its first line, newline included, can be
        // compared.
        FILE* out = ::popen((tool + " " + args).c_str(), "r");
        ASSERT_NE(out, nullptr);
        char line[64] = {};
        ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);
        ::pclose(out);
        EXPECT_STREQ(line, expected);
    }
}
