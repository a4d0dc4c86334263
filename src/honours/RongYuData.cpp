#include "honours/RongYuData.h"

#include "core/Game.h"

void RongYuData::新增荣誉(std::string_view 名称, std::string_view 介绍, int32_t 等级, int32_t 传承数,
                          int32_t 价值, bool 永久传承状态) {
    荣誉属性 r;
    r.序号 = g.playerData.获取荣誉序号基数();
    r.名称 = 名称;
    r.介绍 = 介绍;
    r.永久传承状态 = 永久传承状态;
    r.荣誉等级 = 等级;
    r.传承代数 = 传承数;
    r.价值 = 价值;
    r.授予年份 = g.timeData.获取年();
    r.授予月份 = g.timeData.获取月();
    r.本代获得状态 = true;
    荣誉列表.push_back(std::move(r));
}

const 荣誉属性* RongYuData::查找(int32_t 序号) const {
    for (const auto& r : 荣誉列表) {
        if (r.序号 == 序号) return &r;
    }
    return nullptr;
}

std::string_view RongYuData::获取荣誉名称(int32_t 序号) const {
    auto* r = 查找(序号);
    return r ? std::string_view(r->名称) : std::string_view();
}
std::string_view RongYuData::获取荣誉介绍(int32_t 序号) const {
    auto* r = 查找(序号);
    return r ? std::string_view(r->介绍) : std::string_view();
}
int32_t RongYuData::获取荣誉价值(int32_t 序号) const {
    auto* r = 查找(序号);
    return r ? r->价值 : 0;
}
int32_t RongYuData::获取荣誉等级(int32_t 序号) const {
    auto* r = 查找(序号);
    return r ? r->荣誉等级 : 0;
}
int32_t RongYuData::获取荣誉传承代数(int32_t 序号) const {
    auto* r = 查找(序号);
    return r ? r->传承代数 : 0;
}
int32_t RongYuData::获取荣誉年份(int32_t 序号) const {
    auto* r = 查找(序号);
    return r ? r->授予年份 : 0;
}
int32_t RongYuData::获取荣誉月份(int32_t 序号) const {
    auto* r = 查找(序号);
    return r ? r->授予月份 : 0;
}
bool RongYuData::获取荣誉永久传承状态(int32_t 序号) const {
    auto* r = 查找(序号);
    return r && r->永久传承状态;
}
bool RongYuData::获取本代获得状态(int32_t 序号) const {
    auto* r = 查找(序号);
    return r && r->本代获得状态;
}

void RongYuData::设置荣誉价值(int32_t 序号, int32_t 价值) {
    for (auto& r : 荣誉列表) {
        if (r.序号 == 序号) {
            r.价值 = 价值;
            return;
        }
    }
}

std::string_view RongYuData::返回荣誉等级名称(int32_t 荣誉等级) {
    switch (荣誉等级) {
        case 1:
            return "民间";
        case 2:
            return "官府";
        case 3:
            return "皇帝";
        default:
            return {};
    }
}
