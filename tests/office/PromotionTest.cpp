#include <gtest/gtest.h>

#include <string>

#include "core/GameUIManager.h"
#include "office/CountyFixture.h"

namespace {
// The monthly rules these tests run on their own.
constexpr const char* 撤职 = "GuanZhiManager.官职撤职判断逻辑";
constexpr const char* 爵位俸禄 = "GuanZhiManager.爵位俸禄发放逻辑";
}  // namespace

class PromotionTest : public CountyTest {
  protected:
    void promoteFrom(int post, int perf, int scale, int conduct, int politics) {
        p().设置玩家官职序号(post);
        p().设置玩家政绩值(perf);
        county().设置官职地方等级(scale);
        p().设置玩家处世能力(conduct);
        p().设置玩家政治能力(politics);
        pressOffice("官职界面_晋升");
    }
    std::string story() { return p().获取玩家生平内容(); }
    std::string systemText() {
        auto* box = prompt("系统提示框");
        return box ? box->find("系统提示_内容")->text() : std::string();
    }
    void runRule(std::string_view name) { 执行规则(g, name); }
};

TEST_F(PromotionTest, ThePromptNamesTheNextPostAndWhatItAsks) {
    promoteFrom(1, 0, 1, 0, 0);
    EXPECT_EQ(promptText(),
              "您确定要晋升官职至<color=blue>正九品</color>吗？政绩值需达到<color=blue>100</color>点、"
              "处世能力需达到<color=blue>4</color>点、政治能力需达到<color=blue>4</color>点、"
              "地方规模需达到<color=blue>小规模</color>！");
    cancel();
    promoteFrom(11, 0, 1, 0, 0);
    EXPECT_NE(
        promptText().find("政绩值需达到<color=blue>1100</color>点、处世能力需达到<color=blue>44</color>"),
        std::string::npos);
    EXPECT_NE(promptText().find("地方规模需达到<color=blue>一般规模</color>！"), std::string::npos);
}

TEST_F(PromotionTest, PromotionChecksInOrderAndTheFirstFailureStopsIt) {
    struct Case {
        int post, perf, scale, conduct, politics;
        const char* notice;
        int postAfter;
    };
    const Case cases[] = {
        {1, 100, 1, 4, 4, "晋升完成！", 2},
        {1, 100, 1, 3, 4, "处世能力未满足条件！", 1},
        {1, 100, 1, 4, 3, "政治能力未满足条件！", 1},
        {1, 99, 0, 0, 0, "您的政绩值不足！", 1},  // performance is asked before anything else
        {11, 1100, 1, 44, 44, "地方规模未满足条件！", 11},
        {11, 1100, 1, 0, 0, "地方规模未满足条件！", 11},  // scale before the skills
        {11, 1100, 2, 44, 44, "晋升完成！", 12},
        {15, 1500, 2, 60, 60, "地方规模未满足条件！", 15},
        {17, 1700, 3, 68, 67, "政治能力未满足条件！", 17},
        {17, 1700, 3, 68, 68, "晋升完成！", 18},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.post << " " << k.notice);
        promoteFrom(k.post, k.perf, k.scale, k.conduct, k.politics);
        confirm();
        EXPECT_EQ(lastNotice(), k.notice);
        EXPECT_EQ(p().获取玩家官职序号(), k.postAfter);
        EXPECT_EQ(p().获取玩家政绩值(), k.perf);  // a threshold, never spent
    }
}

TEST_F(PromotionTest, APromotionIsToldEverywhereAndKeepsTheCounty) {
    county().设置官职府库储银(123456);
    promoteFrom(1, 150, 1, 4, 4);
    confirm();
    EXPECT_NE(gz().有官职_内容显示->text().find("官职：<color=blue>正九品</color>"), std::string::npos);
    EXPECT_TRUE(logHas("官职通知：您的官职晋升至<color=blue>正九品</color>！"));
    EXPECT_NE(story().find("您的官职晋升至<color=blue>正九品</color>！"), std::string::npos);
    EXPECT_EQ(county().获取官职府库储银(), 123456);
    EXPECT_EQ(county().获取官职民心值(), 80);
    EXPECT_EQ(p().获取玩家政绩值(), 150);
    EXPECT_EQ(prompt("系统提示框"), nullptr);  // the court opens only at post 16
}

TEST_F(PromotionTest, ReachingPostSixteenOpensTheCourt) {
    g.guoJiaData.设置国家皇帝信任值(5);
    promoteFrom(15, 1500, 3, 60, 60);
    confirm();
    EXPECT_EQ(p().获取玩家官职序号(), 16);
    EXPECT_EQ(g.guoJiaData.获取国家皇帝信任值(), 60);
    EXPECT_EQ(systemText(), "您开启了朝廷系统！");
}

