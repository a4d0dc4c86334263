#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameUIManager.h"
#include "core/TimeManager.h"
#include "office/GuanZhiManager.h"
#include "support/GameFixture.h"

class KeJuTest : public GameTest {
  protected:
    void SetUp() override { newGame("赵", "远", 1, 10); }

    GuanZhiManager& gz() { return g.guanZhiManager; }
    PlayerData& p() { return g.playerData; }

    // The office button of the main screen's function row, as a player taps it.
    void openOffice() { g.gameUIManager.游戏界面_功能区->find("控制官职界面显示")->press(); }
    void sit() {
        if (!gz().官职界面->visible()) openOffice();
        gz().无官职界面->find("科举界面_参加考试")->press();
    }
    // Answers the ten questions of the attempt on screen: the first score/10 right, the rest wrong.
    void answerFor(int score) {
        for (int i = 0; i < 10; ++i) {
            ASSERT_TRUE(gz().科举考试界面->visible()) << "question " << i + 1;
            std::string right(gz().获取科举考题答案(gz().科举考试_题目数据序号));
            std::string letter = i < score / 10 ? right : (right == "A" ? "D" : "A");
            gz().科举考试界面->find("科举考试界面_回答_" + letter)->press();
        }
    }
    // Puts the player before this stage, in its month and in the capital, free to sit.
    void readyFor(int stage) {
        p().设置科举阶段序号(stage);
        if (int month = GuanZhiManager::获取科举考试月份(stage)) g.timeData.设置月(month);
        p().设置玩家位置序号(1);
        p().设置科举考试状态(true);
    }
    std::vector<std::string> honourNames() {
        std::vector<std::string> out;
        for (const auto& h : g.rongYuData.荣誉列表) out.push_back(h.名称);
        return out;
    }
    ui::Node* result() { return prompt("系统提示框"); }
    std::string resultTitle() { return result() ? result()->find("系统提示_标题")->text() : std::string(); }
    std::string resultText() { return result() ? result()->find("系统提示_内容")->text() : std::string(); }
    std::string promptText() { return prompt() ? prompt()->find("提示_内容")->text() : std::string(); }
};

TEST_F(KeJuTest, TheBankHoldsThirtyTwoQuestionsInIdOrderFromStartUp) {
    TestServices fresh;
    Game game(fresh.services());  // no game started yet: the bank is there from the start screen on
    const auto& bank = game.guanZhiManager.科举考题列表;
    ASSERT_EQ(bank.size(), 32u);
    std::string answers;
    for (size_t i = 0; i < bank.size(); ++i) {
        EXPECT_EQ(bank[i].序号, static_cast<int32_t>(i + 1));
        answers += bank[i].答案;
    }
    EXPECT_EQ(answers, "BBDABACDCAADCDBACBACCADBBDBABCAC");
    // The first question keeps its unpaired quotation mark.
    EXPECT_EQ(game.guanZhiManager.获取科举考题题目(1),
              "儒家五常为“仁”、“义、“礼”、？、“信”\r\nA：尊\r\nB：智\r\nC：崇\r\nD：爱");
    EXPECT_EQ(game.guanZhiManager.获取科举考题题目(32),
              "东汉末年，华雄是被谁斩杀的？\r\nA：关羽\r\nB：吕布\r\nC：孙坚\r\nD：曹操");
    EXPECT_EQ(game.guanZhiManager.获取科举考题题目(33), "");
    EXPECT_EQ(game.guanZhiManager.获取科举考题答案(0), "");
    EXPECT_TRUE(game.guanZhiManager.科举考题列表副本.empty());
}

