#include "core/GameUIManager.h"
#include "persistence/CunDangManager.h"
#include "web/WebGame.h"

WebGame::WebGame(uint64_t seed)
    : random_(seed),
      ads_(scheduler_),
      game_(platform::Services{random_, scheduler_, app_, storage_, ads_, audio_, login_,
                               platform::buildConfig(), saveFiles_, guide_}) {
    ads_.attach(game_.ui(), *game_.gameUIManager.系统画布);
    login_.attach(game_.ui(), *game_.gameUIManager.系统画布);
    if (storage_.timedOut()) {
        game_.gameUIManager.系统提示(
            "浏览器的存档数据库没有响应：游戏可以照常进行，但关闭页面后存档不会保留。"
            "数据库稍后有了响应时，游戏会请您重新载入此页。");
    } else if (!storage_.persistent()) {
        game_.gameUIManager.系统提示(
            "此浏览器无法长期保存数据：游戏可以照常进行，但关闭页面后存档不会保留。");
    }
}

const std::string& WebGame::frame(double nowMs) {
    // The page clock never runs backwards, but a frame may report the same moment twice.
    if (nowMs > static_cast<double>(scheduler_.now())) scheduler_.advanceTo(static_cast<int64_t>(nowMs));
    game_.每帧更新();
    return writer_.write(game_.ui());
}

ui::Node* WebGame::live(uint32_t id, ui::Kind kind) {
    ui::Node* n = game_.ui().byId(id);
    if (!n || n->kind() != kind || n->inTemplate() || !n->shown()) return nullptr;
    // Once another tab has the saves, only the sheet that says so takes input: no turn, no purchase.
    if (!game_.cunDangManager.接受输入(*n)) return nullptr;
    return n;
}

void WebGame::press(uint32_t id) {
    if (ui::Node* n = live(id, ui::Kind::Button)) {
        audio_.tap();
        n->press();
    }
}

void WebGame::type(uint32_t id, std::string_view text) {
    if (ui::Node* n = live(id, ui::Kind::Input)) n->type(text);
}

void WebGame::choose(uint32_t id, int index) {
    if (ui::Node* n = live(id, ui::Kind::Dropdown)) n->choose(index);
}

void WebGame::slide(uint32_t id, double value) {
    ui::Node* n = live(id, ui::Kind::Slider);
    if (!n) n = live(id, ui::Kind::ScrollBar);
    if (n) n->slide(value);
}

char* WebGame::inputBuffer(uint32_t bytes) {
    input_.resize(static_cast<size_t>(bytes) + 1);  // room for the terminator the page writes
    return input_.data();
}

std::string_view WebGame::inputText(uint32_t bytes) const {
    return std::string_view(input_).substr(0, bytes);
}
