#pragma once
// Everything a game needs from the platform, as test doubles: a scripted random, a clock advanced by
// hand, storage in memory, and ads, links and quitting that only record what was asked of them.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/BuiltInGuide.h"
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
    std::vector<std::string> debugLines;
    void debugLog(std::string_view line) override { debugLines.emplace_back(line); }
    int reloads = 0;
    void reload() override { ++reloads; }
};

class FakeAds final : public platform::Ads {
  public:
    int interstitials = 0;
    int rewardedRequests = 0;
    bool watchToEnd = true;
    void showInterstitial() override { ++interstitials; }
    void showRewarded(platform::Callback<void()> watched) override {
        ++rewardedRequests;
        if (watchToEnd && watched) watched();
    }
    bool bannerShown = false;
    bool bannerRemoved = false;
    void showBanner() override { bannerShown = !bannerRemoved; }
    void hideBanner() override { bannerShown = false; }
    void removeBanner() override { bannerShown = false, bannerRemoved = true; }
};

// A sign-in platform the test plays: it says who is signed in, answers the sign-in dialog when the
// test does, and reports compliance results when told to.
class FakeLogin final : public platform::Login {
  public:
    std::optional<platform::Account> account;  // signed in on the device
    std::string lookupError;                   // non-empty: asking who is signed in fails
    int inits = 0;
    std::string clientId, clientToken;
    ComplianceOptions options;
    ComplianceHandler handler;
    std::vector<std::vector<std::string>> loginRequests;
    std::vector<std::string> checks;  // union ids the compliance check was started for
    int logouts = 0;

    void init(std::string_view id, std::string_view token, ComplianceOptions o) override {
        ++inits, clientId = id, clientToken = token, options = o;
    }
    void setComplianceHandler(ComplianceHandler h) override { handler = std::move(h); }
    void currentAccount(AccountAnswer answer) override {
        if (!lookupError.empty()) return answer(std::nullopt, lookupError);
        answer(account, {});
    }
    void login(std::vector<std::string> scopes, LoginAnswer answer) override {
        loginRequests.push_back(std::move(scopes));
        pending_ = std::move(answer);
    }
    void logout() override { ++logouts, account.reset(); }
    void startCompliance(std::string_view unionId) override { checks.emplace_back(unionId); }
    std::string platformName() const override { return "测试平台"; }

    bool loginOpen() const { return static_cast<bool>(pending_); }
    // The player signs in through the platform's dialog, or it fails.
    void signIn(platform::Account who) {
        account = std::move(who);
        answer({});
    }
    void failSignIn(std::string_view error) { answer(error); }
    void report(int32_t code, std::string_view message = "") { handler(code, message); }

  private:
    void answer(std::string_view error) {
        auto a = std::move(pending_);
        pending_ = nullptr;
        a(error);
    }
    LoginAnswer pending_;
};

class FakeAudio final : public platform::Audio {
  public:
    double music = -1;
    double effects = -1;
    void setMusicVolume(double v) override { music = v; }
    void setEffectVolume(double v) override { effects = v; }
};

// Exported copies are kept for the test to look at and taken at once, unless a test holds them back
// (a share sheet still open) to hand them over or cancel them; a pick waits until the test chooses a
// file.
class FakeSaveFiles final : public platform::SaveFiles {
  public:
    struct Offered {
        std::string name, bytes;
    };
    std::vector<Offered> offered;
    bool hold = false;
    void offer(std::string_view name, std::string_view bytes, Handed handed) override {
        offered.push_back({std::string(name), std::string(bytes)});
        if (!hold) return handed(true);
        handing_ = std::move(handed);
    }
    void hand(bool taken) {
        auto h = std::move(handing_);
        handing_ = nullptr;
        h(taken);
    }
    void pick(platform::Callback<void(std::string)> picked) override { pending_ = std::move(picked); }
    bool picking() const { return static_cast<bool>(pending_); }
    void choose(std::string bytes) {
        auto p = std::move(pending_);
        pending_ = nullptr;
        p(std::move(bytes));
    }

  private:
    platform::Callback<void(std::string)> pending_;
    Handed handing_;
};

// The guide's text answers at once, as in the native game, unless a test holds the answers back to
// play a page that is still fetching it, then hands over the text, or nothing for a failed fetch.
class FakeGuide final : public platform::GuideText {
  public:
    bool hold = false;
    int asked = 0;
    platform::GuidePage lastAsked = platform::GuidePage::Basics;
    void load(platform::GuidePage page, Answer answer) override {
        ++asked;
        lastAsked = page;
        if (!hold) return answer(platform::BuiltInGuide::text(page));
        pending_ = std::move(answer);
    }
    bool waiting() const { return static_cast<bool>(pending_); }
    void answer(std::optional<std::string_view> text) {
        auto a = std::move(pending_);
        pending_ = nullptr;
        a(text);
    }

  private:
    Answer pending_;
};

struct TestServices {
    ScriptedRandom random;
    // The game's draws from a real engine instead of the script (set before the game is built): its
    // state can be told, so the life's replay records.
    platform::PortableRandom engine{1};
    bool useEngine = false;
    platform::Scheduler clock;
    FakeApp app;
    MemoryStorage storage;
    FakeAds ads;
    FakeAudio audio;
    FakeLogin login;
    platform::BuildConfig config;
    FakeSaveFiles saveFiles;
    FakeGuide guide;

    platform::Services services() {
        platform::Random& r = useEngine ? static_cast<platform::Random&>(engine) : random;
        return {r, clock, app, storage, ads, audio, login, config, saveFiles, guide};
    }
};
