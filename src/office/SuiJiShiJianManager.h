#pragma once
// Events of officialdom: a modal dialog with a title, a text and up to four choices. Nothing draws
// them from a pool; each is opened by one outcome elsewhere (a find or an arrest on a county
// inspection, a court affair), and its choices change the county, the player's money, the performance
// points or the emperor's trust.

#include <cstdint>
#include <string_view>

#include "ui/Node.h"

class Game;
struct 操作;

class SuiJiShiJianManager {
  public:
    explicit SuiJiShiJianManager(Game& g) : g(g) {}

    ui::Node* 系统画布 = nullptr;
    ui::Node* 随机事件模板 = nullptr;

    void 构建模板(ui::Node& canvas);

    // Opens a dialog; a choice whose text is empty is not offered. The dialog has no close control:
    // it goes away only when one of its choices calls 关闭随机事件.
    void 触发随机事件(std::string_view 标题, std::string_view 内容, std::string_view 选项1内容,
                      std::string_view 选项2内容, std::string_view 选项3内容, std::string_view 选项4内容,
                      ui::Action 选项1方法, ui::Action 选项2方法 = {}, ui::Action 选项3方法 = {},
                      ui::Action 选项4方法 = {});
    // Closes the newest dialog, then brings the office overview and the court screen up to date.
    void 关闭随机事件();

    // --- the events, opened by the inspection and the court --------------------------------------
    void 事件2_问责冤案();
    void 事件3_问责漏查();
    void 事件4_巡视通融();
    void 事件5_官府查处();
    void 事件6_街市检举();
    void 事件7_修缮村庄();
    void 事件8_开仓放粮();
    void 事件9_指责皇帝();

  private:
    // The events' table (in the .cpp): each event's dialog and what its choices check and do.
    struct 选项项;
    struct 事件项;
    static const 事件项* 查找事件(int32_t 号);
    // The choice an operation 随机事件_选项 names, or null for none.
    static const 选项项* 查找选项(const 操作& op);
    // Opens the event's dialog, each choice submitting its operation.
    void 打开事件(int32_t 号);

    // A reprimand from the court takes a fifth of the performance points.
    void 问责逻辑();
    // Most choices: treasury silver and copper gained, support moved, the event ended and said so.
    void 奖惩(int64_t 官银, int64_t 铜钱, int32_t 民心, std::string_view 提示);
    // Every choice that ends its event closes the dialog and says so.
    void 结束事件();
    void 增加民心(int32_t 数值);

    Game& g;
};
