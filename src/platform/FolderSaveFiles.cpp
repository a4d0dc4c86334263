#include "platform/FolderSaveFiles.h"

namespace platform {

void FolderSaveFiles::offer(std::string_view fileName, std::string_view bytes) {
    if (fileName.find('/') != std::string_view::npos) return;
    folder_.createDirectory(".");
    folder_.writeAtomically(fileName, bytes);
}

void FolderSaveFiles::pick(platform::Callback<void(std::string bytes)> picked) {
    if (auto bytes = folder_.read(kImportName)) picked(std::move(*bytes));
}

}  // namespace platform
