#pragma once
// TBoardSim: the outside view of the simulated board, for tests and the
// boardsim tool: press keys, flip switches, take the SD card out, read the
// LEDs and digits, load or drop the design, and make the design misbehave.
#include <cstdint>
#include <string>
#include <vector>

#include "panel/sim/SimState.h"

class TBoardSim {
public:
    explicit TBoardSim(const std::string& statePath = SimStatePath());

    bool IsMapped() const { return m_map.IsMapped(); }
    SimState& State() const { return *m_map.State(); }
    uint8_t* Sdram() const { return m_map.Sdram(); }

    void Reset() { SimResetState(m_map.State()); }
    void Configure(const std::string& boardName = SIM_DEFAULT_BOARD_NAME) { SimConfigure(m_map.State(), boardName.c_str()); }
    void Unconfigure() { State().configured = 0; }
    void SetCable(bool present) { State().cablePresent = present ? 1 : 0; }

    void SetKey(unsigned key, bool pressed) { SetBit(&State().keys, key, SIM_KEY_COUNT, pressed); }
    void SetSwitch(unsigned sw, bool on) { SetBit(&State().switches, sw, SIM_SWITCH_COUNT, on); }
    void SetSdCard(bool present) { State().sdPresent = present ? 1 : 0; }
    void SetVgaPresent(bool present) { State().vgaPresent = present ? 1 : 0; }
    void SetQuartusVersion(double version) { State().quartusVersion = version; }

    uint32_t Leds() const { return State().leds; }
    uint32_t Digits() const { return State().digits; }
    uint32_t Dots() const { return State().dots; }
    uint32_t VgaPattern() const { return State().vgaPattern; }
    std::string LastOpenFolder() const { return State().lastOpenFolder; }

    // Spoils the next count replies (-1: every reply until cleared), only
    // those to one command when command >= 0. arg: the delay in ms of a late
    // reply, or the extra bytes of a reply of the wrong length.
    void InjectFault(SimFault kind, int count = 1, int command = -1, uint32_t arg = 0);
    void ClearFaults();
    // The link breaks once that many more requests went through.
    void LoseLinkAfter(int exchanges) { State().linkLossAfter = exchanges; }

    uint64_t Exchanges() const { return State().exchanges; }
    uint64_t CommandCount(uint8_t command) const { return State().commandCount[command]; }
    // The logged request frames, oldest first (at most SIM_FRAME_LOG).
    std::vector<SimFrameRecord> Frames() const;
    void ClearFrames();

private:
    static void SetBit(uint32_t* bits, unsigned index, unsigned count, bool on);

    TSimMapping m_map;
};
