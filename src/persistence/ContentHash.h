#pragma once
// The content hashes a set file names its side files by. Fast 64-bit hashes that tell another save's
// bytes from these; no defence against someone who means to forge a set.

#include <cstdint>
#include <string_view>

namespace persistence {

// The hash of a set file of the first version: 64-bit words multiplied in, eight lanes.
uint64_t 内容哈希一(std::string_view bytes);

// The hash of the second version. Each 64-byte stripe meets keys of its own place in a 1 KiB block,
// each word is added in and multiplied by itself (its halves, after the key), and each block is
// stirred before the next: a word changed, moved or swapped with another changes the hash, and the
// work is a few vector instructions for every 32 bytes where the machine has them. The result is the
// same on every machine, with or without them (内容哈希二_逐字 is the plain form, for the tests).
uint64_t 内容哈希二(std::string_view bytes);
uint64_t 内容哈希二_逐字(std::string_view bytes);

}  // namespace persistence
