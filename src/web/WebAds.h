#pragma once
// Advertising on the web until the in-game sponsor overlay arrives: an interstitial shows nothing,
// and a rewarded video is never reported as watched, so no reward is granted for nothing.

#include "platform/Services.h"

class WebAds final : public platform::Ads {
  public:
    void showInterstitial() override {}
    void showRewarded(std::function<void()> watched) override { (void)watched; }
};
