// What a player waits for while watching a shared life: the file opened into the viewer (a game of its
// own is built and the start loaded), and the slider taken back from the last month to the middle
// (the replay starts again from its beginning and plays up to there).

#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "core/Game.h"
#include "replay/HuiFangManager.h"

namespace {

using bench::基准服务;

// The file of a life of two years played by its turns alone, as 分享人生 hands it over.
std::string 两年的人生() {
    基准服务 s;
    Game g(s.services());
    bench::新游戏(g);
    for (int m = 0; m < 24; ++m) g.caoZuoTai.提交(操作{"完成回合"});
    std::string out;
    写出回放(g.huiFangData.当前(), out);
    return out;
}

void BM_观看_打开(benchmark::State& state) {
    const std::string 文件 = 两年的人生();
    基准服务 s;
    Game g(s.services());
    for (auto _ : state) {
        g.huiFangManager.打开回放文件(文件);
        state.PauseTiming();
        if (!g.huiFangManager.当前回放()) state.SkipWithError("the replay did not open");
        g.huiFangManager.关闭观看界面();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_观看_打开);

void BM_观看_滑回一半(benchmark::State& state) {
    const std::string 文件 = 两年的人生();
    基准服务 s;
    Game g(s.services());
    g.huiFangManager.打开回放文件(文件);
    auto& m = g.huiFangManager;
    for (auto _ : state) {
        state.PauseTiming();
        m.观看_末月();
        state.ResumeTiming();
        m.观看_前往(0.5);
    }
    if (!m.当前回放() || m.当前回放()->当前月() != 12)
        state.SkipWithError("the slider did not reach month 12");
}
BENCHMARK(BM_观看_滑回一半);

}  // namespace
