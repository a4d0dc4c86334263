#include "economy/ShangYeManager.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/TiShiDst.h"
#include "ui/Headings.h"

namespace {

constexpr int64_t 开办费用 = 500;      // silver
constexpr int64_t 更名费用 = 10;       // silver
constexpr int64_t 原料单价 = 50;       // copper per percent point
constexpr int64_t 雇工薪资 = 100;      // copper per worker and month, from the counting house
constexpr int64_t 雇佣费用 = 100;      // copper per worker, from the player
constexpr int32_t 货仓等级上限 = 500;  // twenty pieces each
constexpr int32_t 关系上限 = 100;
constexpr std::array<int32_t, 4> 捐献数额 = {1, 5, 10, 20};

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

// Raw material still missing from a full stock, and what it costs to fill.
struct 补料 {
    int64_t 缺少 = 0;
    int64_t 花费 = 0;
};

补料 计算补料(int32_t 原料) {
    补料 b;
    b.缺少 = 100 - static_cast<int64_t>(原料);
    b.花费 = b.缺少 * 原料单价;
    return b;
}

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
    无商业界面->button("无商业界面_开办商号", "开办商号", [this] { 无商业界面_开办商号(); });
    无商业界面->hide();

    有商业界面 = &商业界面->panel("有商业界面");
    商号详情界面_内容显示 = &有商业界面->label("商号详情界面_内容显示");
    auto& 功能区 = 有商业界面->panel("商号界面_功能区", ui::Role::Bar);
    功能区.button("控制商号事务界面显示", "商号事务", [this] { 控制商号事务界面显示(); });
    功能区.button("控制商号货仓界面显示", "货仓", [this] { 控制商号货仓界面显示(); });
    功能区.button("控制商号账房界面显示", "账房", [this] { 控制商号账房界面显示(); });
    功能区.button("控制商号关系界面显示", "地方关系", [this] { 控制商号关系界面显示(); });
    功能区.button("商号界面_补充原料", "补充原料", [this] { 商号界面_补充原料(); });
    功能区.button("控制商号更名界面显示", "更名", [this] { 控制商号更名界面显示(); });
    商号开关按钮 = &功能区.button("商号界面_开关商号", "停办商号", [this] { 商号界面_开关商号(); });
    有商业界面->hide();

    商业界面->button("控制商业界面显示", "关闭", [this] { 控制商业界面显示(); });

    商号更名界面 = &root.screen("商号更名界面", "商号更名");
    商号更名界面->label("商号更名界面_说明", "更改商号名称需花费白银<color=blue>10</color>两。");
    商号更名名称输入框 = &商号更名界面->input("商号更名名称输入框", ui::Text, "新的商号名称");
    商号更名名称输入框->setMaxLength(10);
    商号更名界面->button("商号界面_更名", "更名", [this] { 商号界面_更名(); });
    商号更名界面->button("控制商号更名界面显示", "返回", [this] { 控制商号更名界面显示(); });
}

void ShangYeManager::构建商号事务界面(ui::Node& root) {
    商号事务界面 = &root.screen("商号事务界面", "商号事务");
    商号事务界面_内容显示 = &商号事务界面->label("商号事务界面_内容显示");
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
    商号货仓界面->button("商号货仓界面_扩容", "扩容货仓", [this] { 商号货仓界面_扩容(); });
    商号货仓界面->button("控制商号出货界面显示", "出货", [this] { 控制商号出货界面显示(); });
    商号货仓界面->button("控制商号货仓界面显示", "返回", [this] { 控制商号货仓界面显示(); });
}

namespace {
constexpr std::array<std::string_view, 3> 出货表头 = {"地方", "关系", "报价"};
}  // namespace

