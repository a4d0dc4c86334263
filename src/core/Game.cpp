#include "core/Game.h"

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
      minganciManager(),
      rewardManager(*this),
      tiShiManager(*this),
      gameUIManager(*this),
      playerManager(*this),
      timeManager(*this),
      diFangManager(*this),
      rongYuManager(*this),
      xueYeManager(*this),
      nongYeManager(*this),
      jiaZuManager(*this),
      xingDongManager(*this),
      guanZhiManager(*this),
      guoJiaManager(*this),
      suiJiShiJianManager(*this),
      fangChanManager(*this),
      shangYeManager(*this),
      jiuYeManager(*this),
      cunDangManager(*this),
      sheZhiManager(*this),
      chengJiuManager(*this, chengJiuData),
      zhenBaoManager(*this, zhenBaoData),
      accountLoginManager(*this),
      tiXingManager(*this),
      kuaiJinManager(*this),
      zuPuManager(*this),
      nianPuManager(*this) {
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
    cunDangManager.构建界面(root);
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

    // The chronicle: its file goes with each slot, and it hears the family's moments, the tree first
    // so the chart's marks can name the people they concern.
    cunDangManager.登记附属(jiaShiData);
    events.订阅([this](const 游戏事件& e) { zuPuManager.处理事件(e); });
    events.订阅([this](const 游戏事件& e) { nianPuManager.处理事件(e); });

    // Built-in data the game needs before any game is started or loaded.
    guanZhiManager.游戏初始化题库();
    cunDangManager.登记附属(zhenBaoData);
    cunDangManager.登记附属(zhangBenData);
    zhangBenData.接通();
    cunDangManager.登记附属(kuaiJinManager.设置文件);
    // The life's replay hears every operation and every month's end, and goes with each slot.
    cunDangManager.登记附属(huiFangData);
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
