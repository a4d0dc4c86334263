// What the backups add to the automatic save at the end of every turn, in the release build: the save
// with its backup rotation against writing the slot file alone, and the whole turn with its save.
// Budget: the turn with its automatic save under 20 µs.

#include <benchmark/benchmark.h>

#include "core/Game.h"
#include "persistence/Nrbf.h"
#include "support/TestServices.h"

namespace {

void 新游戏(Game& g) {
    auto& ui = g.gameUIManager;
    ui.角色创建_姓氏输入框->type("赵");
    ui.角色创建_名称输入框->type("远");
    ui.角色创建_家境选择框->choose(1);
    ui.角色创建_出生地选择框->choose(1);
    ui.角色创建_完成逻辑();
    g.cunDangManager.保存手动存档(1);
}

// The automatic save as the game makes it: the slot's previous file becomes its newest backup.
void BM_自动存档_含备份(benchmark::State& state) {
    TestServices s;
    Game g(s.services());
    新游戏(g);
    for (auto _ : state) g.cunDangManager.游戏中自动存档();
    state.counters["files"] = static_cast<double>(s.storage.files.size());
}
BENCHMARK(BM_自动存档_含备份);

// The same save written as a bare slot file, without backups.
void BM_自动存档_无备份(benchmark::State& state) {
    TestServices s;
    Game g(s.services());
    新游戏(g);
    auto& cd = g.cunDangManager;
    for (auto _ : state)
        s.storage.writeAtomically(cd.存档路径(cd.操作档号), persistence::写出存档(cd.创建存档()));
}
BENCHMARK(BM_自动存档_无备份);

// A month of play ending in its automatic save (with the backup), as BM_完成回合 but into a chosen
// slot; every six turns, out of the timing, the household is fed and well so the run stays a life.
void BM_完成回合_含备份(benchmark::State& state) {
    TestServices s;
    Game g(s.services());
    新游戏(g);
    int turns = 0;
    for (auto _ : state) {
        g.timeManager.完成回合();
        if (++turns % 6 == 0) {
            state.PauseTiming();
            g.gameUIManager.重置日志内容();
            auto& p = g.playerData;
            p.设置玩家健康值(100);
            p.设置玩家心情值(100);
            p.设置玩家生命值(700);
            p.设置玩家粮食(1'000'000);
            g.yiGuanData.疾病列表.clear();
            for (auto& m : g.jiaZuData.家族成员列表) m.健康值 = 100, m.生命值 = 300;
            state.ResumeTiming();
        }
    }
    if (!g.playerData.获取玩家状态()) state.SkipWithError("the player died during the run");
    if (turns > 12 && !s.storage.exists("Config/save_1.bak2"))
        state.SkipWithError("no year backup was written");
}
BENCHMARK(BM_完成回合_含备份);

}  // namespace
