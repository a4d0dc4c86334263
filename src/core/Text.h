#pragma once
// Building the game's texts: parts are appended in order, integers as plain decimal digits with no
// grouping. Appending into a buffer the caller keeps lets the every-frame header build its texts
// without allocating.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace text {

inline constexpr std::string_view 蓝开 = "<color=blue>";
inline constexpr std::string_view 色闭 = "</color>";
inline constexpr std::string_view 换行 = "\r\n";

inline void 追加一项(std::string& out, std::string_view s) { out.append(s.data(), s.size()); }
inline void 追加一项(std::string& out, const char* s) { out.append(s); }
inline void 追加一项(std::string& out, const std::string& s) { out.append(s); }

template <class T>
requires std::is_integral_v<T> &&
    (!std::is_same_v<T, bool>)&&(!std::is_same_v<T, char>)inline void 追加一项(std::string& out, T v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// Appends every part to `out`, in order.
template <class... A>
std::string& 追加(std::string& out, const A&... parts) {
    (追加一项(out, parts), ...);
    return out;
}

// A new text made of the parts, in order.
template <class... A>
std::string 连接(const A&... parts) {
    std::string out;
    return 追加(out, parts...);
}

// A value wrapped in the blue colour mark-up the game uses for every value it shows.
template <class T>
std::string 蓝(const T& v) {
    return 连接(蓝开, v, 色闭);
}

}  // namespace text
