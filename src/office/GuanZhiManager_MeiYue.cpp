// The county month by month: its turn rules, from population and pay to taxes, the quota and corruption.

#include "office/GuanZhiManager.h"

#include <cstdint>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "core/Text.h"

namespace {

// What a tax level takes: silver per inhabitant, grain per mu, and the court's share of it.
struct 税率项 {
    int32_t 白银 = 0;
    int32_t 粮食 = 0;
    float 上缴 = 0;
};

税率项 获取税率(int32_t 赋税等级) {
    switch (赋税等级) {
        case 2:
            return {1, 50, 0.1f};
        case 3:
            return {2, 100, 0.2f};
        case 4:
            return {3, 150, 0.3f};
        default:
            return {};
    }
}

// A rate of a stored amount, in double precision, truncated toward zero; it never leaves int64.
int64_t 按比例(int64_t 数额, double 比例) {
    double r = static_cast<double>(数额) * 比例;
    if (r >= 9.2e18) return INT64_MAX;
    if (r <= -9.2e18) return INT64_MIN;
    return static_cast<int64_t>(r);
}

// The same in single precision, as the court's books keep it.
int64_t 按单精度比例(int64_t 数额, float 比例) {
    float r = static_cast<float>(数额) * 比例;
    if (r >= 9.2e18f) return INT64_MAX;
    if (r <= -9.2e18f) return INT64_MIN;
    return static_cast<int64_t>(r);
}

}  // namespace

// --- the county, month by month ------------------------------------------------------------------

void GuanZhiManager::官职地方人口增长逻辑() {
    if (!在任()) return;
    auto& c = g.guanZhiData;
    c.设置官职人口(num::饱和加(c.获取官职人口(), g.services.random.range32(80, 121)));
}

void GuanZhiManager::官职俸禄发放逻辑() {
    if (!在任()) return;
    g.playerData.增加玩家铜钱(PlayerData::获取官职俸禄(g.playerData.获取玩家官职序号()));
    g.gameUIManager.新增日志("官职通知：您的官职俸禄已发放！");
}

void GuanZhiManager::官职事务积压判断逻辑() {
    // Unhandled affairs simply carry over into the new year; the official is only reminded of them.
    if (g.timeData.获取月() != 1 || !在任()) return;
    int32_t 积压 = g.guanZhiData.获取官职待处理事务();
    if (积压 > 0) g.gameUIManager.新增日志(text::连接("官职通知：去年尚有", 积压, "件地方事务未处理！"));
}

void GuanZhiManager::官职待处理事务发放逻辑() {
    if (g.timeData.获取月() != 1 || !在任()) return;
    auto& c = g.guanZhiData;
    c.设置官职待处理事务(num::饱和加(c.获取官职待处理事务(), g.services.random.range32(3, 6)));
}

void GuanZhiManager::官职地方巡视状态重置逻辑() {
    if (g.timeData.获取月() == 1) g.guanZhiData.设置官职可否巡视状态(true);
}

void GuanZhiManager::官职地方公款发放逻辑() {
    if (g.timeData.获取月() != 1 || !在任()) return;
    auto& c = g.guanZhiData;
    int64_t 储银 = num::饱和加<int64_t>(c.获取官职府库储银(), c.获取官职人口());
    c.设置官职府库储银(num::饱和加<int64_t>(储银, 60000));
    g.gameUIManager.新增日志("官职通知：今年的朝廷补助白银已发放！");
}

void GuanZhiManager::官职地方赋税征收逻辑() {
    if (g.timeData.获取月() != 1 || !在任()) return;
    auto& c = g.guanZhiData;
    auto& ui = g.gameUIManager;
    const 税率项 税率 = 获取税率(c.获取官职赋税等级序号());
    // Even a tax-free county pays on its commerce and agriculture.
    const int64_t 白银 = num::饱和加(num::饱和乘<int64_t>(c.获取官职人口(), 税率.白银),
                                     num::饱和乘<int64_t>(c.获取官职商业值(), 50));
    const int64_t 粮食 = num::饱和加(num::饱和乘<int64_t>(c.获取官职农田亩数(), 税率.粮食),
                                     num::饱和乘<int64_t>(c.获取官职农业值(), 500));
    c.设置官职府库储银(num::饱和加(c.获取官职府库储银(), 白银));
    c.设置官职府库储粮(num::饱和加(c.获取官职府库储粮(), 粮食));
    if (c.获取官职地方政策序号() == 2) {
        c.设置官职府库储银(num::饱和加(c.获取官职府库储银(), 按比例(白银, 0.02)));
        c.设置官职府库储粮(num::饱和加(c.获取官职府库储粮(), 按比例(粮食, 0.02)));
    }
    ui.新增日志("官职通知：今年的赋税已征收完成！");

    switch (c.获取官职赋税等级序号()) {
        case 4:
            c.设置官职民心值(num::饱和减(c.获取官职民心值(), 30));
            ui.新增日志("官职通知：由于官府赋税过高，民心大幅降低！");
            break;
        case 2:
            c.设置官职民心值(num::饱和加(c.获取官职民心值(), 2));
            break;
        case 1:
            c.设置官职民心值(num::饱和加(c.获取官职民心值(), 5));
            break;
        default:
            break;
    }
    if (c.获取官职民心值() > 100) c.设置官职民心值(100);
    if (c.获取官职民心值() < 0) c.设置官职民心值(0);
}

