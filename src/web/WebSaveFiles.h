#pragma once
// Exported saves as downloads (or the phone's share sheet), imported ones from the browser's file
// picker (web/savefiles.js). The picked file comes back later through jn_file_picked.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/Services.h"

class WebSaveFiles final : public platform::SaveFiles {
  public:
    WebSaveFiles() = default;
    WebSaveFiles(const WebSaveFiles&) = delete;
    WebSaveFiles& operator=(const WebSaveFiles&) = delete;
    // A pick or a share still open when the game ends must not answer into it.
    ~WebSaveFiles() override;

    void offer(std::string_view fileName, std::string_view bytes, Handed handed) override;
    // The page's answer to offer number `id`: the browser took the file, or the player cancelled.
    void offered(uint32_t id, bool handed);
    void pick(platform::Callback<void(std::string bytes)> picked) override;
    // The page read the file the player picked.
    void picked(std::string bytes);

  private:
    platform::Callback<void(std::string)> pending_;
    uint32_t lastOffer_ = 0;
    std::vector<std::pair<uint32_t, Handed>> offers_;  // still with the share sheet
};
