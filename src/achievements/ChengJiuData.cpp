#include "achievements/ChengJiuData.h"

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

bool ChengJiuData::读入(std::string_view bytes) {
    persistence::附属读入 r(bytes, 标记);
    if (r.ok() && r.version() != 版本) r.失败();
    auto 列表 = 获得记录表::读入(r, 最多记录);
    const auto 到访 = static_cast<uint32_t>(r.整数(0, 全部地方));
    const auto 出货 = static_cast<uint32_t>(r.整数(0, 全部地方));
    if (!r.完整()) {
        清空();
        return false;
    }
    已达成列表 = std::move(列表);
    到访地方 = 到访;
    出货地方 = 出货;
    return true;
}

void ChengJiuData::清空() {
    已达成列表.clear();
    到访地方 = 0;
    出货地方 = 0;
}
