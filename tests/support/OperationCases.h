#pragma once
// A table of operations submitted straight through the game's door, with no screen touched: what
// each case sets up, the operation, the notice it ends with and what it changed.

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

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
