#pragma once
// The employment screen: the job list while the player has no job, the job's details with working and
// resigning while employed, and the automatic-work switch. Its monthly rules run the cool-downs down,
// count the years of service, settle the yearly task, start the court's double-pay periods, work
// automatically, promote and dismiss.

#include <cstdint>

#include "ui/Node.h"

class Game;

class JiuYeManager {
  public:
    explicit JiuYeManager(Game& g) : g(g) {}

    ui::Node* 就业界面 = nullptr;
    ui::Node* 无工作界面 = nullptr;
    ui::Node* 有工作界面 = nullptr;
    ui::Node* 就业列表父物体 = nullptr;
    ui::Node* 就业信息条预制体 = nullptr;
    ui::Node* 就业详情内容显示 = nullptr;
    int32_t 预操作就业号 = 0;

    void 构建界面(ui::Node& root);

    void 控制就业界面显示();
    void 生成就业列表();
    void 销毁就业列表();
    void 刷新就业详情界面UI显示();

    void 就业工作_应聘();
    void 就业工作_应聘逻辑(int32_t 序号);
    void 就业详情_工作();
    bool 就业详情_工作检查() const;
    void 就业详情_工作逻辑();
    void 就业详情_辞职();
    void 就业详情_辞职逻辑();
    void 开启关闭自动工作();
    void 开启关闭自动工作逻辑();
    // What a video watched to the end grants: the permission, switched on.
    void 获取自动工作权限逻辑();

    // Run inside working, by hand or automatically.
    void 工作事故检测逻辑();
    void 就业工作薪资发放逻辑();

    // Turn rules, in turn order.
    void 就业冷却期降低逻辑();
    void 就业工龄增长逻辑();
    void 就业工作进度重置逻辑();
    void 就业工作特殊事件逻辑();
    void 自动工作检测逻辑();
    void 就业工作升级判断逻辑();
    void 就业工作辞退判断逻辑();

  private:
    // One month's work after the checks: progress (capped at 100) and experience grow, then the mine
    // may collapse and the wage is paid.
    void 完成工作(int32_t 进度, int32_t 经验);
    // Resigning and dismissal alike: the job is barred for ten years and everything earned in it is gone.
    void 离职();

    Game& g;
};
