#pragma once
// What more than one of the farming files needs: the crops, what sowing costs, the idle land.

#include <cstdint>

#include "economy/NongYeData.h"

namespace nongye {

constexpr int32_t 水稻 = 1;
constexpr int32_t 小麦 = 2;

// Copper per mu it costs to sow a crop.
inline int64_t 每亩种植成本(int32_t 农作物序号) { return 农作物序号 == 水稻 ? 50 : 20; }

// Areas of the plots with nothing in the ground: all of them, and split by the crop they bore last.
struct 空闲面积 {
    int64_t 全部 = 0;
    int64_t 上次水稻 = 0;
    int64_t 上次小麦 = 0;
    int64_t 从未收获 = 0;
};

inline 空闲面积 统计空闲土地(const NongYeData& d) {
    空闲面积 a;
    for (const auto& t : d.土地列表) {
        if (t.当前农作物序号 != 0) continue;
        a.全部 += t.土地亩数;
        if (t.上一次农作物序号 == 水稻)
            a.上次水稻 += t.土地亩数;
        else if (t.上一次农作物序号 == 小麦)
            a.上次小麦 += t.土地亩数;
        else if (t.上一次农作物序号 == 0)
            a.从未收获 += t.土地亩数;
    }
    return a;
}

}  // namespace nongye
