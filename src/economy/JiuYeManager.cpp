#include "economy/JiuYeManager.h"

#include <array>

#include "core/CaoZuoTai.h"
#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "core/RewardManager.h"
#include "core/Text.h"
#include "core/TiShiDst.h"
#include "core/TiShiManager.h"
#include "ui/Headings.h"

namespace {

constexpr int32_t 矿工 = 2;
constexpr int32_t 矿工健康下限 = 60;
constexpr int32_t 离职冷却期 = 120;  // ten years
constexpr int32_t 进度上限 = 100;
constexpr int64_t 年度任务奖励 = 100;
constexpr int32_t 最高等级 = 4;
constexpr std::array<std::string_view, 4> 就业表头 = {"职业", "最低年龄", "最高年龄", "起薪"};

}  // namespace

void JiuYeManager::构建界面(ui::Node& root) {
    g.gameUIManager.游戏界面_功能区->button("控制就业界面显示", "就业", [this] { 控制就业界面显示(); });

    就业界面 = &root.screen("就业界面", "就业");

    无工作界面 = &就业界面->panel("无工作界面");
    无工作界面->label("无工作界面_说明",
                      "您当前没有工作，请选择一份职业应聘。\r\n职业之后是可应聘的最低与最高年龄。");
    ui::headingRow(*无工作界面, "就业列表父物体", 就业表头);
    就业列表父物体 = &无工作界面->list("就业列表父物体");
    就业信息条预制体 = &无工作界面->templ("就业信息条预制体", ui::Role::Row);
    auto& 条 = 就业信息条预制体->button("就业工作_应聘", "");
    条.label("就业信息条_名称");
    条.label("就业信息条_年龄下限");
    条.label("就业信息条_年龄上限");
    条.label("就业信息条_起薪");
    g.caoZuoTai.登记("就业工作_应聘", [this](const 操作& op) { 就业工作_应聘逻辑(op.序号()); });
    无工作界面->hide();

    有工作界面 = &就业界面->panel("有工作界面");
    就业详情内容显示 = &有工作界面->label("就业详情内容显示");
    auto& 功能区 = 有工作界面->panel("就业详情_功能区", ui::Role::Bar);
    auto& t = g.caoZuoTai;
    t.登记(
        "就业详情_工作", [this](const 操作&) { 就业详情_工作逻辑(); },
        [this](const 操作&) { return 就业详情_工作检查(); });
    // The switch without the permission asks for a video instead, so it is refused quietly here.
    t.登记(
        "开启关闭自动工作", [this](const 操作&) { 开启关闭自动工作逻辑(); },
        [this](const 操作&) { return g.jiuYeData.获取自动工作权限(); });
    t.登记("开启关闭自动工作奖励", [this](const 操作&) { 获取自动工作权限逻辑(); });
    t.登记("就业详情_辞职", [this](const 操作&) { 就业详情_辞职逻辑(); });
    功能区.button("就业详情_工作", "工作", [this] { 就业详情_工作(); });
    功能区.button("开启关闭自动工作", "自动工作", [this] { 开启关闭自动工作(); });
    功能区.button("就业详情_辞职", "辞职", [this] { 就业详情_辞职(); });
    有工作界面->hide();

    就业界面->button("控制就业界面显示", "关闭", [this] { 控制就业界面显示(); });
}

// --- the screen --------------------------------------------------------------------------------------

void JiuYeManager::控制就业界面显示() {
    无工作界面->hide();
    有工作界面->hide();
    if (就业界面->visible()) {
        就业界面->hide();
        销毁就业列表();
        return;
    }
    就业界面->show();
    if (g.jiuYeData.获取就业序号() != 0) {
        有工作界面->show();
        刷新就业详情界面UI显示();
    } else {
        无工作界面->show();
        生成就业列表();
    }
}

