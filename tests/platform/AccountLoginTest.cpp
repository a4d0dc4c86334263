// Signing in and the minors' check before play, with the login switched on, against a sign-in
// platform the test plays; and the start screen as it is with the login off.

#include <gtest/gtest.h>

#include <optional>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "platform/AccountLoginManager.h"
#include "platform/LocalLogin.h"
#include "platform/SponsorAds.h"
#include "support/GameFixture.h"
#include "support/TestServices.h"

namespace {

const platform::Account 张三{"张三", "union-1"};

struct AccountLoginTest : ::testing::Test {
    TestServices s;
    std::optional<Game> game;

    // A start of the game, with the account the device remembers (if any).
    Game& start(std::optional<platform::Account> cached = std::nullopt) {
        s.config.loginEnabled = true;
        s.login.account = std::move(cached);
        game.emplace(s.services());
        return *game;
    }
    AccountLoginManager& m() { return game->accountLoginManager; }
    ui::Node& node(std::string_view name) { return game->ui().get(name); }
    bool 背景() { return m().防沉迷保护背景->visible(); }
    bool 未登录框() { return m().登录界面->visible() && m().登录界面_未登录框->visible(); }
    std::vector<std::string> notices() { return noticesOf(*game); }
    std::string systemPrompt() {
        auto all = game->gameUIManager.系统画布->findAll("系统提示框");
        if (all.empty()) return {};
        return all.back()->find("系统提示_标题")->text() + "|" + all.back()->find("系统提示_内容")->text();
    }
};

TEST(AccountLoginOff, TheStartScreenStaysAsItIsAndTheBannerShows) {
    TestServices s;
    Game g(s.services());
    EXPECT_FALSE(g.gameUIManager.开始界面_登录按钮显示->visible());
    EXPECT_FALSE(g.accountLoginManager.防沉迷保护背景->visible());
    EXPECT_FALSE(g.accountLoginManager.登录界面->visible());
    EXPECT_TRUE(g.gameUIManager.开始界面->shown());
    EXPECT_EQ(s.login.inits, 0);
    EXPECT_TRUE(s.ads.bannerShown);
}

TEST(SponsorBanner, ShownAtStartOverEveryScreenAndClosedForTheRun) {
    TestServices s;
    platform::SponsorAds ads{s.clock};
    Game g({s.random, s.clock, s.app, s.storage, ads, s.audio, s.login, s.config, s.saveFiles, s.guide});
    ads.attach(g.ui(), *g.gameUIManager.系统画布);
    ui::Node* bar = g.ui().find("赞助横幅");
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->shown());
    EXPECT_EQ(bar->parent(), &g.ui().root());  // beside the screens, not inside one

    bar->find("关闭")->press();
    EXPECT_EQ(g.ui().find("赞助横幅"), nullptr);
    // A wealthy new life plays an interstitial; the banner does not come back with it.
    g.ui().get("控制角色创建界面显示").press();
    g.gameUIManager.角色创建_姓氏输入框->type("赵");
    g.gameUIManager.角色创建_名称输入框->type("远");
    g.gameUIManager.角色创建_家境选择框->choose(2);
    g.gameUIManager.角色创建_出生地选择框->choose(10);
    g.ui().get("角色创建_完成").press();
    g.gameUIManager.系统画布->findAll("提示对话框").back()->find("确定")->press();
    EXPECT_TRUE(ads.showing());
    ads.showBanner();
    EXPECT_EQ(g.ui().find("赞助横幅"), nullptr);
}

