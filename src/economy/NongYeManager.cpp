// The farming screen: the player's plots, and sowing or rotating one plot from its details.

#include "economy/NongYeManager.h"

#include <array>
#include <string_view>

#include "core/CaoZuoTai.h"
#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Text.h"
#include "core/TiShiDst.h"
#include "core/TiShiManager.h"
#include "economy/NongYeManager_Shared.h"
#include "ui/Headings.h"

using nongye::小麦;
using nongye::每亩种植成本;
using nongye::水稻;

void NongYeManager::构建界面(ui::Node& root) {
    g.gameUIManager.游戏界面_功能区->button("控制农业界面显示", "农田", [this] { 控制农业界面显示(); });
    构建农业界面(root);
    构建农业详情界面(root);
    构建卖地界面(root);
    构建一键种植界面(root);
    构建自动种植界面(root);
    构建买地界面(root);
}

namespace {

constexpr std::array<std::string_view, 4> 土地表头 = {"所在地", "农业值", "亩数", "农作物"};

// Sowing one plot: the operation of each crop's button.
constexpr std::string_view 种植操作名(int32_t 农作物序号) {
    return 农作物序号 == 水稻 ? "农业详情_种植水稻" : "农业详情_种植小麦";
}

}  // namespace

void NongYeManager::构建农业界面(ui::Node& root) {
    农业界面 = &root.screen("农业界面", "我的农田");
    农业界面_总亩数显示 = &农业界面->label("农业界面_总亩数显示");
    农业界面_空列表提示 =
        &农业界面->label("农业界面_空列表提示", "您还没有土地，点“购买土地”可从各地挂牌的土地中置办。");
    ui::headingRow(*农业界面, "农业列表父物体", 土地表头);
    农业列表父物体 = &农业界面->list("农业列表父物体");
    农业信息条预制体 = &农业界面->templ("农业信息条预制体", ui::Role::Row);
    auto& 条 = 农业信息条预制体->button("控制农业详情界面显示", "");
    条.label("农业信息条_所在地");
    条.label("农业信息条_农业值");
    条.label("农业信息条_亩数");
    条.label("农业信息条_农作物");
    农业界面->button("控制买地界面显示", "购买土地", [this] { 控制买地界面显示(); });
    农业界面->button("控制一键种植界面显示", "一键种植", [this] { 控制一键种植界面显示(); });
    农业界面->button("控制自动种植界面显示", "自动种植", [this] { 控制自动种植界面显示(); });
    农业界面->button("控制农业界面显示", "关闭", [this] { 控制农业界面显示(); });
}

void NongYeManager::构建农业详情界面(ui::Node& root) {
    农业详情界面 = &root.screen("农业详情界面", "农田详情");
    农业详情内容显示 = &农业详情界面->label("农业详情内容显示");
    农业详情界面->label("农业详情界面_说明", "小麦每亩种植成本20文，水稻每亩50文；九月收获。");
    for (int32_t 农作物 : {小麦, 水稻}) {
        g.caoZuoTai.登记(
            种植操作名(农作物), [this, 农作物](const 操作& op) { 农业详情_种植逻辑(农作物, op.序号()); },
            [this](const 操作& op) { return 农业详情_种植检查(op); });
    }
    农业详情界面->button("农业详情_种植小麦", "种植小麦", [this] { 农业详情_种植小麦(); });
    农业详情界面->button("农业详情_种植水稻", "种植水稻", [this] { 农业详情_种植水稻(); });
    农业详情界面->button("农业详情_轮作种植", "轮作种植", [this] { 农业详情_轮作种植(); });
    农业详情界面->button("控制卖地界面显示", "卖出土地", [this] { 控制卖地界面显示(); });
    农业详情界面->button("控制农业详情界面显示", "关闭", [this] { 控制农业详情界面显示(); });
}

// --- farming screen and plot details --------------------------------------------------------------

void NongYeManager::控制农业界面显示() {
    if (农业界面->visible()) {
        农业界面->hide();
        销毁农业列表();
        return;
    }
    农业界面->show();
    刷新农业界面总亩数显示();
    生成农业列表();
}

void NongYeManager::刷新农业界面总亩数显示() {
    农业界面_总亩数显示->setText(
        text::连接("土地总亩数\r\n<color=blue>", g.nongYeData.获取土地总亩数(), "</color>亩"));
}

