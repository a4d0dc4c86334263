#include "web/WebAppInfo.h"

#include <string>

#include "AppVersion.h"

// Provided by web/platform.js, linked in as an Emscripten JS library.
extern "C" {
void jn_js_open_link(const char* url, size_t length);
void jn_js_quit();
void jn_js_log(const char* line, size_t length);
void jn_js_reload();
}

std::string WebAppInfo::version() const { return platform::kAppVersion; }

std::string WebAppInfo::productName() const { return platform::kProductName; }

void WebAppInfo::openLink(std::string_view url) {
    // Links come from the build settings; only web addresses are opened, never a script URL.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return;
    jn_js_open_link(url.data(), url.size());
}

void WebAppInfo::quit() { jn_js_quit(); }

void WebAppInfo::reload() { jn_js_reload(); }

// Straight to the browser console, not through standard error: the module then carries no stdio.
void WebAppInfo::debugLog(std::string_view line) { jn_js_log(line.data(), line.size()); }
