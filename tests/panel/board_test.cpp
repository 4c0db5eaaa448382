// TBoard over the simulated JTAG library, loaded at run time from the
// program's folder.
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "tests/panel/LinkFixture.h"
#include "platform/base/Assert.h"
#include "platform/base/System.h"

namespace {
std::vector<uint8_t> Bytes(const SimFrameRecord& r)
{
    return std::vector<uint8_t>(r.head, r.head + (r.length < sizeof r.head ? r.length : sizeof r.head));
}

std::vector<uint8_t> Pattern(size_t n, uint32_t seed)
{
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        v[i] = static_cast<uint8_t>(seed >> 16);
    }
    return v;
}

using Clock = std::chrono::steady_clock;
long long MsSince(Clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}
}  // namespace

TEST_F(LinkTest, RequestsAreExactFrames)
{
    OpenBoard();
    bool ok = false;
    struct Case {
        const char* what;
        std::function<bool(TBoard&)> send;
        std::vector<uint8_t> frame;
    } cases[] = {
        {"ping", [](TBoard& b) { return b.Ping(); }, {0xAA, 0x01, 0x00, 0x00, 0x01, 0x55}},
        {"board name", [](TBoard& b) { std::string n; return b.QueryBoardName(n); }, {0xAA, 0x00, 0x00, 0x00, 0x00, 0x55}},
        {"LEDs", [](TBoard& b) { return b.SetLeds(0x3F7); },
         {0xAA, 0x05, 0x04, 0x00, 0xF7, 0x03, 0x00, 0x00, 0x03, 0x55}},
        {"7-segment", [](TBoard& b) { return b.SetSeg7(0x123456, 0x21); },
         {0xAA, 0x07, 0x05, 0x00, 0x56, 0x34, 0x12, 0x00, 0x21, 0xC9, 0x55}},
        {"keys", [](TBoard& b) { int32_t s = 0; return b.ReadKeysSwitches(s); }, {0xAA, 0x06, 0x00, 0x00, 0x06, 0x55}},
        {"VGA", [&ok](TBoard& b) { return b.VgaControl(ok, 4, 2, 7) && ok; },
         {0xAA, 0x15, 0x03, 0x00, 0x04, 0x02, 0x07, 0x25, 0x55}},
    };
    for (const Case& c : cases) {
        m_sim->ClearFrames();
        EXPECT_TRUE(c.send(m_board)) << c.what;
        auto frames = m_sim->Frames();
        ASSERT_EQ(frames.size(), 1u) << c.what;
        EXPECT_EQ(Bytes(frames[0]), c.frame) << c.what;
        EXPECT_TRUE(frames[0].valid) << c.what;
    }
    EXPECT_EQ(m_sim->Leds(), 0x3F7u);
    EXPECT_EQ(m_sim->Digits(), 0x123456u);
    EXPECT_EQ(m_sim->Dots(), 0x21u);
    EXPECT_EQ(m_sim->VgaPattern(), 7u);
}

TEST_F(LinkTest, MemoryTransfersSplitIntoFullPackets)
{
    OpenBoard();
    std::vector<uint8_t> data = Pattern(65536, 7);
    m_sim->ClearFrames();
    ASSERT_TRUE(m_board.MemoryWrite(MEM_SDRAM, 0x100, data.data(), 65536));
    std::vector<uint8_t> back(65536, 0);
    ASSERT_TRUE(m_board.MemoryRead(MEM_SDRAM, 0x100, back.data(), 65536));
    EXPECT_EQ(back, data);
    EXPECT_EQ(std::memcmp(m_sim->Sdram() + 0x100, data.data(), data.size()), 0);

    auto frames = m_sim->Frames();
    ASSERT_EQ(frames.size(), 6u);
    const uint32_t writes[] = {32743, 32743, 50}, reads[] = {32747, 32747, 42};
    uint32_t writeAddress = 0x100, readAddress = 0x100;
    for (int i = 0; i < 3; ++i) {
        const SimFrameRecord& w = frames[i];
        EXPECT_EQ(w.command, CMD_MEMORY_WRITE);
        EXPECT_EQ(w.length, writes[i] + 5 + 6);
        EXPECT_EQ(w.head[4], MEM_SDRAM);
        EXPECT_EQ(GetU32(w.head + 5), writeAddress);
        writeAddress += writes[i];
        const SimFrameRecord& r = frames[3 + i];
        EXPECT_EQ(r.command, CMD_MEMORY_READ);
        EXPECT_EQ(r.length, 9u + 6u);
        EXPECT_EQ(GetU32(r.head + 5), readAddress);
        EXPECT_EQ(GetU32(r.head + 9), reads[i]);
        readAddress += reads[i];
    }
    // Nothing to move: nothing is sent.
    m_sim->ClearFrames();
    EXPECT_TRUE(m_board.MemoryWrite(MEM_SDRAM, 0, data.data(), 0));
    EXPECT_TRUE(m_board.MemoryRead(MEM_SDRAM, 0, back.data(), 0));
    EXPECT_TRUE(m_sim->Frames().empty());
}

