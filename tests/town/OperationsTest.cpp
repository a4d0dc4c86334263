// The town's operations driven straight through the game's door, with no screen open and no widget
// touched, as a replay drives them.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameUIManager.h"
#include "support/GameFixture.h"
#include "support/OperationCases.h"
#include "town/XingDongManager.h"

namespace {

// Fixture for operations sent without screens. It relies on a new game's opening state, which the
// refusal test checks without setting it: 2000 copper, no silver, no deposit and 1200 grain.
class TownOperationsTest : public GameTest {
  protected:
    void SetUp() override { newGame(); }

    PlayerData& p() { return g.playerData; }
    // Hands the operation over with its arguments as given, so no input field, row pick or prompt
    // can supply a value it lacks.
    void submit(const 操作& op) { g.caoZuoTai.提交(op); }
    const std::string& log() { return g.gameUIManager.游戏界面_日志内容显示->text(); }
};

TEST_F(TownOperationsTest, EachAppliesFromItsArgumentsAlone) {
    // A case is a name, a preparation, the operation, the expected notice and a check of the
    // result. The preparation sets what the reset below leaves alone, such as the 800 on deposit
    // that the withdrawal draws on, or what must differ from it, such as the 60 silver for the
    // fortune teller.
    const 操作用例 cases[] = {
        {"a deposit", [] {}, 操作{"钱庄界面_存款", {500}}, "存入完成！",
         [&] {
             EXPECT_EQ(p().获取玩家铜钱(), 1500);
             EXPECT_EQ(g.qianZhuangData.获取钱庄存款(), 500);
         }},
        {"a withdrawal", [&] { g.qianZhuangData.设置钱庄存款(800); }, 操作{"钱庄界面_取款", {300}},
         "取出完成！",
         [&] {
             EXPECT_EQ(p().获取玩家铜钱(), 2300);
             EXPECT_EQ(g.qianZhuangData.获取钱庄存款(), 500);
         }},
        {"copper for silver, at the rate of the moment and its fee",
         [&] { g.qianZhuangData.设置钱庄银钱兑换比例(1013); }, 操作{"钱庄银钱兑换_兑换白银", {1}},
         "兑换完成！",
         [&] {
             // The fee is a hundredth of the copper, fractions dropped, and comes on top when
             // buying silver: 1013 + 10 = 1023, leaving 977.
             EXPECT_EQ(p().获取玩家铜钱(), 2000 - 1013 - 10);
             EXPECT_EQ(p().获取玩家白银(), 1);
         }},
        {"silver for copper",
         [&] {
             p().设置玩家白银(2);
             g.qianZhuangData.设置钱庄银钱兑换比例(1000);
         },
         操作{"钱庄银钱兑换_兑换铜钱", {2}}, "兑换完成！",
         [&] {
             // When selling silver the fee is taken out of the proceeds: 2 taels at 1000 give
             // 2000, less 20, so 1980 copper comes in.
             EXPECT_EQ(p().获取玩家铜钱(), 2000 + 2000 - 20);
             EXPECT_EQ(p().获取玩家白银(), 0);
         }},
        {"grain", [&] { g.liangPuData.设置粮食价格(3); }, 操作{"粮铺界面_购买粮食", {100}}, "购买粮食完成！",
         [&] {
             EXPECT_EQ(p().获取玩家铜钱(), 1700);
             EXPECT_EQ(p().获取玩家粮食(), 1300);
         }},
        {"the yearly tax", [&] { g.guanFuData.设置未缴纳赋税(350); }, 操作{"官府界面_缴纳赋税"},
         "赋税缴纳完成！",
         [&] {
             EXPECT_EQ(p().获取玩家铜钱(), 1650);
             EXPECT_EQ(g.guanFuData.获取未缴纳赋税(), 0);
         }},
        {"health at the clinic", [&] { p().设置玩家健康值(30); }, 操作{"医馆界面_恢复健康"}, "恢复完成！",
         [&] {
             EXPECT_EQ(p().获取玩家铜钱(), 1900);
             EXPECT_EQ(p().获取玩家健康值(), 50);
         }},
        {"a play at the theatre", [&] { p().设置玩家心情值(30); }, 操作{"戏院界面_恢复心情"},
         "看戏完成！心情+20",
         [&] {
             EXPECT_EQ(p().获取玩家铜钱(), 1900);
             EXPECT_EQ(p().获取玩家心情值(), 50);
         }},
        {"the clinic's video watched", [&] { p().设置玩家健康值(30); }, 操作{"医馆界面_免费恢复奖励"},
         "免费恢复健康值完成！", [&] { EXPECT_EQ(p().获取玩家健康值(), 100); }},
        {"the theatre's video watched", [&] { p().设置玩家心情值(30); }, 操作{"戏院界面_免费恢复奖励"},
         "免费恢复心情值完成！", [&] { EXPECT_EQ(p().获取玩家心情值(), 100); }},
        {"the lifespan told for silver", [&] { p().设置玩家白银(60); }, 操作{"预测界面_预测命数"},
         "预测完成！请返回查看日志消息！",
         [&] {
             // The price is 50 silver. The log is matched by its ending alone, because this case
             // does not set the lifespan that is told.
             EXPECT_EQ(p().获取玩家白银(), 10);
             EXPECT_TRUE(log().ends_with("个月。")) << log();
         }},
        {"the child's sex told after a video", [&] { g.jiaZuData.新增怀孕(2, 2, 6); },
         操作{"预测界面_免费预测子女奖励"}, "预测完成！请返回查看日志消息！",
         [&] { EXPECT_TRUE(log().ends_with("预测通知：您的待产子女性别为女。")) << log(); }},
    };
    // The callback restores the purse, the grain and the log. It has to run before a case's
    // preparation: the silver set to 2 or 60 there would otherwise be back at zero when the
    // operation needs it.
    逐一提交(g, cases, [&] {
        p().设置玩家铜钱(2000);
        p().设置玩家白银(0);
        p().设置玩家粮食(1200);
        g.gameUIManager.重置日志内容();
    });
}

TEST_F(TownOperationsTest, ACureTakesTheDiseaseItNames) {
    // Both records are made from the same arguments, so the 序号 is what tells them apart, and
    // naming the second proves that the cure does not simply take the first.
    g.yiGuanData.新增疾病(1, 8, 12);
    g.yiGuanData.新增疾病(1, 8, 12);
    const int32_t first = g.yiGuanData.疾病列表[0].序号;
    const int32_t second = g.yiGuanData.疾病列表[1].序号;
    s.random.strict();
    // 80 is the highest draw that still cures.
    s.random.expect(0, 101, 80);
    submit(操作{"医馆医治疾病_医治", {second}});
    EXPECT_EQ(lastNotice(), "医治成功！");
    EXPECT_EQ(p().获取玩家铜钱(), 1500);
    ASSERT_EQ(g.yiGuanData.疾病列表.size(), 1u);
    EXPECT_EQ(g.yiGuanData.疾病列表[0].序号, first);
}

TEST_F(TownOperationsTest, TheChecksRefuseWithTheirNoticesAndChangeNothing) {
    struct Case {
        操作 op;
        const char* notice;
    };
    // Amounts sit just past what is held: 2001 against 2000 copper, 1 against an empty deposit.
    // 操作::无数额 in the amount's place is refused with the notice an empty field gets. INT64_MAX /
    // 100 is itself a valid number; it is the product with the rate of 1000 that overflows.
    const Case cases[] = {
        {操作{"钱庄界面_存款", {操作::无数额}}, "请输入数额！"},
        {操作{"钱庄界面_存款", {2001}}, "您的铜钱不足！"},
        {操作{"钱庄界面_取款", {1}}, "您的存款不足！"},
        {操作{"钱庄银钱兑换_兑换白银", {操作::无数额}}, "请输入白银数额！"},
        // The copper such an amount comes to does not fit 64 bits.
        {操作{"钱庄银钱兑换_兑换铜钱", {INT64_MAX / 100}}, "请输入白银数额！"},
        {操作{"粮铺界面_购买粮食", {操作::无数额}}, "请输入粮食斤数！"},
        {操作{"官府界面_缴纳赋税"}, "当前没有待缴赋税！"},
        {操作{"预测界面_预测子女"}, "您的妻子没有怀孕！"},
    };
    // The cases share one game with no reset between them, so the balances checked after one are
    // also the starting point of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        submit(c.op);
        EXPECT_EQ(lastNotice(), c.notice);
        EXPECT_EQ(p().获取玩家铜钱(), 2000);
        EXPECT_EQ(p().获取玩家白银(), 0);
        EXPECT_EQ(g.qianZhuangData.获取钱庄存款(), 0);
        EXPECT_EQ(p().获取玩家粮食(), 1200);
    }
}

