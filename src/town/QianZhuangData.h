#pragma once
// The bank: the player's copper on deposit and the current silver-to-copper rate.

#include <cstdint>
#include <vector>

#include "persistence/Records.h"

class QianZhuangData {
  public:
    QianZhuangData();

    std::vector<钱庄属性> 钱庄数据;

    // New game: nothing on deposit, one tael for a thousand coins.
    void 初始化数据();

    int64_t 获取钱庄存款() const { return b().钱庄存款; }
    void 设置钱庄存款(int64_t 数额) { b().钱庄存款 = 数额; }
    int32_t 获取钱庄银钱兑换比例() const { return b().银钱兑换比例; }
    void 设置钱庄银钱兑换比例(int32_t 数额) { b().银钱兑换比例 = 数额; }

  private:
    钱庄属性& b() { return 钱庄数据[0]; }
    const 钱庄属性& b() const { return 钱庄数据[0]; }
};
