#pragma once
// The built-in sign-in, for builds without a sign-in platform: an account kept on this device for the
// run, signed in through a small dialog drawn in the game's own UI, where the player also says whether
// he is of age. The compliance check answers from that: adults pass, minors are turned away. A real
// platform plugs in behind the same interface instead.

#include <optional>
#include <string>

#include "platform/Services.h"
#include "ui/Node.h"
#include "ui/Tree.h"

namespace platform {

class LocalLogin final : public Login {
  public:
    // Result codes of the compliance check, as a sign-in platform reports them.
    static constexpr int32_t kPassed = 500;
    static constexpr int32_t kInvalid = 1000;
    static constexpr int32_t kMinor = 1100;

    LocalLogin() = default;
    LocalLogin(const LocalLogin&) = delete;
    LocalLogin& operator=(const LocalLogin&) = delete;

    // The layer the sign-in dialog appears on (the system canvas). Until then signing in fails.
    void attach(ui::Tree& tree, ui::Node& layer);

    void init(std::string_view clientId, std::string_view clientToken, ComplianceOptions options) override;
    void setComplianceHandler(ComplianceHandler handler) override;
    void currentAccount(AccountAnswer answer) override;
    void login(std::vector<std::string> scopes, LoginAnswer answer) override;
    void logout() override;
    void startCompliance(std::string_view unionId) override;
    std::string platformName() const override { return "本机账号"; }

  private:
    void 确定();
    void 关闭();
    void finish(std::string_view error);

    ui::Tree* tree_ = nullptr;
    ui::Node* layer_ = nullptr;
    ui::Node* template_ = nullptr;
    ui::Node* dialog_ = nullptr;
    std::optional<Account> account_;
    bool minor_ = false;
    ComplianceHandler handler_;
    LoginAnswer pending_;
};

}  // namespace platform