void ShangYeManager::构建商号出货界面(ui::Node& root) {
    商号出货界面 = &root.screen("商号出货界面", "出货");
    商号出货界面->label("商号出货界面_说明", "选择一地出售货物，各地报价不同。");
    商号出货界面_排序 =
        &商号出货界面->button("商号出货界面_按报价排序", "按报价排序", [this] { 商号出货界面_按报价排序(); });
    ui::headingRow(*商号出货界面, "商号出货列表父物体", 出货表头);
    商号出货列表父物体 = &商号出货界面->list("商号出货列表父物体");
    商号出货信息条预制体 = &商号出货界面->templ("商号出货信息条预制体", ui::Role::Row);
    auto& 条 = 商号出货信息条预制体->button("控制商号出货详情界面显示", "");
    条.label("商号出货信息条_名称");
    条.label("商号出货信息条_关系");
    条.label("商号出货信息条_报价");
    商号出货界面->button("控制商号出货界面显示", "返回", [this] { 控制商号出货界面显示(); });

    商号出货详情界面 = &root.screen("商号出货详情界面", "出货详情");
    商号出货详情界面_内容显示 = &商号出货详情界面->label("商号出货详情界面_内容显示");
    商号出货数量输入框 = &商号出货详情界面->input("商号出货数量输入框", ui::Digits, "出售数量(件)");
    商号出货详情界面->button("商号出货详情_出货", "出货", [this] { 商号出货详情_出货(); });
    商号出货详情界面->button("控制商号出货详情界面显示", "返回", [this] { 控制商号出货详情界面显示(); });
}

void ShangYeManager::构建商号账房界面(ui::Node& root) {
    商号账房界面 = &root.screen("商号账房界面", "账房");
    商号账房界面_内容显示 = &商号账房界面->label("商号账房界面_内容显示");
    商号账房数额输入框 = &商号账房界面->input("商号账房数额输入框", ui::Digits, "铜钱数额(文)");
    商号账房界面->button("商号账房界面_账房存入", "存入", [this] { 商号账房界面_账房存入(); });
    商号账房界面->button("商号账房界面_账房取出", "取出", [this] { 商号账房界面_账房取出(); });
    商号事务界面_提取比例选择框 = &商号账房界面->dropdown(
        "商号事务界面_提取比例选择框", {"请选择年收入提取比例", "一成", "二成", "三成", "四成", "五成"});
    商号账房界面->button("商号账房界面_设置提取比例", "设置提取比例",
                         [this] { 商号账房界面_设置提取比例(); });
    商号账房界面->button("控制商号账房界面显示", "返回", [this] { 控制商号账房界面显示(); });
}

void ShangYeManager::构建商号关系界面(ui::Node& root) {
    商号关系界面 = &root.screen("商号关系界面", "地方关系");
    商号关系界面->label("商号关系界面_说明", "与地方关系越好，每年正月给出的货物报价越高。");
    商号关系列表父物体 = &商号关系界面->list("商号关系列表父物体");
    商号关系信息条预制体 = &商号关系界面->templ("商号关系信息条预制体", ui::Role::Row);
    auto& 条 = 商号关系信息条预制体->button("控制商号关系详情界面显示", "");
    条.label("商号关系信息条_名称");
    条.label("商号关系信息条_关系");
    商号关系界面->button("控制商号关系界面显示", "返回", [this] { 控制商号关系界面显示(); });

    商号关系详情界面 = &root.screen("商号关系详情界面", "地方关系");
    商号关系详情界面_内容显示 = &商号关系详情界面->label("商号关系详情界面_内容显示");
    for (int32_t 两 : 捐献数额) {
        商号关系详情界面->button(text::连接("商号关系详情界面_捐献", 两, "两"), text::连接("捐献", 两, "两"),
                                 [this, 两] { 商号关系详情界面_捐献(两); });
    }
    商号关系详情界面->button("控制商号关系详情界面显示", "返回", [this] { 控制商号关系详情界面显示(); });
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
    auto& ui = g.gameUIManager;
    const std::string& 名称 = 商号开办名称输入框->text();
    // A house name is the player's own sign-board, kept as typed: the name filter is for people's names.
    if (名称.empty()) return ui.弹出提示("请输入商号名称！");
    if (g.playerData.获取玩家白银() < 开办费用) return ui.弹出提示("您的白银不足！");
    g.tiShiManager.打开提示("您确定要花费白银<color=blue>500</color>两开办商号吗？",
                            [this] { 无商业界面_开办商号逻辑(); });
}

