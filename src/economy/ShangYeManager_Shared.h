#pragma once
// What more than one of the trading house's files needs: the cost of restocking the raw material.

#include <cstdint>

namespace shangye {

constexpr int64_t 原料单价 = 50;  // copper per percent point

// Raw material still missing from a full stock, and what it costs to fill.
struct 补料 {
    int64_t 缺少 = 0;
    int64_t 花费 = 0;
};

inline 补料 计算补料(int32_t 原料) {
    补料 b;
    b.缺少 = 100 - static_cast<int64_t>(原料);
    b.花费 = b.缺少 * 原料单价;
    return b;
}

}  // namespace shangye
