#include <gtest/gtest.h>

#include "core/GameUIManager.h"
#include "core/TimeManager.h"
#include "support/GameFixture.h"

using CalendarTest = GameTest;

TEST_F(CalendarTest, DecemberRollsIntoTheNextYearAndEraYear) {
    g.timeData.设置月(12);
    turn();
    EXPECT_EQ(g.timeData.获取年(), 1663);
    EXPECT_EQ(g.timeData.获取月(), 1);
    EXPECT_EQ(g.timeData.获取纪年(), 2);
    EXPECT_EQ(g.timeData.获取年号(), "康熙");
}

TEST_F(CalendarTest, EveryEraChangesInTheFirstMonthOfItsYear) {
    struct Case {
        int year;
        const char* era;
    };
    const Case cases[] = {{1723, "雍正"}, {1736, "乾隆"}, {1796, "嘉庆"}, {1821, "道光"}, {1851, "咸丰"},
                          {1862, "同治"}, {1875, "光绪"}, {1909, "宣统"}, {1912, "汉纪"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        g.timeData.设置年(c.year - 1);
        g.timeData.设置月(12);
        g.timeData.设置纪年(40);
        g.timeData.设置年号("旧");
        turn();
        EXPECT_EQ(g.timeData.获取年(), c.year);
        EXPECT_EQ(g.timeData.获取年号(), c.era);
        EXPECT_EQ(g.timeData.获取纪年(), 1);
        // The month after stays in the same era, one year on only after the next January.
        turn();
        EXPECT_EQ(g.timeData.获取纪年(), 1);
        EXPECT_EQ(g.timeData.获取年号(), c.era);
    }
}

TEST_F(CalendarTest, TheLastEraCountsToNinetyEightAndBeginsAgain) {
    g.timeData.设置年(2009);
    g.timeData.设置月(12);
    g.timeData.设置年号("汉纪");
    g.timeData.设置纪年(98);
    turn();
    EXPECT_EQ(g.timeData.获取年(), 2010);
    EXPECT_EQ(g.timeData.获取纪年(), 1);
    EXPECT_EQ(g.timeData.获取年号(), "汉纪");
}

TEST_F(CalendarTest, BeforeTheLastEraHighEraYearsAreNotReset) {
    g.timeData.设置年(1700);
    g.timeData.设置月(12);
    g.timeData.设置纪年(120);
    turn();
    EXPECT_EQ(g.timeData.获取纪年(), 121);
}

TEST_F(CalendarTest, AnOutOfRangeMonthIsOnlyMendedByTheNextTurn) {
    g.timeData.设置月(13);
    EXPECT_EQ(g.timeData.获取月(), 13);
    turn();
    EXPECT_EQ(g.timeData.获取月(), 1);
    EXPECT_EQ(g.timeData.获取年(), 1663);
}

TEST_F(CalendarTest, StoredValuesAtTheirLimitDoNotOverflow) {
    g.timeData.设置月(INT32_MAX);
    g.timeData.设置年(INT32_MAX);
    g.timeData.设置纪年(INT32_MAX);
    turn();
    EXPECT_EQ(g.timeData.获取月(), 1);
    EXPECT_EQ(g.timeData.获取年(), INT32_MAX);
}

TEST(EraNumeralTest, NumeralsAndSeasons) {
    struct Case {
        int n;
        const char* text;
    };
    const Case numerals[] = {{1, "元"},    {2, "二"},    {9, "九"},      {10, "十"},     {11, "十一"},
                             {19, "十九"}, {20, "二十"}, {21, "二十一"}, {99, "九十九"}, {100, "一百"},
                             {0, ""},      {-3, ""},     {101, ""}};
    for (const auto& c : numerals) EXPECT_EQ(TimeData::返回大写年份(c.n), c.text) << c.n;

    const char* seasons[] = {"", "春", "春", "春", "夏", "夏", "夏", "秋", "秋", "秋", "冬", "冬", "冬", ""};
    for (int m = 0; m <= 13; ++m) EXPECT_EQ(TimeData::返回季节名称(m), seasons[m]) << m;
}

TEST_F(CalendarTest, DateTextOfTheFirstTurn) {
    newGame();
    turn();
    EXPECT_EQ(g.timeData.日期文本(),
              "康熙<color=blue>元</color>年     "
              "<color=blue>1662</color>年<color=blue>2</color>月(<color=blue>春</color>)");
}

// The text is kept between calls up to the month: whatever changes, even straight in the record (a
// load), what shows is the date as it stands.
TEST_F(CalendarTest, DateTextFollowsEveryChangeOfTheDate) {
    auto& t = g.timeData;
    EXPECT_EQ(t.日期文本(),
              "康熙<color=blue>元</color>年     "
              "<color=blue>1662</color>年<color=blue>1</color>月(<color=blue>春</color>)");
    struct Case {
        const char* what;
        void (*change)(TimeData&);
        const char* text;
    };
    const Case cases[] = {
        {"month", [](TimeData& d) { d.设置月(12); },
         "康熙<color=blue>元</color>年     "
         "<color=blue>1662</color>年<color=blue>12</color>月(<color=blue>冬</color>)"},
        {"year", [](TimeData& d) { d.设置年(1663); },
         "康熙<color=blue>元</color>年     "
         "<color=blue>1663</color>年<color=blue>12</color>月(<color=blue>冬</color>)"},
        {"era year", [](TimeData& d) { d.设置纪年(2); },
         "康熙<color=blue>二</color>年     "
         "<color=blue>1663</color>年<color=blue>12</color>月(<color=blue>冬</color>)"},
        {"era name of the same length", [](TimeData& d) { d.日期数据[0].年号 = "雍正"; },
         "雍正<color=blue>二</color>年     "
         "<color=blue>1663</color>年<color=blue>12</color>月(<color=blue>冬</color>)"},
        {"a month no calendar has", [](TimeData& d) { d.设置月(13); },
         "雍正<color=blue>二</color>年     "
         "<color=blue>1663</color>年<color=blue>13</color>月(<color=blue></color>)"},
        {"a fresh start", [](TimeData& d) { d.初始化数据(); },
         "康熙<color=blue>元</color>年     "
         "<color=blue>1662</color>年<color=blue>1</color>月(<color=blue>春</color>)"},
    };
    for (const auto& c : cases) {
        c.change(t);
        EXPECT_EQ(t.日期文本(), c.text) << c.what;
        std::string s = "前";
        t.追加日期文本(s);
        EXPECT_EQ(s, std::string("前") + c.text) << c.what;
    }
}

TEST(TurnTableTest, SixtyEightRulesInOrderFromTheEraToTheAutomaticSave) {
    const auto& table = TimeManager::回合规则表();
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].序号, static_cast<int>(i + 1));
    EXPECT_EQ(table.front().名称, "TimeManager.国家年号变更逻辑");
    EXPECT_EQ(table[1].名称, "PlayerManager.游戏日志清空逻辑");
    EXPECT_EQ(table[2].名称, "PlayerManager.游戏日志报时逻辑");
    EXPECT_EQ(table[54].名称, "XingDongManager.赋税发放逻辑");
    EXPECT_EQ(table[55].名称, "XingDongManager.赋税检测逻辑");
    EXPECT_EQ(table[56].名称, "XingDongManager.粮价跌涨逻辑");
    EXPECT_TRUE(table[54].执行 && table[55].执行 && table[56].执行);
    EXPECT_EQ(table[57].名称, "XingDongManager.钱庄利息结算逻辑");
    EXPECT_EQ(table[58].名称, "XingDongManager.钱庄银钱比例波动逻辑");
    EXPECT_TRUE(table[57].执行 && table[58].执行);
    EXPECT_EQ(table[66].名称, "PlayerManager.玩家逝世检测逻辑");
    EXPECT_EQ(table.back().名称, "CunDangManager.自动存档检测逻辑");
}

TEST_F(CalendarTest, TheEraChangesBeforeTheDateLineIsLogged) {
    newGame();
    g.timeData.设置年(1722);
    g.timeData.设置月(12);
    turn();
    const std::string& log = g.gameUIManager.游戏界面_日志内容显示->text();
    EXPECT_NE(log.find("雍正<color=blue>元</color>年"), std::string::npos) << log;
}