void ShangYeManager::无商业界面_开办商号逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::商号开支);
    auto& ui = g.gameUIManager;
    const std::string 名称 = 商号开办名称输入框->text();
    if (名称.empty()) return ui.弹出提示("请输入商号名称！");
    auto& p = g.playerData;
    if (p.获取玩家白银() < 开办费用) return ui.弹出提示("您的白银不足！");
    p.扣除玩家白银(开办费用);
    控制商业界面显示();  // it was open, so this closes it
    g.shangYeData.开办商业(名称);
    ui.弹出提示("开办完成！");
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
    auto& ui = g.gameUIManager;
    const std::string& 名称 = 商号更名名称输入框->text();
    if (名称.empty()) return ui.弹出提示("请输入商号名称！");
    g.tiShiManager.打开提示("您确定要花费白银<color=blue>10</color>两更改商号名称吗？",
                            [this] { 商号界面_更名逻辑(); });
}

void ShangYeManager::商号界面_更名逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::商号开支);
    auto& p = g.playerData;
    if (p.获取玩家白银() < 更名费用) return g.gameUIManager.弹出提示("您的白银不足！");
    p.扣除玩家白银(更名费用);
    g.shangYeData.设置商业名称(商号更名名称输入框->text());
    g.gameUIManager.弹出提示("更名完成！");
}

void ShangYeManager::商号界面_开关商号() {
    if (g.shangYeData.获取商业状态()) {
        商号界面_停办();
    } else {
        商号界面_解除停办();
    }
}

void ShangYeManager::商号界面_停办() {
    g.tiShiManager.打开提示(
        "您确定要停办商号吗？商号将停止所有经营活动，您可随时重新开办，不会再次收取开办费用！",
        [this] { 商号界面_停办逻辑(); });
}

void ShangYeManager::商号界面_停办逻辑() {
    g.shangYeData.设置商业状态(false);
    g.gameUIManager.弹出提示("停办完成！");
    刷新商号界面UI显示();
}

void ShangYeManager::商号界面_解除停办() {
    g.tiShiManager.打开提示("您确定要重新开办商号吗？商号将恢复所有经营活动。",
                            [this] { 商号界面_解除停办逻辑(); });
}

void ShangYeManager::商号界面_解除停办逻辑() {
    g.shangYeData.设置商业状态(true);
    g.gameUIManager.弹出提示("重新开办完成！");
    刷新商号界面UI显示();
}

void ShangYeManager::商号界面_补充原料() {
    const 补料 b = 计算补料(g.shangYeData.获取商业原料());
    if (b.花费 < 1) return g.gameUIManager.弹出提示("无需补充原料！");
    g.tiShiManager.打开提示(text::连接("您确定要花费铜钱<color=blue>", b.花费, "</color>文补充<color=blue>",
                                       b.缺少, "%</color>的原料吗？"),
                            [this] { 商号界面_补充原料逻辑(); });
}

void ShangYeManager::商号界面_补充原料逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::商号开支);
    auto& d = g.shangYeData;
    const 补料 b = 计算补料(d.获取商业原料());
    auto& p = g.playerData;
    if (p.获取玩家铜钱() < b.花费) return g.gameUIManager.弹出提示("您的铜钱不足！");
    p.扣除玩家铜钱(b.花费);
    d.设置商业原料(static_cast<int32_t>(d.获取商业原料() + b.缺少));
    g.gameUIManager.弹出提示("补充原料完成！");
    刷新商号界面UI显示();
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
    const int32_t 等级 = g.shangYeData.获取商业等级();
    if (等级 > 2) return g.gameUIManager.弹出提示("商号已达到最高等级！");
    std::string_view 提示;
    if (等级 == 1) {
        提示 =
            "您确定要花费白银<color=blue>100</color>两升级商号吗？您的商业能力需达到<color=blue>120</"
            "color>点，"
            "升级后雇工上限将+10人！";
    } else if (等级 == 2) {
        提示 =
            "您确定要花费白银<color=blue>300</color>两升级商号吗？您的商业能力需达到<color=blue>240</"
            "color>点，"
            "升级后雇工上限将+10人！";
    } else {
        return;
    }
    g.tiShiManager.打开提示(提示, [this] { 商号事务界面_商号升级逻辑(); });
}

