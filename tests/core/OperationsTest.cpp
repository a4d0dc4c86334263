// The core's operations driven as values, without their screens: a new life, the month, the identity,
// gift codes, succession and the two rewards of the death and bonus screens.

#include <gtest/gtest.h>

#include <functional>

#include "core/GameUIManager.h"
#include "core/PlayerManager.h"
#include "core/SheZhiManager.h"
#include "support/GameFixture.h"

namespace {

// Adds a recorder for submitted operations and a shortcut for creating heirs to the common game
// fixture.
class CoreOperationsTest : public GameTest {
  protected:
    std::vector<操作> heard;
    void listen() {
        // Records from the moment of the call, so a test that wants the creation operation must
        // call this before starting its game.
        g.caoZuoTai.订阅([this](const 操作& op) { heard.push_back(op); });
    }
    int32_t addSon(int32_t 年龄) {
        // The new member is appended, so the last element carries the id just assigned. Sons share
        // the name 承 and differ by age, which is how the tests tell which one inherited.
        g.jiaZuData.新增家族成员("赵", "承", 年龄, 500, 60, 10, 20, 30, 40, 100, 4, 1680, 5);
        return g.jiaZuData.家族成员列表.back().序号;
    }
};

TEST_F(CoreOperationsTest, ANewLifeIsMadeFromItsOperationAlone) {
    // Nothing typed on the creation screen: everything comes from the operation.
    g.caoZuoTai.提交(GameUIManager::角色创建操作("欧阳", "修", 2, 5));
    const auto& p = g.playerData;
    EXPECT_EQ(p.获取玩家姓氏(), "欧阳");
    EXPECT_EQ(p.获取玩家名称(), "修");
    EXPECT_EQ(p.获取玩家位置序号(), 5);
    EXPECT_EQ(p.获取玩家铜钱(), 3000);  // the wealthy family's 1000 on top
    ASSERT_FALSE(g.jiaZuData.家族成员列表.empty());
    EXPECT_EQ(g.jiaZuData.家族成员列表[0].姓氏, "欧阳");
    EXPECT_TRUE(g.gameUIManager.游戏主界面->visible());
    EXPECT_FALSE(g.gameUIManager.角色创建界面->visible());
    EXPECT_TRUE(g.gameUIManager.角色创建_姓氏输入框->text().empty());
}

// The cases share one game and run in the listed order, so each starts from what the earlier ones
// left. The succession comes last because it replaces the player with the son.
TEST_F(CoreOperationsTest, OperationsApplyWithoutTheirScreens) {
    newGame();
    const int32_t 子 = addSon(20);
    struct Case {
        const char* what;
        操作 op;
        std::function<void()> before;
        std::function<bool()> applied;
    };
    auto& p = g.playerData;
    // Declared outside the table because one lambda stores the copper before the bonus and another
    // compares against it afterwards: the scripted draw of 6100 must be exactly the gain.
    int64_t 铜钱 = 0;
    const Case cases[] = {
        {"the month", 操作{"完成回合"}, [] {}, [this] { return g.timeData.获取月() == 2; }},
        {"an identity", 操作{"身份界面_设置身份", {1}}, [&] { p.设置玩家官职序号(3); },
         [&] { return p.获取玩家身份序号() == 1; }},
        {"a gift code", 操作{"礼包兑换_兑换", {1}}, [] {},
         [&] { return !p.获取玩家礼包码2状态() && p.获取玩家礼包码1状态(); }},
        {"the bonus", 操作{"广告推送_领取奖励奖励"},
         [&] {
             铜钱 = p.获取玩家铜钱();
             s.random.expect(6000, 9500, 6100);
         },
         [&] { return p.获取玩家铜钱() == 铜钱 + 6100; }},
        {"a revival", 操作{"逝世界面_复活奖励"},
         [&] {
             p.设置玩家健康值(0);
             g.playerManager.玩家逝世检测逻辑();
         },
         [&] {
             return p.获取玩家状态() && p.获取玩家健康值() == 80 && !g.playerManager.逝世界面->visible();
         }},
        {"a succession", 操作{"继承界面_继承", {子}},
         [&] {
             p.设置玩家健康值(0);
             g.playerManager.玩家逝世检测逻辑();
         },
         [&] {
             return p.获取玩家名称() == "承" && p.获取玩家年龄() == 20 &&
                    !g.playerManager.继承界面->visible() && !g.jiaZuData.查找成员(子);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The preparation runs right before its own operation, not when the table is built. Both
        // death cases depend on this, since each sets health to 0 and lets the death check open
        // the screen.
        c.before();
        g.caoZuoTai.提交(c.op);
        EXPECT_TRUE(c.applied());
    }
}

TEST_F(CoreOperationsTest, TheButtonsSubmitWhatAReplayRecords) {
    listen();
    newGame("钱", "多", 1, 7);
    press("完成回合");
    press("身份界面_设置身份_0");
    press("控制礼包兑换界面显示");
    g.sheZhiManager.礼包兑换输入框->type("halvek");
    press("礼包兑换_兑换");
    // The gift code is recorded by its place counted from 0, so this one, at place 2, is the
    // third.
    const std::vector<操作> expected = {
        GameUIManager::角色创建操作("钱", "多", 1, 7), 操作{"完成回合"}, 操作{"身份界面_设置身份", {0}},
        操作{"礼包兑换_兑换", {2}},  // the code's place, never the code itself
    };
    EXPECT_EQ(heard, expected);
    // A tap that bounces is one month.
    s.clock.advance(GameUIManager::完成回合防抖毫秒);
    // The clock stands still between these two presses, so the second falls inside the debounce
    // time and is dropped before it becomes an operation: four recorded operations become five,
    // not six.
    press("完成回合");
    press("完成回合");
    EXPECT_EQ(heard.size(), expected.size() + 1);
}

TEST_F(CoreOperationsTest, APromptHoldsWhatTheScreenHeldAtThePress) {
    fillCreation("赵", "远", 1, 10);
    press("角色创建_完成");
    // Changed behind the open prompt: the life is still the one asked about.
    g.gameUIManager.角色创建_姓氏输入框->type("孙");
    g.gameUIManager.角色创建_家境选择框->choose(2);
    g.gameUIManager.角色创建_出生地选择框->choose(3);
    confirm();
    EXPECT_EQ(g.playerData.获取玩家姓名(), "赵远");
    EXPECT_EQ(g.playerData.获取玩家位置序号(), 10);
    // 2000 copper shows that background 1 was kept; the changed choice of 2 would have given 3000.
    EXPECT_EQ(g.playerData.获取玩家铜钱(), 2000);

    // The heir asked about is the one confirmed, whatever row is pressed after.
    const int32_t 甲 = addSon(30);
    // The younger son is there so that a wrong choice is visible: inheriting him would make the
    // player 25 instead of 30.
    addSon(25);
    g.playerData.设置玩家健康值(0);
    g.playerManager.玩家逝世检测逻辑();
    press("控制继承界面显示");
    auto rows = g.playerManager.继承列表父物体->findAll("继承界面_继承");
    ASSERT_EQ(rows.size(), 2u);
    rows[0]->press();
    // Overwrites the pending heir after the prompt has opened. The confirmation must still use the
    // heir captured when the row was pressed.
    g.playerManager.预操作继承号 = 0;
    confirm();
    EXPECT_EQ(g.playerData.获取玩家年龄(), 30);
    EXPECT_FALSE(g.jiaZuData.查找成员(甲));
}

TEST_F(CoreOperationsTest, ChecksRefuseWithTheNoticesOfTheScreen) {
    newGame();
    press("控制礼包兑换界面显示");
    // Redeems the code at place 0 first, so that the later case for place 0 meets a used code. The
    // copper is read only afterwards, which keeps this redemption out of the final comparison.
    g.sheZhiManager.礼包兑换输入框->type("zuvemo");
    press("礼包兑换_兑换");
    const int64_t 铜钱 = g.playerData.获取玩家铜钱();
    struct Case {
        操作 op;
        const char* notice;  // "" for a refusal only a foreign recording can meet: no notice
    };
    // The silent rows hold values outside what the game offers, such as birthplace 19 of 18, or an
    // operation lacking its surname length. In UTF-8 赵远 takes 6 bytes, so a surname length of 7
    // runs one past its end.
    const Case cases[] = {
        {GameUIManager::角色创建操作("", "远", 1, 1), "请输入姓氏！"},
        {GameUIManager::角色创建操作("赵", "", 1, 1), "请输入名称！"},
        {GameUIManager::角色创建操作("赵", "<b>", 1, 1), "包含敏感词！"},
        {GameUIManager::角色创建操作("赵", "远", 0, 1), "请选择家境！"},
        {GameUIManager::角色创建操作("赵", "远", 1, 0), "请选择出生地！"},
        {GameUIManager::角色创建操作("赵", "远", 3, 1), ""},
        {GameUIManager::角色创建操作("赵", "远", 1, 19), ""},
        {操作{"角色创建_完成", {1, 1, 7}, "赵远"}, ""},  // a surname longer than the text
        {操作{"角色创建_完成", {1, 1}, "赵远"}, ""},
        {操作{"礼包兑换_兑换", {操作::无数额}}, "请输入礼包码！"},
        {操作{"礼包兑换_兑换", {-1}}, "礼包码错误！"},
        {操作{"礼包兑换_兑换", {3}}, "礼包码错误！"},
        {操作{"礼包兑换_兑换", {0}}, "礼包码已激活过了！"},
        {操作{"身份界面_设置身份", {3}}, "您未拥有商号！"},
        {操作{"身份界面_设置身份", {1}}, "您未拥有官职！"},
        {操作{"身份界面_设置身份", {2}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.op.数) + c.op.文);
        // The count includes notices still queued behind the three on show, and the clock does not
        // move in this loop, so none expires and an unchanged count means that nothing was added.
        const size_t before = notices().size();
        const std::string 上一条 = lastNotice();
        g.caoZuoTai.提交(c.op);
        if (*c.notice) {
            EXPECT_EQ(lastNotice(), c.notice);
        } else {
            EXPECT_EQ(notices().size(), before);
            EXPECT_EQ(lastNotice(), 上一条);
        }
    }
    // Nothing was half done.
    EXPECT_EQ(g.playerData.获取玩家姓名(), "赵远");
    EXPECT_EQ(g.playerData.获取玩家铜钱(), 铜钱);
    EXPECT_EQ(g.playerData.获取玩家身份序号(), 0);
}

}  // namespace
