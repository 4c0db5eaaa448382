/*
 * Plays the board's control design behind one JTAG link. Write appends the PC's bytes to m_in, and
 * Parse cuts complete frames out of them. Handle checks, logs and counts each frame in the shared
 * state, lets Answer build the reply payload, applies any armed fault, and queues the framed reply
 * in m_out with a due time. Read hands out queued bytes only once they are due. Everything Handle
 * changes lives in the mapped SimState, so tests and the boardsim tool see LEDs, digits and
 * counters at once.
 */
#include "panel/sim/SimDesign.h"

#include <chrono>
#include <cstring>

#include "panel/Protocol.h"

namespace {
uint64_t NowMs()
{
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Largest frame the design accepts: a 16-bit length can announce no more.
const uint32_t kMaxFrame = 0xFFFF + PKT_OVERHEAD;

// The fault to commit in the reply to this command, consuming one count.
SimFault TakeFault(SimState* s, uint8_t command)
{
    // A count of 0 disarms the fault without clearing its kind. A negative count never runs down,
    // so every matching reply is spoiled until ClearFaults.
    if (s->faultKind == SIM_FAULT_NONE || s->faultCount == 0)
        return SIM_FAULT_NONE;
    if (s->faultCommand >= 0 && s->faultCommand != command)
        return SIM_FAULT_NONE;
    SimFault fault = static_cast<SimFault>(s->faultKind);
    // Only positive counts are consumed: with a count of 2, the first reply leaves the count at 1
    // and the second clears the kind.
    if (s->faultCount > 0 && --s->faultCount == 0)
        s->faultKind = SIM_FAULT_NONE;
    return fault;
}

bool InSdram(uint64_t address, uint64_t length)
{
    // Zero-length accesses are refused. The 64-bit sum keeps a 32-bit address plus length from
    // wrapping: 0xFFFFFFF0 + 0x20 stays above the SDRAM size.
    return length > 0 && address + length <= SIM_SDRAM_SIZE;
}
}  // namespace

TSimLink::TSimLink(const std::string& statePath) : m_map(statePath) {}

bool TSimLink::Write(const uint8_t* bytes, uint32_t count)
{
    if (!CablePresent())
        return false;
    m_in.insert(m_in.end(), bytes, bytes + count);
    Parse();
    // Reports the cable state after parsing, so a frame that triggers the link loss makes this
    // same write fail.
    return CablePresent();
}

uint32_t TSimLink::Read(uint8_t* buffer, uint32_t count)
{
    if (!CablePresent())
        return 0;
    uint64_t now = NowMs();
    uint32_t done = 0;
    // Stops at the first segment that is not yet due, so replies never overtake one another and a
    // late reply holds back those queued behind it. A segment longer than the room left is handed
    // out in parts across calls, tracked by offset.
    while (done < count && !m_out.empty() && m_out.front().dueMs <= now) {
        Segment& seg = m_out.front();
        size_t n = seg.bytes.size() - seg.offset;
        if (n > count - done)
            n = count - done;
        std::memcpy(buffer + done, seg.bytes.data() + seg.offset, n);
        seg.offset += n;
        done += static_cast<uint32_t>(n);
        if (seg.offset == seg.bytes.size())
            m_out.pop_front();
    }
    return done;
}

void TSimLink::Parse()
{
    size_t pos = 0;
    // Also stops once a handled frame broke the link; the bytes after that frame stay in m_in.
    while (pos < m_in.size() && CablePresent()) {
        if (m_in[pos] != PKT_SOP) {  // out of step: look for the next start byte
            ++pos;
            continue;
        }
        if (m_in.size() - pos < PKT_HEADER_LEN)
            break;
        // Bytes 2 and 3 hold the payload length, low byte first. For example, 0x05 0x00 gives a
        // frame of 5 + PKT_OVERHEAD bytes.
        uint32_t length = PKT_OVERHEAD + (uint32_t(m_in[pos + 2]) | uint32_t(m_in[pos + 3]) << 8);
        if (length > kMaxFrame || m_in.size() - pos < length)
            break;
        Handle(&m_in[pos], length);
        pos += length;
    }
    // Drops the handled frames and any skipped bytes; a partial frame from pos onwards waits for
    // the next Write.
    m_in.erase(m_in.begin(), m_in.begin() + static_cast<long>(pos));
}

void TSimLink::Record(const uint8_t* frame, uint32_t length, bool valid)
{
    SimState* s = State();
    // The log is a ring of SIM_FRAME_LOG slots indexed by the ever-growing frameLogNext, so frame
    // 64 reuses slot 0.
    SimFrameRecord& r = s->frameLog[s->frameLogNext % SIM_FRAME_LOG];
    std::memset(&r, 0, sizeof r);
    r.length = length;
    r.command = frame[1];
    r.valid = valid ? 1 : 0;
    // head keeps at most the first 16 bytes and tail the last two, so the sum and end byte of a
    // long frame are still visible.
    std::memcpy(r.head, frame, length < sizeof r.head ? length : sizeof r.head);
    r.tail[0] = frame[length - 2];
    r.tail[1] = frame[length - 1];
    ++s->frameLogNext;
}

void TSimLink::Handle(const uint8_t* frame, uint32_t length)
{
    SimState* s = State();
    uint32_t n = length - PKT_OVERHEAD;
    // The sum covers the command byte, both length bytes and the n payload bytes, that is frame[1]
    // up to frame[n + 3].
    bool valid = frame[length - 1] == PKT_EOP && frame[length - 2] == PacketSum(frame + 1, n + 3);
    Record(frame, length, valid);
    ++s->exchanges;
    // Every frame is logged and counted before this point. With linkLossAfter at 2, two more
    // frames are answered and the third breaks the link without a reply.
    if (s->linkLossAfter == 0) {
        s->linkLossAfter = -1;
        s->cablePresent = 0;
        return;
    }
    if (s->linkLossAfter > 0)
        --s->linkLossAfter;
    if (!s->configured || !valid)
        return;  // nothing runs to answer, or a frame the design cannot trust

    uint8_t command = frame[1];
    // Per-command counts include only valid frames that reached a configured design.
    ++s->commandCount[command];
    std::vector<uint8_t> reply;
    Answer(command, frame + PKT_HEADER_LEN, n, &reply);

    // The fault is drawn after Answer has run, so a silenced or spoiled request has still changed
    // LEDs, SDRAM or other state.
    SimFault fault = TakeFault(s, command);
    if (fault == SIM_FAULT_SILENCE)
        return;
    if (fault == SIM_FAULT_STATUS)
        reply[0] = SIM_STATUS_BAD_REQUEST;
    if (fault == SIM_FAULT_BAD_LENGTH) {
        // An arg of 0 means 7 extra bytes. The zero-padded payload is capped at 0xFFFF so that its
        // length still fits the 16-bit field.
        size_t longer = reply.size() + (s->faultArg ? s->faultArg : 7);
        reply.resize(longer > 0xFFFF ? 0xFFFF : longer, 0);
    }

    std::vector<uint8_t> out(reply.size() + PKT_OVERHEAD);
    out[0] = PKT_SOP;
    out[1] = command;
    // The reply repeats the request's command byte and carries its own payload length, low byte
    // first, as requests do.
    out[2] = static_cast<uint8_t>(reply.size());
    out[3] = static_cast<uint8_t>(reply.size() >> 8);
    if (!reply.empty())
        std::memcpy(&out[PKT_HEADER_LEN], reply.data(), reply.size());
    uint8_t sum = PacketSum(&out[1], static_cast<uint32_t>(reply.size()) + 3);
    out[out.size() - 2] = fault == SIM_FAULT_BAD_SUM ? static_cast<uint8_t>(sum + 1) : sum;
    out[out.size() - 1] = PKT_EOP;

    Segment seg;
    seg.bytes = std::move(out);
    // A late reply becomes due arg ms from now; every other reply is due at once.
    seg.dueMs = NowMs() + (fault == SIM_FAULT_LATE ? s->faultArg : 0);
    m_out.push_back(std::move(seg));
}

void TSimLink::Answer(uint8_t command, const uint8_t* p, uint32_t n, std::vector<uint8_t>* reply)
{
    SimState* s = State();
    std::vector<uint8_t>& r = *reply;
    // status zero-fills the reply to its full length and puts the code first. A refusal with a
    // command-specific length, such as an absent SD card, therefore still has that command's usual
    // reply size.
    auto status = [&r](uint8_t code, size_t length) {
        r.assign(length, 0);
        r[0] = code;
    };
    switch (command) {
    case CMD_QUERY_BOARD_NAME:
        status(SIM_STATUS_OK, REPLY_LEN_BOARD_NAME);
        std::memcpy(&r[1], s->boardName, BOARD_NAME_LEN - 1);
        break;
    case CMD_PING:
        status(SIM_STATUS_OK, REPLY_LEN_STATUS);
        break;
    case CMD_SET_LED:
        status(n == 4 ? SIM_STATUS_OK : SIM_STATUS_BAD_REQUEST, REPLY_LEN_STATUS);
        if (n == 4)
            s->leds = GetU32(p) & ((1u << SIM_LED_COUNT) - 1);
        break;
    case CMD_READ_KEY_SW:
        status(SIM_STATUS_OK, REPLY_LEN_KEY_SW);
        PutU32(&r[1], s->keys & ((1u << SIM_KEY_COUNT) - 1));
        PutU32(&r[5], s->switches & ((1u << SIM_SWITCH_COUNT) - 1));
        break;
    case CMD_SET_SEG7:
        status(n == 5 ? SIM_STATUS_OK : SIM_STATUS_BAD_REQUEST, REPLY_LEN_STATUS);
        if (n == 5) {
            // The six 4-bit digits use the low 24 bits, and byte 4 holds one dot bit per digit.
            s->digits = GetU32(p) & 0xFFFFFF;
            s->dots = p[4] & 0x3F;
        }
        break;
    case CMD_READ_SDCARD_INFO:
        if (!s->sdPresent) {
            status(SIM_STATUS_ABSENT, REPLY_LEN_SDCARD_INFO);
            break;
        }
        status(SIM_STATUS_OK, REPLY_LEN_SDCARD_INFO);
        std::memcpy(&r[1], s->csd, 16);
        std::memcpy(&r[18], s->cid, 16);
        r[35] = s->sdFileSystem;
        r[36] = s->sdFlag;
        break;
    case CMD_MEMORY_WRITE: {
        // Byte 0 selects the memory and bytes 1-4 hold the address. At least one data byte must
        // follow the header.
        bool ok = n > MEM_WRITE_HEADER_LEN && p[0] == MEM_SDRAM && InSdram(GetU32(p + 1), n - MEM_WRITE_HEADER_LEN);
        status(ok ? SIM_STATUS_OK : SIM_STATUS_BAD_REQUEST, REPLY_LEN_STATUS);
        if (ok)
            std::memcpy(m_map.Sdram() + GetU32(p + 1), p + MEM_WRITE_HEADER_LEN, n - MEM_WRITE_HEADER_LEN);
        break;
    }
    case CMD_MEMORY_READ: {
        if (n != MEM_READ_REQUEST_LEN) {
            status(SIM_STATUS_BAD_REQUEST, REPLY_LEN_STATUS);
            break;
        }
        uint32_t address = GetU32(p + 1), count = GetU32(p + 5);
        if (count > MEM_READ_MAX_CHUNK) {  // a reply that long cannot be sent
            status(SIM_STATUS_BAD_REQUEST, REPLY_LEN_STATUS);
            break;
        }
        bool ok = p[0] == MEM_SDRAM && InSdram(address, count);
        // The reply is the status plus count data bytes, left as zeros when the range is refused.
        status(ok ? SIM_STATUS_OK : SIM_STATUS_BAD_REQUEST, count + 1);
        if (ok)
            std::memcpy(&r[1], m_map.Sdram() + address, count);
        break;
    }
    case CMD_VGA_CONTROL:
        // A query is the three bytes op, 1, 0. Setting a pattern is op, 2, then a pattern number
        // below SIM_VGA_PATTERNS.
        if (n == 3 && p[0] == VGA_OP_QUERY && p[1] == 1 && p[2] == 0) {
            status(s->vgaPresent ? SIM_STATUS_OK : SIM_STATUS_ABSENT, REPLY_LEN_STATUS);
        } else if (n == 3 && p[0] == VGA_OP_SET_PATTERN && p[1] == 2) {
            bool ok = s->vgaPresent && p[2] < SIM_VGA_PATTERNS;
            // A missing VGA port is reported before the pattern number is checked.
            status(!s->vgaPresent ? SIM_STATUS_ABSENT : ok ? SIM_STATUS_OK : SIM_STATUS_BAD_REQUEST,
                   REPLY_LEN_STATUS);
            if (ok)
                s->vgaPattern = p[2];
        } else {
            status(SIM_STATUS_BAD_REQUEST, REPLY_LEN_STATUS);
        }
        break;
    default:
        status(SIM_STATUS_BAD_REQUEST, REPLY_LEN_STATUS);
        break;
    }
}
