#include "panel/Board.h"

#include <cstring>

#include "panel/Jtagport.h"
#include "platform/base/Assert.h"
#include "platform/base/Format.h"
#include "platform/base/System.h"

namespace {
// Port reads inside one exchange wait at most this long each.
const uint32_t kPortReadTimeoutMs = 3000;
// Drain reads in blocks, each waiting 1 ms for more, and gives up on a link
// that never falls idle after this long.
const uint32_t kDrainBlock = 4096;
const uint32_t kDrainTimeCapMs = 3000;
}  // namespace

// Late replies
//
// A frame carries no sequence number: a reply is known to belong to a
// request only because it is the next frame on the link after it. An
// exchange that gives up before it has taken its own complete reply (time-out
// of the header or the body, a wrong start byte or command, a wrong-length
// reply not taken in full, a failed write) leaves the link out of step: that
// reply, or its rest, may still come, and would then be read as the answer to
// the next request of the same command and length (a memory read's data
// shown as another word's, with success).
//
// The drain alone cannot prevent that. It stops as soon as the link has been
// idle for 1 ms; its 3 s cap only ends a drain of a link that never falls
// idle. A reply that comes seconds late finds the drain long over and the
// next request already written. So the rule is this: once out of step, no
// request is written until the link has been quiet, that is no request
// written and no byte received, for longer than the latest a reply can come
// (LATE_REPLY_LIMIT_MS, counted from the end of the failed exchange or from
// the last stray byte dropped). Meanwhile every exchange fails at once
// without touching the link (the pages report a lost link), and
// drains what has come, each stray byte starting the quiet time afresh.
// Opening the link again does not wait: the connect sequence waits for that
// quiet time first, a look at a time (PollQuiet) so that the window goes on
// meanwhile, and so finds the link in step; a new FPGA configuration
// (DesignRestarted) ends it at once, since the old design can answer nothing.
// Bytes found before a request while the link is in step were asked for by
// nobody: they put the link out of step as well.

void InitMemoryInfo(MEMORY_INFO* info) { info->dwSize = 0x4000000; }

uint64_t PowerOf2(int n) { return uint64_t(1) << n; }

uint64_t PowerOf10(int n)
{
    uint64_t v = 1;
    for (int i = 0; i < n; ++i)
        v *= 10;
    return v;
}

std::string MemoryTypeName(uint8_t code) { return code == MEM_SDRAM ? "SDRAM" : std::string(); }

TBoard::TBoard() : m_pLock(std::make_unique<TCriticalSection>()) {}

TBoard::~TBoard() { Close(); }

bool TBoard::Open(std::string& errorText, int jtagIndex)
{
    Close();
    m_pPort = new TJtagPort(jtagIndex, std::string());
    if (!m_pPort->Open()) {
        errorText = "Fail to connect FPGA borad.";
        delete m_pPort;
        m_pPort = nullptr;
        return false;
    }
    JTAG_PORT_INFO info;
    std::memset(&info, 0, sizeof info);
    if (m_pPort->GetInfo(&info))
        m_portDescription.assign(info.szDescription, ::strnlen(info.szDescription, sizeof info.szDescription));
    m_lastAccess = GetTickCount();
    return true;
}

bool TBoard::PollQuiet()
{
    if (m_outOfStep)
        Drain();
    return InStep();
}

uint32_t TBoard::QuietTimeLeft()
{
    if (InStep())
        return 0;
    uint32_t quiet = GetTickCount() - m_quietSince;
    return quiet < LATE_REPLY_LIMIT_MS ? LATE_REPLY_LIMIT_MS - quiet : 0;
}

bool TBoard::InStep()
{
    if (m_outOfStep && GetTickCount() - m_quietSince > LATE_REPLY_LIMIT_MS)
        m_outOfStep = false;
    return !m_outOfStep;
}

void TBoard::LoseStep()
{
    m_outOfStep = true;
    m_quietSince = GetTickCount();
}

void TBoard::Close()
{
    if (m_pPort != nullptr) {
        if (m_pPort->IsOpen())
            m_pPort->Close();
        delete m_pPort;
        m_pPort = nullptr;
    }
    m_portDescription.clear();
}

bool TBoard::IsOpen() const { return m_pPort != nullptr && m_pPort->IsOpen(); }

uint8_t TBoard::CheckSum(const uint8_t* bytes, uint32_t count) { return PacketSum(bytes, count); }

