/*
 * Implements the TBoardSim members that do more than touch one field of the shared SimState: bit
 * setting, fault injection and the request-frame log.
 */
#include "panel/sim/SimControl.h"

#include <cstring>

TBoardSim::TBoardSim(const std::string& statePath) : m_map(statePath) {}

void TBoardSim::SetBit(uint32_t* bits, unsigned index, unsigned count, bool on)
{
    if (index >= count)
        return;
    if (on)
        *bits |= 1u << index;
    else
        *bits &= ~(1u << index);
}

void TBoardSim::InjectFault(SimFault kind, int count, int command, uint32_t arg)
{
    SimState& s = State();
    s.faultKind = kind;
    s.faultCount = count;
    s.faultCommand = command;
    s.faultArg = arg;
}

void TBoardSim::ClearFaults()
{
    InjectFault(SIM_FAULT_NONE, 0, -1, 0);
    State().linkLossAfter = -1;
}

std::vector<SimFrameRecord> TBoardSim::Frames() const
{
    const SimState& s = State();
    std::vector<SimFrameRecord> frames;
    // frameLogNext counts every frame ever logged, so with 70 logged and 64 slots, i runs from 6
    // to 69 and the ring yields slots 6 to 63, then 0 to 5, oldest first.
    uint32_t count = s.frameLogNext < SIM_FRAME_LOG ? s.frameLogNext : SIM_FRAME_LOG;
    for (uint32_t i = s.frameLogNext - count; i != s.frameLogNext; ++i)
        frames.push_back(s.frameLog[i % SIM_FRAME_LOG]);
    return frames;
}

void TBoardSim::ClearFrames()
{
    State().frameLogNext = 0;
    std::memset(State().frameLog, 0, sizeof State().frameLog);
}
