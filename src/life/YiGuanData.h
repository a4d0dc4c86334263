#pragma once
// The player's current diseases. A cold, once caught, stays until the clinic cures it.

#include <cstdint>
#include <string_view>
#include <vector>

#include "persistence/Records.h"

class Game;

class YiGuanData {
  public:
    explicit YiGuanData(Game& g) : g(g) {}

    std::vector<疾病属性> 疾病列表;

    // A new game starts healthy.
    void 初始化数据() { 疾病列表.clear(); }
    void 新增疾病(int32_t 疾病类型, int32_t 疾病下限, int32_t 疾病上限);

    // Takes a disease kind, whatever the name says: the clinic shows each disease by its kind.
    static std::string_view 返回疾病类型名称(int32_t 疾病序号);

    // By disease id, first match; 0 when no disease has that id.
    int32_t 获取疾病类型(int32_t 序号) const;
    int32_t 获取疾病下限(int32_t 序号) const;
    int32_t 获取疾病上限(int32_t 序号) const;

  private:
    const 疾病属性* 查找(int32_t 序号) const;

    Game& g;
};
