#include <gtest/gtest.h>

#include "core/GameUIManager.h"
#include "core/TiShiManager.h"
#include "core/TimeManager.h"
#include "support/GameFixture.h"

using MainScreenTest = GameTest;

TEST_F(MainScreenTest, VersionLabelsAndStartScreen) {
    EXPECT_TRUE(g.gameUIManager.开始界面->visible());
    EXPECT_FALSE(g.gameUIManager.游戏主界面->visible());
    EXPECT_EQ(node("开始界面版本显示").text(), "版本号:<color=blue>1.2.3</color>(测试版)");
    EXPECT_EQ(node("游戏界面版本显示").text(),
              "《<color=blue>锦年旧梦录</color>》版本号:<color=blue>1.2.3</color>(测试版)");
}

TEST_F(MainScreenTest, EveryHeaderText) {
    newGame("欧阳", "锦", 1, 13);
    auto& p = g.playerData;
    p.设置玩家年龄(20);
    p.设置玩家健康值(88);
    p.设置玩家心情值(-3);
    p.设置玩家官职序号(18);
    p.设置玩家爵位序号(27);
    p.设置玩家身份序号(3);
    p.设置玩家铜钱(-123456789012);
    p.设置玩家白银(7);
    g.jiaZuData.设置家族存世年份(12);
    g.每帧更新();
    const std::pair<const char*, const char*> expected[] = {
        {"游戏界面_姓名显示", "姓名:<color=blue>欧阳锦</color>"},
        {"游戏界面_年龄显示", "年龄:<color=blue>20</color>岁"},
        {"游戏界面_健康显示", "健康值:<color=blue>88</color>"},
        {"游戏界面_心情显示", "心情值:<color=red>-3</color>"},  // red below its warning line
        {"游戏界面_官职显示", "官职:<color=blue>正一品</color>"},
        {"游戏界面_爵位显示", "爵位:<color=blue>一等公爵</color>"},
        {"游戏界面_身份显示", "身份:<color=blue>商人</color>"},
        {"游戏界面_荣誉显示", "荣誉:<color=blue>未佩戴</color>"},
        {"游戏界面_铜钱显示", "铜钱:<color=blue>-123456789012</color>文"},
        {"游戏界面_白银显示", "白银:<color=blue>7</color>两"},
        {"游戏界面_日期显示",
         "康熙<color=blue>元</color>年     "
         "<color=blue>1662</color>年<color=blue>1</color>月(<color=blue>春</color>)"},
        {"游戏界面_我的位置显示", "我的位置:<color=blue>广东</color>"},
        {"游戏界面_家族存世显示", "家族存世:<color=blue>12</color>年"},
    };
    for (auto [name, text] : expected) EXPECT_EQ(node(name).text(), text) << name;

    // No post, no rank, commoner; a worn honour shows its name.
    p.设置玩家官职序号(0);
    p.设置玩家爵位序号(0);
    p.设置玩家身份序号(0);
    g.rongYuData.新增荣誉("秀才", "康熙1年通过县试，荣获秀才。", 2, 1, 0, false);
    p.设置玩家荣誉序号(g.rongYuData.荣誉列表[0].序号);
    g.每帧更新();
    EXPECT_EQ(node("游戏界面_官职显示").text(), "官职:<color=blue>无</color>");
    EXPECT_EQ(node("游戏界面_爵位显示").text(), "爵位:<color=blue>无</color>");
    EXPECT_EQ(node("游戏界面_身份显示").text(), "身份:<color=blue>百姓</color>");
    EXPECT_EQ(node("游戏界面_荣誉显示").text(), "荣誉:<color=blue>秀才</color>");
}

