#pragma once
// The places list, a place's details, and moving the player: at once with quick travel, or by a paid
// journey of eight seconds of real time.

#include <cstdint>

#include "platform/Scheduler.h"
#include "ui/Node.h"

class Game;

class DiFangManager {
  public:
    explicit DiFangManager(Game& g) : g(g) {}
    ~DiFangManager();
    DiFangManager(const DiFangManager&) = delete;
    DiFangManager& operator=(const DiFangManager&) = delete;

    ui::Node* 地方界面 = nullptr;
    ui::Node* 地方列表父物体 = nullptr;
    ui::Node* 地方信息条预制体 = nullptr;
    ui::Node* 地方详情界面 = nullptr;
    ui::Node* 地方详情内容显示 = nullptr;
    ui::Node* 前往方式界面 = nullptr;
    ui::Node* 赶路界面 = nullptr;
    ui::Node* 赶路界面内容显示 = nullptr;
    int32_t 预操作地方号 = 0;
    int32_t 开始赶路时间 = 0;

    void 构建界面(ui::Node& root);

    void 控制地方界面显示();
    void 生成地方列表();
    void 销毁地方列表();
    void 控制地方详情界面显示();
    void 控制前往方式界面显示();
    // Presses build the operations; the …逻辑 apply them with what the press read.
    void 前往方式_快速到达();
    void 前往方式_快速到达逻辑(int32_t 地方号);
    void 获取快速到达权限逻辑();
    void 快速到达权限奖励逻辑();
    void 前往方式_普通前往();
    void 前往方式_普通前往逻辑();
    void 开始赶路();
    // A tick of the journey's timer; the last one submits 赶路_到达 {the place}.
    void 赶路时间计算逻辑();
    void 赶路到达逻辑(int32_t 地方号);
    void 刷新开始赶路界面UI显示();
    void 刷新地方详情界面UI显示();

    bool 正在赶路() const { return 赶路计时 != 0; }
    // Ends a journey without arriving (its game is being replaced); nothing is refunded.
    void 取消赶路();

  private:
    void 关闭出行界面();
    Game& g;
    platform::TimerId 赶路计时 = 0;
};