TEST_F(AccountLoginTest, AFirstSignInPassesTheCheckAndLiftsTheBackdrop) {
    start();
    EXPECT_TRUE(game->gameUIManager.开始界面_登录按钮显示->visible());
    EXPECT_TRUE(背景());
    EXPECT_TRUE(未登录框());
    EXPECT_FALSE(m().登录界面_已登录框->visible());
    EXPECT_EQ(s.login.inits, 1);
    EXPECT_EQ(s.login.clientId, s.config.loginClientId);
    EXPECT_EQ(s.login.clientToken, s.config.loginClientToken);
    EXPECT_FALSE(s.login.options.offerAccountSwitch);
    EXPECT_TRUE(s.login.options.reportAgeRange);
    m().InitSDK();  // once per start
    EXPECT_EQ(s.login.inits, 1);

    node("OnLoginButtonClick").press();
    ASSERT_EQ(s.login.loginRequests, (std::vector<std::vector<std::string>>{{"public_profile"}}));
    s.login.signIn(张三);
    EXPECT_EQ(s.login.checks, std::vector<std::string>{"union-1"});
    EXPECT_TRUE(背景());  // until the answer comes

    s.login.report(500);
    EXPECT_TRUE(m().hasCheckedCompliance);
    EXPECT_FALSE(背景());
    EXPECT_FALSE(m().登录界面->visible());
    EXPECT_EQ(notices(), std::vector<std::string>{"登录完成！"});
    EXPECT_TRUE(s.app.debugLines.empty());

    // The start screen's account button shows who is signed in, and closes again.
    game->gameUIManager.开始界面_登录按钮显示->find("控制登录界面显示")->press();
    EXPECT_TRUE(m().登录界面_已登录框->shown());
    EXPECT_FALSE(m().登录界面_未登录框->visible());
    EXPECT_EQ(m().登录界面_用户信息显示->text(),
              "用户名称：<color=black>张三</color>\r\n用户渠道：<color=black>测试平台</color>");
    m().登录界面_已登录框->find("控制登录界面显示")->press();
    EXPECT_FALSE(m().登录界面->visible());
    EXPECT_FALSE(背景());

    // Signing out puts the backdrop back up; the next sign-in is checked again.
    m().控制登录界面显示();
    node("登录界面_登出").press();
    EXPECT_EQ(s.login.logouts, 1);
    EXPECT_TRUE(背景());
    EXPECT_TRUE(未登录框());
    EXPECT_EQ(notices().back(), "登出完成！");
    node("OnLoginButtonClick").press();
    s.login.signIn(张三);
    EXPECT_FALSE(m().hasCheckedCompliance);
    EXPECT_EQ(s.login.checks.size(), 2u);
}

TEST_F(AccountLoginTest, ARememberedAdultIsCheckedAgainWithoutTheSignInDialog) {
    start(张三);
    EXPECT_TRUE(背景());
    EXPECT_FALSE(m().登录界面->visible());
    EXPECT_TRUE(s.login.loginRequests.empty());
    EXPECT_EQ(s.login.checks, std::vector<std::string>{"union-1"});
    s.login.report(500);
    EXPECT_FALSE(背景());
    EXPECT_EQ(notices(), std::vector<std::string>{"登录完成！"});
}

TEST_F(AccountLoginTest, ARefusedCheckEndsSignedOutOnTheSignInPanel) {
    struct Case {
        int32_t code;
        std::string notice, prompt;
    };
    const Case cases[] = {
        {1000, "请重新登录！", ""},
        {1200, "请重新登录！", ""},
        {1001, "您关闭了界面，请重新登录！", ""},
        {9002, "您关闭了界面，请重新登录！", ""},
        {1100, "", "系统提示|您是未成年人，无法进入游戏！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        game.reset();
        s.login = FakeLogin{};
        start(张三);
        s.login.report(c.code);
        EXPECT_EQ(s.login.logouts, 1);
        EXPECT_FALSE(s.login.account);
        EXPECT_TRUE(背景());
        EXPECT_TRUE(未登录框());
        EXPECT_FALSE(m().hasCheckedCompliance);
        EXPECT_EQ(notices(),
                  c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice});
        EXPECT_EQ(systemPrompt(), c.prompt);
        // A pass reported after the refusal belongs to no check and lets nobody in.
        s.login.report(500);
        EXPECT_TRUE(背景());
        EXPECT_FALSE(m().hasCheckedCompliance);
    }
}