void GuanZhiManager::官职地方储备溢出逻辑() {
    // What does not fit goes to the court's treasury: it is gone from the county and counts for nothing.
    auto& c = g.guanZhiData;
    auto& ui = g.gameUIManager;
    const int64_t 银上限 = GuanZhiData::获取官职官库白银上限(c.获取官职官库等级());
    if (c.获取官职府库储银() > 银上限) {
        c.设置官职府库储银(银上限);
        ui.新增日志(
            "官职通知：由于官库容量不足，无法储备更多的白银，溢出的白银已运至朝廷国库，请您及时修建官库！");
    }
    const int64_t 粮上限 = GuanZhiData::获取官职粮仓粮食上限(c.获取官职粮仓等级());
    if (c.获取官职府库储粮() > 粮上限) {
        c.设置官职府库储粮(粮上限);
        ui.新增日志(
            "官职通知：由于粮仓容量不足，无法储备更多的粮食，溢出的粮食已运至朝廷国库，请您及时修建粮仓！");
    }
}

void GuanZhiManager::官职朝廷任务核税逻辑() {
    if (g.timeData.获取月() != 1 || !在任()) return;
    auto& c = g.guanZhiData;
    auto& p = g.playerData;
    // Last year's quota not paid in full costs a tenth of the performance points; little is left of few.
    if (c.获取官职待上缴白银() > 0 || c.获取官职待上缴粮食() > 0) {
        int32_t 政绩 = p.获取玩家政绩值();
        政绩 = num::饱和减(政绩, static_cast<int32_t>(static_cast<float>(政绩) * 0.1f));
        if (政绩 <= 20) 政绩 = 0;
        p.设置玩家政绩值(政绩);
    }
    // The court reckons on the national level, whatever the county itself levies.
    const 税率项 税率 = 获取税率(g.guoJiaData.获取国家赋税等级序号());
    const int64_t 白银 = 按单精度比例(num::饱和乘<int64_t>(c.获取官职人口(), 税率.白银), 税率.上缴);
    const int64_t 粮食 = 按单精度比例(num::饱和乘<int64_t>(c.获取官职农田亩数(), 税率.粮食), 税率.上缴);
    c.设置官职待上缴白银(num::饱和加(c.获取官职待上缴白银(), 白银));
    c.设置官职待上缴粮食(num::饱和加(c.获取官职待上缴粮食(), 粮食));
    g.gameUIManager.新增日志("官职通知：今年赋税任务已发放，请及时上缴！");
}

void GuanZhiManager::官职地方政策效果逻辑() {
    if (g.timeData.获取月() != 1) return;
    auto& c = g.guanZhiData;
    switch (c.获取官职地方政策序号()) {
        case 1:
            c.设置官职人口(num::饱和加(c.获取官职人口(),
                                       static_cast<int32_t>(static_cast<double>(c.获取官职人口()) * 0.008)));
            break;
        case 3:
            c.设置官职农田亩数(
                num::饱和加(c.获取官职农田亩数(),
                            static_cast<int32_t>(static_cast<double>(c.获取官职农田亩数()) * 0.02)));
            break;
        default:
            break;
    }
}

void GuanZhiManager::官职功勋值发放逻辑() {
    if (g.timeData.获取月() != 1 || !在任()) return;
    auto& p = g.playerData;
    // A larger county earns more merit: the bounds of the draw by scale.
    int32_t 低 = 0;
    int32_t 高 = 0;
    switch (g.guanZhiData.获取官职地方等级()) {
        case 1:
            低 = 3;
            高 = 6;
            break;
        case 2:
            低 = 6;
            高 = 10;
            break;
        case 3:
            低 = 10;
            高 = 15;
            break;
        default:
            break;
    }
    const int32_t 官职 = p.获取玩家官职序号();
    const int32_t 功勋 = g.services.random.range32(num::饱和加(官职, 低 + 5), num::饱和加(官职, 高 + 8));
    p.设置玩家功勋值(num::饱和加(p.获取玩家功勋值(), 功勋));
}

void GuanZhiManager::官职自动处理任务判断逻辑() {
    auto& p = g.playerData;
    auto& c = g.guanZhiData;
    if (!在任()) {
        if (p.获取自动处理状态()) p.设置自动处理状态(false);
        return;
    }
    if (!p.获取自动处理状态() || c.获取官职待处理事务() <= 0) return;
    const int32_t 每件 = g.services.random.range32(8, 13);
    const int32_t 政绩 = num::饱和乘(c.获取官职待处理事务(), 每件);
    c.设置官职待处理事务(0);
    p.设置玩家政绩值(num::饱和加(p.获取玩家政绩值(), 政绩));
    g.gameUIManager.新增日志(text::连接("官职通知：自动处理完成，政绩值+<color=blue>", 政绩, "</color>点！"));
}

void GuanZhiManager::官职地方数值上限判断逻辑() {
    if (!在任()) return;
    auto& c = g.guanZhiData;
    if (c.获取官职农业值() > 300) c.设置官职农业值(300);
    if (c.获取官职商业值() > 300) c.设置官职商业值(300);
    if (c.获取官职民心值() > 100) c.设置官职民心值(100);
    if (c.获取官职贪腐值() > 100) c.设置官职贪腐值(100);
}

void GuanZhiManager::官职贪腐值增长逻辑() {
    if (!在任()) return;
    auto& c = g.guanZhiData;
    c.设置官职贪腐值(num::饱和加(c.获取官职贪腐值(), g.services.random.range32(1, 3)));
}

void GuanZhiManager::官职贪腐值判断逻辑() {
    if (!在任()) return;
    auto& c = g.guanZhiData;
    if (c.获取官职贪腐值() < 60) return;
    c.设置官职府库储银(num::饱和减(c.获取官职府库储银(), 按单精度比例(c.获取官职府库储银(), 0.1f)));
    c.设置官职府库储粮(num::饱和减(c.获取官职府库储粮(), 按单精度比例(c.获取官职府库储粮(), 0.1f)));
    g.gameUIManager.新增日志("官职通知：由于地方贪腐值过高，部分钱粮不翼而飞。");
}
