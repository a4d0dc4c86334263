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
    // What a browser's database would report after the writes (the game shows it and warns once per
    // failing streak).
    State shownState = State::Saved;
    uint32_t streaks = 0;
    bool clearable = false;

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
    State state() const override { return shownState; }
    uint32_t failedStreaks() const override { return streaks; }
    bool mayBeCleared() const override { return clearable; }
};
