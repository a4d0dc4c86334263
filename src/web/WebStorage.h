#pragma once
// The game's data directory in the browser: a folder of the page's file system, filled from IndexedDB
// before the game starts. Files are written there exactly as on a device (temporary file, flush,
// rename), and each file the game writes or deletes is then copied to IndexedDB on its own, in a
// transaction, so a tab never replaces or deletes a file it did not touch. One tab at a time writes:
// a newer tab of the game takes over and this one stops (web/storage-pre.js).

#include <string>

#include "platform/FileStorage.h"
#include "platform/Services.h"

class WebStorage final : public platform::Storage {
  public:
    // Where the page keeps the folder it loaded from IndexedDB.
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
    // Copied inside the page's file system (it has no hard links): the bytes never pass through the
    // game's memory, and only the copy goes to IndexedDB.
    bool copyAtomically(std::string_view from, std::string_view to) override;

    State state() const override;
    uint32_t failedStreaks() const override;
    bool mayBeCleared() const override;

  private:
    platform::FileStorage files_;
    bool persistent_;
};
