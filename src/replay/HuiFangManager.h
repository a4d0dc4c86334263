#pragma once
// Sharing and watching a life. 分享人生 offers a slot's replay as a small file of its own; 观看人生
// picks such a file and plays it on a game of its own (the player's game and saves stay untouched),
// month by month at fast-forward's pace, with pause and a month slider; 从此处继续 puts the watched
// life, as it stands at the month shown, into a slot of the player's and plays on from there.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Scheduler.h"
#include "replay/HuiFangQi.h"
#include "ui/Node.h"

class Game;

class HuiFangManager {
  public:
    explicit HuiFangManager(Game& g);
    ~HuiFangManager();
    HuiFangManager(const HuiFangManager&) = delete;
    HuiFangManager& operator=(const HuiFangManager&) = delete;

    // What a shared life's file is called after: the save exports' name with this instead of ".zip".
    static constexpr std::string_view 扩展名 = ".jnreplay";

    ui::Node* 观看界面 = nullptr;
    ui::Node* 观看界面_月份显示 = nullptr;
    ui::Node* 观看界面_进度显示 = nullptr;
    ui::Node* 观看界面_分歧说明 = nullptr;
    ui::Node* 观看界面_信息区 = nullptr;
    ui::Node* 观看界面_家族区 = nullptr;
    ui::Node* 观看_月份滑块 = nullptr;
    ui::Node* 观看家族列表父物体 = nullptr;
    ui::Node* 观看家族条预制体 = nullptr;
    ui::Node* 观看界面_空家族提示 = nullptr;

    // The viewer's sheet; built before the slots' screens, so the import sheet that 从此处继续 opens
    // is drawn over it.
    void 构建界面(ui::Node& root);
    // 分享人生_N on each row of the load screen, and 观看人生 on the start screen; after both are built.
    void 构建入口();

    void 分享人生(int32_t 序号);
    void 观看人生();
    // The file the player picked: refused with a notice (and nothing changed) unless it is a replay
    // this game can play.
    void 打开回放文件(std::string_view bytes);
    void 观看_播放();
    void 观看_暂停();
    // The slider moved to `位置` (0–1 over the months).
    void 观看_前往(double 位置);
    void 观看_末月();
    void 从此处继续();
    void 关闭观看界面();

    bool 播放中() const { return 计时器_ != 0; }

    // For tests, the browser's among them: the life in play and each slot's kept replay, played again
    // on a game of their own, must give back this game's slot file and each slot's. Empty when they
    // do, else what differs, one clause per life.
    std::string 核对回放();
    // The life being watched, or null when none is open.
    回放器* 当前回放() { return 回放器_.get(); }

  private:
    void 播放一月();
    void 停止播放();
    void 前往(int32_t 月);
    void 刷新观看界面();
    void 刷新家族列表(const Game& 回放);

    Game& g;
    std::unique_ptr<回放器> 回放器_;
    platform::TimerId 计时器_ = 0;
};
