#pragma once
// The player as a person: the main screen's header, the log rules that open every turn, ageing, wear,
// disease and death, the bonus offer, and the new-game reset of all holders.

#include <string>
#include <string_view>

#include "core/CaoZuoTai.h"
#include "ui/Node.h"

class Game;

class PlayerManager {
  public:
    explicit PlayerManager(Game& g) : g(g) {}

    ui::Node* 游戏界面_姓名显示 = nullptr;
    ui::Node* 游戏界面_年龄显示 = nullptr;
    ui::Node* 游戏界面_健康显示 = nullptr;
    ui::Node* 游戏界面_心情显示 = nullptr;
    ui::Node* 游戏界面_官职显示 = nullptr;
    ui::Node* 游戏界面_爵位显示 = nullptr;
    ui::Node* 游戏界面_荣誉显示 = nullptr;
    ui::Node* 游戏界面_铜钱显示 = nullptr;
    ui::Node* 游戏界面_白银显示 = nullptr;
    ui::Node* 游戏界面_粮食显示 = nullptr;
    ui::Node* 游戏界面_身份显示 = nullptr;
    ui::Node* 游戏界面_家族存世显示 = nullptr;
    ui::Node* 游戏界面_日期显示 = nullptr;
    ui::Node* 游戏界面_我的位置显示 = nullptr;

    ui::Node* 角色界面 = nullptr;
    ui::Node* 角色界面内容显示 = nullptr;
    ui::Node* 身份界面 = nullptr;
    ui::Node* 逝世界面 = nullptr;
    ui::Node* 继承界面 = nullptr;
    ui::Node* 继承列表父物体 = nullptr;
    ui::Node* 继承信息条预制体 = nullptr;
    ui::Node* 继承界面_空列表提示 = nullptr;
    // The row last pressed on the succession sheet: what the prompt asks about.
    int32_t 预操作继承号 = 0;
    ui::Node* 逝世界面_内容显示 = nullptr;
    ui::Node* 广告推送界面 = nullptr;

    void 构建界面(ui::Node& 主界面);
    void 构建角色界面(ui::Node& root);
    // Built after every other screen, so that death covers whatever was open.
    void 构建逝世界面(ui::Node& root);
    void 构建广告推送界面(ui::Node& root);
    void 构建继承界面(ui::Node& root);

    // Every frame while the main screen is shown: rewrites the header from the current values. A label
    // whose text is unchanged is left alone, so an idle frame touches nothing.
    void 刷新游戏界面UI显示();

    // Turn rules.
    void 游戏日志清空逻辑();
    void 游戏日志报时逻辑();
    void 玩家健康值降低逻辑();
    void 玩家生命值降低逻辑();
    void 玩家年龄增长逻辑();
    void 广告推送逻辑();
    void 玩家疾病效果逻辑();
    void 玩家疾病发放逻辑();
    // Second to last rule of every turn, and after every load.
    void 玩家逝世检测逻辑();

    // The character sheet and the choice of which identity to show.
    void 控制角色界面显示();
    void 刷新角色界面UI显示();
    void 控制身份界面显示();
    // The identity buttons submit 身份界面_设置身份 {身份序号}; its check holds the refusals.
    void 身份界面_设置身份(int32_t 身份序号);
    bool 身份界面_设置身份检查(int64_t 身份序号);
    void 身份界面_设置身份逻辑(int32_t 身份序号);

    // Death and what comes after it.
    void 打开逝世界面();
    void 刷新逝世界面UI显示();
    std::string_view 返回逝世原因名称() const;
    void 逝世界面_查看生平();
    void 逝世界面_查看生平逻辑();
    void 逝世界面_结束();
    void 逝世界面_结束逻辑();
    void 逝世界面_复活();
    void 逝世界面_复活逻辑();
    // A revival video watched to the end: the operation 逝世界面_复活奖励.
    void 逝世界面_复活奖励();

    // Succession: an adult son or brother carries the family on.
    void 控制继承界面显示();
    void 生成继承列表();
    void 销毁继承列表();
    // A row asks about its member; confirming submits 继承界面_继承 {the member's id}.
    void 继承界面_继承();
    void 继承界面_继承逻辑(int32_t 继承人序号);

    // The bonus offer, every five years in the fifth month while offers remain.
    void 广告推送_领取奖励();
    // The bonus video watched to the end: the operation 广告推送_领取奖励奖励.
    void 广告推送_领取奖励奖励();
    void 广告推送_放弃领取();
    void 广告推送_放弃领取逻辑();

    // New game: every holder back to its initial data, in the order their dependencies need, for the
    // names and the birthplace the new life was given.
    void 初始化全部数据(std::string_view 姓氏, std::string_view 名称, int32_t 出生地);

  private:
    Game& g;
    std::string 缓冲;  // reused by the header so a frame allocates nothing
};
