// The trading screen and the house: founding it, renaming, stopping and resuming, buying raw material.

#include "economy/ShangYeManager.h"

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Text.h"
#include "core/TiShiManager.h"
#include "economy/ShangYeManager_Shared.h"

using shangye::补料;
using shangye::计算补料;

namespace {

constexpr int64_t 开办费用 = 500;  // silver

constexpr int64_t 更名费用 = 10;  // silver

constexpr std::string_view 商业教程内容 =
    "您即将开始经营您的商号，在此之前您需要了解一些关于商号的基本内容\r\n"
    "1.您可通过升级商号提升雇工人数上限和生产效率。\r\n"
    "2.商号生产效率由雇工人数和商号等级决定。\r\n"
    "3.商号雇佣雇工时的花费由您个人支出，非商号账房支出。\r\n"
    "4.雇工每月薪资由商号账房支出，请您在账房存入足额的钱财，用于支付雇工薪资，如若不足支付，雇工将全体辞职。"
    "\r\n"
    "5."
    "您如若开启了自动补充原料的功能请您在账房存入一些钱以供系统支付原料成本费用，否则将无法自动补充原料。\r\n"
    "6.您在开办商号后应及时前往账房存入钱财，用于维护商号日常支出，例如雇工薪资、原料成本等。\r\n"
    "7.商号生产的货物将存入商号货仓，商号货仓支持扩容，若货仓容量无法继续存货，商号将停止生产。\r\n"
    "8.地方关系可以通过捐献白银提高，地方关系达到一定数值时，给出的货物单价有可能会更高。\r\n"
    "9.您可随时停止经营您的商号，商号将不会继续生产，也不会支出任何费用，并且您可随时恢复经营。";

}  // namespace

void ShangYeManager::构建界面(ui::Node& root) {
    g.gameUIManager.游戏界面_功能区->button("控制商业界面显示", "商号", [this] { 控制商业界面显示(); });
    // Built in the order they open over each other: a screen opened from another comes after it.
    构建商业界面(root);
    构建商号事务界面(root);
    构建商号货仓界面(root);
    构建商号出货界面(root);
    构建商号账房界面(root);
    构建商号关系界面(root);
}

void ShangYeManager::构建商业界面(ui::Node& root) {
    商业界面 = &root.screen("商业界面", "商号");

    无商业界面 = &商业界面->panel("无商业界面");
    无商业界面->label(
        "无商业界面_说明",
        "您尚未开办商号。\r\n开办商号需花费白银<color=blue>500</color>两，请为商号取一个名字。");
    商号开办名称输入框 = &无商业界面->input("商号开办名称输入框", ui::Text, "商号名称");
    商号开办名称输入框->setMaxLength(10);
    g.caoZuoTai.登记(
        "无商业界面_开办商号", [this](const 操作& op) { 无商业界面_开办商号逻辑(op.文); },
        [this](const 操作& op) { return 无商业界面_开办商号检查(op); });
    无商业界面->button("无商业界面_开办商号", "开办商号", [this] { 无商业界面_开办商号(); });
    无商业界面->hide();

    有商业界面 = &商业界面->panel("有商业界面");
    商号详情界面_内容显示 = &有商业界面->label("商号详情界面_内容显示");
    auto& 功能区 = 有商业界面->panel("商号界面_功能区", ui::Role::Bar);
    功能区.button("控制商号事务界面显示", "商号事务", [this] { 控制商号事务界面显示(); });
    功能区.button("控制商号货仓界面显示", "货仓", [this] { 控制商号货仓界面显示(); });
    功能区.button("控制商号账房界面显示", "账房", [this] { 控制商号账房界面显示(); });
    功能区.button("控制商号关系界面显示", "地方关系", [this] { 控制商号关系界面显示(); });
    g.caoZuoTai.登记(
        "商号界面_补充原料", [this](const 操作&) { 商号界面_补充原料逻辑(); },
        [this](const 操作&) { return 商号界面_补充原料检查(); });
    功能区.button("商号界面_补充原料", "补充原料", [this] { 商号界面_补充原料(); });
    功能区.button("控制商号更名界面显示", "更名", [this] { 控制商号更名界面显示(); });
    g.caoZuoTai.登记("商号界面_开关商号", [this](const 操作& op) { 商号界面_开关商号逻辑(op.参数() != 0); });
    商号开关按钮 = &功能区.button("商号界面_开关商号", "停办商号", [this] { 商号界面_开关商号(); });
    有商业界面->hide();

    商业界面->button("控制商业界面显示", "关闭", [this] { 控制商业界面显示(); });

    商号更名界面 = &root.screen("商号更名界面", "商号更名");
    商号更名界面->label("商号更名界面_说明", "更改商号名称需花费白银<color=blue>10</color>两。");
    商号更名名称输入框 = &商号更名界面->input("商号更名名称输入框", ui::Text, "新的商号名称");
    商号更名名称输入框->setMaxLength(10);
    g.caoZuoTai.登记(
        "商号界面_更名", [this](const 操作& op) { 商号界面_更名逻辑(op.文); },
        [this](const 操作& op) { return 商号界面_更名检查(op); });
    商号更名界面->button("商号界面_更名", "更名", [this] { 商号界面_更名(); });
    商号更名界面->button("控制商号更名界面显示", "返回", [this] { 控制商号更名界面显示(); });
}

