#include "chronicle/MaDuanBiao.h"

void 码段表::clear() {
    长_.clear();
    已哈希_.clear();
    合_ = {};
}

const persistence::分段哈希& 码段表::哈希(std::string_view 码) const {
    const auto 新起 = 长_.begin() + static_cast<std::ptrdiff_t>(已哈希_.size());
    size_t 新长 = 0;
    for (auto it = 新起; it != 长_.end(); ++it) 新长 += *it;
    if (新长 > 码.size()) return 合_;  // not the text of these parts: nothing to read them from
    size_t 处 = 码.size() - 新长;
    for (auto it = 新起; it != 长_.end(); ++it) {
        const uint64_t h = persistence::段哈希(码.substr(处, *it));
        合_.接(h);
        已哈希_.push_back(h);
        处 += *it;
    }
    return 合_;
}
