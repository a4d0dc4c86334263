#include <gtest/gtest.h>

#include "family/JiaZuNames.h"
#include "support/GameFixture.h"

class JiaZuDataTest : public GameTest {
  protected:
    void SetUp() override { newGame("赵", "远", 1, 1); }
    JiaZuData& d() { return g.jiaZuData; }

    // A member with the given relation; returns its id.
    int32_t add(int32_t 关系, std::string_view 名 = "甲", int32_t 年龄 = 20) {
        d().新增家族成员("赵", 名, 年龄, 100, 0, 0, 0, 0, 0, 100, 关系, 1642, 1);
        return d().家族成员列表.back().序号;
    }
};

TEST_F(JiaZuDataTest, ANewGameHasTwoParentsAndAHouseholdOfThree) {
    ASSERT_EQ(d().家族成员列表.size(), 2u);
    EXPECT_TRUE(d().获取家族成员状态(1));
    EXPECT_TRUE(d().获取家族成员状态(2));
    EXPECT_EQ(d().获取家族存活人数(), 3);
    EXPECT_EQ(d().获取家族吃粮成员人数(), 3);
    EXPECT_EQ(d().获取家族每月耗粮斤数(), 90);
    EXPECT_TRUE(d().获取家族成员关系存在状态(1));
    EXPECT_FALSE(d().获取家族成员关系存在状态(3));
    EXPECT_EQ(d().获取家族等级(), 1);
    EXPECT_TRUE(d().获取可否培养状态());
    EXPECT_FALSE(d().获取自动培养状态() || d().获取自动培养权限());
}

TEST_F(JiaZuDataTest, TheHouseholdIsParentsWivesAndChildrenNotMarriedAFullYear) {
    struct Case {
        int32_t 关系;
        bool 在世;
        bool 成婚;
        int32_t 成婚年份;
        bool 户内;
    };
    const Case cases[] = {
        {3, true, true, 5, true},     // a wife always belongs
        {4, true, false, 0, true},    // an unmarried son
        {4, true, true, 0, true},     // married this year: still at home until the next first month
        {4, true, true, 1, false},    // a full year married: his own household
        {5, true, true, 1, false},    // the same for a daughter
        {5, true, false, 0, true},    //
        {6, true, false, 0, false},   // siblings never count
        {9, true, false, 0, false},   //
        {3, false, false, 0, false},  // nor do the dead
        {4, false, false, 0, false},  //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "relation " << c.关系 << " years married " << c.成婚年份);
        d().家族成员列表.resize(2);
        int32_t id = add(c.关系);
        auto* m = d().查找成员(id);
        m->状态 = c.在世;
        m->成婚状态 = c.成婚;
        m->成婚年份 = c.成婚年份;
        const int32_t 户 = c.户内 ? 4 : 3;
        EXPECT_EQ(d().获取家族吃粮成员人数(), 户);
        EXPECT_EQ(d().获取家族缴税成员人数(), 户);
        EXPECT_EQ(d().获取家族需容纳成员人数(), 户);
        EXPECT_EQ(d().获取家族每月耗粮斤数(), 户 * 30);
        EXPECT_EQ(d().获取家族存活人数(), c.在世 ? 4 : 3);
        EXPECT_EQ(d().获取家族成员关系存在状态(c.关系), c.在世);
    }
}

TEST_F(JiaZuDataTest, NewRecordsTakeTheirIdsFromTheCounters) {
    EXPECT_EQ(add(3, "静"), 3);
    EXPECT_EQ(add(4, "承"), 4);
    auto* m = d().查找成员(4);
    EXPECT_EQ(m->健康值, 100);
    EXPECT_EQ(m->亲密值, 100);
    EXPECT_TRUE(m->状态);
    EXPECT_FALSE(m->成婚状态 || m->可否培养状态);
    EXPECT_EQ(d().获取家族成员姓名(4), "赵承");

    d().新增怀孕(3, 1, 10);
    d().新增怀孕(3, 2, 4);
    ASSERT_EQ(d().怀孕列表.size(), 2u);
    EXPECT_EQ(d().怀孕列表[0].序号, 1);
    EXPECT_EQ(d().怀孕列表[1].序号, 2);
    EXPECT_EQ(d().怀孕列表[1].怀孕者性别序号, 2);
    EXPECT_EQ(d().怀孕列表[1].怀孕剩余期限, 4);
    EXPECT_TRUE(d().获取怀孕者序号存在状态(3));
    EXPECT_FALSE(d().获取怀孕者序号存在状态(4));

    d().新增家族世系("赵远", 61, 1643, 7, 1704, 2, "生平一");
    d().新增家族世系("赵承", 58, 1670, 3, 1728, 11, "生平二");
    EXPECT_EQ(d().获取家族世系代数(2), 2);
    EXPECT_EQ(d().获取家族世系姓名(2), "赵承");
    EXPECT_EQ(d().获取家族世系终年(1), 61);
    EXPECT_EQ(d().获取家族世系出生年份(1), 1643);
    EXPECT_EQ(d().获取家族世系出生月份(1), 7);
    EXPECT_EQ(d().获取家族世系逝世年份(2), 1728);
    EXPECT_EQ(d().获取家族世系逝世月份(2), 11);
    EXPECT_EQ(d().获取家族世系生平介绍(1), "生平一");
}