bool TBoard::IsValidPacket(const uint8_t* packet, uint32_t length)
{
    return length >= PKT_OVERHEAD && packet[0] == PKT_SOP && packet[length - 1] == PKT_EOP &&
           packet[length - 2] == CheckSum(packet + 1, length - 3);
}

void TBoard::Drain()
{
    if (m_pPort == nullptr)
        return;
    uint8_t scratch[kDrainBlock];
    uint32_t start = GetTickCount();
    bool dropped = false;
    while (m_pPort->Read(scratch, sizeof scratch, 1) > 0) {
        dropped = true;
        if (GetTickCount() - start >= kDrainTimeCapMs)
            break;
    }
    if (dropped)
        LoseStep();
}

bool TBoard::ReadyForRequest()
{
    if (!m_outOfStep) {
        // In step: one look at the link is enough; it holds nothing.
        uint8_t scratch[kDrainBlock];
        if (m_pPort->Poll(scratch, sizeof scratch) == 0)
            return true;
        LoseStep();
    }
    Drain();
    return InStep();
}

bool TBoard::ReadExact(uint8_t* buffer, uint32_t count, uint32_t timeoutMs)
{
    if (m_pPort == nullptr)
        return false;
    uint32_t received = 0;
    uint32_t start = GetTickCount();
    for (;;) {
        if (GetTickCount() - start > timeoutMs)
            return false;
        received += m_pPort->Read(buffer + received, count - received, kPortReadTimeoutMs);
        if (received >= count)
            return true;
    }
}

bool TBoard::Discard(uint32_t count)
{
    std::vector<uint8_t> scratch(count);
    return m_pPort->Read(scratch.data(), count, kPortReadTimeoutMs) == count;
}

bool TBoard::Transact(uint8_t command, uint8_t* pReturnBuffer, uint32_t timeoutMs, uint32_t dwPayloadLen,
                      const uint8_t* payload, uint32_t replyLen)
{
    if (!IsOpen())
        return false;
    ASSERT_ALWAYS(pReturnBuffer);
    ASSERT_ALWAYS(dwPayloadLen <= PKT_PC2NIOS_MAX_PL_LEN);
    // Out of step and not yet quiet long enough: the request is not written.
    if (!ReadyForRequest())
        return false;

    m_packet.resize(dwPayloadLen + PKT_OVERHEAD);
    uint8_t* p = m_packet.data();
    p[0] = PKT_SOP;
    p[1] = command;
    p[2] = static_cast<uint8_t>(dwPayloadLen);
    p[3] = static_cast<uint8_t>(dwPayloadLen >> 8);
    if (dwPayloadLen > 0)
        std::memcpy(p + PKT_HEADER_LEN, payload, dwPayloadLen);
    p[PKT_HEADER_LEN + dwPayloadLen] = CheckSum(p + 1, dwPayloadLen + 3);
    p[PKT_HEADER_LEN + dwPayloadLen + 1] = PKT_EOP;
    if (!m_pPort->Write(p, static_cast<uint32_t>(m_packet.size()))) {
        LoseStep();  // the request may have gone out all the same
        MessageBeep(MB_OK_BEEP);
        return false;
    }

    // From here on, every way out that has not taken a whole frame of the
    // reply leaves the link out of step.
    m_reply.resize(replyLen + PKT_OVERHEAD);
    uint8_t* r = m_reply.data();
    if (!ReadExact(r, PKT_HEADER_LEN, timeoutMs) || r[0] != PKT_SOP || r[1] != command) {
        Drain();
        LoseStep();
        return false;
    }
    uint32_t announced = uint32_t(r[2]) | uint32_t(r[3]) << 8;
    if (announced != replyLen) {
        // Take the rest of that reply off the link so that it cannot be
        // mistaken for the reply of the next exchange.
        if (!Discard(announced + PKT_TRAILER_LEN))
            LoseStep();
        return false;
    }
    if (!ReadExact(r + PKT_HEADER_LEN, replyLen + PKT_TRAILER_LEN, kPortReadTimeoutMs)) {
        LoseStep();
        MessageBeep(MB_OK_BEEP);
        return false;
    }
    if (!IsValidPacket(r, replyLen + PKT_OVERHEAD)) {
        // A whole frame with a wrong sum keeps the link in step; one that
        // does not end where its length says it does may not be whole.
        if (r[replyLen + PKT_OVERHEAD - 1] != PKT_EOP)
            LoseStep();
        MessageBeep(MB_OK_BEEP);
        return false;
    }
    if (replyLen > 0)
        std::memcpy(pReturnBuffer, r + PKT_HEADER_LEN, replyLen);
    return true;
}

