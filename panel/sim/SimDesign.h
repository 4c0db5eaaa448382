#pragma once
// The control design of the simulated board behind one open JTAG link:
// request bytes go in, reply bytes come out when they are due.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "panel/sim/SimState.h"

class TSimLink {
public:
    explicit TSimLink(const std::string& statePath);

    bool IsMapped() const { return m_map.IsMapped(); }
    SimState* State() const { return m_map.State(); }
    bool CablePresent() const { return IsMapped() && State()->cablePresent != 0; }

    // Bytes from the PC; false when the link is broken.
    bool Write(const uint8_t* bytes, uint32_t count);
    // Reply bytes that are due, at most count; never waits.
    uint32_t Read(uint8_t* buffer, uint32_t count);

private:
    struct Segment {
        std::vector<uint8_t> bytes;
        size_t offset = 0;
        uint64_t dueMs = 0;
    };

    void Parse();
    void Handle(const uint8_t* frame, uint32_t length);
    // The reply payload (status first) for one request.
    void Answer(uint8_t command, const uint8_t* payload, uint32_t length, std::vector<uint8_t>* reply);
    void Record(const uint8_t* frame, uint32_t length, bool valid);

    TSimMapping m_map;
    std::vector<uint8_t> m_in;
    std::deque<Segment> m_out;
};
