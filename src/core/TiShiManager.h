#pragma once
// The confirm prompt: a text, a cancel and a confirm button. Confirm closes the prompt and then runs
// the action; cancel closes it (and runs its own action where one was given).

#include <string_view>

#include "core/CaoZuoTai.h"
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
    // Asks before an operation: its check runs now (a refusal shows its notice and no prompt), and
    // confirming submits the very operation built at the press.
    void 询问(std::string_view txt, 操作 op);
    // The same, where cancelling is an operation of its own (it changes the game too).
    void 询问(std::string_view txt, 操作 op, 操作 取消op);

  private:
    Game& g;
};
