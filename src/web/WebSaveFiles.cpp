#include "web/WebSaveFiles.h"

// Provided by web/savefiles.js.
extern "C" {
void jn_js_offer_file(WebSaveFiles* target, uint32_t id, const char* name, size_t nameLength,
                      const char* bytes, size_t length);
void jn_js_pick_file(WebSaveFiles* target);
void jn_js_cancel_pick(WebSaveFiles* target);
}

WebSaveFiles::~WebSaveFiles() { jn_js_cancel_pick(this); }

void WebSaveFiles::offer(std::string_view fileName, std::string_view bytes, Handed handed) {
    const uint32_t id = ++lastOffer_;
    offers_.emplace_back(id, std::move(handed));
    // A download answers before the call returns; the share sheet answers when the player is done.
    jn_js_offer_file(this, id, fileName.data(), fileName.size(), bytes.data(), bytes.size());
}

void WebSaveFiles::offered(uint32_t id, bool handed) {
    for (auto it = offers_.begin(); it != offers_.end(); ++it) {
        if (it->first != id) continue;
        auto h = std::move(it->second);
        offers_.erase(it);
        if (h) h(handed);
        return;
    }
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
