/*
 * Helpers for the writer tests. TempFolder makes a private folder under /tmp and deletes it when
 * destroyed, and FileSizeLimit caps the size of files this process writes while it lives. ReadFile
 * and WriteFile move whole files as raw bytes. CompareWithGolden passes a generated file through
 * MaskDates, then either compares it with a stored golden copy or rewrites that copy.
 * CheckWithTools runs an outside shell script on a project and passes on its output, while
 * AddConnector and AddBus append hand-built pins to a board.
 */
#include "tests/generator/writers/WriterFixtures.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "platform/base/Format.h"

TempFolder::TempFolder()
{
    // mkdtemp overwrites the six X characters in place, so the template must be a writable array
    // rather than a string literal.
    char tmpl[] = "/tmp/writers_test_XXXXXX";
    if (!::mkdtemp(tmpl))
        throw std::runtime_error("mkdtemp failed");
    // The trailing slash lets callers append a file name directly.
    m_path = std::string(tmpl) + "/";
}

TempFolder::~TempFolder()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

FileSizeLimit::FileSizeLimit(unsigned long Bytes)
{
    m_handler = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
    struct rlimit limit;
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes and the hard limit stays; the old soft value is kept so the
    // destructor can put it back.
    m_soft = limit.rlim_cur;
    limit.rlim_cur = Bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    struct rlimit limit;
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Undoes the constructor in reverse order: first the old soft limit, then the old SIGXFSZ
    // handler.
    limit.rlim_cur = m_soft;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_handler);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    // A file that cannot be opened gives an empty string, not an error.
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    // Binary mode and truncation leave the file holding exactly these bytes, with no newline
    // translation.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string MaskDates(const std::string& text)
{
    static const std::regex qpf("DATE = \"[0-9]{2}:[0-9]{2}:[0-9]{2} [A-Za-z]+ [0-9]{2}, [0-9]{4}\"");
    // Unlike the first pattern, this one takes only an uppercase month name and no space after the
    // comma.
    static const std::regex qsf("PROJECT_CREATION_TIME_DATE \"[0-9]{2}:[0-9]{2}:[0-9]{2} [A-Z]+ [0-9]{2},[0-9]{4}\"");
    std::string out = std::regex_replace(text, qpf, "DATE = \"<DATE>\"");
    return std::regex_replace(out, qsf, "PROJECT_CREATION_TIME_DATE \"<DATE>\"");
}

std::string CompareWithGolden(const std::string& file, const std::string& name)
{
    const std::string golden = std::string(WRITERS_GOLDEN_DIR) + "/" + name;
    const std::string actual = MaskDates(ReadFile(file));
    const char* update = std::getenv("NORVALE_UPDATE_GOLDEN");
    // Only the exact value "1" switches to rewriting; the new bytes then become the golden file
    // and the call reports success.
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
    // i stops at the first differing byte, or at the shorter length when one text is a prefix of
    // the other.
    while (i < expected.size() && i < actual.size() && expected[i] == actual[i])
        i++;
    // Backs up to the start of the line holding byte i. For expected "ab\ncd" and actual "ab\nce",
    // i is 4, the newline is found at 2, and both excerpts start at 3, showing "cd" against "ce".
    // The same offset cuts both texts, up to 120 bytes each.
    size_t lineStart = expected.rfind('\n', i == 0 ? 0 : i - 1);
    lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
    return name + " differs at byte " + std::to_string(i) + ":\n  expected: " +
           expected.substr(lineStart, 120) + "\n  actual:   " + actual.substr(lineStart, 120);
}

std::string CheckWithTools(const std::string& projectFile)
{
    // Both paths sit inside single quotes for the shell, and 2>&1 folds error output into what is
    // read from the pipe.
    const std::string command =
        std::string("bash '") + WRITERS_TOOLS_DIR + "/check_project.sh' '" + projectFile + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return "cannot run " + command;
    std::string output;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), n);
    int status = ::pclose(pipe);
    // A script that exits non-zero or is ended by a signal counts as a failure.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return std::string();
    return output.empty() ? "tool check failed" : output;
}

TConnector* AddConnector(TMainBoard& Board, const std::string& Name, const std::string& Description,
                         uint8_t Type, std::initializer_list<PinSpec> Pins)
{
    auto* pConnector = new TConnector(Name, Description, Type);
    for (const PinSpec& pin : Pins)
        pConnector->AddPin(pin.Name ? new TPin(pin.Name, pin.Location, pin.Direction, pin.IOStandard) : nullptr);
    Board.AddConnector(pConnector);
    return pConnector;
}

void AddBus(TConnector* pConnector, const std::string& Base, int Count, uint8_t Direction,
            const std::string& LocationPrefix)
{
    // For Base "LED", Count 3 and prefix "P", this adds LED[0] at P0 through LED[2] at P2, all
    // with IO_STD_3V3_LVTTL.
    for (int i = 0; i < Count; i++)
        pConnector->AddPin(new TPin(Format("%s[%d]", Base.c_str(), i), Format("%s%d", LocationPrefix.c_str(), i),
                                    Direction, IO_STD_3V3_LVTTL));
}
