#include "core/TimeManager.h"

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/PlayerManager.h"
#include "core/SheZhiManager.h"
#include "economy/FangChanManager.h"
#include "economy/JiuYeManager.h"
#include "economy/NongYeManager.h"
#include "economy/ShangYeManager.h"
#include "family/JiaZuManager.h"
#include "fastforward/ZhangBenData.h"
#include "honours/RongYuManager.h"
#include "office/GuanZhiManager.h"
#include "office/GuoJiaManager.h"
#include "office/XueYeManager.h"
#include "persistence/CunDangManager.h"
#include "town/XingDongManager.h"

namespace {

struct 改元 {
    int32_t 年;
    std::string_view 年号;
};

// The era changes in the first month of these years.
constexpr std::array<改元, 9> 年号表 = {{
    {1723, "雍正"},
    {1736, "乾隆"},
    {1796, "嘉庆"},
    {1821, "道光"},
    {1851, "咸丰"},
    {1862, "同治"},
    {1875, "光绪"},
    {1909, "宣统"},
    {1912, "汉纪"},
}};

// The whole month, in order. "Month 1" in any rule means the month after the date has advanced.
constexpr std::array<月度规则, TimeManager::规则数> 规则表 = {{
    {1, "TimeManager.国家年号变更逻辑", [](Game& g) { g.timeManager.国家年号变更逻辑(); }},
    {2, "PlayerManager.游戏日志清空逻辑", [](Game& g) { g.playerManager.游戏日志清空逻辑(); }},
    {3, "PlayerManager.游戏日志报时逻辑", [](Game& g) { g.playerManager.游戏日志报时逻辑(); }},
    {4, "PlayerManager.玩家健康值降低逻辑", [](Game& g) { g.playerManager.玩家健康值降低逻辑(); }},
    {5, "PlayerManager.玩家生命值降低逻辑", [](Game& g) { g.playerManager.玩家生命值降低逻辑(); }},
    {6, "PlayerManager.玩家年龄增长逻辑", [](Game& g) { g.playerManager.玩家年龄增长逻辑(); }},
    {7, "PlayerManager.广告推送逻辑", [](Game& g) { g.playerManager.广告推送逻辑(); }},
    {8, "RongYuManager.荣誉价值上涨逻辑", [](Game& g) { g.rongYuManager.荣誉价值上涨逻辑(); }},
    {9, "JiaZuManager.家族成员孕产逻辑", [](Game& g) { g.jiaZuManager.家族成员孕产逻辑(); }},
    {10, "JiaZuManager.家族成员成婚年份增长逻辑", [](Game& g) { g.jiaZuManager.家族成员成婚年份增长逻辑(); }},
    {11, "JiaZuManager.家族存世年份增长逻辑", [](Game& g) { g.jiaZuManager.家族存世年份增长逻辑(); }},
    {12, "JiaZuManager.家族可培养状态恢复逻辑", [](Game& g) { g.jiaZuManager.家族可培养状态恢复逻辑(); }},
    {13, "JiaZuManager.家族自动培养子嗣逻辑", [](Game& g) { g.jiaZuManager.家族自动培养子嗣逻辑(); }},
    {14, "JiaZuManager.家族成年子嗣能力值转化逻辑",
     [](Game& g) { g.jiaZuManager.家族成年子嗣能力值转化逻辑(); }},
    {15, "GuoJiaManager.国家人口增长逻辑", [](Game& g) { g.guoJiaManager.国家人口增长逻辑(); }},
    {16, "GuanZhiManager.官职地方人口增长逻辑", [](Game& g) { g.guanZhiManager.官职地方人口增长逻辑(); }},
    {17, "GuanZhiManager.官职俸禄发放逻辑", [](Game& g) { g.guanZhiManager.官职俸禄发放逻辑(); }},
    {18, "GuanZhiManager.爵位俸禄发放逻辑", [](Game& g) { g.guanZhiManager.爵位俸禄发放逻辑(); }},
    {19, "NongYeManager.自动种植判断逻辑", [](Game& g) { g.nongYeManager.自动种植判断逻辑(); }},
    {20, "GuanZhiManager.官职事务积压判断逻辑", [](Game& g) { g.guanZhiManager.官职事务积压判断逻辑(); }},
    {21, "GuanZhiManager.官职待处理事务发放逻辑", [](Game& g) { g.guanZhiManager.官职待处理事务发放逻辑(); }},
    {22, "GuanZhiManager.官职地方巡视状态重置逻辑",
     [](Game& g) { g.guanZhiManager.官职地方巡视状态重置逻辑(); }},
    {23, "GuanZhiManager.官职地方公款发放逻辑", [](Game& g) { g.guanZhiManager.官职地方公款发放逻辑(); }},
    {24, "GuanZhiManager.官职地方赋税征收逻辑", [](Game& g) { g.guanZhiManager.官职地方赋税征收逻辑(); }},
    {25, "GuanZhiManager.官职地方储备溢出逻辑", [](Game& g) { g.guanZhiManager.官职地方储备溢出逻辑(); }},
    {26, "GuanZhiManager.官职朝廷任务核税逻辑", [](Game& g) { g.guanZhiManager.官职朝廷任务核税逻辑(); }},
    {27, "GuanZhiManager.官职地方政策效果逻辑", [](Game& g) { g.guanZhiManager.官职地方政策效果逻辑(); }},
    {28, "GuanZhiManager.官职功勋值发放逻辑", [](Game& g) { g.guanZhiManager.官职功勋值发放逻辑(); }},
    {29, "GuanZhiManager.官职自动处理任务判断逻辑",
     [](Game& g) { g.guanZhiManager.官职自动处理任务判断逻辑(); }},
    {30, "GuanZhiManager.官职地方数值上限判断逻辑",
     [](Game& g) { g.guanZhiManager.官职地方数值上限判断逻辑(); }},
    {31, "GuanZhiManager.官职贪腐值增长逻辑", [](Game& g) { g.guanZhiManager.官职贪腐值增长逻辑(); }},
    {32, "GuanZhiManager.官职贪腐值判断逻辑", [](Game& g) { g.guanZhiManager.官职贪腐值判断逻辑(); }},
    {33, "GuoJiaManager.国家数值事件判断逻辑", [](Game& g) { g.guoJiaManager.国家数值事件判断逻辑(); }},
    {34, "GuoJiaManager.国家待处理事务积压判断逻辑",
     [](Game& g) { g.guoJiaManager.国家待处理事务积压判断逻辑(); }},
    {35, "GuoJiaManager.国家待处理事务发放逻辑", [](Game& g) { g.guoJiaManager.国家待处理事务发放逻辑(); }},
    {36, "GuanZhiManager.官职撤职判断逻辑", [](Game& g) { g.guanZhiManager.官职撤职判断逻辑(); }},
    {37, "GuoJiaManager.国家赋税变更判断逻辑", [](Game& g) { g.guoJiaManager.国家赋税变更判断逻辑(); }},
    {38, "JiuYeManager.就业冷却期降低逻辑", [](Game& g) { g.jiuYeManager.就业冷却期降低逻辑(); }},
    {39, "JiuYeManager.就业工龄增长逻辑", [](Game& g) { g.jiuYeManager.就业工龄增长逻辑(); }},
    {40, "JiuYeManager.就业工作进度重置逻辑", [](Game& g) { g.jiuYeManager.就业工作进度重置逻辑(); }},
    {41, "JiuYeManager.就业工作特殊事件逻辑", [](Game& g) { g.jiuYeManager.就业工作特殊事件逻辑(); }},
    {42, "JiuYeManager.自动工作检测逻辑", [](Game& g) { g.jiuYeManager.自动工作检测逻辑(); }},
    {43, "JiuYeManager.就业工作升级判断逻辑", [](Game& g) { g.jiuYeManager.就业工作升级判断逻辑(); }},
    {44, "JiuYeManager.就业工作辞退判断逻辑", [](Game& g) { g.jiuYeManager.就业工作辞退判断逻辑(); }},
    {45, "GuanZhiManager.判断科举考试状态重置逻辑",
     [](Game& g) { g.guanZhiManager.判断科举考试状态重置逻辑(); }},
    {46, "ShangYeManager.商号账房支出逻辑", [](Game& g) { g.shangYeManager.商号账房支出逻辑(); }},
    {47, "ShangYeManager.商号自动补料逻辑", [](Game& g) { g.shangYeManager.商号自动补料逻辑(); }},
    {48, "ShangYeManager.商号生产判断逻辑", [](Game& g) { g.shangYeManager.商号生产判断逻辑(); }},
    {49, "ShangYeManager.商号报价重置逻辑", [](Game& g) { g.shangYeManager.商号报价重置逻辑(); }},
    {50, "FangChanManager.房产租期判断逻辑", [](Game& g) { g.fangChanManager.房产租期判断逻辑(); }},
    {51, "PlayerManager.玩家疾病效果逻辑", [](Game& g) { g.playerManager.玩家疾病效果逻辑(); }},
    {52, "PlayerManager.玩家疾病发放逻辑", [](Game& g) { g.playerManager.玩家疾病发放逻辑(); }},
    {53, "XueYeManager.学业点每年恢复逻辑", [](Game& g) { g.xueYeManager.学业点每年恢复逻辑(); }},
    {54, "XueYeManager.自动学习判断逻辑", [](Game& g) { g.xueYeManager.自动学习判断逻辑(); }},
    {55, "XingDongManager.赋税发放逻辑", [](Game& g) { g.xingDongManager.赋税发放逻辑(); }},
    {56, "XingDongManager.赋税检测逻辑", [](Game& g) { g.xingDongManager.赋税检测逻辑(); }},
    {57, "XingDongManager.粮价跌涨逻辑", [](Game& g) { g.xingDongManager.粮价跌涨逻辑(); }},
    {58, "XingDongManager.钱庄利息结算逻辑", [](Game& g) { g.xingDongManager.钱庄利息结算逻辑(); }},
    {59, "XingDongManager.钱庄银钱比例波动逻辑", [](Game& g) { g.xingDongManager.钱庄银钱比例波动逻辑(); }},
    {60, "JiaZuManager.家族成员年龄增长逻辑", [](Game& g) { g.jiaZuManager.家族成员年龄增长逻辑(); }},
    {61, "JiaZuManager.家族成员生命值降低逻辑", [](Game& g) { g.jiaZuManager.家族成员生命值降低逻辑(); }},
    {62, "JiaZuManager.家族成员耗粮逻辑", [](Game& g) { g.jiaZuManager.家族成员耗粮逻辑(); }},
    {63, "NongYeManager.土地买地刷新逻辑", [](Game& g) { g.nongYeManager.土地买地刷新逻辑(); }},
    {64, "SheZhiManager.礼包兑换推送逻辑", [](Game& g) { g.sheZhiManager.礼包兑换推送逻辑(); }},
    {65, "NongYeManager.农业土地收获逻辑", [](Game& g) { g.nongYeManager.农业土地收获逻辑(); }},
    {66, "JiaZuManager.家族成员逝世检测逻辑", [](Game& g) { g.jiaZuManager.家族成员逝世检测逻辑(); }},
    {67, "PlayerManager.玩家逝世检测逻辑", [](Game& g) { g.playerManager.玩家逝世检测逻辑(); }},
    {68, "CunDangManager.自动存档检测逻辑", [](Game& g) { g.cunDangManager.自动存档检测逻辑(); }},
}};

// Every rule runs something: the turn calls them without asking.
constexpr bool 条条可执行() {
    for (const auto& rule : 规则表)
        if (rule.执行 == nullptr) return false;
    return true;
}
static_assert(条条可执行());

// What the account book knows of each rule, in the rules' order: looked up here, once.
constexpr auto 规则账项表 = [] {
    std::array<规则账项, TimeManager::规则数> t{};
    for (size_t i = 0; i < t.size(); ++i) t[i] = ZhangBenData::规则项(规则表[i].序号);
    return t;
}();

}  // namespace

