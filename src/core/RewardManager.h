#pragma once
// Rewarded videos: a screen names the reward it asks for, the video plays, and only a video watched
// to the end grants it.

#include <cstdint>

#include "core/CaoZuoTai.h"

class Game;

class RewardManager {
  public:
    explicit RewardManager(Game& g) : g(g) {}

    int32_t 奖励ID = 0;
    int32_t 推送次数 = 8;

    // New game: the bonus offers start again; the last asked-for reward is kept.
    void 初始化数据() { 推送次数 = 8; }
    // Remembers which reward the asking screen wants and plays a video for it.
    void SetID(int32_t number);
    void 播放广告();
    // Plays a video for the reward the asking screen names; only a video watched to the end submits
    // it (an operation of its owner, e.g. 医馆界面_免费恢复奖励).
    void 播放广告(操作 奖励);
    // Grants the reward of the id current when the video ends, not when it was asked for.
    void SendReward();

  private:
    Game& g;
};
