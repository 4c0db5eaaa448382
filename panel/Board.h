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

    bool Open(std::string& errorText, int jtagIndex);
    void Close();
    bool IsOpen() const;
    const std::string& PortDescription() const { return m_portDescription; }

    // One request and its reply: the reply payload (status included) is
    // copied to pReturnBuffer only when the whole reply is valid.
    bool Transact(uint8_t command, uint8_t* pReturnBuffer, uint32_t timeoutMs, uint32_t dwPayloadLen,
                  const uint8_t* payload, uint32_t replyLen);
    // Drops whatever is waiting on the link.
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
    // Reads and drops up to count bytes of a reply that is not wanted.
    void Discard(uint32_t count);

    // Before a request: a full drain, unless the last exchange ended with
    // its whole reply taken, when one look at the link is enough.
    void DrainBeforeRequest();

    TJtagPort* m_pPort = nullptr;
    bool m_inStep = false;  // the last exchange took its whole, valid reply
    uint32_t m_lastAccess = 0;
    std::string m_portDescription;
    std::vector<uint8_t> m_packet;  // request and reply body buffers, reused
    std::vector<uint8_t> m_reply;
};
