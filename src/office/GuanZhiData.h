#pragma once
// The county the player governs while in office: one record, whatever county that is. The holder only
// stores and answers; the office rules keep the values within their bounds.

#include <cstdint>
#include <string_view>
#include <vector>

#include "persistence/Records.h"

class Game;

class GuanZhiData {
  public:
    explicit GuanZhiData(Game& g);

    std::vector<官职属性> 官职数据;

    // New game and every new appointment: a fresh county.
    void 初始化数据();

    // --- getters and setters (element 0, no range checks) -------------------------------------
    bool 获取官职可否巡视状态() const { return c().可否巡视; }
    void 设置官职可否巡视状态(bool 状态) { c().可否巡视 = 状态; }
    int32_t 获取官职贪腐值() const { return c().贪腐值; }
    void 设置官职贪腐值(int32_t value) { c().贪腐值 = value; }
    int32_t 获取官职民心值() const { return c().民心值; }
    void 设置官职民心值(int32_t value) { c().民心值 = value; }
    int32_t 获取官职农业值() const { return c().农业值; }
    void 设置官职农业值(int32_t value) { c().农业值 = value; }
    int32_t 获取官职商业值() const { return c().商业值; }
    void 设置官职商业值(int32_t value) { c().商业值 = value; }
    int32_t 获取官职赋税等级序号() const { return c().赋税等级序号; }
    void 设置官职赋税等级序号(int32_t value) { c().赋税等级序号 = value; }
    int64_t 获取官职府库储银() const { return c().府库储银; }
    void 设置官职府库储银(int64_t value) { c().府库储银 = value; }
    int64_t 获取官职府库储粮() const { return c().府库储粮; }
    void 设置官职府库储粮(int64_t value) { c().府库储粮 = value; }
    int32_t 获取官职人口() const { return c().人口; }
    void 设置官职人口(int32_t value) { c().人口 = value; }
    int32_t 获取官职地方等级() const { return c().地方等级; }
    void 设置官职地方等级(int32_t value) { c().地方等级 = value; }
    int32_t 获取官职待处理事务() const { return c().待处理事务; }
    void 设置官职待处理事务(int32_t value) { c().待处理事务 = value; }
    int32_t 获取官职基建等级() const { return c().基建等级; }
    void 设置官职基建等级(int32_t value) { c().基建等级 = value; }
    int32_t 获取官职学堂等级() const { return c().学堂等级; }
    void 设置官职学堂等级(int32_t value) { c().学堂等级 = value; }
    int32_t 获取官职集市等级() const { return c().集市等级; }
    void 设置官职集市等级(int32_t value) { c().集市等级 = value; }
    int32_t 获取官职官库等级() const { return c().官库等级; }
    void 设置官职官库等级(int32_t value) { c().官库等级 = value; }
    int32_t 获取官职粮仓等级() const { return c().粮仓等级; }
    void 设置官职粮仓等级(int32_t value) { c().粮仓等级 = value; }
    int32_t 获取官职农田亩数() const { return c().农田亩数; }
    void 设置官职农田亩数(int32_t value) { c().农田亩数 = value; }
    int64_t 获取官职待上缴白银() const { return c().待上缴白银; }
    void 设置官职待上缴白银(int64_t value) { c().待上缴白银 = value; }
    int64_t 获取官职待上缴粮食() const { return c().待上缴粮食; }
    void 设置官职待上缴粮食(int64_t value) { c().待上缴粮食 = value; }
    int32_t 获取官职地方政策序号() const { return c().地方政策序号; }
    void 设置官职地方政策序号(int32_t value) { c().地方政策序号 = value; }

    // --- capacities and names --------------------------------------------------------------------
    // Silver the treasury of this level holds, and grain the granary of this level holds.
    static int64_t 获取官职官库白银上限(int32_t 等级);
    static int64_t 获取官职粮仓粮食上限(int32_t 等级);
    static std::string_view 返回官职地方等级名称(int32_t 地方等级);

  private:
    官职属性& c() { return 官职数据[0]; }
    const 官职属性& c() const { return 官职数据[0]; }

    Game& g;
};