TEST_F(LinkTest, BadSumBeepsAndLeavesTheBufferUntouched)
{
    OpenBoard();
    m_sim->InjectFault(SIM_FAULT_BAD_SUM);
    uint8_t buffer[REPLY_LEN_KEY_SW];
    std::memset(buffer, 0xEE, sizeof buffer);
    unsigned beeps = BeepCount();
    EXPECT_FALSE(m_board.Transact(CMD_READ_KEY_SW, buffer, 3000, 0, nullptr, REPLY_LEN_KEY_SW));
    EXPECT_EQ(BeepCount(), beeps + 1);
    for (uint8_t b : buffer)
        EXPECT_EQ(b, 0xEE);
    EXPECT_TRUE(m_board.Ping());  // the link goes on
}

TEST_F(LinkTest, WrongLengthFailsSilentlyAndTheNextExchangeWorks)
{
    OpenBoard();
    // A short surplus and one far beyond what a byte-counted drain would drop.
    for (uint32_t extra : {7u, 30000u}) {
        m_sim->InjectFault(SIM_FAULT_BAD_LENGTH, 1, CMD_MEMORY_READ, extra);
        unsigned beeps = BeepCount();
        uint8_t data[16] = {};
        EXPECT_FALSE(m_board.MemoryRead(MEM_SDRAM, 0, data, sizeof data)) << extra;
        EXPECT_EQ(BeepCount(), beeps) << extra;
        m_sim->State().keys = 0x5;
        int32_t state = 0;
        EXPECT_TRUE(m_board.ReadKeysSwitches(state)) << extra;
        EXPECT_EQ(state, 0x5) << extra;
    }
}

TEST_F(LinkTest, SilenceTimesOutWithoutBeep)
{
    OpenBoard();
    UseSteppingClock(50);
    m_sim->InjectFault(SIM_FAULT_SILENCE);
    unsigned beeps = BeepCount();
    uint32_t before = m_now;
    EXPECT_FALSE(m_board.Ping());
    EXPECT_EQ(BeepCount(), beeps);
    EXPECT_GE(m_now - before, 3000u);  // the header time-out ran out
    // The reply may still come: nothing is written until the link has been
    // quiet for the late-reply limit.
    uint64_t written = m_sim->Exchanges();
    EXPECT_FALSE(m_board.Ping());
    EXPECT_EQ(m_sim->Exchanges(), written);
    m_now += LATE_REPLY_LIMIT_MS;
    EXPECT_TRUE(m_board.Ping());
}

TEST_F(LinkTest, LateReplyWithinTheTimeOutIsAwaited)
{
    OpenBoard();
    m_sim->InjectFault(SIM_FAULT_LATE, 1, CMD_PING, 150);
    auto start = Clock::now();
    EXPECT_TRUE(m_board.Ping());
    EXPECT_GE(MsSince(start), 140);
}

TEST_F(LinkTest, NonZeroStatusFailsTheOperationOnly)
{
    OpenBoard();
    m_sim->InjectFault(SIM_FAULT_STATUS, -1);
    int32_t state = 77;
    std::string name = "old";
    bool ok = true;
    EXPECT_FALSE(m_board.Ping());
    EXPECT_FALSE(m_board.SetLeds(1));
    EXPECT_FALSE(m_board.ReadKeysSwitches(state));
    EXPECT_EQ(state, 77);
    EXPECT_FALSE(m_board.QueryBoardName(name));
    EXPECT_EQ(name, "old");
    EXPECT_TRUE(m_board.VgaControl(ok, 5, 1, 0));  // the exchange itself worked
    EXPECT_FALSE(ok);
    m_sim->ClearFaults();
    EXPECT_TRUE(m_board.Ping());
}

