#pragma once
// The built-in advertising, for builds without an ad network: a sponsor card drawn in the game's own
// UI. A rewarded card counts down and only a card watched to the end grants its reward; closing it
// early gives nothing. An interstitial card can be closed at once and leaves by itself. A real network
// plugs in behind the same interface instead.

#include <cstdint>
#include <functional>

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
    // ever ready, so nothing is shown and nothing is granted.
    void attach(ui::Tree& tree, ui::Node& layer);

    void showInterstitial() override;
    void showRewarded(std::function<void()> watched) override;

    bool showing() const { return card_ != nullptr; }

  private:
    void open(bool rewarded);
    void tick();
    void close(bool claim);

    Scheduler& scheduler_;
    ui::Tree* tree_ = nullptr;
    ui::Node* layer_ = nullptr;
    ui::Node* template_ = nullptr;
    ui::Node* card_ = nullptr;
    TimerId timer_ = 0;
    int left_ = 0;
    bool rewarded_ = false;
    bool finished_ = false;  // the whole countdown has run
    std::function<void()> watched_;
};

}  // namespace platform
