#pragma once
// The main screen's header, the two log rules that open every turn, and the new-game reset of all
// holders.

#include <string>

#include "ui/Node.h"

class Game;

class PlayerManager {
  public:
    explicit PlayerManager(Game& g) : g(g) {}

    ui::Node* 游戏界面_姓名显示 = nullptr;
    ui::Node* 游戏界面_年龄显示 = nullptr;
    ui::Node* 游戏界面_健康显示 = nullptr;
    ui::Node* 游戏界面_心情显示 = nullptr;
    ui::Node* 游戏界面_官职显示 = nullptr;
    ui::Node* 游戏界面_爵位显示 = nullptr;
    ui::Node* 游戏界面_荣誉显示 = nullptr;
    ui::Node* 游戏界面_铜钱显示 = nullptr;
    ui::Node* 游戏界面_白银显示 = nullptr;
    ui::Node* 游戏界面_身份显示 = nullptr;
    ui::Node* 游戏界面_家族存世显示 = nullptr;
    ui::Node* 游戏界面_日期显示 = nullptr;
    ui::Node* 游戏界面_我的位置显示 = nullptr;

    void 构建界面(ui::Node& 主界面);

    // Every frame while the main screen is shown: rewrites the header from the current values. A label
    // whose text is unchanged is left alone, so an idle frame touches nothing.
    void 刷新游戏界面UI显示();

    // Turn rules.
    void 游戏日志清空逻辑();
    void 游戏日志报时逻辑();

    // New game: every holder back to its initial data, in the order their dependencies need.
    void 初始化全部数据();

  private:
    Game& g;
    std::string 缓冲;  // reused by the header so a frame allocates nothing
};
