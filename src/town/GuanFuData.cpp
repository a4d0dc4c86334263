#include "town/GuanFuData.h"

GuanFuData::GuanFuData() {
    初始化数据();  // element 0 exists before the first new game or load
}

void GuanFuData::初始化数据() {
    官府数据.clear();
    官府数据.push_back(官府属性{0, 0});
}
