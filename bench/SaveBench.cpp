// Writing and reading the save of a long game (200 family members, 100 honours, 50 houses, a life
// story of 600 entries) in the release build. Budget: under 2 ms each.

#include <benchmark/benchmark.h>

#include <string>

#include "persistence/Nrbf.h"
#include "persistence/SaveSamples.h"
#include "persistence/SlotBackups.h"

namespace {

// As the game writes it: borrowing the lists, into a buffer kept from the previous save.
void BM_写出存档(benchmark::State& state) {
    const SaveManager 存档 = 存档样本::大存档();
    const 存档引用 引用 = persistence::引用存档(存档);
    persistence::存档写出器 写出器;
    size_t 字节数 = 0;
    for (auto _ : state) {
        const std::string_view 字节 = 写出器.写出(引用);
        字节数 = 字节.size();
        benchmark::DoNotOptimize(字节.data());
    }
    state.counters["file_bytes"] = static_cast<double>(字节数);
}
BENCHMARK(BM_写出存档)->Unit(benchmark::kMicrosecond);

// The same save when a list changed its length since the last one, as in a month that brought a new
// offer of land or a birth: every save here patches the last layout (the records copied, their ids
// moved on) before it stores the values.
void BM_写出存档_长度已变(benchmark::State& state) {
    const SaveManager 存档 = 存档样本::大存档();
    SaveManager 少一 = 存档;
    少一.家族成员列表.pop_back();
    const 存档引用 引用[] = {persistence::引用存档(存档), persistence::引用存档(少一)};
    persistence::存档写出器 写出器;
    size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(写出器.写出(引用[++k & 1]).data());
}
BENCHMARK(BM_写出存档_长度已变)->Unit(benchmark::kMicrosecond);

void BM_读入存档(benchmark::State& state) {
    const std::string 字节 = persistence::写出存档(存档样本::大存档());
    for (auto _ : state) {
        persistence::读档结果 读 = persistence::读入存档(字节);
        if (!读) state.SkipWithError(读.错误.c_str());
        benchmark::DoNotOptimize(读);
    }
    state.counters["file_bytes"] = static_cast<double>(字节.size());
}
BENCHMARK(BM_读入存档)->Unit(benchmark::kMicrosecond);

// The content hash the set file names each side file by (a side file is hashed whenever a save
// writes it), over 12 kB and 200 kB.
void BM_内容哈希(benchmark::State& state) {
    const std::string 字节(static_cast<size_t>(state.range(0)), 'x');
    for (auto _ : state) benchmark::DoNotOptimize(SlotBackups::内容哈希(字节));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_内容哈希)->Arg(12'235)->Arg(200'000);

}  // namespace
