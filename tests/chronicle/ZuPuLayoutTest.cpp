// The family tree's layout over varied trees, damaged ones included: rings of parents, links to
// nobody, many wives, many roots born in the same month.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>

#include "chronicle/ZuPuLayout.h"
#include "core/Sorting.h"
#include "platform/Random.h"

namespace {
bool 有效(int32_t 序号, size_t n) { return 序号 > 0 && static_cast<size_t>(序号) <= n; }
谱图 旧排布(const std::vector<族人属性>& 族人) {
    谱图 图;
    const size_t n = 族人.size();
    图.x.assign(n, 0);
    图.y.assign(n, 0);
    图.世.assign(n, 0);
    if (n == 0) return 图;

    // A wife stands beside her husband; everyone else heads a family of his own (a "unit").
    std::vector<int32_t> 夫(n, -1);
    for (size_t i = 0; i < n; ++i) {
        const int32_t h = 族人[i].夫;
        if (有效(h, n) && static_cast<size_t>(h - 1) != i && !有效(族人[static_cast<size_t>(h - 1)].夫, n)) {
            夫[i] = h - 1;
        }
    }
    // The family a person was born into: the father's, else the mother's husband's (or the mother's
    // own), else for a head whose parents the records never held, the head before him.
    std::vector<int32_t> 上(n, -1), 线类(n, 谱图::线_血脉);
    for (size_t i = 0; i < n; ++i) {
        if (夫[i] >= 0) continue;
        const auto& r = 族人[i];
        auto 户主 = [&](int32_t 序号) {
            const int32_t k = 序号 - 1;
            return 夫[static_cast<size_t>(k)] >= 0 ? 夫[static_cast<size_t>(k)] : k;
        };
        if (有效(r.父, n)) {
            上[i] = 户主(r.父);
        } else if (有效(r.母, n)) {
            上[i] = 户主(r.母);
        } else if (有效(r.前任, n)) {
            上[i] = 户主(r.前任);
            线类[i] = 谱图::线_继承;
        }
        if (上[i] == static_cast<int32_t>(i)) 上[i] = -1;
    }
    // A damaged file could make someone his own ancestor: such a link is cut, and he starts a tree.
    for (size_t i = 0; i < n; ++i) {
        size_t 步 = 0;
        for (int32_t k = 上[i]; k >= 0 && 步 <= n; k = 上[static_cast<size_t>(k)]) ++步;
        if (步 > n) 上[i] = -1;
    }

    auto 生序 = [&](int32_t a, int32_t b) {
        const auto& p = 族人[static_cast<size_t>(a)];
        const auto& q = 族人[static_cast<size_t>(b)];
        return std::tie(p.出生年份, p.出生月份, p.序号) < std::tie(q.出生年份, q.出生月份, q.序号);
    };
    std::vector<std::vector<int32_t>> 子(n), 妻(n);
    std::vector<int32_t> 根;
    for (size_t i = 0; i < n; ++i) {
        const auto k = static_cast<int32_t>(i);
        if (夫[i] >= 0) {
            妻[static_cast<size_t>(夫[i])].push_back(k);
        } else if (上[i] >= 0) {
            子[static_cast<size_t>(上[i])].push_back(k);
        } else {
            根.push_back(k);
        }
    }
    for (auto& c : 子) core::插入排序(c.begin(), c.end(), 生序);
    core::插入排序(根.begin(), 根.end(), 生序);

    // Depth first without recursion: the order in which units are reached, parents before children.
    std::vector<int32_t> 序;
    序.reserve(n);
    {
        std::vector<int32_t> 栈(根.rbegin(), 根.rend());
        while (!栈.empty()) {
            const int32_t k = 栈.back();
            栈.pop_back();
            序.push_back(k);
            const auto& c = 子[static_cast<size_t>(k)];
            for (auto it = c.rbegin(); it != c.rend(); ++it) 栈.push_back(*it);
        }
    }
    std::vector<double> 自宽(n, 0), 树宽(n, 0), 子宽(n, 0);
    for (auto it = 序.rbegin(); it != 序.rend(); ++it) {
        const auto u = static_cast<size_t>(*it);
        const double w = static_cast<double>(妻[u].size());
        自宽[u] = 谱图::卡宽 * (1 + w) + 谱图::夫妻距 * w;
        double 和 = 0;
        for (int32_t c : 子[u]) 和 += 树宽[static_cast<size_t>(c)];
        if (!子[u].empty()) 和 += 谱图::横距 * static_cast<double>(子[u].size() - 1);
        子宽[u] = 和;
        树宽[u] = std::max(自宽[u], 和);
    }

    // Top down: each unit centred over its own children, the children as one row within its width.
    std::vector<double> 左(n, 0);
    double 起 = 谱图::边距;
    for (int32_t r : 根) {
        左[static_cast<size_t>(r)] = 起;
        起 += 树宽[static_cast<size_t>(r)] + 谱图::横距 * 2;
    }
    for (int32_t k : 序) {
        const auto u = static_cast<size_t>(k);
        if (上[u] >= 0) 图.世[u] = 图.世[static_cast<size_t>(上[u])] + 1;
        const double 中 = 左[u] + 树宽[u] / 2;
        图.x[u] = 中 - 自宽[u] / 2;
        double cx = 中 - 子宽[u] / 2;
        for (int32_t c : 子[u]) {
            左[static_cast<size_t>(c)] = cx;
            cx += 树宽[static_cast<size_t>(c)] + 谱图::横距;
        }
    }
    for (size_t i = 0; i < n; ++i) {
        if (夫[i] < 0) continue;
        const auto h = static_cast<size_t>(夫[i]);
        图.世[i] = 图.世[h];
        const auto& w = 妻[h];
        const auto 位 =
            static_cast<double>(std::find(w.begin(), w.end(), static_cast<int32_t>(i)) - w.begin());
        图.x[i] = 图.x[h] + (谱图::卡宽 + 谱图::夫妻距) * (位 + 1);
    }
    int32_t 最深 = 0;
    for (size_t i = 0; i < n; ++i) {
        图.y[i] = 谱图::边距 + 谱图::行高 * 图.世[i];
        最深 = std::max(最深, 图.世[i]);
    }
    图.世数 = 最深 + 1;
    图.宽 = std::max(起 - 谱图::横距 * 2 + 谱图::边距, 谱图::卡宽 + 2 * 谱图::边距);
    图.高 = 谱图::边距 * 2 + 谱图::行高 * 最深 + 谱图::卡高;

    // Lines: a short bar joins husband and wife; from the father a line drops to a bar over his
    // children and down to each of them.
    const double 半高 = 谱图::卡高 / 2;
    for (size_t i = 0; i < n; ++i) {
        if (夫[i] < 0) continue;
        const double y = 图.y[i] + 半高;
        图.线.push_back({图.x[i] - 谱图::夫妻距, y, 图.x[i], y, 谱图::线_婚姻});
    }
    for (size_t u = 0; u < n; ++u) {
        if (子[u].empty()) continue;
        const double 父中 = 图.x[u] + 谱图::卡宽 / 2;
        const double 底 = 图.y[u] + 谱图::卡高;
        const double 横 = 底 + (谱图::行高 - 谱图::卡高) / 2;
        double 最左 = 父中, 最右 = 父中;
        bool 血脉 = false;
        for (int32_t c : 子[u]) {
            const auto k = static_cast<size_t>(c);
            const double 中 = 图.x[k] + 谱图::卡宽 / 2;
            最左 = std::min(最左, 中);
            最右 = std::max(最右, 中);
            图.线.push_back({中, 横, 中, 图.y[k], 线类[k]});
            血脉 = 血脉 || 线类[k] == 谱图::线_血脉;
        }
        const int32_t 类 = 血脉 ? 谱图::线_血脉 : 谱图::线_继承;
        图.线.push_back({父中, 底, 父中, 横, 类});
        if (最右 > 最左) 图.线.push_back({最左, 横, 最右, 横, 类});
    }
    return 图;
}

// A tree of n people, each link drawn from earlier people, from anyone (rings), or pointing nowhere.
std::vector<族人属性> 随机族人(platform::PortableRandom& r, int32_t n) {
    std::vector<族人属性> 人(static_cast<size_t>(n));
    const auto 链 = [&](int32_t i) -> int32_t {
        switch (r.range(0, 10)) {
            case 0: return static_cast<int32_t>(r.range(-2, n + 3));  // anyone, or nobody that exists
            case 1:
            case 2:
            case 3:
            case 4: return i > 0 ? static_cast<int32_t>(r.range(1, i + 1)) : 0;
            default: return 0;
        }
    };
    for (int32_t i = 0; i < n; ++i) {
        auto& p = 人[static_cast<size_t>(i)];
        p.序号 = r.range(0, 20) == 0 ? static_cast<int32_t>(r.range(0, 3)) : i + 1;
        p.出生年份 = 1662 + static_cast<int32_t>(r.range(0, 5));
        p.出生月份 = static_cast<int32_t>(r.range(1, 3));
        p.父 = 链(i);
        p.母 = r.range(0, 3) == 0 ? 链(i) : 0;
        p.夫 = r.range(0, 4) == 0 ? 链(i) : 0;
        p.前任 = r.range(0, 6) == 0 ? 链(i) : 0;
    }
    return 人;
}

void 相同(const 谱图& a, const 谱图& b, const std::string& what) {
    ASSERT_EQ(a.x, b.x) << what;
    ASSERT_EQ(a.y, b.y) << what;
    ASSERT_EQ(a.世, b.世) << what;
    ASSERT_EQ(a.宽, b.宽) << what;
    ASSERT_EQ(a.高, b.高) << what;
    ASSERT_EQ(a.世数, b.世数) << what;
    ASSERT_EQ(a.线.size(), b.线.size()) << what;
    for (size_t i = 0; i < a.线.size(); ++i) {
        const auto& l = a.线[i];
        const auto& m = b.线[i];
        ASSERT_EQ(std::tie(l.x1, l.y1, l.x2, l.y2, l.类), std::tie(m.x1, m.y1, m.x2, m.y2, m.类)) << what << " line " << i;
    }
}

TEST(ZuPuLayoutTest, TheLinearLayoutIsTheOldOneOnVariedTrees) {
    platform::PortableRandom r(41);
    for (int round = 0; round < 3000; ++round) {
        const auto n = static_cast<int32_t>(round < 2900 ? r.range(0, 40) : r.range(200, 1500));
        const auto 人 = 随机族人(r, n);
        相同(排布族谱(人), 旧排布(人), "round " + std::to_string(round));
    }
    // Shapes the random trees rarely make: one long ring, a ring with long tails, a head of a
    // hundred wives, a long line of heads.
    std::vector<族人属性> 环(500), 尾(600), 妻(101), 线(800);
    for (int32_t i = 0; i < 500; ++i) 环[static_cast<size_t>(i)].父 = (i + 7) % 500 + 1;
    for (int32_t i = 0; i < 600; ++i) 尾[static_cast<size_t>(i)].父 = i < 300 ? (i + 1) % 300 + 1 : 600 - i;
    for (int32_t i = 1; i < 101; ++i) 妻[static_cast<size_t>(i)].夫 = 1;
    for (int32_t i = 1; i < 800; ++i) 线[static_cast<size_t>(i)].前任 = i;
    for (const auto* t : {&环, &尾, &妻, &线}) 相同(排布族谱(*t), 旧排布(*t), "shape");
}

}  // namespace
