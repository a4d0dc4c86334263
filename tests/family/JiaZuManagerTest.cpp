#include <gtest/gtest.h>

#include "core/GameUIManager.h"
#include "core/TimeManager.h"
#include "family/JiaZuManager.h"
#include "family/JiaZuNames.h"
#include "persistence/CunDangManager.h"
#include "persistence/Nrbf.h"
#include "support/GameFixture.h"

class JiaZuManagerTest : public GameTest {
  protected:
    void SetUp() override {
        newGame("赵", "远", 1, 1);
        // Plenty of grain, so only the tests about hunger see the shortage and its draws.
        g.playerData.设置玩家粮食(1'000'000);
    }
    JiaZuData& d() { return g.jiaZuData; }
    JiaZuManager& m() { return g.jiaZuManager; }

    int32_t add(int32_t 关系, int32_t 年龄 = 20, std::string_view 名 = "甲") {
        d().新增家族成员("赵", 名, 年龄, 500, 0, 0, 0, 0, 0, 100, 关系, 1642, 1);
        return d().家族成员列表.back().序号;
    }
    家族成员属性& member(int32_t id) { return *d().查找成员(id); }

    // One month of the family alone: the date advances as at the end of a turn, then the family's
    // rules run from their places in the turn table. Other domains' rules are left out so their
    // draws cannot interleave with the ones a test scripts.
    void familyMonth(int n = 1) {
        for (int i = 0; i < n; ++i) {
            auto& t = g.timeData;
            t.设置月(t.获取月() + 1);
            if (t.获取月() >= 13) {
                t.设置年(t.获取年() + 1);
                t.设置纪年(t.获取纪年() + 1);
                t.设置月(1);
            }
            for (const auto& rule : TimeManager::回合规则表()) {
                if (rule.名称.starts_with("JiaZuManager.")) rule.执行(g);
            }
        }
    }
    void startAt(int32_t 年, int32_t 月) {
        g.timeData.设置年(年);
        g.timeData.设置月(月);
    }
    const std::string& log() { return g.gameUIManager.游戏界面_日志内容显示->text(); }
    bool logHas(std::string_view s) { return log().find(s) != std::string::npos; }
    bool storyHas(std::string_view s) {
        return g.playerData.获取玩家生平内容().find(std::string("<color=blue>") + std::string(s) +
                                                    "</color>") != std::string::npos;
    }
};

TEST(JiaZuTurnTableTest, TheFamilyRulesSitInTheirPlaces) {
    const auto& table = TimeManager::回合规则表();
    const std::pair<size_t, const char*> rows[] = {
        {9, "家族成员孕产逻辑"},        {10, "家族成员成婚年份增长逻辑"}, {11, "家族存世年份增长逻辑"},
        {12, "家族可培养状态恢复逻辑"}, {13, "家族自动培养子嗣逻辑"},     {14, "家族成年子嗣能力值转化逻辑"},
        {60, "家族成员年龄增长逻辑"},   {61, "家族成员生命值降低逻辑"},   {62, "家族成员耗粮逻辑"},
        {66, "家族成员逝世检测逻辑"},
    };
    int family = 0;
    for (const auto& r : table) family += r.名称.starts_with("JiaZuManager.");
    EXPECT_EQ(family, 10);
    for (const auto& [row, name] : rows) {
        EXPECT_EQ(table[row - 1].名称, std::string("JiaZuManager.") + name);
        EXPECT_NE(table[row - 1].执行, nullptr) << name;
    }
}

