// One finished turn on a fresh game, and one frame's header refresh, in the release build.

#include <benchmark/benchmark.h>

#include "core/Game.h"
#include "support/TestServices.h"

namespace {

void 新游戏(Game& g) {
    auto& ui = g.gameUIManager;
    ui.角色创建_姓氏输入框->type("赵");
    ui.角色创建_名称输入框->type("远");
    ui.角色创建_家境选择框->choose(1);
    ui.角色创建_出生地选择框->choose(1);
    ui.角色创建_完成逻辑();
}

void BM_完成回合(benchmark::State& state) {
    TestServices s;
    Game g(s.services());
    新游戏(g);
    int turns = 0;
    for (auto _ : state) {
        g.timeManager.完成回合();
        // Keep the log the length a player sees: it is emptied twice a year anyway.
        if (++turns % 6 == 0) {
            state.PauseTiming();
            g.gameUIManager.重置日志内容();
            state.ResumeTiming();
        }
    }
    if (auto 存档 = s.storage.read(g.cunDangManager.存档路径(g.cunDangManager.操作档号)))
        state.counters["save_bytes"] = static_cast<double>(存档->size());
}
BENCHMARK(BM_完成回合);

// The same turn without its last rule's automatic save, to show what the rules themselves cost.
void BM_完成回合_不自动存档(benchmark::State& state) {
    TestServices s;
    Game g(s.services());
    新游戏(g);
    g.cunDangManager.自动存档选择框->choose(0);
    int turns = 0;
    for (auto _ : state) {
        g.timeManager.完成回合();
        if (++turns % 6 == 0) {
            state.PauseTiming();
            g.gameUIManager.重置日志内容();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_完成回合_不自动存档);

void BM_主界面刷新(benchmark::State& state) {
    TestServices s;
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
    TestServices s;
    Game g(s.services());
    新游戏(g);
    int64_t copper = 0;
    for (auto _ : state) {
        g.playerData.设置玩家铜钱(++copper);
        g.每帧更新();
    }
}
BENCHMARK(BM_主界面刷新_数值变化);

}  // namespace

BENCHMARK_MAIN();
