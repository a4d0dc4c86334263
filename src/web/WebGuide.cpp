#include "web/WebGuide.h"

#include "persistence/Nrbf.h"

// Provided by web/platform.js.
extern "C" {
void jn_js_load_guide(WebGuide* target, int page);
void jn_js_cancel_guide(WebGuide* target);
}

WebGuide::~WebGuide() { jn_js_cancel_guide(this); }

void WebGuide::load(platform::GuidePage page, Answer answer) {
    const int i = static_cast<int>(page);
    pending_[i] = std::move(answer);
    jn_js_load_guide(this, i);  // may answer before it returns, when the page has the text already
}

void WebGuide::arrived(int page, std::optional<std::string_view> bytes) {
    if (page < 0 || page >= platform::kGuidePages) return;
    auto answer = std::move(pending_[page]);
    pending_[page] = nullptr;
    if (!answer) return;  // nothing was asked
    if (bytes && !persistence::是合法UTF8(*bytes)) bytes.reset();
    answer(bytes);
}