void JiuYeManager::生成就业列表() {
    销毁就业列表();
    for (const auto& j : g.jiuYeData.就业工作列表) {
        auto& row = g.tree.instantiate(*就业信息条预制体, *就业列表父物体);
        auto& button = NoItem::挂接(row, j.序号, g.gameUIManager.统一序号);
        button.child(0).setText(j.名称);
        button.child(1).setText(text::连接(text::蓝开, j.年龄下限, "</color>岁"));
        button.child(2).setText(text::连接(text::蓝开, j.年龄上限, "</color>岁"));
        button.child(3).setText(text::连接(text::蓝开, g.jiuYeData.获取工作起薪(j.序号), "</color>文/月"));
        ui::labelCells(button, 就业表头);
        button.addAction([this] { 就业工作_应聘(); });
    }
}

void JiuYeManager::销毁就业列表() { g.tree.destroyChildren(*就业列表父物体); }

void JiuYeManager::刷新就业详情界面UI显示() {
    const auto& d = g.jiuYeData;
    const int32_t 等级 = d.获取就业等级();
    std::string out = text::连接("我的职业：<color=blue>", d.获取就业工作名称(d.获取就业序号()),
                                 "</color>\r\n工作等级：<color=blue>", JiuYeData::获取就业等级名称(等级),
                                 "</color>\r\n我的薪资：<color=blue>", d.获取工作薪资(d.获取就业序号()),
                                 "</color>文\r\n我的资历：<color=blue>", d.获取就业工龄(), "</color>年\r\n");
    if (等级 == 最高等级) {
        text::追加(out, "工作经验：<color=blue>", d.获取工作经验(), "</color>/<color=blue>-</color>\r\n");
    } else {
        text::追加(out, "工作经验：<color=blue>", d.获取工作经验(), "</color>/<color=blue>",
                   JiuYeData::获取就业等级所需经验(num::饱和加(等级, 1)), "</color>\r\n");
    }
    text::追加(out, "工作进度：<color=blue>", d.获取工作进度(), "</color>%\r\n");
    text::追加(out, "可否工作：<color=blue>", JiuYeData::返回就业可否工作状态名称(d.获取可否工作状态()),
               "</color>\r\n");
    text::追加(out, "自动工作：<color=blue>", JiuYeData::返回自动工作状态名称(d.获取自动工作状态()),
               "</color>");
    就业详情内容显示->setText(out);
}

// --- applying ----------------------------------------------------------------------------------------

// The job is the row pressed, taken at the press: the prompt holds it.
void JiuYeManager::就业工作_应聘() {
    预操作就业号 = g.gameUIManager.统一序号;
    g.tiShiManager.询问("您确定要从事于此职业吗？", 操作{"就业工作_应聘", {预操作就业号}});
}

void JiuYeManager::就业工作_应聘逻辑(int32_t 序号) {
    auto& d = g.jiuYeData;
    auto& ui = g.gameUIManager;
    if (d.获取就业序号() != 0) return ui.弹出提示("您已经有工作了！");
    const int32_t 冷却期 = d.获取就业工作录用冷却期(序号);
    if (冷却期 > 0) return ui.弹出提示(text::连接("冷却期还有", 冷却期, "个月！"));
    const int32_t 年龄 = g.playerData.获取玩家年龄();
    if (年龄 < d.获取就业工作年龄下限(序号) || 年龄 > d.获取就业工作年龄上限(序号)) {
        return ui.弹出提示("年龄不满足要求！");
    }
    d.设置就业序号(序号);
    d.设置就业等级(1);
    d.设置就业工龄(0);
    d.设置工作经验(0);
    d.设置工作进度(0);
    d.设置可否工作状态(true);
    // An open list closes and opens again, on the details.
    if (就业界面->visible()) {
        控制就业界面显示();
        控制就业界面显示();
    }
    ui.弹出提示("您获得了一份新工作！");
}

// --- working -----------------------------------------------------------------------------------------

void JiuYeManager::就业详情_工作() { g.caoZuoTai.提交(操作{"就业详情_工作"}); }

bool JiuYeManager::就业详情_工作检查() const {
    if (g.jiuYeData.获取就业序号() == 矿工 && g.playerData.获取玩家健康值() < 矿工健康下限) {
        return g.gameUIManager.弹出提示("您的健康值低于60，无法进行矿工工作！"), false;
    }
    return true;
}

