// Automatic planting: the permission, the chosen type, and the turn rule that sows idle land.

#include "economy/NongYeManager.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/CaoZuoTai.h"
#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/RewardManager.h"
#include "core/Text.h"
#include "core/TiShiManager.h"
#include "economy/NongYeManager_Shared.h"

using nongye::小麦;
using nongye::每亩种植成本;
using nongye::水稻;
using nongye::统计空闲土地;

namespace {

// The drop-down's entries; the index is the automatic-planting type.
const std::vector<std::string>& 自动种植类型名称() {
    static const std::vector<std::string> 表 = {"未选择类型", "全部种植小麦", "全部种植水稻", "轮作种植"};
    return 表;
}

}  // namespace

void NongYeManager::构建自动种植界面(ui::Node& root) {
    自动种植界面 = &root.screen("自动种植界面", "自动种植");
    自动种植界面内容显示 = &自动种植界面->label("自动种植界面内容显示");
    自动种植界面->label("自动种植界面_说明", "开启后，每月自动为未耕种的土地种植，并从铜钱中支付种植成本。");
    auto& t = g.caoZuoTai;
    // The switch without the permission asks for a video instead, so it is refused quietly here.
    t.登记(
        "开启关闭自动种植", [this](const 操作&) { 开启关闭自动种植逻辑(); },
        [this](const 操作&) { return g.playerData.获取自动种田权限(); });
    t.登记("开启关闭自动种植奖励", [this](const 操作&) { 获取自动种植权限逻辑(); });
    t.登记(
        "自动种植界面_设置类型", [this](const 操作& op) { 自动种植界面_设置类型逻辑(op.序号()); },
        [this](const 操作& op) { return 自动种植界面_设置类型检查(op); });
    自动种植界面->button("开启关闭自动种植", "开启/关闭", [this] { 开启关闭自动种植(); });
    自动种植类型选择框 = &自动种植界面->dropdown("自动种植类型选择框", 自动种植类型名称());
    自动种植界面->button("自动种植界面_设置类型", "设置类型", [this] { 自动种植界面_设置类型(); });
    自动种植界面->button("控制自动种植界面显示", "返回", [this] { 控制自动种植界面显示(); });
}

// --- automatic planting ---------------------------------------------------------------------------

void NongYeManager::控制自动种植界面显示() {
    if (自动种植界面->visible()) {
        自动种植界面->hide();
        return;
    }
    刷新自动种植界面UI显示();
    自动种植界面->show();
}

void NongYeManager::刷新自动种植界面UI显示() {
    const auto& p = g.playerData;
    const auto& 类型 = 自动种植类型名称();
    int32_t 序号 = p.获取玩家自动种植序号();
    std::string_view 类型名称;
    if (序号 >= 0 && 序号 < static_cast<int32_t>(类型.size())) 类型名称 = 类型[序号];
    自动种植界面内容显示->setText(
        text::连接("自动种田状态\r\n<color=blue>", PlayerData::返回自动种植状态名称(p.获取自动种田状态()),
                   "</color>\r\n自动种田类型\r\n<color=blue>", 类型名称, "</color>"));
}

void NongYeManager::开启关闭自动种植() {
    if (g.playerData.获取自动种田权限()) return g.caoZuoTai.提交(操作{"开启关闭自动种植"});
    g.tiShiManager.打开提示("您当前还没有自动种植权限，您确定要观看广告获取自动种植权限吗？",
                            [this] { g.rewardManager.播放广告(操作{"开启关闭自动种植奖励"}); });
    刷新自动种植界面UI显示();
}

void NongYeManager::开启关闭自动种植逻辑() {
    auto& p = g.playerData;
    const bool 开 = !p.获取自动种田状态();
    p.设置自动种田状态(开);
    g.gameUIManager.弹出提示(开 ? "自动种田已开启！" : "自动种田已关闭！");
    刷新自动种植界面UI显示();
}

void NongYeManager::获取自动种植权限逻辑() {
    auto& p = g.playerData;
    p.设置自动种田权限(true);
    p.设置自动种田状态(true);
    p.设置玩家自动种植序号(3);
    刷新自动种植界面UI显示();
    g.gameUIManager.弹出提示("获取权限完成！");
}

void NongYeManager::自动种植界面_设置类型() {
    g.caoZuoTai.提交(操作{"自动种植界面_设置类型", {自动种植类型选择框->selected()}});
}

bool NongYeManager::自动种植界面_设置类型检查(const 操作& op) const {
    auto& ui = g.gameUIManager;
    // Only the drop-down's types are types; its first entry asks to choose one.
    const int64_t 序号 = op.参数();
    if (序号 <= 0 || 序号 >= static_cast<int64_t>(自动种植类型名称().size()))
        return ui.弹出提示("请选择种植类型！"), false;
    if (!g.playerData.获取自动种田权限()) return ui.弹出提示("您没有自动种田权限！"), false;
    return true;
}

void NongYeManager::自动种植界面_设置类型逻辑(int32_t 序号) {
    g.playerData.设置玩家自动种植序号(序号);
    刷新自动种植界面UI显示();
    g.gameUIManager.弹出提示("设置完成！");
}

void NongYeManager::自动种植判断逻辑() {
    auto& d = g.nongYeData;
    auto& p = g.playerData;
    if (d.获取土地总亩数() < 1 || !p.获取自动种田状态()) return;
    auto a = 统计空闲土地(d);
    // Charged as for rotation whatever the type: land last under wheat or never harvested as rice,
    // land last under rice as wheat.
    int64_t 费用 = (a.上次小麦 + a.从未收获) * 每亩种植成本(水稻) + a.上次水稻 * 每亩种植成本(小麦);
    if (费用 < 1) return;
    if (p.获取玩家铜钱() < 费用) {
        return g.gameUIManager.新增日志("土地通知：您的铜钱不足支付种田成本费用，无法自动种植！");
    }
    p.扣除玩家铜钱(费用);
    int32_t 类型 = p.获取玩家自动种植序号();
    for (auto& t : d.土地列表) {
        if (t.当前农作物序号 != 0) continue;
        if (类型 == 1)
            t.当前农作物序号 = 小麦;
        else if (类型 == 2)
            t.当前农作物序号 = 水稻;
        else if (类型 == 3 && t.上一次农作物序号 == 水稻)
            t.当前农作物序号 = 小麦;
        else if (类型 == 3 && (t.上一次农作物序号 == 小麦 || t.上一次农作物序号 == 0))
            t.当前农作物序号 = 水稻;
    }
    g.gameUIManager.新增日志(text::连接("土地通知：自动种植完成，花费铜钱", 费用, "文！"));
}
