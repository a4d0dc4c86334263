// The house's affairs and its warehouse: upgrades, workers, automatic restocking, and more room.

#include "economy/ShangYeManager.h"

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "core/RewardManager.h"
#include "core/Text.h"
#include "core/TiShiManager.h"

namespace {

constexpr int64_t 雇佣费用 = 100;  // copper per worker, from the player

constexpr int32_t 货仓等级上限 = 500;  // twenty pieces each

// Upgrading from a level: the silver it costs and the commerce skill it needs; 0 and 0 past the top.
struct 升级条件 {
    int64_t 白银 = 0;
    int32_t 商业能力 = 0;
};

升级条件 获取升级条件(int32_t 等级) {
    switch (等级) {
        case 1:
            return {100, 120};
        case 2:
            return {300, 240};
        default:
            return {};
    }
}

}  // namespace

void ShangYeManager::构建商号事务界面(ui::Node& root) {
    商号事务界面 = &root.screen("商号事务界面", "商号事务");
    商号事务界面_内容显示 = &商号事务界面->label("商号事务界面_内容显示");
    auto& t = g.caoZuoTai;
    t.登记(
        "商号事务界面_商号升级", [this](const 操作&) { 商号事务界面_商号升级逻辑(); },
        [this](const 操作&) { return 商号事务界面_商号升级检查(); });
    t.登记(
        "商号事务界面_雇佣雇工", [this](const 操作&) { 商号事务界面_雇佣雇工逻辑(); },
        [this](const 操作&) { return 商号事务界面_雇佣雇工检查(); });
    t.登记(
        "商号事务界面_解雇雇工", [this](const 操作&) { 商号事务界面_解雇雇工逻辑(); },
        [this](const 操作&) { return 商号事务界面_解雇雇工检查(); });
    // Only a house that has the permission flips its switch; the permission is the video's reward.
    t.登记(
        "商号事务界面_开启关闭自动补充原材料", [this](const 操作&) { 商号事务界面_开关自动补料逻辑(); },
        [this](const 操作&) { return g.playerData.获取自动补料权限(); });
    t.登记("商号事务界面_开启关闭自动补充原材料奖励", [this](const 操作&) { 自动补料权限奖励逻辑(); });
    商号事务界面->button("商号事务界面_商号升级", "升级商号", [this] { 商号事务界面_商号升级(); });
    商号事务界面->button("商号事务界面_雇佣雇工", "雇佣雇工", [this] { 商号事务界面_雇佣雇工(); });
    商号事务界面->button("商号事务界面_解雇雇工", "解雇雇工", [this] { 商号事务界面_解雇雇工(); });
    商号事务界面->button("商号事务界面_开启关闭自动补充原材料", "开关自动补料",
                         [this] { 商号事务界面_开启关闭自动补充原材料(); });
    商号事务界面->button("控制商号事务界面显示", "返回", [this] { 控制商号事务界面显示(); });
}

void ShangYeManager::构建商号货仓界面(ui::Node& root) {
    商号货仓界面 = &root.screen("商号货仓界面", "货仓");
    商号货仓界面_内容显示 = &商号货仓界面->label("商号货仓界面_内容显示");
    g.caoZuoTai.登记(
        "商号货仓界面_扩容", [this](const 操作&) { 商号货仓界面_扩容逻辑(); },
        [this](const 操作&) { return 商号货仓界面_扩容检查(); });
    商号货仓界面->button("商号货仓界面_扩容", "扩容货仓", [this] { 商号货仓界面_扩容(); });
    商号货仓界面->button("控制商号出货界面显示", "出货", [this] { 控制商号出货界面显示(); });
    商号货仓界面->button("控制商号货仓界面显示", "返回", [this] { 控制商号货仓界面显示(); });
}

// --- affairs --------------------------------------------------------------------------------------

void ShangYeManager::控制商号事务界面显示() {
    if (商号事务界面->visible()) {
        商号事务界面->hide();
        刷新商号界面UI显示();
        return;
    }
    刷新商号事务界面UI显示();
    商号事务界面->show();
}

void ShangYeManager::刷新商号事务界面UI显示() {
    const auto& d = g.shangYeData;
    const int32_t 等级 = d.获取商业等级();
    商号事务界面_内容显示->setText(
        text::连接("商号等级\r\n<color=blue>", ShangYeData::返回商业等级名称(等级),
                   "</color>\r\n商号雇工\r\n<color=blue>", d.获取商业雇工(), "</color>/<color=blue>",
                   ShangYeData::获取商业雇工上限(等级), "</color>\r\n自动补充原材料状态\r\n<color=blue>",
                   ShangYeData::返回商业自动补料状态名称(g.playerData.获取自动补料状态()), "</color>"));
}

void ShangYeManager::商号事务界面_商号升级() {
    const 升级条件 c = 获取升级条件(g.shangYeData.获取商业等级());
    g.tiShiManager.询问(text::连接("您确定要花费白银<color=blue>", c.白银,
                                   "</color>两升级商号吗？您的商业能力需达到<color=blue>", c.商业能力,
                                   "</color>点，升级后雇工上限将+10人！"),
                        操作{"商号事务界面_商号升级"});
}

bool ShangYeManager::商号事务界面_商号升级检查() const {
    const int32_t 等级 = g.shangYeData.获取商业等级();
    if (等级 > 2) return g.gameUIManager.弹出提示("商号已达到最高等级！"), false;
    return 等级 >= 1;  // no house, nothing to upgrade
}

