/*
 * Checks generated projects against stored golden copies and through outside tools, and returns
 * the problems found as text; an empty string means none. CompareWithGolden masks the creation
 * dates so that a newly generated project can still match. When NORVALE_UPDATE_GOLDEN is "1", it
 * writes the golden file instead and reports nothing. CheckProjectsWithTools sorts each project's
 * .v, .qsf/.sdc and .htm files into groups and gives each group to its tool. RunTool starts each
 * tool with stdin from /dev/null and with its output and error on one pipe.
 */
#include "tests/support/GeneratedProjects.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <vector>

#include "tests/support/TestFiles.h"

std::string MaskDates(const std::string& text)
{
    // The two writers format the date differently: the .qpf pattern allows a mixed-case month and
    // a space after the comma, while the .qsf pattern takes only an upper-case month and no space.
    static const std::regex qpf("DATE = \"[0-9]{2}:[0-9]{2}:[0-9]{2} [A-Za-z]+ [0-9]{2}, [0-9]{4}\"");
    static const std::regex qsf("PROJECT_CREATION_TIME_DATE \"[0-9]{2}:[0-9]{2}:[0-9]{2} [A-Z]+ [0-9]{2},[0-9]{4}\"");
    std::string out = std::regex_replace(text, qpf, "DATE = \"<DATE>\"");
    return std::regex_replace(out, qsf, "PROJECT_CREATION_TIME_DATE \"<DATE>\"");
}

std::string CompareWithGolden(const std::string& file, const std::string& name)
{
    const std::string golden = std::string(NORVALE_TESTS_DIR) + "/" + name;
    const std::string actual = MaskDates(ReadFile(file));
    const char* update = std::getenv("NORVALE_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
        WriteFile(golden, actual);
        return std::string();
    }
    if (!std::filesystem::exists(golden))
        return "no golden file " + golden;
    const std::string expected = ReadFile(golden);
    if (expected == actual)
        return std::string();
    // Reports the line of the first differing byte. Because both texts agree up to i, the line
    // start found in expected is also the line start in actual. Example: "ab\ncd" against "ab\nce"
    // gives i = 4 and a line start of 3, so the report shows "cd" against "ce".
    size_t i = 0;
    while (i < expected.size() && i < actual.size() && expected[i] == actual[i])
        i++;
    // The search starts at i - 1 so that a newline at i itself does not count; when i is 0 the
    // search starts at 0 instead, which avoids an underflow.
    size_t lineStart = expected.rfind('\n', i == 0 ? 0 : i - 1);
    lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
    return name + " differs at byte " + std::to_string(i) + ":\n  expected: " +
           expected.substr(lineStart, 120) + "\n  actual:   " + actual.substr(lineStart, 120);
}

namespace {
// Runs the program (looked up in PATH, no shell between) with its standard
// output and error into one text; Status is its exit code, -1 when it could
// not be started or did not end normally.
struct ToolRun {
    int Status = -1;
    std::string Output;
};

ToolRun RunTool(const std::vector<std::string>& Arguments)
{
    ToolRun run;
    int fds[2];
    // O_CLOEXEC keeps the read end out of the child. The parent closes its write end right after
    // the spawn, so read reports end of file once the child exits.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        run.Output = "cannot create a pipe for " + Arguments[0];
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<char*> argv;
    for (const std::string& argument : Arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (error != 0) {
        ::close(fds[0]);
        run.Output = "cannot run " + Arguments[0] + ": " + std::strerror(error);
        return run;
    }
    std::array<char, 65536> buffer;
    // The pipe is drained before waitpid, because a child that fills the pipe would block and
    // never exit. Reads interrupted by a signal are retried.
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer.data(), buffer.size());
        if (n > 0)
            run.Output.append(buffer.data(), static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(fds[0]);
    int status = 0;
    // The wait is retried after interruptions. A child killed by a signal leaves Status at -1.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        run.Status = WEXITSTATUS(status);
    return run;
}

bool Exists(const std::string& path) { return std::filesystem::is_regular_file(path); }

// The top-level module with every other .v of its folder (exported
// controllers) through Icarus Verilog and Verilator; their complaints.
std::string CheckVerilog(const std::string& top)
{
    const std::filesystem::path path(top);
    const std::string module = path.stem().string();
    std::vector<std::string> others;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        if (entry.path().extension() == ".v" && entry.path() != path)
            others.push_back(entry.path().string());
    std::sort(others.begin(), others.end());
    std::string faults;
    // Icarus writes nothing when it succeeds, so any output counts as a fault even with exit
    // status 0.
    std::vector<std::string> icarus = {"iverilog", "-g2005", "-o", "/dev/null", "-s", module, top};
    icarus.insert(icarus.end(), others.begin(), others.end());
    const ToolRun compiled = RunTool(icarus);
    if (compiled.Status != 0 || !compiled.Output.empty())
        faults += "iverilog: " + top + "\n" + compiled.Output + "\n";
    // The program itself, not its wrapper script, which passes these
    // arguments on unchanged.
    std::vector<std::string> lint = {"verilator_bin", "--lint-only", "-Wno-fatal", "--top-module", module, top};
    lint.insert(lint.end(), others.begin(), others.end());
    // With -Wno-fatal, warnings do not change the exit status, so only an %Error line or a nonzero
    // status fails the check.
    const ToolRun linted = RunTool(lint);
    if (linted.Status != 0 || linted.Output.find("%Error") != std::string::npos)
        faults += "verilator: " + top + "\n" + linted.Output + "\n";
    return faults;
}
}  // namespace

std::string CheckWithTools(const std::string& projectFile)
{
    return CheckProjectsWithTools(std::vector<std::string>{projectFile});
}

std::string CheckProjectsWithTools(const std::vector<std::string>& projectFiles)
{
    std::string faults;
    std::vector<std::string> scripts;
    std::vector<std::string> reports;
    for (const std::string& project : projectFiles) {
        // A project path without a '.' keeps its whole name as the base.
        const std::string base = project.substr(0, project.rfind('.'));
        if (Exists(base + ".v"))
            faults += CheckVerilog(base + ".v");
        for (const char* ext : {".qsf", ".sdc"})
            if (Exists(base + ext))
                scripts.push_back(base + ext);
        if (Exists(base + ".htm"))
            reports.push_back(base + ".htm");
    }
    if (!scripts.empty()) {
        // Each file in an interpreter of its own, all in one tclsh.
        std::vector<std::string> tcl = {"tclsh", std::string(NORVALE_TESTS_DIR) + "/generator/writers/tools/quartus_stubs.tcl"};
        tcl.insert(tcl.end(), scripts.begin(), scripts.end());
        // Only the exit status of tclsh is judged; its output is reported only when that status is
        // nonzero.
        const ToolRun sourced = RunTool(tcl);
        if (sourced.Status != 0)
            faults += "tclsh:\n" + sourced.Output + "\n";
    }
    if (!reports.empty()) {
        // The HTML parser of libxml2; any error or warning fails.
        std::vector<std::string> lint = {"xmllint", "--html", "--noout"};
        lint.insert(lint.end(), reports.begin(), reports.end());
        const ToolRun parsed = RunTool(lint);
        if (parsed.Status != 0 || !parsed.Output.empty())
            faults += "xmllint:\n" + parsed.Output + "\n";
    }
    return faults;
}
