// Ageing, wear, colds, death and revival, and the bonus offer.

#include <gtest/gtest.h>

#include "core/GameUIManager.h"
#include "core/PlayerManager.h"
#include "core/RewardManager.h"
#include "persistence/CunDangManager.h"
#include "support/GameFixture.h"

namespace {

class LifeTest : public GameTest {
  protected:
    void SetUp() override {
        newGame();
        press("保存手动存档_1");
    }
    PlayerData& p() { return g.playerData; }
    PlayerManager& pm() { return g.playerManager; }
    const std::string& log() { return g.gameUIManager.游戏界面_日志内容显示->text(); }
    bool logHas(std::string_view line) { return log().find(line) != std::string::npos; }
    bool deathShown() { return pm().逝世界面->visible(); }
};

constexpr std::string_view 风寒日志 = "系统通知：您已患有风寒，健康值正在持续下降，请速去医馆进行医治！";
constexpr std::string_view 染病日志 =
    "个人感觉：你感觉浑身乏力，有些头晕，应该是染了风寒，请速去医馆进行医治！";

TEST_F(LifeTest, RandomWearTakesTwoOrThreeHealthInHalfTheTurns) {
    struct Case {
        int64_t chance, loss;
        int32_t health;
    };
    for (Case c : {Case{1, -1, 100}, Case{0, 2, 98}, Case{0, 3, 97}}) {
        p().设置玩家健康值(100);
        s.random.strict();
        s.random.expect(0, 2, c.chance);
        if (c.loss >= 0) s.random.expect(2, 4, c.loss);
        pm().玩家健康值降低逻辑();
        EXPECT_EQ(p().获取玩家健康值(), c.health);
        EXPECT_EQ(s.random.remaining(), 0u);
    }
}

TEST_F(LifeTest, WearBelowZeroIsSettledByTheDeathCheckOfTheSameTurn) {
    p().设置玩家健康值(1);
    s.random.expect(0, 2, 0);
    s.random.expect(2, 4, 3);
    pm().玩家健康值降低逻辑();
    EXPECT_EQ(p().获取玩家健康值(), -2);
    pm().玩家逝世检测逻辑();
    EXPECT_EQ(p().获取玩家健康值(), 0);
    EXPECT_FALSE(p().获取玩家状态());
    EXPECT_TRUE(deathShown());
}

TEST_F(LifeTest, AgeRisesAtTheNewYearAndLifespanEveryTurn) {
    const int32_t 年龄 = p().获取玩家年龄();
    const int32_t 寿命 = p().获取玩家生命值();
    turn(11);  // 1662 month 12
    EXPECT_EQ(p().获取玩家年龄(), 年龄);
    turn();  // 1663 month 1
    EXPECT_EQ(p().获取玩家年龄(), 年龄 + 1);
    turn();
    EXPECT_EQ(p().获取玩家年龄(), 年龄 + 1);
    EXPECT_EQ(p().获取玩家生命值(), 寿命 - 13);
}

TEST_F(LifeTest, ColdsAreCaughtOnlyInWinterAndOnlyOneAtATime) {
    s.random.strict();
    for (int 月 = 2; 月 <= 10; ++月) {
        g.timeData.设置月(月);
        pm().玩家疾病发放逻辑();  // strict: any draw here fails
    }
    g.timeData.设置月(11);
    p().设置玩家心情值(100);
    s.random.expect(0, 41, 0);
    s.random.expect(8, 11, 8);
    s.random.expect(12, 16, 12);
    s.random.expect(8, 16, 15);
    pm().玩家疾病发放逻辑();
    ASSERT_EQ(g.yiGuanData.疾病列表.size(), 1u);
    const int32_t id = g.yiGuanData.疾病列表[0].序号;
    EXPECT_EQ(g.yiGuanData.获取疾病类型(id), 1);
    EXPECT_EQ(g.yiGuanData.获取疾病下限(id), 8);
    EXPECT_EQ(g.yiGuanData.获取疾病上限(id), 12);
    EXPECT_EQ(YiGuanData::返回疾病类型名称(1), "风寒");
    EXPECT_EQ(YiGuanData::返回疾病类型名称(2), "");
    EXPECT_EQ(g.yiGuanData.获取疾病类型(id + 1), 0);
    EXPECT_EQ(p().获取玩家心情值(), 85);
    EXPECT_TRUE(logHas(染病日志));

    g.timeData.设置月(12);
    pm().玩家疾病发放逻辑();  // already ill: no draw
    EXPECT_EQ(g.yiGuanData.疾病列表.size(), 1u);

    // Each turn the cold costs between its bounds, the upper one included, and says so once.
    g.gameUIManager.重置日志内容();
    p().设置玩家健康值(20);
    s.random.expect(8, 13, 12);
    pm().玩家疾病效果逻辑();
    EXPECT_EQ(p().获取玩家健康值(), 8);
    s.random.expect(8, 13, 12);
    pm().玩家疾病效果逻辑();
    EXPECT_EQ(p().获取玩家健康值(), 0);  // clamped
    size_t lines = 0;
    for (size_t at = log().find(风寒日志); at != std::string::npos; at = log().find(风寒日志, at + 1))
        ++lines;
    EXPECT_EQ(lines, 2u);
}

TEST_F(LifeTest, AColdCaughtThisTurnFirstHurtsNextTurn) {
    g.timeData.设置年(1662);
    g.timeData.设置月(10);
    s.random.expect(0, 2, 1);                                    // no wear
    for (size_t i = 0; i < g.diFangData.地方列表.size(); ++i) {  // every place's population moves
        s.random.expect(3000, 6001, 3000);
        s.random.expect(1000, 3001, 1000);
    }
    s.random.expect(0, 31, 1);  // no court project for carpenters or blacksmiths
    s.random.expect(0, 41, 0);
    s.random.expect(8, 11, 9);
    s.random.expect(12, 16, 13);
    s.random.expect(8, 16, 8);
    const int32_t 健康 = p().获取玩家健康值();
    turn();
    EXPECT_EQ(p().获取玩家健康值(), 健康);
    EXPECT_EQ(g.yiGuanData.疾病列表.size(), 1u);
}

TEST_F(LifeTest, DeathNamesItsCauseMoodFirst) {
    struct Case {
        int32_t health, mood, lifespan;
        std::string_view cause;
    };
    const Case cases[] = {
        {0, 0, 0, "忧郁"}, {100, 0, 5, "忧郁"}, {0, 50, 0, "寿终"}, {-3, 50, 5, "重疾"}, {50, 50, 5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        p().设置玩家健康值(c.health);
        p().设置玩家心情值(c.mood);
        p().设置玩家生命值(c.lifespan);
        EXPECT_EQ(pm().返回逝世原因名称(), c.cause);
    }
}

TEST_F(LifeTest, DyingShowsTheDeathScreenSavesAndShowsAnAdvertisement) {
    g.timeData.设置年(1690);
    g.timeData.设置月(3);
    p().设置玩家年龄(47);
    p().设置玩家生命值(0);
    p().设置玩家心情值(-4);
    s.storage.files.clear();
    const int ads = s.ads.interstitials;
    pm().玩家逝世检测逻辑();
    EXPECT_EQ(p().获取玩家心情值(), 0);
    EXPECT_EQ(p().获取玩家生命值(), 0);
    EXPECT_FALSE(p().获取玩家状态());
    ASSERT_TRUE(deathShown());
    EXPECT_EQ(pm().逝世界面_内容显示->text(),
              "<color=blue>赵远</color>因<color=blue>忧郁</color>于<color=blue>" +
                  std::string(g.diFangData.获取地方名称(p().获取玩家位置序号())) +
                  "</color>逝世，终年<color=blue>47</color>岁。(<color=blue>" +
                  std::to_string(p().获取玩家出生年份()) + "</color>年<color=blue>" +
                  std::to_string(p().获取玩家出生月份()) +
                  "</color>月-<color=blue>1690</color>年<color=blue>3</color>月)");
    EXPECT_TRUE(s.storage.exists("Config/save_1"));
    EXPECT_EQ(lastNotice(), "存档保存成功！");
    EXPECT_EQ(s.ads.interstitials, ads + 1);
}

TEST_F(LifeTest, ADeadGameReopensOnItsDeathScreen) {
    p().设置玩家健康值(0);
    turn();
    ASSERT_TRUE(deathShown());
    pm().逝世界面->hide();
    p().设置玩家状态(true);
    p().设置玩家健康值(100);
    g.gameUIManager.游戏主界面->hide();
    g.gameUIManager.开始界面->show();
    g.cunDangManager.读取存档(1);
    EXPECT_FALSE(p().获取玩家状态());
    EXPECT_TRUE(deathShown());
    EXPECT_TRUE(g.gameUIManager.游戏主界面->visible());
}

TEST_F(LifeTest, RevivalRestoresHealthAndMoodOnly) {
    g.yiGuanData.新增疾病(1, 8, 12);
    p().设置玩家健康值(0);
    p().设置玩家生命值(30);
    pm().玩家逝世检测逻辑();
    ASSERT_TRUE(deathShown());

    // A video closed early grants nothing and leaves the player dead.
    s.ads.watchToEnd = false;
    const int requests = s.ads.rewardedRequests;
    press("逝世界面_复活");
    ASSERT_TRUE(prompt());
    EXPECT_EQ(prompt()->find("提示_内容")->text(), "您确定要通过观看广告复活吗？");
    confirm();
    EXPECT_EQ(s.ads.rewardedRequests, requests + 1);
    EXPECT_FALSE(p().获取玩家状态());

    s.ads.watchToEnd = true;
    s.storage.files.clear();
    press("逝世界面_复活");
    confirm();
    EXPECT_TRUE(p().获取玩家状态());
    EXPECT_EQ(p().获取玩家健康值(), 80);
    EXPECT_EQ(p().获取玩家心情值(), 80);
    EXPECT_EQ(p().获取玩家生命值(), 30);
    EXPECT_EQ(g.yiGuanData.疾病列表.size(), 1u);  // the cold keeps draining health
    EXPECT_FALSE(deathShown());
    EXPECT_TRUE(s.storage.exists("Config/save_1"));
}

TEST_F(LifeTest, NoRevivalAfterTheLifespanRanOut) {
    p().设置玩家生命值(0);
    pm().玩家逝世检测逻辑();
    const int requests = s.ads.rewardedRequests;
    press("逝世界面_复活");
    EXPECT_EQ(lastNotice(), "您的寿命已达到上限，无法复活！");
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(s.ads.rewardedRequests, requests);
}

TEST_F(LifeTest, TheLifeStoryOpensAfterItsPrompt) {
    p().设置玩家健康值(0);
    pm().玩家逝世检测逻辑();
    const int ads = s.ads.interstitials;
    press("逝世界面_查看生平");
    EXPECT_EQ(prompt()->find("提示_内容")->text(), "您确定要观看广告查看生平吗？广告可在观看5s后关闭！");
    confirm();
    EXPECT_EQ(s.ads.interstitials, ads + 1);
    auto all = g.gameUIManager.系统画布->findAll("系统提示框");
    ASSERT_FALSE(all.empty());
    EXPECT_NE(all.back()->find("系统提示_标题")->text().find("我的生平"), std::string::npos);
}

TEST_F(LifeTest, EndingTheGameDeletesOnlyItsOwnSlot) {
    press("控制存档界面显示");
    press("保存手动存档_3");
    press("控制存档界面显示");
    press("保存手动存档_1");
    p().设置玩家健康值(0);
    pm().玩家逝世检测逻辑();
    press("逝世界面_结束");
    EXPECT_EQ(prompt()->find("提示_内容")->text(), "您确定要删档并返回主界面吗？");
    cancel();
    EXPECT_TRUE(s.storage.exists("Config/save_1"));
    press("逝世界面_结束");
    confirm();
    EXPECT_FALSE(s.storage.exists("Config/save_1"));
    EXPECT_TRUE(s.storage.exists("Config/save_3"));
    EXPECT_FALSE(deathShown());
    EXPECT_TRUE(g.gameUIManager.开始界面->visible());
    EXPECT_FALSE(g.gameUIManager.游戏主界面->visible());
    EXPECT_EQ(lastNotice(), "删档完成！");
}

TEST_F(LifeTest, TheBonusOfferComesEveryFiveYearsInTheFifthMonth) {
    ui::Node& offer = *pm().广告推送界面;
    struct Case {
        int32_t year, month;
        bool offered;
    };
    const Case cases[] = {
        {1662, 5, true}, {1662, 6, false}, {1663, 5, false}, {1697, 5, true}, {1702, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year * 100 + c.month);
        offer.hide();
        g.rewardManager.推送次数 = 3;
        g.timeData.设置年(c.year);
        g.timeData.设置月(c.month);
        pm().广告推送逻辑();
        EXPECT_EQ(offer.visible(), c.offered);
        EXPECT_EQ(g.rewardManager.推送次数, c.offered ? 2 : 3);
    }
    offer.hide();
    g.rewardManager.推送次数 = 0;
    g.timeData.设置年(1667);
    pm().广告推送逻辑();
    EXPECT_FALSE(offer.visible());

    // Claimed and watched: copper; declined: only after the prompt.
    g.rewardManager.推送次数 = 1;
    pm().广告推送逻辑();
    const int64_t 铜钱 = p().获取玩家铜钱();
    s.random.expect(6000, 9500, 7777);
    press("广告推送_领取奖励");
    EXPECT_FALSE(offer.visible());
    EXPECT_EQ(p().获取玩家铜钱(), 铜钱 + 7777);
    EXPECT_EQ(lastNotice(), "领取完成！铜钱+7777");

    offer.show();
    press("广告推送_放弃领取");
    cancel();
    EXPECT_TRUE(offer.visible());
    press("广告推送_放弃领取");
    confirm();
    EXPECT_FALSE(offer.visible());
}

// A video watched to its end submits the reward the asking screen named; each grants what it always did.
TEST_F(LifeTest, ARewardGrantsWhatTheAskingScreenNamed) {
    s.ads.watchToEnd = false;
    g.rewardManager.播放广告(操作{"前往方式_快速到达奖励"});
    EXPECT_FALSE(p().获取玩家快速到达权限状态()) << "a video closed early grants nothing";
    g.caoZuoTai.提交(操作{"前往方式_快速到达奖励"});
    EXPECT_TRUE(p().获取玩家快速到达权限状态());
    EXPECT_EQ(lastNotice(), "获取快速到达权限完成！");

    p().设置玩家生命值(321);
    g.caoZuoTai.提交(操作{"预测界面_免费预测命数奖励"});
    EXPECT_TRUE(logHas("预测通知：您的寿命剩余321个月。"));

    // No pregnancy: the notice, no log line.
    g.gameUIManager.重置日志内容();
    g.caoZuoTai.提交(操作{"预测界面_免费预测子女奖励"});
    EXPECT_EQ(lastNotice(), "预测完成！请返回查看日志消息！");
    EXPECT_FALSE(logHas("预测通知"));
}

}  // namespace
