#pragma once
// The country and the court: every place's population moves each month, the national tax level is
// redrawn each June, and from post 16 ("正二品") on the emperor sends affairs every January;
// handling them raises his trust, a backlog lowers it, high trust brings gifts and low trust ends the
// career. The court screen is reached from the main screen.

#include "ui/Node.h"

class Game;

class GuoJiaManager {
  public:
    explicit GuoJiaManager(Game& g) : g(g) {}

    ui::Node* 朝廷界面 = nullptr;
    ui::Node* 朝廷界面_内容显示 = nullptr;

    void 构建界面(ui::Node& root);

    void 控制朝廷界面显示();
    void 刷新朝廷界面UI显示();
    void 国家界面_帮助();
    void 国家界面_处理事务();

    // --- turn rules ("month 1" is the month after the advance) -----------------------------------
    void 国家人口增长逻辑();
    void 国家数值事件判断逻辑();
    void 国家待处理事务积压判断逻辑();
    void 国家待处理事务发放逻辑();
    void 国家赋税变更判断逻辑();

    // The court system is open from this post on.
    static constexpr int32_t 朝廷官职序号 = 16;

  private:
    bool 在朝() const;
    // The emperor's dismissal: the same end of a career as the county's dismissal check, in the
    // court's own words.
    void 罢免逻辑();

    Game& g;
};
