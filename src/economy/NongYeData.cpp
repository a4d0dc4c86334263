#include "economy/NongYeData.h"

#include <algorithm>
#include <utility>

#include "core/Game.h"
#include "core/Numbers.h"

void NongYeData::初始化数据() {
    土地列表.clear();
    买地列表.clear();
    卖地列表.clear();
}

// --- plots -----------------------------------------------------------------------------------------

const 土地属性* NongYeData::查找土地(int32_t 序号) const {
    for (const auto& d : 土地列表) {
        if (d.序号 == 序号) return &d;
    }
    return nullptr;
}

土地属性* NongYeData::查找土地(int32_t 序号) {
    return const_cast<土地属性*>(std::as_const(*this).查找土地(序号));
}

void NongYeData::新增土地(int32_t 所在地序号, int32_t 亩数) {
    if (auto* d = 查找土地(所在地序号)) {
        d->土地亩数 = num::饱和加(d->土地亩数, 亩数);
        return;
    }
    土地属性 d;
    d.序号 = 所在地序号;
    d.土地亩数 = 亩数;
    土地列表.push_back(d);
}

bool NongYeData::获取土地所在地状态(int32_t 所在地序号) const { return 查找土地(所在地序号) != nullptr; }

int32_t NongYeData::获取土地亩数(int32_t 序号) const {
    auto* d = 查找土地(序号);
    return d ? d->土地亩数 : 0;
}
void NongYeData::设置土地亩数(int32_t 序号, int32_t 亩数) {
    if (auto* d = 查找土地(序号)) d->土地亩数 = 亩数;
}
int32_t NongYeData::获取土地当前农作物序号(int32_t 序号) const {
    auto* d = 查找土地(序号);
    return d ? d->当前农作物序号 : 0;
}
void NongYeData::设置土地农作物序号(int32_t 序号, int32_t 当前农作物序号) {
    if (auto* d = 查找土地(序号)) d->当前农作物序号 = 当前农作物序号;
}
int32_t NongYeData::获取土地上一次农作物序号(int32_t 序号) const {
    auto* d = 查找土地(序号);
    return d ? d->上一次农作物序号 : 0;
}
void NongYeData::设置土地上一次农作物序号(int32_t 序号, int32_t 农作物序号) {
    if (auto* d = 查找土地(序号)) d->上一次农作物序号 = 农作物序号;
}

void NongYeData::删除土地(int32_t 序号) {
    auto it =
        std::find_if(土地列表.begin(), 土地列表.end(), [序号](const 土地属性& d) { return d.序号 == 序号; });
    if (it != 土地列表.end()) 土地列表.erase(it);
}

int64_t NongYeData::获取土地总亩数() const {
    int64_t 总 = 0;
    for (const auto& d : 土地列表) 总 += d.土地亩数;  // 32-bit areas: the sum fits 64 bits
    return 总;
}

std::string_view NongYeData::返回农作物名称(int32_t 农作物序号) {
    switch (农作物序号) {
        case 0:
            return "未耕种";
        case 1:
            return "水稻";
        case 2:
            return "小麦";
        default:
            return "";
    }
}

// --- offers ----------------------------------------------------------------------------------------

const 买地属性* NongYeData::查找买地(int32_t 序号) const {
    for (const auto& d : 买地列表) {
        if (d.序号 == 序号) return &d;
    }
    return nullptr;
}

void NongYeData::新增买地(int32_t 土地所在地序号, int32_t 土地亩数, int32_t 每亩价格) {
    买地属性 d;
    d.序号 = g.playerData.获取买地序号基数();
    d.土地所在地序号 = 土地所在地序号;
    d.土地亩数 = 土地亩数;
    d.每亩价格 = 每亩价格;
    买地列表.push_back(d);
}

void NongYeData::新增卖地(int32_t 土地所在地序号, int32_t 土地亩数, int32_t 每亩价格) {
    卖地属性 d;
    d.序号 = g.playerData.获取卖地序号基数();
    d.土地所在地序号 = 土地所在地序号;
    d.土地亩数 = 土地亩数;
    d.每亩价格 = 每亩价格;
    卖地列表.push_back(d);
}

int64_t NongYeData::获取买地总价格(int32_t 序号) const {
    auto* d = 查找买地(序号);
    return d ? int64_t{d->土地亩数} * d->每亩价格 : 0;
}
int32_t NongYeData::获取买地亩数(int32_t 序号) const {
    auto* d = 查找买地(序号);
    return d ? d->土地亩数 : 0;
}
int32_t NongYeData::获取买地所在地序号(int32_t 序号) const {
    auto* d = 查找买地(序号);
    return d ? d->土地所在地序号 : 0;
}

void NongYeData::删除买地(int32_t 序号) {
    auto it =
        std::find_if(买地列表.begin(), 买地列表.end(), [序号](const 买地属性& d) { return d.序号 == 序号; });
    if (it != 买地列表.end()) 买地列表.erase(it);
}
