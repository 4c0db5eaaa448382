#pragma once
// The memory page on the simulated board: the page with the board open, the
// info line and the cursor it leaves, a clock that moves a little at every
// reading, and code to run while a transfer lets the message loop run.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "panel/UnitMemory.h"
#include "tests/panel/LinkFixture.h"

class MemoryPageTest : public LinkTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the address and length edits of a sequential operation ("" leaves one).
    void SetWriteFields(const std::string& address, const std::string& length, bool fileLength);
    void SetReadFields(const std::string& address, const std::string& length, bool entireMemory = false);
    // Runs the operation with the file dialog answering with path ("" cancels).
    bool WriteFile(const std::string& path);
    bool SaveFile(const std::string& path);

    // Runs code once, at the first turn of the message loop of the next transfer.
    void DuringTransfer(std::function<void()> code);
    void PressAbort();

    // Message boxes shown so far: type and text (Timeless).
    std::vector<std::pair<TMsgDlgType, std::string>> Boxes() const;
    // Fills the simulated SDRAM with a pattern that differs from byte to byte.
    void FillSdram(uint32_t seed);
    std::string Path(const std::string& name) const { return m_dir + "/" + name; }
    uint64_t Count(uint8_t command) const { return m_sim->CommandCount(command); }
    // The text with the seconds of an operation shown as '#' ("(#sec)").
    static std::string Timeless(const std::string& text);
    // The seconds in such a text.
    static double Seconds(const std::string& text);

    std::unique_ptr<TFormMemory> m_page;
    std::string m_info;
    TColor m_infoColor = 0;
    int m_linkLost = 0;
    uint32_t m_step = 1;  // ms the clock moves at each reading
};
