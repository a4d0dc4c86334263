#include "core/TimeData.h"

#include <array>

#include "core/Text.h"

void TimeData::初始化数据() {
    日期数据.clear();
    日期属性 d;
    d.年 = 1662;
    d.月 = 1;
    d.年号 = "康熙";
    d.纪年 = 1;
    日期数据.push_back(std::move(d));
}

namespace {
// A short text of at most N bytes, made when the game is compiled.
template <size_t N>
struct 短文 {
    std::array<char, N> 字{};
    uint8_t 长 = 0;
    constexpr void 加(std::string_view s) {
        for (const char c : s) 字[长++] = c;
    }
    constexpr std::string_view 文() const { return {字.data(), 长}; }
};

// Every numeral from 1 to 100, made when the game is compiled: era years are shown every frame.
constexpr auto 大写年份表 = [] {
    constexpr std::array<std::string_view, 10> 位 = {"",   "一", "二", "三", "四",
                                                     "五", "六", "七", "八", "九"};
    std::array<短文<9>, 101> t{};  // "九十九" is the longest
    for (size_t n = 1; n <= 99; ++n) {
        const size_t tens = n / 10, unit = n % 10;
        if (tens >= 2) t[n].加(位[tens]);
        if (tens >= 1) t[n].加("十");
        t[n].加(位[unit]);
    }
    t[1] = {};
    t[1].加("元");  // the first year of an era is its "first" year, not "one"
    t[100].加("一百");
    return t;
}();

// What follows the month's number in the date, for each month.
constexpr auto 月段表 = [] {
    std::array<短文<40>, 12> t{};
    for (int32_t m = 1; m <= 12; ++m) {
        auto& d = t[static_cast<size_t>(m - 1)];
        if (m >= 10) d.加("1");
        const char 个位[2] = {static_cast<char>('0' + m % 10), 0};
        d.加(std::string_view(个位, 1));
        d.加("</color>月(<color=blue>");
        d.加(TimeData::返回季节名称(m));
        d.加("</color>)");
    }
    return t;
}();
}  // namespace

std::string_view TimeData::返回大写年份(int32_t 数字) {
    if (数字 < 1 || 数字 > 100) return {};
    return 大写年份表[static_cast<size_t>(数字)].文();
}

void TimeData::追加日期文本(std::string& out) const {
    const auto& d = 日期数据[0];
    if (!有年段_ || 年段年_ != d.年 || 年段纪年_ != d.纪年 || 年段年号_ != d.年号) {
        年段_.clear();
        text::追加(年段_, d.年号, text::蓝开, 返回大写年份(d.纪年), "</color>年     <color=blue>", d.年,
                   "</color>年<color=blue>");
        年段年号_ = d.年号;
        年段纪年_ = d.纪年;
        年段年_ = d.年;
        有年段_ = true;
    }
    out.append(年段_);
    if (d.月 >= 1 && d.月 <= 12) {
        out.append(月段表[static_cast<size_t>(d.月 - 1)].文());
    } else {  // a month no calendar has (a save made elsewhere), spelled out
        text::追加(out, d.月, "</color>月(<color=blue>", 返回季节名称(d.月), "</color>)");
    }
}

std::string TimeData::日期文本() const {
    std::string s;
    追加日期文本(s);
    return s;
}
