#include "platform/SponsorAds.h"

#include <string>
#include <utility>

namespace platform {

SponsorAds::~SponsorAds() {
    if (timer_) scheduler_.cancel(timer_);
}

void SponsorAds::attach(ui::Tree& tree, ui::Node& layer) {
    tree_ = &tree;
    layer_ = &layer;
    template_ = &layer.templ("赞助界面预制体", ui::Role::Dialog);
    template_->label("赞助界面_标题");
    auto& 内容区 = template_->panel("赞助界面_内容区", ui::Role::Scroll);
    内容区.label("赞助界面_内容");
    内容区.label("赞助界面_倒计时");
    template_->button("关闭", "关闭");

    if (bannerRemoved_) return;
    banner_ = &tree.root().panel("赞助横幅", ui::Role::Banner);
    banner_->label("赞助横幅_内容", "赞助：感谢您支持《锦年旧梦录》，祝您游戏愉快！");
    banner_->button("关闭", "关闭", [this] { removeBanner(); });
    banner_->setVisible(bannerWanted_);
}

void SponsorAds::showBanner() {
    if (bannerRemoved_) return;
    bannerWanted_ = true;
    if (banner_) banner_->show();
}

void SponsorAds::hideBanner() {
    bannerWanted_ = false;
    if (banner_) banner_->hide();
}

void SponsorAds::removeBanner() {
    bannerRemoved_ = true;
    bannerWanted_ = false;
    if (!banner_) return;
    ui::Node* banner = banner_;
    banner_ = nullptr;
    tree_->destroy(*banner);
}

void SponsorAds::showInterstitial() {
    if (!layer_ || card_) return;
    open(false);
}

void SponsorAds::showRewarded(platform::Callback<void()> watched) {
    // One card at a time: a second request while one plays finds no video ready.
    if (!layer_ || card_) return;
    watched_ = std::move(watched);
    open(true);
}

void SponsorAds::open(bool rewarded) {
    rewarded_ = rewarded;
    left_ = kSeconds;
    card_ = &tree_->instantiate(*template_, *layer_);
    card_->setName("赞助界面");
    card_->setAnimated(true);
    card_->find("赞助界面_标题")->setText(rewarded ? "赞助视频" : "赞助内容");
    card_->find("赞助界面_内容")
        ->setText(rewarded
                      ? "感谢您对《锦年旧梦录》的支持！看完这段赞助内容即可领取奖励，中途关闭则没有奖励。"
                      : "感谢您对《锦年旧梦录》的支持！本页可随时关闭。");
    card_->find("关闭")->addAction([this] { close(rewarded_ && finished_); });
    finished_ = false;
    tick();
    timer_ = scheduler_.every(1000, [this] { tick(); });
}

void SponsorAds::tick() {
    ui::Node* 倒计时 = card_->find("赞助界面_倒计时");
    if (left_ > 0) {
        倒计时->setText((rewarded_ ? "剩余<color=blue>" : "<color=blue>") + std::to_string(left_) +
                        (rewarded_ ? "</color>秒" : "</color>秒后自动关闭"));
        --left_;
        return;
    }
    scheduler_.cancel(timer_);
    timer_ = 0;
    finished_ = true;
    if (!rewarded_) return close(false);
    倒计时->setText("观看完成！");
    card_->find("关闭")->setText("领取奖励");
}

void SponsorAds::close(bool claim) {
    if (timer_) scheduler_.cancel(timer_);
    timer_ = 0;
    tree_->destroy(*card_);
    card_ = nullptr;
    auto watched = std::move(watched_);
    watched_ = nullptr;
    if (claim && watched) watched();
}

}  // namespace platform
