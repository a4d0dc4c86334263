#include "platform/FolderSaveFiles.h"

namespace platform {

void FolderSaveFiles::offer(std::string_view fileName, std::string_view bytes, Handed handed) {
    bool ok = fileName.find('/') == std::string_view::npos;
    if (ok) {
        folder_.createDirectory(".");
        ok = folder_.writeAtomically(fileName, bytes);
    }
    if (handed) handed(ok);
}

void FolderSaveFiles::pick(platform::Callback<void(std::string bytes)> picked) {
    if (auto bytes = folder_.read(kImportName)) picked(std::move(*bytes));
}

}  // namespace platform
