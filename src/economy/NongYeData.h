#pragma once
// The player's farmland, one plot per place, and the land offered for sale to the player.

#include <cstdint>
#include <string_view>
#include <vector>

#include "persistence/Records.h"

class Game;

class NongYeData {
  public:
    explicit NongYeData(Game& g) : g(g) {}

    // In the order the first land of each place was bought.
    std::vector<土地属性> 土地列表;
    // In the order the offers appeared.
    std::vector<买地属性> 买地列表;
    // Kept and saved with the game; nothing adds to it.
    std::vector<卖地属性> 卖地列表;

    // New game: no land and no offers.
    void 初始化数据();

    // --- plots: found by place id; getters give 0 and setters do nothing when there is none ----
    // Land bought in a place joins that place's plot, which keeps whatever grows on it.
    void 新增土地(int32_t 所在地序号, int32_t 亩数);
    bool 获取土地所在地状态(int32_t 所在地序号) const;
    int32_t 获取土地亩数(int32_t 序号) const;
    void 设置土地亩数(int32_t 序号, int32_t 亩数);
    int32_t 获取土地当前农作物序号(int32_t 序号) const;
    void 设置土地农作物序号(int32_t 序号, int32_t 当前农作物序号);
    int32_t 获取土地上一次农作物序号(int32_t 序号) const;
    void 设置土地上一次农作物序号(int32_t 序号, int32_t 农作物序号);
    void 删除土地(int32_t 序号);
    // All the land the player owns, in mu; 0 without any.
    int64_t 获取土地总亩数() const;
    static std::string_view 返回农作物名称(int32_t 农作物序号);

    // --- offers: found by offer id; 0 when there is none ---------------------------------------
    void 新增买地(int32_t 土地所在地序号, int32_t 土地亩数, int32_t 每亩价格);
    void 新增卖地(int32_t 土地所在地序号, int32_t 土地亩数, int32_t 每亩价格);
    // In silver taels: area times the price per mu.
    int64_t 获取买地总价格(int32_t 序号) const;
    int32_t 获取买地亩数(int32_t 序号) const;
    int32_t 获取买地所在地序号(int32_t 序号) const;
    void 删除买地(int32_t 序号);

    const 土地属性* 查找土地(int32_t 序号) const;
    土地属性* 查找土地(int32_t 序号);
    const 买地属性* 查找买地(int32_t 序号) const;

  private:
    Game& g;
};