TEST_F(KeJuTest, AWholeCountyExaminationAsAPlayerSitsIt) {
    EXPECT_EQ(g.gameUIManager.游戏界面_功能区->find("控制官职界面显示")->text(), "官职");
    openOffice();
    ASSERT_TRUE(gz().官职界面->visible());
    EXPECT_TRUE(gz().无官职界面->visible());
    EXPECT_FALSE(gz().有官职界面->visible());
    EXPECT_EQ(
        gz().无官职_内容显示->text(),
        "当前阶段：<color=blue>县试</color>\r\n考试月份：<color=blue>每月</color>\r\n考试地点：<color=blue>"
        "无要求</color>");

    // Each draw picks from the questions not yet answered: always the first left gives 1, 2, … 10.
    s.random.strict();
    for (int left = 32; left > 22; --left) s.random.expect(0, left, 0);
    sit();
    EXPECT_EQ(lastNotice(), "考试开始！");
    ASSERT_TRUE(gz().科举考试界面->visible());
    EXPECT_EQ(gz().科举考试_内容显示->text(),
              "题目：儒家五常为“仁”、“义、“礼”、？、“信”\r\nA：尊\r\nB：智\r\nC：崇\r\nD：爱");
    EXPECT_EQ(gz().科举考试_进度显示->text(),
              "县试　第<color=blue>1</color>题（共<color=blue>10</color>题）");

    // Right answers to questions 1–6 (B B D A B A), then four wrong ones: exactly the pass mark.
    const char* presses[] = {"B", "B", "D", "A", "B", "A", "A", "A", "A", "B"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(gz().科举考试_题目数据序号, i + 1);
        EXPECT_EQ(gz().科举考试_内容显示->text(), "题目：" + std::string(gz().获取科举考题题目(i + 1)));
        EXPECT_EQ(gz().科举考试_进度显示->text(), "县试　第<color=blue>" + std::to_string(i + 1) +
                                                      "</color>题（共<color=blue>10</color>题）");
        gz().科举考试界面->find(std::string("科举考试界面_回答_") + presses[i])->press();
    }
    EXPECT_EQ(s.random.remaining(), 0u);
    EXPECT_FALSE(gz().科举考试界面->visible());
    EXPECT_FALSE(gz().官职界面->visible());
    EXPECT_EQ(lastNotice(), "考试结束！");
    EXPECT_EQ(resultTitle(), "县试结果");
    EXPECT_EQ(resultText(), "你以60分通过了县试，获得了“秀才”荣誉！");

    ASSERT_EQ(g.rongYuData.荣誉列表.size(), 1u);
    const auto& h = g.rongYuData.荣誉列表[0];
    EXPECT_EQ(h.名称, "秀才");
    EXPECT_EQ(h.介绍, "康熙1年通过县试，荣获秀才。");
    EXPECT_EQ(h.荣誉等级, 2);
    EXPECT_EQ(h.传承代数, 1);
    EXPECT_EQ(h.价值, 0);
    EXPECT_FALSE(h.永久传承状态);
    EXPECT_TRUE(h.本代获得状态);
    EXPECT_EQ(p().获取科举阶段序号(), 2);
    EXPECT_FALSE(p().获取科举考试状态());
    EXPECT_EQ(p().获取玩家官职序号(), 0);
    EXPECT_NE(p().获取玩家生平内容().find("<color=blue>你考上了秀才！</color>"), std::string::npos);

    // The next stage shows when the office screen is opened again.
    openOffice();
    EXPECT_EQ(
        gz().无官职_内容显示->text(),
        "当前阶段：<color=blue>科试</color>\r\n考试月份：<color=blue>每月</color>\r\n考试地点：<color=blue>"
        "无要求</color>");
}

TEST_F(KeJuTest, SixtyPassesAndFiftyFailsKeepingTheStage) {
    sit();
    answerFor(50);
    EXPECT_EQ(resultTitle(), "考试结果");
    EXPECT_EQ(resultText(), "你落榜了！(50分)");
    EXPECT_EQ(p().获取科举阶段序号(), 1);
    EXPECT_FALSE(p().获取科举考试状态());
    EXPECT_TRUE(g.rongYuData.荣誉列表.empty());
    EXPECT_FALSE(gz().官职界面->visible());
    EXPECT_NE(p().获取玩家生平内容().find("<color=blue>你落榜了！</color>"), std::string::npos);

    turn();
    result()->find("关闭")->press();
    sit();
    answerFor(60);
    EXPECT_EQ(resultTitle(), "县试结果");
    EXPECT_EQ(p().获取科举阶段序号(), 2);
}