const std::array<月度规则, TimeManager::规则数>& TimeManager::回合规则表() { return 规则表; }

const 月度规则* TimeManager::查找规则(std::string_view 名称) {
    for (const auto& rule : 规则表) {
        if (rule.名称 == 名称) return &rule;
    }
    return nullptr;
}

void TimeManager::登记操作() {
    g.caoZuoTai.登记("完成回合", [this](const 操作&) { 完成回合(); });
}

void TimeManager::完成回合() {
    auto& t = g.timeData;
    t.设置月(num::饱和加(t.获取月(), 1));
    if (t.获取月() >= 13) {
        t.设置年(num::饱和加(t.获取年(), 1));
        t.设置纪年(num::饱和加(t.获取纪年(), 1));
        t.设置月(1);
    }
    回合执行逻辑();
}

void TimeManager::回合执行逻辑() {
    Game& game = g;  // a local, which stays in a register across the rules' calls
    game.zhangBenData.回合开始();
    ZhangBenData::回合记账 记账(game.zhangBenData);
    // The money a rule moves is its own.
    const auto 执行 = [&](size_t i) {
        记账.执行(规则账项表[i], 规则表[i].序号, [&] { 规则表[i].执行(game); });
    };
    for (size_t i = 0; i + 1 < 规则表.size(); ++i) 执行(i);
    // The last rule writes the slot; what the additions note of the month must be ready by then.
    game.events.发生(事件类型::月末);
    执行(规则表.size() - 1);
}

void TimeManager::国家年号变更逻辑() {
    auto& t = g.timeData;
    if (t.获取月() == 1) {
        for (const auto& e : 年号表) {
            if (e.年 == t.获取年()) {
                t.设置年号(e.年号);
                t.设置纪年(1);
            }
        }
    }
    // The last era counts its years 1 to 98 and then begins again.
    if (t.获取年() >= 1912 && t.获取纪年() >= 99) t.设置纪年(1);
}
