#pragma once
// A table of operations submitted straight through the game's door, with no screen touched: what
// each case sets up, the operation, the notice it ends with and what it changed.

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "persistence/CunDangManager.h"
#include "persistence/Nrbf.h"
#include "support/GameFixture.h"

struct 操作用例 {
    const char* what;
    std::function<void()> arrange;
    操作 op;
    const char* notice;
    std::function<void()> check;
};

// Each case in turn on the same game, after `reset` has put back what the cases share.
inline void 逐一提交(Game& g, std::span<const 操作用例> cases, const std::function<void()>& reset) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        c.arrange();
        g.caoZuoTai.提交(c.op);
        const auto shown = noticesOf(g);
        EXPECT_EQ(shown.empty() ? std::string() : shown.back(), c.notice);
        c.check();
    }
}

// What a replay gets: every operation a first game submits from now on, to hand to a second game begun
// the same way (同样开局) on fresh services. Kept where it is made: the first game holds its address.
struct 重放对照 {
    explicit 重放对照(Game& 原局) {
        同样开局(g2);
        原局.caoZuoTai.订阅([this](const 操作& op) { heard.push_back(op); });
    }
    重放对照(const 重放对照&) = delete;
    重放对照& operator=(const 重放对照&) = delete;

    void 重放() {
        for (const auto& op : heard) g2.caoZuoTai.提交(op);
    }
    static std::string 存档(Game& game) { return persistence::写出存档(game.cunDangManager.创建存档()); }

    TestServices s2;
    Game g2{s2.services()};
    std::vector<操作> heard;
};
