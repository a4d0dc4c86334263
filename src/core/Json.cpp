#include "core/Json.h"

#include <charconv>
#include <cmath>

namespace json {

void 追加字符串(std::string& out, std::string_view s) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (char ch : s) {
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

void 写出::值前() {
    if (刚写键_) {
        刚写键_ = false;
        return;
    }
    if (!首项_.empty()) {
        if (!首项_.back()) out_ += ',';
        首项_.back() = false;
    }
}

写出& 写出::开对象() {
    值前();
    out_ += '{';
    首项_.push_back(true);
    return *this;
}

写出& 写出::闭对象() {
    out_ += '}';
    if (!首项_.empty()) 首项_.pop_back();
    return *this;
}

写出& 写出::开数组() {
    值前();
    out_ += '[';
    首项_.push_back(true);
    return *this;
}

写出& 写出::闭数组() {
    out_ += ']';
    if (!首项_.empty()) 首项_.pop_back();
    return *this;
}

写出& 写出::键(std::string_view k) {
    值前();
    追加字符串(out_, k);
    out_ += ':';
    刚写键_ = true;
    return *this;
}

写出& 写出::串(std::string_view s) {
    值前();
    追加字符串(out_, s);
    return *this;
}

写出& 写出::数(int64_t v) {
    值前();
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
    return *this;
}

写出& 写出::实(double v, int 位) {
    值前();
    if (!std::isfinite(v)) {
        out_ += '0';
        return *this;
    }
    // Fixed decimals by integer arithmetic: libc++ here has no floating-point to_chars.
    int64_t scale = 1;
    for (int i = 0; i < 位; ++i) scale *= 10;
    const auto scaled = static_cast<int64_t>(std::llround(v * static_cast<double>(scale)));
    int64_t whole = scaled / scale, frac = scaled % scale;
    if (scaled < 0) {
        out_ += '-';
        whole = -whole;
        frac = -frac;
    }
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, whole);
    out_.append(buf, r.ptr);
    if (frac != 0) {
        std::string digits(static_cast<size_t>(位), '0');
        for (int i = 位 - 1; i >= 0; --i, frac /= 10)
            digits[static_cast<size_t>(i)] = static_cast<char>('0' + frac % 10);
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        out_ += '.';
        out_ += digits;
    }
    return *this;
}

写出& 写出::真假(bool v) {
    值前();
    out_ += v ? "true" : "false";
    return *this;
}

}  // namespace json
