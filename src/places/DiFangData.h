#pragma once
// The eighteen provinces of the map with their population, troops and local values.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/Records.h"

class Game;

class DiFangData {
  public:
    explicit DiFangData(Game& g) : g(g) {}

    std::vector<地方属性> 地方列表;

    // New game: the eighteen places, in id order, with freshly drawn values.
    void 初始化数据();
    void 新增地方(int32_t 序号, std::string_view 名称);

    // Lookups by place id: the first place with that id; empty text or 0 when there is none.
    std::string_view 获取地方名称(int32_t 序号) const;
    int64_t 获取地方人口(int32_t 序号) const;
    int64_t 获取地方兵力(int32_t 序号) const;
    int32_t 获取地方农业值(int32_t 序号) const;
    int32_t 获取地方商业值(int32_t 序号) const;
    int32_t 获取地方军心值(int32_t 序号) const;
    int32_t 获取地方民心值(int32_t 序号) const;
    int32_t 获取地方治安值(int32_t 序号) const;
    int32_t 获取地方关系值(int32_t 序号) const;

    // The place names in id order, for the birthplace choice of the creation screen.
    static const std::vector<std::string_view>& 地方名称表();

    const 地方属性* 查找(int32_t 序号) const;
    地方属性* 查找(int32_t 序号);

  private:
    Game& g;
};
