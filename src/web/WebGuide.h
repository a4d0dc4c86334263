#pragma once
// The guide's text, fetched from the site by the page (web/platform.js) when the game asks for it,
// since the module every player downloads first does not carry it. It comes back later through
// jn_guide_arrived.

#include <string_view>

#include "platform/Services.h"

class WebGuide final : public platform::GuideText {
  public:
    WebGuide() = default;
    WebGuide(const WebGuide&) = delete;
    WebGuide& operator=(const WebGuide&) = delete;
    // A fetch still on its way when the game ends must not answer into it.
    ~WebGuide() override;

    void load(Answer answer) override;
    // The page's answer: the file's bytes, already copied into the module, or nothing when the fetch
    // failed. Bytes that are not UTF-8 count as a failed fetch.
    void arrived(std::optional<std::string_view> bytes);

  private:
    Answer pending_;
};
