// One-click planting: every idle plot sown with one crop, or rotated, at once.

#include "economy/NongYeManager.h"

#include <string>
#include <string_view>

#include "core/CaoZuoTai.h"
#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Text.h"
#include "core/TiShiManager.h"
#include "economy/NongYeManager_Shared.h"

using nongye::小麦;
using nongye::每亩种植成本;
using nongye::水稻;
using nongye::统计空闲土地;

namespace {

constexpr std::string_view 一键种植操作名(int32_t 农作物序号) {
    return 农作物序号 == 水稻 ? "一键种植_种植水稻" : "一键种植_种植小麦";
}

}  // namespace

void NongYeManager::构建一键种植界面(ui::Node& root) {
    一键种植界面 = &root.screen("一键种植界面", "一键种植");
    一键种植界面->label("一键种植界面_说明",
                        "为所有未耕种的土地一并种植。\r\n小麦每亩20文，水稻每亩50文；"
                        "轮作种植：上次种水稻的改种小麦，上次种小麦的改种水稻，从未收获过的土地不种。");
    for (int32_t 农作物 : {小麦, 水稻}) {
        g.caoZuoTai.登记(
            一键种植操作名(农作物), [this, 农作物](const 操作&) { 一键种植逻辑(农作物); },
            [this](const 操作&) { return 一键种植检查(); });
    }
    g.caoZuoTai.登记(
        "一键种植_轮作种植", [this](const 操作&) { 一键种植_轮作种植逻辑(); },
        [this](const 操作&) { return 一键种植_轮作种植检查(); });
    一键种植界面->button("一键种植_种植小麦", "全部种植小麦", [this] { 一键种植_种植小麦(); });
    一键种植界面->button("一键种植_种植水稻", "全部种植水稻", [this] { 一键种植_种植水稻(); });
    一键种植界面->button("一键种植_轮作种植", "轮作种植", [this] { 一键种植_轮作种植(); });
    一键种植界面->button("控制一键种植界面显示", "返回", [this] { 控制一键种植界面显示(); });
}

// --- one-click planting ---------------------------------------------------------------------------

void NongYeManager::控制一键种植界面显示() {
    if (一键种植界面->visible()) {
        一键种植界面->hide();
        生成农业列表();
        return;
    }
    一键种植界面->show();
}

void NongYeManager::一键种植_种植小麦() { 一键种植(小麦); }
void NongYeManager::一键种植_种植水稻() { 一键种植(水稻); }

void NongYeManager::一键种植(int32_t 农作物序号) {
    int64_t 面积 = 统计空闲土地(g.nongYeData).全部;
    g.tiShiManager.询问(
        text::连接("您将花费<color=blue>", 面积 * 每亩种植成本(农作物序号), "</color>文用于<color=blue>",
                   面积, "</color>亩", NongYeData::返回农作物名称(农作物序号), "种植成本！"),
        操作{std::string(一键种植操作名(农作物序号))});
}

bool NongYeManager::一键种植检查() const {
    if (统计空闲土地(g.nongYeData).全部 == 0)
        return g.gameUIManager.弹出提示("没有未种植农作物的土地！"), false;
    return true;
}

void NongYeManager::一键种植逻辑(int32_t 农作物序号) {
    auto& p = g.playerData;
    int64_t 成本 = 统计空闲土地(g.nongYeData).全部 * 每亩种植成本(农作物序号);
    if (p.获取玩家铜钱() < 成本) return g.gameUIManager.弹出提示("您的铜钱不足！");
    p.扣除玩家铜钱(成本);
    for (auto& t : g.nongYeData.土地列表) {
        if (t.当前农作物序号 == 0) t.当前农作物序号 = 农作物序号;
    }
    g.gameUIManager.弹出提示(text::连接("种植", NongYeData::返回农作物名称(农作物序号), "完成！"));
}

void NongYeManager::一键种植_轮作种植() {
    auto a = 统计空闲土地(g.nongYeData);
    // Rice follows wheat and wheat follows rice; land never harvested has nothing to rotate from.
    int64_t 小麦面积 = a.上次水稻;
    int64_t 水稻面积 = a.上次小麦;
    int64_t 成本 = 小麦面积 * 每亩种植成本(小麦) + 水稻面积 * 每亩种植成本(水稻);
    g.tiShiManager.询问(text::连接("您将种植<color=blue>", 水稻面积, "</color>亩水稻，<color=blue>", 小麦面积,
                                   "</color>亩小麦，总成本为铜钱<color=blue>", 成本, "</color>文！"),
                        操作{"一键种植_轮作种植"});
}

bool NongYeManager::一键种植_轮作种植检查() const {
    auto a = 统计空闲土地(g.nongYeData);
    if (a.上次水稻 + a.上次小麦 == 0) return g.gameUIManager.弹出提示("没有可轮作种植的土地！"), false;
    return true;
}

void NongYeManager::一键种植_轮作种植逻辑() {
    auto a = 统计空闲土地(g.nongYeData);
    int64_t 小麦面积 = a.上次水稻;
    int64_t 水稻面积 = a.上次小麦;
    if (小麦面积 + 水稻面积 == 0) return g.gameUIManager.弹出提示("没有可轮作种植的土地！");
    auto& p = g.playerData;
    int64_t 成本 = 小麦面积 * 每亩种植成本(小麦) + 水稻面积 * 每亩种植成本(水稻);
    if (p.获取玩家铜钱() < 成本) return g.gameUIManager.弹出提示("您的铜钱不足！");
    p.扣除玩家铜钱(成本);
    for (auto& t : g.nongYeData.土地列表) {
        if (t.当前农作物序号 != 0) continue;
        if (t.上一次农作物序号 == 水稻)
            t.当前农作物序号 = 小麦;
        else if (t.上一次农作物序号 == 小麦)
            t.当前农作物序号 = 水稻;
    }
    g.gameUIManager.弹出提示("轮作种植完成！");
}
