#pragma once
// The family tree (族谱): keeps the chronicle's people in step with the family as the game changes
// it (births, weddings, deaths, the rebuild at a succession), and shows the tree on its sheet, laid
// out here and drawn by the page.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

    // A family member's values the tree copies, as it last copied them.
    struct 成员依据 {
        int32_t 序号 = 0, 关系序号 = 0;
        std::string 姓氏, 名称;
        int32_t 出生年份 = 0, 出生月份 = 0, 逝世年份 = 0, 逝世月份 = 0, 年龄 = 0;
        int32_t 处世能力 = 0, 政治能力 = 0, 农业能力 = 0, 商业能力 = 0;
        bool 状态 = false, 成婚状态 = false;
    };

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

    // What the tree was last brought in step with: the player's and the family's values it copies
    // and the pregnancies. While they and the chronicle's people stand as they were, bringing the tree
    // in step again would change nothing, so the month's end only compares them.
    bool 依据未变() const;
    void 记下依据();
    bool 有依据 = false;
    uint64_t 依据族人次数 = 0;
    // The player: name, birth, age, abilities and whether he lives (the rest of the fields unused).
    成员依据 依据家主;
    std::vector<成员依据> 依据成员;
    std::vector<std::pair<int32_t, int32_t>> 依据怀孕;

    int32_t 导出号 = 0;
    Game& g;
};
