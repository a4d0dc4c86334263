// What keeping the life's replay costs: a turn with its automatic save while a long life is recorded
// (the replay's file is written with the slot every month), and one month of watching a replay.

#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "core/Game.h"
#include "persistence/CunDangManager.h"
#include "replay/HuiFangQi.h"

namespace {

using bench::六月一歇;
using bench::基准服务;

void 录制新游戏(Game& g) {
    bench::新游戏(g);
    g.cunDangManager.设置档号(1);
}

// Arg: how many years the life has been recorded for before the measured turns.
void BM_完成回合_记录回放(benchmark::State& state) {
    基准服务 s;
    Game g(s.services());
    录制新游戏(g);
    // The years before are played before the timing starts; the rests within it are left out of it.
    for (int64_t m = 1; m <= state.range(0) * 12; ++m) {
        g.caoZuoTai.提交(操作{"完成回合"});
        if (m % 6 == 0) 六月一歇(g);
    }
    int turns = 0;
    for (auto _ : state) {
        g.caoZuoTai.提交(操作{"完成回合"});
        if (++turns % 6 == 0) {
            state.PauseTiming();
            六月一歇(g);
            state.ResumeTiming();
        }
    }
    if (!g.huiFangData.记录中()) state.SkipWithError("nothing was recorded");
    if (auto f = s.s.storage.read("Config/replay_1"))
        state.counters["replay_bytes"] = static_cast<double>(f->size());
}
// A hundred years more, a month at a time: the file grows with the life, as it does in play.
BENCHMARK(BM_完成回合_记录回放)->Arg(0)->Arg(100)->Iterations(1200);

// One month of a replay being watched, from a recorded life of two years played by its turns alone.
void BM_回放一月(benchmark::State& state) {
    基准服务 s;
    Game g(s.services());
    录制新游戏(g);
    for (int m = 0; m < 24; ++m) g.caoZuoTai.提交(操作{"完成回合"});
    const 回放 r = g.huiFangData.当前();
    int64_t 月数 = 0;
    for (auto _ : state) {
        state.PauseTiming();
        回放器 p(r);
        state.ResumeTiming();
        while (p.前进一月()) ++月数;
        if (p.分歧月()) state.SkipWithError("the replay diverged");
    }
    state.counters["month"] = benchmark::Counter(static_cast<double>(月数),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_回放一月);

}  // namespace
