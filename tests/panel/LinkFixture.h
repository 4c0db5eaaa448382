#pragma once
// A simulated board of its own for every test: its state file lives in a
// fresh temporary folder, the design is loaded, the Quartus folder is a
// temporary folder with bin/, and dialogs are recorded.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "panel/Board.h"
#include "panel/sim/SimControl.h"
#include "platform/base/Dialogs.h"

std::string MakeTempDir();
std::string ReadFileText(const std::string& path);
void WriteFileText(const std::string& path, const std::string& text);

class LinkTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A clock that moves step ms on every reading.
    void UseSteppingClock(uint32_t step);
    // The board opened on the simulated link (the test fails otherwise), once
    // the link is in step: after an exchange left without its reply this
    // waits on the test clock for the quiet time.
    void OpenBoard();

    std::string m_dir;        // temporary folder of this test
    std::string m_programDir;  // where the libraries are
    std::string m_quartus;    // QUARTUS_ROOTDIR
    TBoardSim* m_sim = nullptr;
    TBoard m_board;
    ScopedDialogScript m_dialogs;
    uint32_t m_now = 1000;

private:
    std::string m_savedCwd;
};
