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

std::string_view TimeData::返回季节名称(int32_t 月份) {
    if (月份 >= 1 && 月份 <= 3) return "春";
    if (月份 >= 4 && 月份 <= 6) return "夏";
    if (月份 >= 7 && 月份 <= 9) return "秋";
    if (月份 >= 10 && 月份 <= 12) return "冬";
    return {};
}

std::string_view TimeData::返回大写年份(int32_t 数字) {
    // Every numeral from 1 to 100, built once: era years are shown every frame.
    static const std::array<std::string, 101> 表 = [] {
        static constexpr std::array<std::string_view, 10> 位 = {"",   "一", "二", "三", "四",
                                                                "五", "六", "七", "八", "九"};
        std::array<std::string, 101> t{};
        for (int n = 1; n <= 99; ++n) {
            int tens = n / 10, unit = n % 10;
            std::string s;
            if (tens >= 2) s += 位[tens];
            if (tens >= 1) s += "十";
            s += 位[unit];
            t[n] = s;
        }
        t[1] = "元";  // the first year of an era is its "first" year, not "one"
        t[100] = "一百";
        return t;
    }();
    if (数字 < 1 || 数字 > 100) return {};
    return 表[数字];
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
    // The rest for each month, made once; a month no calendar has (a save made elsewhere) is spelled out.
    static const std::array<std::string, 12> 月段 = [] {
        std::array<std::string, 12> t{};
        for (int32_t m = 1; m <= 12; ++m) {
            text::追加(t[static_cast<size_t>(m - 1)], m, "</color>月(<color=blue>", 返回季节名称(m),
                       "</color>)");
        }
        return t;
    }();
    if (d.月 >= 1 && d.月 <= 12) {
        out.append(月段[static_cast<size_t>(d.月 - 1)]);
    } else {
        text::追加(out, d.月, "</color>月(<color=blue>", 返回季节名称(d.月), "</color>)");
    }
}

std::string TimeData::日期文本() const {
    std::string s;
    追加日期文本(s);
    return s;
}
