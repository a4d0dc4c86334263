#pragma once
// Everything a game needs from the platform, as test doubles: a scripted random, a clock advanced by
// hand, storage in memory, and ads, links and quitting that only record what was asked of them.

#include <deque>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "support/MemoryStorage.h"

// Draws follow a script: each queued draw names the range the game must ask for and the value it
// gets. Asking for another range, or drawing past the end of the script when strict, fails the test.
// Without a script (or after it, when not strict) draws come from a fixed-seed engine, so tests that
// do not care about chance still run the same way every time.
class ScriptedRandom final : public platform::Random {
  public:
    struct Draw {
        int64_t a, b, value;
    };
    void expect(int64_t a, int64_t b, int64_t value) { queue_.push_back({a, b, value}); }
    // From now on every draw must have been scripted.
    void strict(bool on = true) { strict_ = on; }
    size_t remaining() const { return queue_.size(); }
    const std::vector<Draw>& log() const { return log_; }
    int64_t range(int64_t a, int64_t b) override;

  private:
    std::deque<Draw> queue_;
    std::vector<Draw> log_;
    bool strict_ = false;
    platform::PortableRandom fallback_{12345};
};

class FakeApp final : public platform::AppInfo {
  public:
    std::vector<std::string> opened;
    int quits = 0;
    std::string version() const override { return "1.2.3"; }
    std::string productName() const override { return "锦年旧梦录"; }
    void openLink(std::string_view url) override { opened.emplace_back(url); }
    void quit() override { ++quits; }
};

class FakeAds final : public platform::Ads {
  public:
    int interstitials = 0;
    int rewardedRequests = 0;
    bool watchToEnd = true;
    void showInterstitial() override { ++interstitials; }
    void showRewarded(std::function<void()> watched) override {
        ++rewardedRequests;
        if (watchToEnd && watched) watched();
    }
};

class FakeAudio final : public platform::Audio {
  public:
    double music = -1;
    double effects = -1;
    void setMusicVolume(double v) override { music = v; }
    void setEffectVolume(double v) override { effects = v; }
};

struct TestServices {
    ScriptedRandom random;
    platform::Scheduler clock;
    FakeApp app;
    MemoryStorage storage;
    FakeAds ads;
    FakeAudio audio;
    platform::BuildConfig config;

    platform::Services services() { return {random, clock, app, storage, ads, audio, config}; }
};