TEST_F(TownOperationsTest, TheMatchmakersPromptHoldsTheRowPressed) {
    // Enough for two weddings, so the final 10000 tells the outcomes apart: the son's costs 10000,
    // while the daughter's would have brought 10000 in and left 30000.
    p().设置玩家铜钱(20000);
    // Relation 4 is a son and 5 a daughter. The new id is read from the end of the list, where the
    // member was just appended.
    auto add = [&](std::string_view 名, int32_t 关系) {
        g.jiaZuData.新增家族成员("赵", 名, 20, 500, 0, 0, 0, 0, 0, 100, 关系, 0, 0);
        return g.jiaZuData.家族成员列表.back().序号;
    };
    const int32_t son = add("承", 4);
    const int32_t daughter = add("琳", 5);
    press("控制行动界面显示");
    g.xingDongManager.行动界面->find("控制相亲界面显示")->press();
    // Rows are matched by id and not by position. A missing row throws, which ends the test at
    // once instead of pressing nothing.
    auto rowOf = [&](int32_t id) -> ui::Node& {
        for (auto* row : g.xingDongManager.相亲列表父物体->findAll("相亲信息条预制体"))
            if (row->rowId() == id) return *row->find("相亲界面_相亲");
        throw std::runtime_error("no row");
    };
    rowOf(son).press();
    // Whatever row was picked last while the prompt is open, the son is the one asked about.
    g.gameUIManager.统一序号 = daughter;
    confirm();
    EXPECT_EQ(lastNotice(), "成婚完成！");
    EXPECT_TRUE(g.jiaZuData.查找成员(son)->成婚状态);
    EXPECT_FALSE(g.jiaZuData.查找成员(daughter)->成婚状态);
    EXPECT_EQ(p().获取玩家铜钱(), 10000);
}

