#pragma once
// Storage kept in memory: what a test's game saves, it can read back, break or inspect; and where a
// replayed life saves, so watching one never touches the player's own files.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Services.h"

// A file's bytes. A copy (copyAtomically, or a copy of the whole map) shares them; they are changed in
// place only while no other name holds them, so a copy never sees the writes of the file it came from.
class MemoryFile {
  public:
    MemoryFile() = default;
    MemoryFile(std::string bytes) : bytes_(std::make_shared<std::string>(std::move(bytes))) {}
    MemoryFile(const char* bytes) : MemoryFile(std::string(bytes)) {}
    explicit MemoryFile(std::shared_ptr<std::string> bytes) : bytes_(std::move(bytes)) {}

    const std::string& str() const { return bytes_ ? *bytes_ : empty(); }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }
    size_t size() const { return str().size(); }
    bool operator==(const MemoryFile& o) const { return str() == o.str(); }
    friend bool operator==(const MemoryFile& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const MemoryFile& a, std::string_view b) { return a.str() == b; }
    friend bool operator==(const MemoryFile& a, const char* b) { return a.str() == b; }

    // The bytes, when this is the only name that holds them.
    std::string* own() { return bytes_ && bytes_.use_count() == 1 ? bytes_.get() : nullptr; }
    std::shared_ptr<std::string>& buffer() { return bytes_; }

  private:
    static const std::string& empty() {
        static const std::string e;
        return e;
    }
    std::shared_ptr<std::string> bytes_;
};

// Files are found by a hash of their path: a save looks up a dozen files, whose paths share their
// opening "Config/", and an ordered map compared those letters again at every step of every lookup.
struct MemoryPathHash {
    using is_transparent = void;
    size_t operator()(std::string_view path) const { return std::hash<std::string_view>()(path); }
};

class MemoryStorage final : public platform::Storage {
  public:
    std::unordered_map<std::string, MemoryFile, MemoryPathHash, std::equal_to<>> files;
    std::map<std::string, bool, std::less<>> directories;
    bool failWrites = false;  // a full disk: every write fails and leaves the old file
    // What a browser's database would report after the writes (the game shows it and warns once per
    // failing streak).
    State shownState = State::Saved;
    uint32_t streaks = 0;
    bool clearable = false;
    // A browser's database: the writes are kept in memory at once, but reach lasting storage later.
    // With answerLater each write joins the open batch, which stays Pending until the test answers it;
    // the next write then opens another.
    bool answerLater = false;
    bool lastingStorage = true;
    bool late = false;  // the database answered after the game had started without it

    void answer(BatchState state) { answer(batch_, state); }
    void answer(uint64_t batch, BatchState state) {
        answers_[batch] = state;
        if (batch == batch_) open_ = false;
    }
    uint64_t writeBatch() const override { return batch_; }
    BatchState batchState(uint64_t batch) const override {
        auto it = answers_.find(batch);
        if (it != answers_.end()) return it->second;
        return batch == 0 ? BatchState::Stored : BatchState::Pending;
    }
    bool lasting() const override { return lastingStorage; }
    bool answeredLate() const override { return late; }

    bool createDirectory(std::string_view path) override {
        join();
        directories[std::string(path)] = true;
        return true;
    }
    bool exists(std::string_view path) const override { return files.find(path) != files.end(); }
    std::optional<std::string> read(std::string_view path) const override {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second.str();
    }
    bool remove(std::string_view path) override {
        auto it = files.find(path);
        if (it == files.end()) return false;
        join();
        letGo(it->second);
        files.erase(it);
        return true;
    }
    bool writeAtomically(std::string_view path, std::string_view bytes) override {
        if (failWrites) return false;
        join();
        MemoryFile& f = at(path);
        // Rewritten in place, as a file would be: the every-turn save measures the game, not malloc.
        if (std::string* own = f.own()) {
            own->assign(bytes);
            return true;
        }
        auto room = spare(bytes.size());
        room->assign(bytes);
        replace(f, std::move(room));
        return true;
    }
    bool writeAtomicallyTaking(std::string_view path, std::string& bytes) override {
        if (failWrites) return false;
        join();
        MemoryFile& f = at(path);
        auto room = spare(bytes.capacity());
        room->swap(bytes);
        replace(f, std::move(room));
        return true;
    }
    bool copyAtomically(std::string_view from, std::string_view to) override {
        if (failWrites) return false;
        auto it = files.find(from);
        if (it == files.end()) return false;
        join();
        if (from == to) return true;
        auto shared = it->second.buffer();
        replace(at(to), std::move(shared));
        return true;
    }
    State state() const override { return shownState == State::Saved && open_ ? State::Saving : shownState; }
    uint32_t failedStreaks() const override { return streaks; }
    bool mayBeCleared() const override { return clearable; }

  private:
    void join() {
        if (!answerLater || open_) return;
        batch_ = ++batches_;
        open_ = true;
    }
    MemoryFile& at(std::string_view path) {
        auto it = files.find(path);
        if (it == files.end()) it = files.emplace(std::string(path), MemoryFile()).first;
        return it->second;
    }
    // The buffers of files let go of are kept for the next writes, as a disk reuses its blocks.
    void letGo(MemoryFile& f) {
        if (f.own() && spares_.size() < 8) spares_.push_back(std::move(f.buffer()));
    }
    void replace(MemoryFile& f, std::shared_ptr<std::string> bytes) {
        letGo(f);
        f.buffer() = std::move(bytes);
    }
    // The smallest that takes `size` bytes, else the largest: a record's room is not spent on a small
    // side file.
    std::shared_ptr<std::string> spare(size_t size) {
        if (spares_.empty()) return std::make_shared<std::string>();
        size_t best = 0;
        for (size_t i = 1; i < spares_.size(); ++i) {
            const size_t c = spares_[i]->capacity(), b = spares_[best]->capacity();
            if (c >= size ? b < size || c < b : b < size && c > b) best = i;
        }
        auto s = std::move(spares_[best]);
        spares_.erase(spares_.begin() + static_cast<std::ptrdiff_t>(best));
        return s;
    }
    std::vector<std::shared_ptr<std::string>> spares_;
    uint64_t batch_ = 0, batches_ = 0;
    bool open_ = false;
    std::map<uint64_t, BatchState> answers_;
};
