#pragma once
// The town: the town-actions screen that leads to each service in town, and the services themselves.
// The bank: deposits with a monthly interest, and changing silver and copper at a rate that drifts
// from month to month. The grain shop, whose price now and then jumps for some months, and the tax
// office that levies a commoner's yearly tax. The clinic, the theatre and the fortune teller, where the
// player spends money (or watches a sponsor's video) on his own person. The matchmaker, who finds the
// player a wife and marries off his grown sons and daughters.

#include <cstdint>

#include "ui/Node.h"

class Game;
struct 操作;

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
    ui::Node* 粮铺界面 = nullptr;
    ui::Node* 粮铺内容显示 = nullptr;
    ui::Node* 粮铺界面_粮食输入框 = nullptr;
    ui::Node* 官府界面 = nullptr;
    ui::Node* 官府界面内容显示 = nullptr;
    ui::Node* 医馆界面 = nullptr;
    ui::Node* 医馆医治疾病界面 = nullptr;
    ui::Node* 医馆医治疾病列表父物体 = nullptr;
    ui::Node* 医馆医治疾病界面_空列表提示 = nullptr;
    ui::Node* 医馆医治疾病信息条预制体 = nullptr;
    ui::Node* 戏院界面 = nullptr;
    ui::Node* 预测界面 = nullptr;
    ui::Node* 相亲界面 = nullptr;
    ui::Node* 相亲列表父物体 = nullptr;
    ui::Node* 相亲信息条预制体 = nullptr;
    // The disease the player picked last on the cure list.
    int32_t 预操作疾病号 = 0;
    // Who is to be married: 0 for the player, otherwise a family member's id.
    int32_t 预操作相亲号 = 0;

    // The implementation is one file per service, each named in its group below; XingDongManager.cpp
    // holds the town-actions screen.
    void 构建界面(ui::Node& root);

    void 控制行动界面显示();

    // Every action that changes the game is an operation under its button's name, registered where its
    // screen is built: the button reads the screen once, builds the operation and submits it (or asks
    // first); the check holds the refusals that came before the prompt, the apply (…逻辑) takes what was
    // read as arguments.

    // --- bank, in XingDongManager_QianZhuang.cpp -----------------------------------------------------
    void 控制钱庄界面显示();
    void 刷新钱庄界面UI显示();
    void 钱庄界面_存款();
    void 钱庄界面_存款逻辑(int64_t 数额);
    void 钱庄界面_取款();
    void 钱庄界面_取款逻辑(int64_t 数额);
    void 控制钱庄银钱兑换界面显示();
    void 刷新钱庄银钱界面内容显示();
    void 钱庄银钱兑换_兑换白银();
    void 钱庄银钱兑换_兑换白银逻辑(int64_t 白银);
    void 钱庄银钱兑换_兑换铜钱();
    void 钱庄银钱兑换_兑换铜钱逻辑(int64_t 白银);
    // Turn rules.
    void 钱庄利息结算逻辑();
    void 钱庄银钱比例波动逻辑();

    // --- grain shop, in XingDongManager_LiangPu.cpp --------------------------------------------------
    void 控制粮铺界面显示();
    void 刷新粮铺界面UI显示();
    void 粮铺界面_购买粮食();
    void 粮铺界面_购买粮食逻辑(int64_t 斤数);
    // Turn rule.
    void 粮价跌涨逻辑();

    // --- tax office, in XingDongManager_GuanFu.cpp ---------------------------------------------------
    void 控制官府界面显示();
    void 刷新官府界面UI显示();
    void 官府界面_缴纳赋税();
    void 官府界面_缴纳赋税逻辑();
    // Turn rules.
    void 赋税发放逻辑();
    void 赋税检测逻辑();

    // --- clinic and theatre, in XingDongManager_YiGuanXiYuan.cpp -------------------------------------
    void 控制医馆界面显示();
    void 控制医馆医治疾病界面显示();
    void 生成医馆医治疾病列表();
    void 销毁医馆医治疾病列表();
    void 医馆医治疾病_医治();
    void 医馆医治疾病_医治逻辑(int32_t 疾病号);
    void 控制戏院界面显示();

    // --- fortune teller, in XingDongManager_YuCe.cpp -------------------------------------------------
    void 控制预测界面显示();
    // What the fortune teller writes into the log, paid or by a sponsor video.
    void 预测剩余寿命();
    void 预测待产子女();

    // --- matchmaker, in XingDongManager_XiangQin.cpp -------------------------------------------------
    void 控制相亲界面显示();
    void 生成相亲列表();
    void 销毁相亲列表();
    void 相亲界面_相亲();
    void 相亲界面_相亲逻辑(int32_t 序号);

  private:
    // Each screen is built in its service's file.
    void 构建行动界面(ui::Node& root);
    void 构建钱庄界面(ui::Node& root);
    void 构建钱庄银钱兑换界面(ui::Node& root);
    void 构建粮铺界面(ui::Node& root);
    void 构建官府界面(ui::Node& root);
    void 构建医馆界面(ui::Node& root);
    void 构建戏院界面(ui::Node& root);
    void 构建预测界面(ui::Node& root);
    void 构建相亲界面(ui::Node& root);
    // The clinic's and the theatre's paid and free mending, one routine over a table
    // (XingDongManager_YiGuanXiYuan.cpp); the fortune teller's two readings likewise
    // (XingDongManager_YuCe.cpp).
    struct 消遣项目;
    struct 免费项目;
    struct 预测项目;
    static const 消遣项目 医馆恢复健康, 戏院恢复心情;
    static const 免费项目 医馆免费恢复, 戏院免费恢复;
    static const 预测项目 预测命数, 预测子女;
    void 登记消遣(ui::Node& 界面, const 消遣项目& a);
    void 登记免费(ui::Node& 界面, const 免费项目& a);
    void 登记预测(const 预测项目& a);
    // True, with its notice, when the reading needs a child on the way and there is none.
    bool 须有身孕而无(const 预测项目& a) const;
    bool 相亲检查(const 操作& op) const;
    // XingDongManager_XiangQin.cpp
    void 为子成婚(int32_t 序号);
    void 为女成婚(int32_t 序号);
    void 玩家成婚();

    Game& g;
};
