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

// Whether a text holds a character the game's rich text is made of: the angle brackets of its colour
// tags, or a control character (a line break among them). A name the player gives is put into rich
// text in many places (the header, the slot line, prompts, the log, the tree), so a name holding one
// is refused where it is typed: it then never shows as anything but itself.
constexpr bool 含标记字符(std::string_view s) {
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '<' || c == '>' || u < 0x20 || u == 0x7F) return true;
    }
    return false;
}

// A name the player gave that can be kept: something, and no mark-up in it.
constexpr bool 可作名字(std::string_view s) { return !s.empty() && !含标记字符(s); }

// The length in bytes of the direction mark that starts s (U+200E, U+200F, U+202A–U+202E,
// U+2066–U+2069, U+061C), or 0. These invisible marks turn whole lines that hold a name around.
constexpr size_t 书写方向符长度(std::string_view s) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    if (s.size() >= 2 && b(0) == 0xD8 && b(1) == 0x9C) return 2;
    if (s.size() < 3 || b(0) != 0xE2) return 0;
    if (b(1) == 0x80 && (b(2) == 0x8E || b(2) == 0x8F || (b(2) >= 0xAA && b(2) <= 0xAE))) return 3;
    if (b(1) == 0x81 && b(2) >= 0xA6 && b(2) <= 0xA9) return 3;
    return 0;
}

// The text with every direction mark taken out; what remains is exactly what shows.
inline std::string 去除书写方向符(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        if (const size_t n = 书写方向符长度(s.substr(i))) {
            i += n;
        } else {
            out.push_back(s[i++]);
        }
    }
    return out;
}

}  // namespace text
