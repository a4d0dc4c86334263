// Twelve months by fast-forward (each a real turn, with the account book and the stop checks) against
// twelve bare turns, in the release build.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "BenchGame.h"
#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/RewardManager.h"
#include "core/TimeManager.h"
#include "fastforward/KuaiJinManager.h"
#include "persistence/CunDangManager.h"
#include "support/TestServices.h"

namespace {

void 开局(Game& g) {
    bench::新游戏(g);
    g.gameUIManager.游戏主界面->show();
    g.cunDangManager.存档界面->hide();
    // A household that lasts the year unattended, past the first year's offers.
    auto& p = g.playerData;
    p.设置玩家粮食(1'000'000);
    p.设置玩家铜钱(1'000'000);
    p.设置玩家生命值(6000);
    g.rewardManager.推送次数 = 0;  // no sponsor offers in the fifth months
    g.timeData.设置年(1663);
    g.timeData.设置月(2);
    auto& s = g.kuaiJinManager.设置文件.设置;
    s.新年 = s.赋税 = false;
}

void 休整(Game& g) {
    bench::六月一歇(g);
    g.playerData.设置玩家粮食(100000);
    g.playerData.设置玩家铜钱(100000);
    g.kuaiJinManager.快进报告界面->hide();
}

void BM_十二个回合(benchmark::State& state) {
    TestServices s;
    Game g(s.services());
    开局(g);
    休整(g);
    for (auto _ : state) {
        for (int i = 0; i < 12; ++i) {
            g.timeManager.完成回合();
            g.每帧更新();
        }
        state.PauseTiming();
        休整(g);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_十二个回合);

void BM_快进十二月(benchmark::State& state) {
    TestServices s;
    Game g(s.services());
    开局(g);
    auto& k = g.kuaiJinManager;
    休整(g);
    for (auto _ : state) {
        k.开始快进(12);
        while (k.快进中()) {
            g.每帧更新();
            s.clock.advance(KuaiJinManager::每月毫秒);
        }
        state.PauseTiming();
        if (k.已过月数() != 12) {
            for (auto* n : g.gameUIManager.系统画布->findAll("弹出提示预制体")) {
                if (n->kind() != ui::Kind::Template) std::fprintf(stderr, "%s\n", n->child(0).text().c_str());
            }
            state.SkipWithError("the run stopped early");
            break;
        }
        休整(g);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_快进十二月);

}  // namespace
