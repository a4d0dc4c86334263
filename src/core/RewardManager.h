#pragma once
// Rewarded videos: a screen names the reward it asks for, as an operation of the reward's owner (e.g.
// 医馆界面_免费恢复奖励); the video plays, and only a video watched to the end submits it.

#include <cstdint>

#include "core/CaoZuoTai.h"

class Game;

class RewardManager {
  public:
    explicit RewardManager(Game& g) : g(g) {}

    int32_t 推送次数 = 8;

    // New game: the bonus offers start again.
    void 初始化数据() { 推送次数 = 8; }
    void 播放广告(操作 奖励);

  private:
    Game& g;
};
