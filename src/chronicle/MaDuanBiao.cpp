#include "chronicle/MaDuanBiao.h"

void 码段表::clear() {
    长_.clear();
    哈希_.clear();
    已哈希_ = 待去首_ = 待去尾_ = 0;
    合_ = {};
}

const persistence::分段哈希& 码段表::哈希(std::string_view 码) const {
    // What left goes from the hash: the two ends' terms come out exactly, in either order.
    for (; 待去尾_ > 0; --待去尾_) {
        合_.去尾(哈希_.back());
        哈希_.pop_back();
    }
    for (; 待去首_ > 0; --待去首_) {
        合_.去首(哈希_.front());
        哈希_.pop_front();
    }
    const auto 新起 = 长_.begin() + static_cast<std::ptrdiff_t>(已哈希_);
    size_t 新长 = 0;
    for (auto it = 新起; it != 长_.end(); ++it) 新长 += *it;
    if (新长 > 码.size()) return 合_;  // not the text of these parts: nothing to read them from
    size_t 处 = 码.size() - 新长;
    for (auto it = 新起; it != 长_.end(); ++it) {
        const uint64_t h = persistence::段哈希(码.substr(处, *it));
        合_.接(h);
        哈希_.push_back(h);
        处 += *it;
    }
    已哈希_ = 长_.size();
    return 合_;
}
