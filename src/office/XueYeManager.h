#pragma once
// Studies: the yearly study points spent on the four skills, by hand for a little copper or, once
// unlocked, automatically every month.

#include <cstdint>
#include <string_view>

#include "ui/Node.h"

class Game;

class XueYeManager {
  public:
    explicit XueYeManager(Game& g) : g(g) {}

    ui::Node* 学业界面 = nullptr;
    ui::Node* 学业内容显示 = nullptr;
    ui::Node* 自动学习选择框 = nullptr;
    ui::Node* 手动学习选择框 = nullptr;

    void 构建界面(ui::Node& root);

    void 控制学业界面显示();
    void 刷新学业界面UI显示();
    void 开启关闭自动学习();
    // The switch itself, for a player who holds the right.
    void 开启关闭自动学习逻辑();
    // The reward, once the video is watched to its end.
    void 获取自动学习权限逻辑();
    void 调整自动学习科目逻辑(int32_t 科目);
    void 学堂界面_手动学习();
    void 学堂界面_手动学习逻辑(int32_t 科目);
    static std::string_view 返回学业科目名称(int32_t 科目序号);
    static std::string_view 返回自动学习状态名称(bool 状态);

    // Turn rules, in this order.
    void 学业点每年恢复逻辑();
    void 自动学习判断逻辑();

  private:
    // One point of the subject's skill (1 to 4), or of a subject drawn at random for 0.
    void 学习(int32_t 科目序号, int32_t 点数);
    Game& g;
};
