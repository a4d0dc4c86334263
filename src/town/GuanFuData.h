#pragma once
// The tax office: a commoner's yearly tax that is still unpaid, and the months left to pay it.

#include <cstdint>
#include <vector>

#include "persistence/Records.h"

class GuanFuData {
  public:
    GuanFuData();

    std::vector<官府属性> 官府数据;

    // New game: nothing owed.
    void 初始化数据();

    int64_t 获取未缴纳赋税() const { return b().未缴纳赋税; }
    void 设置未缴纳赋税(int64_t 数额) { b().未缴纳赋税 = 数额; }
    int32_t 获取剩余期限() const { return b().剩余期限; }
    void 设置剩余期限(int32_t 数额) { b().剩余期限 = 数额; }

  private:
    官府属性& b() { return 官府数据[0]; }
    const 官府属性& b() const { return 官府数据[0]; }
};
