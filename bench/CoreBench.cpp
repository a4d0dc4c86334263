// One finished turn on a fresh game, one frame's header refresh and the start of a game, in the release
// build.

#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchGame.h"
#include "core/Game.h"
#include "core/TimeManager.h"
#include "persistence/CunDangManager.h"
#include "support/TestServices.h"

namespace {

using bench::六月一歇;
using bench::基准服务;
using bench::新游戏;

void BM_完成回合(benchmark::State& state) {
    基准服务 s;
    Game g(s.services());
    新游戏(g);
    int turns = 0;
    for (auto _ : state) {
        g.timeManager.完成回合();
        if (++turns % 6 == 0) {
            state.PauseTiming();
            六月一歇(g);
            state.ResumeTiming();
        }
    }
    if (!g.playerData.获取玩家状态()) state.SkipWithError("the player died during the run");
    if (auto 存档 = s.s.storage.read(g.cunDangManager.存档路径(g.cunDangManager.操作档号)))
        state.counters["save_bytes"] = static_cast<double>(存档->size());
}
BENCHMARK(BM_完成回合);

// The same turn without its last rule's automatic save, to show what the rules themselves cost.
void BM_完成回合_不自动存档(benchmark::State& state) {
    基准服务 s;
    Game g(s.services());
    新游戏(g);
    g.cunDangManager.自动存档选择框->choose(0);
    int turns = 0;
    for (auto _ : state) {
        g.timeManager.完成回合();
        if (++turns % 6 == 0) {
            state.PauseTiming();
            六月一歇(g);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_完成回合_不自动存档);

// The automatic save on its own, of a fresh game: the slot file written from the holders into the
// storage (in memory here, so what is measured is the game's part of the work).
void BM_自动存档(benchmark::State& state) {
    基准服务 s;
    Game g(s.services());
    新游戏(g);
    g.cunDangManager.设置档号(1);
    for (auto _ : state) g.cunDangManager.游戏中自动存档();
    state.counters["save_bytes"] =
        static_cast<double>(s.s.storage.files.at(g.cunDangManager.存档路径(1)).size());
}
BENCHMARK(BM_自动存档);

// What the automatic save adds to a turn, in one run: each iteration plays a year without saving and
// then a year saving every month, on the same game, so both years see the same household; the
// counters give the mean turn of each and their ratio (the turn with its save / the bare turn).
void BM_完成回合_存档比(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    基准服务 s;
    Game g(s.services());
    新游戏(g);
    auto& 自动存档 = *g.cunDangManager.自动存档选择框;
    const int 每回合存档 = 自动存档.selected();
    Clock::duration 不存{}, 存{};
    int64_t 年数 = 0;
    auto 一年 = [&](Clock::duration& 计) {
        for (int 半 = 0; 半 < 2; ++半) {
            const auto t0 = Clock::now();
            for (int m = 0; m < 6; ++m) g.timeManager.完成回合();
            计 += Clock::now() - t0;
            state.PauseTiming();
            六月一歇(g);
            state.ResumeTiming();
        }
    };
    for (auto _ : state) {
        自动存档.choose(0);
        一年(不存);
        自动存档.choose(每回合存档);
        一年(存);
        ++年数;
    }
    if (!g.playerData.获取玩家状态()) state.SkipWithError("the player died during the run");
    const auto 均 = [&](Clock::duration d) {
        return std::chrono::duration<double, std::nano>(d).count() / static_cast<double>(年数 * 12);
    };
    state.counters["bare_turn_ns"] = 均(不存);
    state.counters["saved_turn_ns"] = 均(存);
    state.counters["ratio"] = 均(存) / 均(不存);
}
// A fresh game's first ten years, and a family's first century.
BENCHMARK(BM_完成回合_存档比)->Name("BM_完成回合_存档比_十年")->Iterations(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_完成回合_存档比)->Name("BM_完成回合_存档比_百年")->Iterations(50)->Unit(benchmark::kMicrosecond);

void BM_主界面刷新(benchmark::State& state) {
    基准服务 s;
    Game g(s.services());
    新游戏(g);
    g.每帧更新();
    std::vector<uint32_t> destroyed;
    std::vector<ui::Tree::Change> changed;
    g.ui().takeChanges(destroyed, changed);
    for (auto _ : state) {
        g.每帧更新();
        benchmark::DoNotOptimize(g.ui().hasChanges());
    }
    if (g.ui().hasChanges()) state.SkipWithError("an idle frame changed the UI");
}
BENCHMARK(BM_主界面刷新);

void BM_主界面刷新_数值变化(benchmark::State& state) {
    基准服务 s;
    Game g(s.services());
    新游戏(g);
    int64_t copper = 0;
    for (auto _ : state) {
        g.playerData.设置玩家铜钱(++copper);
        g.每帧更新();
    }
}
BENCHMARK(BM_主界面刷新_数值变化);

// What the page waits for after the module is ready: a new game with every screen of its UI built,
// and the first frame's changes taken from the tree, as the page's first batch is.
void BM_开局(benchmark::State& state) {
    std::vector<uint32_t> destroyed;
    std::vector<ui::Tree::Change> changed;
    for (auto _ : state) {
        基准服务 s;
        Game g(s.services());
        g.每帧更新();
        g.ui().takeChanges(destroyed, changed);
        benchmark::DoNotOptimize(changed.size());
    }
    state.counters["nodes"] = static_cast<double>(changed.size());
}
BENCHMARK(BM_开局)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
