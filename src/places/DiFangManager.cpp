#include "places/DiFangManager.h"

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/RewardManager.h"
#include "core/Text.h"
#include "core/TiShiDst.h"
#include "core/TiShiManager.h"

DiFangManager::~DiFangManager() {
    if (赶路计时) g.services.scheduler.cancel(赶路计时);
}

void DiFangManager::构建界面(ui::Node& root) {
    g.gameUIManager.游戏界面_功能区->button("控制地方界面显示", "地方", [this] { 控制地方界面显示(); });

    地方界面 = &root.screen("地方界面", "天下十八省");
    地方列表父物体 = &地方界面->list("地方列表父物体");
    地方信息条预制体 = &地方界面->templ("地方信息条预制体", ui::Role::Row);
    auto& 条 = 地方信息条预制体->button("控制地方详情界面显示", "");
    条.label("地方信息条_名称");
    条.label("地方信息条_人口");
    地方界面->button("控制地方界面显示", "关闭", [this] { 控制地方界面显示(); });

    地方详情界面 = &root.screen("地方详情界面", "地方详情");
    地方详情内容显示 = &地方详情界面->label("地方详情内容显示");
    地方详情界面->button("控制前往方式界面显示", "前往此地", [this] { 控制前往方式界面显示(); });
    地方详情界面->button("控制地方详情界面显示", "关闭", [this] { 控制地方详情界面显示(); });

    前往方式界面 = &root.screen("前往方式界面", "选择前往方式");
    前往方式界面->label("前往方式界面_说明",
                        "快速到达：无需路费，即刻到达。\r\n普通前往：花费铜钱200文，赶路8秒。");
    auto& t = g.caoZuoTai;
    // Quick travel takes the place chosen on the details screen; only a player with the permission
    // travels so (the permission is the video's reward).
    t.登记(
        "前往方式_快速到达", [this](const 操作& op) { 前往方式_快速到达逻辑(op.序号()); },
        [this](const 操作&) { return g.playerData.获取玩家快速到达权限状态(); });
    t.登记("前往方式_快速到达奖励", [this](const 操作&) { 快速到达权限奖励逻辑(); });
    t.登记("前往方式_普通前往", [this](const 操作&) { 前往方式_普通前往逻辑(); });
    // The journey's last tick: the platform's answer, with the place the player is bound for.
    t.登记("赶路_到达", [this](const 操作& op) { 赶路到达逻辑(op.序号()); });
    前往方式界面->button("前往方式_快速到达", "快速到达", [this] { 前往方式_快速到达(); });
    前往方式界面->button("前往方式_普通前往", "普通前往", [this] { 前往方式_普通前往(); });
    前往方式界面->button("控制前往方式界面显示", "返回", [this] { 控制前往方式界面显示(); });

    赶路界面 = &root.screen("赶路界面", "赶路中");
    赶路界面内容显示 = &赶路界面->label("赶路界面内容显示");
}

void DiFangManager::控制地方界面显示() {
    if (地方界面->visible()) {
        地方界面->hide();
        销毁地方列表();
    } else {
        地方界面->show();
        生成地方列表();
    }
}

void DiFangManager::生成地方列表() {
    销毁地方列表();
    for (const auto& d : g.diFangData.地方列表) {
        auto& row = g.tree.instantiate(*地方信息条预制体, *地方列表父物体);
        auto& button = NoItem::挂接(row, d.序号, g.gameUIManager.统一序号);
        button.child(0).setText(d.名称);
        button.child(1).setText(text::连接(text::蓝开, d.人口, "</color>人"));
        button.addAction([this] { 控制地方详情界面显示(); });
    }
}

void DiFangManager::销毁地方列表() { g.tree.destroyChildren(*地方列表父物体); }

void DiFangManager::控制地方详情界面显示() {
    if (地方详情界面->visible()) {
        地方详情界面->hide();
        return;
    }
    预操作地方号 = g.gameUIManager.统一序号;
    地方详情界面->show();
    刷新地方详情界面UI显示();
}