TEST_F(PromotionTest, AtTheTopPostNoPromptOpens) {
    promoteFrom(18, 5000, 3, 100, 100);
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(lastNotice(), "您已官至顶级！");
    EXPECT_EQ(p().获取玩家官职序号(), 18);
}

TEST_F(PromotionTest, TwoPromptsConfirmedInTurnNeverClimbPastTheTable) {
    promoteFrom(17, 1700, 3, 68, 68);
    pressOffice("官职界面_晋升");
    auto prompts = g.gameUIManager.系统画布->findAll("提示对话框");
    ASSERT_EQ(prompts.size(), 2u);
    prompts[0]->find("确定")->press();
    prompts[1]->find("确定")->press();
    EXPECT_EQ(p().获取玩家官职序号(), 18);
    EXPECT_EQ(lastNotice(), "您已官至顶级！");
}

TEST_F(PromotionTest, ResigningEndsTheCareerButKeepsWhatWasEarned) {
    p().设置玩家政绩值(345);
    county().设置官职府库储银(777);
    pressOffice("官职界面_辞官");
    EXPECT_EQ(promptText(), "您确定要辞官吗？此生将永不录用！");
    confirm();
    EXPECT_FALSE(gz().官职界面->visible());
    EXPECT_EQ(lastNotice(), "辞官完成！");
    EXPECT_EQ(p().获取玩家官职序号(), 0);
    EXPECT_FALSE(p().获取可否当官状态());
    EXPECT_EQ(p().获取玩家政绩值(), 345);
    EXPECT_EQ(p().获取玩家身份序号(), 1);
    EXPECT_EQ(county().获取官职府库储银(), 777);
    EXPECT_TRUE(logHas("官职通知：您已辞官！"));
    EXPECT_NE(story().find("主动辞官！"), std::string::npos);

    // The office screen now offers the examination, which is closed for this life.
    g.gameUIManager.游戏界面_功能区->find("控制官职界面显示")->press();
    ASSERT_TRUE(gz().无官职界面->visible());
    gz().无官职界面->find("科举界面_参加考试")->press();
    EXPECT_EQ(lastNotice(), "您此生已永不录用！");
    gz().无官职界面->find("科举界面_跳过考试")->press();
    EXPECT_EQ(lastNotice(), "您此生已永不录用！");
    EXPECT_EQ(prompt(), nullptr);
}

TEST_F(PromotionTest, DismissalAtEachLimitAndNotJustAbove) {
    struct Case {
        int perf, support, corruption;
        bool dismissed;
    };
    const Case cases[] = {
        {0, 50, 20, true}, {-5, 50, 20, true}, {30, 10, 20, true}, {30, 50, 80, true}, {1, 11, 79, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.perf << " " << k.support << " " << k.corruption);
        const size_t logBefore = log().size();
        const size_t storyBefore = story().size();
        p().初始化官职数据(4);
        p().设置可否当官状态(true);
        p().设置玩家政绩值(k.perf);
        p().设置玩家爵位序号(3);
        p().设置玩家功勋值(900);
        county().设置官职民心值(k.support);
        county().设置官职贪腐值(k.corruption);
        g.guoJiaData.设置国家皇帝信任值(70);
        g.guoJiaData.设置国家待处理事务(4);
        runRule(撤职);
        EXPECT_EQ(p().获取玩家官职序号(), k.dismissed ? 0 : 4);
        EXPECT_EQ(p().获取可否当官状态(), !k.dismissed);
        EXPECT_EQ(p().获取玩家身份序号(), k.dismissed ? 0 : 1);
        EXPECT_EQ(p().获取玩家政绩值(), k.dismissed ? 0 : k.perf);
        EXPECT_EQ(g.guoJiaData.获取国家皇帝信任值(), k.dismissed ? 0 : 70);
        EXPECT_EQ(g.guoJiaData.获取国家待处理事务(), k.dismissed ? 0 : 4);
        EXPECT_EQ(log().find("官职通知：您由于政绩不佳导致被罢免官职！", logBefore) != std::string::npos,
                  k.dismissed);
        EXPECT_EQ(story().find("你被罢免官职！", storyBefore) != std::string::npos, k.dismissed);
        EXPECT_EQ(p().获取玩家爵位序号(), 3);
        EXPECT_EQ(p().获取玩家功勋值(), 900);
    }
}

