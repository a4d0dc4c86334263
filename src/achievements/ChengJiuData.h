#pragma once
// The achievements of this device's player, across every life and every slot: what was earned, when
// and by whom, and the places a player has reached or sold to on the way to the two achievements that
// count places. Kept in a profile file of its own beside the slots, never in a slot.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "achievements/HuoDeJiLu.h"

class ChengJiuData {
  public:
    static constexpr std::string_view 档案路径 = "Config/profile";

    std::vector<获得记录> 已达成列表;
    // One bit a place (bit n for place n, 1–18).
    uint32_t 到访地方 = 0;
    uint32_t 出货地方 = 0;

    const 获得记录* 查找(int32_t 编号) const { return 索引_.查找(已达成列表, 编号); }
    std::string 写出() const;
    // Anything but 已读 leaves the holder empty; a later game's profile (较新) is to be kept aside.
    persistence::附属结果 读取(std::string_view bytes);
    // False when the bytes are not a whole profile of this version or an earlier one.
    bool 读入(std::string_view bytes) { return 读取(bytes) == persistence::附属结果::已读; }
    void 清空();
    // Another device's profile taken in (an import): every achievement of either, each with the earlier
    // of its two dates (and who earned it then), and every place either has reached or sold to. False
    // when nothing changed.
    bool 合并(const ChengJiuData& 另);

  private:
    获得记录表::索引 索引_;
};
