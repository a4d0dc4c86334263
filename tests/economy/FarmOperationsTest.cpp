// Farming's, work's and the houses' operations driven directly, as a replay submits them: no screen
// opened, no widget touched.

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/GameUIManager.h"
#include "core/TimeManager.h"
#include "economy/FangChanManager.h"
#include "economy/JiuYeManager.h"
#include "economy/NongYeManager.h"
#include "persistence/CunDangManager.h"
#include "persistence/Nrbf.h"
#include "support/GameFixture.h"

namespace {

class FarmOperationsTest : public GameTest {
  protected:
    // The recorder is subscribed after the new game is made, so heard holds nothing from the
    // setup. The round sums let a test write a balance as the start plus or minus what the
    // operation costs.
    void SetUp() override {
        newGame("赵", "远", 1, 10);
        g.caoZuoTai.订阅([this](const 操作& op) { heard.push_back(op); });
        p().设置玩家铜钱(10'000);
        p().设置玩家白银(1'000);
        p().设置玩家农业能力(100);
    }

    PlayerData& p() { return g.playerData; }
    NongYeData& nd() { return g.nongYeData; }

    // Operations in the order they were announced. A refused one is not announced, so the refusal
    // tests expect this to stay empty.
    std::vector<操作> heard;
};

// Plots in three places: 3 mu never harvested, 4 mu last under rice, 5 mu last under wheat.
void 三块地(Game& g) {
    auto& d = g.nongYeData;
    d.新增土地(3, 3);
    d.新增土地(4, 4);
    d.新增土地(5, 5);
    d.查找土地(4)->上一次农作物序号 = 1;
    d.查找土地(5)->上一次农作物序号 = 2;
}

struct ApplyCase {
    const char* what;
    // Returns the operation instead of holding it ready, because some numbers exist only once the
    // game is arranged, such as that of an offer just added.
    std::function<操作(Game&)> setUp;  // arranges the game and builds the operation
    std::function<void(Game&)> expect;
};

// Each row runs in a game of its own. Arguments stand in the order the operation carries them: a
// sale of {2, 5} is 2 mu of plot 5, and a house of {12, 3} is place 12, level 3.
const ApplyCase applyCases[] = {
    {"rice sown on the plot it names",
     [](Game& g) {
         三块地(g);
         return 操作{"农业详情_种植水稻", {4}};
     },
     [](Game& g) {
         EXPECT_EQ(g.nongYeData.获取土地当前农作物序号(4), 1);
         EXPECT_EQ(g.nongYeData.获取土地当前农作物序号(3), 0);
         // Rice costs 50 copper a mu, so 4 mu take 200 and leave 9,800.
         EXPECT_EQ(g.playerData.获取玩家铜钱(), 10'000 - 4 * 50);
     }},
    {"every idle plot rotated",
     [](Game& g) {
         三块地(g);
         return 操作{"一键种植_轮作种植"};
     },
     [](Game& g) {
         // Plot 3 has no earlier crop to rotate from, so it stays idle and costs nothing.
         EXPECT_EQ(g.nongYeData.获取土地当前农作物序号(3), 0);
         EXPECT_EQ(g.nongYeData.获取土地当前农作物序号(4), 2);
         EXPECT_EQ(g.nongYeData.获取土地当前农作物序号(5), 1);
         // Plot 4 goes from rice to wheat at 20 a mu, plot 5 from wheat to rice at 50. 80 plus 250
         // is 330, leaving 9,670.
         EXPECT_EQ(g.playerData.获取玩家铜钱(), 10'000 - 4 * 20 - 5 * 50);
     }},
    {"the offer it names bought",
     [](Game& g) {
         g.nongYeData.新增买地(7, 2, 10);
         // The second of two offers is the one bought, so taking the first in the list would fail
         // the row. 3 mu at 9 silver come to 27.
         g.nongYeData.新增买地(8, 3, 9);
         return 操作{"买地界面_买地", {g.nongYeData.买地列表.back().序号}};
     },
     [](Game& g) {
         EXPECT_EQ(g.nongYeData.获取土地亩数(8), 3);
         EXPECT_EQ(g.nongYeData.获取土地亩数(7), 0);
         EXPECT_EQ(g.nongYeData.买地列表.size(), 1u);
         EXPECT_EQ(g.playerData.获取玩家白银(), 1'000 - 27);
     }},
    {"part of the plot it names sold",
     [](Game& g) {
         三块地(g);
         return 操作{"卖地界面_卖地", {2, 5}};
     },
     [](Game& g) {
         EXPECT_EQ(g.nongYeData.获取土地亩数(5), 3);
         // 2 of the 5 mu go at 5 silver each.
         EXPECT_EQ(g.playerData.获取玩家白银(), 1'000 + 10);
     }},
    {"the automatic-planting type",
     [](Game& g) {
         g.playerData.设置自动种田权限(true);
         return 操作{"自动种植界面_设置类型", {2}};
     },
     [](Game& g) { EXPECT_EQ(g.playerData.获取玩家自动种植序号(), 2); }},
    {"the automatic-planting permission, the video's reward",
     [](Game&) { return 操作{"开启关闭自动种植奖励"}; },
     [](Game& g) {
         // The reward operation needs no permission beforehand: it grants it, switches automatic
         // planting on and selects type 3.
         EXPECT_TRUE(g.playerData.获取自动种田权限());
         EXPECT_TRUE(g.playerData.获取自动种田状态());
         EXPECT_EQ(g.playerData.获取玩家自动种植序号(), 3);
         EXPECT_EQ(noticesOf(g).back(), "获取权限完成！");
     }},
    {"the job it names taken",
     [](Game& g) {
         g.playerData.设置玩家年龄(20);
         return 操作{"就业工作_应聘", {3}};
     },
     [](Game& g) {
         EXPECT_EQ(g.jiuYeData.获取就业序号(), 3);
         EXPECT_EQ(g.jiuYeData.获取就业等级(), 1);
         EXPECT_FALSE(g.jiuYeManager.就业界面->visible());  // no screen was open, none opens
         EXPECT_EQ(noticesOf(g).back(), "您获得了一份新工作！");
     }},
    {"resigning",
     [](Game& g) {
         g.jiuYeData.设置就业序号(3);
         g.jiuYeData.设置就业等级(2);
         return 操作{"就业详情_辞职"};
     },
     [](Game& g) {
         EXPECT_EQ(g.jiuYeData.获取就业序号(), 0);
         // The cool-down is kept per job, so it is read for job 3 although no job is held any
         // more.
         EXPECT_EQ(g.jiuYeData.获取就业工作录用冷却期(3), 120);
     }},
    {"the automatic-work permission, the video's reward", [](Game&) { return 操作{"开启关闭自动工作奖励"}; },
     [](Game& g) {
         EXPECT_TRUE(g.jiuYeData.获取自动工作权限());
         EXPECT_TRUE(g.jiuYeData.获取自动工作状态());
         EXPECT_EQ(noticesOf(g).back(), "获取自动工作权限完成！");
     }},
    {"a house of the level and place it names",
     [](Game&) {
         return 操作{"房产购买_购买", {12, 3}};
     },
     [](Game& g) {
         const auto& h = g.fangChanData.房产列表.back();
         EXPECT_EQ(h.所在地序号, 12);
         EXPECT_EQ(h.等级, 3);
         EXPECT_EQ(g.playerData.获取玩家白银(), 1'000 - FangChanData::获取房产购买价格(3));
     }},
    {"the house it names let",
     [](Game& g) {
         // The new game already has a house, so the added one is at the back. The front one is
         // checked too, to show that the wrong house was not let.
         g.fangChanData.新增房产(12, 2, 1, 0);
         return 操作{"房产详情_出租", {g.fangChanData.房产列表.back().序号}};
     },
     [](Game& g) {
         EXPECT_EQ(g.fangChanData.房产列表.back().租期, 12);
         EXPECT_EQ(g.fangChanData.房产列表.front().租期, 0);
         EXPECT_EQ(g.playerData.获取玩家铜钱(),
                   10'000 + FangChanData::获取房产出租价格(2) - FangChanData::获取房产出租租税(2));
     }},
    {"the house it names made the main residence",
     [](Game& g) {
         g.fangChanData.新增房产(12, 2, 1, 0);
         return 操作{"房产详情_设置主要房产", {g.fangChanData.房产列表.back().序号}};
     },
     [](Game& g) {
         EXPECT_EQ(g.jiaZuData.获取家族主要房产序号(), g.fangChanData.房产列表.back().序号);
         EXPECT_EQ(g.playerData.获取玩家铜钱(), 10'000 - 200);
     }},
};

// The parameter is an index into applyCases; the fixture base makes a new game for each index.
class FarmOperationApplies : public FarmOperationsTest, public ::testing::WithParamInterface<int> {};

TEST_P(FarmOperationApplies, WithWhatItCarriesAndNoScreenOpen) {
    const ApplyCase& c = applyCases[GetParam()];
    SCOPED_TRACE(c.what);
    const 操作 op = c.setUp(g);
    g.caoZuoTai.提交(op);
    c.expect(g);
    // One submission is announced exactly once and unchanged. A second entry would make a replay
    // apply it twice.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], op);
}

INSTANTIATE_TEST_SUITE_P(Farm, FarmOperationApplies, ::testing::Range(0, int(std::size(applyCases))));

// The mu typed and the plot open at the press are what the confirm sells, and what the replay hears.
TEST_F(FarmOperationsTest, APromptHoldsTheAmountAndThePlotOfThePress) {
    三块地(g);
    auto& m = g.nongYeManager;
    m.控制农业界面显示();
    // The details screen takes its plot from 统一序号, set by hand here in place of tapping a row.
    g.gameUIManager.统一序号 = 5;
    m.控制农业详情界面显示();
    m.控制卖地界面显示();
    m.卖地界面_土地亩数输入框->type("2");
    m.卖地界面->find("卖地界面_卖地")->press();
    ASSERT_TRUE(prompt());
    // Both inputs change while the prompt waits: 5 mu would empty plot 5, and plot 4 would be the
    // wrong plot. The confirm must still sell 2 mu of plot 5 for 10 silver.
    m.卖地界面_土地亩数输入框->type("5");
    m.预操作土地号 = 4;  // another plot's details opened behind the prompt
    confirm();
    EXPECT_EQ(nd().获取土地亩数(5), 3);
    EXPECT_EQ(nd().获取土地亩数(4), 4);
    EXPECT_EQ(p().获取玩家白银(), 1'000 + 10);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], (操作{"卖地界面_卖地", {2, 5}}));
}

struct RefusalCase {
    const char* what;
    std::function<void(Game&)> setUp;
    // Built before any game exists, so it can name just the numbers known beforehand, such as plot
    // 3 or house 2.
    操作 op;
    const char* notice;  // empty: refused without a word
};

// The rows share one game and run in order, so what one sets up stays for the next. The planting
// switch, for one, runs with the permission that the row before it turned off.
const RefusalCase refusals[] = {
    {"sowing a plot already sown",
     [](Game& g) { g.nongYeData.新增土地(3, 3), g.nongYeData.设置土地农作物序号(3, 2); },
     操作{"农业详情_种植小麦", {3}}, "已种植农作物，不可重复种植！"},
    {"one-click sowing with no idle land", [](Game&) {}, 操作{"一键种植_种植水稻"},
     "没有未种植农作物的土地！"},
    {"a sale with no amount", [](Game& g) { g.nongYeData.新增土地(3, 3); },
     操作{"卖地界面_卖地", {操作::无数额, 3}}, "请输入土地亩数！"},
    {"a sale of nothing", [](Game& g) { g.nongYeData.新增土地(3, 3); }, 操作{"卖地界面_卖地", {0, 3}},
     "请输入土地亩数！"},
    {"a type that is no type", [](Game& g) { g.playerData.设置自动种田权限(true); },
     操作{"自动种植界面_设置类型", {4}}, "请选择种植类型！"},
    {"a type without the permission", [](Game& g) { g.playerData.设置自动种田权限(false); },
     操作{"自动种植界面_设置类型", {1}}, "您没有自动种田权限！"},
    {"the planting switch without the permission", [](Game&) {}, 操作{"开启关闭自动种植"}, ""},
    {"the work switch without the permission", [](Game&) {}, 操作{"开启关闭自动工作"}, ""},
    {"a house with no level chosen", [](Game&) {}, 操作{"房产购买_购买", {12, 0}}, "请选择房产等级！"},
    {"selling the main residence", [](Game&) {}, 操作{"房产详情_出售", {1}}, "不可出售家族主要房产！"},
    {"letting a house already let", [](Game& g) { g.fangChanData.新增房产(12, 2, 1, 5); },
     操作{"房产详情_出租", {2}}, "此房产正在出租！"},
};

TEST_F(FarmOperationsTest, ChecksRefuseWithTheirNoticesAndChangeNothing) {
    // The row that sells house 1 rests on this. The row that lets house 2 rests on the next house
    // added getting that number.
    ASSERT_EQ(g.jiaZuData.获取家族主要房产序号(), 1);
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.what);
        c.setUp(g);
        const size_t before = notices().size();
        // Taken after setUp, so that the row's own arrangement does not count as a change.
        // Comparing the written save covers everything the save holds, not just the fields a row
        // is about.
        const std::string slot = persistence::写出存档(g.cunDangManager.创建存档());
        g.caoZuoTai.提交(c.op);
        // Tests the first character: with an empty notice, the count of notices must not grow.
        if (*c.notice)
            EXPECT_EQ(lastNotice(), c.notice);
        else
            EXPECT_EQ(notices().size(), before);
        EXPECT_TRUE(persistence::写出存档(g.cunDangManager.创建存档()) == slot) << "the slot changed";
    }
    EXPECT_TRUE(heard.empty());
}

// A miner too weak to work is refused before the month's gains are drawn.
TEST_F(FarmOperationsTest, WorkIsRefusedBeforeAnyDraw) {
    g.jiuYeData.设置就业序号(2);
    g.jiuYeData.设置可否工作状态(true);
    p().设置玩家健康值(59);
    // Switched on with no draws scripted, so the refusal has to come before the work rule asks for
    // a number. 59 is one below the limit of 60.
    s.random.strict();
    g.caoZuoTai.提交(操作{"就业详情_工作"});
    EXPECT_EQ(lastNotice(), "您的健康值低于60，无法进行矿工工作！");
    EXPECT_TRUE(g.jiuYeData.获取可否工作状态());
    EXPECT_TRUE(heard.empty());
}

// A replay gets nothing but the operations: pressing through the screens in one game and submitting
// what it heard to another from the same start must leave the same slot.
TEST_F(FarmOperationsTest, TheScreensPressedAndTheOperationsTheyBuiltLeaveTheSameSlot) {
    TestServices s2;
    // The second game has services of its own. The turn and the month's work draw random numbers,
    // so the comparison rests on both services giving the same draws.
    Game g2{s2.services()};
    const auto 备好 = [](Game& game) {
        auto& p = game.playerData;
        p.设置玩家铜钱(10'000);
        p.设置玩家白银(1'000);
        p.设置玩家农业能力(100);
        p.设置玩家年龄(20);
        三块地(game);
        game.nongYeData.新增买地(7, 2, 10);
        game.nongYeData.新增买地(8, 3, 9);
    };
    const auto 存档 = [](Game& game) { return persistence::写出存档(game.cunDangManager.创建存档()); };
    同样开局(g2);
    备好(g);
    备好(g2);
    // Checked before any press, so that a difference at the end comes from the operations and not
    // from the start.
    ASSERT_TRUE(存档(g) == 存档(g2));

    auto& m = g.nongYeManager;
    auto rowOf = [](ui::Node& list, std::string_view templ, int32_t id) -> ui::Node& {
        for (auto* r : list.findAll(templ))
            if (r->rowId() == id) return *r;
        // The list is returned just to keep the reference valid; the failure is already recorded.
        ADD_FAILURE() << "no row " << id;
        return list;
    };
    g.gameUIManager.游戏界面_功能区->find("控制农业界面显示")->press();
    m.农业界面->find("控制买地界面显示")->press();
    rowOf(*m.买地列表父物体, "买地信息条预制体", g.nongYeData.买地列表.back().序号)
        .find("买地界面_买地")
        ->press();
    confirm();
    m.买地界面->find("控制买地界面显示")->press();
    rowOf(*m.农业列表父物体, "农业信息条预制体", 3).find("控制农业详情界面显示")->press();
    m.农业详情界面->find("农业详情_种植小麦")->press();
    confirm();
    m.农业详情界面->find("控制农业详情界面显示")->press();
    rowOf(*m.农业列表父物体, "农业信息条预制体", 5).find("控制农业详情界面显示")->press();
    m.农业详情界面->find("控制卖地界面显示")->press();
    m.卖地界面_土地亩数输入框->type("2");
    m.卖地界面->find("卖地界面_卖地")->press();
    confirm();
    m.卖地界面->find("控制卖地界面显示")->press();
    m.农业详情界面->find("控制农业详情界面显示")->press();
    m.农业界面->find("控制一键种植界面显示")->press();
    m.一键种植界面->find("一键种植_轮作种植")->press();
    confirm();
    m.一键种植界面->find("控制一键种植界面显示")->press();
    m.农业界面->find("控制自动种植界面显示")->press();
    m.自动种植界面->find("开启关闭自动种植")->press();
    confirm();  // the video, watched to its end
    m.自动种植类型选择框->choose(1);
    m.自动种植界面->find("自动种植界面_设置类型")->press();
    // With the permission now held, the same button switches at once without a prompt, which adds
    // an operation of its own.
    m.自动种植界面->find("开启关闭自动种植")->press();
    // Marks where the month ends among the operations. The turn is not announced as one, so the
    // replay has to run it itself at this index.
    const size_t 月前 = heard.size();
    turn();

    auto& j = g.jiuYeManager;
    g.gameUIManager.游戏界面_功能区->find("控制就业界面显示")->press();
    rowOf(*j.就业列表父物体, "就业信息条预制体", 1).find("就业工作_应聘")->press();
    confirm();
    j.有工作界面->find("就业详情_工作")->press();
    j.有工作界面->find("开启关闭自动工作")->press();
    confirm();
    auto& f = g.fangChanManager;
    g.gameUIManager.游戏界面_功能区->find("控制房产界面显示")->press();
    f.房产界面->find("控制房产购买界面显示")->press();
    f.房产购买_地方选择框->choose(12);
    f.房产购买_等级选择框->choose(2);
    f.房产购买界面->find("房产购买_购买")->press();
    confirm();
    f.房产购买界面->find("控制房产购买界面显示")->press();
    rowOf(*f.房产列表父物体, "房产信息条预制体", g.fangChanData.房产列表.back().序号)
        .find("控制房产详情界面显示")
        ->press();
    f.房产详情界面->find("房产详情_出租")->press();
    confirm();
    f.房产详情界面->find("房产详情_设置主要房产")->press();  // refused: it is let

    // Seven come before the turn: buy, sow, sell, rotate, reward, type, switch. Five follow it:
    // apply, work, reward, buy, let. The refused press adds none.
    ASSERT_EQ(heard.size(), 12u);
    for (size_t i = 0; i < heard.size(); ++i) {
        if (i == 月前) g2.timeManager.完成回合();
        g2.caoZuoTai.提交(heard[i]);
    }
    EXPECT_TRUE(存档(g) == 存档(g2)) << "the slots differ";
    // Read from the second game, to show that the replay itself let the house and took the job.
    EXPECT_EQ(g2.fangChanData.房产列表.back().租期, 12);
    EXPECT_EQ(g2.jiuYeData.获取就业序号(), 1);
}

}  // namespace
