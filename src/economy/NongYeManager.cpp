#include "economy/NongYeManager.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/TiShiDst.h"
#include "ui/Headings.h"

namespace {

constexpr int32_t 水稻 = 1;
constexpr int32_t 小麦 = 2;

// Copper per mu it costs to sow a crop.
int64_t 每亩种植成本(int32_t 农作物序号) { return 农作物序号 == 水稻 ? 50 : 20; }

// Land is sold back at a fixed price, in silver taels per mu.
constexpr int64_t 卖地每亩价格 = 5;
// The offers list grows only while it is shorter than this, and shrinks only from this length on.
constexpr size_t 买地上限 = 20;
constexpr size_t 买地下限 = 6;

// The drop-down's entries; the index is the automatic-planting type.
const std::vector<std::string>& 自动种植类型名称() {
    static const std::vector<std::string> 表 = {"未选择类型", "全部种植小麦", "全部种植水稻", "轮作种植"};
    return 表;
}

// Mu of the player's land that the sale field names: nothing when the field holds no whole number
// above 0, or so many mu that the silver they fetch would not fit 64 bits.
std::optional<int64_t> 读取卖地亩数(const ui::Node& 输入框) {
    auto n = num::读取数额(输入框.text());
    int64_t 白银;
    if (!n || __builtin_mul_overflow(*n, 卖地每亩价格, &白银)) return std::nullopt;
    return n;
}

}  // namespace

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
constexpr std::array<std::string_view, 4> 买地表头 = {"所在地", "农业值", "亩数", "总价"};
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
    农业详情界面->button("农业详情_种植小麦", "种植小麦", [this] { 农业详情_种植小麦(); });
    农业详情界面->button("农业详情_种植水稻", "种植水稻", [this] { 农业详情_种植水稻(); });
    农业详情界面->button("农业详情_轮作种植", "轮作种植", [this] { 农业详情_轮作种植(); });
    农业详情界面->button("控制卖地界面显示", "卖出土地", [this] { 控制卖地界面显示(); });
    农业详情界面->button("控制农业详情界面显示", "关闭", [this] { 控制农业详情界面显示(); });
}

void NongYeManager::构建卖地界面(ui::Node& root) {
    卖地界面 = &root.screen("卖地界面", "卖出土地");
    卖地内容显示 = &卖地界面->label("卖地内容显示");
    卖地界面->label("卖地界面_说明", "卖出土地每亩可得白银5两。");
    卖地界面_土地亩数输入框 = &卖地界面->input("卖地界面_土地亩数输入框", ui::Digits, "土地亩数(亩)");
    卖地界面->button("卖地界面_卖地", "卖出", [this] { 卖地界面_卖地(); });
    卖地界面->button("控制卖地界面显示", "返回", [this] { 控制卖地界面显示(); });
}

void NongYeManager::构建一键种植界面(ui::Node& root) {
    一键种植界面 = &root.screen("一键种植界面", "一键种植");
    一键种植界面->label("一键种植界面_说明",
                        "为所有未耕种的土地一并种植。\r\n小麦每亩20文，水稻每亩50文；"
                        "轮作种植：上次种水稻的改种小麦，上次种小麦的改种水稻，从未收获过的土地不种。");
    一键种植界面->button("一键种植_种植小麦", "全部种植小麦", [this] { 一键种植_种植小麦(); });
    一键种植界面->button("一键种植_种植水稻", "全部种植水稻", [this] { 一键种植_种植水稻(); });
    一键种植界面->button("一键种植_轮作种植", "轮作种植", [this] { 一键种植_轮作种植(); });
    一键种植界面->button("控制一键种植界面显示", "返回", [this] { 控制一键种植界面显示(); });
}

void NongYeManager::构建自动种植界面(ui::Node& root) {
    自动种植界面 = &root.screen("自动种植界面", "自动种植");
    自动种植界面内容显示 = &自动种植界面->label("自动种植界面内容显示");
    自动种植界面->label("自动种植界面_说明", "开启后，每月自动为未耕种的土地种植，并从铜钱中支付种植成本。");
    自动种植界面->button("开启关闭自动种植", "开启/关闭", [this] { 开启关闭自动种植(); });
    自动种植类型选择框 = &自动种植界面->dropdown("自动种植类型选择框", 自动种植类型名称());
    自动种植界面->button("自动种植界面_设置类型", "设置类型", [this] { 自动种植界面_设置类型(); });
    自动种植界面->button("控制自动种植界面显示", "返回", [this] { 控制自动种植界面显示(); });
}