// The month's progress and experience are drawn before the day's refusal, as they always were.
void JiuYeManager::就业详情_工作逻辑() {
    auto& d = g.jiuYeData;
    auto& ui = g.gameUIManager;
    auto& r = g.services.random;
    const int32_t 进度 = r.range32(9, 12);
    const int32_t 经验 = r.range32(5, 10);
    if (!d.获取可否工作状态()) return ui.弹出提示("当前不可工作，请下个月再来！");
    ui.弹出提示(text::连接("工作完成！进度+", 进度, " 经验+", 经验));
    完成工作(进度, 经验);
    刷新就业详情界面UI显示();
}

void JiuYeManager::完成工作(int32_t 进度, int32_t 经验) {
    auto& d = g.jiuYeData;
    d.设置可否工作状态(false);
    d.设置工作进度(num::饱和加(d.获取工作进度(), 进度));
    d.设置工作经验(num::饱和加(d.获取工作经验(), 经验));
    if (d.获取工作进度() >= 进度上限) d.设置工作进度(进度上限);
    工作事故检测逻辑();
    就业工作薪资发放逻辑();
}

void JiuYeManager::工作事故检测逻辑() {
    if (g.jiuYeData.获取就业序号() != 矿工) return;
    if (g.services.random.range(0, 51) != 0) return;
    auto& p = g.playerData;
    p.设置玩家健康值(10);
    p.设置玩家心情值(10);
    g.gameUIManager.新增日志("就业通知：您遭遇了矿难，健康值与心情值大幅降低！");
    p.新增生平("你遭遇了矿难！");
}

void JiuYeManager::就业工作薪资发放逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::工钱);
    const auto& d = g.jiuYeData;
    if (d.获取就业序号() == 0) return;
    const int32_t 薪资 = d.获取工作薪资(d.获取就业序号());
    g.playerData.增加玩家铜钱(薪资);
    g.gameUIManager.新增日志(
        text::连接("就业通知：您完成了本月工作，本月薪资铜钱<color=blue>", 薪资, "</color>文已发放。"));
}

// --- resigning and automatic work --------------------------------------------------------------------

void JiuYeManager::就业详情_辞职() {
    g.tiShiManager.询问(
        "您确定要辞职吗？辞职后10年内将无法从事于此职业，同时您的资历、等级、经验、进度都将被清空。",
        操作{"就业详情_辞职"});
}

void JiuYeManager::就业详情_辞职逻辑() {
    就业界面->hide();
    有工作界面->hide();
    离职();
    g.gameUIManager.弹出提示("辞职完成！");
}

void JiuYeManager::离职() {
    auto& d = g.jiuYeData;
    d.设置就业工作录用冷却期(d.获取就业序号(), 离职冷却期);
    d.设置就业序号(0);
    d.设置就业工龄(0);
    d.设置就业等级(0);
    d.设置工作经验(0);
    d.设置工作进度(0);
    d.设置可否工作状态(false);
}

void JiuYeManager::开启关闭自动工作() {
    if (g.jiuYeData.获取自动工作权限()) return g.caoZuoTai.提交(操作{"开启关闭自动工作"});
    g.tiShiManager.打开提示("您当前还没有自动工作权限，您确定要观看广告获取自动工作权限吗？",
                            [this] { g.rewardManager.播放广告(操作{"开启关闭自动工作奖励"}); });
    刷新就业详情界面UI显示();
}

void JiuYeManager::开启关闭自动工作逻辑() {
    auto& d = g.jiuYeData;
    const bool 开 = !d.获取自动工作状态();
    d.设置自动工作状态(开);
    g.gameUIManager.弹出提示(开 ? "自动工作已开启！" : "自动工作已关闭！");
    刷新就业详情界面UI显示();
}

void JiuYeManager::获取自动工作权限逻辑() {
    g.jiuYeData.设置自动工作权限(true);
    g.jiuYeData.设置自动工作状态(true);
    刷新就业详情界面UI显示();
    g.gameUIManager.弹出提示("获取自动工作权限完成！");
}

// --- turn rules --------------------------------------------------------------------------------------

void JiuYeManager::就业冷却期降低逻辑() {
    for (auto& j : g.jiuYeData.就业工作列表) {
        if (j.录用冷却期 > 0) j.录用冷却期 -= 1;
    }
}

