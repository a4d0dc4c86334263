#include "core/RewardManager.h"

#include "core/Game.h"

void RewardManager::播放广告(操作 奖励) {
    g.services.ads.showRewarded([this, 奖励 = std::move(奖励)] { g.caoZuoTai.提交(奖励); });
}
