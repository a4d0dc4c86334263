#pragma once
// The game's data directory in the browser: a store the page keeps (web/storage-pre.js), filled from
// IndexedDB before the game starts, with the rules of a folder (a file goes only into a folder that
// exists, is replaced as a whole, and is removed only as a file). Each file the game writes or deletes
// is then copied to IndexedDB on its own, in a transaction, so a tab never replaces or deletes a file
// it did not touch. One tab at a time writes: a newer tab of the game takes over and this one stops.
// There is no file system in the module at all: the page's store is reached by the calls below.

#include <string>

#include "platform/Services.h"

class WebStorage final : public platform::Storage {
  public:
    WebStorage();

    // False when the browser offers no lasting storage (no IndexedDB, or it refused): the game still
    // plays, and says once that its saves will not outlast the page.
    bool persistent() const { return persistent_; }
    // Not persistent because the browser's database did not answer in time (a damaged or busy profile).
    bool timedOut() const;

    // Paths are relative to the saves' folder, as on a device: one that is absolute or has an empty,
    // "." or ".." component is refused (the store knows no folder to resolve it against).
    bool createDirectory(std::string_view path) override;
    bool exists(std::string_view path) const override;
    std::optional<std::string> read(std::string_view path) const override;
    bool remove(std::string_view path) override;
    // The page keeps its own copy of the bytes, and swaps it for the old file at once: a write is
    // always whole.
    bool writeAtomically(std::string_view path, std::string_view bytes) override;
    // The target shares the source's bytes in the page's store: they never pass through the game's
    // memory, and only the copy goes to IndexedDB.
    bool copyAtomically(std::string_view from, std::string_view to) override;

    // Each batch is the writes of one turn of the page's work, sent to IndexedDB in one transaction.
    uint64_t writeBatch() const override;
    BatchState batchState(uint64_t batch) const override;
    bool lasting() const override { return persistent_; }
    bool answeredLate() const override;

    State state() const override;
    uint32_t failedStreaks() const override;
    bool mayBeCleared() const override;

  private:
    bool persistent_;
};