TEST_F(LinkTest, LostLinkFailsEveryExchangeAndTheNextOpen)
{
    OpenBoard();
    m_sim->LoseLinkAfter(2);
    EXPECT_TRUE(m_board.Ping());
    EXPECT_TRUE(m_board.Ping());
    unsigned beeps = BeepCount();
    EXPECT_FALSE(m_board.Ping());
    EXPECT_EQ(BeepCount(), beeps + 1);  // the write itself failed
    EXPECT_FALSE(m_board.SetLeds(0));
    std::string error;
    EXPECT_FALSE(m_board.Open(error, 0));
    EXPECT_EQ(error, "Fail to connect FPGA borad.");
    EXPECT_FALSE(m_board.IsOpen());
}

TEST_F(LinkTest, ClosedBoardFailsAtOnce)
{
    uint8_t status = 0xEE;
    EXPECT_FALSE(m_board.IsOpen());
    EXPECT_FALSE(m_board.Transact(CMD_PING, &status, 3000, 0, nullptr, 1));
    EXPECT_EQ(status, 0xEE);
    EXPECT_EQ(m_sim->Exchanges(), 0u);
    EXPECT_TRUE(m_board.PortDescription().empty());
}

TEST_F(LinkTest, OversizedRequestIsAnAssertion)
{
    OpenBoard();
    SetAssertionThrows(true);
    std::vector<uint8_t> payload(PKT_PC2NIOS_MAX_PL_LEN + 1);
    uint8_t status = 0;
    EXPECT_THROW(m_board.Transact(CMD_PING, &status, 3000, static_cast<uint32_t>(payload.size()), payload.data(), 1),
                 AssertionFailure);
    EXPECT_THROW(m_board.Transact(CMD_PING, nullptr, 3000, 0, nullptr, 1), AssertionFailure);
    SetAssertionThrows(false);
}

TEST_F(LinkTest, KeepAliveSendsABurstAfterTwoMinutesIdle)
{
    UseSteppingClock(1);
    OpenBoard();
    uint64_t pings = m_sim->CommandCount(CMD_PING);
    EXPECT_TRUE(m_board.KeepAlive());
    EXPECT_EQ(m_sim->CommandCount(CMD_PING) - pings, 1u);

    m_now += KEEP_ALIVE_IDLE_MS + 1;
    pings = m_sim->CommandCount(CMD_PING);
    EXPECT_TRUE(m_board.KeepAlive());
    EXPECT_EQ(m_sim->CommandCount(CMD_PING) - pings, 5u);

    // The burst stops at its first failure.
    m_now += KEEP_ALIVE_IDLE_MS + 1;
    m_sim->LoseLinkAfter(2);
    uint64_t exchanges = m_sim->Exchanges();
    EXPECT_FALSE(m_board.KeepAlive());
    EXPECT_EQ(m_sim->Exchanges() - exchanges, 3u);
}

TEST_F(LinkTest, BoardNameKeysAndSwitches)
{
    OpenBoard();
    EXPECT_EQ(m_board.PortDescription(), "Simulated JTAG cable [SIM-0]");
    std::string name;
    EXPECT_TRUE(m_board.QueryBoardName(name));
    EXPECT_EQ(name, "RALVESK");
    m_sim->Configure("");  // an empty name leaves the caller's text
    EXPECT_TRUE(m_board.QueryBoardName(name));
    EXPECT_EQ(name, "RALVESK");

    m_sim->SetKey(0, true);
    m_sim->SetKey(2, true);
    m_sim->SetSwitch(0, true);
    m_sim->SetSwitch(9, true);
    int32_t state = 0;
    EXPECT_TRUE(m_board.ReadKeysSwitches(state));
    EXPECT_EQ(state, 0x2015);
}

