#pragma once
// A storage that fails every write from the n-th one on, as a disk that fills up in the middle of a
// save. Reads, checks and removals go through to the storage it wraps.

#include <string>
#include <string_view>

#include "platform/Services.h"

class FailingStorage final : public platform::Storage {
  public:
    explicit FailingStorage(platform::Storage& inner) : inner_(inner) {}
    int 剩余 = -1;  // writes that still succeed; -1: all
    int 写数 = 0;   // writes tried so far, failed ones included
    bool createDirectory(std::string_view p) override { return inner_.createDirectory(p); }
    bool exists(std::string_view p) const override { return inner_.exists(p); }
    std::optional<std::string> read(std::string_view p) const override { return inner_.read(p); }
    bool remove(std::string_view p) override { return inner_.remove(p); }
    bool writeAtomically(std::string_view p, std::string_view b) override {
        return 一次() && inner_.writeAtomically(p, b);
    }
    bool writeAtomicallyTaking(std::string_view p, std::string& b) override {
        return 一次() && inner_.writeAtomicallyTaking(p, b);
    }
    // A copy is a write like any other: the disk may fill up at it.
    bool copyAtomically(std::string_view from, std::string_view to) override {
        return 一次() && inner_.copyAtomically(from, to);
    }

  private:
    bool 一次() {
        ++写数;
        if (剩余 == 0) return false;
        if (剩余 > 0) --剩余;
        return true;
    }
    platform::Storage& inner_;
};
