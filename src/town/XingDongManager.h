#pragma once
// The town: the town-actions screen that leads to each service in town, and the services themselves.
// The bank comes first: deposits with a monthly interest, and changing silver and copper at a rate
// that drifts from month to month.

#include "ui/Node.h"

class Game;

class XingDongManager {
  public:
    explicit XingDongManager(Game& g) : g(g) {}

    ui::Node* 行动界面 = nullptr;
    ui::Node* 钱庄界面 = nullptr;
    ui::Node* 钱庄界面_数额输入框 = nullptr;
    ui::Node* 钱庄界面_内容显示 = nullptr;
    ui::Node* 钱庄银钱兑换界面 = nullptr;
    ui::Node* 钱庄银钱兑换_内容显示 = nullptr;
    ui::Node* 钱庄银钱兑换_数额输入框 = nullptr;

    void 构建界面(ui::Node& root);

    void 控制行动界面显示();

    // --- bank ------------------------------------------------------------------------------------
    void 控制钱庄界面显示();
    void 刷新钱庄界面UI显示();
    void 钱庄界面_存款();
    void 钱庄界面_取款();
    void 控制钱庄银钱兑换界面显示();
    void 刷新钱庄银钱界面内容显示();
    void 钱庄银钱兑换_兑换白银();
    void 钱庄银钱兑换_兑换白银逻辑();
    void 钱庄银钱兑换_兑换铜钱();
    void 钱庄银钱兑换_兑换铜钱逻辑();

    // Turn rules.
    void 钱庄利息结算逻辑();
    void 钱庄银钱比例波动逻辑();

  private:
    void 构建行动界面(ui::Node& root);
    void 构建钱庄界面(ui::Node& root);
    void 构建钱庄银钱兑换界面(ui::Node& root);

    Game& g;
};
