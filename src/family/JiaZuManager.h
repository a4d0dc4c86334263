#pragma once
// The family's month: pregnancies run their course, the family and its marriages grow a year older
// each first month, sons are trained and come of age, everyone ages, eats the player's grain and,
// when lifespan or health is used up, dies. Each rule is called from the turn table in its place.

#include <cstdint>

class Game;

class JiaZuManager {
  public:
    explicit JiaZuManager(Game& g) : g(g) {}

    // Early in the turn, in this order.
    void 家族成员孕产逻辑();
    void 家族成员成婚年份增长逻辑();
    void 家族存世年份增长逻辑();
    void 家族可培养状态恢复逻辑();
    void 家族自动培养子嗣逻辑();
    // Also run once when an heir takes over, so no son's training is lost with the generation.
    void 家族成年子嗣能力值转化逻辑();

    // Late in the turn, in this order; the death check comes last, just before the player's own.
    void 家族成员年龄增长逻辑();
    void 家族成员生命值降低逻辑();
    void 家族成员耗粮逻辑();
    void 家族成员逝世检测逻辑();

  private:
    bool 正月() const;
    void 诞生子嗣(int32_t 关系序号);
    Game& g;
};
