#pragma once
// The country as the court sees it: the national tax level, the court's affairs waiting for the
// player, the emperor's trust and the player's influence.

#include <cstdint>
#include <string_view>
#include <vector>

#include "persistence/Records.h"

class Game;

class GuoJiaData {
  public:
    explicit GuoJiaData(Game& g);

    std::vector<国家属性> 国家数据;

    void 初始化数据();

    int32_t 获取国家赋税等级序号() const { return c().赋税等级序号; }
    void 设置国家赋税等级序号(int32_t 序号) { c().赋税等级序号 = 序号; }
    int32_t 获取国家待处理事务() const { return c().待处理事务; }
    void 设置国家待处理事务(int32_t 序号) { c().待处理事务 = 序号; }
    int32_t 获取国家皇帝信任值() const { return c().皇帝信任值; }
    // Trust stops at 100; it has no lower bound.
    void 设置国家皇帝信任值(int32_t 序号);
    int32_t 获取国家我的影响力() const { return c().我的影响力; }

    // Shared by the national and the county tax level.
    static std::string_view 返回国家赋税等级名称(int32_t 赋税等级);
    // Everyone living in the places of the map.
    int64_t 获取国家人口() const;

  private:
    国家属性& c() { return 国家数据[0]; }
    const 国家属性& c() const { return 国家数据[0]; }

    Game& g;
};
