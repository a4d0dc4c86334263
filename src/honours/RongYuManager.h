#pragma once
// The honours screens: the list, the details, wearing and selling; the yearly rise in value; and the
// two rules that succession runs over the honours.

#include <cstdint>

#include "ui/Node.h"

class Game;

class RongYuManager {
  public:
    explicit RongYuManager(Game& g) : g(g) {}

    ui::Node* 荣誉界面 = nullptr;
    ui::Node* 荣誉列表父物体 = nullptr;
    ui::Node* 荣誉信息条预制体 = nullptr;
    ui::Node* 荣誉界面_空列表提示 = nullptr;
    ui::Node* 荣誉详情界面 = nullptr;
    ui::Node* 荣誉详情界面_内容显示 = nullptr;
    int32_t 预操作荣誉号 = 0;

    void 构建界面(ui::Node& root);

    // Turn rule, first month only.
    void 荣誉价值上涨逻辑();
    // Succession, in this order.
    void 荣誉到期销毁逻辑();
    void 荣誉本代获得状态重置逻辑();

    void 控制荣誉界面显示();
    void 生成荣誉列表();
    void 销毁荣誉列表();
    void 控制荣誉详情界面显示();
    void 刷新荣誉详情界面显示();
    void 荣誉详情界面_佩戴荣誉();
    void 荣誉详情界面_佩戴荣誉逻辑(int32_t 荣誉号);
    void 荣誉详情界面_出售荣誉();
    void 荣誉详情界面_出售荣誉逻辑(int32_t 荣誉号);

  private:
    Game& g;
};