void ShangYeManager::商号事务界面_商号升级逻辑() {
    auto& d = g.shangYeData;
    auto& p = g.playerData;
    const 升级条件 c = 获取升级条件(d.获取商业等级());
    if (p.获取玩家白银() < c.白银) return g.gameUIManager.弹出提示("您的白银不足！");
    if (p.获取玩家商业能力() < c.商业能力) return g.gameUIManager.弹出提示("您的商业能力不足！");
    p.扣除玩家白银(c.白银);
    d.设置商业等级(num::饱和加(d.获取商业等级(), int32_t{1}));
    g.gameUIManager.弹出提示("升级完成！");
    刷新商号事务界面UI显示();
    g.events.发生(事件类型::商号升级, d.获取商业等级());
}

void ShangYeManager::商号事务界面_雇佣雇工() {
    g.tiShiManager.询问(
        "您确定要花费铜钱<color=blue>100</color>文雇佣1名雇工吗？此雇工每月薪资同上，雇工人数决定生产效率！",
        操作{"商号事务界面_雇佣雇工"});
}

bool ShangYeManager::商号事务界面_雇佣雇工检查() const {
    const auto& d = g.shangYeData;
    if (num::饱和加(d.获取商业雇工(), int32_t{1}) > ShangYeData::获取商业雇工上限(d.获取商业等级()))
        return g.gameUIManager.弹出提示("商号雇工已达到上限！"), false;
    return true;
}

void ShangYeManager::商号事务界面_雇佣雇工逻辑() {
    auto& p = g.playerData;
    if (p.获取玩家铜钱() < 雇佣费用) return g.gameUIManager.弹出提示("您的铜钱不足！");
    auto& d = g.shangYeData;
    p.扣除玩家铜钱(雇佣费用);
    d.设置商业雇工(num::饱和加(d.获取商业雇工(), int32_t{1}));
    刷新商号事务界面UI显示();
    g.gameUIManager.弹出提示("雇佣完成！");
}

void ShangYeManager::商号事务界面_解雇雇工() {
    g.tiShiManager.询问("您确定要解雇1名雇工吗？", 操作{"商号事务界面_解雇雇工"});
}

bool ShangYeManager::商号事务界面_解雇雇工检查() const {
    if (g.shangYeData.获取商业雇工() <= 0) return g.gameUIManager.弹出提示("商号没有雇工！"), false;
    return true;
}

void ShangYeManager::商号事务界面_解雇雇工逻辑() {
    auto& d = g.shangYeData;
    d.设置商业雇工(num::饱和减(d.获取商业雇工(), int32_t{1}));
    g.gameUIManager.弹出提示("解雇完成！");
    刷新商号事务界面UI显示();
}

void ShangYeManager::商号事务界面_开启关闭自动补充原材料() {
    if (!g.playerData.获取自动补料权限()) {
        g.tiShiManager.打开提示(
            "您还没有自动补料权限，您确定要观看广告获取自动补料权限吗？开启自动补料可以在您的原料不足且账房余"
            "额足"
            "够支付原料成本时自动补充。",
            [this] { 商号事务界面_获取自动补充原材料权限(); });
        return;
    }
    g.caoZuoTai.提交(操作{"商号事务界面_开启关闭自动补充原材料"});
}

void ShangYeManager::商号事务界面_开关自动补料逻辑() {
    auto& p = g.playerData;
    const bool 开启 = !p.获取自动补料状态();
    p.设置自动补料状态(开启);
    g.gameUIManager.弹出提示(开启 ? "已开启！" : "已关闭！");
    刷新商号事务界面UI显示();
}

void ShangYeManager::商号事务界面_获取自动补充原材料权限() {
    g.rewardManager.播放广告(操作{"商号事务界面_开启关闭自动补充原材料奖励"});
}

// A video watched to its end: the permission, with the switch already on.
void ShangYeManager::自动补料权限奖励逻辑() {
    auto& p = g.playerData;
    p.设置自动补料权限(true);
    p.设置自动补料状态(true);
    刷新商号事务界面UI显示();
    g.gameUIManager.弹出提示("获取权限完成！");
}

// --- warehouse ------------------------------------------------------------------------------------

void ShangYeManager::控制商号货仓界面显示() {
    if (商号货仓界面->visible()) {
        商号货仓界面->hide();
        刷新商号界面UI显示();
        return;
    }
    刷新商号货仓界面UI显示();
    商号货仓界面->show();
}

void ShangYeManager::刷新商号货仓界面UI显示() {
    const auto& d = g.shangYeData;
    商号货仓界面_内容显示->setText(text::连接("货仓等级\r\n<color=blue>", d.获取商业货仓等级(),
                                              "</color>级\r\n货仓容量\r\n<color=blue>", d.获取商业成品(),
                                              "</color>/<color=blue>", d.获取商业货仓容量(), "</color>"));
}

void ShangYeManager::商号货仓界面_扩容() {
    g.tiShiManager.询问("您确定要花费白银<color=blue>1</color>两扩容货仓容量*<color=blue>20</color>吗？",
                        操作{"商号货仓界面_扩容"});
}

bool ShangYeManager::商号货仓界面_扩容检查() const {
    if (g.shangYeData.获取商业货仓等级() >= 货仓等级上限)
        return g.gameUIManager.弹出提示("货仓等级上限为500级！"), false;
    return true;
}

void ShangYeManager::商号货仓界面_扩容逻辑() {
    auto& p = g.playerData;
    if (p.获取玩家白银() < 1) return g.gameUIManager.弹出提示("您的白银不足！");
    auto& d = g.shangYeData;
    p.扣除玩家白银(1);
    d.设置商业货仓等级(num::饱和加(d.获取商业货仓等级(), int32_t{1}));
    g.gameUIManager.弹出提示("扩容完成！");
    刷新商号货仓界面UI显示();
}
