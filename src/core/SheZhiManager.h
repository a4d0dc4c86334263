#pragma once
// Settings: the music and effect volumes, gift codes, the join-group screen, the doors to the
// achievements and treasures screens, and abandoning the running game for the start screen.

#include <cstdint>

#include "core/CaoZuoTai.h"
#include "ui/Node.h"

class Game;

class SheZhiManager {
  public:
    explicit SheZhiManager(Game& g) : g(g) {}

    ui::Node* 设置界面 = nullptr;
    ui::Node* 礼包兑换界面 = nullptr;
    ui::Node* 音乐音量进度条 = nullptr;
    ui::Node* 音效音量进度条 = nullptr;
    ui::Node* 礼包兑换输入框 = nullptr;

    void 构建界面(ui::Node& root);

    void 控制设置界面显示();
    void 控制礼包兑换界面显示();
    void 音量调整逻辑();
    void 我要SL();
    void 我要SL逻辑();
    // Submits 礼包兑换_兑换 with the place of the typed code among the game's codes (无数额 for an
    // empty field, -1 for no code): the code itself never goes into a recording.
    void 礼包兑换_兑换();
    bool 礼包兑换_兑换检查(const 操作& op);
    void 礼包兑换_兑换逻辑(size_t 码序号);
    // Turn rule: the gift-code dialog comes up by itself once, after the first turn of a new life.
    void 礼包兑换推送逻辑();

  private:
    Game& g;
};
