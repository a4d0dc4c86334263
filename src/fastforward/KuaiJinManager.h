#pragma once
// Fast-forward: passes 3, 6 or 12 months, or months until something needs the player, each one a
// real finished turn, paced by the scheduler so the page shows every month. It stops after the month
// in which the game opened anything that asks the player, the player touched the page, or one of the
// stop rules he set (kept per slot) says so; the state rules are also checked before each month. A
// state rule that already holds as the run starts is one the player knows of: it stays quiet until
// its condition has cleared and arises again, so a poor household can still pass its months. Each
// stop says why and which setting made it. Afterwards, when the run was long enough to tell
// something, and each first month for the year past, the account book is shown as a report.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fastforward/KuaiJinSheZhi.h"
#include "fastforward/ZhangBenData.h"
#include "platform/Scheduler.h"
#include "ui/Node.h"

class Game;

class KuaiJinManager {
  public:
    explicit KuaiJinManager(Game& g);

    // How long each month stays on screen.
    static constexpr int64_t 每月毫秒 = 100;
    // "Until something needs me" still ends somewhere.
    static constexpr int32_t 最多月数 = 1200;
    static constexpr std::string_view 停止前缀 = "快进停止：";
    // A shorter run shows only its notice; a run that crossed into a new year shows the report too.
    static constexpr int32_t 报告最少月数 = 3;
    static constexpr std::string_view 运行中文字 = "快进中……轻触任意处停止";
    // The switches on the settings sheet, one row each (the yearly report is a row of its own).
    static constexpr size_t 规则开关数 = 12;

    KuaiJinSheZhi 设置文件;

    ui::Node* 快进设置界面 = nullptr;
    ui::Node* 快进报告界面 = nullptr;

    void 构建界面(ui::Node& root);

    // 月数 0: until something needs the player.
    void 开始快进(int32_t 月数);
    // Ends a run; a reason is told as "快进停止：…". The report follows when a month has passed.
    void 停止快进(std::string_view 原因 = {});
    // Any press of a button or tap on the page stops a run after the month under way.
    void 玩家操作();
    bool 快进中() const { return 运行中_; }
    // A month is drawn before the next one runs: a late frame shows each month rather than skipping.
    void 每帧逻辑() { 待画_ = false; }
    int32_t 已过月数() const { return 已过_; }

    // Why the player is needed now, or empty: something open that asks him, then the rules.
    std::string 待办界面原因() const;
    // The first state rule that holds and was not known as the run started, with its setting named;
    // a known rule whose condition has cleared is forgotten, so it speaks when it arises again.
    std::string 状态原因();
    // The state rules that are on and hold now, a bit each.
    uint32_t 成立状态() const;
    bool 可参加科举() const;

    void 控制快进设置界面显示();
    void 刷新快进设置界面UI显示();
    void 快进设置界面_保存();

    enum class 报告 { 快进, 上年, 本年 };
    void 控制快进报告界面显示();
    void 显示快进报告(报告 本);
    static std::string 报告总计(const 账簿& b);
    static std::string 报告内容(const 账簿& b);

  private:
    void 快进一月();
    std::string 月后原因();
    void 显示运行中(bool 运行);

    Game& g;
    bool 运行中_ = false;
    platform::TimerId 计时器_ = 0;
    int32_t 目标_ = 0;
    int32_t 已过_ = 0;
    // What happened in the month under way, as the rules reported it.
    bool 月中诞生_ = false, 月中成婚_ = false, 月中逝世_ = false, 月中断粮_ = false;
    bool 月前可科举_ = false;
    bool 跨年_ = false;
    uint32_t 已知_ = 0;
    bool 待画_ = false;
    报告 当前报告_ = 报告::快进;

    // One dropdown per stop rule, in the order of the table in the .cpp file.
    std::array<ui::Node*, 规则开关数> 选择框_{};
    ui::Node* 健康心情下限输入框_ = nullptr;
    ui::Node* 铜钱下限输入框_ = nullptr;
    ui::Node* 年度报告选择框_ = nullptr;
    ui::Node* 运行中显示_ = nullptr;
    ui::Node* 报告标题显示_ = nullptr;
    ui::Node* 报告总计显示_ = nullptr;
    ui::Node* 报告内容显示_ = nullptr;
    // Where each of the report's three labels has its next text written before it takes the label's
    // place (then holding the text replaced): their room is kept from year to year.
    std::array<std::string, 3> 稿_;
};
