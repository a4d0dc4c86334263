// The land market: offers that come and go each month, buying one or all, and selling land back.

#include <gtest/gtest.h>

#include "core/GameUIManager.h"
#include "economy/NongYeFixture.h"

namespace {

class MarketTest : public NongYeTest {
  protected:
    int32_t offer(int32_t 地方, int32_t 亩数, int32_t 每亩价格) {
        nd().新增买地(地方, 亩数, 每亩价格);
        return nd().买地列表.back().序号;
    }
    void fillOffers(size_t n) {
        while (nd().买地列表.size() < n) offer(1, 1, 8);
    }
    void sell(std::string_view 亩数) {
        nm().卖地界面_土地亩数输入框->type(亩数);
        nm().卖地界面->find("卖地界面_卖地")->press();
    }
    void openSale(int32_t 地方) {
        openPlot(地方);
        nm().农业详情界面->find("控制卖地界面显示")->press();
    }
};

// --- monthly refresh ------------------------------------------------------------------------------

TEST_F(MarketTest, ANewOfferTakesFourChancesInFifteen) {
    s.random.strict();
    s.random.expect(0, 15, 4);
    nm().土地买地刷新逻辑();
    EXPECT_TRUE(nd().买地列表.empty());

    s.random.expect(0, 15, 3);
    s.random.expect(1, 19, 18);
    s.random.expect(1, 7, 6);
    s.random.expect(8, 16, 15);
    nm().土地买地刷新逻辑();
    ASSERT_EQ(nd().买地列表.size(), 1u);
    const auto& m = nd().买地列表[0];
    EXPECT_EQ(m.序号, 1);  // the first id of a new game's counter
    EXPECT_EQ(m.土地所在地序号, 18);
    EXPECT_EQ(m.土地亩数, 6);
    EXPECT_EQ(m.每亩价格, 15);
    EXPECT_EQ(nd().获取买地总价格(1), 90);

    s.random.expect(0, 15, 0);
    s.random.expect(1, 19, 1);
    s.random.expect(1, 7, 1);
    s.random.expect(8, 16, 8);
    nm().土地买地刷新逻辑();
    EXPECT_EQ(nd().买地列表.back().序号, 2);
    EXPECT_EQ(s.random.remaining(), 0u);
}

TEST_F(MarketTest, TheListGrowsUpToTwentyAndShrinksFromSix) {
    s.random.strict();
    fillOffers(5);  // five offers: none is withdrawn, so the removal chance is not even drawn
    s.random.expect(0, 15, 9);
    nm().土地买地刷新逻辑();
    EXPECT_EQ(nd().买地列表.size(), 5u);

    // The sixth arrives and the withdrawal chance applies in the same month.
    s.random.expect(0, 15, 1);
    s.random.expect(1, 19, 2);
    s.random.expect(1, 7, 2);
    s.random.expect(8, 16, 9);
    s.random.expect(0, 6, 0);
    nm().土地买地刷新逻辑();
    EXPECT_EQ(nd().买地列表.size(), 6u);

    // One in six: the offer at the drawn position goes.
    const int32_t 第三 = nd().买地列表[2].序号;
    s.random.expect(0, 15, 14);
    s.random.expect(0, 6, 1);
    s.random.expect(0, 6, 2);
    nm().土地买地刷新逻辑();
    ASSERT_EQ(nd().买地列表.size(), 5u);
    for (const auto& m : nd().买地列表) EXPECT_NE(m.序号, 第三);

    fillOffers(19);
    s.random.expect(0, 15, 2);
    s.random.expect(1, 19, 3);
    s.random.expect(1, 7, 3);
    s.random.expect(8, 16, 10);
    s.random.expect(0, 6, 5);
    nm().土地买地刷新逻辑();
    EXPECT_EQ(nd().买地列表.size(), 20u);

    // Twenty: no new offer is even considered.
    s.random.expect(0, 6, 1);
    s.random.expect(0, 20, 19);
    nm().土地买地刷新逻辑();
    EXPECT_EQ(nd().买地列表.size(), 19u);
    EXPECT_EQ(s.random.remaining(), 0u);
}

TEST_F(MarketTest, OffersAppearThroughTheTurns) {
    for (int i = 0; i < 60; ++i) {
        p().设置玩家健康值(100);
        turn();
    }
    EXPECT_FALSE(nd().买地列表.empty());
    for (const auto& m : nd().买地列表) {
        EXPECT_GE(m.土地所在地序号, 1);
        EXPECT_LE(m.土地所在地序号, 18);
        EXPECT_GE(m.土地亩数, 1);
        EXPECT_LE(m.土地亩数, 6);
        EXPECT_GE(m.每亩价格, 8);
        EXPECT_LE(m.每亩价格, 15);
    }
}

// --- buying ---------------------------------------------------------------------------------------

TEST_F(MarketTest, TheOffersScreenListsEveryOffer) {
    设置农业值(12, 133);
    offer(12, 3, 9);
    offer(2, 1, 15);
    openOffers();
    ASSERT_TRUE(nm().买地界面->visible());
    auto rows = offerRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->rowId(), 1);
    EXPECT_EQ(rows[1]->rowId(), 2);
    EXPECT_EQ(cell(rows[0], "买地信息条_所在地"), "浙江");
    EXPECT_EQ(cell(rows[0], "买地信息条_农业值"), "133");
    EXPECT_EQ(cell(rows[0], "买地信息条_亩数"), "<color=blue>3</color>亩");
    EXPECT_EQ(cell(rows[0], "买地信息条_总价格"), "<color=blue>27</color>两");
    nm().买地界面->find("控制买地界面显示")->press();
    EXPECT_FALSE(nm().买地界面->visible());
    EXPECT_TRUE(offerRows().empty());
}

