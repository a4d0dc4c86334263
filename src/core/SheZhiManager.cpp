#include "core/SheZhiManager.h"

#include <algorithm>
#include <iterator>

#include "achievements/ChengJiuManager.h"
#include "achievements/ZhenBaoManager.h"
#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/TiShiManager.h"

namespace {
constexpr double kStartMusicVolume = 0.4;
constexpr double kStartEffectVolume = 0.6;

// Each of the game's gift codes has its mark in the player record: still to be used, or used.
using 礼包码状态获取 = bool (PlayerData::*)() const;
using 礼包码状态设置 = void (PlayerData::*)(bool);
constexpr 礼包码状态获取 礼包码可用[] = {&PlayerData::获取玩家礼包码1状态, &PlayerData::获取玩家礼包码2状态,
                                         &PlayerData::获取玩家礼包码3状态};
constexpr 礼包码状态设置 礼包码设置[] = {&PlayerData::设置玩家礼包码1状态, &PlayerData::设置玩家礼包码2状态,
                                         &PlayerData::设置玩家礼包码3状态};
}  // namespace

void SheZhiManager::构建界面(ui::Node& root) {
    g.gameUIManager.游戏界面_底栏->button("控制设置界面显示", "设置", [this] { 控制设置界面显示(); });

    设置界面 = &root.screen("设置界面", "游戏设置");
    设置界面->label("设置界面_音乐说明", "音乐音量");
    音乐音量进度条 = &设置界面->slider("音乐音量进度条", kStartMusicVolume);
    音乐音量进度条->addAction([this] { 音量调整逻辑(); });
    设置界面->label("设置界面_音效说明", "音效音量");
    音效音量进度条 = &设置界面->slider("音效音量进度条", kStartEffectVolume);
    音效音量进度条->addAction([this] { 音量调整逻辑(); });
    设置界面->button("控制礼包兑换界面显示", "礼包兑换", [this] { 控制礼包兑换界面显示(); });
    设置界面->button("控制加群界面显示", "加入官方群", [this] { g.gameUIManager.控制加群界面显示(); });
    设置界面->button("控制成就界面显示", "人生成就", [this] { g.chengJiuManager.控制成就界面显示(); });
    设置界面->button("控制珍宝界面显示", "家传珍宝", [this] { g.zhenBaoManager.控制珍宝界面显示(); });
    设置界面->button("我要SL", "返回开始界面", [this] { 我要SL(); });
    设置界面->button("控制设置界面显示", "关闭", [this] { 控制设置界面显示(); });

    礼包兑换界面 = &root.screen("礼包兑换界面", "礼包兑换");
    礼包兑换界面->label("礼包兑换界面_说明", "输入礼包码，领取铜钱奖励。每个礼包码每局游戏可兑换一次。");
    礼包兑换输入框 = &礼包兑换界面->input("礼包兑换输入框", ui::Text, "请输入礼包码");
    礼包兑换输入框->setMaxLength(32);
    g.caoZuoTai.登记(
        "礼包兑换_兑换", [this](const 操作& op) { 礼包兑换_兑换逻辑(static_cast<size_t>(op.参数())); },
        [this](const 操作& op) { return 礼包兑换_兑换检查(op); });
    礼包兑换界面->button("礼包兑换_兑换", "兑换", [this] { 礼包兑换_兑换(); });
    礼包兑换界面->button("控制礼包兑换界面显示", "关闭", [this] { 控制礼包兑换界面显示(); });

    音量调整逻辑();
}

void SheZhiManager::控制设置界面显示() { GameUIManager::切换(*设置界面); }
void SheZhiManager::控制礼包兑换界面显示() { GameUIManager::切换(*礼包兑换界面); }

void SheZhiManager::音量调整逻辑() {
    g.services.audio.setMusicVolume(音乐音量进度条->value());
    g.services.audio.setEffectVolume(音效音量进度条->value());
}

void SheZhiManager::我要SL() {
    g.tiShiManager.打开提示("您确定要通过SL返回主界面吗？您将观看5s的过场广告。", [this] { 我要SL逻辑(); });
}

void SheZhiManager::我要SL逻辑() {
    // Nothing is saved or deleted: the game stays in memory until a new life or a load replaces it.
    g.gameUIManager.返回开始界面();
    g.gameUIManager.弹出提示("返回完成！");
    g.services.ads.showInterstitial();
}

void SheZhiManager::礼包兑换_兑换() {
    // Exactly as typed: no trimming and no case folding.
    const std::string& 码 = 礼包兑换输入框->text();
    int64_t 序号 = 操作::无数额;
    if (!码.empty()) {
        const auto& codes = g.services.config.giftCodes;
        const auto it = std::find(codes.begin(), codes.end(), 码);
        序号 = it == codes.end() ? -1 : it - codes.begin();
    }
    g.caoZuoTai.提交(操作{"礼包兑换_兑换", {序号}});
}

bool SheZhiManager::礼包兑换_兑换检查(const 操作& op) {
    auto& ui = g.gameUIManager;
    const int64_t 序号 = op.参数();
    if (序号 == 操作::无数额) return ui.弹出提示("请输入礼包码！"), false;
    // Only as many codes as the player record has marks for.
    const auto 码数 =
        static_cast<int64_t>(std::min(g.services.config.giftCodes.size(), std::size(礼包码可用)));
    if (序号 < 0 || 序号 >= 码数) return ui.弹出提示("礼包码错误！"), false;
    if (!(g.playerData.*礼包码可用[序号])()) return ui.弹出提示("礼包码已激活过了！"), false;
    return true;
}

void SheZhiManager::礼包兑换_兑换逻辑(size_t 码序号) {
    auto& p = g.playerData;
    (p.*礼包码设置[码序号])(false);
    p.增加玩家铜钱(1888);
    g.gameUIManager.弹出提示("兑换完成！铜钱+1888");
}

void SheZhiManager::礼包兑换推送逻辑() {
    if (g.timeData.获取年() == 1662 && g.timeData.获取月() == 2) 控制礼包兑换界面显示();
}
