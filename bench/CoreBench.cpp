// One finished turn on a fresh game, and one frame's header refresh, in the release build.

#include <benchmark/benchmark.h>

#include "core/Game.h"
#include "support/TestServices.h"

namespace {

// The test doubles, but with the game's own random engine in place of the scripted one: unscripted,
// the scripted one draws from the same engine and seed, and also keeps a log of every draw, whose
// growth over a long run would be measured along with the turn.
struct 基准服务 {
    TestServices s;
    platform::PortableRandom random{12345};

    platform::Services services() {
        const platform::Services v = s.services();
        return {random, v.scheduler, v.app, v.storage, v.ads, v.audio, v.login, v.config, v.saveFiles};
    }
};

void 新游戏(Game& g) {
    auto& ui = g.gameUIManager;
    ui.角色创建_姓氏输入框->type("赵");
    ui.角色创建_名称输入框->type("远");
    ui.角色创建_家境选择框->choose(1);
    ui.角色创建_出生地选择框->choose(1);
    ui.角色创建_完成逻辑();
}

// A long run would otherwise starve, fall ill and die, and a dead player's month is not a month of
// play: every six turns, out of the timing, the log is emptied as a player sees it and the household
// is fed and well.
void 六月一歇(Game& g) {
    g.gameUIManager.重置日志内容();
    auto& p = g.playerData;
    p.设置玩家健康值(100);
    p.设置玩家心情值(100);
    p.设置玩家生命值(700);
    p.设置玩家粮食(1'000'000);
    g.yiGuanData.疾病列表.clear();
    for (auto& m : g.jiaZuData.家族成员列表) {
        m.健康值 = 100;
        m.生命值 = 300;
    }
}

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

}  // namespace

BENCHMARK_MAIN();
