#pragma once
// The grain shop: the price of a catty of grain, and how many months a price rise still lasts.

#include <cstdint>
#include <vector>

#include "persistence/Records.h"

class LiangPuData {
  public:
    LiangPuData();

    std::vector<粮铺属性> 粮铺数据;

    // New game: two coins a catty, no rise under way.
    void 初始化数据();

    int32_t 获取粮食价格() const { return b().粮食价格; }
    void 设置粮食价格(int32_t value) { b().粮食价格 = value; }
    int32_t 获取涨价剩余期限() const { return b().剩余期限; }
    void 设置涨价剩余期限(int32_t value) { b().剩余期限 = value; }

  private:
    粮铺属性& b() { return 粮铺数据[0]; }
    const 粮铺属性& b() const { return 粮铺数据[0]; }
};
