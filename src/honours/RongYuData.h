#pragma once
// Honours won in the examinations: granted, worn, sold, grown in value and handed down.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/Records.h"

class Game;

class RongYuData {
  public:
    explicit RongYuData(Game& g) : g(g) {}

    std::vector<荣誉属性> 荣誉列表;

    // A new game has no honours.
    void 初始化数据() { 荣誉列表.clear(); }

    // Appends an honour with a new id, granted now and earned by the current player.
    void 新增荣誉(std::string_view 名称, std::string_view 介绍, int32_t 等级, int32_t 传承数, int32_t 价值,
                  bool 永久传承状态);

    std::string_view 获取荣誉名称(int32_t 序号) const;
    std::string_view 获取荣誉介绍(int32_t 序号) const;
    int32_t 获取荣誉价值(int32_t 序号) const;
    int32_t 获取荣誉等级(int32_t 序号) const;
    int32_t 获取荣誉传承代数(int32_t 序号) const;
    int32_t 获取荣誉年份(int32_t 序号) const;
    int32_t 获取荣誉月份(int32_t 序号) const;
    bool 获取荣誉永久传承状态(int32_t 序号) const;
    bool 获取本代获得状态(int32_t 序号) const;
    void 设置荣誉价值(int32_t 序号, int32_t 价值);

    static std::string_view 返回荣誉等级名称(int32_t 荣誉等级);

    const 荣誉属性* 查找(int32_t 序号) const;

  private:
    Game& g;
};
