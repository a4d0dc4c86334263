#include "chronicle/ZuPuLayout.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace {

bool 有效(int32_t 序号, size_t n) { return 序号 > 0 && static_cast<size_t>(序号) <= n; }

// A damaged file could make someone his own ancestor. Taking everyone in list order, a person whose
// line of ancestors never ends has his link cut and starts a tree of his own; the cuts made before
// him count, so of each ring the first person in the list is cut, and of those leading into it, each
// one that comes before it and before every cut below him. Worked out per ring in linear time.
void 断开成环(std::vector<int32_t>& 上) {
    const size_t n = 上.size();
    // Find the rings: walk up from each person not yet seen, marking the walk; meeting the walk
    // itself closes a ring.
    constexpr int32_t 未见 = -1, 无环 = -2;
    std::vector<int32_t> 环号(n, 未见);  // the ring a person's line ends in, or 无环
    std::vector<int32_t> 走到(n, -1);    // the walk that marked a person
    std::vector<char> 在环(n, 0);
    std::vector<int32_t> 环首;  // per ring: its first person in the list
    std::vector<int32_t> 路;
    for (size_t i = 0; i < n; ++i) {
        if (环号[i] != 未见) continue;
        路.clear();
        auto k = static_cast<int32_t>(i);
        while (k >= 0 && 环号[static_cast<size_t>(k)] == 未见 && 走到[static_cast<size_t>(k)] < 0) {
            走到[static_cast<size_t>(k)] = static_cast<int32_t>(i);
            路.push_back(k);
            k = 上[static_cast<size_t>(k)];
        }
        int32_t 号 = 无环;
        if (k >= 0 && 环号[static_cast<size_t>(k)] != 未见) {
            号 = 环号[static_cast<size_t>(k)];
        } else if (k >= 0) {  // back on this very walk: a new ring from k
            号 = static_cast<int32_t>(环首.size());
            int32_t 首 = k;
            int32_t j = k;
            do {
                在环[static_cast<size_t>(j)] = 1;
                首 = std::min(首, j);
                j = 上[static_cast<size_t>(j)];
            } while (j != k);
            环首.push_back(首);
        }
        for (int32_t p : 路) 环号[static_cast<size_t>(p)] = 号;
    }
    if (环首.empty()) return;
    // Those leading into a ring, from the ring outwards: each is cut when he comes before the ring's
    // first person and before the earliest cut between him and the ring.
    std::vector<int32_t> 下起(n + 1, 0), 下(n);
    for (size_t i = 0; i < n; ++i) {
        if (上[i] >= 0) ++下起[static_cast<size_t>(上[i]) + 1];
    }
    for (size_t i = 0; i < n; ++i) 下起[i + 1] += 下起[i];
    {
        std::vector<int32_t> 位(下起.begin(), 下起.end() - 1);
        for (size_t i = 0; i < n; ++i) {
            if (上[i] >= 0)
                下[static_cast<size_t>(位[static_cast<size_t>(上[i])]++)] = static_cast<int32_t>(i);
        }
    }
    constexpr int32_t 无 = INT32_MAX;
    std::vector<int32_t> 最早断(n, 无);  // the earliest cut from a person down to his ring
    std::vector<int32_t> 待;
    std::vector<int32_t> 断;
    for (size_t i = 0; i < n; ++i) {
        if (在环[i]) 待.push_back(static_cast<int32_t>(i));
    }
    while (!待.empty()) {
        const auto u = static_cast<size_t>(待.back());
        待.pop_back();
        const int32_t 首 = 环首[static_cast<size_t>(环号[u])];
        for (int32_t q = 下起[u]; q < 下起[u + 1]; ++q) {
            const int32_t t = 下[static_cast<size_t>(q)];
            if (在环[static_cast<size_t>(t)]) continue;
            const int32_t 以下 = 在环[u] ? 无 : 最早断[u];
            const bool 切 = t < 首 && t < 以下;
            最早断[static_cast<size_t>(t)] = 切 ? t : 以下;
            if (切) 断.push_back(t);
            待.push_back(t);
        }
    }
    for (int32_t t : 断) 上[static_cast<size_t>(t)] = -1;
    for (int32_t 首 : 环首) 上[static_cast<size_t>(首)] = -1;
}

}  // namespace

谱图 排布族谱(const std::vector<族人属性>& 族人) {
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
    断开成环(上);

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
    // Stable, so people born in the same month with the same id keep their list order.
    for (auto& c : 子) std::stable_sort(c.begin(), c.end(), 生序);
    std::stable_sort(根.begin(), 根.end(), 生序);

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
    // Wives beside their husband in list order.
    for (size_t h = 0; h < n; ++h) {
        for (size_t 位 = 0; 位 < 妻[h].size(); ++位) {
            const auto i = static_cast<size_t>(妻[h][位]);
            图.世[i] = 图.世[h];
            图.x[i] = 图.x[h] + (谱图::卡宽 + 谱图::夫妻距) * (static_cast<double>(位) + 1);
        }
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
