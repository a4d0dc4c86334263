#include "achievements/HuoDeJiLu.h"

#include "core/Game.h"
#include "core/Text.h"

namespace 获得记录表 {

获得记录 此刻(const Game& g, int32_t 编号) {
    const auto& t = g.timeData;
    return {编号, g.playerData.获取玩家姓名(), t.获取年号(), t.获取纪年(), t.获取年(), t.获取月()};
}

std::string 日期文本(const 获得记录& r) {
    return text::连接(r.年号, TimeData::返回大写年份(r.纪年), "年（", r.年, "年）", r.月, "月");
}

const 获得记录* 查找(const std::vector<获得记录>& 列表, int32_t 编号) {
    for (const auto& r : 列表) {
        if (r.编号 == 编号) return &r;
    }
    return nullptr;
}

const 获得记录* 索引::查找(const std::vector<获得记录>& 列表, int32_t 编号) const {
    if (编号 < 0 || static_cast<size_t>(编号) >= 号数) return 获得记录表::查找(列表, 编号);
    uint16_t& 位 = 位置_[static_cast<size_t>(编号)];
    if (位 < 列表.size() && 列表[位].编号 == 编号) return &列表[位];
    const 获得记录* r = 获得记录表::查找(列表, 编号);
    if (r && 列表.size() <= UINT16_MAX) 位 = static_cast<uint16_t>(r - 列表.data());
    return r;
}

void 写出(persistence::附属写出& w, const std::vector<获得记录>& 列表) {
    w.无符号(列表.size());
    for (const auto& r : 列表) {
        w.整数(r.编号);
        w.文本(r.人物, 人物最长);
        w.文本(r.年号, 年号最长);
        w.整数(r.纪年);
        w.整数(r.年);
        w.整数(r.月);
    }
}

std::vector<获得记录> 读入(persistence::附属读入& r, uint32_t 最多) {
    // Six fields of at least a byte each.
    const uint32_t n = r.条数(最多, 6);
    std::vector<获得记录> out;
    out.reserve(n);
    for (uint32_t i = 0; i < n && r.ok(); ++i) {
        获得记录 x;
        x.编号 = r.整数32();
        x.人物 = r.文本(人物最长);
        x.年号 = r.文本(年号最长);
        x.纪年 = r.整数32();
        x.年 = r.整数32();
        // The month as the calendar showed it, whatever a save from elsewhere made that.
        x.月 = r.整数32();
        out.push_back(std::move(x));
    }
    return out;
}

}  // namespace 获得记录表
