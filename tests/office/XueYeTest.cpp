// Studies: manual study by subject or at random, the yearly points and automatic study.

#include <gtest/gtest.h>

#include "office/XueYeManager.h"
#include "support/GameFixture.h"

namespace {

class XueYeTest : public GameTest {
  protected:
    void SetUp() override {
        newGame();
        press("控制存档界面显示");
        press("控制角色界面显示");
        press("控制学业界面显示");
    }
    PlayerData& p() { return g.playerData; }
    XueYeManager& m() { return g.xueYeManager; }
};

TEST_F(XueYeTest, AChosenSubjectCostsTwoPointsARandomOneOne) {
    ASSERT_TRUE(m().学业界面->visible());
    EXPECT_NE(m().学业内容显示->text().find("学业点数：<color=blue>12</color>"), std::string::npos);
    const int32_t 政治 = p().获取玩家政治能力();
    const int64_t 铜钱 = p().获取玩家铜钱();
    m().手动学习选择框->choose(2);
    press("学堂界面_手动学习");
    EXPECT_EQ(prompt()->find("提示_内容")->text(),
              "您确定要消耗学业点数<color=blue>2</color>点并花费铜钱<color=blue>20</"
              "color>文学习<color=blue>政治</color>吗？");
    confirm();
    EXPECT_EQ(lastNotice(), "学习完成！");
    EXPECT_EQ(p().获取玩家政治能力(), 政治 + 1);
    EXPECT_EQ(p().获取玩家学业点(), 10);
    EXPECT_EQ(p().获取玩家铜钱(), 铜钱 - 20);

    p().设置玩家学业点(1);
    press("学堂界面_手动学习");
    EXPECT_EQ(lastNotice(), "学业点数不足2点！");
    EXPECT_EQ(prompt(), nullptr);
    m().手动学习选择框->choose(0);
    press("学堂界面_手动学习");
    EXPECT_NE(prompt()->find("提示_内容")->text().find("学习<color=blue>随机</color>"), std::string::npos);
    const int32_t 商业 = p().获取玩家商业能力();
    s.random.expect(1, 5, 4);
    confirm();
    EXPECT_EQ(p().获取玩家商业能力(), 商业 + 1);
    EXPECT_EQ(p().获取玩家学业点(), 0);
    press("学堂界面_手动学习");
    EXPECT_EQ(lastNotice(), "学业点数不足1点！");
}

TEST_F(XueYeTest, NotEnoughCopperIsFoundAfterThePromptAndSpendsNothing) {
    press("学堂界面_手动学习");
    p().设置玩家铜钱(19);
    confirm();
    EXPECT_EQ(lastNotice(), "您的铜钱不足！");
    EXPECT_EQ(p().获取玩家学业点(), 12);
}

TEST_F(XueYeTest, AutomaticStudySpendsTheYearsPointsInJanuary) {
    press("调整自动学习科目");
    EXPECT_EQ(lastNotice(), "您没有自动学习权限！");
    press("开启关闭自动学习");
    EXPECT_EQ(prompt()->find("提示_内容")->text(), "您确定要通过观看广告获取自动学习权限吗？");
    confirm();  // the fake video is watched to the end
    EXPECT_TRUE(p().获取自动学习权限());
    EXPECT_TRUE(p().获取自动学习状态());
    EXPECT_EQ(p().获取玩家自动学习科目序号(), 0);
    EXPECT_EQ(lastNotice(), "获取权限完成！");
    m().自动学习选择框->choose(2);
    press("调整自动学习科目");
    EXPECT_EQ(lastNotice(), "设置自动学习科目完成！");
    EXPECT_NE(m().学业内容显示->text().find("自动学习科目：<color=blue>政治</color>"), std::string::npos);

    const int32_t 政治 = p().获取玩家政治能力();
    p().设置玩家学业点(3);
    g.timeData.设置月(1);
    m().学业点每年恢复逻辑();
    m().自动学习判断逻辑();
    EXPECT_EQ(p().获取玩家政治能力(), 政治 + 12);
    EXPECT_EQ(p().获取玩家学业点(), 0);

    press("开启关闭自动学习");
    EXPECT_EQ(lastNotice(), "自动学习已关闭！");
    p().设置玩家学业点(5);
    m().自动学习判断逻辑();
    EXPECT_EQ(p().获取玩家学业点(), 5);
    press("开启关闭自动学习");
    EXPECT_EQ(lastNotice(), "自动学习已开启！");
}

TEST_F(XueYeTest, RandomAutomaticStudyDrawsASubjectPerPoint) {
    p().设置自动学习权限(true);
    p().设置自动学习状态(true);
    p().设置玩家学业点(3);
    const int32_t 处世 = p().获取玩家处世能力();
    const int32_t 农业 = p().获取玩家农业能力();
    s.random.strict();
    s.random.expect(1, 5, 1);
    s.random.expect(1, 5, 3);
    s.random.expect(1, 5, 1);
    m().自动学习判断逻辑();
    EXPECT_EQ(p().获取玩家处世能力(), 处世 + 2);
    EXPECT_EQ(p().获取玩家农业能力(), 农业 + 1);
}

}  // namespace