// --- the trading screen and the house -----------------------------------------------------------

void ShangYeManager::控制商业界面显示() {
    有商业界面->hide();
    无商业界面->hide();
    if (商业界面->visible()) return 商业界面->hide();
    if (g.shangYeData.获取商业等级() <= 0) {
        无商业界面->show();
    } else {
        刷新商号界面UI显示();
        有商业界面->show();
    }
    商业界面->show();
}

void ShangYeManager::刷新商号界面UI显示() {
    const auto& d = g.shangYeData;
    const int32_t 等级 = d.获取商业等级();
    商号详情界面_内容显示->setText(text::连接(
        "商号名称：<color=blue>", d.获取商业名称(), "</color>\r\n商号等级：<color=blue>",
        ShangYeData::返回商业等级名称(等级), "</color>\r\n商号雇工：<color=blue>", d.获取商业雇工(),
        "</color>/<color=blue>", ShangYeData::获取商业雇工上限(等级), "</color>\r\n商号原料：<color=blue>",
        d.获取商业原料(), "</color>\r\n货仓成品：<color=blue>", d.获取商业成品(),
        "</color>\r\n货仓等级：<color=blue>", d.获取商业货仓等级(), "</color>级\r\n货仓容量：<color=blue>",
        d.获取商业成品(), "</color>/<color=blue>", d.获取商业货仓容量(), "</color>\r\n商号钱财：<color=blue>",
        d.获取商业账房余额(), "</color>文\r\n商号状态：<color=blue>",
        ShangYeData::返回商业状态名称(d.获取商业状态()), "</color>"));
    // The one switch says what pressing it will do.
    商号开关按钮->setText(d.获取商业状态() ? "停办商号" : "重新开办");
}

void ShangYeManager::无商业界面_开办商号() {
    // The name is taken as it stands at the press: the prompt holds it.
    g.tiShiManager.询问("您确定要花费白银<color=blue>500</color>两开办商号吗？",
                        操作{"无商业界面_开办商号", {}, GameUIManager::整理名字输入(*商号开办名称输入框)});
}

bool ShangYeManager::无商业界面_开办商号检查(const 操作& op) const {
    auto& ui = g.gameUIManager;
    // A house name is the player's own sign-board, kept as typed: the name filter is for people's
    // names. One that would be read as mark-up is no name for it.
    if (!text::可作名字(op.文)) return ui.弹出提示("请输入商号名称！"), false;
    if (g.playerData.获取玩家白银() < 开办费用) return ui.弹出提示("您的白银不足！"), false;
    return true;
}

