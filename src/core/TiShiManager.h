#pragma once
// The confirm prompt: a text, a cancel and a confirm button. Confirm closes the prompt and then runs
// the action; cancel only closes it.

#include <string_view>

#include "ui/Node.h"

class Game;

class TiShiManager {
  public:
    explicit TiShiManager(Game& g) : g(g) {}

    ui::Node* 提示界面预制体 = nullptr;

    void 构建模板(ui::Node& canvas);
    void 打开提示(std::string_view txt, ui::Action action);

  private:
    Game& g;
};
