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
    void push_back(uint32_t 长) { 长_.push_back(长); }
    // Inline: the turn moves a sample or two every month.
    void pop_back() {
        if (已哈希_.size() == 长_.size()) {
            合_.去尾(已哈希_.back());
            已哈希_.pop_back();
        }
        长_.pop_back();
    }
    void pop_front() {
        if (!已哈希_.empty()) {
            合_.去首(已哈希_.front());
            已哈希_.pop_front();
        }
        长_.pop_front();
    }
    void clear();
    // The parts combined, `码` being the text whose end they are.
    const persistence::分段哈希& 哈希(std::string_view 码) const;

  private:
    core::队列<uint32_t> 长_;
    // The hashes of the first 已哈希_.size() parts, and those combined; the parts after them came
    // since the hash was last asked for.
    mutable core::队列<uint64_t> 已哈希_;
    mutable persistence::分段哈希 合_;
};
