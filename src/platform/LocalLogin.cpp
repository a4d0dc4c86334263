#include "platform/LocalLogin.h"

#include <utility>

#include "core/Text.h"

namespace platform {

void LocalLogin::attach(ui::Tree& tree, ui::Node& layer) {
    tree_ = &tree;
    layer_ = &layer;
    template_ = &layer.templ("平台登录界面预制体", ui::Role::Dialog);
    template_->label("平台登录_标题", "账号登录");
    template_->input("平台登录_名称输入框", ui::Text, "账号名称").setMaxLength(12);
    template_->dropdown("平台登录_年龄选择框", {"请选择年龄段", "已满十八周岁", "未满十八周岁"});
    template_->label("平台登录_提示");
    template_->button("确定", "登录");
    template_->button("关闭", "关闭");
}

// The client id and token identify the game to a real platform; the local one has nothing to check.
void LocalLogin::init(std::string_view, std::string_view, ComplianceOptions) {}

void LocalLogin::setComplianceHandler(ComplianceHandler handler) { handler_ = std::move(handler); }

void LocalLogin::currentAccount(AccountAnswer answer) { answer(account_, {}); }

void LocalLogin::login(std::vector<std::string>, LoginAnswer answer) {
    if (!layer_) return answer("登录服务不可用");
    if (dialog_) return answer("登录界面已打开");
    pending_ = std::move(answer);
    dialog_ = &tree_->instantiate(*template_, *layer_);
    dialog_->setName("平台登录界面");
    dialog_->setAnimated(true);
    if (account_) dialog_->find("平台登录_名称输入框")->setText(account_->displayName);
    dialog_->find("确定")->addAction([this] { 确定(); });
    dialog_->find("关闭")->addAction([this] { 关闭(); });
}

void LocalLogin::确定() {
    ui::Node* field = dialog_->find("平台登录_名称输入框");
    // The account name is shown in rich text on the login screen: kept as it shows, or refused.
    field->setText(text::去除书写方向符(field->text()));
    const std::string name = field->text();
    int age = dialog_->find("平台登录_年龄选择框")->selected();
    ui::Node* hint = dialog_->find("平台登录_提示");
    if (!text::可作名字(name)) return hint->setText("请输入账号名称");
    if (age == 0) return hint->setText("请选择年龄段");
    account_ = Account{name, "local:" + name};
    minor_ = age == 2;
    finish({});
}

void LocalLogin::关闭() { finish("已取消登录"); }

void LocalLogin::finish(std::string_view error) {
    tree_->destroy(*dialog_);
    dialog_ = nullptr;
    auto answer = std::move(pending_);
    pending_ = nullptr;
    if (answer) answer(error);
}

void LocalLogin::logout() { account_.reset(); }

void LocalLogin::startCompliance(std::string_view unionId) {
    if (!handler_) return;
    if (!account_ || account_->unionId != unionId) return handler_(kInvalid, "账号未登录");
    if (minor_) return handler_(kMinor, "未成年人");
    handler_(kPassed, "认证通过");
}

}  // namespace platform
