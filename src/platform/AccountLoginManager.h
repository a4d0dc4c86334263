#pragma once
// Signing in with a platform account and passing its minors' play-time check before play, when the
// build turns the platform login on. A backdrop covers the start screen until the check has passed; a
// minor is turned away. Both services answer later, so every step continues in a callback.

#include <cstdint>
#include <string_view>

#include "platform/Services.h"
#include "ui/Node.h"

class Game;

class AccountLoginManager {
  public:
    explicit AccountLoginManager(Game& g);

    // From the build settings; handed to the sign-in platform only, never shown or logged.
    std::string_view clientId;
    std::string_view clientToken;
    bool hasInit = false;
    // Passed during this run; every start of the game checks again.
    bool hasCheckedCompliance = false;
    const platform::Login::ComplianceHandler ComplianceCallback;
    bool 平台登录状态 = false;

    ui::Node* 登录界面 = nullptr;
    ui::Node* 登录界面_未登录框 = nullptr;
    ui::Node* 登录界面_已登录框 = nullptr;
    ui::Node* 防沉迷保护背景 = nullptr;
    ui::Node* 登录界面_用户信息显示 = nullptr;

    void 构建界面(ui::Node& root);
    // Start-up, once the start screen is up.
    void 启动();

    void InitSDK();
    void StartCheckCompliance();
    void StartCheckCompliance(std::string_view userIdentifier);
    void OnLoginButtonClick();
    void 控制登录界面显示();
    void 打开登录界面未登录框();
    void 打开登录界面已登录框();
    void 关闭登录界面();
    void 登录界面_登出();

  private:
    void 处理认证结果(int32_t code);
    // Logged out after a refused check: back to the sign-in panel, then the notice.
    void 退回未登录(const platform::Callback<void()>& 提示);
    void 登出账号();

    Game& g;
    // A check was started and its answer has not come yet. An answer that comes at any other time
    // (after a logout, or a second one for the same check) belongs to no account and is ignored.
    bool 认证进行中 = false;
};
