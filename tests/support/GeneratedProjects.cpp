#include "tests/support/GeneratedProjects.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "tests/support/TestFiles.h"

std::string MaskDates(const std::string& text)
{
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
    size_t i = 0;
    while (i < expected.size() && i < actual.size() && expected[i] == actual[i])
        i++;
    size_t lineStart = expected.rfind('\n', i == 0 ? 0 : i - 1);
    lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
    return name + " differs at byte " + std::to_string(i) + ":\n  expected: " +
           expected.substr(lineStart, 120) + "\n  actual:   " + actual.substr(lineStart, 120);
}

std::string CheckWithTools(const std::string& projectFile)
{
    const std::string script = std::string(NORVALE_TESTS_DIR) + "/generator/writers/tools/check_project.sh";
    const std::string command = "bash '" + script + "' '" + projectFile + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return "cannot run " + command;
    std::string output;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), n);
    int status = ::pclose(pipe);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return std::string();
    return output.empty() ? "tool check failed" : output;
}
