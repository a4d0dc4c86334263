#pragma once
// The player's houses, in the order they were acquired, and the fixed table of the three house
// grades: price, room, sale price and rent. One house is the family's main residence; its grade
// decides how many people the household can hold.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/Records.h"

class Game;

class FangChanData {
  public:
    explicit FangChanData(Game& g) : g(g) {}

    std::vector<房产属性> 房产列表;

    // New game: one plain house where the player was born. Runs after the player record and the id
    // counters have been reset, so it is house 1, the family's first main residence.
    void 初始化数据();

    // Appends a house with the next house id.
    void 新增房产(int32_t 所在地序号, int32_t 等级, int32_t 状态序号, int32_t 租期);
    // Removes the first house with this id; nothing when there is none.
    void 删除房产(int32_t 序号);
    int32_t 获取房产总数量() const { return static_cast<int32_t>(房产列表.size()); }

    // --- houses by id: the first house with that id; 0 when there is none --------------------
    const 房产属性* 查找(int32_t 序号) const;
    房产属性* 查找(int32_t 序号);
    int32_t 获取房产等级(int32_t 序号) const;
    int32_t 获取房产状态序号(int32_t 序号) const;
    int32_t 获取房产所在地序号(int32_t 序号) const;
    int32_t 获取房产租期(int32_t 序号) const;
    void 设置房产租期(int32_t 序号, int32_t 月份);

    // --- the grade table: any other grade has no name and 0 for every figure ------------------
    static std::string_view 返回房产等级名称(int32_t 等级);
    static int64_t 获取房产购买价格(int32_t 等级);  // silver taels
    static int32_t 获取房产容纳上限(int32_t 等级);  // persons
    static int64_t 获取房产出售价格(int32_t 等级);  // silver taels
    static int64_t 获取房产出租价格(int32_t 等级);  // copper coins for a year
    // The tenth of the rent that goes in tax, in single precision and truncated.
    static int64_t 获取房产出租租税(int32_t 等级);

    // --- names ------------------------------------------------------------------------------------
    static std::string_view 返回房产状态名称(int32_t 数值);  // by the months of lease left
    static std::string 返回房产租期名称(int32_t 数值);
    std::string_view 返回房产主要房产状态名称(int32_t 序号) const;

  private:
    Game& g;
};
