// The office, studies and the court as operations: what each applies when submitted with no screen
// touched, what the buttons and the events' dialogs submit, what a prompt holds, and the refusals.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "core/GameUIManager.h"
#include "honours/RongYuManager.h"
#include "office/CountyFixture.h"
#include "office/GuanZhiManager.h"
#include "office/GuoJiaManager.h"
#include "office/SuiJiShiJianManager.h"
#include "office/XueYeManager.h"
#include "persistence/CunDangManager.h"
#include "persistence/Nrbf.h"
#include "support/OperationCases.h"

namespace {

// Listens to the operations a game applies, on top of the county fixture. Tests either submit
// operations directly or press buttons and compare what was heard; a refused operation is not
// heard, so an empty list proves that nothing went through.
class OfficeOperationsTest : public CountyTest {
  protected:
    void SetUp() override {
        CountyTest::SetUp();
        g.caoZuoTai.订阅([this](const 操作& op) { heard.push_back(op); });
    }
    void submit(const 操作& op) { g.caoZuoTai.提交(op); }
    // Takes the last match and not the first, so that with several dialogs open the newest is
    // answered. Templates are skipped because they carry the same name.
    ui::Node* dialog() {
        ui::Node* newest = nullptr;
        for (auto* d : g.gameUIManager.系统画布->findAll("随机事件模板")) {
            if (d->kind() != ui::Kind::Template) newest = d;
        }
        return newest;
    }

