#include "core/Game.h"

#include "achievements/ChengJiuManager.h"
#include "achievements/ZhenBaoManager.h"
#include "chronicle/NianPuManager.h"
#include "chronicle/ZuPuManager.h"
#include "core/DataHolders.h"
#include "core/GameUIManager.h"
#include "core/MinganciManager.h"
#include "core/PlayerManager.h"
#include "core/RewardManager.h"
#include "core/SheZhiManager.h"
#include "core/TiShiManager.h"
#include "core/TiXingManager.h"
#include "core/TimeManager.h"
#include "economy/FangChanManager.h"
#include "economy/JiuYeManager.h"
#include "economy/NongYeManager.h"
#include "economy/ShangYeManager.h"
#include "family/JiaZuManager.h"
#include "fastforward/KuaiJinManager.h"
#include "honours/RongYuManager.h"
#include "office/GuanZhiManager.h"
#include "office/GuoJiaManager.h"
#include "office/SuiJiShiJianManager.h"
#include "office/XueYeManager.h"
#include "persistence/CunDangManager.h"
#include "places/DiFangManager.h"
#include "platform/AccountLoginManager.h"
#include "replay/HuiFangManager.h"
#include "town/XingDongManager.h"

// Every manager, built in this order: a manager's constructor may use the services, the events and
// the data holders, never another manager.
struct Game::管理器组 {
    explicit 管理器组(Game& g)
        : minganciManager(),
          rewardManager(g),
          tiShiManager(g),
          gameUIManager(g),
          playerManager(g),
          timeManager(g),
          diFangManager(g),
          rongYuManager(g),
          xueYeManager(g),
          nongYeManager(g),
          jiaZuManager(g),
          xingDongManager(g),
          guanZhiManager(g),
          guoJiaManager(g),
          suiJiShiJianManager(g),
          fangChanManager(g),
          shangYeManager(g),
          jiuYeManager(g),
          cunDangManager(g),
          sheZhiManager(g),
          chengJiuManager(g, g.chengJiuData),
          zhenBaoManager(g, g.zhenBaoData),
          accountLoginManager(g),
          tiXingManager(g),
          kuaiJinManager(g),
          zuPuManager(g),
          nianPuManager(g),
          huiFangManager(g) {
    }
    MinganciManager minganciManager;
    RewardManager rewardManager;
    TiShiManager tiShiManager;
    GameUIManager gameUIManager;
    PlayerManager playerManager;
    TimeManager timeManager;
    DiFangManager diFangManager;
    RongYuManager rongYuManager;
    XueYeManager xueYeManager;
    NongYeManager nongYeManager;
    JiaZuManager jiaZuManager;
    XingDongManager xingDongManager;
    GuanZhiManager guanZhiManager;
    GuoJiaManager guoJiaManager;
    SuiJiShiJianManager suiJiShiJianManager;
    FangChanManager fangChanManager;
    ShangYeManager shangYeManager;
    JiuYeManager jiuYeManager;
    CunDangManager cunDangManager;
    SheZhiManager sheZhiManager;
    ChengJiuManager chengJiuManager;
    ZhenBaoManager zhenBaoManager;
    AccountLoginManager accountLoginManager;
    TiXingManager tiXingManager;
    KuaiJinManager kuaiJinManager;
    ZuPuManager zuPuManager;
    NianPuManager nianPuManager;
    HuiFangManager huiFangManager;
};


