#pragma once
// Events of officialdom: a modal dialog with a title, a text and up to four choices. Nothing draws
// them from a pool; each is opened by one outcome elsewhere (a find or an arrest on a county
// inspection, a court affair), and its choices change the county, the player's money, the performance
// points or the emperor's trust.

#include <string_view>

#include "ui/Node.h"

class Game;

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

    // --- their choices ------------------------------------------------------------------------------
    void 事件2_选项1逻辑();
    void 事件3_选项1逻辑();
    void 事件4_选项1逻辑();
    void 事件4_选项2逻辑();
    void 事件5_选项1逻辑();
    void 事件5_选项2逻辑();
    void 事件6_选项1逻辑();
    void 事件6_选项2逻辑();
    void 事件7_选项1逻辑();
    void 事件7_选项2逻辑();
    void 事件8_选项1逻辑();
    void 事件8_选项2逻辑();
    void 事件9_选项1逻辑();
    void 事件9_选项2逻辑();

  private:
    // A reprimand from the court takes a fifth of the performance points.
    void 问责逻辑();
    // Every choice that ends its event closes the dialog and says so.
    void 结束事件();
    void 增加民心(int32_t 数值);

    Game& g;
};
