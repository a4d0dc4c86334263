#pragma once
// The confirm prompt: a text, a cancel and a confirm button. Confirm closes the prompt and then runs
// the action; cancel closes it (and runs its own action where one was given).

#include <string_view>

#include "ui/Node.h"

class Game;

class TiShiManager {
  public:
    explicit TiShiManager(Game& g) : g(g) {}

    ui::Node* 提示界面预制体 = nullptr;

    void 构建模板(ui::Node& canvas);
    void 打开提示(std::string_view txt, ui::Action action);
    // The same, with what cancel does besides closing the prompt.
    void 打开提示(std::string_view txt, ui::Action action, ui::Action 取消动作);

  private:
    Game& g;
};
