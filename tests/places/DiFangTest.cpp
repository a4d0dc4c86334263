/*
 * Plays the places screen and the journeys that start from it by pressing buttons on a whole game,
 * then checks the managers and the player data. Opening a place's details picks the destination
 * that the travel buttons act on, so that comes first in the journey tests that go through the
 * screens. A journey counts down on s.clock, which the tests advance by hand, so the moments just
 * before and at the arrival can both be checked.
 */
#include <gtest/gtest.h>

#include "core/GameUIManager.h"
#include "places/DiFangManager.h"
#include "support/GameFixture.h"

class DiFangTest : public GameTest {
  protected:
    // The last argument is the birthplace id, so the player stands at place 1 and an arrival shows
    // as a change from it.
    void SetUp() override { newGame("赵", "远", 1, 1); }

    // Opens the places screen and the details of the place with this id, as a player taps them.
    void openPlace(int32_t id) {
        // The button is a toggle: pressing it with the screen already open would close it and
        // destroy the rows searched below.
        if (!g.diFangManager.地方界面->visible()) press("控制地方界面显示");
        for (auto* row : g.diFangManager.地方列表父物体->findAll("地方信息条预制体")) {
            if (row->rowId() == id) return row->find("控制地方详情界面显示")->press();
        }
        // FAIL returns from this helper only; the calling test is marked as failed but runs on.
        FAIL() << "no row for place " << id;
    }
};

TEST_F(DiFangTest, ListShowsEveryPlaceWithItsPopulation) {
    press("控制地方界面显示");
    auto rows = g.diFangManager.地方列表父物体->findAll("地方信息条预制体");
    ASSERT_EQ(rows.size(), 18u);
    EXPECT_EQ(rows[0]->rowId(), 1);
    const ui::Node* 陕西 = rowWithId(rows, 5);
    EXPECT_EQ(cell(陕西, "地方信息条_名称"), "陕西");
    // The expected figure is read from the game's data, so the check holds whatever population the
    // place starts with.
    EXPECT_EQ(cell(陕西, "地方信息条_人口"),
              "<color=blue>" + std::to_string(g.diFangData.获取地方人口(5)) + "</color>人");
    // Closing destroys the rows, reopening builds them afresh.
    press("控制地方界面显示");
    EXPECT_EQ(g.diFangManager.地方列表父物体->childCount(), 0u);
    press("控制地方界面显示");
    EXPECT_EQ(g.diFangManager.地方列表父物体->childCount(), 18u);
}

TEST_F(DiFangTest, DetailsOfTheTappedPlace) {
    openPlace(6);
    EXPECT_EQ(g.gameUIManager.统一序号, 6);
    EXPECT_EQ(g.diFangManager.预操作地方号, 6);
    ASSERT_TRUE(g.diFangManager.地方详情界面->visible());
    // Ids start at 1 and the list at 0, so place 6 is element 5.
    const auto& d = g.diFangData.地方列表[5];
    auto v = [](auto x) { return "<color=blue>" + std::to_string(x) + "</color>"; };
    EXPECT_EQ(g.diFangManager.地方详情内容显示->text(),
              "地方名称:<color=blue>四川</color>\r\n地方人口:" + v(d.人口) + "人\r\n地方驻军:" + v(d.兵力) +
                  "人\r\n地方军心:" + v(d.军心值) + "\r\n地方民心:" + v(d.民心值) + "\r\n地方治安:" +
                  v(d.治安值) + "\r\n地方农业:" + v(d.农业值) + "\r\n地方商业:" + v(d.商业值));
    press("控制地方详情界面显示");
    EXPECT_FALSE(g.diFangManager.地方详情界面->visible());
}

TEST_F(DiFangTest, LookupsOfAMissingPlaceGiveEmptyAndZero) {
    // The 18 places are numbered from 1, so 19 is just past the last and 0 just before the first.
    EXPECT_EQ(g.diFangData.获取地方名称(19), "");
    EXPECT_EQ(g.diFangData.获取地方人口(0), 0);
    EXPECT_EQ(g.diFangData.获取地方农业值(-1), 0);
}

TEST_F(DiFangTest, AJourneyCostsTwoHundredAndArrivesOnTheEighthTick) {
    openPlace(12);
    press("控制前往方式界面显示");
    press("前往方式_普通前往");
    EXPECT_EQ(prompt()->find("提示_内容")->text(), "您将花费铜钱*200文，且需8秒才可到达！");
    confirm();
    // A new life holds 2000 copper, and the fare is taken at the start of the journey, not on
    // arrival.
    EXPECT_EQ(g.playerData.获取玩家铜钱(), 1800);
    EXPECT_EQ(lastNotice(), "开始赶路！");
    EXPECT_TRUE(g.diFangManager.赶路界面->visible());
    EXPECT_EQ(g.diFangManager.赶路界面内容显示->text(), "到达时间\r\n<color=blue>8</color>s");

    // Choosing another place meanwhile changes where the journey ends: the destination is read on arrival.
    s.clock.advance(1000);
    EXPECT_EQ(g.diFangManager.赶路界面内容显示->text(), "到达时间\r\n<color=blue>7</color>s");
    // With the second above, seven ticks have passed: 8 - 7 leaves 1, and the player has not moved
    // yet.
    s.clock.advance(6000);
    EXPECT_EQ(g.diFangManager.开始赶路时间, 1);
    EXPECT_EQ(g.playerData.获取玩家位置序号(), 1);
    s.clock.advance(1000);
    EXPECT_EQ(g.playerData.获取玩家位置序号(), 12);
    EXPECT_EQ(lastNotice(), "已到达目的地！");
    EXPECT_FALSE(g.diFangManager.赶路界面->visible());
    EXPECT_FALSE(g.diFangManager.前往方式界面->visible());
    EXPECT_FALSE(g.diFangManager.地方详情界面->visible());
    EXPECT_FALSE(g.diFangManager.地方界面->visible());
    EXPECT_EQ(s.clock.pendingCount(), 1u);  // only the notice's own timer is left
    s.clock.advance(5000);
    EXPECT_EQ(g.playerData.获取玩家位置序号(), 12);
}

