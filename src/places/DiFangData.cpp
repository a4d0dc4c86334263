#include "places/DiFangData.h"

#include <utility>

#include "core/Game.h"

const std::vector<std::string_view>& DiFangData::地方名称表() {
    static const std::vector<std::string_view> 表 = {"直隶", "山东", "山西", "河南", "陕西", "四川",
                                                     "湖北", "湖南", "江西", "江苏", "安徽", "浙江",
                                                     "广东", "广西", "云南", "贵州", "福建", "甘肃"};
    return 表;
}

void DiFangData::初始化数据() {
    地方列表.clear();
    int32_t id = 1;
    for (auto 名称 : 地方名称表()) 新增地方(id++, 名称);
}

void DiFangData::新增地方(int32_t 序号, std::string_view 名称) {
    auto& r = g.services.random;
    地方属性 d;
    d.序号 = 序号;
    d.名称 = 名称;
    d.人口 = r.range(4500000, 5000000);
    d.兵力 = r.range(40000, 50000);
    d.军心值 = r.range32(90, 101);
    d.农业值 = r.range32(120, 145);
    d.商业值 = r.range32(120, 145);
    d.民心值 = r.range32(90, 101);
    d.治安值 = r.range32(90, 101);
    d.关系值 = 0;
    地方列表.push_back(std::move(d));
}

const 地方属性* DiFangData::查找(int32_t 序号) const {
    for (const auto& d : 地方列表) {
        if (d.序号 == 序号) return &d;
    }
    return nullptr;
}

地方属性* DiFangData::查找(int32_t 序号) { return const_cast<地方属性*>(std::as_const(*this).查找(序号)); }

std::string_view DiFangData::获取地方名称(int32_t 序号) const {
    auto* d = 查找(序号);
    return d ? std::string_view(d->名称) : std::string_view();
}
int64_t DiFangData::获取地方人口(int32_t 序号) const {
    auto* d = 查找(序号);
    return d ? d->人口 : 0;
}
int64_t DiFangData::获取地方兵力(int32_t 序号) const {
    auto* d = 查找(序号);
    return d ? d->兵力 : 0;
}
int32_t DiFangData::获取地方农业值(int32_t 序号) const {
    auto* d = 查找(序号);
    return d ? d->农业值 : 0;
}
int32_t DiFangData::获取地方商业值(int32_t 序号) const {
    auto* d = 查找(序号);
    return d ? d->商业值 : 0;
}
int32_t DiFangData::获取地方军心值(int32_t 序号) const {
    auto* d = 查找(序号);
    return d ? d->军心值 : 0;
}
int32_t DiFangData::获取地方民心值(int32_t 序号) const {
    auto* d = 查找(序号);
    return d ? d->民心值 : 0;
}
int32_t DiFangData::获取地方治安值(int32_t 序号) const {
    auto* d = 查找(序号);
    return d ? d->治安值 : 0;
}
int32_t DiFangData::获取地方关系值(int32_t 序号) const {
    auto* d = 查找(序号);
    return d ? d->关系值 : 0;
}
