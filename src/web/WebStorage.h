#pragma once
// The game's data directory in the browser: a folder of the page's file system that is mounted on
// IndexedDB and loaded before the game starts. Files are written there exactly as on a device
// (temporary file, flush, rename), and after every change the page is asked to copy the folder back
// into IndexedDB, so a reload or a closed tab keeps every save.

#include <string>

#include "platform/FileStorage.h"
#include "platform/Services.h"

class WebStorage final : public platform::Storage {
  public:
    // Where the page mounts the IndexedDB folder before the game is created.
    static constexpr const char* kMountPoint = "/jn-data";

    WebStorage();

    // False when the browser offers no lasting storage (no IndexedDB, or it refused): the game still
    // plays, and says once that its saves will not outlast the page.
    bool persistent() const { return persistent_; }

    bool createDirectory(std::string_view path) override;
    bool exists(std::string_view path) const override { return files_.exists(path); }
    std::optional<std::string> read(std::string_view path) const override { return files_.read(path); }
    bool remove(std::string_view path) override;
    bool writeAtomically(std::string_view path, std::string_view bytes) override;

  private:
    platform::FileStorage files_;
    bool persistent_;
};
