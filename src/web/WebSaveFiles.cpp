#include "web/WebSaveFiles.h"

// Provided by web/savefiles.js.
extern "C" {
void jn_js_offer_file(const char* name, size_t nameLength, const char* bytes, size_t length);
void jn_js_pick_file(WebSaveFiles* target);
void jn_js_cancel_pick(WebSaveFiles* target);
}

WebSaveFiles::~WebSaveFiles() { jn_js_cancel_pick(this); }

void WebSaveFiles::offer(std::string_view fileName, std::string_view bytes) {
    jn_js_offer_file(fileName.data(), fileName.size(), bytes.data(), bytes.size());
}

void WebSaveFiles::pick(platform::Callback<void(std::string bytes)> picked) {
    pending_ = std::move(picked);
    jn_js_pick_file(this);
}

void WebSaveFiles::picked(std::string bytes) {
    auto p = std::move(pending_);
    pending_ = nullptr;
    if (p) p(std::move(bytes));
}
