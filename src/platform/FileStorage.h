#pragma once
// The data directory as a folder on the device. Saves are replaced atomically: the new content goes
// to a temporary file in the same folder, is flushed to the disk and then renamed over the old file,
// so a save interrupted at any point leaves either the old file or the new one, never a mix.

#include <string>
#include <string_view>

#include "platform/Services.h"

namespace platform {

class FileStorage final : public Storage {
  public:
    // The default folder: $XDG_DATA_HOME/锦年旧梦录, else ~/.local/share/锦年旧梦录.
    FileStorage();
    explicit FileStorage(std::string directory);

    static std::string defaultDirectory();
    const std::string& directory() const { return directory_; }

    // Paths are relative to the folder. An absolute path, or one with a ".." component, is refused:
    // the game only builds its own paths, but the folder is the only place it may touch.
    bool createDirectory(std::string_view path) override;
    bool exists(std::string_view path) const override;
    std::optional<std::string> read(std::string_view path) const override;
    bool remove(std::string_view path) override;
    bool writeAtomically(std::string_view path, std::string_view bytes) override;
    // A hard link moved over the target where the folder's file system has them, else a copy.
    bool copyAtomically(std::string_view from, std::string_view to) override;

    // The full path of a file in the folder; nothing for one outside it (see above).
    std::optional<std::string> resolve(std::string_view path) const;

  private:
    std::string directory_;
};

}  // namespace platform
