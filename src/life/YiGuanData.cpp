#include "life/YiGuanData.h"

#include "core/Game.h"

void YiGuanData::新增疾病(int32_t 疾病类型, int32_t 疾病下限, int32_t 疾病上限) {
    疾病属性 d;
    d.序号 = g.playerData.获取疾病序号基数();
    d.疾病类型 = 疾病类型;
    d.疾病下限 = 疾病下限;
    d.疾病上限 = 疾病上限;
    疾病列表.push_back(d);
}

std::string_view YiGuanData::返回疾病类型名称(int32_t 疾病序号) { return 疾病序号 == 1 ? "风寒" : ""; }

const 疾病属性* YiGuanData::查找(int32_t 序号) const {
    for (const auto& d : 疾病列表) {
        if (d.序号 == 序号) return &d;
    }
    return nullptr;
}

int32_t YiGuanData::获取疾病类型(int32_t 序号) const {
    const auto* d = 查找(序号);
    return d ? d->疾病类型 : 0;
}

int32_t YiGuanData::获取疾病下限(int32_t 序号) const {
    const auto* d = 查找(序号);
    return d ? d->疾病下限 : 0;
}

int32_t YiGuanData::获取疾病上限(int32_t 序号) const {
    const auto* d = 查找(序号);
    return d ? d->疾病上限 : 0;
}
