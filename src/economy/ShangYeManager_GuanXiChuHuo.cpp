// The places the house trades with: relations bought by donations, and shipping goods at their prices.

#include "economy/ShangYeManager.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "core/Sorting.h"
#include "core/Text.h"
#include "core/TiShiDst.h"
#include "core/TiShiManager.h"
#include "ui/Headings.h"

namespace {

constexpr int32_t 关系上限 = 100;

constexpr std::array<int32_t, 4> 捐献数额 = {1, 5, 10, 20};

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
    g.caoZuoTai.登记(
        "商号出货详情_出货", [this](const 操作& op) { 商号出货详情_出货逻辑(op.序号(1), *op.数额()); },
        [this](const 操作& op) { return 商号出货详情_出货检查(op); });
    商号出货详情界面->button("商号出货详情_出货", "出货", [this] { 商号出货详情_出货(); });
    商号出货详情界面->button("控制商号出货详情界面显示", "返回", [this] { 控制商号出货详情界面显示(); });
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
    // One operation for the four buttons: 商号关系详情界面_捐献 {taels, place}.
    g.caoZuoTai.登记(
        "商号关系详情界面_捐献",
        [this](const 操作& op) { 商号关系详情界面_捐献逻辑(op.序号(0), op.序号(1)); },
        [this](const 操作& op) { return 商号关系详情界面_捐献检查(op); });
    for (int32_t 两 : 捐献数额) {
        商号关系详情界面->button(text::连接("商号关系详情界面_捐献", 两, "两"), text::连接("捐献", 两, "两"),
                                 [this, 两] { 商号关系详情界面_捐献(两); });
    }
    商号关系详情界面->button("控制商号关系详情界面显示", "返回", [this] { 控制商号关系详情界面显示(); });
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
    g.tiShiManager.询问(text::连接("您确定要捐献白银<color=blue>", 两, "</color>两提高地方关系<color=blue>",
                                   两, "</color>点吗？地方关系上限为<color=blue>100</color>点！"),
                        操作{"商号关系详情界面_捐献", {两, 预操作商号关系序号}});
}

bool ShangYeManager::商号关系详情界面_捐献检查(const 操作& op) const {
    // Only the amounts the buttons offer.
    if (std::find(捐献数额.begin(), 捐献数额.end(), op.参数(0)) == 捐献数额.end()) return false;
    if (g.playerData.获取玩家白银() < op.参数(0)) return g.gameUIManager.弹出提示("您的白银不足！"), false;
    return true;
}

void ShangYeManager::商号关系详情界面_捐献逻辑(int32_t 两, int32_t 地方序号) {
    auto* 地方 = g.shangYeData.查找地方(地方序号);
    if (!地方) return;
    g.playerData.扣除玩家白银(两);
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
        core::插入排序(地方.begin(), 地方.end(),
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

// The amount typed and the place of the screen, read at the press: 商号出货详情_出货 {pieces, place}.
void ShangYeManager::商号出货详情_出货() {
    const auto 数量 = num::读取数额(商号出货数量输入框->text());
    const int32_t id = 预操作商号出货序号;
    const int64_t 收入 =
        num::饱和乘(数量.value_or(0), static_cast<int64_t>(g.shangYeData.获取商业地方报价(id)));
    g.tiShiManager.询问(
        text::连接("您确定要向<color=blue>", g.diFangData.获取地方名称(id), "</color>出售货物*<color=blue>",
                   数量.value_or(0), "</color>件吗？您将获得铜钱<color=blue>", 收入, "</color>文！"),
        操作{"商号出货详情_出货", {作参数(数量), id}});
}

bool ShangYeManager::商号出货详情_出货检查(const 操作& op) const {
    const auto 数量 = op.数额();
    if (!数量 || *数量 <= 0) return g.gameUIManager.弹出提示("请输入出售的货物数量！"), false;
    if (g.shangYeData.获取商业成品() < *数量) return g.gameUIManager.弹出提示("您的货物不足！"), false;
    return true;
}

void ShangYeManager::商号出货详情_出货逻辑(int32_t 地方序号, int64_t 数量) {
    auto& d = g.shangYeData;
    const int64_t 收入 = num::饱和乘(数量, static_cast<int64_t>(d.获取商业地方报价(地方序号)));
    const int64_t 剩余 = num::饱和减(static_cast<int64_t>(d.获取商业成品()), 数量);
    d.设置商业成品(static_cast<int32_t>(std::max<int64_t>(剩余, std::numeric_limits<int32_t>::min())));
    g.playerData.增加玩家铜钱(收入);
    刷新商号出货详情界面UI显示();
    g.gameUIManager.弹出提示("出货完成！");
    g.events.发生(事件类型::商号出货, 地方序号, 0, 数量);
}