void ShangYeManager::商号事务界面_商号升级逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::商号开支);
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
    const auto& d = g.shangYeData;
    if (num::饱和加(d.获取商业雇工(), int32_t{1}) > ShangYeData::获取商业雇工上限(d.获取商业等级()))
        return g.gameUIManager.弹出提示("商号雇工已达到上限！");
    g.tiShiManager.打开提示(
        "您确定要花费铜钱<color=blue>100</color>文雇佣1名雇工吗？此雇工每月薪资同上，雇工人数决定生产效率！",
        [this] { 商号事务界面_雇佣雇工逻辑(); });
}

void ShangYeManager::商号事务界面_雇佣雇工逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::商号开支);
    auto& p = g.playerData;
    if (p.获取玩家铜钱() < 雇佣费用) return g.gameUIManager.弹出提示("您的铜钱不足！");
    auto& d = g.shangYeData;
    p.扣除玩家铜钱(雇佣费用);
    d.设置商业雇工(num::饱和加(d.获取商业雇工(), int32_t{1}));
    刷新商号事务界面UI显示();
    g.gameUIManager.弹出提示("雇佣完成！");
}

void ShangYeManager::商号事务界面_解雇雇工() {
    if (g.shangYeData.获取商业雇工() <= 0) return g.gameUIManager.弹出提示("商号没有雇工！");
    g.tiShiManager.打开提示("您确定要解雇1名雇工吗？", [this] { 商号事务界面_解雇雇工逻辑(); });
}

void ShangYeManager::商号事务界面_解雇雇工逻辑() {
    auto& d = g.shangYeData;
    d.设置商业雇工(num::饱和减(d.获取商业雇工(), int32_t{1}));
    g.gameUIManager.弹出提示("解雇完成！");
    刷新商号事务界面UI显示();
}

void ShangYeManager::商号事务界面_开启关闭自动补充原材料() {
    auto& p = g.playerData;
    if (!p.获取自动补料权限()) {
        g.tiShiManager.打开提示(
            "您还没有自动补料权限，您确定要观看广告获取自动补料权限吗？开启自动补料可以在您的原料不足且账房余"
            "额足"
            "够支付原料成本时自动补充。",
            [this] { 商号事务界面_获取自动补充原材料权限(); });
        return;
    }
    const bool 开启 = !p.获取自动补料状态();
    p.设置自动补料状态(开启);
    g.gameUIManager.弹出提示(开启 ? "已开启！" : "已关闭！");
    刷新商号事务界面UI显示();
}

void ShangYeManager::商号事务界面_获取自动补充原材料权限() { g.rewardManager.SetID(10); }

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
    if (g.shangYeData.获取商业货仓等级() >= 货仓等级上限)
        return g.gameUIManager.弹出提示("货仓等级上限为500级！");
    g.tiShiManager.打开提示("您确定要花费白银<color=blue>1</color>两扩容货仓容量*<color=blue>20</color>吗？",
                            [this] { 商号货仓界面_扩容逻辑(); });
}

void ShangYeManager::商号货仓界面_扩容逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::商号开支);
    auto& p = g.playerData;
    if (p.获取玩家白银() < 1) return g.gameUIManager.弹出提示("您的白银不足！");
    auto& d = g.shangYeData;
    p.扣除玩家白银(1);
    d.设置商业货仓等级(num::饱和加(d.获取商业货仓等级(), int32_t{1}));
    g.gameUIManager.弹出提示("扩容完成！");
    刷新商号货仓界面UI显示();
}

// --- counting house -------------------------------------------------------------------------------

