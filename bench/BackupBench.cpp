// What the backups add to the automatic save at the end of every turn, in the release build: the save
// with its backup rotation against writing the slot file alone, and the whole turn with its save.
// Budget: the turn with its automatic save under 20 µs.

#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "core/Game.h"
#include "core/TimeManager.h"
#include "persistence/CunDangManager.h"
#include "persistence/Nrbf.h"
#include "support/TestServices.h"

namespace {

using bench::基准服务;

// A new life saved once into slot 1, so every later save replaces a file and rotates its backups.
void 新游戏(Game& g) {
    bench::新游戏(g);
    g.cunDangManager.保存手动存档(1);
}

// The automatic save as the game makes it: the slot's previous file becomes its newest backup.
void BM_自动存档_含备份(benchmark::State& state) {
    基准服务 s;
    Game g(s.services());
    新游戏(g);
    for (auto _ : state) g.cunDangManager.游戏中自动存档();
    state.counters["files"] = static_cast<double>(s.s.storage.files.size());
}
BENCHMARK(BM_自动存档_含备份);

// The same save written as a bare slot file, without backups.
void BM_自动存档_无备份(benchmark::State& state) {
    基准服务 s;
    Game g(s.services());
    新游戏(g);
    auto& cd = g.cunDangManager;
    persistence::存档写出器 writer;  // kept from save to save, as the game keeps its own
    for (auto _ : state) s.s.storage.writeAtomically(cd.存档路径(cd.操作档号), writer.写出(cd.引用存档()));
}
BENCHMARK(BM_自动存档_无备份);

// A month of play ending in its automatic save (with the backup), as BM_完成回合 but into a chosen
// slot; every six turns, out of the timing, the household is fed and well so the run stays a life.
void BM_完成回合_含备份(benchmark::State& state) {
    基准服务 s;
    Game g(s.services());
    新游戏(g);
    int turns = 0;
    for (auto _ : state) {
        g.timeManager.完成回合();
        if (++turns % 6 == 0) {
            state.PauseTiming();
            bench::六月一歇(g);
            state.ResumeTiming();
        }
    }
    if (!g.playerData.获取玩家状态()) state.SkipWithError("the player died during the run");
    if (turns > 12 && !s.s.storage.exists("Config/save_1.bak2"))
        state.SkipWithError("no year backup was written");
}
BENCHMARK(BM_完成回合_含备份);
// The first century of a family: the side files (the chronicle's samples above all) grow with the
// years, so a run of tens of thousands of months measures a household far older than any played.
BENCHMARK(BM_完成回合_含备份)->Name("BM_完成回合_含备份_百年")->Iterations(1200);

}  // namespace
