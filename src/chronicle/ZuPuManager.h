#pragma once
// The family tree (族谱): keeps the chronicle's people in step with the family as the game changes
// it (births, weddings, deaths, the rebuild at a succession), and shows the tree on its sheet, laid
// out here and drawn by the page.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/GameEvents.h"
#include "ui/Node.h"

class Game;
struct 族人属性;
struct 家族成员属性;

class ZuPuManager {
  public:
    explicit ZuPuManager(Game& g) : g(g) {}

    ui::Node* 族谱界面 = nullptr;
    ui::Node* 族谱界面_图 = nullptr;

    void 构建界面(ui::Node& root);
    // Listens to the moments of the family's life; runs before the chart's own listener, so the
    // people those moments concern are already in the tree.
    void 处理事件(const 游戏事件& e);

    void 控制族谱界面显示();
    void 刷新族谱界面UI显示();
    void 族谱_导出();
    void 族谱_导出_SVG();

    // Brings the tree up to date with the family list and the player (begun from what the save holds
    // the first time).
    void 同步族谱();
    // The person a family member stands for (0 for the player himself: the head).
    int32_t 族人序号(int32_t 成员序号);
    // The tree as the page draws it; `导出式` "png" or "svg" asks the page for a file as well.
    std::string 族谱数据(std::string_view 导出式 = {});
    // "赵氏族谱": the family's name, also the exported file's name.
    std::string 谱名() const;
    // The file last asked of the page, until the page says it has handed it to the browser.
    std::string 待交图片;

  private:
    void 建立族谱();
    族人属性& 新增成员族人(const 家族成员属性& m);
    void 更新族人(族人属性& r, const 家族成员属性& m);
    void 更新家主();
    void 记下待产();
    void 子嗣诞生(int32_t 成员序号);
    void 家族继承(int32_t 关系序号, int32_t 成员序号);
    std::string 族人卡片(const 族人属性& r) const;
    void 导出(std::string_view 式);

    int32_t 导出号 = 0;
    Game& g;
};