TEST_F(AccountLoginTest, ServiceFailuresAndOtherResults) {
    // Nobody can be looked up at start: logged for developers, treated as nobody signed in.
    s.login.lookupError = "网络异常";
    start(张三);
    EXPECT_EQ(s.app.debugLines, std::vector<std::string>{"本地无有效用户信息"});
    EXPECT_TRUE(未登录框());

    // The sign-in dialog fails.
    node("OnLoginButtonClick").press();
    s.login.failSignIn("取消");
    EXPECT_TRUE(未登录框());
    EXPECT_EQ(notices(), std::vector<std::string>{"请重新登录！"});

    // Signed in, but the account cannot be read back for the check.
    node("OnLoginButtonClick").press();
    s.login.signIn(张三);
    EXPECT_EQ(s.app.debugLines.back(), "获取用户信息出现异常：网络异常");
    EXPECT_TRUE(s.login.checks.empty());
    EXPECT_EQ(s.login.logouts, 1);
    EXPECT_TRUE(未登录框());

    // A result the game does not act on only reaches the debug log.
    s.login.lookupError.clear();
    node("OnLoginButtonClick").press();
    s.login.signIn(张三);
    s.login.report(1500);
    EXPECT_EQ(s.app.debugLines.back(), "其他可选回调");
    EXPECT_TRUE(背景());
    s.login.report(500);  // the check it was waiting for still lands
    EXPECT_FALSE(背景());
    // The build's client id and token are never written out.
    for (const auto& line : s.app.debugLines) {
        EXPECT_EQ(line.find(s.config.loginClientToken), std::string::npos);
        EXPECT_EQ(line.find(s.config.loginClientId), std::string::npos);
    }
}

TEST(LocalLogin, SignsInThroughItsDialogAndPassesOnlyAdults) {
    platform::Scheduler clock;
    ui::Tree tree{clock};
    ui::Node& layer = tree.root().panel("系统画布", ui::Role::Canvas);
    platform::LocalLogin login;
    std::vector<int32_t> codes;
    login.setComplianceHandler([&](int32_t code, std::string_view) { codes.push_back(code); });

    std::vector<std::string> answers;
    auto signIn = [&] {
        login.login({"public_profile"}, [&](std::string_view e) { answers.emplace_back(e); });
    };
    signIn();
    EXPECT_EQ(answers, std::vector<std::string>{"登录服务不可用"});  // no layer to draw on yet
    login.attach(tree, layer);

    struct Case {
        int age;
        int32_t code;
    };
    for (Case c : {Case{1, 500}, Case{2, 1100}}) {
        answers.clear();
        signIn();
        ui::Node* d = layer.find("平台登录界面");
        ASSERT_TRUE(d);
        d->find("确定")->press();
        EXPECT_EQ(d->find("平台登录_提示")->text(), "请输入账号名称");
        d->find("平台登录_名称输入框")->type("<b>");  // shown in rich text later: refused
        d->find("确定")->press();
        EXPECT_EQ(d->find("平台登录_提示")->text(), "请输入账号名称");
        d->find("平台登录_名称输入框")->type("\xE2\x80\x8F李四");  // the mark goes, the name stays
        d->find("确定")->press();
        EXPECT_EQ(d->find("平台登录_提示")->text(), "请选择年龄段");
        d->find("平台登录_年龄选择框")->choose(c.age);
        d->find("确定")->press();
        EXPECT_EQ(layer.find("平台登录界面"), nullptr);
        EXPECT_EQ(answers, std::vector<std::string>{""});
        std::optional<platform::Account> who;
        login.currentAccount([&](std::optional<platform::Account> a, std::string_view) { who = a; });
        ASSERT_TRUE(who);
        EXPECT_EQ(who->displayName, "李四");
        codes.clear();
        login.startCompliance(who->unionId);
        login.startCompliance("someone-else");
        EXPECT_EQ(codes, (std::vector<int32_t>{c.code, 1000}));
        login.logout();
    }

    answers.clear();
    signIn();
    layer.find("平台登录界面")->find("关闭")->press();
    EXPECT_EQ(answers, std::vector<std::string>{"已取消登录"});
    codes.clear();
    login.startCompliance("local:李四");  // signed out
    EXPECT_EQ(codes, std::vector<int32_t>{1000});
}

}  // namespace