TEST_F(MarketTest, BuyingIsCappedByTheAgricultureSkill) {
    p().设置玩家农业能力(40);
    p().设置玩家白银(1000);
    加地(7, 36);
    const int32_t id = offer(3, 5, 8);
    openOffers();
    tapOffer(id);
    EXPECT_EQ(nm().预操作买地号, id);
    EXPECT_EQ(promptText(),
              "您确定要花费<color=blue>40</color>两白银购买<color=blue>5</color>亩土地吗？\r\n"
              "您最多拥有的土地亩数为<color=blue>40</color>亩！");
    confirm();
    EXPECT_EQ(lastNotice(), "您的农业能力不足！请前往学业系统提升农业能力！");
    EXPECT_EQ(p().获取玩家白银(), 1000);
    EXPECT_EQ(nd().买地列表.size(), 1u);

    nd().设置土地亩数(7, 35);  // 35 + 5 = 40 is allowed
    tapOffer(id);
    confirm();
    EXPECT_EQ(lastNotice(), "购买土地完成！");
    EXPECT_EQ(p().获取玩家白银(), 960);
    EXPECT_EQ(nd().获取土地亩数(3), 5);
    EXPECT_EQ(nd().获取土地总亩数(), 40);
    EXPECT_TRUE(nd().买地列表.empty());
    EXPECT_TRUE(offerRows().empty());

    // Leaving the offers brings the farm screen up to date.
    nm().买地界面->find("控制买地界面显示")->press();
    EXPECT_EQ(nm().农业界面_总亩数显示->text(), "土地总亩数\r\n<color=blue>40</color>亩");
    EXPECT_EQ(plotRows().size(), 2u);
}

TEST_F(MarketTest, BuyingNeedsTheWholePriceInSilver) {
    p().设置玩家农业能力(40);
    const int32_t id = offer(4, 6, 15);
    加地(4, 2, 1, 2);
    p().设置玩家白银(89);
    openOffers();
    tapOffer(id);
    confirm();
    EXPECT_EQ(lastNotice(), "您的白银不足！");
    EXPECT_EQ(nd().获取土地亩数(4), 2);

    p().设置玩家白银(90);
    tapOffer(id);
    confirm();
    EXPECT_EQ(p().获取玩家白银(), 0);
    // Joins the plot there, which keeps its crop.
    EXPECT_EQ(nd().土地列表.size(), 1u);
    EXPECT_EQ(nd().获取土地亩数(4), 8);
    EXPECT_EQ(nd().获取土地当前农作物序号(4), 1);
}

TEST_F(MarketTest, AnOfferBoughtFromAnEarlierPromptCannotBeBoughtAgain) {
    p().设置玩家农业能力(40);
    p().设置玩家白银(100);
    const int32_t id = offer(4, 2, 10);
    openOffers();
    tapOffer(id);
    tapOffer(id);  // a second prompt for the same offer
    auto prompts = g.gameUIManager.系统画布->findAll("提示对话框");
    ASSERT_EQ(prompts.size(), 2u);
    prompts[0]->find("确定")->press();
    prompts[1]->find("确定")->press();
    EXPECT_EQ(lastNotice(), "没有可购买的土地！");
    EXPECT_EQ(p().获取玩家白银(), 80);
    ASSERT_EQ(nd().土地列表.size(), 1u);
    EXPECT_EQ(nd().获取土地亩数(4), 2);
}

