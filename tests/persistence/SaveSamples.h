#pragma once
// Save records to test and measure the save file with: a small one whose bytes are kept as a golden
// file, one with every list filled and every kind of awkward value, and a long game for benchmarks.

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "persistence/SaveManager.h"
#include "persistence/SaveSchema.h"

namespace 存档样本 {

// A record with every field set from n: numbers spread over their whole type (negative, at the
// limits, and beyond 32 bits for 64-bit fields), flags alternating, texts in Chinese with markup and
// line breaks, one text in five empty. Neighbouring fields get different values, so a field read into
// the wrong place shows.
// Whether a record has a text field at all (a record without one is never touched as a string).
template <class 记录>
constexpr bool 有文本() {
    for (const auto& f : persistence::记录模式<记录>::字段表) {
        if (f.类型 == persistence::成员类型::String) return true;
    }
    return false;
}

template <class 记录>
记录 样本记录(int n) {
    记录 r;
    int j = 0;
    for (const auto& f : persistence::记录模式<记录>::字段表) {
        const int64_t 基 = int64_t{n} * 1000 + j;
        // Chosen by the member pointer that is set, which is the field's type.
        if (f.整数) {
            switch ((n + j) % 5) {
                case 0:
                    r.*f.整数 = std::numeric_limits<int32_t>::min() + j;
                    break;
                case 1:
                    r.*f.整数 = std::numeric_limits<int32_t>::max() - j;
                    break;
                case 2:
                    r.*f.整数 = static_cast<int32_t>(-基);
                    break;
                default:
                    r.*f.整数 = static_cast<int32_t>(基);
                    break;
            }
        } else if (f.长整数) {
            switch ((n + j) % 4) {
                case 0:
                    r.*f.长整数 = std::numeric_limits<int64_t>::min() + j;
                    break;
                case 1:
                    r.*f.长整数 = std::numeric_limits<int64_t>::max() - n;
                    break;
                case 2:
                    r.*f.长整数 = -(基 << 33);
                    break;
                default:
                    r.*f.长整数 = (基 << 33) | j;
                    break;
            }
        } else if (f.布尔) {
            r.*f.布尔 = (n + j) % 2 == 1;
        } else if constexpr (有文本<记录>()) {
            if (f.文本 && (n + j) % 5 != 0) {
                r.*f.文本 = "锦年" + std::to_string(基) + "：<color=blue>康熙</color>\r\n旧梦录";
            }
        }
        ++j;
    }
    return r;
}

// Every list filled, single lists with one record and the others with several.
inline SaveManager 完整存档() {
    SaveManager s;
    persistence::逐个列表([&](const auto& 项, size_t i) {
        using 记录 = typename std::decay_t<decltype(项)>::记录类型;
        auto& 列表 = s.*(项.列表);
        const size_t 个数 = 1 + (i % 4);
        for (size_t k = 0; k < 个数; ++k) 列表.push_back(样本记录<记录>(static_cast<int>(i * 10 + k)));
    });
    s.玩家数据[0].姓氏 = "赵";
    s.玩家数据[0].名称 = "";
    s.玩家数据[0].铜钱 = 9'000'000'000'123;
    s.日期数据[0] = {1662, 1, "康熙", 1};
    s.玩家生平数据[0].生平内容 = std::string(3000, 'x') + "生平";  // needs a three-byte length prefix
    s.推送次数 = -3;
    return s;
}

// Few records, but every kind of value and both class records (a first record with its member types,
// a second that refers to them): small enough to check its bytes by hand.
inline SaveManager 小存档() {
    SaveManager s;
    s.日期数据.push_back({1662, 1, "康熙", 1});
    s.钱庄数据.push_back({-5'000'000'000, 1000});
    s.家族数据.push_back({2, 10, -1, 0, true, false, true});
    s.疾病列表.push_back({1, 1, 2, 3});
    s.疾病列表.push_back({2, 1, -4, 5});
    s.玩家生平数据.push_back({""});
    s.推送次数 = 3;
    return s;
}

// A long game: 200 family members, 100 honours, 50 houses and a life story of 600 entries.
inline SaveManager 大存档() {
    SaveManager s = 完整存档();
    s.家族成员列表.clear();
    for (int i = 0; i < 200; ++i) {
        家族成员属性 m = 样本记录<家族成员属性>(i);
        m.序号 = i + 1;
        m.姓氏 = "赵";
        m.名称 = "子" + std::to_string(i);
        s.家族成员列表.push_back(m);
    }
    s.荣誉列表.clear();
    for (int i = 0; i < 100; ++i) {
        荣誉属性 h = 样本记录<荣誉属性>(i);
        h.名称 = "状元及第" + std::to_string(i);
        h.介绍 = "殿试一甲第一名，御笔亲点，光耀门楣。";
        s.荣誉列表.push_back(h);
    }
    s.房产列表.clear();
    for (int i = 0; i < 50; ++i) s.房产列表.push_back({i + 1, i % 18 + 1, i % 5, i % 3, 12});
    s.地方列表.clear();
    for (int i = 0; i < 18; ++i) s.地方列表.push_back(样本记录<地方属性>(i));
    std::string 生平;
    for (int i = 0; i < 600; ++i) {
        生平 += "康熙" + std::to_string(1 + i / 12) + "年" + std::to_string(1 + i % 12) +
                "月：<color=blue>赵子" + std::to_string(i) + "</color>考取功名，家族声望大增。\r\n";
    }
    s.玩家生平数据[0].生平内容 = 生平;
    return s;
}

}  // namespace 存档样本
