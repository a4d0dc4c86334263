#include "office/GuoJiaData.h"

#include "core/Game.h"
#include "core/Numbers.h"

GuoJiaData::GuoJiaData(Game& game) : g(game) {
    国家数据.emplace_back();  // element 0 exists before the first new game or load
}

void GuoJiaData::初始化数据() {
    国家数据.clear();
    国家属性 c;
    c.待处理事务 = 0;
    c.我的影响力 = 0;
    c.皇帝信任值 = 0;
    c.赋税等级序号 = 3;
    国家数据.push_back(c);
}

void GuoJiaData::设置国家皇帝信任值(int32_t 序号) { c().皇帝信任值 = 序号 > 100 ? 100 : 序号; }

std::string_view GuoJiaData::返回国家赋税等级名称(int32_t 赋税等级) {
    switch (赋税等级) {
        case 1:
            return "免税";
        case 2:
            return "低税";
        case 3:
            return "中税";
        case 4:
            return "高税";
        default:
            return "";
    }
}

int64_t GuoJiaData::获取国家人口() const {
    int64_t 人口 = 0;
    // Populations grow every month without a cap, so the sum stops at the limit rather than wrap.
    for (const auto& d : g.diFangData.地方列表) 人口 = num::饱和加(人口, d.人口);
    return 人口;
}
