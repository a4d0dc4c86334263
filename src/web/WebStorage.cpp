#include "web/WebStorage.h"

// Provided by web/platform.js.
extern "C" {
int jn_js_storage_persistent();
void jn_js_request_sync();
}

WebStorage::WebStorage() : files_(kMountPoint), persistent_(jn_js_storage_persistent() != 0) {}

bool WebStorage::createDirectory(std::string_view path) {
    bool ok = files_.createDirectory(path);
    if (ok) jn_js_request_sync();
    return ok;
}

bool WebStorage::remove(std::string_view path) {
    bool ok = files_.remove(path);
    if (ok) jn_js_request_sync();
    return ok;
}

bool WebStorage::writeAtomically(std::string_view path, std::string_view bytes) {
    bool ok = files_.writeAtomically(path, bytes);
    if (ok) jn_js_request_sync();
    return ok;
}
