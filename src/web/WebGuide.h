#pragma once
// The guide's texts, fetched from the site by the page (web/platform.js) when the game asks for a
// page, since the module every player downloads first does not carry them. Each comes back later
// through jn_guide_arrived.

#include <array>
#include <string_view>

#include "platform/Services.h"

class WebGuide final : public platform::GuideText {
  public:
    WebGuide() = default;
    WebGuide(const WebGuide&) = delete;
    WebGuide& operator=(const WebGuide&) = delete;
    // A fetch still on its way when the game ends must not answer into it.
    ~WebGuide() override;

    void load(platform::GuidePage page, Answer answer) override;
    // The page's answer for one page: the file's bytes, already copied into the module, or nothing
    // when the fetch failed. Bytes that are not UTF-8 count as a failed fetch.
    void arrived(int page, std::optional<std::string_view> bytes);

  private:
    std::array<Answer, platform::kGuidePages> pending_;
};
