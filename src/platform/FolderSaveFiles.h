#pragma once
// Exported and imported saves on a device without a file picker: an exported copy is written into a
// folder of the player's choice, and an import reads the file the player put there under the name
// `导入.sav`.

#include <string>

#include "platform/FileStorage.h"
#include "platform/Services.h"

namespace platform {

class FolderSaveFiles final : public SaveFiles {
  public:
    explicit FolderSaveFiles(std::string directory) : folder_(std::move(directory)) {}

    static constexpr std::string_view kImportName = "导入.sav";

    // The file name is the game's own (never a path); a name with a '/' is refused by the folder.
    void offer(std::string_view fileName, std::string_view bytes, Handed handed) override;
    // Nothing to pick (no such file) is the same as a player who cancels.
    void pick(platform::Callback<void(std::string bytes)> picked) override;

  private:
    FileStorage folder_;
};

}  // namespace platform
