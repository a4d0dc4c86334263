#pragma once
// Application services of the page: the version and title this build was made with, links opened in
// a new tab, and quitting, which hands the page over to its "game ended" view.

#include "platform/Services.h"

class WebAppInfo final : public platform::AppInfo {
  public:
    std::string version() const override;
    std::string productName() const override;
    void openLink(std::string_view url) override;
    void quit() override;
    void debugLog(std::string_view line) override;
    void reload() override;
};
