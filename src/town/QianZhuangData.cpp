#include "town/QianZhuangData.h"

QianZhuangData::QianZhuangData() {
    钱庄数据.emplace_back();  // element 0 exists before the first new game or load
}

void QianZhuangData::初始化数据() {
    钱庄数据.clear();
    钱庄属性 b;
    b.钱庄存款 = 0;
    b.银钱兑换比例 = 1000;
    钱庄数据.push_back(b);
}