void NongYeManager::构建买地界面(ui::Node& root) {
    买地界面 = &root.screen("买地界面", "购买土地");
    买地界面->label("买地界面_说明", "点击一块土地即可购买；每一点农业能力可拥有一亩土地。");
    买地界面_空列表提示 = &买地界面->label("买地界面_空列表提示", "眼下没有挂牌出售的土地，下个月再来看看。");
    ui::headingRow(*买地界面, "买地列表父物体", 买地表头);
    买地列表父物体 = &买地界面->list("买地列表父物体");
    买地信息条预制体 = &买地界面->templ("买地信息条预制体", ui::Role::Row);
    auto& 条 = 买地信息条预制体->button("买地界面_买地", "");
    条.label("买地信息条_所在地");
    条.label("买地信息条_农业值");
    条.label("买地信息条_亩数");
    条.label("买地信息条_总价格");
    买地界面->button("买地界面_一键购买", "一键购买", [this] { 买地界面_一键购买(); });
    买地界面->button("控制买地界面显示", "返回", [this] { 控制买地界面显示(); });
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
void NongYeManager::农业详情_种植小麦逻辑() { 农业详情_种植逻辑(小麦); }
void NongYeManager::农业详情_种植水稻() { 农业详情_种植(水稻); }
void NongYeManager::农业详情_种植水稻逻辑() { 农业详情_种植逻辑(水稻); }

void NongYeManager::农业详情_种植(int32_t 农作物序号) {
    const auto& d = g.nongYeData;
    if (d.获取土地当前农作物序号(预操作土地号) != 0)
        return g.gameUIManager.弹出提示("已种植农作物，不可重复种植！");
    int64_t 成本 = d.获取土地亩数(预操作土地号) * 每亩种植成本(农作物序号);
    g.tiShiManager.打开提示(text::连接("您将花费<color=blue>", 成本, "</color>文用于",
                                       NongYeData::返回农作物名称(农作物序号), "种植成本！"),
                            [this, 农作物序号] { 农业详情_种植逻辑(农作物序号); });
}

void NongYeManager::农业详情_种植逻辑(int32_t 农作物序号) {
    const auto 记账 = g.zhangBenData.来源(账目来源::农田耕种);
    auto& d = g.nongYeData;
    auto& p = g.playerData;
    int64_t 成本 = d.获取土地亩数(预操作土地号) * 每亩种植成本(农作物序号);
    if (p.获取玩家铜钱() < 成本) return g.gameUIManager.弹出提示("您的铜钱不足！");
    p.扣除玩家铜钱(成本);
    d.设置土地农作物序号(预操作土地号, 农作物序号);
    g.gameUIManager.弹出提示(text::连接("种植", NongYeData::返回农作物名称(农作物序号), "完成！"));
    刷新农业详情界面UI显示();
}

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

// --- one-click planting ---------------------------------------------------------------------------

namespace {

// Areas of the plots with nothing in the ground: all of them, and split by the crop they bore last.
struct 空闲面积 {
    int64_t 全部 = 0;
    int64_t 上次水稻 = 0;
    int64_t 上次小麦 = 0;
    int64_t 从未收获 = 0;
};

空闲面积 统计空闲土地(const NongYeData& d) {
    空闲面积 a;
    for (const auto& t : d.土地列表) {
        if (t.当前农作物序号 != 0) continue;
        a.全部 += t.土地亩数;
        if (t.上一次农作物序号 == 水稻)
            a.上次水稻 += t.土地亩数;
        else if (t.上一次农作物序号 == 小麦)
            a.上次小麦 += t.土地亩数;
        else if (t.上一次农作物序号 == 0)
            a.从未收获 += t.土地亩数;
    }
    return a;
}

}  // namespace

void NongYeManager::控制一键种植界面显示() {
    if (一键种植界面->visible()) {
        一键种植界面->hide();
        生成农业列表();
        return;
    }
    一键种植界面->show();
}

void NongYeManager::一键种植_种植小麦() { 一键种植(小麦); }
void NongYeManager::一键种植_种植小麦逻辑() { 一键种植逻辑(小麦); }
void NongYeManager::一键种植_种植水稻() { 一键种植(水稻); }
void NongYeManager::一键种植_种植水稻逻辑() { 一键种植逻辑(水稻); }

void NongYeManager::一键种植(int32_t 农作物序号) {
    int64_t 面积 = 统计空闲土地(g.nongYeData).全部;
    if (面积 == 0) return g.gameUIManager.弹出提示("没有未种植农作物的土地！");
    g.tiShiManager.打开提示(
        text::连接("您将花费<color=blue>", 面积 * 每亩种植成本(农作物序号), "</color>文用于<color=blue>",
                   面积, "</color>亩", NongYeData::返回农作物名称(农作物序号), "种植成本！"),
        [this, 农作物序号] { 一键种植逻辑(农作物序号); });
}

void NongYeManager::一键种植逻辑(int32_t 农作物序号) {
    const auto 记账 = g.zhangBenData.来源(账目来源::农田耕种);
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
    if (小麦面积 + 水稻面积 == 0) return g.gameUIManager.弹出提示("没有可轮作种植的土地！");
    int64_t 成本 = 小麦面积 * 每亩种植成本(小麦) + 水稻面积 * 每亩种植成本(水稻);
    g.tiShiManager.打开提示(
        text::连接("您将种植<color=blue>", 水稻面积, "</color>亩水稻，<color=blue>", 小麦面积,
                   "</color>亩小麦，总成本为铜钱<color=blue>", 成本, "</color>文！"),
        [this] { 一键种植_轮作种植逻辑(); });
}

void NongYeManager::一键种植_轮作种植逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::农田耕种);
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
    auto& p = g.playerData;
    if (!p.获取自动种田权限()) {
        g.tiShiManager.打开提示("您当前还没有自动种植权限，您确定要观看广告获取自动种植权限吗？",
                                [this] { 获取自动种植权限逻辑(); });
    } else if (p.获取自动种田状态()) {
        p.设置自动种田状态(false);
        g.gameUIManager.弹出提示("自动种田已关闭！");
    } else {
        p.设置自动种田状态(true);
        g.gameUIManager.弹出提示("自动种田已开启！");
    }
    刷新自动种植界面UI显示();
}

