#include "web/WebStorage.h"

#include "platform/StoragePath.h"

// Provided by web/platform.js. Paths are relative to the saves' folder, given with their length;
// each call that changes a file or folder also sends it on to IndexedDB.
extern "C" {
int jn_js_storage_persistent();
int jn_js_storage_timed_out();
// The size of the file at this path, or -1 when there is none (a folder is none).
int jn_js_storage_size(const char* path, size_t length);
// Copies the file's bytes to `into`, which has room for the size jn_js_storage_size gave.
void jn_js_storage_read(const char* path, size_t length, char* into);
int jn_js_storage_write(const char* path, size_t length, const char* bytes, size_t size);
int jn_js_storage_copy(const char* from, size_t fromLength, const char* to, size_t toLength);
int jn_js_storage_remove(const char* path, size_t length);
int jn_js_storage_exists(const char* path, size_t length);
int jn_js_storage_mkdir(const char* path, size_t length);
int jn_js_storage_state();
double jn_js_storage_batch();
int jn_js_storage_batch_state(double batch);
int jn_js_storage_answered_late();
uint32_t jn_js_storage_failures();
int jn_js_storage_may_be_cleared();
}

namespace {

bool inFolder(std::string_view path) { return platform::staysInFolder(path, true); }

}  // namespace

WebStorage::WebStorage() : persistent_(jn_js_storage_persistent() != 0) {}

bool WebStorage::timedOut() const { return jn_js_storage_timed_out() != 0; }

bool WebStorage::createDirectory(std::string_view path) {
    return inFolder(path) && jn_js_storage_mkdir(path.data(), path.size()) != 0;
}

bool WebStorage::exists(std::string_view path) const {
    return inFolder(path) && jn_js_storage_exists(path.data(), path.size()) != 0;
}

std::optional<std::string> WebStorage::read(std::string_view path) const {
    if (!inFolder(path)) return std::nullopt;
    const int size = jn_js_storage_size(path.data(), path.size());
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    if (size > 0) jn_js_storage_read(path.data(), path.size(), bytes.data());
    return bytes;
}

bool WebStorage::remove(std::string_view path) {
    return inFolder(path) && jn_js_storage_remove(path.data(), path.size()) != 0;
}

bool WebStorage::writeAtomically(std::string_view path, std::string_view bytes) {
    return inFolder(path) && jn_js_storage_write(path.data(), path.size(), bytes.data(), bytes.size()) != 0;
}

bool WebStorage::copyAtomically(std::string_view from, std::string_view to) {
    return inFolder(from) && inFolder(to) &&
           jn_js_storage_copy(from.data(), from.size(), to.data(), to.size()) != 0;
}

// A batch id is a count the page keeps as a JavaScript number, exact far beyond any game's writes.
uint64_t WebStorage::writeBatch() const { return static_cast<uint64_t>(jn_js_storage_batch()); }

platform::Storage::BatchState WebStorage::batchState(uint64_t batch) const {
    switch (jn_js_storage_batch_state(static_cast<double>(batch))) {
        case 1:
            return BatchState::Pending;
        case 2:
            return BatchState::Failed;
        case 3:
            return BatchState::Lost;
        default:
            return BatchState::Stored;
    }
}

bool WebStorage::answeredLate() const { return jn_js_storage_answered_late() != 0; }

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