TEST_F(MainScreenTest, HeaderFollowsOnlyWhileTheMainScreenIsShown) {
    newGame();
    g.每帧更新();
    g.gameUIManager.游戏主界面->hide();
    g.playerData.设置玩家铜钱(5);
    g.每帧更新();
    // The label still holds the 2000 from the frame before hiding, though the purse already has 5.
    // The new value appears with the first frame after the screen is shown again.
    EXPECT_EQ(node("游戏界面_铜钱显示").text(), "铜钱:<color=blue>2000</color>文");
    g.gameUIManager.游戏主界面->show();
    g.每帧更新();
    EXPECT_EQ(node("游戏界面_铜钱显示").text(), "铜钱:<color=blue>5</color>文");
}

TEST_F(MainScreenTest, AnIdleFrameChangesNothing) {
    newGame();
    g.每帧更新();
    std::vector<uint32_t> destroyed;
    std::vector<ui::Tree::Change> changed;
    // Taking the changes also clears them. The first call removes those of the new game, the
    // second those of pop-ups leaving, so hasChanges() below speaks for the two idle frames alone.
    g.ui().takeChanges(destroyed, changed);
    s.clock.advance(3000);  // let the pop-ups of creation go
    g.ui().takeChanges(destroyed, changed);
    g.每帧更新();
    g.每帧更新();
    EXPECT_FALSE(g.ui().hasChanges());
    turn();
    g.每帧更新();
    g.ui().takeChanges(destroyed, changed);
    bool dateChanged = false;
    for (auto& c : changed) dateChanged |= c.node->name() == "游戏界面_日期显示";
    EXPECT_TRUE(dateChanged);
}

TEST_F(MainScreenTest, LogGetsTheDateLineAndIsEmptiedInMonthsOneAndSix) {
    newGame();
    // A reference to the label's own text, so each check below sees the log as it stands after the
    // latest turn.
    const std::string& log = g.gameUIManager.游戏界面_日志内容显示->text();
    EXPECT_EQ(log, g.gameUIManager.主界面日志默认内容);
    turn();  // month 2
    EXPECT_EQ(log, g.gameUIManager.主界面日志默认内容 + "\r\n" + g.timeData.日期文本());
    turn(3);  // month 5: four date lines under the welcome
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the log begins with this text.
    EXPECT_EQ(log.rfind(g.gameUIManager.主界面日志默认内容, 0), 0u);
    turn();  // month 6 starts afresh: an empty line, then the date; later rules may add their notices
    EXPECT_EQ(log.rfind("\r\n" + g.timeData.日期文本(), 0), 0u) << log;
    turn(6);  // month 12
    turn();   // month 1 of the next year
    EXPECT_EQ(g.timeData.获取月(), 1);
    // Emptied, then the date first; the new year's rules (the tax levy) write their notices below it.
    EXPECT_EQ(log.rfind("\r\n" + g.timeData.日期文本() + "\r\n", 0), 0u) << log;
    EXPECT_EQ(g.gameUIManager.游戏界面_日志滑动条->value(), 0.0);  // kept at the newest line
}

// The first two notices come at 0 ms and the third at 1000. At 1999 all three are there, at 2000
// the first two go, and at 3000 the third: each has its own two seconds.
TEST_F(MainScreenTest, NoticesLeaveTwoSecondsAfterTheyCame) {
    g.gameUIManager.弹出提示("一");
    g.gameUIManager.弹出提示("二");
    s.clock.advance(1000);
    g.gameUIManager.弹出提示("三");
    EXPECT_EQ(notices(), (std::vector<std::string>{"一", "二", "三"}));
    s.clock.advance(999);
    EXPECT_EQ(notices().size(), 3u);
    s.clock.advance(1);
    EXPECT_EQ(notices(), std::vector<std::string>{"三"});
    s.clock.advance(1000);
    EXPECT_TRUE(notices().empty());
}