TEST_F(PromotionTest, AnyoneOutOfOfficeIsLeftAloneByTheDismissalCheck) {
    p().设置玩家官职序号(0);
    p().设置玩家政绩值(0);
    runRule(撤职);
    EXPECT_TRUE(p().获取可否当官状态());
    EXPECT_FALSE(logHas("罢免"));
}

// --- noble ranks ---------------------------------------------------------------------------------

class NobleRankTest : public PromotionTest {
  protected:
    void openRanks() {
        if (!gz().官职界面->visible()) g.gameUIManager.游戏界面_功能区->find("控制官职界面显示")->press();
        gz().官职界面->find("控制爵位界面显示")->press();
        ASSERT_TRUE(gz().爵位界面->visible());
    }
    void pressRanks(std::string_view name) { gz().爵位界面->find(name)->press(); }
    const std::string& label() { return gz().爵位界面_内容显示->text(); }
};

TEST_F(NobleRankTest, TheScreenOpensFromTheOfficeScreenAndShowsTheRank) {
    p().设置玩家功勋值(150);
    openRanks();
    EXPECT_EQ(
        label(),
        "我的爵位：<color=blue>无</color>\r\n爵位待遇：<color=blue>0</color>文\r\n我的功勋：<color=blue>150</"
        "color>\r\n晋爵所需功勋：<color=blue>200</color>");
    pressRanks("控制爵位界面显示");
    EXPECT_FALSE(gz().爵位界面->visible());

    // Nobility is open to a commoner as well.
    p().设置玩家官职序号(0);
    g.gameUIManager.游戏界面_功能区->find("控制官职界面显示")->press();
    g.gameUIManager.游戏界面_功能区->find("控制官职界面显示")->press();
    ASSERT_TRUE(gz().无官职界面->visible());
    openRanks();
}

TEST_F(NobleRankTest, AdvancingNeedsTheMeritAndDoesNotSpendIt) {
    p().设置玩家功勋值(199);
    openRanks();
    pressRanks("爵位详情界面_晋爵");
    EXPECT_EQ(lastNotice(), "您的功勋值不足！");
    EXPECT_EQ(prompt(), nullptr);

    p().设置玩家功勋值(200);
    pressRanks("爵位详情界面_晋爵");
    EXPECT_EQ(promptText(), "您确定要晋爵吗？");
    confirm();
    EXPECT_EQ(lastNotice(), "晋爵完成！");
    EXPECT_EQ(p().获取玩家爵位序号(), 1);
    EXPECT_EQ(p().获取玩家功勋值(), 200);
    const std::string name(PlayerData::返回爵位名称(1));
    EXPECT_NE(story().find("你晋爵至" + name + "！"), std::string::npos);
    EXPECT_NE(label().find("我的爵位：<color=blue>" + name + "</color>"), std::string::npos);
    EXPECT_NE(label().find("晋爵所需功勋：<color=blue>400</color>"), std::string::npos);
}

TEST_F(NobleRankTest, AtTheTopRankTheLabelSaysSoAndAdvancingIsRefused) {
    p().设置玩家爵位序号(27);
    p().设置玩家功勋值(1000000);
    openRanks();
    EXPECT_NE(label().find("爵位待遇：<color=blue>6000</color>文"), std::string::npos);
    EXPECT_NE(label().find("</color>\r\n晋爵所需功勋：<color=blue>已达到最高级</color>"), std::string::npos);
    pressRanks("爵位详情界面_晋爵");
    EXPECT_EQ(lastNotice(), "爵位已达到最高级！");
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(p().获取玩家爵位序号(), 27);
}

TEST_F(NobleRankTest, GivingUpARankHalvesTheMeritRoundingTheLossDown) {
    openRanks();
    pressRanks("爵位详情界面_辞爵");
    EXPECT_EQ(lastNotice(), "您没有爵位！");
    EXPECT_EQ(prompt(), nullptr);

    p().设置玩家爵位序号(4);
    p().设置玩家功勋值(45);
    pressRanks("爵位详情界面_辞爵");
    EXPECT_EQ(promptText(), "您确定要辞爵吗？您将失去爵位且功勋值将损失50%！");
    confirm();
    EXPECT_EQ(lastNotice(), "辞爵完成！");
    EXPECT_EQ(p().获取玩家爵位序号(), 0);
    EXPECT_EQ(p().获取玩家功勋值(), 23);
    EXPECT_NE(story().find("你辞去了爵位！"), std::string::npos);
    EXPECT_NE(label().find("我的功勋：<color=blue>23</color>"), std::string::npos);
}

