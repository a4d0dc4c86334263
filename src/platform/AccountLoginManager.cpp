#include "platform/AccountLoginManager.h"

#include <optional>
#include <string>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Text.h"

namespace {

constexpr std::string_view 健康游戏忠告 =
    "抵制不良游戏，拒绝盗版游戏。\r\n注意自我保护，谨防受骗上当。\r\n适度游戏益脑，沉迷游戏伤身。\r\n"
    "合理安排时间，享受健康生活。";

}  // namespace

AccountLoginManager::AccountLoginManager(Game& g)
    : clientId(g.services.config.loginClientId),
      clientToken(g.services.config.loginClientToken),
      ComplianceCallback([this](int32_t code, std::string_view) { 处理认证结果(code); }),
      平台登录状态(g.services.config.loginEnabled),
      g(g) {}

void AccountLoginManager::构建界面(ui::Node& root) {
    // Without the login the start screen keeps only its own buttons.
    if (平台登录状态) {
        g.gameUIManager.开始界面_登录按钮显示->button("控制登录界面显示", "账号",
                                                      [this] { 控制登录界面显示(); });
    }

    防沉迷保护背景 = &root.screen("防沉迷保护背景", "健康游戏忠告", ui::Role::Page);
    防沉迷保护背景->label("防沉迷保护背景_内容", 健康游戏忠告);
    防沉迷保护背景->hide();

    登录界面 = &root.screen("登录界面", "账号登录");
    登录界面_未登录框 = &登录界面->panel("登录界面_未登录框");
    登录界面_未登录框->label("登录界面_未登录说明", "请使用平台账号登录，完成实名认证后即可进入游戏。");
    登录界面_未登录框->button("OnLoginButtonClick", "登录", [this] { OnLoginButtonClick(); });
    登录界面_已登录框 = &登录界面->panel("登录界面_已登录框");
    登录界面_用户信息显示 = &登录界面_已登录框->label("登录界面_用户信息显示");
    登录界面_已登录框->button("登录界面_登出", "登出", [this] { 登录界面_登出(); });
    登录界面_已登录框->button("控制登录界面显示", "关闭", [this] { 控制登录界面显示(); });
    登录界面->hide();
}

void AccountLoginManager::启动() {
    ui::Node& 登录按钮 = *g.gameUIManager.开始界面_登录按钮显示;
    if (!平台登录状态) return 登录按钮.hide();  // played without any login
    登录按钮.show();
    防沉迷保护背景->show();
    InitSDK();
    g.services.login.currentAccount([this](std::optional<platform::Account> account, std::string_view error) {
        if (!error.empty()) g.services.app.debugLog("本地无有效用户信息");
        if (!account || !error.empty()) return 打开登录界面未登录框();
        if (hasCheckedCompliance) return;
        StartCheckCompliance();
    });
}

void AccountLoginManager::InitSDK() {
    if (hasInit) return;
    hasInit = true;
    auto& login = g.services.login;
    login.init(clientId, clientToken, platform::Login::ComplianceOptions{false, true});
    login.setComplianceHandler(ComplianceCallback);
}

void AccountLoginManager::StartCheckCompliance() {
    g.services.login.currentAccount([this](std::optional<platform::Account> account, std::string_view error) {
        if (!error.empty()) g.services.app.debugLog(text::连接("获取用户信息出现异常：", error));
        if (account && error.empty()) return StartCheckCompliance(account->unionId);
        登出账号();
        打开登录界面未登录框();
    });
}

void AccountLoginManager::StartCheckCompliance(std::string_view userIdentifier) {
    hasCheckedCompliance = false;
    认证进行中 = true;  // before the call: a service may answer at once
    g.services.login.startCompliance(userIdentifier);
}

void AccountLoginManager::OnLoginButtonClick() {
    g.services.login.login({"public_profile"}, [this](std::string_view error) {
        if (error.empty()) return StartCheckCompliance();
        打开登录界面未登录框();
        g.gameUIManager.弹出提示("请重新登录！");
    });
}

void AccountLoginManager::处理认证结果(int32_t code) {
    bool 最终结果 =
        code == 500 || code == 1000 || code == 1200 || code == 1001 || code == 9002 || code == 1100;
    if (!最终结果) return g.services.app.debugLog("其他可选回调");
    if (!认证进行中) return;
    认证进行中 = false;
    switch (code) {
        case 500:
            hasCheckedCompliance = true;
            关闭登录界面();
            return g.gameUIManager.弹出提示("登录完成！");
        case 1000:
        case 1200:
            return 退回未登录([this] { g.gameUIManager.弹出提示("请重新登录！"); });
        case 1001:
        case 9002:
            return 退回未登录([this] { g.gameUIManager.弹出提示("您关闭了界面，请重新登录！"); });
        default:  // 1100
            return 退回未登录(
                [this] { g.gameUIManager.系统提示("系统提示", "您是未成年人，无法进入游戏！"); });
    }
}

void AccountLoginManager::退回未登录(const platform::Callback<void()>& 提示) {
    登出账号();
    打开登录界面未登录框();
    提示();
}

void AccountLoginManager::登出账号() {
    认证进行中 = false;  // whatever the check answers now was for the account that left
    g.services.login.logout();
}

void AccountLoginManager::控制登录界面显示() {
    if (登录界面->visible()) return 关闭登录界面();
    g.services.login.currentAccount([this](std::optional<platform::Account> account, std::string_view error) {
        if (account && error.empty()) return 打开登录界面已登录框();
        打开登录界面未登录框();
    });
}

void AccountLoginManager::打开登录界面未登录框() {
    防沉迷保护背景->show();
    登录界面->show();
    登录界面_已登录框->hide();
    登录界面_未登录框->show();
}

void AccountLoginManager::打开登录界面已登录框() {
    登录界面->show();
    登录界面_未登录框->hide();
    登录界面_已登录框->show();
    g.services.login.currentAccount([this](std::optional<platform::Account> account, std::string_view) {
        if (!account) return;
        登录界面_用户信息显示->setText(text::连接("用户名称：<color=black>", account->displayName,
                                                  "</color>\r\n用户渠道：<color=black>",
                                                  g.services.login.platformName(), "</color>"));
    });
}

void AccountLoginManager::关闭登录界面() {
    登录界面->hide();
    // The backdrop guards play: it only leaves once this run's check has passed.
    if (hasCheckedCompliance) 防沉迷保护背景->hide();
}

void AccountLoginManager::登录界面_登出() {
    登出账号();
    关闭登录界面();
    打开登录界面未登录框();
    g.gameUIManager.弹出提示("登出完成！");
}