TEST_F(DiFangTest, AJourneyNeedsTwoHundredCopper) {
    // One copper short of the fare: the refusal comes after the confirm and must take nothing.
    g.playerData.设置玩家铜钱(199);
    openPlace(2);
    press("前往方式_普通前往");
    confirm();
    EXPECT_EQ(lastNotice(), "您的铜钱不足！");
    EXPECT_EQ(g.playerData.获取玩家铜钱(), 199);
    EXPECT_FALSE(g.diFangManager.赶路界面->visible());

    // Exactly the fare is enough and leaves 0, so the check must accept equality.
    g.playerData.设置玩家铜钱(200);
    press("前往方式_普通前往");
    confirm();
    EXPECT_EQ(g.playerData.获取玩家铜钱(), 0);
    s.clock.advance(8000);
    EXPECT_EQ(g.playerData.获取玩家位置序号(), 2);
}

TEST_F(DiFangTest, QuickTravelNeedsThePermission) {
    openPlace(7);
    press("控制前往方式界面显示");
    press("前往方式_快速到达");
    EXPECT_EQ(prompt()->find("提示_内容")->text(),
              "您还没有获取快速到达权限，您可通过观看广告获取此权限，快速到达可免除赶路时间及路费！");
    confirm();
    // The video watched to its end grants the permission.
    EXPECT_EQ(s.ads.rewardedRequests, 1);
    EXPECT_EQ(lastNotice(), "获取快速到达权限完成！");
    EXPECT_TRUE(g.playerData.获取玩家快速到达权限状态());
    // The reward grants the permission only; travelling takes another press and confirm.
    EXPECT_EQ(g.playerData.获取玩家位置序号(), 1);

    g.playerData.设置玩家快速到达权限状态(true);
    press("前往方式_快速到达");
    EXPECT_EQ(prompt()->find("提示_内容")->text(), "您确定要前往此地吗？");
    confirm();
    EXPECT_EQ(g.playerData.获取玩家位置序号(), 7);
    EXPECT_EQ(g.playerData.获取玩家铜钱(), 2000);
    EXPECT_EQ(lastNotice(), "已达到目的地！");
    EXPECT_FALSE(g.diFangManager.地方界面->visible());
}

TEST_F(DiFangTest, StartingASecondJourneyDoesNotDoubleTheClock) {
    openPlace(3);
    press("前往方式_普通前往");
    confirm();
    s.clock.advance(3000);
    press("前往方式_普通前往");
    confirm();
    // The second start sets the count back to 8, so seven more ticks leave 1. Were the first timer
    // still running too, the count would drop by two each second.
    s.clock.advance(7000);
    EXPECT_EQ(g.diFangManager.开始赶路时间, 1);
    s.clock.advance(1000);
    EXPECT_EQ(g.playerData.获取玩家位置序号(), 3);
}

TEST(DiFangLifetimeTest, AGameDestroyedMidJourneyLeavesNoTimerBehind) {
    TestServices s;
    {
        // The inner scope destroys the game before the services, so the clock outlives it and can
        // show what was left pending.
        Game g(s.services());
        g.diFangManager.开始赶路();
        g.gameUIManager.弹出提示("x");
    }
    EXPECT_EQ(s.clock.pendingCount(), 0u);
    // A timer left behind would fire here and call into the destroyed game.
    s.clock.advance(10000);
}

TEST_F(DiFangTest, AJourneyOfTheOldGameNeverArrivesInANewOrLoadedOne) {
    press("保存手动存档_2");  // the slot sheet of the new game: this life at its birthplace, 直隶
    auto startJourney = [&] {
        openPlace(12);
        press("控制前往方式界面显示");
        press("前往方式_普通前往");
        confirm();
        ASSERT_TRUE(g.diFangManager.正在赶路());
        // Three of the eight seconds pass, so five are left when the old game is abandoned.
        s.clock.advance(3000);
    };
    auto expectNoArrival = [&](int32_t place) {
        EXPECT_FALSE(g.diFangManager.正在赶路());
        EXPECT_FALSE(g.diFangManager.赶路界面->visible());
        EXPECT_FALSE(g.diFangManager.地方界面->visible());
        // Ten seconds outlast the five remaining, so a surviving timer would have moved the player
        // to place 12 by now.
        s.clock.advance(10000);
        EXPECT_EQ(g.playerData.获取玩家位置序号(), place);
        for (const auto& n : notices()) EXPECT_NE(n, "已到达目的地！");
    };

    startJourney();
    g.gameUIManager.返回开始界面();
    newGame("钱", "多", 1, 5);
    expectNoArrival(5);

    startJourney();
    g.gameUIManager.返回开始界面();
    press("控制读档界面显示");
    press("读取存档_2");
    ASSERT_EQ(g.playerData.获取玩家姓名(), "赵远");
    // Slot 2 was saved at place 1, so neither the second life's birthplace 5 nor the destination
    // 12 may show.
    expectNoArrival(1);
}
