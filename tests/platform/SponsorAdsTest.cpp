// The built-in sponsor card: a reward only for a card watched to the end.

#include <gtest/gtest.h>

#include "platform/SponsorAds.h"

namespace {

struct SponsorAdsTest : ::testing::Test {
    platform::Scheduler clock;
    ui::Tree tree{clock};
    ui::Node& layer = tree.root().panel("系统画布", ui::Role::Canvas);
    platform::SponsorAds ads{clock};
    int watched = 0;

    ui::Node* card() { return layer.find("赞助界面"); }
    void SetUp() override { ads.attach(tree, layer); }
};

TEST_F(SponsorAdsTest, NothingIsReadyBeforeTheCardHasALayer) {
    platform::SponsorAds detached{clock};
    detached.showRewarded([this] { ++watched; });
    detached.showInterstitial();
    EXPECT_FALSE(detached.showing());
    EXPECT_EQ(watched, 0);
}

TEST_F(SponsorAdsTest, ARewardedCardPaysOnlyAfterItsWholeCountdown) {
    ads.showRewarded([this] { ++watched; });
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->role(), ui::Role::Dialog);
    EXPECT_EQ(card()->find("赞助界面_倒计时")->text(), "剩余<color=blue>5</color>秒");
    ads.showRewarded([this] { watched += 100; });  // one card at a time
    clock.advance(4000);
    EXPECT_EQ(card()->find("赞助界面_倒计时")->text(), "剩余<color=blue>1</color>秒");
    card()->find("关闭")->press();  // closed a second early
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(watched, 0);

    ads.showRewarded([this] { ++watched; });
    clock.advance(5000);
    EXPECT_EQ(card()->find("关闭")->text(), "领取奖励");
    EXPECT_EQ(watched, 0);  // granted when the player takes it
    card()->find("关闭")->press();
    EXPECT_EQ(watched, 1);
    EXPECT_FALSE(ads.showing());
    EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST_F(SponsorAdsTest, AnInterstitialClosesAtOnceOrBySelf) {
    ads.showInterstitial();
    ASSERT_TRUE(card());
    card()->find("关闭")->press();
    EXPECT_FALSE(ads.showing());

    ads.showInterstitial();
    clock.advance(5000);
    EXPECT_FALSE(ads.showing());
    EXPECT_EQ(clock.pendingCount(), 0u);
}

}  // namespace

namespace {

TEST_F(SponsorAdsTest, TheBannerStaysAwayOnceClosed) {
    ui::Node* bar = tree.find("赞助横幅");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->role(), ui::Role::Banner);
    EXPECT_FALSE(ads.bannerShowing());  // not asked for yet
    ads.showBanner();
    EXPECT_TRUE(bar->shown());
    ads.hideBanner();
    EXPECT_FALSE(ads.bannerShowing());
    ads.showBanner();
    bar->find("关闭")->press();
    EXPECT_EQ(tree.find("赞助横幅"), nullptr);
    ads.showBanner();
    EXPECT_FALSE(ads.bannerShowing());
}

TEST_F(SponsorAdsTest, ABannerAskedForBeforeItsLayerAppearsWithIt) {
    ui::Tree other{clock};
    ui::Node& canvas = other.root().panel("系统画布", ui::Role::Canvas);
    platform::SponsorAds early{clock};
    early.showBanner();
    early.attach(other, canvas);
    EXPECT_TRUE(early.bannerShowing());

    platform::SponsorAds removed{clock};
    removed.removeBanner();
    removed.attach(tree, layer);
    EXPECT_EQ(tree.root().findAll("赞助横幅").size(), 1u);  // only the fixture's own
    removed.showBanner();
    EXPECT_FALSE(removed.bannerShowing());
}

}  // namespace