void NongYeManager::获取自动种植权限逻辑() { g.rewardManager.SetID(14); }

void NongYeManager::自动种植界面_设置类型() {
    int 序号 = 自动种植类型选择框->selected();
    if (序号 == 0) return g.gameUIManager.弹出提示("请选择种植类型！");
    auto& p = g.playerData;
    if (!p.获取自动种田权限()) return g.gameUIManager.弹出提示("您没有自动种田权限！");
    p.设置玩家自动种植序号(序号);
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

// --- land market ----------------------------------------------------------------------------------

void NongYeManager::土地买地刷新逻辑() {
    auto& r = g.services.random;
    auto& 列表 = g.nongYeData.买地列表;
    if (列表.size() < 买地上限 && r.range32(0, 15) <= 3) {
        int32_t 所在地 = r.range32(1, 19);
        int32_t 亩数 = r.range32(1, 7);
        int32_t 每亩价格 = r.range32(8, 16);
        g.nongYeData.新增买地(所在地, 亩数, 每亩价格);
    }
    if (列表.size() >= 买地下限 && r.range32(0, 6) == 1) {
        列表.erase(列表.begin() + r.range(0, static_cast<int64_t>(列表.size())));
    }
}

void NongYeManager::控制买地界面显示() {
    if (买地界面->visible()) {
        买地界面->hide();
        销毁买地列表();
        刷新农业界面总亩数显示();
        生成农业列表();
        return;
    }
    买地界面->show();
    生成买地列表();
}

void NongYeManager::生成买地列表() {
    销毁买地列表();
    const auto& d = g.nongYeData;
    for (const auto& m : d.买地列表) {
        auto& row = g.tree.instantiate(*买地信息条预制体, *买地列表父物体);
        auto& button = NoItem::挂接(row, m.序号, g.gameUIManager.统一序号);
        button.child(0).setText(g.diFangData.获取地方名称(m.土地所在地序号));
        button.child(1).setText(text::连接(g.diFangData.获取地方农业值(m.土地所在地序号)));
        button.child(2).setText(text::连接(text::蓝开, m.土地亩数, "</color>亩"));
        button.child(3).setText(text::连接(text::蓝开, d.获取买地总价格(m.序号), "</color>两"));
        ui::labelCells(button, 买地表头);
        button.addAction([this] { 买地界面_买地(); });
    }
    买地界面_空列表提示->setVisible(d.买地列表.empty());
}

void NongYeManager::销毁买地列表() { g.tree.destroyChildren(*买地列表父物体); }

void NongYeManager::买地界面_买地() {
    预操作买地号 = g.gameUIManager.统一序号;
    const auto& d = g.nongYeData;
    g.tiShiManager.打开提示(text::连接("您确定要花费<color=blue>", d.获取买地总价格(预操作买地号),
                                       "</color>两白银购买<color=blue>", d.获取买地亩数(预操作买地号),
                                       "</color>亩土地吗？\r\n您最多拥有的土地亩数为<color=blue>",
                                       g.playerData.获取玩家农业能力(), "</color>亩！"),
                            [this] { 买地界面_买地逻辑(); });
}

void NongYeManager::买地界面_买地逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::土地买卖);
    auto& d = g.nongYeData;
    auto& p = g.playerData;
    // An offer that is gone (bought from an earlier prompt) must not turn into an empty plot.
    if (!d.查找买地(预操作买地号)) return g.gameUIManager.弹出提示("没有可购买的土地！");
    int32_t 亩数 = d.获取买地亩数(预操作买地号);
    int64_t 总价格 = d.获取买地总价格(预操作买地号);
    if (p.获取玩家农业能力() < 亩数 + d.获取土地总亩数()) {
        return g.gameUIManager.弹出提示("您的农业能力不足！请前往学业系统提升农业能力！");
    }
    if (p.获取玩家白银() < 总价格) return g.gameUIManager.弹出提示("您的白银不足！");
    p.扣除玩家白银(总价格);
    d.新增土地(d.获取买地所在地序号(预操作买地号), 亩数);
    d.删除买地(预操作买地号);
    g.gameUIManager.弹出提示("购买土地完成！");
    生成买地列表();
}

