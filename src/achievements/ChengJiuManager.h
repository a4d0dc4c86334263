#pragma once
// Achievements: the screen that lists them all, and the ears that hear the moments of a life and
// unlock each achievement once, for the device's player, whatever the life or slot. Nothing here
// gives anything or changes a rule: an achievement is a line on a screen.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "achievements/ChengJiuData.h"
#include "achievements/ChengJiuTable.h"
#include "core/GameEvents.h"
#include "ui/Node.h"

class Game;

class ChengJiuManager {
  public:
    ChengJiuManager(Game& g, ChengJiuData& d) : g(g), d(d) {}

    ui::Node* 成就界面 = nullptr;
    ui::Node* 成就界面_统计显示 = nullptr;
    ui::Node* 成就列表父物体 = nullptr;
    ui::Node* 成就信息条预制体 = nullptr;
    // The notice of an achievement or a treasure: a pop-up of its own kind, so it never stands in for
    // the notice a rule or an action gives at the same moment.
    ui::Node* 成就提示预制体 = nullptr;

    void 构建界面(ui::Node& root);
    void 构建模板(ui::Node& 画布);
    // At start-up: reads the device's profile and starts listening to the game.
    void 启动();
    void 控制成就界面显示();
    void 生成成就列表();
    void 销毁成就列表();
    bool 已达成(成就编号 id) const { return d.查找(static_cast<int32_t>(id)) != nullptr; }
    // Notices and log lines wait for the next frame, so a rule's own messages come first and nothing
    // is added to what the rule itself reports.
    void 稍后提示(std::string 提示, std::string 日志);
    void 每帧逻辑();

    // An imported profile joins this device's (each achievement keeps the earlier of its two dates) and
    // is written; false when it could not be.
    bool 合并档案(const ChengJiuData& 来);

  private:
    void 读入档案();
    void 写出档案();
    void 事件判定(const 游戏事件& e);
    void 月末判定();
    void 解锁(成就编号 id);
    void 解锁达到(int32_t 值, std::initializer_list<std::pair<int32_t, 成就编号>> 档次);
    void 子女判定();
    void 地方判定(uint32_t& 地方, int32_t 序号, 成就编号 全部);

    Game& g;
    ChengJiuData& d;
    bool 待写出 = false;
    // The profile on the device is a later game's and could not be kept aside: it is left as it is.
    bool 不写档案 = false;
    std::vector<std::pair<std::string, std::string>> 待提示;
};
