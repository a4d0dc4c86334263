#include <gtest/gtest.h>

#include "core/GameUIManager.h"
#include "core/TimeManager.h"
#include "office/CountyFixture.h"

using CountyMonthTest = CountyTest;

TEST(CountyTurnTableTest, TheCountyRulesSitInTheirRows) {
    const auto& table = TimeManager::回合规则表();
    for (size_t row : {16, 17, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}) {
        EXPECT_EQ(table[row - 1].名称.substr(0, 15), "GuanZhiManager.") << row;
        EXPECT_NE(table[row - 1].执行, nullptr) << row;
    }
}

TEST_F(CountyMonthTest, AFreshCountysFirstJanuary) {
    s.random.strict();
    s.random.expect(80, 121, 100);  // population growth
    s.random.expect(3, 6, 4);       // new affairs
    s.random.expect(9, 15, 12);     // merit for post 1 in a small county
    s.random.expect(1, 3, 2);       // corruption
    county().设置官职可否巡视状态(false);
    const int64_t 铜钱 = p().获取玩家铜钱();
    runCountyRules(1);
    EXPECT_EQ(s.random.remaining(), 0u);

    auto& c = county();
    // Subsidy 3100 + 60000, then tax 3100 × 2 + 100 × 50: still below the 300000 the treasury holds.
    EXPECT_EQ(c.获取官职府库储银(), 200000 + 3100 + 60000 + 6200 + 5000);
    // 100000 + 3000 × 100 + 90 × 500 does not fit the granary and is cut back at once.
    EXPECT_EQ(c.获取官职府库储粮(), 300000);
    EXPECT_TRUE(logHas(
        "官职通知：由于粮仓容量不足，无法储备更多的粮食，溢出的粮食已运至朝廷国库，请您及时修建粮仓！"));
    EXPECT_FALSE(logHas("由于官库容量不足"));
    // The court's fifth of what the national middle rate would yield, not counting the value terms.
    EXPECT_EQ(c.获取官职待上缴白银(), 1240);
    EXPECT_EQ(c.获取官职待上缴粮食(), 60000);
    EXPECT_EQ(c.获取官职人口(), 3100 + 24);  // policy 1: 0.8 % of 3100
    EXPECT_EQ(c.获取官职待处理事务(), 4);
    EXPECT_EQ(c.获取官职民心值(), 80);  // the middle rate leaves support alone
    EXPECT_EQ(c.获取官职贪腐值(), 2);
    EXPECT_TRUE(c.获取官职可否巡视状态());
    EXPECT_EQ(p().获取玩家功勋值(), 12);
    EXPECT_EQ(p().获取玩家铜钱(), 铜钱 + 600);
    EXPECT_EQ(p().获取玩家政绩值(), 1);
    for (const char* line :
         {"官职通知：您的官职俸禄已发放！", "官职通知：今年的朝廷补助白银已发放！",
          "官职通知：今年的赋税已征收完成！", "官职通知：今年赋税任务已发放，请及时上缴！"}) {
        EXPECT_TRUE(logHas(line)) << line;
    }
}

TEST_F(CountyMonthTest, OtherMonthsOnlyGrowThePopulationPayTheSalaryAndLetCorruptionCreep) {
    s.random.strict();
    s.random.expect(80, 121, 80);
    s.random.expect(1, 3, 1);
    const auto before = county().官职数据[0];
    runCountyRules(2);
    EXPECT_EQ(s.random.remaining(), 0u);
    const auto& c = county().官职数据[0];
    EXPECT_EQ(c.人口, before.人口 + 80);
    EXPECT_EQ(c.贪腐值, 1);
    EXPECT_EQ(c.府库储银, before.府库储银);
    EXPECT_EQ(c.府库储粮, before.府库储粮);
    EXPECT_EQ(c.待处理事务, 0);
    EXPECT_EQ(c.待上缴白银, 0);
    EXPECT_TRUE(logHas("官职通知：您的官职俸禄已发放！"));
}

TEST_F(CountyMonthTest, OutOfOfficeOnlyTheInspectionTheOverflowAndThePolicyStillAct) {
    p().设置玩家官职序号(0);
    p().设置自动处理权限(true);
    p().设置自动处理状态(true);
    auto& c = county();
    c.设置官职可否巡视状态(false);
    c.设置官职府库储银(400000);
    c.设置官职待处理事务(3);
    s.random.strict();  // no draw at all
    const int64_t 铜钱 = p().获取玩家铜钱();
    runCountyRules(1);
    EXPECT_TRUE(c.获取官职可否巡视状态());
    EXPECT_EQ(c.获取官职府库储银(), 300000);
    EXPECT_TRUE(logHas(
        "官职通知：由于官库容量不足，无法储备更多的白银，溢出的白银已运至朝廷国库，请您及时修建官库！"));
    EXPECT_EQ(c.获取官职人口(), 3024);
    EXPECT_EQ(c.获取官职待处理事务(), 3);
    EXPECT_EQ(p().获取玩家铜钱(), 铜钱);
    // The switch goes off with the post; the permission stays.
    EXPECT_FALSE(p().获取自动处理状态());
    EXPECT_TRUE(p().获取自动处理权限());
}