void ShangYeManager::无商业界面_开办商号逻辑(std::string_view 名称) {
    g.playerData.扣除玩家白银(开办费用);
    if (商业界面->visible()) 控制商业界面显示();  // closes it
    g.shangYeData.开办商业(名称);
    g.gameUIManager.弹出提示("开办完成！");
    触发商业教程提示逻辑();
}

void ShangYeManager::触发商业教程提示逻辑() { g.gameUIManager.系统提示("商号玩法介绍", 商业教程内容); }

void ShangYeManager::控制商号更名界面显示() {
    if (商号更名界面->visible()) {
        商号更名界面->hide();
        刷新商号界面UI显示();
        return;
    }
    商号更名界面->show();
}

void ShangYeManager::商号界面_更名() {
    g.tiShiManager.询问("您确定要花费白银<color=blue>10</color>两更改商号名称吗？",
                        操作{"商号界面_更名", {}, GameUIManager::整理名字输入(*商号更名名称输入框)});
}

bool ShangYeManager::商号界面_更名检查(const 操作& op) const {
    if (!text::可作名字(op.文)) return g.gameUIManager.弹出提示("请输入商号名称！"), false;
    return true;
}

void ShangYeManager::商号界面_更名逻辑(std::string_view 名称) {
    auto& p = g.playerData;
    if (p.获取玩家白银() < 更名费用) return g.gameUIManager.弹出提示("您的白银不足！");
    p.扣除玩家白银(更名费用);
    g.shangYeData.设置商业名称(名称);
    g.gameUIManager.弹出提示("更名完成！");
}

// The one switch asks to stop or to resume, whichever the house is not; the prompt holds which.
void ShangYeManager::商号界面_开关商号() {
    if (g.shangYeData.获取商业状态()) {
        商号界面_停办();
    } else {
        商号界面_解除停办();
    }
}

void ShangYeManager::商号界面_停办() {
    g.tiShiManager.询问(
        "您确定要停办商号吗？商号将停止所有经营活动，您可随时重新开办，不会再次收取开办费用！",
        操作{"商号界面_开关商号", {0}});
}

void ShangYeManager::商号界面_解除停办() {
    g.tiShiManager.询问("您确定要重新开办商号吗？商号将恢复所有经营活动。", 操作{"商号界面_开关商号", {1}});
}

void ShangYeManager::商号界面_开关商号逻辑(bool 经营) {
    g.shangYeData.设置商业状态(经营);
    g.gameUIManager.弹出提示(经营 ? "重新开办完成！" : "停办完成！");
    刷新商号界面UI显示();
}

void ShangYeManager::商号界面_补充原料() {
    const 补料 b = 计算补料(g.shangYeData.获取商业原料());
    g.tiShiManager.询问(text::连接("您确定要花费铜钱<color=blue>", b.花费, "</color>文补充<color=blue>",
                                   b.缺少, "%</color>的原料吗？"),
                        操作{"商号界面_补充原料"});
}

bool ShangYeManager::商号界面_补充原料检查() const {
    if (计算补料(g.shangYeData.获取商业原料()).花费 < 1)
        return g.gameUIManager.弹出提示("无需补充原料！"), false;
    return true;
}

void ShangYeManager::商号界面_补充原料逻辑() {
    auto& d = g.shangYeData;
    const 补料 b = 计算补料(d.获取商业原料());
    auto& p = g.playerData;
    if (p.获取玩家铜钱() < b.花费) return g.gameUIManager.弹出提示("您的铜钱不足！");
    p.扣除玩家铜钱(b.花费);
    d.设置商业原料(static_cast<int32_t>(d.获取商业原料() + b.缺少));
    g.gameUIManager.弹出提示("补充原料完成！");
    刷新商号界面UI显示();
}