    std::vector<操作> heard;
};

TEST_F(OfficeOperationsTest, EachOperationAppliesWhatItCarries) {
    auto& c = county();
    // Each row holds a name, a preparation, the operation, the notice it should give and a check
    // of the data. The preparations set round figures so the effect can be read off.
    const 操作用例 cases[] = {
        {"the county's tax", [] {}, 操作{"赋税调整_调整", {4}}, "调整完成！",
         [&] { EXPECT_EQ(c.获取官职赋税等级序号(), 4); }},
        {"the county's policy", [] {}, 操作{"地方政策界面_调整", {2}}, "调整完成！",
         [&] { EXPECT_EQ(c.获取官职地方政策序号(), 2); }},
        {"a donation",
         [&] {
             p().设置玩家白银(300);
             c.设置官职府库储银(0);
         },
         操作{"地方捐献_捐献", {100}}, "捐献完成！政绩值+10",
         [&] {
             // 100 silver moves from the player to the treasury, and merit rises by a tenth of it,
             // from the 1 that comes with the post to 11.
             EXPECT_EQ(p().获取玩家白银(), 200);
             EXPECT_EQ(c.获取官职府库储银(), 100);
             EXPECT_EQ(p().获取玩家政绩值(), 11);
         }},
        {"a granary built",
         [&] {
             c.设置官职府库储银(40000);
             c.设置官职粮仓等级(1);
         },
         操作{"地方建设_建设", {5}}, "修建完成！",
         [&] {
             // The second granary level costs 30000, which leaves 10000 of 40000.
             EXPECT_EQ(c.获取官职粮仓等级(), 2);
             EXPECT_EQ(c.获取官职府库储银(), 10000);
         }},
        {"the automatic subject", [&] { p().设置自动学习权限(true); }, 操作{"调整自动学习科目", {3}},
         "设置自动学习科目完成！", [&] { EXPECT_EQ(p().获取玩家自动学习科目序号(), 3); }},
        {"a rank resigned",
         [&] {
             p().设置玩家爵位序号(2);
             p().设置玩家功勋值(11);
         },
         操作{"爵位详情界面_辞爵"}, "辞爵完成！",
         [&] {
             EXPECT_EQ(p().获取玩家爵位序号(), 0);
             EXPECT_EQ(p().获取玩家功勋值(), 6);
         }},
        {"an event's choice",
         [&] {
             c.设置官职府库储银(0);
             c.设置官职民心值(80);
         },
         操作{"随机事件_选项", {5, 1}}, "事件结束！",
         [&] {
             EXPECT_EQ(c.获取官职府库储银(), 3000);
             EXPECT_EQ(c.获取官职民心值(), 81);
         }},
        {"the automatic handling's reward", [] {}, 操作{"开启关闭自动处理奖励"}, "获取权限完成！",
         [&] {
             // The reward grants the permission and also switches the automatic handling on, so no
             // second press is needed.
             EXPECT_TRUE(p().获取自动处理权限());
             EXPECT_TRUE(p().获取自动处理状态());
         }},
        {"the automatic study's reward", [] {}, 操作{"开启关闭自动学习奖励"}, "获取权限完成！",
         [&] {
             EXPECT_TRUE(p().获取自动学习权限());
             EXPECT_TRUE(p().获取自动学习状态());
         }},
        {"the examination skipped", [&] { p().设置玩家官职序号(0); }, 操作{"科举界面_跳过考试奖励"},
         "您跳过了考试！", [&] { EXPECT_EQ(p().获取玩家官职序号(), 1); }},
    };
    逐一提交(g, cases, [] {});
    // One operation heard for each row: none was dropped and none set off another.
    EXPECT_EQ(heard.size(), std::size(cases));
}

TEST_F(OfficeOperationsTest, ButtonsAndDialogsSubmitTheirNamedOperations) {
    // An answer button carries its letter's index; the exam is played by operations alone.
    p().设置玩家官职序号(0);
    g.gameUIManager.游戏界面_功能区->find("控制官职界面显示")->press();
    gz().无官职界面->find("科举界面_参加考试")->press();
    ASSERT_TRUE(gz().科举考试界面->visible());
    gz().科举考试界面->find("科举考试界面_回答_C")->press();
    // Opening the office screen is not among the operations, as it changes nothing in the game.
    // The letter C travels as index 2, counted from 0.
    EXPECT_EQ(heard, (std::vector<操作>{操作{"科举界面_参加考试"}, 操作{"科举考试界面_回答", {2}}}));
    // Nine more answers complete the ten, so the attempt ends without another button being
    // pressed.
    for (int i = 0; i < 9; ++i) submit(操作{"科举考试界面_回答", {0}});
    EXPECT_FALSE(gz().科举考试界面->visible());
    EXPECT_FALSE(p().获取科举考试状态());

    // An event's dialog: its second choice names the event and the choice.
    heard.clear();
    p().设置玩家铜钱(0);
    g.suiJiShiJianManager.事件6_街市检举();
    ASSERT_TRUE(dialog());
    dialog()->find("随机事件_选项2")->press();
    // The event number comes first and then the choice, which is counted from 1, unlike the answer
    // letters above.
    EXPECT_EQ(heard, (std::vector<操作>{操作{"随机事件_选项", {6, 2}}}));
    EXPECT_EQ(p().获取玩家铜钱(), 1000);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(OfficeOperationsTest, APromptHoldsWhatWasChosenAtThePress) {
    p().设置玩家白银(2000);
    pressOffice("控制地方捐献界面显示");
    gz().地方捐献输入框->type("500");
    // The press fixes the amount at 500. Typing 900 while the prompt is open must not change it:
    // 2000 - 500 leaves 1500, and the merit is 50 and not 90.
    gz().地方捐献界面->find("地方捐献_捐献")->press();
    gz().地方捐献输入框->type("900");
    confirm();
    EXPECT_EQ(p().获取玩家白银(), 1500);
    EXPECT_EQ(lastNotice(), "捐献完成！政绩值+50");

    pressOffice("控制赋税调整界面显示");
    gz().赋税调整选择框->choose(1);
    // The same for a selection: level 1 is held from the press, and the later choice of 4 is
    // ignored.
    gz().赋税调整界面->find("赋税调整_调整")->press();
    gz().赋税调整选择框->choose(4);
    confirm();
    EXPECT_EQ(county().获取官职赋税等级序号(), 1);
}

TEST_F(OfficeOperationsTest, ChecksRefuseWithTheNoticesOfOld) {
    struct Case {
        操作 op;
        const char* notice;
    };
    // Too little silver for the event's first choice and no affair waiting, so that the rows below
    // meet their refusals.
    county().设置官职府库储银(29999);
    county().设置官职待处理事务(0);
    // The first two rows share a notice: the marker for a missing amount and a number one above
    // the 32-bit limit are both treated as no amount. The sum is made in 64 bits, since it would
    // overflow in 32.
    const Case cases[] = {
        {操作{"地方捐献_捐献", {操作::无数额}}, "请输入白银数额！"},
        {操作{"地方捐献_捐献", {int64_t{INT32_MAX} + 1}}, "请输入白银数额！"},
        {操作{"赋税调整_调整", {0}}, "请选择赋税等级！"},
        {操作{"地方建设_建设", {6}}, "请选择地方建设项目！"},
        {操作{"官职界面_处理事务"}, "没有待处理的事件！"},
        {操作{"随机事件_选项", {7, 1}}, "官库白银不足！"},
        {操作{"学堂界面_手动学习", {1}}, "学业点数不足2点！"},
        {操作{"爵位详情界面_辞爵"}, "您没有爵位！"},
    };
    p().设置玩家学业点(1);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.notice);
        submit(k.op);
        EXPECT_EQ(lastNotice(), k.notice);
    }
    // Refusals reach no listener and leave silver and study points as they were.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(county().获取官职府库储银(), 29999);
    EXPECT_EQ(p().获取玩家学业点(), 1);
}