void NongYeManager::生成农业列表() {
    销毁农业列表();
    for (const auto& d : g.nongYeData.土地列表) {
        auto& row = g.tree.instantiate(*农业信息条预制体, *农业列表父物体);
        auto& button = NoItem::挂接(row, d.序号, g.gameUIManager.统一序号);
        button.child(0).setText(g.diFangData.获取地方名称(d.序号));
        button.child(1).setText(text::连接(g.diFangData.获取地方农业值(d.序号)));
        button.child(2).setText(text::连接(text::蓝开, d.土地亩数, "</color>亩"));
        button.child(3).setText(NongYeData::返回农作物名称(d.当前农作物序号));
        ui::labelCells(button, 土地表头);
        button.addAction([this] { 控制农业详情界面显示(); });
    }
    农业界面_空列表提示->setVisible(g.nongYeData.土地列表.empty());
}

void NongYeManager::销毁农业列表() { g.tree.destroyChildren(*农业列表父物体); }

void NongYeManager::控制农业详情界面显示() {
    if (农业详情界面->visible()) {
        农业详情界面->hide();
        生成农业列表();  // the rows show what was planted meanwhile
        刷新农业界面总亩数显示();
        return;
    }
    预操作土地号 = g.gameUIManager.统一序号;
    刷新农业详情界面UI显示();
    农业详情界面->show();
}

void NongYeManager::刷新农业详情界面UI显示() {
    const auto& d = g.nongYeData;
    int32_t id = 预操作土地号;
    农业详情内容显示->setText(text::连接(
        "土地所在地：<color=blue>", g.diFangData.获取地方名称(id), "</color>\r\n所在地农业值：<color=blue>",
        g.diFangData.获取地方农业值(id), "</color>\r\n土地亩数：<color=blue>", d.获取土地亩数(id),
        "</color>亩\r\n当前农作物：<color=blue>", NongYeData::返回农作物名称(d.获取土地当前农作物序号(id)),
        "</color>\r\n上一次农作物：<color=blue>", NongYeData::返回农作物名称(d.获取土地上一次农作物序号(id)),
        "</color>"));
}

void NongYeManager::农业详情_种植小麦() { 农业详情_种植(小麦); }
void NongYeManager::农业详情_种植水稻() { 农业详情_种植(水稻); }

// The plot is the one whose details are open, taken at the press: the prompt holds it.
void NongYeManager::农业详情_种植(int32_t 农作物序号) {
    const int32_t 土地号 = 预操作土地号;
    int64_t 成本 = g.nongYeData.获取土地亩数(土地号) * 每亩种植成本(农作物序号);
    g.tiShiManager.询问(text::连接("您将花费<color=blue>", 成本, "</color>文用于",
                                   NongYeData::返回农作物名称(农作物序号), "种植成本！"),
                        操作{std::string(种植操作名(农作物序号)), {土地号}});
}

bool NongYeManager::农业详情_种植检查(const 操作& op) const {
    if (g.nongYeData.获取土地当前农作物序号(op.序号()) != 0)
        return g.gameUIManager.弹出提示("已种植农作物，不可重复种植！"), false;
    return true;
}

void NongYeManager::农业详情_种植逻辑(int32_t 农作物序号, int32_t 土地号) {
    auto& d = g.nongYeData;
    auto& p = g.playerData;
    int64_t 成本 = d.获取土地亩数(土地号) * 每亩种植成本(农作物序号);
    if (p.获取玩家铜钱() < 成本) return g.gameUIManager.弹出提示("您的铜钱不足！");
    p.扣除玩家铜钱(成本);
    d.设置土地农作物序号(土地号, 农作物序号);
    g.gameUIManager.弹出提示(text::连接("种植", NongYeData::返回农作物名称(农作物序号), "完成！"));
    刷新农业详情界面UI显示();
}

// Rotation picks the crop by what the plot bore last and asks as that crop's button does; the sowing
// is that crop's operation.
void NongYeManager::农业详情_轮作种植() {
    const auto& d = g.nongYeData;
    if (d.获取土地当前农作物序号(预操作土地号) != 0)
        return g.gameUIManager.弹出提示("已种植农作物，不可重复种植！");
    switch (d.获取土地上一次农作物序号(预操作土地号)) {
        case 水稻:
            return 农业详情_种植小麦();
        case 小麦:
            return 农业详情_种植水稻();
        default:
            return g.gameUIManager.弹出提示("您还没有种植过农作物！");
    }
}
