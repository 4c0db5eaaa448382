// The memory page's file paths on the simulated board: the hex conversion
// each way, a 64 MB .HEX file written into the SDRAM and saved back, and a
// 64 MB raw round trip with the peak memory it takes.
//
// Run by hand: bin/panel_memory_benchmark
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "panel/Board.h"
#include "panel/UnitMemory.h"
#include "panel/sim/SimControl.h"
#include "platform/base/Dialogs.h"
#include "platform/qt/Forms.h"

// ------------------------------------------------------------ heap accounting

namespace {
std::atomic<int64_t> g_live{0};
std::atomic<int64_t> g_peak{0};

void* Counted(void* p)
{
    if (!p)
        return p;
    int64_t live = g_live += static_cast<int64_t>(malloc_usable_size(p));
    int64_t peak = g_peak.load();
    while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
    }
    return p;
}

void Uncount(void* p)
{
    if (p)
        g_live -= static_cast<int64_t>(malloc_usable_size(p));
    free(p);
}

void* Allocate(size_t size)
{
    void* p = Counted(malloc(size ? size : 1));
    if (!p)
        throw std::bad_alloc();
    return p;
}
}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Counted(malloc(size ? size : 1)); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return Counted(malloc(size ? size : 1)); }
void operator delete(void* p) noexcept { Uncount(p); }
void operator delete[](void* p) noexcept { Uncount(p); }
void operator delete(void* p, size_t) noexcept { Uncount(p); }
void operator delete[](void* p, size_t) noexcept { Uncount(p); }

namespace {
constexpr uint64_t kMB = 1 << 20;

// Resident memory of the process (kB): now, and the peak since ResetPeakRss.
uint64_t StatusKb(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stoull(line.substr(std::strlen(key)));
    return 0;
}

void ResetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The simulated board with the page on it, in a folder of its own.
struct Bench {
    std::string dir;
    std::unique_ptr<TBoardSim> sim;
    TBoard board;
    std::unique_ptr<TFormMemory> page;
    ScopedDialogScript dialogs;

