// The harvest: the turn rule that brings in the ripe crops.

#include "economy/NongYeManager.h"

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "economy/NongYeManager_Shared.h"

using nongye::小麦;
using nongye::水稻;

// --- harvest --------------------------------------------------------------------------------------

void NongYeManager::农业土地收获逻辑() {
    if (g.timeData.获取月() != 9) return;
    auto& r = g.services.random;
    int64_t 水稻总产量 = 0;
    int64_t 小麦总产量 = 0;
    for (auto& t : g.nongYeData.土地列表) {
        if (t.当前农作物序号 == 0) continue;
        const bool 是水稻 = t.当前农作物序号 == 水稻;
        int64_t 亩产 = 是水稻 ? r.range(200, 281) : r.range(100, 181);
        亩产 += g.diFangData.获取地方农业值(t.序号) / 20;
        const int32_t 轮作前作 = 是水稻 ? 小麦 : 水稻;
        if (t.上一次农作物序号 == 轮作前作) 亩产 += r.range(10, 21);
        int64_t& 总产量 = 是水稻 ? 水稻总产量 : 小麦总产量;
        总产量 = num::饱和加(总产量, num::饱和乘<int64_t>(t.土地亩数, 亩产));
        t.上一次农作物序号 = t.当前农作物序号;
        t.当前农作物序号 = 0;
    }
    const int64_t 水稻价格 = r.range(2, 4);
    const int64_t 小麦价格 = r.range(1, 3);
    const int64_t 税前收益 =
        num::饱和加(num::饱和乘(水稻总产量, 水稻价格), num::饱和乘(小麦总产量, 小麦价格));
    // A twentieth, truncated toward zero: what 5% in floating point gives, without its rounding.
    const int64_t 田赋 = 税前收益 / 20;
    const int64_t 最终收益 = 税前收益 - 田赋;
    if (最终收益 < 1) return;
    g.playerData.增加玩家铜钱(最终收益);
    g.gameUIManager.新增日志(text::连接(
        "农业通知：您的土地已丰收，水稻产量<color=blue>", 水稻总产量, "</color>斤，小麦产量<color=blue>",
        小麦总产量, "</color>斤,税前收益<color=blue>", 税前收益, "</color>文，缴纳田赋<color=blue>", 田赋,
        "</color>文，最终收益<color=blue>", 最终收益, "</color>文！"));
}
