#pragma once
// Family treasures: the screen that shows them, and the ears that hear the family's great moments
// and keep a treasure for each, once per family. Display only: a treasure is worth nothing in play.

#include "achievements/ZhenBaoData.h"
#include "core/GameEvents.h"
#include "ui/Node.h"

class Game;

class ZhenBaoManager {
  public:
    ZhenBaoManager(Game& g, ZhenBaoData& d) : g(g), d(d) {}

    ui::Node* 珍宝界面 = nullptr;
    ui::Node* 珍宝界面_空列表提示 = nullptr;
    ui::Node* 珍宝列表父物体 = nullptr;
    ui::Node* 珍宝信息条预制体 = nullptr;

    void 构建界面(ui::Node& root);
    // At start-up: starts listening to the game.
    void 启动();
    void 控制珍宝界面显示();
    void 生成珍宝列表();
    void 销毁珍宝列表();

  private:
    void 事件判定(const 游戏事件& e);
    void 获得(珍宝编号 id);

    Game& g;
    ZhenBaoData& d;
};
