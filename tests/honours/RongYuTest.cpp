// Honours: the yearly rise, succession's expiry and reset, the list and details, wearing and selling;
// and the character sheet that leads to them.

#include <gtest/gtest.h>

#include "core/PlayerManager.h"
#include "honours/RongYuManager.h"
#include "support/GameFixture.h"

namespace {

class RongYuTest : public GameTest {
  protected:
    void SetUp() override {
        newGame();
        press("控制存档界面显示");  // the slot screen that follows creation
    }
    RongYuData& d() { return g.rongYuData; }
    RongYuManager& m() { return g.rongYuManager; }
    int32_t grant(std::string_view 名称, int32_t 等级, int32_t 传承, int32_t 价值, bool 永久) {
        d().新增荣誉(名称, "康熙元年通过县试，荣获秀才。", 等级, 传承, 价值, 永久);
        return d().荣誉列表.back().序号;
    }
    void pressRow(int32_t id) {
        for (auto* row : m().荣誉列表父物体->findAll("控制荣誉详情界面显示")) {
            if (row->parent()->rowId() == id) return row->press();
        }
        FAIL() << "no row for honour " << id;
    }
    void openDetails(int32_t id) {
        press("控制角色界面显示");
        press("控制荣誉界面显示");
        pressRow(id);
    }
};

TEST_F(RongYuTest, PricedHonoursGainByLevelEachNewYear) {
    const int32_t 状元 = grant("状元", 3, 0, 3000, true);
    const int32_t 秀才 = grant("秀才", 2, 1, 0, false);
    const int32_t 民间 = grant("乡贤", 1, 1, 100, false);
    g.timeData.设置月(2);
    s.random.strict();
    m().荣誉价值上涨逻辑();  // not the first month: no draw
    g.timeData.设置月(1);
    s.random.expect(50, 71, 70);
    s.random.expect(5, 10, 9);
    m().荣誉价值上涨逻辑();
    EXPECT_EQ(d().获取荣誉价值(状元), 3070);
    EXPECT_EQ(d().获取荣誉价值(秀才), 0);  // priceless never gains
    EXPECT_EQ(d().获取荣誉价值(民间), 109);
}

TEST_F(RongYuTest, SuccessionDropsSingleGenerationHonoursAndKeepsPermanentOnesUnwearable) {
    grant("秀才", 2, 1, 0, false);
    const int32_t 进士 = grant("进士及第", 3, 0, 1000, true);
    grant("举人", 2, 1, 0, false);
    const int32_t 二世 = grant("世家", 1, 2, 10, false);
    m().荣誉到期销毁逻辑();
    m().荣誉本代获得状态重置逻辑();
    ASSERT_EQ(d().荣誉列表.size(), 2u);
    EXPECT_EQ(d().荣誉列表[0].序号, 进士);
    EXPECT_EQ(d().荣誉列表[1].序号, 二世);
    EXPECT_EQ(d().获取荣誉传承代数(二世), 1);
    EXPECT_FALSE(d().获取本代获得状态(进士));

    openDetails(进士);
    press("荣誉详情界面_佩戴荣誉");
    EXPECT_EQ(lastNotice(), "仅可佩戴本人所获荣誉！");
    EXPECT_EQ(prompt(), nullptr);
}

TEST_F(RongYuTest, TheListAndDetailsShowEveryHonour) {
    press("控制角色界面显示");
    press("控制荣誉界面显示");
    EXPECT_TRUE(m().荣誉界面_空列表提示->visible());
    press("控制荣誉界面显示");

    g.timeData.设置年(1670);
    g.timeData.设置月(8);
    const int32_t 举人 = grant("举人", 2, 1, 0, false);
    const int32_t 状元 = grant("状元", 3, 0, 3000, true);
    openDetails(状元);
    auto rows = m().荣誉列表父物体->findAll("控制荣誉详情界面显示");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(m().荣誉界面_空列表提示->visible());
    EXPECT_EQ(cell(rows[0], "荣誉信息条_名称"), "举人");
    EXPECT_EQ(cell(rows[0], "荣誉信息条_年月"), "<color=blue>1670</color>年<color=blue>8</color>月");
    EXPECT_EQ(cell(rows[0], "荣誉信息条_价值"), "<color=blue>无价</color>");
    EXPECT_EQ(cell(rows[1], "荣誉信息条_价值"), "<color=blue>3000</color>文");
    EXPECT_EQ(
        m().荣誉详情界面_内容显示->text(),
        "荣誉称号：<color=blue>状元</color>\r\n荣誉来源：<color=blue>皇帝</color>\r\n荣誉价值：<color=blue>"
        "3000文</color>\r\n荣誉介绍：<color=blue>康熙元年通过县试，荣获秀才。</color>\r\n剩余传承："
        "<color=blue>永久传承</color>\r\n授予年月：<color=blue>1670</color>年<color=blue>8</color>月");
    press("控制荣誉详情界面显示");  // back to the list, rebuilt
    pressRow(举人);
    EXPECT_NE(m().荣誉详情界面_内容显示->text().find("荣誉价值：<color=blue>无价</color>"),
              std::string::npos);
    EXPECT_NE(m().荣誉详情界面_内容显示->text().find("剩余传承：<color=blue>1世</color>"), std::string::npos);
}

TEST_F(RongYuTest, WearingThenSellingTheWornHonour) {
    const int32_t 探花 = grant("探花", 3, 0, 1000, true);
    openDetails(探花);
    press("荣誉详情界面_佩戴荣誉");
    cancel();
    EXPECT_EQ(g.playerData.获取玩家荣誉序号(), 0);
    press("荣誉详情界面_佩戴荣誉");
    confirm();
    EXPECT_EQ(g.playerData.获取玩家荣誉序号(), 探花);
    EXPECT_EQ(lastNotice(), "佩戴完成！");
    g.每帧更新();
    EXPECT_EQ(g.playerManager.游戏界面_荣誉显示->text(), "荣誉:<color=blue>探花</color>");

    const int64_t 铜钱 = g.playerData.获取玩家铜钱();
    press("荣誉详情界面_出售荣誉");
    EXPECT_EQ(prompt()->find("提示_内容")->text(), "您确定要出售此荣誉吗？");
    confirm();
    EXPECT_EQ(g.playerData.获取玩家荣誉序号(), 0);
    EXPECT_EQ(g.playerData.获取玩家铜钱(), 铜钱 + 1000);
    EXPECT_TRUE(d().荣誉列表.empty());
    EXPECT_FALSE(m().荣誉详情界面->visible());
    EXPECT_TRUE(m().荣誉列表父物体->children().empty());
    EXPECT_EQ(lastNotice(), "出售完成！");
}

TEST_F(RongYuTest, TheCharacterSheetOfANewPlayer) {
    press("控制角色界面显示");
    const std::string& t = g.playerManager.角色界面内容显示->text();
    for (std::string_view part :
         {"姓名：<color=blue>赵远</color>", "身份：<color=blue>百姓</color>", "官职：<color=blue>无</color>",
          "爵位：<color=blue>无</color>", "官俸：<color=blue>0</color>文/月",
          "荣誉：<color=blue>未佩戴</color>", "铜钱：<color=blue>2000</color>文"}) {
        EXPECT_NE(t.find(part), std::string::npos) << part;
    }
}

TEST_F(RongYuTest, IdentitiesNeedWhatTheyName) {
    press("控制角色界面显示");
    press("控制身份界面显示");
    press("身份界面_设置身份_1");
    EXPECT_EQ(lastNotice(), "您未拥有官职！");
    press("身份界面_设置身份_3");
    EXPECT_EQ(lastNotice(), "您未拥有商号！");
    EXPECT_EQ(g.playerData.获取玩家身份序号(), 0);

    g.playerData.设置玩家官职序号(3);
    press("身份界面_设置身份_1");
    EXPECT_EQ(lastNotice(), "切换完成！");
    press("控制身份界面显示");  // back: the sheet shows the change at once
    EXPECT_NE(g.playerManager.角色界面内容显示->text().find("身份：<color=blue>官员</color>"),
              std::string::npos);
    press("控制身份界面显示");
    press("身份界面_设置身份_0");
    EXPECT_EQ(g.playerData.获取玩家身份序号(), 0);
}

// Wearing and selling as operations: each carries the honour it was pressed for.
TEST_F(RongYuTest, WearingAndSellingAsOperationsApplyToTheHonourCarried) {
    const int32_t 秀才 = grant("秀才", 2, 1, 0, false);
    const int32_t 乡贤 = grant("乡贤", 1, 1, 300, false);
    g.caoZuoTai.提交(操作{"荣誉详情界面_佩戴荣誉", {乡贤}});
    EXPECT_EQ(g.playerData.获取玩家荣誉序号(), 乡贤);

    const int64_t 铜钱 = g.playerData.获取玩家铜钱();
    g.caoZuoTai.提交(操作{"荣誉详情界面_出售荣誉", {乡贤}});
    ASSERT_EQ(d().荣誉列表.size(), 1u);
    EXPECT_EQ(d().荣誉列表[0].序号, 秀才);
    EXPECT_EQ(g.playerData.获取玩家铜钱(), 铜钱 + 300);
    EXPECT_EQ(g.playerData.获取玩家荣誉序号(), 0);  // the one worn is gone
    EXPECT_EQ(lastNotice(), "出售完成！");
    EXPECT_FALSE(m().荣誉详情界面->visible());  // no details were open, and none are opened

    // Only an honour of this generation is worn.
    m().荣誉本代获得状态重置逻辑();
    g.caoZuoTai.提交(操作{"荣誉详情界面_佩戴荣誉", {秀才}});
    EXPECT_EQ(lastNotice(), "仅可佩戴本人所获荣誉！");
    EXPECT_EQ(g.playerData.获取玩家荣誉序号(), 0);
}

TEST_F(RongYuTest, ASalePromptHoldsTheHonourOfThePress) {
    const int32_t 秀才 = grant("秀才", 2, 1, 100, false);
    const int32_t 乡贤 = grant("乡贤", 1, 1, 300, false);
    openDetails(秀才);
    press("荣誉详情界面_出售荣誉");
    m().预操作荣誉号 = 乡贤;
    confirm();
    ASSERT_EQ(d().荣誉列表.size(), 1u);
    EXPECT_EQ(d().荣誉列表[0].序号, 乡贤);
}

}  // namespace