Game::Game(platform::Services s)
    : services(s),
      tree(s.scheduler),
      timeData(),
      playerData(*this),
      nongYeData(*this),
      qianZhuangData(),
      guanFuData(),
      guanZhiData(*this),
      guoJiaData(*this),
      diFangData(*this),
      jiuYeData(),
      rongYuData(*this),
      liangPuData(),
      shangYeData(*this),
      jiaZuData(*this),
      yiGuanData(*this),
      fangChanData(*this),
      chengJiuData(),
      zhenBaoData(),
      zhangBenData(*this),
      jiaShiData(),
      huiFangData(*this),
      管理器_(std::make_unique<管理器组>(*this)),
      minganciManager(管理器_->minganciManager),
      rewardManager(管理器_->rewardManager),
      tiShiManager(管理器_->tiShiManager),
      gameUIManager(管理器_->gameUIManager),
      playerManager(管理器_->playerManager),
      timeManager(管理器_->timeManager),
      diFangManager(管理器_->diFangManager),
      rongYuManager(管理器_->rongYuManager),
      xueYeManager(管理器_->xueYeManager),
      nongYeManager(管理器_->nongYeManager),
      jiaZuManager(管理器_->jiaZuManager),
      xingDongManager(管理器_->xingDongManager),
      guanZhiManager(管理器_->guanZhiManager),
      guoJiaManager(管理器_->guoJiaManager),
      suiJiShiJianManager(管理器_->suiJiShiJianManager),
      fangChanManager(管理器_->fangChanManager),
      shangYeManager(管理器_->shangYeManager),
      jiuYeManager(管理器_->jiuYeManager),
      cunDangManager(管理器_->cunDangManager),
      sheZhiManager(管理器_->sheZhiManager),
      chengJiuManager(管理器_->chengJiuManager),
      zhenBaoManager(管理器_->zhenBaoManager),
      accountLoginManager(管理器_->accountLoginManager),
      tiXingManager(管理器_->tiXingManager),
      kuaiJinManager(管理器_->kuaiJinManager),
      zuPuManager(管理器_->zuPuManager),
      nianPuManager(管理器_->nianPuManager),
      huiFangManager(管理器_->huiFangManager) {
    // Screens are built in drawing order: the top-level screens first, then each domain's sheets over
    // them, and last the system canvas that pop-ups and prompts appear on.
    ui::Node& root = tree.root();
    gameUIManager.构建界面(root);
    playerManager.构建界面(*gameUIManager.游戏主界面);
    playerManager.构建角色界面(root);
    rongYuManager.构建界面(root);
    xueYeManager.构建界面(root);
    diFangManager.构建界面(root);
    jiaZuManager.构建界面(root);
    xingDongManager.构建界面(root);
    guanZhiManager.构建界面(root);
    guoJiaManager.构建界面(root);
    nongYeManager.构建界面(root);
    fangChanManager.构建界面(root);
    shangYeManager.构建界面(root);
    jiuYeManager.构建界面(root);
    kuaiJinManager.构建界面(root);
    // Under the slots' screens: 从此处继续 opens the import sheet over the viewer.
    huiFangManager.构建界面(root);
    cunDangManager.构建界面(root);
    huiFangManager.构建入口();
    sheZhiManager.构建界面(root);
    chengJiuManager.构建界面(root);
    zhenBaoManager.构建界面(root);
    gameUIManager.构建加群界面(root);
    playerManager.构建广告推送界面(root);
    playerManager.构建逝世界面(root);
    cunDangManager.构建删档说明(*playerManager.逝世界面);
    playerManager.构建继承界面(root);
    // The family tree opens from the death screen too, so it is drawn over it.
    zuPuManager.构建界面(root);
    nianPuManager.构建界面(root);
    // Over every screen: until the account check passes nothing under it may be played.
    accountLoginManager.构建界面(root);
    gameUIManager.构建系统画布(root);
    tiShiManager.构建模板(*gameUIManager.系统画布);
    cunDangManager.构建接管界面(*gameUIManager.系统画布);
    suiJiShiJianManager.构建模板(*gameUIManager.系统画布);
    chengJiuManager.构建模板(*gameUIManager.系统画布);

    // The office hears of a dismissal from the rule that made it, whichever rule that was.
    events.订阅([this](const 游戏事件& e) {
        if (e.类型 == 事件类型::罢免官职) guanZhiManager.罢免通知(e.值);
    });

    // Every file that goes beside each slot (the chronicle, the treasures, the account book, the
    // fast-forward settings, the replay), in the order of their rows in 数据持有者::登记表.
    数据持有者::登记附属文件(*this, cunDangManager);
    // The chronicle hears the family's moments, the tree first so the chart's marks can name the
    // people they concern.
    events.订阅([this](const 游戏事件& e) { zuPuManager.处理事件(e); });
    events.订阅([this](const 游戏事件& e) { nianPuManager.处理事件(e); });

    // Built-in data the game needs before any game is started or loaded.
    guanZhiManager.游戏初始化题库();
    zhangBenData.接通();
    // The life's replay hears every operation and every month's end.
    huiFangData.接通();

    gameUIManager.启动();
    // After the system canvas, so a damaged profile can say so.
    chengJiuManager.启动();
    zhenBaoManager.启动();
    services.ads.showBanner();
    accountLoginManager.启动();
}

void Game::每帧更新() {
    gameUIManager.每帧逻辑();
    chengJiuManager.每帧逻辑();
    kuaiJinManager.每帧逻辑();
    cunDangManager.每帧逻辑();
}

Game::~Game() = default;

KuaiJinSheZhi& 数据持有者::快进设置文件(Game& g) { return g.kuaiJinManager.设置文件; }
