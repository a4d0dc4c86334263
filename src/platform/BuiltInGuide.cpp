#include "platform/BuiltInGuide.h"

namespace platform {
namespace {
#include "GuideText.inc"
}  // namespace

std::string_view BuiltInGuide::text() { return 攻略内容; }

}  // namespace platform
