#pragma once
// The content hash a set file names its side files by: a fast 64-bit hash that tells another save's
// bytes from these; no defence against someone who means to forge a set.

#include <cstdint>
#include <string_view>

namespace persistence {

// 64-bit words multiplied in, eight lanes. Kept to plain 64-bit multiplies and rotations, which the
// phone's WebAssembly has as single operations: a hash laid out for a desktop's vectors cost the page
// more for every byte than this one.
uint64_t 内容哈希(std::string_view bytes);

}  // namespace persistence