TEST_F(JiaZuManagerTest, APregnancyEndsInABirthOnTheTenthMonth) {
    int32_t 妻 = add(3);
    d().新增怀孕(妻, 1, 10);
    s.random.strict();
    familyMonth(9);
    EXPECT_EQ(d().家族成员列表.size(), 3u);
    ASSERT_EQ(d().怀孕列表.size(), 1u);
    EXPECT_EQ(d().怀孕列表[0].怀孕剩余期限, 1);

    s.random.expect(0, 73, 5);        // the son's given name
    s.random.expect(900, 1080, 950);  // his lifespan
    familyMonth();
    EXPECT_EQ(s.random.remaining(), 0u);
    EXPECT_TRUE(d().怀孕列表.empty());
    ASSERT_EQ(d().家族成员列表.size(), 4u);
    const auto& 子 = d().家族成员列表.back();
    EXPECT_EQ(子.序号, 4);
    EXPECT_EQ(子.关系序号, 4);
    EXPECT_EQ(子.姓氏, "赵");
    EXPECT_EQ(子.名称, 男名库内容[5]);
    EXPECT_EQ(子.年龄, 0);
    EXPECT_EQ(子.生命值, 949);  // born before this month's lifespan loss
    EXPECT_EQ(子.健康值, 100);
    EXPECT_EQ(子.出生年份, 1662);
    EXPECT_EQ(子.出生月份, 11);
    EXPECT_TRUE(子.状态);
    EXPECT_TRUE(logHas("家族通知：您的子嗣诞生了。"));
    EXPECT_TRUE(storyHas("你的儿子诞生了！"));
}

TEST_F(JiaZuManagerTest, PregnanciesEndingTogetherAreDeliveredInListOrder) {
    int32_t 甲 = add(3), 乙 = add(3), 丙 = add(3), 丁 = add(3), 戊 = add(3);
    member(丁).状态 = false;
    d().新增怀孕(甲, 2, 1);  // a daughter
    d().新增怀孕(丁, 1, 5);  // her mother has died: dropped before it is counted down
    d().新增怀孕(乙, 1, 1);  // a son
    d().新增怀孕(丙, 3, 1);  // no such sex: ends without a child
    d().新增怀孕(戊, 1, 2);  // one more month to go
    d().新增怀孕(77, 1, 1);  // nobody of that id
    s.random.strict();
    s.random.expect(0, 43, 42);
    s.random.expect(900, 1080, 1000);
    s.random.expect(0, 73, 0);
    s.random.expect(900, 1080, 1001);
    m().家族成员孕产逻辑();
    EXPECT_EQ(s.random.remaining(), 0u);

    ASSERT_EQ(d().家族成员列表.size(), 9u);
    EXPECT_EQ(d().家族成员列表[7].关系序号, 5);
    EXPECT_EQ(d().家族成员列表[7].名称, "棠");
    EXPECT_EQ(d().家族成员列表[8].关系序号, 4);
    EXPECT_EQ(d().家族成员列表[8].名称, "承");
    ASSERT_EQ(d().怀孕列表.size(), 1u);
    EXPECT_EQ(d().怀孕列表[0].怀孕者序号, 戊);
    EXPECT_EQ(d().怀孕列表[0].怀孕剩余期限, 1);
    const auto 女 = log().find("家族通知：您的女儿诞生了。");
    const auto 子 = log().find("家族通知：您的子嗣诞生了。");
    ASSERT_NE(女, std::string::npos);
    ASSERT_NE(子, std::string::npos);
    EXPECT_LT(女, 子);
    EXPECT_TRUE(storyHas("你的女儿诞生了！"));
}

TEST_F(JiaZuManagerTest, FirstMonthRulesActOnlyInTheFirstMonth) {
    int32_t 妻 = add(3, 30), 亡妻 = add(3, 40), 子 = add(4, 5);
    member(妻).成婚状态 = true;
    member(亡妻).成婚状态 = true;
    member(亡妻).状态 = false;
    d().设置可否培养状态(false);
    s.random.strict();

    startAt(1662, 11);
    familyMonth();  // month 12: nothing yearly happens
    EXPECT_EQ(member(妻).成婚年份, 0);
    EXPECT_EQ(member(妻).年龄, 30);
    EXPECT_EQ(d().获取家族存世年份(), 1);
    EXPECT_FALSE(d().获取可否培养状态());

    familyMonth();  // 1663 month 1
    EXPECT_EQ(member(妻).成婚年份, 1);
    EXPECT_EQ(member(亡妻).成婚年份, 0);
    EXPECT_EQ(member(子).成婚年份, 0);  // not married
    EXPECT_EQ(member(妻).年龄, 31);
    EXPECT_EQ(member(子).年龄, 6);
    EXPECT_EQ(member(亡妻).年龄, 40);
    EXPECT_EQ(d().获取家族存世年份(), 2);
    EXPECT_TRUE(d().获取可否培养状态());
    // The lifespan runs down every month, for the living only.
    EXPECT_EQ(member(妻).生命值, 498);
    EXPECT_EQ(member(亡妻).生命值, 500);
}

