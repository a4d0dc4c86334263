#pragma once
// Storage kept in memory: what a test's game saves, it can read back, break or inspect.

#include <map>
#include <string>

#include "platform/Services.h"

class MemoryStorage final : public platform::Storage {
  public:
    std::map<std::string, std::string, std::less<>> files;
    std::map<std::string, bool, std::less<>> directories;
    bool failWrites = false;  // a full disk: every write fails and leaves the old file

    bool createDirectory(std::string_view path) override {
        directories[std::string(path)] = true;
        return true;
    }
    bool exists(std::string_view path) const override { return files.find(path) != files.end(); }
    std::optional<std::string> read(std::string_view path) const override {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    bool remove(std::string_view path) override {
        auto it = files.find(path);
        if (it == files.end()) return false;
        files.erase(it);
        return true;
    }
    bool writeAtomically(std::string_view path, std::string_view bytes) override {
        if (failWrites) return false;
        // Rewritten in place, as a file would be: the every-turn save measures the game, not malloc.
        files[std::string(path)].assign(bytes);
        return true;
    }
};
