// Writes the whole 64 MB SDRAM of the simulated board through TBoard and the
// run-time loaded JTAG library, reads it back and compares.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "panel/Board.h"
#include "panel/sim/SimControl.h"
#include "platform/base/Dialogs.h"

namespace {
void WholeSdram(benchmark::State& state)
{
    char tmpl[] = "/tmp/panel_bench_XXXXXX";
    std::string dir = ::mkdtemp(tmpl);
    std::string statePath = dir + "/board.state";
    ::setenv(SIM_STATE_VARIABLE, statePath.c_str(), 1);
    ::setenv("QUARTUS_ROOTDIR", dir.c_str(), 1);
    ScopedDialogScript dialogs;  // no Quartus folder: the warning is recorded only
    TBoardSim sim(statePath);
    sim.Configure();

    std::vector<uint8_t> data(SIM_SDRAM_SIZE), back(SIM_SDRAM_SIZE);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i * 2654435761u >> 13);

    TBoard board;
    std::string error;
    if (!board.Open(error, 0)) {
        state.SkipWithError(error.c_str());
        return;
    }
    uint64_t exchanges = sim.Exchanges();
    for (auto _ : state) {
        bool ok = board.MemoryWrite(MEM_SDRAM, 0, data.data(), SIM_SDRAM_SIZE) &&
                  board.MemoryRead(MEM_SDRAM, 0, back.data(), SIM_SDRAM_SIZE) &&
                  std::memcmp(data.data(), back.data(), data.size()) == 0;
        if (!ok) {
            state.SkipWithError("transfer failed or data differ");
            break;
        }
        std::memset(back.data(), 0, back.size());
    }
    board.Close();
    state.SetBytesProcessed(int64_t(state.iterations()) * SIM_SDRAM_SIZE);  // MB/s for write + read back
    state.counters["exchanges"] =
        benchmark::Counter(double(sim.Exchanges() - exchanges) / double(state.iterations() ? state.iterations() : 1));
    ::unlink(statePath.c_str());
    ::rmdir(dir.c_str());
}
}  // namespace

BENCHMARK(WholeSdram)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_MAIN();