TEST_F(CountyMonthTest, TheCountyTaxLevelDecidesTheYieldAndMovesSupport) {
    struct Case {
        int level, support, policy;
        int64_t silver, grain;
        int supportAfter;
        bool harshLine;
    };
    // Population 3000, commerce 100, farmland 3000, agriculture 90.
    const Case cases[] = {
        {1, 98, 1, 5000, 45000, 100, false},  // tax-free still yields the value terms; support stops at 100
        {2, 50, 1, 3000 + 5000, 150000 + 45000, 52, false},
        {3, 50, 1, 6000 + 5000, 300000 + 45000, 50, false},
        {4, 80, 1, 9000 + 5000, 450000 + 45000, 50, true},
        {4, 20, 1, 9000 + 5000, 450000 + 45000, 0, true},   // support never goes below 0
        {3, 50, 2, 11000 + 220, 345000 + 6900, 50, false},  // policy 2 adds 2 % of this year's take
        {7, 50, 1, 5000, 45000, 50, false},                 // an unknown level taxes nothing
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << "level " << k.level << " support " << k.support << " policy " << k.policy);
        auto& c = county();
        c.设置官职赋税等级序号(k.level);
        c.设置官职民心值(k.support);
        c.设置官职地方政策序号(k.policy);
        c.设置官职府库储银(0);
        c.设置官职府库储粮(0);
        g.gameUIManager.重置日志内容();
        g.timeData.设置月(1);
        gz().官职地方赋税征收逻辑();
        EXPECT_EQ(c.获取官职府库储银(), k.silver);
        EXPECT_EQ(c.获取官职府库储粮(), k.grain);
        EXPECT_EQ(c.获取官职民心值(), k.supportAfter);
        EXPECT_EQ(logHas("官职通知：由于官府赋税过高，民心大幅降低！"), k.harshLine);
        EXPECT_TRUE(logHas("官职通知：今年的赋税已征收完成！"));
    }
}

TEST_F(CountyMonthTest, AnUnpaidQuotaCostsATenthOfThePerformancePointsAndFewPointsDropToNothing) {
    struct Case {
        int64_t owedSilver, owedGrain;
        int points, national;
        int pointsAfter;
        int64_t silverAfter, grainAfter;
    };
    const Case cases[] = {
        {0, 0, 150, 3, 150, 1200, 60000},   // paid in full: no penalty, the new quota alone
        {5, 0, 150, 3, 135, 1205, 60000},   // what is still owed stays and the new quota is added
        {0, 1, 22, 3, 0, 1200, 60001},      // 22 − 2 leaves 20: nothing left
        {5, 0, 150, 1, 135, 5, 0},          // a tax-free country asks nothing new, the old debt still counts
        {0, 0, 150, 4, 150, 2700, 135000},  // the high rate: 0.3 of 3000 × 3 and of 3000 × 150
        {0, 0, 150, 2, 150, 300, 15000},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "owed " << k.owedSilver << "/" << k.owedGrain << " points "
                                        << k.points << " national " << k.national);
        auto& c = county();
        c.设置官职待上缴白银(k.owedSilver);
        c.设置官职待上缴粮食(k.owedGrain);
        p().设置玩家政绩值(k.points);
        g.guoJiaData.设置国家赋税等级序号(k.national);
        c.设置官职赋税等级序号(1);  // the county's own level does not enter the quota
        g.timeData.设置月(1);
        gz().官职朝廷任务核税逻辑();
        EXPECT_EQ(p().获取玩家政绩值(), k.pointsAfter);
        EXPECT_EQ(c.获取官职待上缴白银(), k.silverAfter);
        EXPECT_EQ(c.获取官职待上缴粮食(), k.grainAfter);
    }
}

