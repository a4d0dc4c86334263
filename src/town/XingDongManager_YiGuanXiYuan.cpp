// The clinic and the theatre: illness, health and mood mended for copper, or free after a video.

#include "town/XingDongManager.h"

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/RewardManager.h"
#include "core/TiShiDst.h"
#include "core/TiShiManager.h"

// Paying the clinic for health and the theatre for mood are one purchase on two of the player's
// values, and the free mending a sponsor's video pays for is one reward on the same two.
struct XingDongManager::消遣项目 {
    const char* 操作名;
    const char* 按钮文字;
    const char* 确认语;
    void (PlayerData::*增加)(int32_t);
    const char* 完成语;
};

struct XingDongManager::免费项目 {
    const char* 按钮名;
    const char* 按钮文字;
    const char* 确认语;
    const char* 奖励名;
    void (PlayerData::*设置)(int32_t);
    const char* 完成语;
};

const XingDongManager::消遣项目 XingDongManager::医馆恢复健康{
    "医馆界面_恢复健康", "恢复健康", "您确定要花费铜钱<color=blue>100</color>文恢复健康值*20吗？",
    &PlayerData::增加玩家健康值, "恢复完成！"};
const XingDongManager::消遣项目 XingDongManager::戏院恢复心情{
    "戏院界面_恢复心情", "看戏", "您确定要花费铜钱<color=blue>100</color>文看戏吗？您的心情值将增加20点！",
    &PlayerData::增加玩家心情值, "看戏完成！心情+20"};
const XingDongManager::免费项目 XingDongManager::医馆免费恢复{"医馆界面_免费恢复",
                                                              "免费恢复",
                                                              "您确定要通过观看广告恢复健康值*100吗？",
                                                              "医馆界面_免费恢复奖励",
                                                              &PlayerData::设置玩家健康值,
                                                              "免费恢复健康值完成！"};
const XingDongManager::免费项目 XingDongManager::戏院免费恢复{"戏院界面_免费恢复",
                                                              "免费看戏",
                                                              "您确定要通过观看广告恢复心情值*100吗？",
                                                              "戏院界面_免费恢复奖励",
                                                              &PlayerData::设置玩家心情值,
                                                              "免费恢复心情值完成！"};

void XingDongManager::构建医馆界面(ui::Node& root) {
    医馆界面 = &root.screen("医馆界面", "医馆");
    医馆界面->label("医馆界面_说明", "医治疾病每次铜钱五百文，八成把握；恢复健康值二十点，铜钱一百文。");
    医馆界面->button("控制医馆医治疾病界面显示", "医治疾病", [this] { 控制医馆医治疾病界面显示(); });
    登记消遣(*医馆界面, 医馆恢复健康);
    登记免费(*医馆界面, 医馆免费恢复);
    医馆界面->button("控制医馆界面显示", "关闭", [this] { 控制医馆界面显示(); });

    医馆医治疾病界面 = &root.screen("医馆医治疾病界面", "医治疾病");
    医馆医治疾病界面->label("医馆医治疾病界面_说明", "点选要医治的疾病。");
    医馆医治疾病界面_空列表提示 =
        &医馆医治疾病界面->label("医馆医治疾病界面_空列表提示", "您身体无恙，没有需要医治的疾病。");
    医馆医治疾病列表父物体 = &医馆医治疾病界面->list("医馆医治疾病列表父物体");
    医馆医治疾病信息条预制体 = &医馆医治疾病界面->templ("医馆医治疾病信息条预制体", ui::Role::Row);
    医馆医治疾病信息条预制体->button("医馆医治疾病_医治", "").label("医馆医治疾病信息条_名称");
    g.caoZuoTai.登记("医馆医治疾病_医治", [this](const 操作& op) { 医馆医治疾病_医治逻辑(op.序号()); });
    医馆医治疾病界面->button("控制医馆医治疾病界面显示", "返回", [this] { 控制医馆医治疾病界面显示(); });
}

void XingDongManager::构建戏院界面(ui::Node& root) {
    戏院界面 = &root.screen("戏院界面", "戏院");
    戏院界面->label("戏院界面_说明", "看一场戏铜钱一百文，心情值增加二十点。");
    登记消遣(*戏院界面, 戏院恢复心情);
    登记免费(*戏院界面, 戏院免费恢复);
    戏院界面->button("控制戏院界面显示", "关闭", [this] { 控制戏院界面显示(); });
}

void XingDongManager::登记消遣(ui::Node& 界面, const 消遣项目& a) {
    g.caoZuoTai.登记(a.操作名, [this, &a](const 操作&) {
        auto& p = g.playerData;
        if (p.获取玩家铜钱() < 100) return g.gameUIManager.弹出提示("您的铜钱不足！");
        // Paid even when already full; neither value ever goes past 100.
        p.扣除玩家铜钱(100);
        (p.*a.增加)(20);
        g.gameUIManager.弹出提示(a.完成语);
    });
    界面.button(a.操作名, a.按钮文字, [this, &a] { g.tiShiManager.询问(a.确认语, 操作{a.操作名}); });
}

void XingDongManager::登记免费(ui::Node& 界面, const 免费项目& a) {
    g.caoZuoTai.登记(a.奖励名, [this, &a](const 操作&) {
        (g.playerData.*a.设置)(100);
        g.gameUIManager.弹出提示(a.完成语);
    });
    // Asking changes nothing: only the video watched to its end grants the mending.
    界面.button(a.按钮名, a.按钮文字, [this, &a] {
        g.tiShiManager.打开提示(a.确认语, [this, &a] { g.rewardManager.播放广告(操作{a.奖励名}); });
    });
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
    g.tiShiManager.询问("您确定要花费铜钱500文医治此疾病吗？【80%几率医治成功】",
                        操作{"医馆医治疾病_医治", {预操作疾病号}});
}

void XingDongManager::医馆医治疾病_医治逻辑(int32_t 疾病号) {
    auto& p = g.playerData;
    if (p.获取玩家铜钱() < 500) return g.gameUIManager.弹出提示("您的铜钱不足！");
    p.扣除玩家铜钱(500);
    // 81 chances in 101; a failed cure keeps the fee.
    if (g.services.random.range32(0, 101) > 80) return g.gameUIManager.弹出提示("医治失败！");
    auto& 疾病 = g.yiGuanData.疾病列表;
    for (auto it = 疾病.begin(); it != 疾病.end(); ++it) {
        if (it->序号 == 疾病号) {
            疾病.erase(it);
            break;
        }
    }
    g.gameUIManager.弹出提示("医治成功！");
    g.events.发生(事件类型::医馆治愈, 0, 疾病号);
    生成医馆医治疾病列表();
}

// --- theatre -----------------------------------------------------------------------------------------

void XingDongManager::控制戏院界面显示() { GameUIManager::切换(*戏院界面); }
