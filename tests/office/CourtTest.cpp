#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/GameUIManager.h"
#include "core/TimeManager.h"
#include "office/CountyFixture.h"
#include "office/GuoJiaManager.h"

class CourtTest : public CountyTest {
  protected:
    GuoJiaData& country() { return g.guoJiaData; }
    GuoJiaManager& gj() { return g.guoJiaManager; }
    void rule(std::string_view name, int month) {
        g.timeData.设置月(month);
        执行规则(g, std::string("GuoJiaManager.") + std::string(name));
    }
    // An official at court, as a promotion to post 16 leaves him.
    void atCourt(int32_t post = 16, int32_t trust = 60) {
        p().设置玩家官职序号(post);
        country().设置国家皇帝信任值(trust);
    }
    void pressCourt(std::string_view name) { gj().朝廷界面->find(name)->press(); }
    std::string systemPromptText() {
        auto* sp = prompt("系统提示框");
        return sp ? sp->find("系统提示_内容")->text() : std::string();
    }
    ui::Node* eventDialog() {
        for (auto* d : g.gameUIManager.系统画布->findAll("随机事件模板")) {
            if (d->kind() != ui::Kind::Template) return d;
        }
        return nullptr;
    }
};

TEST(CourtTurnTableTest, TheCourtRulesSitInTheirRows) {
    const auto& table = TimeManager::回合规则表();
    for (size_t row : {15, 33, 34, 35, 37}) {
        EXPECT_EQ(table[row - 1].名称.substr(0, 14), "GuoJiaManager.") << row;
        EXPECT_NE(table[row - 1].执行, nullptr) << row;
    }
}

TEST_F(CourtTest, OnlyAnOfficialMayOpenTheCourtScreen) {
    auto& button = *g.gameUIManager.游戏界面_功能区->find("控制朝廷界面显示");
    EXPECT_EQ(button.text(), "朝廷");
    p().设置玩家官职序号(0);
    button.press();
    EXPECT_EQ(lastNotice(), "您没有官职，无法查看朝廷事务！");
    EXPECT_FALSE(gj().朝廷界面->visible());

    p().设置玩家官职序号(1);  // any post may look
    country().设置国家赋税等级序号(4);
    country().设置国家待处理事务(2);
    country().设置国家皇帝信任值(37);
    button.press();
    ASSERT_TRUE(gj().朝廷界面->visible());
    EXPECT_EQ(gj().朝廷界面_内容显示->text(),
              "国家总人口\r\n<color=blue>" + std::to_string(country().获取国家人口()) +
                  "</color>人\r\n国家赋税\r\n<color=blue>高税</color>\r\n皇帝信任值\r\n<color=blue>37</"
                  "color>\r\n待处理事件\r\n<color=blue>2</color>");
    pressCourt("国家界面_帮助");
    EXPECT_EQ(prompt("系统提示框")->find("系统提示_标题")->text(), "帮助");
    EXPECT_NE(systemPromptText().find("积压事件达到5件则会降低皇帝信任值"), std::string::npos);
    pressCourt("控制朝廷界面显示");
    EXPECT_FALSE(gj().朝廷界面->visible());
}

TEST_F(CourtTest, HandlingAnAffairNeedsPost16AndAnAffair) {
    p().设置玩家官职序号(1);
    press("控制朝廷界面显示");
    s.random.strict();
    for (auto [post, affairs, notice] :
         {std::tuple{15, 3, "您的官职未达到正二品！"}, {16, 0, "没有待处理的事务！"}}) {
        atCourt(post);
        country().设置国家待处理事务(affairs);
        pressCourt("国家界面_处理事务");
        EXPECT_EQ(lastNotice(), notice);
        EXPECT_EQ(country().获取国家待处理事务(), affairs);
        EXPECT_EQ(country().获取国家皇帝信任值(), 60);
    }
}

