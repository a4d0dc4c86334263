#pragma once
// The game's data directory on the web, kept in memory for now. Saves survive only until the page is
// closed; the IndexedDB-backed directory replaces this behind the same interface.

#include <map>
#include <set>
#include <string>

#include "platform/Services.h"

class WebStorage final : public platform::Storage {
  public:
    bool createDirectory(std::string_view path) override {
        directories_.emplace(path);
        return true;
    }
    bool exists(std::string_view path) const override {
        return files_.find(path) != files_.end() || directories_.find(path) != directories_.end();
    }
    std::optional<std::string> read(std::string_view path) const override {
        auto it = files_.find(path);
        if (it == files_.end()) return std::nullopt;
        return it->second;
    }
    bool remove(std::string_view path) override {
        auto it = files_.find(path);
        if (it == files_.end()) return false;
        files_.erase(it);
        return true;
    }
    // In memory a write cannot be interrupted half way, so replacing the entry is already atomic.
    bool writeAtomically(std::string_view path, std::string_view bytes) override {
        files_[std::string(path)] = std::string(bytes);
        return true;
    }

  private:
    std::map<std::string, std::string, std::less<>> files_;
    std::set<std::string, std::less<>> directories_;
};
