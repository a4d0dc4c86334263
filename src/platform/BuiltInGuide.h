#pragma once
// The guide's text built into the game, for the native builds (tests, tools, benchmarks): it is
// answered at once. The web build leaves it out and fetches the same file from the site instead.

#include <string_view>

#include "platform/Services.h"

namespace platform {

class BuiltInGuide final : public GuideText {
  public:
    void load(Answer answer) override { answer(text()); }
    // The bytes of src/core/guide.txt as the build found them.
    static std::string_view text();
};

}  // namespace platform