TEST_F(CourtTest, HandledAffairsRaiseTheTrustOrBringAnAudience) {
    atCourt(16, 99);
    press("控制朝廷界面显示");
    country().设置国家待处理事务(2);
    s.random.strict();
    s.random.expect(1, 11, 8);
    s.random.expect(1, 3, 2);
    pressCourt("国家界面_处理事务");
    EXPECT_EQ(country().获取国家皇帝信任值(), 100);  // 99 + 2 stops at 100
    EXPECT_EQ(systemPromptText(), "处理完成！皇帝信任值+2！");
    EXPECT_NE(gj().朝廷界面_内容显示->text().find("待处理事件\r\n<color=blue>1</color>"), std::string::npos);

    // A draw of 9 or 10: the emperor's edict is wrong; speaking up is worth 5.
    country().设置国家皇帝信任值(60);
    s.random.expect(1, 11, 9);
    pressCourt("国家界面_处理事务");
    EXPECT_EQ(country().获取国家待处理事务(), 0);
    EXPECT_EQ(country().获取国家皇帝信任值(), 60);
    ASSERT_NE(eventDialog(), nullptr);
    EXPECT_EQ(eventDialog()->find("随机事件_标题")->text(), "朝会");
    eventDialog()->find("随机事件_选项1")->press();
    EXPECT_EQ(country().获取国家皇帝信任值(), 65);
    // Closing the event brings the court screen up to date.
    EXPECT_NE(gj().朝廷界面_内容显示->text().find("皇帝信任值\r\n<color=blue>65</color>"), std::string::npos);
    EXPECT_EQ(s.random.remaining(), 0u);
}

TEST_F(CourtTest, TrustDecidesGiftsAndDismissal) {
    struct Case {
        int32_t post, trust, month;
        int draw;  // -1: no gift draw is made
        bool gift, dismissed;
    };
    const Case cases[] = {
        {16, 19, 5, -1, false, true},  {16, 20, 5, -1, false, false},  {15, 0, 5, -1, false, false},
        {18, 100, 1, 2, true, false},  {16, 90, 1, 0, true, false},    {16, 100, 1, 3, false, false},
        {16, 89, 1, -1, false, false}, {16, 100, 2, -1, false, false}, {16, 19, 1, -1, false, true},
    };
    s.random.strict();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.post << " " << c.trust << " " << c.month);
        g.gameUIManager.重置日志内容();
        p().设置可否当官状态(true);
        p().设置玩家身份序号(1);
        p().设置玩家政绩值(500);
        atCourt(c.post, c.trust);
        country().设置国家待处理事务(3);
        if (c.draw >= 0) s.random.expect(0, 11, c.draw);
        const int64_t 铜钱 = p().获取玩家铜钱();
        rule("国家数值事件判断逻辑", c.month);
        EXPECT_EQ(s.random.remaining(), 0u);
        EXPECT_EQ(p().获取玩家铜钱(), 铜钱 + (c.gift ? 10000 : 0));
        EXPECT_EQ(logHas("朝廷通知：圣上赏赐铜钱*10000文！"), c.gift);
        EXPECT_EQ(logHas("官职通知：圣上认为你无法胜任朝廷重要官职，你被罢免了！"), c.dismissed);
        if (c.dismissed) {
            EXPECT_EQ(p().获取玩家官职序号(), 0);
            EXPECT_EQ(p().获取玩家身份序号(), 0);
            EXPECT_EQ(p().获取玩家政绩值(), 0);
            EXPECT_FALSE(p().获取可否当官状态());
            EXPECT_EQ(country().获取国家皇帝信任值(), 0);
            EXPECT_EQ(country().获取国家待处理事务(), 0);
            EXPECT_NE(p().获取玩家生平内容().find("你被罢免官职！"), std::string::npos);
        } else {
            EXPECT_EQ(p().获取玩家官职序号(), c.post);
            EXPECT_EQ(country().获取国家待处理事务(), 3);
        }
    }
}

