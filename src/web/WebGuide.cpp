#include "web/WebGuide.h"

#include "persistence/Nrbf.h"

// Provided by web/platform.js.
extern "C" {
void jn_js_load_guide(WebGuide* target);
void jn_js_cancel_guide(WebGuide* target);
}

WebGuide::~WebGuide() { jn_js_cancel_guide(this); }

void WebGuide::load(Answer answer) {
    pending_ = std::move(answer);
    jn_js_load_guide(this);  // may answer before it returns, when the page has the text already
}

void WebGuide::arrived(std::optional<std::string_view> bytes) {
    auto answer = std::move(pending_);
    pending_ = nullptr;
    if (!answer) return;  // nothing was asked
    if (bytes && !persistence::是合法UTF8(*bytes)) bytes.reset();
    answer(bytes);
}
