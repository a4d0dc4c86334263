#include "web/WebStorage.h"

// Provided by web/platform.js.
extern "C" {
int jn_js_storage_persistent();
// The file (or folder) at this path under the mount point was written or removed by the game.
void jn_js_storage_changed(const char* path, size_t length);
// Copies a file of the page's file system over another (full paths), as a temporary file renamed.
int jn_js_storage_copy(const char* from, size_t fromLength, const char* to, size_t toLength);
int jn_js_storage_state();
uint32_t jn_js_storage_failures();
int jn_js_storage_may_be_cleared();
}

WebStorage::WebStorage() : files_(kMountPoint), persistent_(jn_js_storage_persistent() != 0) {}

bool WebStorage::createDirectory(std::string_view path) {
    bool ok = files_.createDirectory(path);
    if (ok) jn_js_storage_changed(path.data(), path.size());
    return ok;
}

bool WebStorage::remove(std::string_view path) {
    bool ok = files_.remove(path);
    if (ok) jn_js_storage_changed(path.data(), path.size());
    return ok;
}

bool WebStorage::writeAtomically(std::string_view path, std::string_view bytes) {
    bool ok = files_.writeAtomically(path, bytes);
    if (ok) jn_js_storage_changed(path.data(), path.size());
    return ok;
}

bool WebStorage::copyAtomically(std::string_view from, std::string_view to) {
    const auto source = files_.resolve(from);
    const auto target = files_.resolve(to);
    if (!source || !target) return false;
    const bool ok = jn_js_storage_copy(source->data(), source->size(), target->data(), target->size()) != 0;
    if (ok) jn_js_storage_changed(to.data(), to.size());
    return ok;
}

platform::Storage::State WebStorage::state() const {
    switch (jn_js_storage_state()) {
        case 1:
            return State::Saving;
        case 2:
            return State::Failed;
        case 3:
            return State::TakenOver;
        default:
            return State::Saved;
    }
}

uint32_t WebStorage::failedStreaks() const { return jn_js_storage_failures(); }

bool WebStorage::mayBeCleared() const { return jn_js_storage_may_be_cleared() != 0; }
