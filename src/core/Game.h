#pragma once
// One game: exactly one of every data holder and every manager, built in a fixed order and wired to
// each other and to the platform services. Nothing here is global, so a test builds a fresh game in a
// line and two games never share state.

#include "achievements/ChengJiuData.h"
#include "achievements/ZhenBaoData.h"
#include "chronicle/JiaShiData.h"
#include "core/CaoZuoTai.h"
#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "core/TimeData.h"
#include "economy/FangChanData.h"
#include "economy/JiuYeData.h"
#include "economy/NongYeData.h"
#include "economy/ShangYeData.h"
#include "family/JiaZuData.h"
#include "fastforward/ZhangBenData.h"
#include "honours/RongYuData.h"
#include "life/YiGuanData.h"
#include "office/GuanZhiData.h"
#include "office/GuoJiaData.h"
#include "places/DiFangData.h"
#include "replay/HuiFangData.h"
#include "platform/Services.h"
#include "town/GuanFuData.h"
#include "town/LiangPuData.h"
#include "town/QianZhuangData.h"
#include "ui/Tree.h"

#include <memory>

// The managers are built in Game.cpp: a file that uses one includes its header, so an edit of one
// domain's manager rebuilds that domain and what uses it, not every file that reaches the game.
class AccountLoginManager;
class ChengJiuManager;
class CunDangManager;
class DiFangManager;
class FangChanManager;
class GameUIManager;
class GuanZhiManager;
class GuoJiaManager;
class HuiFangManager;
class JiaZuManager;
class JiuYeManager;
class KuaiJinManager;
class MinganciManager;
class NianPuManager;
class NongYeManager;
class PlayerManager;
class RewardManager;
class RongYuManager;
class ShangYeManager;
class SheZhiManager;
class SuiJiShiJianManager;
class TiShiManager;
class TiXingManager;
class TimeManager;
class XingDongManager;
class XueYeManager;
class ZhenBaoManager;
class ZuPuManager;

class Game {
  public:
    explicit Game(platform::Services services);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    ui::Tree& ui() { return tree; }
    // Called once per displayed frame by whoever drives the game (the page, a test, a benchmark).
    void 每帧更新();

    platform::Services services;
    ui::Tree tree;
    // Moments of a life, reported by the rules for the additions around them (see GameEvents.h).
    GameEvents events;
    // The one door every operation of the player (and every later answer of the platform) goes in by.
    操作台 caoZuoTai;

    // Data holders.
    TimeData timeData;
    PlayerData playerData;
    NongYeData nongYeData;
    QianZhuangData qianZhuangData;
    GuanFuData guanFuData;
    GuanZhiData guanZhiData;
    GuoJiaData guoJiaData;
    DiFangData diFangData;
    JiuYeData jiuYeData;
    RongYuData rongYuData;
    LiangPuData liangPuData;
    ShangYeData shangYeData;
    JiaZuData jiaZuData;
    YiGuanData yiGuanData;
    FangChanData fangChanData;
    ChengJiuData chengJiuData;
    ZhenBaoData zhenBaoData;
    // The account book, told of every change of copper, silver and grain.
    ZhangBenData zhangBenData;
    // The chronicle's people, monthly samples and marks, kept in a file beside each slot.
    JiaShiData jiaShiData;
    // The current life's replay: its start and every operation since, kept in a file beside each slot.
    HuiFangData huiFangData;

  private:
    // Every manager, in the order they are built (Game.cpp).
    struct 管理器组;
    std::unique_ptr<管理器组> 管理器_;

  public:
    // Managers.
    MinganciManager& minganciManager;
    RewardManager& rewardManager;
    TiShiManager& tiShiManager;
    GameUIManager& gameUIManager;
    PlayerManager& playerManager;
    TimeManager& timeManager;
    DiFangManager& diFangManager;
    RongYuManager& rongYuManager;
    XueYeManager& xueYeManager;
    NongYeManager& nongYeManager;
    JiaZuManager& jiaZuManager;
    XingDongManager& xingDongManager;
    GuanZhiManager& guanZhiManager;
    GuoJiaManager& guoJiaManager;
    SuiJiShiJianManager& suiJiShiJianManager;
    FangChanManager& fangChanManager;
    ShangYeManager& shangYeManager;
    JiuYeManager& jiuYeManager;
    CunDangManager& cunDangManager;
    SheZhiManager& sheZhiManager;
    ChengJiuManager& chengJiuManager;
    ZhenBaoManager& zhenBaoManager;
    AccountLoginManager& accountLoginManager;
    TiXingManager& tiXingManager;
    KuaiJinManager& kuaiJinManager;
    ZuPuManager& zuPuManager;
    NianPuManager& nianPuManager;
    HuiFangManager& huiFangManager;
};
