#pragma once
// Which paths a storage takes: the game only builds its own, but its folder is the only place it may
// touch, so a path must be relative, hold no NUL and have no ".." component. A store with no file
// system under it (the page's, in the browser) has nothing to fold "a//b" or "./a" into "a", and
// refuses empty and "." components as well (`plain`).

#include <algorithm>
#include <string_view>

namespace platform {

inline bool staysInFolder(std::string_view path, bool plain) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part == ".." || (plain && (part.empty() || part == "."))) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace platform