TEST_F(JiaZuManagerTest, AutomaticTrainingOfSonsByFamilyLevel) {
    struct Case {
        int32_t 等级;
        int64_t a, b;
    };
    const Case cases[] = {{1, 4, 6}, {2, 8, 11}, {3, 13, 16}, {4, 18, 21}, {5, 0, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.等级);
        d().家族成员列表.resize(2);
        int32_t 幼子 = add(4, 3), 十八 = add(4, 18), 十九 = add(4, 19), 已婚 = add(4, 16), 亡子 = add(4, 10),
                女 = add(5, 10);
        member(已婚).成婚状态 = true;
        member(已婚).成婚年份 = 1;
        member(亡子).状态 = false;
        d().设置家族等级(c.等级);
        d().设置自动培养状态(true);
        d().设置可否培养状态(true);
        s.random.strict();
        if (c.b) {
            s.random.expect(c.a, c.b, c.a);      // the youngest first: list order
            s.random.expect(c.a, c.b, c.b - 1);  // 18 is still trained
        }
        m().家族自动培养子嗣逻辑();
        EXPECT_EQ(s.random.remaining(), 0u);
        EXPECT_EQ(member(幼子).能力值, c.b ? c.a : 0);
        EXPECT_EQ(member(十八).能力值, c.b ? c.b - 1 : 0);
        for (int32_t id : {十九, 已婚, 亡子, 女}) EXPECT_EQ(member(id).能力值, 0) << id;
        EXPECT_FALSE(d().获取可否培养状态());

        m().家族自动培养子嗣逻辑();  // once a year: the second run draws nothing
        EXPECT_EQ(s.random.remaining(), 0u);
    }
}

TEST_F(JiaZuManagerTest, TrainingWaitsForTheSwitchAndTheYearlyAllowance) {
    int32_t 子 = add(4, 10);
    s.random.strict();
    startAt(1662, 4);
    familyMonth();  // allowance there, switch off
    EXPECT_TRUE(d().获取可否培养状态());
    d().设置自动培养状态(true);
    s.random.expect(4, 6, 4);
    familyMonth();  // switched on mid-year: trains in the next turn
    EXPECT_EQ(member(子).能力值, 4);
    familyMonth(6);  // and not again until the first month
    EXPECT_EQ(member(子).能力值, 4);
    EXPECT_EQ(g.timeData.获取月(), 12);
    s.random.expect(4, 6, 5);
    familyMonth();
    EXPECT_EQ(member(子).能力值, 9);
    EXPECT_EQ(s.random.remaining(), 0u);
}

TEST_F(JiaZuManagerTest, AdultSonsTurnTrainingIntoSkills) {
    struct Case {
        int32_t 关系, 年龄, 能力值;
        bool 在世;
        int32_t 增加, 余下;
    };
    const Case cases[] = {
        {4, 18, 7, true, 1, 0},     // the remainder is lost
        {4, 30, 3, true, 0, 0},     // too few for a skill point, still used up
        {4, 20, 40, true, 10, 0},   //
        {4, 17, 40, true, 0, 40},   // not yet of age
        {5, 20, 40, true, 0, 40},   // daughters keep theirs
        {4, 20, 40, false, 0, 40},  // the dead are left alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.关系 << "/" << c.年龄 << "/" << c.能力值);
        int32_t id = add(c.关系, c.年龄);
        auto& 人 = member(id);
        人.能力值 = c.能力值;
        人.政治能力 = 1;
        人.商业能力 = 2;
        人.处世能力 = 3;
        人.农业能力 = 4;
        人.状态 = c.在世;
        m().家族成年子嗣能力值转化逻辑();
        const auto& after = member(id);
        EXPECT_EQ(after.政治能力, 1 + c.增加);
        EXPECT_EQ(after.商业能力, 2 + c.增加);
        EXPECT_EQ(after.处世能力, 3 + c.增加);
        EXPECT_EQ(after.农业能力, 4 + c.增加);
        EXPECT_EQ(after.能力值, c.余下);
    }
}