TEST_F(OfficeOperationsTest, WhatNoScreenCouldAskForIsRefusedWithoutADraw) {
    // A recording from elsewhere may name an answer, a look or a settlement with nothing under way.
    s.random.strict();
    // Without an attempt, an inspection or an open event there is nothing these could refer to.
    // Answer 4 is also past the last letter, as A to D are 0 to 3.
    for (const 操作& op :
         {操作{"科举考试界面_回答", {0}}, 操作{"科举考试界面_回答", {4}}, 操作{"官职巡视_巡视官府"},
          操作{"随机事件_选项", {1, 1}}, 操作{"随机事件_选项", {2, 2}}}) {
        SCOPED_TRACE(op.名称);
        submit(op);
    }
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(gz().科举考题列表副本.empty());

    const int32_t 政绩 = p().获取玩家政绩值();
    // A full pass rate is planted, which would be the best case for a reward; the merit must stay
    // the same because no inspection is under way.
    gz().临时变量_巡视合格率 = 100;
    submit(操作{"地方巡视_结束"});
    EXPECT_EQ(p().获取玩家政绩值(), 政绩);
}

// A replay gets nothing but the operations: an official's year pressed through the screens in one
// game, and what it submitted handed to another from the same start, must leave the same slot.
TEST_F(OfficeOperationsTest, TheScreensPressedAndTheOperationsTheyBuiltLeaveTheSameSlot) {
    TestServices s2;
    Game g2{s2.services()};
    同样开局(g2);
    // Brings a game to a known state with enough silver, grain, merit and study points for the
    // long sequence below. It writes to the data directly and submits nothing, so it has to be
    // applied to both games by hand.
    const auto 备好 = [](Game& game, int32_t 官职) {
        auto& p = game.playerData;
        p.初始化官职数据(官职);
        p.设置玩家白银(100'000);
        p.设置玩家功勋值(100'000);
        p.设置玩家学业点(12);
        auto& c = game.guanZhiData;
        c.设置官职府库储银(3'000'000);
        c.设置官职府库储粮(3'000'000);
        c.设置官职待处理事务(3);
        c.设置官职待上缴白银(1000);
        c.设置官职贪腐值(30);
        game.guoJiaData.设置国家待处理事务(3);
        game.rongYuData.新增荣誉("乡贤", "康熙元年荣获乡贤。", 1, 1, 300, false);
    };
    // Turns the whole game into the bytes of a save slot, so one comparison covers everything that
    // is stored.
    const auto 存档 = [](Game& game) { return persistence::写出存档(game.cunDangManager.创建存档()); };
    // The county this fixture starts from.
    g2.playerData.初始化官职数据(1);
    auto& c2 = g2.guanZhiData;
    c2.设置官职人口(3000);
    c2.设置官职农业值(90);
    c2.设置官职商业值(100);
    c2.设置官职民心值(80);
    c2.设置官职农田亩数(3000);
    备好(g, 16);
    备好(g2, 16);
    // The two games must agree before the first operation; otherwise a difference at the end would
    // say nothing about the replay.
    ASSERT_TRUE(存档(g) == 存档(g2));

    // The county's sheets, its affairs and the court's.
    pressOffice("官职界面_处理事务");
    pressOffice("官职界面_打击贪腐");
    confirm();
    pressOffice("控制赋税调整界面显示");
    gz().赋税调整选择框->choose(2);
    gz().赋税调整界面->find("赋税调整_调整")->press();
    confirm();
    pressOffice("控制地方建设界面显示");
    gz().地方建设选择框->choose(3);
    gz().地方建设界面->find("地方建设_建设")->press();
    confirm();
    gz().地方建设界面->find("地方建设_开垦")->press();
    confirm();
    pressOffice("控制地方捐献界面显示");
    gz().地方捐献输入框->type("990");
    gz().地方捐献界面->find("地方捐献_捐献")->press();
    confirm();
    pressOffice("控制朝廷任务界面显示");
    gz().朝廷任务输入框->type("400");
    gz().朝廷任务界面->find("朝廷任务界面_上缴白银")->press();
    confirm();
    gz().朝廷任务界面->find("朝廷任务_一键上缴")->press();
    press("控制朝廷界面显示");
    g.guoJiaManager.朝廷界面->find("国家界面_处理事务")->press();
    // Whether handling the affair opens an event depends on the draw, so the dialog is answered
    // only if it is there. The answer is an operation of its own and is replayed like the rest.
    if (dialog()) dialog()->find("随机事件_选项1")->press();

    // The inspection: every look, each find's event answered, then the arrest.
    pressOffice("官职界面_地方巡视");
    confirm();
    for (const char* place :
         {"官职巡视_巡视官府", "官职巡视_巡视街市", "官职巡视_巡视村庄", "官职巡视_巡视农田"}) {
        gz().地方巡视界面->find(place)->press();
        // A find is settled before the next place is visited, so no dialog is left waiting.
        if (dialog()) dialog()->find("随机事件_选项1")->press();
    }
    gz().地方巡视界面->find("官职巡视_捉拿官员")->press();
    // The arrest can bring more than one event, so dialogs are answered until none is left. The
    // loop ends because each answer closes its dialog.
    confirm();
    while (dialog()) dialog()->find("随机事件_选项1")->press();

    // Ranks, studies and honours.
    g.guanZhiManager.官职界面->find("控制爵位界面显示")->press();
    gz().爵位界面->find("爵位详情界面_晋爵")->press();
    confirm();
    press("控制学业界面显示");
    g.xueYeManager.手动学习选择框->choose(0);
    press("学堂界面_手动学习");
    confirm();
    press("开启关闭自动学习");
    confirm();  // the video, watched to its end
    g.xueYeManager.自动学习选择框->choose(4);
    press("调整自动学习科目");
    press("控制角色界面显示");
    press("控制荣誉界面显示");
    // Opens the details of the last honour in the list, which is then worn and afterwards sold.
    g.rongYuManager.荣誉列表父物体->findAll("控制荣誉详情界面显示").back()->press();
    press("荣誉详情界面_佩戴荣誉");
    confirm();
    press("荣誉详情界面_出售荣誉");
    confirm();

    // A new life's examination, the same on both games: sat and answered to the end.
    const size_t 考前 = heard.size();
    备好(g, 0);
    g.playerData.设置可否当官状态(true);
    g.gameUIManager.游戏界面_功能区->find("控制官职界面显示")->press();
    // The button is a toggle and the screen may have been left open above. If the first press
    // closed it, the second opens it again with the pane for players without a post.
    if (!gz().无官职界面->visible()) g.gameUIManager.游戏界面_功能区->find("控制官职界面显示")->press();
    gz().无官职界面->find("科举界面_参加考试")->press();
    for (int i = 0; i < 10; ++i)
        gz().科举考试界面->find(i % 2 ? "科举考试界面_回答_B" : "科举考试界面_回答_D")->press();

    // Guards against an empty success: if the buttons had submitted little or nothing, two
    // untouched games would also be equal.
    ASSERT_GE(heard.size(), 30u);
    for (size_t i = 0; i < heard.size(); ++i) {
        // Repeats the new life's preparation on the second game just before the first examination
        // operation, as was done on the first.
        if (i == 考前) {
            备好(g2, 0);
            g2.playerData.设置可否当官状态(true);
        }
        g2.caoZuoTai.提交(heard[i]);
    }
    // Compared inside EXPECT_TRUE, so that a failure prints the short message and not the contents
    // of two whole slots.
    EXPECT_TRUE(存档(g) == 存档(g2)) << "the slots differ";
    EXPECT_EQ(g2.rongYuData.荣誉列表.size(), g.rongYuData.荣誉列表.size());
    // The flag is used up only when the examination has really been taken, so this confirms that
    // the second game played it too.
    EXPECT_FALSE(g2.playerData.获取科举考试状态());
}

}  // namespace