void ShangYeManager::控制商号账房界面显示() {
    if (商号账房界面->visible()) {
        商号账房界面->hide();
        刷新商号界面UI显示();
        return;
    }
    商号事务界面_提取比例选择框->setSelected(g.shangYeData.获取商业提取比例等级());
    刷新商号账房界面UI显示();
    商号账房界面->show();
}

void ShangYeManager::刷新商号账房界面UI显示() {
    商号账房界面_内容显示->setText(
        text::连接("商号钱财\r\n<color=blue>", g.shangYeData.获取商业账房余额(), "</color>文"));
}

void ShangYeManager::商号账房界面_账房存入() {
    auto 数额 = num::读取数额(商号账房数额输入框->text());
    if (!数额) return g.gameUIManager.弹出提示("请输入铜钱数额！");
    g.tiShiManager.打开提示(text::连接("您确定要存入账房<color=blue>", *数额, "</color>文铜钱吗？"),
                            [this] { 商号账房界面_账房存入逻辑(); });
}

void ShangYeManager::商号账房界面_账房存入逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::商号账房存取);
    auto 数额 = num::读取数额(商号账房数额输入框->text());
    if (!数额) return g.gameUIManager.弹出提示("请输入铜钱数额！");
    auto& p = g.playerData;
    if (p.获取玩家铜钱() < *数额) return g.gameUIManager.弹出提示("您的铜钱不足！");
    auto& d = g.shangYeData;
    p.扣除玩家铜钱(*数额);
    d.设置商业账房余额(num::饱和加(d.获取商业账房余额(), *数额));
    g.gameUIManager.弹出提示("存入完成！");
    刷新商号账房界面UI显示();
}

void ShangYeManager::商号账房界面_账房取出() {
    auto 数额 = num::读取数额(商号账房数额输入框->text());
    if (!数额) return g.gameUIManager.弹出提示("请输入铜钱数额！");
    g.tiShiManager.打开提示(text::连接("您确定要从账房取出<color=blue>", *数额, "</color>文铜钱吗？"),
                            [this] { 商号账房界面_账房取出逻辑(); });
}

void ShangYeManager::商号账房界面_账房取出逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::商号账房存取);
    auto 数额 = num::读取数额(商号账房数额输入框->text());
    if (!数额) return g.gameUIManager.弹出提示("请输入铜钱数额！");
    auto& d = g.shangYeData;
    if (d.获取商业账房余额() < *数额) return g.gameUIManager.弹出提示("账房钱财不足！");
    d.设置商业账房余额(d.获取商业账房余额() - *数额);
    g.playerData.增加玩家铜钱(*数额);
    g.gameUIManager.弹出提示("取出完成！");
    刷新商号账房界面UI显示();
}

void ShangYeManager::商号账房界面_设置提取比例() {
    const auto& 选择框 = *商号事务界面_提取比例选择框;
    const int 选中 = 选择框.selected();
    if (选中 <= 0 || 选中 >= static_cast<int>(选择框.options().size()))
        return g.gameUIManager.弹出提示("请选择年收入提取比例！");
    g.tiShiManager.打开提示(
        text::连接("您确定要将年收入提取比例设置为<color=blue>", 选择框.options()[选中], "</color>吗？"),
        [this] { 商号账房界面_设置提取比例逻辑(); });
}

void ShangYeManager::商号账房界面_设置提取比例逻辑() {
    g.shangYeData.设置商业收入提取比例(商号事务界面_提取比例选择框->selected());
    g.gameUIManager.弹出提示("设置完成！");
    刷新商号账房界面UI显示();
}

// --- relations ------------------------------------------------------------------------------------

void ShangYeManager::控制商号关系界面显示() {
    if (商号关系界面->visible()) {
        商号关系界面->hide();
        销毁商号关系列表();
        刷新商号界面UI显示();
        return;
    }
    生成商号关系列表();
    商号关系界面->show();
}

