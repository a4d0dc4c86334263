#include "economy/FangChanData.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/Game.h"
#include "core/Text.h"

namespace {

struct 房产等级 {
    std::string_view 名称;
    int64_t 购买价格;
    int32_t 容纳上限;
    int64_t 出售价格;
    int64_t 出租价格;
};

// Grade 0 stands for every grade that does not exist.
constexpr std::array<房产等级, 4> 等级表 = {{
    {"", 0, 0, 0, 0},
    {"简陋房屋", 20, 6, 5, 330},
    {"普通房屋", 50, 20, 12, 830},
    {"豪华房屋", 100, 50, 25, 1660},
}};

const 房产等级& 查等级(int32_t 等级) {
    return 等级 >= 1 && 等级 < static_cast<int32_t>(等级表.size()) ? 等级表[等级] : 等级表[0];
}

}  // namespace

void FangChanData::初始化数据() {
    房产列表.clear();
    新增房产(g.playerData.获取玩家位置序号(), 1, 1, 0);
}

void FangChanData::新增房产(int32_t 所在地序号, int32_t 等级, int32_t 状态序号, int32_t 租期) {
    房产属性 h;
    h.序号 = g.playerData.获取房产序号基数();
    h.所在地序号 = 所在地序号;
    h.等级 = 等级;
    h.状态序号 = 状态序号;
    h.租期 = 租期;
    房产列表.push_back(h);
}

void FangChanData::删除房产(int32_t 序号) {
    auto it =
        std::find_if(房产列表.begin(), 房产列表.end(), [序号](const 房产属性& h) { return h.序号 == 序号; });
    if (it != 房产列表.end()) 房产列表.erase(it);
}

const 房产属性* FangChanData::查找(int32_t 序号) const {
    for (const auto& h : 房产列表) {
        if (h.序号 == 序号) return &h;
    }
    return nullptr;
}

房产属性* FangChanData::查找(int32_t 序号) { return const_cast<房产属性*>(std::as_const(*this).查找(序号)); }

int32_t FangChanData::获取房产等级(int32_t 序号) const {
    auto* h = 查找(序号);
    return h ? h->等级 : 0;
}
int32_t FangChanData::获取房产状态序号(int32_t 序号) const {
    auto* h = 查找(序号);
    return h ? h->状态序号 : 0;
}
int32_t FangChanData::获取房产所在地序号(int32_t 序号) const {
    auto* h = 查找(序号);
    return h ? h->所在地序号 : 0;
}
int32_t FangChanData::获取房产租期(int32_t 序号) const {
    auto* h = 查找(序号);
    return h ? h->租期 : 0;
}
void FangChanData::设置房产租期(int32_t 序号, int32_t 月份) {
    if (auto* h = 查找(序号)) h->租期 = 月份;
}

std::string_view FangChanData::返回房产等级名称(int32_t 等级) { return 查等级(等级).名称; }
int64_t FangChanData::获取房产购买价格(int32_t 等级) { return 查等级(等级).购买价格; }
int32_t FangChanData::获取房产容纳上限(int32_t 等级) { return 查等级(等级).容纳上限; }
int64_t FangChanData::获取房产出售价格(int32_t 等级) { return 查等级(等级).出售价格; }
int64_t FangChanData::获取房产出租价格(int32_t 等级) { return 查等级(等级).出租价格; }

int64_t FangChanData::获取房产出租租税(int32_t 等级) {
    return static_cast<int64_t>(static_cast<float>(获取房产出租价格(等级)) * 0.1f);
}

std::string_view FangChanData::返回房产状态名称(int32_t 数值) { return 数值 > 0 ? "已出租" : "未出租"; }

std::string FangChanData::返回房产租期名称(int32_t 数值) {
    if (数值 == 0) return "-";
    return text::连接(text::蓝开, 数值, "</color>个月");
}

std::string_view FangChanData::返回房产主要房产状态名称(int32_t 序号) const {
    return 序号 == g.jiaZuData.获取家族主要房产序号() ? "是" : "否";
}
