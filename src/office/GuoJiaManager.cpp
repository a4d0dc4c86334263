#include "office/GuoJiaManager.h"

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "office/SuiJiShiJianManager.h"

void GuoJiaManager::构建界面(ui::Node& root) {
    g.gameUIManager.游戏界面_功能区->button("控制朝廷界面显示", "朝廷", [this] { 控制朝廷界面显示(); });

    朝廷界面 = &root.screen("朝廷界面", "朝廷");
    朝廷界面_内容显示 = &朝廷界面->label("朝廷界面_内容显示");
    g.caoZuoTai.登记(
        "国家界面_处理事务", [this](const 操作&) { 国家界面_处理事务(); },
        [this](const 操作&) {
            auto& ui = g.gameUIManager;
            if (!在朝()) return ui.弹出提示("您的官职未达到正二品！"), false;
            if (g.guoJiaData.获取国家待处理事务() <= 0) return ui.弹出提示("没有待处理的事务！"), false;
            return true;
        });
    朝廷界面->button("国家界面_处理事务", "处理事务",
                     [this] { g.caoZuoTai.提交(操作{"国家界面_处理事务"}); });
    朝廷界面->button("国家界面_帮助", "帮助", [this] { 国家界面_帮助(); });
    朝廷界面->button("控制朝廷界面显示", "关闭", [this] { 控制朝廷界面显示(); });
}

bool GuoJiaManager::在朝() const { return g.playerData.获取玩家官职序号() >= 朝廷官职序号; }

// --- the court screen ------------------------------------------------------------------------------

void GuoJiaManager::控制朝廷界面显示() {
    if (朝廷界面->visible()) return 朝廷界面->hide();
    // Any official may look; only handling the affairs needs a high post.
    if (g.playerData.获取玩家官职序号() <= 0)
        return g.gameUIManager.弹出提示("您没有官职，无法查看朝廷事务！");
    刷新朝廷界面UI显示();
    朝廷界面->show();
}

void GuoJiaManager::刷新朝廷界面UI显示() {
    const auto& c = g.guoJiaData;
    朝廷界面_内容显示->setText(
        text::连接("国家总人口\r\n<color=blue>", c.获取国家人口(), "</color>人\r\n国家赋税\r\n<color=blue>",
                   GuoJiaData::返回国家赋税等级名称(c.获取国家赋税等级序号()),
                   "</color>\r\n皇帝信任值\r\n<color=blue>", c.获取国家皇帝信任值(),
                   "</color>\r\n待处理事件\r\n<color=blue>", c.获取国家待处理事务(), "</color>"));
}

void GuoJiaManager::国家界面_帮助() {
    g.gameUIManager.系统提示(
        "帮助",
        "当您晋升至正二品时会开启朝廷系统，皇帝信任度初始为60，信任度过高时有几率获得赏赐，如若信任度低于20，"
        "则将被罢免回乡，每年1月会发放事件，处理事件可提高皇帝信任值，请您及时处理，积压事件达到5件则会降低皇"
        "帝信任"
        "值。");
}

void GuoJiaManager::国家界面_处理事务() {
    auto& ui = g.gameUIManager;
    auto& c = g.guoJiaData;
    c.设置国家待处理事务(c.获取国家待处理事务() - 1);
    if (g.services.random.range32(1, 11) < 9) {
        int32_t 增加 = g.services.random.range32(1, 3);
        c.设置国家皇帝信任值(num::饱和加(c.获取国家皇帝信任值(), 增加));
        ui.系统提示(text::连接("处理完成！皇帝信任值+", 增加, "！"));
    } else {
        g.suiJiShiJianManager.事件9_指责皇帝();
    }
    刷新朝廷界面UI显示();
}

// --- turn rules --------------------------------------------------------------------------------------

void GuoJiaManager::国家人口增长逻辑() {
    // Two or three draws for each of the realm's places, the most of any rule: drawn as a run.
    g.services.random.连抽([this](auto& r) {
        for (auto& d : g.diFangData.地方列表) {
            int64_t 增长 = r.range(3000, 6001);
            int64_t 减少 = r.range(1000, 3001);
            d.人口 = num::饱和减(num::饱和加(d.人口, 增长), 减少);
            // A place that empties is settled again.
            if (d.人口 <= 10000) d.人口 = r.range(50000, 80000);
        }
    });
}

void GuoJiaManager::国家数值事件判断逻辑() {
    if (!在朝()) return;
    auto& c = g.guoJiaData;
    if (c.获取国家皇帝信任值() >= 90) {
        if (g.timeData.获取月() != 1) return;
        if (g.services.random.range32(0, 11) <= 2) {
            g.playerData.增加玩家铜钱(10000);
            g.gameUIManager.新增日志("朝廷通知：圣上赏赐铜钱*10000文！");
        }
    } else if (c.获取国家皇帝信任值() < 20) {
        罢免逻辑();
    }
}

void GuoJiaManager::罢免逻辑() {
    auto& p = g.playerData;
    p.设置玩家政绩值(0);
    p.设置玩家身份序号(0);
    p.设置玩家官职序号(0);
    p.设置可否当官状态(false);
    g.guoJiaData.设置国家皇帝信任值(0);
    g.guoJiaData.设置国家待处理事务(0);
    g.gameUIManager.新增日志("官职通知：圣上认为你无法胜任朝廷重要官职，你被罢免了！");
    p.新增生平("你被罢免官职！");
    g.events.发生(事件类型::罢免官职, 罢免原因::朝廷);
}

void GuoJiaManager::国家待处理事务积压判断逻辑() {
    // Runs before the new affairs arrive, so it judges what was left over from the past year.
    if (g.timeData.获取月() != 1 || !在朝()) return;
    auto& c = g.guoJiaData;
    if (c.获取国家待处理事务() <= 4) return;
    c.设置国家皇帝信任值(num::饱和减(c.获取国家皇帝信任值(), g.services.random.range32(3, 6)));
    g.gameUIManager.新增日志("朝廷通知：由于朝廷事务积压过多，导致皇帝对您的信任降低！");
}

void GuoJiaManager::国家待处理事务发放逻辑() {
    if (g.timeData.获取月() != 1) return;
    auto& c = g.guoJiaData;
    if (!在朝()) return c.设置国家待处理事务(0);
    c.设置国家待处理事务(num::饱和加(c.获取国家待处理事务(), g.services.random.range32(1, 3)));
    g.gameUIManager.新增日志("朝廷通知：您有新的事务等待处理。");
}

void GuoJiaManager::国家赋税变更判断逻辑() {
    if (g.timeData.获取月() != 6) return;
    int32_t r = g.services.random.range32(0, 31);
    int32_t 等级 = r <= 24 ? 3 : r <= 26 ? 1 : r <= 28 ? 2 : 4;
    g.guoJiaData.设置国家赋税等级序号(等级);
}
