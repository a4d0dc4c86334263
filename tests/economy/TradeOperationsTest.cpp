// The trading house's operations driven directly, as a replay submits them: no screen opened, no
// widget touched.

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/GameUIManager.h"
#include "economy/ShangYeManager.h"
#include "persistence/CunDangManager.h"
#include "persistence/Nrbf.h"
#include "support/GameFixture.h"

namespace {

// Starts a game and keeps the operations that g.caoZuoTai reports in heard, in order. Tests call
// found() when they need a working house, then submit operations directly or press screens; slot()
// writes the state out as a save, so whole states can be compared.
class TradeOperationsTest : public GameTest {
  protected:
    void SetUp() override {
        newGame();
        g.caoZuoTai.订阅([this](const 操作& op) { heard.push_back(op); });
    }

    ShangYeData& d() { return g.shangYeData; }
    PlayerData& p() { return g.playerData; }

    // A house founded through its operation, with a purse for what follows.
    void found() {
        // The founding takes 500 of the 600 silver. Later expectations count from what found()
        // leaves: 100 silver, 10,000 copper and 10 finished goods.
        p().设置玩家白银(600);
        g.caoZuoTai.提交(操作{"无商业界面_开办商号", {}, "锦记"});
        ASSERT_EQ(d().获取商业等级(), 1);
        ASSERT_EQ(p().获取玩家白银(), 100);
        p().设置玩家铜钱(10'000);
        d().设置商业成品(10);
        prompt("系统提示框")->find("关闭")->press();  // the tutorial
    }
    std::string slot() { return persistence::写出存档(g.cunDangManager.创建存档()); }

    std::vector<操作> heard;
};

// The check receives the game as a parameter because the table stands outside the fixture, where
// d() and p() are out of reach.
struct ApplyCase {
    const char* what;
    操作 op;
    std::function<void(Game&)> expect;
};

// Each row is judged from the state found() leaves. Where an operation carries an amount and a
// place, the amount comes first: {10, 3} gives 10 silver to place 3.
const ApplyCase applyCases[] = {
    {"renaming", 操作{"商号界面_更名", {}, "瑞蚨祥"},
     [](Game& g) {
         EXPECT_EQ(g.shangYeData.获取商业名称(), "瑞蚨祥");
         EXPECT_EQ(g.playerData.获取玩家白银(), 90);
     }},
    {"a deposit", 操作{"商号账房界面_账房存入", {300}},
     [](Game& g) {
         EXPECT_EQ(g.shangYeData.获取商业账房余额(), 300);
         EXPECT_EQ(g.playerData.获取玩家铜钱(), 9'700);
     }},
    {"the share of the year's income", 操作{"商号账房界面_设置提取比例", {5}},
     [](Game& g) { EXPECT_EQ(g.shangYeData.获取商业提取比例等级(), 5); }},
    {"a donation to the place it names", 操作{"商号关系详情界面_捐献", {10, 3}},
     [](Game& g) {
         EXPECT_EQ(g.shangYeData.获取商业地方关系(3), 10);
         EXPECT_EQ(g.shangYeData.获取商业地方关系(4), 0);
         EXPECT_EQ(g.playerData.获取玩家白银(), 90);
     }},
    {"shipping to the place it names", 操作{"商号出货详情_出货", {4, 2}},
     [](Game& g) {
         EXPECT_EQ(g.shangYeData.获取商业成品(), 6);
         // The price is read after the sale, so this holds only while shipping leaves the quote of
         // place 2 as it was.
         EXPECT_EQ(g.playerData.获取玩家铜钱(), 10'000 + 4 * g.shangYeData.获取商业地方报价(2));
     }},
    {"stopping the house", 操作{"商号界面_开关商号", {0}},
     [](Game& g) {
         EXPECT_FALSE(g.shangYeData.获取商业状态());
         EXPECT_EQ(noticesOf(g).back(), "停办完成！");
     }},
    {"a worker hired", 操作{"商号事务界面_雇佣雇工"},
     [](Game& g) {
         EXPECT_EQ(g.shangYeData.获取商业雇工(), 1);
         EXPECT_EQ(g.playerData.获取玩家铜钱(), 9'900);
     }},
    {"the warehouse enlarged", 操作{"商号货仓界面_扩容"},
     [](Game& g) {
         EXPECT_EQ(g.shangYeData.获取商业货仓等级(), 2);
         EXPECT_EQ(g.playerData.获取玩家白银(), 99);
     }},
    {"the restocking permission, the video's reward", 操作{"商号事务界面_开启关闭自动补充原材料奖励"},
     [](Game& g) {
         // The reward grants the permission and turns restocking on in one step, while the plain
         // switch tested below needs the permission beforehand.
         EXPECT_TRUE(g.playerData.获取自动补料权限());
         EXPECT_TRUE(g.playerData.获取自动补料状态());
         EXPECT_EQ(noticesOf(g).back(), "获取权限完成！");
     }},
};

// The parameter is an index into applyCases, so the test names carry just a number; the
// SCOPED_TRACE puts the row's label into a failure.
class TradeOperationApplies : public TradeOperationsTest, public ::testing::WithParamInterface<int> {};

TEST_P(TradeOperationApplies, WithWhatItCarriesAndNoScreenOpen) {
    const ApplyCase& c = applyCases[GetParam()];
    SCOPED_TRACE(c.what);
    found();
    g.caoZuoTai.提交(c.op);
    c.expect(g);
}

// Range leaves out its upper bound, so the indices end at the last row and a new row is picked up
// by itself.
INSTANTIATE_TEST_SUITE_P(Trade, TradeOperationApplies, ::testing::Range(0, int(std::size(applyCases))));

TEST_F(TradeOperationsTest, TheRestockingSwitchFlipsOnlyWithThePermission) {
    found();
    g.caoZuoTai.提交(操作{"商号事务界面_开启关闭自动补充原材料"});
    EXPECT_FALSE(p().获取自动补料状态());
    p().设置自动补料权限(true);
    g.caoZuoTai.提交(操作{"商号事务界面_开启关闭自动补充原材料"});
    EXPECT_TRUE(p().获取自动补料状态());
    EXPECT_EQ(lastNotice(), "已开启！");
}

// What the field held at the press is what the confirm applies, and what the replay hears.
TEST_F(TradeOperationsTest, APromptHoldsWhatWasTypedAtThePress) {
    found();
    auto& m = g.shangYeManager;
    m.控制商号账房界面显示();
    m.商号账房数额输入框->type("300");
    m.商号账房界面->find("商号账房界面_账房存入")->press();
    m.商号账房数额输入框->type("9999");
    confirm();
    EXPECT_EQ(d().获取商业账房余额(), 300);
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(heard.back(), (操作{"商号账房界面_账房存入", {300}}));

    m.控制商号更名界面显示();
    m.商号更名名称输入框->type("瑞蚨祥");
    m.商号更名界面->find("商号界面_更名")->press();
    m.商号更名名称输入框->type("别号");
    confirm();
    EXPECT_EQ(d().获取商业名称(), "瑞蚨祥");
    EXPECT_EQ(heard.back(), (操作{"商号界面_更名", {}, "瑞蚨祥"}));
}

TEST_F(TradeOperationsTest, ChecksRefuseWithTheirNoticesAndChangeNothing) {
    found();
    struct Case {
        操作 op;
        const char* notice;
    };
    // No screen has filtered these values, so the operations themselves must refuse a missing,
    // negative, zero or empty one. 11 is one more than the 10 goods in store.
    const std::vector<Case> cases = {
        {操作{"商号账房界面_账房存入", {操作::无数额}}, "请输入铜钱数额！"},
        {操作{"商号账房界面_账房取出", {-5}}, "请输入铜钱数额！"},
        {操作{"商号账房界面_设置提取比例", {0}}, "请选择年收入提取比例！"},
        {操作{"商号出货详情_出货", {11, 2}}, "您的货物不足！"},
        {操作{"商号出货详情_出货", {操作::无数额, 2}}, "请输入出售的货物数量！"},
        {操作{"商号事务界面_解雇雇工"}, "商号没有雇工！"},
        {操作{"商号关系详情界面_捐献", {20, 3}}, "您的白银不足！"},
        {操作{"商号界面_更名", {}, ""}, "请输入商号名称！"},
        {操作{"商号界面_补充原料"}, "无需补充原料！"},
    };
    // One short of the donation of 20, yet enough for the 10 a renaming costs, so the empty name
    // is refused for being empty and not for the purse.
    p().设置玩家白银(19);
    const std::string before = slot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op.名称);
        const size_t shown = notices().size();
        g.caoZuoTai.提交(c.op);
        EXPECT_EQ(notices().size(), shown + 1);
        EXPECT_EQ(lastNotice(), c.notice);
    }
    EXPECT_EQ(slot(), before);
    EXPECT_EQ(heard.size(), 1u);  // the founding only: a refused operation is not played
}

TEST_F(TradeOperationsTest, TheUpgradeIsRefusedAtTheTopBeforeItsPrompt) {
    found();
    d().设置商业等级(3);
    g.shangYeManager.商号事务界面_商号升级();
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(lastNotice(), "商号已达到最高等级！");
}

// A replay gets nothing but the operations: pressing through the house's screens in one game and
// submitting what it heard to another from the same start must leave the same slot.
TEST_F(TradeOperationsTest, TheScreensPressedAndTheOperationsTheyBuiltLeaveTheSameSlot) {
    TestServices s2;
    Game g2{s2.services()};
    同样开局(g2);
    const auto 备好 = [](Game& game) {
        game.playerData.设置玩家白银(1'000);
        game.playerData.设置玩家铜钱(10'000);
        game.playerData.设置玩家商业能力(150);
        game.shangYeData.设置商业成品(100);  // goods to ship, kept by the founding
    };
    备好(g);
    备好(g2);
    // Without an equal start the comparison at the end would prove nothing. Inside ASSERT_TRUE a
    // mismatch is reported without printing both saves.
    ASSERT_TRUE(slot() == persistence::写出存档(g2.cunDangManager.创建存档()));

    auto& m = g.shangYeManager;
    const auto tap = [](ui::Node* screen, std::string_view button) {
        ui::Node* b = screen->find(button);
        ASSERT_TRUE(b) << button;
        b->press();
    };
    const auto row = [](ui::Node* list, std::string_view templ, int32_t id) {
        ui::Node* r = rowWithId(list->findAll(templ), id);
        // EXPECT, since ASSERT returns without a value and this lambda has to return a node.
        EXPECT_TRUE(r) << id;
        return r;
    };
    g.gameUIManager.游戏界面_功能区->find("控制商业界面显示")->press();
    m.商号开办名称输入框->type("锦记");
    tap(m.无商业界面, "无商业界面_开办商号");
    confirm();
    prompt("系统提示框")->find("关闭")->press();
    g.gameUIManager.游戏界面_功能区->find("控制商业界面显示")->press();
    tap(m.有商业界面, "控制商号账房界面显示");
    m.商号账房数额输入框->type("3000");
    tap(m.商号账房界面, "商号账房界面_账房存入");
    confirm();
    m.商号事务界面_提取比例选择框->choose(2);
    tap(m.商号账房界面, "商号账房界面_设置提取比例");
    confirm();
    // The same button name opens and closes a screen; this press shuts the accounts before the
    // next screen is opened.
    tap(m.商号账房界面, "控制商号账房界面显示");
    tap(m.有商业界面, "控制商号事务界面显示");
    tap(m.商号事务界面, "商号事务界面_雇佣雇工");
    confirm();
    tap(m.商号事务界面, "商号事务界面_商号升级");
    confirm();
    tap(m.商号事务界面, "商号事务界面_开启关闭自动补充原材料");
    confirm();  // the video, watched to its end
    tap(m.商号事务界面, "控制商号事务界面显示");
    tap(m.有商业界面, "控制商号关系界面显示");
    row(m.商号关系列表父物体, "商号关系信息条预制体", 6)->find("控制商号关系详情界面显示")->press();
    tap(m.商号关系详情界面, "商号关系详情界面_捐献5两");
    confirm();
    tap(m.商号关系详情界面, "控制商号关系详情界面显示");
    tap(m.商号关系界面, "控制商号关系界面显示");
    tap(m.有商业界面, "控制商号货仓界面显示");
    tap(m.商号货仓界面, "控制商号出货界面显示");
    row(m.商号出货列表父物体, "商号出货信息条预制体", 9)->find("控制商号出货详情界面显示")->press();
    m.商号出货数量输入框->type("40");
    tap(m.商号出货详情界面, "商号出货详情_出货");
    confirm();
    tap(m.商号出货详情界面, "控制商号出货详情界面显示");
    tap(m.商号出货界面, "控制商号出货界面显示");
    tap(m.商号货仓界面, "控制商号货仓界面显示");
    tap(m.有商业界面, "商号界面_开关商号");
    confirm();

    // Founding, deposit, share, hiring, upgrade, restocking, donation, shipping and stopping make
    // nine; opening and closing screens submits nothing.
    ASSERT_EQ(heard.size(), 9u);
    // heard follows g alone, so submitting to g2 adds nothing to the vector while the loop walks
    // it.
    for (const auto& op : heard) g2.caoZuoTai.提交(op);
    EXPECT_TRUE(slot() == persistence::写出存档(g2.cunDangManager.创建存档())) << "the slots differ";
    // Fixed results as well, so two games that both did nothing could not pass: 5 given to place
    // 6, and 100 - 40 = 60 goods left.
    EXPECT_EQ(g2.shangYeData.获取商业地方关系(6), 5);
    EXPECT_EQ(g2.shangYeData.获取商业成品(), 60);
    EXPECT_FALSE(g2.shangYeData.获取商业状态());
}

}  // namespace
