// The family's month: pregnancies and births, marriages, training, ageing, meals and deaths.

#include "family/JiaZuManager.h"

#include <array>
#include <optional>
#include <utility>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/TiShiDst.h"
#include "family/JiaZuManager_Shared.h"
#include "ui/Headings.h"

using jiazu::可培养;
using jiazu::女;
using jiazu::子;
using jiazu::成年岁数;

std::optional<std::pair<int32_t, int32_t>> JiaZuManager::培养点数范围(int32_t 家族等级) {
    switch (家族等级) {
        case 1:
            return std::pair{4, 6};
        case 2:
            return std::pair{8, 11};
        case 3:
            return std::pair{13, 16};
        case 4:
            return std::pair{18, 21};
        default:
            return std::nullopt;
    }
}

bool JiaZuManager::正月() const { return g.timeData.获取月() == 1; }

void JiaZuManager::家族成员孕产逻辑() {
    auto& d = g.jiaZuData;
    // A mother who has died (or is gone from the list) carries no child to term.
    std::erase_if(d.怀孕列表, [&d](const 怀孕数据属性& h) { return !d.获取家族成员状态(h.怀孕者序号); });

    for (size_t i = 0; i < d.怀孕列表.size();) {
        auto& h = d.怀孕列表[i];
        h.怀孕剩余期限 = num::饱和减(h.怀孕剩余期限, 1);
        if (h.怀孕剩余期限 > 0) {
            ++i;
            continue;
        }
        const int32_t 性别 = h.怀孕者性别序号;
        d.怀孕列表.erase(d.怀孕列表.begin() + static_cast<std::ptrdiff_t>(i));
        if (性别 == 1) {
            诞生子嗣(子);
        } else if (性别 == 2) {
            诞生子嗣(女);
        }
    }
}

void JiaZuManager::诞生子嗣(int32_t 关系序号) {
    auto& d = g.jiaZuData;
    auto& r = g.services.random;
    const bool 儿子 = 关系序号 == 子;
    const auto 名 = 儿子 ? d.返回随机男名() : d.返回随机女名();
    const int32_t 生命值 = r.range32(900, 1080);
    d.新增家族成员(g.playerData.获取玩家姓氏(), 名, 0, 生命值, 0, 0, 0, 0, 0, 100, 关系序号,
                   g.timeData.获取年(), g.timeData.获取月());
    g.gameUIManager.新增日志(儿子 ? "家族通知：您的子嗣诞生了。" : "家族通知：您的女儿诞生了。");
    g.playerData.新增生平(儿子 ? "你的儿子诞生了！" : "你的女儿诞生了！");
    g.events.发生(事件类型::子嗣诞生, 关系序号, d.家族成员列表.back().序号);
}

void JiaZuManager::家族成员成婚年份增长逻辑() {
    if (!正月()) return;
    for (auto& m : g.jiaZuData.家族成员列表) {
        if (m.状态 && m.成婚状态) m.成婚年份 = num::饱和加(m.成婚年份, 1);
    }
}

void JiaZuManager::家族存世年份增长逻辑() {
    if (!正月()) return;
    auto& d = g.jiaZuData;
    d.设置家族存世年份(num::饱和加(d.获取家族存世年份(), 1));
}

void JiaZuManager::家族可培养状态恢复逻辑() {
    if (!正月()) return;
    g.jiaZuData.设置可否培养状态(true);
}

void JiaZuManager::培养子嗣() {
    auto& d = g.jiaZuData;
    const auto 范围 = 培养点数范围(d.获取家族等级());
    if (!范围) return;
    for (auto& m : d.家族成员列表) {
        if (可培养(m)) m.能力值 = num::饱和加(m.能力值, g.services.random.range32(范围->first, 范围->second));
    }
}

void JiaZuManager::家族自动培养子嗣逻辑() {
    auto& d = g.jiaZuData;
    if (!d.获取自动培养状态() || !d.获取可否培养状态()) return;
    培养子嗣();
    // One run a year, whether or not there was a son to train.
    d.设置可否培养状态(false);
}

void JiaZuManager::家族成年子嗣能力值转化逻辑() {
    for (auto& m : g.jiaZuData.家族成员列表) {
        if (!m.状态 || m.关系序号 != 子 || m.年龄 < 成年岁数 || m.能力值 < 1) continue;
        // Every four points make one point of each skill; the remainder is lost.
        const int32_t q = m.能力值 / 4;
        m.政治能力 = num::饱和加(m.政治能力, q);
        m.商业能力 = num::饱和加(m.商业能力, q);
        m.处世能力 = num::饱和加(m.处世能力, q);
        m.农业能力 = num::饱和加(m.农业能力, q);
        m.能力值 = 0;
    }
}

void JiaZuManager::家族成员年龄增长逻辑() {
    if (!正月()) return;
    for (auto& m : g.jiaZuData.家族成员列表) {
        if (m.状态) m.年龄 = num::饱和加(m.年龄, 1);
    }
}

void JiaZuManager::家族成员生命值降低逻辑() {
    for (auto& m : g.jiaZuData.家族成员列表) {
        if (m.状态) m.生命值 = num::饱和减(m.生命值, 1);
    }
}

void JiaZuManager::家族成员耗粮逻辑() {
    auto& p = g.playerData;
    const int64_t 需要 = g.jiaZuData.获取家族每月耗粮斤数();
    if (p.获取玩家粮食() >= 需要) {
        p.设置玩家粮食(p.获取玩家粮食() - 需要);
        return;
    }
    // Not enough for the month: nothing is eaten, and the whole household goes hungry.
    auto& r = g.services.random;
    p.扣除玩家健康值(r.range32(12, 16));
    for (auto& m : g.jiaZuData.家族成员列表) {
        if (JiaZuData::属于户内(m)) m.健康值 = num::饱和减(m.健康值, r.range32(8, 16));
    }
    g.gameUIManager.新增日志(
        text::连接("家族通知：您的粮食不足！您与部分家族成员的健康值正在大幅下降，请您及时前往粮铺购买足够的"
                   "粮食！(目前每月粮"
                   "食消耗约<color=blue>",
                   需要, "</color>斤)"));
    g.events.发生(事件类型::家族断粮);
}

void JiaZuManager::家族成员逝世检测逻辑() {
    const auto& t = g.timeData;
    for (auto& m : g.jiaZuData.家族成员列表) {
        if (!m.状态 || (m.生命值 > 0 && m.健康值 > 0)) continue;
        m.状态 = false;
        m.生命值 = 0;
        m.健康值 = 0;
        m.逝世年份 = t.获取年();
        m.逝世月份 = t.获取月();
        const auto 关系 = JiaZuData::返回家族成员关系名称(m.关系序号);
        g.gameUIManager.新增日志(text::连接("家族通知：【<color=blue>", 关系, "</color>】<color=blue>",
                                            m.姓氏, m.名称, "</color>于(", t.获取年号(), "<color=blue>",
                                            t.获取纪年(), "</color>年)<color=blue>", t.获取年(),
                                            "</color>年<color=blue>", t.获取月(),
                                            "</color>月逝世，终年<color=blue>", m.年龄, "</color>岁！"));
        g.playerData.扣除玩家心情值(g.services.random.range32(10, 21));
        g.playerData.新增生平(text::连接("【", 关系, "】", m.姓氏, m.名称, "逝世，终年", m.年龄, "岁！"));
        g.events.发生(事件类型::成员逝世, m.年龄, m.序号);
    }
}