TEST_F(MainScreenTest, SystemPromptsCarryTheirTitleAndCloseThemselves) {
    // With one argument the text gets the title 系统提示; with two, the first is the title.
    g.gameUIManager.系统提示("正文");
    g.gameUIManager.系统提示("生平", "长文");
    auto prompts = g.gameUIManager.系统画布->findAll("系统提示框");
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[0]->find("系统提示_标题")->text(), "系统提示");
    EXPECT_EQ(prompts[0]->find("系统提示_内容")->text(), "正文");
    EXPECT_EQ(prompts[1]->find("系统提示_标题")->text(), "生平");
    // The slider stands at 1.0 for the top of the text, so a long one opens at its beginning; the
    // log, kept at its newest line, stands at 0.0.
    EXPECT_EQ(prompts[1]->find("系统提示_滑动条")->value(), 1.0);
    // Each box has its own close button, so closing the second must leave the first with its text.
    prompts[1]->find("关闭")->press();
    prompts = g.gameUIManager.系统画布->findAll("系统提示框");
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0]->find("系统提示_内容")->text(), "正文");
}

TEST_F(MainScreenTest, ConfirmRunsTheActionOnceAndCancelRunsNothing) {
    int runs = 0;
    g.tiShiManager.打开提示("甲", [&] { ++runs; });
    // The prompt is left by cancelling first, so a count above 0 would mean that the action ran
    // without consent.
    cancel();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(prompt(), nullptr);

    g.tiShiManager.打开提示("乙", [&] {
        // The prompt is already closed when the action runs.
        EXPECT_EQ(prompt(), nullptr);
        ++runs;
    });
    EXPECT_EQ(prompt()->find("提示_内容")->text(), "乙");
    confirm();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(prompt(), nullptr);
}

TEST_F(MainScreenTest, ExitAsksFirst) {
    press("退出游戏");
    ASSERT_TRUE(prompt());
    EXPECT_EQ(prompt()->find("提示_内容")->text(), "您确定要退出游戏吗？");
    cancel();
    EXPECT_EQ(s.app.quits, 0);
    press("退出游戏");
    confirm();
    EXPECT_EQ(s.app.quits, 1);
}

TEST_F(MainScreenTest, JoinGroupOpensTheChosenLink) {
    press("控制关于游戏界面显示");
    press("控制加群界面显示");
    EXPECT_TRUE(g.gameUIManager.加群界面->visible());
    // Pressed before anything is chosen: this must give the notice and open no link.
    press("加群");
    EXPECT_EQ(lastNotice(), "请选择欲加入的官方群！");
    EXPECT_TRUE(s.app.opened.empty());
    // Choice 0 is the unchosen state, so the choices run one ahead of the links: choice 1 opens
    // groupLinks[0] and choice 4 opens groupLinks[3].
    for (int i = 1; i <= 4; ++i) {
        g.gameUIManager.加群界面选择框->choose(i);
        press("加群");
    }
    ASSERT_EQ(s.app.opened.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.app.opened[i], s.config.groupLinks[i]);
}

TEST_F(MainScreenTest, ScreenTogglesOpenAndClose) {
    for (const char* button : {"控制攻略界面显示", "控制关于游戏界面显示", "控制角色创建界面显示"}) {
        SCOPED_TRACE(button);
        // One side is made a std::string so that the characters are compared; == on two const
        // char* would compare addresses.
        ui::Node* screen = button == std::string("控制攻略界面显示")       ? g.gameUIManager.攻略界面
                           : button == std::string("控制关于游戏界面显示") ? g.gameUIManager.关于游戏界面
                                                                           : g.gameUIManager.角色创建界面;
        press(button);
        EXPECT_TRUE(screen->visible());
        press(button);
        EXPECT_FALSE(screen->visible());
    }
}

TEST_F(MainScreenTest, TheGuideAsksForItsTextOnceWhenFirstOpened) {
    const ui::Node& 内容 = *g.gameUIManager.攻略界面_内容显示;
    EXPECT_EQ(s.guide.asked, 0);  // nothing is fetched for a guide nobody opens
    press("控制攻略界面显示");
    EXPECT_EQ(内容.text(), platform::BuiltInGuide::text());
    press("控制攻略界面显示");
    press("控制攻略界面显示");
    EXPECT_EQ(内容.text(), platform::BuiltInGuide::text());
    EXPECT_EQ(s.guide.asked, 1);
}

