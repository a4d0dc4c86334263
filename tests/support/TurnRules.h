#pragma once
// Monthly rules picked by their name in the turn's table ("Manager.rule"), so a rule added to the
// month shifts nothing a test runs. A name the table lacks fails the test rather than running nothing.

#include <gtest/gtest.h>

#include <string_view>

#include "core/Game.h"
#include "core/TimeManager.h"

inline const 月度规则* 月度规则名(std::string_view 名称) {
    const 月度规则* rule = TimeManager::查找规则(名称);
    if (!rule) ADD_FAILURE() << "no monthly rule named " << 名称;
    return rule;
}

inline void 执行规则(Game& g, std::string_view 名称) {
    if (const 月度规则* rule = 月度规则名(名称); rule && rule->执行) rule->执行(g);
}

// Every rule from 首 to 末, both included, in the month's order (rules that hold a place with no
// action are passed over, as the turn passes them).
inline void 执行规则区间(Game& g, std::string_view 首, std::string_view 末) {
    const 月度规则* from = 月度规则名(首);
    const 月度规则* to = 月度规则名(末);
    if (!from || !to) return;
    if (from > to) {
        ADD_FAILURE() << 首 << " comes after " << 末 << " in the month";
        return;
    }
    for (const 月度规则* rule = from; rule <= to; ++rule) {
        if (rule->执行) rule->执行(g);
    }
}
