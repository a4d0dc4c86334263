#include <gtest/gtest.h>

#include <limits>

#include "support/GameFixture.h"

using GuanZhiDataTest = GameTest;

namespace {
// The five draws of a fresh county, in their order.
void scriptCounty(ScriptedRandom& r, int32_t 人口, int32_t 农业, int32_t 商业, int32_t 民心, int32_t 农田) {
    r.expect(2500, 3001, 人口);
    r.expect(80, 101, 农业);
    r.expect(80, 101, 商业);
    r.expect(80, 101, 民心);
    r.expect(3000, 3800, 农田);
}

void expectFreshCounty(const GuanZhiData& c) {
    EXPECT_EQ(c.获取官职贪腐值(), 0);
    EXPECT_EQ(c.获取官职府库储银(), 200000);
    EXPECT_EQ(c.获取官职府库储粮(), 100000);
    EXPECT_EQ(c.获取官职赋税等级序号(), 3);
    EXPECT_EQ(c.获取官职地方等级(), 1);
    EXPECT_EQ(c.获取官职待处理事务(), 0);
    EXPECT_EQ(c.获取官职基建等级(), 1);
    EXPECT_EQ(c.获取官职学堂等级(), 1);
    EXPECT_EQ(c.获取官职集市等级(), 1);
    EXPECT_EQ(c.获取官职官库等级(), 1);
    EXPECT_EQ(c.获取官职粮仓等级(), 1);
    EXPECT_EQ(c.获取官职地方政策序号(), 1);
    EXPECT_EQ(c.获取官职待上缴白银(), 0);
    EXPECT_EQ(c.获取官职待上缴粮食(), 0);
    EXPECT_TRUE(c.获取官职可否巡视状态());
}
}  // namespace

TEST_F(GuanZhiDataTest, AFreshCountyDrawsItsValuesInOrder) {
    s.random.strict();
    scriptCounty(s.random, 2500, 90, 91, 80, 3000);
    g.guanZhiData.初始化数据();
    EXPECT_EQ(s.random.remaining(), 0u);

    const auto& c = g.guanZhiData;
    ASSERT_EQ(c.官职数据.size(), 1u);
    EXPECT_EQ(c.获取官职人口(), 2500);
    EXPECT_EQ(c.获取官职农业值(), 90);
    EXPECT_EQ(c.获取官职商业值(), 91);
    EXPECT_EQ(c.获取官职民心值(), 80);
    EXPECT_EQ(c.获取官职农田亩数(), 3000);
    expectFreshCounty(c);
    EXPECT_EQ(GuoJiaData::返回国家赋税等级名称(c.获取官职赋税等级序号()), "中税");
    EXPECT_EQ(GuanZhiData::返回官职地方等级名称(c.获取官职地方等级()), "小规模");
}

TEST_F(GuanZhiDataTest, TakingOfficeAgainAfterADismissalDiscardsTheOldCounty) {
    newGame();
    g.playerData.初始化官职数据(4);
    auto& c = g.guanZhiData;
    c.设置官职待上缴白银(5000);
    c.设置官职待上缴粮食(8000);
    c.设置官职府库储银(1);
    c.设置官职贪腐值(77);
    c.设置官职官库等级(6);
    c.设置官职地方等级(3);
    c.设置官职可否巡视状态(false);
    c.设置官职人口(9999);
    // Dismissed: the post goes, the county record stays as it was until the next appointment.
    g.playerData.设置玩家官职序号(0);
    g.playerData.设置玩家身份序号(0);
    g.playerData.设置玩家政绩值(300);

    s.random.strict();
    scriptCounty(s.random, 2777, 88, 99, 100, 3500);
    g.playerData.初始化官职数据(1);
    EXPECT_EQ(s.random.remaining(), 0u);
    EXPECT_EQ(g.playerData.获取玩家官职序号(), 1);
    EXPECT_EQ(g.playerData.获取玩家身份序号(), 1);
    EXPECT_EQ(g.playerData.获取玩家政绩值(), 1);
    ASSERT_EQ(c.官职数据.size(), 1u);
    EXPECT_EQ(c.获取官职人口(), 2777);
    EXPECT_EQ(c.获取官职农田亩数(), 3500);
    expectFreshCounty(c);
}

TEST_F(GuanZhiDataTest, CapacitiesGrowByThreeHundredThousandPerLevel) {
    struct Case {
        int32_t level;
        int64_t capacity;
    };
    const Case cases[] = {{0, 0},
                          {1, 300000},
                          {4, 1200000},
                          {7158, 2147400000},
                          {7159, 2147700000},  // past 32 bits: still the true product
                          {std::numeric_limits<int32_t>::max(), 644245094100000}};
    for (const auto& c : cases) {
        EXPECT_EQ(GuanZhiData::获取官职官库白银上限(c.level), c.capacity) << c.level;
        EXPECT_EQ(GuanZhiData::获取官职粮仓粮食上限(c.level), c.capacity) << c.level;
    }
}

TEST(OfficeNamesTest, ScaleAndTaxLevelNames) {
    const char* scales[] = {"", "小规模", "一般规模", "大规模", ""};
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(GuanZhiData::返回官职地方等级名称(i), scales[i]) << i;
    EXPECT_EQ(GuanZhiData::返回官职地方等级名称(-1), "");
    const char* taxes[] = {"", "免税", "低税", "中税", "高税", ""};
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(GuoJiaData::返回国家赋税等级名称(i), taxes[i]) << i;
}

using GuoJiaDataTest = GameTest;

TEST_F(GuoJiaDataTest, ANewCountryAndTheEmperorsTrustStoppingAtAHundred) {
    newGame();
    auto& c = g.guoJiaData;
    ASSERT_EQ(c.国家数据.size(), 1u);
    EXPECT_EQ(c.获取国家赋税等级序号(), 3);
    EXPECT_EQ(c.获取国家待处理事务(), 0);
    EXPECT_EQ(c.获取国家皇帝信任值(), 0);
    EXPECT_EQ(c.获取国家我的影响力(), 0);

    struct Case {
        int32_t set, stored;
    };
    const Case cases[] = {{150, 100},
                          {101, 100},
                          {100, 100},
                          {99, 99},
                          {-5, -5},
                          {std::numeric_limits<int32_t>::max(), 100},
                          {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()}};
    for (const auto& k : cases) {
        c.设置国家皇帝信任值(k.set);
        EXPECT_EQ(c.获取国家皇帝信任值(), k.stored) << k.set;
    }
}

TEST_F(GuoJiaDataTest, NationalPopulationIsEveryPlaceAddedUp) {
    EXPECT_EQ(g.guoJiaData.获取国家人口(), 0);  // no places before the first game
    newGame();
    int64_t sum = 0;
    for (int32_t id = 1; id <= 18; ++id) sum += g.diFangData.获取地方人口(id);
    EXPECT_EQ(g.guoJiaData.获取国家人口(), sum);
    EXPECT_GE(sum, 18 * 4500000LL);

    // Populations that have grown past all measure stop the sum at its limit instead of wrapping.
    g.diFangData.地方列表[0].人口 = std::numeric_limits<int64_t>::max() - 1;
    EXPECT_EQ(g.guoJiaData.获取国家人口(), std::numeric_limits<int64_t>::max());
}
