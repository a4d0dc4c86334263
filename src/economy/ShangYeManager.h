#pragma once
// The trading house screens: founding, the house itself, renaming, stopping and resuming, buying raw
// material; the affairs, warehouse, counting-house, relations and shipping screens; and the house's
// four monthly rules (wages, automatic restocking, production, the yearly price quotes).

#include <cstdint>
#include <string_view>

#include "ui/Node.h"

class Game;
struct 操作;

class ShangYeManager {
  public:
    explicit ShangYeManager(Game& g) : g(g) {}

    ui::Node* 商业界面 = nullptr;
    ui::Node* 有商业界面 = nullptr;
    ui::Node* 无商业界面 = nullptr;
    ui::Node* 商号开办名称输入框 = nullptr;
    ui::Node* 商号详情界面_内容显示 = nullptr;
    ui::Node* 商号更名界面 = nullptr;
    ui::Node* 商号更名名称输入框 = nullptr;
    ui::Node* 商号开关按钮 = nullptr;

    ui::Node* 商号事务界面 = nullptr;
    ui::Node* 商号事务界面_内容显示 = nullptr;
    ui::Node* 商号货仓界面 = nullptr;
    ui::Node* 商号货仓界面_内容显示 = nullptr;
    ui::Node* 商号账房界面 = nullptr;
    ui::Node* 商号账房界面_内容显示 = nullptr;
    ui::Node* 商号账房数额输入框 = nullptr;
    ui::Node* 商号事务界面_提取比例选择框 = nullptr;
    ui::Node* 商号关系界面 = nullptr;
    ui::Node* 商号关系列表父物体 = nullptr;
    ui::Node* 商号关系信息条预制体 = nullptr;
    ui::Node* 商号关系详情界面 = nullptr;
    ui::Node* 商号关系详情界面_内容显示 = nullptr;
    ui::Node* 商号出货界面 = nullptr;
    ui::Node* 商号出货列表父物体 = nullptr;
    ui::Node* 商号出货界面_排序 = nullptr;
    // The shipping list by best price instead of the places' own order; a view choice, not saved.
    bool 出货按报价排序 = false;
    ui::Node* 商号出货信息条预制体 = nullptr;
    ui::Node* 商号出货详情界面 = nullptr;
    ui::Node* 商号出货详情界面_内容显示 = nullptr;
    ui::Node* 商号出货数量输入框 = nullptr;
    int32_t 预操作商号关系序号 = 0;
    int32_t 预操作商号出货序号 = 0;

    // The implementation is one file per concern, each named in its group below.
    void 构建界面(ui::Node& root);

    // --- the trading screen and the house, in ShangYeManager.cpp -------------------------------------
    void 控制商业界面显示();
    void 刷新商号界面UI显示();
    // Each operation is its press (reading the screen once and asking), its check (the refusals
    // before the prompt) and its apply (…逻辑, taking what the press read).
    void 无商业界面_开办商号();
    bool 无商业界面_开办商号检查(const 操作& op) const;
    void 无商业界面_开办商号逻辑(std::string_view 名称);
    void 触发商业教程提示逻辑();
    void 控制商号更名界面显示();
    void 商号界面_更名();
    bool 商号界面_更名检查(const 操作& op) const;
    void 商号界面_更名逻辑(std::string_view 名称);
    // One operation, 商号界面_开关商号 {1 to resume, 0 to stop}, asked by either prompt.
    void 商号界面_开关商号();
    void 商号界面_停办();
    void 商号界面_解除停办();
    void 商号界面_开关商号逻辑(bool 经营);
    void 商号界面_补充原料();
    bool 商号界面_补充原料检查() const;
    void 商号界面_补充原料逻辑();

    // --- affairs, in ShangYeManager_ShiWuHuoCang.cpp -------------------------------------------------
    void 控制商号事务界面显示();
    void 刷新商号事务界面UI显示();
    void 商号事务界面_商号升级();
    bool 商号事务界面_商号升级检查() const;
    void 商号事务界面_商号升级逻辑();
    void 商号事务界面_雇佣雇工();
    bool 商号事务界面_雇佣雇工检查() const;
    void 商号事务界面_雇佣雇工逻辑();
    void 商号事务界面_解雇雇工();
    bool 商号事务界面_解雇雇工检查() const;
    void 商号事务界面_解雇雇工逻辑();
    // Flips the switch when the player has the permission, or asks to watch a video for it.
    void 商号事务界面_开启关闭自动补充原材料();
    void 商号事务界面_开关自动补料逻辑();
    void 商号事务界面_获取自动补充原材料权限();
    void 自动补料权限奖励逻辑();

    // --- warehouse, in ShangYeManager_ShiWuHuoCang.cpp -----------------------------------------------
    void 控制商号货仓界面显示();
    void 刷新商号货仓界面UI显示();
    void 商号货仓界面_扩容();
    bool 商号货仓界面_扩容检查() const;
    void 商号货仓界面_扩容逻辑();

    // --- counting house, in ShangYeManager_ZhangFang.cpp ---------------------------------------------
    void 控制商号账房界面显示();
    void 刷新商号账房界面UI显示();
    void 商号账房界面_账房存入();
    void 商号账房界面_账房取出();
    bool 商号账房界面_数额检查(const 操作& op) const;
    void 商号账房界面_账房存入逻辑(int64_t 数额);
    void 商号账房界面_账房取出逻辑(int64_t 数额);
    void 商号账房界面_设置提取比例();
    bool 商号账房界面_设置提取比例检查(const 操作& op) const;
    void 商号账房界面_设置提取比例逻辑(int32_t 比例等级);

    // --- relations, in ShangYeManager_GuanXiChuHuo.cpp -----------------------------------------------
    void 控制商号关系界面显示();
    void 生成商号关系列表();
    void 销毁商号关系列表();
    void 控制商号关系详情界面显示();
    void 刷新商号关系详情界面UI显示();
    // Donations of 1, 5, 10 or 20 taels, each point of relation for one tael.
    void 商号关系详情界面_捐献(int32_t 两);
    bool 商号关系详情界面_捐献检查(const 操作& op) const;
    void 商号关系详情界面_捐献逻辑(int32_t 两, int32_t 地方序号);

    // --- shipping, in ShangYeManager_GuanXiChuHuo.cpp ------------------------------------------------
    void 控制商号出货界面显示();
    void 生成商号出货列表();
    void 商号出货界面_按报价排序();
    void 销毁商号出货列表();
    void 控制商号出货详情界面显示();
    void 刷新商号出货详情界面UI显示();
    void 商号出货详情_出货();
    bool 商号出货详情_出货检查(const 操作& op) const;
    void 商号出货详情_出货逻辑(int32_t 地方序号, int64_t 数量);

    // Turn rules, in this order; in ShangYeManager_MeiYue.cpp.
    void 商号账房支出逻辑();
    void 商号自动补料逻辑();
    void 商号生产判断逻辑();
    void 商号报价重置逻辑();

  private:
    // Each screen is built in the file of its concern.
    void 构建商业界面(ui::Node& root);
    void 构建商号事务界面(ui::Node& root);
    void 构建商号货仓界面(ui::Node& root);
    void 构建商号出货界面(ui::Node& root);
    void 构建商号账房界面(ui::Node& root);
    void 构建商号关系界面(ui::Node& root);

    Game& g;
};
