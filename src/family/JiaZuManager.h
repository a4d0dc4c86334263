#pragma once
// The family's screens and its month. The screens list the members and the lineage, show each
// relative, rename, and hold the family actions (pass on, heal, train, raise the level). Each month
// pregnancies run their course, the family and its marriages grow a year older each first month, sons
// are trained and come of age, everyone ages, eats the player's grain and, when lifespan or health is
// used up, dies. Each rule is called from the turn table in its place.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "persistence/Records.h"
#include "ui/Node.h"

class Game;
struct 操作;

class JiaZuManager {
  public:
    explicit JiaZuManager(Game& g) : g(g) {}

    ui::Node* 家族界面 = nullptr;
    ui::Node* 家族列表父物体 = nullptr;
    ui::Node* 家族信息条预制体 = nullptr;
    ui::Node* 家族成员父母界面 = nullptr;
    ui::Node* 家族成员妻子界面 = nullptr;
    ui::Node* 家族成员子女界面 = nullptr;
    ui::Node* 家族成员同辈界面 = nullptr;
    ui::Node* 家族成员父母界面内容显示 = nullptr;
    ui::Node* 家族成员妻子界面内容显示 = nullptr;
    ui::Node* 家族成员子女界面内容显示 = nullptr;
    ui::Node* 家族成员同辈界面内容显示 = nullptr;
    ui::Node* 家族详情界面 = nullptr;
    ui::Node* 家族详情_存世年份显示 = nullptr;
    ui::Node* 家族详情_家族等级显示 = nullptr;
    ui::Node* 家族详情_剩余粮食显示 = nullptr;
    ui::Node* 家族详情_房产容纳显示 = nullptr;
    ui::Node* 家族详情_粮食消耗显示 = nullptr;
    ui::Node* 家族详情_自动培养显示 = nullptr;
    ui::Node* 家族世系界面 = nullptr;
    ui::Node* 家族世系列表父物体 = nullptr;
    ui::Node* 家族世系信息条预制体 = nullptr;
    ui::Node* 家族世系界面_空列表提示 = nullptr;
    ui::Node* 家族界面_空列表提示 = nullptr;
    ui::Node* 家族世系详情界面 = nullptr;
    ui::Node* 家族世系详情界面内容显示 = nullptr;
    ui::Node* 家族成员更名界面 = nullptr;
    ui::Node* 家族成员更名输入框 = nullptr;
    int32_t 预操作家族成员号 = 0;
    int32_t 预操作家族世系号 = 0;

    void 构建界面(ui::Node& root);

    // --- screens (JiaZuManager_JieMian.cpp) ----------------------------------------------------
    void 控制家族界面显示();
    void 生成家族成员列表();
    void 销毁家族成员列表();
    void 控制家族成员详情界面显示();
    void 关闭家族成员详情界面显示();
    void 刷新家族成员详情界面显示();
    void 控制家族成员更名界面显示();
    void 家族成员更名_更名();
    void 家族成员更名_更名逻辑(int32_t 成员号, const std::string& 名称);
    void 控制家族详情界面显示();
    void 刷新家族详情界面UI显示();
    void 控制家族世系界面显示();
    void 生成家族世系列表();
    void 销毁家族世系列表();
    void 控制家族世系详情界面显示();
    void 刷新家族世系详情界面UI显示();
    void 家族世系详情_查看生平();

    // --- family actions (JiaZuManager_XingDong.cpp) ------------------------------------------
    // Each is an operation under its button's name, registered with the screens: the button reads
    // the member picked and the name typed once and asks; the apply (…逻辑) takes them as arguments.
    void 登记家族操作();
    void 家族详情_传承();
    bool 家族详情_传承检查(const 操作& op) const;
    void 家族详情_传承逻辑(int32_t 成员号);
    void 家族详情界面_提升等级();
    void 家族详情界面_提示等级逻辑();
    void 家族详情界面_一键医治();
    void 家族详情界面_一键医治逻辑();
    void 家族详情界面_一键培养();
    void 家族详情界面_一键培养逻辑();
    void 开启关闭自动培养();
    void 开启关闭自动培养逻辑();
    // What the sponsor's video watched to its end grants: the permission, switched on.
    void 获取自动培养权限逻辑();

    // Points a son gains from one training, by family level: [from, to); none outside levels 1-4.
    static std::optional<std::pair<int32_t, int32_t>> 培养点数范围(int32_t 家族等级);

    // The monthly rules (JiaZuManager.cpp). Early in the turn, in this order.
    void 家族成员孕产逻辑();
    void 家族成员成婚年份增长逻辑();
    void 家族存世年份增长逻辑();
    void 家族可培养状态恢复逻辑();
    void 家族自动培养子嗣逻辑();
    // Also run once when an heir takes over, so no son's training is lost with the generation.
    void 家族成年子嗣能力值转化逻辑();

    // Late in the turn, in this order; the death check comes last, just before the player's own.
    void 家族成员年龄增长逻辑();
    void 家族成员生命值降低逻辑();
    void 家族成员耗粮逻辑();
    void 家族成员逝世检测逻辑();

    // Succession (JiaZuManager_JiCheng.cpp): who may take over, and the taking over itself, which
    // gives the heir's relation to the dead player, or nothing when the heir is no longer there.
    static bool 可继承(const 家族成员属性& m);
    std::optional<int32_t> 继承家业(int32_t 继承人序号);

  private:
    void 继承遗产分配逻辑();
    void 记下逝者();
    家族成员属性 取出继承人(int32_t 继承人序号);
    void 按继承人重排亲属(const 家族成员属性& 继承人);
    void 补全继承人家室(const 家族成员属性& 继承人);
    void 继承人接任(const 家族成员属性& 继承人);
    void 培养继承人之子();

    bool 正月() const;
    // The member details screen of a relation, or null for a relation without one.
    ui::Node* 详情界面(int32_t 关系序号) const;
    // Writes the details of 预操作家族成员号 into the screen of its relation; that screen, or null.
    ui::Node* 写成员详情();
    int64_t 一键医治费用() const;
    int32_t 可培养子嗣数() const;
    // Training points for every son who may still be trained, by the family's level.
    void 培养子嗣();
    int32_t 主要房产容纳上限() const;
    void 诞生子嗣(int32_t 关系序号);
    Game& g;
};