void DiFangManager::刷新地方详情界面UI显示() {
    const auto& d = g.diFangData;
    int32_t id = 预操作地方号;
    地方详情内容显示->setText(text::连接(
        "地方名称:<color=blue>", d.获取地方名称(id), "</color>\r\n地方人口:<color=blue>", d.获取地方人口(id),
        "</color>人\r\n地方驻军:<color=blue>", d.获取地方兵力(id), "</color>人\r\n地方军心:<color=blue>",
        d.获取地方军心值(id), "</color>\r\n地方民心:<color=blue>", d.获取地方民心值(id),
        "</color>\r\n地方治安:<color=blue>", d.获取地方治安值(id), "</color>\r\n地方农业:<color=blue>",
        d.获取地方农业值(id), "</color>\r\n地方商业:<color=blue>", d.获取地方商业值(id), "</color>"));
}

void DiFangManager::控制前往方式界面显示() { GameUIManager::切换(*前往方式界面); }

void DiFangManager::前往方式_快速到达() {
    if (g.playerData.获取玩家快速到达权限状态()) {
        g.tiShiManager.询问("您确定要前往此地吗？", 操作{"前往方式_快速到达", {预操作地方号}});
    } else {
        g.tiShiManager.打开提示(
            "您还没有获取快速到达权限，您可通过观看广告获取此权限，快速到达可免除赶路时间及路费！",
            [this] { 获取快速到达权限逻辑(); });
    }
}

void DiFangManager::前往方式_快速到达逻辑(int32_t 地方号) {
    关闭出行界面();
    g.playerData.设置玩家位置序号(地方号);
    g.gameUIManager.弹出提示("已达到目的地！");
    g.events.发生(事件类型::到达地方, 地方号);
}

void DiFangManager::获取快速到达权限逻辑() { g.rewardManager.播放广告(操作{"前往方式_快速到达奖励"}); }

// A video watched to its end: quick travel for the rest of the game.
void DiFangManager::快速到达权限奖励逻辑() {
    g.playerData.设置玩家快速到达权限状态(true);
    g.gameUIManager.弹出提示("获取快速到达权限完成！");
}

void DiFangManager::前往方式_普通前往() {
    g.tiShiManager.询问("您将花费铜钱*200文，且需8秒才可到达！", 操作{"前往方式_普通前往"});
}

void DiFangManager::前往方式_普通前往逻辑() {
    if (g.playerData.获取玩家铜钱() < 200) return g.gameUIManager.弹出提示("您的铜钱不足！");
    g.playerData.扣除玩家铜钱(200);
    开始赶路();
    g.gameUIManager.弹出提示("开始赶路！");
}

void DiFangManager::开始赶路() {
    开始赶路时间 = 8;
    刷新开始赶路界面UI显示();
    赶路界面->show();
    // One journey at a time: a second start replaces the first timer instead of ticking twice as fast.
    if (赶路计时) g.services.scheduler.cancel(赶路计时);
    赶路计时 = g.services.scheduler.every(1000, [this] { 赶路时间计算逻辑(); });
}

void DiFangManager::刷新开始赶路界面UI显示() {
    赶路界面内容显示->setText(text::连接("到达时间\r\n<color=blue>", 开始赶路时间, "</color>s"));
}

void DiFangManager::赶路时间计算逻辑() {
    开始赶路时间 -= 1;
    刷新开始赶路界面UI显示();
    if (开始赶路时间 > 0) return;
    // The destination is the place the details screen shows when the journey ends.
    g.caoZuoTai.提交(操作{"赶路_到达", {预操作地方号}});
}

void DiFangManager::赶路到达逻辑(int32_t 地方号) {
    开始赶路时间 = 0;
    刷新开始赶路界面UI显示();
    赶路界面->hide();
    g.playerData.设置玩家位置序号(地方号);
    g.gameUIManager.弹出提示("已到达目的地！");
    关闭出行界面();
    if (赶路计时) g.services.scheduler.cancel(赶路计时);
    赶路计时 = 0;
    g.events.发生(事件类型::到达地方, 地方号);
}

void DiFangManager::取消赶路() {
    if (!赶路计时) return;
    g.services.scheduler.cancel(赶路计时);
    赶路计时 = 0;
    开始赶路时间 = 0;
    赶路界面->hide();
    关闭出行界面();
}

void DiFangManager::关闭出行界面() {
    前往方式界面->hide();
    地方详情界面->hide();
    if (地方界面->visible()) 控制地方界面显示();  // hides it and clears its rows
}