void ShangYeManager::生成商号关系列表() {
    销毁商号关系列表();
    for (const auto& p : g.shangYeData.商业地方列表) {
        auto& row = g.tree.instantiate(*商号关系信息条预制体, *商号关系列表父物体);
        auto& button = NoItem::挂接(row, p.序号, g.gameUIManager.统一序号);
        button.child(0).setText(g.diFangData.获取地方名称(p.序号));
        button.child(1).setText(text::连接(p.地方关系));
        button.addAction([this] { 控制商号关系详情界面显示(); });
    }
}

void ShangYeManager::销毁商号关系列表() { g.tree.destroyChildren(*商号关系列表父物体); }

void ShangYeManager::控制商号关系详情界面显示() {
    预操作商号关系序号 = g.gameUIManager.统一序号;
    if (商号关系详情界面->visible()) {
        商号关系详情界面->hide();
        生成商号关系列表();
        return;
    }
    刷新商号关系详情界面UI显示();
    商号关系详情界面->show();
}

void ShangYeManager::刷新商号关系详情界面UI显示() {
    const int32_t id = 预操作商号关系序号;
    商号关系详情界面_内容显示->setText(text::连接("地方名称：<color=blue>", g.diFangData.获取地方名称(id),
                                                  "</color>\r\n地方关系：<color=blue>",
                                                  g.shangYeData.获取商业地方关系(id), "</color>"));
}

void ShangYeManager::商号关系详情界面_捐献(int32_t 两) {
    if (g.playerData.获取玩家白银() < 两) return g.gameUIManager.弹出提示("您的白银不足！");
    g.tiShiManager.打开提示(
        text::连接("您确定要捐献白银<color=blue>", 两, "</color>两提高地方关系<color=blue>", 两,
                   "</color>点吗？地方关系上限为<color=blue>100</color>点！"),
        [this, 两] { 商号关系详情界面_捐献逻辑(两); });
}

void ShangYeManager::商号关系详情界面_捐献逻辑(int32_t 两) {
    const auto 记账 = g.zhangBenData.来源(账目来源::商号开支);
    auto& p = g.playerData;
    if (p.获取玩家白银() < 两) return g.gameUIManager.弹出提示("您的白银不足！");
    auto* 地方 = g.shangYeData.查找地方(预操作商号关系序号);
    if (!地方) return;
    p.扣除玩家白银(两);
    // Taken in full even when the relation is already at its cap.
    地方->地方关系 = std::min(num::饱和加(地方->地方关系, 两), 关系上限);
    g.gameUIManager.弹出提示("捐献完成！");
    刷新商号关系详情界面UI显示();
}

// --- shipping -------------------------------------------------------------------------------------

void ShangYeManager::控制商号出货界面显示() {
    if (商号出货界面->visible()) {
        商号出货界面->hide();
        销毁商号出货列表();
        刷新商号货仓界面UI显示();
        return;
    }
    生成商号出货列表();
    商号出货界面->show();
}

void ShangYeManager::商号出货界面_按报价排序() {
    出货按报价排序 = !出货按报价排序;
    商号出货界面_排序->setText(出货按报价排序 ? "按地方排序" : "按报价排序");
    生成商号出货列表();
}

void ShangYeManager::生成商号出货列表() {
    销毁商号出货列表();
    // The places in their own order, or the best price first when the player asks for it.
    std::vector<const 商业地方属性*> 地方;
    for (const auto& p : g.shangYeData.商业地方列表) 地方.push_back(&p);
    if (出货按报价排序) {
        std::stable_sort(地方.begin(), 地方.end(),
                         [](const auto* a, const auto* b) { return a->地方单价 > b->地方单价; });
    }
    for (const auto* q : 地方) {
        const auto& p = *q;
        auto& row = g.tree.instantiate(*商号出货信息条预制体, *商号出货列表父物体);
        auto& button = NoItem::挂接(row, p.序号, g.gameUIManager.统一序号);
        button.child(0).setText(g.diFangData.获取地方名称(p.序号));
        button.child(1).setText(text::连接(p.地方关系));
        button.child(2).setText(text::连接(text::蓝开, p.地方单价, "</color>文"));
        ui::labelCells(button, 出货表头);
        button.addAction([this] { 控制商号出货详情界面显示(); });
    }
}

