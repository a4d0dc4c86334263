#pragma once
// The trading house: the one house the player may found, with its workers, raw material, warehouse
// and counting house, and the house's standing and price quote in every place.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/Records.h"

class Game;

class ShangYeData {
  public:
    explicit ShangYeData(Game& g);

    // Element 0 is the house; level 0 means none has been founded yet.
    std::vector<商业数据属性> 商业数据;
    // One record per place, in the order of the place list.
    std::vector<商业地方属性> 商业地方列表;

    // New game: no house, and every place quotes a fresh price. Runs after the places are made.
    void 初始化数据();

    // --- the house (element 0), stored without checks ------------------------------------------
    int32_t 获取商业等级() const { return h().商业等级; }
    const std::string& 获取商业名称() const { return h().商业名称; }
    int32_t 获取商业原料() const { return h().商业原材料; }
    int32_t 获取商业雇工() const { return h().商业雇工; }
    int32_t 获取商业成品() const { return h().商业成品; }
    int32_t 获取商业货仓等级() const { return h().货仓等级; }
    // Twenty pieces per warehouse level.
    int64_t 获取商业货仓容量() const { return static_cast<int64_t>(h().货仓等级) * 20; }
    int64_t 获取商业账房余额() const { return h().商业余额; }
    int32_t 获取商业提取比例等级() const { return h().商业利润提取等级; }
    bool 获取商业状态() const { return h().商业状态; }

    void 设置商业等级(int32_t v) { h().商业等级 = v; }
    void 设置商业名称(std::string_view v) { h().商业名称 = v; }
    void 设置商业原料(int32_t v) { h().商业原材料 = v; }
    void 设置商业雇工(int32_t v) { h().商业雇工 = v; }
    void 设置商业成品(int32_t v) { h().商业成品 = v; }
    void 设置商业货仓等级(int32_t v) { h().货仓等级 = v; }
    void 设置商业账房余额(int64_t v) { h().商业余额 = v; }
    void 设置商业收入提取比例(int32_t v) { h().商业利润提取等级 = v; }
    void 设置商业状态(bool v) { h().商业状态 = v; }

    // Founding: a level-1 house with a full stock of raw material, operating at once.
    void 开办商业(std::string_view 名称);

    // --- per place: the first record with that place id; 0 or no change when there is none --------
    int32_t 获取商业地方关系(int32_t 序号) const;
    void 设置商业地方关系(int32_t 序号, int32_t 数值);
    int32_t 获取商业地方报价(int32_t 序号) const;
    void 设置商业地方报价(int32_t 序号, int32_t 数值);
    const 商业地方属性* 查找地方(int32_t 序号) const;
    商业地方属性* 查找地方(int32_t 序号);

    // --- names and caps ---------------------------------------------------------------------------
    static std::string_view 返回商业等级名称(int32_t level);
    static std::string_view 返回商业状态名称(bool 状态);
    static std::string_view 返回商业自动补料状态名称(bool 状态);
    static int32_t 获取商业雇工上限(int32_t 等级);

  private:
    商业数据属性& h() { return 商业数据[0]; }
    const 商业数据属性& h() const { return 商业数据[0]; }
    Game& g;
};