TEST_F(JiaZuDataTest, LookupsOfAMissingIdGiveZeroAndSettersChangeNothing) {
    const int32_t 无 = 99;
    EXPECT_EQ(d().获取家族成员年龄(无), 0);
    EXPECT_EQ(d().获取家族成员健康值(无), 0);
    EXPECT_EQ(d().获取家族成员关系序号(无), 0);
    EXPECT_FALSE(d().获取家族成员状态(无));
    EXPECT_EQ(d().获取家族成员姓名(无), "");
    EXPECT_EQ(d().返回家族成员成婚年份名称(无), "未成婚");
    EXPECT_EQ(d().获取家族世系代数(1), 0);
    EXPECT_EQ(d().获取家族世系姓名(1), "");

    const auto before = d().家族成员列表;
    const std::string 生平 = g.playerData.获取玩家生平内容();
    d().设置家族成员能力值(无, 5);
    d().设置家族成员逝世年月(无, 1700, 1);
    d().设置家族成员出生年月(无, 1700, 1);
    d().设置家族成员名称(无, "新");
    ASSERT_EQ(d().家族成员列表.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(d().家族成员列表[i].名称, before[i].名称);
        EXPECT_EQ(d().家族成员列表[i].能力值, before[i].能力值);
        EXPECT_EQ(d().家族成员列表[i].逝世年份, 0);
    }
    EXPECT_EQ(g.playerData.获取玩家生平内容(), 生平);
}

TEST_F(JiaZuDataTest, OnlyRenamingAChildGoesIntoTheLifeStory) {
    struct Case {
        int32_t 关系;
        const char* 生平;
    };
    const Case cases[] = {
        {4, "你的儿子赵承更名为赵远！"},
        {5, "你的女儿赵承更名为赵远！"},
        {1, nullptr},
        {3, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.关系);
        int32_t id = add(c.关系, "承");
        const std::string before = g.playerData.获取玩家生平内容();
        d().设置家族成员名称(id, "远");
        EXPECT_EQ(d().获取家族成员姓名(id), "赵远");
        const std::string added = g.playerData.获取玩家生平内容().substr(before.size());
        if (c.生平) {
            EXPECT_NE(added.find(std::string("<color=blue>") + c.生平 + "</color>"), std::string::npos)
                << added;
        } else {
            EXPECT_EQ(added, "");
        }
    }
}

TEST_F(JiaZuDataTest, MemberLookupsAndSetters) {
    int32_t id = add(4, "承", 17);
    d().设置家族成员能力值(id, 9);
    d().设置家族成员逝世年月(id, 1700, 3);
    d().设置家族成员出生年月(id, 1683, 5);
    EXPECT_EQ(d().获取家族成员年龄(id), 17);
    EXPECT_EQ(d().获取家族成员能力值(id), 9);
    EXPECT_EQ(d().获取家族成员出生年份(id), 1683);
    EXPECT_EQ(d().获取家族成员出生月份(id), 5);
    EXPECT_EQ(d().查找成员(id)->逝世年份, 1700);
    EXPECT_EQ(d().查找成员(id)->逝世月份, 3);

    EXPECT_EQ(d().返回家族成员成婚年份名称(id), "未成婚");
    d().查找成员(id)->成婚状态 = true;
    EXPECT_EQ(d().返回家族成员成婚年份名称(id), "0年");
    d().查找成员(id)->成婚年份 = 3;
    EXPECT_EQ(d().返回家族成员成婚年份名称(id), "3年");
    EXPECT_EQ(d().获取家族成员成婚年数(id), 3);
}

TEST(JiaZuTablesTest, NameTables) {
    const char* 关系[] = {"", "父", "母", "妻", "子", "女", "兄", "弟", "姊", "妹", ""};
    for (int32_t i = 0; i <= 10; ++i) EXPECT_EQ(JiaZuData::返回家族成员关系名称(i), 关系[i]) << i;
    EXPECT_EQ(JiaZuData::返回家族成员关系名称(-1), "");

    const char* 等级[] = {"-", "无名小族", "区域强族", "地方强族", "名门望族", "-"};
    const int64_t 费用[] = {0, 200, 500, 1000, 0, 0};
    for (int32_t i = 0; i <= 5; ++i) {
        EXPECT_EQ(JiaZuData::返回家族等级名称(i), 等级[i]) << i;
        EXPECT_EQ(JiaZuData::获取家族等级升级费用(i), 费用[i]) << i;
    }

    struct Case {
        int32_t 生命值, 健康值;
        const char* 名称;
    };
    const Case 状态[] = {{0, 100, "已逝"}, {-5, 100, "已逝"}, {1, 100, "良好"},
                         {1, 60, "良好"},  {1, 59, "抱恙"},   {1, 30, "抱恙"},
                         {1, 29, "重疾"},  {1, 0, "重疾"},    {1, -1, "濒死"}};
    for (const auto& c : 状态) {
        EXPECT_EQ(JiaZuData::返回家族成员状态名称(c.生命值, c.健康值), c.名称) << c.生命值 << "/" << c.健康值;
    }

    EXPECT_EQ(JiaZuData::返回家族可否培养状态名称(true), "可培养");
    EXPECT_EQ(JiaZuData::返回家族可否培养状态名称(false), "不可培养");
    EXPECT_EQ(JiaZuData::返回自动培养状态名称(true), "已开启");
    EXPECT_EQ(JiaZuData::返回自动培养状态名称(false), "未开启");
}

TEST_F(JiaZuDataTest, RandomNamesReachBothEndsOfEachPool) {
    s.random.strict();
    s.random.expect(0, 91, 0);
    s.random.expect(0, 91, 90);
    s.random.expect(0, 73, 72);
    s.random.expect(0, 43, 42);
    EXPECT_EQ(d().返回随机姓氏(), "赵");
    EXPECT_EQ(d().返回随机姓氏(), "佟");
    EXPECT_EQ(d().返回随机男名(), 男名库内容.back());
    EXPECT_EQ(d().返回随机女名(), "棠");
    EXPECT_EQ(s.random.remaining(), 0u);
}
