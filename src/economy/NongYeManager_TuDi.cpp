// The land market: the offers that come and go, buying land, and selling it back.

#include "economy/NongYeManager.h"

#include <array>
#include <optional>
#include <string_view>

#include "core/CaoZuoTai.h"
#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/TiShiDst.h"
#include "core/TiShiManager.h"
#include "ui/Headings.h"

namespace {

// Land is sold back at a fixed price, in silver taels per mu.
constexpr int64_t 卖地每亩价格 = 5;
// The offers list grows only while it is shorter than this, and shrinks only from this length on.
constexpr size_t 买地上限 = 20;
constexpr size_t 买地下限 = 6;

// Mu of land a sale can name: a whole number above 0, and not so many mu that the silver they fetch
// would not fit 64 bits.
bool 可卖亩数(std::optional<int64_t> n) {
    int64_t 白银;
    return n && *n > 0 && !__builtin_mul_overflow(*n, 卖地每亩价格, &白银);
}

constexpr std::array<std::string_view, 4> 买地表头 = {"所在地", "农业值", "亩数", "总价"};

}  // namespace

void NongYeManager::构建卖地界面(ui::Node& root) {
    卖地界面 = &root.screen("卖地界面", "卖出土地");
    卖地内容显示 = &卖地界面->label("卖地内容显示");
    卖地界面->label("卖地界面_说明", "卖出土地每亩可得白银5两。");
    卖地界面_土地亩数输入框 = &卖地界面->input("卖地界面_土地亩数输入框", ui::Digits, "土地亩数(亩)");
    g.caoZuoTai.登记(
        "卖地界面_卖地", [this](const 操作& op) { 卖地界面_卖地逻辑(op.序号(1), *op.数额()); },
        [this](const 操作& op) { return 卖地界面_卖地检查(op); });
    卖地界面->button("卖地界面_卖地", "卖出", [this] { 卖地界面_卖地(); });
    卖地界面->button("控制卖地界面显示", "返回", [this] { 控制卖地界面显示(); });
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
    g.caoZuoTai.登记("买地界面_买地", [this](const 操作& op) { 买地界面_买地逻辑(op.序号()); });
    g.caoZuoTai.登记(
        "买地界面_一键购买", [this](const 操作&) { 买地界面_一键购买逻辑(); },
        [this](const 操作&) { return 买地界面_一键购买检查(); });
    买地界面->button("买地界面_一键购买", "一键购买", [this] { 买地界面_一键购买(); });
    买地界面->button("控制买地界面显示", "返回", [this] { 控制买地界面显示(); });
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

// The offer is the row pressed, taken at the press: the prompt holds it.
void NongYeManager::买地界面_买地() {
    预操作买地号 = g.gameUIManager.统一序号;
    const int32_t 买地号 = 预操作买地号;
    const auto& d = g.nongYeData;
    g.tiShiManager.询问(
        text::连接("您确定要花费<color=blue>", d.获取买地总价格(买地号), "</color>两白银购买<color=blue>",
                   d.获取买地亩数(买地号), "</color>亩土地吗？\r\n您最多拥有的土地亩数为<color=blue>",
                   g.playerData.获取玩家农业能力(), "</color>亩！"),
        操作{"买地界面_买地", {买地号}});
}

void NongYeManager::买地界面_买地逻辑(int32_t 买地号) {
    auto& d = g.nongYeData;
    auto& p = g.playerData;
    // An offer that is gone (bought from an earlier prompt) must not turn into an empty plot.
    if (!d.查找买地(买地号)) return g.gameUIManager.弹出提示("没有可购买的土地！");
    int32_t 亩数 = d.获取买地亩数(买地号);
    int64_t 总价格 = d.获取买地总价格(买地号);
    if (p.获取玩家农业能力() < 亩数 + d.获取土地总亩数()) {
        return g.gameUIManager.弹出提示("您的农业能力不足！请前往学业系统提升农业能力！");
    }
    if (p.获取玩家白银() < 总价格) return g.gameUIManager.弹出提示("您的白银不足！");
    p.扣除玩家白银(总价格);
    d.新增土地(d.获取买地所在地序号(买地号), 亩数);
    d.删除买地(买地号);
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
    g.tiShiManager.询问(text::连接("您确定要花费<color=blue>", s.价格, "</color>两白银购买<color=blue>",
                                   s.亩数, "</color>亩土地吗？\r\n您最多拥有的土地亩数为<color=blue>",
                                   g.playerData.获取玩家农业能力(), "</color>亩！"),
                        操作{"买地界面_一键购买"});
}

bool NongYeManager::买地界面_一键购买检查() const {
    if (统计全部买地(g.nongYeData).亩数 == 0) return g.gameUIManager.弹出提示("没有可购买的土地！"), false;
    return true;
}

void NongYeManager::买地界面_一键购买逻辑() {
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

// The amount is read once, at the press, and the plot is the one whose details are open: the prompt
// holds both.
void NongYeManager::卖地界面_卖地() {
    const auto n = num::读取数额(卖地界面_土地亩数输入框->text());
    const int64_t 亩数 = 可卖亩数(n) ? *n : 0;
    g.tiShiManager.询问(
        text::连接("您将以<color=blue>5</color>两白银/亩的价格卖出<color=blue>", 亩数,
                   "</color>亩土地，完成后您将获得<color=blue>", 亩数 * 卖地每亩价格, "</color>两白银！"),
        操作{"卖地界面_卖地", {作参数(n), 预操作土地号}});
}

bool NongYeManager::卖地界面_卖地检查(const 操作& op) const {
    if (!可卖亩数(op.数额())) return g.gameUIManager.弹出提示("请输入土地亩数！"), false;
    return true;
}

void NongYeManager::卖地界面_卖地逻辑(int32_t 土地号, int64_t 卖出亩数) {
    auto& d = g.nongYeData;
    int32_t 亩数 = d.获取土地亩数(土地号);
    if (亩数 < 卖出亩数) return g.gameUIManager.弹出提示("您在此地没有这么多的土地！");
    亩数 -= static_cast<int32_t>(卖出亩数);
    d.设置土地亩数(土地号, 亩数);
    g.playerData.增加玩家白银(卖出亩数 * 卖地每亩价格);
    刷新卖地界面UI显示();
    g.gameUIManager.弹出提示("卖出完成！");
    if (亩数 > 0) return;
    卖地界面->hide();
    农业详情界面->hide();
    d.删除土地(土地号);
    生成农业列表();
    刷新农业界面总亩数显示();
}