TEST_F(LinkTest, SdCardReport)
{
    OpenBoard();
    bool present = false, flag = false;
    std::string csd, cid, fs;
    ASSERT_TRUE(m_board.ReadSdCardInfo(present, csd, cid, fs, flag));
    EXPECT_TRUE(present);
    EXPECT_TRUE(flag);
    EXPECT_EQ(fs, "FAT32");
    EXPECT_EQ(cid,
              "-Manufacturer ID:03h\n-OEM/Application ID:5344h\n-Product Name:SU32G\n-Product Revision:80h\n"
              "-Serial No.:12345678h\n-Date Code:14Ah\n");
    EXPECT_EQ(csd,
              "-CSD Version 2.0\n-Read Access Time:1000 us\n-Read Access Time (NSAC):0 (x100 cycle) \n"
              "-Max. Data Transfer Rate:25 Mbits/s\n-Max. Read Data Block Length:512 Byte\n"
              "-Memory Capacity:30435MB\n");

    for (auto [type, name] : {std::pair<uint8_t, const char*>{1, "FAT16"}, {0, "NA"}, {3, "NA"}}) {
        m_sim->State().sdFileSystem = type;
        ASSERT_TRUE(m_board.ReadSdCardInfo(present, csd, cid, fs, flag));
        EXPECT_EQ(fs, name);
    }

    m_sim->SetSdCard(false);
    fs = "kept";
    ASSERT_TRUE(m_board.ReadSdCardInfo(present, csd, cid, fs, flag));
    EXPECT_FALSE(present);
    EXPECT_EQ(fs, "kept");
}

TEST(BoardText, CsdLines)
{
    auto csdWith = [](std::initializer_list<std::pair<int, uint8_t>> bytes) {
        uint8_t csd[16] = {0x40};
        for (auto [i, v] : bytes)
            csd[i] = v;
        return TBoard::CsdText(csd);
    };
    auto has = [](const std::string& text, const std::string& line) { return text.find(line) != std::string::npos; };
    EXPECT_TRUE(has(csdWith({{1, 0x26}}), "-Read Access Time:1 ms\n"));
    EXPECT_TRUE(has(csdWith({{1, 0x0C}}), "-Read Access Time:10 us\n"));
    EXPECT_TRUE(has(csdWith({{1, 0x0F}}), "-Read Access Time:10 ms\n"));
    EXPECT_TRUE(has(csdWith({{1, 0x0B}}), "-Read Access Time:1000 ns\n"));
    EXPECT_TRUE(has(csdWith({}), "-Read Access Time:NA\n"));
    EXPECT_TRUE(has(csdWith({{3, 0x32}}), "-Max. Data Transfer Rate:25 Mbits/s\n"));
    EXPECT_TRUE(has(csdWith({{3, 0x08}}), "-Max. Data Transfer Rate:100 Kbits/s\n"));
    EXPECT_TRUE(has(csdWith({}), "-Max. Data Transfer Rate:NA\n"));
    EXPECT_TRUE(has(csdWith({{7, 0x00}, {8, 0xED}, {9, 0xC7}}), "-Memory Capacity:30435MB\n"));
    EXPECT_FALSE(has(csdWith({}), "Memory Capacity"));
    EXPECT_FALSE(has(csdWith({}), "Block Length"));
    EXPECT_TRUE(has(csdWith({{0, 0x00}}), "-CSD Version 1.0\n"));
    EXPECT_FALSE(has(csdWith({{0, 0x80}}), "CSD Version"));

    // Version 1: (C_SIZE + 1) x 2^(C_SIZE_MULT + 2) x block length, rounded
    // up to MB. The largest card needs more than 32 bits of bytes.
    uint8_t v1[16] = {0x00, 0x26, 0x00, 0x32, 0x5F, 0x5B, 0x03, 0xFF, 0xC0, 0x03, 0x80};
    v1[5] = 0x5B;  // READ_BL_LEN 11: 2048-byte blocks
    EXPECT_TRUE(has(TBoard::CsdText(v1), "-Memory Capacity:4096MB\n"));
    v1[5] = 0x59; v1[6] = 0; v1[7] = 0; v1[8] = 0; v1[9] = 0; v1[10] = 0;  // 1 x 4 x 512 bytes
    EXPECT_TRUE(has(TBoard::CsdText(v1), "-Memory Capacity:1MB\n"));
}

TEST(BoardText, MemoryHelpers)
{
    MEMORY_INFO info;
    InitMemoryInfo(&info);
    EXPECT_EQ(info.dwSize, 0x4000000u);
    EXPECT_EQ(PowerOf10(0), 1u);
    EXPECT_EQ(PowerOf10(7), 10000000u);
    EXPECT_EQ(PowerOf2(11), 2048u);
    EXPECT_EQ(MemoryTypeName(MEM_SDRAM), "SDRAM");
    uint8_t ping[] = {0xAA, 0x01, 0x00, 0x00, 0x01, 0x55};
    EXPECT_TRUE(TBoard::IsValidPacket(ping, sizeof ping));
    ping[4] = 0x02;
    EXPECT_FALSE(TBoard::IsValidPacket(ping, sizeof ping));
}

