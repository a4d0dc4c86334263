#pragma once
// The top-level screens (start, creation, main, about, guide, join group), the game log, and the
// message services every other manager uses: pop-up notices, system prompts and log lines.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/CaoZuoTai.h"
#include "core/Queue.h"
#include "platform/Scheduler.h"
#include "ui/Node.h"

class Game;
class TimeData;

class GameUIManager {
  public:
    explicit GameUIManager(Game& g) : g(g) {}
    ~GameUIManager();
    GameUIManager(const GameUIManager&) = delete;
    GameUIManager& operator=(const GameUIManager&) = delete;

    // Screen nodes, in the order the game declares them.
    ui::Node* 系统画布 = nullptr;
    ui::Node* 开始界面 = nullptr;
    ui::Node* 角色创建界面 = nullptr;
    ui::Node* 游戏主界面 = nullptr;
    ui::Node* 关于游戏界面 = nullptr;
    ui::Node* 攻略界面 = nullptr;
    ui::Node* 攻略界面_内容显示 = nullptr;
    ui::Node* 攻略界面_滑动条 = nullptr;
    ui::Node* 开始界面版本显示 = nullptr;
    ui::Node* 游戏界面版本显示 = nullptr;
    ui::Node* 弹出提示预制体 = nullptr;
    ui::Node* 游戏界面_日志内容显示 = nullptr;
    ui::Node* 游戏界面_日志滑动条 = nullptr;
    ui::Node* 加群界面选择框 = nullptr;
    ui::Node* 系统提示预制体 = nullptr;
    ui::Node* 角色创建_姓氏输入框 = nullptr;
    ui::Node* 角色创建_名称输入框 = nullptr;
    ui::Node* 角色创建_家境选择框 = nullptr;
    ui::Node* 角色创建_出生地选择框 = nullptr;
    ui::Node* 开始界面_登录按钮显示 = nullptr;
    int32_t 统一序号 = 0;
    std::string 主界面日志默认内容 =
        "欢迎您体验《锦年旧梦录》，在游戏过程中如果您有更好的游戏建议或者反馈欢迎您通过邮箱或官方群提供给我们"
        "，祝您游戏愉快！"
        "(当您更新游戏版本后仍使用旧存档进行游戏时，发现任何游戏异常请您重新开档即可解决！)";

    // Other nodes the game needs to reach.
    ui::Node* 加群界面 = nullptr;
    // The main screen's row of function buttons; each manager adds the button that opens its screen.
    ui::Node* 游戏界面_功能区 = nullptr;
    ui::Node* 游戏界面_底栏 = nullptr;
    // Beside finish-turn: the fast-forward's buttons.
    ui::Node* 游戏界面_快进区 = nullptr;
    // The main screen's header block, filled by the player manager.
    ui::Node* 游戏界面_信息区 = nullptr;
    // Under the header: what needs the player now, filled by the reminder manager.
    ui::Node* 提醒区 = nullptr;

    // Pop-up notices on screen at once; later ones wait their turn, newest last.
    static constexpr size_t 同时显示提示数 = 3;
    static constexpr int64_t 提示显示毫秒 = 2000;
    // A second press of 完成回合 this soon after the last one is the same tap bouncing.
    static constexpr int64_t 完成回合防抖毫秒 = 300;

    void 构建界面(ui::Node& root);
    void 构建系统画布(ui::Node& root);
    // Start-up: version labels, start screen shown.
    void 启动();
    // Once per frame: the header follows the player's values while the main screen is up.
    void 每帧逻辑();

    // --- message services --------------------------------------------------------------------
    void 弹出提示(std::string_view txt);
    void 系统提示(std::string_view txt);
    void 系统提示(std::string_view title, std::string_view txt);
    void 新增日志(std::string_view txt);
    // The month's line: the date, written straight into the log.
    void 新增日期日志(const TimeData& 日期);
    void 重置日志内容();
    // Back to the start screen from a running game: every sheet of that game closes with it.
    void 返回开始界面();
    // A name field as it will be kept: the invisible direction marks are taken out of the field
    // itself, so the field shows what is used and whoever reads it next reads the same.
    static const std::string& 整理名字输入(ui::Node& 输入框);
    // The page handed a picture of the tree or the chart to the browser as a file: said once, and only
    // for the file the game asked for (the page's word is checked against it, not shown as it came).
    void 图片已交出(std::string_view 文件);

    // --- buttons -------------------------------------------------------------------------------
    void 控制角色创建界面显示();
    void 控制攻略界面显示();
    // The guide's two pages: 1, how the game plays; 2, what it adds around the rules.
    void 显示攻略篇(int 篇);
    void 控制关于游戏界面显示();
    void 控制加群界面显示();
    // Reads the creation screen once and asks; confirming submits the new life as one operation.
    void 角色创建_完成();
    // The new life, as its operation carries it: {家境, 出生地, the surname's length in bytes}, and
    // the surname followed by the name as its text.
    static 操作 角色创建操作(std::string_view 姓氏, std::string_view 名称, int64_t 家境, int64_t 出生地);
    struct 角色创建信息 {
        std::string_view 姓氏;
        std::string_view 名称;
        int64_t 家境;
        int64_t 出生地;
    };
    // What a creation operation holds; empty when its text cannot be split as the length says.
    static std::optional<角色创建信息> 读取角色创建(const 操作& op);
    // The refusals the creation screen has always made, in their order.
    bool 角色创建_完成检查(const 操作& op);
    void 角色创建_完成逻辑(const 角色创建信息& c);
    void 退出游戏();
    void 退出游戏逻辑();
    void 加群();
    // The main screen's 完成回合 button: one tap, one month, however the finger bounces.
    void 完成回合按下();

    // Shows a hidden screen, hides a shown one.
    static void 切换(ui::Node& screen);
    // Reached from the about sheet and from the settings, so it is built after both.
    void 构建加群界面(ui::Node& root);

  private:
    void 构建开始界面(ui::Node& root);
    void 构建角色创建界面(ui::Node& root);
    void 构建游戏主界面(ui::Node& root);
    void 构建关于游戏界面(ui::Node& root);
    void 构建攻略界面(ui::Node& root);
    // Asks for a page's text unless it is here or on its way.
    void 载入攻略内容(int 篇);
    void 刷新攻略内容();

    void 显示提示(ui::Node& notice);
    void 提示离开(uint32_t id);

    Game& g;
    size_t 显示中提示数 = 0;
    core::队列<uint32_t> 等候提示;  // hidden notices, oldest first
    platform::TimerList 提示计时;
    enum class 攻略状态 : uint8_t { 未载入, 载入中, 已载入 };
    static constexpr int 攻略篇数 = 2;
    std::array<攻略状态, 攻略篇数> 攻略载入{};
    std::array<std::string, 攻略篇数> 攻略文本;  // each page's text once it is here
    std::array<ui::Node*, 攻略篇数> 攻略翻页{};  // the button to the other page, shown on each
    int 攻略当前篇 = 1;
    bool 已按完成回合 = false;
    int64_t 上次完成回合时刻 = 0;
};
