#include "economy/ShangYeData.h"

#include <utility>

#include "core/Game.h"

ShangYeData::ShangYeData(Game& g) : g(g) {
    商业数据.emplace_back();  // element 0 exists before the first new game or load
}

void ShangYeData::初始化数据() {
    商业数据.clear();
    商业地方列表.clear();
    auto& r = g.services.random;
    for (const auto& d : g.diFangData.地方列表) {
        商业地方属性 p;
        p.序号 = d.序号;
        p.地方关系 = 0;
        p.地方单价 = r.range32(140, 161);
        商业地方列表.push_back(p);
    }
    商业数据.emplace_back();  // every field starts at 0, empty or false: no house yet
}

void ShangYeData::开办商业(std::string_view 名称) {
    auto& d = h();
    d.商业利润提取等级 = 3;
    d.商业名称 = 名称;
    d.商业等级 = 1;
    d.货仓等级 = 1;
    d.商业原材料 = 100;
    d.商业状态 = true;
}

const 商业地方属性* ShangYeData::查找地方(int32_t 序号) const {
    for (const auto& p : 商业地方列表) {
        if (p.序号 == 序号) return &p;
    }
    return nullptr;
}

商业地方属性* ShangYeData::查找地方(int32_t 序号) {
    return const_cast<商业地方属性*>(std::as_const(*this).查找地方(序号));
}

int32_t ShangYeData::获取商业地方关系(int32_t 序号) const {
    auto* p = 查找地方(序号);
    return p ? p->地方关系 : 0;
}

void ShangYeData::设置商业地方关系(int32_t 序号, int32_t 数值) {
    if (auto* p = 查找地方(序号)) p->地方关系 = 数值;
}

int32_t ShangYeData::获取商业地方报价(int32_t 序号) const {
    auto* p = 查找地方(序号);
    return p ? p->地方单价 : 0;
}

void ShangYeData::设置商业地方报价(int32_t 序号, int32_t 数值) {
    if (auto* p = 查找地方(序号)) p->地方单价 = 数值;
}

std::string_view ShangYeData::返回商业等级名称(int32_t level) {
    switch (level) {
        case 1:
            return "初级商号";
        case 2:
            return "中级商号";
        case 3:
            return "高级商号";
        default:
            return "";
    }
}

std::string_view ShangYeData::返回商业状态名称(bool 状态) { return 状态 ? "正在运营" : "停止运营"; }

std::string_view ShangYeData::返回商业自动补料状态名称(bool 状态) { return 状态 ? "已开启" : "未开启"; }

int32_t ShangYeData::获取商业雇工上限(int32_t 等级) {
    switch (等级) {
        case 1:
            return 10;
        case 2:
            return 20;
        case 3:
            return 30;
        default:
            return 0;
    }
}
