// The house month by month: wages, automatic restocking, production and the yearly price quotes.

#include "economy/ShangYeManager.h"

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "economy/ShangYeManager_Shared.h"

using shangye::补料;
using shangye::计算补料;

namespace {

// Applies the monthly rules to the house's balance, workers, stock and the places' prices. Wages
// and restocking draw on the same balance, so running wages first gives them first claim, and
// restocking before production lets the month's output use the new material. These three skip a
// house that is stopped or below level 1; the price quotes need only the level and month 1.
constexpr int64_t 雇工薪资 = 100;  // copper per worker and month, from the counting house

}  // namespace

// --- turn rules -----------------------------------------------------------------------------------

void ShangYeManager::商号账房支出逻辑() {
    auto& d = g.shangYeData;
    if (d.获取商业等级() < 1 || !d.获取商业状态()) return;
    const int64_t 薪资 = num::饱和乘(static_cast<int64_t>(d.获取商业雇工()), 雇工薪资);
    // Nothing is paid in part: with 4 workers and 300 copper, 400 is due, so all four leave and
    // the 300 stays.
    if (d.获取商业账房余额() < 薪资) {
        g.gameUIManager.新增日志("商号通知：账房钱财不足支付雇工薪资，商号全体雇工现已辞职！");
        d.设置商业雇工(0);
        return;
    }
    d.设置商业账房余额(num::饱和减(d.获取商业账房余额(), 薪资));
    // Compares what is left with another month's wages.
    if (d.获取商业账房余额() < 薪资)
        g.gameUIManager.新增日志("商号通知：账房钱财即将不足支付雇工薪资，请您及时补充！");
}

void ShangYeManager::商号自动补料逻辑() {
    auto& d = g.shangYeData;
    if (d.获取商业等级() < 1 || !d.获取商业状态() || !g.playerData.获取自动补料状态()) return;
    if (d.获取商业原料() >= 100) return;
    // At 70 raw material, 30 are missing and cost 1500 copper; the stock is filled completely or
    // not at all.
    const 补料 b = 计算补料(d.获取商业原料());
    if (d.获取商业账房余额() < b.花费) {
        if (d.获取商业原料() <= 50)
            g.gameUIManager.新增日志(
                "商号通知：您的商号原料即将消耗为空，账房已无钱财继续自动补充原料，请您补充账房钱财！");
        return;
    }
    d.设置商业账房余额(d.获取商业账房余额() - b.花费);
    d.设置商业原料(100);
}

void ShangYeManager::商号生产判断逻辑() {
    auto& d = g.shangYeData;
    const int32_t 等级 = d.获取商业等级();
    if (等级 < 1 || !d.获取商业状态()) return;
    int64_t 产量 = static_cast<int64_t>(d.获取商业雇工()) * 等级;
    // Tested with the full output, before the raw material limits it.
    if (static_cast<int64_t>(d.获取商业成品()) + 产量 > d.获取商业货仓容量()) {
        g.gameUIManager.新增日志("商号通知：您的商号货仓即将满载，现无法进行生产，请您扩容货仓！");
        return;
    }
    const int32_t 原料 = d.获取商业原料();
    // Each piece uses one unit of raw material: 6 workers at level 2 could make 12, but 8 units
    // allow only 8.
    if (原料 <= 产量) 产量 = 原料;
    const auto 件数 = static_cast<int32_t>(产量);  // at most the raw material, so it fits
    d.设置商业原料(num::饱和减(原料, 件数));
    d.设置商业成品(num::饱和加(d.获取商业成品(), 件数));
}

void ShangYeManager::商号报价重置逻辑() {
    if (g.timeData.获取月() != 1) return;
    auto& d = g.shangYeData;
    if (d.获取商业等级() < 1) return;
    auto& r = g.services.random;
    for (auto& p : d.商业地方列表) {
        const int32_t 关系 = p.地方关系;
        // The bands are tested from the top, so 60 to 89 falls to the second and anything under 30
        // to the last.
        if (关系 >= 90) {
            p.地方单价 = r.range32(175, 211);
        } else if (关系 >= 60) {
            p.地方单价 = r.range32(175, 181);
        } else if (关系 >= 30) {
            p.地方单价 = r.range32(160, 171);
        } else {
            p.地方单价 = r.range32(150, 161);
        }
    }
}