TEST_F(CountyMonthTest, PoliciesOneAndThreeGrowTheCountyEachJanuary) {
    struct Case {
        int policy, month;
        int people, farmland;
    };
    const Case cases[] = {{1, 1, 3024, 3000}, {3, 1, 3000, 3060}, {2, 1, 3000, 3000}, {1, 2, 3000, 3000}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "policy " << k.policy << " month " << k.month);
        county().设置官职人口(3000);
        county().设置官职农田亩数(3000);
        county().设置官职地方政策序号(k.policy);
        g.timeData.设置月(k.month);
        gz().官职地方政策效果逻辑();
        EXPECT_EQ(county().获取官职人口(), k.people);
        EXPECT_EQ(county().获取官职农田亩数(), k.farmland);
    }
}

TEST_F(CountyMonthTest, MeritGrowsWithThePostAndTheCountyScale) {
    struct Case {
        int post, scale;
        int64_t a, b;
    };
    const Case cases[] = {{1, 1, 9, 15}, {7, 3, 22, 30}, {3, 2, 14, 21}, {2, 0, 7, 10}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "post " << k.post << " scale " << k.scale);
        p().设置玩家官职序号(k.post);
        p().设置玩家功勋值(100);
        county().设置官职地方等级(k.scale);
        s.random.expect(k.a, k.b, k.a);
        g.timeData.设置月(1);
        gz().官职功勋值发放逻辑();
        EXPECT_EQ(p().获取玩家功勋值(), 100 + k.a);
        EXPECT_EQ(s.random.remaining(), 0u);
    }
}

TEST_F(CountyMonthTest, CorruptionFromSixtyEatsATenthOfBothStoresEveryMonth) {
    auto& c = county();
    c.设置官职贪腐值(59);
    gz().官职贪腐值判断逻辑();
    EXPECT_EQ(c.获取官职府库储银(), 200000);
    EXPECT_EQ(c.获取官职府库储粮(), 100000);
    EXPECT_FALSE(logHas("不翼而飞"));

    c.设置官职贪腐值(60);
    gz().官职贪腐值判断逻辑();
    EXPECT_EQ(c.获取官职府库储银(), 180000);
    EXPECT_EQ(c.获取官职府库储粮(), 90000);
    EXPECT_TRUE(logHas("官职通知：由于地方贪腐值过高，部分钱粮不翼而飞。"));
    gz().官职贪腐值判断逻辑();
    EXPECT_EQ(c.获取官职府库储银(), 162000);
    EXPECT_EQ(c.获取官职府库储粮(), 81000);
}

TEST_F(CountyMonthTest, CapsCutOnlyFromAboveAndCorruptionCanReadAboveAHundredAfterGrowing) {
    auto& c = county();
    c.设置官职农业值(350);
    c.设置官职商业值(301);
    c.设置官职民心值(120);
    c.设置官职贪腐值(100);
    s.random.expect(80, 121, 80);
    s.random.expect(1, 3, 2);
    runCountyRules(5);
    EXPECT_EQ(c.获取官职农业值(), 300);
    EXPECT_EQ(c.获取官职商业值(), 300);
    EXPECT_EQ(c.获取官职民心值(), 100);
    EXPECT_EQ(c.获取官职贪腐值(), 102);  // the growth comes after the caps

    c.设置官职农业值(-5);
    gz().官职地方数值上限判断逻辑();
    EXPECT_EQ(c.获取官职农业值(), -5);
}

TEST_F(CountyMonthTest, AutomaticHandlingClearsTheAffairsForOneDrawEach) {
    p().设置自动处理权限(true);
    p().设置自动处理状态(true);
    county().设置官职待处理事务(7);
    p().设置玩家政绩值(5);
    s.random.strict();
    s.random.expect(8, 13, 10);
    gz().官职自动处理任务判断逻辑();
    EXPECT_EQ(county().获取官职待处理事务(), 0);
    EXPECT_EQ(p().获取玩家政绩值(), 75);
    EXPECT_TRUE(logHas("官职通知：自动处理完成，政绩值+<color=blue>70</color>点！"));

    // Nothing left, or the switch off: no draw.
    gz().官职自动处理任务判断逻辑();
    county().设置官职待处理事务(2);
    p().设置自动处理状态(false);
    gz().官职自动处理任务判断逻辑();
    EXPECT_EQ(county().获取官职待处理事务(), 2);
    EXPECT_EQ(s.random.remaining(), 0u);
}

TEST_F(CountyMonthTest, AWholeTurnIntoJanuaryRunsTheCountyYear) {
    g.timeData.设置月(12);
    turn();
    EXPECT_EQ(g.timeData.获取月(), 1);
    EXPECT_GE(county().获取官职待处理事务(), 3);
    EXPECT_GE(p().获取玩家功勋值(), 9);
    EXPECT_EQ(county().获取官职府库储粮(), 300000);
    EXPECT_TRUE(logHas("官职通知：今年赋税任务已发放，请及时上缴！"));
}
