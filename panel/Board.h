#pragma once
// TBoard: Tapdeck's link to the control design in the board's FPGA. It owns
// the JTAG port, frames every request as a PKT_PC2NIOS packet, reads and
// checks the PKT_NIOS2PC reply, and offers one operation per command of the
// design. Pages that exchange on their own take m_pLock around an exchange;
// TBoard's own operations do not lock.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "panel/Protocol.h"
#include "platform/base/SyncObjs.h"

class TJtagPort;

// Time allowed for a reply header (ms); the SD card query waits longer.
enum : uint32_t { BOARD_TIMEOUT_MS = 3000, SDCARD_TIMEOUT_MS = 10000 };
// Idle time after which KeepAlive sends a burst of pings, and the burst size.
enum : uint32_t { KEEP_ALIVE_IDLE_MS = 120000, KEEP_ALIVE_BURST = 5 };
// The latest a reply can come (ms): the design answers a request within this
// time or never. Longer than any exchange waits for its reply (at most 10 s
// for the SD card's header, 3 s more for a port read begun just before that,
// and 3 s for the body), so a reply an exchange gave up on may still come
// within it. See "Late replies" in Board.cpp.
enum : uint32_t { LATE_REPLY_LIMIT_MS = 20000 };

struct MEMORY_INFO {
    uint32_t dwSize = 0;  // bytes
};
void InitMemoryInfo(MEMORY_INFO* info);
uint64_t PowerOf2(int n);
uint64_t PowerOf10(int n);
std::string MemoryTypeName(uint8_t code);

class TBoard {
public:
    TBoard();
    ~TBoard();
    TBoard(const TBoard&) = delete;
    TBoard& operator=(const TBoard&) = delete;

    // Opening does not wait for the link to fall quiet: until it is in step
    // again its exchanges fail without writing. Whoever opens it after an
    // exchange that was left without its reply waits with PollQuiet.
    bool Open(std::string& errorText, int jtagIndex);
    void Close();
    bool IsOpen() const;
    // False while a reply that an exchange gave up on may still come: every
    // exchange then fails at once without writing its request.
    bool InStep();
    // One look of the wait for a quiet link: drops what has come (each stray
    // byte starts the quiet time afresh); true once the link is in step.
    bool PollQuiet();
    // How much longer the link must stay quiet (ms); 0 once in step.
    uint32_t QuietTimeLeft();
    // The FPGA was configured anew: nothing asked of the design before can
    // be answered any more, so the link is in step again.
    void DesignRestarted() { m_outOfStep = false; }
    const std::string& PortDescription() const { return m_portDescription; }

    // One request and its reply: the reply payload (status included) is
    // copied to pReturnBuffer only when the whole reply is valid.
    bool Transact(uint8_t command, uint8_t* pReturnBuffer, uint32_t timeoutMs, uint32_t dwPayloadLen,
                  const uint8_t* payload, uint32_t replyLen);
    // Drops whatever is waiting on the link; bytes dropped put the link out
    // of step (nobody asked for them).
    void Drain();
    bool ReadExact(uint8_t* buffer, uint32_t count, uint32_t timeoutMs);
    static uint8_t CheckSum(const uint8_t* bytes, uint32_t count);
    static bool IsValidPacket(const uint8_t* packet, uint32_t length);

    bool QueryBoardName(std::string& name);
    bool Ping();
    bool KeepAlive();
    bool SetLeds(uint32_t mask);
    bool ReadKeysSwitches(int32_t& state);
    bool SetSeg7(uint32_t digits, uint8_t dots);
    bool ReadSdCardInfo(bool& present, std::string& csdText, std::string& cidText, std::string& fileSystem,
                        bool& flag);
    bool MemoryWrite(uint8_t type, uint32_t address, const uint8_t* data, uint32_t length);
    bool MemoryRead(uint8_t type, uint32_t address, uint8_t* buffer, uint32_t length);
    bool VgaControl(bool& ok, uint8_t b0, uint8_t b1, uint8_t b2);

    static std::string CidText(const uint8_t cid[16]);
    static std::string CsdText(const uint8_t csd[16]);

    // Taken by the pages around their own exchanges.
    std::unique_ptr<TCriticalSection> m_pLock;

private:
    // An exchange whose reply is only a status byte; true on status 0.
    bool StatusExchange(uint8_t command, uint32_t payloadLen, const uint8_t* payload);
    // Reads and drops count bytes of a reply that is not wanted; false when
    // fewer came.
    bool Discard(uint32_t count);

    // Before a request: true when it may be written (see "Late replies").
    bool ReadyForRequest();
    // A reply, or the rest of one, may still come: quiet from now on.
    void LoseStep();

    TJtagPort* m_pPort = nullptr;
    // Out of step: an exchange ended without its own complete reply, or bytes
    // nobody asked for came, and the link has not been quiet since for
    // LATE_REPLY_LIMIT_MS. Kept across Close and Open: a reply waiting in the
    // cable or the design outlives the port handle.
    bool m_outOfStep = false;
    uint32_t m_quietSince = 0;  // tick since which the link has been quiet
    uint32_t m_lastAccess = 0;
    std::string m_portDescription;
    std::vector<uint8_t> m_packet;  // request and reply body buffers, reused
    std::vector<uint8_t> m_reply;
};
