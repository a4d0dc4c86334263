#include <gtest/gtest.h>

#include "core/GameUIManager.h"
#include "economy/JiuYeManager.h"
#include "persistence/CunDangManager.h"
#include "persistence/Nrbf.h"
#include "support/GameFixture.h"

class JiuYeTest : public GameTest {
  protected:
    void SetUp() override {
        newGame("赵", "远", 1, 10);
        press("保存手动存档_1");  // the slot screen a new game opens
        g.playerData.设置玩家年龄(30);
        g.playerData.设置玩家粮食(1'000'000);
        g.playerData.设置玩家健康值(100);
        g.playerData.设置玩家生命值(10'000);
        g.cunDangManager.自动存档选择框->choose(0);
    }

    JiuYeManager& m() { return g.jiuYeManager; }
    JiuYeData& d() { return g.jiuYeData; }
    int64_t copper() { return g.playerData.获取玩家铜钱(); }
    const std::string& log() { return g.gameUIManager.游戏界面_日志内容显示->text(); }
    std::string promptText() { return prompt() ? prompt()->find("提示_内容")->text() : std::string(); }

    // From the main screen's function row, as a player taps it; an open screen is opened afresh.
    void openJobs() {
        if (m().就业界面->visible()) closeJobs();
        g.gameUIManager.游戏界面_功能区->find("控制就业界面显示")->press();
    }
    void closeJobs() { m().就业界面->find("控制就业界面显示")->press(); }
    std::vector<ui::Node*> rows() { return m().就业列表父物体->findAll("就业信息条预制体"); }
    // Taps the row of a job; the confirm prompt is left open.
    void apply(int32_t id) {
        openJobs();
        for (auto* r : rows()) {
            if (r->rowId() == id) return r->find("就业工作_应聘")->press();
        }
        FAIL() << "no row for job " << id;
    }
    void take(int32_t id) {
        apply(id);
        confirm();
        ASSERT_EQ(d().获取就业序号(), id);
    }
    // Presses the work button with the month's progress and experience gains scripted, and for a
    // miner the accident draw (0 is an accident).
    void work(int64_t 进度 = 10, int64_t 经验 = 7, int64_t 矿难 = -1) {
        s.random.expect(9, 12, 进度);
        s.random.expect(5, 10, 经验);
        if (矿难 >= 0) s.random.expect(0, 51, 矿难);
        m().有工作界面->find("就业详情_工作")->press();
    }
    // Months pass with the player kept healthy and cheerful, so that long waits never end a life.
    void liveTurns(int n) {
        for (int i = 0; i < n; ++i) {
            g.playerData.设置玩家健康值(100);
            g.playerData.设置玩家心情值(100);
            turn();
        }
    }
    size_t count(std::string_view what) {
        size_t n = 0;
        for (size_t at = log().find(what); at != std::string::npos; at = log().find(what, at + 1)) ++n;
        return n;
    }
    std::string details() { return m().就业详情内容显示->text(); }
    // The month's court-project draw, scripted for a direct call of the rule.
    void noCourtProject() { s.random.expect(0, 31, 1); }
};

TEST_F(JiuYeTest, TheJobListTakingAJobAndItsDetails) {
    EXPECT_EQ(g.gameUIManager.游戏界面_功能区->find("控制就业界面显示")->text(), "就业");
    openJobs();
    ASSERT_TRUE(m().就业界面->visible());
    EXPECT_TRUE(m().无工作界面->visible());
    EXPECT_FALSE(m().有工作界面->visible());
    ASSERT_EQ(rows().size(), 5u);
    const char* names[] = {"更夫", "矿工", "木匠", "铁匠", "伙计"};
    const int highest[] = {60, 55, 65, 65, 55};
    for (size_t i = 0; i < 5; ++i) {
        const ui::Node* row = rows()[i];
        EXPECT_EQ(row->rowId(), static_cast<int32_t>(i + 1));
        EXPECT_EQ(cell(row, "就业信息条_名称"), names[i]);
        EXPECT_EQ(cell(row, "就业信息条_年龄下限"), "<color=blue>18</color>岁");
        EXPECT_EQ(cell(row, "就业信息条_年龄上限"),
                  "<color=blue>" + std::to_string(highest[i]) + "</color>岁");
    }

    // Cancelling the prompt changes nothing.
    apply(2);
    EXPECT_EQ(g.gameUIManager.统一序号, 2);
    EXPECT_EQ(m().预操作就业号, 2);
    EXPECT_EQ(promptText(), "您确定要从事于此职业吗？");
    cancel();
    EXPECT_EQ(d().获取就业序号(), 0);

    apply(2);
    confirm();
    EXPECT_EQ(lastNotice(), "您获得了一份新工作！");
    EXPECT_EQ(d().获取就业序号(), 2);
    EXPECT_EQ(d().获取就业等级(), 1);
    EXPECT_TRUE(d().获取可否工作状态());
    EXPECT_TRUE(m().就业界面->visible());
    EXPECT_FALSE(m().无工作界面->visible());
    EXPECT_TRUE(m().有工作界面->visible());
    EXPECT_EQ(m().就业列表父物体->childCount(), 0u);
    EXPECT_EQ(
        details(),
        "我的职业：<color=blue>矿工</color>\r\n工作等级：<color=blue>见习</color>\r\n"
        "我的薪资：<color=blue>750</color>文\r\n我的资历：<color=blue>0</color>年\r\n"
        "工作经验：<color=blue>0</color>/<color=blue>300</color>\r\n工作进度：<color=blue>0</color>%\r\n"
        "可否工作：<color=blue>可以工作</color>\r\n自动工作：<color=blue>未开启</color>");

    // Closing and opening again goes straight to the details.
    closeJobs();
    EXPECT_FALSE(m().就业界面->visible());
    openJobs();
    EXPECT_TRUE(m().有工作界面->visible());
    EXPECT_FALSE(m().无工作界面->visible());
}

TEST_F(JiuYeTest, ApplyingChecksJobThenCoolDownThenAge) {
    struct Case {
        int32_t age, job;
        bool hired;
    };
    const Case cases[] = {
        {17, 1, false}, {17, 5, false}, {18, 2, true}, {60, 1, true},
        {60, 2, false}, {55, 5, true},  {65, 3, true}, {66, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "age " << c.age << " job " << c.job);
        g.playerData.设置玩家年龄(c.age);
        apply(c.job);
        confirm();
        if (c.hired) {
            EXPECT_EQ(lastNotice(), "您获得了一份新工作！");
            EXPECT_EQ(d().获取就业序号(), c.job);
            d().设置就业序号(0);
            closeJobs();
        } else {
            EXPECT_EQ(lastNotice(), "年龄不满足要求！");
            EXPECT_EQ(d().获取就业序号(), 0);
            EXPECT_TRUE(m().无工作界面->visible());
        }
    }

    // A job held comes first, a cool-down before the age.
    g.playerData.设置玩家年龄(17);
    d().设置就业工作录用冷却期(3, 5);
    apply(3);
    confirm();
    EXPECT_EQ(lastNotice(), "冷却期还有5个月！");
    d().设置就业序号(1);
    g.gameUIManager.统一序号 = 3;
    m().就业工作_应聘();
    confirm();
    EXPECT_EQ(lastNotice(), "您已经有工作了！");
    EXPECT_EQ(d().获取就业序号(), 1);
}

TEST_F(JiuYeTest, ResigningBarsTheJobForTenYears) {
    take(5);
    d().设置就业工龄(3);
    d().设置工作经验(400);
    d().设置就业等级(2);
    d().设置工作进度(50);
    m().有工作界面->find("就业详情_辞职")->press();
    EXPECT_EQ(promptText(),
              "您确定要辞职吗？辞职后10年内将无法从事于此职业，同时您的资历、等级、经验、进度都将被清空。");
    cancel();
    EXPECT_EQ(d().获取就业序号(), 5);
    m().有工作界面->find("就业详情_辞职")->press();
    confirm();
    EXPECT_EQ(lastNotice(), "辞职完成！");
    EXPECT_FALSE(m().就业界面->visible());
    EXPECT_EQ(d().获取就业工作录用冷却期(5), 120);
    EXPECT_EQ(d().获取就业序号(), 0);
    EXPECT_EQ(d().获取就业工龄(), 0);
    EXPECT_EQ(d().获取就业等级(), 0);
    EXPECT_EQ(d().获取工作经验(), 0);
    EXPECT_EQ(d().获取工作进度(), 0);
    EXPECT_FALSE(d().获取可否工作状态());
    EXPECT_EQ(d().获取就业工作录用冷却期(1), 0);  // only the job left is barred

    liveTurns(119);
    g.playerData.设置玩家年龄(30);
    apply(5);
    confirm();
    EXPECT_EQ(lastNotice(), "冷却期还有1个月！");
    closeJobs();
    liveTurns(1);
    take(5);
    EXPECT_EQ(d().获取就业工龄(), 0);
}

TEST_F(JiuYeTest, WorkingPaysAtOnceAndOnlyOnceAMonth) {
    take(1);
    const int64_t before = copper();
    work(10, 7);
    EXPECT_EQ(lastNotice(), "工作完成！进度+10 经验+7");
    EXPECT_EQ(copper(), before + 400);
    EXPECT_TRUE(
        log().ends_with("\r\n就业通知：您完成了本月工作，本月薪资铜钱<color=blue>400</color>文已发放。"));
    EXPECT_EQ(d().获取工作进度(), 10);
    EXPECT_EQ(d().获取工作经验(), 7);
    EXPECT_NE(details().find("工作进度：<color=blue>10</color>%\r\n可否工作：<color=blue>不可工作</color>"),
              std::string::npos);

    // The draws are made before the month's work is refused.
    work(11, 9);
    EXPECT_EQ(s.random.remaining(), 0u);
    EXPECT_EQ(lastNotice(), "当前不可工作，请下个月再来！");
    EXPECT_EQ(copper(), before + 400);
    EXPECT_EQ(d().获取工作进度(), 10);

    // A month without work pays nothing; the next month allows work again.
    closeJobs();
    turn();
    EXPECT_EQ(count("本月薪资"), 1u);
    EXPECT_TRUE(d().获取可否工作状态());
    openJobs();
    EXPECT_NE(details().find("可否工作：<color=blue>可以工作</color>"), std::string::npos);
    const int64_t nextMonth = copper();
    work(9, 5);
    EXPECT_EQ(d().获取工作进度(), 19);
    EXPECT_EQ(d().获取工作经验(), 12);
    EXPECT_EQ(copper(), nextMonth + 400);
    EXPECT_EQ(count("本月薪资"), 2u);
}

TEST_F(JiuYeTest, MinersNeedHealthAndMayMeetAnAccident) {
    take(2);
    s.random.strict();
    g.playerData.设置玩家健康值(59);
    m().有工作界面->find("就业详情_工作")->press();  // refused before any draw
    EXPECT_EQ(lastNotice(), "您的健康值低于60，无法进行矿工工作！");
    EXPECT_TRUE(d().获取可否工作状态());

    g.playerData.设置玩家健康值(60);
    const int64_t before = copper();
    work(10, 7, 1);
    EXPECT_EQ(copper(), before + 750);
    EXPECT_EQ(g.playerData.获取玩家健康值(), 60);

    d().设置可否工作状态(true);
    g.playerData.设置玩家心情值(90);
    work(10, 7, 0);
    EXPECT_EQ(g.playerData.获取玩家健康值(), 10);
    EXPECT_EQ(g.playerData.获取玩家心情值(), 10);
    EXPECT_NE(log().find("就业通知：您遭遇了矿难，健康值与心情值大幅降低！\r\n就业通知：您完成了本月工作"),
              std::string::npos);
    EXPECT_NE(g.playerData.获取玩家生平内容().find("你遭遇了矿难！"), std::string::npos);
    EXPECT_EQ(copper(), before + 1500);  // paid all the same
    EXPECT_EQ(s.random.remaining(), 0u);
}

TEST_F(JiuYeTest, WagesByJobYearsAndDoublePay) {
    struct Case {
        int32_t job, years, carpenterMonths, smithMonths, wage;
    };
    const Case cases[] = {
        {1, 3, 0, 0, 400},
        {2, 3, 0, 0, 780},
        {5, 3, 0, 0, 430},
        {2, 0, 0, 0, 750},
        {3, 9, 0, 0, 500},
        {3, 0, 1, 0, 1000},
        {4, 0, 1, 0, 500},
        {4, 0, 0, 4, 1000},
        {0, 3, 1, 1, 0},
        {6, 3, 0, 0, 0},
        {2, 2'000'000'000, 0, 0, 2'147'483'647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "job " << c.job << " years " << c.years);
        d().设置就业工龄(c.years);
        d().设置木匠双倍薪资剩余月份(c.carpenterMonths);
        d().设置铁匠双倍薪资剩余月份(c.smithMonths);
        EXPECT_EQ(d().获取工作薪资(c.job), c.wage);
    }
}

TEST_F(JiuYeTest, ACourtProjectPaysCarpentersDoubleForFourMonths) {
    take(3);
    noCourtProject();
    m().就业工作特殊事件逻辑();
    EXPECT_EQ(d().获取木匠双倍薪资剩余月份(), 0);

    s.random.expect(0, 31, 0);
    s.random.expect(1, 3, 1);
    s.random.expect(4, 9, 4);
    m().就业工作特殊事件逻辑();
    EXPECT_EQ(d().获取木匠双倍薪资剩余月份(), 4);
    EXPECT_TRUE(log().ends_with("\r\n就业通知：朝廷开始大兴土木，未来几个月内，木匠将获得双倍薪资。"));
    std::vector<int64_t> pay;
    for (int month = 0; month < 5; ++month) {
        if (month > 0) {
            noCourtProject();
            m().就业工作特殊事件逻辑();
        }
        const int64_t before = copper();
        work();
        pay.push_back(copper() - before);
    }
    EXPECT_EQ(pay, (std::vector<int64_t>{1000, 1000, 1000, 1000, 500}));

    // A second project while one runs changes nothing; blacksmiths have their own.
    d().设置木匠双倍薪资剩余月份(3);
    s.random.expect(0, 31, 0);
    s.random.expect(1, 3, 1);
    m().就业工作特殊事件逻辑();
    EXPECT_EQ(d().获取木匠双倍薪资剩余月份(), 2);
    s.random.expect(0, 31, 0);
    s.random.expect(1, 3, 2);
    s.random.expect(4, 9, 8);
    m().就业工作特殊事件逻辑();
    EXPECT_EQ(d().获取铁匠双倍薪资剩余月份(), 8);
    EXPECT_TRUE(log().ends_with("\r\n就业通知：朝廷开始大造军械，未来几个月内，铁匠将获得双倍薪资。"));
    EXPECT_EQ(s.random.remaining(), 0u);
}

TEST_F(JiuYeTest, TheYearlyTaskIsCappedAndRewardedInTheFirstMonth) {
    take(1);
    d().设置工作进度(95);
    work(10, 5);
    EXPECT_EQ(d().获取工作进度(), 100);

    g.timeData.设置月(11);
    turn();  // month 12: nothing yet
    EXPECT_EQ(d().获取工作进度(), 100);
    EXPECT_EQ(d().获取就业工龄(), 0);
    turn();  // month 1
    EXPECT_EQ(d().获取工作进度(), 0);
    EXPECT_EQ(d().获取就业工龄(), 1);
    EXPECT_NE(log().find("就业通知：您完成了上一年的工作任务，奖励您铜钱100文。"), std::string::npos);

    // Short of 100 the progress is cleared without a reward.
    d().设置工作进度(99);
    g.timeData.设置月(12);
    turn();
    EXPECT_EQ(d().获取工作进度(), 0);
    EXPECT_EQ(log().find("奖励您铜钱100文"), std::string::npos);
}

TEST_F(JiuYeTest, ExperiencePromotesOneLevelAMonth) {
    take(4);
    d().设置工作经验(299);
    turn();
    EXPECT_EQ(d().获取就业等级(), 1);
    d().设置工作经验(300);
    turn();
    EXPECT_EQ(d().获取就业等级(), 2);
    EXPECT_NE(log().find("就业通知：您的工作等级已提升。"), std::string::npos);
    d().设置工作经验(1500);
    turn();
    EXPECT_EQ(d().获取就业等级(), 3);
    turn();
    EXPECT_EQ(d().获取就业等级(), 4);
    openJobs();
    EXPECT_NE(details().find("工作等级：<color=blue>资深</color>"), std::string::npos);
    EXPECT_NE(details().find("工作经验：<color=blue>1500</color>/<color=blue>-</color>\r\n"),
              std::string::npos);
    turn();
    EXPECT_EQ(d().获取就业等级(), 4);
}

TEST_F(JiuYeTest, DismissalAtFixedYearsBelowTheLevel) {
    struct Case {
        int32_t job, years, level;
        const char* line;  // null: kept on
    };
    const Case cases[] = {
        {2, 6, 1, "就业通知：您的资历已达到6年，但您的等级未达到入门，您被辞退了。"},
        {3, 6, 2, nullptr},
        {5, 15, 2, "就业通知：您的资历已达到15年，但您的等级未达到熟练，您被辞退了。"},
        {4, 15, 3, nullptr},
        {3, 30, 3, "就业通知：您的资历已达到30年，但您的等级未达到资深，您被辞退了。"},
        {4, 30, 4, nullptr},
        {2, 7, 1, nullptr},
        {1, 6, 1, nullptr},
        {1, 30, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "job " << c.job << " years " << c.years << " level " << c.level);
        d().设置就业工作录用冷却期(c.job, 0);
        d().设置就业序号(c.job);
        d().设置就业工龄(c.years);
        d().设置就业等级(c.level);
        d().设置工作经验(50);
        d().设置可否工作状态(true);
        g.gameUIManager.重置日志内容();
        m().就业工作辞退判断逻辑();
        if (c.line) {
            EXPECT_TRUE(log().ends_with(std::string("\r\n") + c.line));
            EXPECT_EQ(d().获取就业序号(), 0);
            EXPECT_EQ(d().获取就业工龄(), 0);
            EXPECT_EQ(d().获取就业等级(), 0);
            EXPECT_EQ(d().获取工作经验(), 0);
            EXPECT_FALSE(d().获取可否工作状态());
            EXPECT_EQ(d().获取就业工作录用冷却期(c.job), 120);
        } else {
            EXPECT_EQ(d().获取就业序号(), c.job);
            EXPECT_EQ(d().获取就业工作录用冷却期(c.job), 0);
        }
    }
}

TEST_F(JiuYeTest, AMinerStillAnApprenticeIsDismissedInTheSixthNewYear) {
    take(2);
    closeJobs();
    d().设置就业工龄(5);
    g.timeData.设置月(12);
    turn();
    EXPECT_EQ(d().获取就业序号(), 0);
    EXPECT_NE(log().find("您的资历已达到6年，但您的等级未达到入门，您被辞退了。"), std::string::npos);
    openJobs();
    EXPECT_TRUE(m().无工作界面->visible());
    apply(2);
    confirm();
    EXPECT_EQ(lastNotice(), "冷却期还有120个月！");
}

TEST_F(JiuYeTest, TheAutomaticWorkPermissionComesFromAWatchedVideo) {
    take(1);
    auto toggle = [&] { m().有工作界面->find("开启关闭自动工作")->press(); };
    s.ads.watchToEnd = false;
    toggle();
    EXPECT_EQ(promptText(), "您当前还没有自动工作权限，您确定要观看广告获取自动工作权限吗？");
    cancel();
    EXPECT_EQ(s.ads.rewardedRequests, 0);
    toggle();
    confirm();
    EXPECT_EQ(s.ads.rewardedRequests, 1);
    EXPECT_FALSE(d().获取自动工作权限());  // closed early: no reward

    s.ads.watchToEnd = true;
    toggle();
    confirm();
    EXPECT_TRUE(d().获取自动工作权限());
    EXPECT_TRUE(d().获取自动工作状态());
    EXPECT_EQ(lastNotice(), "获取自动工作权限完成！");
    EXPECT_TRUE(details().ends_with("自动工作：<color=blue>已开启</color>"));

    toggle();
    EXPECT_EQ(lastNotice(), "自动工作已关闭！");
    EXPECT_TRUE(details().ends_with("自动工作：<color=blue>未开启</color>"));
    toggle();
    EXPECT_EQ(lastNotice(), "自动工作已开启！");
    EXPECT_FALSE(prompt());
}

TEST_F(JiuYeTest, AutomaticWorkUsesTheMonthBeforeThePlayerCan) {
    take(1);
    closeJobs();
    d().设置自动工作权限(true);
    d().设置自动工作状态(true);
    turn();
    EXPECT_FALSE(d().获取可否工作状态());
    EXPECT_GE(d().获取工作进度(), 9);
    EXPECT_NE(log().find("本月薪资铜钱<color=blue>400</color>文已发放。"), std::string::npos);
    const int64_t before = copper();
    openJobs();
    work();
    EXPECT_EQ(lastNotice(), "当前不可工作，请下个月再来！");
    EXPECT_EQ(copper(), before);

    // A weak miner is told in the log and does not work.
    d().设置就业序号(2);
    g.playerData.设置玩家健康值(30);
    const int32_t progress = d().获取工作进度();
    turn();
    EXPECT_EQ(d().获取工作进度(), progress);
    EXPECT_TRUE(d().获取可否工作状态());
    EXPECT_NE(log().find("就业通知：您的健康值低于60，无法进行矿工工作！"), std::string::npos);
}

TEST_F(JiuYeTest, EmploymentIsSavedLoadedAndResetByANewGame) {
    take(3);
    d().设置就业工龄(4);
    d().设置工作经验(333);
    d().设置就业等级(2);
    d().设置工作进度(40);
    d().设置可否工作状态(false);
    d().设置木匠双倍薪资剩余月份(2);
    d().设置自动工作权限(true);
    d().设置就业工作录用冷却期(5, 17);
    closeJobs();
    g.cunDangManager.游戏中存档();

    g.gameUIManager.游戏主界面->hide();
    g.gameUIManager.开始界面->show();
    newGame("孙", "权", 1, 5);
    ASSERT_EQ(d().就业数据.size(), 1u);
    EXPECT_EQ(d().获取就业序号(), 0);
    EXPECT_EQ(d().获取就业等级(), 0);
    EXPECT_EQ(d().获取工作经验(), 0);
    EXPECT_TRUE(d().获取可否工作状态());
    EXPECT_EQ(d().获取木匠双倍薪资剩余月份(), 0);
    EXPECT_FALSE(d().获取自动工作权限());
    ASSERT_EQ(d().就业工作列表.size(), 5u);
    EXPECT_EQ(d().获取就业工作录用冷却期(5), 0);

    g.cunDangManager.读取存档(1);
    EXPECT_EQ(d().获取就业序号(), 3);
    EXPECT_EQ(d().获取就业工龄(), 4);
    EXPECT_EQ(d().获取工作经验(), 333);
    EXPECT_EQ(d().获取就业等级(), 2);
    EXPECT_EQ(d().获取工作进度(), 40);
    EXPECT_FALSE(d().获取可否工作状态());
    EXPECT_EQ(d().获取木匠双倍薪资剩余月份(), 2);
    EXPECT_TRUE(d().获取自动工作权限());
    EXPECT_EQ(d().获取就业工作录用冷却期(5), 17);
    EXPECT_EQ(d().获取就业工作名称(3), "木匠");

    // A save without the employment record is not a game this build can continue.
    SaveManager noJob = g.cunDangManager.创建存档();
    noJob.就业数据.clear();
    s.storage.files["Config/save_2"] = persistence::写出存档(noJob);
    g.cunDangManager.读取存档(2);
    EXPECT_EQ(lastNotice(), "存档已损坏，无法读取！");
    EXPECT_EQ(d().获取就业序号(), 3);
}

TEST_F(JiuYeTest, LookupsOfAMissingJobGiveEmptyAndZero) {
    EXPECT_EQ(d().获取就业工作名称(6), "");
    EXPECT_EQ(d().获取就业工作年龄下限(0), 0);
    EXPECT_EQ(d().获取就业工作年龄上限(-1), 0);
    d().设置就业工作录用冷却期(9, 5);
    for (const auto& j : d().就业工作列表) EXPECT_EQ(j.录用冷却期, 0);
    EXPECT_EQ(JiuYeData::获取就业等级名称(5), "");
    EXPECT_EQ(JiuYeData::获取就业等级所需经验(0), 0);
    EXPECT_EQ(JiuYeData::获取就业等级所需经验(3), 700);
}