TEST_F(JiaZuManagerTest, ASonOfEighteenIsTrainedThenConvertedThenAgesInTheFirstMonth) {
    int32_t 子 = add(4, 18);
    member(子).能力值 = 3;
    d().设置自动培养状态(true);
    d().设置可否培养状态(false);  // used up last year; the first month gives it back
    startAt(1662, 12);
    s.random.strict();
    s.random.expect(4, 6, 5);
    familyMonth();
    EXPECT_EQ(s.random.remaining(), 0u);
    const auto& 人 = member(子);
    EXPECT_EQ(人.能力值, 0);
    for (int32_t skill : {人.政治能力, 人.商业能力, 人.处世能力, 人.农业能力}) EXPECT_EQ(skill, 2);
    EXPECT_EQ(人.年龄, 19);
}

TEST_F(JiaZuManagerTest, GrainExactlyEnoughIsEatenAndOneShortIsNot) {
    int32_t 妻 = add(3), 子 = add(4, 3), 已婚女 = add(5), 兄 = add(6), 亡母 = add(2);
    member(已婚女).成婚状态 = true;
    member(已婚女).成婚年份 = 1;
    member(亡母).状态 = false;
    member(亡母).健康值 = 50;
    s.random.strict();
    // Household: the player, father, mother, wife and son.
    const int64_t need = 5 * 30;
    ASSERT_EQ(d().获取家族每月耗粮斤数(), need);

    g.playerData.设置玩家粮食(need);
    m().家族成员耗粮逻辑();
    EXPECT_EQ(g.playerData.获取玩家粮食(), 0);
    EXPECT_EQ(g.playerData.获取玩家健康值(), 100);
    EXPECT_FALSE(logHas("粮食不足"));

    g.playerData.设置玩家粮食(need - 1);
    s.random.expect(12, 16, 15);  // the player first
    s.random.expect(8, 16, 8);    // father
    s.random.expect(8, 16, 9);    // mother
    s.random.expect(8, 16, 10);   // wife
    s.random.expect(8, 16, 15);   // son
    m().家族成员耗粮逻辑();
    EXPECT_EQ(s.random.remaining(), 0u);
    EXPECT_EQ(g.playerData.获取玩家粮食(), need - 1);
    EXPECT_EQ(g.playerData.获取玩家健康值(), 85);
    EXPECT_EQ(member(1).健康值, 92);
    EXPECT_EQ(member(2).健康值, 91);
    EXPECT_EQ(member(妻).健康值, 90);
    EXPECT_EQ(member(子).健康值, 85);
    EXPECT_EQ(member(已婚女).健康值, 100);
    EXPECT_EQ(member(兄).健康值, 100);
    EXPECT_EQ(member(亡母).健康值, 50);
    EXPECT_TRUE(
        log().ends_with("家族通知：您的粮食不足！您与部分家族成员的健康值正在大幅下降，请您及时前往粮铺购买足"
                        "够的粮食！(目前每月粮"
                        "食消耗约<color=blue>150</color>斤)"));
}

TEST_F(JiaZuManagerTest, AMarriedSonEatsAtHomeUntilTheNextFirstMonth) {
    int32_t 子 = add(4, 20);
    startAt(1662, 11);
    member(子).成婚状态 = true;  // married this year
    g.playerData.设置玩家粮食(1000);
    familyMonth();  // month 12: he still eats with the household
    EXPECT_EQ(g.playerData.获取玩家粮食(), 1000 - 4 * 30);
    familyMonth();  // month 1: a full year married, he no longer counts in this very turn
    EXPECT_EQ(member(子).成婚年份, 1);
    EXPECT_EQ(g.playerData.获取玩家粮食(), 1000 - 4 * 30 - 3 * 30);
}

