// The family tree of a large family, in the release build: laying out several hundred people, and
// the whole picture's data as the sheet hands it to the page (bringing the tree up to date, the
// layout, every card). Budget: under 50 ms for a family of several hundred.

#include <benchmark/benchmark.h>

#include <string>

#include "chronicle/ZuPuLayout.h"
#include "chronicle/ZuPuManager.h"
#include "core/Game.h"
#include "core/PlayerManager.h"
#include "support/TestServices.h"

namespace {

// Generations of heads, each with two wives and a crowd of children, the next head among them, until
// the family has `人数` people.
std::vector<族人属性> 大家族(size_t 人数) {
    JiaShiData d;
    int32_t 主 = 0;
    int32_t 年 = 1600;
    while (d.族人列表.size() < 人数) {
        族人属性& 头 = d.新增族人();
        头.姓氏 = "赵";
        头.名称 = "承";
        头.家主 = true;
        头.出生年份 = 年;
        if (主 != 0) 头.父 = 主, 头.前任 = 主;
        const int32_t 本 = 头.序号;
        for (int i = 0; i < 2; ++i) {
            族人属性& 妻 = d.新增族人();
            妻.姓氏 = "钱";
            妻.名称 = "静";
            妻.性别 = 2;
            妻.夫 = 本;
        }
        for (int i = 0; i < 30 && d.族人列表.size() < 人数; ++i) {
            族人属性& 子 = d.新增族人();
            子.姓氏 = "赵";
            子.名称 = "远";
            子.性别 = i % 3 == 2 ? 2 : 1;
            子.父 = 本;
            子.母 = 本 + 1 + i % 2;
            子.出生年份 = 年 + 20 + i;
        }
        主 = 本;
        年 += 25;
    }
    return d.族人列表;
}

void BM_族谱排布(benchmark::State& state) {
    const auto 人 = 大家族(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        谱图 图 = 排布族谱(人);
        benchmark::DoNotOptimize(图);
    }
    state.counters["people"] = static_cast<double>(人.size());
}
BENCHMARK(BM_族谱排布)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

void BM_族谱数据(benchmark::State& state) {
    TestServices s;
    Game g(s.services());
    g.playerManager.初始化全部数据("赵", "远", 1);
    g.jiaShiData.族人列表 = 大家族(static_cast<size_t>(state.range(0)));
    g.jiaShiData.当前家主 = 1;
    size_t 字节 = 0;
    for (auto _ : state) {
        std::string t = g.zuPuManager.族谱数据();
        字节 = t.size();
        benchmark::DoNotOptimize(t);
    }
    state.counters["people"] = static_cast<double>(g.jiaShiData.族人列表.size());
    state.counters["json_bytes"] = static_cast<double>(字节);
}
BENCHMARK(BM_族谱数据)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace
