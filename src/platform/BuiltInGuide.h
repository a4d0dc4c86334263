#pragma once
// The guide's texts built into the game, for the native builds (tests, tools, benchmarks): they are
// answered at once. The web build leaves them out and fetches the same files from the site instead.

#include <string_view>

#include "platform/Services.h"

namespace platform {

class BuiltInGuide final : public GuideText {
  public:
    void load(GuidePage page, Answer answer) override { answer(text(page)); }
    // The bytes of src/core/guide.txt (or guide-more.txt) as the build found them.
    static std::string_view text(GuidePage page = GuidePage::Basics);
};

}  // namespace platform