bool TBoard::StatusExchange(uint8_t command, uint32_t payloadLen, const uint8_t* payload)
{
    uint8_t status = 0xFF;
    return Transact(command, &status, BOARD_TIMEOUT_MS, payloadLen, payload, REPLY_LEN_STATUS) && status == 0;
}

bool TBoard::QueryBoardName(std::string& name)
{
    uint8_t reply[REPLY_LEN_BOARD_NAME] = {};
    if (!Transact(CMD_QUERY_BOARD_NAME, reply, BOARD_TIMEOUT_MS, 0, nullptr, REPLY_LEN_BOARD_NAME) || reply[0] != 0)
        return false;
    const char* text = reinterpret_cast<const char*>(reply + 1);
    size_t length = ::strnlen(text, BOARD_NAME_LEN);
    if (length > 0)
        name.assign(text, length);
    return true;
}

bool TBoard::Ping() { return StatusExchange(CMD_PING, 0, nullptr); }

bool TBoard::KeepAlive()
{
    uint32_t now = GetTickCount();
    bool ok = false;
    if (now - m_lastAccess > KEEP_ALIVE_IDLE_MS) {
        for (uint32_t i = 0; i < KEEP_ALIVE_BURST; ++i) {
            ok = Ping();
            if (!ok)
                break;
        }
    } else {
        ok = Ping();
    }
    m_lastAccess = GetTickCount();
    return ok;
}

bool TBoard::SetLeds(uint32_t mask)
{
    uint8_t payload[4];
    PutU32(payload, mask);
    return StatusExchange(CMD_SET_LED, sizeof payload, payload);
}

bool TBoard::ReadKeysSwitches(int32_t& state)
{
    uint8_t reply[REPLY_LEN_KEY_SW] = {};
    if (!Transact(CMD_READ_KEY_SW, reply, BOARD_TIMEOUT_MS, 0, nullptr, REPLY_LEN_KEY_SW) || reply[0] != 0)
        return false;
    uint32_t keys = GetU32(reply + 1), switches = GetU32(reply + 5);
    state = static_cast<int32_t>(((switches & 0x3FF) << 4) | (keys & 0xF));
    return true;
}

bool TBoard::SetSeg7(uint32_t digits, uint8_t dots)
{
    uint8_t payload[5];
    PutU32(payload, digits);
    payload[4] = dots;
    return StatusExchange(CMD_SET_SEG7, sizeof payload, payload);
}

bool TBoard::ReadSdCardInfo(bool& present, std::string& csdText, std::string& cidText, std::string& fileSystem,
                            bool& flag)
{
    uint8_t reply[REPLY_LEN_SDCARD_INFO] = {};
    if (!Transact(CMD_READ_SDCARD_INFO, reply, SDCARD_TIMEOUT_MS, 0, nullptr, REPLY_LEN_SDCARD_INFO))
        return false;
    present = reply[0] == 0;
    if (present) {
        flag = reply[36] != 0;
        csdText = CsdText(reply + 1);
        cidText = CidText(reply + 18);
        fileSystem = reply[35] == 1 ? "FAT16" : reply[35] == 2 ? "FAT32" : "NA";
    }
    return true;
}

bool TBoard::MemoryWrite(uint8_t type, uint32_t address, const uint8_t* data, uint32_t length)
{
    std::vector<uint8_t> payload(MEM_WRITE_HEADER_LEN + (length < MEM_WRITE_MAX_CHUNK ? length : MEM_WRITE_MAX_CHUNK));
    bool ok = true;
    uint32_t done = 0;
    while (ok && done < length) {
        uint32_t chunk = length - done < MEM_WRITE_MAX_CHUNK ? length - done : MEM_WRITE_MAX_CHUNK;
        payload[0] = type;
        PutU32(&payload[1], address);
        std::memcpy(&payload[MEM_WRITE_HEADER_LEN], data + done, chunk);
        ok = StatusExchange(CMD_MEMORY_WRITE, MEM_WRITE_HEADER_LEN + chunk, payload.data());
        if (ok) {
            address += chunk;
            done += chunk;
        }
    }
    return ok;
}

