#pragma once
// The quiet platform a replayed life plays on: its saves stay in memory, its clock never moves (a
// journey's arrival, a video watched, a sign-in are operations in the recording, played as they
// were), its videos and its sign-in never answer, and it makes no sound. Nothing a replay does can
// reach the player's own game, files or screen.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MemoryStorage.h"
#include "platform/Random.h"
#include "platform/Services.h"

namespace huifang {

class 静默应用 final : public platform::AppInfo {
  public:
    explicit 静默应用(std::string 版本) : 版本_(std::move(版本)) {}
    std::string version() const override { return 版本_; }
    std::string productName() const override { return "锦年旧梦录"; }
    void openLink(std::string_view) override {}
    void quit() override {}
    void debugLog(std::string_view) override {}
    void reload() override {}

  private:
    std::string 版本_;
};

class 静默广告 final : public platform::Ads {
  public:
    void showInterstitial() override {}
    void showRewarded(platform::Callback<void()>) override {}
    void showBanner() override {}
    void hideBanner() override {}
    void removeBanner() override {}
};

class 静默登录 final : public platform::Login {
  public:
    void init(std::string_view, std::string_view, ComplianceOptions) override {}
    void setComplianceHandler(ComplianceHandler) override {}
    void currentAccount(AccountAnswer) override {}
    void login(std::vector<std::string>, LoginAnswer) override {}
    void logout() override {}
    void startCompliance(std::string_view) override {}
    std::string platformName() const override { return {}; }
};

class 静默音频 final : public platform::Audio {
  public:
    void setMusicVolume(double) override {}
    void setEffectVolume(double) override {}
};

class 静默文件 final : public platform::SaveFiles {
  public:
    void offer(std::string_view, std::string_view, Handed handed) override {
        if (handed) handed(false);
    }
    void pick(platform::Callback<void(std::string)>) override {}
};

// A replay never opens the guide: it has nothing to show.
class 静默攻略 final : public platform::GuideText {
  public:
    void load(platform::GuidePage, Answer answer) override {
        if (answer) answer(std::nullopt);
    }
};

struct 回放服务 {
    explicit 回放服务(std::string 版本) : app(std::move(版本)) {}
    platform::PortableRandom random;
    platform::Scheduler clock;
    静默应用 app;
    MemoryStorage storage;
    静默广告 ads;
    静默音频 audio;
    静默登录 login;
    // The build's settings with the sign-in off: nothing stands between a replay and its game.
    platform::BuildConfig config;
    静默文件 saveFiles;
    静默攻略 guide;

    platform::Services services() {
        return {random, clock, app, storage, ads, audio, login, config, saveFiles, guide};
    }
};

}  // namespace huifang
