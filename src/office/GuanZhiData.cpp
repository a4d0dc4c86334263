#include "office/GuanZhiData.h"

#include "core/Game.h"

namespace {
// Each treasury or granary level holds this much more.
constexpr int64_t 每级储量 = 300000;
}  // namespace

GuanZhiData::GuanZhiData(Game& game) : g(game) {
    官职数据.emplace_back();  // element 0 exists before the first new game or load
}

void GuanZhiData::初始化数据() {
    官职数据.clear();
    auto& r = g.services.random;
    官职属性 c;
    // The draws happen in this order: population, agriculture, commerce, support, farmland.
    c.人口 = r.range32(2500, 3001);
    c.农业值 = r.range32(80, 101);
    c.商业值 = r.range32(80, 101);
    c.民心值 = r.range32(80, 101);
    c.农田亩数 = r.range32(3000, 3800);
    c.贪腐值 = 0;
    c.府库储银 = 200000;
    c.府库储粮 = 100000;
    c.赋税等级序号 = 3;
    c.地方等级 = 1;
    c.待处理事务 = 0;
    c.基建等级 = 1;
    c.学堂等级 = 1;
    c.集市等级 = 1;
    c.官库等级 = 1;
    c.粮仓等级 = 1;
    c.地方政策序号 = 1;
    c.待上缴白银 = 0;
    c.待上缴粮食 = 0;
    c.可否巡视 = true;
    官职数据.push_back(c);
}

// Worked out in 64 bits: the levels have no cap, and a level past 7158 would not fit 32 bits.
int64_t GuanZhiData::获取官职官库白银上限(int32_t 等级) { return 等级 * 每级储量; }
int64_t GuanZhiData::获取官职粮仓粮食上限(int32_t 等级) { return 等级 * 每级储量; }

std::string_view GuanZhiData::返回官职地方等级名称(int32_t 地方等级) {
    switch (地方等级) {
        case 1:
            return "小规模";
        case 2:
            return "一般规模";
        case 3:
            return "大规模";
        default:
            return "";
    }
}
