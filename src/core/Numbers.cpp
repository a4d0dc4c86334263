#include "core/Numbers.h"

#include <charconv>

namespace num {

std::optional<int64_t> 读取整数(std::string_view txt) {
    if (!txt.empty() && txt.front() == '+') txt.remove_prefix(1);
    if (txt.empty()) return std::nullopt;
    int64_t v = 0;
    auto r = std::from_chars(txt.data(), txt.data() + txt.size(), v);
    if (r.ec != std::errc() || r.ptr != txt.data() + txt.size()) return std::nullopt;
    return v;
}

std::optional<int64_t> 读取数额(std::string_view txt) {
    if (txt.empty()) return std::nullopt;
    for (char c : txt) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    auto v = 读取整数(txt);  // nothing when the digits do not fit
    if (!v || *v <= 0) return std::nullopt;
    return v;
}

}  // namespace num
