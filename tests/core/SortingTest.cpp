#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "core/Sorting.h"

namespace {

using 项 = std::pair<int, int>;  // (key, place in the input)

bool 键小(const 项& a, const 项& b) { return a.first < b.first; }

// The same order as std::stable_sort for every list, ties included: short lists of every shape, and
// random ones with few distinct keys so that most items tie.
TEST(SortingTest, InsertionSortOrdersLikeStableSort) {
    std::vector<std::vector<int>> 键表 = {{}, {7}, {1, 2, 3}, {3, 2, 1}, {2, 2, 2}, {2, 1, 2, 1, 2}};
    std::mt19937 rng(12345);
    for (int n : {5, 17, 64}) {
        std::vector<int> 键(static_cast<size_t>(n));
        for (int& k : 键) k = static_cast<int>(rng() % 4);
        键表.push_back(键);
    }
    for (const auto& 键 : 键表) {
        std::vector<项> 列;
        for (size_t i = 0; i < 键.size(); ++i) 列.emplace_back(键[i], static_cast<int>(i));
        std::vector<项> 期望 = 列;
        std::stable_sort(期望.begin(), 期望.end(), 键小);
        core::插入排序(列.begin(), 列.end(), 键小);
        EXPECT_EQ(列, 期望);
    }
}

}  // namespace