TEST_F(NobleRankTest, ADismissedOfficialKeepsDrawingTheStipendEveryMonth) {
    p().设置玩家爵位序号(26);
    p().设置玩家政绩值(0);
    runRule(撤职);
    ASSERT_EQ(p().获取玩家官职序号(), 0);
    for (int month = 0; month < 2; ++month) {
        const int64_t before = p().获取玩家铜钱();
        runRule(爵位俸禄);
        EXPECT_EQ(p().获取玩家铜钱() - before, 5500);
    }
    EXPECT_TRUE(logHas("爵位通知：您的爵位供给已发放！"));
}

TEST_F(NobleRankTest, WithoutARankNothingIsPaid) {
    const int64_t before = p().获取玩家铜钱();
    runRule(爵位俸禄);
    EXPECT_EQ(p().获取玩家铜钱(), before);
    EXPECT_FALSE(logHas("爵位通知"));
}

TEST_F(PromotionTest, ADismissalSaysItsCauseAndTheOfficeScreenSaysThisLifeIsDone) {
    struct Case {
        const char* cause;
        int post, perf, support, corruption, trust;
        const char* rule;
    };
    const Case cases[] = {
        {"政绩值已耗尽", 4, 0, 50, 20, 70, 撤职},
        {"民心跌到了十点或以下", 4, 30, 10, 20, 70, 撤职},
        {"贪腐值涨到了八十点或以上", 4, 30, 50, 80, 70, 撤职},
        {"皇帝信任值低于二十", 16, 30, 50, 20, 19, "GuoJiaManager.国家数值事件判断逻辑"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.cause);
        p().初始化官职数据(k.post);
        p().设置可否当官状态(true);
        p().设置玩家政绩值(k.perf);
        county().设置官职民心值(k.support);
        county().设置官职贪腐值(k.corruption);
        g.guoJiaData.设置国家皇帝信任值(k.trust);
        runRule(k.rule);
        ASSERT_EQ(p().获取玩家官职序号(), 0);
        const std::string said = systemText();
        EXPECT_NE(said.find(k.cause), std::string::npos) << said;
        EXPECT_NE(said.find("此生不能再参加科举，也不能再做官"), std::string::npos);
        prompt("系统提示框")->find("关闭")->press();
    }
    // The log keeps its own words for every cause.
    EXPECT_TRUE(logHas("官职通知：您由于政绩不佳导致被罢免官职！"));
    EXPECT_TRUE(logHas("官职通知：圣上认为你无法胜任朝廷重要官职，你被罢免了！"));

    g.gameUIManager.游戏界面_功能区->find("控制官职界面显示")->press();
    ASSERT_TRUE(gz().无官职界面->visible());
    EXPECT_TRUE(gz().无官职_永不录用说明->visible());
    EXPECT_FALSE(gz().无官职_考试区->visible());
    EXPECT_FALSE(gz().无官职_内容显示->visible());
}

TEST_F(PromotionTest, ResigningAlsoLeavesTheOfficeScreenWithoutExamButtonsButNoDismissalPrompt) {
    pressOffice("官职界面_辞官");
    confirm();
    EXPECT_EQ(prompt("系统提示框"), nullptr);
    g.gameUIManager.游戏界面_功能区->find("控制官职界面显示")->press();
    EXPECT_TRUE(gz().无官职_永不录用说明->visible());
    EXPECT_FALSE(gz().无官职_考试区->visible());
    // A commoner who may still sit them sees the examination as before.
    g.gameUIManager.游戏界面_功能区->find("控制官职界面显示")->press();
    p().设置可否当官状态(true);
    g.gameUIManager.游戏界面_功能区->find("控制官职界面显示")->press();
    EXPECT_FALSE(gz().无官职_永不录用说明->visible());
    EXPECT_TRUE(gz().无官职_考试区->visible());
}

TEST_F(NobleRankTest, TwoGiveUpPromptsConfirmedInTurnHalveTheMeritOnce) {
    p().设置玩家爵位序号(3);
    p().设置玩家功勋值(45);
    openRanks();
    pressRanks("爵位详情界面_辞爵");
    pressRanks("爵位详情界面_辞爵");
    auto prompts = g.gameUIManager.系统画布->findAll("提示对话框");
    ASSERT_EQ(prompts.size(), 2u);
    prompts[0]->find("确定")->press();
    EXPECT_EQ(p().获取玩家爵位序号(), 0);
    EXPECT_EQ(p().获取玩家功勋值(), 23);
    prompts[1]->find("确定")->press();
    EXPECT_EQ(p().获取玩家功勋值(), 23);
    EXPECT_EQ(lastNotice(), "您没有爵位！");
    EXPECT_EQ(story().find("你辞去了爵位！"), story().rfind("你辞去了爵位！"));
}