// The second page is reached from the guide and back; each page is asked for once and read from its
// top, and every opening of the guide starts at the first.
TEST_F(MainScreenTest, TheGuidesSecondPageOpensFromItAndBack) {
    auto& ui = g.gameUIManager;
    const ui::Node& 内容 = *ui.攻略界面_内容显示;
    const auto 更多 = platform::BuiltInGuide::text(platform::GuidePage::More);
    press("控制攻略界面显示");
    ui::Node& 翻到更多 = *ui.攻略界面->find("显示攻略篇_2");
    ui::Node& 翻回 = *ui.攻略界面->find("显示攻略篇_1");
    EXPECT_TRUE(翻到更多.visible());
    EXPECT_FALSE(翻回.visible());
    ui.攻略界面_滑动条->slide(0.3);  // read part of the way down
    翻到更多.press();
    EXPECT_EQ(内容.text(), 更多);
    EXPECT_EQ(s.guide.lastAsked, platform::GuidePage::More);
    EXPECT_EQ(ui.攻略界面_滑动条->value(), 1.0);
    EXPECT_FALSE(翻到更多.visible());
    EXPECT_TRUE(翻回.visible());
    // How to pass several months is on this page.
    EXPECT_NE(内容.text().find("快进三月"), std::string::npos);
    翻回.press();
    EXPECT_EQ(内容.text(), platform::BuiltInGuide::text());
    翻到更多.press();
    press("控制攻略界面显示");
    press("控制攻略界面显示");
    EXPECT_EQ(内容.text(), platform::BuiltInGuide::text());
    EXPECT_TRUE(翻到更多.visible());
    EXPECT_EQ(s.guide.asked, 2);

    // A second page that could not be fetched says so; going to it again asks again.
    TestServices t;
    Game fresh(t.services());
    t.guide.hold = true;
    fresh.ui().get("控制攻略界面显示").press();
    t.guide.answer(platform::BuiltInGuide::text());
    fresh.gameUIManager.攻略界面->find("显示攻略篇_2")->press();
    EXPECT_EQ(fresh.gameUIManager.攻略界面_内容显示->text(), "攻略正在载入，请稍候……");
    t.guide.answer(std::nullopt);
    EXPECT_EQ(fresh.gameUIManager.攻略界面_内容显示->text(), "攻略暂时未能载入，请连上网络后重新打开攻略。");
    fresh.gameUIManager.攻略界面->find("显示攻略篇_1")->press();
    EXPECT_EQ(fresh.gameUIManager.攻略界面_内容显示->text(), platform::BuiltInGuide::text());
    fresh.gameUIManager.攻略界面->find("显示攻略篇_2")->press();
    EXPECT_EQ(t.guide.asked, 3);
    t.guide.answer(更多);
    EXPECT_EQ(fresh.gameUIManager.攻略界面_内容显示->text(), 更多);
}

// The page fetches the text: until it arrives the guide says so, a failed fetch says what to do, and
// the next opening asks again. An answer that comes while the guide is closed is there when it opens.
TEST_F(MainScreenTest, TheGuideWaitsForItsTextAndAsksAgainAfterAFailure) {
    const ui::Node& 内容 = *g.gameUIManager.攻略界面_内容显示;
    // The button is a toggle, so these helpers press it only when the guide is not yet in the
    // wanted state; calling one twice does no harm.
    auto open = [&] {
        if (!g.gameUIManager.攻略界面->visible()) press("控制攻略界面显示");
    };
    auto close = [&] {
        if (g.gameUIManager.攻略界面->visible()) press("控制攻略界面显示");
    };
    // Holds the answer back until the test gives it with answer(), where nullopt stands for a
    // failed fetch.
    s.guide.hold = true;
    open();
    EXPECT_EQ(内容.text(), "攻略正在载入，请稍候……");
    close();
    open();  // still on its way: not asked twice
    EXPECT_EQ(s.guide.asked, 1);
    s.guide.answer(std::nullopt);
    EXPECT_EQ(内容.text(), "攻略暂时未能载入，请连上网络后重新打开攻略。");
    // The failure ends the wait, which is what lets the next opening ask again and bring the count
    // to 2.
    EXPECT_FALSE(s.guide.waiting());

    close();
    open();
    EXPECT_EQ(s.guide.asked, 2);
    EXPECT_EQ(内容.text(), "攻略正在载入，请稍候……");
    close();
    s.guide.answer(platform::BuiltInGuide::text());
    open();
    EXPECT_EQ(内容.text(), platform::BuiltInGuide::text());
    // The answer came while the guide was closed and was kept, so opening it again adds no third
    // request.
    EXPECT_EQ(s.guide.asked, 2);
}