void ShangYeManager::销毁商号出货列表() { g.tree.destroyChildren(*商号出货列表父物体); }

void ShangYeManager::控制商号出货详情界面显示() {
    预操作商号出货序号 = g.gameUIManager.统一序号;
    if (商号出货详情界面->visible()) {
        商号出货详情界面->hide();
        刷新商号货仓界面UI显示();
        生成商号出货列表();
        return;
    }
    刷新商号出货详情界面UI显示();
    商号出货详情界面->show();
}

void ShangYeManager::刷新商号出货详情界面UI显示() {
    const int32_t id = 预操作商号出货序号;
    const auto& d = g.shangYeData;
    商号出货详情界面_内容显示->setText(text::连接(
        "地方名称\r\n<color=blue>", g.diFangData.获取地方名称(id), "</color>\r\n地方关系\r\n<color=blue>",
        d.获取商业地方关系(id), "</color>\r\n地方报价\r\n<color=blue>", d.获取商业地方报价(id),
        "</color>文\r\n我的货物\r\n<color=blue>", d.获取商业成品(), "</color>"));
}

void ShangYeManager::商号出货详情_出货() {
    auto 数量 = num::读取数额(商号出货数量输入框->text());
    if (!数量) return g.gameUIManager.弹出提示("请输入出售的货物数量！");
    const auto& d = g.shangYeData;
    if (d.获取商业成品() < *数量) return g.gameUIManager.弹出提示("您的货物不足！");
    const int32_t id = 预操作商号出货序号;
    const int64_t 收入 = num::饱和乘(*数量, static_cast<int64_t>(d.获取商业地方报价(id)));
    g.tiShiManager.打开提示(
        text::连接("您确定要向<color=blue>", g.diFangData.获取地方名称(id), "</color>出售货物*<color=blue>",
                   *数量, "</color>件吗？您将获得铜钱<color=blue>", 收入, "</color>文！"),
        [this] { 商号出货详情_出货逻辑(); });
}

void ShangYeManager::商号出货详情_出货逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::商号销售);
    auto 数量 = num::读取数额(商号出货数量输入框->text());
    if (!数量) return;
    auto& d = g.shangYeData;
    const int64_t 收入 = num::饱和乘(*数量, static_cast<int64_t>(d.获取商业地方报价(预操作商号出货序号)));
    const int64_t 剩余 = num::饱和减(static_cast<int64_t>(d.获取商业成品()), *数量);
    d.设置商业成品(static_cast<int32_t>(std::max<int64_t>(剩余, std::numeric_limits<int32_t>::min())));
    g.playerData.增加玩家铜钱(收入);
    刷新商号出货详情界面UI显示();
    g.gameUIManager.弹出提示("出货完成！");
    g.events.发生(事件类型::商号出货, 预操作商号出货序号, 0, *数量);
}

// --- turn rules -----------------------------------------------------------------------------------

void ShangYeManager::商号账房支出逻辑() {
    auto& d = g.shangYeData;
    if (d.获取商业等级() < 1 || !d.获取商业状态()) return;
    const int64_t 薪资 = num::饱和乘(static_cast<int64_t>(d.获取商业雇工()), 雇工薪资);
    if (d.获取商业账房余额() < 薪资) {
        g.gameUIManager.新增日志("商号通知：账房钱财不足支付雇工薪资，商号全体雇工现已辞职！");
        d.设置商业雇工(0);
        return;
    }
    d.设置商业账房余额(num::饱和减(d.获取商业账房余额(), 薪资));
    if (d.获取商业账房余额() < 薪资)
        g.gameUIManager.新增日志("商号通知：账房钱财即将不足支付雇工薪资，请您及时补充！");
}

void ShangYeManager::商号自动补料逻辑() {
    auto& d = g.shangYeData;
    if (d.获取商业等级() < 1 || !d.获取商业状态() || !g.playerData.获取自动补料状态()) return;
    if (d.获取商业原料() >= 100) return;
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
