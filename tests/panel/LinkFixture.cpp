/*
 * Gives each LinkTest its own simulated board. SetUp creates a fresh temporary folder, points
 * SIM_STATE_VARIABLE at board.state inside it and builds a quartus/bin tree named by
 * QUARTUS_ROOTDIR. It then maps and configures the simulator, failing the test if mapping does not
 * work. TearDown closes the board, resets the tick source, executable name and working folder, and
 * removes the folder. OpenBoard waits through PollQuiet so tests start with the link in step.
 */
#include "tests/panel/LinkFixture.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/Environment.h"
#include "platform/base/Paths.h"
#include "platform/base/Registry.h"
#include "platform/base/System.h"

std::string MakeTempDir()
{
    char tmpl[] = "/tmp/panel_test_XXXXXX";
    // mkdtemp replaces the XXXXXX in place, which is why the template is a writable array.
    return std::string(::mkdtemp(tmpl));
}

std::string ReadFileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFileText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

void LinkTest::SetUp()
{
    m_savedCwd = GetCurrentDirectory();
    m_dir = MakeTempDir();
    m_programDir = ProgramFolder();
    ::setenv(SIM_STATE_VARIABLE, (m_dir + "/board.state").c_str(), 1);
    m_quartus = m_dir + "/quartus";
    ::mkdir(m_quartus.c_str(), 0700);
    ::mkdir((m_quartus + "/bin").c_str(), 0700);
    ::setenv("QUARTUS_ROOTDIR", m_quartus.c_str(), 1);
    ::unsetenv(REGISTRY_FILE_VARIABLE);
    m_sim = new TBoardSim(m_dir + "/board.state");
    ASSERT_TRUE(m_sim->IsMapped());
    m_sim->Configure();
}

void LinkTest::TearDown()
{
    m_board.Close();
    delete m_sim;
    SetTickSource(nullptr);
    SetExeNameForTesting("");
    SetCurrentDirectory(m_savedCwd);
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
    ::unsetenv("QUARTUS_ROOTDIR");
}

void LinkTest::UseSteppingClock(uint32_t step)
{
    // Time moves only when read: each reading adds step to m_now, so step 50 from 1000 yields
    // 1050, then 1100.
    SetTickSource([this, step] { return m_now += step; });
}

void LinkTest::OpenBoard()
{
    std::string error;
    ASSERT_TRUE(m_board.Open(error, 0)) << error;
    ASSERT_TRUE(m_board.IsOpen());
    // As the connect sequence does: first the link falls quiet.
    while (!m_board.PollQuiet()) {
    }
}