TEST_F(MarketTest, BuyingEverythingAtOnceJoinsLandOfOnePlace) {
    openOffers();
    nm().买地界面->find("买地界面_一键购买")->press();
    EXPECT_EQ(lastNotice(), "没有可购买的土地！");
    EXPECT_EQ(prompt(), nullptr);

    p().设置玩家农业能力(12);
    offer(9, 2, 8);
    offer(5, 3, 10);
    offer(9, 4, 12);
    nm().买地界面->find("控制买地界面显示")->press();
    openOffers();
    nm().买地界面->find("买地界面_一键购买")->press();
    EXPECT_EQ(promptText(),
              "您确定要花费<color=blue>94</color>两白银购买<color=blue>9</color>亩土地吗？\r\n"
              "您最多拥有的土地亩数为<color=blue>12</color>亩！");
    p().设置玩家白银(93);
    confirm();
    EXPECT_EQ(lastNotice(), "您的白银不足！");
    EXPECT_TRUE(nd().土地列表.empty());

    加地(1, 4);  // 9 + 4 is over the skill of 12
    p().设置玩家白银(94);
    nm().买地界面->find("买地界面_一键购买")->press();
    confirm();
    EXPECT_EQ(lastNotice(), "您的农业能力不足！请前往学业系统提升农业能力！");
    EXPECT_EQ(nd().买地列表.size(), 3u);

    nd().设置土地亩数(1, 3);
    nm().买地界面->find("买地界面_一键购买")->press();
    confirm();
    EXPECT_EQ(lastNotice(), "购买土地完成！");
    EXPECT_EQ(p().获取玩家白银(), 0);
    EXPECT_TRUE(nd().买地列表.empty());
    EXPECT_TRUE(offerRows().empty());
    ASSERT_EQ(nd().土地列表.size(), 3u);
    EXPECT_EQ(nd().土地列表[1].序号, 9);
    EXPECT_EQ(nd().获取土地亩数(9), 6);
    EXPECT_EQ(nd().土地列表[2].序号, 5);
    EXPECT_EQ(nd().获取土地亩数(5), 3);
}

// --- selling --------------------------------------------------------------------------------------

TEST_F(MarketTest, LandWithACropCannotBeSold) {
    加地(2, 3, 2);
    openPlot(2);
    nm().农业详情界面->find("控制卖地界面显示")->press();
    EXPECT_EQ(lastNotice(), "不可卖出带有农作物的土地！");
    EXPECT_FALSE(nm().卖地界面->visible());
}

TEST_F(MarketTest, SellingPartOfAPlotLeavesTheRest) {
    设置农业值(2, 128);
    加地(2, 3, 0, 1);
    openSale(2);
    ASSERT_TRUE(nm().卖地界面->visible());
    EXPECT_EQ(nm().卖地界面_土地亩数输入框->mode(), ui::Digits);
    EXPECT_EQ(nm().卖地内容显示->text(),
              "土地所在地：<color=blue>山东</color>\r\n所在地农业值：<color=blue>128</color>\r\n"
              "土地亩数：<color=blue>3</color>亩");
    for (const char* bad : {"", "0", "-2", "abc", "99999999999999999999", "3000000000000000000"}) {
        sell(bad);
        EXPECT_EQ(lastNotice(), "请输入土地亩数！") << bad;
        EXPECT_EQ(prompt(), nullptr) << bad;
    }
    sell("4");
    confirm();
    EXPECT_EQ(lastNotice(), "您在此地没有这么多的土地！");

    sell("2");
    EXPECT_EQ(
        promptText(),
        "您将以<color=blue>5</color>两白银/亩的价格卖出<color=blue>2</color>亩土地，完成后您将获得<color="
        "blue>10</color>两白银！");
    confirm();
    EXPECT_EQ(lastNotice(), "卖出完成！");
    EXPECT_EQ(p().获取玩家白银(), 10);
    EXPECT_EQ(nd().获取土地亩数(2), 1);
    EXPECT_NE(nm().卖地内容显示->text().find("土地亩数：<color=blue>1</color>亩"), std::string::npos);
    EXPECT_TRUE(nm().卖地界面->visible());

    nm().卖地界面->find("控制卖地界面显示")->press();
    EXPECT_FALSE(nm().卖地界面->visible());
    EXPECT_NE(nm().农业详情内容显示->text().find("土地亩数：<color=blue>1</color>亩"), std::string::npos);
}

TEST_F(MarketTest, SellingAllOfAPlotRemovesIt) {
    加地(6, 2);
    加地(3, 3);
    openSale(3);
    sell("3");
    // The prompt holds the mu asked about: the field emptied behind it changes nothing.
    nm().卖地界面_土地亩数输入框->type("");
    confirm();
    EXPECT_EQ(p().获取玩家白银(), 15);
    EXPECT_FALSE(nd().获取土地所在地状态(3));
    EXPECT_FALSE(nm().卖地界面->visible());
    EXPECT_FALSE(nm().农业详情界面->visible());
    EXPECT_TRUE(nm().农业界面->visible());
    ASSERT_EQ(plotRows().size(), 1u);
    EXPECT_EQ(plotRows()[0]->rowId(), 6);
    EXPECT_EQ(nm().农业界面_总亩数显示->text(), "土地总亩数\r\n<color=blue>2</color>亩");
}

}  // namespace
