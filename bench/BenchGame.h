#pragma once
// What every benchmark of play starts from: the test doubles with the game's own random engine, a new
// life made through the creation screen, and the pause that keeps a long run a life.

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "platform/Random.h"
#include "support/TestServices.h"

namespace bench {

// The test doubles, but with the game's own random engine in place of the scripted one: unscripted,
// the scripted one draws from the same engine and seed, and also keeps a log of every draw, whose
// growth over a long run would be measured along with the turn.
struct 基准服务 {
    TestServices s;
    platform::PortableRandom random{12345};

    platform::Services services() {
        const platform::Services v = s.services();
        return {random, v.scheduler, v.app, v.storage, v.ads, v.audio, v.login, v.config, v.saveFiles, v.guide};
    }
};

// A new life through its operation, as the creation screen submits it (so its replay records, as a
// player's does).
inline void 新游戏(Game& g) { g.caoZuoTai.提交(GameUIManager::角色创建操作("赵", "远", 1, 1)); }

// A long run would otherwise starve, fall ill and die, and a dead player's month is not a month of
// play: every six turns, out of the timing, the log is emptied as a player sees it and the household
// is fed and well.
inline void 六月一歇(Game& g) {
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

}  // namespace bench
