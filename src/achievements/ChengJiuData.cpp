#include "achievements/ChengJiuData.h"

#include <algorithm>
#include <utility>

namespace {
constexpr std::string_view 标记 = "JNCJ";
constexpr uint16_t 版本 = 1;
// Far beyond the table, so a later game's longer list still reads; a claimed count above it is damage.
constexpr uint32_t 最多记录 = 1000;
constexpr int64_t 全部地方 = (int64_t{1} << 19) - 2;
}  // namespace

std::string ChengJiuData::写出() const {
    persistence::附属写出 w(标记, 版本);
    获得记录表::写出(w, 已达成列表);
    w.整数(到访地方);
    w.整数(出货地方);
    return std::move(w).取出();
}

persistence::附属结果 ChengJiuData::读取(std::string_view bytes) {
    using persistence::附属结果;
    清空();
    persistence::附属读入 r(bytes, 标记);
    if (r.较新(版本)) return 附属结果::较新;
    ChengJiuData 新;
    // Each version has its reader; an older file is then raised a step at a time to today's form
    // (version 2 adds its step after the switch: `if (r.version() < 2) 升至第二版(新);`).
    switch (r.version()) {
        case 1:  // the records, then the two sets of places
            新.已达成列表 = 获得记录表::读入(r, 最多记录);
            新.到访地方 = static_cast<uint32_t>(r.整数(0, 全部地方));
            新.出货地方 = static_cast<uint32_t>(r.整数(0, 全部地方));
            break;
        default:
            return 附属结果::损坏;
    }
    if (!r.完整()) return 附属结果::损坏;
    *this = std::move(新);
    return 附属结果::已读;
}

void ChengJiuData::清空() {
    已达成列表.clear();
    到访地方 = 0;
    出货地方 = 0;
}

bool ChengJiuData::合并(const ChengJiuData& 另) {
    bool 变 = false;
    for (const auto& r : 另.已达成列表) {
        const auto 有 = std::find_if(已达成列表.begin(), 已达成列表.end(),
                                     [&r](const 获得记录& x) { return x.编号 == r.编号; });
        if (有 == 已达成列表.end()) {
            已达成列表.push_back(r);
            变 = true;
        } else if (std::pair(r.年, r.月) < std::pair(有->年, 有->月)) {
            *有 = r;
            变 = true;
        }
    }
    const uint32_t 到访 = 到访地方 | 另.到访地方, 出货 = 出货地方 | 另.出货地方;
    变 = 变 || 到访 != 到访地方 || 出货 != 出货地方;
    到访地方 = 到访;
    出货地方 = 出货;
    return 变;
}