// A replay gets nothing but the operations: a round of the town pressed through its screens in one
// game, and what it submitted handed to another from the same start, must leave the same slot.
TEST_F(TownOperationsTest, TheScreensPressedAndTheOperationsTheyBuiltLeaveTheSameSlot) {
    // Set up before the first press, so that its heard list covers the whole round.
    重放对照 r(g);
    Game& g2 = r.g2;
    int32_t son = 0;
    // Run on both games with the same calls. The second run overwrites son, so the id used on the
    // first game's screens is right only while both games number their members alike.
    const auto 备好 = [&](Game& game) {
        auto& pl = game.playerData;
        pl.设置玩家铜钱(50'000);
        pl.设置玩家白银(100);
        pl.设置玩家年龄(20);
        pl.设置玩家健康值(40);
        pl.设置玩家心情值(40);
        game.yiGuanData.新增疾病(1, 8, 12);
        game.jiaZuData.新增怀孕(2, 1, 6);
        game.guanFuData.设置未缴纳赋税(350);
        game.guanFuData.设置剩余期限(5);
        game.jiaZuData.新增家族成员("赵", "承", 20, 500, 0, 0, 0, 0, 0, 100, 4, 1622, 1);
        son = game.jiaZuData.家族成员列表.back().序号;
    };
    备好(g);
    备好(g2);
    // The two games must match before the round, or a comparison after it would prove nothing.
    ASSERT_TRUE(重放对照::存档(g) == 重放对照::存档(g2));

    auto& xd = g.xingDongManager;
    // Looks for the button inside the given screen, because a screen's opener and its close button
    // bear the same name, as 控制钱庄界面显示 does in both 行动界面 and 钱庄界面.
    auto at = [](ui::Node* screen, std::string_view button) { screen->find(button)->press(); };
    press("控制行动界面显示");
    at(xd.行动界面, "控制钱庄界面显示");
    xd.钱庄界面_数额输入框->type("5000");
    // Deposits and withdrawals act at once, so no confirm follows them, while the exchanges below
    // wait for one. Copper goes 50000, 45000, 47000, then 43970 after buying 3 taels for 3030 and
    // 45950 after selling 2 for 1980.
    at(xd.钱庄界面, "钱庄界面_存款");
    xd.钱庄界面_数额输入框->type("2000");
    at(xd.钱庄界面, "钱庄界面_取款");
    at(xd.钱庄界面, "控制钱庄银钱兑换界面显示");
    xd.钱庄银钱兑换_数额输入框->type("3");
    at(xd.钱庄银钱兑换界面, "钱庄银钱兑换_兑换白银");
    confirm();
    xd.钱庄银钱兑换_数额输入框->type("2");
    at(xd.钱庄银钱兑换界面, "钱庄银钱兑换_兑换铜钱");
    confirm();
    at(xd.钱庄银钱兑换界面, "控制钱庄银钱兑换界面显示");
    at(xd.钱庄界面, "控制钱庄界面显示");

    at(xd.行动界面, "控制粮铺界面显示");
    xd.粮铺界面_粮食输入框->type("300");
    at(xd.粮铺界面, "粮铺界面_购买粮食");
    confirm();
    at(xd.粮铺界面, "控制粮铺界面显示");
    at(xd.行动界面, "控制官府界面显示");
    at(xd.官府界面, "官府界面_缴纳赋税");
    at(xd.官府界面, "控制官府界面显示");

    at(xd.行动界面, "控制医馆界面显示");
    at(xd.医馆界面, "控制医馆医治疾病界面显示");
    xd.医馆医治疾病列表父物体->findAll("医馆医治疾病_医治").back()->press();
    confirm();
    at(xd.医馆医治疾病界面, "控制医馆医治疾病界面显示");
    at(xd.医馆界面, "医馆界面_恢复健康");
    confirm();
    at(xd.医馆界面, "医馆界面_免费恢复");
    confirm();  // the video, watched to its end
    at(xd.医馆界面, "控制医馆界面显示");
    at(xd.行动界面, "控制戏院界面显示");
    at(xd.戏院界面, "戏院界面_恢复心情");
    confirm();
    at(xd.戏院界面, "戏院界面_免费恢复");
    confirm();
    at(xd.戏院界面, "控制戏院界面显示");
    at(xd.行动界面, "控制预测界面显示");
    // The two paid predictions cost 50 and 10 silver, the two free ones a video. Those about the
    // child need the pregnancy recorded in the setup; without it no prompt would open for the
    // confirm.
    for (const char* button :
         {"预测界面_预测命数", "预测界面_免费预测命数", "预测界面_预测子女", "预测界面_免费预测子女"}) {
        at(xd.预测界面, button);
        confirm();
    }
    at(xd.预测界面, "控制预测界面显示");

    // The son's wedding, then the player's own, whose bride is drawn.
    at(xd.行动界面, "控制相亲界面显示");
    // The son's wedding rebuilds the list, so the rows are fetched again for the player, whose id
    // is 0. The press inside the loop just opens a prompt; the rebuilding waits for the confirm,
    // after the loop is done with the row pointers.
    for (int32_t who : {son, 0}) {
        for (auto* row : xd.相亲列表父物体->findAll("相亲信息条预制体"))
            if (row->rowId() == who) row->find("相亲界面_相亲")->press();
        confirm();
    }
    at(xd.相亲界面, "控制相亲界面显示");
    at(xd.行动界面, "控制行动界面显示");
    press("完成回合");

    // Four at the bank, one each for grain and tax, the cure, two for health, two for mood, four
    // predictions, two weddings and the end of the turn make 18. Opening and closing screens adds
    // none.
    ASSERT_EQ(r.heard.size(), 18u);  // one for each press that changed the game
    r.重放();
    EXPECT_TRUE(重放对照::存档(g) == 重放对照::存档(g2)) << "the slots differ";
    // The slots could also match if neither game had got anywhere, so two results are checked in
    // the second game itself: the player has a wife, relation 3, and the disease is gone.
    EXPECT_TRUE(g2.jiaZuData.获取家族成员关系存在状态(3));
    EXPECT_TRUE(g2.yiGuanData.疾病列表.empty());
}

}  // namespace