TEST_F(LinkTest, StateSurvivesUnloadAndReload)
{
    OpenBoard();
    std::vector<uint8_t> data = Pattern(1000, 3);
    ASSERT_TRUE(m_board.SetLeds(0x155));
    ASSERT_TRUE(m_board.SetSeg7(0xABCDEF, 0));
    ASSERT_TRUE(m_board.MemoryWrite(MEM_SDRAM, 0x3FFFC18, data.data(), 1000));
    m_board.Close();  // frees the library
    delete m_sim;     // and nobody else maps the state
    m_sim = nullptr;

    OpenBoard();
    std::vector<uint8_t> back(1000);
    ASSERT_TRUE(m_board.MemoryRead(MEM_SDRAM, 0x3FFFC18, back.data(), 1000));
    EXPECT_EQ(back, data);
    m_sim = new TBoardSim(m_dir + "/board.state");
    EXPECT_EQ(m_sim->Leds(), 0x155u);
    EXPECT_EQ(m_sim->Digits(), 0xABCDEFu);
}

TEST_F(LinkTest, StaleReplyIsDrainedBeforeTheNextExchange)
{
    OpenBoard();
    // The reply comes after the time-out ran out: 5000 bytes wait on the
    // link when the next exchange starts. The time-out runs on the stepping
    // clock; the reply's delay is real time, long enough for a slow machine
    // to give up first, and over once as long has passed since the failure.
    const uint32_t lateMs = 1000;
    m_sim->InjectFault(SIM_FAULT_LATE, 1, CMD_MEMORY_READ, lateMs);
    UseSteppingClock(50);
    std::vector<uint8_t> buffer(5000);
    EXPECT_FALSE(m_board.MemoryRead(MEM_SDRAM, 0, buffer.data(), 5000));
    std::this_thread::sleep_for(std::chrono::milliseconds(lateMs + 50));
    m_sim->State().switches = 0x3FF;
    int32_t state = 0;
    // Dropped before anything is written; the quiet time starts afresh.
    uint64_t written = m_sim->Exchanges();
    m_now += LATE_REPLY_LIMIT_MS;
    EXPECT_FALSE(m_board.ReadKeysSwitches(state));
    EXPECT_EQ(m_sim->Exchanges(), written);
    m_now += LATE_REPLY_LIMIT_MS;
    EXPECT_TRUE(m_board.ReadKeysSwitches(state));
    EXPECT_EQ(state, 0x3FF0);
}

// The frame has no sequence number: a reply that comes after its exchange
// gave up must never be taken for the reply of a later request.
TEST_F(LinkTest, LateReplyIsNeverTakenForTheNextRequest)
{
    OpenBoard();
    // Word 10h holds 1111h, word 20h 2222h.
    uint8_t* sdram = m_sim->Sdram();
    sdram[0x20] = 0x11, sdram[0x21] = 0x11, sdram[0x40] = 0x22, sdram[0x41] = 0x22;
    auto word = [](const uint8_t* b) { return b[0] | b[1] << 8; };

    // The reply to the first read comes lateMs late in real time; its
    // time-out runs on a stepping clock and is over long before that.
    const uint32_t lateMs = 1000;
    m_sim->InjectFault(SIM_FAULT_LATE, 1, CMD_MEMORY_READ, lateMs);
    UseSteppingClock(50);
    uint8_t data[2] = {};
    EXPECT_FALSE(m_board.MemoryRead(MEM_SDRAM, 0x20, data, 2));
    auto failed = Clock::now();  // the late reply is due lateMs after this at the latest
    EXPECT_FALSE(m_board.InStep());

    // The next read at once, on a clock that runs in real time: its own
    // time-out would last until the late reply came, which would then be
    // taken for its own (1111h with success). It is not even written.
    uint64_t written = m_sim->Exchanges();
    SetTickSource([this, base = m_now, failed] { return m_now = base + static_cast<uint32_t>(MsSince(failed)); });
    bool ok = m_board.MemoryRead(MEM_SDRAM, 0x40, data, 2);
    EXPECT_FALSE(ok && word(data) == 0x1111) << "the late reply was taken for the next request";
    EXPECT_FALSE(ok);
    EXPECT_EQ(m_sim->Exchanges(), written);

    // Once the late reply is there, the next attempt drops it, and the quiet
    // time starts afresh; after it the link is in step again.
    std::this_thread::sleep_until(failed + std::chrono::milliseconds(lateMs + 50));
    UseSteppingClock(50);
    m_now += LATE_REPLY_LIMIT_MS;
    EXPECT_FALSE(m_board.MemoryRead(MEM_SDRAM, 0x40, data, 2));
    EXPECT_EQ(m_sim->Exchanges(), written);
    m_now += LATE_REPLY_LIMIT_MS;
    ASSERT_TRUE(m_board.MemoryRead(MEM_SDRAM, 0x40, data, 2));
    EXPECT_EQ(word(data), 0x2222);
    EXPECT_TRUE(m_board.InStep());
}

