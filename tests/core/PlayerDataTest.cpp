#include <gtest/gtest.h>

#include <limits>

#include "support/GameFixture.h"

using PlayerDataTest = GameTest;

TEST_F(PlayerDataTest, HealthAndMoodAreClampedOnlyByTheirAddAndDeduct) {
    newGame();
    auto& p = g.playerData;
    p.扣除玩家健康值(150);
    EXPECT_EQ(p.获取玩家健康值(), 0);
    p.设置玩家心情值(90);
    p.增加玩家心情值(30);
    EXPECT_EQ(p.获取玩家心情值(), 100);
    p.增加玩家健康值(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(p.获取玩家健康值(), 100);
    p.扣除玩家心情值(std::numeric_limits<int32_t>::min() + 1);  // a huge negative deduction adds
    EXPECT_EQ(p.获取玩家心情值(), std::numeric_limits<int32_t>::max());
    // Setters store what they are given.
    p.设置玩家健康值(-7);
    EXPECT_EQ(p.获取玩家健康值(), -7);
}

TEST_F(PlayerDataTest, MoneyMayGoNegativeButNeverWraps) {
    newGame();
    auto& p = g.playerData;
    p.扣除玩家铜钱(2500);
    EXPECT_EQ(p.获取玩家铜钱(), -500);
    p.设置玩家白银(std::numeric_limits<int64_t>::max() - 1);
    p.增加玩家白银(10);
    EXPECT_EQ(p.获取玩家白银(), std::numeric_limits<int64_t>::max());
    p.设置玩家黄金(std::numeric_limits<int64_t>::min() + 1);
    p.扣除玩家黄金(10);
    EXPECT_EQ(p.获取玩家黄金(), std::numeric_limits<int64_t>::min());
}

TEST_F(PlayerDataTest, EachCounterHandsOutOneTwoThreeAndNeverReuses) {
    newGame();
    auto& p = g.playerData;
    using Get = int32_t (PlayerData::*)();
    // The family already took 1 and 2 from its own counter, the first house 1 from its.
    const std::pair<Get, int32_t> counters[] = {
        {&PlayerData::获取房产序号基数, 2}, {&PlayerData::获取买地序号基数, 1},
        {&PlayerData::获取卖地序号基数, 1}, {&PlayerData::获取家族成员序号基数, 3},
        {&PlayerData::获取疾病序号基数, 1}, {&PlayerData::获取怀孕序号基数, 1},
        {&PlayerData::获取荣誉序号基数, 1}, {&PlayerData::获取家族世系序号基数, 1},
    };
    for (auto [get, first] : counters) {
        EXPECT_EQ((p.*get)(), first);
        EXPECT_EQ((p.*get)(), first + 1);
    }
    // A counter at the very top keeps its last id instead of overflowing.
    p.游戏序号基数数据[0].荣誉序号基数 = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(p.获取荣誉序号基数(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(p.获取荣誉序号基数(), std::numeric_limits<int32_t>::max());
}

TEST(RankTableTest, NamesSalariesAndThresholds) {
    EXPECT_EQ(PlayerData::返回身份名称(0), "百姓");
    EXPECT_EQ(PlayerData::返回身份名称(1), "官员");
    EXPECT_EQ(PlayerData::返回身份名称(2), "皇帝");
    EXPECT_EQ(PlayerData::返回身份名称(3), "商人");
    EXPECT_EQ(PlayerData::返回身份名称(4), "地主");
    EXPECT_EQ(PlayerData::返回身份名称(5), "百姓");

    struct Post {
        int id;
        const char* name;
        int64_t salary;
        int32_t perf, scale, skill;
    };
    const Post posts[] = {{0, "无", 0, 0, 1, 0},
                          {1, "从九品", 600, 0, 1, 4},
                          {2, "正九品", 800, 100, 1, 8},
                          {11, "从四品", 2600, 1000, 1, 44},
                          {12, "正四品", 2800, 1100, 2, 48},
                          {15, "从二品", 3400, 1400, 2, 60},
                          {16, "正二品", 3600, 1500, 3, 64},
                          {18, "正一品", 4000, 1700, 3, 72},
                          {19, "无", 0, 0, 3, 76},
                          {20, "无", 0, 0, 3, 80},
                          {-1, "无", 0, 0, 1, -4}};
    for (const auto& c : posts) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(PlayerData::返回官职名称(c.id), c.name);
        EXPECT_EQ(PlayerData::获取官职俸禄(c.id), c.salary);
        EXPECT_EQ(PlayerData::获取官职升级所需政绩(c.id), c.perf);
        EXPECT_EQ(PlayerData::获取官职升级所需规模序号(c.id), c.scale);
        EXPECT_EQ(PlayerData::获取官职升级所需处世能力(c.id), c.skill);
        EXPECT_EQ(PlayerData::获取官职升级所需政治能力(c.id), c.skill);
    }

    struct Rank {
        int id;
        const char* name;
        int64_t stipend;
    };
    const Rank ranks[] = {{0, "无", 0},
                          {1, "恩骑尉", 200},
                          {4, "骑都尉兼一云骑尉", 800},
                          {8, "一等轻车都尉兼一云骑尉", 1600},
                          {24, "一等侯爵兼一云骑尉", 4800},
                          {25, "三等公爵", 5000},
                          {26, "二等公爵", 5500},
                          {27, "一等公爵", 6000},
                          {28, "无", 0}};
    for (const auto& c : ranks) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(PlayerData::返回爵位名称(c.id), c.name);
        EXPECT_EQ(PlayerData::获取爵位俸禄(c.id), c.stipend);
        EXPECT_EQ(PlayerData::获取爵位升级所需功勋(c.id), c.stipend);
    }
    EXPECT_EQ(PlayerData::返回自动种植状态名称(true), "已开启");
    EXPECT_EQ(PlayerData::返回自动处理状态名称(false), "未开启");
}

TEST_F(PlayerDataTest, LifeStoryEntriesAppendWithTheShortDate) {
    newGame();
    g.playerData.设置玩家年龄(20);
    g.timeData.设置年(1700);
    g.timeData.设置月(11);
    g.timeData.设置纪年(39);
    const std::string before = g.playerData.获取玩家生平内容();
    g.playerData.新增生平("考中秀才");
    EXPECT_EQ(g.playerData.获取玩家生平内容(),
              before +
                  "康熙<color=blue>39</color>年 "
                  "<color=blue>1700</color>年<color=blue>11</color>月(<color=blue>20</color>岁)"
                  "\r\n<color=blue>考中秀才</color>\r\n");
}

TEST_F(PlayerDataTest, TakingOfficeMakesTheFirstPost) {
    newGame();
    g.playerData.初始化官职数据(3);
    EXPECT_EQ(g.playerData.获取玩家官职序号(), 3);
    EXPECT_EQ(g.playerData.获取玩家身份序号(), 1);
    EXPECT_EQ(g.playerData.获取玩家政绩值(), 1);
}
