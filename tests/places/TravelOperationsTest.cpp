// Travel as operations: what the presses and the journey's timer submit, and the same operations
// submitted again on a clock nobody advances (as a replay plays them) giving the same game.

#include <gtest/gtest.h>

#include <vector>

#include "places/DiFangManager.h"
#include "support/GameFixture.h"

namespace {

class TravelOperationsTest : public GameTest {
  protected:
    void SetUp() override {
        newGame("赵", "远", 1, 1);
        g.caoZuoTai.订阅([this](const 操作& op) { heard.push_back(op); });
    }
    DiFangManager& m() { return g.diFangManager; }
    void openPlace(int32_t id) {
        if (!m().地方界面->visible()) press("控制地方界面显示");
        if (m().地方详情界面->visible()) m().地方详情界面->find("控制地方详情界面显示")->press();
        rowWithId(m().地方列表父物体->findAll("地方信息条预制体"), id)->find("控制地方详情界面显示")->press();
    }

    std::vector<操作> heard;
};

TEST_F(TravelOperationsTest, AJourneyIsItsStartAndItsArrivalWithThePlace) {
    openPlace(12);
    press("前往方式_普通前往");
    confirm();
    s.clock.advance(8000);
    ASSERT_EQ(g.playerData.获取玩家位置序号(), 12);
    EXPECT_EQ(heard, (std::vector<操作>{操作{"前往方式_普通前往"}, 操作{"赶路_到达", {12}}}));

    // Played again where no second passes: the arrival comes from the recording, once.
    g.playerData.设置玩家位置序号(1);
    g.playerData.设置玩家铜钱(2000);
    for (const auto& op : std::vector<操作>(heard)) g.caoZuoTai.提交(op);
    EXPECT_EQ(g.playerData.获取玩家位置序号(), 12);
    EXPECT_EQ(g.playerData.获取玩家铜钱(), 1800);
    EXPECT_FALSE(m().正在赶路());
    EXPECT_FALSE(m().赶路界面->visible());
    s.clock.advance(10000);
    EXPECT_EQ(heard.size(), 4u);  // no arrival of its own from the timer it started
}

TEST_F(TravelOperationsTest, TheArrivalCarriesThePlaceShownWhenTheJourneyEnds) {
    openPlace(12);
    press("前往方式_普通前往");
    confirm();
    s.clock.advance(3000);
    openPlace(4);  // another place's details meanwhile: the journey now ends there, as it always has
    s.clock.advance(5000);
    EXPECT_EQ(heard.back(), (操作{"赶路_到达", {4}}));
    EXPECT_EQ(g.playerData.获取玩家位置序号(), 4);
}

TEST_F(TravelOperationsTest, QuickTravelTakesThePlaceItCarriesAndNeedsThePermission) {
    g.caoZuoTai.提交(操作{"前往方式_快速到达", {7}});
    EXPECT_EQ(g.playerData.获取玩家位置序号(), 1);
    EXPECT_TRUE(heard.empty());

    g.caoZuoTai.提交(操作{"前往方式_快速到达奖励"});
    EXPECT_TRUE(g.playerData.获取玩家快速到达权限状态());
    EXPECT_EQ(lastNotice(), "获取快速到达权限完成！");

    // The prompt holds the place of the press, whatever the details screen shows by the confirm.
    openPlace(7);
    press("前往方式_快速到达");
    m().预操作地方号 = 9;
    confirm();
    EXPECT_EQ(g.playerData.获取玩家位置序号(), 7);
    EXPECT_EQ(heard.back(), (操作{"前往方式_快速到达", {7}}));
    EXPECT_EQ(lastNotice(), "已达到目的地！");
}

}  // namespace
