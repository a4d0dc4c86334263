#pragma once
// Build settings that are not game data: links, advertising and login ids, the login switch, gift codes. They
// live in this one file, are never shown to the player and never written to a save.

#include <array>
#include <string_view>

namespace platform {

struct BuildConfig {
    // Invitation links of the four official player groups, one per entry of the join-group choice.
    std::array<std::string_view, 4> groupLinks{
        "https://jinnianjiumeng.example/group/1",
        "https://jinnianjiumeng.example/group/2",
        "https://jinnianjiumeng.example/group/3",
        "https://jinnianjiumeng.example/group/4",
    };
    // Advertising platform application and placements.
    std::string_view adAppId = "jn-ads-app";
    std::string_view adAppKey = "jn-ads-key";
    std::string_view adRewardedPlacement = "jn-rewarded-all";
    std::string_view adInterstitialPlacement = "jn-interstitial";
    std::string_view adBannerPlacement = "jn-banner";
    // Fallback video service.
    std::string_view fallbackVideoGameId = "jn-fallback-game";
    std::string_view fallbackVideoSurfacingId = "jn-fallback-rewarded";
    bool fallbackVideoTestMode = true;
    // Platform account login.
    std::string_view loginClientId = "jn-login-client";
    std::string_view loginClientToken = "jn-login-token";
    bool loginEnabled = false;
    // The three gift codes handed out to players, each good for one reward per game.
    std::array<std::string_view, 3> giftCodes{"zuvemo", "brightox", "halvek"};
};

// The settings this build ships with.
inline const BuildConfig& buildConfig() {
    static const BuildConfig config{};
    return config;
}

}  // namespace platform