namespace {

struct 全部买地 {
    int64_t 亩数 = 0;
    int64_t 价格 = 0;
};

全部买地 统计全部买地(const NongYeData& d) {
    全部买地 s;
    for (const auto& m : d.买地列表) {
        s.亩数 += m.土地亩数;
        s.价格 += int64_t{m.土地亩数} * m.每亩价格;
    }
    return s;
}

}  // namespace

void NongYeManager::买地界面_一键购买() {
    auto s = 统计全部买地(g.nongYeData);
    if (s.亩数 == 0) return g.gameUIManager.弹出提示("没有可购买的土地！");
    g.tiShiManager.打开提示(text::连接("您确定要花费<color=blue>", s.价格, "</color>两白银购买<color=blue>",
                                       s.亩数, "</color>亩土地吗？\r\n您最多拥有的土地亩数为<color=blue>",
                                       g.playerData.获取玩家农业能力(), "</color>亩！"),
                            [this] { 买地界面_一键购买逻辑(); });
}

void NongYeManager::买地界面_一键购买逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::土地买卖);
    auto& d = g.nongYeData;
    auto& p = g.playerData;
    auto s = 统计全部买地(d);
    if (p.获取玩家农业能力() < s.亩数 + d.获取土地总亩数()) {
        return g.gameUIManager.弹出提示("您的农业能力不足！请前往学业系统提升农业能力！");
    }
    if (p.获取玩家白银() < s.价格) return g.gameUIManager.弹出提示("您的白银不足！");
    p.扣除玩家白银(s.价格);
    for (const auto& m : d.买地列表) d.新增土地(m.土地所在地序号, m.土地亩数);
    d.买地列表.clear();
    g.gameUIManager.弹出提示("购买土地完成！");
    生成买地列表();
}

void NongYeManager::控制卖地界面显示() {
    if (卖地界面->visible()) {
        卖地界面->hide();
        刷新农业详情界面UI显示();
        return;
    }
    if (g.nongYeData.获取土地当前农作物序号(预操作土地号) != 0) {
        return g.gameUIManager.弹出提示("不可卖出带有农作物的土地！");
    }
    卖地界面_土地亩数输入框->setText("");
    刷新卖地界面UI显示();
    卖地界面->show();
}

void NongYeManager::刷新卖地界面UI显示() {
    int32_t id = 预操作土地号;
    卖地内容显示->setText(text::连接("土地所在地：<color=blue>", g.diFangData.获取地方名称(id),
                                     "</color>\r\n所在地农业值：<color=blue>",
                                     g.diFangData.获取地方农业值(id), "</color>\r\n土地亩数：<color=blue>",
                                     g.nongYeData.获取土地亩数(id), "</color>亩"));
}

void NongYeManager::卖地界面_卖地() {
    auto n = 读取卖地亩数(*卖地界面_土地亩数输入框);
    if (!n) return g.gameUIManager.弹出提示("请输入土地亩数！");
    g.tiShiManager.打开提示(
        text::连接("您将以<color=blue>5</color>两白银/亩的价格卖出<color=blue>", *n,
                   "</color>亩土地，完成后您将获得<color=blue>", *n * 卖地每亩价格, "</color>两白银！"),
        [this] { 卖地界面_卖地逻辑(); });
}

void NongYeManager::卖地界面_卖地逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::土地买卖);
    auto n = 读取卖地亩数(*卖地界面_土地亩数输入框);
    if (!n) return g.gameUIManager.弹出提示("请输入土地亩数！");
    auto& d = g.nongYeData;
    int32_t 亩数 = d.获取土地亩数(预操作土地号);
    if (亩数 < *n) return g.gameUIManager.弹出提示("您在此地没有这么多的土地！");
    亩数 -= static_cast<int32_t>(*n);
    d.设置土地亩数(预操作土地号, 亩数);
    g.playerData.增加玩家白银(*n * 卖地每亩价格);
    刷新卖地界面UI显示();
    g.gameUIManager.弹出提示("卖出完成！");
    if (亩数 > 0) return;
    卖地界面->hide();
    农业详情界面->hide();
    d.删除土地(预操作土地号);
    生成农业列表();
    刷新农业界面总亩数显示();
}
