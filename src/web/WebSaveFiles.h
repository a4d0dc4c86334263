#pragma once
// Exported saves as downloads (or the phone's share sheet), imported ones from the browser's file
// picker (web/savefiles.js). The picked file comes back later through jn_file_picked.

#include <string>

#include "platform/Services.h"

class WebSaveFiles final : public platform::SaveFiles {
  public:
    WebSaveFiles() = default;
    WebSaveFiles(const WebSaveFiles&) = delete;
    WebSaveFiles& operator=(const WebSaveFiles&) = delete;
    // A pick still open when the game ends must not answer into it.
    ~WebSaveFiles() override;

    void offer(std::string_view fileName, std::string_view bytes) override;
    void pick(platform::Callback<void(std::string bytes)> picked) override;
    // The page read the file the player picked.
    void picked(std::string bytes);

  private:
    platform::Callback<void(std::string)> pending_;
};
