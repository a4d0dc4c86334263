#pragma once
// The calendar: one date record (year, month, era name, era year) that every rule reads.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/Records.h"

class TimeData {
  public:
    std::vector<日期属性> 日期数据;

    TimeData() { 初始化数据(); }

    // A new game starts in the first month of 1662, "康熙" year 1.
    void 初始化数据();

    int32_t 获取年() const { return 日期数据[0].年; }
    int32_t 获取月() const { return 日期数据[0].月; }
    int32_t 获取纪年() const { return 日期数据[0].纪年; }
    const std::string& 获取年号() const { return 日期数据[0].年号; }
    void 设置年(int32_t v) { 日期数据[0].年 = v; }
    void 设置月(int32_t v) { 日期数据[0].月 = v; }
    void 设置纪年(int32_t v) { 日期数据[0].纪年 = v; }
    void 设置年号(std::string_view v) { 日期数据[0].年号 = v; }

    static constexpr std::string_view 返回季节名称(int32_t 月份) {
        if (月份 >= 1 && 月份 <= 3) return "春";
        if (月份 >= 4 && 月份 <= 6) return "夏";
        if (月份 >= 7 && 月份 <= 9) return "秋";
        if (月份 >= 10 && 月份 <= 12) return "冬";
        return {};
    }
    static std::string_view 返回大写年份(int32_t 数字);

    // The date as the header and the log show it: era, era year in numerals, year, month, season.
    std::string 日期文本() const;
    void 追加日期文本(std::string& out) const;

  private:
    // The text up to the month's number, kept for the date it was made for: the header shows the
    // date every frame and the log every month, and only the month moves from one month to the next.
    mutable std::string 年段_;
    mutable std::string 年段年号_;
    mutable int32_t 年段纪年_ = 0, 年段年_ = 0;
    mutable bool 有年段_ = false;
};