    Bench()
    {
        char tmpl[] = "/tmp/memory_bench_XXXXXX";
        dir = ::mkdtemp(tmpl);
        ::setenv(SIM_STATE_VARIABLE, (dir + "/board.state").c_str(), 1);
        ::setenv("QUARTUS_ROOTDIR", dir.c_str(), 1);
        sim = std::make_unique<TBoardSim>(dir + "/board.state");
        sim->Configure();
        std::string error;
        board.Open(error, 0);
        page = std::make_unique<TFormMemory>(nullptr);
        page->Activate(&board);
        page->CheckBoxMemReadEntireMem->SetChecked(true);
        page->CheckBoxMemWriteFileLen->SetChecked(true);
        page->EditMemWriteAddr->SetText("0");
    }
    ~Bench()
    {
        page.reset();
        board.Close();
        sim.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    bool Write(const std::string& file)
    {
        dialogs.AnswerFile(file);
        return page->WriteFileToMemory(MEM_SDRAM, page->EditMemWriteAddr, page->CheckBoxMemWriteFileLen,
                                       page->EditMemWriteLen);
    }
    bool Save(const std::string& file)
    {
        dialogs.AnswerFile(file);
        return page->LoadMemoryToFile(MEM_SDRAM, page->EditMemReadAddr, page->CheckBoxMemReadEntireMem,
                                      page->EditMemReadLen);
    }
};

std::vector<uint8_t> Pattern(size_t size)
{
    std::vector<uint8_t> data(size);
    for (size_t i = 0; i < size; ++i)
        data[i] = static_cast<uint8_t>(i * 2654435761u >> 13);
    return data;
}

void WriteFile(const std::string& path, const void* data, size_t size)
{
    std::ofstream(path, std::ios::binary).write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

bool SameFile(const std::string& path, const void* data, size_t size)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> back(size);
    in.read(back.data(), static_cast<std::streamsize>(size));
    return in.gcount() == static_cast<std::streamsize>(size) && in.peek() == EOF &&
           std::memcmp(back.data(), data, size) == 0;
}

// MB/s of data bytes (a byte is two characters of text).
void HexEncode64MB(benchmark::State& state)
{
    std::vector<uint8_t> data = Pattern(SIM_SDRAM_SIZE);
    std::vector<char> text(2 * data.size());
    for (auto _ : state) {
        HexEncode(text.data(), data.data(), data.size());
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * SIM_SDRAM_SIZE);
}

void HexDecode64MB(benchmark::State& state)
{
    std::vector<uint8_t> data = Pattern(SIM_SDRAM_SIZE), back(SIM_SDRAM_SIZE);
    std::vector<char> text(2 * data.size());
    HexEncode(text.data(), data.data(), data.size());
    for (auto _ : state) {
        if (!HexDecode(back.data(), text.data(), back.size()))
            state.SkipWithError("digits refused");
        benchmark::DoNotOptimize(back.data());
    }
    if (back != data)
        state.SkipWithError("data differ");
    state.SetBytesProcessed(int64_t(state.iterations()) * SIM_SDRAM_SIZE);
}

// A 64 MB .HEX file into the SDRAM, then the SDRAM into a .HEX file. The hex
// conversion of the same 64 MB is timed apart (each way) and reported as
// counters.
void HexFileRoundTrip64MB(benchmark::State& state)
{
    Bench bench;
    std::vector<uint8_t> data = Pattern(SIM_SDRAM_SIZE);
    std::vector<char> text(2 * data.size());
    HexEncode(text.data(), data.data(), data.size());
    std::string in = bench.dir + "/in.hex", out = bench.dir + "/out.hex";
    WriteFile(in, text.data(), text.size());
    double encodeMs = 0, decodeMs = 0;
    for (auto _ : state) {
        std::memset(bench.sim->Sdram(), 0, SIM_SDRAM_SIZE);
        if (!bench.Write(in) || !bench.Save(out)) {
            state.SkipWithError("transfer failed");
            break;
        }
        state.PauseTiming();
        if (std::memcmp(bench.sim->Sdram(), data.data(), data.size()) != 0 || !SameFile(out, text.data(), text.size()))
            state.SkipWithError("data differ");
        std::vector<uint8_t> back(data.size());
        auto t0 = std::chrono::steady_clock::now();
        HexDecode(back.data(), text.data(), back.size());
        auto t1 = std::chrono::steady_clock::now();
        HexEncode(text.data(), back.data(), back.size());
        auto t2 = std::chrono::steady_clock::now();
        decodeMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        encodeMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
        state.ResumeTiming();
    }
    double n = double(state.iterations() ? state.iterations() : 1);
    state.counters["hex_decode_ms"] = decodeMs / n;
    state.counters["hex_encode_ms"] = encodeMs / n;
    state.SetBytesProcessed(int64_t(state.iterations()) * 2 * SIM_SDRAM_SIZE);  // data into and out of the SDRAM
}

// A 64 MB raw file into the SDRAM and back: the peak heap above what was in
// use before, and the peak resident growth, against the 64 MB of data.
void RawRoundTrip64MBPeakMemory(benchmark::State& state)
{
    Bench bench;
    std::string in = bench.dir + "/in.bin", out = bench.dir + "/out.bin";
    {
        std::vector<uint8_t> data = Pattern(SIM_SDRAM_SIZE);
        WriteFile(in, data.data(), data.size());
    }
    // Once before measuring: the simulator's own mapping of the board memory
    // becomes resident then, and is no part of the program's memory.
    bench.Write(in);
    double heapPeak = 0, rssPeak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memset(bench.sim->Sdram(), 0, SIM_SDRAM_SIZE);  // the board's memory is resident already
        int64_t before = g_live.load();
        g_peak = before;
        ResetPeakRss();
        uint64_t rssBefore = StatusKb("VmRSS:");
        state.ResumeTiming();
        bool ok = bench.Write(in) && bench.Save(out);
        state.PauseTiming();
        heapPeak = std::max(heapPeak, double(g_peak.load() - before));
        rssPeak = std::max(rssPeak, double(StatusKb("VmHWM:") - rssBefore) * 1024);
        if (!ok)
            state.SkipWithError("transfer failed");
        state.ResumeTiming();
    }
    state.counters["peak_heap_x_data"] = heapPeak / SIM_SDRAM_SIZE;
    state.counters["peak_rss_x_data"] = rssPeak / SIM_SDRAM_SIZE;
    state.counters["peak_heap_MB"] = heapPeak / kMB;
    state.SetBytesProcessed(int64_t(state.iterations()) * 2 * SIM_SDRAM_SIZE);
}
}  // namespace

BENCHMARK(HexEncode64MB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HexDecode64MB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HexFileRoundTrip64MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(RawRoundTrip64MBPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    EnsureApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
