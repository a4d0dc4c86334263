#pragma once
// The chart of the family's life (年谱): a sample of its fortune at the end of every month, the
// moments of its life as marks on the time axis, and the chart's sheet, whose picture the page draws
// from the data written here.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/GameEvents.h"
#include "ui/Node.h"

class Game;
struct 事记属性;

class NianPuManager {
  public:
    explicit NianPuManager(Game& g) : g(g) {}

    ui::Node* 年谱界面 = nullptr;
    ui::Node* 年谱界面_图 = nullptr;

    void 构建界面(ui::Node& root);
    void 处理事件(const 游戏事件& e);

    void 控制年谱界面显示();
    void 刷新年谱界面UI显示();
    void 年谱_导出();

    // The month's sample, taken when the month's rules have run, just before the automatic save.
    void 月末记录();
    std::string 年谱数据(bool 导出 = false);
    // The file last asked of the page, until the page says it has handed it to the browser.
    std::string 待交图片;
    // What a mark on the time axis says ("赵承诞生", "升正七品").
    std::string 事记名称(const 事记属性& e) const;

  private:
    // The name of the head whose time the samples of generation `代` are.
    std::string 家主姓名(int32_t 代) const;
    int32_t 导出号 = 0;
    Game& g;
};
