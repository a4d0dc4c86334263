// The clinic and the theatre: illness, health and mood mended for copper, or free after a video.

#include "town/XingDongManager.h"

#include "core/Game.h"
#include "core/TiShiDst.h"

void XingDongManager::构建医馆界面(ui::Node& root) {
    医馆界面 = &root.screen("医馆界面", "医馆");
    医馆界面->label("医馆界面_说明", "医治疾病每次铜钱五百文，八成把握；恢复健康值二十点，铜钱一百文。");
    医馆界面->button("控制医馆医治疾病界面显示", "医治疾病", [this] { 控制医馆医治疾病界面显示(); });
    医馆界面->button("医馆界面_恢复健康", "恢复健康", [this] { 医馆界面_恢复健康(); });
    医馆界面->button("医馆界面_免费恢复", "免费恢复", [this] { 医馆界面_免费恢复(); });
    医馆界面->button("控制医馆界面显示", "关闭", [this] { 控制医馆界面显示(); });

    医馆医治疾病界面 = &root.screen("医馆医治疾病界面", "医治疾病");
    医馆医治疾病界面->label("医馆医治疾病界面_说明", "点选要医治的疾病。");
    医馆医治疾病界面_空列表提示 =
        &医馆医治疾病界面->label("医馆医治疾病界面_空列表提示", "您身体无恙，没有需要医治的疾病。");
    医馆医治疾病列表父物体 = &医馆医治疾病界面->list("医馆医治疾病列表父物体");
    医馆医治疾病信息条预制体 = &医馆医治疾病界面->templ("医馆医治疾病信息条预制体", ui::Role::Row);
    医馆医治疾病信息条预制体->button("医馆医治疾病_医治", "").label("医馆医治疾病信息条_名称");
    医馆医治疾病界面->button("控制医馆医治疾病界面显示", "返回", [this] { 控制医馆医治疾病界面显示(); });
}

void XingDongManager::构建戏院界面(ui::Node& root) {
    戏院界面 = &root.screen("戏院界面", "戏院");
    戏院界面->label("戏院界面_说明", "看一场戏铜钱一百文，心情值增加二十点。");
    戏院界面->button("戏院界面_恢复心情", "看戏", [this] { 戏院界面_恢复心情(); });
    戏院界面->button("戏院界面_免费恢复", "免费看戏", [this] { 戏院界面_免费恢复(); });
    戏院界面->button("控制戏院界面显示", "关闭", [this] { 控制戏院界面显示(); });
}

// --- clinic ------------------------------------------------------------------------------------------

void XingDongManager::控制医馆界面显示() { GameUIManager::切换(*医馆界面); }

void XingDongManager::控制医馆医治疾病界面显示() {
    if (医馆医治疾病界面->visible()) {
        医馆医治疾病界面->hide();
        销毁医馆医治疾病列表();
        return;
    }
    生成医馆医治疾病列表();
    医馆医治疾病界面->show();
}

void XingDongManager::生成医馆医治疾病列表() {
    销毁医馆医治疾病列表();
    for (const auto& d : g.yiGuanData.疾病列表) {
        auto& row = g.tree.instantiate(*医馆医治疾病信息条预制体, *医馆医治疾病列表父物体);
        auto& button = NoItem::挂接(row, d.序号, g.gameUIManager.统一序号);
        button.child(0).setText(YiGuanData::返回疾病类型名称(d.疾病类型));
        button.addAction([this] { 医馆医治疾病_医治(); });
    }
    医馆医治疾病界面_空列表提示->setVisible(g.yiGuanData.疾病列表.empty());
}

void XingDongManager::销毁医馆医治疾病列表() { g.tree.destroyChildren(*医馆医治疾病列表父物体); }

void XingDongManager::医馆医治疾病_医治() {
    预操作疾病号 = g.gameUIManager.统一序号;
    g.tiShiManager.打开提示("您确定要花费铜钱500文医治此疾病吗？【80%几率医治成功】",
                            [this] { 医馆医治疾病_医治逻辑(); });
}

void XingDongManager::医馆医治疾病_医治逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::医药消遣);
    auto& p = g.playerData;
    if (p.获取玩家铜钱() < 500) return g.gameUIManager.弹出提示("您的铜钱不足！");
    p.扣除玩家铜钱(500);
    // 81 chances in 101; a failed cure keeps the fee.
    if (g.services.random.range32(0, 101) > 80) return g.gameUIManager.弹出提示("医治失败！");
    auto& 疾病 = g.yiGuanData.疾病列表;
    for (auto it = 疾病.begin(); it != 疾病.end(); ++it) {
        if (it->序号 == 预操作疾病号) {
            疾病.erase(it);
            break;
        }
    }
    g.gameUIManager.弹出提示("医治成功！");
    g.events.发生(事件类型::医馆治愈, 0, 预操作疾病号);
    生成医馆医治疾病列表();
}

void XingDongManager::医馆界面_恢复健康() {
    g.tiShiManager.打开提示("您确定要花费铜钱<color=blue>100</color>文恢复健康值*20吗？",
                            [this] { 医馆界面_恢复健康逻辑(); });
}

void XingDongManager::医馆界面_恢复健康逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::医药消遣);
    auto& p = g.playerData;
    if (p.获取玩家铜钱() < 100) return g.gameUIManager.弹出提示("您的铜钱不足！");
    // Paid even at full health; health never goes past 100.
    p.扣除玩家铜钱(100);
    p.增加玩家健康值(20);
    g.gameUIManager.弹出提示("恢复完成！");
}

void XingDongManager::医馆界面_免费恢复() {
    g.tiShiManager.打开提示("您确定要通过观看广告恢复健康值*100吗？", [this] { 医馆界面_免费恢复逻辑(); });
}

void XingDongManager::医馆界面_免费恢复逻辑() { g.rewardManager.SetID(1); }

// --- theatre -----------------------------------------------------------------------------------------

void XingDongManager::控制戏院界面显示() { GameUIManager::切换(*戏院界面); }

void XingDongManager::戏院界面_恢复心情() {
    g.tiShiManager.打开提示("您确定要花费铜钱<color=blue>100</color>文看戏吗？您的心情值将增加20点！",
                            [this] { 戏院界面_恢复心情逻辑(); });
}

void XingDongManager::戏院界面_恢复心情逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::医药消遣);
    auto& p = g.playerData;
    if (p.获取玩家铜钱() < 100) return g.gameUIManager.弹出提示("您的铜钱不足！");
    p.扣除玩家铜钱(100);
    p.增加玩家心情值(20);
    g.gameUIManager.弹出提示("看戏完成！心情+20");
}

void XingDongManager::戏院界面_免费恢复() {
    g.tiShiManager.打开提示("您确定要通过观看广告恢复心情值*100吗？", [this] { 戏院界面_免费恢复逻辑(); });
}

void XingDongManager::戏院界面_免费恢复逻辑() { g.rewardManager.SetID(4); }
