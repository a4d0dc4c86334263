// The WebAssembly entry points the page's renderer calls. The page creates one game and passes its
// handle back with every call, so nothing here lives in a global.

#include <emscripten/emscripten.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "web/WebGame.h"

extern "C" {

// Starts a game with a 64-bit seed in two halves: the page's ?seed=N when it has one (a replay),
// otherwise fresh values from crypto.getRandomValues.
EMSCRIPTEN_KEEPALIVE WebGame* jn_create(uint32_t seedHigh, uint32_t seedLow) {
    uint64_t seed = (static_cast<uint64_t>(seedHigh) << 32) | seedLow;
    return std::make_unique<WebGame>(seed).release();
}

EMSCRIPTEN_KEEPALIVE void jn_destroy(WebGame* game) { std::unique_ptr<WebGame> owned(game); }

// One animation frame: returns the changes as UTF-8 JSON, or null when nothing changed.
EMSCRIPTEN_KEEPALIVE const char* jn_frame(WebGame* game, double nowMs) {
    const std::string& out = game->frame(nowMs);
    return out.empty() ? nullptr : out.c_str();
}

EMSCRIPTEN_KEEPALIVE void jn_press(WebGame* game, uint32_t id) { game->press(id); }

EMSCRIPTEN_KEEPALIVE char* jn_input_buffer(WebGame* game, uint32_t bytes) { return game->inputBuffer(bytes); }

// The text was written into the input buffer first; `bytes` is its UTF-8 length.
EMSCRIPTEN_KEEPALIVE void jn_type(WebGame* game, uint32_t id, uint32_t bytes) {
    game->type(id, game->inputText(bytes));
}

EMSCRIPTEN_KEEPALIVE void jn_choose(WebGame* game, uint32_t id, int32_t index) { game->choose(id, index); }

// The file the player picked for an import: the page copied it into memory it allocated and frees
// after the call. `target` is the picker that asked (web/savefiles.js forgets it when the game ends).
EMSCRIPTEN_KEEPALIVE void jn_file_picked(WebSaveFiles* target, const char* data, uint32_t size) {
    target->picked(std::string(data, size));
}

// The browser took an exported file (a download began, a share went through), or the player cancelled
// the share. `target` is the save-file service that offered it (forgotten when the game ends).
EMSCRIPTEN_KEEPALIVE void jn_file_offered(WebSaveFiles* target, uint32_t id, int32_t handed) {
    target->offered(id, handed != 0);
}

// A page of the guide fetched from the site, copied by the page into memory it allocated and frees
// after the call (the label it goes into keeps a copy of its own), or null when the fetch failed.
// `target` is the guide service that asked (web/platform.js forgets it when the game ends).
EMSCRIPTEN_KEEPALIVE void jn_guide_arrived(WebGuide* target, int32_t page, const char* data, uint32_t size) {
    if (!data) return target->arrived(page, std::nullopt);
    target->arrived(page, std::string_view(data, size));
}

EMSCRIPTEN_KEEPALIVE void jn_slide(WebGame* game, uint32_t id, double value) { game->slide(id, value); }

EMSCRIPTEN_KEEPALIVE void jn_tap(WebGame* game) { game->tap(); }

// The tree's or the chart's picture went to the browser as a file; its name was written into the
// input buffer first, `bytes` its UTF-8 length.
EMSCRIPTEN_KEEPALIVE void jn_picture_handed(WebGame* game, uint32_t bytes) { game->pictureHanded(bytes); }

// The browser tests' last question: do the lives played replay exactly? "" when they do, else what
// differs (UTF-8, valid until the next call).
EMSCRIPTEN_KEEPALIVE const char* jn_replay_check(WebGame* game) { return game->replayCheck().c_str(); }

// A hidden screen the page is about to draw while idle: the next jn_frame carries what it holds.
EMSCRIPTEN_KEEPALIVE void jn_release(WebGame* game, uint32_t screenId) { game->release(screenId); }
}