TEST_F(KeJuTest, WhatEachStageAndScoreBrings) {
    struct Case {
        int stage, score;
        std::vector<std::string> honours;
        const char* title;
        const char* text;
        int post;
        const char* story;
    };
    const Case cases[] = {
        {1, 100, {"秀才"}, "县试结果", "你以100分通过了县试，获得了“秀才”荣誉！", 0, "你考上了秀才！"},
        {2, 60, {}, "科试结果", "你以60分通过了科试，获得了正式科举资格！", 0, "你通过了科试！"},
        {3, 80, {"举人"}, "乡试结果", "你以80分通过了乡试，获得了“举人”荣誉！", 0, "你考上了举人！"},
        {3, 90, {"举人", "解元"}, "乡试结果", "你以90分通过了乡试，获得了“解元”荣誉！", 0, "你考上了解元！"},
        {4, 60, {"贡士"}, "会试结果", "你以60分通过了会试，获得了“贡士”荣誉！", 0, "你考上了贡士！"},
        {4, 70, {"会魁"}, "会试结果", "你以70分通过了会试，获得了“会魁”荣誉！", 0, "你考上了会魁！"},
        {4, 80, {"元魁"}, "会试结果", "你以80分通过了会试，获得了“元魁”荣誉！", 0, "你考上了元魁！"},
        {4, 100, {"会元"}, "会试结果", "你以100分通过了会试，获得了“会元”荣誉！", 0, "你考上了会元！"},
        {5,
         60,
         {"同进士出身"},
         "殿试结果",
         "你以60分通过了殿试，获得了“同进士出身”荣誉，同时升为从八品官员！",
         3,
         "你通过了殿试！"},
        {5,
         70,
         {"进士出身"},
         "殿试结果",
         "你以70分通过了殿试，获得了“进士出身”荣誉，同时升为正八品官员！",
         4,
         "你通过了殿试！"},
        {5,
         80,
         {"进士及第", "探花"},
         "殿试结果",
         "你以80分通过了殿试，获得了“进士及第”、“探花”荣誉，同时升为从七品官员！",
         5,
         "你考上了探花！"},
        {5,
         90,
         {"进士及第", "榜眼"},
         "殿试结果",
         "你以90分通过了殿试，获得了“进士及第”、“榜眼”荣誉，同时升为正七品官员！",
         6,
         "你考上了榜眼！"},
        {5,
         100,
         {"进士及第", "状元"},
         "殿试结果",
         "你以100分通过了殿试，获得了“进士及第”、“状元”荣誉，同时升为从六品官员！",
         7,
         "你考上了状元！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + "/" + std::to_string(c.score));
        g.rongYuData.初始化数据();
        readyFor(c.stage);
        sit();
        answerFor(c.score);
        EXPECT_EQ(honourNames(), c.honours);
        EXPECT_EQ(resultTitle(), c.title);
        EXPECT_EQ(resultText(), c.text);
        EXPECT_EQ(p().获取科举阶段序号(), c.stage + 1);
        EXPECT_EQ(p().获取玩家官职序号(), c.post);
        EXPECT_EQ(p().获取玩家身份序号(), c.post ? 1 : 0);
        EXPECT_EQ(p().获取玩家生平内容().substr(p().获取玩家生平内容().rfind("<color=blue>")),
                  std::string("<color=blue>") + c.story + "</color>\r\n");
        result()->find("关闭")->press();
        p().设置玩家官职序号(0);
        p().设置玩家身份序号(0);
    }
}

TEST_F(KeJuTest, ThePalaceHonoursAreTheEmperorsAndLastForEver) {
    g.timeData.设置纪年(3);
    readyFor(5);
    sit();
    answerFor(100);
    ASSERT_EQ(g.rongYuData.荣誉列表.size(), 2u);
    const auto& 及第 = g.rongYuData.荣誉列表[0];
    const auto& 状元 = g.rongYuData.荣誉列表[1];
    EXPECT_EQ(及第.介绍, "康熙3年通过殿试，获赐进士及第。");
    EXPECT_EQ(状元.介绍, "康熙3年通过殿试，荣获状元。");
    EXPECT_EQ(及第.价值, 1000);
    EXPECT_EQ(状元.价值, 3000);
    for (const auto* h : {&及第, &状元}) {
        EXPECT_EQ(h->荣誉等级, 3);
        EXPECT_EQ(h->传承代数, 0);
        EXPECT_TRUE(h->永久传承状态);
        EXPECT_EQ(h->授予年份, 1662);
        EXPECT_EQ(h->授予月份, 4);
    }
    // The appointment: identity official, one performance point, a county of its own.
    EXPECT_EQ(p().获取玩家官职序号(), 7);
    EXPECT_EQ(p().获取玩家政绩值(), 1);
    EXPECT_EQ(g.guanZhiData.获取官职府库储银(), 200000);

    result()->find("关闭")->press();
    openOffice();
    EXPECT_FALSE(gz().无官职界面->visible());
    ASSERT_TRUE(gz().有官职界面->visible());
    const auto& c = g.guanZhiData;
    auto v = [](auto x) { return "<color=blue>" + std::to_string(x) + "</color>"; };
    EXPECT_EQ(gz().有官职_内容显示->text(),
              "官职：<color=blue>从六品</color>\r\n官俸：" + v(1800) + "文\r\n人口：" + v(c.获取官职人口()) +
                  "人\r\n地方规模：<color=blue>小规模</color>\r\n赋税：<color=blue>中税</color>\r\n民心值：" +
                  v(c.获取官职民心值()) + "\r\n农业值：" + v(c.获取官职农业值()) + "\r\n商业值：" +
                  v(c.获取官职商业值()) + "\r\n贪腐值：" + v(0) + "\r\n政绩值：" + v(1) + "\r\n府库储银：" +
                  v(200000) + "两\r\n府库储粮：" + v(100000) + "斤\r\n待处理事件：" + v(0) +
                  "件\r\n自动处理：<color=blue>未开启</color>");
    openOffice();
    EXPECT_FALSE(gz().官职界面->visible());
    EXPECT_FALSE(gz().有官职界面->visible());
}

TEST_F(KeJuTest, StagesTheirMonthsAndPlaces) {
    struct Case {
        int stage;
        const char* name;
        int month;
        int place;
        const char* label;
    };
    const Case cases[] = {
        {0, "", 0, 0, ""},
        {1, "县试", 0, 0,
         "当前阶段：<color=blue>县试</color>\r\n考试月份：<color=blue>每月</"
         "color>\r\n考试地点：<color=blue>无要求</color>"},
        {2, "科试", 0, 0, ""},
        {3, "乡试", 8, 0,
         "当前阶段：<color=blue>乡试</color>\r\n考试月份：<color=blue>8</"
         "color>月\r\n考试地点：<color=blue>无要求</color>"},
        {4, "会试", 2, 1,
         "当前阶段：<color=blue>会试</color>\r\n考试月份：<color=blue>2</"
         "color>月\r\n考试地点：<color=blue>直隶</color>"},
        {5, "殿试", 4, 1, ""},
        {6, "", 0, 1,
         "当前阶段：<color=blue></color>\r\n考试月份：<color=blue>每月</"
         "color>\r\n考试地点：<color=blue>直隶</color>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(GuanZhiManager::返回科举阶段名称(c.stage), c.name);
        EXPECT_EQ(GuanZhiManager::获取科举考试月份(c.stage), c.month);
        EXPECT_EQ(GuanZhiManager::获取考试地点序号(c.stage), c.place);
        if (*c.label) {
            p().设置科举阶段序号(c.stage);
            openOffice();
            EXPECT_EQ(gz().无官职_内容显示->text(), c.label);
            openOffice();
        }
        // Which months it can be sat in.
        p().设置科举阶段序号(c.stage);
        for (int month = 1; month <= 12; ++month) {
            g.timeData.设置月(month);
            bool open = c.stage == 1 || c.stage == 2 || (c.stage >= 3 && c.stage <= 5 && month == c.month);
            EXPECT_EQ(gz().获取当前月份可否科举(), open) << "month " << month;
        }
    }
}

TEST_F(KeJuTest, RefusalsToSitInTheirOrder) {
    struct Case {
        int stage, month, place;
        bool mayServe, mayTakeNow;
        const char* notice;
    };
    const Case cases[] = {
        {3, 7, 10, false, false, "您此生已永不录用！"},  // checked before anything else
        {3, 7, 10, true, false, "当前月份并未开考！"},
        {6, 4, 1, true, true, "当前月份并未开考！"},  // every stage passed
        {3, 8, 10, true, false, "您已经考过了，请下次再来！"},
        {4, 2, 10, true, true, "请前往规定地方进行考试！"},
        {5, 4, 2, true, true, "请前往规定地方进行考试！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        p().设置科举阶段序号(c.stage);
        g.timeData.设置月(c.month);
        p().设置玩家位置序号(c.place);
        p().设置可否当官状态(c.mayServe);
        p().设置科举考试状态(c.mayTakeNow);
        sit();
        EXPECT_EQ(lastNotice(), c.notice);
        EXPECT_FALSE(gz().科举考试界面->visible());
        EXPECT_EQ(p().获取科举阶段序号(), c.stage);
        EXPECT_EQ(p().获取科举考试状态(), c.mayTakeNow);
        openOffice();
    }
    // In the capital the same metropolitan examination begins; the third stage needs no place.
    readyFor(4);
    sit();
    EXPECT_TRUE(gz().科举考试界面->visible());
    EXPECT_EQ(gz().科举考题列表副本.size(), 32u);
}

TEST_F(KeJuTest, OneAttemptAMonthAndTheTurnOpensTheNext) {
    const auto* rule = TimeManager::查找规则("GuanZhiManager.判断科举考试状态重置逻辑");
    ASSERT_NE(rule, nullptr);
    EXPECT_NE(rule->执行, nullptr);

    sit();
    answerFor(100);
    result()->find("关闭")->press();
    sit();
    EXPECT_EQ(lastNotice(), "您已经考过了，请下次再来！");
    EXPECT_FALSE(gz().科举考试界面->visible());

    openOffice();
    turn();
    EXPECT_TRUE(p().获取科举考试状态());
    sit();
    EXPECT_TRUE(gz().科举考试界面->visible());
    EXPECT_EQ(gz().科举考试_当前题目序号, 1);
    EXPECT_EQ(gz().科举考试_考试分数, 0);
    answerFor(0);

    // The reset is for everyone, in office or not.
    p().设置玩家官职序号(5);
    turn();
    EXPECT_TRUE(p().获取科举考试状态());
}

TEST_F(KeJuTest, TheSkipAppointsTheLowestPostOnceTheVideoIsWatched) {
    p().设置科举阶段序号(3);
    openOffice();
    gz().无官职界面->find("科举界面_跳过考试")->press();
    EXPECT_EQ(promptText(), "您确定要通过观看广告跳过考试直接升为从九品吗？");

    // A video closed early grants nothing; the player may ask again.
    s.ads.watchToEnd = false;
    confirm();
    EXPECT_EQ(s.ads.rewardedRequests, 1);
    EXPECT_EQ(p().获取玩家官职序号(), 0);
    EXPECT_TRUE(gz().官职界面->visible());

    s.ads.watchToEnd = true;
    gz().无官职界面->find("科举界面_跳过考试")->press();
    confirm();
    EXPECT_EQ(s.ads.rewardedRequests, 2);
    EXPECT_EQ(lastNotice(), "您跳过了考试！");
    EXPECT_FALSE(gz().官职界面->visible());
    EXPECT_EQ(p().获取玩家官职序号(), 1);
    EXPECT_EQ(p().获取玩家身份序号(), 1);
    EXPECT_EQ(p().获取玩家政绩值(), 1);
    // The ladder itself is left as it was.
    EXPECT_EQ(p().获取科举阶段序号(), 3);
    EXPECT_TRUE(p().获取科举考试状态());
    EXPECT_TRUE(g.rongYuData.荣誉列表.empty());

    openOffice();
    EXPECT_TRUE(gz().有官职界面->visible());
    EXPECT_NE(gz().有官职_内容显示->text().find(
                  "官职：<color=blue>从九品</color>\r\n官俸：<color=blue>600</color>文"),
              std::string::npos);
}

TEST_F(KeJuTest, ADismissedPlayerCanNeitherSitNorSkip) {
    p().设置可否当官状态(false);
    sit();
    EXPECT_EQ(lastNotice(), "您此生已永不录用！");
    gz().无官职界面->find("科举界面_跳过考试")->press();
    EXPECT_EQ(lastNotice(), "您此生已永不录用！");
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(s.ads.rewardedRequests, 0);
    EXPECT_FALSE(gz().科举考试界面->visible());
    EXPECT_EQ(p().获取玩家官职序号(), 0);
}