TEST_F(LinkTest, OpeningAgainLeavesTheWaitForAQuietLinkToTheCaller)
{
    OpenBoard();
    UseSteppingClock(50);
    m_sim->InjectFault(SIM_FAULT_SILENCE);
    EXPECT_FALSE(m_board.Ping());
    m_board.Close();
    uint32_t before = m_now;
    std::string error;
    ASSERT_TRUE(m_board.Open(error, 0));
    EXPECT_LT(m_now - before, 3000u);  // Open itself does not wait
    EXPECT_FALSE(m_board.InStep());
    uint64_t written = m_sim->Exchanges();
    EXPECT_FALSE(m_board.Ping());
    EXPECT_EQ(m_sim->Exchanges(), written);
    uint32_t left = m_board.QuietTimeLeft();
    EXPECT_GT(left, 0u);
    EXPECT_LE(left, static_cast<uint32_t>(LATE_REPLY_LIMIT_MS));
    // The caller's wait, a look at a time, ends once the link was quiet
    // long enough.
    while (!m_board.PollQuiet())
        ASSERT_LT(m_now - before, 2u * LATE_REPLY_LIMIT_MS);
    EXPECT_GT(m_now - before, static_cast<uint32_t>(LATE_REPLY_LIMIT_MS));
    EXPECT_EQ(0u, m_board.QuietTimeLeft());
    EXPECT_TRUE(m_board.Ping());

    // A new configuration of the FPGA ends the wait at once: the old design
    // can answer nothing any more.
    m_sim->InjectFault(SIM_FAULT_SILENCE);
    EXPECT_FALSE(m_board.Ping());
    EXPECT_FALSE(m_board.InStep());
    m_board.DesignRestarted();
    before = m_now;
    EXPECT_TRUE(m_board.Ping());
    EXPECT_LT(m_now - before, 3000u);
}

TEST_F(LinkTest, AReplyComingDuringTheWaitStartsTheQuietTimeAfresh)
{
    OpenBoard();
    // The reply comes lateMs late in real time; the time-out runs on the
    // stepping clock and is over long before that.
    const uint32_t lateMs = 1000;
    m_sim->InjectFault(SIM_FAULT_LATE, 1, CMD_PING, lateMs);
    UseSteppingClock(50);
    EXPECT_FALSE(m_board.Ping());
    auto failed = Clock::now();
    m_now += LATE_REPLY_LIMIT_MS / 2;
    EXPECT_FALSE(m_board.PollQuiet());
    EXPECT_LE(m_board.QuietTimeLeft(), static_cast<uint32_t>(LATE_REPLY_LIMIT_MS / 2));
    std::this_thread::sleep_until(failed + std::chrono::milliseconds(lateMs + 50));
    EXPECT_FALSE(m_board.PollQuiet());  // drops the reply
    EXPECT_GT(m_board.QuietTimeLeft(), static_cast<uint32_t>(LATE_REPLY_LIMIT_MS - 1000));
    m_now += LATE_REPLY_LIMIT_MS;
    EXPECT_TRUE(m_board.PollQuiet());
    EXPECT_TRUE(m_board.Ping());
}

TEST_F(LinkTest, WholeRepliesKeepTheLinkInStep)
{
    OpenBoard();
    // A wrong sum, a wrong length taken in full and a non-zero status: the
    // reply was taken whole, so the next exchange goes ahead at once.
    for (SimFault fault : {SIM_FAULT_BAD_SUM, SIM_FAULT_BAD_LENGTH, SIM_FAULT_STATUS}) {
        m_sim->InjectFault(fault, 1, CMD_PING);
        EXPECT_FALSE(m_board.Ping()) << fault;
        EXPECT_TRUE(m_board.InStep()) << fault;
        EXPECT_TRUE(m_board.Ping()) << fault;
    }
}