TEST_F(JiaZuManagerTest, TheDeadAreMournedAndRecorded) {
    startAt(1662, 1);
    member(1).生命值 = 1;  // his last month
    member(1).年龄 = 50;
    const std::string 父名 = d().获取家族成员姓名(1);
    int32_t 妻 = add(3, 25, "静");
    member(妻).健康值 = 0;  // health used up counts as well
    int32_t 子 = add(4, 2);
    member(子).健康值 = 1;
    s.random.strict();
    s.random.expect(10, 21, 20);  // mourning the father
    s.random.expect(10, 21, 10);  // and the wife
    familyMonth();
    EXPECT_EQ(s.random.remaining(), 0u);

    const auto& 父 = member(1);
    EXPECT_FALSE(父.状态);
    EXPECT_EQ(父.生命值, 0);
    EXPECT_EQ(父.健康值, 0);
    EXPECT_EQ(父.逝世年份, 1662);
    EXPECT_EQ(父.逝世月份, 2);
    EXPECT_FALSE(member(妻).状态);
    EXPECT_TRUE(member(子).状态);
    EXPECT_EQ(g.playerData.获取玩家心情值(), 70);
    EXPECT_TRUE(
        logHas("家族通知：【<color=blue>父</color>】<color=blue>" + 父名 +
               "</color>于(康熙<color=blue>1</color>年)<color=blue>1662</color>年<color=blue>2</color>"
               "月逝世，终年<color=blue>50</color>岁！"));
    EXPECT_TRUE(logHas("家族通知：【<color=blue>妻</color>】<color=blue>赵静</color>于"));
    EXPECT_TRUE(storyHas("【父】" + 父名 + "逝世，终年50岁！"));
    EXPECT_TRUE(storyHas("【妻】赵静逝世，终年25岁！"));
    EXPECT_EQ(d().获取家族存活人数(), 3);

    familyMonth();  // the dead die only once
    EXPECT_EQ(s.random.remaining(), 0u);
    EXPECT_EQ(member(1).逝世月份, 2);
}

TEST_F(JiaZuManagerTest, HungerBelowZeroKillsInTheSameTurn) {
    member(2).健康值 = 5;
    g.playerData.设置玩家粮食(0);
    s.random.strict();
    s.random.expect(12, 16, 12);
    s.random.expect(8, 16, 8);   // father
    s.random.expect(8, 16, 12);  // mother: 5 - 12 = -7
    s.random.expect(10, 21, 15);
    familyMonth();
    EXPECT_EQ(s.random.remaining(), 0u);
    EXPECT_FALSE(member(2).状态);
    EXPECT_EQ(member(2).健康值, 0);
    EXPECT_TRUE(member(1).状态);
}

TEST_F(JiaZuManagerTest, AFullTurnFeedsTheFamilyAndTheFamilySurvivesASave) {
    press("保存手动存档_1");
    g.playerData.设置玩家粮食(1000);
    int32_t 妻 = add(3);
    d().新增怀孕(妻, 2, 3);
    member(1).生命值 = 1;
    d().设置自动培养权限(true);
    turn();
    EXPECT_EQ(g.playerData.获取玩家粮食(), 1000 - 4 * 30);
    EXPECT_FALSE(member(1).状态);
    EXPECT_TRUE(logHas("月逝世，终年"));
    EXPECT_EQ(d().怀孕列表.at(0).怀孕剩余期限, 2);

    // Saved at the end of the turn; a fresh game loading it carries the family on.
    Game other(s.services());
    other.cunDangManager.读取存档(1);
    auto& od = other.jiaZuData;
    ASSERT_EQ(od.家族成员列表.size(), 3u);
    EXPECT_FALSE(od.获取家族成员状态(1));
    EXPECT_EQ(od.查找成员(1)->逝世月份, 2);
    EXPECT_TRUE(od.获取自动培养权限());
    ASSERT_EQ(od.怀孕列表.size(), 1u);
    EXPECT_EQ(od.怀孕列表[0].怀孕剩余期限, 2);
    other.timeManager.完成回合();
    other.timeManager.完成回合();
    ASSERT_EQ(od.家族成员列表.size(), 4u);
    EXPECT_EQ(od.家族成员列表.back().关系序号, 5);
    EXPECT_EQ(od.家族成员列表.back().序号, 4);  // the id counter came back with the save
    EXPECT_TRUE(od.怀孕列表.empty());
}
