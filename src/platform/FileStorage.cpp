#include "platform/FileStorage.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "platform/StoragePath.h"

namespace platform {
namespace {

constexpr std::string_view kFolderName = "锦年旧梦录";

std::string_view parentOf(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? std::string_view(".") : path.substr(0, slash == 0 ? 1 : slash);
}

// mkdir -p: every missing component in turn.
bool makeDirectories(const std::string& path) {
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i != path.size() && path[i] != '/') continue;
        const std::string prefix = path.substr(0, i);
        if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Makes a finished rename durable; where the folder cannot be opened or synced this way the rename
// has still happened, so it is not a failure of the save.
void syncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileStorage::FileStorage() : FileStorage(defaultDirectory()) {}

FileStorage::FileStorage(std::string directory) : directory_(std::move(directory)) {
    while (directory_.size() > 1 && directory_.back() == '/') directory_.pop_back();
}

std::string FileStorage::defaultDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        return std::string(xdg) + "/" + std::string(kFolderName);
    }
    std::string home;
    if (const char* env = std::getenv("HOME"); env && env[0] != '\0') {
        home = env;
    } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
        home = pw->pw_dir;
    } else {
        home = ".";
    }
    return home + "/.local/share/" + std::string(kFolderName);
}

std::optional<std::string> FileStorage::resolve(std::string_view path) const {
    if (!staysInFolder(path, false)) return std::nullopt;
    return directory_ + "/" + std::string(path);
}

bool FileStorage::createDirectory(std::string_view path) {
    const auto full = resolve(path);
    return full && makeDirectories(*full);
}

bool FileStorage::exists(std::string_view path) const {
    const auto full = resolve(path);
    struct stat st {};
    return full && ::stat(full->c_str(), &st) == 0;
}

std::optional<std::string> FileStorage::read(std::string_view path) const {
    const auto full = resolve(path);
    if (!full) return std::nullopt;
    const int fd = ::open(full->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string content;
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        content.append(buffer.data(), static_cast<size_t>(n));
    }
    ::close(fd);
    return content;
}

bool FileStorage::remove(std::string_view path) {
    const auto full = resolve(path);
    return full && ::unlink(full->c_str()) == 0;
}

bool FileStorage::writeAtomically(std::string_view path, std::string_view bytes) {
    const auto full = resolve(path);
    if (!full) return false;
    // The temporary file sits next to the target, so the rename stays within one file system.
    std::string temp = *full + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), full->c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectory(std::string(parentOf(*full)));
    return true;
}

bool FileStorage::copyAtomically(std::string_view from, std::string_view to) {
    const auto source = resolve(from);
    const auto target = resolve(to);
    if (!source || !target) return false;
    // A second name for the source's file, renamed over the target: the target is its old file or the
    // whole copy at every instant. Files here are only ever replaced by a rename, never written in
    // place, so the two names never see each other's later writes.
    const std::string temp = *target + ".tmp-link";
    ::unlink(temp.c_str());  // left by a copy cut short
    if (::link(source->c_str(), temp.c_str()) != 0) {
        if (errno == ENOENT) return false;
        // No hard links on this file system (some phones' storage, the browser's): copy the bytes.
        return Storage::copyAtomically(from, to);
    }
    const bool renamed = ::rename(temp.c_str(), target->c_str()) == 0;
    // Also when both names already were the same file: rename() then leaves the temporary name.
    ::unlink(temp.c_str());
    if (!renamed) return false;
    syncDirectory(std::string(parentOf(*target)));
    return true;
}

}  // namespace platform