void JiuYeManager::就业工龄增长逻辑() {
    auto& d = g.jiuYeData;
    if (g.timeData.获取月() != 1 || d.获取就业序号() == 0) return;
    d.设置就业工龄(num::饱和加(d.获取就业工龄(), 1));
}

void JiuYeManager::就业工作进度重置逻辑() {
    auto& d = g.jiuYeData;
    if (g.timeData.获取月() != 1) return;
    if (d.获取工作进度() >= 进度上限) {
        g.playerData.增加玩家铜钱(年度任务奖励);
        g.gameUIManager.新增日志("就业通知：您完成了上一年的工作任务，奖励您铜钱100文。");
    }
    d.设置工作进度(0);
}

void JiuYeManager::就业工作特殊事件逻辑() {
    auto& d = g.jiuYeData;
    auto& r = g.services.random;
    auto& ui = g.gameUIManager;
    // Counted down before anyone works this month: a period of four pays in the month it is announced
    // and the three after.
    if (d.获取木匠双倍薪资剩余月份() >= 1) d.设置木匠双倍薪资剩余月份(d.获取木匠双倍薪资剩余月份() - 1);
    if (d.获取铁匠双倍薪资剩余月份() >= 1) d.设置铁匠双倍薪资剩余月份(d.获取铁匠双倍薪资剩余月份() - 1);
    if (r.range(0, 31) == 0) {
        const int64_t 类型 = r.range(1, 3);
        if (类型 == 1 && d.获取木匠双倍薪资剩余月份() <= 0) {
            d.设置木匠双倍薪资剩余月份(r.range32(4, 9));
            ui.新增日志("就业通知：朝廷开始大兴土木，未来几个月内，木匠将获得双倍薪资。");
        } else if (类型 == 2 && d.获取铁匠双倍薪资剩余月份() <= 0) {
            d.设置铁匠双倍薪资剩余月份(r.range32(4, 9));
            ui.新增日志("就业通知：朝廷开始大造军械，未来几个月内，铁匠将获得双倍薪资。");
        }
    }
    d.设置可否工作状态(true);
}

void JiuYeManager::自动工作检测逻辑() {
    auto& d = g.jiuYeData;
    if (d.获取就业序号() == 0 || !d.获取自动工作状态()) return;
    if (d.获取就业序号() == 矿工 && g.playerData.获取玩家健康值() < 矿工健康下限) {
        return g.gameUIManager.新增日志("就业通知：您的健康值低于60，无法进行矿工工作！");
    }
    auto& r = g.services.random;
    const int32_t 进度 = r.range32(9, 12);
    const int32_t 经验 = r.range32(5, 10);
    if (!d.获取可否工作状态()) return;
    完成工作(进度, 经验);
}

void JiuYeManager::就业工作升级判断逻辑() {
    auto& d = g.jiuYeData;
    const int32_t 等级 = d.获取就业等级();
    if (d.获取就业序号() == 0 || 等级 > 3) return;
    if (d.获取工作经验() < JiuYeData::获取就业等级所需经验(等级 + 1)) return;
    d.设置就业等级(等级 + 1);
    g.gameUIManager.新增日志("就业通知：您的工作等级已提升。");
}

void JiuYeManager::就业工作辞退判断逻辑() {
    auto& d = g.jiuYeData;
    const int32_t 工作 = d.获取就业序号();
    if (工作 < 2 || 工作 > 5) return;  // the night watch keeps anyone
    const int32_t 工龄 = d.获取就业工龄();
    const int32_t 等级 = d.获取就业等级();
    std::string_view 通知;
    if (工龄 == 6 && 等级 <= 1) {
        通知 = "就业通知：您的资历已达到6年，但您的等级未达到入门，您被辞退了。";
    } else if (工龄 == 15 && 等级 <= 2) {
        通知 = "就业通知：您的资历已达到15年，但您的等级未达到熟练，您被辞退了。";
    } else if (工龄 == 30 && 等级 <= 3) {
        通知 = "就业通知：您的资历已达到30年，但您的等级未达到资深，您被辞退了。";
    } else {
        return;
    }
    离职();
    g.gameUIManager.新增日志(通知);
}
