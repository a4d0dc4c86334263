// The family tree's layout at sizes far beyond a played family, in the release build, in four shapes:
// a wide clan where every man has sons, a deep line of heads each the son of the one before, a damaged
// file whose people form one great ring of fathers with tails leading into it, and a hundred thousand
// people linked to nobody, each a tree of his own, in the order sorting likes least. Budget: a hundred
// thousand people well under a second.

#include <benchmark/benchmark.h>

#include <vector>

#include "chronicle/ZuPuLayout.h"

namespace {

std::vector<族人属性> 族人(size_t n, int 形) {
    std::vector<族人属性> 人(n);
    for (size_t i = 0; i < n; ++i) {
        auto& p = 人[i];
        const auto k = static_cast<int32_t>(i);
        p.序号 = k + 1;
        p.出生年份 = 1662 + k / 4;
        p.出生月份 = 1 + k % 12;
        switch (形) {
            case 0:  // a wide clan: everyone's father among the earlier ones, one in five a wife
                if (k % 5 == 4) {
                    p.夫 = k;
                } else if (k > 0) {
                    p.父 = k / 3 + 1;
                }
                break;
            case 1:  // a line of heads
                p.父 = k;
                p.前任 = k;
                break;
            case 2:  // a ring of half of them, the rest in tails leading into it
                p.父 = k < static_cast<int32_t>(n / 2) ? (k + 1) % static_cast<int32_t>(n / 2) + 1 : k;
                break;
            default:  // nobody linked to anybody, the youngest first: a hundred thousand trees to sort
                p.出生年份 = 200000 - k;
                break;
        }
    }
    return 人;
}

void BM_族谱排布_十万(benchmark::State& state) {
    const auto 人 = 族人(static_cast<size_t>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        谱图 图 = 排布族谱(人);
        benchmark::DoNotOptimize(图);
    }
    state.counters["people"] = static_cast<double>(人.size());
}
BENCHMARK(BM_族谱排布_十万)
    ->ArgNames({"people", "shape"})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({100000, 2})
    ->Args({100000, 3})
    ->Unit(benchmark::kMillisecond);

}  // namespace
