#pragma once
// The houses screen: the list of the player's houses with a place filter, buying a house, and a
// house's details, from which it is sold, let for a year or made the family's main residence. Its
// monthly rule runs the leases down.

#include <cstdint>

#include "ui/Node.h"

class Game;
struct 操作;

class FangChanManager {
  public:
    explicit FangChanManager(Game& g) : g(g) {}

    ui::Node* 房产界面 = nullptr;
    ui::Node* 房产界面_空列表提示 = nullptr;
    ui::Node* 房产列表父物体 = nullptr;
    ui::Node* 房产信息条预制体 = nullptr;
    ui::Node* 房产列表地方选择框 = nullptr;
    ui::Node* 房产界面_主要房产序号显示 = nullptr;
    ui::Node* 房产购买界面 = nullptr;
    ui::Node* 房产购买_地方选择框 = nullptr;
    ui::Node* 房产购买_等级选择框 = nullptr;
    ui::Node* 房产详情界面 = nullptr;
    ui::Node* 房产详情内容显示 = nullptr;
    int32_t 预操作房产号 = 0;

    void 构建界面(ui::Node& root);

    void 控制房产界面显示();
    void 刷新房产界面UI显示();
    void 生成房产列表();
    void 销毁房产列表();
    void 房产界面_切换地方();
    void 打开主要房产();

    void 控制房产购买界面显示();
    void 房产购买_购买();
    bool 房产购买_购买检查(const 操作& op) const;
    void 房产购买_购买逻辑(int32_t 地方, int32_t 等级);

    void 控制房产详情界面显示();
    void 刷新房产详情界面UI显示();
    // Each acts on the house whose details are open; the operation carries its id.
    void 房产详情_出售();
    bool 可动房产(int32_t id, const char* 出租中, const char* 主要) const;
    bool 房产详情_出售检查(const 操作& op) const;
    void 房产详情_出售逻辑(int32_t 房产号);
    void 房产详情_出租();
    bool 房产详情_出租检查(const 操作& op) const;
    void 房产详情_出租逻辑(int32_t 房产号);
    void 房产详情_设置主要房产();
    bool 房产详情_设置主要房产检查(const 操作& op) const;
    void 房产详情_设置主要房产逻辑(int32_t 房产号);

    // Turn rule.
    void 房产租期判断逻辑();

  private:
    void 构建房产界面(ui::Node& root);
    void 构建房产购买界面(ui::Node& root);
    void 构建房产详情界面(ui::Node& root);
    bool 是主要房产(int32_t 序号) const;

    Game& g;
};
