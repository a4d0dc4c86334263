#include "town/LiangPuData.h"

LiangPuData::LiangPuData() {
    初始化数据();  // element 0 exists before the first new game or load
}

void LiangPuData::初始化数据() {
    粮铺数据.clear();
    粮铺属性 b;
    b.粮食价格 = 2;
    b.剩余期限 = 0;
    粮铺数据.push_back(b);
}
