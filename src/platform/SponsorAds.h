#pragma once
// The built-in advertising, for builds without an ad network: a sponsor card drawn in the game's own
// UI. A rewarded card counts down and only a card watched to the end grants its reward; closing it
// early gives nothing. An interstitial card can be closed at once and leaves by itself. The banner is a
// slim sponsor bar along the bottom of the page that the player may close for the rest of the run. A
// real network plugs in behind the same interface instead.

#include <cstdint>

#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "ui/Node.h"
#include "ui/Tree.h"

namespace platform {

class SponsorAds final : public Ads {
  public:
    static constexpr int kSeconds = 5;

    explicit SponsorAds(Scheduler& scheduler) : scheduler_(scheduler) {}
    ~SponsorAds() override;
    SponsorAds(const SponsorAds&) = delete;
    SponsorAds& operator=(const SponsorAds&) = delete;

    // The layer the card appears on (the system canvas, above every screen). Until then no card is
    // ever ready, so nothing is shown and nothing is granted. The banner is added beside the screens
    // of the tree, and appears then if it was asked for before.
    void attach(ui::Tree& tree, ui::Node& layer);

    void showInterstitial() override;
    void showRewarded(platform::Callback<void()> watched) override;
    void showBanner() override;
    void hideBanner() override;
    void removeBanner() override;

    bool showing() const { return card_ != nullptr; }
    bool bannerShowing() const { return banner_ && banner_->visible(); }

  private:
    void open(bool rewarded);
    void tick();
    void close(bool claim);

    Scheduler& scheduler_;
    ui::Tree* tree_ = nullptr;
    ui::Node* layer_ = nullptr;
    ui::Node* template_ = nullptr;
    ui::Node* card_ = nullptr;
    ui::Node* banner_ = nullptr;
    bool bannerWanted_ = false;
    bool bannerRemoved_ = false;
    TimerId timer_ = 0;
    int left_ = 0;
    bool rewarded_ = false;
    bool finished_ = false;  // the whole countdown has run
    platform::Callback<void()> watched_;
};

}  // namespace platform