bool TBoard::MemoryRead(uint8_t type, uint32_t address, uint8_t* buffer, uint32_t length)
{
    std::vector<uint8_t> reply(1 + (length < MEM_READ_MAX_CHUNK ? length : MEM_READ_MAX_CHUNK));
    bool ok = true;
    uint32_t done = 0;
    while (ok && done < length) {
        uint32_t chunk = length - done < MEM_READ_MAX_CHUNK ? length - done : MEM_READ_MAX_CHUNK;
        uint8_t payload[MEM_READ_REQUEST_LEN];
        payload[0] = type;
        PutU32(payload + 1, address);
        PutU32(payload + 5, chunk);
        ok = Transact(CMD_MEMORY_READ, reply.data(), BOARD_TIMEOUT_MS, sizeof payload, payload, chunk + 1) &&
             reply[0] == 0;
        if (ok) {
            std::memcpy(buffer + done, reply.data() + 1, chunk);
            address += chunk;
            done += chunk;
        }
    }
    return ok;
}

bool TBoard::VgaControl(bool& ok, uint8_t b0, uint8_t b1, uint8_t b2)
{
    ok = false;
    uint8_t payload[3] = {b0, b1, b2};
    uint8_t status = 0xFF;
    if (!Transact(CMD_VGA_CONTROL, &status, BOARD_TIMEOUT_MS, sizeof payload, payload, REPLY_LEN_STATUS))
        return false;
    ok = status == 0;
    return true;
}

std::string TBoard::CidText(const uint8_t cid[16])
{
    std::string text;
    text += Format("-Manufacturer ID:%02Xh\n", cid[0]);
    text += Format("-OEM/Application ID:%02X%02Xh\n", cid[1], cid[2]);
    text += Format("-Product Name:%c%c%c%c%c\n", cid[3], cid[4], cid[5], cid[6], cid[7]);
    text += Format("-Product Revision:%02Xh\n", cid[8]);
    text += Format("-Serial No.:%02X%02X%02X%02Xh\n", cid[9], cid[10], cid[11], cid[12]);
    text += Format("-Date Code:%01X%02Xh\n", cid[13] & 0x0F, cid[14]);
    return text;
}

std::string TBoard::CsdText(const uint8_t csd[16])
{
    // SD time and rate factors, times ten.
    static const int factor[16] = {0, 10, 12, 13, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80};
    std::string text;
    bool version2 = false;
    switch (csd[0] & 0xC0) {
    case 0x00: text += "-CSD Version 1.0\n"; break;
    case 0x40: text += "-CSD Version 2.0\n"; version2 = true; break;
    default: break;
    }

    if (csd[1] == 0) {
        text += "-Read Access Time:NA\n";
    } else {
        uint64_t t = PowerOf10(csd[1] & 7) * factor[(csd[1] >> 3) & 0xF] / 10;  // ns
        if (t > 1000000)
            text += Format("-Read Access Time:%d ms\n", static_cast<int>(t / 1000000));
        else if (t > 1000)
            text += Format("-Read Access Time:%d us\n", static_cast<int>(t / 1000));
        else
            text += Format("-Read Access Time:%d ns\n", static_cast<int>(t));
    }
    text += Format("-Read Access Time (NSAC):%d (x100 cycle) \n", csd[2]);

    if (csd[3] == 0) {
        text += "-Max. Data Transfer Rate:NA\n";
    } else {
        uint64_t r = PowerOf10(csd[3] & 7) * factor[(csd[3] >> 3) & 0xF] / 10;  // 100 kbit/s
        if (r < 10)
            text += Format("-Max. Data Transfer Rate:%d Kbits/s\n", static_cast<int>(r * 100));
        else
            text += Format("-Max. Data Transfer Rate:%d Mbits/s\n", static_cast<int>(r / 10));
    }

    int readBlLen = csd[5] & 0x0F;
    uint64_t blockLength = PowerOf2(readBlLen);
    if (readBlLen != 0)
        text += Format("-Max. Read Data Block Length:%d Byte\n", static_cast<int>(blockLength));

    uint64_t capacity = 0;  // MB
    if (version2) {
        uint64_t cSize = uint64_t(csd[7] & 0x3F) * 65536 + uint64_t(csd[8]) * 256 + csd[9];
        capacity = cSize >> 1;
    } else {
        uint64_t cSize = uint64_t(csd[6] & 3) * 1024 + uint64_t(csd[7]) * 4 + (csd[8] >> 6);
        int cSizeMult = (csd[9] & 3) * 2 + (csd[10] >> 7);
        uint64_t bytes = (cSize + 1) * PowerOf2(cSizeMult + 2) * blockLength;
        capacity = (bytes + 1048575) / 1048576;
    }
    if (capacity != 0)
        text += Format("-Memory Capacity:%dMB\n", static_cast<int>(capacity));
    return text;
}
