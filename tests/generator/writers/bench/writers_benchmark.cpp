// Time of TPinwright::Build for a board of 480 pins against writing the same
// five files' bytes with plain writes, and the two in pairs in one run: the
// counter build_over_plain is the CPU time of the builds over that of the
// plain writes. In the same pairs, replace_over_plain is what replacing the
// files as the writer does (a new file beside each, then a rename over it)
// costs by itself, with the same bytes and no text composed. Run by hand:
//   <build>/bin/writers_benchmark
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <string>
#include <vector>

#include "generator/core/MainBoard.h"
#include "generator/core/Pinwright.h"
#include "platform/base/Format.h"
#include "platform/base/Paths.h"
#include "tests/support/HandBuiltBoards.h"
#include "tests/support/TestFiles.h"

namespace {
const char* const kExtensions[] = {".qpf", ".qsf", ".v", ".sdc", ".htm"};

// Twelve connectors of 40 pins: buses, single pins and clocks, with a few
// positions unused.
void BuildLargeBoard(TMainBoard& Board)
{
    Board.m_BoardId = MAINBOARD_TRESSOLIN;
    Board.m_Family = "Cyclone V";
    Board.m_Device = "5CEBA4F23C7";
    Board.m_Package = "FBGA";
    Board.m_nPinCount = 484;
    Board.m_SpeedGrade = "7";
    Board.m_TressolinConfig.bVGA = 1;
    for (int c = 0; c < 12; c++) {
        auto* pConnector = new TConnector(Format("GROUP_%d", c), c % 2 ? Format("GROUP_%d connect to Card", c) : "",
                                          c % 3 ? CONNECTOR_NONE : CONNECTOR_GPIO40);
        pConnector->SetDaughterType(pConnector->GetType());
        for (int i = 0; i < 40; i++) {
            const std::string name = i < 32 ? Format("G%d_DATA[%d]", c, i) : Format("G%d_CTRL_%d", c, i);
            auto* pPin = new TPin(name, Format("P%d_%d", c, i),
                                  i < 32 ? PIN_DIR_INOUT : (i % 2 ? PIN_DIR_INPUT : PIN_DIR_OUTPUT), 8);
            if (i == 39) {
                pPin->SetClock(1);
                pPin->SetClockPeriod(20);
            }
            pConnector->AddPin(pPin);
        }
        Board.AddConnector(pConnector);
    }
}

void BM_Build(benchmark::State& state)
{
    TMainBoard board;
    BuildLargeBoard(board);
    TempFolder folder;
    const std::string project = folder.Path() + "bench.qpf";
    for (auto _ : state) {
        TPinwright writer;  // one per request, as the pages do
        benchmark::DoNotOptimize(writer.Build(&board, project));
    }
}
BENCHMARK(BM_Build)->Unit(benchmark::kMicrosecond);

// The project's files, written once by the writer, and their bytes.
std::vector<std::pair<std::string, std::string>> ProjectFiles(TMainBoard& board, const std::string& folder)
{
    TPinwright().Build(&board, folder + "bench.qpf");
    std::vector<std::pair<std::string, std::string>> files;
    for (const char* ext : kExtensions) {
        const std::string name = folder + "bench" + ext;
        files.emplace_back(name, ReadFile(name));
    }
    return files;
}

void PlainWrites(const std::vector<std::pair<std::string, std::string>>& files)
{
    for (const auto& [name, bytes] : files) {
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::close(fd);
    }
}

// The same bytes, each file replaced as the writer replaces it.
void ReplacingWrites(const std::vector<std::pair<std::string, std::string>>& files)
{
    for (const auto& [name, bytes] : files) {
        const std::string temporary = name + ".tmp";
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::close(fd);
        ::rename(temporary.c_str(), name.c_str());
    }
}

void BM_PlainWrites(benchmark::State& state)
{
    TMainBoard board;
    BuildLargeBoard(board);
    TempFolder tmp;
    const auto files = ProjectFiles(board, tmp.Path());
    size_t total = 0;
    for (const auto& file : files) {
        total += file.second.size();
        state.counters[file.first.substr(file.first.rfind('.') + 1) + "_KB"] = file.second.size() / 1024.0;
    }
    for (auto _ : state)
        PlainWrites(files);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * total));
}
BENCHMARK(BM_PlainWrites)->Unit(benchmark::kMicrosecond);

double CpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One build, one plain write of its bytes and one replacing write of them per
// iteration, so that all three see the same load of the machine.
void BM_BuildAgainstPlainWrites(benchmark::State& state)
{
    TMainBoard board;
    BuildLargeBoard(board);
    TempFolder tmp;
    const std::string project = tmp.Path() + "bench.qpf";
    const auto files = ProjectFiles(board, tmp.Path());
    double build = 0, plain = 0, replace = 0;
    for (auto _ : state) {
        const double start = CpuSeconds();
        TPinwright writer;
        benchmark::DoNotOptimize(writer.Build(&board, project));
        const double built = CpuSeconds();
        PlainWrites(files);
        const double written = CpuSeconds();
        ReplacingWrites(files);
        replace += CpuSeconds() - written;
        plain += written - built;
        build += built - start;
    }
    state.counters["build_us"] = benchmark::Counter(build * 1e6 / static_cast<double>(state.iterations()));
    state.counters["plain_us"] = benchmark::Counter(plain * 1e6 / static_cast<double>(state.iterations()));
    state.counters["build_over_plain"] = plain > 0 ? build / plain : 0;
    state.counters["replace_over_plain"] = plain > 0 ? replace / plain : 0;
}
BENCHMARK(BM_BuildAgainstPlainWrites)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