TEST_F(MainScreenTest, NoticesShowThreeAtATimeAndTheRestWaitForTheirTwoSeconds) {
    // Lists only the notices on view, whereas notices() also counts those still hidden in the
    // queue.
    auto shown = [&] {
        std::vector<std::string> out;
        for (auto* n : g.gameUIManager.系统画布->findAll("弹出提示预制体")) {
            if (n->kind() != ui::Kind::Template && n->visible()) out.push_back(n->child(0).text());
        }
        return out;
    };
    for (const char* t : {"一", "二", "三", "四", "五"}) g.gameUIManager.弹出提示(t);
    EXPECT_EQ(shown(), (std::vector<std::string>{"一", "二", "三"}));
    EXPECT_EQ(notices().size(), 5u);  // the waiting ones exist already, hidden, newest last
    s.clock.advance(1000);
    g.gameUIManager.弹出提示("六");
    s.clock.advance(1000);  // the first three leave; the next three come up together
    EXPECT_EQ(shown(), (std::vector<std::string>{"四", "五", "六"}));
    // The two seconds run from when a notice is shown, not from when it was made: 六 was made at
    // 1000 ms, came up at 2000 and leaves at 4000.
    s.clock.advance(1999);
    EXPECT_EQ(shown().size(), 3u);
    s.clock.advance(1);
    EXPECT_TRUE(notices().empty());
    // With the queue empty a new notice shows at once.
    g.gameUIManager.弹出提示("七");
    EXPECT_EQ(shown(), std::vector<std::string>{"七"});
}

TEST_F(MainScreenTest, ASecondPressOfFinishTurnWithin300MsIsTheSameTap) {
    newGame();
    auto& finish = *g.gameUIManager.游戏主界面->find("完成回合");
    finish.press();
    EXPECT_EQ(g.timeData.获取月(), 2);
    s.clock.advance(299);
    finish.press();  // the finger bounced
    EXPECT_EQ(g.timeData.获取月(), 2);
    // The guard counts from the last press that was taken, not from the bounce at 299 ms;
    // otherwise this press, 1 ms after the bounce, would be lost.
    s.clock.advance(1);
    finish.press();  // 300 ms after the month it took: a press of its own
    EXPECT_EQ(g.timeData.获取月(), 3);
    s.clock.advance(350);
    finish.press();
    EXPECT_EQ(g.timeData.获取月(), 4);
    // Only the button is guarded: the turn itself runs whenever it is asked for.
    g.timeManager.完成回合();
    EXPECT_EQ(g.timeData.获取月(), 5);
}

TEST_F(MainScreenTest, BackToTheStartScreenEverySheetOfTheOldGameCloses) {
    newGame();
    press("控制存档界面显示");
    g.gameUIManager.游戏界面_功能区->find("控制家族界面显示")->press();
    g.gameUIManager.游戏界面_功能区->find("控制行动界面显示")->press();
    node("行动界面").find("控制粮铺界面显示")->press();
    press("控制设置界面显示");
    press("我要SL");
    confirm();
    EXPECT_TRUE(g.gameUIManager.开始界面->visible());
    // Goes through the root's children by kind and role rather than by name, so sheets this test
    // did not open are checked as well.
    for (auto& n : g.ui().root().children()) {
        if (n->kind() == ui::Kind::Screen && n->role() == ui::Role::Sheet) {
            EXPECT_FALSE(n->visible()) << n->name();
        }
    }
}
