#pragma once
// Rewarded videos: a screen names the reward it asks for, the video plays, and only a video watched
// to the end grants it.

#include <cstdint>

class Game;

class RewardManager {
  public:
    explicit RewardManager(Game& g) : g(g) {}

    int32_t 奖励ID = 0;
    int32_t 推送次数 = 8;

    // New game: the bonus offers start again; the last asked-for reward is kept.
    void 初始化数据() { 推送次数 = 8; }
    // Remembers which reward the asking screen wants. The video player and the rewards themselves
    // arrive with the advertising work; until then the request is only recorded.
    void SetID(int32_t id) { 奖励ID = id; }

  private:
    [[maybe_unused]] Game& g;
};
