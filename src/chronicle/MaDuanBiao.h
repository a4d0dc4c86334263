#pragma once
// The lengths of a run of parts kept encoded one after another at the end of a text (the chronicle's
// samples, each its differences from the one before), used as a queue, together with the combined
// hash of those parts (persistence::分段哈希). Parts come at the back and leave at either end; the hash
// is brought up to date from those that moved, each part hashed once, when the hash is first asked for
// after it came: the text is written every month and only a part or two of it moves.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Queue.h"
#include "persistence/ContentHash.h"

class 码段表 {
  public:
    bool empty() const { return 长_.empty(); }
    size_t size() const { return 长_.size(); }
    uint32_t front() const { return 长_.front(); }
    uint32_t back() const { return 长_.back(); }
    void reserve(size_t n) {
        长_.reserve(n);
        哈希_.reserve(n);
    }
    // Inline and with no more than a count to move, as the turn moves a sample or two every month: the
    // hash catches up when it is asked for.
    void push_back(uint32_t 长) { 长_.push_back(长); }
    void pop_back() {
        if (已哈希_ == 长_.size()) {
            --已哈希_;
            ++待去尾_;
        }
        长_.pop_back();
    }
    void pop_front() {
        if (已哈希_ > 0) {
            --已哈希_;
            ++待去首_;
        }
        长_.pop_front();
    }
    void clear();
    // The parts combined, `码` being the text whose end they are.
    const persistence::分段哈希& 哈希(std::string_view 码) const;

  private:
    core::队列<uint32_t> 长_;
    // 合_ combines the hashes 哈希_ holds: those of 待去首_ parts that left the front since it was last
    // asked for, those of the first 已哈希_ parts of 长_, and those of 待去尾_ parts that left the back
    // (a hashed part leaves the back only once those that came after it are gone). The parts of 长_ after
    // 已哈希_ came since.
    mutable core::队列<uint64_t> 哈希_;
    mutable size_t 已哈希_ = 0, 待去首_ = 0, 待去尾_ = 0;
    mutable persistence::分段哈希 合_;
};
