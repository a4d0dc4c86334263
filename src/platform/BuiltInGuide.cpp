#include "platform/BuiltInGuide.h"

namespace platform {
namespace {
#include "GuideMoreText.inc"
#include "GuideText.inc"
}  // namespace

std::string_view BuiltInGuide::text(GuidePage page) {
    return page == GuidePage::More ? 更多攻略内容 : 攻略内容;
}

}  // namespace platform