TEST_F(CourtTest, JanuaryJudgesLastYearsBacklogThenSendsNewAffairs) {
    struct Case {
        int32_t post, left;
        int loss, added;  // -1: no draw
        int32_t trust, affairs;
    };
    const Case cases[] = {
        {16, 5, 5, 1, 55, 6},
        {16, 4, -1, 2, 60, 6},
        {17, 0, -1, 1, 60, 1},
        {15, 7, -1, -1, 60, 0},  // below the court the affairs are cleared
    };
    s.random.strict();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.post << " " << c.left);
        g.gameUIManager.重置日志内容();
        atCourt(c.post, 60);
        country().设置国家待处理事务(c.left);
        if (c.loss >= 0) s.random.expect(3, 6, c.loss);
        if (c.added >= 0) s.random.expect(1, 3, c.added);
        rule("国家待处理事务积压判断逻辑", 1);
        rule("国家待处理事务发放逻辑", 1);
        EXPECT_EQ(s.random.remaining(), 0u);
        EXPECT_EQ(country().获取国家皇帝信任值(), c.trust);
        EXPECT_EQ(country().获取国家待处理事务(), c.affairs);
        EXPECT_EQ(logHas("朝廷通知：由于朝廷事务积压过多，导致皇帝对您的信任降低！"), c.loss >= 0);
        EXPECT_EQ(logHas("朝廷通知：您有新的事务等待处理。"), c.added >= 0);
    }
    // Other months leave the affairs alone.
    atCourt(16, 60);
    country().设置国家待处理事务(9);
    rule("国家待处理事务积压判断逻辑", 2);
    rule("国家待处理事务发放逻辑", 2);
    EXPECT_EQ(country().获取国家待处理事务(), 9);
    EXPECT_EQ(country().获取国家皇帝信任值(), 60);
}

TEST_F(CourtTest, EveryPlacesPopulationMovesAndAnEmptiedPlaceIsSettledAgain) {
    auto& places = g.diFangData.地方列表;
    ASSERT_EQ(places.size(), 18u);
    places[0].人口 = 10000;  // +3000 −3000: still 10000, so refilled
    places[1].人口 = 8001;   // +3000 −1000: 10001, kept
    places[2].人口 = 500000;
    s.random.strict();
    s.random.expect(3000, 6001, 3000);
    s.random.expect(1000, 3001, 3000);
    s.random.expect(50000, 80000, 79999);
    s.random.expect(3000, 6001, 3000);
    s.random.expect(1000, 3001, 1000);
    s.random.expect(3000, 6001, 6000);
    s.random.expect(1000, 3001, 1000);
    std::vector<int64_t> before;
    for (size_t i = 3; i < places.size(); ++i) {
        before.push_back(places[i].人口);
        s.random.expect(3000, 6001, 4000);
        s.random.expect(1000, 3001, 1500);
    }
    rule("国家人口增长逻辑", 7);  // every month, office or not
    EXPECT_EQ(s.random.remaining(), 0u);
    EXPECT_EQ(places[0].人口, 79999);
    EXPECT_EQ(places[1].人口, 10001);
    EXPECT_EQ(places[2].人口, 505000);
    for (size_t i = 3; i < places.size(); ++i) EXPECT_EQ(places[i].人口, before[i - 3] + 2500) << i;
}

TEST_F(CourtTest, JuneRedrawsTheNationalTax) {
    s.random.strict();
    int counts[5] = {};
    for (int r = 0; r < 31; ++r) {
        s.random.expect(0, 31, r);
        rule("国家赋税变更判断逻辑", 6);
        ++counts[country().获取国家赋税等级序号()];
    }
    EXPECT_EQ(counts[3], 25);
    EXPECT_EQ(counts[1], 2);
    EXPECT_EQ(counts[2], 2);
    EXPECT_EQ(counts[4], 2);
    // The edges of the table.
    for (auto [r, level] : {std::pair{24, 3}, {25, 1}, {26, 1}, {27, 2}, {28, 2}, {29, 4}, {30, 4}}) {
        s.random.expect(0, 31, r);
        rule("国家赋税变更判断逻辑", 6);
        EXPECT_EQ(country().获取国家赋税等级序号(), level) << r;
    }
    rule("国家赋税变更判断逻辑", 7);  // no draw outside June
    EXPECT_EQ(s.random.remaining(), 0u);
}

TEST_F(CourtTest, AJanuaryTurnAtCourtBringsNewAffairs) {
    atCourt(16, 60);
    g.timeData.设置月(12);
    turn();
    EXPECT_GE(country().获取国家待处理事务(), 1);
    EXPECT_LE(country().获取国家待处理事务(), 2);
    EXPECT_TRUE(logHas("朝廷通知：您有新的事务等待处理。"));
    EXPECT_EQ(p().获取玩家官职序号(), 16);
}
